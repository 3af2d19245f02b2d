/*
 * Defines the building blocks of the information replies: plain data records, some nested in
 * others by value or in vectors. Each record hands its members to a visitor through fields(), one
 * call per member, and the call chosen (Byte, Int32, String, TextBytes, Record or List) fixes how
 * that member travels. The order of the calls is the order on the wire, so a visitor that reads a
 * stream depends on it. Numbers are held as int32 even when visited as Byte: 300 fits the member
 * but not the byte. A record nested by value has to be defined above its user.
 */
#pragma once
// Records of the information family. Texts marked as the bytes form travel
// as an int16 byte count and their UTF-8 bytes (TextBytes).

#include <cstdint>
#include <string>
#include <vector>

#include "wire/Message.h"

// R_INFO_MYPAGEREQ and R_INFO_PHOTOINFOREQ both carry this record, so a change to it alters the
// layout of both.
struct stINFO_PHOTOINFO : wire::RecordBase<stINFO_PHOTOINFO> {
  std::string szPHOTO;
  std::int32_t nUSE = 0;
  std::int32_t nWAITSTATE = 0;
  template <class V>
  void fields(V& v) {
    v.String("szPHOTO", szPHOTO);
    v.Byte("nUSE", nUSE);
    v.Byte("nWAITSTATE", nWAITSTATE);
  }
};

// Two amounts, each split into an _H and an _L int32. The record only transports the halves and
// does not join them.
struct stINFO_PPCARDVALUE : wire::RecordBase<stINFO_PPCARDVALUE> {
  std::int32_t nCARDVALUE_H = 0;
  std::int32_t nCARDVALUE_L = 0;
  std::int32_t nCHARGEVALUE_H = 0;
  std::int32_t nCHARGEVALUE_L = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nCARDVALUE_H", nCARDVALUE_H);
    v.Int32("nCARDVALUE_L", nCARDVALUE_L);
    v.Int32("nCHARGEVALUE_H", nCHARGEVALUE_H);
    v.Int32("nCHARGEVALUE_L", nCHARGEVALUE_L);
  }
};

struct stINFO_PPCARDINFO : wire::RecordBase<stINFO_PPCARDINFO> {
  std::string szCARDNAME;
  // A list inside a record that itself travels in lists: R_INFO_PARTNERSHOPINFO and
  // R_INFO_SHOPINFO3 hold a vector of cards, and each card brings its own vector of values.
  std::vector<stINFO_PPCARDVALUE> lCARDVALUE;
  template <class V>
  void fields(V& v) {
    v.String("szCARDNAME", szCARDNAME);
    v.List("lCARDVALUE", lCARDVALUE);
  }
};

// The longest of the three profile records. Its szPHOTO comes after nGRADE, whereas
// stINFO_MINIPROFILE and stINFO_LISTPROFILE put it straight after the nick, so one walk cannot
// stand in for another.
struct stINFO_PROFILEINFO : wire::RecordBase<stINFO_PROFILEINFO> {
  std::string szID;
  std::string szNICK;
  std::int32_t nSEX = 0;
  std::int32_t nCARDLV = 0;
  std::int32_t nGRADE = 0;
  std::string szPHOTO;
  // nHGOLD and nLGOLD are two parts of one amount, visited H before L. The rank, mini profile,
  // item and shop types use the same pair in the same order.
  std::int32_t nHGOLD = 0;
  std::int32_t nLGOLD = 0;
  std::string szSTATUSMSG;
  std::int32_t nLIKECNT = 0;
  std::int32_t nAUTHPHONE = 0;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szNICK", szNICK);
    v.Byte("nSEX", nSEX);
    v.Byte("nCARDLV", nCARDLV);
    v.Byte("nGRADE", nGRADE);
    v.String("szPHOTO", szPHOTO);
    v.Int32("nHGOLD", nHGOLD);
    v.Int32("nLGOLD", nLGOLD);
    v.String("szSTATUSMSG", szSTATUSMSG);
    v.Int32("nLIKECNT", nLIKECNT);
    v.Byte("nAUTHPHONE", nAUTHPHONE);
  }
};

// Opens with the same four fields as stINFO_GOLDITEM, but three texts come before nITEMTYPE here,
// so the two records part after nLGOLD.
struct stINFO_PUZZLEITEM : wire::RecordBase<stINFO_PUZZLEITEM> {
  std::string szCODE;
  std::int32_t nONCASH = 0;
  std::int32_t nHGOLD = 0;
  std::int32_t nLGOLD = 0;
  std::string szIMGURL;
  std::string szITEMNAME;
  std::string szITEMINFO;
  std::int32_t nITEMTYPE = 0;
  template <class V>
  void fields(V& v) {
    v.String("szCODE", szCODE);
    v.Int32("nONCASH", nONCASH);
    v.Int32("nHGOLD", nHGOLD);
    v.Int32("nLGOLD", nLGOLD);
    v.String("szIMGURL", szIMGURL);
    v.String("szITEMNAME", szITEMNAME);
    v.String("szITEMINFO", szITEMINFO);
    v.Byte("nITEMTYPE", nITEMTYPE);
  }
};

// The last four numbers alternate between Int32 and Byte. At four bytes and one byte that is 4 + 1
// + 4 + 1 = 10, and swapping one call for the other would shift whatever follows in the stream.
struct stINFO_RANKINFO : wire::RecordBase<stINFO_RANKINFO> {
  std::string szID;
  std::string szNICK;
  std::int32_t nSEX = 0;
  std::string szPHOTO;
  std::int32_t nHGOLD = 0;
  std::int32_t nLGOLD = 0;
  std::int32_t nGOLDRANK = 0;
  std::int32_t nISSENDGOLD = 0;
  std::int32_t nSENDGOLD = 0;
  std::int32_t nISPHONEAUTH = 0;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szNICK", szNICK);
    v.Byte("nSEX", nSEX);
    v.String("szPHOTO", szPHOTO);
    v.Int32("nHGOLD", nHGOLD);
    v.Int32("nLGOLD", nLGOLD);
    v.Int32("nGOLDRANK", nGOLDRANK);
    v.Byte("nISSENDGOLD", nISSENDGOLD);
    v.Int32("nSENDGOLD", nSENDGOLD);
    v.Byte("nISPHONEAUTH", nISPHONEAUTH);
  }
};

// One entry of lITEMINFO in R_INFO_SAFEBOXINFOREQ. Its type is a text, not a Byte code like nTYPE
// in stINFO_TRANSACTION and stINFO_BUTTON.
struct stINFO_SAFEGOLDINFO : wire::RecordBase<stINFO_SAFEGOLDINFO> {
  std::string szTYPE;
  std::string szGOLDCODE;
  std::int32_t nTRANSGOLD_H = 0;
  std::int32_t nTRANSGOLD_L = 0;
  template <class V>
  void fields(V& v) {
    v.String("szTYPE", szTYPE);
    v.String("szGOLDCODE", szGOLDCODE);
    v.Int32("nTRANSGOLD_H", nTRANSGOLD_H);
    v.Int32("nTRANSGOLD_L", nTRANSGOLD_L);
  }
};

// Nested in the middle of stINFO_NOTICEINFO, so a field added here also moves the eight fields
// that follow it there.
struct stINFO_SELFGOLDGIFTINFO : wire::RecordBase<stINFO_SELFGOLDGIFTINFO> {
  std::int32_t nTIMELIMIT = 0;
  std::int32_t nAMOUNTLIMIT = 0;
  // Travels as one String in spite of its name, not as a List; any split into items happens
  // outside the record.
  std::string szITEMARRAY;
  template <class V>
  void fields(V& v) {
    v.Byte("nTIMELIMIT", nTIMELIMIT);
    v.Int32("nAMOUNTLIMIT", nAMOUNTLIMIT);
    v.String("szITEMARRAY", szITEMARRAY);
  }
};

// Listed by R_INFO_PARTNERSHOPINFO, R_INFO_SHOPINFO and R_INFO_SHOPINFO3. R_INFO_SHOPINFO4 has no
// such list.
struct stINFO_SMSONCASH : wire::RecordBase<stINFO_SMSONCASH> {
  std::string szSMSNUM;
  std::string szSMSTEXT;
  std::int32_t nSALEVALUE = 0;
  std::int32_t nONCASH = 0;
  template <class V>
  void fields(V& v) {
    v.String("szSMSNUM", szSMSNUM);
    v.String("szSMSTEXT", szSMSTEXT);
    v.Int32("nSALEVALUE", nSALEVALUE);
    v.Int32("nONCASH", nONCASH);
  }
};

// Wraps one text so that it can be a list element: the lists here hold records, and a bare
// std::string has no fields() to visit. stINFO_INTEGER and stINFO_BYTE do the same for numbers.
struct stINFO_STRING : wire::RecordBase<stINFO_STRING> {
  std::string szVALUE;
  template <class V>
  void fields(V& v) {
    v.String("szVALUE", szVALUE);
  }
};

// R_INFO_SHOPINFO, R_INFO_SHOPINFO3 and R_INFO_SHOPINFO4 carry a list of these. The type code
// comes before the id text.
struct stINFO_TRANSACTION : wire::RecordBase<stINFO_TRANSACTION> {
  std::int32_t nTYPE = 0;
  std::string szTRANSACTIONID;
  template <class V>
  void fields(V& v) {
    v.Byte("nTYPE", nTYPE);
    v.String("szTRANSACTIONID", szTRANSACTIONID);
  }
};

// The counters are independent values taken as sent: nothing here ties nGAMECNT to the sum of nWIN
// and nLOSE.
struct stINFO_USERRECORD : wire::RecordBase<stINFO_USERRECORD> {
  std::int32_t nGAMECNT = 0;
  std::int32_t nWIN = 0;
  std::int32_t nLOSE = 0;
  std::int32_t nMAXHGOLD = 0;
  std::int32_t nMAXLGOLD = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nGAMECNT", nGAMECNT);
    v.Int32("nWIN", nWIN);
    v.Int32("nLOSE", nLOSE);
    v.Int32("nMAXHGOLD", nMAXHGOLD);
    v.Int32("nMAXLGOLD", nMAXLGOLD);
  }
};

struct stINFO_CONNECTINFO : wire::RecordBase<stINFO_CONNECTINFO> {
  std::string szLASTCONNECT;
  std::string szLASTGAMECODE;
  // Does not gate the fields below it. fields() visits them whatever the flag holds, so the layout
  // is the same for a connected and an unconnected user.
  std::int32_t nISCONNECTED = 0;
  std::string szCURGAMECODE;
  std::string szCURCHANNEL;
  std::int32_t nCURCHNO = 0;
  std::int32_t nCURROOMNO = 0;
  template <class V>
  void fields(V& v) {
    v.String("szLASTCONNECT", szLASTCONNECT);
    v.String("szLASTGAMECODE", szLASTGAMECODE);
    v.Byte("nISCONNECTED", nISCONNECTED);
    v.String("szCURGAMECODE", szCURGAMECODE);
    v.String("szCURCHANNEL", szCURCHANNEL);
    v.Int32("nCURCHNO", nCURCHNO);
    v.Int32("nCURROOMNO", nCURROOMNO);
  }
};

// Nests three records by value, so a visitor passes 11 + 5 + 7 = 23 inner members before it
// reaches nISFRIEND. A field added to one of the three moves nISFRIEND in the stream.
struct stINFO_USERINFO : wire::RecordBase<stINFO_USERINFO> {
  stINFO_PROFILEINFO stPROFILE;
  stINFO_USERRECORD stRECORD;
  stINFO_CONNECTINFO stCONNECTINFO;
  std::int32_t nISFRIEND = 0;
  template <class V>
  void fields(V& v) {
    v.Record("stPROFILE", stPROFILE);
    v.Record("stRECORD", stRECORD);
    v.Record("stCONNECTINFO", stCONNECTINFO);
    v.Byte("nISFRIEND", nISFRIEND);
  }
};

// Has the same single member as stINFO_BYTE; only the visitor call differs. Choosing the wrong one
// for a list changes the size of each element while the C++ members look alike.
struct stINFO_INTEGER : wire::RecordBase<stINFO_INTEGER> {
  std::int32_t nVALUE = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nVALUE", nVALUE);
  }
};

struct stINFO_BYTE : wire::RecordBase<stINFO_BYTE> {
  std::int32_t nVALUE = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nVALUE", nVALUE);
  }
};

// Generic values in three lists whose lengths are independent. The elements carry no key, so a
// value is known only by its list and its index, and inserting one at the front renumbers the
// rest.
struct stINFO_USERINFOEXT : wire::RecordBase<stINFO_USERINFOEXT> {
  std::vector<stINFO_INTEGER> lDVALUES;
  std::vector<stINFO_STRING> lSVALUES;
  std::vector<stINFO_BYTE> lBVALUES;
  template <class V>
  void fields(V& v) {
    v.List("lDVALUES", lDVALUES);
    v.List("lSVALUES", lSVALUES);
    v.List("lBVALUES", lBVALUES);
  }
};

// Six Byte settings with one text among them. As szSTATUSMSG comes third and varies in length, the
// four bytes after it have no fixed offset and must be reached by reading in order.
struct stINFO_USEROPTION : wire::RecordBase<stINFO_USEROPTION> {
  std::int32_t nRECMSG = 0;
  std::int32_t nRECINVITEFRIEND = 0;
  std::string szSTATUSMSG;
  std::int32_t nAUTOSYNCADDRESS = 0;
  std::int32_t nISCONFIRMPHONNUM = 0;
  std::int32_t nISINTEGONGAMEID = 0;
  std::int32_t nISSYNCADDRESS = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nRECMSG", nRECMSG);
    v.Byte("nRECINVITEFRIEND", nRECINVITEFRIEND);
    v.String("szSTATUSMSG", szSTATUSMSG);
    v.Byte("nAUTOSYNCADDRESS", nAUTOSYNCADDRESS);
    v.Byte("nISCONFIRMPHONNUM", nISCONFIRMPHONNUM);
    v.Byte("nISINTEGONGAMEID", nISINTEGONGAMEID);
    v.Byte("nISSYNCADDRESS", nISSYNCADDRESS);
  }
};

// Keeps the szID that stINFO_MINIPROFILE lacks, and leaves out the gold, level and grade. The
// friend, block and message records nest it by value.
struct stINFO_LISTPROFILE : wire::RecordBase<stINFO_LISTPROFILE> {
  std::string szID;
  std::string szNICK;
  std::string szPHOTO;
  std::int32_t nSEX = 0;
  std::int32_t nAUTHPHONE = 0;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szNICK", szNICK);
    v.String("szPHOTO", szPHOTO);
    v.Byte("nSEX", nSEX);
    v.Byte("nAUTHPHONE", nAUTHPHONE);
  }
};

// Three separate bytes, not one coded value, so more than one of them can be set for the same
// friend.
struct stINFO_FRIENDTYPE : wire::RecordBase<stINFO_FRIENDTYPE> {
  std::int32_t nISPHONE = 0;
  std::int32_t nISFACEBOOK = 0;
  std::int32_t nISONGAME = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nISPHONE", nISPHONE);
    v.Byte("nISFACEBOOK", nISFACEBOOK);
    v.Byte("nISONGAME", nISONGAME);
  }
};

// Serves alone in R_INFO_BLOCKFRIEND and as a list element in R_INFO_BLOCKLISTREQ, which keeps an
// entry the same in both.
struct stINFO_BLOCKFRIEND : wire::RecordBase<stINFO_BLOCKFRIEND> {
  stINFO_LISTPROFILE stPROFILE;
  stINFO_FRIENDTYPE stFRIENDTYPE;
  // An index split into two Int32 parts, visited H before L. Both parts are needed to tell two
  // entries apart.
  std::int32_t nHIDX = 0;
  std::int32_t nLIDX = 0;
  template <class V>
  void fields(V& v) {
    v.Record("stPROFILE", stPROFILE);
    v.Record("stFRIENDTYPE", stFRIENDTYPE);
    v.Int32("nHIDX", nHIDX);
    v.Int32("nLIDX", nLIDX);
  }
};

// Like stINFO_BLOCKFRIEND it opens with a list profile, but a stINFO_CONNECTINFO stands between
// the profile and the friend type, so the two walks part after the first record.
struct stINFO_FRIENDINFO : wire::RecordBase<stINFO_FRIENDINFO> {
  stINFO_LISTPROFILE stFRIENDPROFILE;
  stINFO_CONNECTINFO stCONNECTINFO;
  stINFO_FRIENDTYPE stTYPE;
  std::string szPHONENUM;
  template <class V>
  void fields(V& v) {
    v.Record("stFRIENDPROFILE", stFRIENDPROFILE);
    v.Record("stCONNECTINFO", stCONNECTINFO);
    v.Record("stTYPE", stTYPE);
    v.String("szPHONENUM", szPHONENUM);
  }
};

// The sender is a nested stINFO_LISTPROFILE here, while stINFO_GOLDBOXMSG spells its sender out in
// fields of its own.
struct stINFO_MESSAGE : wire::RecordBase<stINFO_MESSAGE> {
  stINFO_LISTPROFILE stFROMPROFILE;
  std::string szDATE;
  std::int32_t nHMSGIDX = 0;
  std::int32_t nLMSGIDX = 0;
  std::int32_t nMSGTYPE = 0;
  std::string szMSG;
  template <class V>
  void fields(V& v) {
    v.Record("stFROMPROFILE", stFROMPROFILE);
    v.String("szDATE", szDATE);
    v.Int32("nHMSGIDX", nHMSGIDX);
    v.Int32("nLMSGIDX", nLMSGIDX);
    v.Byte("nMSGTYPE", nMSGTYPE);
    // Goes through TextBytes, whereas szMSG of stINFO_GOLDBOXMSG is a String; the two calls are
    // not interchangeable. The count is in bytes, not characters: three characters of two bytes
    // each count as 6. An int16 count ends at 32,767.
    v.TextBytes("szMSG", szMSG);
  }
};

// The nHMSGIDX and nLMSGIDX pair leads the record. R_INFO_GOLDBOXRECREQ carries a pair of the same
// names, by which its result can be matched to an entry.
struct stINFO_GOLDBOXMSG : wire::RecordBase<stINFO_GOLDBOXMSG> {
  std::int32_t nHMSGIDX = 0;
  std::int32_t nLMSGIDX = 0;
  std::string szFROMID;
  std::string szFROMNICK;
  std::int32_t nFROMSEX = 0;
  std::string szPHOTO;
  std::string szMSG;
  // One Int32, not an H and L pair, so a single entry cannot state more than 2,147,483,647.
  std::int32_t nRECGOLD = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nHMSGIDX", nHMSGIDX);
    v.Int32("nLMSGIDX", nLMSGIDX);
    v.String("szFROMID", szFROMID);
    v.String("szFROMNICK", szFROMNICK);
    v.Byte("nFROMSEX", nFROMSEX);
    v.String("szPHOTO", szPHOTO);
    v.String("szMSG", szMSG);
    v.Int32("nRECGOLD", nRECGOLD);
  }
};

// Carries no szID, so the nick is the only text that tells whose profile it is. Five replies nest
// this record by value, and a change here reaches all of them.
struct stINFO_MINIPROFILE : wire::RecordBase<stINFO_MINIPROFILE> {
  std::string szNICK;
  std::string szPHOTO;
  std::int32_t nSEX = 0;
  std::int32_t nCARDLV = 0;
  std::int32_t nGRADE = 0;
  std::int32_t nHGOLD = 0;
  std::int32_t nLGOLD = 0;
  template <class V>
  void fields(V& v) {
    v.String("szNICK", szNICK);
    v.String("szPHOTO", szPHOTO);
    v.Byte("nSEX", nSEX);
    v.Byte("nCARDLV", nCARDLV);
    v.Byte("nGRADE", nGRADE);
    v.Int32("nHGOLD", nHGOLD);
    v.Int32("nLGOLD", nLGOLD);
  }
};

// One Byte level followed by three point values, each as an _H and _L pair of Int32. The record
// does not join the halves or check that the values rise.
struct stINFO_CARDLEVEL : wire::RecordBase<stINFO_CARDLEVEL> {
  std::int32_t nCURLEVEL = 0;
  std::int32_t nCURLVPOINT_H = 0;
  std::int32_t nCURLVPOINT_L = 0;
  std::int32_t nCURLVSTARTPOINT_H = 0;
  std::int32_t nCURLVSTARTPOINT_L = 0;
  std::int32_t nNEXTLVPOINT_H = 0;
  std::int32_t nNEXTLVPOINT_L = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nCURLEVEL", nCURLEVEL);
    v.Int32("nCURLVPOINT_H", nCURLVPOINT_H);
    v.Int32("nCURLVPOINT_L", nCURLVPOINT_L);
    v.Int32("nCURLVSTARTPOINT_H", nCURLVSTARTPOINT_H);
    v.Int32("nCURLVSTARTPOINT_L", nCURLVSTARTPOINT_L);
    v.Int32("nNEXTLVPOINT_H", nNEXTLVPOINT_H);
    v.Int32("nNEXTLVPOINT_L", nNEXTLVPOINT_L);
  }
};

// The base layout of the three channel records. nPORT travels as Int32, so a port up to 65,535
// stays positive, which a signed 16-bit field would not allow above 32,767.
struct stINFO_CHANNELLIST : wire::RecordBase<stINFO_CHANNELLIST> {
  std::string szSERVERNAME;
  std::int32_t nCHNO = 0;
  std::int32_t nCHLV = 0;
  std::int32_t nCURUSER = 0;
  std::int32_t nMAXUSER = 0;
  std::string szSERVERIP;
  std::int32_t nPORT = 0;
  std::int32_t nENTRY = 0;
  template <class V>
  void fields(V& v) {
    v.String("szSERVERNAME", szSERVERNAME);
    v.Int32("nCHNO", nCHNO);
    v.Byte("nCHLV", nCHLV);
    v.Int32("nCURUSER", nCURUSER);
    v.Int32("nMAXUSER", nMAXUSER);
    v.String("szSERVERIP", szSERVERIP);
    v.Int32("nPORT", nPORT);
    v.Byte("nENTRY", nENTRY);
  }
};

// The eight fields of stINFO_CHANNELLIST in the same order, with nCHTYPE in front. Since the extra
// byte comes first, reading one record as the other goes wrong from the first field on.
struct stINFO_CHANNELLISTEXT : wire::RecordBase<stINFO_CHANNELLISTEXT> {
  std::int32_t nCHTYPE = 0;
  std::string szSERVERNAME;
  std::int32_t nCHNO = 0;
  std::int32_t nCHLV = 0;
  std::int32_t nCURUSER = 0;
  std::int32_t nMAXUSER = 0;
  std::string szSERVERIP;
  std::int32_t nPORT = 0;
  std::int32_t nENTRY = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nCHTYPE", nCHTYPE);
    v.String("szSERVERNAME", szSERVERNAME);
    v.Int32("nCHNO", nCHNO);
    v.Byte("nCHLV", nCHLV);
    v.Int32("nCURUSER", nCURUSER);
    v.Int32("nMAXUSER", nMAXUSER);
    v.String("szSERVERIP", szSERVERIP);
    v.Int32("nPORT", nPORT);
    v.Byte("nENTRY", nENTRY);
  }
};

// Here the extra field comes last: the first eight match stINFO_CHANNELLIST and szGAMECODE follows
// them. A field added to the shared part has to be added to each of the three channel records.
struct stINFO_ADMIN_CHANNEL : wire::RecordBase<stINFO_ADMIN_CHANNEL> {
  std::string szSERVERNAME;
  std::int32_t nCHNO = 0;
  std::int32_t nCHLV = 0;
  std::int32_t nCURUSER = 0;
  std::int32_t nMAXUSER = 0;
  std::string szSERVERIP;
  std::int32_t nPORT = 0;
  std::int32_t nENTRY = 0;
  std::string szGAMECODE;
  template <class V>
  void fields(V& v) {
    v.String("szSERVERNAME", szSERVERNAME);
    v.Int32("nCHNO", nCHNO);
    v.Byte("nCHLV", nCHLV);
    v.Int32("nCURUSER", nCURUSER);
    v.Int32("nMAXUSER", nMAXUSER);
    v.String("szSERVERIP", szSERVERIP);
    v.Int32("nPORT", nPORT);
    v.Byte("nENTRY", nENTRY);
    v.String("szGAMECODE", szGAMECODE);
  }
};

// A flat run of 21 fields. The first five numbers are Int32; after them nGOLDGIFTPEEPER is the
// only direct member visited as Int32, and the other numbers are Byte. Check the call for each
// field before copying a line.
struct stINFO_NOTICEINFO : wire::RecordBase<stINFO_NOTICEINFO> {
  std::int32_t nCHARGECNT = 0;
  std::int32_t nCHARGETIME = 0;
  std::int32_t nNEWMSGCNT = 0;
  std::int32_t nNEWNOTICE = 0;
  std::int32_t nREMAINPLAYTIME = 0;
  std::string szUSERIP;
  std::int32_t nACCOUNTTYPE = 0;
  std::int32_t nSHOPOPENIOS = 0;
  std::int32_t nSHOPOPENAND = 0;
  std::int32_t nUSERGIFTGOLD = 0;
  std::string szFACEBOOKID;
  std::int32_t nUSEPAYSELECT = 0;
  // Visited in place through Record, so its two numbers and its text lie between nUSEPAYSELECT and
  // nUSEFBPOSTING in the stream.
  stINFO_SELFGOLDGIFTINFO stSELFGOLDGIFTINFO;
  std::int32_t nUSEFBPOSTING = 0;
  std::int32_t nISONSALE = 0;
  // A Byte in this record, but an Int32 under the same name in stINFO_GOLDITEMSALE.
  std::int32_t nSALEPER = 0;
  std::int32_t nGOLDGIFTLVLIMIT = 0;
  std::int32_t nSAFELVLIMIT = 0;
  std::int32_t nGOLDGIFTPEEPER = 0;
  std::int32_t nGOLDINSAFE = 0;
  std::int32_t nDEFAULTSHOP = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nCHARGECNT", nCHARGECNT);
    v.Int32("nCHARGETIME", nCHARGETIME);
    v.Int32("nNEWMSGCNT", nNEWMSGCNT);
    v.Int32("nNEWNOTICE", nNEWNOTICE);
    v.Int32("nREMAINPLAYTIME", nREMAINPLAYTIME);
    v.String("szUSERIP", szUSERIP);
    v.Byte("nACCOUNTTYPE", nACCOUNTTYPE);
    v.Byte("nSHOPOPENIOS", nSHOPOPENIOS);
    v.Byte("nSHOPOPENAND", nSHOPOPENAND);
    v.Byte("nUSERGIFTGOLD", nUSERGIFTGOLD);
    v.String("szFACEBOOKID", szFACEBOOKID);
    v.Byte("nUSEPAYSELECT", nUSEPAYSELECT);
    v.Record("stSELFGOLDGIFTINFO", stSELFGOLDGIFTINFO);
    v.Byte("nUSEFBPOSTING", nUSEFBPOSTING);
    v.Byte("nISONSALE", nISONSALE);
    v.Byte("nSALEPER", nSALEPER);
    v.Byte("nGOLDGIFTLVLIMIT", nGOLDGIFTLVLIMIT);
    v.Byte("nSAFELVLIMIT", nSAFELVLIMIT);
    v.Int32("nGOLDGIFTPEEPER", nGOLDGIFTPEEPER);
    v.Byte("nGOLDINSAFE", nGOLDINSAFE);
    v.Byte("nDEFAULTSHOP", nDEFAULTSHOP);
  }
};

// Shared by R_INFO_EVENTREQ and R_INFO_NEWSREQ, which differ in id and list name but not in the
// element layout.
struct stINFO_NEWS : wire::RecordBase<stINFO_NEWS> {
  std::int32_t nNEWSTYPE = 0;
  std::int32_t nHNEWSIDX = 0;
  std::int32_t nLNEWIDX = 0;
  std::string szNEWSTITLE;
  std::string szSTARTDATE;
  std::string szENDDATE;
  // The only one of the six texts that goes through TextBytes; the title, dates and links are
  // Strings.
  std::string szNEWSCONTENT;
  std::string szNEWSIMGURL;
  std::string szNEWSLINKURL;
  template <class V>
  void fields(V& v) {
    v.Byte("nNEWSTYPE", nNEWSTYPE);
    v.Int32("nHNEWSIDX", nHNEWSIDX);
    v.Int32("nLNEWIDX", nLNEWIDX);
    v.String("szNEWSTITLE", szNEWSTITLE);
    v.String("szSTARTDATE", szSTARTDATE);
    v.String("szENDDATE", szENDDATE);
    v.TextBytes("szNEWSCONTENT", szNEWSCONTENT);
    v.String("szNEWSIMGURL", szNEWSIMGURL);
    v.String("szNEWSLINKURL", szNEWSLINKURL);
  }
};

// Listed by R_INFO_SHOPINFO and nested once in R_INFO_REQCYPAYORDER as the item of the order.
struct stINFO_GOLDITEM : wire::RecordBase<stINFO_GOLDITEM> {
  std::string szCODE;
  std::int32_t nONCASH = 0;
  std::int32_t nHGOLD = 0;
  std::int32_t nLGOLD = 0;
  std::int32_t nITEMTYPE = 0;
  template <class V>
  void fields(V& v) {
    v.String("szCODE", szCODE);
    v.Int32("nONCASH", nONCASH);
    v.Int32("nHGOLD", nHGOLD);
    v.Int32("nLGOLD", nLGOLD);
    v.Byte("nITEMTYPE", nITEMTYPE);
  }
};

// stINFO_GOLDITEM with four sale fields added at the end. They are visited even when nISSALE is 0,
// so each item has the same fields whether or not it is on sale.
struct stINFO_GOLDITEMSALE : wire::RecordBase<stINFO_GOLDITEMSALE> {
  std::string szCODE;
  std::int32_t nONCASH = 0;
  std::int32_t nHGOLD = 0;
  std::int32_t nLGOLD = 0;
  std::int32_t nITEMTYPE = 0;
  std::int32_t nISSALE = 0;
  std::int32_t nSALEPER = 0;
  std::int32_t nBEFOREGOLD_H = 0;
  std::int32_t nBEFOREGOLD_L = 0;
  template <class V>
  void fields(V& v) {
    v.String("szCODE", szCODE);
    v.Int32("nONCASH", nONCASH);
    v.Int32("nHGOLD", nHGOLD);
    v.Int32("nLGOLD", nLGOLD);
    v.Byte("nITEMTYPE", nITEMTYPE);
    v.Byte("nISSALE", nISSALE);
    v.Int32("nSALEPER", nSALEPER);
    v.Int32("nBEFOREGOLD_H", nBEFOREGOLD_H);
    v.Int32("nBEFOREGOLD_L", nBEFOREGOLD_L);
  }
};

// Element of lBTNS in R_INFO_SHOPINFO4. Both codes come before the two texts.
struct stINFO_BUTTON : wire::RecordBase<stINFO_BUTTON> {
  std::int32_t nSTATE = 0;
  std::int32_t nTYPE = 0;
  std::string szTEXT;
  std::string szLINK_URL;
  template <class V>
  void fields(V& v) {
    v.Byte("nSTATE", nSTATE);
    v.Byte("nTYPE", nTYPE);
    v.String("szTEXT", szTEXT);
    v.String("szLINK_URL", szLINK_URL);
  }
};

// Holds no text, so each entry has a fixed size: two Int32 and one Byte, 4 + 4 + 1 = 9 bytes.
struct stINFO_FBINVITEDATA : wire::RecordBase<stINFO_FBINVITEDATA> {
  std::int32_t nINVITECOUNT = 0;
  std::int32_t nRECEIVEGOLD = 0;
  std::int32_t nISGET = 0;
  template <class V>
  void fields(V& v) {
    v.Int32("nINVITECOUNT", nINVITECOUNT);
    v.Int32("nRECEIVEGOLD", nRECEIVEGOLD);
    v.Byte("nISGET", nISGET);
  }
};

// Six parts, each visited as Byte, the year included. A full year such as 2024 needs 11 bits, so
// nYEAR cannot carry one in a single byte.
struct stINFO_DATE : wire::RecordBase<stINFO_DATE> {
  std::int32_t nYEAR = 0;
  std::int32_t nMONTH = 0;
  std::int32_t nDAY = 0;
  std::int32_t nHOUR = 0;
  std::int32_t nMIN = 0;
  std::int32_t nSEC = 0;
  template <class V>
  void fields(V& v) {
    v.Byte("nYEAR", nYEAR);
    v.Byte("nMONTH", nMONTH);
    v.Byte("nDAY", nDAY);
    v.Byte("nHOUR", nHOUR);
    v.Byte("nMIN", nMIN);
    v.Byte("nSEC", nSEC);
  }
};

