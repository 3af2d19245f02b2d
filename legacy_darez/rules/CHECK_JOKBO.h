#pragma once
// Line grader of the legacy Capsa Darez table: grades a 3-card front line, a
// 5-card middle or back line, or a whole 13-card hand, for the arrangement
// screen's display only (the server decides every result).

#include <array>
#include <cstdint>
#include <span>
#include <vector>

struct CARDDATA {
  int nTYPE = 0;   // suit 1 diamonds .. 4 spades
  int nNUM = 0;    // 1 (ace) .. 13 (king)
  int nNUM_T = 0;  // ranking number: 14 for the ace; written by the grader
};

enum GRADE_POINT : int {
  _TOP = 0,
  _ONEPAIR = 1,
  _TWOPAIR = 2,
  _TRIPLE = 3,
  _STRAIGHT = 4,
  _STRAIGHT_RD = 5,
  _STRAIGHT_MT = 6,
  _FLUSH = 7,
  _FULLHOUSE = 8,
  _POKER = 9,
  _NORMAL_SF = 10,
  _ROUND_SF = 11,
  _ROYAL_SF = 12,
  _SPECIAL_PAIR6 = 13,
  _SPECIAL_ST3 = 14,
  _SPECIAL_FLUSH3 = 15,
  _SPECIAL_ST13 = 16,
  _SPECIAL_ST_FL13 = 17,
};

class CHECK_JOKBO {
 public:
  enum CARD_TYPE { T_DIA = 0, T_CLOVER, T_HEART, T_SPADE, T_COUNT, T_NULL };
  enum CARD_NUMBER {
    NO_A = 0, NO_2, NO_3, NO_4, NO_5, NO_6, NO_7, NO_8, NO_9, NO_10, NO_J, NO_Q, NO_K,
    NO_COUNT, NO_ACE_VALUE, NO_NULL
  };

  CHECK_JOKBO();

  // Grades card indexes 1..52 (index = (suit - 1) * 13 + number).
  uint32_t Get_DarezJokboGrade(std::span<const uint32_t> CardA);
  // True when line A is strictly bigger than line B of the same grade: ranking
  // cards by number, then by suit, over the positions both lines reach.
  bool isBigAforNumAndType(std::span<const uint32_t> CardA, std::span<const uint32_t> CardB);
  GRADE_POINT _check_normal(std::vector<CARDDATA>& cards);

  std::vector<CARDDATA> m_lResultCard;
  std::array<std::vector<CARDDATA>, T_COUNT> m_lCoType;
  std::array<std::vector<CARDDATA>, NO_COUNT> m_lCoNumber;

 private:
  void _classifyCards(std::vector<CARDDATA>& cards);
  void _clearVariables();
  static void _sortCards(std::vector<CARDDATA>& list);
  static void _sort_num(std::vector<CARDDATA>& list);
  const CARDDATA* _getSameNO(const std::vector<CARDDATA>& typeList, int numIndex) const;
  int _countSameNO(const std::vector<CARDDATA>& typeList, int numIndex) const;
  bool _inResult(const CARDDATA& card) const;
  void _appendKickers(std::vector<CARDDATA>& cards);
  bool _hasRun(const std::vector<CARDDATA>& typeList, int top) const;

  GRADE_POINT _check13straight(int nCount);
  GRADE_POINT _checkStraightFlush(int nCount);
  GRADE_POINT _checkPoker(int nCount);
  GRADE_POINT _checkFullHouse(int nCount);
  GRADE_POINT _checkFlush(int nCount);
  GRADE_POINT _checkStraight(int nCount);
  GRADE_POINT _checkTripple(int nCount);
  GRADE_POINT _checkTwoPair(int nCount);
  GRADE_POINT _checkOnePair(bool bFullHouse);
  GRADE_POINT _checkOnePair(int& nFrom);
  GRADE_POINT _checkTop();

  std::vector<CARDDATA> m_cards;  // the graded line, reused between gradings
};
