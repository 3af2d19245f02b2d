// The menu's leave and stand-up under their confirmation rules, the sound
// icon, a leaving seat handing back the jackpot portrait, and the chat
// balloons' offsets by table size.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "core/Config.h"
#include "platform/ui/RichText.h"
#include "shell/text/StringTables.h"
#include "table/TableSupport.h"
#include "shell/ui/UiBuild.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Graphic.h"
#include "table/widgets/GameChat.h"
#include "table/widgets/Jackpot.h"
#include "tests/games/holdem/HoldemFlowFixture.h"

namespace {

using namespace holdemtest;

// Drives the menu and the small guides of a table on which the player starts as a spectator, then
// checks what is shown and which requests reach the loopback peer. A room snapshot or a chair
// change seats the player where a test needs it, and SettleSeats must follow before the seats are
// used. Leaving and standing up either send their request at once or open a confirmation box,
// whose OnOk sends it. Request counts cover the whole test, so each expected number builds on the
// ones before it.
class HoldemMenuTest : public HoldemFlowTest {
 protected:
  void SetUp() override {
    HoldemFlowTest::SetUp();
    BuildHoldem(14);
  }
  static HoldemMenu* Menu() { return ResourceContainer::Get<HoldemMenu>("HoldemMenu"); }
  // Gives null both when no popup is open and when the top one is of another type.
  static GameMessagePopup* Box() {
    return dynamic_cast<GameMessagePopup*>(GamePopupManager::Top());
  }
  std::size_t Sent(std::int32_t id) { return RequestsOf(id).size(); }
};

constexpr auto kLeave = static_cast<std::int32_t>(COMMON_ID_PK::S_ID_OUTTOSESSIONROOM);
constexpr auto kStandUp = static_cast<std::int32_t>(HOLDEM_PK::S_38_REQ_STANDUP);

TEST_F(HoldemMenuTest, LeavingAsksFirstOnlyDuringAHandThePlayerPlaysWithOthers) {
  struct Case {
    const char* name;
    int step;
    std::vector<int> others;  // seated besides the own chair 0
    bool seated;
    bool playing;
    bool asks;
  };
  // The question needs every condition at once: an own seat, a part in the hand, another player,
  // and a step inside the hand. Steps 3 and 60 ask, while 2 and 75 do not.
  const Case cases[] = {
      {"before the blinds", 2, {3}, true, true, false},
      {"at the game's end", 75, {3}, true, true, false},
      {"alone at the table", 20, {}, true, true, false},
      {"watching", 20, {3, 5}, false, false, false},
      {"not in this hand", 20, {3}, true, false, false},
      {"playing the hand", 3, {3}, true, true, true},
      {"playing the payout", 60, {3}, true, true, true},
  };
  // Counts the leave requests of all cases so far, because the peer keeps the earlier ones.
  std::size_t leaves = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> seated = c.others;
    if (c.seated) seated.push_back(0);
    // For a spectator the own serial is -1, which matches no chair, so every listed chair gets
    // another player's nick.
    Send(Room(9, seated, c.seated ? 0 : -1));
    SettleSeats();
    SendStep(c.step);
    // Set after the room and step messages, so that handling them cannot change the mark before
    // OnExit reads it.
    if (c.seated) Marks(0)->bPlaying = c.playing;
    Menu()->OnExit();
    if (c.asks) {
      GameMessagePopup* box = Box();
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->title->text, STM::Get("INDO_HOLDEM_FOLDOUT_TITLE"));
      EXPECT_EQ(box->text->text, STM::Get("INDO_HOLDEM_FOLDOUT_MESSAGE"));
      EXPECT_EQ(Sent(kLeave), leaves) << "nothing is sent before the answer";
      box->OnOk();
    } else {
      EXPECT_EQ(Box(), nullptr);
    }
    // Both paths end in exactly one more request, sent either directly or by the box's OnOk.
    ++leaves;
    // The request travels over a connection, so the test has to wait for it. Pings are left out of
    // the count because they would end the wait too early.
    ASSERT_TRUE(peer.WaitUntil([&] { return NotPings(peer.Received()).size() >= leaves; }));
    EXPECT_EQ(Sent(kLeave), leaves);
    // An old box left open or still closing could be mistaken for a question in the next case.
    GamePopupManager::CloseAll();
    Frames(30);
  }
}

TEST_F(HoldemMenuTest, StandingUpAsksFirstOnlyDuringAHandTheOwnSeatPlays) {
  Send(Room(9, {0, 4}, 0));
  SettleSeats();
  SendStep(1);
  Menu()->OnChairUp();
  EXPECT_EQ(Box(), nullptr);
  ASSERT_TRUE(WaitRequests(1));
  EXPECT_EQ(Sent(kStandUp), 1u);

  // From here the step lies inside a hand, so only bPlaying decides whether the box opens.
  SendStep(30);
  Marks(0)->bPlaying = false;
  Menu()->OnChairUp();
  EXPECT_EQ(Box(), nullptr) << "the own seat sits this hand out";
  ASSERT_TRUE(WaitRequests(2));

  Marks(0)->bPlaying = true;
  Menu()->OnChairUp();
  GameMessagePopup* box = Box();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->title->text, STM::Get("INDO_HOLDEM_FOLDSTANDUP_TITLE"));
  // Still 2: opening the box sends nothing, and the third request comes from OnOk.
  EXPECT_EQ(Sent(kStandUp), 2u);
  box->OnOk();
  ASSERT_TRUE(WaitRequests(3));
  EXPECT_EQ(Sent(kStandUp), 3u);
}

TEST_F(HoldemMenuTest, TheSoundIconIsOffOnlyWithEffectsAndVoicesOff) {
  const std::tuple<int, int, bool> cases[] = {{0, 0, false}, {1, 0, true}, {0, 1, true}, {1, 1, true}};
  for (auto [eff, voice, on] : cases) {
    Config::setInt(CONFIGIDX::SOUND_EFF, eff);
    Config::setInt(CONFIGIDX::SOUND_VOICE, voice);
    // The icon is checked after SetMenu, so both settings must be written before the menu is
    // opened. Opening also shows closeRect, and closing hides it.
    Menu()->SetMenu(true);
    EXPECT_EQ(Menu()->soundIcon->sprite, on ? Menu()->onSoundSpr : Menu()->offSoundSpr) << eff << voice;
    EXPECT_TRUE(Shown(Menu()->closeRect));
    Menu()->SetMenu(false);
    EXPECT_FALSE(Shown(Menu()->closeRect));
  }
  // The slide follows the goal over the slide time.
  Menu()->OnOpen();
  Frames(20);
  EXPECT_NEAR(Menu()->menu.target->position().x, Menu()->menu.activePos->position().x, 1e-3f);
  Menu()->OnOpen();
  Frames(20);
  EXPECT_NEAR(Menu()->menu.target->position().x, Menu()->menu.inActivePos->position().x, 1e-3f);
}

// The open menu's shown rows stand one under the other, a row's pitch apart,
// and the panel ends with them: the rows hidden on this device (the guide of
// a game without pages, the setting the platform has not) leave no gap.
TEST_F(HoldemMenuTest, TheMenuPanelLeavesNoGapForAHiddenRow) {
  HoldemMenu* menu = Menu();
  ASSERT_NE(menu, nullptr);
  Frames(2);
  platform::GameObject* panel = menu->menu.target->gameObject();
  std::vector<float> ys;
  // Only active children with a Button count as rows, which leaves out hidden rows and any
  // decoration.
  for (const auto& child : panel->children())
    if (child->activeSelf() && child->GetComponent<platform::Button>())
      ys.push_back(child->GetComponent<platform::RectTransform>()->anchoredPosition().y);
  // Sorted from top to bottom, since the order of the children need not be their order on screen.
  std::sort(ys.begin(), ys.end(), std::greater<float>());
  ASSERT_GE(ys.size(), 3u);
  constexpr float kPitch = 52;  // a row and its gap
  const float height = panel->GetComponent<platform::RectTransform>()->sizeDelta().y;
  EXPECT_FLOAT_EQ(height, kPitch * static_cast<float>(ys.size())) << "the panel keeps room for a hidden row";
  // Rows are centred in their pitch. Four rows, for example, make a panel 208 high with rows at
  // 78, 26, -26 and -78.
  EXPECT_FLOAT_EQ(ys.front(), height / 2 - kPitch / 2);
  for (std::size_t i = 1; i < ys.size(); ++i) EXPECT_FLOAT_EQ(ys[i - 1] - ys[i], kPitch) << "a gap above row " << i;
}

TEST_F(HoldemMenuTest, ALeavingJackpotHolderHandsThePortraitBackBeforeSlidingOut) {
  Send(Room(9, {2, 6}));
  SettleSeats();
  JackpotData held;
  held.name = Nick(2);
  held.gold = 5000;
  held.roomIdx = 2;
  held.bMoveJackpot = true;
  JackpotPortrait* portrait = ResourcePool::Pop<JackpotPortrait>(held);
  // The portrait is made current by hand, so the leave handler finds seat 2 as the jackpot's
  // holder without a jackpot message.
  JackpotPortrait::current = portrait;
  ASSERT_EQ(portrait->nick->text, Nick(2));
  R_ID_OTHERPLAYERLEFT left;
  left.stOUT = User(2, Nick(2));
  Send(left);
  // Few enough frames that the seat is still sliding out, which shows that the portrait changes
  // hands before the seat is gone.
  Frames(3);
  JackpotPortrait* now = JackpotPortrait::current.get();
  ASSERT_NE(now, nullptr);
  // A different object takes over as the waiting portrait, with no gold, while the old one fades
  // out on its own.
  EXPECT_NE(now, portrait);
  EXPECT_EQ(now->_lGold, 0);
  EXPECT_FALSE(Shown(now->nick.get())) << "the waiting portrait has no name";
  if (platform::GameObject* place = table::RegisteredObject("Jackpot")) {
    EXPECT_NEAR(now->transform()->position().x, place->transform()->position().x, 1e-3f);
  }
  GamePlayer* leaving = GamePlayer::OfNick(Nick(2));
  ASSERT_NE(leaving, nullptr) << "the seat slides out for a second";
  SettleSeats();
  EXPECT_EQ(GamePlayer::OfNick(Nick(2)), nullptr);
  EXPECT_FALSE(Shown(portrait)) << "the old portrait faded back to its pool";

  // Another player's departure leaves the portrait alone.
  R_ID_OTHERPLAYERLEFT other;
  other.stOUT = User(6, Nick(6));
  Send(other);
  // Seat 6 does not hold the jackpot, so the very same object must still be current.
  EXPECT_EQ(JackpotPortrait::current.get(), now);
}

TEST_F(HoldemMenuTest, FiveChairRoomsDropTheSceneSetChatOffsets) {
  auto* chat = platform::FindObjectOfType<Common_Chat>(true);
  ASSERT_NE(chat, nullptr);
  for (int count : {9, 5}) {
    // Refilled for each room, so that both sizes start with two offsets and the result does not
    // depend on the order of the rooms.
    chat->offsetList = {ChatPosStoredData{1, {0, 10, 0}}, ChatPosStoredData{2, {0, -10, 0}}};
    Send(Room(count, {1}));
    EXPECT_EQ(chat->offsetList.size(), count == 9 ? 2u : 0u) << count;
  }
}

}  // namespace

namespace {

using namespace holdemtest;

class HoldemGuidesTest : public HoldemMenuTest {};

TEST_F(HoldemGuidesTest, TheOwnSeatPointerShowsFiveSecondsAndTheTipButtonThree) {
  Send(Room(9, {4}));
  // The player arrives by a chair change and not in the snapshot, because it is the arrival that
  // brings up the pointer.
  Send(SitDown("me", 2));
  SettleSeats();
  auto* you = ResourceContainer::Get<HoldemIsYou>("HoldemIsYou");
  ASSERT_NE(you, nullptr);
  EXPECT_TRUE(Shown(you->isYou.get())) << "the own arrival points at the own seat";
  EXPECT_EQ(you->nickName->text, "me");
  // It bounces just above the own seat at the bottom, not in the table's middle.
  GamePlayer* own = GamePlayer::Shown(0);
  ASSERT_NE(own, nullptr);
  // The pointer bounces, so its height is sampled at three moments and only has to stay within a
  // band above the seat.
  for (int frame = 0; frame < 3; ++frame) {
    const platform::Vector3 d = you->isYou->transform()->position() - own->transform()->position();
    EXPECT_NEAR(d.x, 0, 0.5f);
    EXPECT_GT(d.y, 5.0f);
    EXPECT_LT(d.y, 12.0f);
    Frames(20);
  }
  Frames(140);  // about 3.5 s of the 5
  EXPECT_TRUE(Shown(you->isYou.get()));
  EXPECT_LT(you->isYou->color.a, 0.5f) << "fading out";
  Frames(100);
  EXPECT_FALSE(Shown(you->isYou.get()));

  auto* tip = platform::FindObjectOfType<HoldemTip>(true);
  ASSERT_NE(tip, nullptr);
  tip->ShowTip();
  EXPECT_TRUE(Shown(tip->tip));
  // The three seconds end between the two checks: the tip is still up after 170 frames and gone
  // after 190.
  Frames(170);
  EXPECT_TRUE(Shown(tip->tip));
  Frames(20);
  EXPECT_FALSE(Shown(tip->tip)) << "gone after three seconds";
  tip->ShowTip();
  // Sending hides the tip at once, without waiting for its time to run out.
  tip->SendTip();
  EXPECT_FALSE(Shown(tip->tip));
  ASSERT_TRUE(WaitRequests(1));
  EXPECT_EQ(Requests().back().id, static_cast<std::int32_t>(COMMON_ID_PK::S_ID_REQ_SENDTO_TIP));
}

TEST_F(HoldemGuidesTest, AFillEndMarkerFollowsAHorizontalFillFromEitherSide) {
  platform::Image* bar = nullptr;
  // The block closes the build scope before any frame runs, with the marker's _target already set.
  HoldemRatioSubscriber* marker = nullptr;
  {
    platform::BuildScope scope;
    auto* canvas = platform::GameObject::Create("Canvas");
    canvas->AddComponent<platform::RectTransform>();
    bar = ui::ImageNode("Bar", canvas, ui::At(0.5f, 0.5f, 10, 5, 200, 20), "bar");
    bar->type = platform::ImageType::Filled;
    bar->fillMethod = platform::FillMethod::Horizontal;
    marker = ui::Node("Marker", canvas, ui::At(0.5f, 0.5f, 0, 0, 10, 10))->AddComponent<HoldemRatioSubscriber>();
    marker->_target = bar;
  }
  auto* at = marker->gameObject()->GetComponent<platform::RectTransform>();
  const float x0 = bar->gameObject()->GetComponent<platform::RectTransform>()->localPosition().x;
  // The bar is 200 wide and centred on x0. From origin 0 the end is at x0 - 100 + 200 * fill, so
  // 0.25 gives x0 - 50. Origin 1 fills from the right, and 0.25 gives x0 + 50.
  const std::tuple<int, float, float> cases[] = {{0, 0, x0 - 100}, {0, 0.25f, x0 - 50}, {0, 1, x0 + 100}, {1, 0.25f, x0 + 50}};
  for (auto [origin, fill, x] : cases) {
    bar->fillOrigin = origin;
    bar->SetFillAmount(fill);
    Frames(1);
    EXPECT_NEAR(at->anchoredPosition().x, x, 1e-3f) << origin << " " << fill;
  }
  bar->fillMethod = platform::FillMethod::Radial360;
  // The marker still stands at x0 + 50 from the last case. Read as a horizontal fill, 0.5 would
  // move it to x0, so a wrong reaction would show.
  bar->SetFillAmount(0.5f);
  const float before = at->anchoredPosition().x;
  Frames(1);
  EXPECT_EQ(at->anchoredPosition().x, before) << "other fills are ignored";
}

}  // namespace
