#include "account/panels/FacebookFindPanels.h"

#include <algorithm>
#include <charconv>

#include "account/LoginAllInOne.h"
#include "account/LoginLayout.h"
#include "account/panels/AccountForm.h"
#include "account/panels/PanelKit.h"
#include "core/ClientConfig.h"
#include "core/JavaCallTest.h"
#include "core/NumberUtil.h"
#include "platform/services/Device.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RichText.h"
#include "shell/text/StringTables.h"

using namespace panelkit;
using platform::GameObject;
using platform::Vector2;

namespace {
std::int64_t ToInt64(const std::string& text) {
  std::int64_t v = 0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  return v;
}
}  // namespace

// ---- Rows ---------------------------------------------------------------------

void FacebookIDItem::RenewalText() {
  if (t_Gold) t_Gold->text = NumberUtil::ToNumberString(gold);
  if (t_Level) t_Level->text = std::to_string(level);
  // The login screens' labels read rich text: a nick shows exactly as written.
  if (t_Nickname) t_Nickname->text = platform::RichLiteral(nickname);
}

void FacebookIDItem::OnClick() {
  auto* popup = PopupFindFacebookAccount::Instance();
  if (!popup) return;
  popup->selectItem = this;
  Show(popup->linkAccountPopup, true);
}

void FacebookContactID::Initialize(const std::string& facebookID, const std::string& nickname, const std::string& level,
                                   const std::string& gold) {
  if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
  GameObject* row = platform::Instantiate(rowTemplate, emptyParents ? emptyParents->transform() : transform());
  auto* item = row ? row->GetComponent<FacebookIDItem>() : nullptr;
  if (!item) return;
  item->facebookID = facebookID;
  item->nickname = nickname;
  item->level = static_cast<std::int32_t>(ToInt64(level));
  item->gold = ToInt64(gold);
  item->RenewalText();
  _itemDic.emplace_back(item, item->gold);
  if (contents) {
    const float n = static_cast<float>(_itemDic.size());
    contents->SetSizeDelta(Vector2(contents->sizeDelta().x, topPadding + itemHeight * n + itemSpacing * n));
  }
}

void FacebookContactID::SortItem() {
  std::stable_sort(_itemDic.begin(), _itemDic.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  for (auto& [row, gold] : _itemDic) {
    if (FacebookIDItem* item = row.get(); item && contents) {
      item->transform()->SetParent(contents, false);
      item->transform()->SetAsLastSibling();
    }
  }
}

// ---- Popup --------------------------------------------------------------------

void PopupFindFacebookAccount::OnEnable() { WebCallback(); }

void PopupFindFacebookAccount::WebCallback() {
  const std::string url =
      UrlOf(WEBURL::REQ_FACEBOOK_FIND_ACCOUNT) + "?accuniqid=" + Q(platform::Device::deviceUniqueIdentifier());
  platform::Ref<PopupFindFacebookAccount> self(this);
  StartCoroutine(cWWWManager::StartDownloadURL(url, DelegateSetWWW{}, [self](bool ok, const std::string& text) {
    if (auto* me = self.get()) me->FacebookFindAccountRoutine(ok, text);
  }));
}

void PopupFindFacebookAccount::FacebookFindAccountRoutine(bool bSuccess, const std::string& strReturn) {
  if (bSuccess && strReturn.find("jsonrtn0") != std::string::npos) {
    ParseJsonArray(strReturn);
    Show(defaultBG, false);
    Show(searchingID, false);
    Show(showAccountPad, true);
    return;
  }
  Show(searchingID, false);
  Show(errorPad, true);
  ListIsNull();
}

void PopupFindFacebookAccount::ParseJsonArray(const std::string& text) {
  auto object = JsonObject(text);
  if (!object || !facebookContactID) return;
  auto list = object->find("list");
  if (list == object->end() || !list->is_array()) return;
  for (const auto& element : *list) {
    if (!element.is_object()) continue;
    auto values = platform::JsonValuesInOrder(element);
    if (values.size() < 4) continue;
    facebookContactID->Initialize(values[0].value_or(""), values[1].value_or(""), values[2].value_or(""),
                                  values[3].value_or(""));
  }
  facebookContactID->SortItem();
}

void PopupFindFacebookAccount::ListIsNull() {
  auto* login = LoginAllInOne::Instance();
  if (!login) return;
  if (auto object = JsonObject(login->bypassInfo))
    if (auto url = platform::JsonMemberText(*object, "questurl1")) allInOne = *url;
}

int PopupFindFacebookAccount::CheckInfo() const {
  return AccountForm::Check(TextOf(linkedID), TextOf(linkedPW), TextOf(linkedPWConfirm), TextOf(linkedEmail));
}

void PopupFindFacebookAccount::OnClickLinkAccount() {
  if (int code = CheckInfo()) {
    Ticker(STM::Get(AccountForm::MessageKey(code)), 3);
    return;
  }
  id = TextOf(linkedID);
  pw = TextOf(linkedPW);
  FacebookIDItem* item = selectItem.get();
  if (ConfirmID) ConfirmID->text = id;
  if (ConfirmNickname) ConfirmNickname->text = item ? platform::RichLiteral(item->nickname) : "";
  if (ConfirmGold) ConfirmGold->text = item ? std::to_string(item->gold) : "";
  if (ConfirmEmail) ConfirmEmail->text = TextOf(linkedEmail);
  Show(linkAccountPopup, false);
  Show(finallyCheckInfoPopup, true);
}

void PopupFindFacebookAccount::WebCallbackFacebookInfo() {
  FacebookIDItem* item = selectItem.get();
  if (!item) return;
  // The server proves that the device may claim the account; the address
  // carries the new password and is never logged.
  const std::string url = UrlOf(WEBURL::REQ_FACEBOOK_FIND_CONFIRM) + Q(item->facebookID) + "&txtaccount=" + Q(id) +
                          "&txtuserpwd=" + Q(TextOf(linkedPWConfirm)) + "&txtemail=" + Q(TextOf(linkedEmail));
  platform::Ref<PopupFindFacebookAccount> self(this);
  StartCoroutine(cWWWManager::StartDownloadURL(url, DelegateSetWWW{}, [self](bool ok, const std::string& text) {
    if (auto* me = self.get()) me->ReturnJsonFacebookInfo(ok, text);
  }));
}

void PopupFindFacebookAccount::ReturnJsonFacebookInfo(bool bSuccess, const std::string& strReturn) {
  if (!bSuccess) return;
  auto object = JsonObject(strReturn);
  if (!object) return;
  auto code = Code(Member(*object, "jsonrtn0"));
  if (!code) return;
  if (*code != 0) {
    Ticker(Member(*object, "jsonrtn1"), 3);
    return;
  }
  if (auto* login = LoginAllInOne::Instance()) login->AccountLogin(TextOf(linkedID), TextOf(linkedPW));
}

void PopupFindFacebookAccount::DisAbleLinkAccountPopup() {
  Show(linkAccountPopup, false);
  ClearText();
}
void PopupFindFacebookAccount::DisAbleConfirmIDPopup() {
  Show(finallyCheckInfoPopup, false);
  ClearText();
}

void PopupFindFacebookAccount::ClearText() {
  id.clear();
  pw.clear();
  selectItem.reset();
  for (auto* f : {linkedID, linkedPW, linkedPWConfirm, linkedEmail})
    if (f) f->SetTextWithoutNotify("");
  for (auto* t : {ConfirmID, ConfirmNickname, ConfirmGold, ConfirmEmail})
    if (t) t->text.clear();
}

void PopupFindFacebookAccount::ContactBtnFacebook(bool active) { Show(facebookWebPopup, active); }
void PopupFindFacebookAccount::ContactBtnWhatsApp(bool active) { Show(whatsAppWebPopup, active); }

void PopupFindFacebookAccount::GoToFacebookMessenger() {
  Show(facebookWebPopup, false);
  OpenURL(allInOne, false);
}

void PopupFindFacebookAccount::GoToWhatsApp() {
  Show(whatsAppWebPopup, false);
  OpenURL(ClientConfig::String("support.whatsappChat").value_or(""), true);
}

void PopupFindFacebookAccount::OpenURL(const std::string& url, bool isWhatsApp) {
  OpenLink(url, [isWhatsApp](const std::string& link) {
    auto* bridge = JavaCallTest::Instance();
    if (!bridge) return;
    if (isWhatsApp)
      bridge->JavaWhatsapp(link);
    else
      bridge->JavaMessenger(link);
  });
}

void PopupFindFacebookAccount::ClosePopup() {
  if (auto* pm = PopupManager::Instance()) pm->Close("");
}

GameObject* PopupFindFacebookAccount::Build(platform::Transform* parent) {
  using namespace loginlayout;
  GameObject* root = PopupRoot(parent, kId, Vector2(1000, 640), "T_FIND_FACEBOOK_ACCOUNT");
  auto* p = root->AddComponent<PopupFindFacebookAccount>();
  CloseButton(root, Vector2(465, 285), [p] { p->ClosePopup(); });

  p->defaultBG = View(root, "DefaultBG");
  Label(p->defaultBG, "Guide", Vector2(860, 80), Vector2(0, 150), 26, "T_FIND_FACEBOOK_GUIDE");
  p->searchingID = Node("Searching", p->defaultBG, Vector2(400, 80), Vector2(0, 0));
  Picture(p->searchingID, "loading_spinner");
  Label(p->searchingID, "Label", Vector2(400, 40), Vector2(0, -60), 24, "T_SEARCHING");

  p->errorPad = View(root, "ErrorPad");
  Label(p->errorPad, "Message", Vector2(860, 120), Vector2(0, 80), 26, "T_FIND_FACEBOOK_NOT_FOUND");
  TextButton(p->errorPad, "ButtonMessenger", Vector2(300, 90), Vector2(-170, -120), "btn_blue", "T_CONTACT_MESSENGER",
             [p] { p->ContactBtnFacebook(true); });
  TextButton(p->errorPad, "ButtonWhatsapp", Vector2(300, 90), Vector2(170, -120), "btn_green", "T_CONTACT_WHATSAPP",
             [p] { p->ContactBtnWhatsApp(true); });
  p->errorPad->SetActive(false);

  p->showAccountPad = View(root, "AccountList");
  GameObject* view = Node("Scroll", p->showAccountPad, Vector2(900, 460), Vector2(0, -30));
  Picture(view, "list_bg");
  p->facebookContactID = view->AddComponent<FacebookContactID>();
  p->facebookContactID->scrollRect = view->AddComponent<platform::ScrollRect>();
  GameObject* content = Node("Contents", view, Vector2(880, 0), Vector2(0, 0), Vector2(0.5f, 1));
  auto* layout = content->AddComponent<platform::VerticalLayoutGroup>();
  layout->padding.top = 7;
  layout->spacing = 27;
  layout->childForceExpandHeight = false;
  p->facebookContactID->contents = content->GetComponent<platform::RectTransform>();
  p->facebookContactID->scrollRect->content = p->facebookContactID->contents;
  p->facebookContactID->emptyParents = Node("Unsorted", view, Vector2(0, 0));
  p->facebookContactID->rowTemplate = platform::Template("FacebookIDItem", [](platform::Transform* at) {
    GameObject* row = Node("FacebookIDItem", at ? at->gameObject() : nullptr, Vector2(860, 171));
    Picture(row, "list_row_bg");
    auto* item = row->AddComponent<FacebookIDItem>();
    item->t_Nickname = Label(row, "Nickname", Vector2(360, 50), Vector2(-200, 30), 28, "");
    item->t_Level = Label(row, "Level", Vector2(160, 50), Vector2(-200, -30), 24, "");
    item->t_Gold = Label(row, "Gold", Vector2(300, 50), Vector2(180, 0), 28, "", platform::Color(1, 0.84f, 0.2f, 1));
    auto* button = row->AddComponent<platform::Button>();
    button->onClick.Add([item] { item->OnClick(); });
    return row;
  });
  p->showAccountPad->SetActive(false);

  p->linkAccountPopup = Node("LinkAccount", root, Vector2(820, 560));
  Picture(p->linkAccountPopup, "popup_bg");
  p->linkedID = Field(p->linkAccountPopup, "ID", Vector2(560, 70), Vector2(0, 170), "T_LOGIN_INPUT_ID", false, nullptr);
  p->linkedPW = Field(p->linkAccountPopup, "Password", Vector2(560, 70), Vector2(0, 85), "T_LOGIN_INPUT_PW", true, nullptr);
  p->linkedPWConfirm = Field(p->linkAccountPopup, "PasswordConfirm", Vector2(560, 70), Vector2(0, 0),
                             "T_LOGIN_INPUT_PW_CONFIRM", true, nullptr);
  p->linkedEmail = Field(p->linkAccountPopup, "Email", Vector2(560, 70), Vector2(0, -85), "T_LOGIN_INPUT_EMAIL", false, nullptr);
  TextButton(p->linkAccountPopup, "ButtonOk", Vector2(260, 84), Vector2(140, -200), "btn_yellow", "T_OK",
             [p] { p->OnClickLinkAccount(); });
  TextButton(p->linkAccountPopup, "ButtonCancel", Vector2(260, 84), Vector2(-140, -200), "btn_gray", "T_CANCEL",
             [p] { p->DisAbleLinkAccountPopup(); });
  p->linkAccountPopup->SetActive(false);

  p->finallyCheckInfoPopup = Node("ConfirmInfo", root, Vector2(820, 520));
  Picture(p->finallyCheckInfoPopup, "popup_bg");
  const char* captions[] = {"T_ID", "T_NICKNAME", "T_GOLD", "T_EMAIL"};
  platform::Text** labels[] = {&p->ConfirmID, &p->ConfirmNickname, &p->ConfirmGold, &p->ConfirmEmail};
  for (int i = 0; i < 4; ++i) {
    const float y = 160.0f - 70.0f * static_cast<float>(i);
    Label(p->finallyCheckInfoPopup, std::string("Caption") + std::to_string(i), Vector2(220, 50), Vector2(-250, y), 26,
          captions[i]);
    *labels[i] = Label(p->finallyCheckInfoPopup, std::string("Value") + std::to_string(i), Vector2(460, 50),
                       Vector2(110, y), 26, "", platform::Color(1, 0.87f, 0, 1));
  }
  TextButton(p->finallyCheckInfoPopup, "ButtonOk", Vector2(260, 84), Vector2(140, -180), "btn_yellow", "T_OK",
             [p] { p->WebCallbackFacebookInfo(); });
  TextButton(p->finallyCheckInfoPopup, "ButtonCancel", Vector2(260, 84), Vector2(-140, -180), "btn_gray", "T_CANCEL",
             [p] { p->DisAbleConfirmIDPopup(); });
  p->finallyCheckInfoPopup->SetActive(false);

  p->facebookWebPopup = Node("MessengerContact", root, Vector2(700, 360));
  Picture(p->facebookWebPopup, "popup_bg");
  Label(p->facebookWebPopup, "Message", Vector2(620, 120), Vector2(0, 60), 26, "T_CONTACT_MESSENGER_GUIDE");
  TextButton(p->facebookWebPopup, "ButtonGo", Vector2(260, 84), Vector2(0, -100), "btn_blue", "T_OK",
             [p] { p->GoToFacebookMessenger(); });
  CloseButton(p->facebookWebPopup, Vector2(315, 145), [p] { p->ContactBtnFacebook(false); });
  p->facebookWebPopup->SetActive(false);

  p->whatsAppWebPopup = Node("WhatsappContact", root, Vector2(700, 360));
  Picture(p->whatsAppWebPopup, "popup_bg");
  Label(p->whatsAppWebPopup, "Message", Vector2(620, 120), Vector2(0, 60), 26, "T_CONTACT_WHATSAPP_GUIDE");
  TextButton(p->whatsAppWebPopup, "ButtonGo", Vector2(260, 84), Vector2(0, -100), "btn_green", "T_OK",
             [p] { p->GoToWhatsApp(); });
  CloseButton(p->whatsAppWebPopup, Vector2(315, 145), [p] { p->ContactBtnWhatsApp(false); });
  p->whatsAppWebPopup->SetActive(false);
  return root;
}

// ---- Conversion notice --------------------------------------------------------

void FacebookConvertIndoPopup::OpenConvertPopup() {
  if (auto* pm = PopupManager::Instance()) pm->Open(isWhatsappUser ? "ConvertEnterInfo" : "ConvertEnterInfo_Whatsapp", 1);
}

GameObject* FacebookConvertIndoPopup::Build(platform::Transform* parent) {
  GameObject* root = PopupRoot(parent, kId, Vector2(800, 480), "T_CONVERT_ID_TITLE");
  auto* p = root->AddComponent<FacebookConvertIndoPopup>();
  loginlayout::Label(root, "Message", Vector2(720, 200), Vector2(0, 40), 26, "T_CONVERT_ID_NOTICE");
  TextButton(root, "ButtonConvert", Vector2(300, 90), Vector2(0, -160), "btn_yellow", "T_CONVERT_ID",
             [p] { p->OpenConvertPopup(); });
  CloseButton(root, Vector2(365, 205), [p] { p->PopupClose(); });
  return root;
}
