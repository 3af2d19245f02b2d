#pragma once
// A hand-over record (message 131) with a distinct value in every field the
// room's connection info copies, for tests of that request.

#include <memory>

#include "wire/lobby/LoginMessages.h"

namespace testsupport {

inline std::shared_ptr<R_00_RECON_GAMECHANNEL01> SampleHandOver() {
  auto ch = std::make_shared<R_00_RECON_GAMECHANNEL01>();
  ch->nCHNO = 4;
  ch->nISCREATE = 1;
  ch->nANTE_H = 1;
  ch->nANTE_L = 2;
  ch->nOPTIONIDX = 3;
  ch->nPLAYERCNT = 5;
  ch->nROOMNO = 77;
  ch->szPWD = "roompw";
  ch->nUS_ANTE_H = 6;
  ch->nUS_ANTE_L = 7;
  ch->nUS_OPTIONIDX = 8;
  ch->nUS_PLAYERCNT = 9;
  return ch;
}

}  // namespace testsupport
