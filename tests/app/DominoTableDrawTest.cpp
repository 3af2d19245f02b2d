// The Domino table as the player sees it mid-round: every seated player with
// nick and money beside their bones and on screen, the own hand face up, the
// other hands face down, the chain on the board, the table's buttons, and an
// empty seat that draws nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/ResourcePool.h"
#include "games/domino/DominoTurns.h"
#include "platform/render/Fonts.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "table/GamePlayer.h"
#include "table/widgets/GameMenu.h"
#include "table/widgets/GamePanelGiftQuest.h"
#include "tests/games/domino/DominoTableFixture.h"

namespace {

using dominotest::BoneOf;
using platform::render::Surface;
using dominotest::DominoTableTest;
using platform::Vector3;

constexpr int kOwn = 1;  // four chairs: serial 1 at position 0, 2 at 1, 3 (empty) at 2, 0 at 3

st37_REGPLACE Place(int no, int boneIdx, int seq) {
  st37_REGPLACE p;
  p.nREGPLACE_NO = no;
  p.nBONEIDX = boneIdx;
  p.nBONESEQ = seq;
  return p;
}

R_37_BONEREG Reg(int serial, int idx, st37_REGPLACE target, std::vector<st37_REGPLACE> newPlaces) {
  R_37_BONEREG pk;
  pk.nSTEP = static_cast<int>(Domino::GAME_STEP_37_NEW::IS_REG_BONE);
  pk.stREG.stUSER.nSERIAL = serial;
  pk.stREG.stREG_BONE = BoneOf(idx);
  for (auto key : {Domino::EM_TIME_37::REG_BONE_RAISE_TIME, Domino::EM_TIME_37::REG_BONE_MOVE_TIME}) {
    stTIME t;
    t.nINDEX = static_cast<int>(key);
    t.nTIME = 20;
    pk.lANITIME.push_back(t);
  }
  pk.stUPDATE_INFO.stREG_BONE = pk.stREG.stREG_BONE;
  pk.stUPDATE_INFO.stTARGET_PLACE_INFO = target;
  pk.stUPDATE_INFO.lNEW_PLACE_INFOS = std::move(newPlaces);
  return pk;
}

class DominoTableDrawTest : public DominoTableTest {
 protected:
  static platform::render::RenderStats Draw(const std::string& file) {
    platform::render::SceneRenderer renderer;
    auto picture = renderer.Render();
    EXPECT_TRUE(platform::render::WritePng(picture, ::testing::TempDir() + "/" + file));
    return renderer.stats();
  }
  void Settle() {
    Frames(5);
    FramesUntil([] { return !Kelvane::ActionPlayer::IsPlaying("Card"); }, 600);
    Frames(30);
  }
  // Three players of four chairs dealt 7 bones each (the own hand is the
  // set's bones 0-0 to 0-6), the own 0-6 first on the board, the next
  // player's 6-6 joined to it, and the own turn running.
  void PlayToTheOwnTurn() {
    BuildDomino(1, kOwn);
    Seat(Chairs(4, kOwn, {3}));
    DealAndWait(Deal({kOwn, 2, 0}, 7, FastDealTimes()));
    Deliver(static_cast<std::int32_t>(DOMINO_PK::R_37_BONEREG), Reg(kOwn, 6, Place(0, -1, 0), {Place(1, 6, 1), Place(2, 6, 2)}));
    Drain();
    Settle();
    // The next player's face-down bone turns out to be 6-6 (27), joined to the 6.
    Deliver(static_cast<std::int32_t>(DOMINO_PK::R_37_BONEREG), Reg(2, 27, Place(2, 6, 2), {Place(3, 27, 1)}));
    Drain();
    Settle();
    R_37_CURRENTTURN turn;
    turn.nSTEP = static_cast<int>(Domino::GAME_STEP_37_NEW::IS_REG_BONE);
    turn.nTIME = 15000;
    turn.stUSER.nSERIAL = kOwn;
    Deliver(static_cast<std::int32_t>(DOMINO_PK::R_37_CURRENTTURN), turn);
    Drain();
    Frames(30);
  }
  // Whether a world point lies on the screen (the camera shows 80 units high, 16:9).
  static bool OnScreen(Vector3 at, float marginX = 0, float marginY = 0) {
    return std::abs(at.x) + marginX <= 71.1f && std::abs(at.y) + marginY <= 40.0f;
  }
};

TEST_F(DominoTableDrawTest, TheTableMidRoundShowsSeatsBonesChainAndButtons) {
  PlayToTheOwnTurn();
  const auto shown = Draw("domino-mid-round.png");

  // Every seated player with nick and money, the panel on screen and beside its bones.
  const auto seated = ResourcePool::GetAll<GamePlayer>([](GamePlayer* p) { return !p->Nick().empty(); });
  ASSERT_EQ(seated.size(), 3u);
  std::size_t letters = 0;
  for (GamePlayer* p : seated) {
    ASSERT_TRUE(p->roomIdx == 0 || p->roomIdx == 1 || p->roomIdx == 3) << p->roomIdx;
    EXPECT_EQ(p->lbNickname->text, p->Nick());
    EXPECT_FALSE(p->lbHave->text.empty());
    letters += p->lbNickname->text.size() + p->lbHave->text.size();
    const Vector3 panel = p->transform()->position();
    // The panel is drawn 140 by 165 pixels (15.6 by 18.3 units): all of it on screen.
    EXPECT_TRUE(OnScreen(panel, 7.8f, 9.1f)) << p->Nick() << " at " << panel.x << ", " << panel.y;
    const Vector3 hand = Seat(p->roomIdx)->transform()->position();
    EXPECT_LT(Vector3::Distance(panel, hand), 40.0f) << p->Nick() << " sits far from its bones";
  }

  // The own hand face up (6 left), the other hands face down (7 and 6), two bones on the chain.
  ASSERT_EQ(Seat(0)->cardList.size(), 6u);
  for (const auto& bone : Seat(0)->cardList) EXPECT_NE(bone->spr->sprite, GameCardManager::Instance()->back);
  ASSERT_EQ(Seat(1)->cardList.size(), 6u);
  ASSERT_EQ(Seat(3)->cardList.size(), 7u);
  for (int p : {1, 3})
    for (const auto& bone : Seat(p)->cardList) EXPECT_EQ(bone->spr->sprite, GameCardManager::Instance()->back);
  Domino_Board* board = Domino_Board::Instance();
  ASSERT_EQ(board->cardList.size(), 2u);
  std::vector<Domino_Card*> bones;
  for (int p : {0, 1, 3})
    for (const auto& bone : Seat(p)->cardList) bones.push_back(bone.get());
  for (const auto& bone : board->cardList) {
    EXPECT_TRUE(OnScreen(bone->transform()->position()));
    // Drawn large enough to read its pips: its picture's long side over 5 table units.
    const platform::Transform* t = bone->transform();
    const float length = Vector3::Distance(t->TransformPoint({0, 1.2f, 0}), t->TransformPoint({0, -1.2f, 0}));
    EXPECT_GT(length, 5.0f) << "a chain bone drawn " << length << " units long";
    bones.push_back(bone.get());
  }
  for (Domino_Card* b : bones) b->gameObject()->SetActive(false);
  EXPECT_GE(shown.quads, Draw("domino-no-bones.png").quads + bones.size());
  for (Domino_Card* b : bones) b->gameObject()->SetActive(true);

  // The own turn: its mark shows, and the table's menu button can be pressed.
  EXPECT_TRUE(Seat(0)->padOver->gameObject()->activeInHierarchy());
  MenuManager* menu = platform::FindObjectOfType<MenuManager>(true);
  ASSERT_NE(menu, nullptr);
  ASSERT_NE(menu->MenuBtn.get(), nullptr);
  EXPECT_TRUE(menu->MenuBtn->gameObject()->activeInHierarchy());
  EXPECT_TRUE(menu->MenuBtn->IsInteractable());
  menu->MenuBtn->gameObject()->SetActive(false);
  EXPECT_GT(shown.quads, Draw("domino-no-menu.png").quads);
  menu->MenuBtn->gameObject()->SetActive(true);

  for (GamePlayer* p : seated) p->gameObject()->SetActive(false);
  EXPECT_GE(shown.glyphs, Draw("domino-no-seats.png").glyphs + letters);
}

// An empty chair: no panel, no pad, no bones at that seat.
TEST_F(DominoTableDrawTest, AnEmptySeatDrawsNothing) {
  PlayToTheOwnTurn();
  EXPECT_EQ(GamePlayer::Shown(2), nullptr);
  EXPECT_FALSE(Seat(2)->pad->gameObject()->activeInHierarchy());
  EXPECT_TRUE(Seat(2)->cardList.empty());
  const auto three = Draw("domino-three-seated.png");
  Seat(Chairs(4, kOwn));
  Frames(30);
  EXPECT_TRUE(Seat(2)->pad->gameObject()->activeInHierarchy());
  EXPECT_GT(Draw("domino-four-seated.png").quads, three.quads);
}

// With every chair seated the gift panel's handle at the right edge leaves
// the right seat's bone pad whole.
TEST_F(DominoTableDrawTest, TheGiftHandleLeavesTheRightPadClear) {
  BuildDomino(1, kOwn);
  Seat(Chairs(4, kOwn));
  Frames(30);
  platform::SpriteRenderer* pad = Seat(1)->pad.get();
  ASSERT_TRUE(pad && pad->gameObject()->activeInHierarchy());
  GamePanelGiftQuest* gifts = platform::FindObjectOfType<GamePanelGiftQuest>(true);
  ASSERT_NE(gifts, nullptr);
  platform::Transform* handle = nullptr;
  for (platform::Transform* t : gifts->gameObject()->GetComponentsInChildren<platform::Transform>(true))
    if (t->gameObject()->name() == "Handle") handle = t;
  ASSERT_NE(handle, nullptr);
  ASSERT_TRUE(handle->gameObject()->activeInHierarchy());
  platform::Vector3 corners[4];
  handle->GetComponent<platform::RectTransform>()->GetWorldCorners(corners);
  const platform::Vector2 h0 = platform::RectTransformUtility::WorldToScreenPoint(nullptr, corners[0]);
  const platform::Vector2 h1 = platform::RectTransformUtility::WorldToScreenPoint(nullptr, corners[2]);
  // The pad's sliced picture, centred on its object, in screen pixels (rows from the bottom).
  const platform::Vector3 c = pad->transform()->position();
  const platform::Vector3 s = pad->transform()->lossyScale();
  const platform::Camera* cam = platform::Camera::main();
  const platform::Vector3 p0 = cam->WorldToScreenPoint({c.x - pad->size.x * s.x / 2, c.y - pad->size.y * s.y / 2, 0});
  const platform::Vector3 p1 = cam->WorldToScreenPoint({c.x + pad->size.x * s.x / 2, c.y + pad->size.y * s.y / 2, 0});
  const bool apart = p1.x <= h0.x || h1.x <= p0.x || p1.y <= h0.y || h1.y <= p0.y;
  EXPECT_TRUE(apart) << "pad " << p0.x << "-" << p1.x << " x " << p0.y << "-" << p1.y << ", handle " << h0.x << "-"
                     << h1.x << " x " << h0.y << "-" << h1.y;
}

// The pip count while the hands open is drawn over the seat's photo, where a
// player without a photo shows a large white letter: its white digits must
// stand out from whatever lies beneath them.
TEST_F(DominoTableDrawTest, TheOpenedHandsCountsReadOverThePhotos) {
  if (!platform::render::Fonts::Instance().available()) GTEST_SKIP() << "no font on this machine";
  BuildDomino(1, kOwn);
  Seat(Chairs(4, kOwn));
  DealAndWait(Deal({kOwn, 2, 3, 0}, 3, FastDealTimes()));
  R_37_BONEOPEN open;
  open.nSTEP = static_cast<int>(Domino::GAME_STEP_37_NEW::IS_OPEN);
  stTIME pace;
  pace.nINDEX = static_cast<int>(Domino::EM_TIME_37::OPEN_BONE_TIME);
  pace.nTIME = 100;
  open.lANITIME = {pace};
  int next = 12;
  for (int serial : {kOwn, 2, 3, 0}) {
    st37_OPENDATA d;
    d.stUSER.nSERIAL = serial;
    for (int i = 0; i < 3; ++i) d.lBONES.push_back(BoneOf(next++));
    open.lBONEDATA.push_back(d);
  }
  Deliver(static_cast<std::int32_t>(DOMINO_PK::R_37_BONEOPEN), open);
  Drain();
  Frames(5);
  FramesUntil([] { return !Kelvane::ActionPlayer::IsPlaying("Card"); }, 600);
  Frames(5);

  // Relative luminance (sRGB) and the contrast of two colours.
  auto luminance = [](platform::Color32 c) {
    auto lin = [](int v) {
      const double s = v / 255.0;
      return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
  };
  for (int p = 0; p < 4; ++p) {
    platform::Text* count = Seat(p)->scoreText.get();
    ASSERT_TRUE(count && count->gameObject()->activeInHierarchy()) << p;
    ASSERT_EQ(count->text.front(), 'x') << p;
    auto render = [] {
      platform::render::SceneRenderer r;
      return r.Render();
    };
    const Surface with = render();
    // The digits' solid pixels, found by drawing them once in pure red.
    const platform::Color white = count->color;
    count->color = platform::Color(1, 0, 0, white.a);
    const Surface red = render();
    count->color = white;
    count->SetEnabled(false);
    const Surface without = render();
    count->SetEnabled(true);
    EXPECT_TRUE(platform::render::WritePng(with, ::testing::TempDir() + "/domino-open-count" + std::to_string(p) + ".png"));
    // Those pixels as drawn in white, against what they cover.
    int glyphs = 0, legible = 0;
    for (int y = 0; y < with.height(); ++y)
      for (int x = 0; x < with.width(); ++x) {
        const platform::Color32 m = red.GetPixel(x, y);
        if (m == without.GetPixel(x, y) || m.r < 200 || m.g > 40 || m.b > 40) continue;
        ++glyphs;
        const double la = luminance(with.GetPixel(x, y)), lb = luminance(without.GetPixel(x, y));
        legible += (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05) >= 3.0;
      }
    ASSERT_GT(glyphs, 20) << "seat " << p << ": \"" << count->text << "\" draws nothing";
    EXPECT_GE(legible, glyphs * 9 / 10) << "seat " << p << ": \"" << count->text << "\" is lost in what lies beneath it";
  }
}

}  // namespace
