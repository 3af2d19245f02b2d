#pragma once
// The gold-send form inside the user info panel, and the gold guide popup
// "GoldGuide". The server fixes the rate, the cap per send, the counts and the
// preset amounts; the form only builds an amount the player can pay.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "shell/popup/PopupManager.h"
#include "wire/lobby/GiftMessages.h"
#include "wire/lobby/QuestMessages.h"
#include "wire/lobby/SuccessMessages.h"

class PanelUserInfo;

// One press of a preset amount, in the single precision the server's own
// arithmetic uses: the new amount and its commission, and whether it changed.
struct GoldSendStep {
  std::int64_t amount = 0;
  std::int64_t fee = 0;
  bool changed = false;
};
// The amount pressed comes down, where amount + fee exceeds the balance, to
// the largest one the balance pays (none: 0), in bounded work for every
// balance, cap and rate a form carries; `looked`, when given, counts the
// amounts it tried.
GoldSendStep AddGoldStep(std::int64_t mygold, std::int64_t maxMoney, std::int32_t feeRate, std::int64_t current,
                         std::int64_t gold, std::int64_t* looked = nullptr);
// The commission rate (thousandths of a per cent) as shown: whole, or with one decimal.
std::string FeeRateText(std::int32_t feeRate);

class PanelGoldSend : public platform::Behaviour {
 public:
  platform::Ref<PanelUserInfo> pUserInfo;
  platform::Ref<platform::Text> l_MyGold;
  platform::Ref<platform::Text> l_SendGold;
  platform::Ref<platform::Text> l_Fee;
  platform::Ref<platform::RichTextLabel> l_FeeStatic;
  platform::Ref<platform::Text> l_RemainCount;
  platform::Ref<platform::RichTextLabel> l_RemainCountTMP;
  std::vector<platform::Ref<platform::Text>> l_GoldList;
  bool isExpired = false;
  std::vector<std::int64_t> m_btnSetGold;
  std::int64_t m_currentSetGold = 0;
  std::int64_t m_mygold = 0;
  std::int64_t m_maxMoney = 0;
  std::int32_t m_fee = 0;
  R_00_REF_SENDGIFTFORM01 _info;
  platform::Ref<platform::Button> btnSend;

  void Initialize(const R_00_REF_SENDGIFTFORM01& info);
  void UpdateUI();
  void OnReset();
  void OnSetClick(int idx);
  void AddGold(std::int64_t gold);
  void OnSend();
  void SuccessGift(const R_00_SUCC_SENDGIFT01& rec);

  // Builds the form under parent (hidden until a form message fills it).
  static PanelGoldSend* Build(platform::GameObject* parent, PanelUserInfo* owner);
};

class ItemGoldGuide : public platform::Behaviour {
 public:
  std::int32_t linkIdx = 0;
  platform::Ref<platform::Text> l_Title;
  platform::Ref<platform::Text> l_Guide;
  void OnClick();
};

class PanelGoldGuide : public Popup<R_00_SHOW_FREEMONEYLINK01> {
 public:
  platform::Ref<platform::Text> T_Title;
  platform::Template ItemObj;
  platform::Ref<platform::GameObject> ItmeParent;
  void Initialize(R_00_SHOW_FREEMONEYLINK01 info) override;

  static platform::GameObject* Build(platform::Transform* parent);
};
