/*
 * Each call fills a fresh message and sends it at once; nothing is stored here and no reply is
 * awaited.
 */
#include "games/banting/BantingSendPk.h"

#include "games/banting/BantingCard.h"
#include "table/GameUtils.h"
#include "table/TableSupport.h"

namespace Banting {

void Banting_SendPK::ReqChoiceCard(int choiceCardIdx) {
  S_41_CHOICE_CARD r;
  r.nCHOICE = choiceCardIdx;
  r.send();
}

void Banting_SendPK::ReqCardReg(const std::vector<BantingCard*>& cardList, E_PATTERN pattern) {
  S_41_CARDREG r;
  r.stREG.stUSER.nSERIAL = GameUtils::st_mySerial;
  r.stREG.stUSER.szID = table::OwnNick();
  // Null entries are skipped, so the message may hold fewer cards than the list, while the pattern
  // goes out just as given.
  for (const BantingCard* card : cardList)
    if (card) r.stREG.AddHandCard(card->info);
  r.stREG.nPATTERN = static_cast<std::int32_t>(pattern);
  r.send();
}

void Banting_SendPK::ReqGamePass() { S_41_GAMEPASS{}.send(); }

void Banting_SendPK::ReqAutoPassSet() {
  S_41_REQ_AUTOPASSSET r;
  r.nAUTOSTATE = 1;
  r.send();
}

void Banting_SendPK::ReqViewCardCount() { S_41_VIEW_CARDCNT{}.send(); }

}  // namespace Banting
