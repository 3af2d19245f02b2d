/*
 * Gives the two mini-games their step numbers and a distinct event type for each kind of news. The
 * shared handler casts the raw step of a message straight to its game's enum, and the popup's
 * events carry that value or the decoded message. The classes add nothing to their base: a type of
 * its own keeps two events with the same payload, such as the two MyHistoryEvent classes, from
 * being mixed up.
 */
#pragma once
// The steps of the two mini-games and the one-argument events their popups
// raise, one class per routed message.

#include <cstdint>

#include "minigames/MiniGameMessages.h"
#include "minigames/highlow/HighLowMessages.h"
#include "minigames/snail/SnailMessages.h"
#include "platform/engine/Event.h"

// The server's steps of the high-low round (the step message's nSTEP).
enum class EHighLowStep : std::int32_t {
  // Numbering starts at 0 and follows the order here, so IS_BET_END is 5 and IS_DICE_RESULT is 8.
  // These values are matched against the nSTEP received, so an entry inserted or moved would
  // change the meaning of the steps after it.
  IS_STAY,
  IS_STOP,
  IS_READY,
  IS_BET,
  IS_BET_WAIT,
  IS_BET_END,
  IS_DISPLAY_WAIT,
  IS_DISPLAY_END,
  IS_DICE_RESULT,
  IS_DICE_RESULT_WAIT,
  IS_DICE_RESULT_END,
  IS_PERSONAL_RESULT,
  IS_PERSONAL_RESULT_WAIT,
  IS_PERSONAL_RESULT_END,
  IS_CLEAR,
  IS_STOP_WAIT,
  // Equals 16, the number of steps above it.
  STEP_MAX,
};

namespace Snail {
// The snail race's steps, in the same order as the high-low round's.
enum class SNAIL_STEP : std::int32_t {
  // Same numbers as EHighLowStep, with other names just for 8 to 10. As the enums are separate
  // types, a step of one game needs a cast before it fits the other's StepEvent.
  IS_STAY,
  IS_STOP,
  IS_READY,
  IS_BET,
  IS_BET_WAIT,
  IS_BET_END,
  IS_DISPLAY_WAIT,
  IS_DISPLAY_END,
  IS_SNAIL_RESULT,
  IS_SNAIL_RESULT_WAIT,
  IS_SNAIL_RESULT_END,
  IS_PERSONAL_RESULT,
  IS_PERSONAL_RESULT_WAIT,
  IS_PERSONAL_RESULT_END,
  IS_CLEAR,
  IS_STOP_WAIT,
  STEP_MAX,
};
}  // namespace Snail

namespace HighLow {
// The message comes as a const reference, so a listener that needs it after the call has to copy
// it.
class BetChangeEvent : public platform::Event<const R_00_DS_BETCHANGE&> {};
class OtherBetEvent : public platform::Event<const R_00_DS_OTHERBET&> {};
class BetEvent : public platform::Event<const R_00_DS_BET&> {};
class BetListEvent : public platform::Event<const R_00_DS_BETLIST&> {};
class RankEvent : public platform::Event<const R_00_DS_RANK&> {};
class HistoryEvent : public platform::Event<const R_00_DS_HISTORY&> {};
class GameOpenEvent : public platform::Event<const R_00_DS_GAMEINFO&> {};
class ResultMoneyEvent : public platform::Event<const R_00_DS_RESULT_MONEY&> {};
class ResultDiceEvent : public platform::Event<const R_00_DS_RESULT_DICE&> {};
class HighLowSecEvent : public platform::Event<const R_00_DS_SEC&> {};
class GameStartEvent : public platform::Event<const R_00_DS_GAMESTART&> {};
class MyHistoryEvent : public platform::Event<const R_00_MINI_BET_RESULT_HIS&> {};
class MiniChatEvent : public platform::Event<const R_00_MINI_CHAT&> {};
class StepEvent : public platform::Event<EHighLowStep> {};
class TimerEvent : public platform::Event<std::int32_t> {};
}  // namespace HighLow

namespace Snail {
class SecEvent : public platform::Event<const R_00_SR_SEC&> {};
class RaceInfoEvent : public platform::Event<const R_00_SR_RACE_INFO&> {};
class ResultMoneyEvent : public platform::Event<const R_00_SR_RESULT_MONEY&> {};
class GameInfoEvent : public platform::Event<const R_00_SR_GAMEINFO&> {};
class HistoryEvent : public platform::Event<const R_00_SR_HISTORY&> {};
class RankEvent : public platform::Event<const R_00_SR_RANK&> {};
class BetListEvent : public platform::Event<const R_00_SR_BETLIST&> {};
class BetEvent : public platform::Event<const R_00_SR_BET&> {};
class BetStartEvent : public platform::Event<const R_00_SR_BETSTART&> {};
class OtherBetEvent : public platform::Event<const R_00_SR_OTHERBET&> {};
class MyHistoryEvent : public platform::Event<const R_00_MINI_BET_RESULT_HIS&> {};
class MiniChatEvent : public platform::Event<const R_00_MINI_CHAT&> {};
class StepEvent : public platform::Event<SNAIL_STEP> {};
}  // namespace Snail
