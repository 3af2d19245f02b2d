// The Gin table's action controls and guides: the board button's looks and
// presses (against the loopback room peer), the button lists spread over the
// controls, the room's button list for the scene's other buttons, automatic
// play, and the guides of the first rounds.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/Config.h"
#include "platform/ui/Selectable.h"
#include "shell/text/StringTables.h"
#include "table/CommonHandlers.h"
#include "table/GamePopupManager.h"
#include "tests/games/gin/GinViewsFixture.h"

namespace gintest {
namespace {

using Gin::E_BTN;

// Takes the action as its enum and stores it as the plain number a list entry carries, so a test
// can also cast a number with no named action, as the room's list test does with 5 and 77.
stBUTTONSET Btn(E_BTN b, int state) {
  stBUTTONSET s;
  s.nINDEX = static_cast<int>(b);
  s.nSTATE = state;
  return s;
}

class GinButtonsTest : public GinViewsTest {
 protected:
  // The callers use the result without a null check, so the fixture's scene must already hold a
  // GinBtnSet.
  GinBtnSet* Set() { return platform::FindObjectOfType<GinBtnSet>(true); }
  bool PictureShown() const { return Shown(btn->sprite.get()); }
  bool SpineShown() const { return Shown(btn->spine.get()); }
  // False for a null, a hidden and a locked button alike. A test that must tell hidden from locked
  // has to check activeSelf and interactable separately, as the automatic play test does for the
  // sort button.
  static bool Usable(const platform::Button* b) { return b && b->gameObject()->activeSelf() && b->interactable(); }
};

TEST_F(GinButtonsTest, TheBoardButtonShowsOneActionAtATime) {
  struct Case {
    const char* name;
    // Each inner list is one ButtonSet call, made in order. "gin replaces pass" is therefore one
    // call with two entries, while "knock offered twice" is two calls with one entry each.
    std::vector<std::vector<stBUTTONSET>> lists;
    E_BTN shown;
    const char* picture;    // the picture shown, or none
    const char* animation;  // the animation playing, or none
    // Counted over the whole case, not just its last list: a knock that is shown and then turned
    // off still counts 1.
    int finishSounds;
  };
  const Case cases[] = {
      {"pass", {{Btn(E_BTN::PASS, 1)}}, E_BTN::PASS, "gin_btn_pass", nullptr, 0},
      {"done", {{Btn(E_BTN::DONE, 1)}}, E_BTN::DONE, "gin_btn_done", nullptr, 0},
      {"gin", {{Btn(E_BTN::GIN, 1)}}, E_BTN::GIN, nullptr, "gin", 1},
      {"knock offered twice plays once", {{Btn(E_BTN::KNOCK, 1)}, {Btn(E_BTN::KNOCK, 1)}}, E_BTN::KNOCK, nullptr,
       "knock", 1},
      {"another action turned off", {{Btn(E_BTN::KNOCK, 1)}, {Btn(E_BTN::PASS, 0), Btn(E_BTN::GIN, 2)}},
       E_BTN::KNOCK, nullptr, "knock", 1},
      {"the shown action turned off", {{Btn(E_BTN::KNOCK, 1)}, {Btn(E_BTN::KNOCK, 0)}}, E_BTN::NONE, nullptr,
       nullptr, 1},
      {"NONE hides", {{Btn(E_BTN::PASS, 1)}, {Btn(E_BTN::NONE, 0)}}, E_BTN::NONE, nullptr, nullptr, 0},
      {"gin replaces pass", {{Btn(E_BTN::PASS, 1), Btn(E_BTN::GIN, 1)}}, E_BTN::GIN, nullptr, "gin", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one button, so the action left by the previous case is cleared first.
    // Otherwise a KNOCK still showing would count as a repeat and play nothing. The sound count is
    // read after this reset so that only the case's own lists are measured.
    btn->EnableBtn(E_BTN::NONE, false);
    const int before = Plays("E_MYTURNFINISHBUTTON");
    for (const auto& list : c.lists) Set()->ButtonSet(list);
    EXPECT_EQ(btn->btnIdx, c.shown);
    EXPECT_EQ(PictureShown(), c.picture != nullptr);
    if (c.picture) {
      EXPECT_EQ(btn->sprite->sprite, c.picture);
    }
    EXPECT_EQ(SpineShown(), c.animation != nullptr);
    if (c.animation) {
      EXPECT_EQ(Playing(btn->spine.get()), c.animation);
      Frames(40);  // then its idle loop
      EXPECT_EQ(Playing(btn->spine.get()), std::string(c.animation) + "_idle");
    }
    EXPECT_EQ(Plays("E_MYTURNFINISHBUTTON") - before, c.finishSounds);
    // The button's image takes touches only while an action is shown, so a hidden button does not
    // block what lies under it.
    EXPECT_EQ(btn->GetComponent<platform::Image>()->raycastTarget, c.shown != E_BTN::NONE);
  }
}

// A list naming one pick settles both: REC_TABLE with state 1 leaves the deck off although
// REC_DECK is not in the list, and either pick with state 0 turns both off.
TEST_F(GinButtonsTest, ATakeIndexInAnyStateResetsBothPicks) {
  // Both piles need at least one card, because the highlights are read from the last card of each.
  board->SetDeckInstant(20);
  board->SetDropInstant({Card("4C", 1)});
  // A card without a highlight effect counts as not highlighted.
  auto highlighted = [](const GinCard* c) { return c->effSpine && c->effSpine->gameObject()->activeSelf(); };
  struct Case {
    stBUTTONSET take;
    bool deck, drop;
  };
  const Case cases[] = {
      {Btn(E_BTN::REC_DECK, 0), false, false},
      {Btn(E_BTN::REC_TABLE, 0), false, false},
      {Btn(E_BTN::REC_TABLE, 1), false, true},
      {Btn(E_BTN::REC_DECK, 1), true, false},
  };
  for (const Case& c : cases) {
    // Packs index and state into one number for the trace: index 5 in state 1 would read 51.
    SCOPED_TRACE(c.take.nINDEX * 10 + c.take.nSTATE);
    // Both picks start switched on, so a false afterwards proves a reset and not a pick that was
    // never offered.
    Set()->ButtonSet({Btn(E_BTN::REC_DECK, 1), Btn(E_BTN::REC_TABLE, 1)});
    Frames(2);
    Set()->ButtonSet({c.take});
    EXPECT_EQ(highlighted(board->deckCardList.back()), c.deck);
    EXPECT_EQ(highlighted(board->dropCardList.back()), c.drop);
    EXPECT_EQ(board->deckCol->enabled(), c.deck);
    EXPECT_EQ(board->dropCol->enabled(), c.drop);
  }
}

TEST_F(GinButtonsTest, PressesSendTheShownActionAndHideTheButton) {
  struct Case {
    E_BTN shown;
    GINRUMMY_PK sent;
    // Compared only for the RECCARD and FINISH requests; the DONE row's 0 is never read.
    int btnIdx;  // the button number in the request
  };
  const Case cases[] = {
      {E_BTN::PASS, GINRUMMY_PK::S_43_ACTION_RECCARD, 24},
      {E_BTN::GIN, GINRUMMY_PK::S_43_ACTION_FINISH, 27},
      {E_BTN::KNOCK, GINRUMMY_PK::S_43_ACTION_FINISH, 28},  // gin not possible: no question
      {E_BTN::DONE, GINRUMMY_PK::S_43_ACTION_MOD_END, 0},
  };
  // No two cards here share a rank and no three form a run, so gin is out of reach and the KNOCK
  // row sends at once without opening the popup.
  Deal("AH 5C 9D QS 2H 7C JD 3S 8H KC");
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.shown));
    btn->EnableBtn(c.shown, true);
    const int clicks = Plays("E_CLICK");
    btn->OnClick();
    EXPECT_EQ(Plays("E_CLICK") - clicks, 1);
    // Checked before the requests are collected: the press itself hides the button, without
    // waiting for an answer from the room.
    EXPECT_EQ(btn->btnIdx, E_BTN::NONE);
    EXPECT_FALSE(PictureShown() || SpineShown());
    const auto sent = RequestsUpToMarker();
    // Exactly one request per press; the reads of sent[0] below depend on this stopping the test
    // otherwise.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, static_cast<std::int32_t>(c.sent));
    if (c.sent == GINRUMMY_PK::S_43_ACTION_RECCARD) {
      auto r = Read<S_43_ACTION_RECCARD>(sent[0]);
      EXPECT_EQ(r.nBTN_IDX, c.btnIdx);
      EXPECT_EQ(r.nTO, 11);
    } else if (c.sent == GINRUMMY_PK::S_43_ACTION_FINISH) {
      EXPECT_EQ(Read<S_43_ACTION_FINISH>(sent[0]).nBTN_IDX, c.btnIdx);
    }
  }
}

TEST_F(GinButtonsTest, AKnockWhileGinIsPossibleAsksFirst) {
  // Eleven cards: the run AH 2H 3H, the set of fours and the run 7S to 10S use ten of them, and KD
  // is left to discard, so the hand can go gin.
  Deal("AH 2H 3H 4D 4C 4S 7S 8S 9S 10S KD");
  ASSERT_TRUE(hand->CheckGinAvailable());
  btn->EnableBtn(E_BTN::KNOCK, true);
  // Looks the popup up afresh on each call, since the first one is closed before the second press.
  // Gives null when the top popup is of another type.
  auto top = [] { return dynamic_cast<GameMessagePopup*>(GamePopupManager::Top()); };

  btn->OnClick();
  ASSERT_NE(top(), nullptr);
  EXPECT_EQ(top()->title->text, STM::Get("INDO_COMMON_NOTICE"));
  EXPECT_EQ(top()->text->text, STM::Get("INDO_GINRUMMY_GIN_NOTICE_MESSAGE"));
  EXPECT_EQ(btn->btnIdx, E_BTN::KNOCK);  // shown while asking
  // Refusing sends nothing and keeps KNOCK on the button, so the same button can be pressed again
  // below without a new offer.
  top()->OnNo();
  Frames(30);
  EXPECT_TRUE(RequestsUpToMarker().empty());
  EXPECT_EQ(btn->btnIdx, E_BTN::KNOCK);

  btn->OnClick();
  ASSERT_NE(top(), nullptr);
  top()->OnOk();
  const auto sent = Sent<S_43_ACTION_FINISH>(RequestsUpToMarker());
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].nBTN_IDX, 28);
  EXPECT_EQ(btn->btnIdx, E_BTN::NONE);
}

TEST_F(GinButtonsTest, APressWhileADrawnCardFliesIntoATenCardHandIsIgnored) {
  struct Case {
    const char* cards;
    bool adding;
    bool sent;
  };
  // Only both conditions together block the press: ten cards and a card being added. Ten cards
  // with nothing in flight send, and so do eleven cards with the flag still set.
  const Case cases[] = {
      {"AH 5C 9D QS 2H 7C JD 3S 8H KC", true, false},
      {"AH 5C 9D QS 2H 7C JD 3S 8H KC", false, true},
      {"AH 5C 9D QS 2H 7C JD 3S 8H KC 6D", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cards) + (c.adding ? " adding" : ""));
    // The cards are handed back while the list still points to them; after the clear they could
    // not be reached through the hand.
    for (GinCard* card : hand->cardList) card->Back();
    hand->cardList.clear();
    Deal(c.cards);
    hand->bAddingCard = c.adding;
    btn->EnableBtn(E_BTN::PASS, true);
    btn->OnClick();
    EXPECT_EQ(Sent<S_43_ACTION_RECCARD>(RequestsUpToMarker()).size(), c.sent ? 1u : 0u);
    EXPECT_EQ(btn->btnIdx, c.sent ? E_BTN::NONE : E_BTN::PASS);
    // An ignored press leaves PASS showing, so it is taken down before the next case.
    btn->EnableBtn(E_BTN::NONE, false);
  }
}

TEST_F(GinButtonsTest, TheRoomsButtonListDrivesTheSceneButtonsAndTheSortButton) {
  auto* handler = HandlerOf<Gin_ButtonSet>();
  ASSERT_NE(handler, nullptr);
  platform::GameObject* go = platform::GameObject::Create("Invite");
  auto* invite = go->AddComponent<platform::Button>();
  // The key is the nINDEX that the list entries below use to find this button.
  handler->_buttonDictionary[5] = invite;
  struct Case {
    int state;
    bool active, interactable;
  };
  // State 1 shows the button usable and 2 shows it locked, while 3 and 0 both hide it.
  const Case cases[] = {{1, true, true}, {2, true, false}, {3, false, false}, {0, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    R_ID_BUTTONSET pk;
    // No button is registered here under 77, so the list also shows that an unmatched index does
    // not disturb the entry beside it.
    pk.lBTNS = {Btn(static_cast<E_BTN>(5), c.state), Btn(static_cast<E_BTN>(77), 1)};
    Deliver(static_cast<std::int32_t>(COMMON_ID_PK::R_ID_BUTTONSET), pk);
    Drain();
    EXPECT_EQ(go->activeSelf(), c.active);
    if (c.active) {
      EXPECT_EQ(invite->interactable(), c.interactable);
    }
  }
  // The sort button takes AUTOGROUP's state, 3 counting as 0.
  for (const auto& [state, usable] : std::vector<std::pair<int, bool>>{{1, true}, {3, false}, {1, true}, {0, false}}) {
    SCOPED_TRACE(state);
    R_ID_BUTTONSET pk;
    // The states return to 1 between 3 and 0, so each of the two is seen switching off a sort
    // button that was usable.
    pk.lBTNS = {Btn(E_BTN::AUTOGROUP, state)};
    Deliver(static_cast<std::int32_t>(COMMON_ID_PK::R_ID_BUTTONSET), pk);
    Drain();
    EXPECT_EQ(Usable(hand->sortBtn.get()), usable);
  }
}

TEST_F(GinButtonsTest, AutomaticPlayDisablesSortingAndTouchAndGivesThemBack) {
  Deal("AH 5C 9D QS 2H 7C JD 3S 8H KC");
  board->SetDeckInstant(20);
  board->SetDropInstant({Card("4C", 1)});
  // With the take step set and REC_DECK offered, the deck can be touched beforehand, which gives
  // automatic play something to take away.
  hand->myCurStep = Gin::E_GAMESTEP::IS_TURN_REC_CARD;
  Set()->ButtonSet({Btn(E_BTN::REC_DECK, 1), Btn(E_BTN::AUTOGROUP, 1)});
  ASSERT_TRUE(Usable(hand->sortBtn.get()));
  auto autoSet = [&](int on) {
    R_ID_AUTOSET pk;
    pk.nISAUTO = on;
    Deliver(static_cast<std::int32_t>(COMMON_ID_PK::R_ID_AUTOSET), pk);
    Drain();
  };
  auto touchable = [](const GinCard* c) { return c->col && c->col->enabled(); };

  autoSet(1);
  EXPECT_TRUE(Set()->bAuto);
  // The sort button stays visible and is only locked, which Usable alone could not show.
  EXPECT_TRUE(hand->sortBtn->gameObject()->activeSelf());
  EXPECT_FALSE(hand->sortBtn->interactable());
  EXPECT_FALSE(touchable(hand->cardList[0]));
  EXPECT_FALSE(board->deckCol->enabled());
  EXPECT_FALSE(touchable(board->deckCardList.back()));
  // While automatic, the server's AUTOGROUP never enables sorting.
  Set()->ButtonSet({Btn(E_BTN::AUTOGROUP, 1)});
  EXPECT_FALSE(Usable(hand->sortBtn.get()));

  autoSet(0);
  // The list names only AUTOGROUP, so the deck's touch checked below comes back without a new
  // REC_DECK offer.
  Set()->ButtonSet({Btn(E_BTN::AUTOGROUP, 1)});
  EXPECT_TRUE(Usable(hand->sortBtn.get()));
  EXPECT_TRUE(touchable(hand->cardList[0]));
  EXPECT_TRUE(board->deckCol->enabled());
  EXPECT_TRUE(touchable(board->deckCardList.back()));
}

// ---- Guides ----------------------------------------------------------------------------------

class GinGuideTest : public GinButtonsTest {
 protected:
  bool TextShown() const { return Shown(guide->msgBG.get()); }
  // Reads the label even while its background is hidden, so it says nothing about whether a guide
  // is showing.
  std::string GuideText() const { return guide->msgText->text; }
};

TEST_F(GinGuideTest, GuidesShowInTheFirstFiveRoundsOnly) {
  struct Case {
    int resultsSeen;
    bool shown;
  };
  // The guides stop once the stored count reaches 5: a count of 4 is the fifth round and still
  // shows them.
  const Case cases[] = {{0, true}, {4, true}, {5, false}, {10, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.resultsSeen);
    Config::setInt(CONFIGIDX::GIN_GUIDE, c.resultsSeen);
    // Clear lets the guides be given again for the next case, whereas ClearGuide further down only
    // takes the current one off the screen.
    guide->Clear();
    guide->SetRecTurnGuide(true);
    EXPECT_EQ(TextShown(), c.shown);
    EXPECT_EQ(Shown(guide->deckArrow.get()), c.shown);
    EXPECT_EQ(Shown(guide->dropArrow.get()), c.shown);
    guide->ClearGuide();
    guide->SetFirstTurnGuide();
    guide->SetDropTurnGuide(1);
    EXPECT_EQ(TextShown(), c.shown);
    EXPECT_EQ(Shown(guide->dropArrow.get()), c.shown);
  }
}

TEST_F(GinGuideTest, EachGuideShowsOncePerRoundUntilTheRoundStops) {
  Config::setInt(CONFIGIDX::GIN_GUIDE, 0);
  guide->SetFirstTurnGuide();
  EXPECT_EQ(GuideText(), STM::Get("INDO_GINRUMMY_GUIDE_FIRSTTURN"));
  guide->ClearGuide();

  // The take guide without the discard pile, and its arrow's bob.
  guide->SetRecTurnGuide(false);
  EXPECT_EQ(GuideText(), STM::Get("INDO_GINRUMMY_GUIDE_RECTURN"));
  EXPECT_TRUE(Shown(guide->deckArrow.get()));
  EXPECT_FALSE(Shown(guide->dropArrow.get()));
  Frames(12);
  // The arrow is caught partway through its bob, more than one unit above its resting height;
  // ClearGuide must put it back there.
  EXPECT_GT(guide->deckArrow->transform()->localPosition().y, guide->arrowDefaultYPos + 1);
  guide->ClearGuide();
  EXPECT_FALSE(TextShown());
  EXPECT_FALSE(Shown(guide->deckArrow.get()));
  EXPECT_FLOAT_EQ(guide->deckArrow->transform()->localPosition().y, guide->arrowDefaultYPos);
  // The take guide was given above without the discard pile; asking for it with the pile does not
  // count as a new guide.
  guide->SetRecTurnGuide(true);
  guide->SetFirstTurnGuide();
  EXPECT_FALSE(TextShown());  // both given this round

  // The drop guides, each kind once; the hand reaches them through its link.
  const std::pair<int, const char*> drops[] = {{0, "INDO_GINRUMMY_GUIDE_DROPTURN"},
                                               {1, "INDO_GINRUMMY_GUIDE_DROPTURN_SELECT"},
                                               {2, "INDO_GINRUMMY_GUIDE_DROPTURN_DRAG"}};
  // Each kind is remembered separately: kind 1 still shows after kind 0 was used up, but a second
  // call with the same kind stays hidden. Kind 0 is the one without an arrow on the discard pile.
  for (const auto& [type, key] : drops) {
    SCOPED_TRACE(type);
    GinHandLinks::SetDropTurnGuide(type);
    EXPECT_TRUE(TextShown());
    EXPECT_EQ(GuideText(), STM::Get(key));
    EXPECT_EQ(Shown(guide->dropArrow.get()), type != 0);
    GinHandLinks::ClearGuide();
    GinHandLinks::SetDropTurnGuide(type);
    EXPECT_FALSE(TextShown());
  }

  // The round's stop resets them.
  RoomStep(0);
  Frames(3);
  // The same call stayed hidden earlier in this test, so showing now proves that the round's stop
  // made the guide available again.
  guide->SetRecTurnGuide(true);
  EXPECT_TRUE(TextShown());
  EXPECT_TRUE(Shown(guide->dropArrow.get()));
}

}  // namespace
}  // namespace gintest
