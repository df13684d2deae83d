/*
 * Runs the atomic file helpers against real files: writing, reading back, sweeping up leftover
 * temporaries and moving a file aside. Each test works in its own TempFolder, and where a result
 * must not depend on the code being tested it goes through writeRaw and readRaw instead.
 * Temporaries are recognised by the target's name followed by ".tmp-", so counting that prefix
 * shows whether a write cleaned up after itself.
 */
#include "engine/storage/file_io.h"

#include "engine/core/log.h"
#include "file_size_limit.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

using namespace storage_test;
namespace fs = std::filesystem;

TEST(FileIo, WritesAndReadsAnyBytes) {
    TempFolder dir;
    // The explicit length is needed: without it the string would end at the NUL after "a" and hold
    // 1 byte instead of 5.
    std::string bytes("a\0b\n\xff", 5);
    bytes += std::string(200000, '\x7f');
    ASSERT_TRUE(engine::writeFileAtomic(dir / "f.bin", bytes));
    EXPECT_EQ(engine::readFile(dir / "f.bin"), bytes);
    ASSERT_TRUE(engine::writeFileAtomic(dir / "f.bin", ""));
    EXPECT_EQ(engine::readFile(dir / "f.bin"), "");
    EXPECT_EQ(countFiles(dir.path(), "f.bin.tmp-"), 0);
}

TEST(FileIo, CreatesMissingParentFolders) {
    TempFolder dir;
    ASSERT_TRUE(engine::writeFileAtomic(dir / "a/b/c.txt", "x"));
    EXPECT_EQ(readRaw(dir / "a/b/c.txt"), "x");
}

TEST(FileIo, ReadReportsWhyItFailed) {
    TempFolder dir;
    std::error_code ec;
    EXPECT_FALSE(engine::readFile(dir / "absent", &ec));
    EXPECT_EQ(ec, std::errc::no_such_file_or_directory);
    EXPECT_FALSE(engine::readFile(dir.path(), &ec));
    EXPECT_EQ(ec, std::errc::is_a_directory);
}

TEST(FileIo, FailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
    TempFolder dir;
    const fs::path file = dir / "keep.dat";
    ASSERT_TRUE(engine::writeFileAtomic(file, "old"));
    engine::LogCapture log;
    {
        FileSizeLimit limit(16);
        // 4096 bytes cannot fit under the limit of 16, and the inner scope lifts the limit again
        // before the checks.
        EXPECT_FALSE(engine::writeFileAtomic(file, std::string(4096, 'n')));
    }
    EXPECT_EQ(readRaw(file), "old");
    EXPECT_EQ(countFiles(dir.path(), "keep.dat.tmp-"), 0);
    EXPECT_TRUE(log.contains("keep.dat"));
}

TEST(FileIo, WriteFailsWhenTheTargetCannotBeReplaced) {
    TempFolder dir;
    engine::LogCapture log;
    fs::create_directories(dir / "taken/inner");  // a non-empty folder where the file should go
    EXPECT_FALSE(engine::writeFileAtomic(dir / "taken", "x"));
    EXPECT_TRUE(fs::is_directory(dir / "taken/inner"));
    writeRaw(dir / "plain", "file");  // a file where a folder should be
    EXPECT_FALSE(engine::writeFileAtomic(dir / "plain/child", "x"));
    EXPECT_EQ(readRaw(dir / "plain"), "file");
    EXPECT_EQ(log.count("writeFileAtomic"), 2);
    EXPECT_EQ(countFiles(dir.path(), "taken.tmp-"), 0);
}

TEST(FileIo, RemovesOnlyThisFilesTemporaries) {
    TempFolder dir;
    writeRaw(dir / "s.dat", "kept");
    writeRaw(dir / "s.dat.tmp-123-0", "half a save");
    writeRaw(dir / "s.dat.tmp-9-77", "");
    writeRaw(dir / "other.dat.tmp-1-0", "not ours");
    writeRaw(dir / "s.dat.tmp-", "no suffix: not a temporary of ours");
    // Counts the -123-0 and the empty -9-77 file; the name with nothing after "tmp-" stays, hence
    // the 1 below.
    EXPECT_EQ(engine::removeStaleTemporaries(dir / "s.dat"), 2);
    EXPECT_EQ(readRaw(dir / "s.dat"), "kept");
    EXPECT_TRUE(fs::exists(dir / "other.dat.tmp-1-0"));
    EXPECT_TRUE(fs::exists(dir / "s.dat.tmp-"));
    EXPECT_EQ(countFiles(dir.path(), "s.dat.tmp-"), 1);
}

TEST(FileIo, MoveAsideKeepsEveryCopy) {
    TempFolder dir;
    writeRaw(dir / "s.dat", "first");
    auto a = engine::moveAside(dir / "s.dat", "corrupt");
    writeRaw(dir / "s.dat", "second");
    // The same tag a second time must give a new name, or "second" would replace "first".
    auto b = engine::moveAside(dir / "s.dat", "corrupt");
    ASSERT_TRUE(a && b);
    EXPECT_NE(*a, *b);
    EXPECT_TRUE(a->filename().string().starts_with("s.dat.corrupt-"));
    EXPECT_EQ(readRaw(*a), "first");
    EXPECT_EQ(readRaw(*b), "second");
    EXPECT_FALSE(fs::exists(dir / "s.dat"));
}
