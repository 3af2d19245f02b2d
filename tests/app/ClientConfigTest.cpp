// The configuration file: typed lookups, hex keys, and secrets kept out of dumps.

#include <gtest/gtest.h>

#include <fstream>

#include "app/lib/AppOptions.h"
#include "core/ClientConfig.h"

namespace {

// Loads a configuration from a file or from inline text, then queries it through ClientConfig's
// static lookups. That state belongs to the whole process, so it is reset before and after each
// test; a test must load what it reads and leaves nothing for the next.
class Config : public ::testing::Test {
 protected:
  void SetUp() override { ClientConfig::ResetForTests(); }
  void TearDown() override { ClientConfig::ResetForTests(); }
};

}  // namespace

TEST_F(Config, TheDevelopmentConfigurationLoadsWithKeysOfTheRightSize) {
  std::string error;
  ASSERT_TRUE(ClientConfig::LoadFile(std::string(CASINO_SOURCE_DIR) + "/data/config.dev.json", error)) << error;
  // The template argument is the exact decoded length: 32 bytes need 64 hex digits, 16 bytes need
  // 32.
  EXPECT_TRUE(ClientConfig::Bytes<32>("wire.key").has_value());
  EXPECT_TRUE(ClientConfig::Bytes<16>("wire.iv").has_value());
  EXPECT_EQ(ClientConfig::Strings("settings.signingKeys").size(), 5u);
  EXPECT_EQ(ClientConfig::Int("wire.maxFrameBytes"), 1048576);
}

TEST_F(Config, LookupsOfTheWrongKindOrShapeGiveNothing) {
  std::string error;
  ASSERT_TRUE(ClientConfig::LoadText(R"({"a":{"b":"0a0B","n":3,"odd":"abc","bad":"zz","t":true}})", error));
  EXPECT_EQ(ClientConfig::HexBytes("a.b"), (std::vector<std::uint8_t>{0x0a, 0x0b}));
  EXPECT_FALSE(ClientConfig::HexBytes("a.odd"));
  EXPECT_FALSE(ClientConfig::HexBytes("a.bad"));
  // "0a0B" decodes to two bytes, so asking for three gives nothing instead of a padded or cut
  // array.
  EXPECT_FALSE(ClientConfig::Bytes<3>("a.b"));
  EXPECT_FALSE(ClientConfig::String("a.n"));
  EXPECT_FALSE(ClientConfig::Int("a.missing.deeper"));
  EXPECT_EQ(ClientConfig::Bool("a.t"), true);
}

TEST_F(Config, BadFilesAreRefusedAndKeepThePreviousConfiguration) {
  std::string error;
  ASSERT_TRUE(ClientConfig::LoadText(R"({"x":"kept"})", error));
  // Broken syntax, valid JSON whose root is an array, and a file that can't be opened each fail
  // without touching what was loaded before.
  EXPECT_FALSE(ClientConfig::LoadText("{not json", error));
  EXPECT_FALSE(ClientConfig::LoadText("[1,2]", error));
  EXPECT_FALSE(ClientConfig::LoadFile("/nonexistent/config.json", error));
  EXPECT_EQ(ClientConfig::String("x"), "kept");
}

TEST_F(Config, DumpRedactsSecrets) {
  std::string error;
  ASSERT_TRUE(ClientConfig::LoadFile(std::string(CASINO_SOURCE_DIR) + "/data/config.dev.json", error));
  std::string dump = ClientConfig::Dump();
  EXPECT_EQ(dump.find("000102030405"), std::string::npos);
  EXPECT_EQ(dump.find("TEST-ONLY-PASSWORD"), std::string::npos);
  EXPECT_EQ(dump.find("TESTKEY1"), std::string::npos);
  // A plain value must survive, otherwise an empty dump would pass the three checks above.
  EXPECT_NE(dump.find("C1.1.0.1"), std::string::npos);

  ASSERT_TRUE(ClientConfig::LoadText(R"({"servers":[{"host":"a","password":"hunter2"}]})", error));
  EXPECT_EQ(ClientConfig::Dump().find("hunter2"), std::string::npos) << "secrets inside arrays are hidden too";
}

TEST(AppOptions, ParsesTheCommandLine) {
  std::string error;
  auto o = app::ParseOptions({"--config", "x.json", "--frames", "10", "--headless"}, error);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->configPath, "x.json");
  EXPECT_EQ(o->frames, 10);
  // In turn: a missing value, a negative count, trailing text after the digits, and an unknown
  // option.
  for (auto bad : std::vector<std::vector<std::string>>{{"--frames"}, {"--frames", "-1"}, {"--frames", "1x"}, {"--what"}})
    EXPECT_FALSE(app::ParseOptions(bad, error)) << error;
}
