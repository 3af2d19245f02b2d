// Catalogues: the shipped files load, malformed files are rejected whole.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/Log.h"

#include "platform/media/Catalogue.h"
#include "tests/platform/media/MediaFixture.h"

using namespace platform;

namespace {
// Exercises the static media catalogue through explicit loads, lookups that load on demand, and
// rejected input. The catalogue outlives a single test, so a test that depends on its contents
// clears it first and then loads text, a folder or the defaults. TearDown resets the default
// directory and clears the catalogue before the base class shuts down, which keeps the temporary
// folder of one test from serving lookups in the next.
class Catalogues : public mediatest::MediaTest {
 protected:
  void TearDown() override {
    MediaCatalogue::SetDefaultDirectory({});
    MediaCatalogue::Clear();
    MediaTest::TearDown();
  }
};
}  // namespace

TEST_F(Catalogues, ShippedFilesLoadWithTheirNamesAndTimes) {
  MediaCatalogue::Clear(false);
  ASSERT_NO_THROW(MediaCatalogue::LoadDirectory(MediaCatalogue::DefaultDirectory()));
  auto dish = MediaCatalogue::Skeleton("ADDishOrdinary");
  ASSERT_TRUE(dish);
  EXPECT_FLOAT_EQ(dish->FindAnimation("close_under")->duration, 2.26f);
  EXPECT_FLOAT_EQ(dish->FindAnimation("open_top")->duration, 2.5f);
  auto clip = MediaCatalogue::Clip("DiceAni2");
  ASSERT_TRUE(clip);
  ASSERT_EQ(clip->events.size(), 1u);
  EXPECT_EQ(clip->events[0].function, "AniEnd");
  // An event may sit exactly on the clip's length. One past it is an error, as the text with an
  // event at 2 in a clip of length 1 shows below.
  EXPECT_FLOAT_EQ(clip->events[0].time, clip->length);
  EXPECT_TRUE(MediaCatalogue::Sound("HL_DiceGround"));
  EXPECT_TRUE(MediaCatalogue::HasMaterial("Holdem/Material/PARTICLE_14"));
}

TEST_F(Catalogues, LookupsLoadTheDefaultsOnFirstUse) {
  MediaCatalogue::Clear(true);
  EXPECT_TRUE(MediaCatalogue::Skeleton("AllInSpine"));
}

TEST_F(Catalogues, MalformedTextIsRejectedWholeWithItsSource) {
  MediaCatalogue::Clear(false);
  // Several entries put a valid sound A ahead of the faulty part, and the last puts a valid
  // material ahead of an empty one. A loader that stored sections as it read them would leave
  // those behind and fail the two lookups after the catch.
  const char* bad[] = {
      "{ not json",
      "[1, 2]",
      R"({"sounds": {"A": {"length": 1}}, "skeletons": {"S": {"animations": {"a": {"duration": -1}}}}})",
      R"({"sounds": {"A": {"length": 1}}, "clips": {"C": {"length": 1, "events": [{"time": 2, "function": "F"}]}}})",
      R"({"sounds": {"A": {"length": 1}}, "clips": {"C": {"length": 1, "events": [{"time": 0.5}]}}})",
      R"({"sounds": {"A": {"length": 1}}, "skeletons": {"S": {"animations": {"a": {}}}}})",
      R"({"sounds": {"A": {"length": 1}}, "music": {}})",
      R"({"sounds": {"A": {"length": "long"}}})",
      R"({"materials": ["ok", ""]})",
  };
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    // Caught by hand because the message has to be read too: it must carry the source name passed
    // to LoadText.
    try {
      MediaCatalogue::LoadText(text, "bad.json");
      ADD_FAILURE() << "accepted";
    } catch (const CatalogueError& e) {
      EXPECT_NE(std::string(e.what()).find("bad.json"), std::string::npos);
    }
    EXPECT_FALSE(MediaCatalogue::Sound("A"));
    EXPECT_FALSE(MediaCatalogue::HasMaterial("ok"));
  }
}

TEST_F(Catalogues, EventsAreKeptInTimeOrder) {
  MediaCatalogue::Clear(false);
  MediaCatalogue::LoadText(
      R"({"skeletons": {"S": {"animations": {"a": {"duration": 1, "events": [
           {"name": "late", "time": 0.9}, {"name": "early", "time": 0.1, "int": 3}]}}}}})",
      "s.json");
  auto s = MediaCatalogue::Skeleton("S");
  ASSERT_TRUE(s);
  auto* a = s->FindAnimation("a");
  ASSERT_EQ(a->events.size(), 2u);
  EXPECT_EQ(a->events[0].name, "early");
  EXPECT_EQ(a->events[0].intValue, 3);
  // The text declares no skins, yet a skeleton still answers to the skin name "default".
  EXPECT_TRUE(s->HasSkin("default"));
}

TEST_F(Catalogues, AFolderWithAMalformedFileIsReportedAndTheRestStays) {
  namespace fs = std::filesystem;
  // The process id in the name keeps test runs going on at the same time out of each other's
  // folder.
  fs::path dir = fs::temp_directory_path() / ("media_catalogue_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "sounds.json") << R"({"sounds": {"X_ONLY": {"length": 0.3}}})";
  std::ofstream(dir / "clips.json") << R"({"clips": {"Broken": {"length": -2}}})";
  MediaCatalogue::SetDefaultDirectory(dir.string());
  // This lets the next lookup load from the folder just set, so the Clip call below is what reads
  // both files.
  MediaCatalogue::Clear(true);
  EXPECT_FALSE(MediaCatalogue::Clip("Broken"));
  EXPECT_TRUE(Log::Contains("clips.json"));
  auto sound = MediaCatalogue::Sound("X_ONLY");
  ASSERT_TRUE(sound);
  EXPECT_FLOAT_EQ(sound->length, 0.3f);
  fs::remove_all(dir);
}

// Explicit loads throw, for a file as for a folder, while the on-demand load in the test above
// only logs the bad file.
TEST_F(Catalogues, MissingFileIsAClearError) {
  EXPECT_THROW(MediaCatalogue::LoadFile("/nonexistent/skeletons.json"), CatalogueError);
  EXPECT_THROW(MediaCatalogue::LoadDirectory("/nonexistent"), CatalogueError);
}
