/*
 * Turns the room server's Hold'em messages into changes at the table. A handler's Func reads its
 * message from the socket's shared buffer and, when the read fails, leaves the table as it is. A
 * message that was read goes to Handle or straight to HoldemParts, which start the animations,
 * while seat marks, buttons, voices and card colours are often changed at once. Seats are reached
 * by turning the server's serial into a screen position, and a serial without a position or a
 * shown seat is skipped. The handlers share the bPlaying and bFold marks of each seat, and the
 * community cards wait until a dealer message has arrived.
 */
#include "games/holdem/HoldemHandlers.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "comm/socket/SubGameSocket.h"
#include "core/ActionPlayer.h"
#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "games/holdem/HoldemBetItem.h"
#include "games/holdem/HoldemBettingManager.h"
#include "games/holdem/HoldemButtonUI.h"
#include "games/holdem/HoldemCard.h"
#include "games/holdem/HoldemJokbo.h"
#include "games/holdem/HoldemParts.h"
#include "games/holdem/HoldemPlayer.h"
#include "games/holdem/HoldemReentry.h"
#include "games/holdem/HoldemSeating.h"
#include "platform/engine/Log.h"
#include "shell/tween/CC.h"
#include "table/GamePlayer.h"
#include "table/GameUtils.h"
#include "table/TableSupport.h"
#include "wire/room/CommonIdMessages.h"
#include "wire/room/CommonIdReplies.h"

namespace Holdem_UGUI {

namespace {

const platform::Color kGrey(0.5f, 0.5f, 0.5f, 1);

// The message goes into a shared_ptr because the animations built from it keep it after Func has
// returned. A failed read gives null, which callers test before use.
template <class M>
std::shared_ptr<M> Read() {
  auto pk = wire::TryRead<M>(SubGameSocket::m_bytebuffer);
  if (!pk) return nullptr;
  return std::make_shared<M>(std::move(*pk));
}

// The screen position of a serial the room sent; -1 with a warning.
int PositionOf(int serial, const char* what) { return GameUtils::PositionOfPeerSerial(serial, what); }

// Null covers both a serial without a position and a position with no seat shown. MarksOf accepts
// that null, so the two can be nested and tested once at the end.
GamePlayer* ViewOf(int serial, const char* what) {
  const int position = PositionOf(serial, what);
  return position < 0 ? nullptr : GamePlayer::Shown(position);
}

HoldemPlayer* MarksOf(GamePlayer* view) { return view ? view->gameObject()->GetComponent<HoldemPlayer>() : nullptr; }

// The own seat at position 0 that has not folded.
bool OwnSeatInHand() {
  GamePlayer* own = GamePlayer::Shown(0);
  HoldemPlayer* marks = MarksOf(own);
  // Being at position 0 is not enough: the seat must also carry the own nick, since another
  // player's seat can be the one shown there. A seat without marks counts as not in the hand.
  return own && table::IsOwnNick(own->Nick()) && marks && !marks->bFold;
}

HoldemButtonUI* Panel() { return ResourceContainer::Get<HoldemButtonUI>(); }
HoldemPos* PlaceAt(int position) { return position < 0 ? nullptr : ResourceContainer::Get<HoldemPos>(position); }

// Fades the card to the colour over half a second; a card without a sprite is passed over.
void Tint(HoldemCard* card, platform::Color color) {
  if (platform::SpriteRenderer* sprite = card->render.get()) CC::ColorTween(sprite, color, TimeContainer(0.5f));
}

// The first code point and the fifth of a text, when it has five.
bool FirstAndFifthEqual(const std::string& text) {
  if (table::CodePointCount(text) < 5) return false;
  const std::string first = table::FirstCodePoints(text, 1);
  const std::string four = table::FirstCodePoints(text, 4);
  const std::string five = table::FirstCodePoints(text, 5);
  // The sizes are in bytes, so the cut must come from the four-character prefix and not from the
  // number 4. In UTF-8 the text "7♠, 7♥" has a prefix of 6 bytes, and what follows it in the five
  // is "7", equal to the first, so the result is true.
  return five.substr(four.size()) == first;
}

}  // namespace

// The parts are 178, 229 and 255 out of 255.
platform::Color HoldemHighlightColor() { return platform::Color(0.69803923f, 0.8980392f, 1.0f, 1.0f); }

// The body lives in this source file and not in the header, so other sources cannot instantiate it
// for themselves.
template <class M>
void HoldemReadOnly<M>::Func() {
  (void)wire::TryRead<M>(SubGameSocket::m_bytebuffer);
}

// Each message type used with HoldemReadOnly needs a line here. A new read-only handler without
// one compiles but fails to link.
template class HoldemReadOnly<R_ID_AUTOSET>;
template class HoldemReadOnly<R_ID_CHECKOK>;
template class HoldemReadOnly<R_38_SITERR>;
template class HoldemReadOnly<R_38_STANDUPBOOKING>;
template class HoldemReadOnly<R_38_STANDUPERR>;
template class HoldemReadOnly<R_38_CARDADD>;
template class HoldemReadOnly<R_38_MOVEOK>;

// ---- The dealer -------------------------------------------------------------------------

void Holdem_CurrentSun::Awake() {
  PacketHandler::Awake();
  // Each new handler starts without a dealer, so community cards are held back until this table
  // has had its own.
  bIsSunReceived = false;
}

bool Holdem_CurrentSun::SunReceived() {
  // The handler is looked up at each call and no pointer is kept, so the answer belongs to the
  // table that exists now.
  auto* handler = platform::FindObjectOfType<Holdem_CurrentSun>(true);
  return handler && handler->bIsSunReceived;
}

void Holdem_CurrentSun::Func() {
  if (auto pk = wire::TryRead<R_ID_CURRENTSUN>(SubGameSocket::m_bytebuffer)) Handle(pk->stUSER);
}

void Holdem_CurrentSun::Handle(const stUSER_BASE& dealer) {
  if (HoldemFlopCard* board = ResourceContainer::Get<HoldemFlopCard>()) board->AllClearForErrorHandle();
  if (HoldemPlayer* marks = MarksOf(ViewOf(dealer.nSERIAL, "the dealer"))) marks->DealerOn();
  // Set even when the dealer's seat is not shown; otherwise the hand's community cards would be
  // dropped for a reason that has nothing to do with them.
  bIsSunReceived = true;
}

// ---- Buy-in -----------------------------------------------------------------------------

void Holdem_BuyInInfo::Func() {
  if (auto pk = wire::TryRead<R_38_BUYININFO>(SubGameSocket::m_bytebuffer)) HoldemParts::OpenBuyinInfo(*pk);
}

void Holdem_BUYIN::Func() {
  if (auto pk = wire::TryRead<R_38_BUYIN>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Holdem_BUYIN::Handle(const R_38_BUYIN& pk) {
  if (GamePlayer* view = ViewOf(pk.stUSER.nSERIAL, "a buy-in")) {
    // The amount is passed on as the message gives it, not added to an earlier one.
    view->SetHave(pk.stBUYIN.ToInt64());
    view->GoldTwilgle();
  }
}

void Holdem_AUTOINFO::Func() {
  if (auto pk = wire::TryRead<R_38_AUTOINFO>(SubGameSocket::m_bytebuffer)) HoldemParts::OpenAutoPopup(*pk);
}

// ---- Buttons and turns ------------------------------------------------------------------

void Holdem_BETBUTTON::Func() {
  if (auto pk = wire::TryRead<R_38_BETBUTTON>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Holdem_BETBUTTON::Handle(const R_38_BETBUTTON& pk) {
  // Buttons are of use only to a player in the hand, so the message is dropped for a watcher or
  // after the own fold.
  if (!HoldemUtil::IsIPlayGame() || !OwnSeatInHand()) return;
  // The true is what a turn message passes as !mine, so these buttons are set in the same way as
  // those that come with another player's turn.
  if (HoldemButtonUI* panel = Panel()) panel->ButtonSet(pk.lBTNS, true);
}

void Holdem_CURRENTTURN::Func() {
  if (auto pk = wire::TryRead<R_38_CURRENTTURN>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Holdem_CURRENTTURN::Handle(const R_38_CURRENTTURN& pk) {
  const bool mine = table::IsOwnNick(pk.stUSER.szID);
  // Stored before the checks below, so it follows the turn even when the own seat is out of the
  // hand or the player's seat is not found.
  st_CurrentTurnId = pk.stUSER.szID;
  if (OwnSeatInHand()) {
    if (HoldemButtonUI* panel = Panel()) {
      // The raise panel gets this turn's data before ButtonSet, so the buttons are not set up over
      // the limits of the turn before.
      if (HoldemRaise* raise = panel->raisePanel.get()) raise->InitInfo(pk.stRAISE);
      panel->ButtonSet(pk.lBTNS, !mine);
    }
    // Inside the own-seat check, so a folded player hears no turn sound.
    if (mine) table::PlayEffect("GS_MYTURN", 1.0f);
  }
  const int position = PositionOf(pk.stUSER.nSERIAL, "a turn");
  // Only the turn display needs a position, which is why the test comes after the buttons and not
  // at the top.
  if (position < 0) return;
  // The time is divided by 1000: an nTIME of 15000 is passed as 15.0.
  HoldemParts::CurrentTurn(position, static_cast<float>(pk.nTIME) / 1000.0f);
}

void Holdem_BET_BOOKING::Func() {
  if (auto pk = wire::TryRead<R_38_BET_BOOKING>(SubGameSocket::m_bytebuffer))
    if (HoldemButtonUI* panel = Panel()) panel->OnSign(MarkOf(*pk));
}

int Holdem_BET_BOOKING::MarkOf(const R_38_BET_BOOKING& pk) {
  // Func hands the -1 to the panel as well, so a booking that is no longer set still reaches
  // OnSign and is not lost here.
  if (pk.nISBOOKING != 1) return -1;
  switch (static_cast<EGameButton>(pk.nBTNIDX)) {
    case EGameButton::_BTN_CHECK:
    case EGameButton::_BTN_CALL:
      return 1;
    case EGameButton::_BTN_RAISE:
    case EGameButton::_BTN_ANYCALL:
      return 2;
    case EGameButton::_BTN_FOLD:
    case EGameButton::_BTN_CHECKFOLD:
      return 0;
    default:
      return -1;
  }
}

// ---- Bets -------------------------------------------------------------------------------

void Holdem_BLINDBET::Func() {
  if (auto pk = Read<R_38_BLINDBET>()) HoldemParts::BlindBet(pk);
}

void Holdem_BETTING::Func() {
  if (auto pk = Read<R_38_BETTING>()) Handle(pk);
}

std::string Holdem_BETTING::VoiceOf(const R_38_BETTING& pk) {
  // Tested before the button is looked at, so an amount below 1 gives no voice whatever the button
  // is.
  if (pk.stMONEY.ToInt64() < 1) return {};
  const bool male = pk.stVOICETYPE.nSEX == 0;
  switch (static_cast<EGameButton>(pk.nBTNIDX)) {
    case EGameButton::_BTN_RAISE:
    case EGameButton::_BTN_RAISE_POT:
    case EGameButton::_BTN_RAISE_POTX5:
    case EGameButton::_BTN_RAISE_POTX10:
    case EGameButton::_BTN_RAISE_POTX20:
    case EGameButton::_BTN_RAISE_OK:
      return HoldemUtil::VoiceKey("RAISE", male);
    case EGameButton::_BTN_RAISE_ALLIN:
      return HoldemUtil::VoiceKey("ALLIN", male);
    case EGameButton::_BTN_CHECK:
      return HoldemUtil::VoiceKey("CHECK", male);
    case EGameButton::_BTN_CALL:
    case EGameButton::_BTN_ANYCALL:
      return HoldemUtil::VoiceKey("CALL", male);
    case EGameButton::_BTN_FOLD:
      return HoldemUtil::VoiceKey("FOLD", male);
    default:
      return {};
  }
}

void Holdem_BETTING::Handle(std::shared_ptr<R_38_BETTING> pk) {
  const std::string voice = VoiceOf(*pk);
  if (!voice.empty()) {
    // The mark is set only when an all-in voice is about to be played, and before the bet goes to
    // HoldemParts, so code that runs later can see that the sound has been heard.
    if (static_cast<EGameButton>(pk->nBTNIDX) == EGameButton::_BTN_RAISE_ALLIN)
      if (HoldemPlayer* marks = MarksOf(ViewOf(pk->stUSER.nSERIAL, "an all-in")))
        marks->bAllinSoundPlayed = true;
    table::PlayVoice(voice, 1.0f);
  }
  // Runs with or without a voice: an empty key silences the bet but does not hide it.
  HoldemParts::Betting(pk);
}

// ---- Cards ------------------------------------------------------------------------------

void Holdem_DIVIDE::Func() {
  if (auto pk = Read<R_38_DIVIDE>()) Handle(pk);
}

void Holdem_DIVIDE::Handle(std::shared_ptr<R_38_DIVIDE> pk) {
  // Both calls come before the test for an empty list, so even a deal without users clears the
  // actions under these two IDs. The card openings use "Main" and the deal uses "Divide".
  Kelvane::ActionPlayer::ClearForce("Main");
  Kelvane::ActionPlayer::ClearForce("Divide");
  if (pk->lUSERS.empty()) return;
  std::vector<int> serials;
  std::optional<stCARD> first, second;
  bool dealtIn = false;
  for (const st38_DIVIDEDATA& entry : pk->lUSERS) {
    serials.push_back(entry.stUSER.nSERIAL);
    // The own cards come from the first entry with the own serial and at least two cards; further
    // cards are ignored. When no entry fits, both stay empty, which is how the deal learns that
    // the player has no cards.
    if (!dealtIn && GameUtils::CheckMySerial(entry.stUSER.nSERIAL) && entry.lCARDS.size() >= 2) {
      first = entry.lCARDS[0];
      second = entry.lCARDS[1];
      dealtIn = true;
    }
    // Set at once and not when the animation reaches the seat, so messages handled during the deal
    // already find the player in the hand.
    if (HoldemPlayer* marks = MarksOf(ViewOf(entry.stUSER.nSERIAL, "the deal"))) marks->bPlaying = true;
  }
  // front() relies on the return for an empty list above. The first entry's times stand for the
  // whole deal: an nMOVE_TIME of 250 becomes 0.25.
  const st38_DIVIDEDATA& lead = pk->lUSERS.front();
  HoldemParts::Divide(pk, serials, static_cast<float>(lead.nMOVE_TIME) / 1000.0f,
                    static_cast<float>(lead.nDELAY_TIME) / 1000.0f, static_cast<float>(pk->nCHECKTIME) / 1000.0f, first,
                    second);
}

void Holdem_DIVIDE::CancelDivide() { Kelvane::ActionPlayer::Cancel("Divide"); }

void Holdem_DIVIDE::TestDivide(int, int userMax) {
  Holdem_ChairState::SetupPlayer(userMax);
  GameUtils::st_mySerial = 0;
}

void Holdem_CardOpen::Func() {
  if (auto pk = Read<R_38_CARDOPEN>()) HoldemParts::OpenCard(pk);
}

void Holdem_ComCardOpen::Func() {
  if (auto pk = wire::TryRead<R_38_COMCARDOPEN>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Holdem_ComCardOpen::Handle(const R_38_COMCARDOPEN& pk) {
  // Before this table's first dealer the board is not the client's to show.
  if (!Holdem_CurrentSun::SunReceived()) return;
  std::vector<stCARD> cards;
  for (const st38_COMCARD& entry : pk.lCARDS) cards.push_back(entry.stCARD);
  HoldemParts::ComCardOpen(cards, static_cast<float>(pk.nOPENTIME) / 1000.0f, pk.nDELAYTIME);
}

void Holdem_2CardOpen::Func() {
  if (auto pk = wire::TryRead<R_38_2CARDOPEN>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Holdem_2CardOpen::Handle(const R_38_2CARDOPEN& pk) {
  const int position = PositionOf(pk.stUSER.nSERIAL, "a 2-card look");
  // The own player's look is not played from the message. The nick is checked too, so another
  // player shown at position 0 still gets the movement.
  if (position < 0 || (position == 0 && table::IsOwnNick(pk.stUSER.szID))) return;
  if (HoldemPos* place = PlaceAt(position)) place->PutCard(true);
}

void Holdem_StartPlayer::Func() {
  auto pk = wire::TryRead<R_38_STARTPLAYER>(SubGameSocket::m_bytebuffer);
  if (!pk) return;
  // Marks are only switched on here; a player who is not in the list keeps the mark he had.
  for (const stUSER_BASE& user : pk->lUSER)
    if (HoldemPlayer* marks = MarksOf(ViewOf(user.nSERIAL, "a starting player"))) marks->bPlaying = true;
}

void Holdem_GIVEUP::Func() {
  if (auto pk = wire::TryRead<R_38_GIVEUP>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Holdem_GIVEUP::Handle(const R_38_GIVEUP& pk) {
  // Position and nick test are worked out now and captured by value, because pk belongs to Func
  // and is gone when the queued action runs. Seats and cards are looked up inside the action, so
  // it works on what is on the table at that moment.
  const int position = PositionOf(pk.stUSER.nSERIAL, "a give-up");
  const bool mine = table::IsOwnNick(pk.stUSER.szID);
  Kelvane::ActionPlayer::PushAction(
      [position, mine] {
        if (HoldemPlayer* marks = MarksOf(GamePlayer::Shown(position))) marks->bPlaying = false;
        HoldemPos* place = PlaceAt(position);
        if (mine) {
          // The deal is cancelled before the cards are taken away, because a deal still running
          // works on the same own cards.
          Kelvane::ActionPlayer::Cancel("Divide");
          if (place) place->PutCardInstant(false);
        }
        if (place) {
          for (auto& ref : place->currentCard)
            if (HoldemCard* card = ref.get()) card->Back();
          // Emptied after the cards have gone back, so the seat keeps no reference to a card that
          // may be used elsewhere.
          place->currentCard.clear();
        }
        if (mine)
          if (auto* label = ResourceContainer::Get<HoldemMyJokbo>()) label->Clear();
      },
      std::string("Giveup"), std::vector<std::string>{});
}

// ---- Hand ranks -------------------------------------------------------------------------

void Holdem_RESULTANI::Start() {
  // Each format must begin with "VS_{0}_{1}_", because Handle cuts off those 11 characters to get
  // the voice key: "VS_{0}_{1}_FULL" gives "FULL". A rank left out of this table gets no voice.
  m_EJokboToString = {
      {EJokbo::_ONEPAIR, "VS_{0}_{1}_ONE"},     {EJokbo::_TWOPAIR, "VS_{0}_{1}_TWO"},
      {EJokbo::_TRIPLE, "VS_{0}_{1}_TRIPLE"},   {EJokbo::_STRAIGHT, "VS_{0}_{1}_STR"},
      {EJokbo::_FLUSH, "VS_{0}_{1}_FLUSH"},     {EJokbo::_FULLHOUSE, "VS_{0}_{1}_FULL"},
      {EJokbo::_POKER, "VS_{0}_{1}_FOUR"},      {EJokbo::_NORMAL_SF, "VS_{0}_{1}_STF"},
      {EJokbo::_ROYAL_SF, "VS_{0}_{1}_RTF"},
  };
  const char* names[] = {"0A", "02", "03", "04", "05", "06", "07", "08", "09", "10", "0J", "0Q", "0K"};
  // Card numbers run from 1 to 13 and the array from 0, hence n - 1: 1 gives "VS_0A_{0}" and 13
  // gives "VS_0K_{0}".
  for (int n = 1; n <= 13; ++n) m_topToString[n] = std::string("VS_") + names[n - 1] + "_{0}";
}

void Holdem_RESULTANI::Func() {
  if (auto pk = wire::TryRead<R_38_RESULTANI>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Holdem_RESULTANI::Handle(const R_38_RESULTANI& pk) {
  // Comes before the test for an empty list, so a result without winners still goes through the
  // panel's TurnOffButton.
  if (HoldemButtonUI* panel = Panel()) panel->TurnOffButton();
  if (pk.lANIUSER.empty()) return;
  // Only the first entry is shown, even when the message names several.
  const st38_RESULTANI& entry = pk.lANIUSER.front();
  std::vector<HoldemCard*> cards;
  if (ResourcePool::Instance())
    cards = ResourcePool::GetAll<HoldemCard>([](HoldemCard* c) { return c->roomIdx != -1; });
  if (entry.nJOKBO != 0) {
    // An unknown rank, or a winner whose seat is not shown, costs only the voice; the cards are
    // still coloured below.
    if (auto it = m_EJokboToString.find(static_cast<EJokbo>(entry.nJOKBO)); it != m_EJokboToString.end()) {
      if (GamePlayer* view = ViewOf(entry.stUSER.nSERIAL, "a winning hand")) {
        // The format's tail after "VS_{0}_{1}_" is the rank's key.
        const std::string key = it->second.substr(std::string("VS_{0}_{1}_").size());
        table::PlayVoice(HoldemUtil::VoiceKey(key, view->isMale), 1.0f);
      }
    }
    // Each card is compared with the whole winning hand: those in it turn light blue and the rest
    // grey, which makes the hand stand out on the board and at the seats alike.
    for (HoldemCard* card : cards) {
      bool inHand = false;
      for (const stCARD& c : entry.lJOKBOCARD)
        if (GameCardUtils::Compare(card->cardInfo(), c)) inHand = true;
      Tint(card, inHand ? HoldemHighlightColor() : kGrey);
    }
  } else {
    // Rank 0 names no hand, so the cards go back to white and no colour from an earlier notice
    // remains.
    for (HoldemCard* card : cards) Tint(card, platform::Color::white());
  }
  if (auto* board = ResourceContainer::Get<HoldemBoardJokbo>()) board->SetJokbo(entry);
}

namespace {

// The text of a card; none for a card the table has no text for.
std::optional<std::string> CardText(const stCARD& card) {
  // Only out_of_range is caught, and it becomes an empty result that the callers must test. This
  // keeps one odd card from stopping the whole notice.
  try {
    return GameCardUtils::ToCardString(card);
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

}  // namespace

void Holdem_JokboNotice::Func() {
  if (auto pk = wire::TryRead<R_38_JOKBONOTICE>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Holdem_JokboNotice::Handle(const R_38_JOKBONOTICE& pk) {
  GamePlayer* own = GamePlayer::Shown(0);
  HoldemPlayer* marks = MarksOf(own);
  // After the own fold the notice is ignored. A seat that has no marks is let through.
  if (!own || (marks && marks->bFold)) return;
  if (HoldemPos* place = PlaceAt(0)) place->PutCardInstant(false);
  std::vector<HoldemCard*> set;
  // Limited to the own seat and the board, so the other players' cards keep their colour.
  if (ResourcePool::Instance())
    set = ResourcePool::FindAll<HoldemCard>([](HoldemCard* c) { return c->roomIdx == 0 || c->roomIdx == HoldemCard::kBoard; });
  auto* label = ResourceContainer::Get<HoldemMyJokbo>();
  if (pk.nISHAND == 1) {
    // The level is sent in tenths: 85 is shown as 8.5.
    if (label) label->SetupHand(pk.szHAND, static_cast<float>(pk.nHANDLEVEL) / 10.0f);
    // Equal first and fifth characters light up the own cards, but only once they are released.
    // The action looks the cards up again and tests the pool anew, because it runs later, when the
    // cards found above may have changed.
    if (FirstAndFifthEqual(pk.szHAND))
      HoldemParts::SetMyCardOnRelease(std::function<void()>([] {
                          if (!ResourcePool::Instance()) return;
                          for (HoldemCard* card : ResourcePool::FindAll<HoldemCard>([](HoldemCard* c) { return c->roomIdx == 0; }))
                            Tint(card, HoldemHighlightColor());
                        }));
    // The hand text and the rank exclude each other, so the colouring below is skipped.
    return;
  }
  if (label) label->SetupJokbo(static_cast<EJokbo>(pk.nJOKBO), static_cast<float>(pk.nJOKBOLEVEL) / 10.0f);
  // The hand's cards by their text; a card that names no card is skipped
  // with a warning, and the others still light up.
  std::vector<std::string> hand;
  // With rank 0 the list stays empty, and the loop below then turns every card in the set white.
  if (pk.nJOKBO != 0)
    for (const stCARD& c : pk.lJOKBOCARD) {
      if (std::optional<std::string> text = CardText(c))
        hand.push_back(std::move(*text));
      else
        platform::Log::Warning("holdem: the hand notice names the card " + std::to_string(c.nNO) + "/" +
                               std::to_string(c.nTYPE) + ", which is no card; skipped");
    }
  for (HoldemCard* card : set) {
    const std::optional<std::string> text = CardText(card->cardInfo());
    // A card without a text is tested first and counts as outside the hand, so an empty optional
    // is not read.
    const bool inHand = text && std::find(hand.begin(), hand.end(), *text) != hand.end();
    Tint(card, inHand ? HoldemHighlightColor() : platform::Color::white());
  }
}

// ---- Payout -----------------------------------------------------------------------------

void Holdem_RESULTINFO::Func() {
  if (auto pk = Read<R_38_RESULTINFO>()) Handle(pk);
}

void Holdem_RESULTINFO::Handle(std::shared_ptr<R_38_RESULTINFO> pk) {
  std::vector<HoldemBetItem*> chips;
  if (ResourcePool::Instance()) chips = ResourcePool::GetAll<HoldemBetItem>();
  // Chips on the table decide the path: with chips the payout is animated, without them the
  // amounts are written directly.
  if (!chips.empty()) {
    // The chips are gathered under one parent before the move starts; those already there are left
    // alone. Without that object they stay where they are and the move is still played.
    if (platform::GameObject* moving = table::RegisteredObject("BettingMove"))
      for (HoldemBetItem* chip : chips)
        if (chip->transform()->parent() != moving->transform()) chip->transform()->SetParent(moving->transform(), true);
    for (GamePlayer* view : ResourcePool::GetAll<GamePlayer>())
      if (HoldemPlayer* marks = MarksOf(view); marks && marks->bPlaying) marks->OffBetType();
    const auto step = static_cast<int>(pk->nSTEP);
    // These two steps send the chips to the winner; every other step uses MoveToSelf.
    if (step == 58 || step == 65)
      Kelvane::ActionPlayer::Play(std::make_shared<MoveToWinner>(pk));
    else
      Kelvane::ActionPlayer::Play(std::make_shared<MoveToSelf>(pk));
    // The amounts are not written here, as the action has been given the message that holds them.
    return;
  }
  // There is nothing to animate, so each shown seat gets its money and its gain or loss at once.
  for (const st38_RESULTDATA& line : pk->lRESULT)
    if (GamePlayer* view = ViewOf(line.stUSER.nSERIAL, "a payout")) {
      view->SetHave(line.stMONEY.ToInt64());
      view->SetGap(line.stGAP_MONEY.ToInt64());
    }
}

// ---- Wiring -----------------------------------------------------------------------------

void AddHoldemHandlers(platform::GameObject* on) {
  // A new handler class has to be added here or in the seating function at the end, or this call
  // does not put it on the object.
  on->AddComponent<Holdem_CurrentSun>();
  on->AddComponent<Holdem_CheckOk>();
  on->AddComponent<Holdem_SITERR>();
  on->AddComponent<Holdem_STANDUPBOOKING>();
  on->AddComponent<Holdem_STANDUPERR>();
  on->AddComponent<Holdem_BuyInInfo>();
  on->AddComponent<Holdem_BUYIN>();
  on->AddComponent<Holdem_BETBUTTON>();
  on->AddComponent<Holdem_BLINDBET>();
  on->AddComponent<Holdem_DIVIDE>();
  on->AddComponent<Holdem_CURRENTTURN>();
  on->AddComponent<Holdem_BET_BOOKING>();
  on->AddComponent<Holdem_BETTING>();
  on->AddComponent<Holdem_CardOpen>();
  on->AddComponent<Holdem_RESULTANI>();
  on->AddComponent<Holdem_RESULTINFO>();
  on->AddComponent<Holdem_GameState>();
  on->AddComponent<Holdem_CardAdd>();
  on->AddComponent<Holdem_GIVEUP>();
  on->AddComponent<Holdem_AUTOINFO>();
  on->AddComponent<Holdem_MOVEOK>();
  on->AddComponent<Holdem_ComCardOpen>();
  on->AddComponent<Holdem_JokboNotice>();
  on->AddComponent<Holdem_StartPlayer>();
  on->AddComponent<Holdem_2CardOpen>();
  AddHoldemSeatingHandlers(on);
}

}  // namespace Holdem_UGUI
