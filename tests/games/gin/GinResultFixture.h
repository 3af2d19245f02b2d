#pragma once
// The Gin table with its views and result board on the own-hand fixture's
// live room connection: both chairs seated (the own player "me" at serial 0,
// "p1" at serial 1), the own hand and the opponent's face-down fan dealt, and
// the end-of-round messages written from card texts ("7H", suits D C H S).

#include <string>
#include <vector>

#include "core/Config.h"
#include "games/gin/GinFade.h"
#include "games/gin/GinReentry.h"
#include "games/gin/GinResult.h"
#include "games/gin/GinResultActions.h"
#include "platform/ui/RichText.h"
#include "table/GamePlayer.h"
#include "tests/games/gin/GinViewsFixture.h"

namespace gintest {

inline constexpr auto kCardOpen = static_cast<std::int32_t>(GINRUMMY_PK::R_43_CARDOPEN);
inline constexpr auto kResult = static_cast<std::int32_t>(GINRUMMY_PK::R_43_RESULT);
inline constexpr auto kGameState = static_cast<std::int32_t>(GINRUMMY_PK::R_43_GAMESTATE);
inline constexpr auto kJackpot = static_cast<std::int32_t>(COMMON_ID_PK::R_ID_RESULTJACKPOT);

// A group record of card texts; a deadwood card's point is its number up to 10
// unless points are given.
inline st43_GROUP Group(int no, Gin::E_GROUP type, const std::string& cards, std::vector<int> points = {}) {
  st43_GROUP g;
  g.nGROUP_NO = no;
  g.nTYPE = static_cast<int>(type);
  int i = 0;
  for (const std::string& t : Split(cards)) {
    stCARD c = Card(t, 0);
    if (static_cast<std::size_t>(i) < points.size()) c.nHIGHLIGHT = points[static_cast<std::size_t>(i)];
    g.lCARDS.push_back(c);
    ++i;
  }
  return g;
}

inline st43_OPENDATA Opened(int serial, std::vector<st43_GROUP> groups, int spPoint = 0) {
  st43_OPENDATA d;
  d.stUSER.nSERIAL = serial;
  d.lGROUPS = std::move(groups);
  d.nSP_POINT = spPoint;
  return d;
}

// Fast show times (ms): card move 100, card delay 20, group delay 40,
// panel 100, number move 60, number delay 20, number pulse 80.
inline R_43_CARDOPEN CardOpen(std::vector<st43_OPENDATA> users) {
  R_43_CARDOPEN pk;
  pk.nSTEP = static_cast<int>(Gin::E_GAMESTEP::IS_RESULT_CARDOPEN);
  pk.nTIME = 3000;
  pk.nT_CARDMOVE = 100;
  pk.nT_CARDMOVEDELAY = 20;
  pk.nT_GROUPDELAY = 40;
  pk.nT_PANELTYTIME = 100;
  pk.nT_NUMBERMOVE = 60;
  pk.nT_NUMBERDELAY = 20;
  pk.nT_NUMBERANI = 80;
  pk.lUSERS = std::move(users);
  return pk;
}

inline st43_WINLOSE WinLose(int serial, int winLose, int finish, int spPoint, std::int64_t money, std::int64_t have) {
  st43_WINLOSE w;
  w.stUSER.nSERIAL = serial;
  w.nWINLOSE = winLose;
  w.nFINISHTYPE = finish;
  w.nSP_POINT = spPoint;
  w.stRESULTMONEY = stINT64::FromInt64(money);
  w.stHAVEMONEY.stHAVEMONEY = stINT64::FromInt64(have);
  return w;
}

inline R_43_RESULT Result(std::vector<st43_WINLOSE> rows, int resultPoint) {
  R_43_RESULT pk;
  pk.nSTEP = static_cast<int>(Gin::E_GAMESTEP::IS_RESULT_WINLOSE);
  pk.nTIME = 2400;
  pk.nT_GIN_ANI = 200;
  pk.nT_GIN_SCOREANI = 100;
  pk.nT_NUMBERANI = 100;
  pk.nT_SUM_SCOREANI = 100;
  pk.nT_SCORE_MOVE = 100;
  pk.nT_SCORE_ANI = 100;
  pk.nT_COIN_MOVE = 200;
  pk.lWINLOSE = std::move(rows);
  pk.nRESULTPOINT = resultPoint;
  return pk;
}

class GinResultTest : public GinViewsTest {
 protected:
  void SetUp() override {
    GinViewsTest::SetUp();
    result = ResourceContainer::Get<GinResult>();
    ASSERT_NE(result, nullptr);
  }

  // Both chairs: "me" at ownSerial, "p<serial>" at the other.
  void SeatBoth(int ownSerial = 0) {
    R_ID_CHAIRSTATE pk;
    for (int s = 0; s < 2; ++s) pk.lCHAIRS.push_back(Chair(s, s == ownSerial ? "me" : "p" + std::to_string(s)));
    Send(static_cast<std::int32_t>(COMMON_ID_PK::R_ID_CHAIRSTATE), pk);
  }
  // The own hand as the deal leaves it, also held by the own seat view.
  std::vector<GinCard*> DealOwn(const std::string& text) {
    std::vector<GinCard*> cards = Deal(text);
    for (GinCard* c : cards) own->cardList.push_back(c);
    return cards;
  }
  // The opponent's fan of face-down, hidden cards.
  void DealOther(int n) {
    for (int i = 0; i < n; ++i) {
      GinCard* card = Gin::GinUtil::GetCard();
      card->transform()->SetParent(other->cardTrans.get(), false);
      card->SetScale(Gin::E_CARD_SIZE::OTHERHAND);
      card->transform()->SetLocalEulerAngles({0, 180, 0});
      if (card->spr) card->spr->color = platform::Color(1, 1, 1, 0);
      other->cardList.push_back(card);
    }
  }
  template <class M>
  void Send(std::int32_t id, const M& m) {
    Deliver(id, m);
    Drain();
  }
  // Runs frames until no "Card" action plays (bounded).
  void SettleCards(int maxFrames = 60 * 20) {
    Frames(2);
    ASSERT_LT(FramesUntil([] { return !Kelvane::ActionPlayer::IsPlaying("Card"); }, maxFrames), maxFrames);
    Frames(2);
  }
  static std::vector<GinCard*> Row(platform::Transform* trans) {
    std::vector<GinCard*> cards;
    for (int i = 0; i < trans->childCount(); ++i)
      if (GinCard* c = trans->GetChild(i)->gameObject()->GetComponent<GinCard>()) cards.push_back(c);
    return cards;
  }
  static std::vector<float> Xs(const std::vector<GinCard*>& cards) {
    std::vector<float> xs;
    for (GinCard* c : cards) xs.push_back(c->transform()->localPosition().x);
    return xs;
  }
  static float Alpha(const GinCard* c) { return c->spr ? c->spr->color.a : -1; }

  GinResult* result = nullptr;
};

}  // namespace gintest
