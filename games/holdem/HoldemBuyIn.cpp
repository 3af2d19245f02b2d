/*
 * Runs the buy-in popup, the auto-play switch with its settings popup, and the sound and voice
 * options, and builds the scene objects for all of them. BuildHoldemBuyIn registers the popup
 * templates, whose builders connect each control to a method of its popup; Init then fills the
 * popup from a server message or from stored settings. The buy-in popup keeps an amount and a
 * percentage that the slider and the two end buttons change, and OnOk sends both or leads to the
 * shop. Auto-play choices and the voice are stored as toggle positions, so the order in which the
 * builders add toggles is part of the stored data and of the messages.
 */
#include "games/holdem/HoldemBuyIn.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "comm/socket/SubGameSocket.h"
#include "core/Config.h"
#include "core/NumberUtil.h"
#include "dispatch/SceneLinks.h"
#include "dispatch/cSocketProcess.h"
#include "games/holdem/HoldemSendPK.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/services/Prefs.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "shell/sound/Sound.h"
#include "shell/ui/UiBuild.h"
#include "table/CommonHandlers.h"
#include "table/Common_SendPk.h"
#include "table/TableScene.h"
#include "table/TableSupport.h"

namespace Holdem_UGUI {

namespace {

using platform::GameObject;

std::string Text(const std::string& key) { return SceneLinks::Text(key); }

// Empty entries are skipped, and -1 means that no toggle is on. Callers must handle -1 before
// using the result as an index.
int ActiveIndex(const std::vector<platform::Ref<platform::Toggle>>& toggles) {
  for (std::size_t i = 0; i < toggles.size(); ++i)
    if (toggles[i] && toggles[i]->isOn()) return static_cast<int>(i);
  return -1;
}

// The index comes from stored preferences and may not fit the toggles present, so a bad one is
// logged and the current choice stays.
void SwitchOn(const std::vector<platform::Ref<platform::Toggle>>& toggles, int index, const char* what) {
  if (index < 0 || static_cast<std::size_t>(index) >= toggles.size() || !toggles[static_cast<std::size_t>(index)]) {
    platform::Log::Warning(std::string("holdem: the stored ") + what + " position " + std::to_string(index) +
                           " has no toggle; left as it is");
    return;
  }
  toggles[static_cast<std::size_t>(index)]->SetIsOn(true);
}

void Pressable(const platform::Ref<platform::Button>& b, bool on) {
  if (platform::Button* button = b.get()) button->SetInteractable(on);
}

// The press handler holds a Ref to the owner, so a press that finds no owner does nothing.
template <class T, class F>
platform::Button* Bound(const std::string& name, GameObject* parent, const ui::Rect& r, const std::string& sprite,
                        T* owner, F f) {
  auto* button = ui::ButtonNode(name, parent, r, sprite);
  platform::Ref<T> self(owner);
  button->onClick.Add([self, f] {
    if (T* o = self.get()) f(o);
  });
  return button;
}

}  // namespace

// ---- Buy-in popup -------------------------------------------------------------------

void HoldemBuyinInfo::Init(const R_38_BUYININFO& info) {
  // The message and the flag must be set before the slider moves: its listener runs OnSlide, which
  // reads the bounds from _info and returns early while the flag is unset.
  _info = info;
  initialised_ = true;
  const std::int64_t money = info.stMONEY.ToInt64();
  const std::int64_t low = info.stMIN_BUYIN.ToInt64();
  const std::int64_t high = info.stMAX_BUYIN.ToInt64();
  if (platform::Text* gold = myGold.get()) gold->text = NumberUtil::ToNumberString(money);
  if (platform::Toggle* toggle = autoToggle.get()) toggle->SetIsOn(info.nAUTOBUYIN == 1);
  // Percentages run from 2 to 100 and the slider from 0 to 1, so 2 gives 0, 51 gives 49 / 98 = 0.5
  // and 100 gives 1. A percentage outside that range is clamped to an end.
  const float v = std::clamp(static_cast<float>(info.nBUYIN_PER - 2) / 98.0f, 0.0f, 1.0f);
  // This can run OnSlide, which cuts the percentage to a whole number and rounds the amount to
  // hundreds. Both are therefore set again below, and must stay after this call.
  if (platform::Slider* s = slider.get()) s->SetValue(v);
  // The percentage chosen last time is what OK sends back.
  _currentPer = info.nBUYIN_PER;
  // Here the amount is not rounded to hundreds: bounds of 1000 and 10000 at 0.5 give 5500.
  _current = Bounded(static_cast<std::int64_t>(static_cast<double>(low) + static_cast<double>(high - low) * v));
  ShowCurrent();
}

// The share is cut down to a whole percentage, so 0.5 gives 49 + 2 = 51, and 100 is reached only
// at the very top.
void HoldemBuyinInfo::OnSlide(float t) {
  if (!initialised_) return;
  _currentPer = static_cast<int>(t * 98.0f) + 2;
  // Worked back from the whole percentage and not from t, so that the amount and the percentage
  // sent with it belong together.
  const double v = static_cast<double>(_currentPer - 2) / 98.0;
  // Counting in hundreds makes the amount a multiple of 100. With bounds of 1050 and 10000, 51
  // percent gives 10 + 90 * 0.5 = 55, so 5500; 2 percent gives 1000, which Bounded lifts to 1050.
  const double low = static_cast<double>(_info.stMIN_BUYIN.ToInt64() / 100);
  const double high = static_cast<double>(_info.stMAX_BUYIN.ToInt64() / 100);
  _current = Bounded(static_cast<std::int64_t>(low + (high - low) * v) * 100);
  ShowCurrent();
}

std::int64_t HoldemBuyinInfo::Bounded(std::int64_t amount) const {
  // The table takes nothing outside its bounds: a whole multiple of 100 below
  // the minimum, or a rounding past the maximum, would be refused or buy more
  // than the table allows.
  const std::int64_t low = _info.stMIN_BUYIN.ToInt64();
  const std::int64_t high = _info.stMAX_BUYIN.ToInt64();
  // std::clamp needs its bounds in order, so with a minimum above the maximum the amount passes
  // unchanged.
  return low <= high ? std::clamp(amount, low, high) : amount;
}

// OnSlide is also called directly, so the amount is refreshed when the slider already stands at 0.
// Running it twice gives the same result.
void HoldemBuyinInfo::OnMin() {
  if (platform::Slider* s = slider.get()) s->SetValue(0);
  OnSlide(0);
}

void HoldemBuyinInfo::OnMax() {
  const std::int64_t money = _info.stMONEY.ToInt64();
  const std::int64_t low = _info.stMIN_BUYIN.ToInt64();
  const std::int64_t high = _info.stMAX_BUYIN.ToInt64();
  // A player who cannot cover the maximum gets the share of the range that the money reaches. With
  // bounds of 1000 and 10000 and 5555 in hand, the slider goes to about 0.506, OnSlide gives 51
  // percent and 5500, and the amount is then raised to the full 5555. With less than the minimum
  // the share is 0, the minimum stays chosen and the button offers to buy.
  if (money < high) {
    // Equal bounds would divide by zero, so they take 0.
    const float at = high > low ? std::clamp(static_cast<float>(money - low) / static_cast<float>(high - low), 0.0f, 1.0f)
                                : 0.0f;
    platform::Slider* s = slider.get();
    // Setting a value the slider already has may bring no change event, so OnSlide is then called
    // directly; the same call covers a missing slider.
    if (s && s->value() != at)
      s->SetValue(at);
    else
      OnSlide(at);
    // All the gold, when it reaches the table's minimum: what the label shows is what OK sends.
    if (money >= low) _current = Bounded(money);
    ShowCurrent();
    return;
  }
  platform::Slider* s = slider.get();
  if (s && s->value() != 1)
    s->SetValue(1);
  else
    OnSlide(1);
}

// Uses the same comparison as OnOk, so the label tells what the press will do. An amount equal to
// the money still counts as affordable.
void HoldemBuyinInfo::ShowCurrent() {
  if (platform::Text* gold = buyinGold.get()) gold->text = NumberUtil::ToNumberString(_current);
  if (platform::Text* label = ok.get()) label->text = Text(_current > _info.stMONEY.ToInt64() ? "T_BUY" : "T_OK");
}

void HoldemBuyinInfo::OnOk() {
  if (_current > _info.stMONEY.ToInt64()) {
    // The shop opens in the lobby, at the next login to the main server.
    cSocketProcess::_bBookReqShop = true;
    // While the game socket is active, the server is asked to let the player out and the lobby is
    // not loaded here; the wish for the shop is also left on the Common_OtherPlayerLeft object, if
    // there is one. Without the socket the lobby is loaded directly, provided that link is set.
    if (SubGameSocket::isActive) {
      Common_SendPk::Req_ID_OUTTOSESSIONROOM();
      if (Common_OtherPlayerLeft* left = platform::FindObjectOfType<Common_OtherPlayerLeft>(true)) left->openShop = true;
    } else if (SceneLinks::LoadLevel) {
      SceneLinks::LoadLevel("Lobby", nullptr);
    }
  } else {
    // A missing toggle counts as no automatic buy-in.
    const bool again = autoToggle && autoToggle->isOn();
    HoldemSendPK::BuyinSet(_info.nSIT_NO, _current, _currentPer, again);
  }
  Close();
}

// ---- Auto-play switch ---------------------------------------------------------------

void HoldemAuto::OnOffButtonClick() { S_38_REQ_AUTOINFO{}.send(); }

// Stopping auto play asks first, and only the popup's OK sends the request, with 0 for off and the
// first keep and style codes. The switch itself does not change here; OnAuto does that.
void HoldemAuto::OnOnClick() {
  GameMessagePopupData data;
  data.title = Text("INDO_HOLDEM_AUTOCLOSE_TITLE");
  data.contents = Text("INDO_HOLDEM_AUTOCLOSE_MESSAGE");
  data.isYN = true;
  data.onOk = [] { HoldemSendPK::AutoSet(0, 41, 45); };
  GamePopupManager::Open<GameMessagePopup>(data, true);
}

// active holds the start control and deactive the stop control, so each is shown in the state
// opposite to its name.
void HoldemAuto::OnAuto(bool bAuto) {
  isAuto = bAuto;
  if (GameObject* on = active.get()) on->SetActive(!bAuto);
  if (GameObject* off = deactive.get()) off->SetActive(bAuto);
}

// ---- Auto-play settings -------------------------------------------------------------

void HoldemAutoPopup::Init(const R_38_AUTOINFO& info) {
  auto show = [this](std::size_t slot, const std::string& text) {
    if (slot < m_golds.size() && m_golds[slot]) m_golds[slot]->text = text;
  };
  // The codes 39 to 41 fill the first three labels with amounts, and 42 puts a fixed text in the
  // fourth. The order of the list does not matter, and other codes are ignored.
  for (const stBUTTONSET& button : info.lBTNS) {
    const std::string amount = table::ShortMoney(button.stMONEY.ToInt64(), true, false);
    switch (button.nINDEX) {
      case 39: show(0, amount); break;
      case 40: show(1, amount); break;
      case 41: show(2, amount); break;
      case 42: show(3, Text("INDO_HOLDEM_NOSTAND")); break;
      default: break;
    }
  }
  // With nothing stored, the last keep option and the first style are chosen, the same pair that
  // Ok falls back to.
  SwitchOn(buyInToggles, platform::Prefs::GetInt(_buyInKey, 3), "keep option");
  SwitchOn(styleToggles, platform::Prefs::GetInt(_styleKey, 0), "play style");
  // Must come after the style is switched on, because that change can run SetSytle, which writes
  // its own text to this label.
  if (platform::Text* guide = styleGuideText.get()) guide->text = Text("INDO_HOLDEM_AUTOSETTING_STYLE_SUB");
}

// Runs on every style toggle change, including the one going off. If no style is on at that moment
// the text stays, and the range check keeps the index inside the three guides.
void HoldemAutoPopup::SetSytle() {
  static const char* const kGuides[] = {"INDO_HOLDEM_AUTOSETTING_SYTLE_01", "INDO_HOLDEM_AUTOSETTING_SYTLE_02",
                                        "INDO_HOLDEM_AUTOSETTING_SYTLE_03"};
  const int at = ActiveIndex(styleToggles);
  if (at < 0 || at > 2) return;
  if (platform::Text* guide = styleGuideText.get()) guide->text = Text(kGuides[at]);
}

void HoldemAutoPopup::Ok() {
  int keep = ActiveIndex(buyInToggles);
  int chosen = ActiveIndex(styleToggles);
  if (keep < 0 || chosen < 0) {
    platform::Log::Warning("holdem: the auto-play settings have no option chosen; the first style and the last keep option are sent");
    if (keep < 0) keep = 3;
    if (chosen < 0) chosen = 0;
  }
  // Stored as positions and not as the codes sent, so that Init can switch the same toggles on
  // again.
  platform::Prefs::SetInt(_buyInKey, keep);
  platform::Prefs::SetInt(_styleKey, chosen);
  // The codes are the positions moved up by 41 and 45: the third keep option and the second style
  // send 43 and 46. Four keep options use 41 to 44, so a fifth would run into the style codes.
  HoldemSendPK::AutoSet(1, 41 + keep, 45 + chosen);
  Close();
}

// ---- Sound and voice options --------------------------------------------------------

void HoldemOption::Init() {
  // Only a stored 1 means on. The button for the setting already in force is made unpressable, so
  // just the other one of each pair can be pressed.
  const bool eff = Config::getInt(CONFIGIDX::SOUND_EFF) == 1;
  const bool voice = Config::getInt(CONFIGIDX::SOUND_VOICE) == 1;
  Pressable(soundOn, !eff);
  Pressable(soundOff, eff);
  Pressable(voiceOn, !voice);
  Pressable(voiceOff, voice);
  // The settings are also applied to the sound player, so that it agrees with the buttons shown.
  if (Sound* s = Sound::Instance()) {
    s->EffSet(eff);
    s->VoiceSet(voice);
  }
  // OnDisable stores -1 when no voice is chosen, so a negative value is possible here and leaves
  // the toggles as they are.
  const int stored = platform::Prefs::GetInt(kVoiceKey, 0);
  if (stored >= 0 && static_cast<std::size_t>(stored) < voiceToggles.size() && voiceToggles[static_cast<std::size_t>(stored)])
    voiceToggles[static_cast<std::size_t>(stored)]->SetIsOn(true);
}

// Stores the setting, swaps which button can be pressed and applies it at once, without waiting
// for the popup to close.
void HoldemOption::SoundSet(bool onoff) {
  Config::setInt(CONFIGIDX::SOUND_EFF, onoff ? 1 : 0);
  Pressable(soundOn, !onoff);
  Pressable(soundOff, onoff);
  if (Sound* s = Sound::Instance()) s->EffSet(onoff);
}

void HoldemOption::SetVoice(bool onoff) {
  Config::setInt(CONFIGIDX::SOUND_VOICE, onoff ? 1 : 0);
  Pressable(voiceOn, !onoff);
  Pressable(voiceOff, onoff);
  if (Sound* s = Sound::Instance()) s->VoiceSet(onoff);
}

// The voice toggles have no listener of their own: the choice is read, stored and sent when the
// popup is disabled, even if it has not changed.
void HoldemOption::OnDisable() {
  const int voice = ActiveIndex(voiceToggles);
  platform::Prefs::SetInt(kVoiceKey, voice);
  Common_SendPk::Req_ID_SETVOICE(voice);
}

// ---- Scene parts --------------------------------------------------------------------

namespace {

// Without a group the toggle switches on its own; with one it shares a single choice with the
// others in the group.
platform::Toggle* ToggleNode(const std::string& name, GameObject* parent, const ui::Rect& r,
                             platform::ToggleGroup* group) {
  platform::Image* box = ui::ImageNode(name, parent, r, "holdem_toggle");
  auto* toggle = box->gameObject()->AddComponent<platform::Toggle>();
  toggle->targetGraphic = box;
  platform::Image* mark = ui::ImageNode("Mark", box->gameObject(), ui::Fill(), "holdem_toggle_on");
  // The mark covers the whole box, so it must let presses through to the box, which is the
  // toggle's target.
  mark->raycastTarget = false;
  toggle->graphic = mark;
  if (group) toggle->SetGroup(group);
  return toggle;
}

platform::Template BuyinTemplate() {
  return platform::Template("HoldemBuyinInfo", [](platform::Transform* parent) {
    GameObject* root = ui::Node("HoldemBuyinInfo", table::ParentObject(parent), ui::At(0.5f, 0.5f, 0, 0, 620, 420));
    auto* popup = root->AddComponent<HoldemBuyinInfo>();
    ui::ImageNode("Back", root, ui::Fill(), "popup_bg");
    ui::TextNode("Title", root, ui::At(0.5f, 1, 0, -36, 400, 48), 30)->text = "Buy-in";
    popup->myGold = ui::TextNode("MyGold", root, ui::At(0.5f, 1, 0, -100, 400, 40), 24);
    popup->buyinGold = ui::TextNode("BuyinGold", root, ui::At(0.5f, 0.5f, 0, 40, 400, 48), 32);
    popup->minLabel = ui::TextNode("Min", root, ui::At(0, 0.5f, 80, -30, 120, 30), 18);
    popup->maxLabel = ui::TextNode("Max", root, ui::At(1, 0.5f, -80, -30, 120, 30), 18);
    // OnSlide and OnMax take the slider's value as a share from 0 to 1, so another range here
    // would give wrong percentages.
    auto* slider = ui::Node("Slider", root, ui::At(0.5f, 0.5f, 0, -10, 400, 30))->AddComponent<platform::Slider>();
    slider->BuildParts({"holdem_buyin_track", "holdem_buyin_fill", "holdem_buyin_handle", 30});
    popup->slider = slider;
    platform::Ref<HoldemBuyinInfo> self(popup);
    slider->onValueChanged.Add([self](float t) {
      if (HoldemBuyinInfo* p = self.get()) p->OnSlide(t);
    });
    Bound("MinButton", root, ui::At(0, 0.5f, 40, -10, 60, 40), "holdem_btn_min", popup, [](HoldemBuyinInfo* p) { p->OnMin(); });
    Bound("MaxButton", root, ui::At(1, 0.5f, -40, -10, 60, 40), "holdem_btn_max", popup, [](HoldemBuyinInfo* p) { p->OnMax(); });
    popup->autoToggle = ToggleNode("Auto", root, ui::At(0, 0, 80, 110, 40, 40), nullptr);
    ui::TextNode("AutoLabel", root, ui::At(0, 0, 200, 110, 180, 40), 20)->text = "Auto buy-in";
    auto* okButton = Bound("Ok", root, ui::At(0.5f, 0, 0, 50, 180, 60), "btn_ok", popup, [](HoldemBuyinInfo* p) { p->OnOk(); });
    popup->ok = ui::TextNode("Text", okButton->gameObject(), ui::Fill(), 24);
    Bound("Close", root, ui::At(1, 1, -30, -30, 48, 48), "btn_close", popup, [](HoldemBuyinInfo* p) { p->Close(); });
    return root;
  });
}

platform::Template AutoPopupTemplate() {
  return platform::Template("HoldemAutoPopup", [](platform::Transform* parent) {
    GameObject* root = ui::Node("HoldemAutoPopup", table::ParentObject(parent), ui::At(0.5f, 0.5f, 0, 0, 640, 460));
    auto* popup = root->AddComponent<HoldemAutoPopup>();
    ui::ImageNode("Back", root, ui::Fill(), "popup_bg");
    auto* keepGroup = ui::Node("BuyIn", root, ui::At(0.5f, 0.5f, 0, 90, 600, 80))->AddComponent<platform::ToggleGroup>();
    auto* styleGroup = ui::Node("Style", root, ui::At(0.5f, 0.5f, 0, -20, 600, 80))->AddComponent<platform::ToggleGroup>();
    popup->buyIn = keepGroup;
    popup->style = styleGroup;
    // k is the position that Ok stores and adds to 41, and also the label slot that Init fills, so
    // toggles and labels must be added together and in this order. The centres run from -225 to
    // 225 in steps of 150.
    for (int k = 0; k < 4; ++k) {
      const float x = -225.0f + 150.0f * static_cast<float>(k);
      popup->buyInToggles.emplace_back(ToggleNode("Keep" + std::to_string(k), keepGroup->gameObject(),
                                                  ui::At(0.5f, 0.5f, x - 50, 0, 40, 40), keepGroup));
      popup->m_golds.emplace_back(
          ui::TextNode("Gold" + std::to_string(k), keepGroup->gameObject(), ui::At(0.5f, 0.5f, x + 20, 0, 100, 40), 20));
    }
    platform::Ref<HoldemAutoPopup> self(popup);
    // Three styles, in the order of the guide texts in SetSytle and of the codes from 45 on.
    for (int k = 0; k < 3; ++k) {
      const float x = -200.0f + 200.0f * static_cast<float>(k);
      platform::Toggle* toggle =
          ToggleNode("Style" + std::to_string(k), styleGroup->gameObject(), ui::At(0.5f, 0.5f, x, 0, 40, 40), styleGroup);
      // The new state is ignored because SetSytle looks up which toggle is on.
      toggle->onValueChanged.Add([self](bool) {
        if (HoldemAutoPopup* p = self.get()) p->SetSytle();
      });
      popup->styleToggles.emplace_back(toggle);
    }
    popup->styleGuideText = ui::TextNode("Guide", root, ui::At(0.5f, 0.5f, 0, -100, 580, 60), 18);
    Bound("Ok", root, ui::At(0.5f, 0, 0, 50, 180, 60), "btn_ok", popup, [](HoldemAutoPopup* p) { p->Ok(); });
    Bound("Close", root, ui::At(1, 1, -30, -30, 48, 48), "btn_close", popup, [](HoldemAutoPopup* p) { p->Close(); });
    return root;
  });
}

platform::Template OptionTemplate() {
  return platform::Template("HoldemOption", [](platform::Transform* parent) {
    GameObject* root = ui::Node("HoldemOption", table::ParentObject(parent), ui::At(0.5f, 0.5f, 0, 0, 520, 400));
    auto* option = root->AddComponent<HoldemOption>();
    ui::ImageNode("Back", root, ui::Fill(), "popup_bg");
    option->soundOn = Bound("SoundOn", root, ui::At(0.5f, 0.5f, 60, 90, 100, 56), "btn_on", option, [](HoldemOption* o) { o->SoundSet(true); });
    option->soundOff = Bound("SoundOff", root, ui::At(0.5f, 0.5f, 170, 90, 100, 56), "btn_off", option, [](HoldemOption* o) { o->SoundSet(false); });
    option->voiceOn = Bound("VoiceOn", root, ui::At(0.5f, 0.5f, 60, 20, 100, 56), "btn_on", option, [](HoldemOption* o) { o->SetVoice(true); });
    option->voiceOff = Bound("VoiceOff", root, ui::At(0.5f, 0.5f, 170, 20, 100, 56), "btn_off", option, [](HoldemOption* o) { o->SetVoice(false); });
    auto* voices = ui::Node("Voices", root, ui::At(0.5f, 0.5f, 0, -70, 460, 60))->AddComponent<platform::ToggleGroup>();
    // k is the voice number that OnDisable stores and sends, so changing the order would change
    // what a stored choice means.
    for (int k = 0; k < 3; ++k)
      option->voiceToggles.emplace_back(ToggleNode("Voice" + std::to_string(k), voices->gameObject(),
                                                   ui::At(0.5f, 0.5f, -150.0f + 150.0f * static_cast<float>(k), 0, 40, 40),
                                                   voices));
    Bound("Close", root, ui::At(1, 1, -30, -30, 48, 48), "btn_close", option, [](HoldemOption* o) { o->Close(); });
    return root;
  });
}

}  // namespace

// Without a popup manager no template is registered, but the auto-play switch is still built.
void BuildHoldemBuyIn(TableScene& scene) {
  if (GamePopupManager* popups = scene.popupManager) {
    popups->AddTemplate<HoldemBuyinInfo>(BuyinTemplate());
    popups->AddTemplate<HoldemAutoPopup>(AutoPopupTemplate());
    popups->AddTemplate<HoldemOption>(OptionTemplate());
  }
  // The auto-play switch: its start control while auto play is off, its stop control while it is on.
  // Between the chat button and the bottom-left chair of the full table.
  GameObject* root = ui::Node("HoldemAuto", scene.canvas, ui::At(0, 0, 163, 40, 120, 64));
  auto* switcher = root->AddComponent<HoldemAuto>();
  switcher->id = "HoldemAuto";
  // Start and stop fill the same area, so only one of them may be shown at a time.
  auto* start = Bound("Start", root, ui::Fill(), "btn_auto_set", switcher, [](HoldemAuto* a) {
    table::PlayEffect("E_CLICK", 1.0f);
    a->OnOffButtonClick();
  });
  auto* stop = Bound("Stop", root, ui::Fill(), "btn_auto_release", switcher, [](HoldemAuto* a) {
    table::PlayEffect("E_CLICK", 1.0f);
    a->OnOnClick();
  });
  // The switch begins in the state for auto play off, until OnAuto says otherwise.
  stop->gameObject()->SetActive(false);
  switcher->active = start->gameObject();
  switcher->deactive = stop->gameObject();
}

}  // namespace Holdem_UGUI
