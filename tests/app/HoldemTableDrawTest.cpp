// The Texas Hold'em table as the player sees it mid-hand: three players on
// nine chairs with nick and money beside their hole cards, the own cards
// face up after the peek and the others face down, the flop on the board,
// the bets in front of the seats and in the pot, and the own bet buttons;
// the empty chairs draw nothing. The table is fed by the loopback room
// server as the room feeds it, and every message goes through the scene's
// own handlers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "core/ActionPlayer.h"
#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "games/holdem/HoldemBetItem.h"
#include "games/holdem/HoldemButtonUI.h"
#include "games/holdem/HoldemCard.h"
#include "games/holdem/HoldemDeal.h"
#include "games/holdem/HoldemJokbo.h"
#include "games/holdem/HoldemMenu.h"
#include "games/holdem/HoldemMyCard.h"
#include "games/holdem/HoldemScene.h"
#include "games/holdem/HoldemTurn.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Selectable.h"
#include "table/GamePlayer.h"
#include "tests/app/SeenShare.h"
#include "tests/games/holdem/HoldemFlowFixture.h"

namespace {

using namespace holdemtest;
using platform::Vector3;

class HoldemTableDrawTest : public HoldemFlowTest {
 protected:
  // The flop's three cards, opened on the board.
  void SendFlop() {
    R_38_COMCARDOPEN flop;
    flop.nOPENTIME = 300;
    for (const stCARD& c : {Card(1, 4), Card(7, 3), Card(2, 2)}) {
      st38_COMCARD entry;
      entry.nISNEW = 1;
      entry.stCARD = c;
      flop.lCARDS.push_back(entry);
    }
    Send(flop);
  }
  void SetUp() override {
    HoldemFlowTest::SetUp();
    // The table drawn at the screen it is laid out for, whatever an earlier
    // test in this process left.
    platform::Screen::SetNativeResolution(1280, 720);
    ComCardOpen::comCards.clear();
  }
  void TearDown() override {
    ComCardOpen::comCards.clear();
    HoldemFlowTest::TearDown();
  }

  static platform::render::RenderStats Draw(const std::string& file) {
    platform::render::SceneRenderer renderer;
    auto picture = renderer.Render();
    EXPECT_TRUE(platform::render::WritePng(picture, ::testing::TempDir() + "/" + file));
    return renderer.stats();
  }
  static st38_BET_DATA Blind(int serial, std::int64_t money, std::int64_t total) {
    st38_BET_DATA b;
    b.stUSER = User(serial, Nick(serial));
    b.stMONEY = stINT64::FromInt64(money);
    b.stTOTALBETMONEY = stINT64::FromInt64(total);
    b.nBEFOREBETTYPE = static_cast<int>(EGameButton::_BTN_MAX);
    return b;
  }
  static st38_DIVIDEDATA Dealt(int serial, const std::string& nick, std::vector<stCARD> cards) {
    st38_DIVIDEDATA d;
    d.stUSER = User(serial, nick);
    d.nMOVE_TIME = 100;
    d.nDELAY_TIME = 20;
    d.lCARDS = std::move(cards);
    return d;
  }
  void Settle(const char* id) {
    Frames(2);
    FramesUntil([id] { return !Kelvane::ActionPlayer::IsPlaying(id); }, 2000);
    Frames(30);
  }

  // Nine chairs: the own player "me" at chair 0, p3 and p6 seated, the rest
  // empty; the own player deals. The blinds swept into the pot, the deal and
  // the own peek, the flop, p6's raise of 40 and the own turn to answer it.
  void PlayToTheOwnTurnOnTheFlop() {
    BuildHoldem(0, 20);
    Send(Room(9, {0, 3, 6}, 0));
    SettleSeats();
    R_ID_CURRENTSUN sun;
    sun.stUSER = User(0, "me");
    Send(sun);

    R_38_BLINDBET blinds;
    blinds.nBETTIME = 300;
    blinds.nMOVETIME = 100;
    blinds.nBBDELAY = 100;
    blinds.lBLINDBET = {Blind(3, 990, 10), Blind(6, 980, 20)};
    Send(blinds);
    Settle("Main");
    SendStep(6, 300);
    Settle("Main");

    R_38_DIVIDE deal;
    deal.nDIVIDETIME = 600;
    deal.nCHECKTIME = 5000;
    stCARD back;  // the other seats' cards come face down
    back.nNO = back.nTYPE = 53;
    deal.lUSERS = {Dealt(3, Nick(3), {back, back}), Dealt(6, Nick(6), {back, back}),
                   Dealt(0, "me", {Card(1, 3), Card(13, 3)})};
    Send(deal);
    Settle("Divide");
    HoldemMyCard* pad = platform::FindObjectOfType<HoldemMyCard>(true);
    ASSERT_NE(pad, nullptr);
    pad->Release(true);
    Frames(30);

    SendFlop();
    Settle("Main");

    R_38_BETTING raise;
    raise.stUSER = User(6, Nick(6));
    raise.nBTNIDX = static_cast<int>(EGameButton::_BTN_RAISE_OK);
    raise.stMONEY = stINT64::FromInt64(940);
    raise.nMOVETIME = 100;
    raise.stBETMONEY = stINT64::FromInt64(40);
    raise.stTOTALBETMONEY = stINT64::FromInt64(60);
    Send(raise);
    Settle("Main");

    R_38_CURRENTTURN turn;
    turn.nSTEP = 25;
    turn.stUSER = User(0, "me");
    turn.nTIME = 15000;
    turn.lBTNS = {Btn(EGameButton::_BTN_FOLD, 1), Btn(EGameButton::_BTN_CALL, 1, 40),
                  Btn(EGameButton::_BTN_RAISE_POT, 1, 180)};
    turn.stRAISE.stBUYIN_MONEY = stINT64::FromInt64(980);
    turn.stRAISE.stRAISE_MONEY = stINT64::FromInt64(80);
    turn.stCALL_MONEY = stINT64::FromInt64(40);
    Send(turn);
    Frames(30);
  }

  // Whether a world point lies on the screen (the camera shows 80 units high, 16:9).
  static bool OnScreen(Vector3 at, float marginX = 0, float marginY = 0) {
    return std::abs(at.x) + marginX <= 71.1f && std::abs(at.y) + marginY <= 40.0f;
  }
  // The screen rectangle of a UI element: lowest corner, highest corner.
  static std::pair<platform::Vector2, platform::Vector2> ScreenRect(platform::Component* c) {
    auto* rect = c->GetComponent<platform::RectTransform>();
    platform::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    const platform::Canvas* canvas = c->GetComponentInParent<platform::Canvas>(true);
    const platform::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    const platform::Camera* camera =
        root && root->renderMode != platform::RenderMode::ScreenSpaceOverlay ? root->worldCamera.get() : nullptr;
    const platform::Vector2 a = platform::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
    const platform::Vector2 b = platform::RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
  }
  static std::vector<HoldemCard*> CardsAt(int position) {
    std::vector<HoldemCard*> out;
    for (auto& ref : Anchor(position)->currentCard)
      if (HoldemCard* c = ref.get()) out.push_back(c);
    return out;
  }
  using ScreenBox = std::pair<platform::Vector2, platform::Vector2>;
  static bool Overlap(const ScreenBox& a, const ScreenBox& b) {
    return a.first.x < b.second.x && b.first.x < a.second.x && a.first.y < b.second.y && b.first.y < a.second.y;
  }
  // A world rectangle of half size h round a point, in screen pixels.
  static ScreenBox WorldBox(Vector3 at, Vector3 h) {
    const Vector3 a = platform::Camera::main()->WorldToScreenPoint(at - h);
    const Vector3 b = platform::Camera::main()->WorldToScreenPoint(at + h);
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
  }
  // A card draws about 0.9 by 0.9 units a unit of scale.
  static ScreenBox CardBox(HoldemCard* c) {
    const Vector3 s = c->transform()->lossyScale();
    return WorldBox(c->transform()->position(), Vector3{0.45f * std::abs(s.x), 0.45f * std::abs(s.y), 0});
  }
  static constexpr int kSeated[] = {0, 3, 6};
  static constexpr int kEmptyChairs[] = {1, 2, 4, 5, 7, 8};
};

TEST_F(HoldemTableDrawTest, TheTableMidHandShowsSeatsCardsChipsAndTheBetButtons) {
  PlayToTheOwnTurnOnTheFlop();
  const auto shown = Draw("holdem-mid-hand.png");

  // Every seated player with nick and money, on screen, near the own hole cards.
  std::size_t letters = 0;
  for (int p : kSeated) {
    SCOPED_TRACE(p);
    GamePlayer* view = View(p);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->lbNickname->text, view->Nick());
    EXPECT_FALSE(view->lbHave->text.empty());
    letters += view->lbNickname->text.size() + view->lbHave->text.size();
    for (const platform::Text* label : {view->lbNickname.get(), view->lbHave.get()})
      EXPECT_TRUE(OnScreen(label->transform()->position())) << label->text;
    const auto cards = CardsAt(p);
    ASSERT_EQ(cards.size(), 2u);
    for (HoldemCard* c : cards) {
      EXPECT_TRUE(c->gameObject()->activeInHierarchy());
      EXPECT_TRUE(OnScreen(c->transform()->position()));
      EXPECT_LT(Vector3::Distance(c->transform()->position(), view->transform()->position()), 25.0f)
          << "the cards lie far from their seat";
    }
  }
  // The own cards face up after the peek, the others' face down.
  EXPECT_EQ(CardsAt(0)[0]->CardNumber(), 1);
  EXPECT_EQ(CardsAt(0)[1]->CardNumber(), 13);
  for (int p : {3, 6})
    for (HoldemCard* c : CardsAt(p)) EXPECT_EQ(c->CardNumber(), 0) << p;

  // The flop face up on the board.
  HoldemFlopCard* board = Board();
  ASSERT_EQ(board->cards.size(), 3u);
  for (auto& ref : board->cards) {
    HoldemCard* c = ref.get();
    ASSERT_NE(c, nullptr);
    EXPECT_NE(c->CardNumber(), 0);
    EXPECT_TRUE(OnScreen(c->transform()->position()));
  }

  // The blinds lie in the pot, p6's raise in front of p6.
  bool pot = false, raised = false;
  for (HoldemBetItem* chip : ResourcePool::GetAll<HoldemBetItem>()) {
    if (!chip->gameObject()->activeInHierarchy()) continue;
    EXPECT_TRUE(OnScreen(chip->transform()->position())) << chip->roomIdx;
    EXPECT_FALSE(chip->gold->text.empty()) << chip->roomIdx;
    if (chip->roomIdx == HoldemBetItem::kPot && chip->lGold == 30) pot = true;
    if (chip->roomIdx == 6 && chip->lGold == 60) raised = true;
  }
  EXPECT_TRUE(pot) << "the pot shows the blinds";
  EXPECT_TRUE(raised) << "p6's bet shows in front of p6";

  // The own turn's buttons, pressable and clear of the own cards.
  HoldemButtonUI* panel = Panel();
  for (platform::Button* b : {panel->fold.get(), panel->call.get(), panel->raisePot.get()}) {
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->gameObject()->activeInHierarchy()) << b->gameObject()->name();
    EXPECT_TRUE(b->IsInteractable()) << b->gameObject()->name();
    const auto [low, high] = ScreenRect(b);
    for (HoldemCard* c : CardsAt(0)) {
      const Vector3 at = platform::Camera::main()->WorldToScreenPoint(c->transform()->position());
      EXPECT_FALSE(at.x > low.x && at.x < high.x && at.y > low.y && at.y < high.y)
          << b->gameObject()->name() << " covers an own card";
    }
  }
  EXPECT_FALSE(panel->check->gameObject()->activeInHierarchy()) << "no check against a raise";

  // Hiding the cards, the buttons or the seats lowers what is drawn.
  std::vector<HoldemCard*> drawn;
  for (int p : kSeated)
    for (HoldemCard* c : CardsAt(p)) drawn.push_back(c);
  for (auto& ref : board->cards) drawn.push_back(ref.get());
  for (HoldemCard* c : drawn) c->gameObject()->SetActive(false);
  EXPECT_GE(shown.quads, Draw("holdem-no-cards.png").quads + drawn.size());
  for (HoldemCard* c : drawn) c->gameObject()->SetActive(true);
  panel->gameObject()->SetActive(false);
  EXPECT_GT(shown.quads, Draw("holdem-no-buttons.png").quads);
  panel->gameObject()->SetActive(true);
  for (int p : kSeated) View(p)->gameObject()->SetActive(false);
  EXPECT_GE(shown.glyphs, Draw("holdem-no-seats.png").glyphs + letters);
}

// At the showdown the seats' hand labels and the winner's rank on the board
// open at their own size: a small label at the seat, a banner above the board.
TEST_F(HoldemTableDrawTest, TheShowdownsHandLabelsOpenAtTheirOwnSize) {
  PlayToTheOwnTurnOnTheFlop();
  R_38_CARDOPEN open;
  open.nOPENTIME = 300;
  for (auto [serial, nick, jokbo] : {std::tuple{0, "me", 2}, std::tuple{6, "p6", 1}}) {
    st38_OPENDATA entry;
    entry.stUSER = User(serial, nick);
    entry.nTIME = 300;
    entry.nJOKBO = jokbo;
    entry.lCARDS = serial == 0 ? std::vector<stCARD>{Card(1, 3), Card(13, 3)} : std::vector<stCARD>{Card(12, 4), Card(12, 1)};
    open.lUSER.push_back(entry);
  }
  Send(open);
  Settle("Main");
  R_38_RESULTANI winner;
  winner.nANITIME = 1000;
  st38_RESULTANI line;
  line.stUSER = User(0, "me");
  line.nWINLOSE = static_cast<int>(EResult::_R_WIN);
  line.nJOKBO = static_cast<int>(EJokbo::_TWOPAIR);
  line.lJOKBOCARD = {Card(1, 3), Card(1, 4), Card(13, 3)};
  winner.lANIUSER = {line};
  Send(winner);
  Frames(60);
  Draw("holdem-showdown.png");

  int labels = 0;
  for (HoldemJokboItem* label : ResourcePool::GetAll<HoldemJokboItem>()) {
    if (!label->gameObject()->activeInHierarchy()) continue;
    ++labels;
    EXPECT_NEAR(label->transform()->lossyScale().x, 0.08f, 1e-3f) << "a seat's hand label opened to full size";
  }
  EXPECT_GE(labels, 1);
  auto* board = ResourceContainer::Get<HoldemBoardJokbo>();
  ASSERT_NE(board, nullptr);
  ASSERT_TRUE(board->gameObject()->activeInHierarchy());
  EXPECT_NEAR(board->transform()->lossyScale().x, 0.08f, 1e-3f) << "the rank banner covers the table";

  // The opened cards and the hand label leave the seat's nick and money readable.
  for (int p : {0, 6}) {
    SCOPED_TRACE(p);
    GamePlayer* view = View(p);
    ASSERT_NE(view, nullptr);
    const ScreenBox nick = ScreenRect(view->lbNickname.get());
    const ScreenBox money = ScreenRect(view->lbHave.get());
    const auto cards = CardsAt(p);
    ASSERT_EQ(cards.size(), 2u);
    for (HoldemCard* c : cards) {
      EXPECT_FALSE(Overlap(CardBox(c), nick)) << "an opened card covers the nick";
      EXPECT_FALSE(Overlap(CardBox(c), money)) << "an opened card covers the money";
    }
    for (HoldemJokboItem* label : ResourcePool::GetAll<HoldemJokboItem>()) {
      if (label->roomIdx != p || !label->gameObject()->activeInHierarchy()) continue;
      const ScreenBox rank = ScreenRect(label->jokboText.get());
      EXPECT_FALSE(Overlap(rank, nick)) << "the hand label covers the nick";
      EXPECT_FALSE(Overlap(rank, money)) << "the hand label covers the money";
    }
  }
}

// Every bet button the server may offer together has a place of its own, its
// amount inside it on the screen, and the own hand label clear of them all.
TEST_F(HoldemTableDrawTest, TheBetButtonsTheirAmountsAndTheOwnHandLabelKeepApart) {
  PlayToTheOwnTurnOnTheFlop();
  HoldemButtonUI* panel = Panel();
  std::vector<stBUTTONSET> all;
  for (auto& [index, button] : panel->buttons) all.push_back(Btn(index, 1, 12'340'000));
  panel->ButtonSet(all, false);
  R_38_JOKBONOTICE notice;
  notice.nJOKBO = static_cast<int>(EJokbo::_STRAIGHT);
  notice.nJOKBOLEVEL = 6;
  Send(notice);
  Frames(40);
  Draw("holdem-every-button.png");

  // Pairs the server never offers together.
  const std::set<std::pair<EGameButton, EGameButton>> alternatives = {
      {EGameButton::_BTN_FOLD, EGameButton::_BTN_CHECKFOLD}, {EGameButton::_BTN_CHECK, EGameButton::_BTN_CALL}};
  const float height = static_cast<float>(platform::Screen::height());
  const float width = static_cast<float>(platform::Screen::width());
  std::vector<std::pair<EGameButton, ScreenBox>> boxes;
  for (auto& [index, button] : panel->buttons) {
    ASSERT_TRUE(Shown(button.get())) << static_cast<int>(index);
    boxes.emplace_back(index, ScreenRect(button.get()));
  }
  for (std::size_t i = 0; i < boxes.size(); ++i)
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      const auto pair = std::minmax(boxes[i].first, boxes[j].first);
      if (alternatives.count({pair.first, pair.second})) continue;
      EXPECT_FALSE(Overlap(boxes[i].second, boxes[j].second))
          << "buttons " << static_cast<int>(boxes[i].first) << " and " << static_cast<int>(boxes[j].first) << " overlap";
    }
  const std::pair<platform::Text*, platform::Button*> amounts[] = {
      {panel->x1Label.get(), panel->raisePot.get()}, {panel->x5Label.get(), panel->raisePotX5.get()},
      {panel->x10Label.get(), panel->raisePotX10.get()}, {panel->x20Label.get(), panel->raisePotX20.get()},
      {panel->callGold.get(), panel->call.get()}};
  for (auto [label, button] : amounts) {
    SCOPED_TRACE(button->gameObject()->name());
    ASSERT_TRUE(Shown(label));
    const ScreenBox a = ScreenRect(label);
    const ScreenBox b = ScreenRect(button);
    EXPECT_GE(a.first.y, 0) << "the amount is cut at the bottom edge";
    EXPECT_LE(a.second.y, height);
    EXPECT_GE(a.first.x, 0);
    EXPECT_LE(a.second.x, width);
    EXPECT_TRUE(a.first.y >= b.first.y && a.second.y <= b.second.y) << "the amount reaches out of its button";
  }

  auto* mine = ResourceContainer::Get<HoldemMyJokbo>();
  ASSERT_NE(mine, nullptr);
  ASSERT_TRUE(Shown(mine->jokbo.get()));
  const ScreenBox hand = ScreenRect(mine);
  for (const auto& [index, box] : boxes)
    EXPECT_FALSE(Overlap(hand, box)) << "the own hand label lies under button " << static_cast<int>(index);
  GamePlayer* own = View(0);
  for (platform::Component* part : {static_cast<platform::Component*>(own->userPhoto.get()),
                                    static_cast<platform::Component*>(own->lbNickname.get()),
                                    static_cast<platform::Component*>(own->lbHave.get())})
    EXPECT_FALSE(Overlap(hand, ScreenRect(part))) << "the own hand label covers the own seat";
  for (HoldemCard* c : CardsAt(0)) EXPECT_FALSE(Overlap(hand, CardBox(c))) << "the own hand label covers an own card";
}

// The open table menu hides no chair of either table size.
TEST_F(HoldemTableDrawTest, TheOpenMenuHidesNoChair) {
  BuildHoldem(0, 20);
  for (int count : {9, 5}) {
    SCOPED_TRACE(std::to_string(count) + " chairs");
    Send(Room(count, {}));
    SettleSeats();
    auto* menu = ResourceContainer::Get<HoldemMenu>();
    ASSERT_NE(menu, nullptr);
    menu->SetMenu(true);
    Frames(30);
    ASSERT_TRUE(menu->menu.target);
    const ScreenBox open = ScreenRect(menu->menu.target.get());
    // A seat view draws about 16 by 19 units round its chair's point.
    for (int p = 0; p < count; ++p)
      EXPECT_FALSE(Overlap(open, WorldBox(HoldemWiring::SeatAt(count, p), Vector3{8, 9.5f, 0})))
          << "the open menu covers chair " << p;
    Draw("holdem-menu-" + std::to_string(count) + ".png");
    menu->SetMenu(false);
    Frames(30);
  }
}

// The six empty chairs of the hand: no seat view, no cards, no bet and no
// sit-down button for a seated player; a player sitting down draws more.
TEST_F(HoldemTableDrawTest, AnEmptyChairDrawsNothing) {
  PlayToTheOwnTurnOnTheFlop();
  for (int p : kEmptyChairs) {
    SCOPED_TRACE(p);
    EXPECT_EQ(View(p), nullptr);
    EXPECT_TRUE(CardsAt(p).empty());
    EXPECT_FALSE(SitShown(p));
    for (HoldemBetItem* chip : ResourcePool::GetAll<HoldemBetItem>())
      EXPECT_FALSE(chip->roomIdx == p && chip->gameObject()->activeInHierarchy());
    for (HoldemCard* c : ResourcePool::GetAll<HoldemCard>())
      EXPECT_FALSE(c->roomIdx == p && c->gameObject()->activeInHierarchy());
  }
  const auto three = Draw("holdem-three-seated.png");
  Deliver(static_cast<std::int32_t>(COMMON_ID_PK::R_ID_CHAIRMOD), SitDown("p4", 4));
  Drain();
  SettleSeats();
  ASSERT_NE(View(4), nullptr);
  // The money of a player who sat down shows in the label's own colour.
  EXPECT_FALSE(View(4)->lbHave->text.empty());
  EXPECT_GT(View(4)->lbHave->color.a, 0.9f) << "the money is drawn transparent";
  EXPECT_GT(Draw("holdem-four-seated.png").glyphs, three.glyphs);
}

// The own hole cards lie beside the own photo, not on it, and the spectator
// guide in the bar's place stays clear of every chair's sit-down button.
TEST_F(HoldemTableDrawTest, TheOwnCardsAndTheSpectatorGuideCoverNoSeatPart) {
  PlayToTheOwnTurnOnTheFlop();
  const auto overlaps = [](std::pair<platform::Vector2, platform::Vector2> a,
                           std::pair<platform::Vector2, platform::Vector2> b) {
    return a.first.x < b.second.x && b.first.x < a.second.x && a.first.y < b.second.y && b.first.y < a.second.y;
  };
  // A world rectangle of half size h round a point, in screen pixels.
  const auto worldRect = [](Vector3 at, Vector3 h) {
    const Vector3 a = platform::Camera::main()->WorldToScreenPoint(at - h);
    const Vector3 b = platform::Camera::main()->WorldToScreenPoint(at + h);
    return std::pair<platform::Vector2, platform::Vector2>{{std::min(a.x, b.x), std::min(a.y, b.y)},
                                                           {std::max(a.x, b.x), std::max(a.y, b.y)}};
  };
  ASSERT_NE(View(0), nullptr);
  ASSERT_TRUE(View(0)->userPhoto);
  const auto photo = ScreenRect(View(0)->userPhoto.get());
  const auto own = CardsAt(0);
  ASSERT_EQ(own.size(), 2u);
  for (HoldemCard* c : own) {
    const Vector3 s = c->transform()->lossyScale();
    // A card draws about 0.9 by 0.9 units a unit of scale.
    const auto card = worldRect(c->transform()->position(), Vector3{0.45f * std::abs(s.x), 0.45f * std::abs(s.y), 0});
    EXPECT_FALSE(overlaps(card, photo)) << "an own card covers the own photo";
    EXPECT_TRUE(OnScreen(c->transform()->position(), 3, 4));
  }

  HoldemButtonUI* panel = Panel();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->guide);
  panel->guide->SetActive(true);
  const auto guide = ScreenRect(panel->guide->transform()->GetChild(0)->gameObject()->GetComponent<platform::Image>());
  for (int p = 0; p < 9; ++p) {
    HoldemSitDownButton* sit = SitButton(p);
    ASSERT_NE(sit, nullptr);
    ASSERT_TRUE(sit->face);
    EXPECT_FALSE(overlaps(guide, worldRect(sit->face->transform()->position(), Vector3{4, 4, 0})))
        << "the spectator guide covers the sit-down button of chair " << p;
  }
}

// Every chair seated, on either table size: no bet button, the open raise
// slider, the spectator guide, the auto-play switch, the tip button or the
// gift panel's handle lies over a seat, so every photo, nick and money reads
// and takes its taps. The panel shows every button it has.
TEST_F(HoldemTableDrawTest, AtAFullTableNoControlLiesOverASeat) {
  BuildHoldem(0, 20);
  for (int count : {9, 5}) {
    SCOPED_TRACE(std::to_string(count) + " chairs");
    std::vector<int> all;
    for (int s = 0; s < count; ++s) all.push_back(s);
    Send(Room(count, all, 0));
    SettleSeats();
    HoldemButtonUI* panel = Panel();
    ASSERT_NE(panel, nullptr);
    std::vector<stBUTTONSET> buttons;
    for (auto& [index, button] : panel->buttons) buttons.push_back(Btn(index, 1, 12'340'000));
    panel->ButtonSet(buttons, false);
    panel->raisePanel->SetActive(true);
    panel->guide->SetActive(true);
    Frames(30);
    Draw("holdem-full-" + std::to_string(count) + ".png");

    std::vector<std::pair<std::string, ScreenBox>> controls;
    for (auto& [index, button] : panel->buttons)
      if (Shown(button.get())) controls.emplace_back(button->gameObject()->name(), ScreenRect(button.get()));
    ASSERT_GE(controls.size(), 9u);
    controls.emplace_back("the raise slider", ScreenRect(panel->raisePanel.get()));
    controls.emplace_back("the spectator guide",
                          ScreenRect(panel->guide->transform()->GetChild(0)->gameObject()->GetComponent<platform::Image>()));
    for (const char* sprite : {"btn_tip", "qg_handle", "btn_auto_set"}) {
      const platform::Image* found = nullptr;
      for (platform::Image* image : platform::FindObjectsOfType<platform::Image>())
        if (image->sprite == sprite && image->gameObject()->activeInHierarchy()) found = image;
      ASSERT_NE(found, nullptr) << sprite;
      controls.emplace_back(sprite, ScreenRect(const_cast<platform::Image*>(found)));
    }
    for (int p = 0; p < count; ++p) {
      ASSERT_NE(View(p), nullptr) << p;
      // A seat view draws about 16 by 19 units round its chair's point.
      const ScreenBox seat = WorldBox(HoldemWiring::SeatAt(count, p), Vector3{8, 9.5f, 0});
      for (const auto& [name, box] : controls) EXPECT_FALSE(Overlap(seat, box)) << name << " lies over chair " << p;
    }
    panel->guide->SetActive(false);
  }
}

// Every chair dealt in, at the 9-chair and the 5-chair table: at the flop each
// chair's face-down cards, and at the showdown its opened cards, leave every
// chair's nick and money and the own cards in sight, and lie in sight
// themselves, so the whole table reads at once.
class HoldemFullTableDrawTest : public HoldemTableDrawTest, public ::testing::WithParamInterface<int> {
 protected:
  static seen::Objects Labels(int p) {
    GamePlayer* view = View(p);
    return {view->lbNickname->gameObject(), view->lbHave->gameObject()};
  }
  static seen::Objects Cards(int p) {
    seen::Objects out;
    for (HoldemCard* c : CardsAt(p)) out.push_back(c->gameObject());
    return out;
  }
  void ExpectEveryChairRead(int count, const std::string& moment) {
    SCOPED_TRACE(moment);
    Draw("holdem-all-dealt-" + std::to_string(count) + "-" + moment + ".png");
    seen::Objects cards, views;
    for (int p = 0; p < count; ++p) {
      ASSERT_NE(View(p), nullptr) << p;
      ASSERT_EQ(CardsAt(p).size(), 2u) << p;
      for (platform::GameObject* c : Cards(p)) cards.push_back(c);
      views.push_back(View(p)->gameObject());
    }
    // The peek timer beside the own seat, shown while the players look.
    auto* timer = platform::FindObjectOfType<HoldemTimer>(true);
    ASSERT_NE(timer, nullptr);
    timer->gameObject()->SetActive(true);
    views.push_back(timer->gameObject());
    for (int p = 0; p < count; ++p) {
      SCOPED_TRACE("chair " + std::to_string(p));
      EXPECT_GE(seen::Share(Labels(p), cards), 0.97) << "cards lie over the nick or the money";
      seen::Objects others = views;
      for (int q = 0; q < count; ++q)
        if (q != p)
          for (platform::GameObject* c : Cards(q)) others.push_back(c);
      EXPECT_GE(seen::Share(Cards(p), others), 0.95) << "the cards lie under a seat or another chair's cards";
      for (HoldemCard* c : CardsAt(p)) EXPECT_TRUE(OnScreen(c->transform()->position(), 2, 2));
    }
  }
};

TEST_P(HoldemFullTableDrawTest, EveryChairsCardsNickAndMoneyReadAtTheFlopAndTheShowdown) {
  const int count = GetParam();
  BuildHoldem(0, 20);
  std::vector<int> all;
  for (int s = 0; s < count; ++s) all.push_back(s);
  Send(Room(count, all, 0));
  SettleSeats();
  SendStep(6, 300);
  Settle("Main");

  R_38_DIVIDE deal;
  deal.nDIVIDETIME = 600;
  deal.nCHECKTIME = 5000;
  stCARD back;
  back.nNO = back.nTYPE = 53;
  for (int s = 1; s < count; ++s) deal.lUSERS.push_back(Dealt(s, Nick(s), {back, back}));
  deal.lUSERS.push_back(Dealt(0, "me", {Card(1, 3), Card(13, 3)}));
  Send(deal);
  Settle("Divide");
  // Until a chair looks, its second card wobbles: through a whole wobble
  // (0.63 s) every nick and money stays in sight.
  for (int i = 0; i < 8; ++i) {
    Frames(5);
    ExpectEveryChairRead(count, "dealt-" + std::to_string(i));
  }
  HoldemMyCard* pad = platform::FindObjectOfType<HoldemMyCard>(true);
  ASSERT_NE(pad, nullptr);
  pad->Release(true);
  // Every other chair looks at its cards, which puts them into their slots.
  for (int s = 1; s < count; ++s) {
    R_38_2CARDOPEN look;
    look.stUSER = User(s, Nick(s));
    Send(look);
  }
  Frames(60);
  SendFlop();
  Settle("Main");
  ExpectEveryChairRead(count, "flop");

  R_38_CARDOPEN open;
  open.nOPENTIME = 300;
  for (int s = 0; s < count; ++s) {
    st38_OPENDATA entry;
    entry.stUSER = User(s, s == 0 ? "me" : Nick(s));
    entry.nTIME = 300;
    entry.nJOKBO = 1;
    entry.lCARDS = s == 0 ? std::vector<stCARD>{Card(1, 3), Card(13, 3)} : std::vector<stCARD>{Card(s + 1, 4), Card(s + 1, 1)};
    open.lUSER.push_back(entry);
  }
  Send(open);
  Settle("Main");
  Frames(60);
  ExpectEveryChairRead(count, "showdown");
}

INSTANTIATE_TEST_SUITE_P(Chairs, HoldemFullTableDrawTest, ::testing::Values(9, 5),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "Chairs"; });

}  // namespace
