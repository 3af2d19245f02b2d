// The high-low popup's side views under a frame clock: the row of recent
// results and the board (short histories, order, scores 10 and 11, the wave),
// the player's bet results, the live bet list's lamps and scrolling, and the
// ranking's photos and nicks.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "comm/web/ImageCaches.h"
#include "core/DBManager.h"
#include "core/cGlobalInfos.h"
#include "minigames/highlow/HighLowEffects.h"
#include "minigames/highlow/HighLowGame.h"
#include "minigames/highlow/HighLowPacketHandler.h"
#include "minigames/highlow/HighLowSideViews.h"
#include "platform/ui/RectTransform.h"
#include "shell/list/ReuseScrollerBuild.h"
#include "shell/ui/UiBuild.h"
#include "tests/support/EngineFixture.h"
#include "wire/lobby/ProfileMessages.h"

namespace {

using platform::GameObject;

// The win type follows from the score with the split between 10 and 11: a score of 10 gives type 1
// (low), 11 gives type 2 (high). History entries carry both values, so they must agree as they do
// here.
st00_DS_HISTORY Entry(std::int32_t game, std::int32_t score) {
  st00_DS_HISTORY h;
  h.stGAME_IDX = st00_INT64::FromInt64(game);
  h.nSCORE = score;
  h.nWINTYPE = score < 11 ? 1 : 2;
  return h;
}

// Only the game index and the score are set; the other fields keep the record's defaults, so a
// view under test can lean on nothing else from this helper.
R_00_DS_RESULT_DICE Dice(std::int32_t game, std::int32_t score) {
  R_00_DS_RESULT_DICE d;
  d.stGAME_IDX = st00_INT64::FromInt64(game);
  d.nSCORE = score;
  return d;
}

class HighLowSideViewsTest : public testsupport::EngineTest {
 protected:
  // The base set-up runs first because the pad is created in the engine it prepares. HighLowGame
  // and HighLowPacketHandler keep static state, such as the onHistoryAdd event and the last dice
  // result, which would otherwise carry over from one test to the next.
  void SetUp() override {
    EngineTest::SetUp();
    HighLowGame::ResetForTests();
    HighLowPacketHandler::ResetForTests();
    root = GameObject::Create("Pad");
    root->AddComponent<platform::RectTransform>();
  }
  // The player's info is a static that the bet list test fills with the nick "me"; dropping it
  // here keeps that nick out of later tests. The base tear-down comes last, after the statics have
  // been reset.
  void TearDown() override {
    HighLowGame::ResetForTests();
    HighLowPacketHandler::ResetForTests();
    cGlobalInfos::_g_pacMainMyInfo.reset();
    EngineTest::TearDown();
  }
  // Builds a result row with the given number of slots. Chip i and label i belong together, and
  // the label is a child of its chip, so the two vectors must grow in step. Chips start with an
  // empty sprite, which lets a test tell an untouched slot from a painted one.
  HighLowMiniHistory* Row(int slots) {
    GameObject* node = ui::Node("Row", root, ui::Fill());
    auto* row = node->AddComponent<HighLowMiniHistory>();
    for (int i = 0; i < slots; ++i) {
      row->chip.emplace_back(ui::ImageNode("Chip" + std::to_string(i), node, ui::At(0.5f, 0.5f, 50.0f * i, 0, 40, 40), ""));
      row->lbResult.emplace_back(ui::TextNode("Score", row->chip.back()->gameObject(), ui::Fill(), 20));
    }
    return row;
  }
  // Builds a board whose items start with an empty sprite. Item 0 takes the newest result, so the
  // items run in the opposite direction to the row's slots.
  HighLowHistory* Board(int items) {
    GameObject* node = ui::Node("Board", root, ui::Fill());
    auto* board = node->AddComponent<HighLowHistory>();
    for (int i = 0; i < items; ++i) board->itemList.emplace_back(ui::ImageNode("Item" + std::to_string(i), node, ui::Fill(), ""));
    board->lbLowCount = ui::TextNode("Low", node, ui::Fill(), 20);
    board->lbHighCount = ui::TextNode("High", node, ui::Fill(), 20);
    return board;
  }
  // The scores the row shows, oldest slot first.
  static std::vector<std::string> Scores(const HighLowMiniHistory& row) {
    std::vector<std::string> out;
    for (const auto& l : row.lbResult) out.push_back(l->text);
    return out;
  }
  // Reads the sprites from item 0 on, thus newest first, while Scores reads oldest first. Expected
  // lists in the tests are written in those two opposite orders.
  static std::vector<std::string> Sprites(const HighLowHistory& board) {
    std::vector<std::string> out;
    for (const auto& i : board.itemList) out.push_back(i->sprite);
    return out;
  }
  GameObject* root = nullptr;
};

// Five entries meet four slots and three items, so both views have to drop old entries, and each
// has its own limit. The row and the board get the same record, and later the same event, which
// shows that they agree on its order.
TEST_F(HighLowSideViewsTest, TheRowAndTheBoardReadOneOldestFirstHistoryInTurn) {
  HighLowMiniHistory* row = Row(4);
  HighLowHistory* board = Board(3);
  // The views get a frame to start before any data or event reaches them; the later onHistoryAdd
  // calls rely on both already listening.
  Frames(1);
  R_00_DS_HISTORY rec;
  rec.lHISTORYS = {Entry(1, 4), Entry(2, 11), Entry(3, 10), Entry(4, 17), Entry(5, 9)};  // oldest first
  row->Init(rec);
  board->Init(rec);
  // With four slots for five entries the oldest score, 4, is left out and the remaining four keep
  // their order.
  EXPECT_EQ(Scores(*row), (std::vector<std::string>{"11", "10", "17", "9"})) << "the newest in the last slot";
  EXPECT_EQ(row->chip[0]->sprite, row->highChip) << "11 is high";
  EXPECT_EQ(row->chip[1]->sprite, row->lowChip) << "10 is low";
  // The row remembers all five game indexes although it has only four slots, so the length of
  // _info is not the number of chips.
  ASSERT_EQ(row->_info.size(), 5u);
  EXPECT_EQ(row->_info.front().ToInt64(), 5) << "indexes newest first";
  ASSERT_EQ(board->history.back().stGAME_IDX.ToInt64(), 5) << "the board ends with the newest";
  // The board paints its items over time, not inside Init, so frames must pass before the sprites
  // are read. Ten frames of 1/60 s are about 0.17 s, enough for three items.
  Frames(10, 1.0 / 60);
  EXPECT_EQ(Sprites(*board), (std::vector<std::string>{board->low_new, board->high, board->low}))
      << "item 0 is the newest (9), then 17 and 10";
  // The counters cover just the entries the board holds. Scores 10, 17 and 9 give two low and one
  // high; counting all five entries would have given three low.
  EXPECT_EQ(board->lbLowCount->text, "2");
  EXPECT_EQ(board->lbHighCount->text, "1");

  // A newer result shifts both; an older one, a repeated one or score 0 is ignored.
  HighLowGame::onHistoryAdd.Invoke(Dice(6, 11));
  // Game 6 has just been added, so 6 is a repeat and 3 is older. Game 7 would be new, but its
  // score is 0. Had one of them been taken, a 12 or a 0 would stand in the last slot below.
  for (const auto& stale : {Dice(6, 12), Dice(3, 12), Dice(7, 0)}) HighLowGame::onHistoryAdd.Invoke(stale);
  // An added result gets 1.5 s here, far more than the 10 frames after Init, so that both views
  // have settled before they are compared.
  Frames(90, 1.0 / 60);
  EXPECT_EQ(Scores(*row), (std::vector<std::string>{"10", "17", "9", "11"}));
  EXPECT_EQ(row->chip.back()->sprite, row->highChip);
  EXPECT_EQ(row->_info.size(), 5u) << "one index in, one out";
  // The board now holds 17, 9 and 11. Only item 0 wears a "_new" sprite: the 9, which had low_new
  // before, falls back to the plain low one as it moves to item 1.
  EXPECT_EQ(Sprites(*board), (std::vector<std::string>{board->high_new, board->low, board->high}));
  EXPECT_EQ(board->lbHighCount->text, "2");
}

// Covers histories shorter than the views, in three steps: one result with no history at all, then
// a record of two entries, then one more result on top of it.
TEST_F(HighLowSideViewsTest, ShortHistoriesFillWhatTheyCanAndAFirstResultStartsThem) {
  HighLowMiniHistory* row = Row(5);
  HighLowHistory* board = Board(4);
  Frames(1);
  // A result before any history is taken as the first entry.
  HighLowGame::onHistoryAdd.Invoke(Dice(30, 12));
  Frames(90, 1.0 / 60);
  ASSERT_EQ(row->_info.size(), 1u);
  // Even a single result goes to the last slot, since the row fills from its newest end.
  EXPECT_EQ(row->lbResult.back()->text, "12");
  ASSERT_EQ(board->history.size(), 1u);
  EXPECT_EQ(board->itemList[0]->sprite, board->high_new);
  EXPECT_EQ(board->itemList[1]->sprite, "") << "items beyond the entries stay as they are";

  R_00_DS_HISTORY rec;
  rec.lHISTORYS = {Entry(40, 3), Entry(41, 15)};
  // Init starts over: the result of game 30 shown before is not kept beside games 40 and 41. With
  // two entries in five slots the first three labels are empty.
  row->Init(rec);
  board->Init(rec);
  EXPECT_EQ(Scores(*row), (std::vector<std::string>{"", "", "", "3", "15"}));
  Frames(10, 1.0 / 60);
  EXPECT_EQ(board->itemList[0]->sprite, board->high_new);
  EXPECT_EQ(board->itemList[1]->sprite, board->low);
  // Game 42 is newer than 41, so it is accepted. The board has four items and held two entries, so
  // nothing has to leave and the count becomes three.
  HighLowGame::onHistoryAdd.Invoke(Dice(42, 5));
  Frames(10, 1.0 / 60);
  EXPECT_EQ(board->history.size(), 3u) << "a short board grows to its items";
}

// The wait of an item is 0.01 s times its column plus its row, with ten items to a row. Item 0
// waits nothing, and item 19, in column 9 of row 1, waits 0.10 s. The test looks once before and
// once after that moment.
TEST_F(HighLowSideViewsTest, TheBoardChangesItsItemsInADiagonalWave) {
  HighLowHistory* board = Board(20);
  Frames(1);
  R_00_DS_HISTORY rec;
  // Each entry has the same score, so a difference between two sprites can come only from the
  // timing or from being the newest.
  for (int i = 0; i < 20; ++i) rec.lHISTORYS.push_back(Entry(i + 1, 12));
  board->Init(rec);
  Frames(5, 0.01);  // 0.05 s: item 19 waits 0.01 × (9 + 1)
  EXPECT_EQ(board->itemList[0]->sprite, board->high_new);
  EXPECT_EQ(board->itemList[19]->sprite, "");
  // Six more frames bring the clock to 0.11 s, just past the 0.10 s that item 19 waits. It gets
  // the plain high sprite because only item 0 is the newest.
  Frames(6, 0.01);
  EXPECT_EQ(board->itemList[19]->sprite, board->high);
}

// Checks the list of the player's own results in two parts: how a money message becomes an entry,
// and how a cell writes an entry's amount and side.
TEST_F(HighLowSideViewsTest, OwnBetResultsShowEachRoundOnce) {
  auto* list = ReuseScroller::BuildVerticalList<HighLowBetHistoryController>("Results", root, ui::At(0.5f, 0.5f, 0, 0, 200, 300), 30, 2);
  // The template's function builds a cell under the parent it is handed. The list works with
  // HighLowBetHistoryItem, so that component has to sit on the returned object with its labels and
  // image set.
  list->cellObject = platform::Template("Cell", [](platform::Transform* parent) {
    GameObject* row = ui::Node("Cell", parent->gameObject(), ui::At(0.5f, 1, 0, 0, 200, 30));
    auto* cell = row->AddComponent<HighLowBetHistoryItem>();
    cell->gameIdx = ui::TextNode("Idx", row, ui::Fill(), 12);
    cell->time = ui::TextNode("Time", row, ui::Fill(), 12);
    cell->gold = ui::TextNode("Gold", row, ui::Fill(), 12);
    cell->betPos = ui::ImageNode("Pos", row, ui::Fill(), "");
    return row;
  });
  list->nolist = ui::Node("NoList", root, ui::Fill());
  Frames(1);
  // An empty history has to switch the "no list" node on; it goes off again once AddHistory has
  // put an entry in.
  list->OnMyHistory(R_00_MINI_BET_RESULT_HIS{});
  EXPECT_TRUE(list->nolist->activeSelf());

  // The money message carries neither the stake nor the score. AddHistory takes the stake from
  // betMoney, and the round and its score from lastDiceResult, so both must be set before it is
  // called.
  HighLowMainPad::betMoney = 1'000;
  HighLowPacketHandler::lastDiceResult = std::make_shared<R_00_DS_RESULT_DICE>(Dice(7, 10));
  struct Case {
    std::int32_t winlose;
    std::int64_t money, shown;
  } cases[] = {{1, 3'000, 2'000}, {2, 500, -500}, {3, 900, 0}};
  for (const Case& c : cases) {
    R_00_DS_RESULT_MONEY money;
    money.nWINLOSE = c.winlose;
    money.stRESULTMONEY = st00_INT64::FromInt64(c.money);
    money.szTIME = "12:00";
    // All cases use game 7, so the list is emptied first; otherwise the check against a repeated
    // round would swallow the next case.
    list->cellData.clear();
    list->AddHistory(money);
    list->AddHistory(money);  // the same round again adds nothing
    ASSERT_EQ(list->cellData.size(), 1u) << c.winlose;
    EXPECT_EQ(list->cellData[0].stRESULT_MONEY.ToInt64(), c.shown) << c.winlose;
    EXPECT_EQ(list->cellData[0].nWINTYPE, 1) << "score 10 is low";
  }
  EXPECT_FALSE(list->nolist->activeSelf());

  // A cell by its amount and win type.
  GameObject* row = ui::Node("Cell", root, ui::Fill());
  // This cell stands alone, without a list. Its index and time labels stay unset, so UpdateContent
  // has to manage with only the amount and the side image.
  auto* cell = row->AddComponent<HighLowBetHistoryItem>();
  cell->gold = ui::TextNode("Gold", row, ui::Fill(), 12);
  cell->betPos = ui::ImageNode("Pos", row, ui::Fill(), "");
  st00_BET_RESULT_HIS his;
  his.nWINTYPE = 2;
  // A gain gets a plus sign and grouped digits, a loss its minus sign, and zero no sign at all.
  for (auto [money, text] : std::vector<std::pair<std::int64_t, std::string>>{{1'500, "+1,500"}, {-20, "-20"}, {0, "0"}}) {
    his.stRESULT_MONEY = st00_INT64::FromInt64(money);
    cell->UpdateContent(his);
    EXPECT_EQ(cell->gold->text, text);
  }
  EXPECT_EQ(cell->betPos->sprite, cell->high);
}

// A bet lights up when the running total of the opposite side goes above a mark. The comparison is
// strict, which is why the test stops at exactly 3,000 first and then adds a single unit.
TEST_F(HighLowSideViewsTest, TheBetListLightsBetsOnceTheOtherSidePassesThem) {
  auto info = std::make_shared<R_00_REF_MAINMYINFO01>();
  info->szNICK = "me";
  // The list recognises the player's own bet by this nick, so it has to be in place before
  // Initialize builds the entries.
  cGlobalInfos::_g_pacMainMyInfo = info;
  // The view is 90 high and a cell 30, so three cells fit. The first AddBetting already brings the
  // list to four entries, which gives the scroll checks something to scroll.
  auto* list = ReuseScroller::BuildVerticalList<HighLowBetListController>("List", root, ui::At(0.5f, 0.5f, 0, 0, 200, 90), 30, 0);
  list->cellObject = platform::Template("Cell", [](platform::Transform* parent) {
    GameObject* row = ui::Node("Cell", parent->gameObject(), ui::At(0.5f, 1, 0, 0, 200, 30));
    row->AddComponent<HighLowBetItem>();
    return row;
  });
  Frames(1);
  // Position 1 counts towards the low total and 2 towards the high one. An entry with inBetting 0
  // is still waiting for the other side.
  auto listed = [](std::int32_t pos, std::int64_t gold, std::int32_t inBetting, std::string nick) {
    st00_DS_BETLIST e;
    e.nBETPOS = pos;
    e.stBETMONEY = st00_INT64::FromInt64(gold);
    e.nIN_BETTING = inBetting;
    e.szNICK = std::move(nick);
    return e;
  };
  R_00_DS_BETLIST rec;
  rec.lLIST = {listed(2, 3'000, 1, "a"), listed(1, 500, 0, "me")};
  list->Initialize(rec);
  list->Initialize(rec);  // a repeated list starts the totals again
  EXPECT_EQ(list->highAll, 3'000);
  EXPECT_EQ(list->lowAll, 500);
  ASSERT_EQ(list->cellData.size(), 2u);
  EXPECT_TRUE(list->cellData[1].isMe);
  // The low bet of 500 waits at the high total of 3,000. Being level with the mark is not enough;
  // it takes 3,001 to light the lamp.
  EXPECT_EQ(list->cellData[1].targetGold, 3'000);
  EXPECT_FALSE(list->cellData[1].IsBet()) << "the high total stands at 3,000";

  // Other bets: a low bet in play at once when the high total is above the low total before it.
  auto bet = [](std::int32_t pos, std::int64_t gold) {
    st00_DS_BET b;
    b.nBETPOS = pos;
    b.szNICK = "b";
    b.stBETMONEY = st00_INT64::FromInt64(gold);
    return b;
  };
  R_00_DS_OTHERBET more;
  // The order matters, as each bet is weighed against the totals left by the one before. The low
  // 100 sees high 3,000 against low 500; the high 1 then sees low 600 against high 3,000.
  // Afterwards high stands at 3,001.
  more.lBET = {bet(1, 100), bet(2, 1)};
  list->AddBetting(more);
  EXPECT_TRUE(list->cellData[2].isBet) << "low 500 before it, high 3,000";
  EXPECT_FALSE(list->cellData[3].IsBet()) << "high 3,000 before it, low only 600";
  EXPECT_TRUE(list->cellData[1].IsBet()) << "the high total passed 3,000: the listed low bet lights up";

  // New bets follow to the bottom, unless the player holds the list.
  platform::ScrollRect* scroll = list->scrollRect.get();
  // Position 1 is the top and 0 the bottom. Starting from the top makes the jump to 0 visible.
  scroll->SetVerticalNormalizedPosition(1);
  list->AddBetting(more);
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0);
  scroll->SetVerticalNormalizedPosition(1);
  platform::PointerEventData press;
  // Pressing the list marks it as held, and it stays so until released. The test never releases
  // it, so the check after Clear also shows that Clear ends the hold.
  list->OnPointerDown(press);
  list->AddBetting(more);
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1) << "a held list does not scroll";
  list->Clear();
  EXPECT_FALSE(list->isControl);
  EXPECT_EQ(list->highAll + list->lowAll, 0);
}

TEST_F(HighLowSideViewsTest, TheRankingShowsAvatarsThenPhotosAndNicksAsSent) {
  auto* db = GameObject::Create("DB")->AddComponent<DBManager>();
  db->maleSprites = {"male_a", "male_b"};
  GameObject* node = ui::Node("Rank", root, ui::Fill());
  auto* ranking = node->AddComponent<HighLowRanking>();
  // Three places but only one ranked player: the two spare places must be blanked, not left with
  // old content.
  for (int i = 0; i < 3; ++i) {
    ranking->imageList.emplace_back(ui::ImageNode("Photo", node, ui::Fill(), ""));
    ranking->photoList.emplace_back(ui::Node("Loaded", node, ui::Fill())->AddComponent<platform::RawImage>());
    ranking->nickList.emplace_back(ui::TextNode("Nick", node, ui::Fill(), 12));
    ranking->goldList.emplace_back(ui::TextNode("Gold", node, ui::Fill(), 12));
  }
  Frames(1);
  R_00_DS_RANK rec;
  st00_DS_RANK r;
  // The nick contains rich text tags on purpose. With rich text on, the label would swallow the
  // tags and colour the name, so a player could change how the ranking looks.
  r.szNICK = "<color=red>boss</color>";
  r.stBETMONEY = st00_INT64::FromInt64(1'234'567);
  rec.lRANKS = {r};
  ranking->UpdateRank(rec);
  // The expected avatar comes from the same call with the same nick, so the test does not depend
  // on which of the two sprites is picked.
  EXPECT_EQ(ranking->imageList[0]->sprite, db->GetDefaultSprite(0, r.szNICK));
  EXPECT_FALSE(ranking->photoList[0]->gameObject()->activeSelf()) << "no photo loaded";
  EXPECT_EQ(ranking->nickList[0]->text, r.szNICK);
  EXPECT_FALSE(ranking->nickList[0]->supportRichText) << "the nick shows as sent";
  EXPECT_EQ(ranking->goldList[0]->text, "1,234,567");
  EXPECT_FALSE(ranking->imageList[1]->gameObject()->activeSelf());
  EXPECT_EQ(ranking->nickList[2]->text, "");
}

TEST_F(HighLowSideViewsTest, TheResultNumberAndACoinFlight) {
  GameObject* node = ui::Node("Number", root, ui::Fill());
  auto* number = node->AddComponent<HIghLowResultNumber>();
  number->lbPlus = ui::TextNode("Plus", node, ui::Fill(), 12);
  number->lbMinus = ui::TextNode("Minus", node, ui::Fill(), 12);
  number->highBack = ui::Node("HighBack", node, ui::Fill());
  number->lowBack = ui::Node("LowBack", node, ui::Fill());
  Frames(1);
  // The two scores on either side of the split run one after the other on the same object, so the
  // 11 must also clear the "10" left in the low label.
  for (auto [score, low] : std::vector<std::pair<int, bool>>{{10, true}, {11, false}}) {
    number->SetResultNum(score);
    EXPECT_EQ((low ? number->lbMinus : number->lbPlus)->text, std::to_string(score));
    EXPECT_EQ((low ? number->lbPlus : number->lbMinus)->text, "");
    EXPECT_EQ(number->lowBack->activeSelf(), low);
    EXPECT_EQ(number->highBack->activeSelf(), !low);
  }

  // Ten coins, 0.01 s apart, each waits 0.1 s and flies 0.5 s: the last lands at 0.69 s.
  GameObject* coins = ui::Node("Coins", root, ui::Fill());
  auto* controller = coins->AddComponent<CoinEffController>();
  controller->coinParent = coins->transform();
  controller->pf_Coin = platform::Template("Coin", [](platform::Transform* parent) {
    return ui::Node("Coin", parent->gameObject(), ui::At(0.5f, 0.5f, 0, 0, 10, 10));
  });
  auto* effect = coins->AddComponent<HighLowCoinEffect>();
  // The two targets hang under the root and not under the coins node, so that the child count of
  // that node covers coins alone.
  effect->lowPos = ui::Node("Low", root, ui::At(0.5f, 0.5f, -100, 0, 1, 1))->transform();
  effect->highPos = ui::Node("High", root, ui::At(0.5f, 0.5f, 100, 0, 1, 1))->transform();
  Frames(1);
  platform::Coroutine flight = effect->CoinMove(true);
  ASSERT_TRUE(flight.running());
  // 0.66 s have passed. The tenth coin starts at 0.09 s and needs 0.6 s more, so the flight has to
  // run for another 0.03 s; the next six frames take the clock to 0.72 s.
  Frames(66, 0.01);
  EXPECT_TRUE(flight.running()) << "at 0.66 s the last coin still flies";
  EXPECT_GT(coins->transform()->childCount(), 0);
  Frames(6, 0.01);
  EXPECT_FALSE(flight.running());
  // Destroyed coins get one more frame to leave their parent before the children are counted.
  Frames(1);
  EXPECT_EQ(coins->transform()->childCount(), 0) << "every coin is destroyed as it lands";
}

}  // namespace
