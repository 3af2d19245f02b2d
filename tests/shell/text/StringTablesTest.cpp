// String tables: lookup by language, the "temp" and "" rules, merge order,
// repeated ids, keyed labels and the language switch, the shipped tables.

#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Widgets.h"
#include "shell/text/StringKey.h"
#include "shell/text/StringTableFiles.h"
#include "shell/text/StringTables.h"
#include "tests/shell/text/ShellSettings.h"

using namespace platform;

namespace {

StringDataRef Table(std::string name, std::vector<StringItem> rows) {
  auto t = std::make_shared<StringData>();
  t->name = std::move(name);
  t->list = std::move(rows);
  // Rows set in code pass no loader, so this step is called by hand; it builds the keys that
  // GetValue looks up, including the made-up ones for repeated ids.
  t->OnAfterDeserialize();
  return t;
}

class StringTablesTest : public shelltest::SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    StringTableManager::ResetForTests();
  }
  void TearDown() override {
    SettingsTest::TearDown();
    StringTableManager::ResetForTests();
  }
  // A manager built with its tables before it wakes, as a first scene does.
  static StringTableManager* MakeManager(std::vector<StringDataRef> tables, bool isOverride = false) {
    // The scope closes as the function returns, and the manager wakes then, with its tables and
    // isOverride set. The returned pointer need not be the manager in use: without isOverride a
    // second manager does not replace the first.
    BuildScope scope;
    auto* m = GameObject::Create("StringTableManager")->AddComponent<StringTableManager>();
    m->m_strDatas = std::move(tables);
    m->isOverride = isOverride;
    return m;
  }
  static std::vector<StringDataRef> Sample() {
    // The asset names carry the language. In T_RICH the text holds a backslash and an n, not a
    // line break, while T_TWO holds a br tag, so each kind of label shows which of the two it
    // converts.
    return {Table("Strings_English", {{"T_OK", "OK"}, {"T_TWO", "one<br>two"}, {"T_RICH", "a\\nb"}}),
            Table("Strings_India", {{"T_OK", "Oke"}, {"T_TWO", "satu<br>dua"}, {"T_RICH", "x\\ny"}})};
  }
  template <class Label>
  static StringKey* MakeLabel(const std::string& key, GameObject* parent = nullptr, bool initAtOnEnable = false) {
    BuildScope scope;
    auto* go = GameObject::Create("Label_" + key, parent);
    go->AddComponent<RectTransform>();
    go->AddComponent<Label>();
    auto* k = go->AddComponent<StringKey>();
    k->key = key;
    k->initAtOnEnable = initAtOnEnable;
    return k;
  }
};

TEST_F(StringTablesTest, TempWithoutManagerOrTablesEmptyForAbsentKeyOrUnsetLanguage) {
  // The two failure values mean different things: "temp" is for no manager, no merged tables or a
  // null key, and "" for a key that the current language does not hold, including when no language
  // is set.
  EXPECT_EQ(STM::Get("T_OK"), "temp");
  {
    BuildScope scope;  // found, but its tables are not merged yet
    GameObject::Create("M")->AddComponent<StringTableManager>()->m_strDatas = Sample();
    EXPECT_EQ(STM::Get("T_OK"), "temp");
  }
  EXPECT_EQ(STM::Get("T_OK"), "");  // tables merged, no language yet
  EXPECT_EQ(STM::Get(static_cast<const char*>(nullptr)), "temp");
  StringTableManager::Instance()->ChangeLanguage(ELANGUAGE::ENGLISH);
  EXPECT_EQ(STM::Get("T_OK"), "OK");
  EXPECT_EQ(STM::Get("T_MISSING"), "");
  // The number is a slot of mergeDic, where 1 is English and 2 Indonesian. It is not the LANGUAGE
  // setting, where 0 is English.
  StringTableManager::Instance()->ChangeLanguage(2);
  EXPECT_EQ(STM::Get("T_OK"), "Oke");
}

TEST_F(StringTablesTest, FirstKeyedLabelSetsTheLanguageFromTheSetting) {
  Config::setInt(CONFIGIDX::LANGUAGE, 0);
  MakeManager(Sample());
  // The tables are merged, but no language is set until a StringKey starts, so the setting alone
  // does not make the lookup work.
  EXPECT_EQ(STM::Get("T_OK"), "");
  auto* label = MakeLabel<Text>("T_OK");
  Frames(1);
  EXPECT_EQ(STM::Get("T_OK"), "OK");
  EXPECT_EQ(label->GetComponent<Text>()->text, "OK");
  // Only the first start sets it; the setting alone changes nothing afterwards.
  Config::setInt(CONFIGIDX::LANGUAGE, 1);
  MakeLabel<Text>("T_OK");
  Frames(1);
  EXPECT_EQ(StringTableManager::Instance()->m_language, ELANGUAGE::ENGLISH);
}

TEST_F(StringTablesTest, MergeTakesTheFirstAssetPerKeyAndTheLanguageFromTheName) {
  // The language is found anywhere in the asset name, whatever the letter case: B_ENGLISH and
  // Words_InDiA count, English_India goes into both languages, and Other goes into neither.
  auto* m = MakeManager({Table("A_English", {{"T_OK", "first"}}), Table("B_ENGLISH", {{"T_OK", "second"}, {"T_B", "b"}}),
                         Table("Words_InDiA", {{"T_IN", "only indonesian"}}), Table("Other", {{"T_X", "x"}}),
                         Table("English_India", {{"T_BOTH", "both"}})});
  Frames(1);
  m->ChangeLanguage(ELANGUAGE::ENGLISH);
  // A_English comes first in the list and keeps T_OK; B_ENGLISH still adds T_B, which was not
  // there yet.
  EXPECT_EQ(STM::Get("T_OK"), "first");
  EXPECT_EQ(STM::Get("T_B"), "b");
  EXPECT_EQ(STM::Get("T_IN"), "");
  EXPECT_EQ(STM::Get("T_X"), "");
  EXPECT_EQ(STM::Get("T_BOTH"), "both");
  m->ChangeLanguage(ELANGUAGE::INDIA);
  EXPECT_EQ(STM::Get("T_IN"), "only indonesian");
  EXPECT_EQ(STM::Get("T_OK"), "");
  EXPECT_EQ(STM::Get("T_BOTH"), "both");
  // Slot 0 belongs to neither language, so nothing is merged into it.
  EXPECT_EQ(m->mergeDic.size(), 3u);
  EXPECT_EQ(m->mergeDic[0].Count(), 0u);
}

TEST_F(StringTablesTest, RepeatedIdsInOneAssetGoUnderMadeUpKeys) {
  // The first K keeps its id. Counting rows from 0, the K in row 2 becomes Data_1 and the one in
  // row 3 Data_2, so the number counts the repeats and not the rows.
  auto t = Table("T_English", {{"K", "1"}, {"L", "l"}, {"K", "2"}, {"K", "3"}});
  EXPECT_EQ(t->GetValue("K"), "1");
  EXPECT_EQ(t->GetValue("Data_1"), "2");
  EXPECT_EQ(t->GetValue("Data_2"), "3");
  EXPECT_EQ(t->GetAllKey(), (std::vector<std::string>{"K", "L", "Data_1", "Data_2"}));
  // A single asset throws for an absent id, where STM::Get answers "".
  EXPECT_THROW(t->GetValue("M"), MissingIdError);

  StringItemObj old;
  old.list = {{"K", "1"}, {"K", "2"}};
  old.OnAfterDeserialize();
  EXPECT_EQ(old.GetValue("Dummy Data_1"), "2");
}

TEST_F(StringTablesTest, LabelKindsAndLineBreaks) {
  Config::setInt(CONFIGIDX::LANGUAGE, 0);
  MakeManager(Sample());
  auto* plain = MakeLabel<Text>("T_TWO");
  auto* rich = MakeLabel<RichTextLabel>("T_RICH");
  auto* world = MakeLabel<WorldRichTextLabel>("T_RICH");
  auto* widget = MakeLabel<WidgetLabel>("T_TWO");
  auto* byId = MakeLabel<Text>("");
  // An empty key makes the label fall back on strItem.id.
  byId->strItem.id = "T_OK";
  Frames(1);
  // Text turns a br tag into a line break, RichTextLabel turns backslash-n into a br tag, and
  // WorldRichTextLabel and WidgetLabel take the table's text unchanged here.
  EXPECT_EQ(plain->GetComponent<Text>()->text, "one\ntwo");
  EXPECT_EQ(rich->GetComponent<RichTextLabel>()->text, "a<br>b");
  EXPECT_EQ(rich->GetComponent<RichTextLabel>()->lineCount(), 2);
  EXPECT_EQ(world->GetComponent<RichTextLabel>()->text, "a\\nb");
  EXPECT_EQ(widget->GetComponent<WidgetLabel>()->text, "one<br>two");
  EXPECT_EQ(byId->GetComponent<Text>()->text, "OK");

  // The switch re-applies by key only, without the plain label's conversion.
  StringTableManager::Instance()->ChangeLanguage(ELANGUAGE::INDIA);
  EXPECT_EQ(plain->GetComponent<Text>()->text, "satu<br>dua");
  EXPECT_EQ(rich->GetComponent<RichTextLabel>()->text, "x<br>y");
  EXPECT_EQ(byId->GetComponent<Text>()->text, "OK");  // no key: left as it was
}

TEST_F(StringTablesTest, SwitchLeavesInactiveLabelsUntilTheyStartOrBecomeActive) {
  Config::setInt(CONFIGIDX::LANGUAGE, 0);
  auto* m = MakeManager(Sample());
  auto* shown = MakeLabel<Text>("T_OK");
  auto* panel = GameObject::Create("Panel");
  auto* onEnable = MakeLabel<Text>("T_OK", panel, true);
  auto* startOnly = MakeLabel<Text>("T_OK", panel, false);
  Frames(1);
  EXPECT_EQ(onEnable->GetComponent<Text>()->text, "OK");
  // All three labels have started by now, so switching the panel on again can only run the
  // enabling step, in which just the label with initAtOnEnable reads the table.
  panel->SetActive(false);

  m->ChangeLanguage(ELANGUAGE::INDIA);
  EXPECT_EQ(shown->GetComponent<Text>()->text, "Oke");
  EXPECT_EQ(onEnable->GetComponent<Text>()->text, "OK");
  EXPECT_EQ(startOnly->GetComponent<Text>()->text, "OK");
  panel->SetActive(true);
  EXPECT_EQ(onEnable->GetComponent<Text>()->text, "Oke");
  EXPECT_EQ(startOnly->GetComponent<Text>()->text, "OK");  // started before; no flag for enabling

  // A label that first starts after the switch takes the current language.
  auto* late = MakeLabel<Text>("T_OK", panel);
  Frames(1);
  EXPECT_EQ(late->GetComponent<Text>()->text, "Oke");
}

TEST_F(StringTablesTest, OverridingManagerReplacesTheCurrentOneElseTheFirstStays) {
  auto* first = MakeManager({Table("One_English", {{"T_OK", "one"}})});
  first->ChangeLanguage(ELANGUAGE::ENGLISH);
  auto* second = MakeManager({Table("Two_English", {{"T_OK", "two"}})});
  second->ChangeLanguage(ELANGUAGE::ENGLISH);
  EXPECT_EQ(StringTableManager::Instance(), first);
  EXPECT_EQ(STM::Get("T_OK"), "one");

  auto* third = MakeManager({Table("Three_English", {{"T_OK", "three"}})}, true);
  third->ChangeLanguage(ELANGUAGE::ENGLISH);
  EXPECT_EQ(StringTableManager::Instance(), third);
  EXPECT_EQ(STM::Get("T_OK"), "three");
  // The replaced manager goes at the end of the frame. The Ref can be tested after that, while the
  // plain pointer first must no longer be used.
  Ref<StringTableManager> gone(first);
  Frames(1);
  EXPECT_FALSE(gone);
  // Managers are kept across scene loads.
  EXPECT_EQ(third->gameObject()->scene(), SceneManager::persistentScene());
}

TEST_F(StringTablesTest, FirstSceneTableSetDecides) {
  // The manager starts without tables, so whatever T_OK reads comes from the sets. The first set
  // to start fills it and raises bSet, after which Set2 is ignored.
  auto* m = MakeManager({});
  m->ChangeLanguage(ELANGUAGE::ENGLISH);
  {
    BuildScope scope;
    GameObject::Create("Set1")->AddComponent<StrDataSet>()->m_strDatas = {Table("S1_English", {{"T_OK", "s1"}})};
  }
  Frames(1);
  {
    BuildScope scope;
    GameObject::Create("Set2")->AddComponent<StrDataSet>()->m_strDatas = {Table("S2_English", {{"T_OK", "s2"}})};
  }
  Frames(1);
  EXPECT_TRUE(m->bSet);
  EXPECT_EQ(STM::Get("T_OK"), "s1");
  // A direct SetData call is not held back by bSet, and its tables replace the value from Set1.
  m->SetData({Table("S3_English", {{"T_OK", "s3"}})});
  EXPECT_EQ(STM::Get("T_OK"), "s3");
}

TEST_F(StringTablesTest, CoreReadsQuickChatDefaultsThroughTheTables) {
  Config::setInt(CONFIGIDX::LANGUAGE, 0);
  MakeManager(StringTableFiles::LoadDefaultTables())->ChangeLanguage(ELANGUAGE::ENGLISH);
  // Both sides would also be equal if both were empty, so the next check rules that out.
  EXPECT_EQ(Config::getString(CONFIGIDX::MACROCHAT_01), STM::Get("INDO_COMMON_MACROCHAT01"));
  EXPECT_FALSE(Config::getString(CONFIGIDX::MACROCHAT_01).empty());
}

TEST_F(StringTablesTest, ShippedTablesHoldEveryKeyInBothLanguages) {
  auto tables = StringTableFiles::LoadDefaultTables();
  ASSERT_EQ(tables.size(), 2u);
  auto* m = MakeManager(tables);
  Frames(1);
  std::set<std::string> english, indonesian;
  for (auto& [k, v] : m->mergeDic[1]) {
    english.insert(k);
    EXPECT_FALSE(v.empty()) << k;
    // A Data_ prefix betrays an id that stands twice in the shipped asset, as repeats are stored
    // under such keys.
    EXPECT_NE(k.rfind("Data_", 0), 0u) << "repeated id in the English table: " << k;
  }
  for (auto& [k, v] : m->mergeDic[2]) {
    indonesian.insert(k);
    EXPECT_FALSE(v.empty()) << k;
  }
  // This also catches a repeated Indonesian id: its Data_ key would have no English partner.
  EXPECT_EQ(english, indonesian);
  for (const char* key : {"INDO_COMMON_NOTICE", "INDO_COMMON_DIS_TITLE", "INDO_COMMON_DIS_MESSAGE",
                          "M_CAN_NOT_JOIN_SERVER", "T_OK", "T_YES", "T_NO", "INDO_COMMON_MACROCHAT06",
                          "M_REGIST_ACCOUNT_RESULT_109", "INDO_BANTING_MISSION_PAIR"})
    EXPECT_TRUE(english.count(key)) << key;
  m->ChangeLanguage(ELANGUAGE::ENGLISH);
  EXPECT_EQ(STM::Get("INDO_COMMON_NOTICE"), "Notice");
  m->ChangeLanguage(ELANGUAGE::INDIA);
  EXPECT_EQ(STM::Get("INDO_COMMON_NOTICE"), "Pemberitahuan");
  // Placeholders callers replace survive in both languages.
  for (auto [key, mark] : std::vector<std::pair<std::string, std::string>>{
           {"M_BLOCKFRIEND", "@nickname"}, {"M_GOLD_SEND_LIMIT_COUNT", "@count2"}, {"T_POINTSTORE_LEFTDAYS", "NNN"},
           {"MINIGAME_BIGBET_CHECK", "{0}"}, {"T_GUILD_KICKCONFIRM_CONTENT_1", "#nickname"}}) {
    EXPECT_NE(m->mergeDic[1].Find(key)->find(mark), std::string::npos) << key;
    EXPECT_NE(m->mergeDic[2].Find(key)->find(mark), std::string::npos) << key;
  }
}

TEST_F(StringTablesTest, MalformedTableFileIsReportedAndTheOthersLoad) {
  auto folder = dir / "strings";
  std::filesystem::create_directories(folder);
  // A repeated id is no error for the loader, so this file loads; in b.json the id is a number,
  // which rejects the whole file.
  std::ofstream(folder / "a.json") << R"({"name": "Good_English", "rows": [{"id": "T_OK", "data": "OK"}, {"id": "T_OK", "data": "again"}]})";
  std::ofstream(folder / "b.json") << R"({"name": "Bad_English", "rows": [{"id": 5, "data": "x"}]})";
  std::ofstream(folder / "c.json") << "{ not json";
  std::ofstream(folder / "d.json") << R"({"rows": [{"id": "T_NO", "data": "No"}]})";  // name from the file
  std::ofstream(folder / "notes.txt") << "ignored";
  Log::Clear();
  auto tables = StringTableFiles::LoadDirectory(folder.string());
  // Out of five files a.json and d.json give tables, in that order; the assertion guards the two
  // indexes below.
  ASSERT_EQ(tables.size(), 2u);
  EXPECT_EQ(tables[0]->GetValue("Data_1"), "again");
  EXPECT_EQ(tables[1]->name, "d");
  EXPECT_TRUE(Log::Contains("b.json: row 0 has no text \"id\""));
  EXPECT_TRUE(Log::Contains("c.json: is not valid JSON"));
}

}  // namespace
