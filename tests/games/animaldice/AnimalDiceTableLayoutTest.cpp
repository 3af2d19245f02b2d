// The dice table as drawn: the dealer's dish and the betting-time balloon at
// the top of the table, clear of the places, and the table's texts and
// banner in the world (the seconds, the own totals on the places, the
// betting banner, the result's gold texts) each adding what it shows to the
// picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "games/animaldice/ADBettingTimeCounter.h"
#include "games/animaldice/ADChat.h"
#include "games/animaldice/ADChipBettingScene.h"
#include "games/animaldice/ADResult.h"
#include "games/animaldice/ADWorldView.h"
#include "games/animaldice/AnimalDiceSeats.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Physics.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Screen.h"
#include "table/TableScene.h"
#include "table/TableSupport.h"
#include "tests/games/animaldice/ChipFixture.h"

namespace {

using P = eADBetPlace;
using platform::Rect;
using platform::render::Surface;

// A box on the screen in pixels, y up.
struct Box {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool Overlaps(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
  bool Inside(const Box& o) const { return left >= o.left && right <= o.right && bottom >= o.bottom && top <= o.top; }
  float height() const { return top - bottom; }
};

std::string Describe(const Box& b) {
  return "[" + std::to_string(static_cast<int>(b.left)) + ", " + std::to_string(static_cast<int>(b.bottom)) + " .. " +
         std::to_string(static_cast<int>(b.right)) + ", " + std::to_string(static_cast<int>(b.top)) + "]";
}

// A world rectangle seen through the table's camera.
Box OnScreen(platform::Vector3 centre, platform::Vector2 size) {
  const platform::Camera* camera = platform::Camera::main();
  const platform::Vector3 lo = camera->WorldToScreenPoint({centre.x - size.x / 2, centre.y - size.y / 2, centre.z});
  const platform::Vector3 hi = camera->WorldToScreenPoint({centre.x + size.x / 2, centre.y + size.y / 2, centre.z});
  return {lo.x, lo.y, hi.x, hi.y};
}

// A widget of the overlay canvas: its corners are screen pixels.
Box OfWidget(platform::GameObject* o) {
  platform::Vector3 c[4];
  o->GetComponent<platform::RectTransform>()->GetWorldCorners(c);
  return {c[0].x, c[0].y, c[2].x, c[2].y};
}

// Where two pictures differ, y up; empty when they are the same.
std::optional<Box> Changed(const Surface& a, const Surface& b) {
  Box box{1e9f, 1e9f, -1e9f, -1e9f};
  bool any = false;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.GetPixel(x, y) != b.GetPixel(x, y)) {
        any = true;
        const float up = static_cast<float>(a.height() - 1 - y);
        box.left = std::min(box.left, static_cast<float>(x));
        box.right = std::max(box.right, static_cast<float>(x + 1));
        box.bottom = std::min(box.bottom, up);
        box.top = std::max(box.top, up + 1);
      }
  if (!any) return std::nullopt;
  return box;
}

class DiceTableLayoutTest : public dicetest::ChipTest {
 protected:
  // The table as the client builds it, with its world view, four players
  // seated and the chip values sent.
  void Build() {
    BuildWithWorldView();
    Seat(Chairs(4, 0));
    Send(ANIMALDICE_PK::R_42_BETBTN, Buttons(dicetest::kValues));
    Frames(2);
  }
  static Surface Draw() {
    platform::render::SceneRenderer renderer;
    return renderer.Render();
  }
  // What an object adds to the picture: drawn with it and without it.
  static std::optional<Box> AddedBy(platform::GameObject* o) {
    const Surface with = Draw();
    o->SetActive(false);
    const Surface without = Draw();
    o->SetActive(true);
    return Changed(with, without);
  }
  static std::vector<std::pair<std::string, Box>> Places() {
    std::vector<std::pair<std::string, Box>> out;
    for (const eADBetPlace place : animaldice::AllBetPlaces()) {
      ADBettingBoardTag* board = Manager()->GetBetBoard(place);
      auto* box = board->GetComponent<platform::BoxCollider2D>();
      out.emplace_back(board->gameObject()->name(), OnScreen(board->transform()->position(), box->size));
    }
    return out;
  }
  void Seconds(int n) {
    R_42_SEC sec;
    sec.nSEC = n;
    Send(ANIMALDICE_PK::R_42_SEC, sec);
  }
};

// The dish stands at the top of the table and the balloon beside it, both on
// no place and under no button of the table's top, and the balloon's seconds
// are drawn large inside it.
TEST_F(DiceTableLayoutTest, TheDishAndTheBalloonStandAtTheDealerClearOfThePlaces) {
  Build();
  platform::GameObject* dish = table::RegisteredObject("DishParent");
  ASSERT_NE(dish, nullptr);
  const Box dishBox = OfWidget(dish);
  ADBettingTimeCounter* counter = ADBettingTimeCounter::Find();
  ASSERT_NE(counter, nullptr);
  const Box balloon = OnScreen(counter->timerSprite->transform()->position(),
                               {animaldice::kBalloonSize, animaldice::kBalloonSize});
  const Box screen{0, 0, static_cast<float>(platform::Screen::width()), static_cast<float>(platform::Screen::height())};
  EXPECT_TRUE(dishBox.Inside(screen)) << Describe(dishBox);
  EXPECT_TRUE(balloon.Inside(screen)) << Describe(balloon);
  EXPECT_FALSE(balloon.Overlaps(dishBox)) << Describe(balloon) << " on the dish " << Describe(dishBox);
  for (const auto& [name, place] : Places()) {
    EXPECT_FALSE(dishBox.Overlaps(place)) << "the dish " << Describe(dishBox) << " covers " << name << " " << Describe(place);
    EXPECT_FALSE(balloon.Overlaps(place)) << "the balloon covers " << name;
  }
  for (const char* top : {"Canvas/TipButton", "Canvas/ADBoardTitle", "Canvas/MenuManager(Clone)/Menu"})
    if (platform::GameObject* widget = platform::GameObject::Find(top)) {
      EXPECT_FALSE(dishBox.Overlaps(OfWidget(widget))) << "the dish under " << top;
      EXPECT_FALSE(balloon.Overlaps(OfWidget(widget))) << "the balloon under " << top;
    }

  Seconds(12);
  Frames(3);
  platform::GameObject* text = counter->timerText->gameObject();
  ASSERT_EQ(counter->timerText->text, "12");
  const auto seconds = AddedBy(text);
  ASSERT_TRUE(seconds) << "the seconds are drawn";
  EXPECT_GE(seconds->height(), 24.0f) << "seconds a player reads at a glance: " << Describe(*seconds);
  EXPECT_TRUE(seconds->Inside(balloon)) << Describe(*seconds) << " in the balloon " << Describe(balloon);
  const auto picture = AddedBy(counter->timerSprite->gameObject());
  ASSERT_TRUE(picture) << "the balloon is drawn";
}

// Each of the table's world texts and its banner adds to the picture while it
// shows: the seconds, the own total on a place, the banner while it plays (and
// nothing once it has played) and a result's gold texts.
TEST_F(DiceTableLayoutTest, TheTablesTextsAndBannerAreDrawn) {
  Build();
  ADChipBettingManager* manager = Manager();

  Seconds(9);
  Frames(3);
  EXPECT_TRUE(AddedBy(ADBettingTimeCounter::Find()->timerText->gameObject())) << "the seconds";

  Send(ANIMALDICE_PK::R_42_BET, Broadcast({BetOf(0, P::_BET_ANIMAL_GE_MUL, 23, 200, 800)}));
  Frames(30);
  ADBettingBoardTag* board = manager->GetBetBoard(P::_BET_ANIMAL_GE_MUL);
  ASSERT_EQ(board->myBettingTotalText->text, "200");
  const auto total = AddedBy(board->myBetTotalTextObject.get());
  EXPECT_TRUE(total) << "the own total on the place";
  if (total) {
    EXPECT_GE(total->height(), 12.0f) << Describe(*total);
    const Box row = OnScreen(board->transform()->position(), board->GetComponent<platform::BoxCollider2D>()->size);
    EXPECT_TRUE(total->Inside(row)) << Describe(*total) << " on its place " << Describe(row);
  }

  manager->PlayBettingOpening();
  Frames(20);
  platform::GameObject* banner = manager->bettingOpenEndSpine->gameObject();
  EXPECT_TRUE(banner->activeInHierarchy());
  EXPECT_TRUE(AddedBy(banner)) << "the banner while it plays";
  Frames(120);
  EXPECT_FALSE(banner->activeInHierarchy()) << "the banner has played";

  R_42_RESULT result;
  result.nTIME = 4000;
  result.nVIEWTIME = 1000;
  st42_WINLOSE e;
  e.stUSER.nSERIAL = 2;
  e.nTABLEPOS = 10;
  e.stRESULTMONEY = stINT64::FromInt64(2500);
  e.stHAVEMONEY.stHAVEMONEY = stINT64::FromInt64(3500);
  result.lWINLOSE.push_back(e);
  Send(ANIMALDICE_PK::R_42_RESULT, result);
  Frames(3);
  ADResultGoldText* gold = nullptr;
  for (ADResultGoldText* t : platform::FindObjectsOfType<ADResultGoldText>())
    if (t->gameObject()->activeInHierarchy()) gold = t;
  ASSERT_NE(gold, nullptr);
  const auto shown = AddedBy(gold->gameObject());
  EXPECT_TRUE(shown) << "the gold text";
  if (shown) {
    EXPECT_GE(shown->height(), 18.0f) << Describe(*shown);
    const Box seat = OnScreen(GameUserPosition::At(animaldice::PositionOf(2, "test"))->userPos->position(), {16, 16});
    EXPECT_TRUE(shown->Overlaps(seat)) << "at the player's seat";
  }
}

}  // namespace

namespace {
class DiceBubbleLayoutTest : public dicetest::AnimalDiceTest {};

// Every seat's chat bubble of a full table lies inside the screen and under
// no button of the table's top.
TEST_F(DiceBubbleLayoutTest, EverySeatsBubbleLiesInsideTheScreen) {
  BuildDice(0);
  Seat(Chairs(11, 0));
  Frames(30);
  for (int serial = 0; serial < 11; ++serial) {
    R_ID_CHAT pk;
    pk.szMSGID = serial == 0 ? "me" : "p" + std::to_string(serial);
    pk.szMSG = "line of " + std::to_string(serial);
    Send(COMMON_ID_PK::R_ID_CHAT, pk);
  }
  Frames(45);
  const Box screen{0, 0, static_cast<float>(platform::Screen::width()), static_cast<float>(platform::Screen::height())};
  int shown = 0;
  for (ADGameChatItem* item : platform::FindObjectsOfType<ADGameChatItem>()) {
    if (!item->gameObject()->activeInHierarchy()) continue;
    ++shown;
    platform::Vector3 c[4];
    item->back->rectTransform()->GetWorldCorners(c);
    const platform::Camera* camera = platform::Camera::main();
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    for (const platform::Vector3& corner : c) {
      const platform::Vector3 at = camera->WorldToScreenPoint(corner);
      box.left = std::min(box.left, at.x);
      box.right = std::max(box.right, at.x);
      box.bottom = std::min(box.bottom, at.y);
      box.top = std::max(box.top, at.y);
    }
    SCOPED_TRACE(item->lbText->text);
    EXPECT_TRUE(box.Inside(screen)) << Describe(box);
    for (const char* top : {"Canvas/MenuManager(Clone)/Menu", "Canvas/TipButton"}) {
      if (platform::GameObject* widget = platform::GameObject::Find(top)) {
        EXPECT_FALSE(box.Overlaps(OfWidget(widget))) << Describe(box) << " under " << top;
      }
    }
  }
  EXPECT_EQ(shown, 11);
}
}  // namespace
