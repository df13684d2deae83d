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


# Saved block games, as the game writes them (compact), as it wrote them before (indented, with a declaration)
# and as an edited or damaged store may hold them.
def game_mode(mode_id, best="", current="0", names=("", "", ""), blocks=()):
    out = '<mode modeId="%s"><totalScore score="%s"/><currentScore score="%s"/>' % (mode_id, best, current)
    for i, n in enumerate(names):
        out += '<suggestedObject%d objectName="%s"/>' % (i + 1, n)
    for r, c in blocks:
        out += '<block row="%d" col="%d"/>' % (r, c)
    return out + "</mode>"


fresh = "<resources>" + "".join(game_mode(m) for m in range(3)) + "</resources>"
played = ("<resources>" + game_mode(0, "1200", "340", ("Line3H(Clone)", "", "Square2(Clone)"),
                                     [(0, 0), (3, 4), (7, 7)]) +
          game_mode(1) + game_mode(2, "50", "30", ("HexSingle(Clone)", "", ""), [(4, 4), (8, 0)]) + "</resources>")
write("game_data", "fresh", fresh.encode())
write("game_data", "played", played.encode())
write("game_data", "indented_with_declaration",
      ('<?xml version="1.0" encoding="UTF-16" standalone="no"?>\n<resources>\n  <mode modeId="0">\n'
       '    <totalScore score="" />\n    <currentScore score="0" />\n  </mode>\n</resources>\n').encode())
write("game_data", "missing_parts", b'<resources><mode modeId="0"><block row="1" col="2"/></mode><mode/></resources>')
write("game_data", "entities_and_quotes",
      b"<resources><mode modeId='0'><suggestedObject1 objectName='a&quot;&amp;&lt;&#10;b'/>x &gt; y</mode></resources>")
write("game_data", "nested_too_deep", b"<resources><mode modeId=\"0\"><x><x><x></x></x></x></mode></resources>")
write("game_data", "malformed", b'<resources><mode modeId="0">')


# Falling-bricks save payloads, as GameSaveData::Encode writes them.
def bricks_record(difficulty=1, score=0, lines=0, goal=0, passtime=0.0, cells=(), moving=(0.0, 0.0), kind=0):
    members = ["difficulty", "totalScore", "clearedLine", "goal", "passtime", "brickPostions",
               "moveableBrickPosition", "moveableBrickType"]
    name = lambda i: s(members[i].encode())
    out = s(b"Drobix.GameSaveData") + struct.pack("<I", len(members))
    out += name(0) + struct.pack("<i", difficulty) + name(1) + struct.pack("<i", score)
    out += name(2) + struct.pack("<i", lines) + name(3) + struct.pack("<i", goal)
    out += name(4) + struct.pack("<f", passtime) + name(5) + struct.pack("<I", len(cells))
    for x, y in cells:
        out += struct.pack("<ff", x, y)
    out += name(6) + struct.pack("<ff", *moving) + name(7) + struct.pack("<i", kind)
    return out


write("falling_save", "new_record", bricks_record())
write("falling_save", "played", bricks_record(4, 2710, 23, 7, 312.48, [(0, 0), (1, 0), (9, 0), (4, 12)], (5, 19), 6))
write("falling_save", "cut_short", bricks_record(2, 10)[:-3])

# Secure values: the first byte is the key length (mod 4), then the key, then the stored text.
write("secure_value", "tagged_short", b"\x01c" + b"v1:AAAA")
write("secure_value", "tagged_box_size", b"\x02co" + b"v1:" + b"A" * 56)
write("secure_value", "tagged_long", b"\x03coi" + b"v1:" + b"QUJD" * 30)
write("secure_value", "bad_base64", b"\x00" + b"v1:!!!!")
write("secure_value", "untagged", b"\x00" + b"4242")

for name, text in [("int", "2147483647"), ("int_too_big", "2147483648"), ("negative", "-17"), ("float", "0.1"),
                   ("tiny", "1e-45"), ("stamp", "1767083512.25"), ("nan", "nan"), ("inf", "-inf"),
                   ("negative_zero", "-0"), ("huge", "1e400"), ("spaces", " 1"), ("hex", "0x1p3")]:
    write("number_text", name, text.encode())

write("term_table", "small", '{"play": "Play", "score": "Score {0} of {1}", "n": 3}'.encode())
write("term_table", "not_an_object", b'["play", "Play"]')
write("term_table", "escapes", '{"a": "\\u00e9t\\u00e9 {9999} {0", "": ""}'.encode())
with open(os.path.join(HERE, "..", "..", "assets", "i18n", "en.json"), "rb") as f:
    write("term_table", "shipped_en", f.read())

for w in range(1, 5):
    for l in (1, 15):
        with open(os.path.join(HERE, "..", "..", "assets", "World_%d" % w, "level_%d.json" % l), "rb") as f:
            write("challenge_level", "world_%d_level_%d" % (w, l), f.read())
write("challenge_level", "missing_member", b'{"bricks": "x x", "time": 60}')
write("challenge_level", "wide_row", b'{"bricks": "x o o o o o o o o o x x", "time": 60, "difficulty": 2}')
