/*
 * Describes each message as a struct whose fields() template hands its members to a visitor in
 * wire order. Requests derive from wire::Request and replies from wire::Reply, both tied to their
 * number in HOLDEM_PK; the st38_ records have no number and travel inside a message through
 * v.Record or a list. Money goes through v.Money, and lists go through wire::ListAtMost with a
 * limit from the constants below or kRoomButtons. The X-macro lists at the end name the structs
 * once more, so a new message needs a number, a struct and a list entry.
 */
#pragma once
// The Texas Hold'em message family 38 on the room connection: the server's
// messages, the client's requests and their records, each listing its fields
// once in wire order (see wire/Message.h). Every list of the family has a
// 32-bit count; times are milliseconds.

#include <cstdint>
#include <string>
#include <vector>

#include "wire/Message.h"
#include "wire/SharedRecords.h"
#include "wire/room/RoomRecords.h"
#include "wire/room/TableBounds.h"

// PACKET_MAX repeats the highest number, that of R_38_2CARDOPEN; names
// resolve to the first.
#define WIRE_HOLDEM_PK(X)           \
  X(S_38_REQ_SITDOWN, 380201)       \
  X(R_38_SITERR, 380202)            \
  X(S_38_REQ_STANDUP, 380203)       \
  X(R_38_STANDUPBOOKING, 380204)    \
  X(R_38_STANDUPERR, 380205)        \
  X(S_38_REQ_BUYIN_INFO, 380206)    \
  X(R_38_BUYININFO, 380207)         \
  X(S_38_REQ_BUYINSET, 380208)      \
  X(R_38_BUYIN, 380209)             \
  X(R_38_BETBUTTON, 380210)         \
  X(R_38_BLINDBET, 380211)          \
  X(R_38_DIVIDE, 380212)            \
  X(R_38_CURRENTTURN, 380213)       \
  X(S_38_BETTING, 380214)           \
  X(S_38_BET_BOOKING, 380215)       \
  X(R_38_BET_BOOKING, 380216)       \
  X(R_38_BETTING, 380217)           \
  X(R_38_CARDOPEN, 380218)          \
  X(R_38_RESULTANI, 380219)         \
  X(R_38_RESULTINFO, 380220)        \
  X(R_38_GAMESTATE, 380221)         \
  X(R_38_CARDADD, 380222)           \
  X(R_38_GIVEUP, 380223)            \
  X(S_38_REQ_AUTOINFO, 380224)      \
  X(R_38_AUTOINFO, 380225)          \
  X(S_38_REQ_MOVEROOM, 380226)      \
  X(R_38_MOVEOK, 380227)            \
  X(R_38_COMCARDOPEN, 380228)       \
  X(R_38_JOKBONOTICE, 380229)       \
  X(R_38_STARTPLAYER, 380230)       \
  X(S_38_REQ_2CARDOPEN, 380231)     \
  X(R_38_2CARDOPEN, 380232)         \
  X(PACKET_MAX, 380232)

// The structs below pass HOLDEM_PK enumerators as template arguments, so a struct whose number is
// not in the list above does not compile.
WIRE_IDS(HOLDEM_PK, wire::Room, WIRE_HOLDEM_PK)

namespace Holdem_UGUI {

// Button and bet kinds (stBUTTONSET.nINDEX, nBTNIDX, nBEFOREBETTYPE).
enum class EGameButton : std::int32_t {
  // The kinds count up from here without a gap: _BTN_CHECK is 29, _BTN_CALL 30, _BTN_FOLD 31. They
  // travel as plain numbers, so a name inserted in the middle shifts each later one and changes
  // what both ends understand.
  _BTN_NONE = 21,
  _BTN_RAISE,
  _BTN_RAISE_ALLIN,
  _BTN_RAISE_POT,
  _BTN_RAISE_POTX5,
  _BTN_RAISE_POTX10,
  _BTN_RAISE_POTX20,
  _BTN_RAISE_OK,
  _BTN_CHECK,
  _BTN_CALL,
  _BTN_FOLD,
  _BTN_ANYCALL,
  _BTN_CHECKFOLD,
  // At 34 this splits the range: the betting kinds lie below it and the _BTN_AUTO kinds, 35 to 48,
  // above it.
  _BTN_NORMAL_END,
  _BTN_AUTO_BUYIN,
  _BTN_AUTO_BUYIN_1,
  _BTN_AUTO_BUYIN_2,
  _BTN_AUTO_BUYIN_3,
  _BTN_AUTO_BUYIN_4,
  _BTN_AUTO_KEEP,
  _BTN_AUTO_KEEP_1,
  _BTN_AUTO_KEEP_2,
  _BTN_AUTO_KEEP_3,
  _BTN_AUTO_KEEP_4,
  _BTN_AUTO_STYLE_1,
  _BTN_AUTO_STYLE_2,
  _BTN_AUTO_STYLE_3,
  _BTN_AUTO_START,
  // 49, one past the last real kind, so each kind fits in the byte that the bet messages use for
  // it.
  _BTN_MAX,
};

// stBUTTONSET.nSTATE.
enum class EButtonState : std::int32_t { BTN_NO_USE, BTN_ENABLE, BTN_DISABLE, BTN_HIDE };

// Hand ranks, from high card up.
enum class EJokbo : std::int32_t {
  // Runs from 0 to 9, so two ranks compare as plain integers. Zero is a real rank here: a rank
  // field that was never filled reads as _TOP, not as no hand.
  _TOP,
  _ONEPAIR,
  _TWOPAIR,
  _TRIPLE,
  _STRAIGHT,
  _FLUSH,
  _FULLHOUSE,
  _POKER,
  _NORMAL_SF,
  _ROYAL_SF,
  // 10, the number of ranks and no rank itself.
  _JOKBO_MAX,
};

// The outcome of a result line.
enum class EResult : std::int32_t { _R_NONE, _R_TIE, _R_WIN, _R_LOSE };

}  // namespace Holdem_UGUI

// What the table holds: a reader refuses a longer list as malformed. A list
// of seats may hold the chairs and as many entries again naming no chair (a
// player who left or watches), which the table skips with a warning.
inline constexpr std::int32_t kHoldemHoleCards = 2;
inline constexpr std::int32_t kHoldemHandCards = 7;  // the hole cards and the board
// Gives 18: a list of 18 players is accepted, and a 19th entry makes the reader refuse it.
inline constexpr std::int32_t kHoldemSeats = 2 * 9;

// ---------------------------------------------------------------------------
// Records.

// One player's bet state; nBEFOREBETTYPE is the EGameButton of the last bet,
// _BTN_MAX for none.
struct st38_BET_DATA : wire::RecordBase<st38_BET_DATA> {
  stUSER_BASE stUSER;
  stINT64 stMONEY;
  stINT64 stGAP_MONEY;
  stINT64 stTOTALBETMONEY;
  // Starts at 0, which is neither _BTN_MAX (49) nor another EGameButton, so an unfilled record
  // does not say "no bet yet".
  std::int32_t nBEFOREBETTYPE = 0;
  // The visitor type is a template parameter, so the visitor decides what happens to a field while
  // the order stays the same for all of them. Moving a line changes the wire layout, even between
  // two fields of one type, where nothing would fail to compile.
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Money("stMONEY", stMONEY);
    v.Money("stGAP_MONEY", stGAP_MONEY);
    v.Money("stTOTALBETMONEY", stTOTALBETMONEY);
    // A button kind travels as an Int32 here but as a byte in S_38_BETTING and R_38_BETTING; the
    // widths must not be evened out on one end alone.
    v.Int32("nBEFOREBETTYPE", nBEFOREBETTYPE);
  }
};

// One community card.
struct st38_COMCARD : wire::RecordBase<st38_COMCARD> {
  // The member is 32 bits wide but goes through v.Byte, so only a value that fits in a byte
  // survives the trip. The same holds for the other fields passed to v.Byte.
  std::int32_t nISNEW = 0;
  ::stCARD stCARD;
  template <class V>
  void fields(V& v) {
    v.Byte("nISNEW", nISNEW);
    // Inside this struct the member hides the record type of the same name, which is why its
    // declaration needs the leading ::.
    v.Record("stCARD", stCARD);
  }
};

// The cards dealt to one player.
struct st38_DIVIDEDATA : wire::RecordBase<st38_DIVIDEDATA> {
  stUSER_BASE stUSER;
  std::int32_t nMOVE_TIME = 0;
  std::int32_t nDELAY_TIME = 0;
  std::int32_t nJOKBO1 = 0;
  std::int32_t nTOPNO = 0;
  // R_38_CARDADD reuses this record, so two cards per player are the ceiling there as well as in
  // R_38_DIVIDE. An empty list is within the limit.
  std::vector<stCARD> lCARDS;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Int32("nMOVE_TIME", nMOVE_TIME);
    v.Int32("nDELAY_TIME", nDELAY_TIME);
    v.Byte("nJOKBO1", nJOKBO1);
    v.Byte("nTOPNO", nTOPNO);
    wire::ListAtMost(v, "lCARDS", lCARDS, kHoldemHoleCards);
  }
};

// The cards one player shows.
struct st38_OPENDATA : wire::RecordBase<st38_OPENDATA> {
  stUSER_BASE stUSER;
  std::int32_t nTIME = 0;
  std::int32_t nJOKBO = 0;
  std::int32_t nWIN = 0;
  std::vector<stCARD> lCARDS;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Int32("nTIME", nTIME);
    v.Byte("nJOKBO", nJOKBO);
    v.Byte("nWIN", nWIN);
    wire::ListAtMost(v, "lCARDS", lCARDS, kHoldemHoleCards);
  }
};

// The raise panel: its buttons and the range of the slider.
struct st38_RAISE_BTN : wire::RecordBase<st38_RAISE_BTN> {
  std::vector<stBUTTONSET> lBTN;
  stINT64 stBUYIN_MONEY;  // top of the range
  stINT64 stRAISE_MONEY;  // bottom of the range
  std::int32_t nGAGE_CELL_COUNT = 0;
  stINT64 stGAGE_CELL_MONEY;
  template <class V>
  void fields(V& v) {
    wire::ListAtMost(v, "lBTN", lBTN, kRoomButtons);
    // The top of the range comes before the bottom. Both are sums of one type, so swapping them
    // would still parse and would turn the range upside down.
    v.Money("stBUYIN_MONEY", stBUYIN_MONEY);
    v.Money("stRAISE_MONEY", stRAISE_MONEY);
    v.Int32("nGAGE_CELL_COUNT", nGAGE_CELL_COUNT);
    v.Money("stGAGE_CELL_MONEY", stGAGE_CELL_MONEY);
  }
};

// One player's hand at the result.
struct st38_RESULTANI : wire::RecordBase<st38_RESULTANI> {
  stUSER_BASE stUSER;
  std::int32_t nWINLOSE = 0;
  std::int32_t nJOKBO = 0;
  std::vector<stCARD> lJOKBOCARD;
  std::vector<stCARD> lRESULTCARD;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Byte("nWINLOSE", nWINLOSE);
    v.Byte("nJOKBO", nJOKBO);
    // Both lists have the same element type and limit, so their order alone tells them apart. The
    // limit is the seven cards a player can draw on, not the five that make up a hand.
    wire::ListAtMost(v, "lJOKBOCARD", lJOKBOCARD, kHoldemHandCards);
    wire::ListAtMost(v, "lRESULTCARD", lRESULTCARD, kHoldemHandCards);
  }
};

// One player's money at the result.
struct st38_RESULTDATA : wire::RecordBase<st38_RESULTDATA> {
  stUSER_BASE stUSER;
  stINT64 stMONEY;
  stINT64 stGAP_MONEY;
  std::int32_t nWINLOSE = 0;
  std::int32_t nMOVETIME = 0;
  std::int32_t nJOKBO = 0;
  stINT64 stRESULTMONEY;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Money("stMONEY", stMONEY);
    v.Money("stGAP_MONEY", stGAP_MONEY);
    // Bytes and Int32 fields alternate from here. Swapping two neighbours would garble both,
    // though the record's length would stay the same and the fields after them would still read
    // well.
    v.Byte("nWINLOSE", nWINLOSE);
    v.Int32("nMOVETIME", nMOVETIME);
    v.Byte("nJOKBO", nJOKBO);
    v.Money("stRESULTMONEY", stRESULTMONEY);
  }
};

// One seat in the re-entry snapshot; nISPLAYER 3 plays the current hand.
struct st38_STATE_PLAYER : wire::RecordBase<st38_STATE_PLAYER> {
  stUSER_BASE stUSER;
  // Starts at 0, so a seat that was never filled does not count as playing the current hand.
  std::int32_t nISPLAYER = 0;
  std::int32_t nDIS = 0;
  std::int32_t nDIE = 0;
  std::int32_t nGIVEUP = 0;
  std::int32_t nISOPEN = 0;
  std::int32_t nJOKBO = 0;
  std::int32_t nRANK = 0;
  std::int32_t nRESULT_STATE = 0;
  stINT64 stRESULTMONEY;
  std::vector<stCARD> lCARDS;
  // Brings a stUSER of its own, so each seat entry carries the user record twice: once at its head
  // and once with the bet.
  st38_BET_DATA stCURBET;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Byte("nISPLAYER", nISPLAYER);
    v.Byte("nDIS", nDIS);
    v.Byte("nDIE", nDIE);
    v.Byte("nGIVEUP", nGIVEUP);
    v.Byte("nISOPEN", nISOPEN);
    v.Byte("nJOKBO", nJOKBO);
    v.Byte("nRANK", nRANK);
    v.Byte("nRESULT_STATE", nRESULT_STATE);
    v.Money("stRESULTMONEY", stRESULTMONEY);
    // The limits multiply: 18 entries of two cards allow at most 36 hole cards in one snapshot.
    wire::ListAtMost(v, "lCARDS", lCARDS, kHoldemHoleCards);
    v.Record("stCURBET", stCURBET);
  }
};

// ---------------------------------------------------------------------------
// Requests (nIDX first, stamped by send).

struct S_38_REQ_SITDOWN : wire::Request<S_38_REQ_SITDOWN, HOLDEM_PK::S_38_REQ_SITDOWN> {
  // Sent as a byte, unlike nSIT_NO in the buy-in requests, which is an Int32.
  std::int32_t nSERIAL = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nSERIAL", nSERIAL);
  }
};

// Adds nothing after nIDX, so the message number is the whole request; the visitor stays unnamed
// because there is no field to give it.
struct S_38_REQ_STANDUP : wire::Request<S_38_REQ_STANDUP, HOLDEM_PK::S_38_REQ_STANDUP> {
  template <class V>
  void fields(V&) {}
};

// Asks for the buy-in range of a seat.
struct S_38_REQ_BUYIN_INFO : wire::Request<S_38_REQ_BUYIN_INFO, HOLDEM_PK::S_38_REQ_BUYIN_INFO> {
  // R_38_BUYININFO starts with the same field in the same width, so an answer can be matched to
  // the seat that was asked about.
  std::int32_t nSIT_NO = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nSIT_NO", nSIT_NO);
  }
};

// Buys in at a seat; nBUYIN_PER 2 to 100, nAUTOBUYIN 1 for automatic buy-in.
struct S_38_REQ_BUYINSET : wire::Request<S_38_REQ_BUYINSET, HOLDEM_PK::S_38_REQ_BUYINSET> {
  std::int32_t nSIT_NO = 0;
  stINT64 stBUYINMONEY;
  // Starts at 0, outside the range of 2 to 100, and nothing in the struct corrects it, so the
  // sender has to set it.
  std::int32_t nBUYIN_PER = 0;
  std::int32_t nAUTOBUYIN = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nSIT_NO", nSIT_NO);
    v.Money("stBUYINMONEY", stBUYINMONEY);
    v.Int32("nBUYIN_PER", nBUYIN_PER);
    v.Byte("nAUTOBUYIN", nAUTOBUYIN);
  }
};

// A bet on the player's turn.
struct S_38_BETTING : wire::Request<S_38_BETTING, HOLDEM_PK::S_38_BETTING> {
  // An EGameButton as a number, for example 30 for _BTN_CALL. The initial 0 is no kind at all, so
  // it has to be set before sending.
  std::int32_t nBTNIDX = 0;
  stINT64 stBETMONEY;
  template <class V>
  void fields(V& v) {
    v.Byte("nBTNIDX", nBTNIDX);
    v.Money("stBETMONEY", stBETMONEY);
  }
};

// A bet booked ahead of the player's turn.
struct S_38_BET_BOOKING : wire::Request<S_38_BET_BOOKING, HOLDEM_PK::S_38_BET_BOOKING> {
  // The kind is all that is booked: unlike S_38_BETTING there is no sum, so a booking cannot fix
  // an amount.
  std::int32_t nBTNIDX = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nBTNIDX", nBTNIDX);
  }
};

// Empty apart from nIDX. What comes back in R_38_AUTOINFO is a list of buttons.
struct S_38_REQ_AUTOINFO : wire::Request<S_38_REQ_AUTOINFO, HOLDEM_PK::S_38_REQ_AUTOINFO> {
  template <class V>
  void fields(V&) {}
};

// Names no target: the channel and room numbers come from the server in R_38_MOVEOK, so the client
// does not choose them here.
struct S_38_REQ_MOVEROOM : wire::Request<S_38_REQ_MOVEROOM, HOLDEM_PK::S_38_REQ_MOVEROOM> {
  template <class V>
  void fields(V&) {}
};

// The player has looked at the own hole cards.
struct S_38_REQ_2CARDOPEN : wire::Request<S_38_REQ_2CARDOPEN, HOLDEM_PK::S_38_REQ_2CARDOPEN> {
  // Tells only that the cards were looked at; it does not repeat which cards they are.
  template <class V>
  void fields(V&) {}
};

// ---------------------------------------------------------------------------
// Replies and pushes.

struct R_38_SITERR : wire::Reply<R_38_SITERR, HOLDEM_PK::R_38_SITERR> {
  WIRE_READER(R_38_SITERR)
  std::string szERRMSG;
  std::int32_t nCLOSESEC = 0;
  template <class V>
  void fields(V& v) {
    v.String("szERRMSG", szERRMSG);
    v.Byte("nCLOSESEC", nCLOSESEC);
  }
};

// Carries the user record, so the receiver has to compare it with the own seat before it changes
// the player's own controls.
struct R_38_STANDUPBOOKING : wire::Reply<R_38_STANDUPBOOKING, HOLDEM_PK::R_38_STANDUPBOOKING> {
  WIRE_READER(R_38_STANDUPBOOKING)
  stUSER_BASE stUSER;
  std::int32_t nSTANDUP = 0;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Byte("nSTANDUP", nSTANDUP);
  }
};

// Holds only a text and no error code, so the receiver can show the reason but has nothing to
// branch on.
struct R_38_STANDUPERR : wire::Reply<R_38_STANDUPERR, HOLDEM_PK::R_38_STANDUPERR> {
  WIRE_READER(R_38_STANDUPERR)
  std::string szERRMSG;
  template <class V>
  void fields(V& v) {
    v.String("szERRMSG", szERRMSG);
  }
};

// The buy-in range of a seat; stMONEY is the player's own money.
struct R_38_BUYININFO : wire::Reply<R_38_BUYININFO, HOLDEM_PK::R_38_BUYININFO> {
  WIRE_READER(R_38_BUYININFO)
  std::int32_t nSIT_NO = 0;
  stINT64 stMONEY;
  stINT64 stMIN_BUYIN;
  stINT64 stMAX_BUYIN;
  std::int32_t nBUYIN_PER = 0;
  std::int32_t nAUTOBUYIN = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nSIT_NO", nSIT_NO);
    // Three sums of one type in a row: the player's money, the minimum and the maximum. Only their
    // order keeps them apart.
    v.Money("stMONEY", stMONEY);
    v.Money("stMIN_BUYIN", stMIN_BUYIN);
    v.Money("stMAX_BUYIN", stMAX_BUYIN);
    // This field and the next have the same widths as in S_38_REQ_BUYINSET, so the values received
    // can go back unchanged in the request.
    v.Int32("nBUYIN_PER", nBUYIN_PER);
    v.Byte("nAUTOBUYIN", nAUTOBUYIN);
  }
};

// A seat's chips after a buy-in.
struct R_38_BUYIN : wire::Reply<R_38_BUYIN, HOLDEM_PK::R_38_BUYIN> {
  WIRE_READER(R_38_BUYIN)
  stUSER_BASE stUSER;
  stINT64 stBUYIN;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Money("stBUYIN", stBUYIN);
  }
};

// Offers buttons without a player, a time or a raise range; R_38_CURRENTTURN is the message that
// brings these together.
struct R_38_BETBUTTON : wire::Reply<R_38_BETBUTTON, HOLDEM_PK::R_38_BETBUTTON> {
  WIRE_READER(R_38_BETBUTTON)
  std::vector<stBUTTONSET> lBTNS;
  template <class V>
  void fields(V& v) {
    wire::ListAtMost(v, "lBTNS", lBTNS, kRoomButtons);
  }
};

// One header of times covers all the blinds. The list is held to the seat limit and not to two
// entries, so a receiver must loop over it rather than expect just a small and a big blind.
struct R_38_BLINDBET : wire::Reply<R_38_BLINDBET, HOLDEM_PK::R_38_BLINDBET> {
  WIRE_READER(R_38_BLINDBET)
  std::int32_t nSTEP = 0;
  std::int32_t nBETTIME = 0;
  std::int32_t nMOVETIME = 0;
  std::int32_t nBBDELAY = 0;
  std::vector<st38_BET_DATA> lBLINDBET;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nBETTIME", nBETTIME);
    v.Int32("nMOVETIME", nMOVETIME);
    v.Int32("nBBDELAY", nBBDELAY);
    wire::ListAtMost(v, "lBLINDBET", lBLINDBET, kHoldemSeats);
  }
};

// Times come at two levels: those here belong to the whole deal, while nMOVE_TIME and nDELAY_TIME
// in each st38_DIVIDEDATA belong to one player.
struct R_38_DIVIDE : wire::Reply<R_38_DIVIDE, HOLDEM_PK::R_38_DIVIDE> {
  WIRE_READER(R_38_DIVIDE)
  std::int32_t nSTEP = 0;
  std::int32_t nDIVIDETIME = 0;
  std::int32_t nCHECKTIME = 0;
  std::vector<st38_DIVIDEDATA> lUSERS;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nDIVIDETIME", nDIVIDETIME);
    v.Int32("nCHECKTIME", nCHECKTIME);
    wire::ListAtMost(v, "lUSERS", lUSERS, kHoldemSeats);
  }
};

// The player to act, the buttons offered and the raise range.
struct R_38_CURRENTTURN : wire::Reply<R_38_CURRENTTURN, HOLDEM_PK::R_38_CURRENTTURN> {
  WIRE_READER(R_38_CURRENTTURN)
  std::int32_t nSTEP = 0;
  stUSER_BASE stUSER;
  std::int32_t nTIME = 0;
  std::vector<stBUTTONSET> lBTNS;
  st38_RAISE_BTN stRAISE;
  stINT64 stCALL_MONEY;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Record("stUSER", stUSER);
    v.Int32("nTIME", nTIME);
    wire::ListAtMost(v, "lBTNS", lBTNS, kRoomButtons);
    // Sent without a condition, so the raise panel is part of each turn message; with no raise
    // buttons its lBTN is simply empty. That list is checked on its own and does not count towards
    // lBTNS.
    v.Record("stRAISE", stRAISE);
    v.Money("stCALL_MONEY", stCALL_MONEY);
  }
};

// A booking taken (nISBOOKING 1) or released.
struct R_38_BET_BOOKING : wire::Reply<R_38_BET_BOOKING, HOLDEM_PK::R_38_BET_BOOKING> {
  WIRE_READER(R_38_BET_BOOKING)
  std::int32_t nBTNIDX = 0;
  std::int32_t nISBOOKING = 0;
  template <class V>
  void fields(V& v) {
    // No player is named, so the booking is the receiver's own, and nBTNIDX tells which button it
    // concerns.
    v.Byte("nBTNIDX", nBTNIDX);
    v.Byte("nISBOOKING", nISBOOKING);
  }
};

// A player's bet.
struct R_38_BETTING : wire::Reply<R_38_BETTING, HOLDEM_PK::R_38_BETTING> {
  WIRE_READER(R_38_BETTING)
  stUSER_BASE stUSER;
  std::int32_t nBTNIDX = 0;
  std::int32_t nISDIE = 0;
  stINT64 stMONEY;
  stINT64 stGAP_MONEY;
  std::int32_t nMOVETIME = 0;
  stINT64 stBETMONEY;
  stINT64 stTOTALBETMONEY;
  stVOICE stVOICETYPE;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Byte("nBTNIDX", nBTNIDX);
    v.Byte("nISDIE", nISDIE);
    v.Money("stMONEY", stMONEY);
    v.Money("stGAP_MONEY", stGAP_MONEY);
    // Stands between two pairs of sums. In st38_BET_DATA stMONEY, stGAP_MONEY and stTOTALBETMONEY
    // follow one another directly, so the two layouts cannot share one listing.
    v.Int32("nMOVETIME", nMOVETIME);
    v.Money("stBETMONEY", stBETMONEY);
    v.Money("stTOTALBETMONEY", stTOTALBETMONEY);
    v.Record("stVOICETYPE", stVOICETYPE);
  }
};

// nOPENTIME covers the whole message and nTIME in each st38_OPENDATA one player. An entry with no
// cards passes the limit, so a receiver must not index lCARDS without looking at its size.
struct R_38_CARDOPEN : wire::Reply<R_38_CARDOPEN, HOLDEM_PK::R_38_CARDOPEN> {
  WIRE_READER(R_38_CARDOPEN)
  std::int32_t nSTEP = 0;
  std::int32_t nOPENTIME = 0;
  std::vector<st38_OPENDATA> lUSER;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nOPENTIME", nOPENTIME);
    wire::ListAtMost(v, "lUSER", lUSER, kHoldemSeats);
  }
};

// Shows the hands of a result, while R_38_RESULTINFO brings the money. Each entry in both carries
// stUSER, which is what links a hand to its sum; the position in the list is not a key.
struct R_38_RESULTANI : wire::Reply<R_38_RESULTANI, HOLDEM_PK::R_38_RESULTANI> {
  WIRE_READER(R_38_RESULTANI)
  std::int32_t nSTEP = 0;
  std::int32_t nANITIME = 0;
  std::vector<st38_RESULTANI> lANIUSER;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nANITIME", nANITIME);
    wire::ListAtMost(v, "lANIUSER", lANIUSER, kHoldemSeats);
  }
};

// stPOTMONEY belongs to the whole result, and each player's share of the story is in lRESULT.
struct R_38_RESULTINFO : wire::Reply<R_38_RESULTINFO, HOLDEM_PK::R_38_RESULTINFO> {
  WIRE_READER(R_38_RESULTINFO)
  std::int32_t nSTEP = 0;
  std::int32_t nTIME = 0;
  stINT64 stPOTMONEY;
  std::vector<st38_RESULTDATA> lRESULT;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nTIME", nTIME);
    v.Money("stPOTMONEY", stPOTMONEY);
    wire::ListAtMost(v, "lRESULT", lRESULT, kHoldemSeats);
  }
};

// The re-entry snapshot: the pot, the dealer, the player to act and every seat.
struct R_38_GAMESTATE : wire::Reply<R_38_GAMESTATE, HOLDEM_PK::R_38_GAMESTATE> {
  WIRE_READER(R_38_GAMESTATE)
  std::int32_t nSTEP = 0;
  std::int32_t nTIME = 0;
  stINT64 stPOTMONEY;
  stUSER_BASE stSUN;
  stUSER_BASE stTURN;
  std::vector<st38_STATE_PLAYER> lUSERSTATE;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nTIME", nTIME);
    v.Money("stPOTMONEY", stPOTMONEY);
    // The dealer and then the player to act, as two records of the same type; swapped, they would
    // parse and mark the wrong seats.
    v.Record("stSUN", stSUN);
    v.Record("stTURN", stTURN);
    wire::ListAtMost(v, "lUSERSTATE", lUSERSTATE, kHoldemSeats);
  }
};

// Has the layout of R_38_DIVIDE down to the record type, but its list is called lUSER instead of
// lUSERS, so code written for one does not compile for the other by itself.
struct R_38_CARDADD : wire::Reply<R_38_CARDADD, HOLDEM_PK::R_38_CARDADD> {
  WIRE_READER(R_38_CARDADD)
  std::int32_t nSTEP = 0;
  std::int32_t nDIVIDETIME = 0;
  std::int32_t nCHECKTIME = 0;
  std::vector<st38_DIVIDEDATA> lUSER;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nDIVIDETIME", nDIVIDETIME);
    v.Int32("nCHECKTIME", nCHECKTIME);
    wire::ListAtMost(v, "lUSER", lUSER, kHoldemSeats);
  }
};

// Brings one sum but neither stMONEY nor stTOTALBETMONEY, so unlike R_38_BETTING it does not give
// the player's remaining money.
struct R_38_GIVEUP : wire::Reply<R_38_GIVEUP, HOLDEM_PK::R_38_GIVEUP> {
  WIRE_READER(R_38_GIVEUP)
  stUSER_BASE stUSER;
  std::int32_t nMOVETIME = 0;
  stINT64 stBETMONEY;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Int32("nMOVETIME", nMOVETIME);
    v.Money("stBETMONEY", stBETMONEY);
  }
};

// Has the same layout as R_38_BETBUTTON; only the message number tells the two button lists apart.
struct R_38_AUTOINFO : wire::Reply<R_38_AUTOINFO, HOLDEM_PK::R_38_AUTOINFO> {
  WIRE_READER(R_38_AUTOINFO)
  std::vector<stBUTTONSET> lBTNS;
  template <class V>
  void fields(V& v) {
    wire::ListAtMost(v, "lBTNS", lBTNS, kRoomButtons);
  }
};

struct R_38_MOVEOK : wire::Reply<R_38_MOVEOK, HOLDEM_PK::R_38_MOVEOK> {
  WIRE_READER(R_38_MOVEOK)
  std::int32_t nRECONNECT = 0;
  std::string szIP;
  std::int32_t nPORT = 0;
  std::int32_t nCHNO = 0;
  std::int32_t nROOMNO = 0;
  stINT64 stUSER_ANTE;
  std::int32_t nUSER_OPT = 0;
  std::int32_t nUSER_PLAYCNT = 0;
  std::int32_t nMAKE = 0;
  stROOM_MAKE stROOMINFO;
  std::int32_t nFROMCHANNEL = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nRECONNECT", nRECONNECT);
    v.String("szIP", szIP);
    v.Int32("nPORT", nPORT);
    v.Int32("nCHNO", nCHNO);
    v.Int32("nROOMNO", nROOMNO);
    v.Money("stUSER_ANTE", stUSER_ANTE);
    v.Byte("nUSER_OPT", nUSER_OPT);
    v.Byte("nUSER_PLAYCNT", nUSER_PLAYCNT);
    v.Byte("nMAKE", nMAKE);
    // Follows whatever nMAKE says, since there is no condition here. A reader must take the record
    // off the wire even when it is not used, or nFROMCHANNEL would be read from the wrong place.
    v.Record("stROOMINFO", stROOMINFO);
    v.Int32("nFROMCHANNEL", nFROMCHANNEL);
  }
};

struct R_38_COMCARDOPEN : wire::Reply<R_38_COMCARDOPEN, HOLDEM_PK::R_38_COMCARDOPEN> {
  WIRE_READER(R_38_COMCARDOPEN)
  std::int32_t nSTEP = 0;
  std::int32_t nOPENTIME = 0;
  std::int32_t nDELAYTIME = 0;
  std::vector<st38_COMCARD> lCARDS;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nOPENTIME", nOPENTIME);
    v.Int32("nDELAYTIME", nDELAYTIME);
    // Uses the shared limit of 7, not the 5 cards of a board, so a list that was accepted does not
    // prove that its indices fit five places. nISNEW in each entry lets a message repeat cards
    // that are already open.
    wire::ListAtMost(v, "lCARDS", lCARDS, kHoldemHandCards);
  }
};

// A notice of the own hand: a starting hand (nISHAND 1, szHAND) or a hand rank.
struct R_38_JOKBONOTICE : wire::Reply<R_38_JOKBONOTICE, HOLDEM_PK::R_38_JOKBONOTICE> {
  WIRE_READER(R_38_JOKBONOTICE)
  std::int32_t nISHAND = 0;
  std::string szHAND;
  std::int32_t nHANDLEVEL = 0;
  std::int32_t nJOKBO = 0;
  std::int32_t nJOKBOLEVEL = 0;
  std::vector<stCARD> lJOKBOCARD;
  template <class V>
  void fields(V& v) {
    // Both forms of the notice share this one layout, and the fields of the unused form are sent
    // too. Look at nISHAND first: a 0 in nJOKBO would otherwise read as _TOP.
    v.Byte("nISHAND", nISHAND);
    v.String("szHAND", szHAND);
    v.Byte("nHANDLEVEL", nHANDLEVEL);
    v.Byte("nJOKBO", nJOKBO);
    v.Byte("nJOKBOLEVEL", nJOKBOLEVEL);
    wire::ListAtMost(v, "lJOKBOCARD", lJOKBOCARD, kHoldemHandCards);
  }
};

// A list of bare user records: who takes part, with no cards, money or times.
struct R_38_STARTPLAYER : wire::Reply<R_38_STARTPLAYER, HOLDEM_PK::R_38_STARTPLAYER> {
  WIRE_READER(R_38_STARTPLAYER)
  std::vector<stUSER_BASE> lUSER;
  template <class V>
  void fields(V& v) {
    wire::ListAtMost(v, "lUSER", lUSER, kHoldemSeats);
  }
};

// A player looked at the own hole cards.
struct R_38_2CARDOPEN : wire::Reply<R_38_2CARDOPEN, HOLDEM_PK::R_38_2CARDOPEN> {
  WIRE_READER(R_38_2CARDOPEN)
  stUSER_BASE stUSER;
  template <class V>
  void fields(V& v) {
    // Names the player but not the cards, so the table learns only that they were looked at.
    v.Record("stUSER", stUSER);
  }
};

// Every reply, record and request of the family, for generated tests and fuzzing.
#define WIRE_HOLDEM_REPLIES(X)                                                                                 \
  X(R_38_SITERR) X(R_38_STANDUPBOOKING) X(R_38_STANDUPERR) X(R_38_BUYININFO) X(R_38_BUYIN) X(R_38_BETBUTTON)   \
      X(R_38_BLINDBET) X(R_38_DIVIDE) X(R_38_CURRENTTURN) X(R_38_BET_BOOKING) X(R_38_BETTING) X(R_38_CARDOPEN) \
          X(R_38_RESULTANI) X(R_38_RESULTINFO) X(R_38_GAMESTATE) X(R_38_CARDADD) X(R_38_GIVEUP)                \
              X(R_38_AUTOINFO) X(R_38_MOVEOK) X(R_38_COMCARDOPEN) X(R_38_JOKBONOTICE) X(R_38_STARTPLAYER)      \
                  X(R_38_2CARDOPEN)
// Kept apart from the replies because records have no message number. A record left out still
// compiles; it is only missing from what is generated from this list.
#define WIRE_HOLDEM_RECORDS(X)                                                                                 \
  X(st38_BET_DATA) X(st38_COMCARD) X(st38_DIVIDEDATA) X(st38_OPENDATA) X(st38_RAISE_BTN) X(st38_RESULTANI)     \
      X(st38_RESULTDATA) X(st38_STATE_PLAYER)
// These 9 requests and the 23 replies above make up the 32 numbers from 380201 to 380232, a quick
// check after adding a message.
#define WIRE_HOLDEM_REQUESTS(X)                                                                                \
  X(S_38_REQ_SITDOWN) X(S_38_REQ_STANDUP) X(S_38_REQ_BUYIN_INFO) X(S_38_REQ_BUYINSET) X(S_38_BETTING)          \
      X(S_38_BET_BOOKING) X(S_38_REQ_AUTOINFO) X(S_38_REQ_MOVEROOM) X(S_38_REQ_2CARDOPEN)
