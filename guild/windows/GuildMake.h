#pragma once
// Making and buying a guild: the goods window (also the extension window),
// the buy selector with its store purchase and web payment routines, the make
// form and the icon choice.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "guild/protocol/GuildMessages.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "shell/popup/PopupManager.h"

namespace Guild {

// Guild names take letters a to z and A to Z only.
struct GuildNameValidator {
  // ch when it is a letter, else 0 (refused).
  static char Validate(const std::string& text, int pos, char ch);
  // The text without the characters Validate refuses.
  static std::string Filter(const std::string& text);
  static bool IsValid(const std::string& text);
};

// The end date after extending by `days`: from the later of the current end and today.
std::chrono::sys_days ExtensionEnd(std::chrono::sys_days currentEnd, std::chrono::sys_days today, int days);

class GuildCreateBuy : public Popup<R_00_GD_MK_GOODSLIST> {
 public:
  std::vector<platform::Ref<platform::RichTextLabel>> shopItemNameList;
  std::vector<platform::Ref<platform::Text>> shopItemPriceList;
  std::vector<platform::Ref<platform::GameObject>> saleItemList;
  std::vector<platform::Ref<platform::Text>> saleLabelItemList;
  std::vector<platform::Ref<platform::Toggle>> toggles;
  platform::Ref<platform::Button> payment;
  platform::Ref<platform::Toggle> check;
  platform::Ref<platform::Text> endDateGuide;  // the extension layout only
  int paymentButtonState = -1;
  std::vector<st00_GUILDGOODS> shopItemList;
  std::string type = "N";
  std::string cancelColorCode = "#929292";
  std::string saleColorCode = "#ffb400";
  std::string clickString = "Click";
  // The store's price texts, filled when it is ready.
  std::shared_ptr<std::vector<std::string>> storePrices;

  void Initialize(R_00_GD_MK_GOODSLIST msg) override;
  void OnSelect(int idx);
  void OnCheck(bool on);
  void Buy();
  void OnOpenIcon();
  void ToggleSound(bool isOn);
  // The index of the goods whose toggle is on; −1 for none.
  int GetBuyItemCode() const;

  // The goods window; the extension layout adds the end-date guide and buys as "E".
  static platform::GameObject* Build(platform::Transform* parent, bool extension);
};

class GuildExtension : public Popup<R_00_GD_MK_GOODSLIST> {
 public:
  void Initialize(R_00_GD_MK_GOODSLIST) override {}
};
class GuildLimitLevelSet : public platform::Behaviour {};

class GuildBuySelector : public Popup<st00_GUILDGOODS> {
 public:
  platform::Ref<platform::Text> contents, price;
  platform::Ref<platform::RichTextLabel> cash;
  platform::Ref<platform::Button> inappButton;
  st00_GUILDGOODS _info;

  static inline std::string currentType = "N";
  static inline std::string currentPrice;
  // The running purchase routine's number; 0 for none.
  static inline int currentBuyRoutine = 0;
  static bool IsBuyRoutineRunning() { return currentBuyRoutine != 0; }
  static void ClearBuyRoutine() { currentBuyRoutine = 0; }

  void Initialize(st00_GUILDGOODS goods) override;
  void OnInapp();
  void OnWebPay();
  void OnDestroy() override;
  // The web payment's answer: the values of "jsonrtn0" and "jsonrtn1" of a
  // two-member JSON object, else "-1" and "Web parsing fail".
  static std::pair<std::string, std::string> ParsingResult(const std::string& reply);
  // The web payment address: every value percent-encoded, the session key as
  // sid; none when the address would leave the operator's web host.
  static std::optional<std::string> WebPayUrl(const std::string& itemCode);

  static void ResetForTests();
  static platform::GameObject* Build(platform::Transform* parent);

 private:
  platform::Routine StoreRoutine(int id);
  platform::Routine WebRoutine(int id);
  // Ends a purchase that failed or was refused.
  void Fail(int id, const std::string& text);
  void Finish();
  int routine_ = 0;
  static inline int s_routines = 0;
};

class GuildMakeDetail : public Popup<int> {
 public:
  platform::Ref<platform::InputField> guildName, guildNumber;
  int minNameLength = 4, maxNameLength = 8, guildNumberLength = 5;
  std::vector<std::string> icons;
  platform::Ref<platform::Image> icon;
  platform::Ref<platform::GameObject> noIconText;
  int currentSelect = -1;
  platform::Ref<platform::Button> ok;
  float coolTime = 1;

  GuildMakeDetail();
  void Initialize(int) override;
  void SelectIcon(int idx);
  void CheckOk();
  bool IsOk();
  void OnEditEnd();
  void OnSelect();
  void OnGuildNumberTouch();
  void OnIcon();
  void Ok();
  static platform::GameObject* Build(platform::Transform* parent);
};

class GuildIconItem : public platform::Behaviour {
 public:
  std::string id;
  platform::Ref<platform::Image> icon;
  void OnClick();
  static platform::GameObject* Build(platform::Transform* parent);
};

class GuildIconSelector : public Popup<R_00_GD_MK_ICON> {
 public:
  platform::Ref<platform::RectTransform> contentsParent;
  std::vector<std::string> icons;
  std::vector<platform::Ref<GuildIconItem>> _items;
  void Initialize(R_00_GD_MK_ICON msg) override;
  // Rows of 8 cells 132 high, 10 apart, 30 of margin.
  static float ContentHeight(int cells);
  static platform::GameObject* Build(platform::Transform* parent);
};

// The guild's icon sprites, icon n at position n − 1.
const std::vector<std::string>& GuildIconSprites();

}  // namespace Guild
