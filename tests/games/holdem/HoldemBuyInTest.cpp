// The buy-in popup (the amount shown is the amount sent, the shop path when
// the gold does not cover it), the auto-play switch and its settings popup.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/Config.h"
#include "dispatch/cSocketProcess.h"
#include "games/holdem/HoldemBuyIn.h"
#include "games/holdem/HoldemSendPK.h"
#include "platform/services/Prefs.h"
#include "platform/ui/Selectable.h"
#include "tests/games/holdem/HoldemTableFixture.h"
#include "wire/room/CommonIdMessages.h"

namespace {

using namespace holdemtest;

// Message ids as the room server receives them, compared with the id of a recorded message.
constexpr std::int32_t kBuyinSet = 380208;
constexpr std::int32_t kAutoInfo = 380224;
// This request serves as the end marker in SentUpToMarker, so a test that counts requests must not
// send it for another reason.
constexpr std::int32_t kChairUp = 380203;
constexpr auto kLeave = static_cast<std::int32_t>(COMMON_ID_PK::S_ID_OUTTOSESSIONROOM);
constexpr auto kAutoSet = static_cast<std::int32_t>(COMMON_ID_PK::S_ID_REQ_AUTOSET);

// Builds the room table and gives the tests a buy-in message, a freshly opened popup and the list
// of requests the server got. Most tests move the popup, compare its label with its amount, and
// then check the same figures on the server's side.
class HoldemBuyInTest : public HoldemTableTest {
 protected:
  void SetUp() override {
    HoldemTableTest::SetUp();
    // The switch is static, so a value left by an earlier test would otherwise carry over.
    HoldemAuto::isAuto = false;
    BuildHoldem(0, 100);
  }
  // The seat number 3 is fixed here and expected again in the buy-in request. The argument per is
  // the percentage the popup opens at.
  static R_38_BUYININFO Info(std::int64_t money, std::int64_t low, std::int64_t high, int per = 2, int again = 0) {
    R_38_BUYININFO i;
    i.nSIT_NO = 3;
    i.stMONEY = stINT64::FromInt64(money);
    i.stMIN_BUYIN = stINT64::FromInt64(low);
    i.stMAX_BUYIN = stINT64::FromInt64(high);
    i.nBUYIN_PER = per;
    i.nAUTOBUYIN = again;
    return i;
  }
  // Closes an open popup first, so a pointer from an earlier call must not be used afterwards.
  static HoldemBuyinInfo* Open(const R_38_BUYININFO& info) {
    GamePopupManager::Close<HoldemBuyinInfo>();
    return GamePopupManager::Open<HoldemBuyinInfo>(info, false);
  }
  // Joins the digits of the label, so "10,000" reads as 10000, and gives -1 for a label without
  // digits. It works for amounts written in full; a shortened "50.0K" would read as 500. In this
  // class the name hides the visibility helper Shown that the other fixtures use.
  static std::int64_t Shown(const HoldemBuyinInfo* popup) {
    std::string digits = popup->buyinGold->text;
    std::erase_if(digits, [](char ch) { return ch < '0' || ch > '9'; });
    return digits.empty() ? -1 : std::stoll(digits);
  }
  // Every request the room server has, up to a marker only the test sends.
  std::vector<testsupport::PeerMessage> SentUpToMarker() {
    // The marker is sent last, so once it has arrived the requests sent before it are there too.
    // That lets a test state that something was not sent, without waiting for a fixed time.
    HoldemSendPK::ChairUp();
    EXPECT_TRUE(peer.WaitUntil([&] {
      const auto all = NotPings(peer.Received());
      return std::any_of(all.begin(), all.end(), [](const auto& m) { return m.id == kChairUp; });
    }));
    std::vector<testsupport::PeerMessage> out;
    for (const auto& m : NotPings(peer.Received()))
      if (m.id != kChairUp) out.push_back(m);
    // Nothing is removed from the server's record, so the result goes back to the start of the
    // test.
    return out;
  }
};

TEST_F(HoldemBuyInTest, TheSliderRunsFromTwoToAHundredPercentInWholeHundreds) {
  HoldemBuyinInfo* popup = Open(Info(1'000'000, 10'000, 500'000));
  struct Case {
    float t;
    int per;
    std::int64_t amount;
  };
  // The percentage is 2 + 98 * t, cut to a whole number: 0.25 gives 26.5, so 26, and 26 % of
  // 500,000 is 130,000.
  const Case cases[] = {{0, 2, 10'000}, {1, 100, 500'000}, {0.5f, 51, 255'000}, {0.25f, 26, 130'000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    popup->OnSlide(c.t);
    EXPECT_EQ(popup->_currentPer, c.per);
    EXPECT_EQ(popup->_current, c.amount);
    EXPECT_EQ(popup->_current % 100, 0);
  }
}

TEST_F(HoldemBuyInTest, TheLabelShowsWhatOkSendsAtEverySliderPositionAndButton) {
  // Ranges with and without enough gold; the minimum 2 % of the maximum and not.
  const R_38_BUYININFO infos[] = {Info(1'000'000, 10'000, 500'000, 30), Info(300'000, 10'000, 500'000, 77),
                                  Info(5'000'000, 123'456, 1'234'567, 2), Info(150'000'000, 3'000'000, 150'000'000, 50)};
  // Filled in the order of the presses; the requests are matched to it by position.
  std::vector<std::pair<std::int64_t, std::int32_t>> want;  // amount, percentage
  auto confirm = [&](HoldemBuyinInfo* popup) {
    // Confirming more than the own gold would leave the room, and the later buy-ins would no
    // longer be sent.
    if (popup->_current > popup->_info.stMONEY.ToInt64()) return;  // the shop path, tested below
    // The label is read before OK is pressed, so the request is measured against what the player
    // saw.
    want.emplace_back(Shown(popup), popup->_currentPer);
    popup->OnOk();
  };
  // Each range is confirmed up to eight times: once as opened, five times by slider and twice by
  // button.
  for (const R_38_BUYININFO& info : infos) {
    confirm(Open(info));  // as opened
    for (float t : {0.0f, 0.13f, 0.5f, 0.77f, 1.0f}) {
      HoldemBuyinInfo* popup = Open(info);
      popup->slider->SetValue(t);
      confirm(popup);
    }
    for (bool max : {false, true}) {
      HoldemBuyinInfo* popup = Open(info);
      max ? popup->OnMax() : popup->OnMin();
      confirm(popup);
    }
  }
  // Of at most 4 * 8 = 32 presses some are skipped for lack of gold. This bound keeps the test
  // from passing with hardly anything compared.
  ASSERT_GT(want.size(), 20u);
  const auto sent = SentUpToMarker();
  ASSERT_EQ(sent.size(), want.size());
  for (std::size_t i = 0; i < sent.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(sent[i].id, kBuyinSet);
    const auto set = Read<S_38_REQ_BUYINSET>(sent[i]);
    EXPECT_EQ(set.nSIT_NO, 3);
    EXPECT_EQ(set.stBUYINMONEY.ToInt64(), want[i].first);
    EXPECT_EQ(set.nBUYIN_PER, want[i].second);
  }
}

// Whatever the slider, the buttons or the rounding to hundreds give, the amount
// stays within the table's bounds, in whole units, and the label follows it.
TEST_F(HoldemBuyInTest, TheAmountStaysWithinTheTablesBounds) {
  // kOpened presses nothing, so that row checks the amount the popup starts with.
  enum Move { kOpened, kMin, kMax };
  struct Case {
    std::int64_t money, low, high;
    int per;
    Move move;
    std::int64_t amount;
    const char* label;
  };
  // In the first two rows the minimum wins over the gold: the popup asks for one more than the
  // player has and the label turns to buying. With 653,276,926 the opening at 100 % keeps the
  // exact maximum, while the max button rounds down to 653,276,900, which is still above the
  // minimum.
  const Case cases[] = {
      // Gold one short of a table whose minimum is its maximum.
      {799'637'882, 799'637'883, 799'637'883, 2, kMax, 799'637'883, "T_BUY"},
      {799'637'882, 799'637'883, 799'637'883, 2, kMin, 799'637'883, "T_BUY"},
      // Single precision would open at 653,276,928, past the maximum.
      {653'276'926, 652'403'932, 653'276'926, 100, kOpened, 653'276'926, "T_OK"},
      {653'276'926, 652'403'932, 653'276'926, 2, kMax, 653'276'900, "T_OK"},
      // Rounding down to hundreds would fall below the minimum.
      {1'000'000, 10'050, 500'000, 2, kMin, 10'050, "T_OK"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.money) + " in " + std::to_string(c.low) + ".." + std::to_string(c.high) + " move " +
                 std::to_string(c.move));
    HoldemBuyinInfo* popup = Open(Info(c.money, c.low, c.high, c.per));
    if (c.move == kMin) popup->OnMin();
    if (c.move == kMax) popup->OnMax();
    EXPECT_EQ(popup->_current, c.amount);
    EXPECT_EQ(Shown(popup), c.amount);
    EXPECT_EQ(popup->ok->text, c.label);
    // The bounds are checked again along the slider. Where the minimum equals the maximum, the two
    // checks together allow a single amount.
    for (float t : {0.0f, 0.01f, 0.5f, 0.99f, 1.0f}) {
      popup->slider->SetValue(t);
      EXPECT_GE(popup->_current, c.low) << t;
      EXPECT_LE(popup->_current, c.high) << t;
    }
  }
}

TEST_F(HoldemBuyInTest, TheConfirmLabelTellsWhetherTheGoldCoversTheAmount) {
  struct Case {
    std::int64_t money;
    const char* label;
  };
  // Slider 0 asks for 10,000.
  for (const Case& c : {Case{10'000, "T_OK"}, Case{9'999, "T_BUY"}, Case{1'000'000, "T_OK"}}) {
    SCOPED_TRACE(c.money);
    // The popup opens at 60 %, which is 300,000 and more than the first row's gold. OnMin
    // therefore has to work out the label again and not keep the opening one.
    HoldemBuyinInfo* popup = Open(Info(c.money, 10'000, 500'000, 60));
    popup->OnMin();
    EXPECT_EQ(popup->ok->text, c.label);
  }
  // All the gold, when it is below the maximum: the max button shows and sends it.
  HoldemBuyinInfo* popup = Open(Info(123'456, 10'000, 500'000));
  // The gold is sent to the last unit here and not rounded to hundreds, so 123,456 stays 123,456.
  popup->OnMax();
  EXPECT_EQ(Shown(popup), 123'456);
  EXPECT_EQ(popup->ok->text, "T_OK");
  // Even the opening label follows the amount OK sends, not the share of the maximum.
  popup = Open(Info(1'000'000, 10'000, 500'000, 51));
  EXPECT_EQ(Shown(popup), popup->_current);
  EXPECT_EQ(popup->ok->text, "T_OK");
}

TEST_F(HoldemBuyInTest, OkWithTooLittleGoldTakesTheShopPathAndSendsNoBuyIn) {
  // The room connection is up: leave the room, the shop at the next login.
  HoldemBuyinInfo* popup = Open(Info(5'000, 10'000, 500'000, 50));
  popup->OnOk();
  EXPECT_TRUE(cSocketProcess::_bBookReqShop);
  EXPECT_FALSE(GamePopupManager::isOpen<HoldemBuyinInfo>());
  auto sent = SentUpToMarker();
  // The single request is the leave, which also proves that no buy-in went out.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].id, kLeave);
  // While the room still has to answer the leave, no scene is loaded yet.
  EXPECT_TRUE(loads.empty());

  // The room connection is down: straight to the lobby, nothing sent.
  cSocketProcess::_bBookReqShop = false;
  popup = Open(Info(5'000, 10'000, 500'000, 50));
  SubGameSocket::End();
  Frames(2);
  popup->OnOk();
  EXPECT_TRUE(cSocketProcess::_bBookReqShop);
  EXPECT_EQ(loads, std::vector<std::string>{"Lobby"});
}

TEST_F(HoldemBuyInTest, TheAutoSwitchAsksFirstAndStoppingAlwaysSendsTheFirstKeepAndStyle) {
  HoldemAuto* switcher = ResourceContainer::Get<HoldemAuto>();
  ASSERT_NE(switcher, nullptr);
  // While auto play runs, deactive is the object shown and active is hidden.
  switcher->OnAuto(true);
  EXPECT_FALSE(switcher->active->activeSelf());
  EXPECT_TRUE(switcher->deactive->activeSelf());
  // The click opens a question; the request goes out when the box is confirmed.
  switcher->OnOnClick();
  auto* box = dynamic_cast<GameMessagePopup*>(GamePopupManager::Top());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->title->text, "INDO_HOLDEM_AUTOCLOSE_TITLE");
  box->OnOk();
  switcher->OnAuto(false);
  EXPECT_TRUE(switcher->active->activeSelf());
  switcher->OnOffButtonClick();

  const auto sent = SentUpToMarker();
  // One request comes from confirming the box and one from OnOffButtonClick, which asks for the
  // auto settings and does not start auto play by itself.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].id, kAutoSet);
  // nAUTOSTATE 0, type 0, buy-in index 0, keep 41, style 45.
  EXPECT_EQ(std::vector<std::uint8_t>(sent[0].body.begin() + 4, sent[0].body.end()),
            (std::vector<std::uint8_t>{0, 0, 0, 41, 45}));
  EXPECT_EQ(sent[1].id, kAutoInfo);
}

TEST_F(HoldemBuyInTest, TheSettingsPopupStartsFromTheStoredChoicesAndSendsWhatIsChosen) {
  R_38_AUTOINFO info;
  // Buttons 39 to 41 carry the keep options' amounts, 42 keeps the seat; others are not shown.
  auto button = [](int index, std::int64_t money) {
    stBUTTONSET b;
    b.nINDEX = index;
    b.stMONEY = stINT64::FromInt64(money);
    return b;
  };
  // The entries are out of order and 40 is missing on purpose. The amounts must go by index, so 39
  // fills the first field, 41 the third and 42 the fourth, and the second stays empty.
  info.lBTNS = {button(39, 50'000), button(42, 0), button(41, 1'000'000), button(43, 7)};
  HoldemAutoPopup* popup = GamePopupManager::Open<HoldemAutoPopup>(info, false);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->buyInToggles[3]->isOn()) << "nothing stored: the last keep option";
  EXPECT_TRUE(popup->styleToggles[0]->isOn());
  EXPECT_EQ(popup->m_golds[0]->text, "50.0K");
  EXPECT_EQ(popup->m_golds[2]->text, "1.0M");
  EXPECT_EQ(popup->m_golds[1]->text, "");
  EXPECT_EQ(popup->m_golds[3]->text, "INDO_HOLDEM_NOSTAND");
  popup->styleToggles[2]->SetIsOn(true);
  EXPECT_EQ(popup->styleGuideText->text, "INDO_HOLDEM_AUTOSETTING_SYTLE_03");
  popup->buyInToggles[1]->SetIsOn(true);
  // Ok both stores the two choices and sends them.
  popup->Ok();
  EXPECT_EQ(platform::Prefs::GetInt("Holdem_BuyIn_Key", -1), 1);
  EXPECT_EQ(platform::Prefs::GetInt("Holdem_Style_Key", -1), 2);

  // Opened again with the same message, so the changed toggles can come only from the stored
  // choices.
  popup = GamePopupManager::Open<HoldemAutoPopup>(info, false);
  EXPECT_TRUE(popup->buyInToggles[1]->isOn()) << "the stored choice";
  EXPECT_TRUE(popup->styleToggles[2]->isOn());

  const auto sent = SentUpToMarker();
  // Opening the popup a second time sends nothing. In the body the choices are added to the first
  // keep, 41, and the first style, 45: option 1 gives 42 and style 2 gives 47.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].id, kAutoSet);
  EXPECT_EQ(std::vector<std::uint8_t>(sent[0].body.begin() + 4, sent[0].body.end()),
            (std::vector<std::uint8_t>{1, 0, 0, 42, 47}));
}

}  // namespace

namespace {

using namespace holdemtest;

// A table without seated players is enough here, since the options popup depends on the settings
// and the connection.
class HoldemOptionTest : public HoldemTableTest {
 protected:
  void SetUp() override {
    HoldemTableTest::SetUp();
    BuildHoldem(0, 100);
  }
};

TEST_F(HoldemOptionTest, TheOptionsFollowTheSettingsAndSendTheChosenVoiceWhenClosed) {
  // The settings must be in place before the popup opens, because it sets its buttons and toggles
  // from them at that point.
  Config::setInt(CONFIGIDX::SOUND_EFF, 1);
  Config::setInt(CONFIGIDX::SOUND_VOICE, 0);
  platform::Prefs::SetInt("VoiceIdx", 2);
  HoldemOption* option = GamePopupManager::Open<HoldemOption>(false);
  ASSERT_NE(option, nullptr);
  // The button of the current setting is the one that cannot be pressed, so sound on means that
  // soundOn is locked.
  EXPECT_FALSE(option->soundOn->interactable());
  EXPECT_TRUE(option->soundOff->interactable());
  EXPECT_TRUE(option->voiceOn->interactable());
  EXPECT_FALSE(option->voiceOff->interactable());
  EXPECT_TRUE(option->voiceToggles[2]->isOn());

  // The sound setting is stored at once and sends nothing; the voice goes out with the closing.
  option->SoundSet(false);
  EXPECT_EQ(Config::getInt(CONFIGIDX::SOUND_EFF), 0);
  EXPECT_TRUE(option->soundOn->interactable());
  option->voiceToggles[1]->SetIsOn(true);
  option->Close();
  // Gives the closing enough frames to finish before the stored voice is read.
  Frames(30);
  EXPECT_EQ(platform::Prefs::GetInt("VoiceIdx", -1), 1);
  ASSERT_TRUE(WaitRequests(1));
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].id, static_cast<std::int32_t>(COMMON_ID_PK::S_ID_SETVOICE));
  EXPECT_EQ(Read<S_ID_SETVOICE>(sent[0]).nVOICE, 1);
}

}  // namespace
