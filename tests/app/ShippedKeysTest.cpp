// Every text key, sound key and voice key the client looks up by a literal
// name is in the tables the build ships, both languages of the texts.
//
// The lookups are found by reading the client's sources, so a new lookup is
// checked the day it is written:
//  - text keys: every literal standing directly in the argument of a text
//    lookup (STM::Get, CoreHooks::Text, SceneLinks::Text, a StringKey's key),
//    and every literal shaped like a text key of the tables (T_, M_, INDO_,
//    IAP_, ...) wherever it stands, so that keys handed to the builders'
//    label and button helpers are found too;
//  - sound keys: every literal standing directly in the key argument of an
//    effect or voice play (the sound manager's, the table's and the local
//    Effect helpers that forward to them);
//  - voice words that SoundKey prefixes: each in its four sex and language
//    forms, with the random variants its caller draws.
// A key made by joining texts cannot be read off the source: each such call
// is listed below with the keys it makes, and a call not listed fails. The
// voices SoundKey composes from hand codes and card numbers are checked by
// asking SoundKey itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/Config.h"
#include "platform/media/Catalogue.h"
#include "platform/engine/Random.h"
#include "shell/sound/SoundTableFiles.h"
#include "shell/text/StringTableFiles.h"
#include "table/GameUtils.h"
#include "table/TableWidgets.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestState.h"

namespace {

namespace fs = std::filesystem;

// The client's source folders.
const char* const kFolders[] = {"core", "comm", "dispatch", "shell", "account", "lobby", "table", "games", "guild", "app"};

// A source file with its comments blanked out (string literals kept).
struct Source {
  std::string path;  // relative to the source tree
  std::string code;
};

std::string WithoutComments(const std::string& s) {
  std::string out = s;
  std::size_t i = 0;
  while (i < s.size()) {
    if (s.compare(i, 2, "//") == 0) {
      while (i < s.size() && s[i] != '\n') out[i++] = ' ';
    } else if (s.compare(i, 2, "/*") == 0) {
      std::size_t end = s.find("*/", i + 2);
      end = end == std::string::npos ? s.size() : end + 2;
      for (; i < end; ++i)
        if (out[i] != '\n') out[i] = ' ';
    } else if (s[i] == 'R' && i + 1 < s.size() && s[i + 1] == '"' && (i == 0 || !std::isalnum(static_cast<unsigned char>(s[i - 1])))) {
      std::size_t open = s.find('(', i);
      std::string close = ")" + s.substr(i + 2, open - i - 2) + "\"";
      std::size_t end = s.find(close, open);
      i = end == std::string::npos ? s.size() : end + close.size();
    } else if (s[i] == '"' || s[i] == '\'') {
      const char quote = s[i++];
      while (i < s.size() && s[i] != quote) i += s[i] == '\\' ? 2 : 1;
      ++i;
    } else {
      ++i;
    }
  }
  return out;
}

std::vector<Source> ClientSources() {
  std::vector<Source> out;
  const fs::path root = CASINO_SOURCE_DIR;
  for (const char* folder : kFolders) {
    if (!fs::exists(root / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      out.push_back({fs::relative(entry.path(), root).string(), WithoutComments(text.str())});
    }
  }
  return out;
}

// The end of the literal starting at s[i] (a quote), past its closing quote.
std::size_t LiteralEnd(const std::string& s, std::size_t i) {
  const char quote = s[i++];
  while (i < s.size() && s[i] != quote) i += s[i] == '\\' ? 2 : 1;
  return i + 1;
}

// One argument of a call: the literals standing directly in it (not inside a
// nested call), and whether it joins texts with '+'.
struct Arg {
  std::vector<std::string> literals;
  bool joined = false;
  std::string text;
};

// The arguments of the call whose '(' is at s[open].
std::vector<Arg> ArgsOf(const std::string& s, std::size_t open) {
  std::vector<Arg> args(1);
  int depth = 0;
  for (std::size_t i = open + 1; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '"' || c == '\'') {
      std::size_t end = LiteralEnd(s, i);
      if (c == '"' && depth == 0) args.back().literals.push_back(s.substr(i + 1, end - i - 2));
      args.back().text += s.substr(i, end - i);
      i = end - 1;
      continue;
    }
    if (c == '(' || c == '[' || c == '{') ++depth;
    if (c == ')' || c == ']' || c == '}') {
      if (depth == 0) break;
      --depth;
    }
    if (depth == 0 && c == ',') {
      args.emplace_back();
      continue;
    }
    if (depth == 0 && c == '+') args.back().joined = true;
    args.back().text += c;
  }
  return args;
}

// Every call of the function `name` (as written, qualified or not), with
// its arguments and where it stands. A name preceded by more of an
// identifier, or by a member access when `member` is false, is another function.
struct Call {
  std::string where;
  std::vector<Arg> args;
};
std::vector<Call> CallsOf(const std::vector<Source>& sources, const std::string& name, bool member = true) {
  std::vector<Call> out;
  const std::string token = name + "(";
  for (const Source& src : sources) {
    const std::string& s = src.code;
    for (std::size_t at = s.find(token); at != std::string::npos; at = s.find(token, at + 1)) {
      const char before = at > 0 ? s[at - 1] : ' ';
      if (std::isalnum(static_cast<unsigned char>(before)) || before == '_') continue;
      if (!member && (before == '.' || before == '>' || before == ':')) continue;
      const std::size_t line = static_cast<std::size_t>(std::count(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(at), '\n')) + 1;
      out.push_back({src.path + ":" + std::to_string(line), ArgsOf(s, at + name.size())});
    }
  }
  return out;
}

// Every string literal of a source (raw strings left out), in order.
std::vector<std::string> LiteralsOf(const std::string& s) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == 'R' && i + 1 < s.size() && s[i + 1] == '"' && (i == 0 || !std::isalnum(static_cast<unsigned char>(s[i - 1])))) {
      std::size_t open = s.find('(', i);
      std::string close = ")" + s.substr(i + 2, open - i - 2) + "\"";
      std::size_t end = s.find(close, open);
      i = end == std::string::npos ? s.size() : end + close.size() - 1;
    } else if (s[i] == '"' || s[i] == '\'') {
      std::size_t end = LiteralEnd(s, i);
      if (s[i] == '"') out.push_back(s.substr(i + 1, end - i - 2));
      i = end - 1;
    }
  }
  return out;
}

// A literal shaped like a text key of the shipped tables.
bool ShapedLikeTextKey(const std::string& literal) {
  static const char* const kPrefixes[] = {"T_", "M_", "INDO_", "IAP_", "MINIGAME_", "SETNICK_", "FB_", "ERROR_", "ASSET_"};
  bool prefixed = false;
  for (const char* prefix : kPrefixes)
    if (literal.starts_with(prefix) && literal.size() > std::strlen(prefix)) prefixed = true;
  return prefixed && std::all_of(literal.begin(), literal.end(), [](char c) {
           return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
         });
}

// A call that joins texts into its key: where (file) and the literal parts it
// joins, with every key it can make (none when the joined part comes from the
// server and nothing is looked up by a literal name).
struct Joined {
  const char* file;
  const char* part;
  std::vector<std::string> keys;
};

const std::vector<Joined>& JoinedTexts() {
  static const std::vector<Joined> list = {
      // The quick-chat defaults 1 to 6.
      {"core/Config.cpp", "INDO_COMMON_MACROCHAT0",
       {"INDO_COMMON_MACROCHAT01", "INDO_COMMON_MACROCHAT02", "INDO_COMMON_MACROCHAT03", "INDO_COMMON_MACROCHAT04",
        "INDO_COMMON_MACROCHAT05", "INDO_COMMON_MACROCHAT06"}},
      // The sign-up result text of the server's result code.
      {"account/LoginKinds.cpp", "M_REGIST_ACCOUNT_RESULT_", {}},
      {"account/SignupPopup.cpp", "M_REGIST_ACCOUNT_RESULT_", {}},
      // The Big Two mission text by mission kind.
      {"games/banting/BantingMission.cpp", "INDO_BANTING_MISSION_",
       {"INDO_BANTING_MISSION_NONE", "INDO_BANTING_MISSION_IDLE", "INDO_BANTING_MISSION_BLANK",
        "INDO_BANTING_MISSION_MULTI2", "INDO_BANTING_MISSION_ONECARD", "INDO_BANTING_MISSION_PAIR",
        "INDO_BANTING_MISSION_TRIPLE", "INDO_BANTING_MISSION_STRAIGHT", "INDO_BANTING_MISSION_FLUSH",
        "INDO_BANTING_MISSION_FULLHOUSE", "INDO_BANTING_MISSION_FOURCARD"}},
  };
  return list;
}

const std::vector<Joined>& JoinedSounds() {
  static const std::vector<Joined> list = {
      // The Domino table's entry voice and the deal's start voice by sex.
      {"games/domino/DominoGameMain.cpp", "_GAMEIN", {"M_GAMEIN", "F_GAMEIN"}},
      {"games/domino/DominoDivide.cpp", "_Start", {"M_Start", "W_Start"}},
      // The own player's entry voice by sex.
      {"table/TableSeats.cpp", "_GAMEIN", {"M_GAMEIN", "F_GAMEIN"}},
      {"games/banting/BantingSeats.cpp", "_GAMEIN", {"M_GAMEIN", "F_GAMEIN"}},
      {"games/gin/GinTable.cpp", "_GAMEIN", {"M_GAMEIN", "F_GAMEIN"}},
      // The animal dice table's entry voice by sex.
      {"games/animaldice/AnimalDiceSeats.cpp", "_GAMEIN", {"M_GAMEIN", "F_GAMEIN"}},
      // The own turn ring's warning voice by the own sex.
      {"games/banting/BantingTimer.cpp", "_TIME_", {"M_TIME_1", "F_TIME_1"}},
      // The pass voice by the passing player's sex, one of two.
      {"games/banting/BantingPlayerPos.cpp", "_PASS_", {"M_PASS_1", "M_PASS_2", "F_PASS_1", "F_PASS_2"}},
      // The own turn's voice by sex, one of three.
      {"games/banting/BantingPlayActions.cpp", "_MYTURNSTART_",
       {"M_MYTURNSTART_1", "M_MYTURNSTART_2", "M_MYTURNSTART_3", "F_MYTURNSTART_1", "F_MYTURNSTART_2",
        "F_MYTURNSTART_3"}},
      // The own result voice by sex: a win with one of three variants, a defeat.
      {"games/banting/BantingResultActions.cpp", "_WIN_",
       {"M_WIN_1", "M_WIN_2", "M_WIN_3", "F_WIN_1", "F_WIN_2", "F_WIN_3"}},
      {"games/banting/BantingResultActions.cpp", "_DEFEAT_1", {"M_DEFEAT_1", "F_DEFEAT_1"}},
      // The Domino seat's pass voice by sex.
      {"games/domino/DominoPlayerPos.cpp", "_Pass", {"M_Pass", "W_Pass"}},
      // The own result voice by sex: a win, or a loss (a result of 0 included).
      {"games/domino/DominoResult.cpp", "_Win", {"M_Win", "W_Win"}},
      {"games/domino/DominoResult.cpp", "_Lose", {"M_Lose", "W_Lose"}},
      // The Gin deadwood shot, louder for a card of 10 or more.
      {"games/gin/GinResult.cpp", "E_DEADWOODSHOT", {"E_DEADWOODSHOT", "E_DEADWOODSHOT10"}},
      // The Hold'em all-in voice by language and sex.
      {"games/holdem/HoldemPlayer.cpp", "ALLIN", {"VS_EN_M_ALLIN", "VS_EN_W_ALLIN", "VS_IN_M_ALLIN", "VS_IN_W_ALLIN"}},
      // The Hold'em table's entry voice by the own sex.
      {"games/holdem/HoldemSeating.cpp", "_GAMEIN", {"M_GAMEIN", "F_GAMEIN"}},
      // The Domino99 all-in voice by the bettor's sex.
      {"games/domino99/Domino99Pots.cpp", "BET_ALLIN_", {"BET_ALLIN_M", "BET_ALLIN_W"}},
      // The Domino99 table's entry voice by the own sex.
      {"games/domino99/Domino99Seating.cpp", "GAME_IN_", {"GAME_IN_M", "GAME_IN_F"}},
  };
  return list;
}

// Voice words a caller hands to SoundKey by a table of its own: the arranging
// screen's special-hand notices, the dragon's with its random variant.
const std::vector<std::string> kNoticeVoices = {"DRAGONSTRAIGH",   "DRAGONSTRAIGH1", "DRAGONSTRAIGH2", "2LINE_FULLHOUSE",
                                                "TWO_ROTAL_FLUSH", "TWO_FOURCARD",   "3LINE_TRIPLE"};

const Joined* FindJoined(const std::vector<Joined>& list, const std::string& where, const std::vector<std::string>& parts) {
  for (const Joined& j : list)
    if (where.starts_with(std::string(j.file) + ":") && std::find(parts.begin(), parts.end(), j.part) != parts.end())
      return &j;
  return nullptr;
}

// The keys of calls whose first argument is the key: its literals, or the
// listed keys of a call that joins texts (its parts go to `parts`); a joined
// call not listed goes to `unlisted`.
void CollectKeys(const std::vector<Call>& calls, const std::vector<Joined>& joined,
                 std::map<std::string, std::set<std::string>>& keys, std::set<std::string>& parts,
                 std::vector<std::string>& unlisted) {
  for (const Call& call : calls) {
    if (call.args.empty()) continue;
    const Arg& key = call.args[0];
    if (key.joined && !key.literals.empty()) {
      const Joined* j = FindJoined(joined, call.where, key.literals);
      if (!j) unlisted.push_back(call.where + ": " + key.text);
      else for (const std::string& k : j->keys) keys[k].insert(call.where);
      parts.insert(key.literals.begin(), key.literals.end());
      continue;
    }
    for (const std::string& k : key.literals) keys[k].insert(call.where);
  }
}

class ShippedKeysTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    dir = testsupport::MakeTempFolder("shipped-keys");
    ASSERT_FALSE(dir.empty());
    Config::ResetForTests();
    testsupport::ConfigureSettingsIn(dir);
    platform::MediaCatalogue::Clear();
    for (const StringDataRef& table : StringTableFiles::LoadDefaultTables()) texts[table->name] = table;
    for (const AudioClipItemObjRef& table : SoundTableFiles::LoadDefaultTables())
      for (auto& [key, clip] : table->m_dic)
        if (clip && clip->length() > 0) sounds.insert(key);
    sources = ClientSources();
  }
  void TearDown() override {
    GameUtils::ResetForTests();
    Config::ResetForTests();
    platform::MediaCatalogue::Clear();
    fs::remove_all(dir);
    EngineTest::TearDown();
  }

  // Keys missing from a language, or shown empty there.
  std::vector<std::string> MissingTexts(const std::map<std::string, std::set<std::string>>& keys) const {
    std::vector<std::string> missing;
    for (const auto& [name, table] : texts)
      for (const auto& [key, where] : keys) {
        const std::string* text = table->m_dic.Find(key);
        if (!text || text->empty()) missing.push_back(name + " lacks \"" + key + "\" (" + *where.begin() + ")");
      }
    return missing;
  }

  fs::path dir;
  std::map<std::string, StringDataRef> texts;
  std::set<std::string> sounds;
  std::vector<Source> sources;
};

TEST_F(ShippedKeysTest, EveryTextTheClientLooksUpIsInBothLanguages) {
  ASSERT_EQ(texts.size(), 2u);
  ASSERT_TRUE(texts.contains("StringData_English") && texts.contains("StringData_India"));
  std::map<std::string, std::set<std::string>> keys;  // key -> where
  std::set<std::string> joinedParts;
  std::vector<std::string> unlisted;
  for (const char* lookup : {"STM::Get", "CoreHooks::Text", "SceneLinks::Text", "SceneLinks::GetText"})
    CollectKeys(CallsOf(sources, lookup), JoinedTexts(), keys, joinedParts, unlisted);
  EXPECT_TRUE(unlisted.empty()) << "text keys joined at these calls are not listed:\n" << ::testing::PrintToString(unlisted);

  for (const Source& src : sources) {
    // A StringKey's key set where the label is built.
    const std::string keyed = "StringKey>()->key = ";
    for (std::size_t at = src.code.find(keyed); at != std::string::npos; at = src.code.find(keyed, at + 1))
      if (src.code[at + keyed.size()] == '"') {
        const std::size_t open = at + keyed.size();
        keys[src.code.substr(open + 1, LiteralEnd(src.code, open) - open - 2)].insert(src.path);
      }
    for (const std::string& literal : LiteralsOf(src.code)) {
      // Parts of joined keys and sound keys are not text keys.
      if (!ShapedLikeTextKey(literal) || joinedParts.contains(literal) || sounds.contains(literal)) continue;
      keys[literal].insert(src.path);
    }
  }
  // The scan finds the lookups the tables are known to serve.
  for (const char* known : {"T_OK", "INDO_COMMON_NOTICE", "FB_INVITE_SUCCESS", "ERROR_UPLOAD", "ERROR_OPEN_FILE",
                            "T_FRIEND", "T_GIFT", "T_QUEST", "T_FREE_GOLD", "T_SHOP", "T_COMPLETE"})
    EXPECT_TRUE(keys.contains(known)) << known;
  const std::vector<std::string> missing = MissingTexts(keys);
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);

  // Both languages hold the same keys.
  std::set<std::string> english, indonesian;
  for (auto& [key, text] : texts["StringData_English"]->m_dic) english.insert(key);
  for (auto& [key, text] : texts["StringData_India"]->m_dic) indonesian.insert(key);
  EXPECT_EQ(english, indonesian);
}

TEST_F(ShippedKeysTest, EverySoundAndVoiceTheClientPlaysIsInTheSoundTables) {
  ASSERT_FALSE(sounds.empty());
  std::map<std::string, std::set<std::string>> keys;
  std::vector<std::string> unlisted;
  const std::pair<const char*, bool> plays[] = {
      {"EffPlay", true},           {"VoicePlay", true},         {"EffPlayWithFlag", true}, {"EffPlayWithForce", true},
      {"BGMPlay", true},           {"PlayClickEffect", true},   {"table::PlayEffect", true}, {"table::PlayVoice", true},
      {"Effect", false}};
  std::set<std::string> joinedParts;
  for (const auto& [play, member] : plays) CollectKeys(CallsOf(sources, play, member), JoinedSounds(), keys, joinedParts, unlisted);
  EXPECT_TRUE(unlisted.empty()) << "sound keys joined at these calls are not listed:\n" << ::testing::PrintToString(unlisted);

  // Words SoundKey prefixes with "I_S2_", the sex and the language; a
  // random variant drawn as Random::Range(a, b) adds the numbers a to b - 1
  // (0 adds nothing).
  std::vector<std::pair<std::string, std::string>> words;  // word, where
  const std::regex range(R"(Random::Range\(\s*(\d+)\s*,\s*(\d+)\s*\))");
  for (const char* voice : {"SoundKey::GetVoiceKey", "SoundKey::PlayVoice"})
    for (const Call& call : CallsOf(sources, voice)) {
      if (call.args.empty()) continue;
      for (const std::string& word : call.args[0].literals) {
        words.emplace_back(word, call.where);
        std::smatch m;
        if (call.args.size() > 1 && std::regex_search(call.args[1].text, m, range))
          for (int v = std::max(1, std::stoi(m[1])); v < std::stoi(m[2]); ++v)
            words.emplace_back(word + std::to_string(v), call.where);
      }
    }
  for (const std::string& word : kNoticeVoices) words.emplace_back(word, "the arranging screen's notices");
  for (const char* form : {"I_S2_M_EN_", "I_S2_M_IN_", "I_S2_F_EN_", "I_S2_F_IN_"})
    for (const auto& [word, where] : words) keys[form + word].insert(where);

  // The grade, high-card and special-hand voices SoundKey composes, for
  // every sex and language and both random outcomes.
  platform::Random::InitState(7);
  for (int sex : {0, 1})
    for (int language : {0, 1}) {
      GameUtils::st_mySex = sex;
      Config::setInt(CONFIGIDX::LANGUAGE, language);
      for (int code = 1; code <= 10; ++code)
        for (bool win : {false, true}) keys[SoundKey::GetJokboKey(code, win)].insert("SoundKey::GetJokboKey");
      for (int card = 7; card <= 14; ++card)
        for (bool win : {false, true})
          for (int draw = 0; draw < 20; ++draw) keys[SoundKey::GetHighCardKey(card, win)].insert("SoundKey::GetHighCardKey");
      for (int code : {14, 15})
        for (int draw = 0; draw < 20; ++draw) keys[*SoundKey::GetSpecialJokboKey(code)].insert("SoundKey::GetSpecialJokboKey");
    }

  // The scan finds what the table plays.
  for (const char* known : {"E_CLICK", "Time", "Enrollment", "e_card_low", "Round", "BinhLung", "AllKill_1", "GOLD_MOVE",
                            "Rolling Money", "I_S2_F_IN_WIN4", "I_S2_M_EN_WIN_ONEPAIR", "I_S2_F_IN_HIGHAWIN1"})
    EXPECT_TRUE(keys.contains(known)) << known;
  std::vector<std::string> missing;
  for (const auto& [key, where] : keys)
    if (!sounds.contains(key)) missing.push_back("\"" + key + "\" (" + *where.begin() + ")");
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

}  // namespace
