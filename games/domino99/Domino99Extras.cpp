/*
 * Adds the smaller behaviour around a Domino99 hand, from betting voices and the slide-in of the
 * action bar to the exit dialog, the results log and flying emoticons. BuildDomino99Extras
 * attaches components to the bar that already exists and creates the log and the balloon manager,
 * while AddDomino99ExtrasHandlers adds the packet handlers. Enabling a button starts its slide-in
 * routine, which works on the whole bar through the shared Domino99_GameUi. Its callMoney decides
 * whether booking call or booking check is offered. Players and scene objects are looked up when
 * needed, and a missing one skips the step that needs it.
 */
#include "games/domino99/Domino99Extras.h"

#include <algorithm>
#include <span>

#include "comm/socket/SubGameSocket.h"
#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "core/cGlobalInfos.h"
#include "dispatch/PacketManager.h"
#include "dispatch/SceneLinks.h"
#include "games/domino99/Domino99Jokbo.h"
#include "games/domino99/Domino99Player.h"
#include "games/domino99/Domino99Room.h"
#include "games/domino99/Domino99Sender.h"
#include "platform/engine/Log.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "shell/tween/CC.h"
#include "table/Common_SendPk.h"
#include "table/GamePlayer.h"
#include "table/GamePopupManager.h"
#include "table/GameStepHandler.h"
#include "table/GameUtils.h"
#include "table/TableScene.h"
#include "table/TableSupport.h"
#include "shell/ui/UiBuild.h"
#include "table/widgets/Emoticons.h"
#include "table/widgets/GameChat.h"
#include "wire/room/CommonIdMessages.h"

namespace Domino99 {

namespace {

constexpr int kStepFourthBone = 11;  // the fourth bone comes: the buttons appear without sliding
// First and last step that IsPlayGame counts as a running hand, both included: 1 and 24 count, 0
// and 25 do not.
constexpr int kStepReady = 1;
constexpr int kStepClear = 24;

// Without a text source the key itself is shown.
std::string Text(const std::string& key) { return SceneLinks::GetText ? SceneLinks::GetText(key) : key; }

ButtonInfo* InfoOf(Domino99_GameUi* bar, int idx) {
  // find rather than the index operator, so asking for an absent button adds no empty entry.
  auto it = bar->btnDic.find(idx);
  return it == bar->btnDic.end() ? nullptr : &it->second;
}

bool Shown(const ButtonInfo* info) {
  platform::Button* b = info ? info->button.get() : nullptr;
  // Asks the button's own flag only, so a button under a hidden parent still counts as shown.
  return b && b->gameObject()->activeSelf();
}

platform::RectTransform* RectOf(platform::Component* c) {
  return c ? dynamic_cast<platform::RectTransform*>(c->transform()) : nullptr;
}

// Slides a control's anchored place from start to end.
void Slide(platform::Behaviour* runner, platform::Vector2 start, platform::Vector2 end, float seconds) {
  if (runner) CC::MoveUI(runner, start, end, TimeContainer(seconds));
}

}  // namespace

// ---- SoundKey -------------------------------------------------------------------------

std::optional<std::string> SoundKey::GetBettingKey(BTN_IDX_DOMINO99 btnIdx, bool isMale) {
  const char* kind = nullptr;
  // A booked action shares the voice of the real one, and the four raise buttons share one voice.
  // Other buttons have none.
  switch (btnIdx) {
    case BTN_IDX_DOMINO99::_BTN_FOLD:
    case BTN_IDX_DOMINO99::_BTN_BOOKINGFOLD: kind = "FOLD"; break;
    case BTN_IDX_DOMINO99::_BTN_CHECK:
    case BTN_IDX_DOMINO99::_BTN_BOOKINGCHECK: kind = "CHECK"; break;
    case BTN_IDX_DOMINO99::_BTN_CALL:
    case BTN_IDX_DOMINO99::_BTN_BOOKINGCALL:
    case BTN_IDX_DOMINO99::_BTN_BOOKINGANYCALL: kind = "CALL"; break;
    case BTN_IDX_DOMINO99::_BTN_RAISE:
    case BTN_IDX_DOMINO99::_BTN_RAISE_POT:
    case BTN_IDX_DOMINO99::_BTN_RAISE_X3:
    case BTN_IDX_DOMINO99::_BTN_RAISE_X5: kind = "RAISE"; break;
    default: return std::nullopt;
  }
  // For example, booking any call gives "BET_CALL_W" when isMale is false.
  return std::string("BET_") + kind + (isMale ? "_M" : "_W");
}

std::optional<std::string> SoundKey::GetBettingKey(int btnIdx, bool isMale) {
  return GetBettingKey(static_cast<BTN_IDX_DOMINO99>(btnIdx), isMale);
}

// The namespace must be written out: the bare name would find this member again and recurse
// without end.
std::optional<std::string> SoundKey::GetJokboKey(JOKBO jokbo, bool isMale) { return Domino99::GetJokboKey(jokbo, isMale); }

// ---- the own hand ---------------------------------------------------------------------

bool OwnFolded() {
  // Without a pool, or when no player in play has the own pad, as for a spectator, the answer is
  // false. Otherwise the first such player decides.
  if (!ResourcePool::Instance()) return false;
  for (GamePlayer* view : ResourcePool::GetAll<GamePlayer>()) {
    auto* player = view->gameObject()->GetComponent<Domino99_Player>();
    if (!player || !player->isPlay) continue;
    Domino99_PlayerPad* pad = player->pad.get();
    if (pad && pad->isPlayer) return player->isFold();
  }
  return false;
}

// ---- slide-in -------------------------------------------------------------------------

void Domino99_ComingBelow::OnEnable() {
  if (GameStepHandler::CurrentStep() == kStepFourthBone) return;
  below = StartCoroutine(ComingBelowBtn());
}

// Slides the whole bar in, not only the button it runs on. It waits for the end of the frame
// twice: first so that the button states set in this frame are settled, then after hiding the bar,
// so that the swap of buttons and the start positions are not seen. The loop makes the bar visible
// again.
platform::Routine Domino99_ComingBelow::ComingBelowBtn() {
  co_await platform::WaitForEndOfFrame{};
  auto* own = gameObject()->GetComponent<platform::Button>();
  if (!own || !own->interactable()) {
    // This step still runs to its end; the routine does not resume.
    StopAllCoroutines();
  }
  if (OwnFolded()) co_return;
  Domino99_GameUi* bar = Domino99_GameUi::Find();
  auto* variable = ResourceContainer::Get<Domino99_ControlVariable>("Variable");
  if (!bar || !variable) co_return;
  // Duration of the first slide and the amount added for each later button. For a normal button
  // that gives 0.08, 0.13, 0.18 s and so on, so the buttons arrive one after another although they
  // start together.
  variable->moveGameUIbtnBelowDefaultTime = isBetBookBtn ? 0.1f : 0.08f;
  variable->moveGameUIbtnBelowPlusTime = isBetBookBtn ? 0.1f : 0.05f;
  if (platform::CanvasGroup* cg = bar->cg.get()) cg->alpha = 0;
  co_await platform::WaitForEndOfFrame{};

  auto idx = [](BTN_IDX_DOMINO99 i) { return BtnNo(i); };
  ButtonInfo* bookingCall = InfoOf(bar, idx(BTN_IDX_DOMINO99::_BTN_BOOKINGCALL));
  // With nothing to call, booking call gives way to booking check. This precedes the loop, which
  // slides only buttons that are shown.
  if (Shown(bookingCall) && bar->callMoney == 0) {
    bookingCall->button->gameObject()->SetActive(false);
    if (ButtonInfo* check = InfoOf(bar, idx(BTN_IDX_DOMINO99::_BTN_BOOKINGCHECK)); check && check->button)
      check->button->gameObject()->SetActive(true);
  }
  bar->_raiseState = Domino99_ButtonSet::GetButtonState(idx(BTN_IDX_DOMINO99::_BTN_RAISE));
  if (bar->_raiseState == 1) bar->SetActiveRaisePad(true);

  float t = variable->moveGameUIbtnBelowDefaultTime;
  const float plus = variable->moveGameUIbtnBelowPlusTime;
  // Most buttons of the bar carry this routine, so the raise pad is left to the one on the fold
  // button; otherwise it would be moved several times.
  const bool onFold = [&] {
    ButtonInfo* fold = InfoOf(bar, idx(BTN_IDX_DOMINO99::_BTN_FOLD));
    return fold && fold->button.get() == own;
  }();
  const bool callShown = Shown(InfoOf(bar, idx(BTN_IDX_DOMINO99::_BTN_CALL)));
  for (auto& [key, info] : bar->btnDic) {
    // The raise pad's buttons are passed over here, as they have their own start and end places
    // below.
    if (!Shown(&info) || (key >= idx(BTN_IDX_DOMINO99::_BTN_RAISE_POT) && key <= idx(BTN_IDX_DOMINO99::_BTN_RAISE_X5)))
      continue;
    platform::Button* button = info.button.get();
    if (platform::RectTransform* rect = RectOf(button)) {
      // x is kept as laid out; only the height changes, from -25 to 50.
      const float x = rect->anchoredPosition().x;
      Slide(button, {x, -25}, {x, 50}, t);
    }
    if (platform::CanvasGroup* cg = bar->cg.get()) cg->alpha = 1;
    // While call is shown, check adds no time, so the next button takes as long as check did.
    if (!(key == idx(BTN_IDX_DOMINO99::_BTN_CHECK) && callShown)) t += plus;
    if (key == idx(BTN_IDX_DOMINO99::_BTN_RAISE) && onFold) {
      // The pad fans out upwards in steps of 65, each button taking one increment longer than the
      // one below it. With t = 0.23 and plus = 0.05 the times are 0.23, 0.28 and 0.33 s.
      const struct {
        BTN_IDX_DOMINO99 i;
        float y, time;
      } pad[] = {{BTN_IDX_DOMINO99::_BTN_RAISE_POT, 0, t},
                 {BTN_IDX_DOMINO99::_BTN_RAISE_X3, 65, t + plus},
                 {BTN_IDX_DOMINO99::_BTN_RAISE_X5, 130, t + 2 * plus}};
      for (const auto& p : pad)
        if (ButtonInfo* r = InfoOf(bar, idx(p.i)); r && r->button) Slide(r->button.get(), {0, -75}, {0, p.y}, p.time);
      Slide(bar->raiseBG.get(), {-128, -120}, {-128, 120}, variable->moveGameUIRaisePadBelowTime);
      break;
    }
  }
  below = {};
}

// ---- booking call ---------------------------------------------------------------------

void Domino99_CallOnEnable::Awake() { RegisterMessage("OnChangeEffect", [this] { OnChangeEffect(); }); }

void Domino99_CallOnEnable::OnEnable() {
  Domino99_GameUi* bar = Domino99_GameUi::Find();
  if (!bar) return;
  // With nothing to call this button hides itself, and booking check appears instead unless the
  // own hand is folded. OnChangeEffect then returns without playing.
  if (bar->callMoney == 0) gameObject()->SetActive(false);
  if (!OwnFolded() && bar->callMoney == 0)
    if (ButtonInfo* check = InfoOf(bar, BtnNo(BTN_IDX_DOMINO99::_BTN_BOOKINGCHECK)); check && check->button)
      check->button->gameObject()->SetActive(true);
  OnChangeEffect();
}

void Domino99_CallOnEnable::OnChangeEffect() {
  if (OwnFolded()) return;
  Domino99_GameUi* bar = Domino99_GameUi::Find();
  if (!bar || bar->callMoney == 0) return;
  // 50 is the height at which the slide-in ends, so the button stands in its place even when no
  // slide ran.
  if (platform::RectTransform* rect = RectOf(this)) rect->SetAnchoredPosition({rect->anchoredPosition().x, 50});
  if (platform::SkeletonGraphic* effect = ChangeButton.get()) {
    // Cleared first so that a repeated change plays the effect from its beginning; false plays it
    // once, without looping.
    effect->AnimationState().ClearTrack(0);
    effect->AnimationState().SetAnimation(0, "bt_change_effect", false);
  }
}

// ---- stand-up and exit ----------------------------------------------------------------

bool Domino99_SystemUi::IsPlayGame() {
  // All conditions must hold: an own view, a seat in the game, a step within the hand, and taking
  // part in it. A seated player who sits this hand out is not in play.
  GamePlayer* own = GamePlayer::Shown(0);
  if (!own || !GameUtils::IsInGame()) return false;
  const int step = GameStepHandler::CurrentStep();
  if (step < kStepReady || step > kStepClear) return false;
  auto* player = own->gameObject()->GetComponent<Domino99_Player>();
  return player && player->isPlay;
}

namespace {
// Sends at once when no hand is at stake. During a hand it opens a yes/no popup, and the request
// goes out only from its OK, so declining sends nothing.
void AskThen(const std::string& contentKey, std::function<void()> send) {
  table::PlayEffect("E_CLICK", 1.0f);
  if (!Domino99_SystemUi::IsPlayGame()) {
    send();
    return;
  }
  GameMessagePopupData data;
  data.title = Text("INDO_COMMON_NOTICE");
  data.contents = Text(contentKey);
  data.isYN = true;
  data.onOk = std::move(send);
  GamePopupManager::Open<GameMessagePopup>(data, true);
}
}  // namespace

void Domino99_SystemUi::ClickExit() { AskThen("INDO_DOMINO99_OUT", [] { Common_SendPk::Req_ID_OUTTOSESSIONROOM(); }); }

void Domino99_SystemUi::ClickStandup() { AskThen("INDO_DOMINO99_STANDUP", [] { Domino99_Sender::Req_StandUp(); }); }

// ---- exit notice ----------------------------------------------------------------------

void Domino99_Exit::Func() {
  if (auto pk = wire::TryRead<R_ID_EXIT>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Domino99_Exit::Handle(const R_ID_EXIT& pk) {
  // Converting a serial needs the seat count and the own serial. Before both are known the
  // position stays -1 and the player lookup is skipped.
  const bool seatsKnown = GameUtils::st_maxPlayer > 0 && GameUtils::st_mySerial >= 0;
  const int position = seatsKnown ? GameUtils::ConvertToRoomIdx(pk.stUSER.nSERIAL) : -1;
  GameUserPosition* anchor = GameUserPosition::At(position);
  GamePlayer* view = position >= 0 && ResourcePool::Instance() ? ResourcePool::FindPlayer<GamePlayer>(position) : nullptr;
  auto* player = view ? view->gameObject()->GetComponent<Domino99_Player>() : nullptr;
  // The pad fades out and slides to its hiding place over the same second. A seat without such a
  // place only fades.
  if (player && anchor) {
    if (Domino99_PlayerPad* pad = player->pad.get()) {
      pad->SetActiveAlpha(false, TimeContainer(1.0f), player);
      if (anchor->hideUserPos) CC::Move(pad, anchor->hideUserPos->position(), TimeContainer(1.0f));
    }
  }
  // Only the own exit leaves the table. Every spectator shares the watching
  // serial, so the own serial names the own player only while seated.
  const bool ownSeat = GameUtils::IsInGame() && GameUtils::CheckMySerial(pk.stUSER.nSERIAL);
  // Either test is enough, and neither depends on the view found above, so the own exit leaves the
  // table even when there was nothing to fade.
  if (table::IsOwnNick(pk.stUSER.szID) || ownSeat) {
    if (PacketManager* manager = PacketManager::Instance()) manager->DisConnectGotoLobby(nullptr);
  }
}

// ---- results log ----------------------------------------------------------------------

void Domino99_HistoryMsg::Func() {
  if (auto pk = wire::TryRead<R_39_HISTORYMSG>(SubGameSocket::m_bytebuffer)) AddHistory(pk->lMSGLIST);
}

// Joins the lines of one packet into a single message, appends it, drops the oldest beyond
// kMaxMessages and writes the whole log anew, because the label holds one text.
void Domino99_HistoryMsg::AddHistory(const std::vector<std::string>& lines) {
  const std::string& nick = table::OwnNick();  // empty without the own-info record
  std::string message;
  if (lines.size() > kMaxLines)
    platform::Log::Warning("domino99: R_39_HISTORYMSG of " + std::to_string(lines.size()) + " lines; the log shows its first " +
                           std::to_string(kMaxLines));
  // The smaller of the two counts is taken, since first() must not ask for more lines than there
  // are.
  for (const std::string& line : std::span(lines).first(std::min(lines.size(), kMaxLines))) {
    // The test for an empty nick matters: an empty string is found in every line, and all of them
    // would get the own colour.
    const bool own = !nick.empty() && line.find(nick) != std::string::npos;
    // Players' nicks are in the lines: they show as written, never as tags.
    message += std::string("<color=") + (own ? "#ffff90" : "#ffffff") + ">" + platform::RichLiteral(line) + "</color>\n";
  }
  message += "---------------------------\n";
  messages_.push_back(std::move(message));
  while (messages_.size() > kMaxMessages) messages_.pop_front();

  std::string text;
  for (const std::string& m : messages_) text += m;
  if (auto* label = ResourceContainer::Get<platform::RichTextLabel>("HistoryData")) label->SetText(std::move(text));
  // Called after the text is set, so the height is fitted to the new text and not the former one.
  if (auto* fitter = ResourceContainer::Get<platform::ContentSizeFitter>("HistoryData")) fitter->SetLayout();
}

void Domino99_HistoryMsg::Test() { AddHistory({"(Player1) Win 200.0K Gold", "(Player2) Lose 200.0K Gold"}); }

// ---- balloon offsets ------------------------------------------------------------------

void Domino99_ChatPosManager::Awake() {
  // The callback may be called after this object is gone, so it goes through a Ref; OnDestroy also
  // clears it.
  platform::Ref<Domino99_ChatPosManager> self(this);
  callback = [self] {
    if (Domino99_ChatPosManager* m = self.get()) m->SetChatPos();
  };
}

void Domino99_ChatPosManager::OnDestroy() { callback = nullptr; }

void Domino99_ChatPosManager::SetChatPos() {
  // A table for seven keeps the offsets it has. For other sizes the whole list is replaced, not
  // merged: keys 2 and 3 are lowered by 5 and earlier entries are lost.
  if (GameUtils::st_maxPlayer == 7) return;
  Common_Chat* chat = chatPacket.get();
  if (!chat) return;
  chat->offsetList = {{2, {0, -5, 0}}, {3, {0, -5, 0}}};
}

// ---- flying emoticon ------------------------------------------------------------------

void Domino99_ActionEmoticon::Func() {
  if (auto pk = wire::TryRead<R_ID_EMO_TOSEND>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Domino99_ActionEmoticon::Handle(const R_ID_EMO_TOSEND& pk) {
  if (!ResourcePool::Instance()) return;
  auto byNick = [](const std::string& nick) {
    // An empty nick matches nobody; otherwise it could pick a view whose nick is not filled in.
    return ResourcePool::Find<GamePlayer>([&](GamePlayer* p) { return !nick.empty() && p->Nick() == nick; });
  };
  GamePlayer* from = byNick(pk.szFROMID);
  GamePlayer* to = byNick(pk.szTOID);
  const bool mine = table::IsOwnNick(pk.szTOID);
  Domino99_PlayerPos* layout = to ? Domino99_PlayerPos::At(to->roomIdx) : nullptr;
  // The receiver is required, because the emoticon needs a place to land. The sender is not:
  // without a view for it, the flight starts at the "NPC" object.
  if (!layout || !layout->playerItemPos) {
    platform::Log::Warning("domino99: an emoticon for " + pk.szTOID + ", who has no seat here; skipped");
    return;
  }
  platform::Transform* start = from ? from->transform() : nullptr;
  if (!start)
    if (platform::GameObject* npc = table::RegisteredObject("NPC")) start = npc->transform();
  GameActionEmoticon* emoticon = GameActionEmoticon::Find();
  if (!emoticon || !start) return;
  // The packet counts emoticons from 1 and the call from 0, so 1 becomes 0.
  emoticon->SendEmoticon(pk.nEMOINDEX - 1, start, layout->playerItemPos.get(), mine);
}

void AddDomino99ExtrasHandlers(platform::GameObject* on) {
  on->AddComponent<Domino99_Exit>();
  on->AddComponent<Domino99_HistoryMsg>();
  on->AddComponent<Domino99_ActionEmoticon>();
}

void BuildDomino99Extras(TableScene& scene) {
  // The bar is built but not registered yet.
  if (auto* bar = platform::FindObjectOfType<Domino99_GameUi>(true)) {
    for (const ButtonInfo& info : bar->btnList) {
      platform::Button* button = info.button.get();
      // The three raise pad buttons get no slide-in of their own; the routine on the fold button
      // moves them.
      if (!button || (info.idx >= BtnNo(BTN_IDX_DOMINO99::_BTN_RAISE_POT) && info.idx <= BtnNo(BTN_IDX_DOMINO99::_BTN_RAISE_X5)))
        continue;
      button->gameObject()->AddComponent<Domino99_ComingBelow>()->isBetBookBtn =
          info.idx >= BtnNo(BTN_IDX_DOMINO99::_BTN_BOOKINGFOLD);
      if (info.idx == BtnNo(BTN_IDX_DOMINO99::_BTN_BOOKINGCALL)) {
        auto* effect = ui::Node("ChangeEffect", button->gameObject(), ui::Fill())->AddComponent<platform::SkeletonGraphic>();
        effect->skeletonDataAsset = platform::SkeletonDataAsset::Load("Domino99CallChange");
        button->gameObject()->AddComponent<Domino99_CallOnEnable>()->ChangeButton = effect;
      }
    }
  }
  // The results log: a rich text in the bottom-right corner, the one place
  // no seat, bone or button uses; it grows downwards from the box's top.
  platform::GameObject* log = ui::Node("HistoryData", scene.canvas, ui::At(1, 0, -125, 80, 230, 160));
  auto* label = ui::RichNode("Text", log, ui::At(0.5f, 1, 0, 0, 230, 0), 16);
  // With the pivot at the top edge, the height added by the fitter extends downwards and the first
  // line stays in place.
  label->GetComponent<platform::RectTransform>()->SetPivot({0.5f, 1});
  auto* fitter = label->gameObject()->AddComponent<platform::ContentSizeFitter>();
  fitter->verticalFit = platform::ContentSizeFitter::FitMode::PreferredSize;
  auto* tag = log->AddComponent<ResourceTag>();
  tag->id = "HistoryData";
  // Both components share one id, so AddHistory finds the label and the fitter under "HistoryData"
  // by their type.
  tag->childs = {label, fitter};

  auto* chatPos = platform::GameObject::Create("ChatPosManager")->AddComponent<Domino99_ChatPosManager>();
  chatPos->chatPacket = platform::FindObjectOfType<Common_Chat>(true);
}

}  // namespace Domino99
