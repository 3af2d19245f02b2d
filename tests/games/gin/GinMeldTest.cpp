// The own hand's meld analysis: candidate runs and sets, the gin test, the
// meld hint for a dragged card, and CheckGroupable beside compact, divided and
// overlapping groups, on small hands.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/gin/GinMyHand.h"
#include "platform/ui/RichText.h"
#include "tests/games/gin/GinHand.h"
#include "tests/support/EngineFixture.h"

namespace {

using Gin::E_GROUP;
using Gin::GinUtil;
using Gin::GroupInfo;
using gintest::Hand;

// Turns groups into texts so that one comparison covers their number, their cards and their order.
std::vector<std::string> Texts(const std::vector<GroupInfo>& groups) {
  std::vector<std::string> texts;
  for (const GroupInfo& g : groups) texts.push_back(gintest::Text(g.cards));
  return texts;
}

class GinMeldTest : public testsupport::EngineTest {};

// Runs are listed by first card and then by growing length. Four cards in a row give three runs:
// two starting at the 4 and one at the 5. A gap ends a run, so A 2 3 and 5 6 7 never join.
TEST_F(GinMeldTest, RunCandidatesListEveryRunOnce) {
  struct Case {
    const char* suit;  // cards of one suit, ascending
    std::vector<std::string> runs;
  };
  for (const Case& c : {
           Case{"4D 5D 6D 7D", {"4D 5D 6D", "4D 5D 6D 7D", "5D 6D 7D"}},
           Case{"AS QS KS", {}},  // the ace is low only: no Q K A
           Case{"AS 2S 3S 5S 6S 7S", {"AS 2S 3S", "5S 6S 7S"}},
           Case{"2H 3H 5H 6H", {}},
           Case{"9C", {}},
           Case{"", {}},
       }) {
    Hand h(c.suit);
    std::vector<GroupInfo> runs = GinMyHand::GetRunsInSameTypeCards(h.hand->cardList);
    EXPECT_EQ(Texts(runs), c.runs) << c.suit;
    for (const GroupInfo& run : runs) EXPECT_EQ(run.type, E_GROUP::RUNS);
  }
}

// Four equal numbers give five candidates, the four ways to leave one card out and then the whole
// four, so that one card can be spared for a run. The input must be sorted by number, and a pair
// gives nothing.
TEST_F(GinMeldTest, SetCandidatesSplitFourOfAKind) {
  struct Case {
    const char* sorted;  // by number, then suit
    std::vector<std::string> sets;
  };
  for (const Case& c : {
           Case{"9D 9C 9H 9S", {"9D 9C 9H", "9C 9H 9S", "9D 9H 9S", "9D 9C 9S", "9D 9C 9H 9S"}},
           Case{"3D 3C 3H 5D 7C 7H 7S", {"3D 3C 3H", "7C 7H 7S"}},
           Case{"3D 3C 4H 5D", {}},
       }) {
    Hand h(c.sorted);
    std::vector<GroupInfo> sets = GinMyHand::GetSets(h.hand->cardList);
    EXPECT_EQ(Texts(sets), c.sets) << c.sorted;
    for (const GroupInfo& set : sets) EXPECT_EQ(set.type, E_GROUP::SETS);
  }
}

// Ten cards must be covered by melds that share no card. In the hand with 7H wanted twice, 7H can
// serve the run or the set but not both, so at most 3 + 3 + 3 = 9 cards are covered. With eleven
// cards one may stay loose, with ten none may.
TEST_F(GinMeldTest, GinNeedsTenCardsInDisjointMelds) {
  struct Case {
    const char* hand;  // in any order: the test sorts a copy
    bool gin;
  };
  for (const Case& c : {
           Case{"AD 2D 3D 4D 5D 6D 7D 8D 9D 10D", true},            // one run of ten
           Case{"3C 3D 3H 7S 8S 9S 10S JD QD KD 5H", true},         // 3 + 4 + 3 and one loose card
           Case{"3C 3D 3H 7S 8S 9S 10S JD QD KD", true},            // ten cards, all covered
           Case{"3C 3D 3H 7S 8S 9S 10S JD QD 5H 2C", false},        // four loose cards
           Case{"5H 6H 7H 7D 7C 2S 3S 4S QD QC QH", false},         // 7H is wanted twice
           Case{"3C 3D 3H 7S 8S 9S JD QD KD 5H", false},            // ten cards, one loose
           Case{"7D 7C 7H 7S 8H 9H 10H 2S 3S 4S KC", true},         // the four sevens give up 7H
           Case{"KS 9D QS 2C AS 5H 8C", false},                     // no melds, and no Q K A
           Case{"", false},
       }) {
    Hand h(c.hand);
    EXPECT_EQ(h.hand->CheckGinAvailable(), c.gin) << c.hand;
    // A second hand built from the same text gives the order to compare with. The analysis needs
    // sorted cards, but the player's own arrangement must survive it.
    EXPECT_EQ(gintest::Text(h.hand->cardList), gintest::Text(Hand(c.hand).hand->cardList))
        << "the hand itself is not reordered";
  }
}

// One drag step's hint: the hand in slot order, its groups, the dragged card.
struct HintCase {
  const char* what;
  const char* hand;
  // Each group is a list of hand positions with its kind. These groups exist before the drag.
  std::vector<std::pair<std::vector<int>, E_GROUP>> groups;
  int dragged;
  E_GROUP type;
  const char* cards;
};

// Two candidates can hold the dragged card, and the cases show which one wins. In 7D 7C 7H 8H 9H
// the set starts further left than the run and is taken when 7H is dragged. When 8H is dragged the
// run would have to leave 7H to the set, and the two cards left are too few, so there is no hint.
TEST_F(GinMeldTest, TheHintIsTheRunOrSetAroundTheDraggedCard) {
  for (const HintCase& c : {
           HintCase{"set further left wins", "7D 7C 7H 8H 9H", {}, 2, E_GROUP::SETS, "7D 7C 7H"},
           HintCase{"run beside a compact set keeps the set's card", "5H 6H 7H 8H 8D 8C",
                    {{{3, 4, 5}, E_GROUP::SETS}}, 0, E_GROUP::RUNS, "5H 6H 7H"},
           HintCase{"a three-card run starting on three of a kind", "7D 7C 7H 8H 9H", {}, 3, E_GROUP::NONE, ""},
           HintCase{"a longer run gives that card to the set", "7D 7C 7H 8H 9H 10H", {}, 4, E_GROUP::RUNS,
                    "8H 9H 10H"},
           HintCase{"the run it already forms is no hint; the set is", "4H 5H 6H 6D 6C",
                    {{{0, 1, 2}, E_GROUP::RUNS}}, 2, E_GROUP::SETS, "6H 6D 6C"},
           HintCase{"a candidate touching a group loses to a free one", "3H 4H 5H 5D 5C 5S",
                    {{{3, 4, 5}, E_GROUP::SETS}}, 2, E_GROUP::RUNS, "3H 4H 5H"},
           HintCase{"no neighbours", "2D 9C KH", {}, 1, E_GROUP::NONE, ""},
       }) {
    SCOPED_TRACE(c.what);
    Hand h(c.hand);
    for (const auto& [positions, type] : c.groups) {
      // Group takes an initializer list and the positions are in a vector, so an empty group is
      // made first and filled by hand.
      GinCardGroup* g = h.Group({}, type);
      for (int pos : positions) {
        g->info.cards.push_back(h[pos]);
        h[pos]->grouped = true;
      }
      // Group already laid out the marker while it had no cards, so the layout must be done again
      // now that they are in.
      g->SetPosAndSize();
    }
    GroupInfo hint = h.hand->GetHighestGroupContainsCard(h[c.dragged]);
    EXPECT_EQ(hint.type, c.type);
    EXPECT_EQ(gintest::Text(hint.cards), c.cards);
    // The selected card's version has to give the same answer as the call with the card named.
    h.hand->selectedCard = h[c.dragged];
    EXPECT_EQ(gintest::Text(h.hand->GetHighestGroupContainsSelectedCard().cards), c.cards);
  }
  // Three sevens would make a set, so the NONE result comes from the missing selection and not
  // from the cards.
  Hand none("7D 7C 7H");
  EXPECT_EQ(none.hand->GetHighestGroupContainsSelectedCard().type, E_GROUP::NONE);  // nothing selected
}

// CheckGroupable beside existing groups: the candidate (hand positions), the
// dragged card, the kind asked, and what is left of the candidate.
struct GroupableCase {
  const char* what;
  const char* hand;
  std::vector<std::pair<std::vector<int>, E_GROUP>> groups;
  std::vector<int> cards;
  int contain;
  E_GROUP type;
  bool groupable;
  // Positions left in the candidate after the call. For a refused candidate they equal the input,
  // since a refusal must not trim it.
  std::vector<int> left;
};

// Shows when a candidate may take or give up cards that belong to a group. From 5H 6H 7H 8H beside
// a compact set holding 8H, the run drops 8H and 5H 6H 7H remain. From 6H 7H 8H the same loss
// would leave two cards, so it is refused. A set of four can lose a card and still be a set, a set
// of three cannot.
TEST_F(GinMeldTest, CandidatesBesideCompactDividedAndOverlappingGroups) {
  for (const GroupableCase& c : {
           GroupableCase{"four cards of the other kind give up the overlap", "5H 6H 7H 8H 8D 8C",
                         {{{3, 4, 5}, E_GROUP::SETS}}, {0, 1, 2, 3}, 0, E_GROUP::RUNS, true, {0, 1, 2}},
           GroupableCase{"the dragged card right of the group gives up the front", "8D 8C 8H 9H 10H 11H",
                         {{{0, 1, 2}, E_GROUP::SETS}}, {2, 3, 4, 5}, 5, E_GROUP::RUNS, true, {3, 4, 5}},
           GroupableCase{"same kind as the compact group", "5H 6H 7H 8H 8D 8C", {{{3, 4, 5}, E_GROUP::SETS}},
                         {0, 1, 2, 3}, 0, E_GROUP::SETS, false, {0, 1, 2, 3}},
           GroupableCase{"three cards into a compact group", "5H 6H 7H 8H 8D 8C", {{{3, 4, 5}, E_GROUP::SETS}},
                         {1, 2, 3}, 1, E_GROUP::RUNS, false, {1, 2, 3}},
           GroupableCase{"the very group again", "5H 6H 7H 8H 8D 8C", {{{3, 4, 5}, E_GROUP::SETS}}, {3, 4, 5},
                         3, E_GROUP::SETS, false, {3, 4, 5}},
           GroupableCase{"a divided group may be reached into", "8D 5H 6H 7H 8H 8C", {{{0, 4, 5}, E_GROUP::SETS}},
                         {1, 2, 3, 4}, 1, E_GROUP::RUNS, true, {1, 2, 3, 4}},
           GroupableCase{"two groups, neither covered", "3D 3C 3H 4H 5H 5D 5C",
                         {{{0, 1, 2}, E_GROUP::SETS}, {{4, 5, 6}, E_GROUP::SETS}}, {2, 3, 4}, 3, E_GROUP::RUNS,
                         false, {2, 3, 4}},
           GroupableCase{"a card leaving a compact set of three", "9D 9C 9H 10H JH", {{{0, 1, 2}, E_GROUP::SETS}},
                         {2, 3, 4}, 2, E_GROUP::RUNS, false, {2, 3, 4}},
           GroupableCase{"a card leaving a set of four", "9D 9C 9H 9S 10S JS", {{{0, 1, 2, 3}, E_GROUP::SETS}},
                         {3, 4, 5}, 3, E_GROUP::RUNS, true, {3, 4, 5}},
           GroupableCase{"a four-card candidate out of a set of four", "9D 9C 9H 9S 10S JS QS",
                         {{{0, 1, 2, 3}, E_GROUP::SETS}}, {3, 4, 5, 6}, 3, E_GROUP::RUNS, false, {3, 4, 5, 6}},
           GroupableCase{"a run whose first card ends three of a kind", "7D 7C 7H 8H 9H 10H", {}, {2, 3, 4, 5}, 4,
                         E_GROUP::RUNS, true, {3, 4, 5}},
       }) {
    SCOPED_TRACE(c.what);
    // The text 11H is read as number 11, the same card as JH.
    Hand h(c.hand);
    std::vector<GinCardGroup*> made;
    for (const auto& [positions, type] : c.groups) {
      GinCardGroup* g = h.Group({}, type);
      for (int pos : positions) {
        g->info.cards.push_back(h[pos]);
        h[pos]->grouped = true;
      }
      g->SetPosAndSize();
      made.push_back(g);
    }
    std::vector<GinCard*> cards;
    for (int pos : c.cards) cards.push_back(h[pos]);
    // CheckGroupable shortens the passed list in place, so cards is compared after this call and
    // not before.
    EXPECT_EQ(h.hand->CheckGroupable(cards, true, h[c.contain], c.type), c.groupable);
    std::vector<GinCard*> left;
    for (int pos : c.left) left.push_back(h[pos]);
    // Comparing texts also checks that the remaining cards keep their order.
    EXPECT_EQ(gintest::Text(cards), gintest::Text(left));
  }
}

TEST_F(GinMeldTest, GroupsKnowWhenTheirCardsAreSplit) {
  Hand h("8D 5H 6H 7H 8H 8C");
  // Positions 0, 4 and 5 have a gap between them, and that gap is what makes a group divided.
  GinCardGroup* split = h.Group({0, 4, 5}, E_GROUP::SETS);
  EXPECT_TRUE(split->divided);
  GinCardGroup* compact = h.Group({1, 2, 3}, E_GROUP::RUNS);
  EXPECT_FALSE(compact->divided);
  // Hand places cards 10 units apart, so positions 1 to 3 lie at x 10, 20 and 30 and the width is
  // 30 - 10 = 20, measured between card centres.
  EXPECT_FLOAT_EQ(compact->width, 20.0f);

  // Without counting group cards, a candidate is offered only when none is grouped.
  std::vector<GinCard*> free = h.At({4, 5});
  std::vector<GinCard*> touching = h.At({3, 4});
  Hand loose("2D 3D 4D");
  std::vector<GinCard*> none = loose.At({0, 1, 2});
  // Both refused pairs hold grouped cards: 4 and 5 are in the split set, and 3 is in the run. The
  // hand of three loose cards passes.
  EXPECT_FALSE(h.hand->CheckGroupable(free, false, h[4], E_GROUP::SETS));
  EXPECT_FALSE(h.hand->CheckGroupable(touching, false, h[3], E_GROUP::RUNS));
  EXPECT_TRUE(loose.hand->CheckGroupable(none, false, loose[0], E_GROUP::RUNS));

  // The list may hold more than the group, as with position 4 here, but 1 and 2 alone miss the
  // card at 3.
  EXPECT_TRUE(GinMyHand::CheckCardListContainsAllCardsOfGroup(h.At({1, 2, 3, 4}), compact));
  EXPECT_FALSE(GinMyHand::CheckCardListContainsAllCardsOfGroup(h.At({1, 2}), compact));
  // The answer is true for 7H, the last card of the list, and false for 6H in its middle.
  EXPECT_TRUE(GinMyHand::CheckCardIsOnLeftOfGroupCards(h[3], h.At({1, 2, 3})));
  EXPECT_FALSE(GinMyHand::CheckCardIsOnLeftOfGroupCards(h[2], h.At({1, 2, 3})));
}

TEST_F(GinMeldTest, TheDeadwoodLabelShowsThePointsOutOfTen) {
  Hand h("7D");
  // The small hand has no label of its own, so one must be set before SetDeadWoodPoint writes to
  // it.
  h.hand->deadWoodPointText = platform::GameObject::Create("DeadWood")->AddComponent<platform::Text>();
  h.hand->SetDeadWoodPoint(7);
  EXPECT_EQ(h.hand->deadWoodPoint, 7);
  EXPECT_EQ(h.hand->deadWoodPointText->text, "7/10");
}

}  // namespace
