/*
 * Declares one struct per information reply and binds it to an id from IK. Each derives from
 * wire::Reply with its own type and that id, names itself to WIRE_READER, and walks its fields in
 * stream order in fields(), largely by nesting shared records. Struct and id have the same name,
 * so the IK:: is needed: without it the name in the base clause would mean the struct itself.
 * Fields are visited without conditions, so a reply has the same fields on success and on failure.
 */
#pragma once
// Replies of the information family (server to client on the main connection).
// The client reads none of them: no dispatcher registers an information id.

#include <cstdint>
#include <string>
#include <vector>

#include "wire/Message.h"
#include "wire/info/InfoRecords.h"
#include "wire/lobby/Ik.h"

// Uses stINFO_ADMIN_CHANNEL, whose entries end with a game code, although the list has the same
// name as the plain channel list of R_INFO_CHANNELLISTREQ.
struct R_INFO_ADMINCHANNELLIST : wire::Reply<R_INFO_ADMINCHANNELLIST, IK::R_INFO_ADMINCHANNELLIST> {
  WIRE_READER(R_INFO_ADMINCHANNELLIST)
  std::vector<stINFO_ADMIN_CHANNEL> lCHANNELLIST;
  template <class V>
  void fields(V& v) {
    v.List("lCHANNELLIST", lCHANNELLIST);
  }
};

// The record follows the flag and the message unconditionally, so a refused request still carries
// a stBLOCKFRIEND, and nISSUCCESS has to be looked at before using it.
struct R_INFO_BLOCKFRIEND : wire::Reply<R_INFO_BLOCKFRIEND, IK::R_INFO_BLOCKFRIEND> {
  WIRE_READER(R_INFO_BLOCKFRIEND)
  std::int32_t nBLOCKTYPE = 0;
  std::int32_t nISSUCCESS = 0;
  std::string szRESULTMSG;
  stINFO_BLOCKFRIEND stBLOCKFRIEND;
  template <class V>
  void fields(V& v) {
    v.Byte("nBLOCKTYPE", nBLOCKTYPE);
    v.Byte("nISSUCCESS", nISSUCCESS);
    v.String("szRESULTMSG", szRESULTMSG);
    v.Record("stBLOCKFRIEND", stBLOCKFRIEND);
  }
};

// The whole list in one reply, built from the same record that R_INFO_BLOCKFRIEND sends singly.
struct R_INFO_BLOCKLISTREQ : wire::Reply<R_INFO_BLOCKLISTREQ, IK::R_INFO_BLOCKLISTREQ> {
  WIRE_READER(R_INFO_BLOCKLISTREQ)
  std::vector<stINFO_BLOCKFRIEND> lBLOCKLIST;
  template <class V>
  void fields(V& v) {
    v.List("lBLOCKLIST", lBLOCKLIST);
  }
};

struct R_INFO_CHANNELLISTREQ : wire::Reply<R_INFO_CHANNELLISTREQ, IK::R_INFO_CHANNELLISTREQ> {
  WIRE_READER(R_INFO_CHANNELLISTREQ)
  std::vector<stINFO_CHANNELLIST> lCHANNELLIST;
  // A second list with a different element type, not a continuation of the first. The two lengths
  // are independent, and either list can be empty.
  std::vector<stINFO_CHANNELLISTEXT> lCHANNELLISTEXT;
  template <class V>
  void fields(V& v) {
    v.List("lCHANNELLIST", lCHANNELLIST);
    v.List("lCHANNELLISTEXT", lCHANNELLISTEXT);
  }
};

// The address, port and channel number come in the same order as in R_INFO_NOTICERECONNECTION.
// They are present in a failure too, next to szERRMSG, so test nISSUCCESS before connecting.
struct R_INFO_CHECKINCHANNEL : wire::Reply<R_INFO_CHECKINCHANNEL, IK::R_INFO_CHECKINCHANNEL> {
  WIRE_READER(R_INFO_CHECKINCHANNEL)
  std::int32_t nISSUCCESS = 0;
  std::string szIP;
  std::int32_t nPORT = 0;
  std::int32_t nCHNO = 0;
  std::string szERRMSG;
  template <class V>
  void fields(V& v) {
    v.Byte("nISSUCCESS", nISSUCCESS);
    v.String("szIP", szIP);
    v.Int32("nPORT", nPORT);
    v.Int32("nCHNO", nCHNO);
    v.String("szERRMSG", szERRMSG);
  }
};

// The id is the whole message. The empty fields() lets a visitor treat it like any other reply.
struct R_INFO_CONNECTED : wire::Reply<R_INFO_CONNECTED, IK::R_INFO_CONNECTED> {
  WIRE_READER(R_INFO_CONNECTED)
  template <class V>
  void fields(V&) {}
};

// Also without fields, and told apart from R_INFO_CONNECTED by its id alone.
struct R_INFO_CONNECTEDEND : wire::Reply<R_INFO_CONNECTEDEND, IK::R_INFO_CONNECTEDEND> {
  WIRE_READER(R_INFO_CONNECTEDEND)
  template <class V>
  void fields(V&) {}
};

// Bundles a user's profile, level and options with the rank, channel and gold box lists. Its eight
// fields match those of R_INFO_MAININFOREQ in type, name and order, so a change to one should be
// weighed for the other.
struct R_INFO_CONNECTREQ : wire::Reply<R_INFO_CONNECTREQ, IK::R_INFO_CONNECTREQ> {
  WIRE_READER(R_INFO_CONNECTREQ)
  stINFO_MINIPROFILE stMYINFO;
  stINFO_CARDLEVEL stMYLEVEL;
  stINFO_USEROPTION stMYOPTION;
  std::vector<stINFO_RANKINFO> lRANKLIST;
  std::vector<stINFO_CHANNELLIST> lCHANNELLIST;
  std::vector<stINFO_GOLDBOXMSG> lGOLDLIST;
  stINFO_NOTICEINFO stNOTICEINFO;
  // Comes last, after stNOTICEINFO, and so not next to lCHANNELLIST as it is in
  // R_INFO_CHANNELLISTREQ.
  std::vector<stINFO_CHANNELLISTEXT> lCHANNELLISTEXT;
  template <class V>
  void fields(V& v) {
    v.Record("stMYINFO", stMYINFO);
    v.Record("stMYLEVEL", stMYLEVEL);
    v.Record("stMYOPTION", stMYOPTION);
    v.List("lRANKLIST", lRANKLIST);
    v.List("lCHANNELLIST", lCHANNELLIST);
    v.List("lGOLDLIST", lGOLDLIST);
    v.Record("stNOTICEINFO", stNOTICEINFO);
    v.List("lCHANNELLISTEXT", lCHANNELLISTEXT);
  }
};

// A failed connect request has its own id and just a text, so a receiver tells it from
// R_INFO_CONNECTREQ by id and not by a flag.
struct R_INFO_CONNECTREQERR : wire::Reply<R_INFO_CONNECTREQERR, IK::R_INFO_CONNECTREQERR> {
  WIRE_READER(R_INFO_CONNECTREQERR)
  std::string szERRMSG;
  template <class V>
  void fields(V& v) {
    v.String("szERRMSG", szERRMSG);
  }
};

// Free-form values in two lists. They have no keys, so their meaning rests on list and position.
// stINFO_USERINFOEXT follows the same idea but adds a list of bytes.
struct R_INFO_CUSTOMIZE : wire::Reply<R_INFO_CUSTOMIZE, IK::R_INFO_CUSTOMIZE> {
  WIRE_READER(R_INFO_CUSTOMIZE)
  std::vector<stINFO_INTEGER> lINTEGERLIST;
  std::vector<stINFO_STRING> lSTRINGLIST;
  template <class V>
  void fields(V& v) {
    v.List("lINTEGERLIST", lINTEGERLIST);
    v.List("lSTRINGLIST", lSTRINGLIST);
  }
};

// Names the message by both index halves. With no flag and no text, the reply itself is the only
// sign of the outcome.
struct R_INFO_DELMESSAGE : wire::Reply<R_INFO_DELMESSAGE, IK::R_INFO_DELMESSAGE> {
  WIRE_READER(R_INFO_DELMESSAGE)
  std::int32_t nHMSGIDX = 0;
  std::int32_t nLMSGIDX = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nHMSGIDX", nHMSGIDX);
    v.Int32("nLMSGIDX", nLMSGIDX);
  }
};

// Its elements are news records; only the id and the list name set it apart from R_INFO_NEWSREQ.
struct R_INFO_EVENTREQ : wire::Reply<R_INFO_EVENTREQ, IK::R_INFO_EVENTREQ> {
  WIRE_READER(R_INFO_EVENTREQ)
  std::vector<stINFO_NEWS> lNEW;
  template <class V>
  void fields(V& v) {
    v.List("lNEW", lNEW);
  }
};

struct R_INFO_EVENTWEBURL : wire::Reply<R_INFO_EVENTWEBURL, IK::R_INFO_EVENTWEBURL> {
  WIRE_READER(R_INFO_EVENTWEBURL)
  std::string szURL;
  // A single String in spite of the plural name, so several codes would have to share one text.
  std::string szGAMECODES;
  template <class V>
  void fields(V& v) {
    v.String("szURL", szURL);
    v.String("szGAMECODES", szGAMECODES);
  }
};

// Four texts and no flag. As each has a variable length, a later one is found only by reading
// those before it.
struct R_INFO_FBCASESHAREINFOREQ : wire::Reply<R_INFO_FBCASESHAREINFOREQ, IK::R_INFO_FBCASESHAREINFOREQ> {
  WIRE_READER(R_INFO_FBCASESHAREINFOREQ)
  std::string szCASECD;
  std::string szPOSTMSG;
  std::string szIMGURL;
  std::string szCASENAME;
  template <class V>
  void fields(V& v) {
    v.String("szCASECD", szCASECD);
    v.String("szPOSTMSG", szPOSTMSG);
    v.String("szIMGURL", szIMGURL);
    v.String("szCASENAME", szCASENAME);
  }
};

// The text is the only outcome given: there is no success byte to test.
struct R_INFO_FBCASESHAREREWARD : wire::Reply<R_INFO_FBCASESHAREREWARD, IK::R_INFO_FBCASESHAREREWARD> {
  WIRE_READER(R_INFO_FBCASESHAREREWARD)
  std::string szRESULTMSG;
  template <class V>
  void fields(V& v) {
    v.String("szRESULTMSG", szRESULTMSG);
  }
};

// The list comes before the message, so a reader has to get through all entries, 9 bytes each, to
// reach szRESULTMSG.
struct R_INFO_FBINVITEINFO : wire::Reply<R_INFO_FBINVITEINFO, IK::R_INFO_FBINVITEINFO> {
  WIRE_READER(R_INFO_FBINVITEINFO)
  std::vector<stINFO_FBINVITEDATA> lINVITELIST;
  std::string szRESULTMSG;
  template <class V>
  void fields(V& v) {
    v.List("lINVITELIST", lINVITELIST);
    v.String("szRESULTMSG", szRESULTMSG);
  }
};

// nRESULTCNT is sent as a Byte apart from the list, and nothing here ties it to the size of
// lRESULTPROFILE. Loop over the vector, not up to the count.
struct R_INFO_FINDFRIEND : wire::Reply<R_INFO_FINDFRIEND, IK::R_INFO_FINDFRIEND> {
  WIRE_READER(R_INFO_FINDFRIEND)
  std::int32_t nRESULTCNT = 0;
  std::string szRESULTMSG;
  std::vector<stINFO_LISTPROFILE> lRESULTPROFILE;
  // One type record for the whole reply, not one per profile found.
  stINFO_FRIENDTYPE stFRIENDTYPE;
  template <class V>
  void fields(V& v) {
    v.Byte("nRESULTCNT", nRESULTCNT);
    v.String("szRESULTMSG", szRESULTMSG);
    v.List("lRESULTPROFILE", lRESULTPROFILE);
    v.Record("stFRIENDTYPE", stFRIENDTYPE);
  }
};

// nCHARGECNT is an Int32 between the flag and the text, the same width as the field of that name
// in stINFO_NOTICEINFO.
struct R_INFO_FREECHARGEREQ : wire::Reply<R_INFO_FREECHARGEREQ, IK::R_INFO_FREECHARGEREQ> {
  WIRE_READER(R_INFO_FREECHARGEREQ)
  std::int32_t nISSUCCESS = 0;
  std::int32_t nCHARGECNT = 0;
  std::string szRESULTMSG;
  template <class V>
  void fields(V& v) {
    v.Byte("nISSUCCESS", nISSUCCESS);
    v.Int32("nCHARGECNT", nCHARGECNT);
    v.String("szRESULTMSG", szRESULTMSG);
  }
};

// Carries a single friend in the layout of R_INFO_FRIENDLISTREQ, so an added friend can go
// straight into a vector of the same element type.
struct R_INFO_FRIENDLISTADD : wire::Reply<R_INFO_FRIENDLISTADD, IK::R_INFO_FRIENDLISTADD> {
  WIRE_READER(R_INFO_FRIENDLISTADD)
  stINFO_FRIENDINFO stFRIEND;
  template <class V>
  void fields(V& v) {
    v.Record("stFRIEND", stFRIEND);
  }
};

// Each element nests three records and a phone text, so the entries vary in length and must be
// read one after another.
struct R_INFO_FRIENDLISTREQ : wire::Reply<R_INFO_FRIENDLISTREQ, IK::R_INFO_FRIENDLISTREQ> {
  WIRE_READER(R_INFO_FRIENDLISTREQ)
  std::vector<stINFO_FRIENDINFO> lFRIENDLIST;
  template <class V>
  void fields(V& v) {
    v.List("lFRIENDLIST", lFRIENDLIST);
  }
};

// The index pair sits after the message here, while stINFO_GOLDBOXMSG begins with it. nRECTYPE is
// a Byte code that closes the reply.
struct R_INFO_GOLDBOXRECREQ : wire::Reply<R_INFO_GOLDBOXRECREQ, IK::R_INFO_GOLDBOXRECREQ> {
  WIRE_READER(R_INFO_GOLDBOXRECREQ)
  std::int32_t nISSUCCESS = 0;
  std::string szRESULTMSG;
  std::int32_t nHMSGIDX = 0;
  std::int32_t nLMSGIDX = 0;
  std::int32_t nRECTYPE = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nISSUCCESS", nISSUCCESS);
    v.String("szRESULTMSG", szRESULTMSG);
    v.Int32("nHMSGIDX", nHMSGIDX);
    v.Int32("nLMSGIDX", nLMSGIDX);
    v.Byte("nRECTYPE", nRECTYPE);
  }
};

// The same element type as lGOLDLIST in R_INFO_CONNECTREQ and R_INFO_MAININFOREQ, sent here
// without the rest of the bundle.
struct R_INFO_GOLDBOXREQ : wire::Reply<R_INFO_GOLDBOXREQ, IK::R_INFO_GOLDBOXREQ> {
  WIRE_READER(R_INFO_GOLDBOXREQ)
  std::vector<stINFO_GOLDBOXMSG> lGOLDLIST;
  template <class V>
  void fields(V& v) {
    v.List("lGOLDLIST", lGOLDLIST);
  }
};

// The order ids are wrapped in stINFO_STRING because the list elements have to be records with a
// fields() of their own.
struct R_INFO_IABPENDINGCHECK : wire::Reply<R_INFO_IABPENDINGCHECK, IK::R_INFO_IABPENDINGCHECK> {
  WIRE_READER(R_INFO_IABPENDINGCHECK)
  std::vector<stINFO_STRING> lPENDINGORDERID;
  template <class V>
  void fields(V& v) {
    v.List("lPENDINGORDERID", lPENDINGORDERID);
  }
};

// szMSG is an ordinary String here, not the bytes form used for the same name in stINFO_MESSAGE.
struct R_INFO_IAPCONFIRM : wire::Reply<R_INFO_IAPCONFIRM, IK::R_INFO_IAPCONFIRM> {
  WIRE_READER(R_INFO_IAPCONFIRM)
  std::int32_t nISSUCCESS = 0;
  std::string szMSG;
  template <class V>
  void fields(V& v) {
    v.Byte("nISSUCCESS", nISSUCCESS);
    v.String("szMSG", szMSG);
  }
};

// There is no failure flag or error text in this layout: it has a success text followed by the
// profile and the options.
struct R_INFO_INTERWORK : wire::Reply<R_INFO_INTERWORK, IK::R_INFO_INTERWORK> {
  WIRE_READER(R_INFO_INTERWORK)
  std::string szSUCCESSMSG;
  stINFO_MINIPROFILE stMYPROFILE;
  stINFO_USEROPTION stMYOPTION;
  template <class V>
  void fields(V& v) {
    v.String("szSUCCESSMSG", szSUCCESSMSG);
    v.Record("stMYPROFILE", stMYPROFILE);
    v.Record("stMYOPTION", stMYOPTION);
  }
};

// Has the layout of R_INFO_CONNECTREQ under another id. The two are separate types with no common
// base for the fields, so neither converts to the other and edits have to be made twice.
struct R_INFO_MAININFOREQ : wire::Reply<R_INFO_MAININFOREQ, IK::R_INFO_MAININFOREQ> {
  WIRE_READER(R_INFO_MAININFOREQ)
  stINFO_MINIPROFILE stMYINFO;
  stINFO_CARDLEVEL stMYLEVEL;
  stINFO_USEROPTION stMYOPTION;
  std::vector<stINFO_RANKINFO> lRANKLIST;
  std::vector<stINFO_CHANNELLIST> lCHANNELLIST;
  std::vector<stINFO_GOLDBOXMSG> lGOLDLIST;
  stINFO_NOTICEINFO stNOTICEINFO;
  std::vector<stINFO_CHANNELLISTEXT> lCHANNELLISTEXT;
  template <class V>
  void fields(V& v) {
    v.Record("stMYINFO", stMYINFO);
    v.Record("stMYLEVEL", stMYLEVEL);
    v.Record("stMYOPTION", stMYOPTION);
    v.List("lRANKLIST", lRANKLIST);
    v.List("lCHANNELLIST", lCHANNELLIST);
    v.List("lGOLDLIST", lGOLDLIST);
    v.Record("stNOTICEINFO", stNOTICEINFO);
    v.List("lCHANNELLISTEXT", lCHANNELLISTEXT);
  }
};

// Both counts are Bytes, so neither can go past what one byte holds, and neither sets the length
// of lMESSAGELIST here.
struct R_INFO_MSGLISTREQ : wire::Reply<R_INFO_MSGLISTREQ, IK::R_INFO_MSGLISTREQ> {
  WIRE_READER(R_INFO_MSGLISTREQ)
  std::int32_t nPAGECNT = 0;
  std::int32_t nMSGCNT = 0;
  std::vector<stINFO_MESSAGE> lMESSAGELIST;
  template <class V>
  void fields(V& v) {
    v.Byte("nPAGECNT", nPAGECNT);
    v.Byte("nMSGCNT", nMSGCNT);
    v.List("lMESSAGELIST", lMESSAGELIST);
  }
};

// Nests the full stINFO_USERINFO and not the mini profile of R_INFO_MAININFOREQ, even though both
// members are named stMYINFO.
struct R_INFO_MYPAGEREQ : wire::Reply<R_INFO_MYPAGEREQ, IK::R_INFO_MYPAGEREQ> {
  WIRE_READER(R_INFO_MYPAGEREQ)
  stINFO_USERINFO stMYINFO;
  stINFO_CARDLEVEL stMYLEVEL;
  stINFO_USEROPTION stMYOPTION;
  stINFO_PHOTOINFO stMYPHOTO;
  template <class V>
  void fields(V& v) {
    v.Record("stMYINFO", stMYINFO);
    v.Record("stMYLEVEL", stMYLEVEL);
    v.Record("stMYOPTION", stMYOPTION);
    v.Record("stMYPHOTO", stMYPHOTO);
  }
};

// The list is named lNEWS here and lNEW in R_INFO_EVENTREQ; the name handed to the visitor follows
// the member in each case.
struct R_INFO_NEWSREQ : wire::Reply<R_INFO_NEWSREQ, IK::R_INFO_NEWSREQ> {
  WIRE_READER(R_INFO_NEWSREQ)
  std::vector<stINFO_NEWS> lNEWS;
  template <class V>
  void fields(V& v) {
    v.List("lNEWS", lNEWS);
  }
};

// Opens with an amount in two Int32 halves, then says where to connect. It has no success flag, so
// the address fields are not tied to one.
struct R_INFO_NOTICERECONNECTION : wire::Reply<R_INFO_NOTICERECONNECTION, IK::R_INFO_NOTICERECONNECTION> {
  WIRE_READER(R_INFO_NOTICERECONNECTION)
  std::int32_t nPENALTY_H = 0;
  std::int32_t nPENALTY_L = 0;
  std::string szIP;
  std::int32_t nPORT = 0;
  std::int32_t nCHNO = 0;
  std::string szMSG;
  template <class V>
  void fields(V& v) {
    v.Int32("nPENALTY_H", nPENALTY_H);
    v.Int32("nPENALTY_L", nPENALTY_L);
    v.String("szIP", szIP);
    v.Int32("nPORT", nPORT);
    v.Int32("nCHNO", nCHNO);
    v.String("szMSG", szMSG);
  }
};

// Sends the complete option record, not just the setting that changed, so a receiver can replace
// its copy as a whole.
struct R_INFO_OPTIONCHANGE : wire::Reply<R_INFO_OPTIONCHANGE, IK::R_INFO_OPTIONCHANGE> {
  WIRE_READER(R_INFO_OPTIONCHANGE)
  stINFO_USEROPTION stMYOPTION;
  template <class V>
  void fields(V& v) {
    v.Record("stMYOPTION", stMYOPTION);
  }
};

// Nests three levels deep: the reply lists cards and each card lists its values. A card with no
// values still has its name.
struct R_INFO_PARTNERSHOPINFO : wire::Reply<R_INFO_PARTNERSHOPINFO, IK::R_INFO_PARTNERSHOPINFO> {
  WIRE_READER(R_INFO_PARTNERSHOPINFO)
  std::vector<stINFO_SMSONCASH> lSMSONCASH;
  std::vector<stINFO_PPCARDINFO> lPPCARDLIST;
  template <class V>
  void fields(V& v) {
    v.List("lSMSONCASH", lSMSONCASH);
    v.List("lPPCARDLIST", lPPCARDLIST);
  }
};

// The photo record of R_INFO_MYPAGEREQ on its own, for use without the rest of that page.
struct R_INFO_PHOTOINFOREQ : wire::Reply<R_INFO_PHOTOINFOREQ, IK::R_INFO_PHOTOINFOREQ> {
  WIRE_READER(R_INFO_PHOTOINFOREQ)
  stINFO_PHOTOINFO stMYPHOTO;
  template <class V>
  void fields(V& v) {
    v.Record("stMYPHOTO", stMYPHOTO);
  }
};

// Only the rank list. The entries carry their own nGOLDRANK, so a rank need not be taken from the
// position in the vector.
struct R_INFO_RANKINFOREQ : wire::Reply<R_INFO_RANKINFOREQ, IK::R_INFO_RANKINFOREQ> {
  WIRE_READER(R_INFO_RANKINFOREQ)
  std::vector<stINFO_RANKINFO> lRANKLIST;
  template <class V>
  void fields(V& v) {
    v.List("lRANKLIST", lRANKLIST);
  }
};

// The member is named stUSERINFO but is a stINFO_MINIPROFILE; the member of that name in
// R_INFO_USERINFOREQ is the much larger stINFO_USERINFO.
struct R_INFO_REFRESHMINIUSERINFO : wire::Reply<R_INFO_REFRESHMINIUSERINFO, IK::R_INFO_REFRESHMINIUSERINFO> {
  WIRE_READER(R_INFO_REFRESHMINIUSERINFO)
  stINFO_MINIPROFILE stUSERINFO;
  template <class V>
  void fields(V& v) {
    v.Record("stUSERINFO", stUSERINFO);
  }
};

// The profile is part of the layout whatever nISSUCCESS holds, so check the flag before replacing
// a stored profile.
struct R_INFO_REQAUTHPHONE : wire::Reply<R_INFO_REQAUTHPHONE, IK::R_INFO_REQAUTHPHONE> {
  WIRE_READER(R_INFO_REQAUTHPHONE)
  std::int32_t nISSUCCESS = 0;
  std::string szRESULTMSG;
  stINFO_MINIPROFILE stMYINFO;
  template <class V>
  void fields(V& v) {
    v.Byte("nISSUCCESS", nISSUCCESS);
    v.String("szRESULTMSG", szRESULTMSG);
    v.Record("stMYINFO", stMYINFO);
  }
};

// Starts with the same flag and text as R_INFO_REQAUTHPHONE, but ends with a text where that one
// has a profile. The id has to decide which walk is used.
struct R_INFO_REQAUTHPHONEREADY : wire::Reply<R_INFO_REQAUTHPHONEREADY, IK::R_INFO_REQAUTHPHONEREADY> {
  WIRE_READER(R_INFO_REQAUTHPHONEREADY)
  std::int32_t nISSUCCESS = 0;
  std::string szRESULTMSG;
  std::string szAUTHNUM;
  template <class V>
  void fields(V& v) {
    v.Byte("nISSUCCESS", nISSUCCESS);
    v.String("szRESULTMSG", szRESULTMSG);
    v.String("szAUTHNUM", szAUTHNUM);
  }
};

// The flag is spelled nSUCCESS here, not nISSUCCESS as in the other replies, which matters when
// searching by name. The item is the plain stINFO_GOLDITEM without sale fields.
struct R_INFO_REQCYPAYORDER : wire::Reply<R_INFO_REQCYPAYORDER, IK::R_INFO_REQCYPAYORDER> {
  WIRE_READER(R_INFO_REQCYPAYORDER)
  std::int32_t nSUCCESS = 0;
  std::string szERRMSG;
  std::string szORDERID;
  stINFO_GOLDITEM stREQITEMINFO;
  template <class V>
  void fields(V& v) {
    v.Byte("nSUCCESS", nSUCCESS);
    v.String("szERRMSG", szERRMSG);
    v.String("szORDERID", szORDERID);
    v.Record("stREQITEMINFO", stREQITEMINFO);
  }
};

// A general error. nPACKETNUM is an Int32 while nERRCODE is a Byte, so the two calls must not be
// swapped: every byte after them would be read from the wrong place.
struct R_INFO_REQERR : wire::Reply<R_INFO_REQERR, IK::R_INFO_REQERR> {
  WIRE_READER(R_INFO_REQERR)
  std::int32_t nPACKETNUM = 0;
  std::int32_t nERRCODE = 0;
  std::string szERRMSG;
  template <class V>
  void fields(V& v) {
    v.Int32("nPACKETNUM", nPACKETNUM);
    v.Byte("nERRCODE", nERRCODE);
    v.String("szERRMSG", szERRMSG);
  }
};

// No fields, so its arrival is all that it reports.
struct R_INFO_REQSAVEINAPPLOG : wire::Reply<R_INFO_REQSAVEINAPPLOG, IK::R_INFO_REQSAVEINAPPLOG> {
  WIRE_READER(R_INFO_REQSAVEINAPPLOG)
  template <class V>
  void fields(V&) {}
};

// The item list lies before the two gold amounts, so those have no fixed offset. Each amount is an
// _H and _L pair that this struct leaves unjoined.
struct R_INFO_SAFEBOXINFOREQ : wire::Reply<R_INFO_SAFEBOXINFOREQ, IK::R_INFO_SAFEBOXINFOREQ> {
  WIRE_READER(R_INFO_SAFEBOXINFOREQ)
  std::int32_t nRESULT = 0;
  std::string szSAFESID;
  std::int32_t nLIMITCOUNT = 0;
  std::vector<stINFO_SAFEGOLDINFO> lITEMINFO;
  std::int32_t nMYGOLD_H = 0;
  std::int32_t nMYGOLD_L = 0;
  std::int32_t nSAFEGOLD_H = 0;
  std::int32_t nSAFEGOLD_L = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nRESULT", nRESULT);
    v.String("szSAFESID", szSAFESID);
    v.Byte("nLIMITCOUNT", nLIMITCOUNT);
    v.List("lITEMINFO", lITEMINFO);
    v.Int32("nMYGOLD_H", nMYGOLD_H);
    v.Int32("nMYGOLD_L", nMYGOLD_L);
    v.Int32("nSAFEGOLD_H", nSAFEGOLD_H);
    v.Int32("nSAFEGOLD_L", nSAFEGOLD_L);
  }
};

// The fields of R_INFO_SAFEBOXINFOREQ without szSAFESID and the item list; the remaining six keep
// their order. With no text or list left, the size is fixed at 1 + 1 + 4 × 4 = 18 bytes.
struct R_INFO_SAFEBOXIOREQ : wire::Reply<R_INFO_SAFEBOXIOREQ, IK::R_INFO_SAFEBOXIOREQ> {
  WIRE_READER(R_INFO_SAFEBOXIOREQ)
  std::int32_t nRESULT = 0;
  std::int32_t nLIMITCOUNT = 0;
  std::int32_t nMYGOLD_H = 0;
  std::int32_t nMYGOLD_L = 0;
  std::int32_t nSAFEGOLD_H = 0;
  std::int32_t nSAFEGOLD_L = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nRESULT", nRESULT);
    v.Byte("nLIMITCOUNT", nLIMITCOUNT);
    v.Int32("nMYGOLD_H", nMYGOLD_H);
    v.Int32("nMYGOLD_L", nMYGOLD_L);
    v.Int32("nSAFEGOLD_H", nSAFEGOLD_H);
    v.Int32("nSAFEGOLD_L", nSAFEGOLD_L);
  }
};

struct R_INFO_SENDGOLDREQ : wire::Reply<R_INFO_SENDGOLDREQ, IK::R_INFO_SENDGOLDREQ> {
  WIRE_READER(R_INFO_SENDGOLDREQ)
  std::int32_t nISSUCCESS = 0;
  std::string szTONICK;
  std::string szRESULTMSG;
  // A single Int32, limited to 2,147,483,647. R_INFO_USERGOLDGIFTREQ sends its amount in two
  // halves instead.
  std::int32_t nSENDGOLD = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nISSUCCESS", nISSUCCESS);
    v.String("szTONICK", szTONICK);
    v.String("szRESULTMSG", szRESULTMSG);
    v.Int32("nSENDGOLD", nSENDGOLD);
  }
};

// Has no success byte, so the outcome can be told only by szRESULTMSG.
struct R_INFO_SENDMESSAGE : wire::Reply<R_INFO_SENDMESSAGE, IK::R_INFO_SENDMESSAGE> {
  WIRE_READER(R_INFO_SENDMESSAGE)
  std::string szTONICK;
  std::string szRESULTMSG;
  template <class V>
  void fields(V& v) {
    v.String("szTONICK", szTONICK);
    v.String("szRESULTMSG", szRESULTMSG);
  }
};

// The nick comes after the result text here but before it in R_INFO_SENDGOLDREQ. Both are Strings,
// so a swap would still read without error and just exchange the texts.
struct R_INFO_SENDUSERLIKE : wire::Reply<R_INFO_SENDUSERLIKE, IK::R_INFO_SENDUSERLIKE> {
  WIRE_READER(R_INFO_SENDUSERLIKE)
  std::int32_t nISSUCCESS = 0;
  std::string szRESULTMSG;
  std::string szNICK;
  template <class V>
  void fields(V& v) {
    v.Byte("nISSUCCESS", nISSUCCESS);
    v.String("szRESULTMSG", szRESULTMSG);
    v.String("szNICK", szNICK);
  }
};

// The first three fields equal those of R_INFO_SENDUSERLIKE; nSEX then follows as a Byte.
struct R_INFO_SETNICKNAME : wire::Reply<R_INFO_SETNICKNAME, IK::R_INFO_SETNICKNAME> {
  WIRE_READER(R_INFO_SETNICKNAME)
  std::int32_t nISSUCCESS = 0;
  std::string szRESULTMSG;
  std::string szNICK;
  std::int32_t nSEX = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nISSUCCESS", nISSUCCESS);
    v.String("szRESULTMSG", szRESULTMSG);
    v.String("szNICK", szNICK);
    v.Byte("nSEX", nSEX);
  }
};

struct R_INFO_SETPUSHMESSAGE : wire::Reply<R_INFO_SETPUSHMESSAGE, IK::R_INFO_SETPUSHMESSAGE> {
  WIRE_READER(R_INFO_SETPUSHMESSAGE)
  std::int32_t nISSUCCESS = 0;
  // Visited as a second Byte right after the flag. Two neighbours of the same kind can be swapped
  // unnoticed, so their order needs care.
  std::int32_t nSETVALUE = 0;
  std::string szRESULTMSG;
  template <class V>
  void fields(V& v) {
    v.Byte("nISSUCCESS", nISSUCCESS);
    v.Byte("nSETVALUE", nSETVALUE);
    v.String("szRESULTMSG", szRESULTMSG);
  }
};

// The smallest of the three numbered shop layouts in item detail: its gold items are
// stINFO_GOLDITEM, without sale fields. The gold pair comes before the lists, at a fixed place.
struct R_INFO_SHOPINFO : wire::Reply<R_INFO_SHOPINFO, IK::R_INFO_SHOPINFO> {
  WIRE_READER(R_INFO_SHOPINFO)
  std::int32_t nHGOLD = 0;
  std::int32_t nLGOLD = 0;
  std::vector<stINFO_GOLDITEM> lGOLDITEM;
  std::vector<stINFO_PUZZLEITEM> lPUZZLEITEM;
  std::vector<stINFO_SMSONCASH> lSMSONCASH;
  std::vector<stINFO_TRANSACTION> lTRANSACTION;
  template <class V>
  void fields(V& v) {
    v.Int32("nHGOLD", nHGOLD);
    v.Int32("nLGOLD", nLGOLD);
    v.List("lGOLDITEM", lGOLDITEM);
    v.List("lPUZZLEITEM", lPUZZLEITEM);
    v.List("lSMSONCASH", lSMSONCASH);
    v.List("lTRANSACTION", lTRANSACTION);
  }
};

struct R_INFO_SHOPINFO3 : wire::Reply<R_INFO_SHOPINFO3, IK::R_INFO_SHOPINFO3> {
  WIRE_READER(R_INFO_SHOPINFO3)
  std::int32_t nHGOLD = 0;
  std::int32_t nLGOLD = 0;
  // The same member name as in R_INFO_SHOPINFO, but with the longer sale element. Code that
  // handles both replies cannot share one vector type.
  std::vector<stINFO_GOLDITEMSALE> lGOLDITEM;
  std::vector<stINFO_PUZZLEITEM> lPUZZLEITEM;
  std::vector<stINFO_SMSONCASH> lSMSONCASH;
  std::vector<stINFO_TRANSACTION> lTRANSACTION;
  // Added after the four lists that R_INFO_SHOPINFO has as well, so the order of those stays the
  // same in both.
  std::vector<stINFO_PPCARDINFO> lPPCARDLIST;
  template <class V>
  void fields(V& v) {
    v.Int32("nHGOLD", nHGOLD);
    v.Int32("nLGOLD", nLGOLD);
    v.List("lGOLDITEM", lGOLDITEM);
    v.List("lPUZZLEITEM", lPUZZLEITEM);
    v.List("lSMSONCASH", lSMSONCASH);
    v.List("lTRANSACTION", lTRANSACTION);
    v.List("lPPCARDLIST", lPPCARDLIST);
  }
};

// Drops the puzzle, SMS and card lists of R_INFO_SHOPINFO3 and puts the buttons ahead of the gold
// items. Since the first list differs, the walks part right after nLGOLD.
struct R_INFO_SHOPINFO4 : wire::Reply<R_INFO_SHOPINFO4, IK::R_INFO_SHOPINFO4> {
  WIRE_READER(R_INFO_SHOPINFO4)
  std::int32_t nHGOLD = 0;
  std::int32_t nLGOLD = 0;
  std::vector<stINFO_BUTTON> lBTNS;
  std::vector<stINFO_GOLDITEMSALE> lGOLDITEM;
  std::vector<stINFO_TRANSACTION> lTRANSACTION;
  template <class V>
  void fields(V& v) {
    v.Int32("nHGOLD", nHGOLD);
    v.Int32("nLGOLD", nLGOLD);
    v.List("lBTNS", lBTNS);
    v.List("lGOLDITEM", lGOLDITEM);
    v.List("lTRANSACTION", lTRANSACTION);
  }
};

// nTRANSMITCNT is a Byte here as in R_INFO_SYNCADDRESSREADY. The full option record follows, as in
// R_INFO_OPTIONCHANGE.
struct R_INFO_SYNCADDRESSOK : wire::Reply<R_INFO_SYNCADDRESSOK, IK::R_INFO_SYNCADDRESSOK> {
  WIRE_READER(R_INFO_SYNCADDRESSOK)
  std::string szSUCCESSMSG;
  std::int32_t nTRANSMITCNT = 0;
  stINFO_USEROPTION stMYOPTION;
  template <class V>
  void fields(V& v) {
    v.String("szSUCCESSMSG", szSUCCESSMSG);
    v.Byte("nTRANSMITCNT", nTRANSMITCNT);
    v.Record("stMYOPTION", stMYOPTION);
  }
};

// Only a count, with no flag or text to explain a value of 0.
struct R_INFO_SYNCADDRESSREADY : wire::Reply<R_INFO_SYNCADDRESSREADY, IK::R_INFO_SYNCADDRESSREADY> {
  WIRE_READER(R_INFO_SYNCADDRESSREADY)
  std::int32_t nTRANSMITCNT = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nTRANSMITCNT", nTRANSMITCNT);
  }
};

struct R_INFO_USERGOLDGIFTREQ : wire::Reply<R_INFO_USERGOLDGIFTREQ, IK::R_INFO_USERGOLDGIFTREQ> {
  WIRE_READER(R_INFO_USERGOLDGIFTREQ)
  std::int32_t nISSUCCESS = 0;
  std::string szTONICK;
  std::string szRESULTMSG;
  // The halves follow two texts, so they have no fixed offset. Apart from the split amount the
  // layout is that of R_INFO_SENDGOLDREQ.
  std::int32_t nSENDGOLD_H = 0;
  std::int32_t nSENDGOLD_L = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nISSUCCESS", nISSUCCESS);
    v.String("szTONICK", szTONICK);
    v.String("szRESULTMSG", szRESULTMSG);
    v.Int32("nSENDGOLD_H", nSENDGOLD_H);
    v.Int32("nSENDGOLD_L", nSENDGOLD_L);
  }
};

// The second record extends the first with three generic lists. It is a separate member, so
// stINFO_USERINFO keeps its layout for R_INFO_MYPAGEREQ.
struct R_INFO_USERINFOREQ : wire::Reply<R_INFO_USERINFOREQ, IK::R_INFO_USERINFOREQ> {
  WIRE_READER(R_INFO_USERINFOREQ)
  stINFO_USERINFO stUSERINFO;
  stINFO_USERINFOEXT stUSERINFOEXT;
  template <class V>
  void fields(V& v) {
    v.Record("stUSERINFO", stUSERINFO);
    v.Record("stUSERINFOEXT", stUSERINFOEXT);
  }
};

// The index travels as one Byte even though the member is an int32.
struct R_INFO_VERSIONINFOREQ : wire::Reply<R_INFO_VERSIONINFOREQ, IK::R_INFO_VERSIONINFOREQ> {
  WIRE_READER(R_INFO_VERSIONINFOREQ)
  std::int32_t nINDEX = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nINDEX", nINDEX);
  }
};

// Carries two name texts, where stINFO_BUTTON has one, and no type code. That record therefore
// cannot be nested in place of these fields.
struct R_WEBVIEWBTN01 : wire::Reply<R_WEBVIEWBTN01, IK::R_WEBVIEWBTN01> {
  WIRE_READER(R_WEBVIEWBTN01)
  std::int32_t nBTNSTATE = 0;
  std::string szNAME_EN;
  std::string szNAME_ID;
  std::string szLINK_URL;
  template <class V>
  void fields(V& v) {
    v.Byte("nBTNSTATE", nBTNSTATE);
    v.String("szNAME_EN", szNAME_EN);
    v.String("szNAME_ID", szNAME_ID);
    v.String("szLINK_URL", szLINK_URL);
  }
};

