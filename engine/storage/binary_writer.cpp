/*
 * Encodes values least significant byte first onto one growing string. Signed and floating values
 * go through put as unsigned bit patterns of the same width, which BinaryReader converts back.
 */
#include "engine/storage/binary_writer.h"

#include <bit>

namespace engine {

namespace {
template <typename U>
void put(std::string& out, U v) {
    // Shifting makes the output independent of host byte order: uint16_t 0x1234 appends 34, then
    // 12.
    for (size_t i = 0; i < sizeof(U); ++i) out.push_back(char(uint8_t(v >> (8 * i))));
}
}  // namespace

void BinaryWriter::u8(uint8_t v) { out_.push_back(char(v)); }
void BinaryWriter::u16(uint16_t v) { put(out_, v); }
void BinaryWriter::u32(uint32_t v) { put(out_, v); }
void BinaryWriter::u64(uint64_t v) { put(out_, v); }
void BinaryWriter::i32(int32_t v) { put(out_, uint32_t(v)); }
void BinaryWriter::i64(int64_t v) { put(out_, uint64_t(v)); }
void BinaryWriter::f32(float v) { put(out_, std::bit_cast<uint32_t>(v)); }
void BinaryWriter::f64(double v) { put(out_, std::bit_cast<uint64_t>(v)); }
void BinaryWriter::boolean(bool v) { out_.push_back(v ? 1 : 0); }

void BinaryWriter::string(std::string_view s) {
    u32(uint32_t(s.size()));
    out_.append(s);
}

void BinaryWriter::bytes(std::string_view raw) { out_.append(raw); }

}  // namespace engine
