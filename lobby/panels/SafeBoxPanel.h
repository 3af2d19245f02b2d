/*
 * Declares a history list, its row and the popup that owns the state of the window. The popup's
 * public handlers take either a server record or a tap, and its private helpers bring labels and
 * buttons into line with the stored values. Widgets are plain pointers that Build fills in, while
 * _info, _historyInfo and the three amounts hold the data.
 */
#pragma once
// "SafeBox": gold kept apart from the playing gold. The panel composes an
// amount from the server's amount buttons, sends moves into and out of the
// safe, shows the moves left and pages through the history; the main server
// does every move.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "shell/list/ReuseScroller.h"
#include "shell/popup/PopupManager.h"
#include "wire/lobby/SafeBoxMessages.h"
#include "wire/lobby/SuccessMessages.h"

class SafeHistoryListController : public ReuseScroller::BaseController<st00_SAFEHISTORY01> {};

// One reusable history row. UpdateContent must set each text anew, since the cell may have shown
// another entry before.
class ItemSafeHistory : public ReuseScroller::BaseCell<st00_SAFEHISTORY01> {
 public:
  std::string sprite1 = "safe_history_row_1";
  std::string sprite2 = "safe_history_row_2";
  platform::Text* day = nullptr;
  platform::Text* deposit = nullptr;
  platform::Text* withdraw = nullptr;
  platform::Text* balance = nullptr;
  platform::Image* back = nullptr;
  SafeHistoryListController* m_parent = nullptr;

  void UpdateContent(const st00_SAFEHISTORY01& item) override;
};

class PanelSafeBox : public Popup<R_00_SHOW_SAFE01> {
 public:
  static constexpr const char* kId = "SafeBox";
  // Move types of the four move buttons.
  enum MoveType : int { kDeposit = 0, kWithdraw = 1, kDepositAll = 2, kWithdrawAll = 3 };

  platform::Text* lbCurrentGold = nullptr;
  platform::Text* lbSafeGold = nullptr;
  platform::Text* lbMyGold = nullptr;
  platform::Text* lbNickName = nullptr;
  platform::Text* lbLimit = nullptr;
  // Labels of the amount buttons; index i matches m_btnSetNumberList[i] and the idx given to
  // OnButtonSet.
  std::vector<platform::Text*> buttonSetList;
  platform::GameObject* goSafeBox = nullptr;
  platform::GameObject* goHistory = nullptr;
  platform::Button* btDeposit = nullptr;
  platform::Button* btDepositAll = nullptr;
  platform::Button* btWithdraw = nullptr;
  platform::Button* btWithdrawAll = nullptr;
  // Numeric values behind those labels, rebuilt by UpdateUI; it may be shorter than buttonSetList.
  std::vector<std::int64_t> m_btnSetNumberList;
  // The amount being composed. Change it through CountTo, which also updates the label and the
  // move buttons.
  std::int64_t m_current = 0;
  std::int64_t m_mygold = 0;
  std::int64_t m_safegold = 0;
  // The opening record, with later balances copied over it; its session id is sent with each move.
  R_00_SHOW_SAFE01 _info;
  // Empty until the first history page arrives, which is how OnMore, AddHistory and CheckMaxPage
  // know there is nothing to continue.
  std::optional<R_00_REF_SAFEHISTORY01> _historyInfo;
  SafeHistoryListController* safeHistoryListController = nullptr;
  platform::Button* btnMore = nullptr;
  platform::GameObject* noImage = nullptr;

  PanelSafeBox();
  void Initialize(R_00_SHOW_SAFE01 info) override;
  void RefreshSafeBox(const R_00_REF_SAFESAFE01& info);
  void SuccessInOut(const R_00_SUCC_SAFEINOUT01& info);
  void LoadHistory(const R_00_REF_SAFEHISTORY01& info);
  void AddHistory(const R_00_ADD_SAFEHISTORY01& info);
  void OnButtonSet(int idx);
  void OnClear();
  void OnBtnDW(int idx);
  void OnTabClick(int idx);
  void OnMore();
  void ChangePW();
  static platform::GameObject* Build(platform::Transform* parent);

 private:
  void UpdateUI();
  void UpdateButtonSet();
  void CheckMaxPage();
  void SetTab(int tab);
  void CountTo(std::int64_t value);
};
