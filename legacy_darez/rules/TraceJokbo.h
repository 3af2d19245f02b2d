#pragma once
// Hand tracer of the legacy Capsa Darez table: a packed score per line
// (category in bits 16..23, detail below), the marks of the cards that make
// the combination, the 13-card special hand and the descending "dragon" sort.

#include <cstdint>
#include <span>

class TraceJokbo {
 public:
  // Scores the first `entry` cards (card indexes 1..52, 0 = none) and marks them.
  uint32_t GetJokboScore(std::span<const uint32_t> cards, int entry);
  bool isHitCard(int pos) const;
  // Special code of a whole hand: 13 when 13 numbers in one suit, 1 for 13
  // different numbers, else 0. Always takes the first 13 cards.
  uint32_t GetSPJokboScore(std::span<const uint32_t> cards, int entry);
  // Sorts the first `entry` cards in place, descending by rank; equal ranks keep order.
  std::span<uint32_t> SortCardsDragon(std::span<uint32_t> cFrame, int entry);
  int GetTopCardScore(std::span<const uint32_t> cards, int entry) const;

  uint32_t saveCards[13] = {};
  uint32_t selCards[13] = {};
  uint32_t hitCards[13] = {};
  uint32_t checkStarightTopScore = 0;
  uint32_t checkFlushTopScore = 0;
  uint32_t checkFlushPattern = 0;
  uint32_t checkTripleTopScore = 0;
  uint32_t checkTwoPairATopScore = 0;
  uint32_t checkTwoPairBTopScore = 0;
  uint32_t checkOnePairTopScore = 0;
  int cardsEntry = 0;
  uint32_t countPat[4] = {};
  uint32_t countNum[13] = {};
  int checkPoint = 0;

 private:
  static uint32_t NumIndex(uint32_t c) { return (c - 1) % 13; }
  static uint32_t PatIndex(uint32_t c) { return (c - 1) / 13; }
  static uint32_t Score(uint32_t c) { return c == 0 ? 0 : (NumIndex(c) == 0 ? 14 : NumIndex(c) + 1); }
  static uint32_t SuitBit(uint32_t c) { return 1u << PatIndex(c); }

  void CardSetup(std::span<const uint32_t> cards, int start, int entry);
  void MappingToCounter();
  void ClearCountPat();
  void ClearCountNum();
  int GetEntryOfTriples() const;
  int GetEntryOfOnePairs() const;
  int GetEntryStepNum() const;
  int GetEntryMaxPat() const;
  uint32_t GetCardFromNum(bool resetPoint, uint32_t cardNum);
  uint32_t CalcJokboScore();
  uint32_t CheckFlush();
  uint32_t CheckStraight();
  uint32_t CheckStraightFlush();
  uint32_t CheckFourCards();
  uint32_t CheckFullHouse();
  uint32_t CheckTriple();
  uint32_t CheckTwoPair();
  uint32_t CheckOnePair();
  uint32_t PairDetail(uint32_t numIndex, int count);
  void AutoSetHitCards(uint32_t score);
  void SetHitTop();
  void SetHitTopAll(uint32_t numIndex);
  void SetHitPair(uint32_t numIndex);
  void SetHitFlush();
  void SetHitPatTopScore(uint32_t score);
  void SetHitAll();
  uint32_t HighestScore() const;
};
