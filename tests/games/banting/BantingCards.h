#pragma once
// Hands written as text for the Big Two rule tests: "10H JS AD 2C" (number A, 2
// to 10, J, Q, K; suit D, C, H, S). The records live in the hand; the rules see
// them by address, as they see the card views' records.

#include <gtest/gtest.h>

#include <deque>
#include <sstream>
#include <string>

#include "games/banting/BantingHandRules.h"

namespace bantingtest {

inline stCARD ParseCard(const std::string& t) {
  static const std::string suits = "DCHS";
  const std::string n = t.substr(0, t.size() - 1);
  stCARD c;
  c.nTYPE = static_cast<int>(suits.find(t.back())) + 1;
  c.nNO = n == "A" ? 1 : n == "J" ? 11 : n == "Q" ? 12 : n == "K" ? 13 : std::stoi(n);
  c.nIDX = c.nNO + (c.nTYPE - 1) * 13;
  return c;
}

inline std::string CardText(const stCARD& c) {
  static const char* names[] = {"?", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2"};
  const int n = c.nNO >= 1 && c.nNO <= 15 ? c.nNO : 0;
  return std::string(names[n]) + "?DCHS"[c.nTYPE >= 1 && c.nTYPE <= 4 ? c.nTYPE : 0];
}

inline std::string Text(const Banting::CardList& list) {
  std::string s;
  for (const stCARD* c : list) s += (s.empty() ? "" : " ") + CardText(*c);
  return s;
}

// A set of cards with stable records.
class Hand {
 public:
  Hand() = default;
  explicit Hand(const std::string& text) { Add(text); }
  Hand(const Hand&) = delete;
  Hand& operator=(const Hand&) = delete;

  void Add(const std::string& text) {
    std::istringstream in(text);
    std::string t;
    while (in >> t) {
      cards_.push_back(ParseCard(t));
      list.push_back(&cards_.back());
    }
  }
  // The hand's records named by text, in that order.
  Banting::CardList Pick(const std::string& text) {
    Banting::CardList out;
    std::istringstream in(text);
    std::string t;
    while (in >> t) {
      const stCARD want = ParseCard(t);
      for (stCARD* c : list)
        if (c->nNO == want.nNO && c->nTYPE == want.nTYPE) out.push_back(c);
    }
    return out;
  }
  // True when every record again holds its dealt number.
  bool Dealt() const {
    for (const stCARD& c : cards_)
      if (c.nNO != c.nIDX - (c.nTYPE - 1) * 13) return false;
    return true;
  }

  Banting::CardList list;

 private:
  std::deque<stCARD> cards_;
};

}  // namespace bantingtest
