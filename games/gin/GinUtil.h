#pragma once
// The vocabulary the Gin Rummy table shares: its enums, the group record
// (Gin::GroupInfo) and the static helpers of Gin::GinUtil: card and group
// views from the pools, card identity, comparers and sorts, card points, the
// auto-play test, the drawing-order spacing and the debug texts.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "games/gin/GinMessages.h"
#include "platform/engine/Math.h"

class GinCard;
class GinCardGroup;

namespace Gin {

// The table's steps (nSTEP, the hand step).
enum class E_GAMESTEP : std::int32_t {
  IS_STOP,
  IS_START,
  IS_START_WAIT,
  IS_SHUFFLE,
  IS_SHUFFLE_WAIT,
  IS_SHUFFLE_END,
  IS_DIVIDE,
  IS_DIVIDE_WAIT,
  IS_DIVIDE_END,
  IS_SORTTIME,
  IS_SORTTIME_WAIT,
  IS_SORTTIME_END,
  IS_FIRST_DROP,
  IS_FIRST_DROP_WAIT,
  IS_FIRST_DROP_END,
  IS_NEXT_TURN_SVR,
  IS_TURN_REC_CARD,
  IS_TURN_REC_CARD_WAIT,
  IS_TURN_REC_CARD_END,
  IS_TURN_DROP_CARD,
  IS_TURN_DROP_CARD_WAIT,
  IS_TURN_DROP_CARD_END,
  IS_TURN_DELAY_SVR,
  IS_MOD_CARD,
  IS_MOD_CARD_WAIT,
  IS_MOD_CARD_END,
  IS_FINISH_SVR,
  IS_RESULT_CARDOPEN,
  IS_RESULT_CARDOPEN_WAIT,
  IS_RESULT_CARDOPEN_END,
  IS_RESULT_WINLOSE,
  IS_RESULT_WINLOSE_WAIT,
  IS_RESULT_WINLOSE_END,
  IS_GAME_END,
  IS_GAME_END_WAIT,
  IS_GAME_END_END,
  IS_STOP_WAIT,
  _STEP_MAX,
};

// The action buttons: stBUTTONSET.nINDEX and the requests' nBTN_IDX.
enum class E_BTN : std::int32_t {
  NONE = 21,
  DROPLIST = 22,
  AUTOGROUP = 23,
  PASS = 24,
  REC_DECK = 25,
  REC_TABLE = 26,
  GIN = 27,
  KNOCK = 28,
  DONE = 29,
  MAX = 30,
};

// The kind of a meld group.
enum class E_GROUP : std::int32_t { NONE = 0, RUNS = 1, SETS = 2, DEADWOOD = 3 };

enum class E_GROUP_STATE : std::int32_t {
  _GR_ST_NONE = 0,
  _GR_ST_NEW = 1,
  _GR_ST_SETS = 2,
  _GR_ST_RUNS = 3,
  _GR_ST_MODIFIY = 4,
  _GR_ST_NORMAL = 5,
};

// How a hand ended.
enum class E_FINISH : std::int32_t { NONE = 0, DECK0 = 1, KNOCK = 2, GIN = 3, MAX = 4 };

// Where a taken card came from, and which pile a board card lies on.
enum class E_REC_TYPE : std::int32_t { _REC_NONE = 0, _REC_PASS = 1, _REC_DECK = 2, _REC_TABLE = 3, _REC_MAX = 4 };

enum class E_CARD_NUM : std::int32_t {
  NO_a = 1,
  NO_2,
  NO_3,
  NO_4,
  NO_5,
  NO_6,
  NO_7,
  NO_8,
  NO_9,
  NO_10,
  NO_J,
  NO_Q,
  NO_K,
  NO_MAX,
};

enum class E_CARD_TYPE : std::int32_t { DIA = 1, CLOVER = 2, HEART = 3, SPADE = 4 };

// The scale a card view takes.
enum class E_CARD_SIZE : std::int32_t { BOARD = 0, HAND = 1, OTHERHAND = 2, RESULT = 3 };

// The looping highlight on a card.
enum class E_EFFSPINE : std::int32_t { NONE = 0, RUNS = 1, SETS = 2, DROP = 3, DECK = 4 };

// Member names, for the debug texts and object names.
std::string_view NameOf(E_GROUP type);
std::string_view NameOf(E_GROUP_STATE state);

// One meld of the own hand: the card views (by reference) and their kind.
struct GroupInfo {
  GroupInfo() = default;
  // A group of the same card objects as a group view's record: its numbers
  // summed into numSum and its kind; number and state stay 0.
  explicit GroupInfo(const GinCardGroup& group);
  // A new record over the same card objects, with the number and the kind of
  // info; state and sum start at 0.
  static GroupInfo CopyOf(const GroupInfo& info);

  int groupNum = 0;
  std::vector<GinCard*> cards;
  E_GROUP type = E_GROUP::NONE;
  E_GROUP_STATE state = E_GROUP_STATE::_GR_ST_NONE;
  int numSum = 0;

  // The last card for 1, the first for -1; none for another side or no cards.
  GinCard* GetSideCard(int side) const;
};

// The result rows are laid in units this many world units long, so that the
// row spacings read as they were made to: a meld's cards closer together than
// the gaps between melds. A card in a row takes a scale this many times
// smaller for the same drawn size.
inline constexpr float kResultRowScale = 4.0f;

class GinUtil {
 public:
  // A hand card draws at its hand position times this.
  static inline int cardSortingOrderDiff = 5;
  // Test mode of the debug round driver; false in play. While it is set,
  // each discard request is also handed to testDrop, which the driver fills
  // to play the server's answer locally.
  static inline bool bTest = false;
  static inline std::function<void(const stCARD&)> testDrop;

  // Pools and records.
  static GinCard* GetCard();
  static GinCard* GetCard(const stCARD& cardInfo);
  static GinCardGroup* GetCardGroup(const GroupInfo* info);
  // A group view numbered and typed after the record (cards left to the
  // caller), named "CardGroup_" + type + "_" + number.
  static GinCardGroup* GetCardGroup(const st43_GROUP& gInfo);
  static stCARD GetCardInfo(int type, int num);
  // As the server sends Gin cards: with the index and the point in nHIGHLIGHT.
  static stCARD GetCardInfo(int type, int num, int idx);
  static stCARD GetRandomCardInfo();
  // The own hand's alignment time in seconds (0 without a hand in the scene).
  static float CardAlignTime();

  // Identity and order. A card is the same card only when number, suit and
  // index agree.
  static bool IsSameCard(const stCARD& a, const stCARD& b) {
    return a.nNO == b.nNO && a.nTYPE == b.nTYPE && a.nIDX == b.nIDX;
  }
  static bool ContainsCard(const std::vector<stCARD>& cards, const stCARD& card);
  static bool EqualsCList(const std::vector<GinCard*>& a, const std::vector<GinCard*>& b) { return a == b; }
  static int GetSiblingIndex(const GinCard* card);
  // By number, then suit; 1 when a is greater, else -1 (never 0).
  static int CompareCardByNum(const stCARD& a, const stCARD& b);
  static int CompareCardByNum(const GinCard* a, const GinCard* b);
  // By suit, then number; 1 or -1 as above.
  static int CompareCardByType(const stCARD& a, const stCARD& b);
  static int CompareCardByType(const GinCard* a, const GinCard* b);
  static bool CompareCardByNum_B(const stCARD& a, const stCARD& b) { return CompareCardByNum(a, b) == 1; }
  static bool CompareCardByNum_B(const GinCard* a, const GinCard* b) { return CompareCardByNum(a, b) == 1; }
  static bool CompareCardByType_B(const stCARD& a, const stCARD& b) { return CompareCardByType(a, b) == 1; }
  static bool CompareCardByType_B(const GinCard* a, const GinCard* b) { return CompareCardByType(a, b) == 1; }
  // 1 when a lies right of b in the hand, else -1.
  static int CompareCardByIndex(const GinCard* a, const GinCard* b);
  // Ascending by the comparer (the cards of one hand are never equal).
  static void SortByNum(std::vector<GinCard*>& cards);
  static void SortByType(std::vector<GinCard*>& cards);

  // Points and state.
  static int GetPoint(const stCARD& card);  // the number clamped to 0..10
  static int GetPoint(const GinCard* card);
  // Auto play is on: the object registered as "AutoRelease" is active.
  static bool IsAuto();
  static platform::Vector3 GetToCardRot(platform::Vector3, platform::Vector3) { return {}; }

  // Debug texts for logs.
  static std::string ToCardString(const GinCard* card);
  static std::string ToCardListString(const std::vector<GinCard*>& cards);
  static std::string ToGroupString(const GinCardGroup* group);
  static std::string ToGroupString(const GroupInfo& info);
  static std::string ToGroupString(const st43_GROUP& group);
  static std::string ToGroupListString(const std::vector<GroupInfo>& groups);
  static std::string ToScoreString(const st43_SCORE& score);
  static std::string ToVector3String(const platform::Vector3& v);
};

}  // namespace Gin
