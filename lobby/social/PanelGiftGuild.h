#pragma once
// The gift box "Gift": the gold gifts and the guild-point gifts waiting for
// the player, one kind shown at a time, received one by one or all at once;
// it keeps the lobby's "Gift" badge in step with the unreceived counts.

#include <cstdint>
#include <optional>
#include <string>

#include "lobby/main/ProfilePicture.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "shell/list/ReuseScroller.h"
#include "shell/popup/PopupManager.h"
#include "wire/lobby/GiftMessages.h"
#include "wire/lobby/SuccessMessages.h"

namespace LobbyRenewal {

class ItemGiftGuild : public ReuseScroller::BaseCell<st00_GIFTDATA02> {
 public:
  platform::Ref<ProfilePicture> pic;
  platform::Ref<platform::Text> message, lbValue;
  platform::Ref<platform::RichTextLabel> lbNick;
  platform::Color goldColor{1.0f, 0.835f, 0.22f, 1};
  platform::Color pointColor{0.45f, 0.85f, 1.0f, 1};
  platform::Ref<platform::GameObject> receiveButton;
  st00_GIFTDATA02 _info;
  platform::Ref<platform::GameObject> goldButtonObj, pointButtonObj;
  platform::Ref<platform::GameObject> adminObject;

  void UpdateContent(const st00_GIFTDATA02& item) override;
  void OnClick();
  void OnFaceClick();

  // The nick line: the nick, three blanks and the purple "(dd . MM . yyyy)"
  // of a "yyyyMMdd" date (a date that does not read shows as received).
  static std::string NickLine(const std::string& nick, const std::string& date);
};

}  // namespace LobbyRenewal

class GiftGuildListController : public ReuseScroller::BaseController<st00_GIFTDATA02> {};

class PanelGiftGuild : public Popup<R_00_SHOW_GIFTBOX02> {
 public:
  static constexpr const char* kId = "Gift";
  static constexpr const char* kGold = "GOLD";
  static constexpr const char* kPoint = "POINT";

  platform::Ref<GiftGuildListController> giftListController;
  platform::Ref<platform::Button> acceptAll;
  platform::Ref<platform::GameObject> noListImage;
  platform::Ref<platform::GameObject> goldNew, pointNew;
  platform::Ref<platform::Button> bGoldTab, bPointTab;
  platform::Ref<platform::Text> lbGold, lbPoint;
  platform::Ref<platform::Text> lbHave;
  platform::Ref<platform::Text> lbGoldTab;
  int goldlistCount = -1;
  platform::Ref<platform::Text> lbPointTab;
  int pointlistCount = -1;
  platform::Color pointColor{0.45f, 0.85f, 1.0f, 1};
  platform::Color goldColor{1.0f, 0.835f, 0.22f, 1};
  platform::Color inactiveTabFontColor{0.55f, 0.55f, 0.6f, 1};
  std::string goldSprite = "i_gold", pointSprite = "i_guild_point";
  platform::Ref<platform::Image> valueImage;
  platform::Ref<platform::Text> guide, noListGuide;
  std::string type = kGold;
  R_00_SHOW_GIFTBOX02 _info;

  PanelGiftGuild();
  void Initialize(R_00_SHOW_GIFTBOX02 info) override;
  void SetNoList();
  void SetupGold();
  void SetupPoint();
  void UpdateTabLabel();
  void Remove(int all, std::int64_t idx);
  void Receive(const R_00_SUCC_RECEIVEGIFT02& rec);
  void OnGoldTab();
  void OnPointTab();
  void OnAcceptAll();
  void OnClose() { PopupClose(); }

  static platform::GameObject* Build(platform::Transform* parent);

 private:
  // The shown cell of the gift, if any.
  LobbyRenewal::ItemGiftGuild* CellOf(std::int64_t idx) const;
  void ShowTitles(platform::Text* active, platform::Text* inactive);
};
