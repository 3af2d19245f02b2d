// The profile popup, its gold-send form, the gold guide and the invitation,
// against a loopback main peer; the form's arithmetic and the shared texts as
// tables of cases.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "core/ClientConfig.h"
#include "core/Config.h"
#include "core/Slang.h"
#include "shell/ui/UiBuild.h"
#include "lobby/social/PanelGiftHistory.h"
#include "lobby/social/PanelGoldSend.h"
#include "lobby/social/PanelInvitePopup.h"
#include "lobby/social/PanelPhotos.h"
#include "comm/web/cWWWManager.h"
#include "platform/services/Device.h"
#include "lobby/social/PanelUserInfo.h"
#include "lobby/social/SocialLinks.h"
#include "lobby/social/SocialText.h"
#include "lobby/social/SocialWiring.h"
#include "platform/services/Prefs.h"
#include "platform/ui/ScrollRect.h"
#include "shell/text/StringTables.h"
#include "tests/lobby/social/SocialFixture.h"
#include "wire/lobby/QuestMessages.h"
#include "wire/lobby/RoomListMessages.h"

namespace {

using namespace lobbytest;

// Checks the gold-send arithmetic, the shared text helpers and the gift dates as plain functions,
// then drives the social popups through a running scene. The arithmetic tests compare AddGoldStep
// with slower reference functions that state the same rule step by step. The popup tests follow
// one path: a server message is pushed, the popup it opens is looked up, its methods or buttons
// are called, and its labels and the requests that reached the peer are read back. Config, Prefs,
// the word filter and the URL list are static and outlive a popup, so tests that change them often
// put them back at the end.
TEST(GoldSendMathTest, CapAndFeeInSinglePrecision) {
  struct Case {
    std::int64_t mygold, maxMoney;
    std::int32_t fee;
    std::int64_t current, press;
    std::int64_t amount, commission;
    bool changed;
  };
  // Rates are thousandths of a percent, so 5500 is 5.5 %. Second row: 1,000,000 / 1.055 is
  // 947,867.3, cut to 947,867, and the fee of 52,132.7 is cut to 52,132; together they make
  // 999,999. Rate 0 row: 123,456,789 has no exact float and becomes 123,456,792, three more than
  // the balance, so the amount has to be corrected down by three.
  const Case cases[] = {
      {1'000'000, 10'000'000, 5000, 0, 1'000'000, 952'381, 47'619, true},  // quotient rounds up to the balance
      {1'000'000, 10'000'000, 5500, 0, 1'000'000, 947'867, 52'132, true},
      {1'000'000, 10'000'000, 5000, 952'381, 1'000'000, 952'381, 0, false},  // at the cap: nothing moves
      {1'000'000, 300'000, 5000, 0, 1'000'000, 300'000, 15'000, true},       // the per-send cap
      {1'000'000, 10'000'000, 5000, 0, 100'000, 100'000, 5'000, true},
      {123'456'789, 1'000'000'000, 0, 0, 1'000'000'000, 123'456'789, 0, true},  // rate 0 ends at the balance
      {0, 10'000'000, 5000, 0, 1'000, 0, 0, false},
  };
  for (const Case& c : cases) {
    const GoldSendStep step = AddGoldStep(c.mygold, c.maxMoney, c.fee, c.current, c.press);
    EXPECT_EQ(step.amount, c.amount) << c.mygold << " rate " << c.fee;
    EXPECT_EQ(step.changed, c.changed) << c.mygold << " rate " << c.fee;
    // The fee is compared only when the press moved the amount; the rows that change nothing carry
    // 0 as a placeholder for it.
    if (c.changed) {
      EXPECT_EQ(step.fee, c.commission) << c.mygold << " rate " << c.fee;
      EXPECT_LE(step.amount + step.fee, c.mygold);
    }
  }
  // The rate is shown in percent without trailing zeros: 5000 gives "5" and 2500 gives "2.5".
  EXPECT_EQ(FeeRateText(5000), "5");
  EXPECT_EQ(FeeRateText(5500), "5.5");
  EXPECT_EQ(FeeRateText(2500), "2.5");
  EXPECT_EQ(FeeRateText(0), "0");
}

// The form's cap as the rule states it: the single-precision quotient, truncated.
std::int64_t GoldSendCap(std::int64_t mygold, std::int64_t maxMoney, std::int32_t feeRate) {
  // The float type is part of the rule. In double precision 1,000,000 at 5 % would give 952,380.95
  // and truncate to 952,380, while the float quotient is exactly 952,381.
  const float r = static_cast<float>(feeRate) / 1000.0f;
  const float quotient = static_cast<float>(mygold) / ((r + 100.0f) / 100.0f);
  // Only NaN differs from itself. It arises from 0 / 0: a balance of 0 at rate -100,000, where the
  // divisor (-100 + 100) / 100 is 0.
  if (quotient != quotient) return std::min<std::int64_t>(0, maxMoney);
  // Converting a float outside the 64-bit range to an integer is undefined in C++, so both ends
  // are tested before the cast. The limit 9.2e18 lies just inside 2^63, which is about 9.223e18. A
  // negative balance divided by 0 gives minus infinity and ends here; a positive one gives plus
  // infinity and falls to maxMoney below.
  if (quotient <= -9.2e18f) return std::numeric_limits<std::int64_t>::min();
  return std::min(quotient >= 9.2e18f ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(quotient),
                  maxMoney);
}

// Held inside the 64-bit range, as the form holds it.
std::int64_t GoldSendFee(std::int32_t feeRate, std::int64_t amount) {
  // The order of the operations matters, because every step rounds to a float: rate to percent,
  // times the amount, then divided by 100. Regrouping them could move the truncated result by a
  // unit or more. At rate 5500, 947,867 gives 52,132.
  const float fee = static_cast<float>(feeRate) / 1000.0f * static_cast<float>(amount) / 100.0f;
  if (fee <= -9.2e18f) return std::numeric_limits<std::int64_t>::min();
  if (fee >= 9.2e18f) return std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(fee);
}

// The form's correction as the rule states it, one unit at a time from
// `amount`; none when it would take more than `budget` steps.
std::optional<GoldSendStep> CorrectOneByOne(std::int64_t mygold, std::int32_t feeRate, std::int64_t amount,
                                            std::int64_t budget) {
  std::int64_t fee = GoldSendFee(feeRate, amount);
  // The fee is worked out again for each lowered amount, as it shrinks along with it. The loop
  // condition comes before the budget test, so a correction that needs exactly `budget` steps
  // still succeeds. From 123,456,792 at rate 0 and a balance of 123,456,789 it takes three.
  for (; amount > 0 && amount + fee > mygold; fee = GoldSendFee(feeRate, --amount))
    if (budget-- == 0) return std::nullopt;
  return GoldSendStep{amount, fee, true};
}

TEST(GoldSendMathTest, LargeBalancesCorrectInBoundedWork) {
  // Balances with uneven digits from a thousand to the largest a money
  // record carries, each at the record's largest cap and press.
  std::vector<std::int64_t> balances;
  // Growing by an uneven factor gives about sixty balances, most of which have no exact float once
  // they pass 2^24, so the quotient is rounded both up and down.
  for (double b = 1'000; b < 2.1e17; b *= 1.731) balances.push_back(static_cast<std::int64_t>(b));
  // 16,777,217 is 2^24 + 1, the first whole number a float cannot hold; it rounds to 16,777,216.
  // The round powers of ten and the upper limit are added because the growing series does not land
  // on them.
  for (std::int64_t b : {std::int64_t{16'777'217}, std::int64_t{1'000'000'000'007}, std::int64_t{10'000'000'000'000'000},
                         std::int64_t{100'000'000'000'000'000}, std::int64_t{200'000'000'000'000'000}, wire::kMoneyMax})
    balances.push_back(b);
  int exact = 0, corrected = 0;
  for (std::int32_t rate : {0, 1, 2500, 5000, 5500, 10000, 33333}) {
    for (std::int64_t mygold : balances) {
      SCOPED_TRACE(testing::Message() << mygold << " at rate " << rate);
      const std::int64_t cap = GoldSendCap(mygold, wire::kMoneyMax, rate);
      // Starting from 0 with the largest press means the cap and the balance decide the result,
      // not the button's value.
      const GoldSendStep step = AddGoldStep(mygold, wire::kMoneyMax, rate, 0, wire::kMoneyMax);
      ASSERT_GT(step.amount, 0);
      ASSERT_LE(step.amount, cap);
      EXPECT_EQ(step.fee, GoldSendFee(rate, step.amount));
      EXPECT_LE(step.amount + step.fee, mygold) << "the balance pays amount and fee";
      // Below the cap the amount was corrected, and it has to be the first payable one counted
      // down from the cap, so the next higher unit must cost more than the balance. At the cap
      // itself this does not apply, since one more is barred by the cap.
      if (step.amount < cap) {
        EXPECT_GT(step.amount + 1 + GoldSendFee(rate, step.amount + 1), mygold) << "one more would not be paid";
      }
      // Where the rule's single corrections end in reasonable time, the
      // result is the same to the unit.
      if (auto slow = CorrectOneByOne(mygold, rate, cap, 300'000)) {
        EXPECT_EQ(step.amount, slow->amount);
        EXPECT_EQ(step.fee, slow->fee);
        ++exact;
        // A second run with a budget of 1,000 that finds nothing marks a balance needing more than
        // a thousand single steps, where a plain countdown would be slow.
        if (!CorrectOneByOne(mygold, rate, cap, 1'000)) ++corrected;
      }
    }
  }
  // The comparison above is skipped whenever the reference runs out of budget. These two counters
  // keep the test from passing with hardly anything compared.
  EXPECT_GT(exact, 100) << "most balances are compared with the one-by-one rule";
  EXPECT_GT(corrected, 10) << "many of them after more than a thousand single corrections";
}

// The form's correction run by run from `amount` (each run of amounts that
// share one single-precision value shares one fee); none after `budget` runs.
std::optional<std::int64_t> CorrectRunByRun(std::int64_t mygold, std::int32_t feeRate, std::int64_t amount,
                                            std::int64_t budget) {
  // An amount and the float it rounds to decide the fee, so whole runs of amounts can be handled
  // at once. Near 2e17 neighbouring floats lie 2^34 apart, which makes a unit-by-unit countdown
  // hopeless there.
  for (; amount > 0; --budget) {
    if (budget == 0) return std::nullopt;
    const std::int64_t fee = GoldSendFee(feeRate, amount);
    // The fee may sit at either end of the 64-bit range, where adding the amount or subtracting
    // from the balance would overflow, so the sums are made in 128 bits.
    if (__int128{amount} + fee <= mygold) return amount;
    const float f = static_cast<float>(amount);
    std::int64_t first = amount;  // the run's first amount: halve the distance to the float below
    // Steps from 2^40 down to 1 add up to more than the longest run of equal floats at these
    // sizes, so the search reaches the run's start. From 123,456,792 the steps 2 and 1 are taken
    // and give 123,456,789; one lower already rounds to 123,456,784.
    for (std::int64_t step = std::int64_t{1} << 40; step > 0; step /= 2)
      if (first - step >= 1 && static_cast<float>(first - step) == f) first -= step;
    // Within the run the fee is fixed, so the best payable amount is balance minus fee, provided
    // it lies in the run. It is below `amount`, because `amount` itself was not payable, and so
    // fits 64 bits again. With a balance of 123,456,789 and fee 0 it equals the run's first amount
    // and is returned.
    if (__int128{mygold} - fee >= first) return static_cast<std::int64_t>(__int128{mygold} - fee);
    // Nothing in this run pays, so the search goes on with the last amount of the run below, which
    // has its own fee.
    amount = first - 1;
  }
  return 0;
}

// Negative balances and rates down to the lowest a form carries (below -100 %
// a negative balance divides into a positive cap that no amount may pay):
// every press ends after a bounded number of tries, at 0 or at an amount the
// balance pays, and where the run-by-run rule ends it is the same amount.
TEST(GoldSendMathTest, NegativeBalancesAndRatesEndInBoundedWork) {
  // The rates close in on -100,000, which is -100 %: there the divisor is 0, just above it is
  // positive and just below it is negative. The two ends of the 32-bit range give the largest fees
  // in either direction.
  const std::int32_t rates[] = {std::numeric_limits<std::int32_t>::min(), -1'000'000, -200'000, -100'001, -100'000,
                                -99'999, -50'000, -1, 0, 5'000, std::numeric_limits<std::int32_t>::max()};
  const std::int64_t balances[] = {wire::kMoneyMin, -214'700'000'000'000'000, -1'000'000'000'000, -882'965, -51, -1,
                                   0, 1, 1'000'000, 123'456'789'012, wire::kMoneyMax};
  // With the two smaller caps the correction often starts at maxMoney and not at the quotient, so
  // both starting points are covered.
  const std::int64_t caps[] = {wire::kMoneyMax, 10'000'000'000'000, 5'000'000};
  int compared = 0, paid = 0;
  for (std::int32_t rate : rates) {
    for (std::int64_t mygold : balances) {
      for (std::int64_t maxMoney : caps) {
        SCOPED_TRACE(testing::Message() << mygold << " at rate " << rate << " cap " << maxMoney);
        std::int64_t looked = 0;
        const GoldSendStep step = AddGoldStep(mygold, maxMoney, rate, 0, wire::kMoneyMax, &looked);
        // AddGoldStep reports through `looked` how much searching it did. Bounding that count,
        // here by 1,048,576, is steadier than measuring time.
        ASSERT_LE(looked, 1 << 20);
        const std::int64_t start = GoldSendCap(mygold, maxMoney, rate);
        // A start of 0 or less is returned as it is, even when negative: a balance of -51 at rate
        // 0 gives the amount -51. There is no fee to compare in that case.
        if (start <= 0) {
          EXPECT_EQ(step.amount, start) << "nothing to correct";
          continue;
        }
        ASSERT_GE(step.amount, 0);
        ASSERT_LE(step.amount, start);
        EXPECT_EQ(step.fee, GoldSendFee(rate, step.amount));
        // An amount of 0 means that nothing could be paid. The balance check is left out for it,
        // because a negative balance does not cover even 0.
        if (step.amount > 0) {
          EXPECT_LE(__int128{step.amount} + step.fee, mygold) << "the balance pays amount and fee";
          ++paid;
        }
        if (auto slow = CorrectRunByRun(mygold, rate, start, 100'000)) {
          EXPECT_EQ(step.amount, *slow);
          ++compared;
        }
      }
    }
  }
  EXPECT_GT(compared, 100) << "most presses are compared with the run-by-run rule";
  EXPECT_GT(paid, 90) << "many of them pay an amount";
  // The largest cap a negative balance yields, at the lowest rate: no amount pays.
  const GoldSendStep none =
      AddGoldStep(-214'700'000'000'000'000, wire::kMoneyMax, std::numeric_limits<std::int32_t>::min(), 0, wire::kMoneyMax);
  EXPECT_EQ(none.amount, 0);
  EXPECT_EQ(none.fee, 0);
  EXPECT_TRUE(none.changed);
}

TEST(SocialTextTest, GuildLineNickCutAndBrackets) {
  st00_GUILD guild;
  // A guild record left at its defaults counts as no guild.
  EXPECT_FALSE(social::MakeGuildLine(guild, 15).hasGuild);
  guild.szGD_NAME = "Red<b>";
  guild.szICON_IDX = "1";
  guild.nMEMBERTYPE = 3;
  const social::GuildLine line = social::MakeGuildLine(guild, 15);
  EXPECT_TRUE(line.isMaster);
  // The icon index counts from 1 and the sprite names from 0, so "1" becomes icon_0. The 15 passed
  // in is the markup size of the icon. The guild's name goes through RichLiteral, so that its
  // "<b>" is shown and not read as a tag.
  EXPECT_EQ(line.text, "<size=15><sprite name=icon_0></size>" + platform::RichLiteral("Red<b>"));
  guild.szICON_IDX = "x1";
  EXPECT_EQ(social::MakeGuildLine(guild, 15).text, platform::RichLiteral("Red<b>")) << "no icon for a non-number";

  EXPECT_EQ(social::ShortNick("abcdef"), "abcdef");
  // Six characters are kept and the dots are added after them; a nick of exactly six stays whole.
  EXPECT_EQ(social::ShortNick("abcdefg"), "abcdef...");
  EXPECT_EQ(social::Unbracket("[a]<b>"), "(a)(b)");
  EXPECT_EQ(social::NickLine("m<i>", true), "<sprite name=\"master\">" + platform::RichLiteral("m<i>"));

  // A band covers ten levels and the last one is open: 99 / 10 gives 9, 100 gives 10, and 250
  // stays at 10.
  const std::pair<int, std::size_t> bands[] = {{0, 0}, {9, 0}, {10, 1}, {99, 9}, {100, 10}, {250, 10}};
  for (auto [level, band] : bands) EXPECT_EQ(PanelUserInfo::BonusBand(level), band) << level;
}

TEST_F(SocialPanelTest, OwnAndOtherProfilesShowTheirOwnObjects) {
  PanelUserInfo* own = Open(Profile(1));
  ASSERT_NE(own, nullptr);
  for (auto& o : own->myInfoObjs) EXPECT_TRUE(o->activeSelf());
  for (auto& o : own->otherUserObjs) EXPECT_FALSE(o->activeSelf());
  EXPECT_FALSE(own->ifStatusMsg->readOnly);
  EXPECT_EQ(own->lbStatusMsg->text, "hello");
  // Gold is grouped by thousands, while the like count 1234 below is shown without a separator.
  EXPECT_EQ(own->lbGold->text, "1,234,567");
  EXPECT_EQ(own->l_LikeList[0]->text, "1234");
  EXPECT_EQ(own->guildNameForOther->text, STM::Get("T_GUILD_USERINFO_NOCLAN"));
  // Closing is the moment at which a changed profile is sent, so the popup has to close before the
  // absence of a request means anything.
  pm->Close();
  Frames(30);
  EXPECT_TRUE(Sent(S_00_REQ_SETSTATUSMSG01::kId).empty()) << "an unchanged profile sends nothing on close";

  R_00_SHOW_USERINFO_FRAME02 m = Profile(0);
  m.stGD.szGD_NAME = "Guild";
  m.stGD.szICON_IDX = "3";
  m.stGD.nMEMBERTYPE = 3;
  // With these join values the apply button is visible but cannot be pressed. The guild button
  // test further down uses the same nTYPE with nSTATE 1, and there the press goes through.
  m.stJOIN.nTYPE = 114;
  m.stJOIN.nSTATE = 2;
  PanelUserInfo* other = Open(m);
  ASSERT_NE(other, nullptr);
  for (auto& o : other->myInfoObjs) EXPECT_FALSE(o->activeSelf());
  for (auto& o : other->otherUserObjs) EXPECT_TRUE(o->activeSelf());
  EXPECT_TRUE(other->ifStatusMsg->readOnly);
  // Member type 3 puts the master sprite before the nick, and the nick's own brackets stay
  // literal.
  EXPECT_EQ(other->lbNick->text, "<sprite name=\"master\">" + platform::RichLiteral("other<b>"));
  EXPECT_EQ(other->guildNameForOther->text, "<size=15><sprite name=icon_2></size>Guild");
  EXPECT_TRUE(other->btGuildApply->gameObject()->activeSelf());
  EXPECT_FALSE(other->btGuildApply->interactable());
  EXPECT_FALSE(other->btGuildInvite->gameObject()->activeSelf());
}

TEST_F(SocialPanelTest, VoiceChangeAloneSendsTheUnchangedMessageWithTheNewSex) {
  PanelUserInfo* own = Open(Profile(1));
  ASSERT_NE(own, nullptr);
  // The status text is left alone here. One request carries both the text and the sex, so a change
  // of either has to send the other with its current value.
  own->OnVoice(1);
  pm->Close();
  Frames(30);
  const auto sent = ReadRequest<S_00_REQ_SETSTATUSMSG01>(WaitSent(S_00_REQ_SETSTATUSMSG01::kId));
  EXPECT_EQ(sent.szSTATUSMSG, "hello");
  EXPECT_EQ(sent.nSEX, 1);
}

TEST_F(SocialPanelTest, LanguageHintShowsOnTheFirstTenOpeningsOnly) {
  // The openings are counted in Prefs under a key that ends in the login id, so each account has
  // its own count. Setting it to 9 stands for nine earlier openings.
  const std::string key = "Language_Option_Move_Popup_Show" + Config::getString(CONFIGIDX::LOGIN_ID);
  platform::Prefs::SetInt(key, 9);
  PanelUserInfo* own = Open(Profile(1));
  ASSERT_NE(own, nullptr);
  Frames(12);
  EXPECT_TRUE(own->LanguageOptioneMoveMessage->activeSelf()) << "the 10th opening";
  pm->Close();
  Frames(30);
  own = Open(Profile(1));
  ASSERT_NE(own, nullptr);
  Frames(12);
  EXPECT_FALSE(own->LanguageOptioneMoveMessage->activeSelf()) << "never the 11th";
  // The count stops at 10 and does not grow with later openings.
  EXPECT_EQ(platform::Prefs::GetInt(key), 10);
}

TEST_F(SocialPanelTest, BlockedPlayerAddFriendAsksAndUnblocksFirst) {
  R_00_SHOW_USERINFO_FRAME02 m = Profile(0);
  m.nISBLOCKEDUSER = 1;
  PanelUserInfo* other = Open(m);
  ASSERT_NE(other, nullptr);
  EXPECT_TRUE(other->btnOtherAddFriend->interactable()) << "a blocked player can be added again";
  EXPECT_FALSE(other->btnOtherBlock->interactable());

  // Adding a blocked player first asks in a message popup. The answer "no" is tried first, while
  // neither request has been sent yet, so that both lists can be expected empty.
  other->OtherAddFriend();
  ASSERT_TRUE(Until([this] { return pm->IsOpen("MessagePopup"); }));
  pm->FindPopup("MessagePopup")->GetComponent<PanelMessagePopup>()->OnNo();
  Frames(30);
  EXPECT_TRUE(Sent(S_00_REQ_UNBLOCKFRIEND01::kId).empty());
  EXPECT_TRUE(Sent(S_00_REQ_ADDFRIEND01::kId).empty()) << "no sends nothing";

  other->OtherAddFriend();
  ASSERT_TRUE(Until([this] { return pm->IsOpen("MessagePopup"); }));
  pm->FindPopup("MessagePopup")->GetComponent<PanelMessagePopup>()->OnOk();
  EXPECT_EQ(ReadRequest<S_00_REQ_ADDFRIEND01>(WaitSent(S_00_REQ_ADDFRIEND01::kId)).szNICK, "other<b>");
  const auto all = peer->Received();
  // Both positions start past the end. A missing unblock therefore stays at all.size() and fails
  // the comparison below, since addAt cannot be greater.
  std::size_t unblockAt = all.size(), addAt = all.size();
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i].id == S_00_REQ_UNBLOCKFRIEND01::kId && unblockAt == all.size()) unblockAt = i;
    if (all[i].id == S_00_REQ_ADDFRIEND01::kId) addAt = i;
  }
  EXPECT_LT(unblockAt, addAt) << "the unblock goes first";

  // The server's confirmations move the two buttons.
  R_00_SUCC_USERBLOCK01 blocked;
  blocked.szNICK = "other<b>";
  Push(blocked);
  EXPECT_TRUE(other->btnOtherAddFriend->interactable());
  EXPECT_FALSE(other->btnOtherBlock->interactable());
  R_00_REF_DELBLOCKFRIEND01 unblocked;
  unblocked.szNICK = "other<b>";
  Push(unblocked);
  EXPECT_FALSE(other->btnOtherAddFriend->interactable());
  EXPECT_TRUE(other->btnOtherBlock->interactable());
}

TEST_F(SocialPanelTest, GuildButtonsCallTheGuildThroughItsLinks) {
  std::vector<std::string> calls;
  // The links are replaceable functions, so the test records the calls without a guild module
  // behind them. They hold `calls` by reference; the fixture's TearDown resets the links, so they
  // do not reach the next test.
  SocialLinks::GuildJiAC = [&](const std::string& code, int a, int b) {
    calls.push_back(code + ":" + std::to_string(a) + ":" + std::to_string(b));
  };
  SocialLinks::GuildMasterInvite = [&](const std::string& nick) { calls.push_back("invite " + nick); };
  R_00_SHOW_USERINFO_FRAME02 m = Profile(0);
  m.stGD.szGD_NAME = "G";
  m.stGD.szGD_CODE = "G7";
  m.stJOIN.nTYPE = 114;
  m.stJOIN.nSTATE = 1;
  PanelUserInfo* other = Open(m);
  ASSERT_NE(other, nullptr);
  other->btGuildApply->Press();
  // One press uses the button up, so the same application is not sent twice.
  EXPECT_FALSE(other->btGuildApply->interactable());
  other->OnGuildInvite();
  EXPECT_EQ(calls, (std::vector<std::string>{"G7:110:105", "invite other<b>"}));
}

TEST_F(SocialPanelTest, GoldSendFormFillsCapsAndRefreshesAfterASend) {
  PanelUserInfo* other = Open(Profile(0));
  ASSERT_NE(other, nullptr);
  R_00_REF_SENDGIFTFORM01 form;
  form.SetMYMONEY(1'000'000);
  form.SetMAXMONEY(50'000'000);
  form.nFEE = 5500;
  form.nCURRENTCOUNT = 1;
  form.nMAXCOUNT = 5;
  st00_ADJMONEYITEM01 item;
  // The form's buttons come from the message: this item becomes button 0, with 1,000,000 shortened
  // to "1M".
  item.nGAMEMONEY_L = 1'000'000;
  form.lITEMLIST = {item};
  Push(form);
  PanelGoldSend* send = other->pGoldSend.get();
  ASSERT_TRUE(other->rightGift->activeSelf());
  EXPECT_EQ(send->l_GoldList[0]->text, "1M");
  EXPECT_NE(send->l_FeeStatic->text.find("<color=yellow>5.5</color>"), std::string::npos) << send->l_FeeStatic->text;
  // The text is Indonesian although the fixture picks English, because the scene load afterwards
  // sets the stored language.
  EXPECT_EQ(send->l_RemainCountTMP->text, "Maksimal 50M per kiriman. Terkirim hari ini: 1/5");
  // Nothing is chosen yet, so there is nothing to send.
  EXPECT_FALSE(send->btnSend->interactable());

  // The press asks for 1,000,000 out of a balance of 1,000,000. The fee must fit in too, so the
  // amount is cut to 947,867 with a fee of 52,132, the same figures as in the table of cases
  // above.
  send->OnSetClick(0);
  Frames(30);
  EXPECT_EQ(send->m_currentSetGold, 947'867);
  EXPECT_EQ(send->l_SendGold->text, "947,867");
  EXPECT_EQ(send->l_Fee->text, "52,132");
  ASSERT_TRUE(send->btnSend->interactable());
  send->btnSend->Press();
  const auto sent = ReadRequest<S_00_REQ_SENDGIFT01>(WaitSent(S_00_REQ_SENDGIFT01::kId));
  EXPECT_EQ(sent.szNICK, "other<b>");
  // The request carries the amount in a high and a low part, which MoneyValue joins again.
  EXPECT_EQ(wire::MoneyValue(sent.nGAMEMONEY_H, sent.nGAMEMONEY_L), 947'867);

  R_00_SUCC_SENDGIFT01 done;
  done.SetMYMONEY(52'133);
  // The reply reports five of five sends used. That marks the form as expired, resets the chosen
  // amount to 0 and shows the balance from the reply.
  done.nCURRENTCOUNT = 5;
  done.nMAXCOUNT = 5;
  done.nFEE = 5500;
  Push(done);
  Frames(30);
  EXPECT_EQ(send->l_SendGold->text, "0");
  EXPECT_EQ(send->l_MyGold->text, "52,133");
  EXPECT_TRUE(send->isExpired);
  // Choosing an amount normally enables the button; with the sends used up it has to stay
  // disabled.
  send->OnSetClick(0);
  EXPECT_FALSE(send->btnSend->interactable()) << "sends used up";
}

TEST_F(SocialPanelTest, GoldGuideListsItsLinksAndAnEntryAsksAndCloses) {
  R_00_SHOW_FREEMONEYLINK01 guide;
  guide.szTITLE = "Free gold";
  st00_FREEMONEYLINK01 a, b;
  a.nLINKIDX = 3;
  a.szTITLE = "Watch";
  b.nLINKIDX = 7;
  b.szTITLE = "Quest";
  guide.lLINKLIST = {a, b};
  Push(guide);
  ASSERT_TRUE(Until([this] { return pm->IsOpen("GoldGuide"); }));
  auto* panel = pm->FindPopup("GoldGuide")->GetComponent<PanelGoldGuide>();
  EXPECT_EQ(panel->T_Title->text, "Free gold");
  std::vector<ItemGoldGuide*> items;
  for (auto* item : platform::FindObjectsOfType<ItemGoldGuide>(true)) items.push_back(item);
  ASSERT_EQ(items.size(), 2u);
  // The request names the link by its nLINKIDX, so the second entry sends 7 and not its position
  // in the list.
  items[1]->OnClick();
  EXPECT_EQ(ReadRequest<S_00_REQ_FREEMONEYLINK01>(WaitSent(S_00_REQ_FREEMONEYLINK01::kId)).nLINKIDX, 7);
  EXPECT_TRUE(Until([this] { return !pm->IsOpen("GoldGuide"); }));
}

TEST_F(SocialPanelTest, InvitationsReplaceEachOtherAcceptAndSwitchOff) {
  // Invitations are shown only while this option is 1, so the test sets it and does not rely on
  // what an earlier test left.
  Config::setInt(CONFIGIDX::OPTION_INVITE_ACCEPT, 1);
  R_00_INVITEGAMEROOM first;
  first.szNICK = "host";
  first.nROOMNO = 11;
  Push(first);
  ASSERT_TRUE(Until([this] { return pm->IsOpen("InviteGameRoom"); }));
  // The second invitation differs in its room number, so the answer further down shows which of
  // the two the popup holds.
  R_00_INVITEGAMEROOM second = first;
  second.nROOMNO = 22;
  second.nTYPE = 1;
  // The high part counts units of 100,000,000, so 1 and 5 make 100,000,005.
  second.stANTE.nHI = 1;
  second.stANTE.nLO = 5;
  Push(second);
  Frames(30);
  // The second invitation takes over the open popup; the stack holds a single entry and not two.
  ASSERT_EQ(pm->StackIds(), std::vector<std::string>{"InviteGameRoom"});
  auto* invite = pm->FindPopup("InviteGameRoom")->GetComponent<PanelInvitePopup>();
  EXPECT_EQ(invite->roomAnte->text, "100,000,005");
  EXPECT_EQ(invite->roomType->text, STM::Get("T_TYPE_PRIVATE"));
  EXPECT_TRUE(invite->lockImage->activeSelf());
  invite->OnInviteButtonClicked();
  const auto answer = ReadRequest<S_00_ANS_INVITE>(WaitSent(S_00_ANS_INVITE::kId));
  EXPECT_EQ(answer.nROOMNO, 22);
  EXPECT_EQ(answer.nOKCANCEL, 1);
  Loading::Off();
  Frames(30);

  Push(first);
  ASSERT_TRUE(Until([this] { return pm->IsOpen("InviteGameRoom"); }));
  invite = pm->FindPopup("InviteGameRoom")->GetComponent<PanelInvitePopup>();
  invite->OnDenyButtonClicked();
  Frames(30);
  // The one answer counted here is the earlier acceptance of room 22, as the list of sent requests
  // keeps growing through the test.
  EXPECT_EQ(Sent(S_00_ANS_INVITE::kId).size(), 1u) << "declining sends nothing";

  Push(first);
  ASSERT_TRUE(Until([this] { return pm->IsOpen("InviteGameRoom"); }));
  invite = pm->FindPopup("InviteGameRoom")->GetComponent<PanelInvitePopup>();
  // The toggle means "reject", so switching it on stores 0 in the accept option. It also closes
  // the popup at once.
  invite->invitationRejectToggle->SetIsOn(true);
  EXPECT_EQ(Config::getInt(CONFIGIDX::OPTION_INVITE_ACCEPT), 0);
  EXPECT_TRUE(Until([this] { return !pm->IsOpen("InviteGameRoom"); }));
  Push(first);
  Frames(30);
  EXPECT_FALSE(pm->IsOpen("InviteGameRoom")) << "switched off";
  // The option is static and would keep invitations switched off for later tests.
  Config::setInt(CONFIGIDX::OPTION_INVITE_ACCEPT, 1);
}

}  // namespace

namespace {

using namespace lobbytest;

// Adds nothing to the fixture; it gives the photo tests a suite name of their own.
class PhotoTabTest : public SocialPanelTest {};

TEST_F(PhotoTabTest, PcShowsTheTabAndOpensTheUploadPageWithTheSessionKeyFromItsButton) {
  const std::size_t slot = static_cast<std::size_t>(WEBURL::REQ_PHOTO_UPLOAD_PC);
  // The list is indexed by the WEBURL value and may still be shorter than this slot.
  if (cWWWManager::_listURLList.size() <= slot) cWWWManager::_listURLList.resize(slot + 1);
  cWWWManager::_listURLList[slot] = "https://web.example/photo";
  // The key contains "&" and "=", which would split the query if they were passed unescaped; they
  // are expected as %26 and %3D.
  cGlobalInfos::_g_strLoginPassword = "k&y=1";
  std::string error;
  ASSERT_TRUE(ClientConfig::LoadText(R"({"web":{"operatorHost":"web.example"}})", error)) << error;
  // Opened pages are recorded for the test to read. This has to be on before the tab and its
  // button are used.
  platform::Device::SetRecordOpenedUrls(true);
  PanelUserInfo* own = Open(Profile(1));
  ASSERT_NE(own, nullptr);
  own->OnPhotoTab();
  // The tab shows the photo under review; nothing is opened until the upload button.
  EXPECT_TRUE(own->pSetPhoto->gameObject()->activeSelf());
  EXPECT_FALSE(own->btnMyPhoto->gameObject()->activeSelf());
  WaitSent(S_00_REQ_PHOTOSTATE01::kId);
  EXPECT_TRUE(platform::Device::openedUrls().empty());
  // On a PC the tab offers the upload page in place of the camera and gallery buttons.
  EXPECT_FALSE(own->pSetPhoto->camera->activeSelf());
  EXPECT_FALSE(own->pSetPhoto->gallery->activeSelf());
  ASSERT_TRUE(own->pSetPhoto->upload->activeSelf());
  own->pSetPhoto->upload->GetComponent<platform::Button>()->Press();
  EXPECT_EQ(platform::Device::openedUrls(), std::vector<std::string>{"https://web.example/photo?sid=k%26y%3D1"});
  // A page off the operator's web host is not opened: the key stays home.
  cWWWManager::_listURLList[slot] = "https://web.example@evil.test/photo";
  own->pSetPhoto->upload->GetComponent<platform::Button>()->Press();
  EXPECT_EQ(platform::Device::openedUrls().size(), 1u);
  ClientConfig::ResetForTests();
  platform::Device::ResetForTests();
  cWWWManager::_listURLList[slot].clear();
}

TEST_F(PhotoTabTest, PhoneTabAsksForTheStateAndShowsIt) {
  PanelUserInfo* own = Open(Profile(1));
  ASSERT_NE(own, nullptr);
  // Makes the panel take the phone layout on the test machine. It has to be set before the tab is
  // opened, since the tab chooses its buttons then.
  own->debugMobile = true;
  own->OnPhotoTab();
  EXPECT_TRUE(own->pSetPhoto->gameObject()->activeSelf());
  EXPECT_TRUE(own->pSetPhoto->camera->activeSelf());
  EXPECT_FALSE(own->pSetPhoto->upload->activeSelf());
  EXPECT_TRUE(own->btnMyInfo->gameObject()->activeSelf());
  EXPECT_FALSE(own->btnMyPhoto->gameObject()->activeSelf());
  WaitSent(S_00_REQ_PHOTOSTATE01::kId);
  R_00_REF_PHOTOSTATE01 state;
  state.nCURRENTSTATE = 2;
  own->SetPhotoState(state);
  EXPECT_EQ(own->pSetPhoto->T_RegistPhotoState->text, STM::Get("M_PHOTO_REJECT"));
  // State 7 comes after state 2 on purpose: the rejection text is already showing, so an unknown
  // state that cleared or replaced it would be noticed.
  state.nCURRENTSTATE = 7;
  own->SetPhotoState(state);
  EXPECT_EQ(own->pSetPhoto->T_RegistPhotoState->text, STM::Get("M_PHOTO_REJECT")) << "an unknown state keeps the text";
  own->OnInformationTab();
  EXPECT_FALSE(own->pSetPhoto->gameObject()->activeSelf());
}

TEST_F(PhotoTabTest, BigViewWithoutALargePhotoKeepsTheSmallPicture) {
  PanelUserInfo* other = Open(Profile(0));
  ASSERT_NE(other, nullptr);
  // The small picture is given a known sprite, so that the big view can be seen to take over the
  // same one.
  other->picture->ShowSprite("avatar_m1");
  other->OnBig();
  EXPECT_TRUE(other->big->gameObject()->activeSelf());
  EXPECT_EQ(other->big->pic->sprite(), "avatar_m1");
}

}  // namespace

namespace {

using namespace lobbytest;

// Builds a history entry worth 1000; the date stays text, as the day-first form "dd-mm-yyyy
// hh:mm:ss" that Ticks reads.
st00_GIFTHISTORY01 Gift(const std::string& nick, const std::string& date) {
  st00_GIFTHISTORY01 g;
  g.szNICK = nick;
  g.szDATE = date;
  g.stGIFTMONEY.nLO = 1000;
  return g;
}

TEST(GiftHistorySortTest, TicksKeysAndNewestFirst) {
  // Ticks are units of 100 nanoseconds counted from the first day of year 1. One day and one
  // second later is 864,000,000,000 + 10,000,000, which also shows that the day is read before the
  // month.
  EXPECT_EQ(PanelGiftHistory::Ticks("01-01-0001 00:00:00"), 0);
  EXPECT_EQ(PanelGiftHistory::Ticks("02-01-0001 00:00:01"), 864'000'000'000 + 10'000'000);
  EXPECT_EQ(PanelGiftHistory::Ticks("01-01-2024 00:00:00"), 638'396'640'000'000'000);
  // Rejected are an empty text, a day that February lacks, fields without their leading zero, hour
  // 25 and letters in place of digits.
  for (const char* bad : {"", "31-02-2024 10:00:00", "1-2-2024 10:00:00", "01-02-2024 25:00:00", "aa-02-2024 10:00:00"})
    EXPECT_FALSE(PanelGiftHistory::Ticks(bad).has_value()) << bad;
  // The ticks of 2024 have 18 digits and the key has 19 characters. Keys of one width sort as text
  // in the same order as their numbers.
  EXPECT_EQ(PanelGiftHistory::SortKey("01-01-2024 00:00:00").size(), 19u);
  const auto sorted = PanelGiftHistory::Sort(
      {Gift("a", "01-02-2024 10:00:00"), Gift("bad", "not a date"), Gift("b", "03-02-2024 09:00:00")});
  ASSERT_EQ(sorted.size(), 3u);
  EXPECT_EQ(sorted[0].szNICK, "b");
  EXPECT_EQ(sorted[1].szNICK, "a");
  EXPECT_EQ(sorted[2].szNICK, "bad") << "an unreadable date is kept, last";
}

TEST_F(SocialPanelTest, GiftHistoryOpensOnPageOneAndAppendsLaterPages) {
  R_00_GIFTHISTORY01 page;
  page.nCURPAGE = 1;
  page.nMAXPAGE = 2;
  page.lHISTORYLIST = {Gift("a", "01-02-2024 10:00:00"), Gift("b", "03-02-2024 09:00:00")};
  // Ten more entries make the list taller than its view, as the scroll check below needs room to
  // move. Their early date sorts them behind "a" and "b".
  for (int i = 0; i < 10; ++i) page.lHISTORYLIST.push_back(Gift("old", "01-01-2023 10:00:00"));
  Push(page);
  ASSERT_TRUE(Until([this] { return pm->IsOpen("GiftHistory"); }));
  auto* history = pm->FindPopup("GiftHistory")->GetComponent<PanelGiftHistory>();
  EXPECT_TRUE(history->more->gameObject()->activeSelf());
  platform::ScrollRect* scroll = history->controller->scrollRect.get();
  const float top = scroll->content->anchoredPosition().y;
  // Position 0 is the bottom of the list.
  scroll->SetVerticalNormalizedPosition(0);
  Frames(2);
  const float scrolled = scroll->content->anchoredPosition().y;
  ASSERT_GT(scrolled, top + 100.0f) << "scrolled down the first page";
  history->more->Press();
  EXPECT_EQ(ReadRequest<S_00_REQ_GIFTHISTORY01>(WaitSent(S_00_REQ_GIFTHISTORY01::kId)).nREQPAGE, 2);
  page.nCURPAGE = 2;
  // "d" is newer than everything on page one, so sorting the joined list would move it to the
  // front.
  page.lHISTORYLIST = {Gift("c", "01-01-2024 10:00:00"), Gift("d", "05-02-2024 10:00:00")};
  Push(page);
  std::vector<std::string> nicks;
  for (const auto& g : history->controller->CellData())
    if (g.szNICK != "old") nicks.push_back(g.szNICK);
  EXPECT_EQ(nicks, (std::vector<std::string>{"b", "a", "c", "d"})) << "later pages are appended as received";
  // The first page gave 2 + 10 entries, so the second page starts at index 12.
  EXPECT_EQ(history->controller->CellData().size(), 14u);
  EXPECT_EQ(history->controller->CellData()[12].szNICK, "c");
  EXPECT_FLOAT_EQ(scroll->content->anchoredPosition().y, scrolled) << "a later page does not scroll back";
  // Page 2 of 2 is the last one, so there is nothing more to ask for.
  EXPECT_FALSE(history->more->gameObject()->activeSelf());
}

// Another player's status message shows with its banned words masked; the own
// one shows as the server holds it, so closing sends nothing unchanged.
TEST_F(SocialPanelTest, AnotherPlayersStatusMessageShowsFiltered) {
  platform::GameObject::Create("slang")->AddComponent<Slang>();
  Slang::SetUpForTest({"bad"}, {});
  R_00_SHOW_USERINFO_FRAME02 m = Profile(0);
  m.szSTATUSMSG = "a bad day";
  PanelUserInfo* other = Open(m);
  ASSERT_NE(other, nullptr);
  // The mask keeps the length: three letters become three O's.
  EXPECT_EQ(other->lbStatusMsg->text, "a OOO day");
  EXPECT_EQ(other->ifStatusMsg->text(), "a OOO day");
  EXPECT_TRUE(other->lbStatusMsg->gameObject()->activeInHierarchy()) << "the status shows on another's profile";
  pm->Close();
  Frames(30);

  m = Profile(1);
  m.szSTATUSMSG = "a bad day";
  PanelUserInfo* own = Open(m);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->lbStatusMsg->text, "a bad day");
  EXPECT_TRUE(own->lbStatusMsg->gameObject()->activeInHierarchy());
  // The banned words are static and would otherwise still mask texts in later tests.
  Slang::ResetForTests();
}

}  // namespace
