// The ranking window in the scene "Main": the main server's player and guild
// rankings through the guild's handlers, the four tabs, the filler rows, the
// player and guild rows, and the web ranking page's address.

#include <gtest/gtest.h>

#include <algorithm>

#include "comm/web/cWWWManager.h"
#include "core/ClientConfig.h"
#include "core/cGlobalInfos.h"
#include "guild/windows/GuildRanking.h"
#include "guild/GuildWiring.h"
#include "lobby/MainPopupReq.h"
#include "lobby/ranking/PanelRank.h"
#include "lobby/ranking/RankingWiring.h"
#include "platform/services/Device.h"
#include "shell/text/StringTableFiles.h"
#include "shell/text/StringTables.h"
#include "tests/lobby/chat/ChatSceneFixture.h"

namespace {

using namespace lobbytest;
using MainRenewal::ItemRankUser;
using platform::Device;

// Sex and level are fixed, so the rows below can expect "Lv.7" and the default picture for sex 1
// and the nick.
st00_RANK Player(int rank, const std::string& nick, std::int64_t gold, int games = 0) {
  st00_RANK r;
  r.nRANK = rank;
  r.stUSER.szNICK = nick;
  r.stUSER.nSEX = 1;
  r.stUSER.nLEVEL = 7;
  r.stMONEY = st00_INT64::FromInt64(gold);
  r.nGAMECOUNT = games;
  return r;
}

// A function may share its name with the namespace: before :: only namespaces and types are looked
// up, so Guild::GuildRankingItem still works. The icon index "3" is shown as icon_2, one lower.
st00_GDRANK Guild(int rank, const std::string& name, int updown = 0, int mine = 0) {
  st00_GDRANK g;
  g.nRANK = rank;
  g.szGD_NAME = name;
  g.szICON_IDX = "3";
  g.stSCORE = st00_INT64::FromInt64(1234567);
  g.nUPDOWN = updown;
  g.nMYGUILD = mine;
  return g;
}

// The tab travels as a plain number, so a test can also send one that belongs to no player tab,
// such as 61.
R_00_RANKLIST Ranking(EMainGuildButton tab, std::vector<st00_RANK> list) {
  R_00_RANKLIST m;
  m.nTAB = static_cast<std::int32_t>(tab);
  m.lLIST = std::move(list);
  return m;
}

class GuildRankingTest : public ChatSceneTest {
 protected:
  void SetUp() override {
    ChatSceneTest::SetUp();
    StringTableManager::ResetForTests();
    {
      platform::BuildScope scope;
      auto* tables = platform::GameObject::Create("StringTableManager")->AddComponent<StringTableManager>();
      // The tables are filled before the language is chosen; the English texts expected below,
      // such as "12 Games played", come from them.
      tables->m_strDatas = StringTableFiles::LoadDefaultTables();
      tables->ChangeLanguage(ELANGUAGE::ENGLISH);
    }
    RankingWiring::Install();
    GuildWiring::Install();
    // The handlers sit on the process object. The loop after this registers the two ranking
    // handlers under their numbers, so the messages reach them even if the collecting is already
    // over.
    GuildWiring::PlaceHandlers(process->gameObject());
    // The dispatcher may have collected its handlers already.
    for (PacketHandler* h : process->gameObject()->GetComponentsInChildren<PacketHandler>())
      if (dynamic_cast<Guild::RankHandler*>(h) || dynamic_cast<Guild::GuildRank*>(h))
        process->SetPEHandler(h->GetNumber(), [h] { h->Func(); });
  }
  void TearDown() override {
    // The guild's wiring and the window's statics are taken down while the scene still stands; the
    // base fixture removes that afterwards.
    GuildWiring::Uninstall();
    PanelRank::ResetForTests();
    ChatSceneTest::TearDown();
    StringTableManager::ResetForTests();
  }
  PanelRank* Window() {
    // The window opens over several frames, so it is looked up only after these have passed.
    Frames(30);
    PanelRank* panel = Find<PanelRank>();
    // A function that returns a value can't use ASSERT, so this only records the failure and the
    // callers assert on the pointer.
    EXPECT_TRUE(panel && PopupManager::Instance()->IsOpen("Ranking"));
    return panel;
  }
  // The bound rows of a list, in data order.
  template <class Cell, class List>
  static std::vector<Cell*> Rows(List* list) {
    // The cells of a list need not be in data order, and some may be hidden or bound to no data.
    // Hidden ones and those with a negative index are left out and the rest sorted, so cells with
    // the indices 2, -1, 0, 1 come back as 0, 1, 2.
    std::vector<Cell*> rows;
    for (auto& ref : list->cells)
      if (auto* c = dynamic_cast<Cell*>(ref.get()); c && c->gameObject()->activeSelf() && c->dataIndex >= 0)
        rows.push_back(c);
    std::sort(rows.begin(), rows.end(), [](Cell* a, Cell* b) { return a->dataIndex < b->dataIndex; });
    return rows;
  }
};

TEST_F(GuildRankingTest, PlayerRankingOpensTheWindowOnItsTabWithFillerRows) {
  Push(Ranking(EMainGuildButton::_BTN_RANK_TAB_HAVEMONEY,
               {Player(1, "ann", 5000000), Player(2, "bob", 1200), Player(4, "<b>cy</b>", 999)}));
  PanelRank* panel = Window();
  ASSERT_TRUE(panel);
  // The button of the open tab can't be pressed again; the other three can.
  EXPECT_FALSE(panel->haveMoneyButton->interactable());
  EXPECT_TRUE(panel->guildButton->interactable() && panel->dailyWinButton->interactable() &&
              panel->gameCountButton->interactable());
  EXPECT_TRUE(panel->haveMoneyController->gameObject()->activeSelf());
  EXPECT_FALSE(panel->guildController->gameObject()->activeSelf());
  EXPECT_FALSE(panel->myGuild->gameObject()->activeSelf()) << "the own-guild row belongs to the guild tab";
  EXPECT_FALSE(panel->nolist->activeSelf());
  EXPECT_EQ(panel->guide->text, "Guild points are counted every week.\nTop guilds receive rewards.");

  const auto& data = panel->haveMoneyController->CellData();
  // Filler depends on the length of the list: 3 players give 6 rows here, 7 players further down
  // stay at 7, and an empty list stays empty.
  ASSERT_EQ(data.size(), 6u) << "3 players and 3 filler rows";
  auto rows = Rows<ItemRankUser>(panel->haveMoneyController.get());
  // The view may bind fewer rows than the data has, so only a lower bound is asked for; five are
  // needed because row index 4 is read later.
  ASSERT_GE(rows.size(), 5u) << "the rows the view shows";
  EXPECT_EQ(rows[0]->l_Nick->text, "ann");
  EXPECT_EQ(rows[0]->l_Level->text, "Lv.7");
  EXPECT_EQ(rows[0]->l_Rank->text, "1");
  EXPECT_EQ(rows[0]->l_Value->text, "<sprite index=0>5,000,000");
  EXPECT_TRUE(rows[0]->rankImage->gameObject()->activeSelf());
  // The picture follows the rank number and not the row: the third row holds rank 4 and so has no
  // medal.
  EXPECT_EQ(rows[1]->rankImage->sprite, "rank_medal_2");
  EXPECT_FALSE(rows[2]->rankImage->gameObject()->activeSelf()) << "rank 4 has no medal";
  EXPECT_EQ(rows[2]->l_Nick->text, "<b>cy</b>") << "a nick shows as typed, in a plain label";
  EXPECT_EQ(rows[0]->profileTexture->sprite(), LobbyPhotos::DefaultSprite(1, "ann"));
  // Rows from index 3 on are filler and have to hide their picture and medal too, not just their
  // texts.
  for (std::size_t i = 3; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i]->l_Nick->text, "");
    EXPECT_EQ(rows[i]->l_Value->text, "");
    EXPECT_FALSE(rows[i]->profileTexture->gameObject()->activeSelf());
    EXPECT_FALSE(rows[i]->rankImage->gameObject()->activeSelf());
  }

  // A longer list refills the same tab in place, with no filler row; a row
  // that was a filler now shows its player's picture.
  std::vector<st00_RANK> seven;
  for (int i = 1; i <= 7; ++i) seven.push_back(Player(i, "p" + std::to_string(i), 100 * i));
  Push(Ranking(EMainGuildButton::_BTN_RANK_TAB_HAVEMONEY, seven));
  EXPECT_EQ(Find<PanelRank>(), panel) << "the open window is refilled";
  EXPECT_EQ(panel->haveMoneyController->CellData().size(), 7u);
  // The rows are collected again, since the refill may have bound the cells to other data.
  rows = Rows<ItemRankUser>(panel->haveMoneyController.get());
  ASSERT_GE(rows.size(), 5u);
  EXPECT_EQ(rows[4]->l_Nick->text, "p5");
  EXPECT_TRUE(rows[4]->profileTexture->gameObject()->activeSelf());
  EXPECT_EQ(rows[4]->profileTexture->sprite(), LobbyPhotos::DefaultSprite(1, "p5"));

  Push(Ranking(EMainGuildButton::_BTN_RANK_TAB_HAVEMONEY, {}));
  EXPECT_TRUE(panel->nolist->activeSelf());
  EXPECT_TRUE(panel->haveMoneyController->CellData().empty()) << "an empty ranking gets no filler";
}

TEST_F(GuildRankingTest, GamesTabShowsTheCountAndOtherTabsTheGold) {
  // Gold and games are both set, to 50 and 12, so a row that took the wrong field would show.
  Push(Ranking(EMainGuildButton::_BTN_RANK_TAB_DAYGAMECOUNT, {Player(1, "ann", 50, 12)}));
  PanelRank* panel = Window();
  ASSERT_TRUE(panel);
  EXPECT_EQ(PanelRank::currentType, EMainGuildButton::_BTN_RANK_TAB_DAYGAMECOUNT);
  auto rows = Rows<ItemRankUser>(panel->gameCountController.get());
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0]->l_Value->plainText(), "12 Games played");

  Push(Ranking(EMainGuildButton::_BTN_RANK_TAB_DAYWINMONEY, {Player(1, "ann", 2500000, 12)}));
  // The window is already open here, so the new list switches the tab at once and no frames have
  // to pass.
  EXPECT_TRUE(panel->dailyWinController->gameObject()->activeSelf());
  EXPECT_FALSE(panel->gameCountController->gameObject()->activeSelf());
  rows = Rows<ItemRankUser>(panel->dailyWinController.get());
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0]->l_Value->text, "<sprite index=0>2,500,000");

  // A list for a tab that is not a player tab fills no list.
  Push(Ranking(static_cast<EMainGuildButton>(61), {Player(1, "zed", 1)}));
  // The list that was showing still starts with "ann", so "zed" did not replace it.
  EXPECT_EQ(panel->dailyWinController->CellData().front().stUSER.szNICK, "ann");
}

TEST_F(GuildRankingTest, GuildRankingKeepsRanksOneToNinetyNineAndShowsTheOwnGuild) {
  R_00_GUILD_RANK m;
  // Rank 0 and rank 150 lie outside 1 to 99 and are left out of the list. The last one is flagged
  // as the player's own guild, so it still shows in the separate row below, with its real rank.
  m.lLIST = {Guild(1, "Lions", 3), Guild(0, "Unranked"), Guild(2, "<color=red>Owls", -2), Guild(150, "Mine", 0, 1)};
  Push(m);
  PanelRank* panel = Window();
  ASSERT_TRUE(panel);
  EXPECT_FALSE(panel->guildButton->interactable());
  EXPECT_TRUE(panel->guildController->gameObject()->activeSelf());
  EXPECT_FALSE(panel->nolist->activeSelf());

  const auto& data = panel->guildController->CellData();
  ASSERT_EQ(data.size(), 5u) << "2 guilds and 3 filler rows";
  EXPECT_EQ(data[0].szGD_NAME, "Lions");
  EXPECT_EQ(data[1].szGD_NAME, "<color=red>Owls");
  // Filler rows are records without a name, which is what makes the row show "-" for the rank.
  EXPECT_TRUE(data[2].szGD_NAME.empty() && data[4].szGD_NAME.empty());

  auto rows = Rows<Guild::GuildRankingItem>(panel->guildController.get());
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0]->rankingChange->text, "\u25B2 3");
  // The arrow gives the direction and the number keeps its sign, so a drop of two reads as a down
  // arrow and -2.
  EXPECT_EQ(rows[1]->rankingChange->text, "\u25BC -2");
  EXPECT_EQ(rows[1]->guildName->plainText(), "<color=red>Owls") << "a guild name takes no tag";
  EXPECT_EQ(rows[3]->ranking->text, "-");

  // The window holds this row by a more general type, so it is cast before its labels can be read.
  auto* mine = dynamic_cast<Guild::GuildRankingItem*>(panel->myGuild.get());
  ASSERT_TRUE(mine);
  EXPECT_TRUE(mine->gameObject()->activeSelf());
  EXPECT_EQ(mine->ranking->text, "150");
  EXPECT_EQ(mine->back->sprite, mine->myBack);

  // Without the own guild, the own-guild row is empty; an empty list shows the picture.
  m.lLIST.clear();
  // The same window is refilled, so the pointers taken above still hold. With no own guild in the
  // list, the row has to lose the "150" of the message before.
  Push(m);
  EXPECT_TRUE(panel->nolist->activeSelf());
  EXPECT_TRUE(panel->guildController->CellData().empty());
  EXPECT_EQ(mine->ranking->text, "-");
  EXPECT_EQ(mine->guildName->text, "-");
}

TEST_F(GuildRankingTest, TabsAndTheGuildRankingButtonSendTheirRequests) {
  Push(Ranking(EMainGuildButton::_BTN_RANK_TAB_HAVEMONEY, {}));
  PanelRank* panel = Window();
  ASSERT_TRUE(panel && panel->nolist->activeSelf());
  // The have-money button is left out, because its tab is open and it can't be pressed.
  const struct {
    platform::Button* button;
    std::int32_t tab;
  } cases[] = {{panel->dailyWinButton.get(), 59}, {panel->gameCountButton.get(), 60}, {panel->guildButton.get(), 57}};
  std::size_t n = 0;
  for (const auto& c : cases) {
    c.button->Press();
    EXPECT_FALSE(c.button->interactable());
    // The picture for an empty list goes away on the press itself, before a reply has come.
    EXPECT_FALSE(panel->nolist->activeSelf());
    // Each press adds one 274, so the wait is for the first, second and third message in turn.
    auto sent = WaitSent(274, ++n);
    // The tab number starts at offset 4, behind the four bytes of the sequence number.
    EXPECT_EQ(maintest::Int32At(sent.body, 4), c.tab);
  }
  EXPECT_EQ(PanelRank::currentType, EMainGuildButton::_BTN_RANK_TAB_HAVEMONEY) << "set by replies, not by presses";

  MainPopupReq bar;
  bar.GuildRankingReq();
  EXPECT_EQ(WaitSent(437).body.size(), 4u) << "only the sequence number";
}

TEST(GuildRankingItemTest, RowsShowRankChangeIconAndScore) {
  platform::GameObject* parent = platform::GameObject::Create("Rows");
  // The row is built under a bare parent without a window, so the test covers only what
  // UpdateContent does with a record.
  auto* row = Guild::GuildRankingItem::Build(parent->transform())->GetComponent<Guild::GuildRankingItem>();
  struct Case {
    st00_GDRANK record;
    std::string ranking, change, name, back;
    bool medal;
  };
  // A rank of 0 counts as unranked: the rank shows "-" and the change stays blank although it is
  // 5, while the own-guild background still applies.
  st00_GDRANK own0 = Guild(0, "Home", 5, 1);
  st00_GDRANK badIcon = Guild(12, "X");
  // An index that is not a number gives no sprite tag, only the name.
  badIcon.szICON_IDX = "two";
  const Case cases[] = {
      {Guild(2, "Owls", 3), "", "\u25B2 3", "<sprite name=icon_2><noparse>Owls</noparse>", "guild_rank_row", true},
      {Guild(12, "Bats", -2), "12", "\u25BC -2", "<sprite name=icon_2><noparse>Bats</noparse>", "guild_rank_row", false},
      {Guild(7, "Eels", 0), "7", "-", "<sprite name=icon_2><noparse>Eels</noparse>", "guild_rank_row", false},
      {own0, "-", "", "<sprite name=icon_2><noparse>Home</noparse>", "guild_rank_row_my", false},
      {badIcon, "12", "-", "<noparse>X</noparse>", "guild_rank_row", false},
      {st00_GDRANK{}, "-", "", "-", "guild_rank_row", false},
  };
  for (const Case& c : cases) {
    // One row takes all the records in turn, as a reused cell would, so the medal of the first
    // case has to be gone in the second.
    row->UpdateContent(c.record);
    EXPECT_EQ(row->ranking->text, c.ranking) << c.record.szGD_NAME;
    EXPECT_EQ(row->rankingChange->text, c.change) << c.record.szGD_NAME;
    EXPECT_EQ(row->back->sprite, c.back) << c.record.szGD_NAME;
    EXPECT_EQ(row->rankImage->gameObject()->activeSelf(), c.medal) << c.record.szGD_NAME;
    // The score depends on the name: the empty record shows "-" and not 0, the others show 1234567
    // grouped by thousands.
    EXPECT_EQ(row->guildPoint->text, c.record.szGD_NAME.empty() ? "-" : "1,234,567") << c.record.szGD_NAME;
  }
  // The colour follows the sign of the change, +1 here and -1 below.
  row->UpdateContent(Guild(1, "Up", 1));
  EXPECT_EQ(row->rankingChange->color, row->upColor);
  EXPECT_EQ(row->rankImage->sprite, "rank_medal_1");
  row->UpdateContent(Guild(5, "Down", -1));
  EXPECT_EQ(row->rankingChange->color, row->downColor);
  // There is no scene fixture to clean up here, so the parent is destroyed by hand and takes the
  // row with it.
  platform::DestroyImmediate(parent);
}

// The address of the page needs only the client config, the session key, the platform and one slot
// of the URL table, so no scene is built.
class WebRankingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClientConfig::ResetForTests();
    std::string error;
    ASSERT_TRUE(ClientConfig::LoadText(R"({"web":{"operatorHost":"web.operator.test"}})", error)) << error;
    // The blank and the & have to come out as %20 and %26; a raw & would end the value after "se
    // cret".
    cGlobalInfos::_g_strLoginPassword = "se cret&1";
    // With recording on, the addresses that were opened can be read back and compared.
    Device::SetRecordOpenedUrls(true);
    Device::SetPlatform(platform::RuntimePlatform::LinuxPlayer);
  }
  void TearDown() override {
    ClientConfig::ResetForTests();
    cWWWManager::ResetForTests();
    cGlobalInfos::_g_strLoginPassword.clear();
    Device::ResetForTests();
  }
  static void Base(const std::string& web) {
    const auto i = static_cast<std::size_t>(WEBURL::REQ_RANKLIST);
    // The table is indexed by the enum value, so it needs i + 1 slots for slot i to exist. The
    // slots before it stay empty, and a second call puts the new host in place of the first.
    cWWWManager::_listURLList.resize(i + 1);
    cWWWManager::_listURLList[i] = web + "/web/req_ranklist.php";
  }
};

TEST_F(WebRankingTest, SessionGoesOnlyToTheOperatorsHostPercentEncoded) {
  Base("https://web.operator.test");
  Device::SetPlatform(platform::RuntimePlatform::Android);
  // The platform value is read at the time of the call: Android gives ANDROID here, and the Linux
  // player gives PC further down.
  EXPECT_EQ(Rank::Url(), "https://web.operator.test/web/req_ranklist.php?sid=se%20cret%261&platform=ANDROID");
  Rank().OnRank();
  EXPECT_TRUE(Device::openedUrls().empty()) << "mobile opens the in-app web view";

  Device::SetPlatform(platform::RuntimePlatform::LinuxPlayer);
  Rank().OnRank();
  EXPECT_EQ(Device::openedUrls(),
            std::vector<std::string>{"https://web.operator.test/web/req_ranklist.php?sid=se%20cret%261&platform=PC"});

  // Elsewhere the page is not asked for at all: the key stays home.
  Base("https://elsewhere.test");
  // The host has to match operatorHost from the config; if it doesn't, the whole address is empty
  // and not just the sid left out.
  EXPECT_EQ(Rank::Url(), "");
  Rank().OnRank();
  // The one entry is from the desktop tap above, so the tap after the change of host added
  // nothing.
  EXPECT_EQ(Device::openedUrls().size(), 1u);
}

// Before the URL table is loaded the button opens nothing and the tap goes on.
TEST_F(WebRankingTest, TheButtonOpensNothingBeforeTheUrlTableIsLoaded) {
  // Base is not called in this test, and the empty table is asserted so that a table left by
  // another test can't hide the case.
  ASSERT_TRUE(cWWWManager::_listURLList.empty());
  EXPECT_NO_THROW(Rank().OnRank());
  EXPECT_TRUE(Device::openedUrls().empty());
}

// A ranking that comes while another popup still scales in opens the window
// after it; the window gets that list, and one that came meanwhile, in order.
TEST_F(GuildRankingTest, ARankingThatComesWhileAnotherPopupOpensReachesTheWindow) {
  PopupManager* pm = PopupManager::Instance();
  // A full second of scaling keeps the popup manager busy while the three rankings below are
  // pushed, so none of them can open the window at once.
  pm->openScaleTime = 1.0f;
  MessagePopup::Show("Notice", "text", nullptr, nullptr, false);
  ASSERT_TRUE(pm->busy());
  Push(Ranking(EMainGuildButton::_BTN_RANK_TAB_HAVEMONEY, {Player(1, "ann", 5000)}));
  R_00_GUILD_RANK guilds;
  guilds.lLIST = {Guild(1, "Lions", 3)};
  Push(guilds);
  // Two lists for the same tab wait together with one for the guild tab. The later player list
  // replaces "ann" with "bob", while the guild list keeps its own tab.
  Push(Ranking(EMainGuildButton::_BTN_RANK_TAB_HAVEMONEY, {Player(1, "bob", 7000)}));
  EXPECT_FALSE(pm->IsOpen("Ranking")) << "still waiting for the box to scale in";
  ASSERT_TRUE(RunUntil([&] { return pm->IsOpen("Ranking"); }, 600));
  // The window counts as open before its lists are checked, so two more frames are given for them
  // to be filled.
  Frames(2);
  PanelRank* panel = Find<PanelRank>();
  ASSERT_TRUE(panel);
  // Three messages came in while the box was opening, and they have to share a single window above
  // it.
  EXPECT_EQ(pm->StackIds(), (std::vector<std::string>{"MessagePopup", "Ranking"})) << "one window";
  ASSERT_FALSE(panel->haveMoneyController->CellData().empty());
  EXPECT_EQ(panel->haveMoneyController->CellData()[0].stUSER.szNICK, "bob") << "the last list shows";
  ASSERT_FALSE(panel->guildController->CellData().empty());
  EXPECT_EQ(panel->guildController->CellData()[0].szGD_NAME, "Lions");
  // The player list came last, so its tab is the current one although the guild list was filled as
  // well.
  EXPECT_EQ(PanelRank::currentType, EMainGuildButton::_BTN_RANK_TAB_HAVEMONEY);
}

}  // namespace
