#pragma once
// The Capsa Darez rule code for display: the score of a line of five or three
// cards with the cards that make its hand (the hit cards), the order check of
// a 13-card arrangement (line 1 >= line 2 >= line 3, else mis-set) and the
// special 13-card combinations. The server compares and pays; the arranging
// screen uses this for its verdicts, highlights and notices.
//
// Cards are codes 1-52, (suit - 1) × 13 + number, 0 an empty slot. A line
// score is either a made hand, category << 16 | detail (category 1 one pair to
// 8 straight flush), or plain high card, the rank values packed as nibbles
// from bit 20 down; every plain high-card score is above kHighCardFloor and
// every made hand below it.
//
// A tracer is a plain object with no lasting state: each load replaces the
// cards, counters and hit flags; the stored top scores keep the values of the
// last check that set them.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

class TraceJokbo_Darez {
 public:
  using uint = std::uint32_t;
  static constexpr uint kHighCardFloor = 0x200000;

  // Values derived from a card code.
  static uint GetPattern(uint c) { return c == 0 ? 0 : (c - 1) / 13; }  // 0 diamonds .. 3 spades
  static uint GetCardNum(uint c) { return c == 0 ? 0 : (c - 1) % 13; }  // 0 ace, 1 two .. 12 king
  static uint GetCardScore(uint c);                                      // 2 .. 14 (ace), 0 for no card
  static uint GetRankValue(uint c);                                      // 1 (two) .. 13 (ace), 0 for no card
  static uint GetCardIndex(uint pattern, uint number) { return number + pattern * 13 + 1; }
  static uint GetCardScoreFromNum(int cardNum) { return cardNum == 0 ? 14 : static_cast<uint>(cardNum) + 1; }

  // Loading and scoring.
  uint GetJokboScore(std::span<const uint> cards, int entry);
  void CardSetup(std::span<const uint> cards, int sPos, int entry);
  uint CalcJokboScore();
  bool isHitCard(int pos) const { return pos >= 0 && pos < cardsEntry && hitCards[static_cast<std::size_t>(pos)] > 0; }

  // The order check; may add 1 to one score to break a tie.
  bool CheckCompletable(std::array<uint, 3>& score, std::span<const uint> allCards);
  // The same check, giving the verdict of each line (lines 1, 2, 3).
  std::array<bool, 3> CheckLines(std::array<uint, 3>& score, std::span<const uint> allCards);
  // The special code 0-11 of 13 cards (entry is not used).
  uint GetSPJokboScore(std::span<const uint> cards, int entry = 13);

  // Comparisons and sorting helpers.
  static bool isBigAforTopCard(std::span<const uint> cardA, std::span<const uint> cardB);
  static uint GetTopLowerCardScore(std::span<const uint> cards, int entry, uint cmpLower, bool bPat);
  static int GetTopCardScore(std::span<const uint> cards, int entry);
  static std::span<uint> SortCardsTopBottm(std::span<uint> cFrame, int entry);
  static std::span<uint> SortCardsTopBottm3(std::span<uint> cFrame, int entry);
  static std::vector<uint> SortCardsTopBottm_(std::span<const uint> cFrame, int entry);
  static bool compareCard(std::span<const uint> cardA, std::span<const uint> cardB);
  int GetHitCardsInfo(std::span<uint> cFrame) const;
  static void SortCardsTop(std::span<uint> cFrame, int entry);
  static void SortCardsPattern(std::span<uint> cFrame, int entry);

  // Operations on the loaded cards.
  void ResetSaveCards();
  void ResetCounter() { ClearCountPat(), ClearCountNum(); }
  void ClearCountPat() { countPat.fill(0); }
  void ClearCountNum() { countNum.fill(0); }
  void MappingToCounter();
  uint GetCardFromNum(bool resetPoint, int cardNum);
  uint GetCardFromPat(bool resetPoint, int cardPat);
  int GetTopCardNumOnSaveCmpPat(int pat) const;
  int GetEntryOfFourCards() const;
  int GetEntryOfTriples() const;
  int GetEntryOfOnePairs() const;
  int GetEntryOfSixPairs() const;
  int GetEntryStepNum() const;
  int GetEntryMaxPat() const;
  int GetTopCardNum() const;
  int GetNumJustOneCard() const;
  uint GetTopPatScoreFromSave() const;
  uint GetCardScoreFromSave() const;
  static int ConvertToCardNUm(uint jokboScore);
  void SetHitIndex(int sPos, int entry);
  void SetHitIndexCmpFalse(int sPos, int entry, int fNum);
  void SetHitAll() { SetHitIndex(0, cardsEntry); }
  void SetHitPair(int cardNum);
  void SetHitTop(uint topScore);
  void SetHitTopAll(uint topScore);
  bool SetHitPatTopScore(uint pat, uint topScore);
  void SetHitStraight();
  void SetHitFlush();
  void SetFullHouse();

  // The line checks, each giving its detail or 0.
  uint CheckRoyalSFlush();
  uint CheckStraightFlush();
  uint CheckFourCards();
  uint CheckFullHouse();
  uint CheckFlush();
  uint CheckStraight();
  uint CheckTriple();
  uint CheckTwoPair();
  uint CheckOnePair();
  int IsStraight() const;   // top number + 1, or 0
  int IsStraight3() const;  // the same for three cards

  std::array<uint, 13> saveCards{};
  std::array<uint, 13> selCards{};
  std::array<int, 13> hitCards{};
  uint checkStarightTopScore = 0;
  uint checkFlushTopScore = 0;
  uint checkFlushPattern = 0;
  uint checkTripleTopScore = 0;
  uint checkTwoPairATopScore = 0;
  uint checkTwoPairBTopScore = 0;
  uint checkOnePairTopScore = 0;
  int cardsEntry = 0;
  std::array<uint, 4> countPat{};
  std::array<uint, 13> countNum{};
  int checkPoint = 0;
  bool checkMaobin = false;

 private:
  void AutoSetHitCards(uint score);
  uint SuitBitsOfNumber(int cardNum) const;
  int RunHeld(int length, int lowestTop) const;
  std::span<const uint> Loaded() const { return {saveCards.data(), static_cast<std::size_t>(cardsEntry)}; }
};
