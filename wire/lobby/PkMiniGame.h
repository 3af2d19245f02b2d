#pragma once
// Ids of the mini-game messages of the lobby family: those both games share,
// the high-low dice game's and the snail race's. 610 and 626 to 629 carry no
// message.

#define WIRE_PK_MINIGAME_COMMON(X)     \
  X(R_00_MINIGAMELIST, 601)            \
  X(S_00_REQ_OPENMINIGAME, 602)        \
  X(S_00_REQ_CLOSEMINIGAME, 603)       \
  X(S_00_REQ_MINI_CHAT, 604)           \
  X(R_00_MINI_CHAT, 605)               \
  X(R_00_MINI_STEP, 606)               \
  X(R_00_MINI_CLOSEGAME, 607)          \
  X(S_00_REQ_MINI_BET_RESULT_HIS, 608) \
  X(R_00_MINI_BET_RESULT_HIS, 609)

#define WIRE_PK_MINIGAME_HIGHLOW(X) \
  X(R_00_DS_SEC, 611)               \
  X(R_00_DS_RESULT_DICE, 612)       \
  X(R_00_DS_RESULT_MONEY, 613)      \
  X(R_00_DS_GAMEINFO, 614)          \
  X(S_00_REQ_DS_HISTORY, 615)       \
  X(R_00_DS_HISTORY, 616)           \
  X(S_00_REQ_DS_RANK, 617)          \
  X(R_00_DS_RANK, 618)              \
  X(S_00_REQ_DS_BETLIST, 619)       \
  X(R_00_DS_BETLIST, 620)           \
  X(S_00_REQ_DS_BET, 621)           \
  X(R_00_DS_BET, 622)               \
  X(R_00_DS_BETCHANGE, 623)         \
  X(R_00_DS_GAMESTART, 624)         \
  X(R_00_DS_OTHERBET, 625)

#define WIRE_PK_MINIGAME_SNAIL(X) \
  X(R_00_SR_SEC, 630)             \
  X(R_00_SR_RACE_INFO, 631)       \
  X(R_00_SR_RESULT_MONEY, 632)    \
  X(R_00_SR_GAMEINFO, 633)        \
  X(S_00_REQ_SR_HISTORY, 634)     \
  X(R_00_SR_HISTORY, 635)         \
  X(S_00_REQ_SR_RANK, 636)        \
  X(R_00_SR_RANK, 637)            \
  X(S_00_REQ_SR_BETLIST, 638)     \
  X(R_00_SR_BETLIST, 639)         \
  X(S_00_REQ_SR_BET, 640)         \
  X(R_00_SR_BET, 641)             \
  X(R_00_SR_BETSTART, 642)        \
  X(R_00_SR_OTHERBET, 643)

#define WIRE_PK_MINIGAME(X)     \
  WIRE_PK_MINIGAME_COMMON(X)    \
  WIRE_PK_MINIGAME_HIGHLOW(X)   \
  WIRE_PK_MINIGAME_SNAIL(X)
