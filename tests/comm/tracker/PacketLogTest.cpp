// The packet log format: what is written reads back exactly; anything cut,
// flipped or foreign is refused whole with a message.

#include "comm/tracker/PacketLog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/services/Deflate.h"
#include "platform/services/Files.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Covers the edges of a record: bodies from 0 to 507 bytes in steps of 13, negative and repeated
// packet numbers, times beyond 32 bits, and one body of exactly kMaxBody bytes, which must still
// be accepted.
std::vector<TrackedGamePacketInfo> Sample() {
  std::vector<TrackedGamePacketInfo> records;
  for (int i = 0; i < 40; ++i) {
    TrackedGamePacketInfo r;
    r.packetTime = 17000000000000000LL + i * 1234567LL;
    r.packetNumber = i % 3 == 0 ? 970001 : -i;
    for (int b = 0; b < i * 13; ++b) r.body.push_back(static_cast<std::uint8_t>(b * 31 + i));
    records.push_back(r);
  }
  TrackedGamePacketInfo largest;
  largest.packetNumber = 102;
  largest.body.assign(packetlog::kMaxBody, 0xAB);
  records.push_back(largest);
  return records;
}

// The size check guards the indexing below. A fatal assertion leaves only this helper, so the
// calling test goes on after it.
void ExpectSame(const std::vector<TrackedGamePacketInfo>& a, const std::vector<TrackedGamePacketInfo>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].packetTime, b[i].packetTime) << i;
    EXPECT_EQ(a[i].packetNumber, b[i].packetNumber) << i;
    EXPECT_EQ(a[i].body, b[i].body) << i;
  }
}

TEST(PacketLog, WhatIsWrittenReadsBackRecordForRecord) {
  const auto records = Sample();
  std::vector<TrackedGamePacketInfo> back;
  std::string error;
  ASSERT_TRUE(packetlog::ReadLog(packetlog::WriteLog(records), back, error)) << error;
  ExpectSame(records, back);

  // The streaming writer makes a file that reads the same.
  const std::string path = (std::filesystem::temp_directory_path() / "packet_log_test.bin").string();
  {
    // The inner block destroys the writer before the file is read. Flushing after records 0, 7, 14
    // and so on checks that flushes in mid-stream do not disturb what is read back.
    packetlog::LogFileWriter w;
    ASSERT_TRUE(w.Open(path));
    for (std::size_t i = 0; i < records.size(); ++i) {
      EXPECT_TRUE(w.Write(records[i]));
      if (i % 7 == 0) {
        EXPECT_TRUE(w.Flush());
      }
    }
    EXPECT_TRUE(w.Finish());
    EXPECT_FALSE(w.Write(records[0])) << "a finished log takes no more records";
  }
  auto file = platform::Files::ReadAllBytes(path);
  ASSERT_TRUE(file);
  // back still holds the records of the first read, so the comparison also shows that ReadLog
  // replaces the contents and does not append.
  ASSERT_TRUE(packetlog::ReadLog(*file, back, error)) << error;
  ExpectSame(records, back);
  platform::Files::Delete(path);

  // A log with no records is a good, empty log.
  ASSERT_TRUE(packetlog::ReadLog(packetlog::WriteLog({}), back, error)) << error;
  EXPECT_TRUE(back.empty());
}

// Builds the log before compression, so that a test can change single bytes at known offsets and
// deflate the result afterwards.
Bytes Inflated(const std::vector<TrackedGamePacketInfo>& records) {
  Bytes out;
  packetlog::AppendHeader(out);
  for (const auto& r : records) packetlog::AppendRecord(r, out);
  return out;
}

TEST(PacketLog, CorruptLogsAreRefusedWholeWithAMessage) {
  TrackedGamePacketInfo r;
  r.packetNumber = 7;
  r.body = {1, 2, 3, 4};
  const Bytes good = Inflated({r, r});
  const Bytes file = platform::DeflateRaw(good);

  struct Case {
    const char* what;
    Bytes inflated;  // deflated before reading, unless raw is set
    bool raw = false;
    const char* message;
  };
  // The offsets follow the layout: a 5-byte header with the version at byte 4, then for each
  // record a 17-byte head and its body. The tag opens the head and the body length starts at byte
  // 13, lowest byte first.
  Bytes cut = good;
  cut.pop_back();
  Bytes badVersion = good;
  badVersion[4] = 2;
  Bytes badTag = good;
  // Skips the header, the first head and its 4-byte body, and so lands on the tag of the second
  // record. The first record is intact, which shows that good records before the damage are
  // withheld too.
  badTag[5 + 17 + 4] = 0x00;
  Bytes huge = good;
  huge[5 + 13] = 0x01;
  huge[5 + 14] = 0x80;  // 32769 bytes claimed
  // Keeps 10 of the 17 head bytes, so the data ends before the body length can be read.
  Bytes headOnly(good.begin(), good.begin() + 5 + 10);
  Bytes truncatedFile(file.begin(), file.end() - 3);
  // Damages the compressed bytes themselves, unlike the cases above, which deflate cleanly and
  // fail only when the records are parsed.
  Bytes flippedFile = file;
  flippedFile[flippedFile.size() / 2] ^= 0x5A;
  const Case cases[] = {
      {"record body cut short", cut, false, "cut short"},
      {"record head cut short", headOnly, false, "cut short"},
      {"unknown format version", badVersion, false, "version 2"},
      {"unknown record tag", badTag, false, "unknown tag"},
      {"body larger than a message", huge, false, "claims a body"},
      {"foreign data", Bytes{'P', 'K', 3, 4, 1, 2}, false, "no header"},
      {"empty file", Bytes{}, true, "compressed data"},
      {"compressed stream cut short", truncatedFile, true, "compressed data"},
      {"compressed stream flipped", flippedFile, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts with a record in it, so an empty result proves that ReadLog cleared the vector on
    // failure.
    std::vector<TrackedGamePacketInfo> out{r};
    std::string error;
    const Bytes bytes = c.raw ? c.inflated : platform::DeflateRaw(c.inflated);
    EXPECT_FALSE(packetlog::ReadLog(bytes, out, error));
    EXPECT_TRUE(out.empty()) << "a refused log gives no records";
    EXPECT_FALSE(error.empty());
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

}  // namespace

#include "comm/tracker/PacketStacker.h"

namespace {

TEST(PacketLogListing, DosListingLinesGiveFoldersAndFilesThatStayInTheLocalFolder) {
  // Only the first two lines give entries. The parent folder and the name containing a path are
  // dropped because, joined to a local folder, they would lead out of it. Lines too short to hold
  // the columns are passed over without ending the parse.
  const std::string listing =
      "12-27-26  05:25PM       <DIR>          GAME36_DAREZ\r\n"
      "12-27-26  05:26PM                 1234 GAME36_DAREZ_2026-12-27_172500_Log_p1.bin\r\n"
      "12-27-26  05:26PM       <DIR>          ..\r\n"
      "12-27-26  05:26PM                   12 ../../escape.bin\r\n"
      "short line\r\n"
      "\r\n";
  const auto entries = PacketStacker::ParseListing(listing);
  // The fatal check comes first because the lines below index both entries, which keep the order
  // of the listing.
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].name, "GAME36_DAREZ");
  EXPECT_TRUE(entries[0].folder);
  EXPECT_EQ(entries[1].name, "GAME36_DAREZ_2026-12-27_172500_Log_p1.bin");
  EXPECT_FALSE(entries[1].folder);
}

}  // namespace
