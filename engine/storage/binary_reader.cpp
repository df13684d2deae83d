/*
 * Decodes little-endian values from a view whose bytes the caller must keep alive. Numeric reads
 * go through get, which advances the shared cursor only on success. Any failure latches failed_,
 * which blocks every later read.
 */
#include "engine/storage/binary_reader.h"

#include <bit>

namespace engine {

bool BinaryReader::fail() {
    failed_ = true;
    return false;
}

template <typename U>
bool BinaryReader::get(U& v) {
    // Zeroed first, so the signed and floating wrappers convert a defined value even after a
    // failure.
    v = 0;
    if (failed_ || in_.size() - pos_ < sizeof(U)) return fail();
    U out = 0;
    // Bytes 34 12 give 0x1234 on any host.
    for (size_t i = 0; i < sizeof(U); ++i) out |= U(uint8_t(in_[pos_ + i])) << (8 * i);
    pos_ += sizeof(U);
    v = out;
    return true;
}

bool BinaryReader::u8(uint8_t& v) { return get(v); }
bool BinaryReader::u16(uint16_t& v) { return get(v); }
bool BinaryReader::u32(uint32_t& v) { return get(v); }
bool BinaryReader::u64(uint64_t& v) { return get(v); }

bool BinaryReader::i32(int32_t& v) {
    uint32_t u;
    bool ok = get(u);
    v = int32_t(u);
    return ok;
}

bool BinaryReader::i64(int64_t& v) {
    uint64_t u;
    bool ok = get(u);
    v = int64_t(u);
    return ok;
}

bool BinaryReader::f32(float& v) {
    uint32_t u;
    bool ok = get(u);
    v = std::bit_cast<float>(u);
    return ok;
}

bool BinaryReader::f64(double& v) {
    uint64_t u;
    bool ok = get(u);
    v = std::bit_cast<double>(u);
    return ok;
}

bool BinaryReader::boolean(bool& v) {
    uint8_t b;
    v = false;
    if (!get(b)) return false;
    if (b > 1) return fail();
    v = b == 1;
    return true;
}

bool BinaryReader::string(std::string& s, size_t maxLength) {
    s.clear();
    uint32_t n;
    if (!u32(n)) return false;
    // Checked before assigning, so a corrupt length cannot trigger a huge allocation.
    if (n > maxLength || n > in_.size() - pos_) return fail();
    s.assign(in_.substr(pos_, n));
    pos_ += n;
    return true;
}

bool BinaryReader::bytes(size_t count, std::string& raw) {
    raw.clear();
    // The failed_ test matters: after a bad boolean, count bytes may still be left.
    if (failed_ || count > in_.size() - pos_) return fail();
    raw.assign(in_.substr(pos_, count));
    pos_ += count;
    return true;
}

}  // namespace engine
