/*
 * Fills in the guide text, checks the nickname's length and hands it over with the chosen sex,
 * after storing the chosen language. The panel keeps a pointer to only one toggle of each pair, so
 * the second choice is read as the first one being off. OnOk only passes the choices on and does
 * not close the panel.
 */
#include "account/panels/NicknamePanel.h"

#include "account/LoginLayout.h"
#include "account/panels/PanelKit.h"
#include "core/Config.h"
#include "core/RichUtil.h"
#include "shell/effects/MonoFade.h"
#include "platform/engine/Chain.h"
#include "shell/text/StringTables.h"

using namespace panelkit;
using platform::GameObject;
using platform::Vector2;

void PanelNickNameSetter::Initialize(R_00_SHOW_NICKNAMESET01) {
  const std::string guide = STM::Get("SETNICKNAMEGUIDE");
  if (l_GuideMsg) l_GuideMsg->text = guide;
  // The same guide goes to both labels, but this one needs its BBCode converted first. It is the
  // visible one, since Build hides the plain label.
  if (l_GuideMsg_TMP) l_GuideMsg_TMP->SetText(RichUtil::ConvertBBCodeToHTML(guide));
  // The popup layer's dim goes first among its siblings once the open settles.
  platform::StartChain(this).Wait(0.1f).Call([] {
    auto* pm = PopupManager::Instance();
    if (MonoFade* fade = pm ? pm->fade() : nullptr) fade->transform()->SetAsFirstSibling();
  });
}

// Only the lower limit counts here: at 13 characters the button stays usable, and OnOk answers
// with the error ticker.
void PanelNickNameSetter::OnEdit() { Interactable(btnOk, Length(TextOf(nickInput)) >= kMinLength); }

void PanelNickNameSetter::OnOk() {
  const std::string nick = TextOf(nickInput);
  const std::size_t n = Length(nick);
  if (n < kMinLength || n > kMaxLength) {
    Ticker(STM::Get("SETNICK_ERR"), 4, true);
    return;
  }
  // Stored before the nickname is handed over, and only once the length is in range: 0 for
  // English, 1 otherwise.
  Config::setInt(CONFIGIDX::LANGUAGE, isEng && isEng->isOn() ? 0 : 1);
  if (AccountPanelLinks::SetNickname) AccountPanelLinks::SetNickname(isMan && isMan->isOn() ? 0 : 1, nick);
}

GameObject* PanelNickNameSetter::Build(platform::Transform* parent) {
  using namespace loginlayout;
  GameObject* root = PopupRoot(parent, kId, Vector2(820, 600), "T_NICKNAME_TITLE");
  auto* p = root->AddComponent<PanelNickNameSetter>();
  p->l_GuideMsg = Label(root, "Guide", Vector2(740, 100), Vector2(0, 170), 24, "");
  p->l_GuideMsg->gameObject()->SetActive(false);
  p->l_GuideMsg_TMP = Rich(root, "GuideRich", Vector2(740, 100), Vector2(0, 170), 24);
  p->nickInput = Field(root, "Nickname", Vector2(560, 80), Vector2(0, 60), "T_NICKNAME_INPUT", false,
                       [p](const std::string&) { p->OnEdit(); });
  // One above the maximum of 12, so a 13th character can be typed and OnOk refuses it with a
  // message instead of the name being cut off unnoticed.
  p->nickInput->SetCharacterLimit(static_cast<int>(kMaxLength) + 1);
  GameObject* sex = Node("Sex", root, Vector2(640, 60), Vector2(0, -40));
  auto* sexGroup = sex->AddComponent<platform::ToggleGroup>();
  p->isMan = MakeToggle(sex, "Male", Vector2(-160, 0), "T_MALE", nullptr);
  platform::Toggle* female = MakeToggle(sex, "Female", Vector2(160, 0), "T_FEMALE", nullptr);
  GameObject* language = Node("Language", root, Vector2(640, 60), Vector2(0, -110));
  auto* languageGroup = language->AddComponent<platform::ToggleGroup>();
  p->isEng = MakeToggle(language, "English", Vector2(-160, 0), "T_ENGLISH", nullptr);
  platform::Toggle* indonesian = MakeToggle(language, "Indonesian", Vector2(160, 0), "T_INDONESIAN", nullptr);
  for (auto [t, group] : {std::pair{p->isMan, sexGroup}, std::pair{female, sexGroup}, std::pair{p->isEng, languageGroup},
                          std::pair{indonesian, languageGroup}})
    t->SetGroup(group);
  // Both groups start with a choice made, so OnOk has an answer even if the player touches
  // neither.
  p->isMan->SetIsOnWithoutNotify(true);
  indonesian->SetIsOnWithoutNotify(true);
  p->btnOk = TextButton(root, "ButtonOk", Vector2(280, 90), Vector2(0, -220), "btn_yellow", "T_OK", [p] { p->OnOk(); });
  p->btnOk->SetInteractable(false);
  return root;
}
