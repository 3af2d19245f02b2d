/*
 * Sends JSON, raw deflate and PNG data out through one function and back through its counterpart,
 * and expects to get the same data back. The failure tests then feed in damaged or incomplete
 * input and look for a refusal. For deflate and PNG they also check that the caller's output
 * object still holds what it held before the call. Each test builds its own data and shares no
 * state with the others.
 */
#include <gtest/gtest.h>

#include "platform/services/Crypto.h"
#include "platform/services/Deflate.h"
#include "platform/services/Json.h"
#include "platform/services/Png.h"

namespace platform {
namespace {

TEST(Json, MembersKeepOrderOfAppearance) {
  auto r = ParseJson(R"({"jsonrtn2":"c","jsonrtn0":"a","jsonrtn1":7,"z":null})");
  ASSERT_TRUE(r) << r.error;
  std::vector<std::string> keys;
  // The names are not in alphabetical order, so a parser that kept members in a sorted map would
  // yield jsonrtn0 first and fail here.
  for (const auto& item : r.value->items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"jsonrtn2", "jsonrtn0", "jsonrtn1", "z"}));
  auto values = JsonValuesInOrder(*r.value);
  ASSERT_EQ(values.size(), 4u);
  EXPECT_EQ(values[0], "c");
  EXPECT_EQ(values[2], "7");
  // A JSON null keeps its place in the list as an empty optional, not as the text "null", so four
  // members give four values and positions still match.
  EXPECT_FALSE(values[3].has_value());
  EXPECT_EQ(WriteJson(*r.value), R"({"jsonrtn2":"c","jsonrtn0":"a","jsonrtn1":7,"z":null})");
}

TEST(Json, ValuesAsText) {
  auto r = ParseJson(R"({"s":"x\"y","i":-42,"big":12345678901234,"f":1.5,"b":true,"n":null,"o":{"k":[1,2]}})");
  ASSERT_TRUE(r);
  const Json& j = *r.value;
  struct {
    const char* key;
    // Empty both for a JSON null and for an absent member, so JsonMemberText does not tell the two
    // apart.
    std::optional<std::string> text;
  } cases[] = {{"s", "x\"y"}, {"i", "-42"},        {"big", "12345678901234"}, {"f", "1.5"},
               {"b", "true"}, {"n", std::nullopt}, {"missing", std::nullopt}, {"o", R"({"k":[1,2]})"}};
  for (const auto& c : cases) EXPECT_EQ(JsonMemberText(j, c.key), c.text) << c.key;
  EXPECT_FALSE(JsonMemberText(Json::array(), "s").has_value());
}

TEST(Json, MalformedInputGivesClearError) {
  // The last entry is a lone 0xff byte, which can never be valid UTF-8.
  for (const char* bad : {"", "{", R"({"a":})", "[1,2", "{\"a\":1} trailing", "\xff"}) {
    auto r = ParseJson(bad);
    EXPECT_FALSE(r) << bad;
    EXPECT_NE(r.error.find("parse error"), std::string::npos) << r.error;
  }
}

TEST(Json, WritesArraysOfOrderedObjects) {
  Json a, b;
  a["nick"] = "p1";
  a["id"] = 3;
  b["zeta"] = true;
  b["alpha"] = "ü";
  EXPECT_EQ(WriteJsonArray({a, b}), R"([{"nick":"p1","id":3},{"zeta":true,"alpha":"ü"}])");
  EXPECT_EQ(WriteJsonArray({}), "[]");
}

TEST(Deflate, StreamingAndWholeRoundTrip) {
  std::vector<std::uint8_t> input;
  // 31 and 97 share no factor, so the values repeat every 97 bytes and the input packs far below
  // the tenth checked further down.
  for (int i = 0; i < 100000; ++i) input.push_back(static_cast<std::uint8_t>((i * 31) % 97));
  DeflateStream s;
  std::vector<std::uint8_t> packed;
  // 100000 bytes make 14 chunks of 7000 and a last one of 2000; the min keeps that last subspan
  // inside the input.
  for (std::size_t off = 0; off < input.size(); off += 7000)
    s.Write(std::span(input).subspan(off, std::min<std::size_t>(7000, input.size() - off)), packed);
  s.Finish(packed);
  EXPECT_LT(packed.size(), input.size() / 10);
  std::vector<std::uint8_t> out;
  ASSERT_TRUE(InflateRaw(packed, out, input.size()));
  EXPECT_EQ(out, input);
  EXPECT_EQ(DeflateRaw(input), packed);  // same stream, level 9, raw
  // Raw: no zlib header (0x78) in front.
  EXPECT_NE(packed[0], 0x78);

  std::vector<std::uint8_t> empty;
  // Empty input still packs to a complete stream, and a cap of 0 is enough for it.
  ASSERT_TRUE(InflateRaw(DeflateRaw({}), empty, 0));
  EXPECT_TRUE(empty.empty());
}

TEST(Deflate, InflateRefusesBadInputAndOversizedOutput) {
  auto input = RandomBytes(5000);
  auto packed = DeflateRaw(input);
  struct Case {
    const char* name;
    std::vector<std::uint8_t> data;
    // The most output allowed. 1 << 20 is far above the 5000 bytes packed, so the cases using it
    // fail for their data, not their size.
    std::size_t cap;
  } cases[] = {
      {"over the cap", packed, input.size() - 1},
      {"truncated", std::vector<std::uint8_t>(packed.begin(), packed.end() - 10), 1 << 20},
      {"trailing bytes",
       [&] {
         auto v = packed;
         v.push_back(0);
         return v;
       }(),
       1 << 20},
      {"garbage", std::vector<std::uint8_t>{0xff, 0xff, 0xff, 0xff}, 1 << 20},
      {"empty", {}, 1 << 20},
  };
  for (const auto& c : cases) {
    // The single byte is a sentinel: a failed call may neither clear the output nor leave a
    // partial result in it.
    std::vector<std::uint8_t> out{1};
    EXPECT_FALSE(InflateRaw(c.data, out, c.cap)) << c.name;
    EXPECT_EQ(out, std::vector<std::uint8_t>{1}) << c.name;
  }
  std::vector<std::uint8_t> out;
  EXPECT_TRUE(InflateRaw(packed, out, input.size()));  // exactly at the cap
}

TEST(Png, EncodeDecodeRoundTrip) {
  // 3 x 2 pixels of 4 bytes are 24 bytes, and the largest value, 23 * 11 = 253, still fits in one,
  // so every byte is different.
  Texture t(3, 2);
  for (std::size_t i = 0; i < t.pixels.size(); ++i) t.pixels[i] = static_cast<std::uint8_t>(i * 11);
  auto png = t.EncodeToPNG();
  ASSERT_TRUE(png.has_value());
  EXPECT_EQ(std::vector<std::uint8_t>(png->begin(), png->begin() + 4),
            (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G'}));
  Texture back;
  std::string error;
  ASSERT_TRUE(back.LoadImage(*png, &error)) << error;
  EXPECT_EQ(back.width, 3);
  EXPECT_EQ(back.height, 2);
  EXPECT_EQ(back.pixels, t.pixels);
  EXPECT_TRUE(back.alive);
  back.Destroy();
  EXPECT_FALSE(back.alive);
  EXPECT_FALSE(back.EncodeToPNG().has_value());
}

TEST(Png, DecodeFailuresAreReportedAndLeaveTextureUnchanged) {
  Texture t(1, 1);
  t.pixels = {1, 2, 3, 4};
  auto png = *t.EncodeToPNG();
  struct Case {
    const char* name;
    std::vector<std::uint8_t> data;
  } cases[] = {
      {"empty", {}},
      {"not a png", {'G', 'I', 'F', '8', '9', 'a', 0, 0}},
      {"truncated", std::vector<std::uint8_t>(png.begin(), png.begin() + static_cast<long>(png.size() / 2))},
      {"corrupt data",
       [&] {
         auto v = png;
         // A PNG ends with a 12-byte IEND chunk, preceded by the 4-byte checksum of the chunk
         // before it. This byte therefore lies in that chunk's data, which no longer matches its
         // checksum.
         v[v.size() - 20] ^= 0xff;
         return v;
       }()},
  };
  for (const auto& c : cases) {
    // The size differs from the 1 x 1 source, so a decoder that resized its target before failing
    // would be noticed.
    Texture target(2, 2);
    std::string error;
    EXPECT_FALSE(DecodePng(c.data, target, &error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
    EXPECT_EQ(target.width, 2) << c.name;
    EXPECT_EQ(target.pixels.size(), 16u) << c.name;
  }
  Texture bad(2, 2);
  // Leaves 15 bytes where 2 x 2 pixels need 16; the encoder must refuse the mismatch.
  bad.pixels.pop_back();
  EXPECT_FALSE(EncodePng(bad).has_value());
}

}  // namespace
}  // namespace platform
