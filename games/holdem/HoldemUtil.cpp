/*
 * Answers small questions for the Hold'em table, reading the seat view, the registered panel or
 * the setting afresh at each call.
 */
#include "games/holdem/HoldemUtil.h"

#include "core/Config.h"
#include "core/ResourcePool.h"
#include "platform/engine/GameObject.h"
#include "table/GamePlayer.h"
#include "table/TableSupport.h"

namespace Holdem_UGUI {

std::string HoldemUtil::ToJokboString(EJokbo jokbo) {
  switch (jokbo) {
    case EJokbo::_ONEPAIR: return "One Pair";
    case EJokbo::_TWOPAIR: return "Two Pair";
    case EJokbo::_TRIPLE: return "Three Card";
    case EJokbo::_STRAIGHT: return "Straight";
    case EJokbo::_FLUSH: return "Flush";
    case EJokbo::_FULLHOUSE: return "Full House";
    case EJokbo::_POKER: return "Four Card";
    case EJokbo::_NORMAL_SF: return "Straight F.";
    case EJokbo::_ROYAL_SF: return "Royal S.F.";
    default: return "High Card";
  }
}

bool HoldemUtil::IsIPlayGame() {
  GamePlayer* own = GamePlayer::Shown(0);
  // Without a seat view the null test ends this with false, before Nick is called.
  return own != nullptr && table::IsOwnNick(own->Nick());
}

bool HoldemUtil::IsAuto() {
  platform::GameObject* set = table::RegisteredObject("AutoSet");
  // An unregistered panel gives false, just as an active one does.
  return set != nullptr && !set->activeInHierarchy();
}

std::string HoldemUtil::VoiceKey(const std::string& key, bool isMale) {
  // Each setting but 0 gives IN, so key X with isMale false becomes VS_IN_W_X.
  const std::string language = Config::getInt(CONFIGIDX::LANGUAGE) == 0 ? "EN" : "IN";
  return "VS_" + language + "_" + (isMale ? "M" : "W") + "_" + key;
}

}  // namespace Holdem_UGUI
