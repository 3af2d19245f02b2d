/*
 * Builds the legacy table's view and passes the game's display orders on to the parts that carry
 * them out. Most calls look up a seat's PlayerInfo, or a singleton such as the timer, the card
 * arranger or the ceremony panel, and do nothing when it is not there. The view itself keeps the
 * buttons, the turn banner, the rule marks, the saved level and money of each seat, and two guards
 * for delayed work: photo tickets and fade handles. Build makes the widgets, Start hides the ones
 * that wait for an order, and ResetContents brings the table back to its empty state.
 */
#include "legacy_darez/view/VaruGameMain.h"

#include "comm/web/ImageCaches.h"
#include "core/Config.h"
#include "core/DBManager.h"
#include "core/TimeContainer.h"
#include "dispatch/tracker/PacketTracker.h"
#include "legacy_darez/lobby_panels/LegacySceneLoop.h"
#include "legacy_darez/media/SOUND.h"
#include "legacy_darez/media/ScreenSet.h"
#include "legacy_darez/scene/LegacyText.h"
#include "legacy_darez/scene/gPTBuffer.h"
#include "legacy_darez/view/AniTickMgr.h"
#include "legacy_darez/view/PlayerInfo.h"
#include "legacy_darez/view/TableEffects.h"
#include "legacy_darez/view/TimerMgr0.h"
#include "legacy_darez/view/ViewBuild.h"
#include "platform/engine/Random.h"
#include "shell/tween/CC.h"

using platform::GameObject;
using platform::Transform;
using platform::Vector3;
using namespace legacyview;

namespace {

// The same four seats, 0 to 3, that the per-seat arrays are indexed with.
bool SeatOk(int player) { return player >= 0 && player <= 3; }

// Accepts null, so callers can pass a reference's get() without testing it.
void Activate(GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

GameObject* Button(const std::string& name, Transform* parent, Vector3 at, const std::string& sprite, int w, int h,
                   std::function<void()> onClick) {
  GameObject* go = MakeSprite(name, parent, at, sprite, w, h, 40)->gameObject();
  // The collider takes the sprite's own width and height, so the whole picture answers to a click.
  go->AddComponent<platform::BoxCollider>()->size = Vector3(static_cast<float>(w), static_cast<float>(h), 1);
  go->AddComponent<platform::WidgetButton>()->onClick.Add(std::move(onClick));
  return go;
}

}  // namespace

// The widgets are created under a new root and stored in the component's fields, which Start,
// running later, relies on to set the label and hide them.
VaruGameMain* VaruGameMain::Build(Transform* parent) {
  platform::BuildScope scope;
  GameObject* root = GameObject::Create("VaruGameMain", parent);
  root->AddComponent<platform::WidgetPanel>()->depth = 30;
  auto* v = root->AddComponent<VaruGameMain>();
  Transform* t = root->transform();
  // The handler captures nothing and looks up the scene loop at the moment of the click; with no
  // loop running the click has no effect.
  v->mBtnGStart = Button("BtnGStart", t, Vector3(80, 0, -3), "btn_start", 180, 64, [] {
    if (ILegacySceneLoop* loop = ILegacySceneLoop::current) loop->OnClickGameStart();
  });
  MakeLabel("Label", v->mBtnGStart->transform(), Vector3(0, 0, 0), 41, 24);
  // Both buttons below hang under this holder, so SetOKButtonExtendMode moves the two together by
  // shifting one object. Its z of -2 is the value that function returns to in the normal layout.
  GameObject* holder = GameObject::Create("panSetOKBtn", t);
  holder->transform()->SetLocalPosition(Vector3(0, 0, -2));
  v->panSetOKBtn = holder;
  v->mBtnSetOK = Button("BtnSetOK", holder->transform(), Vector3(390, -20, 0), "btn_setok", 130, 60, [] {
    if (ILegacySceneLoop* loop = ILegacySceneLoop::current) loop->OnClickCardSet();
  });
  // Its text is the room bar's to set.
  MakeLabel("Label", v->mBtnSetOK->transform(), Vector3(0, 0, 0), 41, 24);
  v->mBtnAuto = Button("BtnAuto", holder->transform(), Vector3(390, 50, 0), "btn_auto", 130, 60, [] {});
  v->mSprTurnLevel = MakeSprite("TurnLevel", t, Vector3(80, 200, -8), "Turn1_en", 220, 70, 45);
  GameObject* rule = GameObject::Create("RuleCheck", t);
  // The three rule marks are placed relative to this object, and hiding it hides them together.
  // Their places here equal the normal layout of RuleCheckerExtendMode.
  rule->transform()->SetLocalPosition(Vector3(-140, -10, 0));
  v->mRuleCheck = rule;
  v->m_RuleSet1 = MakeSprite("RuleSet1", rule->transform(), Vector3(0, -200, 0), "OX0", 40, 40, 35);
  v->m_RuleSet2 = MakeSprite("RuleSet2", rule->transform(), Vector3(0, -100, 0), "OX0", 40, 40, 35);
  v->m_RuleSet3 = MakeSprite("RuleSet3", rule->transform(), Vector3(0, 0, 0), "OX0", 40, 40, 35);
  return v;
}

// From here on other code can reach the view, either by its class or through the ILegacyTableView
// interface.
void VaruGameMain::Awake() {
  Instance = this;
  ILegacyTableView::current = this;
  savePlayerLevel.fill(0);
  savePlayerMoney.fill(0);
}

void VaruGameMain::OnDestroy() {
  // Each pointer is cleared only if it still names this view; a newer view that has already taken
  // over keeps its registration.
  if (Instance.get() == this) Instance.reset();
  if (ILegacyTableView::current == this) ILegacyTableView::current = nullptr;
}

void VaruGameMain::Start() {
  if (GameObject* b = mBtnGStart.get())
    if (auto* label = b->GetComponentInChildren<platform::WidgetLabel>(true))
      label->text = GTEXT::get(GTEXTIDX::T_B_START).value_or("");
  Show(mSprTurnLevel.get(), false);
  Activate(mBtnGStart.get(), false);
  Activate(mBtnSetOK.get(), false);
  Activate(mBtnAuto.get(), false);
  Activate(mRuleCheck.get(), false);
}

// Callers test the result for null before using it. SetPlayerAvata and ShowDisconnect also index
// photoTicket_ with no range test of their own, so they depend on null coming back for a number
// that is no seat.
PlayerInfo* VaruGameMain::Seat(int player) { return PlayerInfo::OfSeat(player); }

// ---- lifecycle and buttons ----

void VaruGameMain::ResetContents() {
  ShowTurnLevel(false, 0);
  Activate(mBtnGStart.get(), false);
  Activate(mBtnSetOK.get(), false);
  Activate(mBtnAuto.get(), false);
  Activate(mRuleCheck.get(), false);
  for (int i = 0; i < 4; ++i)
    if (PlayerInfo* seat = Seat(i)) seat->ResetContents();
  // This stops the timer without a TimerEnd call to the scene: only a timer that runs out reports
  // its end.
  if (TimerMgr0* timer = TimerMgr0::Instance.get()) timer->ResetContents();
  if (ILegacyCardArranger* cards = ILegacyCardArranger::current) cards->ResetCards();
  Panel_Effect* effects = Panel_Effect::Instance.get();
  for (int i = 0; i < 4; ++i) {
    if (effects) {
      effects->EnablePokjuk();
      effects->EnableNStar();
      effects->EnableEFond();
      effects->EnableBoom();
    }
    savePlayerLevel[i] = 0;
    savePlayerMoney[i] = 0;
  }
  // Takes away the winner, hit-line and special-hand marks and cancels all-kill bursts still to
  // come.
  if (PCereTest* cere = PCereTest::Instance.get()) cere->Reset();
}

// Clears the loop's middle-join and reconnect flags, so that neither is carried over once this
// table has stopped.
void VaruGameMain::OnStop() {
  if (ILegacySceneLoop* loop = ILegacySceneLoop::current) {
    loop->set_middleJoin(false);
    loop->setbIsReconnect(false);
  }
}

void VaruGameMain::EnableGameStartButton(bool onOff) { Activate(mBtnGStart.get(), onOff); }
void VaruGameMain::EnableSetOKButton(bool onOff) { Activate(mBtnSetOK.get(), onOff); }

void VaruGameMain::SetOKButtonExtendMode(bool onOff) {
  if (GameObject* p = panSetOKBtn.get()) p->transform()->SetLocalPosition(Vector3(0, 0, onOff ? -42.0f : -2.0f));
}

void VaruGameMain::EnableAutoButton(bool) {}

// Picks the sprite by level and language: level 2 gives "Turn2" in Indonesian and "Turn2_en" in
// any other language. The clip is "TurnSet" up to level 3; above that a random draw chooses
// between the two final clips. Switching off ignores the level and clears the clip.
void VaruGameMain::ShowTurnLevel(bool onOff, int level) {
  auto* banner = mSprTurnLevel.get();
  if (!banner) return;
  if (onOff) {
    const std::string name = "Turn" + std::to_string(level);
    Name(banner, gPTBuffer::curLanguage == LANGUAGE::INDONESIA ? name : name + "_en");
  }
  banner->SetEnabled(onOff);
  if (!onOff) {
    turnLevelClip.clear();
    return;
  }
  if (level <= 3) turnLevelClip = "TurnSet";
  else turnLevelClip = platform::Random::Range(1, 100) > 49 ? "TurnFinal2" : "TurnFinal";
}

// ---- rule checker and enlarged layout ----

void VaruGameMain::EnableRuleChecker(bool onOff, bool set1_ox, bool set2_ox, bool set3_ox) {
  if (onOff) {
    if (auto* s = m_RuleSet1.get()) s->spriteName = set1_ox ? "OX0" : "OX1";
    if (auto* s = m_RuleSet2.get()) s->spriteName = set2_ox ? "OX0" : "OX1";
    if (auto* s = m_RuleSet3.get()) s->spriteName = set3_ox ? "OX0" : "OX1";
  } else if (ILegacyCardArranger* cards = ILegacyCardArranger::current) {
    cards->ResetJustColorCards();
  }
  Activate(mRuleCheck.get(), onOff);
}

// The marks stand 100 apart in the normal layout (-200, -100, 0) and 150 apart in the enlarged one
// (-200, -50, 100), where they also move left and forward in z.
void VaruGameMain::RuleCheckerExtendMode(bool onOff) {
  const float x = onOff ? -160.0f : 0.0f;
  const float z = onOff ? -21.0f : 0.0f;
  Place(m_RuleSet1.get(), Vector3(x, -200, z));
  Place(m_RuleSet2.get(), Vector3(x, onOff ? -50.0f : -100.0f, z));
  Place(m_RuleSet3.get(), Vector3(x, onOff ? 100.0f : 0.0f, z));
  const ILegacyCardArranger* cards = ILegacyCardArranger::current;
  // The own seat's rule-out state is set again from the arranger's current answer; with no
  // arranger it is switched off.
  SetRuleOut(0, cards && cards->isAllRuleFalse());
}

void VaruGameMain::SetRuleOut(int player, bool onOff) {
  if (PlayerInfo* seat = Seat(player)) seat->SetRuleOut(onOff);
}

void VaruGameMain::MainPlayerExtendMode(bool onOff) {
  // A repeated order for the same layout stops here, so the wall, cards and timer are not laid out
  // again.
  if (onOff == mainExtendMode) return;
  mainExtendMode = onOff;
  if (WallScreen* wall = WallScreen::Instance.get()) wall->SetupPlayScreen(onOff);
  SetOKButtonExtendMode(onOff);
  ILegacyCardArranger* cards = ILegacyCardArranger::current;
  if (cards) cards->MainPlayerExtendMode(onOff);
  // SetMode takes the normal layout as true, hence the negation. It also draws the bar full; a
  // running timer puts the elapsed share back at its next tick, as its curTime is not touched.
  if (TimerMgr0* timer = TimerMgr0::Instance.get()) timer->SetMode(!onOff);
  if (cards) cards->SetMyCardSprite();
  if (GameObject* chat = panChat.get())
    chat->transform()->SetLocalPosition(Vector3(216, -280, onOff ? -40.0f : -1.5f));
}

// ---- seat operations ----

void VaruGameMain::SetAniAllKill(int player, bool onOff) {
  PlayerInfo* seat = Seat(player);
  if (!seat) return;
  seat->EnableAniAllKill(onOff);
  if (PCereTest* cere = PCereTest::Instance.get()) cere->CeremonyAllKill(player);
}

// The own seat and the others take different paths. Seat 0 shows its special hand through the card
// arranger, while seats 1 to 3 use the seat's animation and the mark of PCereTest::EnableMaubinh.
// The score passed on is 0 when switching off or when there is no arranger.
void VaruGameMain::SetAniEJokbo(int player, bool onOff) {
  PlayerInfo* seat = Seat(player);
  if (!seat) return;
  ILegacyCardArranger* cards = ILegacyCardArranger::current;
  const uint32_t spJokbo = onOff && cards ? cards->GetSPJokboScore(player) : 0;
  if (player == 0) {
    // Only switching on runs the own display; switching off has nothing to stop.
    if (onOff && cards) cards->ResultSPResultAni(spJokbo);
    return;
  }
  seat->EnableAniEJokbo(onOff, static_cast<int>(spJokbo));
  if (PCereTest* cere = PCereTest::Instance.get()) cere->EnableMaubinh(player, onOff);
}

void VaruGameMain::SetAniTieWinLose(int player, bool onOff, int index) {
  if (PlayerInfo* seat = Seat(player)) seat->EnableTieWinLose(onOff, index);
}

void VaruGameMain::SetAniWinLoseScore(int player, bool onOff, int64_t score) {
  if (PlayerInfo* seat = Seat(player)) seat->EnableScore(onOff, score);
}

// Accepts 0 to 23. Values from 20 up also cancel a photo still loading, and 23 clears the
// exit-reserve mark as well, so that it does not stay on for whoever sits there next.
void VaruGameMain::SetPlayerAvata(int player, int index) {
  if (index > 23 || index < 0) return;
  PlayerInfo* seat = Seat(player);
  if (!seat) return;
  // A character picture takes the photo's place: a photo still on its way
  // for this seat is no longer shown.
  if (index >= 20) ++photoTicket_[player];
  seat->SetAvata(index);
  if (index == 23) SetPlayerExitReserveMark(player, false);
}

void VaruGameMain::SetPlayerExitReserveMark(int player, bool onOff) {
  if (PlayerInfo* seat = Seat(player)) seat->SetAvataExitReserveMark(onOff);
}

bool VaruGameMain::isPlayerExitReserveMark(int player) const {
  const PlayerInfo* seat = Seat(player);
  return seat && seat->isAvataExitReserveMark();
}

void VaruGameMain::SetHostMark(int player) {
  // A number that is no seat leaves the present host mark as it is; otherwise the loop would take
  // it from all four.
  if (!SeatOk(player)) return;
  for (int k = 0; k < 4; ++k)
    if (PlayerInfo* seat = Seat(k)) seat->SetHostMark(k == player);
}

void VaruGameMain::SetPlayerJokbo(int player, bool onOff, int index) {
  if (PlayerInfo* seat = Seat(player)) seat->EnableJokbo(onOff, index);
}

void VaruGameMain::SetPlayerStepBox(int player, bool onOff, int step) {
  if (PlayerInfo* seat = Seat(player)) seat->EnableStepBox(onOff, step);
}

void VaruGameMain::SetPlayerInviteButton(int player, bool onOff) {
  // Seat 0 is the user's own place, so it gets no invite button.
  if (player < 1) return;
  if (PlayerInfo* seat = Seat(player)) seat->EnableInviteButton(onOff);
}

void VaruGameMain::SetPlayerInviteButtonInteractable(int player, bool onOff) {
  if (player < 1) return;
  if (PlayerInfo* seat = Seat(player)) seat->EnableInviteButtonInteractable(onOff);
}

void VaruGameMain::ShowWaiting(int player, bool onOff) {
  if (PlayerInfo* seat = Seat(player)) seat->EnableWaiting(onOff);
}

void VaruGameMain::ShowDisconnect(int player, bool onOff) {
  PlayerInfo* seat = Seat(player);
  if (!seat) return;
  // The lost player's seat shows the empty-seat picture: their photo, if it
  // comes later, is not put back over it.
  if (onOff) ++photoTicket_[player];
  seat->EnableDisconnect(onOff);
}

void VaruGameMain::EnableAuto(int player, bool bOnOff) {
  if (player < 1) return;
  if (PlayerInfo* seat = Seat(player)) seat->EnableAuto(bOnOff);
}

void VaruGameMain::CheckVibrationOfRuleOut() {
  if (PlayerInfo* seat = Seat(0)) seat->CheckVibrationOfRuleOut();
}

void VaruGameMain::GoLobby() {
  if (WallScreen* wall = WallScreen::Instance.get()) wall->GoLobby();
}

// ---- seat data ----

void VaruGameMain::SetPlayerID(int player, const std::string& sID, int) {
  PlayerInfo* seat = Seat(player);
  if (!seat) return;
  if (auto* l = seat->mID.get()) l->text = sID;
  std::string icon;
  if (player == 0) {
    const std::string platformTag = gPTBuffer::GetPlatformString();
    const int facebook = Config::getInt(CONFIGIDX::FACEBOOKLOGIN_BEFORE);
    // Only the own seat gets a login icon. Android shows "i_phone" whatever the Facebook setting;
    // iOS shows "i_phone" at 0 and "i_facebook" at 1. In any other case where the setting is not 1
    // the name stays empty and the icon is hidden.
    if (platformTag == "ANDROID" || (platformTag == "IOS" && facebook == 0)) icon = "i_phone";
    else if (facebook == 1) icon = "i_facebook";
  }
  if (auto* s = seat->usIN_ICON.get()) {
    if (!icon.empty()) Name(s, icon);
    s->SetEnabled(!icon.empty());
  }
}

void VaruGameMain::SetPlayerLevel(int player, const std::string& szLevel, int exp) {
  if (player >= 4 || player < 0) return;
  PlayerInfo* seat = Seat(player);
  int level = 0;
  if (!szLevel.empty()) {
    try {
      // stoi throws on text with no leading number or with one too large for an int; the saved
      // level is then 0, while the label still shows the text as given. "12" saves 12 and shows
      // "Level 12".
      level = std::stoi(szLevel);
    } catch (...) {
      level = 0;
    }
  }
  // Saved before the seat is tested, so the value is kept even when there is no seat to show it.
  savePlayerLevel[player] = level;
  if (!seat) return;
  auto* label = seat->mLevel.get();
  const std::string text = szLevel.empty() ? "" : "Level " + szLevel;
  if (label) label->text = text;
  if (player == 0) {
    if (auto* bar = seat->ussLevelExp.get()) {
      // The extra 10 keeps the bar visible at zero experience: exp 0 gives a width of 10, exp 50
      // gives 60.
      if (!szLevel.empty()) bar->width = exp + 10;
      bar->SetEnabled(!szLevel.empty());
    }
  }
}

void VaruGameMain::SetPlayerMoney(int player, const std::string& szMoney, int64_t money) {
  if (player > 3 || player < 0) return;
  // An empty text means no money to show, and 0 is then saved whatever amount came with it.
  savePlayerMoney[player] = szMoney.empty() ? 0 : money;
  if (PlayerInfo* seat = Seat(player)) seat->SetUserInfoMoney(szMoney, money);
}

bool VaruGameMain::CheckPlayerIsInGame(int playerIndex) const {
  // A number outside the four seats counts as in the game, whereas a valid seat with no PlayerInfo
  // or an empty ID does not.
  if (!SeatOk(playerIndex)) return true;
  const PlayerInfo* seat = Seat(playerIndex);
  return seat && seat->mID && !seat->mID->text.empty();
}

void VaruGameMain::SetPlayerSetOK(int player, bool onOff) {
  if (!SeatOk(player)) return;
  // All seats' fades are started under this one id, so clearing it concerns every seat and not
  // just the player's; that is why the loop below goes through all four.
  TimeContainer::ContainClear(ALPHA_TIME_DELAY, false);
  // A cancelled fade would still put its end colour on the mark in its next
  // step, over the state set here: stop it now.
  for (int k = 0; k < 4; ++k) {
    if (PlayerInfo* s = Seat(k); s && s->mSetOK && setOkFades_[k]) s->mSetOK->StopCoroutine(setOkFades_[k]);
    setOkFades_[k] = {};
  }
  PlayerInfo* seat = Seat(player);
  if (!seat) return;
  auto* mark = seat->mSetOK.get();
  if (!mark) return;
  mark->SetEnabled(onOff);
  mark->SetAlpha(onOff ? 1.0f : 0.0f);
  if (player != 0) return;
  if (!onOff) {
    seat->setOKClip.clear();
    return;
  }
  const ILegacyCardArranger* cards = ILegacyCardArranger::current;
  // The category is the third byte of the score: 0x00070000 gives 7 and so "P0SetOK", 0x00060000
  // gives 6 and "P1SetOK". Without an arranger it is 0, which also leads to "P1SetOK".
  const uint32_t category = cards ? (cards->GetLastJokboScore(0) >> 16) & 0xFF : 0;
  seat->setOKClip = category > 6 ? "P0SetOK" : "P1SetOK";
}

// Fades the mark from its present colour to full or zero alpha, leaving its tint and its enabled
// flag alone. The handle is kept so that SetPlayerSetOK can stop the fade before it sets a state
// of its own.
void VaruGameMain::SetPlayerSetOKWithAlphaDelay(int player, bool onOff, float alphaDisappearTime) {
  if (!SeatOk(player)) return;
  PlayerInfo* seat = Seat(player);
  if (!seat || !seat->mSetOK) return;
  platform::WidgetSprite* mark = seat->mSetOK.get();
  const platform::Color from = mark->color;
  platform::Color to = from;
  to.a = onOff ? 1.0f : 0.0f;
  // The seat's earlier fade has to end first, or two coroutines would write the same colour in
  // turn.
  if (setOkFades_[player]) mark->StopCoroutine(setOkFades_[player]);
  setOkFades_[player] = CC::ColorTween(mark, from, to, TimeContainer(ALPHA_TIME_DELAY, alphaDisappearTime, false));
}

// ---- pictures ----

void VaruGameMain::SetPhotoAvatar(int player, const std::string& fname, bool, int man_woman) {
  LoadPhoto(player, fname, true, man_woman);
}

void VaruGameMain::SetDirectAvatar(int player, const std::string& fname, bool, int man_woman) {
  LoadPhoto(player, fname, true, man_woman);
}

// Shows a seat's photo once it has loaded, or the default picture when the name is empty, there is
// no cache or the load fails. The default is chosen now, from the ID the seat has at the time of
// the request, and travels with the callback.
void VaruGameMain::LoadPhoto(int player, const std::string& fname, bool withDefault, int sexFlag) {
  if (PacketTracker::IsExistsAndEnableToIssue() || !SeatOk(player)) return;
  PlayerInfo* seat = Seat(player);
  if (!seat) return;
  std::string fallback;
  if (withDefault) {
    const std::string nick = seat->mID ? seat->mID->text : std::string();
    if (DBManager* db = DBManager::Instance()) fallback = db->GetDefaultSprite(sexFlag != 0 ? 1 : 0, nick);
  }
  // Each request takes a new number and the callback checks it. If this request holds 5 and a
  // later photo, character picture or disconnect raises the seat's count to 6, the reply for 5 is
  // dropped, and so is its failure, which would otherwise put the default over the newer picture.
  const uint64_t ticket = ++photoTicket_[player];
  // The load may finish after the view is destroyed, so the callback holds a reference it can test
  // and not a bare this.
  platform::Ref<VaruGameMain> self(this);
  auto show = [self, player, ticket, fallback](const TexturePtr& texture) {
    VaruGameMain* view = self.get();
    if (!view || view->photoTicket_[player] != ticket) return;
    PlayerInfo* s = Seat(player);
    if (!s) return;
    // A seated player shows the photo or the default picture; the empty-seat
    // picture above them goes.
    s->SetAvata(0);
    if (auto* tex = s->mAvataTex.get()) {
      tex->mainTexture = texture;
      tex->SetEnabled(true);
    }
    if (auto* under = s->mAvataDefault.get()) {
      // Just one of the two is seen: with a texture the default sprite is emptied and disabled,
      // without one it shows the fallback, provided that has a name.
      under->spriteName = texture ? std::string() : fallback;
      under->SetEnabled(!texture && !fallback.empty());
    }
  };
  TavriImageCache* cache = TavriImageCache::Instance();
  if (fname.empty() || !cache) {
    show(nullptr);
    return;
  }
  cache->LoadTexture(
      fname, EPhotoType::Profile, [show](const TexturePtr& texture) { show(texture); }, [show] { show(nullptr); },
      true, false);
}

// ---- animation shortcuts ----

void VaruGameMain::AniObjectTypeA(GameObject* obj, int frame, float scale, float jX, float jY, float delay1,
                                  float delay2) {
  AniTickMgr* mgr = AniTickMgr::Instance.get();
  if (!mgr || !obj) return;
  const int64_t a = mgr->AddAniObject(obj, false);
  mgr->SetAniScale(a, frame, scale, AniTickCore::aniEx_OneTurn);
  mgr->EnableActiveTimerMode(a, true, AniTickCore::aniAutoDel, delay1);
  const int64_t b = mgr->AddAniObject(obj, false);
  mgr->SetAniMoveSeek(b, frame, jX, jY, AniTickCore::aniEx_OneTurn);
  mgr->EnableActiveTimerMode(b, true, AniTickCore::aniAutoDel, delay2);
}

void VaruGameMain::AniObjectTypeB(GameObject* obj, Vector3 initscale, Vector3 initpos, platform::Quaternion initrot) {
  AniTickMgr* mgr = AniTickMgr::Instance.get();
  if (!mgr || !obj) return;
  // Animations already on the object are removed before the pose is set, as they could go on
  // changing the scale, place and rotation given here.
  mgr->DelAniObject(obj);
  obj->transform()->SetLocalScale(initscale);
  obj->transform()->SetLocalPosition(initpos);
  obj->transform()->SetLocalRotation(initrot);
  const int64_t spin = mgr->AddAniObject(obj, false);
  mgr->SetAniRotation(spin, 20, 90);
  // The rotation starts without a delay, the move follows with a delay of 1 and the scale with 2.
  mgr->EnableActiveMode(spin, true, AniTickCore::aniAutoDel);
  const int64_t nudge = mgr->AddAniObject(obj, false);
  mgr->SetAniMoveSeek(nudge, 12, 20, 0, AniTickCore::aniEx_OneTurn);
  mgr->EnableActiveTimerMode(nudge, true, AniTickCore::aniAutoDel, 1);
  const int64_t pulse = mgr->AddAniObject(obj, false);
  mgr->SetAniScale(pulse, 12, 1.5f, AniTickCore::aniEx_OneTurn);
  mgr->EnableActiveTimerMode(pulse, true, AniTickCore::aniAutoDel, 2);
}

void VaruGameMain::PlaySound(int idx) {
  // S_CNT is the count and no sound itself; the test comes before the cast, so only an index below
  // it becomes a SOUNDIDX.
  if (idx < 0 || idx >= S_CNT) return;
  if (SOUND* sound = SOUND::Instance.get()) sound->play(static_cast<SOUNDIDX>(idx), 0.5f, false);
}

// Puts the special-hand mark on the own seat directly, which SetAniEJokbo does not do for seat 0.
// It stays until it is switched off or ResetContents clears the table; a second call meanwhile
// changes nothing.
void VaruGameMain::TestMyPlayerDragonStraight() {
  if (PCereTest* cere = PCereTest::Instance.get()) cere->EnableMaubinh(0, true);
}
