// Invitations at the Capsa Darez table against a loopback room server: the
// server's list filtered by the table minimum, the row choice and the
// invitation request's bytes.

#include <gtest/gtest.h>

#include "core/NumberUtil.h"
#include "games/darez/DarezInvite.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "tests/games/darez/DarezFixture.h"
#include "wire/room/CommonMessages.h"

namespace {

using namespace dareztest;

// Checks the invitation popup from the incoming list to the outgoing request. Each test enters the
// room with the table minimum, delivers a list through Open, reads the popup's rows and then
// presses its button; the request log tells whether anything left. The order matters: Enter
// supplies the minimum that the filter compares with, and Open must have run before a helper goes
// through Popup(), which finds the live popup anew on each call.
constexpr std::int64_t kMinimum = 1000;

st36_INVITEUSER User(const std::string& nick, std::int64_t money, const std::string& guild) {
  st36_INVITEUSER u;
  u.szNICK = nick;
  u.stHAVEMONEY = stINT64::FromInt64(money);
  u.szGDNAME = guild;
  return u;
}

R_36_INVITELIST ListOf(std::vector<st36_INVITEUSER> users) {
  R_36_INVITELIST list;
  list.lLIST = std::move(users);
  return list;
}

class DarezInviteTest : public DarezRoomTest {
 protected:
  void Open(std::vector<st36_INVITEUSER> users) {
    Deliver(R_36_INVITELIST::kId, ListOf(std::move(users)));
    Drain();
  }
  static Darez2InviteListManager* Popup() { return platform::FindObjectOfType<Darez2InviteListManager>(); }
  // Goes through Popup() unchecked, so a test first asserts that the popup exists. The order is
  // that of the list controller's data.
  static std::vector<std::string> Nicks() {
    std::vector<std::string> out;
    for (const auto& u : Popup()->listController->CellData()) out.push_back(u.szNICK);
    return out;
  }
  // Null when no row object holds the nick, as for a user the filter left out.
  static Darez2InviteUserItem* Row(const std::string& nick) {
    for (auto* row : platform::FindObjectsOfType<Darez2InviteUserItem>())
      if (row->_data.szNICK == nick) return row;
    return nullptr;
  }
  // Invokes the click event of the button whose object is named Invite, inactive children
  // included. If no object bears that name, nothing is pressed and no error is raised here.
  void PressOk() {
    for (auto* button : Popup()->gameObject()->GetComponentsInChildren<platform::Button>(true))
      if (button->gameObject()->name() == "Invite") button->onClick.Invoke();
    Frames(3);
  }
};

TEST_F(DarezInviteTest, TheListShowsWhoHoldsMoreThanTheMinimumAndInvitesTheLastRowPressed) {
  Enter("", kMinimum);
  Open({User("ann", kMinimum, "Aces"), User("bob", kMinimum + 1, ""), User("cy", 250000, "Club")});
  ASSERT_NE(Popup(), nullptr);
  EXPECT_FALSE(Popup()->noInviteTarget->activeSelf());
  EXPECT_EQ(Nicks(), (std::vector<std::string>{"bob", "cy"})) << "exactly the minimum is left out";

  Darez2InviteUserItem* bob = Row("bob");
  Darez2InviteUserItem* cy = Row("cy");
  ASSERT_NE(bob, nullptr);
  ASSERT_NE(cy, nullptr);
  EXPECT_EQ(bob->clanNameText->text, "-");
  // The expected text comes from the same formatter, so this checks the options the row passes,
  // not the formatter itself.
  EXPECT_EQ(bob->userHaveMoneyText->text, NumberUtil::ToStringWithKMB(kMinimum + 1, false, 3, false, false));
  EXPECT_EQ(cy->userNickNameText->text, "cy");
  EXPECT_EQ(cy->clanNameText->text, "Club");

  // A second list while the popup is open changes nothing.
  Open({User("dan", 900000, "")});
  // dan holds far more than the minimum, so his absence comes from the popup being open, not from
  // the filter.
  EXPECT_EQ(platform::FindObjectsOfType<Darez2InviteListManager>().size(), 1u);
  EXPECT_EQ(Nicks(), (std::vector<std::string>{"bob", "cy"}));

  // Two rows pressed one after the other: one row on, the second invited.
  bob->currentToggle->SetIsOn(true);
  cy->currentToggle->SetIsOn(true);
  EXPECT_FALSE(bob->currentToggle->isOn());
  EXPECT_TRUE(cy->currentImage->gameObject()->activeSelf());
  EXPECT_EQ(cy->currentImage->sprite, cy->currentToggle->spriteState.selectedSprite);
  // Counted just before the press, so requests made earlier in the test do not matter.
  const std::size_t before = Requests().size();
  PressOk();
  ASSERT_TRUE(WaitRequests(before + 1));
  const auto invites = RequestsOf(S_36_REQ_INVITEUSER::kId);
  ASSERT_EQ(invites.size(), 1u);
  // nIDX, then the nick as a 16-bit byte count and its bytes.
  const auto& body = invites[0].body;
  ASSERT_EQ(body.size(), 4u + 2u + 2u);
  EXPECT_EQ(std::vector<std::uint8_t>(body.begin() + 4, body.end()), (std::vector<std::uint8_t>{2, 0, 'c', 'y'}));
  EXPECT_EQ(Read<S_36_REQ_INVITEUSER>(invites[0]).szNICK, "cy");
  Frames(30);
  EXPECT_FALSE(GamePopupManager::isOpen<Darez2InviteListManager>());
}

TEST_F(DarezInviteTest, AnEmptyListShowsTheNoticeAndOkWithoutAChoiceSendsNothing) {
  // The notice depends on what the server sent, not on what the filter leaves: both cases end with
  // no rows.
  struct Case {
    std::vector<st36_INVITEUSER> users;
    bool notice;
  };
  const Case cases[] = {
      {{}, true},                                               // the server has nobody
      {{User("ann", kMinimum, ""), User("bob", 10, "")}, false},  // nobody above the minimum
  };
  Enter("", kMinimum);
  for (const Case& c : cases) {
    Open(c.users);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->noInviteTarget->activeSelf(), c.notice);
    EXPECT_TRUE(Popup()->listController->CellData().empty());
    const std::size_t before = Requests().size();
    PressOk();
    // The popup must be gone before the next case, since a list that arrives while it is open
    // changes nothing.
    Frames(30);
    EXPECT_FALSE(GamePopupManager::isOpen<Darez2InviteListManager>());
    EXPECT_EQ(Requests().size(), before);
  }
  EXPECT_TRUE(RequestsOf(S_36_REQ_INVITEUSER::kId).empty());
}

}  // namespace
