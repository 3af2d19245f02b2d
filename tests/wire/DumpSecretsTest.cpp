// Which fields the packet log's field dump hides.

#include <gtest/gtest.h>

#include "wire/Message.h"

TEST(DumpSecrets, PasswordsSessionIdsKeysAndTokensAreHidden) {
  for (const char* name : {"szPWD", "szPASSWORD", "szSID", "szFROMSID", "szSAFESID", "szSAFESESSIONID", "szSESSIONKEY",
                           "szAUTHKEY", "szRECEIPTKEY", "szIOS_RECEIPTKEY1", "szPRODUCTTOKEN", "szAND_PRODUCTTOKEN",
                           "szAUTHNUM", "szPHONENUMBER"})
    EXPECT_TRUE(wire::Dumper::IsSecret(name)) << name;
  // szSUCCESSID ends in the same three letters as szFROMSID but must stay readable, so a plain
  // suffix match on SID would fail here; szPHOTO likewise begins like szPHONENUMBER.
  for (const char* name : {"szID", "szNICK", "szSUCCESSID", "szMSG", "szPHOTO", "szURL"})
    EXPECT_FALSE(wire::Dumper::IsSecret(name)) << name;
}
