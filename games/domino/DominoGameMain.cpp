/*
 * Keeps the shared state of the Domino table in step with the room's messages. Chair messages fix
 * the room size and the own serial first, because the lookups from serial to screen position
 * depend on both. A full chair state then places the seats at once, while a single chair change is
 * played as a timed action that slides the seat in or out. Room steps reset the table, start the
 * choice timer or store the turn length, and the controller behind them also runs the warning
 * blink, the colour switch and the background limit. Most lookups may come back empty, and the
 * code then skips that piece and carries on.
 */
#include "games/domino/DominoGameMain.h"

#include <array>

#include "comm/socket/SubGameSocket.h"
#include "core/Config.h"
#include "core/NumberUtil.h"
#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "core/cGlobalInfos.h"
#include "dispatch/PacketManager.h"
#include "dispatch/SceneLinks.h"
#include "dispatch/tracker/PacketTracker.h"
#include "games/domino/DominoBoard.h"
#include "games/domino/DominoCard.h"
#include "games/domino/DominoDivide.h"
#include "games/domino/DominoMission.h"
#include "games/domino/DominoPlayerPos.h"
#include "games/domino/DominoTimer.h"
#include "platform/engine/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "shell/tween/CC.h"
#include "table/GamePlayer.h"
#include "table/TableSeats.h"
#include "table/TableSupport.h"
#include "table/widgets/GameMenu.h"
#include "table/widgets/Jackpot.h"
#include "table/GameCard.h"
#include "wire/lobby/ProfileMessages.h"
#include "wire/room/CommonIdReplies.h"

using platform::Vector3;

namespace {

// Turns the exception for a missing pool into an empty list, so callers can loop over the result
// without a check of their own.
template <class T>
std::vector<T*> ActivePooled() {
  // A table without a pool of T has none of them.
  try {
    return ResourcePool::GetAll<T>();
  } catch (const std::out_of_range&) {
    return {};
  }
}

// Turns a failed container lookup into a null pointer, so optional scene pieces can be tested in
// the condition of an if.
template <class T>
T* Registered() {
  try {
    return ResourceContainer::Get<T>();
  } catch (const std::out_of_range&) {
    return nullptr;
  }
}

// The seat view's nickname group at the top seat (position 2) sits lower,
// and its nickname a little lower still; the first placement fixes where.
void PlaceUpperGroup(GamePlayer* view) {
  Domino_GameMain* main = Domino_GameMain::Instance();
  if (!view || !main) return;
  if (platform::Transform* group = view->transform()->Find("Group")) group->SetLocalPosition({140, 113.5f, 0});
  platform::Text* nick = view->lbNickname.get();
  auto* rect = nick ? nick->gameObject()->GetComponent<platform::RectTransform>() : nullptr;
  if (!rect) return;
  // The lowered place is worked out once and then reused, since this runs each time the top seat
  // is filled. A nickname at y 50 is stored as 48, and later calls write 48 again; subtracting
  // each time would let it sink to 46, 44 and so on.
  if (!main->bUpperPlayerSet) {
    const platform::Vector2 at = rect->anchoredPosition();
    main->upperPlayerGroupPos = {at.x, at.y - 2};
    main->bUpperPlayerSet = true;
  }
  rect->SetAnchoredPosition(main->upperPlayerGroupPos);
}

void MoveRegistered(const std::string& id, Vector3 to) {
  if (platform::GameObject* go = table::RegisteredObject(id)) go->transform()->SetPosition(to);
}

}  // namespace

// ---- Helpers ----------------------------------------------------------------------

int domino::PositionOf(int serial, const char* what) {
  // Both values come from the chair state, so a message handled before it gets -1 here rather than
  // a position computed from unset seat data.
  if (GameUtils::st_maxPlayer <= 0 || GameUtils::st_mySerial < 0) {
    platform::Log::Warning(std::string("domino: ") + what + " names serial " + std::to_string(serial) +
                           " before the room's seats are known; skipped");
    return -1;
  }
  // With two chairs every other serial maps to the top seat: a serial past
  // the room's chairs is checked here.
  const bool inRoom = serial >= 0 && serial < GameUtils::st_maxPlayer;
  // The conversion runs only for a serial inside the room. In a room of two, serial 3 would
  // otherwise land on the top seat and act on the wrong player; here it yields -1 and a warning.
  const int position = inRoom ? GameUtils::ConvertSerialToPosition(serial) : -1;
  if (position < 0 || position > 3)
    platform::Log::Warning(std::string("domino: ") + what + " names serial " + std::to_string(serial) +
                           ", which has no seat; skipped");
  return position >= 0 && position <= 3 ? position : -1;
}

// The fallback equals the value the time table gives for a key it never received, so callers get
// the same pace in both cases.
float domino::TimeOf(Domino::EM_TIME_37 key) {
  Domino_GameMain* main = Domino_GameMain::Instance();
  return main ? main->GetTime(key) : 0.5f;
}

int domino::SeatPosition(int serial, const char* what) {
  const int position = PositionOf(serial, what);
  // PositionOf has already logged the reason, so this return adds no second warning.
  if (position < 0) return -1;
  if (!Domino_PlayerPos::At(position)) {
    platform::Log::Warning(std::string("domino: ") + what + " names position " + std::to_string(position) +
                           ", which has no seat view; skipped");
    return -1;
  }
  return position;
}

GamePlayer* domino::PanelAt(int position) { return position < 0 ? nullptr : GamePlayer::Shown(position); }

// The seat must not be null, as it is used without a check; only the anchor and its transform may
// be missing.
platform::Vector3 domino::AnchorOf(const Domino_PlayerPos* seat) {
  const GameUserPosition* anchor = seat->userPos.get();
  if (anchor && anchor->userPos.get()) return anchor->userPos->position();
  return seat->transform()->position();
}

void domino::EnsureCount(const TimeContainer::Stack& stack, int needed, float time, const std::string& id) {
  // Counting starts from what the stack still holds, so only the shortfall is pushed: 5 left and 7
  // needed adds 2, while 7 or more left adds none.
  for (int i = stack.Count(); i < needed; ++i) stack.Push(TimeContainer(id, time, false));
}

int domino::RoomRule() {
  const auto& ok = cGlobalInfos::_g_pacIntoRoomOK_ID;
  return ok ? ok->nRULE1 : 0;
}

// ---- Domino_GameMain -------------------------------------------------------------

void Domino_GameMain::Start() {
  gStep = Domino::GAME_STEP_37_NEW::IS_STOP;
  IntoRoomInfoSet();
  StartCoroutine(PadwarningAlphaRoutine());
  // The button counts as changed when the stored colour is 0, the same mapping the colour switch
  // uses after a click.
  if (MenuButtonState* button = setColorButtonState.get())
    button->IsChanged = Config::getInt(CONFIGIDX::BONE_COLOR) == 0;
}

void Domino_GameMain::IntoRoomInfoSet() {
  const auto& ok = cGlobalInfos::_g_pacIntoRoomOK_ID;
  // Without the acknowledgement both fields keep their earlier values, the nickname included, even
  // if the profile is already there.
  if (!ok) return;
  nMySerial = ok->nSERIAL;
  if (const auto& me = cGlobalInfos::_g_pacMainMyInfo) szMyID = me->szNICK;
}

platform::Routine Domino_GameMain::PadwarningAlphaRoutine() {
  // The warning pads rise from 0 to 1 and fall back, a period of 2 s.
  while (true) {
    // The loop has no exit, so it is started once, from Start, and writes one static value that is
    // not tied to a single seat. With frames of 0.25 s the rise gives 0, 0.25, 0.5, 0.75; the full
    // 1 comes from the first frame of the fall.
    for (float f = 0; f < 1; f += platform::Time::deltaTime()) {
      Domino_PlayerPos::padWarningAlpha = f;
      co_await platform::NextFrame{};
    }
    for (float f = 0; f < 1; f += platform::Time::deltaTime()) {
      Domino_PlayerPos::padWarningAlpha = 1 - f;
      co_await platform::NextFrame{};
    }
  }
}

Domino_PlayerPos* Domino_GameMain::Player(int position) const {
  // Negative positions are refused before the cast to an unsigned index, which would turn -1 into
  // a huge number. A valid position can still return null when its seat was never set.
  if (position < 0 || position >= static_cast<int>(players.size())) return nullptr;
  return players[static_cast<std::size_t>(position)].get();
}

void Domino_GameMain::ClearAll() {
  // The actions go first, so that the views and bones reset below are not left to actions from the
  // round being cleared.
  Kelvane::ActionPlayer::AllClear();
  if (clearChoicePanel) clearChoicePanel();
  if (Domino_BoneBox* box = Domino_BoneBox::Get()) box->Clear();
  if (Domino_MyScore* score = Domino_MyScore::Get()) score->Clear();
  if (Domino_BoneCountSet* pile = Domino_BoneCountSet::Get()) pile->Clear();
  if (Domino_Board* board = Domino_Board::Instance()) board->Clear();
  if (Domino_Mission* mission = Registered<Domino_Mission>()) mission->Clear();
  // An active pad marks a seat in play, so seats with a hidden pad are passed over here.
  for (const auto& seat : players)
    if (Domino_PlayerPos* s = seat.get(); s && s->pad.get() && s->pad->gameObject()->activeSelf()) s->Clear();
  if (ResourcePool::Instance())
    for (Domino_Card* card : ActivePooled<Domino_Card>()) card->Back();
  StopWaitMessageAlphaPing();
}

void Domino_GameMain::DisplayWaitMessageAlphaPing(float waitTime) {
  TimeContainer tempWaitTime("tempWaitTime", waitTime, false);
  // The flag is raised before the image is looked up, so the choice step is held back even in a
  // scene without the wait image.
  bIsWaitPlaying = true;
  platform::CanvasGroup* group = waitImageAlpha.get();
  if (!group) return;
  // A repeated call ends the earlier fade first; otherwise two routines would write the same
  // alpha.
  if (waitRoutine_.running()) StopCoroutine(waitRoutine_);
  platform::Ref<Domino_GameMain> self(this);
  // The fade asks this predicate whether to go on. It holds a reference instead of a bare pointer,
  // so it answers false once the controller is gone or the flag is lowered.
  waitRoutine_ = CC::PingPongColor(group, 0.0f, 1.0f, waitTime, [self] {
    Domino_GameMain* m = self.get();
    return m && m->bIsWaitPlaying;
  });
}

// The coroutine is not stopped directly: lowering the flag makes its predicate answer false, and
// the alpha is set to 0 here so the notice disappears at once.
void Domino_GameMain::StopWaitMessageAlphaPing() {
  bIsWaitPlaying = false;
  if (platform::CanvasGroup* group = waitImageAlpha.get()) group->alpha = 0;
}

void Domino_GameMain::OnSetColorButtonClicked() {
  table::PlayEffect("E_CLICK", 1.0f);
  // Subtracting from 1 swaps the two stored values, 0 to 1 and 1 to 0.
  const int colour = 1 - Config::getInt(CONFIGIDX::BONE_COLOR);
  Config::setInt(CONFIGIDX::BONE_COLOR, colour);
  if (MenuButtonState* button = setColorButtonState.get()) {
    button->IsChanged = colour == 0;
    button->UpdateSet();
  }
  if (MenuManager* menu = Registered<MenuManager>()) menu->ButtonToggle();
  GameCardManager* faces = GameCardManager::Instance();
  const std::string back = faces ? faces->back : std::string();
  for (Domino_Card* card : ActivePooled<Domino_Card>()) {
    platform::SpriteRenderer* face = card->spr.get();
    // Bones showing their back are left alone, because setting the card sprite on them would turn
    // them face up; only visible faces are redrawn in the new colour.
    if (face && face->sprite != back) card->SetCardSprite();
  }
  if (choicePanelColorChanged) choicePanelColorChanged();
}

void Domino_GameMain::OnApplicationPause(bool paused) {
  // The time is noted only on the way out, so the pause callback for the return does not overwrite
  // it and shorten the measured absence.
  if (paused) focusTime = platform::Time::Now();
  // The return check in OnApplicationFocus needs this flag as well as the time; while the tracker
  // exists and can issue, the flag is not raised here.
  if (!PacketTracker::IsExistsAndEnableToIssue()) bPauseOn = true;
}

void Domino_GameMain::OnApplicationFocus(bool focused) {
  if (focused && bPauseOn && focusTime) {
    // Only a trip to the background longer than the limit drops the table.
    if (platform::Time::Now() - *focusTime > kBackgroundLimit) {
      platform::Log::Info("domino: back after more than 15 s in the background; the room connection ends");
      SubGameSocket::End();
      if (PacketManager* packets = PacketManager::Instance()) packets->DisconnectMsgOnoff(true);
    }
    // Both marks are cleared after either outcome, so a later focus event without a new pause does
    // not measure the old absence again.
    bPauseOn = false;
    focusTime.reset();
  }
  bFocusOn = true;
}

// ---- Domino_Step ------------------------------------------------------------------

void Domino_Step::Bind(Table& t) {
  using S = Domino::GAME_STEP_37_NEW;
  // Ties each step number to the method that handles it; a new step needs its own entry here as
  // well as a method.
  t.Step(static_cast<int>(S::IS_STOP), &Domino_Step::Stop);
  t.Step(static_cast<int>(S::IS_START_WAIT), &Domino_Step::StartWait);
  t.Step(static_cast<int>(S::IS_CHOICE_CARD), &Domino_Step::ChoiceCard);
  t.Step(static_cast<int>(S::IS_REG_BONE), &Domino_Step::RegisterBone);
}

void Domino_Step::Stop(float) {
  if (Domino_GameMain* main = Domino_GameMain::Instance()) main->ClearAll();
}

void Domino_Step::StartWait(float seconds) {
  // The logo does not depend on the controller, so it appears before the check that may end this
  // step early.
  if (Domino_TitleSparkle* logo = Registered<Domino_TitleSparkle>()) logo->LogoAppear(seconds);
  Domino_GameMain* main = Domino_GameMain::Instance();
  if (!main) return;
  main->StopWaitMessageAlphaPing();
  main->ClearAll();
}

void Domino_Step::ChoiceCard(float seconds) {
  Domino_GameMain* main = Domino_GameMain::Instance();
  // While the wait notice plays, the whole step is skipped: no timer starts, and the mid-join flag
  // below keeps its value.
  if (!main || main->bIsWaitPlaying) return;
  if (Domino_PlayerPos* own = main->Player(0); own && own->timer.get())
    own->StartCoroutine(own->timer->SetTimer(TimeContainer("CHOICESUN_TIMER", seconds, false)));
  // Reached even when the own seat or its timer is missing, so the flag drops once a choice step
  // has been accepted.
  main->bMidJoinForSunChoiceSkipping = false;
}

void Domino_Step::RegisterBone(float seconds) {
  if (Domino_GameMain* main = Domino_GameMain::Instance()) main->currentUserTotalTime = seconds;
}

// ---- Seats -------------------------------------------------------------------------

UserIn_Domino::UserIn_Domino(int idx, std::string nick, std::int64_t have, std::int64_t gab, std::string url,
                             int serial, bool isMale, int vip)
    : SeatArrival(idx, std::move(nick), have, gab, std::move(url), serial, isMale, vip), moveTime(1.0f) {}

platform::Routine UserIn_Domino::ActionRoutine() {
  GameUserPosition* anchor = GameUserPosition::At(_idx);
  GamePlayer* view = GamePlayer::Seat(InitData());
  if (_idx == 2) PlaceUpperGroup(view);
  // The pad is switched on before the anchor is checked, so the seat counts as in play, and
  // ClearAll reaches it, even when there is no place to slide to.
  if (Domino_PlayerPos* seat = Domino_PlayerPos::At(_idx); seat && seat->pad.get()) seat->pad->gameObject()->SetActive(true);
  if (!anchor || !anchor->userPos || !view) co_return;
  co_await CC::Move(view, anchor->userPos->position(), moveTime);
}

UserOut_Domino::UserOut_Domino(int idx) : moveTime(1.0f), _idx(idx) {}

platform::Routine UserOut_Domino::ActionRoutine() {
  GameUserPosition* anchor = GameUserPosition::At(_idx);
  GamePlayer* view = GamePlayer::Shown(_idx);
  if (!view) co_return;
  bool portraitHere = false;
  for (JackpotPortrait* mark : ActivePooled<JackpotPortrait>()) portraitHere = portraitHere || mark->roomIdx == _idx;
  // One portrait belonging to this seat is enough to clear the whole portrait pool, not just that
  // portrait.
  if (portraitHere) ResourcePool::ClearAll<JackpotPortrait>();
  // A player who sat down here meanwhile keeps the view (and the pad).
  const int idx = _idx;
  // The callback captures a copy of the index rather than the action, so it does not depend on the
  // action still being alive when the slide ends.
  co_await SlideOutAndClear(view, anchor ? anchor->hideUserPos.get() : nullptr, moveTime, [idx] {
    if (Domino_PlayerPos* seat = Domino_PlayerPos::At(idx); seat && seat->pad.get()) seat->pad->gameObject()->SetActive(false);
  });
}

void Domino_ChairState::Func() {
  if (auto pk = wire::TryRead<R_ID_CHAIRSTATE>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Domino_ChairState::Handle(const R_ID_CHAIRSTATE& pk) {
  // The number of chairs, empty ones included, sets the room size. It must be set before any
  // serial is converted, as must the own serial found in the loop below.
  GameUtils::SetMaxPlayer(static_cast<int>(pk.lCHAIRS.size()));
  for (const stCHAIR& chair : pk.lCHAIRS) {
    if (!table::IsOwnNick(chair.stUSER.szID)) continue;
    GameUtils::SetMySerial(chair.stUSER.nSERIAL);
    GameUtils::SetMySex(table::OwnSex());
    table::PlayVoice(std::string(table::OwnSex() == 0 ? "M" : "F") + "_GAMEIN", 1.0f);
    break;
  }
  Domino_GameMain* main = Domino_GameMain::Instance();
  // In a room of two the opponent sits at the top, position 2, so the side seats 1 and 3 are
  // hidden. This needs no own serial, unlike the pass below.
  if (main && pk.lCHAIRS.size() == 2)
    for (int hidden : {1, 3})
      if (Domino_PlayerPos* seat = main->Player(hidden); seat && seat->pad.get())
        seat->pad->gameObject()->SetActive(false);
  // A seat's pad shows only while a player sits there: a shown pad marks a
  // seat in play, and an empty chair shows nothing.
  if (main && GameUtils::st_mySerial >= 0) {
    std::array<bool, 4> seated{};
    for (const stCHAIR& chair : pk.lCHAIRS) {
      const int serial = chair.stUSER.nSERIAL;
      // Empty chairs and serials outside the room mark nothing, so a stray serial cannot light up
      // a pad.
      if (chair.nSTATE == 0 || serial < 0 || serial >= GameUtils::st_maxPlayer) continue;
      if (const int p = GameUtils::ConvertSerialToPosition(serial); p >= 0 && p < 4)
        seated[static_cast<std::size_t>(p)] = true;
    }
    // All four pads are written, off as well as on, so a repeated chair state also hides the pad
    // of a player who has left.
    for (int p = 0; p < 4; ++p)
      if (Domino_PlayerPos* seat = main->Player(p); seat && seat->pad.get())
        seat->pad->gameObject()->SetActive(seated[static_cast<std::size_t>(p)]);
  }

  for (const stCHAIR& chair : pk.lCHAIRS) {
    if (chair.nSTATE == 0) continue;
    const int position = domino::PositionOf(chair.stUSER.nSERIAL, "a chair of the chair state");
    if (position < 0) continue;
    GameUserPosition* anchor = GameUserPosition::At(position);
    if (!anchor) {
      platform::Log::Warning("domino: the chair state seats position " + std::to_string(position) +
                             ", which has no seat anchor; skipped");
      continue;
    }
    const GamePlayerInitData data = TableSeats::InitData(chair, position);
    // A repeated chair state refills the view already at the position.
    GamePlayer* view = GamePlayer::Shown(position);
    if (view) {
      view->OnPop(data);
    } else {
      view = ResourcePool::Pop<GamePlayer>(data);
    }
    // State 5 puts the view at the hidden anchor instead of the visible one. If the chosen anchor
    // is unset, the view stays where it is.
    platform::Transform* at = chair.nSTATE == 5 ? anchor->hideUserPos.get() : anchor->userPos.get();
    if (at) view->transform()->SetPosition(at->position());
    if (position == 2) PlaceUpperGroup(view);
    // The timer and effect objects follow the visible anchor even when the view itself was put at
    // the hidden one. For position 2 the names are PlayerTimerPos2 and PlayerUIEffPos2.
    if (platform::Transform* shown = anchor->userPos.get()) {
      MoveRegistered("PlayerTimerPos" + std::to_string(position), shown->position());
      MoveRegistered("PlayerUIEffPos" + std::to_string(position), shown->position());
    }
  }
}

void Domino_ChairMod::Func() {
  if (auto pk = wire::TryRead<R_ID_CHAIRMOD>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Domino_ChairMod::Handle(const R_ID_CHAIRMOD& pk) {
  const ChairChange change = TableSeats::ReadChairChange(pk, "domino: a chair change");
  if (change.kind == ChairChange::Kind::Leave) {
    // Arrival and departure at one position share the same action ID, which ties them together in
    // the action player. Any other kind of change plays nothing.
    Kelvane::ActionPlayer::Play(std::make_shared<UserOut_Domino>(change.position));
  } else if (change.kind == ChairChange::Kind::Arrive) {
    const GamePlayerInitData d = TableSeats::InitData(pk.stTO, change.position);
    Kelvane::ActionPlayer::Play(std::make_shared<UserIn_Domino>(change.position, d.nick, d.have, d.gab, d.phoroURL,
                                                                d.serial, d.isMale, d.vip));
  }
}

void Domino_CurrentSun::Func() { wire::TryRead<R_ID_CURRENTSUN>(SubGameSocket::m_bytebuffer); }

// ---- Domino_OptionTitle -----------------------------------------------------------------

const char* Domino_OptionTitle::OptionKey(int rule) {
  switch (rule) {
    case 2: return "INDO_DOMINO_OPTION_BLOCK";
    case 3: return "INDO_DOMINO_OPTION_MISSION";
    case 4: return "INDO_DOMINO_OPTION_PASSPAY";
    // Every other rule reads as draw, including the 0 that RoomRule returns when there is no
    // room-entry acknowledgement.
    default: return "INDO_DOMINO_OPTION_DRAW";
  }
}

void Domino_OptionTitle::Start() {
  const auto& ok = cGlobalInfos::_g_pacIntoRoomOK_ID;
  if (platform::Text* ante = anteText.get()) {
    const std::int64_t amount = ok ? ok->stANTE.ToInt64() : 0;
    ante->text = NumberUtil::ToStringWithKMB(amount, true, 3, true, false);
  }
  if (platform::Text* option = optionText.get()) {
    const std::string key = OptionKey(domino::RoomRule());
    // With no text lookup installed, the key itself is shown instead of a blank label.
    option->text = SceneLinks::GetText ? SceneLinks::GetText(key) : key;
  }
}
