/*
 * Answers the server's game steps, sends the table's requests and clears the table between hands.
 * DarezStep::Bind ties step numbers to methods; from there the stop step leads to DarezGameClear
 * and the card-info step to DarezSender. Parts are looked up in ResourceContainer at each use and
 * skipped when missing, so a table with only some of them still works. The room labels read
 * packets kept in cGlobalInfos, which must be stored before the labels start.
 */
#include "games/darez/DarezTable.h"

#include "comm/socket/SubGameSocket.h"
#include "core/ActionPlayer.h"
#include "core/NumberUtil.h"
#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "core/TimeContainer.h"
#include "core/cGlobalFunctions.h"
#include "core/cGlobalInfos.h"
#include "dispatch/SceneLinks.h"
#include "games/darez/DarezCards.h"
#include "games/darez/DarezMyCardMod.h"
#include "games/darez/DarezResult.h"
#include "games/darez/DarezRound.h"
#include "games/darez/DarezSeats.h"
#include "games/darez/DarezTimer.h"
#include "platform/engine/Log.h"
#include "platform/ui/Input.h"
#include "platform/ui/RichText.h"
#include "table/TableSupport.h"
#include "wire/lobby/LoginMessages.h"
#include "wire/room/CommonIdReplies.h"
#include "wire/room/CommonMessages.h"

namespace {

void MarkSubmitted(std::vector<st36_BCARD>& cards) {
  for (st36_BCARD& c : cards) c.nJOKBO = 1;
}

// An action that only waits for the end of the frame.
class IntoRoomOkAction : public Kelvane::IAction {
 public:
  platform::Routine ActionRoutine() override { co_await platform::WaitForEndOfFrame{}; }
  std::string Log() override { return "into room ok"; }
  std::optional<std::string> ID() override { return std::string("IntoRoomOK"); }
  std::optional<std::vector<std::string>> CancelID() override { return std::vector<std::string>{""}; }
  TimeSequence GetAllTimeContainerList() override { return TimeSequence(std::vector<TimeContainer>{}); }
};

template <class T>
std::vector<T*> AllRegistered() {
  // Asking for a type never registered raises; a table without such parts has none.
  try {
    // Only out_of_range counts as "no such part"; another exception passes through to the caller.
    return ResourceContainer::GetAll<T>();
  } catch (const std::out_of_range&) {
    return {};
  }
}

}  // namespace

void DarezSender::Req_SetJokbo(std::vector<st36_BCARD>& cards) {
  // Marked before the request takes the list, since the request carries the cards as they are at
  // the assignment below.
  MarkSubmitted(cards);
  S_36_SETJOKBO r;
  r.nOVER = 0;
  r.lCARDS = cards;
  r.send();
}

void DarezSender::Req_CardInfo(int step, std::vector<st36_BCARD>& cards) {
  MarkSubmitted(cards);
  S_36_CARDINFO r;
  r.nSTEP = step;
  r.lCARD = cards;
  r.send();
}

void DarezSender::Req_InviteList() { S_36_REQ_INVITELIST{}.send(); }

void DarezSender::Req_InviteUser(const std::string& userNickname) {
  S_36_REQ_INVITEUSER r;
  r.szNICK = userNickname;
  r.send();
}

void DarezGameClear::ClearAll() {
  // With no pool instance the cards are skipped, but the seats and displays below are still
  // emptied.
  if (ResourcePool::Instance()) ResourcePool::ClearAll<DarezGameCard>();
  for (DarezPlayerPos* seat : AllRegistered<DarezPlayerPos>()) seat->Clear();
  for (DarezOtherUserCardMod* mod : AllRegistered<DarezOtherUserCardMod>()) mod->Clear();
  for (DarezResultObj* display : AllRegistered<DarezResultObj>()) display->ClearObj();
  if (DarezMyCardMod* screen = ResourceContainer::Get<DarezMyCardMod>()) screen->ClearHand();
  // Back to a full bar (1), so the next hand does not open on the fill where the last one stopped.
  if (DarezTimer* timer = ResourceContainer::Get<DarezTimer>("Player")) timer->SetBarFill(1);
  if (Darez_Round* round = ResourceContainer::Get<Darez_Round>("Round")) round->PlayRoundAnim(eRoundChangingFX::NONE);
}

// The first entry under "AutoRelease" that is a component or a game object decides; entries of
// other kinds are passed over. With nothing registered the answer is false.
bool DarezGameClear::IsAuto() {
  const ResourceContainer::TypeTable* table = ResourceContainer::GetAllByID("AutoRelease");
  if (!table) return false;
  for (const auto& [type, object] : *table) {
    // A component answers for its game object. The hierarchy state is asked, so a hidden parent
    // also counts as auto mode off.
    if (auto* component = dynamic_cast<platform::Component*>(object.get()))
      return component->gameObject()->activeInHierarchy();
    if (auto* go = dynamic_cast<platform::GameObject*>(object.get())) return go->activeInHierarchy();
  }
  return false;
}

// Steps left out here, such as IS_READY (1) or IS_RESULT (10), get no method from this class. A
// new step method has no effect until it is bound here.
void DarezStep::Bind(Table& t) {
  t.Step(static_cast<int>(GAME_STEP_DAREZ::IS_STOP), &DarezStep::Stop);
  t.Step(static_cast<int>(GAME_STEP_DAREZ::IS_DIVIDE), &DarezStep::Divide);
  t.Step(static_cast<int>(GAME_STEP_DAREZ::IS_MAKE), &DarezStep::IS_MAKE);
  t.Step(static_cast<int>(GAME_STEP_DAREZ::IS_CARDINFO), &DarezStep::IS_CARDINFO);
  t.Step(static_cast<int>(GAME_STEP_DAREZ::IS_STOP_WAIT), &DarezStep::IS_STOP_WAIT);
}

void DarezStep::Stop(float) {
  // The timings filed under "RESULT" are cleared before the cards and displays of the result are
  // emptied.
  TimeContainer::Clear("RESULT", false);
  DarezGameClear::ClearAll();
}

void DarezStep::Divide(float) {}

void DarezStep::IS_MAKE(float seconds) {
  // The step's length in seconds goes into shared state, where the table's other parts can read
  // it.
  DarezGameState::currentUserTotalTime = seconds;
  table::PlayEffect("GS_TIME", 1.0f);
}

void DarezStep::IS_CARDINFO(float) {
  DarezMyCardMod* screen = ResourceContainer::Get<DarezMyCardMod>();
  // Only a seat dealt into this hand reports an arrangement; a spectator or a
  // late joiner would otherwise send the previous hand's cards.
  if (!screen || !screen->IsDealtThisHand()) return;
  // A copy: Req_CardInfo writes its mark into the list it gets, and that must not reach the cards
  // of the arranging screen.
  std::vector<st36_BCARD> cards = screen->GetCurrentCardData();
  DarezSender::Req_CardInfo(static_cast<int>(GAME_STEP_DAREZ::IS_CARDINFO), cards);
}

void DarezStep::IS_STOP_WAIT(float) {}

void DarezMain::Start() {
  ResourceItemBase::Start();
  platform::Input::SetMultiTouchEnabled(false);
}

void DarezGameStartObj::objActiveSet(bool active) { gameObject()->SetActive(active); }

void DarezRoomInfoSet::Start() {
  if (platform::Text* ante = anteLabel.get()) {
    // Stays 0 when no room-entry packet is stored, so the label then shows a formatted zero.
    // Otherwise the high and low halves are joined into one 64-bit amount.
    std::int64_t amount = 0;
    if (const auto& ok = cGlobalInfos::_g_pacIntoRoomOK_ID)
      amount = cGlobalFunctions::Get_INT64(ok->stANTE.nHI, ok->stANTE.nLO);
    ante->text = NumberUtil::ToStringWithKMB(amount, true, 3, true, false);
  }
  if (platform::Text* type = roomTypeLabel.get()) {
    const auto& channel = cGlobalInfos::_g_pacGameChannel;
    // Private needs both a stored channel and a non-empty password; without a channel packet the
    // room is labelled normal.
    const std::string key = channel && !channel->szPWD.empty() ? "T_TYPE_PRIVATE" : "T_TYPE_NORMAL";
    // The text lookup is a hook that may not be set; the key itself is then shown.
    type->text = SceneLinks::GetText ? SceneLinks::GetText(key) : key;
  }
  table::PlayEffect("E_START", 1.0f);
}

void DarezIntoRoomOk::Func() {
  R_97_INTOROOMOK pk(SubGameSocket::m_bytebuffer);
  Kelvane::ActionPlayer::Play(std::make_shared<IntoRoomOkAction>());
}

// The message is parsed from the socket's buffer and its fields are dropped.
void DarezCurrentSun::Func() { R_97_CURRENTSUN pk(SubGameSocket::m_bytebuffer); }
