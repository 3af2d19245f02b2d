/*
 * Declares a scrollable list of account rows, the popup that holds it together with the fields for
 * a new ID and password, and a separate notice popup. A row carries an account's values and its
 * own labels, the list pairs rows with their gold for sorting, and the popup keeps the picked row
 * in selectItem. The notice popup shares no state with the others; it takes one flag from the
 * message it is opened with.
 */
#pragma once
// Recovering a Facebook-login account: "FindFacebookAccount" lists the
// accounts the web server knows for this device, links the picked one to a
// new ID and password and logs in with them; without accounts it offers two
// support contacts. "ConvertIDIndoNotice" leads a logged-in player to the
// account conversion forms.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/MonoSingleton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RichText.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "shell/popup/PopupManager.h"
#include "wire/lobby/RankingMessages.h"

class PopupFindFacebookAccount;

class FacebookIDItem : public platform::Behaviour {
 public:
  std::int64_t gold = 0;
  std::string facebookID;
  std::int32_t level = 0;
  std::string nickname;
  platform::Text* t_Gold = nullptr;
  platform::Text* t_Level = nullptr;
  platform::Text* t_Nickname = nullptr;

  void RenewalText();
  void OnClick();
};

class FacebookContactID : public platform::Behaviour {
 public:
  platform::RectTransform* contents = nullptr;
  platform::Template rowTemplate;
  platform::GameObject* emptyParents = nullptr;
  // Height plus spacing gives a step of 171 + 27 = 198 from one row to the next, so with the top
  // padding the first three rows begin at 7, 205 and 403.
  float topPadding = 7, itemHeight = 171, itemSpacing = 27;
  // The rows with their gold, in display order after sorting.
  std::vector<std::pair<platform::Ref<FacebookIDItem>, std::int64_t>> _itemDic;
  platform::ScrollRect* scrollRect = nullptr;

  // All four values arrive as strings, while a row stores gold and level as integers, so both need
  // converting before the row and its _itemDic entry can be filled.
  void Initialize(const std::string& facebookID, const std::string& nickname, const std::string& level,
                  const std::string& gold);
  void SortItem();
};

class PopupFindFacebookAccount : public MonoSingleton<PopupFindFacebookAccount> {
 public:
  static constexpr const char* kId = "FindFacebookAccount";
  platform::GameObject* defaultBG = nullptr;
  platform::GameObject* searchingID = nullptr;
  platform::GameObject* errorPad = nullptr;
  platform::GameObject* facebookWebPopup = nullptr;
  platform::GameObject* whatsAppWebPopup = nullptr;
  platform::GameObject* showAccountPad = nullptr;
  platform::GameObject* linkAccountPopup = nullptr;
  platform::GameObject* finallyCheckInfoPopup = nullptr;
  FacebookContactID* facebookContactID = nullptr;
  platform::Ref<FacebookIDItem> selectItem;
  platform::InputField* linkedID = nullptr;
  platform::InputField* linkedPW = nullptr;
  platform::InputField* linkedPWConfirm = nullptr;
  platform::InputField* linkedEmail = nullptr;
  platform::Text* ConfirmID = nullptr;
  platform::Text* ConfirmNickname = nullptr;
  platform::Text* ConfirmGold = nullptr;
  platform::Text* ConfirmEmail = nullptr;
  std::string id, pw;
  std::string allInOne;

  void OnEnable() override;
  void WebCallback();
  // Takes the success flag and then the reply body, the same shape as the reply handlers that
  // IDFindPanel.cpp passes to Get.
  void FacebookFindAccountRoutine(bool bSuccess, const std::string& strReturn);
  void ParseJsonArray(const std::string& text);
  void ListIsNull();
  void OnClickLinkAccount();
  int CheckInfo() const;
  void WebCallbackFacebookInfo();
  void ReturnJsonFacebookInfo(bool bSuccess, const std::string& strReturn);
  void DisAbleLinkAccountPopup();
  void DisAbleConfirmIDPopup();
  void ClearText();
  void ContactBtnFacebook(bool active);
  void ContactBtnWhatsApp(bool active);
  void GoToFacebookMessenger();
  void GoToWhatsApp();
  static void OpenURL(const std::string& url, bool isWhatsApp);
  void ClosePopup();
  static platform::GameObject* Build(platform::Transform* parent);
};

class FacebookConvertIndoPopup : public Popup<R_00_FBOOK_NOTICE> {
 public:
  static constexpr const char* kId = "ConvertIDIndoNotice";
  bool isWhatsappUser = false;

  // Only an nCONFIRM of exactly 1 marks a WhatsApp user; 0, 2 or another value leaves the flag
  // false.
  void Initialize(R_00_FBOOK_NOTICE info) override { isWhatsappUser = info.nCONFIRM == 1; }
  void OpenConvertPopup();
  static platform::GameObject* Build(platform::Transform* parent);
};
