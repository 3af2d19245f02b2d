#pragma once
// Requests of the information family (client to server on the main connection).
// They carry no sequence number: a body is its fields alone. No code of the
// client sends one.

#include <cstdint>
#include <string>
#include <vector>

#include "wire/Message.h"
#include "wire/info/InfoRecords.h"
#include "wire/lobby/Ik.h"

struct S_INFO_IAPCONFIRM : wire::Request<S_INFO_IAPCONFIRM, IK::S_INFO_IAPCONFIRM> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  std::string szPRODUCTID;
  std::string szPURCHASEID;
  std::string szGAMECODE;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
    v.String("szPRODUCTID", szPRODUCTID);
    v.String("szPURCHASEID", szPURCHASEID);
    v.String("szGAMECODE", szGAMECODE);
  }
};

struct S_INFO_INTERWORK : wire::Request<S_INFO_INTERWORK, IK::S_INFO_INTERWORK> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  std::int32_t nPROVIDECODE = 0;
  std::string szPROVIDEID;
  std::string szPROVIDEPWD;
  std::string szGAMECODE;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
    v.Byte("nPROVIDECODE", nPROVIDECODE);
    v.String("szPROVIDEID", szPROVIDEID);
    v.String("szPROVIDEPWD", szPROVIDEPWD);
    v.String("szGAMECODE", szGAMECODE);
  }
};

struct S_INFO_MAININFOREQ : wire::Request<S_INFO_MAININFOREQ, IK::S_INFO_MAININFOREQ> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  std::string szGAMECODE;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
    v.String("szGAMECODE", szGAMECODE);
  }
};

struct S_INFO_MSGLISTREQ : wire::Request<S_INFO_MSGLISTREQ, IK::S_INFO_MSGLISTREQ> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  std::int32_t nREQPAGE = 0;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
    v.Byte("nREQPAGE", nREQPAGE);
  }
};

struct S_INFO_MYPAGEREQ : wire::Request<S_INFO_MYPAGEREQ, IK::S_INFO_MYPAGEREQ> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  std::string szGAMECODE;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
    v.String("szGAMECODE", szGAMECODE);
  }
};

struct S_INFO_NEWSREQ : wire::Request<S_INFO_NEWSREQ, IK::S_INFO_NEWSREQ> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
  }
};

struct S_INFO_OPTIONCHANGE : wire::Request<S_INFO_OPTIONCHANGE, IK::S_INFO_OPTIONCHANGE> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  std::int32_t nRECMSG = 0;
  std::int32_t nRECINVITEFRIEND = 0;
  std::string szSTATUSMSG;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
    v.Byte("nRECMSG", nRECMSG);
    v.Byte("nRECINVITEFRIEND", nRECINVITEFRIEND);
    v.String("szSTATUSMSG", szSTATUSMSG);
  }
};

struct S_INFO_PARTNERSHOPINFO : wire::Request<S_INFO_PARTNERSHOPINFO, IK::S_INFO_PARTNERSHOPINFO> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  std::string szGAMECODE;
  std::int32_t nDEVICEID = 0;
  std::string szPROVIDEID;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
    v.String("szGAMECODE", szGAMECODE);
    v.Byte("nDEVICEID", nDEVICEID);
    v.String("szPROVIDEID", szPROVIDEID);
  }
};

struct S_INFO_PHOTOINFOREQ : wire::Request<S_INFO_PHOTOINFOREQ, IK::S_INFO_PHOTOINFOREQ> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
  }
};

struct S_INFO_RANKINFOREQ : wire::Request<S_INFO_RANKINFOREQ, IK::S_INFO_RANKINFOREQ> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  std::string szGAMECODE;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
    v.String("szGAMECODE", szGAMECODE);
  }
};

struct S_INFO_RECONNECTIONGAME : wire::Request<S_INFO_RECONNECTIONGAME, IK::S_INFO_RECONNECTIONGAME> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  std::string szGAMECODE;
  std::int32_t nCHNO = 0;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
    v.String("szGAMECODE", szGAMECODE);
    v.Int32("nCHNO", nCHNO);
  }
};

struct S_INFO_REFRESHMINIUSERINFO : wire::Request<S_INFO_REFRESHMINIUSERINFO, IK::S_INFO_REFRESHMINIUSERINFO> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  std::string szNICK;
  std::string szGAMECODE;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
    v.String("szNICK", szNICK);
    v.String("szGAMECODE", szGAMECODE);
  }
};

struct S_INFO_REQAUTHPHONE : wire::Request<S_INFO_REQAUTHPHONE, IK::S_INFO_REQAUTHPHONE> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  std::string szAUTHNUM;
  std::string szGAMECODE;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
    v.String("szAUTHNUM", szAUTHNUM);
    v.String("szGAMECODE", szGAMECODE);
  }
};

struct S_INFO_REQAUTHPHONEREADY : wire::Request<S_INFO_REQAUTHPHONEREADY, IK::S_INFO_REQAUTHPHONEREADY> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  std::string szPHONENUM;
  std::string szAUTHNUM;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
    v.String("szPHONENUM", szPHONENUM);
    v.String("szAUTHNUM", szAUTHNUM);
  }
};

struct S_INFO_REQCYPAYORDER : wire::Request<S_INFO_REQCYPAYORDER, IK::S_INFO_REQCYPAYORDER> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  std::string szGAMECODE;
  std::string szITEMCODE;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
    v.String("szGAMECODE", szGAMECODE);
    v.String("szITEMCODE", szITEMCODE);
  }
};

struct S_INFO_REQSAVEINAPPLOG : wire::Request<S_INFO_REQSAVEINAPPLOG, IK::S_INFO_REQSAVEINAPPLOG> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  std::string szGAMECODE;
  std::string szPLATFORM;
  std::string szORDERID;
  std::string szPACKAGE;
  std::string szPRODUCTID;
  std::string szPRODUCTTOKEN;
  std::string szRECEIPTKEY;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
    v.String("szGAMECODE", szGAMECODE);
    v.String("szPLATFORM", szPLATFORM);
    v.String("szORDERID", szORDERID);
    v.String("szPACKAGE", szPACKAGE);
    v.String("szPRODUCTID", szPRODUCTID);
    v.TextBytes("szPRODUCTTOKEN", szPRODUCTTOKEN);
    v.TextBytes("szRECEIPTKEY", szRECEIPTKEY);
  }
};

struct S_INFO_SAFEBOXINFOREQ : wire::Request<S_INFO_SAFEBOXINFOREQ, IK::S_INFO_SAFEBOXINFOREQ> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  std::string szGAMECODE;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
    v.String("szGAMECODE", szGAMECODE);
  }
};

struct S_INFO_SAFEBOXIOREQ : wire::Request<S_INFO_SAFEBOXIOREQ, IK::S_INFO_SAFEBOXIOREQ> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  std::string szGAMECODE;
  std::string szTYPE;
  std::string szGOLDCODE;
  std::string szSESSIONID;
  std::int32_t nREQGOLD_H = 0;
  std::int32_t nREQGOLD_L = 0;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
    v.String("szGAMECODE", szGAMECODE);
    v.String("szTYPE", szTYPE);
    v.String("szGOLDCODE", szGOLDCODE);
    v.String("szSESSIONID", szSESSIONID);
    v.Int32("nREQGOLD_H", nREQGOLD_H);
    v.Int32("nREQGOLD_L", nREQGOLD_L);
  }
};

struct S_INFO_SAVETRANSACTION : wire::Request<S_INFO_SAVETRANSACTION, IK::S_INFO_SAVETRANSACTION> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  std::int32_t nTYPE = 0;
  std::string szTRANSACTIONID;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
    v.Byte("nTYPE", nTYPE);
    v.String("szTRANSACTIONID", szTRANSACTIONID);
  }
};

struct S_INFO_SENDGOLDREQ : wire::Request<S_INFO_SENDGOLDREQ, IK::S_INFO_SENDGOLDREQ> {
  std::string szFROMID;
  std::string szFROMSID;
  std::int32_t nLANG = 0;
  std::string szTOID;
  std::int32_t nSENDGOLD = 0;
  std::string szGAMECODE;
  template <class V>
  void fields(V& v) {
    v.String("szFROMID", szFROMID);
    v.String("szFROMSID", szFROMSID);
    v.Byte("nLANG", nLANG);
    v.String("szTOID", szTOID);
    v.Int32("nSENDGOLD", nSENDGOLD);
    v.String("szGAMECODE", szGAMECODE);
  }
};

struct S_INFO_SENDMESSAGE : wire::Request<S_INFO_SENDMESSAGE, IK::S_INFO_SENDMESSAGE> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  std::string szTOID;
  std::string szTONICK;
  std::int32_t nMSGTYPE = 0;
  std::string szMSG;
  std::int32_t nHMSGIDX = 0;
  std::int32_t nLMSGIDX = 0;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
    v.String("szTOID", szTOID);
    v.String("szTONICK", szTONICK);
    v.Byte("nMSGTYPE", nMSGTYPE);
    v.TextBytes("szMSG", szMSG);
    v.Int32("nHMSGIDX", nHMSGIDX);
    v.Int32("nLMSGIDX", nLMSGIDX);
  }
};

struct S_INFO_SENDMESSAGE2 : wire::Request<S_INFO_SENDMESSAGE2, IK::S_INFO_SENDMESSAGE2> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  std::string szTOID;
  std::string szTONICK;
  std::int32_t nMSGTYPE = 0;
  std::string szMSG;
  std::int32_t nHMSGIDX = 0;
  std::int32_t nLMSGIDX = 0;
  std::string szGAMECODE;
  std::int32_t nGAMECODENUM = 0;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
    v.String("szTOID", szTOID);
    v.String("szTONICK", szTONICK);
    v.Byte("nMSGTYPE", nMSGTYPE);
    v.TextBytes("szMSG", szMSG);
    v.Int32("nHMSGIDX", nHMSGIDX);
    v.Int32("nLMSGIDX", nLMSGIDX);
    v.String("szGAMECODE", szGAMECODE);
    v.Int32("nGAMECODENUM", nGAMECODENUM);
  }
};

struct S_INFO_SENDPUSHTOADMIN : wire::Request<S_INFO_SENDPUSHTOADMIN, IK::S_INFO_SENDPUSHTOADMIN> {
  std::string szID;
  std::string szMSG;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szMSG", szMSG);
  }
};

struct S_INFO_SENDUSERLIKE : wire::Request<S_INFO_SENDUSERLIKE, IK::S_INFO_SENDUSERLIKE> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  std::string szREQID;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
    v.String("szREQID", szREQID);
  }
};

struct S_INFO_SETNICKNAME : wire::Request<S_INFO_SETNICKNAME, IK::S_INFO_SETNICKNAME> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  std::string szNICK;
  std::int32_t nSEX = 0;
  std::string szGAMECODE;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
    v.String("szNICK", szNICK);
    v.Byte("nSEX", nSEX);
    v.String("szGAMECODE", szGAMECODE);
  }
};

struct S_INFO_SETPUSHMESSAGE : wire::Request<S_INFO_SETPUSHMESSAGE, IK::S_INFO_SETPUSHMESSAGE> {
  std::string szID;
  std::string szSID;
  std::string szGAMECODE;
  std::int32_t nLANG = 0;
  std::int32_t nDEVICETYPE = 0;
  std::int32_t nSETRECEIVE = 0;
  std::string szDEVICEID;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.String("szGAMECODE", szGAMECODE);
    v.Byte("nLANG", nLANG);
    v.Byte("nDEVICETYPE", nDEVICETYPE);
    v.Byte("nSETRECEIVE", nSETRECEIVE);
    v.TextBytes("szDEVICEID", szDEVICEID);
  }
};

struct S_INFO_SHOPINFO : wire::Request<S_INFO_SHOPINFO, IK::S_INFO_SHOPINFO> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  std::string szGAMECODE;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
    v.String("szGAMECODE", szGAMECODE);
  }
};

struct S_INFO_SHOPINFO2 : wire::Request<S_INFO_SHOPINFO2, IK::S_INFO_SHOPINFO2> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  std::string szGAMECODE;
  std::int32_t nDEVICEID = 0;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
    v.String("szGAMECODE", szGAMECODE);
    v.Byte("nDEVICEID", nDEVICEID);
  }
};

struct S_INFO_SHOPINFO3 : wire::Request<S_INFO_SHOPINFO3, IK::S_INFO_SHOPINFO3> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  std::string szGAMECODE;
  std::int32_t nDEVICEID = 0;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
    v.String("szGAMECODE", szGAMECODE);
    v.Byte("nDEVICEID", nDEVICEID);
  }
};

struct S_INFO_SHOPINFO4 : wire::Request<S_INFO_SHOPINFO4, IK::S_INFO_SHOPINFO4> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  std::string szGAMECODE;
  std::int32_t nDEVICEID = 0;
  std::int32_t nDEVICETYPE = 0;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
    v.String("szGAMECODE", szGAMECODE);
    v.Byte("nDEVICEID", nDEVICEID);
    v.Byte("nDEVICETYPE", nDEVICETYPE);
  }
};

struct S_INFO_SYNCADDRESSDATA : wire::Request<S_INFO_SYNCADDRESSDATA, IK::S_INFO_SYNCADDRESSDATA> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  std::int32_t nTRANSMITNUM = 0;
  std::string szDATA;
  std::string szGAMECODE;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
    v.Byte("nTRANSMITNUM", nTRANSMITNUM);
    v.TextBytes("szDATA", szDATA);
    v.String("szGAMECODE", szGAMECODE);
  }
};

struct S_INFO_SYNCADDRESSREADY : wire::Request<S_INFO_SYNCADDRESSREADY, IK::S_INFO_SYNCADDRESSREADY> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  std::int32_t nTRANSMITCNT = 0;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
    v.Byte("nTRANSMITCNT", nTRANSMITCNT);
  }
};

struct S_INFO_USERGOLDGIFTREQ : wire::Request<S_INFO_USERGOLDGIFTREQ, IK::S_INFO_USERGOLDGIFTREQ> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  std::string szGAMECODE;
  std::string szTOID;
  std::int32_t nSENDGOLD_H = 0;
  std::int32_t nSENDGOLD_L = 0;
  std::int32_t nRANKREFRESH = 0;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
    v.String("szGAMECODE", szGAMECODE);
    v.String("szTOID", szTOID);
    v.Int32("nSENDGOLD_H", nSENDGOLD_H);
    v.Int32("nSENDGOLD_L", nSENDGOLD_L);
    v.Byte("nRANKREFRESH", nRANKREFRESH);
  }
};

struct S_INFO_USERINFOREQ : wire::Request<S_INFO_USERINFOREQ, IK::S_INFO_USERINFOREQ> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  std::string szREQID;
  std::string szGAMECODE;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
    v.String("szREQID", szREQID);
    v.String("szGAMECODE", szGAMECODE);
  }
};

struct S_INFO_VERSIONINFOREQ : wire::Request<S_INFO_VERSIONINFOREQ, IK::S_INFO_VERSIONINFOREQ> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  std::string szVERSION;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
    v.String("szVERSION", szVERSION);
  }
};

struct S_INFO_VERSIONINFOREQ2 : wire::Request<S_INFO_VERSIONINFOREQ2, IK::S_INFO_VERSIONINFOREQ2> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  std::string szVERSION;
  std::string szPROVIDEID;
  std::int32_t nDEVICETYPE = 0;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
    v.String("szVERSION", szVERSION);
    v.String("szPROVIDEID", szPROVIDEID);
    v.Byte("nDEVICETYPE", nDEVICETYPE);
  }
};

struct S_INFO_CONNECTREQ : wire::Request<S_INFO_CONNECTREQ, IK::S_INFO_CONNECTREQ> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  std::int32_t nDEVICETYPE = 0;
  std::string szGAMECODE;
  std::string szVERSION;
  std::string szPROVIDEID;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
    v.Byte("nDEVICETYPE", nDEVICETYPE);
    v.String("szGAMECODE", szGAMECODE);
    v.String("szVERSION", szVERSION);
    v.String("szPROVIDEID", szPROVIDEID);
  }
};

struct S_INFO_CHECKINCHANNEL : wire::Request<S_INFO_CHECKINCHANNEL, IK::S_INFO_CHECKINCHANNEL> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  std::string szGAMECODE;
  std::int32_t nCHNO = 0;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
    v.String("szGAMECODE", szGAMECODE);
    v.Int32("nCHNO", nCHNO);
  }
};

struct S_INFO_CHANNELLISTREQ : wire::Request<S_INFO_CHANNELLISTREQ, IK::S_INFO_CHANNELLISTREQ> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  std::string szGAMECODE;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
    v.String("szGAMECODE", szGAMECODE);
  }
};

struct S_INFO_EVENTREQ : wire::Request<S_INFO_EVENTREQ, IK::S_INFO_EVENTREQ> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
  }
};

struct S_INFO_FRIENDLISTREQ : wire::Request<S_INFO_FRIENDLISTREQ, IK::S_INFO_FRIENDLISTREQ> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
  }
};

struct S_INFO_BLOCKLISTREQ : wire::Request<S_INFO_BLOCKLISTREQ, IK::S_INFO_BLOCKLISTREQ> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
  }
};

struct S_INFO_BLOCKFRIEND : wire::Request<S_INFO_BLOCKFRIEND, IK::S_INFO_BLOCKFRIEND> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  std::int32_t nISFRIEND = 0;
  stINFO_BLOCKFRIEND stBLOCKFRIEND;
  std::int32_t nBLOCKTYPE = 0;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
    v.Byte("nISFRIEND", nISFRIEND);
    v.Record("stBLOCKFRIEND", stBLOCKFRIEND);
    v.Byte("nBLOCKTYPE", nBLOCKTYPE);
  }
};

struct S_INFO_FINDFRIEND : wire::Request<S_INFO_FINDFRIEND, IK::S_INFO_FINDFRIEND> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  std::string szSEARCHNICK;
  std::string szGAMECODE;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
    v.String("szSEARCHNICK", szSEARCHNICK);
    v.String("szGAMECODE", szGAMECODE);
  }
};

struct S_INFO_GOLDBOXREQ : wire::Request<S_INFO_GOLDBOXREQ, IK::S_INFO_GOLDBOXREQ> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  std::string szGAMECODE;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
    v.String("szGAMECODE", szGAMECODE);
  }
};

struct S_INFO_GOLDBOXRECREQ : wire::Request<S_INFO_GOLDBOXRECREQ, IK::S_INFO_GOLDBOXRECREQ> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  std::int32_t nHMSGIDX = 0;
  std::int32_t nLMSGIDX = 0;
  std::int32_t nRECTYPE = 0;
  std::string szGAMECODE;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
    v.Int32("nHMSGIDX", nHMSGIDX);
    v.Int32("nLMSGIDX", nLMSGIDX);
    v.Byte("nRECTYPE", nRECTYPE);
    v.String("szGAMECODE", szGAMECODE);
  }
};

struct S_INFO_FREECHARGEREQ : wire::Request<S_INFO_FREECHARGEREQ, IK::S_INFO_FREECHARGEREQ> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  std::string szGAMECODE;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
    v.String("szGAMECODE", szGAMECODE);
  }
};

struct S_INFO_ACTIVITYCHECK : wire::Request<S_INFO_ACTIVITYCHECK, IK::S_INFO_ACTIVITYCHECK> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  std::string szGAMECODE;
  std::string szPROVIDEID;
  std::int32_t nDEVICETYPE = 0;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
    v.String("szGAMECODE", szGAMECODE);
    v.String("szPROVIDEID", szPROVIDEID);
    v.Byte("nDEVICETYPE", nDEVICETYPE);
  }
};

struct S_INFO_IABPENDINGCHECK : wire::Request<S_INFO_IABPENDINGCHECK, IK::S_INFO_IABPENDINGCHECK> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  std::string szGAMECODE;
  std::vector<stINFO_STRING> lORDERID;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
    v.String("szGAMECODE", szGAMECODE);
    v.List("lORDERID", lORDERID);
  }
};

struct S_INFO_ADMINCHANNELLIST : wire::Request<S_INFO_ADMINCHANNELLIST, IK::S_INFO_ADMINCHANNELLIST> {
  std::string szID;
  std::string szSID;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
  }
};

struct S_INFO_FBINVITEINFO : wire::Request<S_INFO_FBINVITEINFO, IK::S_INFO_FBINVITEINFO> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  std::string szGAMECODE;
  std::string szFACEBOOKIDNO;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
    v.String("szGAMECODE", szGAMECODE);
    v.String("szFACEBOOKIDNO", szFACEBOOKIDNO);
  }
};

struct S_INFO_FBINVITECOUNT : wire::Request<S_INFO_FBINVITECOUNT, IK::S_INFO_FBINVITECOUNT> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  std::string szGAMECODE;
  std::int32_t nINVITECNT = 0;
  std::string szFACEBOOKIDNO;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
    v.String("szGAMECODE", szGAMECODE);
    v.Int32("nINVITECNT", nINVITECNT);
    v.String("szFACEBOOKIDNO", szFACEBOOKIDNO);
  }
};

struct S_INFO_FBCASESHAREINFOREQ : wire::Request<S_INFO_FBCASESHAREINFOREQ, IK::S_INFO_FBCASESHAREINFOREQ> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  std::string szGAMECODE;
  std::int32_t nMSGIDX_H = 0;
  std::int32_t nMSGIDX_L = 0;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
    v.String("szGAMECODE", szGAMECODE);
    v.Int32("nMSGIDX_H", nMSGIDX_H);
    v.Int32("nMSGIDX_L", nMSGIDX_L);
  }
};

struct S_INFO_FBCASESHAREREWARD : wire::Request<S_INFO_FBCASESHAREREWARD, IK::S_INFO_FBCASESHAREREWARD> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  std::string szGAMECODE;
  std::string szCASECD;
  std::string szFACEBOOKIDNO;
  std::int32_t nMSGIDX_H = 0;
  std::int32_t nMSGIDX_L = 0;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
    v.String("szGAMECODE", szGAMECODE);
    v.String("szCASECD", szCASECD);
    v.String("szFACEBOOKIDNO", szFACEBOOKIDNO);
    v.Int32("nMSGIDX_H", nMSGIDX_H);
    v.Int32("nMSGIDX_L", nMSGIDX_L);
  }
};

struct S_INFO_EVENTWEBURL : wire::Request<S_INFO_EVENTWEBURL, IK::S_INFO_EVENTWEBURL> {
  std::string szID;
  std::string szSID;
  std::int32_t nLANG = 0;
  std::string szGAMECODE;
  template <class V>
  void fields(V& v) {
    v.String("szID", szID);
    v.String("szSID", szSID);
    v.Byte("nLANG", nLANG);
    v.String("szGAMECODE", szGAMECODE);
  }
};

