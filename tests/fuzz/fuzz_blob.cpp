// Sealed blobs and the binary reader. The input is tried as a blob, then read as a self-describing stream
// (an op byte, then the value it names) whose successful reads must write back to the bytes consumed.
#include "engine/storage/binary_reader.h"
#include "engine/storage/binary_writer.h"
#include "engine/storage/blob.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

void blob(std::string_view in) {
    uint32_t version = 0;
    engine::BlobError error{};
    // The cast keeps the remainder within 0 to 3 even where char is signed, and the empty case
    // avoids reading in[0]. A first byte of 0x07 gives 7 % 4 = 3.
    const uint32_t maxVersion = in.empty() ? 0 : uint8_t(in[0]) % 4;
    auto payload = engine::openBlob(in, "QBRK", maxVersion, &version, &error);
    if (!payload) {
        check(error != engine::BlobError::None);
        return;
    }
    check(version <= maxVersion);
    // Sealing again uses the version that was read, not maxVersion. A blob that opened despite
    // spare or altered bytes would abort here.
    check(engine::sealBlob("QBRK", version, *payload) == in);
}

void stream(std::string_view in) {
    engine::BinaryReader r(in);
    engine::BinaryWriter echo;
    for (;;) {
        const size_t before = r.position();
        uint8_t op;
        if (!r.u8(op)) break;
        bool ok = false;
        engine::BinaryWriter value;
        switch (op % 10) {
            case 0: { uint8_t v; ok = r.u8(v); value.u8(v); break; }
            case 1: { uint16_t v; ok = r.u16(v); value.u16(v); break; }
            case 2: { uint32_t v; ok = r.u32(v); value.u32(v); break; }
            case 3: { uint64_t v; ok = r.u64(v); value.u64(v); break; }
            case 4: { int32_t v; ok = r.i32(v); value.i32(v); break; }
            case 5: { int64_t v; ok = r.i64(v); value.i64(v); break; }
            case 6: { float v; ok = r.f32(v); value.f32(v); break; }
            case 7: { double v; ok = r.f64(v); value.f64(v); break; }
            case 8: { bool v; ok = r.boolean(v); value.boolean(v); break; }
            case 9: { std::string v; ok = r.string(v); value.string(v); break; }
        }
        if (!ok) {
            // A failed read must use up the reader for good: nothing remains, and the next read is
            // refused too.
            check(r.failed() && r.remaining() == 0);
            uint8_t more;
            check(!r.u8(more));
            break;
        }
        // The op goes back as it was read, not reduced: 23 picks case 3, but echo needs 23 to
        // match the input.
        echo.u8(op);
        echo.bytes(value.data());
        // An op at offset 5 with a four-byte value must leave the reader at 5 + 1 + 4 = 10.
        check(r.position() == before + 1 + value.size());
    }
    // After a failed read echo holds only the completed pairs, so only that prefix of the input is
    // compared.
    check(in.substr(0, echo.size()) == echo.data());
    check(echo.size() <= in.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view in(reinterpret_cast<const char*>(data), size);
    blob(in);
    stream(in);
    return 0;
}
