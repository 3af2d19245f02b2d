// The Hold'em requests as the room server receives them: each byte for byte,
// with consecutive sequence numbers.

#include <gtest/gtest.h>

#include "games/holdem/HoldemSendPK.h"
#include "tests/table/TableFixture.h"
#include "wire/room/CommonIdMessages.h"

namespace {

using Holdem_UGUI::EGameButton;
using Holdem_UGUI::HoldemSendPK;
using Bytes = std::vector<std::uint8_t>;

// Calls the senders one after another and compares what the room peer received with bytes written
// out by hand. Each body starts with a 4-byte counter, lowest byte first, which Counter reads and
// Fields cuts off, so the two parts are checked separately. Requests are matched by index, so the
// expected entries must stay in the order of the calls.
class HoldemSendPKTest : public tabletest::RoomPeerTest {
 protected:
  // The body after the 4-byte sequence number.
  static Bytes Fields(const testsupport::PeerMessage& m) { return Bytes(m.body.begin() + 4, m.body.end()); }
  static std::int32_t Counter(const testsupport::PeerMessage& m) {
    return static_cast<std::int32_t>(m.body[0] | m.body[1] << 8 | m.body[2] << 16 | m.body[3] << 24);
  }
};

TEST_F(HoldemSendPKTest, EveryOperationSendsItsFieldsByteForByte) {
  HoldemSendPK::BuyinSet(3, 150000000, 50, true);
  // Differs from the call before only in its last argument, which must change the last byte and
  // nothing else.
  HoldemSendPK::BuyinSet(3, 150000000, 50, false);
  HoldemSendPK::Buyin(1, 2000, 100, 1);
  HoldemSendPK::Book(EGameButton::_BTN_FOLD);
  HoldemSendPK::Betting(EGameButton::_BTN_CALL, 2500);
  HoldemSendPK::BuyinInfo(4);
  HoldemSendPK::ChairUp();
  HoldemSendPK::CardOpen2();
  HoldemSendPK::AutoSet(1, 2, 3);
  ASSERT_TRUE(WaitRequests(9));
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 9u);

  struct Want {
    std::int32_t id;
    Bytes fields;
  };
  const Want want[] = {
      {380208, {0x03, 0, 0, 0, 0x01, 0, 0, 0, 0x80, 0xF0, 0xFA, 0x02, 0x32, 0, 0, 0, 0x01}},
      {380208, {0x03, 0, 0, 0, 0x01, 0, 0, 0, 0x80, 0xF0, 0xFA, 0x02, 0x32, 0, 0, 0, 0x00}},
      {380208, {0x01, 0, 0, 0, 0, 0, 0, 0, 0xD0, 0x07, 0, 0, 100, 0, 0, 0, 0x01}},
      {380215, {0x1F}},
      {380214, {30, 0, 0, 0, 0, 0xC4, 0x09, 0, 0}},
      {380206, {4, 0, 0, 0}},
      {380203, {}},
      {380231, {}},
      // nAUTOSTATE, nAUTO_TYPE 0, nBUYIN_IDX 0, nKEEP_IDX, nSTYLE_IDX
      {static_cast<std::int32_t>(COMMON_ID_PK::S_ID_REQ_AUTOSET), {1, 0, 0, 2, 3}},
  };
  for (std::size_t i = 0; i < sent.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(sent[i].id, want[i].id);
    // Stops the test on a shorter body, since Fields and Counter both rely on those four bytes.
    ASSERT_GE(sent[i].body.size(), 4u);
    EXPECT_EQ(Fields(sent[i]), want[i].fields);
    if (i > 0) {
      // Only the step of one is checked, so the test does not depend on the counter's first value.
      EXPECT_EQ(Counter(sent[i]), Counter(sent[i - 1]) + 1);
    }
  }
  // Four counter bytes and 17 field bytes, with no padding between them.
  EXPECT_EQ(sent[0].body.size(), 21u);
  EXPECT_EQ(sent[7].body.size(), 4u) << "the peek's end sends the counter alone";
}

}  // namespace
