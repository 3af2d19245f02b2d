// The Gin Rummy table as the player sees it mid-hand: both seated players with
// nick and money beside their cards and on screen, the own hand face up, the
// deck and the discard pile on the board, the table's buttons, and an empty
// seat that draws nothing. The scene is built as the client builds it: its
// card faces come from the scene's own card manager.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/ActionPlayer.h"
#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "games/gin/GinBoard.h"
#include "games/gin/GinButtons.h"
#include "games/gin/GinMessages.h"
#include "games/gin/GinMyHand.h"
#include "games/gin/GinPlayerPos.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Physics.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "table/GameCard.h"
#include "table/GamePlayer.h"
#include "table/widgets/GameMenu.h"
#include "tests/games/gin/GinHand.h"
#include "tests/games/gin/GinTableFixture.h"

namespace {

using gintest::Card;
using gintest::Split;
using platform::Vector3;

class GinTableDrawTest : public gintest::GinTableTest {
 protected:
  static platform::render::RenderStats Draw(const std::string& file) {
    platform::render::SceneRenderer renderer;
    auto picture = renderer.Render();
    EXPECT_TRUE(platform::render::WritePng(picture, ::testing::TempDir() + "/" + file));
    return renderer.stats();
  }
  static stUSER_BASE User(int serial) {
    stUSER_BASE u;
    u.nSERIAL = serial;
    return u;
  }
  static stBUTTONSET Btn(Gin::E_BTN b) {
    stBUTTONSET s;
    s.nINDEX = static_cast<int>(b);
    s.nSTATE = 1;
    return s;
  }

  // Two chairs (the own player "me" at serial 0, "p1" at 1), the deal, the first discard, the own take from the deck
  // and the own drop turn offering the knock.
  void PlayToTheOwnDropTurn() {
    PlayTheDeal(kOwnTen);
    R_43_TURN_REC take;
    take.nSTEPTIME = take.nCURTIME = 30000;
    take.stUSER = User(0);
    take.lBTNS = {Btn(Gin::E_BTN::REC_DECK), Btn(Gin::E_BTN::REC_TABLE)};
    Send(take);
    R_43_REC_CARD taken;
    taken.nTIME = 300;
    taken.stUSER = User(0);
    taken.nRECTYPE = static_cast<int>(Gin::E_REC_TYPE::_REC_DECK);
    taken.stCARD = Card("2S", 11);
    taken.stSCR.nSCORE = 12;
    taken.nDECKCOUNT = 30;
    Send(taken);
    Settle();
    R_43_TURN_DROP drop;
    drop.nSTEPTIME = 30000;
    drop.nCURTIME = 28000;
    drop.stUSER = User(0);
    drop.lBTNS = {Btn(Gin::E_BTN::KNOCK)};
    Send(drop);
    Settle();
  }

  // Whether a world point lies on the screen (the camera shows 80 units high, 16:9).
  static bool OnScreen(Vector3 at, float marginX = 0, float marginY = 0) {
    return std::abs(at.x) + marginX <= 71.1f && std::abs(at.y) + marginY <= 40.0f;
  }
  // A card's half extents in world units.
  static platform::Vector2 HalfSize(const GinCard* c) {
    const Vector3 s = c->transform()->lossyScale();
    return {c->col->size.x * std::abs(s.x) / 2, c->col->size.y * std::abs(s.y) / 2};
  }

  static constexpr const char* kOwnTen = "AD 2D 3D 5C 6C 7C 8H 8S 8D KS";
  // A seat panel is drawn 140 by 165 pixels: 15.6 by 18.3 units.
  static constexpr float kPanelHalfW = 7.8f, kPanelHalfH = 9.1f;
};

TEST_F(GinTableDrawTest, TheTableMidHandShowsSeatsCardsBoardAndButtons) {
  PlayToTheOwnDropTurn();
  // The scene's own card manager holds the faces the cards draw.
  GameCardManager* faces = GameCardManager::Instance();
  ASSERT_NE(faces, nullptr) << "the Gin scene makes no card manager: the cards would draw no faces";
  ASSERT_FALSE(faces->back.empty());
  const auto shown = Draw("gin-mid-hand.png");

  GinMyHand* hand = ResourceContainer::Get<GinMyHand>();
  GinBoard* board = ResourceContainer::Get<GinBoard>();
  ASSERT_TRUE(hand && board);
  ASSERT_EQ(hand->cardList.size(), 11u);

  // Both players with nick and money, each panel on screen and beside its cards,
  // the own panel clear of the own cards.
  const auto seated = ResourcePool::GetAll<GamePlayer>([](GamePlayer* p) { return !p->Nick().empty(); });
  ASSERT_EQ(seated.size(), 2u);
  std::size_t letters = 0;
  for (GamePlayer* p : seated) {
    ASSERT_TRUE(p->roomIdx == 0 || p->roomIdx == 2) << p->roomIdx;
    EXPECT_EQ(p->lbNickname->text, p->Nick());
    EXPECT_FALSE(p->lbHave->text.empty());
    letters += p->lbNickname->text.size() + p->lbHave->text.size();
    const Vector3 panel = p->transform()->position();
    EXPECT_TRUE(OnScreen(panel, kPanelHalfW, kPanelHalfH)) << p->Nick() << " at " << panel.x << ", " << panel.y;
    for (const platform::Text* label : {p->lbNickname.get(), p->lbHave.get()})
      EXPECT_TRUE(OnScreen(label->transform()->position())) << p->Nick() << ": " << label->text;
    const Vector3 cards = GinPlayerPos::At(p->roomIdx)->cardTrans->position();
    EXPECT_LT(Vector3::Distance(panel, cards), 60.0f) << p->Nick() << " sits far from its cards";
  }
  GamePlayer* mine = GamePlayer::Shown(0);
  ASSERT_NE(mine, nullptr);
  const Vector3 at = mine->transform()->position();
  for (GinCard* c : hand->cardList) {
    const Vector3 p = c->transform()->position();
    const platform::Vector2 h = HalfSize(c);
    const bool apart = std::abs(p.x - at.x) >= h.x + kPanelHalfW || std::abs(p.y - at.y) >= h.y + kPanelHalfH;
    EXPECT_TRUE(apart) << "the own panel covers " << c->gameObject()->name();
  }

  // The own hand face up and on screen; the deck face down; the discard pile's
  // first card face up.
  for (GinCard* c : hand->cardList) {
    EXPECT_FALSE(c->CheckBackImage()) << c->gameObject()->name();
    EXPECT_NE(c->spr->sprite, faces->back);
    EXPECT_TRUE(OnScreen(c->transform()->position(), HalfSize(c).x, HalfSize(c).y)) << c->gameObject()->name();
  }
  ASSERT_EQ(board->deckCardList.size(), 30u);
  EXPECT_TRUE(board->deckCardList.back()->CheckBackImage());
  ASSERT_EQ(board->dropCardList.size(), 1u);
  GinCard* pile = board->dropCardList.back();
  EXPECT_EQ(gintest::Text(pile->info), "QH");
  EXPECT_FALSE(pile->CheckBackImage());
  for (GinCard* c : {board->deckCardList.back(), pile}) EXPECT_TRUE(OnScreen(c->transform()->position()));

  std::vector<GinCard*> drawn = hand->cardList;
  drawn.push_back(pile);
  for (GinCard* c : drawn) c->gameObject()->SetActive(false);
  // Each card draws at least its body and its face.
  EXPECT_GE(shown.quads, Draw("gin-no-cards.png").quads + 2 * drawn.size());
  for (GinCard* c : drawn) c->gameObject()->SetActive(true);

  // The knock button offered by the drop turn, clear of the hand's cards; the menu button.
  GinBoardBtn* btn = ResourceContainer::Get<GinBoardBtn>();
  ASSERT_NE(btn, nullptr);
  EXPECT_EQ(btn->btnIdx, Gin::E_BTN::KNOCK);
  auto* rect = btn->GetComponent<platform::RectTransform>();
  ASSERT_NE(rect, nullptr);
  platform::Vector3 corners[4];
  rect->GetWorldCorners(corners);
  const platform::Canvas* canvas = btn->GetComponentInParent<platform::Canvas>(true);
  ASSERT_NE(canvas, nullptr);
  const platform::Canvas* root = canvas->rootCanvas();
  const platform::Camera* uiCamera =
      root && root->renderMode != platform::RenderMode::ScreenSpaceOverlay ? root->worldCamera.get() : nullptr;
  const platform::Vector2 low = platform::RectTransformUtility::WorldToScreenPoint(uiCamera, corners[0]);
  const platform::Vector2 high = platform::RectTransformUtility::WorldToScreenPoint(uiCamera, corners[2]);
  for (GinCard* c : hand->cardList) {
    const Vector3 p = c->transform()->position();
    const platform::Vector2 h = HalfSize(c);
    const Vector3 a = platform::Camera::main()->WorldToScreenPoint(p - Vector3{h.x, h.y, 0});
    const Vector3 b = platform::Camera::main()->WorldToScreenPoint(p + Vector3{h.x, h.y, 0});
    const bool apart = std::max(a.x, b.x) <= std::min(low.x, high.x) || std::min(a.x, b.x) >= std::max(low.x, high.x) ||
                       std::max(a.y, b.y) <= std::min(low.y, high.y) || std::min(a.y, b.y) >= std::max(low.y, high.y);
    EXPECT_TRUE(apart) << "the board button covers " << c->gameObject()->name();
  }
  btn->gameObject()->SetActive(false);
  EXPECT_GT(shown.quads, Draw("gin-no-button.png").quads);
  btn->gameObject()->SetActive(true);
  MenuManager* menu = platform::FindObjectOfType<MenuManager>(true);
  ASSERT_NE(menu, nullptr);
  ASSERT_NE(menu->MenuBtn.get(), nullptr);
  EXPECT_TRUE(menu->MenuBtn->gameObject()->activeInHierarchy());
  EXPECT_TRUE(menu->MenuBtn->IsInteractable());

  for (GamePlayer* p : seated) p->gameObject()->SetActive(false);
  EXPECT_GE(shown.glyphs, Draw("gin-no-seats.png").glyphs + letters);
}

// An empty second chair, waiting for a player (a round deals only to two):
// no panel, no pad and no cards at that seat.
TEST_F(GinTableDrawTest, AnEmptySeatDrawsNothing) {
  BuildGin();
  R_ID_CHAIRSTATE chairs = Chairs(0);
  chairs.lCHAIRS[1] = Chair(1, "", 0);
  Seat(chairs);
  Frames(30);
  GinPlayerPos* other = GinPlayerPos::At(2);
  ASSERT_NE(other, nullptr);
  ASSERT_NE(GamePlayer::Shown(0), nullptr);
  EXPECT_EQ(GamePlayer::Shown(2), nullptr);
  EXPECT_FALSE(other->pad->gameObject()->activeInHierarchy());
  EXPECT_TRUE(other->cardList.empty());
  const auto alone = Draw("gin-one-seated.png");
  Seat(Chairs(0));
  Frames(30);
  EXPECT_NE(GamePlayer::Shown(2), nullptr);
  EXPECT_GT(Draw("gin-two-seated.png").glyphs, alone.glyphs);
}

}  // namespace
