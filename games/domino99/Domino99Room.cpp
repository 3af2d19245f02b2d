/*
 * Sets up the table when its scene starts: the tuned values register themselves for lookup, and
 * the initializer picks the background and writes the ante guide. Both choices read cGlobalInfos
 * once, in Awake, so the channel and room info must be there by then or the defaults show.
 */
#include "games/domino99/Domino99Room.h"

#include "core/NumberUtil.h"
#include "core/ResourceContainer.h"
#include "core/cGlobalInfos.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RichText.h"
#include "shell/text/StringTables.h"
#include "wire/lobby/LoginMessages.h"
#include "wire/room/CommonIdReplies.h"

namespace Domino99 {

void Domino99_ControlVariable::Awake() { ResourceContainer::Register(id, this); }

Domino99_ControlVariable* Domino99_ControlVariable::Find() {
  // The key must equal the id set in the constructor, under which Awake registers the instance.
  return ResourceContainer::Get<Domino99_ControlVariable>("Variable");
}

void Domino99_RoomInitializer::Awake() {
  SetBackgroundSprite();
  SetAnteGuide();
}

// Both ends of each range count: 199 is low, 200 is high, 99 and 300 get the default.
std::string Domino99_RoomInitializer::BackgroundFor(int channel) const {
  if (channel >= 100 && channel <= 199) return lowBg;
  if (channel >= 200 && channel <= 299) return highBg;
  return defaultBg;
}

void Domino99_RoomInitializer::SetBackgroundSprite() {
  platform::SpriteRenderer* bg = gameBg.get();
  if (!bg) return;
  bg->sprite = defaultBg;
  if (const auto& channel = cGlobalInfos::GetGameChannel()) bg->sprite = BackgroundFor(channel->nCHNO);
}

std::string Domino99_RoomInitializer::AnteGuideText(int rule, std::int64_t ante) const {
  const std::string type = rule == 1 ? STM::Get("INDO_DOMINO99_GAMETYPE") : std::string("NORMAL");
  // The default goldColor comes out as FFCC33, since 0.8 of 255 is 204, or CC.
  return type + " / <color=#" + platform::ColorUtility::ToHtmlStringRGB(goldColor) + ">" +
         NumberUtil::ToStringWithKMB(ante, true, 3, true, false) + "</color>";
}

void Domino99_RoomInitializer::SetAnteGuide() {
  platform::RichTextLabel* label = anteGuide.get();
  if (!label) return;
  const auto& ok = cGlobalInfos::GetIntoRoomInfo_ID();
  // Without room info, rule 0 and ante 0 give the NORMAL guide.
  label->text = AnteGuideText(ok ? ok->nRULE1 : 0, ok ? ok->stANTE.ToInt64() : 0);
}

}  // namespace Domino99
