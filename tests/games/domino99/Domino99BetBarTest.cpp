// The Domino99 bet bar against the loopback room server: which request each
// slot sends on the own turn, out of turn and on the raise pad; the call
// amount after own and other raises; the button states of message 114; the
// booking marks of 390209.

#include <gtest/gtest.h>

#include <tuple>

#include "games/domino99/Domino99Sender.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "tests/games/domino99/Domino99Fixture.h"

namespace {

using Domino99::BTN_IDX_DOMINO99;
using Domino99::Domino99_ButtonSet;
using Domino99::Domino99_GameUi;
using Domino99::Domino99_Sender;

class Domino99BetBarTest : public d99test::Domino99TableTest {
 protected:
  static stBUTTONSET Btn(int index, int state, std::int64_t money = 0) {
    stBUTTONSET b;
    b.nINDEX = index;
    b.nSTATE = state;
    b.stMONEY = stINT64::FromInt64(money);
    return b;
  }
  void Buttons(std::vector<stBUTTONSET> buttons) {
    R_ID_BUTTONSET pk;
    pk.lBTNS = std::move(buttons);
    Deliver(static_cast<std::int32_t>(COMMON_ID_PK::R_ID_BUTTONSET), pk);
    Drain();
  }
  // The own turn: fold, check, call (with its amount) and raise usable.
  void OwnTurn(std::int64_t call) { Buttons({Btn(22, 1), Btn(23, 1), Btn(24, 1, call), Btn(25, 1)}); }
  static platform::Button* ButtonOf(int idx) {
    auto it = Bar()->btnDic.find(idx);
    return it == Bar()->btnDic.end() ? nullptr : it->second.button.get();
  }
  static std::string CallLabel(int idx) { return Bar()->btnDic.at(idx).callMoney->text; }
  // Every request up to the marker the test sends last.
  std::vector<testsupport::PeerMessage> RequestsUpToMarker() {
    Domino99_Sender::Req_StandUp();
    const auto marker = static_cast<std::int32_t>(DOMINO99_PK::S_39_REQ_STANDUP);
    EXPECT_TRUE(peer.WaitUntil([&] {
      auto all = NotPings(peer.Received());
      return !all.empty() && all.back().id == marker;
    }));
    auto all = NotPings(peer.Received());
    if (!all.empty()) all.pop_back();
    return all;
  }
};

TEST_F(Domino99BetBarTest, SlotsSendTurnBetsBookingsAndRaises) {
  BuildDomino99();
  // Turn presses: slot i sends 22 + i with the call amount; slot 4 sends nothing.
  for (int slot = 0; slot <= 4; ++slot) {
    OwnTurn(700);
    Bar()->ClickBetting(slot);
    if (slot < 4) {
      EXPECT_FALSE(ButtonOf(22)->gameObject()->activeSelf()) << "the bar closes after a turn bet";
    }
  }
  // Out of turn (the fold button hidden) the same slots book.
  Buttons({Btn(22, 0), Btn(23, 0), Btn(24, 0, 700), Btn(25, 0)});
  for (int slot : {0, 1, 2, 3, 4, 5, -1}) Bar()->ClickBetting(slot);
  // The raise pad: pot, x3, x5, and any other index the pot.
  for (int idx : {0, 1, 2, 5}) Bar()->ClickRaiseBetting(idx);

  using Sent = std::tuple<std::int32_t, int, std::int64_t>;
  const std::vector<Sent> want = {
      {390207, 22, 700}, {390207, 23, 700}, {390207, 24, 700}, {390207, 25, 700},
      {390208, 29, 0},   {390208, 31, 0},   {390208, 32, 0},   {390208, 30, 0}, {390208, 33, 0},
      {390207, 26, 700}, {390207, 27, 700}, {390207, 28, 700}, {390207, 26, 700},
  };
  std::vector<Sent> got;
  for (const auto& m : RequestsUpToMarker()) {
    if (m.id == 390207) {
      auto bet = Read<S_39_BETTING>(m);
      got.emplace_back(m.id, bet.nBTNIDX, bet.stBETMONEY.ToInt64());
    } else if (m.id == 390208) {
      got.emplace_back(m.id, Read<S_39_BET_BOOKING>(m).nBTNIDX, 0);
    } else {
      got.emplace_back(m.id, -1, 0);
    }
  }
  EXPECT_EQ(got, want);
}

TEST_F(Domino99BetBarTest, TheCallFollowsOwnAndOtherRaises) {
  BuildDomino99();
  Domino99_GameUi* bar = Bar();
  bar->SetCallMoney(2000, true);  // the own bet, total 2,000
  EXPECT_EQ(bar->callMoney, 0);
  bar->SetCallMoney(5000, false);  // another raises to a total of 5,000
  EXPECT_EQ(bar->callMoney, 3000);
  EXPECT_EQ(CallLabel(24), "3.0K");
  EXPECT_EQ(CallLabel(32), "3.0K");
  bar->SetCallMoney(1000, false);  // below the own total: no call
  EXPECT_EQ(bar->callMoney, 0);
  bar->SetCallMoney(5000, false);
  // A turn call sends the amount shown (114 names no call amount here).
  Buttons({Btn(22, 1)});
  bar->ClickBetting(2);
  auto sent = RequestsUpToMarker();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Read<S_39_BETTING>(sent[0]).stBETMONEY.ToInt64(), 3000);

  bar->SetRaiseMoney(1500);
  ASSERT_EQ(bar->raiseMoneyText.size(), 3u);
  EXPECT_EQ(bar->raiseMoneyText[0]->text, "1.5K");
  EXPECT_EQ(bar->raiseMoneyText[1]->text, "4.5K");
  EXPECT_EQ(bar->raiseMoneyText[2]->text, "7.5K");

  bar->Clear();
  EXPECT_EQ(bar->callMoney, 0);
  EXPECT_EQ(bar->betMoney, 0);
  EXPECT_EQ(CallLabel(24), "0K");
  EXPECT_EQ(bar->raiseMoneyText[0]->text, "");
  EXPECT_EQ(bar->_raiseState, -1);
  Buttons({Btn(24, 1, 0)});  // a call of 0 from the server
  EXPECT_EQ(CallLabel(24), "0");
  EXPECT_EQ(CallLabel(32), "0");
}

TEST_F(Domino99BetBarTest, MessageButtonStatesAreShownAndStored) {
  BuildDomino99();
  EXPECT_EQ(Domino99_ButtonSet::GetButtonState(22), -1);
  Buttons({Btn(22, 1), Btn(23, 2), Btn(24, 3, 900), Btn(40, 1)});
  EXPECT_TRUE(ButtonOf(22)->gameObject()->activeSelf());
  EXPECT_TRUE(ButtonOf(22)->interactable());
  EXPECT_TRUE(ButtonOf(23)->gameObject()->activeSelf());
  EXPECT_FALSE(ButtonOf(23)->interactable());
  EXPECT_FALSE(ButtonOf(24)->gameObject()->activeSelf());  // 3 hides, as 0
  EXPECT_EQ(Domino99_ButtonSet::GetButtonState(24), 0);
  EXPECT_EQ(Bar()->callMoney, 900);
  EXPECT_EQ(Domino99_ButtonSet::GetButtonState(40), 1);  // no button: only stored
  EXPECT_EQ(Domino99_ButtonSet::GetButtonState(41), -1);
  Buttons({Btn(22, 7)});  // an unknown state leaves the button as it is
  EXPECT_TRUE(ButtonOf(22)->gameObject()->activeSelf());
  EXPECT_EQ(Domino99_ButtonSet::GetButtonState(22), 7);

  // Disabled, every bar button rests at y -75; the booking ones hide, the others stay shown unusable.
  Buttons({Btn(29, 1), Btn(25, 1)});
  Bar()->SetDisableAllButton(false);
  EXPECT_FALSE(ButtonOf(29)->gameObject()->activeSelf());
  EXPECT_TRUE(ButtonOf(25)->gameObject()->activeSelf());
  EXPECT_FALSE(ButtonOf(25)->interactable());
  EXPECT_EQ(ButtonOf(25)->transform()->localPosition().y, -75.0f);
}

TEST_F(Domino99BetBarTest, BookingMarksFollowTheServer) {
  BuildDomino99();
  auto booked = [&](int btn, int on) {
    R_39_BET_BOOKING pk;
    pk.nBTNIDX = btn;
    pk.nISBOOKING = on;
    Deliver(static_cast<std::int32_t>(DOMINO99_PK::R_39_BET_BOOKING), pk);
    Drain();
    std::vector<int> marks;
    for (auto& [idx, info] : Bar()->btnDic)
      if (info.betBookingSign && info.betBookingSign->activeSelf()) marks.push_back(idx);
    return marks;
  };
  EXPECT_EQ(booked(31, 1), std::vector<int>{31});
  EXPECT_TRUE(Bar()->isBetBooking);
  auto ready = Bar()->btnDic.at(31).betBookingReadySpine->AnimationState().GetCurrent(0);
  ASSERT_TRUE(ready);
  EXPECT_TRUE(ready->Loop());  // the ready glow loops while booked
  EXPECT_EQ(booked(32, 1), std::vector<int>{32});
  EXPECT_EQ(booked(32, 0), std::vector<int>{});
  EXPECT_FALSE(Bar()->isBetBooking);
  EXPECT_EQ(booked(99, 1), std::vector<int>{});  // no such button
}

}  // namespace
