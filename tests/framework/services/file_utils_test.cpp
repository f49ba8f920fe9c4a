/*
 * Checks the binary save service on real files in a fresh directory per test. A writer's bytes
 * reach the target path only on a successful close(), and a reader has to ask for the values in
 * the order they were written, since the bytes carry no type marks. Further tests cover damaged
 * input, where the reader turns to a lasting failed state, and copying, emptying and creating slot
 * folders. Captured log errors tell real failures from calls that had nothing to do.
 */
#include "framework/services/file_utils.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/resources.hpp"
#include "tests/framework/services/test_support.hpp"

namespace {

namespace fs = std::filesystem;

// An unreadable file becomes "<missing>", so it shows up as a plain mismatch in the comparisons.
std::string readAll(const fs::path& file) { return engine::resources::readFile(file).value_or("<missing>"); }
// Binary mode keeps the bytes as given, where text mode on Windows would turn \n into \r\n. The
// stream is a temporary, so the file is closed by the end of the statement and can be read at
// once.
void writeText(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

class FileUtilsTest : public ::testing::Test {
 protected:
  std::string at(const std::string& name) const { return (dir.path() / name).string(); }
  services_test::FreshDataDir dir;
};

TEST_F(FileUtilsTest, RawValuesHaveTheGamesByteLayout) {
  struct Case {
    const char* what;
    std::function<void(BinaryFileWriter&)> write;
    std::string bytes;
  };
  // Numbers are little-endian, so -2 is fe ff ff ff. A string is preceded by its count of UTF-8
  // bytes in groups of 7 bits, low group first, with the high bit set while more follow: 127 fits
  // in 7f, but 300 = 2 * 128 + 44 becomes ac (44 + 128) and 02. Expected bytes that contain a zero
  // are built with an explicit length, because a string made from a bare literal ends at the first
  // zero.
  const Case cases[] = {
      {"int32", [](auto& w) { w.writeInt32(-2); }, std::string("\xfe\xff\xff\xff", 4)},
      {"int64", [](auto& w) { w.writeInt64(0x0102030405060708); }, "\x08\x07\x06\x05\x04\x03\x02\x01"},
      {"bools", [](auto& w) { w.writeBool(true), w.writeBool(false); }, std::string("\x01\x00", 2)},
      {"float", [](auto& w) { w.writeFloat(1.0f); }, std::string("\x00\x00\x80\x3f", 4)},
      {"empty string", [](auto& w) { w.writeString(""); }, std::string("\x00", 1)},
      {"utf-8 string", [](auto& w) { w.writeString("é"); }, "\x02\xc3\xa9"},
      {"127 bytes", [](auto& w) { w.writeString(std::string(127, 'a')); }, "\x7f" + std::string(127, 'a')},
      {"300 bytes", [](auto& w) { w.writeString(std::string(300, 'b')); }, "\xac\x02" + std::string(300, 'b')},
  };
  for (const auto& c : cases) {
    auto writer = FileUtils::CreateFileWithBinary(at("raw.bin"));
    c.write(writer);
    ASSERT_TRUE(writer.close()) << c.what;
    EXPECT_EQ(readAll(at("raw.bin")), c.bytes) << c.what;
  }
}

TEST_F(FileUtilsTest, WhatIsWrittenReadsBackInOrderUntilTheEnd) {
  auto writer = FileUtils::CreateFileWithBinary(at("gamedata.assets"));
  writer.writeString("12/18/2026 1:09:45 AM");
  writer.writeInt32(5);
  writer.writeInt64(-1);
  writer.writeBool(true);
  writer.writeFloat(-2.5f);
  writer.writeString("Prefabs/map/Seaside_01");
  // Raw bytes get no length in front, so the reader has to know the count, here 3.
  writer.writeBytes(std::vector<uint8_t>{0, 1, 2});
  ASSERT_TRUE(writer.close());

  auto reader = FileUtils::getFileStream(at("gamedata.assets"));
  ASSERT_TRUE(reader.has_value());
  EXPECT_EQ(reader->readString(), "12/18/2026 1:09:45 AM");
  EXPECT_EQ(reader->readInt32(), 5);
  EXPECT_EQ(reader->readInt64(), -1);
  EXPECT_TRUE(reader->readBool());
  EXPECT_FLOAT_EQ(reader->readFloat(), -2.5f);
  EXPECT_EQ(reader->readString(), "Prefabs/map/Seaside_01");
  EXPECT_TRUE(reader->hasMore());
  EXPECT_EQ(reader->readBytes(3), (std::vector<uint8_t>{0, 1, 2}));
  EXPECT_FALSE(reader->hasMore());
  // Reading exactly up to the end is no failure, as no read asked for more than was there.
  EXPECT_FALSE(reader->failed());
}

TEST_F(FileUtilsTest, ADamagedFileReadsAsZerosAndSaysSo) {
  struct Case {
    const char* what;
    std::string bytes;
    std::function<void(BinaryFileReader&)> read;
  };
  // 0x10 promises 16 bytes of text but three follow; its literal is split because a, b and c would
  // be taken as hex digits of the escape. The endless length sets the continuation bit in six
  // bytes, where a 32-bit number needs at most five. ff ff ff ff 0f decodes to 0xffffffff, too
  // large for a signed 32-bit length. readBytes hands over the one byte there is and still counts
  // as failed.
  const Case cases[] = {
      {"cut-off int32", "\x01\x02", [](auto& r) { EXPECT_EQ(r.readInt32(), 0); }},
      {"string longer than the file", "\x10" "abc", [](auto& r) { EXPECT_EQ(r.readString(), ""); }},
      {"endless length", "\xff\xff\xff\xff\xff\xff\x01", [](auto& r) { EXPECT_EQ(r.readString(), ""); }},
      {"length over 2 GiB", "\xff\xff\xff\xff\x0f", [](auto& r) { EXPECT_EQ(r.readString(), ""); }},
      {"bytes past the end", "\x01", [](auto& r) { EXPECT_EQ(r.readBytes(4).size(), 1u); }},
      {"empty file", "", [](auto& r) { EXPECT_FALSE(r.readBool()); }},
  };
  for (const auto& c : cases) {
    writeText(at("bad.bin"), c.bytes);
    auto reader = FileUtils::getFileStream(at("bad.bin"));
    ASSERT_TRUE(reader.has_value()) << c.what;
    c.read(*reader);
    EXPECT_TRUE(reader->failed()) << c.what;
    // After a failure hasMore() is false and further reads give 0, so a loop over hasMore() ends
    // on a damaged file too.
    EXPECT_FALSE(reader->hasMore()) << c.what;
    EXPECT_EQ(reader->readInt32(), 0) << c.what;
  }
}

TEST_F(FileUtilsTest, ASaveReplacesTheOldFileOnlyWhenClosed) {
  writeText(at("gamedata.assets"), "old save");
  {
    auto writer = FileUtils::CreateFileWithBinary(at("gamedata.assets"));
    writer.writeString("half a new save");
    // The path still holds the old bytes while the new save is being written, so an interruption
    // costs the new save and not the old one.
    EXPECT_EQ(readAll(at("gamedata.assets")), "old save");
    // dropped without close: an interrupted save
  }
  EXPECT_EQ(readAll(at("gamedata.assets")), "old save");

  auto writer = FileUtils::CreateFileWithBinary(at("gamedata.assets"));
  writer.writeInt32(7);
  ASSERT_TRUE(writer.close());
  EXPECT_EQ(readAll(at("gamedata.assets")), std::string("\x07\x00\x00\x00", 4));
  EXPECT_FALSE(writer.close());  // once only

  // Both the dropped writer and the closed one are covered by this count; the one entry allowed is
  // the save itself.
  size_t entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.path())) ++entries;
  EXPECT_EQ(entries, 1u);  // no temporary left behind
}

TEST_F(FileUtilsTest, AFileThatCannotBeWrittenOrReadIsAnErrorNotACrash) {
  services_test::LogCapture log;
  // The writer accepts values even though its directory does not exist. The failure comes out as
  // false from close(), so callers have to check that result.
  auto writer = FileUtils::CreateFileWithBinary(at("no-such-dir/gamedata.assets"));
  writer.writeInt32(1);
  EXPECT_FALSE(writer.close());
  EXPECT_FALSE(log.errors.empty());

  EXPECT_FALSE(FileUtils::getFileStream(at("absent.assets")).has_value());
  // On POSIX systems a directory can be opened for reading and only the read fails, so it needs a
  // case apart from the absent file.
  fs::create_directories(at("a-directory"));
  EXPECT_FALSE(FileUtils::getFileStream(at("a-directory")).has_value());
}

TEST_F(FileUtilsTest, CopyingASlotCopiesItsFilesOverTheOthersAndLeavesFoldersOut) {
  FileUtils::ensurePathEnable(at("0/sub"));
  writeText(at("0/gamedata.assets"), "slot 0");
  writeText(at("0/Seaside_01"), "map");
  writeText(at("0/sub/deep"), "not copied");
  FileUtils::ensurePathEnable(at("1"));
  writeText(at("1/gamedata.assets"), "slot 1");
  writeText(at("1/Cave"), "kept");

  // The second round copies over the results of the first, so existing files are overwritten both
  // times. Cave exists only in slot 1 and stays, which makes the copy a merge and not a
  // replacement.
  for (const char* dest : {"1/", "1"}) {  // with or without the separator
    EXPECT_TRUE(FileUtils::CopyDirectory(at("0/"), at(dest)));
    EXPECT_EQ(readAll(at("1/gamedata.assets")), "slot 0");
    EXPECT_EQ(readAll(at("1/Seaside_01")), "map");
    EXPECT_EQ(readAll(at("1/Cave")), "kept");
    EXPECT_FALSE(fs::exists(at("1/sub")));
  }
  EXPECT_TRUE(FileUtils::CopyDirectory(at("0"), at("2/")));  // a slot directory not yet made
  EXPECT_EQ(readAll(at("2/gamedata.assets")), "slot 0");

  services_test::LogCapture log;
  EXPECT_FALSE(FileUtils::CopyDirectory(at("absent"), at("1/")));
  EXPECT_FALSE(log.errors.empty());
}

TEST_F(FileUtilsTest, EmptyingASlotDeletesItsFilesOnly) {
  FileUtils::ensurePathEnable(at("0/sub"));
  writeText(at("0/gamedata.assets"), "x");
  writeText(at("0/companion.dat"), "y");
  writeText(at("0/sub/keep"), "z");
  // Deleting works at the same depth as copying: files directly in the slot go, while the
  // subfolder and its contents stay.
  FileUtils::DeleteFilesInDir(at("0"));
  EXPECT_FALSE(fs::exists(at("0/gamedata.assets")));
  EXPECT_FALSE(fs::exists(at("0/companion.dat")));
  EXPECT_TRUE(fs::exists(at("0/sub/keep")));
  FileUtils::DeleteFilesInDir(at("absent"));  // nothing to do
}

TEST_F(FileUtilsTest, EnsurePathMakesMissingParents) {
  EXPECT_TRUE(FileUtils::ensurePathEnable(at("a/b/c")));
  EXPECT_TRUE(fs::is_directory(at("a/b/c")));
  // A directory that already exists counts as success, so the call can be repeated before each
  // save.
  EXPECT_TRUE(FileUtils::ensurePathEnable(at("a/b/c")));
  writeText(at("file"), "");
  services_test::LogCapture log;
  // A regular file stands where a parent directory is needed, so nothing can be created below it.
  EXPECT_FALSE(FileUtils::ensurePathEnable(at("file/below")));
  EXPECT_FALSE(log.errors.empty());
}

}  // namespace
