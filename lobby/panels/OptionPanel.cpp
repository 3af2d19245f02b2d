/*
 * Builds the options window and moves settings between the stored configuration and its toggles.
 * Build creates the controls, Initialize loads the stored values into them, and OnDisable writes
 * the toggles back and sends the option change request. Sound, full screen, invitations, graphics
 * and language also act at once through their handlers, while push, message and photo choices are
 * read only when the window is disabled. The tab bar is a separate component on the same root that
 * shows one content view at a time.
 */
#include "lobby/panels/OptionPanel.h"

#include "account/LoginLayout.h"
#include "account/panels/PanelKit.h"
#include "comm/web/cWWWManager.h"
#include "core/ClientConfig.h"
#include "core/Config.h"
#include "core/JavaCallTest.h"
#include "core/cGlobalInfos.h"
#include "lobby/MainReq.h"
#include "lobby/main/HomeFrame.h"
#include "lobby/main/ProfilePicture.h"
#include "platform/engine/Chain.h"
#include "platform/engine/Log.h"
#include "platform/services/Device.h"
#include "platform/services/Prefs.h"
#include "platform/ui/Screen.h"
#include "shell/scene/ShellLinks.h"
#include "shell/screen/cScreenMgr.h"
#include "shell/sound/Sound.h"
#include "shell/text/StringTables.h"
#include "wire/lobby/LobbyLinks.h"

using namespace panelkit;
using platform::GameObject;
using platform::Toggle;
using platform::Vector2;

namespace {

constexpr const char* kPerformance = "Performance";

// Sets both halves without notifying, so that loading stored values does not run handlers such as
// OnFull or UpdatePerformance. A missing half is skipped.
void SetPair(Toggle* on, Toggle* off, bool value) {
  if (on) on->SetIsOnWithoutNotify(value);
  if (off) off->SetIsOnWithoutNotify(!value);
}
// A missing toggle counts as off and is therefore stored as 0.
int On(const Toggle* t) { return t && t->isOn() ? 1 : 0; }

void SetRenderHeight(int height) {
  if (cScreenMgr* screen = cScreenMgr::self.get()) screen->SetResulution(height);
}

// A "mailto:" link goes to the system's mail program only (the phone's, by
// the bridge, with the address and what follows it); a web page opens in the
// in-app web view on a phone and in the browser elsewhere; any other link is
// refused.
void OpenPage(const std::string& url) {
  if (url.empty()) return;
  const bool mobile = cGlobalInfos::IsPlatformMobile();
  if (platform::Device::IsMailLink(url)) {
    if (!mobile)
      platform::Device::OpenMail(url);
    else if (auto* bridge = JavaCallTest::Instance())
      bridge->JavaEMAIL(url.substr(std::string_view("mailto:").size()));
    // A mail link ends here even when there is no bridge to take it, so it never reaches the web
    // link check below.
    return;
  }
  if (!wire::MayOpenLink(url)) {
    platform::Log::Warning("The options window refused a link that is not http, https or mailto");
    return;
  }
  if (mobile) {
    if (auto* bridge = JavaCallTest::Instance()) bridge->JavaOpenWeb(url);
  } else {
    platform::Device::OpenURL(url);
  }
}

}  // namespace

// ---- Tab bar --------------------------------------------------------------------

void OptionPopupTab::Init() {
  // Lays out the tabs that are active and opens the notice tab. The first tab is forced active;
  // the others keep their state.
  if (!tabList.empty() && tabList[0]) tabList[0]->SetActive(true);
  int at = 0;
  for (GameObject* tab : tabList) {
    // Hidden tabs take no slot, so the row closes up: if the second of three is hidden, the third
    // gets 1 * tabDistance instead of 2 * tabDistance.
    if (!tab || !tab->activeSelf()) continue;
    if (auto* rect = tab->GetComponent<platform::RectTransform>())
      rect->SetAnchoredPosition(tabDistance * static_cast<float>(at));
    ++at;
  }
  OnContents(static_cast<int>(E_OPTIONPOPUP_TAB::NOTICE));
}

void OptionPopupTab::OnContents(int tab) {
  for (std::size_t i = 0; i < tabContentList.size(); ++i) Show(tabContentList[i], static_cast<int>(i) == tab);
  // The open tab's button is disabled, which leaves only the other tabs clickable. Buttons and
  // contents are matched by index.
  for (std::size_t i = 0; i < tabList.size(); ++i)
    if (auto* b = tabList[i] ? tabList[i]->GetComponent<platform::Button>() : nullptr)
      b->SetInteractable(static_cast<int>(i) != tab);
}

// ---- Window ---------------------------------------------------------------------

void PanelOption::Initialize(R_00_SHOW_OPTION01) {
  // A stored value of exactly 1 shows as on; anything else shows as off.
  SetPair(pushMsgOn, pushMsgOff, Config::getInt(CONFIGIDX::OPTION_PUSH) == 1);
  SetPair(photo3gOn, photo3gOff, Config::getInt(CONFIGIDX::OPTION_3GPHOTODOWN_CONFIRM) == 1);
  SetPair(messageOn, messageOff, Config::getInt(CONFIGIDX::OPTION_MESSAGE) == 1);
  SetPair(soundOn, soundOff, Config::getInt(CONFIGIDX::SOUND_EFF) == 1);
  SetPair(inviteOn, inviteOff, Config::getInt(CONFIGIDX::OPTION_INVITE_ACCEPT) == 1);
  // Without a stored preference the high graphics setting is shown.
  SetPair(gamespecHigh, gamespecLow, platform::Prefs::GetInt(kPerformance, 1) == 1);
  // Read from the screen itself rather than from the stored FULL_SCREEN value, so the pair shows
  // the mode really in use.
  SetPair(fullOn, fullOff, platform::Screen::fullScreen());
  if (version) version->text = cGlobalInfos::_g_strVersion;
  Show(objFull, !cGlobalInfos::IsPlatformMobile());

  // Any stored value other than 1 becomes 0, since ShowLanguage uses the number as an index into
  // the icons. The cleaned value is written back to both keys.
  const int language = Config::getInt(CONFIGIDX::LANGUAGE) == 1 ? 1 : 0;
  Config::setInt(CONFIGIDX::SOUND_AREA, language);
  Config::setInt(CONFIGIDX::LANGUAGE, language);
  ShowLanguage(language);

  // The password button is for basic logins. A flag of another login kind wins if several are set,
  // and with no flag set the button keeps the hidden state Build gave it.
  if (Config::getInt(CONFIGIDX::GOOGLELOGIN_BEFORE) == 1 || Config::getInt(CONFIGIDX::FACEBOOKLOGIN_BEFORE) == 1 ||
      Config::getInt(CONFIGIDX::GUESTLOGIN_BEFORE) == 1)
    Show(B_PWChange, false);
  else if (Config::getInt(CONFIGIDX::BASIC_LOGIN_BEFORE) == 1)
    Show(B_PWChange, true);
  // From here on OnDisable may save. Without this flag, a window disabled before loading would
  // overwrite the stored settings with the toggles' initial states.
  initialized_ = true;
}

void PanelOption::ShowLanguage(int language) {
  if (imgLanguage) imgLanguage->sprite = sprLanguageIcons[static_cast<std::size_t>(language)];
  if (l_Language) l_Language->text = language == 1 ? "B. INDONESIA" : "ENGLISH";
  // The string tables count languages from 1, the configuration from 0: stored 0 selects table 1,
  // stored 1 selects table 2.
  if (auto* strings = StringTableManager::Instance()) strings->ChangeLanguage(language + 1);
}

void PanelOption::OnDisable() {
  if (!initialized_) return;
  // Cleared first, so one Initialize leads to at most one save.
  initialized_ = false;
  Config::setInt(CONFIGIDX::OPTION_PUSH, On(pushMsgOn));
  Config::setInt(CONFIGIDX::OPTION_3GPHOTODOWN_CONFIRM, On(photo3gOn));
  Config::setInt(CONFIGIDX::OPTION_MESSAGE, On(messageOn));
  Config::setInt(CONFIGIDX::SOUND_EFF, On(soundOn));
  Config::setInt(CONFIGIDX::FULL_SCREEN, On(fullOn));
  platform::Prefs::SetInt(kPerformance, On(gamespecHigh));
  SetRenderHeight(On(gamespecHigh) ? 720 : 480);
  // The request is given no values, so it comes after all the settings have been stored.
  MainReq::OptionChange();
  if (auto* top = MainTopProfile::Instance()) top->UpdateProfile();
}

void PanelOption::UpdateSound(bool sound) {
  if (auto* s = Sound::Instance())
    s->AllSet(sound);
  else
    Config::setInt(CONFIGIDX::SOUND_EFF, sound ? 1 : 0);
}

void PanelOption::OnFull(bool bOn) {
  Config::setInt(CONFIGIDX::FULL_SCREEN, bOn ? 1 : 0);
  platform::Screen::SetFullScreen(bOn);
}

void PanelOption::OnInviteAccept(bool bOn) { Config::setInt(CONFIGIDX::OPTION_INVITE_ACCEPT, bOn ? 1 : 0); }

// The flag comes from the Low toggle: true means low graphics at height 480, false means high at
// 720.
void PanelOption::UpdatePerformance(bool pf2) {
  SetRenderHeight(pf2 ? 480 : 720);
  // The top bar's photo is drawn again at the new height.
  auto* top = MainTopProfile::Instance();
  platform::GameObject* photo = top && top->profileImage ? top->profileImage->gameObject() : nullptr;
  if (!photo) return;
  photo->SetActive(false);
  // The photo is switched back on after a short wait, by which time it may be gone; hence the
  // reference and the check inside the call.
  platform::Ref<platform::GameObject> held(photo);
  platform::StartChain(this).Wait(0.02f).Call([held] {
    if (auto* o = held.get()) o->SetActive(true);
  });
}

void PanelOption::OnLanguage() {
  // Switches between the two languages: 0 becomes 1, and any other value becomes 0. The choice is
  // stored and shown before the server request is sent.
  const int language = Config::getInt(CONFIGIDX::LANGUAGE) == 0 ? 1 : 0;
  Config::setInt(CONFIGIDX::SOUND_AREA, language);
  Config::setInt(CONFIGIDX::LANGUAGE, language);
  ShowLanguage(language);
  MainReq::ChangeLanguage();
}

void PanelOption::OnChangePassword() {
  if (auto* pm = PopupManager::Instance()) pm->Open("PWChange", std::string("REQ_CHANGE_PASSWORD"), false);
}

void PanelOption::OnLogout() {
  // Does nothing while no logout hook is set.
  if (ShellLinks::Logout) ShellLinks::Logout();
}

void PanelOption::OnEULA() { OpenPage(UrlOf(WEBURL::REQ_EULA)); }
void PanelOption::OnUrl(const std::string& url) { OpenPage(url); }

void PanelOption::OnClose() {
  if (auto* pm = PopupManager::Instance()) pm->Close();
}

// Creates the window with its three tabs and returns the root. Handlers capture the raw panel
// pointer, which belongs to the same root as the buttons. Values such as the version and language
// label stay blank until Initialize fills them.
GameObject* PanelOption::Build(platform::Transform* parent) {
  using namespace loginlayout;
  GameObject* root = PopupRoot(parent, kId, Vector2(1000, 660), "T_OPTION");
  auto* p = root->AddComponent<PanelOption>();
  p->helpUrl = ClientConfig::String("support.helpUrl").value_or("");
  p->customMail = ClientConfig::String("support.mail").value_or("");
  CloseButton(root, Vector2(465, 295), [p] { p->OnClose(); });

  auto* bar = root->AddComponent<OptionPopupTab>();
  GameObject* tabs = Node("Tabs", root, Vector2(660, 64), Vector2(-220, 205));
  const char* tabKeys[] = {"T_OPTION_NOTICE", "T_OPTION_GAME", "T_OPTION_INFO"};
  for (int i = 0; i < 3; ++i) {
    platform::Button* b = TextButton(tabs, std::string("Tab") + std::to_string(i), Vector2(210, 60), Vector2(0, 0),
                                     "btn_tab", tabKeys[i], [bar, i] { bar->ClickTab(i); });
    // Button and view are added together so that they share an index, which OnContents relies on.
    // The buttons all start at the same position and are spread out by OptionPopupTab::Init.
    bar->tabList.push_back(b->gameObject());
    bar->tabContentList.push_back(View(root, std::string("Contents") + std::to_string(i)));
  }

  // A row of an On/Off pair; each pair is one group.
  auto pair = [](GameObject* parent, const std::string& name, float y, const std::string& key, Toggle*& on, Toggle*& off,
                 std::function<void(bool)> onChange, const char* onKey = "T_ON", const char* offKey = "T_OFF") {
    GameObject* row = Node(name, parent, Vector2(860, 70), Vector2(0, y));
    Label(row, "Caption", Vector2(360, 60), Vector2(-240, 0), 26, key);
    auto* group = row->AddComponent<platform::ToggleGroup>();
    // Only the first toggle carries the handler. The group lets one toggle be on at a time, so
    // choosing the second turns the first off and the handler receives false.
    on = MakeToggle(row, "On", Vector2(80, 0), onKey, std::move(onChange));
    off = MakeToggle(row, "Off", Vector2(300, 0), offKey, nullptr);
    on->SetGroup(group);
    off->SetGroup(group);
    return row;
  };
  GameObject* notice = bar->tabContentList[0];
  pair(notice, "Push", 120, "T_OPTION_PUSH", p->pushMsgOn, p->pushMsgOff, nullptr);
  pair(notice, "Message", 30, "T_OPTION_MESSAGE", p->messageOn, p->messageOff, nullptr);
  pair(notice, "Invite", -60, "T_OPTION_INVITE", p->inviteOn, p->inviteOff, [p](bool on) { p->OnInviteAccept(on); });

  GameObject* game = bar->tabContentList[1];
  pair(game, "Sound", 120, "T_OPTION_SOUND", p->soundOn, p->soundOff, [p](bool on) { p->UpdateSound(on); });
  // The row is kept because Initialize hides it on mobile platforms.
  p->objFull = pair(game, "FullScreen", 30, "T_OPTION_FULLSCREEN", p->fullOn, p->fullOff, [p](bool on) { p->OnFull(on); });
  // Low takes the "on" place in this pair, so the handler receives true for low graphics, the
  // reverse of the stored preference, where 1 means high.
  pair(game, "GameSpec", -60, "T_OPTION_GRAPHICS", p->gamespecLow, p->gamespecHigh,
       [p](bool low) { p->UpdatePerformance(low); }, "T_OPTION_LOW", "T_OPTION_HIGH");
  pair(game, "Photo3G", -150, "T_OPTION_3G_PHOTO", p->photo3gOn, p->photo3gOff, nullptr);

  GameObject* info = bar->tabContentList[2];
  Label(info, "VersionCaption", Vector2(300, 50), Vector2(-250, 130), 26, "T_OPTION_VERSION");
  p->version = Label(info, "Version", Vector2(300, 50), Vector2(100, 130), 26, "");
  platform::Button* language = MakeButton(info, "ButtonLanguage", Vector2(320, 76), Vector2(-250, 40), "btn_gray",
                                          [p] { p->OnLanguage(); });
  p->imgLanguage = Picture(Node("Icon", language->gameObject(), Vector2(56, 56), Vector2(-110, 0)), p->sprLanguageIcons[0]);
  p->l_Language = Label(language->gameObject(), "Label", Vector2(220, 60), Vector2(30, 0), 26, "");
  p->B_PWChange = TextButton(info, "ButtonPWChange", Vector2(320, 76), Vector2(150, 40), "btn_gray", "T_CHANGE_PASSWORD",
                             [p] { p->OnChangePassword(); });
  p->B_PWChange->gameObject()->SetActive(false);
  TextButton(info, "ButtonEULA", Vector2(240, 70), Vector2(-280, -60), "btn_gray", "T_OPTION_TERMS", [p] { p->OnEULA(); });
  TextButton(info, "ButtonHelp", Vector2(240, 70), Vector2(0, -60), "btn_gray", "T_OPTION_HELP",
             [p] { p->OnUrl(p->helpUrl); });
  TextButton(info, "ButtonMail", Vector2(240, 70), Vector2(280, -60), "btn_gray", "T_OPTION_MAIL",
             [p] { p->OnCustomMail(p->customMail); });
  TextButton(info, "ButtonLogout", Vector2(300, 76), Vector2(0, -170), "btn_red", "T_LOGOUT", [p] { p->OnLogout(); });
  return root;
}
