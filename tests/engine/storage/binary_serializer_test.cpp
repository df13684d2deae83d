/*
 * Pins the byte format of the binary writer and reader, and of the sealed blobs built on top for
 * save files. The writer appends fields with no type marks, so a reader must ask for the same
 * types in the same order. A failed read makes the reader fail for good, which lets callers chain
 * reads and check once. A blob wraps a payload with a magic, a version, a length and a checksum,
 * and opening it gives either the exact payload or a reason for refusal. The file functions add
 * disk access and logging to that.
 */
#include "engine/storage/binary_serializer.h"

#include "engine/core/log.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

using namespace storage_test;

TEST(BinaryWriter, IsLittleEndian) {
    engine::BinaryWriter w;
    w.u32(0x04030201u);
    w.i32(-2);
    w.u8(0xAB);
    w.boolean(true);
    w.string("hi");
    // There is no padding, and a string is a 32-bit length followed by its bytes: 4 + 4 + 1 + 1 +
    // 4 + 2 = 16.
    EXPECT_EQ(w.data(), std::string("\x01\x02\x03\x04\xfe\xff\xff\xff\xab\x01\x02\x00\x00\x00hi", 16));
}

TEST(BinarySerializer, RoundTripsEveryType) {
    const std::string awkward("\0\xff\n", 3);
    engine::BinaryWriter w;
    w.u8(255);
    w.u16(65535);
    w.i32(std::numeric_limits<int32_t>::min());
    w.u32(0xDEADBEEFu);
    w.i64(std::numeric_limits<int64_t>::min());
    w.u64(std::numeric_limits<uint64_t>::max());
    // Going through a float conversion or arithmetic could turn this into a quiet NaN, so the
    // value has to travel as plain bits.
    w.f32(std::bit_cast<float>(0x7fa00001u));  // signalling NaN with a payload
    w.f64(-0.0);
    w.boolean(false);
    w.string(awkward);
    w.string("");
    w.bytes("RAW!");

    engine::BinaryReader r(w.data());
    uint8_t u8 = 0;
    uint16_t u16 = 0;
    int32_t i32 = 0;
    uint32_t u32 = 0;
    int64_t i64 = 0;
    uint64_t u64 = 0;
    float f32 = 0;
    double f64 = 0;
    bool b = true;
    std::string s1, s2, raw;
    // && evaluates left to right, which keeps the reads in the order of the writes. Raw bytes
    // carry no length, so the reader has to be told 4.
    EXPECT_TRUE(r.u8(u8) && r.u16(u16) && r.i32(i32) && r.u32(u32) && r.i64(i64) && r.u64(u64) && r.f32(f32) &&
                r.f64(f64) && r.boolean(b) && r.string(s1) && r.string(s2) && r.bytes(4, raw));
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(u8, 255);
    EXPECT_EQ(u16, 65535);
    EXPECT_EQ(i32, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(u32, 0xDEADBEEFu);
    EXPECT_EQ(i64, std::numeric_limits<int64_t>::min());
    EXPECT_EQ(u64, std::numeric_limits<uint64_t>::max());
    // A NaN is not equal to itself, so the bits are compared.
    EXPECT_EQ(std::bit_cast<uint32_t>(f32), 0x7fa00001u);
    // -0.0 == 0.0 holds, so an ordinary comparison would miss a lost sign.
    EXPECT_TRUE(std::signbit(f64));
    EXPECT_FALSE(b);
    EXPECT_EQ(s1, awkward);
    EXPECT_EQ(s2, "");
    EXPECT_EQ(raw, "RAW!");
}

TEST(BinaryReader, UnderflowFailsAndStaysFailed) {
    engine::BinaryReader r(std::string_view("\x01\x02\x03", 3));
    uint32_t v = 99;
    EXPECT_FALSE(r.u32(v));
    // A failed read overwrites the output with zero instead of leaving the caller's 99.
    EXPECT_EQ(v, 0u);
    EXPECT_TRUE(r.failed());
    uint8_t b = 7;
    EXPECT_FALSE(r.u8(b));  // bytes are there, but the reader is already failed
    EXPECT_EQ(r.remaining(), 0u);
    // Nothing remains, yet atEnd is false: it means that everything was read successfully, so it
    // can serve as the final check after a chain of reads.
    EXPECT_FALSE(r.atEnd());
}

TEST(BinaryReader, StringLengthIsBoundedByTheBytesLeft) {
    engine::BinaryWriter w;
    w.u32(0xFFFFFFF0u);  // claims ~4 GiB
    w.bytes("abc");
    engine::BinaryReader r(w.data());
    std::string s = "old";
    EXPECT_FALSE(r.string(s));
    EXPECT_TRUE(s.empty());
    EXPECT_TRUE(r.failed());

    engine::BinaryWriter w2;
    w2.string("abcdef");
    engine::BinaryReader capped(w2.data());
    // All six bytes are present; it is the caller's limit of 5 that refuses them.
    EXPECT_FALSE(capped.string(s, 5));

    engine::BinaryReader raw("ab");
    EXPECT_FALSE(raw.bytes(3, s));
}

TEST(BinaryReader, RefusesABoolThatIsNotZeroOrOne) {
    engine::BinaryReader r("\x02");
    bool b = true;
    EXPECT_FALSE(r.boolean(b));
    EXPECT_FALSE(b);
    EXPECT_TRUE(r.failed());
}

TEST(Crc32, MatchesTheStandardCheckValue) {
    EXPECT_EQ(engine::crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(engine::crc32(""), 0u);
}

class Blob : public ::testing::Test {
protected:
    // The length 21 takes in the literal's closing NUL, so the payload has a NUL inside and
    // another at its end. This member must stay above sealed, which is initialised from it.
    const std::string payload = std::string("level 7\0score 1200\n\xff", 21);
    const std::string sealed = engine::sealBlob("QBRK", 3, payload);
};

TEST_F(Blob, OpensWhatItSealed) {
    uint32_t version = 0;
    // Starts at an error value so that the None below proves a successful open resets it.
    engine::BlobError error = engine::BlobError::BadChecksum;
    EXPECT_EQ(engine::openBlob(sealed, "QBRK", 3, &version, &error), payload);
    EXPECT_EQ(version, 3u);
    EXPECT_EQ(error, engine::BlobError::None);
    // An empty payload opens as an empty string, which differs from the empty optional of a
    // refusal.
    EXPECT_EQ(engine::openBlob(engine::sealBlob("QBRK", 0, ""), "QBRK", 0), "");
}

TEST_F(Blob, RefusesEverySingleByteChange) {
    for (size_t i = 0; i < sealed.size(); ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string bad = sealed;
            bad[i] = char(bad[i] ^ (1 << bit));
            // With the highest possible version allowed, a changed version field cannot be refused
            // as too new, so another check has to catch it.
            EXPECT_FALSE(engine::openBlob(bad, "QBRK", 0xFFFFFFFFu)) << "byte " << i << " bit " << bit;
        }
        for (int value : {0x00, 0xFF, 0x55}) {
            std::string bad = sealed;
            // Writing the value a byte already has leaves the blob intact, and it would rightly
            // open.
            if (bad[i] == char(value)) continue;
            bad[i] = char(value);
            EXPECT_FALSE(engine::openBlob(bad, "QBRK", 0xFFFFFFFFu)) << "byte " << i << " set to " << value;
        }
    }
}

TEST_F(Blob, RefusesEveryTruncationAndExtension) {
    for (size_t n = 0; n < sealed.size(); ++n)
        EXPECT_FALSE(engine::openBlob(sealed.substr(0, n), "QBRK", 3)) << "cut to " << n;
    for (std::string tail : {std::string(1, '\0'), std::string("x"), std::string(100, 'z')})
        EXPECT_FALSE(engine::openBlob(sealed + tail, "QBRK", 3));
}

TEST_F(Blob, ReportsTheReasonForRefusal) {
    engine::BlobError error{};
    uint32_t version = 99;
    EXPECT_FALSE(engine::openBlob(sealed, "QSET", 3, &version, &error));
    EXPECT_EQ(error, engine::BlobError::WrongMagic);
    EXPECT_FALSE(engine::openBlob(sealed.substr(0, 5), "QBRK", 3, &version, &error));
    EXPECT_EQ(error, engine::BlobError::TooShort);
    EXPECT_FALSE(engine::openBlob(sealed.substr(0, sealed.size() - 1), "QBRK", 3, &version, &error));
    // A missing last byte would upset the checksum too; the reported reason shows that the length
    // is compared first.
    EXPECT_EQ(error, engine::BlobError::WrongLength);
    std::string flipped = sealed;
    flipped[18] ^= 1;
    EXPECT_FALSE(engine::openBlob(flipped, "QBRK", 3, &version, &error));
    EXPECT_EQ(error, engine::BlobError::BadChecksum);
    EXPECT_FALSE(engine::openBlob(sealed, "QBRK", 2, &version, &error));
    EXPECT_EQ(error, engine::BlobError::NewerVersion);
    // No longer the initial 99: the version found is passed out even though every call here
    // refused the blob.
    EXPECT_EQ(version, 3u);
}

TEST(BlobFile, SavesAndLoadsThroughTheAtomicWriter) {
    TempFolder dir;
    const auto file = dir / "save/game.bin";
    // Nothing has made the "save" folder yet, so saving has to create it.
    ASSERT_TRUE(engine::saveBlobFile(file, "QBRK", 1, "state"));
    uint32_t version = 0;
    EXPECT_EQ(engine::loadBlobFile(file, "QBRK", 1, &version), "state");
    EXPECT_EQ(version, 1u);

    engine::BlobError error{};
    engine::LogCapture log;
    EXPECT_FALSE(engine::loadBlobFile(dir / "absent.bin", "QBRK", 1, nullptr, &error));
    EXPECT_EQ(error, engine::BlobError::Missing);
    // An absent file is reported through the error value alone, while the damaged one below is
    // also logged by name.
    EXPECT_TRUE(log.lines().empty());

    writeRaw(file, readRaw(file).substr(0, 10));
    EXPECT_FALSE(engine::loadBlobFile(file, "QBRK", 1, nullptr, &error));
    EXPECT_EQ(error, engine::BlobError::TooShort);
    EXPECT_TRUE(log.contains("game.bin"));
    EXPECT_TRUE(std::filesystem::exists(file));  // left for the caller to move aside
}
