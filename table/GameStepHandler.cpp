/*
 * Routes each numbered step message to the methods a game's step list has registered in StepTable.
 * Awake fills the tables once; Func reads a message and Dispatch serves the step, step-action and
 * step-packet bindings in that order, then the step-over slots passed since the last message.
 * IntoRoomOkPacket handles a new room entry by storing its record and loading the table scene.
 */
#include "table/GameStepHandler.h"

#include <memory>
#include <stdexcept>

#include "comm/socket/GameSocket.h"
#include "comm/socket/SubGameSocket.h"
#include "core/ActionPlayer.h"
#include "core/cGlobalInfos.h"
#include "dispatch/PacketManager.h"
#include "dispatch/SceneLinks.h"
#include "platform/engine/Scene.h"
#include "wire/room/CommonIdReplies.h"

namespace {

[[noreturn]] void Twice(const char* kind, int step) {
  throw std::logic_error(std::string("GameStepHandler: two ") + kind + " bindings of step " + std::to_string(step));
}

}  // namespace

// try_emplace keeps the first binding and reports the second, so a repeated number raises instead
// of silently replacing.
void StepTable::AddStep(int step, std::function<void(float)> method) {
  if (!m_stepDictionary.try_emplace(step, std::move(method)).second) Twice("step", step);
}

void StepTable::AddStepOver(int step, std::function<void()> method) {
  if (step < 0 || step >= kStepOverSlots)
    throw std::logic_error("GameStepHandler: step-over number " + std::to_string(step) + " is outside 0 to 998");
  // A later binding of the same slot replaces an earlier one.
  m_stepOverArray[static_cast<std::size_t>(step)] = std::move(method);
}

void StepTable::AddStepAction(int step, std::string actionId, std::vector<std::string> cancelIds,
                              std::function<void(float)> method) {
  if (!m_stepActionDictionary.try_emplace(step, StepActionBinding{std::move(method), std::move(actionId),
                                                                  std::move(cancelIds)})
           .second)
    Twice("step-action", step);
}

void StepTable::AddStepPacket(int step, std::function<void(const R_ID_GAMESTEP&)> method) {
  if (!m_stepPacketDictionary.try_emplace(step, std::move(method)).second) Twice("step-packet", step);
}

void GameStepHandler::Awake() {
  StepListBase* list = gameObject()->GetComponentInChildren<StepListBase>(true);
  if (list == nullptr) throw std::logic_error("GameStepHandler: the scene has no step list");
  list->BindSteps(m_table);
}

void GameStepHandler::Func() {
  R_ID_GAMESTEP pk(SubGameSocket::m_bytebuffer);
  Dispatch(pk);
}

void GameStepHandler::Dispatch(const R_ID_GAMESTEP& pk) {
  const int step = pk.nSTEP;
  // Milliseconds to seconds: 1500 becomes 1.5.
  const float seconds = static_cast<float>(pk.nSTEPTIME) / 1000.0f;
  // Set before any binding runs, so a step method that asks CurrentStep() gets this step.
  st_currentStep = step;

  if (auto it = m_table.m_stepDictionary.find(step); it != m_table.m_stepDictionary.end()) it->second(seconds);

  if (auto it = m_table.m_stepActionDictionary.find(step); it != m_table.m_stepActionDictionary.end()) {
    // Copied into the queued action, which may run after this call has returned.
    std::function<void(float)> method = it->second.method;
    Kelvane::ActionPlayer::PushAction([method, seconds] { method(seconds); }, it->second.actionId,
                                      std::vector<std::string>(it->second.cancelIds));
  }

  if (auto it = m_table.m_stepPacketDictionary.find(step); it != m_table.m_stepPacketDictionary.end()) it->second(pk);

  // Step-over: every slot strictly between the last one reached and this step.
  if (step < m_excutedIdx) m_excutedIdx = 0;
  // With 2 reached and step 5 arriving, slots 3 and 4 run and m_excutedIdx becomes 4. Slot 5 waits
  // until a later step passes it. A step below the index, such as 2 after 4, has set it back to 0
  // and runs slot 1.
  for (int i = m_excutedIdx + 1; i < step && i < StepTable::kStepOverSlots; ++i) {
    // Recorded before the call, so a slot that raises is not run again by the next higher step;
    // empty slots count as passed too.
    m_excutedIdx = i;
    if (const auto& slot = m_table.m_stepOverArray[static_cast<std::size_t>(i)]) slot();
  }
}

void GameStepHandler::Test() {
  if (auto it = m_table.m_stepDictionary.find(0); it != m_table.m_stepDictionary.end()) it->second(1.0f);
}

void IntoRoomOkPacket::Func() {
  GameSocket::End();
  cGlobalInfos::SetIntoRoomInfo(std::make_shared<R_ID_INTOROOMOK>(SubGameSocket::m_bytebuffer));
  if (PacketManager* manager = PacketManager::Instance()) manager->_bBlockSocket = true;
  const std::string scene = "Game" + cGlobalInfos::GetGameCode();
  // The scene loader does nothing for the scene already shown, which would
  // leave this table blocked for good: the table scene is reloaded directly.
  platform::Scene* active = platform::SceneManager::GetActiveScene();
  if (active && active->name() == scene && platform::SceneRegistry::Contains(scene)) {
    platform::SceneManager::LoadScene(scene);
    return;
  }
  if (SceneLinks::LoadLevel) SceneLinks::LoadLevel(scene, nullptr);
}
