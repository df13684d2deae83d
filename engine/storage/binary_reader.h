#pragma once
// Reads what BinaryWriter wrote. Never reads past the end: a read that does not fit fails, sets failed(),
// zeroes its output, and every later read fails too, so a parser may check once at the end.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class BinaryReader {
public:
    explicit BinaryReader(std::string_view bytes) : in_(bytes) {}

    bool u8(uint8_t& v);
    bool u16(uint16_t& v);
    bool u32(uint32_t& v);
    bool u64(uint64_t& v);
    bool i32(int32_t& v);
    bool i64(int64_t& v);
    bool f32(float& v);
    bool f64(double& v);
    bool boolean(bool& v);  // fails on any byte other than 0 or 1
    bool string(std::string& s, size_t maxLength = SIZE_MAX);  // fails when the length exceeds the bytes left
    bool bytes(size_t count, std::string& raw);

    bool failed() const { return failed_; }
    size_t remaining() const { return failed_ ? 0 : in_.size() - pos_; }
    bool atEnd() const { return !failed_ && pos_ == in_.size(); }
    size_t position() const { return pos_; }

private:
    template <typename U>
    bool get(U& v);
    bool fail();

    std::string_view in_;
    size_t pos_ = 0;
    bool failed_ = false;
};

}  // namespace engine
