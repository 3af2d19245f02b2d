#pragma once
// The Domino message family 37 on the room connection: the server's messages,
// the client's two requests and their records, each listing its fields once in
// wire order (see wire/Message.h), the step numbers and the time keys.
//
// The numbers are DOMINO_PK's (wire/room/GamePk.h). The tournament group at
// the end (names with DM) shares numbers with the live messages; nothing reads,
// handles or sends it, and on a Domino table those numbers always mean the
// live messages.

#include <cstdint>
#include <string>
#include <vector>

#include "wire/Message.h"
#include "wire/SharedRecords.h"
#include "wire/room/AppendingSet.h"
#include "wire/room/GamePk.h"
#include "wire/room/GameRecords.h"
#include "wire/room/TableBounds.h"

namespace Domino {

// The steps of a round: the nSTEP fields and the step message's numbers.
enum class GAME_STEP_37_NEW : std::int32_t {
  IS_STOP,
  IS_READY,
  IS_START_WAIT,
  IS_CHOICE_STEP,
  IS_CHOICE_CARD_SEND,
  IS_CHOICE_CARD_SEND_WAIT,
  IS_CHOICE_CARD,
  IS_CHOICE_CARD_WAIT,
  IS_CHOICE_RESULT,
  IS_CHOICE_RESULT_WAIT,
  IS_DIVIDE_SEND_WAIT,
  IS_DIVIDE,
  IS_DIVIDE_WAIT,
  IS_MISSION_START,
  IS_MISSION_START_WAIT,
  IS_NEXT,
  IS_NEXT_CHOICE,
  IS_NEXT_WAIT,
  IS_GET_BONE,
  IS_GET_BONE_WAIT,
  IS_REG_BONE,
  IS_REG_BONE_WAIT,
  IS_PASS_BONE,
  IS_PASS_BONE_WAIT,
  IS_GAMEEND,
  IS_GAMEEND_WAIT,
  IS_SHOW_WINNER,
  IS_SHOW_WINNER_WAIT,
  IS_OPEN,
  IS_OPEN_WAIT,
  IS_PRE_RESULT_WAIT,
  IS_RESULT,
  IS_RESULT_WAIT,
  IS_RESULT_JACKPOT,
  IS_RESULT_JACKPOT_WAIT,
  IS_STOP_WAIT,
  _STEP_MAX,
};

// The keys of the stTIME records.
enum class EM_TIME_37 : std::int32_t {
  START_ANI_TIME,
  CHOICE_SUN_SHOW_BONE_TIME,
  CHOICE_SUN_BONE_TIME,
  CHOICE_SUN_BONE_MOVE,
  CHOICE_SUN_OPEN_BONE,
  CHOICE_SUN_SHOW_SUN,
  SHOW_BONE_BOX,
  BONE_BOX_OPEN_DELAY,
  BONE_BOX_OPEN,
  DIVIDE_BONE_MOVE,
  DIVIDE_BONE_MOVE_DELAY,
  MISSION_SHOW_HEART,
  MISSION_THROW_DICE,
  MISSION_SHOW_DICE,
  MISSION_RETURN_DICE,
  REG_BONE_RAISE_TIME,
  REG_BONE_MOVE_TIME,
  REG_TURN_TIME,
  RECV_BONE_MOVE,
  RECV_BONE_MOVE_DELAY,
  PASS_TIME,
  PASS_AFTER_TIME,
  PASS_DELAY_MIN,
  PASS_DELAY_MAX,
  DIS_REG_DELAY,
  MISSION_MOVE_HEART,
  PANALTYFADETIME,
  PANALTYMOVETIME,
  PANALTYSHOWTIME,
  SHOW_DOMINO_ANI_TIME,
  SHOW_WINNER,
  OPEN_BONE_TIME,
  OPEN_BONE_DELAY,
  RESULT_MISSION_ANITIME,
  RESULT_MONEY_MOVE,
  RESULT_DELAY,
  RESULT_MISSION_SHOWTIME,
  RESULT_MISSION_FADETIME,
  RESULT_JACKPOT_WAIT,
  STOP_WAIT,
  START_DELAY,
  STEP_DELAY,
  TIME_DELAY,
  PASS_DELAY,
  PING_TIME,
  CHAT_BLOCK,
  CHAT_INPUT_LIMIT,
  AUTORUN_TIME,
  MONEY_MOVE,
  PREVIEW_TIME,
  JACKPOTOPEN_TIME,
  JACKPOTMOVE_TIME,
  JACKPOTSUCESS_TIME,
  JACKPOT_PREVIEW_HIDE_TIME,
  JACKPOT_VIEW_DELAY_TIME,
  JACKPOT_FADE_IN_TIME,
  JACKPOT_FADE_OUT_TIME,
  JACKPOT_ROLLTIME,
  MAX_TIME,
};

}  // namespace Domino

// What the table holds: a reader refuses a longer list as malformed. A list
// of seats may hold the chairs and as many entries again naming no chair (a
// player who left or watches), which the table skips with a warning.
inline constexpr std::int32_t kDominoBones = 28;  // the whole set: any hand, chain or list of places
inline constexpr std::int32_t kDominoSeats = 2 * 4;

// ---------------------------------------------------------------------------
// Records.

// One domino bone; nIDX 0 to 27 names its face, -1 and -2 show the back.
struct st37_BONE : wire::RecordBase<st37_BONE> {
  std::int32_t nFIRST = 0;
  std::int32_t nSECOND = 0;
  std::int32_t nIDX = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nFIRST", nFIRST);
    v.Int32("nSECOND", nSECOND);
    v.Int32("nIDX", nIDX);
  }
};

// A bone and the player who registers it.
struct st37_REGBONE : wire::RecordBase<st37_REGBONE> {
  stUSER_BASE stUSER;
  st37_BONE stREG_BONE;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Record("stREG_BONE", stREG_BONE);
  }
};

// An open place at an end of the chain; nBONESEQ 1 is the nFIRST half, 2 the nSECOND.
struct st37_REGPLACE : wire::RecordBase<st37_REGPLACE> {
  std::int32_t nREGPLACE_NO = 0;
  std::int32_t nBONEIDX = 0;
  std::int32_t nBONESEQ = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nREGPLACE_NO", nREGPLACE_NO);
    v.Int32("nBONEIDX", nBONEIDX);
    v.Byte("nBONESEQ", nBONESEQ);
  }
};

// The links of one bone on the board; a SEQ of 0 is an empty slot.
struct st37_BONECHAIN_NODE : wire::RecordBase<st37_BONECHAIN_NODE> {
  std::int32_t nMYIDX = 0;
  std::int32_t nFIRSTIDX = 0;
  std::int32_t nFIRSTSEQ = 0;
  std::int32_t nSECONDIDX = 0;
  std::int32_t nSECONDSEQ = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nMYIDX", nMYIDX);
    v.Int32("nFIRSTIDX", nFIRSTIDX);
    v.Byte("nFIRSTSEQ", nFIRSTSEQ);
    v.Int32("nSECONDIDX", nSECONDIDX);
    v.Byte("nSECONDSEQ", nSECONDSEQ);
  }
};

// The chain change caused by one registration.
struct st37_UPDATE_BONECHAIN : wire::RecordBase<st37_UPDATE_BONECHAIN> {
  st37_BONE stREG_BONE;
  st37_BONECHAIN_NODE stREG_CHAIN_INFO;
  std::vector<st37_REGPLACE> lNEW_PLACE_INFOS;  // the places the new bone opens
  st37_BONECHAIN_NODE stLINKED_CHAIN_INFO;
  st37_REGPLACE stTARGET_PLACE_INFO;  // closed from now on
  template <class V>
  void fields(V& v) {
    v.Record("stREG_BONE", stREG_BONE);
    v.Record("stREG_CHAIN_INFO", stREG_CHAIN_INFO);
    wire::ListAtMost(v, "lNEW_PLACE_INFOS", lNEW_PLACE_INFOS, kDominoBones);
    v.Record("stLINKED_CHAIN_INFO", stLINKED_CHAIN_INFO);
    v.Record("stTARGET_PLACE_INFO", stTARGET_PLACE_INFO);
  }
  void set(wire::Holder bBuffer) { wire::SetAppending(*this, lNEW_PLACE_INFOS, bBuffer); }
};

// The whole chain, for re-entry: every bone after the first follows one it is
// joined to, and node i describes bone i.
struct st37_STATE_BONECHAIN : wire::RecordBase<st37_STATE_BONECHAIN> {
  std::vector<st37_BONE> lREG_BONES;
  std::vector<st37_BONECHAIN_NODE> lCHAIN_INFOS;
  std::vector<st37_REGPLACE> lREG_PLACE_INFOS;
  template <class V>
  void fields(V& v) {
    wire::ListAtMost(v, "lREG_BONES", lREG_BONES, kDominoBones);
    wire::ListAtMost(v, "lCHAIN_INFOS", lCHAIN_INFOS, kDominoBones);
    wire::ListAtMost(v, "lREG_PLACE_INFOS", lREG_PLACE_INFOS, kDominoBones);
  }
  void set(wire::Holder bBuffer) { wire::SetAppending(*this, lREG_BONES, lCHAIN_INFOS, lREG_PLACE_INFOS, bBuffer); }
};

// One seat in the re-entry snapshot.
struct st37_STATE_PLAYER : wire::RecordBase<st37_STATE_PLAYER> {
  stUSER_BASE stUSER;
  std::int32_t nISPLAYER = 0;
  std::int32_t nDIS = 0;
  std::int32_t nEXITBOOKING = 0;  // 1: the player booked leaving
  std::int32_t nISWINNER = 0;
  stINT64 stHAVEMONEY;
  std::vector<st37_BONE> lBONES;
  std::int32_t nMISSION_MULTI = 0;  // above 1 the seat's heart shows it
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Byte("nISPLAYER", nISPLAYER);
    v.Byte("nDIS", nDIS);
    v.Byte("nEXITBOOKING", nEXITBOOKING);
    v.Byte("nISWINNER", nISWINNER);
    v.Money("stHAVEMONEY", stHAVEMONEY);
    wire::ListAtMost(v, "lBONES", lBONES, kDominoBones);
    v.Byte("nMISSION_MULTI", nMISSION_MULTI);
  }
  void set(wire::Holder bBuffer) { wire::SetAppending(*this, lBONES, bBuffer); }
};

// One seat's dealt bones.
struct st37_DIVIDEDATA : wire::RecordBase<st37_DIVIDEDATA> {
  stUSER_BASE stUSER;
  std::vector<st37_BONE> lBONES;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    wire::ListAtMost(v, "lBONES", lBONES, kDominoBones);
  }
  void set(wire::Holder bBuffer) { wire::SetAppending(*this, lBONES, bBuffer); }
};

// One seat's hand, opened at the end of a round.
struct st37_OPENDATA : wire::RecordBase<st37_OPENDATA> {
  stUSER_BASE stUSER;
  std::vector<st37_BONE> lBONES;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    wire::ListAtMost(v, "lBONES", lBONES, kDominoBones);
  }
  void set(wire::Holder bBuffer) { wire::SetAppending(*this, lBONES, bBuffer); }
};

// One seat's result.
struct st37_RESULT : wire::RecordBase<st37_RESULT> {
  stUSER_BASE stUSER;
  stUSERMONEY stHAVEMONEY;  // money held after the round, and the change
  stINT64 stRESULTMONEY;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Record("stHAVEMONEY", stHAVEMONEY);
    v.Money("stRESULTMONEY", stRESULTMONEY);
  }
};

// ---------------------------------------------------------------------------
// Requests (nIDX first, stamped by send).

// The player taps one of the face-down bones of the first-player choice.
struct S_37_CHOICE_BONE : wire::Request<S_37_CHOICE_BONE, DOMINO_PK::S_37_CHOICE_BONE> {
  std::int32_t nCHOICE = 0;  // position in the row, from 0
  template <class V>
  void fields(V& v) {
    v.Byte("nCHOICE", nCHOICE);
  }
};

// The player drops a bone on a matching place; nREPLACE_NO -1 on an empty board.
struct S_37_BONEREG : wire::Request<S_37_BONEREG, DOMINO_PK::S_37_BONEREG> {
  st37_REGBONE stREG;
  std::int32_t nREPLACE_NO = 0;
  template <class V>
  void fields(V& v) {
    v.Record("stREG", stREG);
    v.Int32("nREPLACE_NO", nREPLACE_NO);
  }
};

// ---------------------------------------------------------------------------
// Replies and pushes.

// The bones for the choice of the first player (shown as backs until picked).
struct R_37_CHOICE_SUN : wire::Reply<R_37_CHOICE_SUN, DOMINO_PK::R_37_CHOICE_SUN> {
  WIRE_READER(R_37_CHOICE_SUN)
  std::int32_t nSTEP = 0;
  std::int32_t nSTEPTIME = 0;  // ms
  std::vector<stTIME> lANITIME;
  std::vector<st37_BONE> lBONES;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nSTEPTIME", nSTEPTIME);
    wire::ListAtMost(v, "lANITIME", lANITIME, kTimeKeys);
    wire::ListAtMost(v, "lBONES", lBONES, kDominoBones);
  }
};

// A player's pick in the first-player choice.
struct R_37_CHOICE_BONE : wire::Reply<R_37_CHOICE_BONE, DOMINO_PK::R_37_CHOICE_BONE> {
  WIRE_READER(R_37_CHOICE_BONE)
  stUSER_BASE stUSER;
  std::int32_t nCHOICE = 0;
  st37_BONE stBONE;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Byte("nCHOICE", nCHOICE);
    v.Record("stBONE", stBONE);
  }
};

// A refused pick; read and dropped.
struct R_37_CHOICE_ERROR : wire::Reply<R_37_CHOICE_ERROR, DOMINO_PK::R_37_CHOICE_ERROR> {
  WIRE_READER(R_37_CHOICE_ERROR)
  stUSER_BASE stUSER;
  std::string szERROR_MSG;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.String("szERROR_MSG", szERROR_MSG);
  }
};

// The deal.
struct R_37_DIVIDE : wire::Reply<R_37_DIVIDE, DOMINO_PK::R_37_DIVIDE> {
  WIRE_READER(R_37_DIVIDE)
  std::int32_t nSTEP = 0;
  std::int32_t nDIVIDETIME = 0;
  std::vector<stTIME> lANITIME;
  std::vector<st37_DIVIDEDATA> lUSERS;
  std::int32_t nDECKCOUNT = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nDIVIDETIME", nDIVIDETIME);
    wire::ListAtMost(v, "lANITIME", lANITIME, kTimeKeys);
    wire::ListAtMost(v, "lUSERS", lUSERS, kDominoSeats);
    v.Int32("nDECKCOUNT", nDECKCOUNT);
  }
};

// A bone registered on the chain.
struct R_37_BONEREG : wire::Reply<R_37_BONEREG, DOMINO_PK::R_37_BONEREG> {
  WIRE_READER(R_37_BONEREG)
  std::int32_t nSTEP = 0;
  st37_REGBONE stREG;
  std::int32_t nSTEPTIME = 0;  // ms
  std::vector<stTIME> lANITIME;
  st37_UPDATE_BONECHAIN stUPDATE_INFO;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Record("stREG", stREG);
    v.Int32("nSTEPTIME", nSTEPTIME);
    wire::ListAtMost(v, "lANITIME", lANITIME, kTimeKeys);
    v.Record("stUPDATE_INFO", stUPDATE_INFO);
  }
};

// A refused registration; the body is empty.
struct R_37_BONEREGERROR : wire::Reply<R_37_BONEREGERROR, DOMINO_PK::R_37_BONEREGERROR> {
  WIRE_READER(R_37_BONEREGERROR)
  template <class V>
  void fields(V&) {}
};

// The money moved by a pass penalty; the same seat in stGET and stLOST shows nothing.
struct R_37_PASSPANALTY : wire::Reply<R_37_PASSPANALTY, DOMINO_PK::R_37_PASSPANALTY> {
  WIRE_READER(R_37_PASSPANALTY)
  stUSER_BASE stGET;
  stUSER_BASE stLOST;
  stINT64 stGET_PENALTY;
  stINT64 stLOSE_PENALTY;
  stUSERMONEY stGET_HAVEMONEY;
  stUSERMONEY stLOSE_HAVEMONEY;
  std::int32_t nMULTI = 0;  // shown over the half of stLAST_BONE with these pips
  st37_BONE stLAST_BONE;
  std::vector<stTIME> lANITIME;
  template <class V>
  void fields(V& v) {
    v.Record("stGET", stGET);
    v.Record("stLOST", stLOST);
    v.Money("stGET_PENALTY", stGET_PENALTY);
    v.Money("stLOSE_PENALTY", stLOSE_PENALTY);
    v.Record("stGET_HAVEMONEY", stGET_HAVEMONEY);
    v.Record("stLOSE_HAVEMONEY", stLOSE_HAVEMONEY);
    v.Byte("nMULTI", nMULTI);
    v.Record("stLAST_BONE", stLAST_BONE);
    wire::ListAtMost(v, "lANITIME", lANITIME, kTimeKeys);
  }
};

// A player passes.
struct R_37_BONEPASS : wire::Reply<R_37_BONEPASS, DOMINO_PK::R_37_BONEPASS> {
  WIRE_READER(R_37_BONEPASS)
  std::int32_t nSTEP = 0;
  std::int32_t nSTEPTIME = 0;  // ms
  std::vector<stTIME> lANITIME;
  stUSER_BASE stUSER;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nSTEPTIME", nSTEPTIME);
    wire::ListAtMost(v, "lANITIME", lANITIME, kTimeKeys);
    v.Record("stUSER", stUSER);
  }
};

// Bones drawn from the boneyard; faces show only on the own seat.
struct R_37_GETBONEFROMDECK : wire::Reply<R_37_GETBONEFROMDECK, DOMINO_PK::R_37_GETBONEFROMDECK> {
  WIRE_READER(R_37_GETBONEFROMDECK)
  std::int32_t nSTEP = 0;
  std::int32_t nSTEPTIME = 0;  // ms
  std::vector<stTIME> lANITIME;
  stUSER_BASE stUSER;
  std::vector<st37_BONE> lBONES;
  std::int32_t nDECKCOUNT = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nSTEPTIME", nSTEPTIME);
    wire::ListAtMost(v, "lANITIME", lANITIME, kTimeKeys);
    v.Record("stUSER", stUSER);
    wire::ListAtMost(v, "lBONES", lBONES, kDominoBones);
    v.Int32("nDECKCOUNT", nDECKCOUNT);
  }
};

// The mission drawn for the round.
struct R_37_SETMISSION : wire::Reply<R_37_SETMISSION, DOMINO_PK::R_37_SETMISSION> {
  WIRE_READER(R_37_SETMISSION)
  std::int32_t nSTEP = 0;
  std::int32_t nSTEPTIME = 0;  // ms
  std::vector<stTIME> lANITIME;
  std::int32_t nMISSION_NUMBER = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nSTEPTIME", nSTEPTIME);
    wire::ListAtMost(v, "lANITIME", lANITIME, kTimeKeys);
    v.Byte("nMISSION_NUMBER", nMISSION_NUMBER);
  }
};

// A mission reached.
struct R_37_MISSIONSTATE : wire::Reply<R_37_MISSIONSTATE, DOMINO_PK::R_37_MISSIONSTATE> {
  WIRE_READER(R_37_MISSIONSTATE)
  std::int32_t nSTEP = 0;
  std::int32_t nMISSION = 0;
  stUSER_BASE stTO;
  std::int32_t nMULTI = 0;  // that player's multiplier from now on
  std::vector<stTIME> lANITIME;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Byte("nMISSION", nMISSION);
    v.Record("stTO", stTO);
    v.Byte("nMULTI", nMULTI);
    wire::ListAtMost(v, "lANITIME", lANITIME, kTimeKeys);
  }
};

// The round's result.
struct R_37_RESULT : wire::Reply<R_37_RESULT, DOMINO_PK::R_37_RESULT> {
  WIRE_READER(R_37_RESULT)
  std::int32_t nSTEP = 0;
  std::int32_t nSTEPTIME = 0;  // ms
  std::int32_t nGAMETYPE = 0;
  std::vector<stTIME> lANITIME;
  std::vector<st37_RESULT> lUSER;
  std::int32_t nISJACKPOT = 0;
  stINT64 stJACKPOTMONEY;
  std::int32_t nMISSION_MULTI = 0;  // the winner's mission multiplier
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nSTEPTIME", nSTEPTIME);
    v.Byte("nGAMETYPE", nGAMETYPE);
    wire::ListAtMost(v, "lANITIME", lANITIME, kTimeKeys);
    wire::ListAtMost(v, "lUSER", lUSER, kDominoSeats);
    v.Byte("nISJACKPOT", nISJACKPOT);
    v.Money("stJACKPOTMONEY", stJACKPOTMONEY);
    v.Byte("nMISSION_MULTI", nMISSION_MULTI);
  }
};

// The snapshot for a player who enters during a round.
struct R_37_GAMESTATE : wire::Reply<R_37_GAMESTATE, DOMINO_PK::R_37_GAMESTATE> {
  WIRE_READER(R_37_GAMESTATE)
  std::int32_t nSTEP = 0;
  std::int32_t nTIME = 0;
  stUSER_BASE stSUN;
  std::vector<st37_STATE_PLAYER> lUSERSTATE;
  st37_STATE_BONECHAIN stREG_BONE_INFO;
  std::int32_t nMISSION_NUMBER = 0;
  std::int32_t nDECKCOUNT = 0;  // bones left in the boneyard
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nTIME", nTIME);
    v.Record("stSUN", stSUN);
    wire::ListAtMost(v, "lUSERSTATE", lUSERSTATE, kDominoSeats);
    v.Record("stREG_BONE_INFO", stREG_BONE_INFO);
    v.Byte("nMISSION_NUMBER", nMISSION_NUMBER);
    v.Int32("nDECKCOUNT", nDECKCOUNT);
  }
};

// Every hand opened at the end of a round. nSTEPTIME is one byte here.
struct R_37_BONEOPEN : wire::Reply<R_37_BONEOPEN, DOMINO_PK::R_37_BONEOPEN> {
  WIRE_READER(R_37_BONEOPEN)
  std::int32_t nSTEP = 0;
  std::int32_t nSTEPTIME = 0;
  std::vector<stTIME> lANITIME;
  std::vector<st37_OPENDATA> lBONEDATA;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Byte("nSTEPTIME", nSTEPTIME);
    wire::ListAtMost(v, "lANITIME", lANITIME, kTimeKeys);
    wire::ListAtMost(v, "lBONEDATA", lBONEDATA, kDominoSeats);
  }
};

// Whose turn it is; nTIME also enters the time table as REG_TURN_TIME.
struct R_37_CURRENTTURN : wire::Reply<R_37_CURRENTTURN, DOMINO_PK::R_37_CURRENTTURN> {
  WIRE_READER(R_37_CURRENTTURN)
  std::int32_t nSTEP = 0;
  std::int32_t nTIME = 0;  // ms
  std::vector<stTIME> lANITIME;
  stUSER_BASE stUSER;
  std::vector<st37_BONE> lAVALIABLE_REG_BONES;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nTIME", nTIME);
    wire::ListAtMost(v, "lANITIME", lANITIME, kTimeKeys);
    v.Record("stUSER", stUSER);
    wire::ListAtMost(v, "lAVALIABLE_REG_BONES", lAVALIABLE_REG_BONES, kDominoBones);
  }
};

// Who starts the round.
struct R_37_CHOICERESULT : wire::Reply<R_37_CHOICERESULT, DOMINO_PK::R_37_CHOICERESULT> {
  WIRE_READER(R_37_CHOICERESULT)
  std::int32_t nSTEP = 0;
  std::int32_t nSTEPTIME = 0;  // ms
  std::vector<stTIME> lANITIME;
  stUSER_BASE stSUN;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nSTEPTIME", nSTEPTIME);
    wire::ListAtMost(v, "lANITIME", lANITIME, kTimeKeys);
    v.Record("stSUN", stSUN);
  }
};

// The round's winner; nISALLREG 1 when the winner registered every bone.
struct R_37_SHOWWINNER : wire::Reply<R_37_SHOWWINNER, DOMINO_PK::R_37_SHOWWINNER> {
  WIRE_READER(R_37_SHOWWINNER)
  std::int32_t nSTEP = 0;
  std::int32_t nSTEPTIME = 0;  // ms
  std::vector<stTIME> lANITIME;
  stUSER_BASE stWINNER;
  std::int32_t nISALLREG = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nSTEPTIME", nSTEPTIME);
    wire::ListAtMost(v, "lANITIME", lANITIME, kTimeKeys);
    v.Record("stWINNER", stWINNER);
    v.Byte("nISALLREG", nISALLREG);
  }
};

// ---------------------------------------------------------------------------
// The tournament group: numbers of GAME_PK that coincide with the live ones.
// Nothing reads, handles or sends these; they complete the family's catalogue.

struct st37_DM_GIVEUPBUYIN : wire::RecordBase<st37_DM_GIVEUPBUYIN> {
  std::int32_t nFROMSERIAL = 0;
  std::int32_t nTOSERIAL = 0;
  st37_INT64 stMONEY;
  template <class V>
  void fields(V& v) {
    v.Byte("nFROMSERIAL", nFROMSERIAL);
    v.Byte("nTOSERIAL", nTOSERIAL);
    v.Record("stMONEY", stMONEY);
  }
};

struct st37_DM_WINNER : wire::RecordBase<st37_DM_WINNER> {
  st37_USER_BASE stUSER;
  st37_INT64 stWINMONEY;
  st37_INT64 stMONEY;
  std::string szPHOTO;
  std::int32_t nSEX = 0;
  st37_INT64 stTOTALWINMONEY;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Record("stWINMONEY", stWINMONEY);
    v.Record("stMONEY", stMONEY);
    v.String("szPHOTO", szPHOTO);
    v.Byte("nSEX", nSEX);
    v.Record("stTOTALWINMONEY", stTOTALWINMONEY);
  }
};

struct st37_DM_RESULTMONEY : wire::RecordBase<st37_DM_RESULTMONEY> {
  std::int32_t nSERIAL = 0;
  st37_INT64 stMONEY;
  template <class V>
  void fields(V& v) {
    v.Byte("nSERIAL", nSERIAL);
    v.Record("stMONEY", stMONEY);
  }
};

struct st37_DM_RESULTDATA : wire::RecordBase<st37_DM_RESULTDATA> {
  st37_USER_BASE stUSER;
  st37_INT64 stWINMONEY;
  st37_INT64 stMONEY;
  std::vector<st37_DM_RESULTMONEY> lGETS;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    v.Record("stWINMONEY", stWINMONEY);
    v.Record("stMONEY", stMONEY);
    wire::ListAtMost(v, "lGETS", lGETS, kDominoSeats);
  }
  void set(wire::Holder bBuffer) { wire::SetAppending(*this, lGETS, bBuffer); }
};

struct st37_RESULTBONE : wire::RecordBase<st37_RESULTBONE> {
  stUSER_BASE stUSER;
  std::vector<st37_BONE> lBONES;
  template <class V>
  void fields(V& v) {
    v.Record("stUSER", stUSER);
    wire::ListAtMost(v, "lBONES", lBONES, kDominoBones);
  }
  void set(wire::Holder bBuffer) { wire::SetAppending(*this, lBONES, bBuffer); }
};

struct R_37_DMREADY : wire::Reply<R_37_DMREADY, GAME_PK::R_37_DMREADY> {
  WIRE_READER(R_37_DMREADY)
  std::int32_t nISSHOW = 0;
  std::string szMSG;
  std::int32_t nREMAINSEC = 0;
  std::int32_t nSTARTDELAY = 0;
  std::int32_t nCURUSERCNT = 0;
  std::int32_t nSTARTUSERCNT = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nISSHOW", nISSHOW);
    v.String("szMSG", szMSG);
    v.Int32("nREMAINSEC", nREMAINSEC);
    v.Int32("nSTARTDELAY", nSTARTDELAY);
    v.Byte("nCURUSERCNT", nCURUSERCNT);
    v.Byte("nSTARTUSERCNT", nSTARTUSERCNT);
  }
};

struct R_37_DMSUNSELECTION : wire::Reply<R_37_DMSUNSELECTION, GAME_PK::R_37_DMSUNSELECTION> {
  WIRE_READER(R_37_DMSUNSELECTION)
  std::int32_t nSTEP = 0;
  st37_USER_BASE stUSER;
  std::int32_t nANITIME = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Record("stUSER", stUSER);
    v.Int32("nANITIME", nANITIME);
  }
};

struct R_37_DMGIVEUPBUYIN : wire::Reply<R_37_DMGIVEUPBUYIN, GAME_PK::R_37_DMGIVEUPBUYIN> {
  WIRE_READER(R_37_DMGIVEUPBUYIN)
  std::int32_t nSTEP = 0;
  st37_INT64 stTOTALMONEY;
  std::int32_t nMOVETIME = 0;
  std::vector<st37_DM_GIVEUPBUYIN> lBUYINS;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Record("stTOTALMONEY", stTOTALMONEY);
    v.Int32("nMOVETIME", nMOVETIME);
    wire::ListAtMost(v, "lBUYINS", lBUYINS, kDominoSeats);
  }
};

struct R_37_DMWINNER : wire::Reply<R_37_DMWINNER, GAME_PK::R_37_DMWINNER> {
  WIRE_READER(R_37_DMWINNER)
  std::int32_t nSTEP = 0;
  std::vector<st37_DM_WINNER> lWINNERS;
  std::int32_t nDELAYTIME = 0;
  std::int32_t nANITIME = 0;
  std::int32_t nMOVETIME = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    wire::ListAtMost(v, "lWINNERS", lWINNERS, kDominoSeats);
    v.Int32("nDELAYTIME", nDELAYTIME);
    v.Int32("nANITIME", nANITIME);
    v.Int32("nMOVETIME", nMOVETIME);
  }
};

struct R_37_DMREBUYIN : wire::Reply<R_37_DMREBUYIN, GAME_PK::R_37_DMREBUYIN> {
  WIRE_READER(R_37_DMREBUYIN)
  std::int32_t nROUND = 0;
  st37_INT64 stMYMONEY;
  std::int32_t nMYCASH = 0;
  std::int32_t nBUYINBTN = 0;
  std::int32_t nCASHBTN = 0;
  st37_INT64 stBUYIN;
  st37_INT64 stANTE;
  std::int32_t nPRICE = 0;
  std::string szMSG;
  std::int32_t nREMAINSEC = 0;
  st37_INT64 stMYCURBUYIN;
  st37_INT64 stNEEDBUYIN;
  template <class V>
  void fields(V& v) {
    v.Byte("nROUND", nROUND);
    v.Record("stMYMONEY", stMYMONEY);
    v.Int32("nMYCASH", nMYCASH);
    v.Byte("nBUYINBTN", nBUYINBTN);
    v.Byte("nCASHBTN", nCASHBTN);
    v.Record("stBUYIN", stBUYIN);
    v.Record("stANTE", stANTE);
    v.Int32("nPRICE", nPRICE);
    v.String("szMSG", szMSG);
    v.Int32("nREMAINSEC", nREMAINSEC);
    v.Record("stMYCURBUYIN", stMYCURBUYIN);
    v.Record("stNEEDBUYIN", stNEEDBUYIN);
  }
};

struct S_37_REQ_DMREBUYIN : wire::Request<S_37_REQ_DMREBUYIN, GAME_PK::S_37_REQ_DMREBUYIN> {
  std::int32_t nREQCODE = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nREQCODE", nREQCODE);
  }
};

struct R_37_DMRESULTINFO : wire::Reply<R_37_DMRESULTINFO, GAME_PK::R_37_DMRESULTINFO> {
  WIRE_READER(R_37_DMRESULTINFO)
  std::int32_t nSTEP = 0;
  std::int32_t nMOVETIME = 0;
  std::vector<st37_DM_RESULTDATA> lRESULT;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nMOVETIME", nMOVETIME);
    wire::ListAtMost(v, "lRESULT", lRESULT, kDominoSeats);
  }
};

struct R_37_DMREBUYINTURN : wire::Reply<R_37_DMREBUYINTURN, GAME_PK::R_37_DMREBUYINTURN> {
  WIRE_READER(R_37_DMREBUYINTURN)
  std::int32_t nSTEP = 0;
  std::int32_t nTURNTIME = 0;
  std::vector<st37_USER_BASE> lUSERS;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Int32("nTURNTIME", nTURNTIME);
    wire::ListAtMost(v, "lUSERS", lUSERS, kDominoSeats);
  }
};

struct R_37_DMREBUYINDONE : wire::Reply<R_37_DMREBUYINDONE, GAME_PK::R_37_DMREBUYINDONE> {
  WIRE_READER(R_37_DMREBUYINDONE)
  std::int32_t nALL = 0;
  st37_USER_BASE stUSER;
  st37_INT64 stBUYINMONEY;
  template <class V>
  void fields(V& v) {
    v.Byte("nALL", nALL);
    v.Record("stUSER", stUSER);
    v.Record("stBUYINMONEY", stBUYINMONEY);
  }
};

struct R_37_DMROOMINFO : wire::Reply<R_37_DMROOMINFO, GAME_PK::R_37_DMROOMINFO> {
  WIRE_READER(R_37_DMROOMINFO)
  std::int32_t nROUNDNUM = 0;
  st37_INT64 stANTE;
  st37_INT64 stSTARTBUYIN;
  st37_INT64 stCURBUYIN;
  template <class V>
  void fields(V& v) {
    v.Byte("nROUNDNUM", nROUNDNUM);
    v.Record("stANTE", stANTE);
    v.Record("stSTARTBUYIN", stSTARTBUYIN);
    v.Record("stCURBUYIN", stCURBUYIN);
  }
};

struct R_37_DMROUND : wire::Reply<R_37_DMROUND, GAME_PK::R_37_DMROUND> {
  WIRE_READER(R_37_DMROUND)
  std::int32_t nSTEP = 0;
  std::int32_t nROUNDNUM = 0;
  std::int32_t nANITIME = 0;
  st37_INT64 stANTE;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTEP", nSTEP);
    v.Byte("nROUNDNUM", nROUNDNUM);
    v.Int32("nANITIME", nANITIME);
    v.Record("stANTE", stANTE);
  }
};

// Every live reply, record and request of the family, for generated tests and
// fuzzing; the tournament group separately.
#define WIRE_DOMINO_REPLIES(X)                                                                               \
  X(R_37_CHOICE_SUN) X(R_37_CHOICE_BONE) X(R_37_CHOICE_ERROR) X(R_37_DIVIDE) X(R_37_BONEREG)                 \
      X(R_37_BONEREGERROR) X(R_37_PASSPANALTY) X(R_37_BONEPASS) X(R_37_GETBONEFROMDECK) X(R_37_SETMISSION)   \
          X(R_37_MISSIONSTATE) X(R_37_RESULT) X(R_37_GAMESTATE) X(R_37_BONEOPEN) X(R_37_CURRENTTURN)         \
              X(R_37_CHOICERESULT) X(R_37_SHOWWINNER)
#define WIRE_DOMINO_RECORDS(X)                                                                               \
  X(st37_BONE) X(st37_REGBONE) X(st37_REGPLACE) X(st37_BONECHAIN_NODE) X(st37_UPDATE_BONECHAIN)              \
      X(st37_STATE_BONECHAIN) X(st37_STATE_PLAYER) X(st37_DIVIDEDATA) X(st37_OPENDATA) X(st37_RESULT)
#define WIRE_DOMINO_REQUESTS(X) X(S_37_CHOICE_BONE) X(S_37_BONEREG)
#define WIRE_DOMINO_TOURNAMENT(X)                                                                            \
  X(R_37_DMREADY) X(R_37_DMSUNSELECTION) X(R_37_DMGIVEUPBUYIN) X(R_37_DMWINNER) X(R_37_DMREBUYIN)            \
      X(S_37_REQ_DMREBUYIN) X(R_37_DMRESULTINFO) X(R_37_DMREBUYINTURN) X(R_37_DMREBUYINDONE)                  \
          X(R_37_DMROOMINFO) X(R_37_DMROUND) X(st37_DM_GIVEUPBUYIN) X(st37_DM_WINNER) X(st37_DM_RESULTMONEY)  \
              X(st37_DM_RESULTDATA) X(st37_RESULTBONE)
