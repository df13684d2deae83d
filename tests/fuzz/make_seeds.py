#!/usr/bin/env python3
"""Writes the seed corpora for the storage fuzz targets (re-run after a format change)."""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def seal(magic, version, payload):
    body = magic + struct.pack("<IQ", version, len(payload)) + payload
    return body + struct.pack("<I", zlib.crc32(body) & 0xFFFFFFFF)


def s(b):
    return struct.pack("<I", len(b)) + b


def settings_payload(entries):
    out = struct.pack("<I", len(entries))
    for key, kind, value in sorted(entries):
        out += bytes([kind]) + s(key)
        if kind == 1:
            out += struct.pack("<i", value)
        elif kind == 2:
            out += struct.pack("<I", value)
        else:
            out += s(value)
    return out


def write(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


entries = [
    (b"BestScore", 1, 1200),
    (b"Volume", 2, 0x3F400000),
    (b"GameData", 3, b'{"board":[[0,1],[1,0]]}'),
    (b"nan", 2, 0x7FC00001),
    (b"k\x00ey", 3, b"a\x00b\n\xff"),
]
payload = settings_payload(entries)
# First byte even: a whole file; odd: a payload the harness seals.
write("settings_file", "file_typical", b"\x00" + seal(b"QSET", 1, payload))
write("settings_file", "file_empty_store", b"\x00" + seal(b"QSET", 1, settings_payload([])))
write("settings_file", "file_newer_version", b"\x00" + seal(b"QSET", 2, payload))
write("settings_file", "file_truncated", b"\x00" + seal(b"QSET", 1, payload)[:30])
write("settings_file", "payload_typical", b"\x01" + payload)
write("settings_file", "payload_one_int", b"\x01" + settings_payload([(b"a", 1, -1)]))

write("blob", "sealed_v1", seal(b"QBRK", 1, b"level 7\x00score 1200"))
write("blob", "sealed_empty", seal(b"QBRK", 0, b""))
# A reader stream: op bytes each followed by their value (op % 10 picks the type).
stream = (bytes([0, 7]) + bytes([2]) + struct.pack("<I", 0xDEADBEEF) + bytes([8, 1]) +
          bytes([9]) + s(b"hello") + bytes([7]) + struct.pack("<d", -0.0) + bytes([5]) + struct.pack("<q", -5))
write("blob", "reader_stream", stream)
