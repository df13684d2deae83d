#pragma once
// Appends little-endian values to a byte string.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class BinaryWriter {
public:
    void u8(uint8_t v);
    void u16(uint16_t v);
    void u32(uint32_t v);
    void u64(uint64_t v);
    void i32(int32_t v);
    void i64(int64_t v);
    void f32(float v);   // bit pattern kept, NaN payloads included
    void f64(double v);  // bit pattern kept
    void boolean(bool v);  // one byte, 0 or 1
    void string(std::string_view s);  // u32 length, then the bytes
    void bytes(std::string_view raw);  // the bytes only; the reader must know the count

    const std::string& data() const { return out_; }
    std::string take() { return std::move(out_); }
    size_t size() const { return out_.size(); }

private:
    std::string out_;
};

}  // namespace engine
