// The Capsa Darez table as the player sees it during a hand: the dealt cards
// at the seats and the own hand on the arranging screen, then the own cards
// back at the own seat.

#include <gtest/gtest.h>

#include "games/darez/DarezMyCardMod.h"
#include "games/darez/DarezTimer.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "table/GamePlayer.h"
#include "table/widgets/GameUserInfo.h"
#include "platform/render/Renderer.h"
#include "shell/text/StringTableFiles.h"
#include "shell/text/StringTables.h"
#include "tests/games/darez/DarezFixture.h"

namespace {

using namespace dareztest;

// Plays messages into a Capsa Darez room, lets frames run until the table settles, and then judges
// the result by the renderer's quad and glyph counts or by screen rectangles. Count checks take a
// baseline picture and compare it with another of the same table, so only what changed in between
// matters. Messages take effect through Deliver followed by Drain, and the frames after that give
// movements time to finish.
class DarezTableDrawTest : public DarezRoomTest {
 protected:
  // Wraps plain cards for the deal message; only stINFO is filled, the other fields keep their
  // defaults.
  static std::vector<st36_BCARD> Cards(const std::vector<stCARD>& cards) {
    std::vector<st36_BCARD> out;
    for (const stCARD& c : cards) {
      st36_BCARD b;
      b.stINFO = c;
      out.push_back(b);
    }
    return out;
  }
  // Renders the current scene once with a renderer of its own, so the counts belong to this
  // picture alone. A failed PNG write marks the test as failed but still returns the counts.
  static platform::render::RenderStats Draw(const std::string& file) {
    platform::render::SceneRenderer renderer;
    auto picture = renderer.Render();
    EXPECT_TRUE(platform::render::WritePng(picture, ::testing::TempDir() + "/" + file));
    return renderer.stats();
  }
};

TEST_F(DarezTableDrawTest, TheDealtCardsDrawAtTheSeatsAndOnTheArrangingScreen) {
  Enter();
  // The baseline is taken before the deal, so it holds the table and seats but no dealt hand.
  const auto empty = Draw("darez-empty.png");

  R_36_DIVIDE deal;
  deal.nDIVIDETIME = 3500;
  // Serial 1 is the own player and gets real faces; the other two get thirteen card backs, as a
  // client isn't shown their hands. Three hands of 13 make the 39 quads expected below.
  for (int serial : {0, 1, 3}) {
    st36_DIVIDEDATA user;
    user.stUSER.nSERIAL = serial;
    user.lCARDS = Cards(serial == 1 ? ValidHand() : std::vector<stCARD>(13, GameCardUtils::BackCard()));
    deal.lUSERS.push_back(user);
  }
  Deliver(R_36_DIVIDE::kId, deal);
  R_36_MODSTART start;
  start.nTIME = 30000;
  Drain();
  // The arranging phase starts only once the deal's "Card" actions have ended, or after 600 frames
  // at the latest, so the dealing and arranging movements don't mix.
  FramesUntil([] { return !Kelvane::ActionPlayer::IsPlaying("Card"); }, 600);
  Deliver(R_36_MODSTART::kId, start);
  Drain();
  Frames(40);
  // Thirteen cards at each of two seats and thirteen on the screen.
  EXPECT_GT(Draw("darez-arranging.png").quads, empty.quads + 39);

  // Reports the own hand as submitted, which takes the cards from the arranging screen back to the
  // seat. The count must still exceed the baseline by 39, so no hand may vanish on the way.
  R_36_SETJOKBO done;
  done.stUSER.nSERIAL = 1;
  Deliver(R_36_SETJOKBO::kId, done);
  Drain();
  Frames(90);
  EXPECT_GT(Draw("darez-submitted.png").quads, empty.quads + 39);
}

TEST_F(DarezTableDrawTest, EverySeatedPlayerShowsNickAndMoney) {
  Enter();
  Frames(30);
  // A seat without a player has an empty nick and is left out.
  const auto seated = ResourcePool::GetAll<GamePlayer>([](GamePlayer* p) { return !p->Nick().empty(); });
  ASSERT_EQ(seated.size(), 3u);  // ann, me and cid
  std::size_t letters = 0;
  for (GamePlayer* p : seated) {
    EXPECT_EQ(p->lbNickname->text, p->Nick());
    EXPECT_FALSE(p->lbHave->text.empty());
    // size() counts bytes, which matches the number of characters as long as nick and money are
    // plain ASCII.
    letters += p->lbNickname->text.size() + p->lbHave->text.size();
  }
  const auto shown = Draw("darez-seats.png");
  // Hiding the players removes their texts, so the glyph count must fall by at least the letters
  // counted above. A label with the right text that is never drawn would fail here.
  for (GamePlayer* p : seated) p->gameObject()->SetActive(false);
  const auto hidden = Draw("darez-no-seats.png");
  EXPECT_GE(shown.glyphs, hidden.glyphs + letters);
}

TEST_F(DarezTableDrawTest, TheCompleteButtonShowsItsText) {
  // The tables are filled and set to English before the table is entered, so its labels find their
  // text from the start.
  auto* strings = platform::GameObject::Create("StringTableManager")->AddComponent<StringTableManager>();
  strings->SetData(StringTableFiles::LoadDefaultTables());
  strings->ChangeLanguage(ELANGUAGE::ENGLISH);
  Enter();
  DealOwnHand(ValidHand());
  // The search includes inactive objects, so finding the screen doesn't prove it is showing; the
  // next check on the button's text does.
  auto* screen = platform::FindObjectOfType<DarezMyCardMod>(true);
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->completeButton->text->gameObject()->activeInHierarchy());
  EXPECT_EQ(screen->completeButton->text->text, "Complete");
}

// The tip button keeps off the special-hand banner, and the arranging timer's
// bar off the own seat's nick and money.
TEST_F(DarezTableDrawTest, TheTipButtonAndTheArrangingTimerCoverNoBannerOrMoney) {
  Enter();
  DealOwnHand(ValidHand());
  Frames(30);
  // A UI element's rectangle on the screen, or a world sprite's of the given size.
  const auto uiRect = [](platform::Component* c) {
    auto* rect = c->GetComponent<platform::RectTransform>();
    platform::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    const platform::Canvas* root = c->GetComponentInParent<platform::Canvas>(true)->rootCanvas();
    // An overlay canvas has its corners in screen pixels already and takes a null camera; for
    // other canvases the root's camera has to project them.
    const platform::Camera* camera =
        root->renderMode != platform::RenderMode::ScreenSpaceOverlay ? root->worldCamera.get() : nullptr;
    const platform::Vector2 a = platform::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
    const platform::Vector2 b = platform::RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
    // Corners 0 and 2 are diagonally opposite. Taking the minimum and maximum keeps width and
    // height positive even if the element is mirrored, which Overlaps relies on.
    return platform::Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
  };
  auto* screen = platform::FindObjectOfType<DarezMyCardMod>(true);
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->ModJokboImage);
  const platform::Vector3 at = screen->ModJokboImage->transform()->position();
  const platform::Vector3 half{15, 4, 0};  // the banner draws 30 by 8 units
  // The banner is a world sprite with no RectTransform, so its rectangle comes from its centre
  // plus and minus half its size, projected by the main camera. That puts it in the same screen
  // pixels as uiRect.
  const platform::Vector3 lo = platform::Camera::main()->WorldToScreenPoint(at - half);
  const platform::Vector3 hi = platform::Camera::main()->WorldToScreenPoint(at + half);
  const platform::Rect banner = platform::Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
  auto* tip = platform::FindObjectOfType<GameTip>(true);
  ASSERT_TRUE(tip && tip->tipButton);
  EXPECT_FALSE(uiRect(tip->tipButton.get()).Overlaps(banner)) << "the tip button lies on the special-hand banner";

  // The table has timers told apart by object name; if none matches, the pointer stays null and
  // the assertion stops the test.
  platform::Transform* timer = nullptr;
  for (DarezTimer* t : platform::FindObjectsOfType<DarezTimer>(true))
    if (t->gameObject()->name() == "DarezTimerPlayer") timer = t->transform();
  ASSERT_NE(timer, nullptr);
  GamePlayer* own = GamePlayer::Shown(0);
  ASSERT_NE(own, nullptr);
  // The background and the moving bar are checked separately, each against both the money and the
  // nick.
  for (platform::Transform* part : {timer->Find("Back"), timer->Find("Bar")}) {
    ASSERT_NE(part, nullptr);
    const platform::Rect bar = uiRect(part->gameObject()->GetComponent<platform::Image>());
    EXPECT_FALSE(bar.Overlaps(uiRect(own->lbHave.get()))) << "the timer runs through the own money";
    EXPECT_FALSE(bar.Overlaps(uiRect(own->lbNickname.get()))) << "the timer runs through the own nick";
  }
}

TEST_F(DarezTableDrawTest, TheInvitationListDrawsItsRows) {
  Enter();
  const auto empty = Draw("darez-table.png");
  // The three nicks have only 3 + 2 + 3 = 8 letters, so the 18 extra glyphs required below can't
  // come from the nicks alone; other row text has to be drawn too.
  R_36_INVITELIST list;
  for (const char* nick : {"bob", "cy", "dee"}) {
    st36_INVITEUSER u;
    u.szNICK = nick;
    u.stHAVEMONEY = stINT64::FromInt64(125000);
    list.lLIST.push_back(u);
  }
  Deliver(R_36_INVITELIST::kId, list);
  Drain();
  Frames(30);
  // Three rows of a guild, a nick and an amount.
  EXPECT_GT(Draw("darez-invite.png").glyphs, empty.glyphs + 3 * 6);
}

}  // namespace
