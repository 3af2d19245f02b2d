/*
 * Builds the room bar from code and keeps its labels and marks up to date. Build creates the
 * widgets and stores references to them, Awake publishes the bar as Instance, and Start fills in
 * the button names and the lock mark. After that the scene loop pushes title, ante, options and
 * mission through the setters. Each setter tests its widget reference first, so a bar with some
 * widgets absent still works. The two buttons act on the help and sound windows through those
 * windows' own Instance.
 */
#include "legacy_darez/scene/RoomInfo.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/cGlobalInfos.h"
#include "legacy_darez/lobby_panels/Panel_Menu.h"
#include "legacy_darez/lobby_panels/PanelParts.h"
#include "legacy_darez/scene/LegacyText.h"
#include "legacy_darez/scene/gPTBuffer.h"
#include "platform/engine/Time.h"
#include "wire/lobby/LoginMessages.h"

using platform::GameObject;
using platform::Transform;
using platform::Vector3;

namespace {

platform::WidgetLabel* Label(const char* name, Transform* parent, Vector3 at, int fontSize) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(at);
  auto* l = go->AddComponent<platform::WidgetLabel>();
  l->fontSize = fontSize;
  l->depth = 12;
  return l;
}

platform::WidgetSprite* Sprite(const char* name, Transform* parent, Vector3 at, const std::string& sprite) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(at);
  auto* s = go->AddComponent<platform::WidgetSprite>();
  s->atlas = "Darez1Table";
  s->spriteName = sprite;
  s->width = 24;
  s->height = 24;
  s->depth = 12;
  return s;
}

}  // namespace

RoomInfo* RoomInfo::Build(Transform* parent) {
  GameObject* root = GameObject::Create("RoomInfo", parent);
  root->transform()->SetLocalPosition(Vector3(-330, 300, -2));
  auto* info = root->AddComponent<RoomInfo>();
  Transform* t = root->transform();
  info->mTitle = Label("mTitle", t, Vector3(0, 0, 0), 18);
  info->mMoney = Label("mMoney", t, Vector3(0, -22, 0), 18);
  info->uMission = Label("uMission", t, Vector3(160, 0, 0), 18);
  for (int i = 0; i < 4; ++i) {
    // The four marks stand 26 units apart, at x 160, 186, 212 and 238, and take the sprites
    // i_option0 to i_option3.
    info->mOp[i] = Sprite("mOp", t, Vector3(160.0f + 26.0f * static_cast<float>(i), -22, 0), "i_option" + std::to_string(i));
    info->mOp[i]->gameObject()->SetActive(false);
  }
  info->goldMark = Sprite("goldMark", t, Vector3(-50, -22, 0), "i_gold");
  info->goldMark->gameObject()->SetActive(false);
  info->privateMark = Sprite("privateMark", t, Vector3(-50, 0, 0), "i_lock");
  info->privateMark->gameObject()->SetActive(false);
  info->usSignalLevel = Sprite("usSignalLevel", t, Vector3(560, 0, 0), "i_signal3");
  // A button with its name on it, filled in from the text tables at start.
  auto button = [t](const char* name, const std::array<float, 3>& at, const char* sprite, std::function<void()> onClick) {
    platform::WidgetSprite* s = legacy_panels::Sprite(name, t, Vector3(at[0], at[1], at[2]), sprite, 50, 24, 12);
    GameObject* go = legacy_panels::Tappable(s, std::move(onClick));
    Label("Label", go->transform(), Vector3(0, 0, -1), 14)->depth = 13;
    return go;
  };
  // The tap handlers hold a reference and not a bare pointer: they ask for the bar at the time of
  // the tap and do nothing when it yields none.
  platform::Ref<RoomInfo> self(info);
  info->btnSound = button("BtnSound", info->posBtnSound, "btn_sound", [self] {
    if (RoomInfo* bar = self.get()) bar->OnBtnSound();
  });
  info->btnHelp = button("BtnHelp", info->posBtnHelp, "btn_help", [self] {
    if (RoomInfo* bar = self.get()) bar->OnBtnHelp();
  });
  return info;
}

void RoomInfo::Awake() { Instance = this; }

void RoomInfo::OnDestroy() {
  // Cleared only while it still names this bar, so destroying an old bar does not unregister a
  // newer one.
  if (Instance.get() == this) Instance = nullptr;
}

void RoomInfo::Start() {
  // The label belongs to the table view and is tied to the bar while the scene is built, so it has
  // to be set before Start runs. An absent text leaves the label empty.
  if (auto* label = ulBtnSetOK.get()) label->text = GTEXT::get(GTEXTIDX::T_SET_OK).value_or("");
  const std::pair<GameObject*, std::string> names[] = {
      {btnSound.get(), GTEXT::get(GTEXTIDX::T_SOUND).value_or("")},
      {btnHelp.get(), LTEXTUI::get(LTEXTUIIDX::ROOM_B_HELP).value_or("")}};
  for (const auto& [button, text] : names)
    if (button)
      if (auto* label = button->GetComponentInChildren<platform::WidgetLabel>(true)) label->text = text;
  const auto& channel = cGlobalInfos::_g_pacGameChannel;
  // The lock shows when the joined channel carries a password; with no channel record it stays
  // hidden.
  SetPrivateRoom(channel && !channel->szPWD.empty());
}

void RoomInfo::SetRoomTitile(const std::string& title) {
  if (auto* l = mTitle.get()) l->text = title;
}

void RoomInfo::SetRoomAnte(int64_t score) {
  // The gold mark is built hidden, so it first appears once an ante is known.
  if (auto* g = goldMark.get()) {
    g->spriteName = "i_gold";
    g->gameObject()->SetActive(true);
  }
  if (auto* l = mMoney.get()) {
    l->color = platform::Color{1, 0.8f, 0, 1};
    l->text = gPTBuffer::GetMoneyString(score);
  }
}

void RoomInfo::EnableOption(int index, bool onOff) {
  if (index < 0 || index > 3) return;
  if (auto* s = mOp[index].get()) s->gameObject()->SetActive(onOff);
}

void RoomInfo::SetMissionTitle(const std::string& text) {
  if (auto* l = uMission.get()) l->text = text;
}

void RoomInfo::SetPrivateRoom(bool onOff) {
  if (auto* s = privateMark.get()) s->gameObject()->SetActive(onOff);
}

void RoomInfo::SetSignalLevel(int level) {
  signalLevel_ = std::clamp(level, 0, 3);
  if (auto* s = usSignalLevel.get()) s->spriteName = "i_signal" + std::to_string(signalLevel_);
}

bool RoomInfo::isGameTimeOver() const {
  if (cutNowTime == 0) return false;
  const double elapsed = platform::Time::realtimeSinceStartup() - cutTimeStartTick;
  // The elapsed time is floored and the limit itself still counts as in time: with a limit of 60,
  // 60.9 seconds give 60 - 60 = 0, not over, and 61 seconds give -1, over.
  return cutNowTime - static_cast<int>(std::floor(elapsed)) < 0;
}

void RoomInfo::OnBtnHelp() {
  if (Panel_Help* help = Panel_Help::Instance.get()) help->EnableWindow(!help->isEnable());
}

void RoomInfo::OnBtnSound() {
  if (Panel_SoundOption* sound = Panel_SoundOption::Instance.get()) sound->EnableWindow(true);
}
