/*
 * Runs the safe window from two sides: named messages carrying server records, and the player's
 * taps. Records of balances are copied into _info, from which UpdateUI derives the labels, the
 * 64-bit balances and the button amounts, and UpdateButtonSet then decides which moves can be
 * tapped. Taps on amounts only change m_current through CountTo; a move is just a request, and the
 * balances on screen change when a later record arrives. History is separate: the first page
 * replaces _historyInfo and the rows, later pages are appended, and CheckMaxPage shows or hides
 * the button for more.
 */
#include "lobby/panels/SafeBoxPanel.h"

#include "account/LoginLayout.h"
#include "account/panels/PanelKit.h"
#include "core/NumberUtil.h"
#include "core/TimeContainer.h"
#include "lobby/MainReq.h"
#include "platform/ui/ScrollRect.h"
#include "shell/text/StringTables.h"
#include "shell/tween/CC.h"
#include "wire/Money.h"

using namespace panelkit;
using platform::GameObject;
using platform::Vector2;

namespace {
// Joins the two 32-bit halves of a wire amount, so balances can be compared and added as one
// 64-bit number.
std::int64_t Money(std::int32_t hi, std::int32_t lo) { return wire::MoneyValue(hi, lo); }
std::string N0(std::int64_t v) { return NumberUtil::ToNumberString(v); }
}  // namespace

// ---- History row ----------------------------------------------------------------

void ItemSafeHistory::UpdateContent(const st00_SAFEHISTORY01& item) {
  if (!m_parent) m_parent = GetComponentInParent<SafeHistoryListController>();
  // The stripe follows the entry's index, not the cell, so it stays with the entry when a cell is
  // reused: entry 0 gets sprite2, entry 1 gets sprite1.
  if (back) back->sprite = dataIndex % 2 == 1 ? sprite1 : sprite2;
  if (day) day->text = item.szDATE;
  const std::string amount = N0(Money(item.nMOVEMONEY_H, item.nMOVEMONEY_L));
  // Type 0 counts as a deposit and any other type as a withdrawal. The other column is written as
  // empty text because a reused cell may still show the previous entry's amount there.
  if (deposit) deposit->text = item.nMOVETYPE == 0 ? amount : std::string();
  if (withdraw) withdraw->text = item.nMOVETYPE == 0 ? std::string() : amount;
  if (balance) balance->text = N0(Money(item.nCURRENTMONEY_H, item.nCURRENTMONEY_L));
}

// ---- Panel ----------------------------------------------------------------------

PanelSafeBox::PanelSafeBox() {
  // A message value can hold any type, so each handler checks for its own record first and ignores
  // a message that carries something else.
  RegisterMessage("RefreshSafeBox", [this](const platform::Value& v) {
    if (v.is<R_00_REF_SAFESAFE01>()) RefreshSafeBox(v.as<R_00_REF_SAFESAFE01>());
  });
  RegisterMessage("SuccessInOut", [this](const platform::Value& v) {
    if (v.is<R_00_SUCC_SAFEINOUT01>()) SuccessInOut(v.as<R_00_SUCC_SAFEINOUT01>());
  });
  RegisterMessage("LoadHistory", [this](const platform::Value& v) {
    if (v.is<R_00_REF_SAFEHISTORY01>()) LoadHistory(v.as<R_00_REF_SAFEHISTORY01>());
  });
  RegisterMessage("AddHistory", [this](const platform::Value& v) {
    if (v.is<R_00_ADD_SAFEHISTORY01>()) AddHistory(v.as<R_00_ADD_SAFEHISTORY01>());
  });
}

// Opening fills the safe tab only; the history is requested when its tab is tapped.
void PanelSafeBox::Initialize(R_00_SHOW_SAFE01 info) {
  _info = std::move(info);
  UpdateUI();
  UpdateButtonSet();
}

// Copies field by field instead of replacing _info, because the session id that OnBtnDW sends came
// with the opening record and must survive. The composed amount is kept too, so after UpdateUI has
// set the new balances UpdateButtonSet has to check it against them again.
void PanelSafeBox::RefreshSafeBox(const R_00_REF_SAFESAFE01& info) {
  _info.nSAFEMONEY_H = info.nSAFEMONEY_H;
  _info.nSAFEMONEY_L = info.nSAFEMONEY_L;
  _info.nMYMONEY_H = info.nMYMONEY_H;
  _info.nMYMONEY_L = info.nMYMONEY_L;
  _info.nREMAINCOUNT = info.nREMAINCOUNT;
  _info.lMONEYITEMLIST = info.lMONEYITEMLIST;
  UpdateUI();
  UpdateButtonSet();
  CheckMaxPage();
}

// The answer to a finished move. The button amounts stay as they were, and OnClear sets the
// composed amount back to 0, which also refreshes the move buttons through CountTo.
void PanelSafeBox::SuccessInOut(const R_00_SUCC_SAFEINOUT01& info) {
  _info.nMYMONEY_H = info.nMYMONEY_H;
  _info.nMYMONEY_L = info.nMYMONEY_L;
  _info.nREMAINCOUNT = info.nREMAINCOUNT;
  _info.nSAFEMONEY_H = info.nSAFEMONEY_H;
  _info.nSAFEMONEY_L = info.nSAFEMONEY_L;
  UpdateUI();
  OnClear();
}

// The history tab opens here, on the answer, not on the tap. The record is stored before
// CheckMaxPage, which reads its page numbers.
void PanelSafeBox::LoadHistory(const R_00_REF_SAFEHISTORY01& info) {
  _historyInfo = info;
  SetTab(1);
  Show(noImage, info.lSAFEHISTORYLIST.empty());
  if (safeHistoryListController) safeHistoryListController->SetCellData(info.lSAFEHISTORYLIST);
  CheckMaxPage();
}

void PanelSafeBox::AddHistory(const R_00_ADD_SAFEHISTORY01& info) {
  if (!_historyInfo) return;  // a page without its first page has no list to join
  // Moving the current page on makes the next OnMore ask for the page after this one.
  _historyInfo->nCURRENTPAGE = info.nADDEDPAGE;
  if (safeHistoryListController) {
    // Appends to the controller's own rows and reloads with false, so the list stays where the
    // player had scrolled to.
    auto& rows = safeHistoryListController->MutableCellData();
    rows.insert(rows.end(), info.lSAFEHISTORYLIST.begin(), info.lSAFEHISTORYLIST.end());
    safeHistoryListController->ReloadData(false);
  }
  CheckMaxPage();
}

// Shared by opening, refresh and a finished move. It ends on the safe tab, so a balance record
// arriving during the history view switches back to the safe.
void PanelSafeBox::UpdateUI() {
  // One amount per label: each button adds exactly what its label shows.
  m_btnSetNumberList.clear();
  // Stops at the shorter of the two lists. With 6 amounts and 4 labels, four are used; with 3
  // amounts, the fourth button has no number and OnButtonSet ignores it. The number is stored even
  // if a label is null, which keeps both lists in step.
  for (std::size_t i = 0; i < _info.lMONEYITEMLIST.size() && i < buttonSetList.size(); ++i) {
    const auto& item = _info.lMONEYITEMLIST[i];
    const std::int64_t amount = Money(item.nGAMEMONEY_H, item.nGAMEMONEY_L);
    if (buttonSetList[i]) buttonSetList[i]->text = N0(amount);
    m_btnSetNumberList.push_back(amount);
  }
  m_mygold = Money(_info.nMYMONEY_H, _info.nMYMONEY_L);
  m_safegold = Money(_info.nSAFEMONEY_H, _info.nSAFEMONEY_L);
  if (lbMyGold) lbMyGold->text = N0(m_mygold);
  if (lbSafeGold) lbSafeGold->text = N0(m_safegold);
  if (lbNickName) lbNickName->text = STM::Get("T_MY_GOLD");
  if (lbLimit) lbLimit->text = STM::Get("T_SAFE_REMAIN_COUNT") + " : " + std::to_string(_info.nREMAINCOUNT);
  SetTab(0);
}

// m_current takes the new value at once while the label is still counting towards it, so the
// buttons and requests depend on the value and not on the digits shown.
void PanelSafeBox::CountTo(std::int64_t value) {
  m_current = value;
  if (lbCurrentGold) CC::NumberTween(lbCurrentGold, m_current, TimeContainer(0.25f));
  UpdateButtonSet();
}

void PanelSafeBox::OnButtonSet(int idx) {
  // The list is as long as the last record allowed, which may be fewer than the buttons built.
  // With amounts 1000 and 5000, tapping button 0 twice and button 1 once gives 7000.
  if (idx < 0 || static_cast<std::size_t>(idx) >= m_btnSetNumberList.size()) return;
  CountTo(m_current + m_btnSetNumberList[static_cast<std::size_t>(idx)]);
}

void PanelSafeBox::OnClear() { CountTo(0); }

// Needs m_current and both balances up to date. With 500 composed, 300 in hand and 800 in the
// safe, deposit is off and withdraw is on. The two buttons that move everything look only at their
// own balance.
void PanelSafeBox::UpdateButtonSet() {
  Interactable(btDeposit, m_current != 0 && m_mygold >= m_current);
  Interactable(btWithdraw, m_current != 0 && m_safegold >= m_current);
  Interactable(btDepositAll, m_mygold != 0);
  Interactable(btWithdrawAll, m_safegold != 0);
}

// idx is a MoveType. The composed amount goes along with all four types, also with the two that
// move everything, and nothing on screen changes until the answer.
void PanelSafeBox::OnBtnDW(int idx) { MainReq::SafeInOut(idx, _info.szSAFESESSIONID, m_current); }

void PanelSafeBox::OnTabClick(int idx) {
  if (idx == 0)
    SetTab(0);
  else
    MainReq::SafeHistory();
}

void PanelSafeBox::OnMore() {
  if (_historyInfo) MainReq::MoreSafeHistory(_historyInfo->nCURRENTPAGE + 1);
}

void PanelSafeBox::ChangePW() {
  if (auto* pm = PopupManager::Instance()) pm->Open("SafePWChange", std::string("REQ_CHANGE_BOX_PASSWORD"));
}

// Page 1 of 3 shows the button, page 3 of 3 hides it. Before a first page there is nothing to
// compare, and the button stays hidden as Build left it.
void PanelSafeBox::CheckMaxPage() {
  if (!_historyInfo) return;
  Show(btnMore, _historyInfo->nCURRENTPAGE < _historyInfo->nMAXPAGE);
}

void PanelSafeBox::SetTab(int tab) {
  Show(goSafeBox, tab == 0);
  Show(goHistory, tab != 0);
}

GameObject* PanelSafeBox::Build(platform::Transform* parent) {
  using namespace loginlayout;
  GameObject* root = PopupRoot(parent, kId, Vector2(1000, 640), "T_SAFE_BOX");
  auto* p = root->AddComponent<PanelSafeBox>();
  CloseButton(root, Vector2(465, 285), [p] { p->PopupClose(); });
  TextButton(root, "TabSafe", Vector2(200, 60), Vector2(-110, 205), "btn_tab", "T_SAFE_BOX", [p] { p->OnTabClick(0); });
  TextButton(root, "TabHistory", Vector2(200, 60), Vector2(110, 205), "btn_tab", "T_SAFE_HISTORY",
             [p] { p->OnTabClick(1); });
  TextButton(root, "ButtonChangePW", Vector2(220, 56), Vector2(340, 205), "btn_gray", "T_CHANGE_PASSWORD",
             [p] { p->ChangePW(); });

  p->goSafeBox = View(root, "SafeTab");
  GameObject* safe = p->goSafeBox;
  const platform::Color gold(1, 0.84f, 0.2f, 1);
  Label(safe, "SafeCaption", Vector2(300, 40), Vector2(-250, 150), 24, "T_SAFE_GOLD");
  p->lbSafeGold = Label(safe, "SafeGold", Vector2(360, 50), Vector2(-250, 110), 32, "", gold);
  p->lbNickName = Label(safe, "MyCaption", Vector2(300, 40), Vector2(250, 150), 24, "");
  p->lbMyGold = Label(safe, "MyGold", Vector2(360, 50), Vector2(250, 110), 32, "", gold);
  GameObject* current = Node("Current", safe, Vector2(620, 70), Vector2(-60, 30));
  Picture(current, "input_bg");
  p->lbCurrentGold = Label(current, "Amount", Vector2(600, 60), Vector2(0, 0), 34, "", gold);
  p->lbCurrentGold->text = "0";
  TextButton(safe, "ButtonClear", Vector2(140, 70), Vector2(340, 30), "btn_gray", "T_CLEAR", [p] { p->OnClear(); });
  // The centres fall at x = -330, -110, 110 and 330, the same columns as the move buttons below.
  // The index i is captured by value, and the labels are pushed in the same order, so button i,
  // label i and amount i belong together.
  for (int i = 0; i < 4; ++i) {
    platform::Button* b = MakeButton(safe, "Amount" + std::to_string(i), Vector2(200, 70),
                                     Vector2(-330.0f + 220.0f * static_cast<float>(i), -60), "btn_amount",
                                     [p, i] { p->OnButtonSet(i); });
    p->buttonSetList.push_back(Label(b->gameObject(), "Label", Vector2(190, 60), Vector2(0, 0), 26, ""));
  }
  p->btDeposit = TextButton(safe, "ButtonDeposit", Vector2(200, 76), Vector2(-330, -170), "btn_yellow", "T_SAFE_DEPOSIT",
                            [p] { p->OnBtnDW(kDeposit); });
  p->btDepositAll = TextButton(safe, "ButtonDepositAll", Vector2(200, 76), Vector2(-110, -170), "btn_yellow",
                               "T_SAFE_DEPOSIT_ALL", [p] { p->OnBtnDW(kDepositAll); });
  p->btWithdraw = TextButton(safe, "ButtonWithdraw", Vector2(200, 76), Vector2(110, -170), "btn_blue", "T_SAFE_WITHDRAW",
                             [p] { p->OnBtnDW(kWithdraw); });
  p->btWithdrawAll = TextButton(safe, "ButtonWithdrawAll", Vector2(200, 76), Vector2(330, -170), "btn_blue",
                                "T_SAFE_WITHDRAW_ALL", [p] { p->OnBtnDW(kWithdrawAll); });
  p->lbLimit = Label(safe, "Limit", Vector2(600, 40), Vector2(0, -250), 24, "");

  p->goHistory = View(root, "HistoryTab");
  GameObject* history = p->goHistory;
  const char* heads[] = {"T_DATE", "T_SAFE_DEPOSIT", "T_SAFE_WITHDRAW", "T_SAFE_BALANCE"};
  for (int i = 0; i < 4; ++i)
    Label(history, std::string("Head") + std::to_string(i), Vector2(220, 40),
          Vector2(-330.0f + 220.0f * static_cast<float>(i), 170), 24, heads[i]);
  GameObject* view = Node("List", history, Vector2(900, 330), Vector2(0, -10));
  Picture(view, "list_bg");
  GameObject* content = Node("Content", view, Vector2(0, 0));
  // With the pivot at the top left corner the content grows downwards as rows are added.
  content->GetComponent<platform::RectTransform>()->SetPivot(Vector2(0, 1));
  {
    platform::BuildScope scope;
    auto* scroll = view->AddComponent<platform::ScrollRect>();
    scroll->content = content->GetComponent<platform::RectTransform>();
    auto* list = view->AddComponent<SafeHistoryListController>();
    list->defaultCellSize = 60;
    list->spacing = 4;
    // The builder may be called without a parent, hence the null check. The four texts sit at the
    // same x positions as the column heads.
    list->cellObject = platform::Template("ItemSafeHistory", [](platform::Transform* at) {
      GameObject* row = Node("ItemSafeHistory", at ? at->gameObject() : nullptr, Vector2(880, 60));
      auto* item = row->AddComponent<ItemSafeHistory>();
      item->back = Picture(row, item->sprite2);
      const platform::Color ink(0.15f, 0.15f, 0.15f, 1);
      item->day = Label(row, "Day", Vector2(210, 50), Vector2(-330, 0), 22, "", ink);
      item->deposit = Label(row, "Deposit", Vector2(210, 50), Vector2(-110, 0), 22, "", ink);
      item->withdraw = Label(row, "Withdraw", Vector2(210, 50), Vector2(110, 0), 22, "", ink);
      item->balance = Label(row, "Balance", Vector2(210, 50), Vector2(330, 0), 22, "", ink);
      return row;
    });
    p->safeHistoryListController = list;
  }
  p->noImage = Node("NoHistory", history, Vector2(400, 60), Vector2(0, -10));
  Label(p->noImage, "Label", Vector2(400, 60), Vector2(0, 0), 26, "T_SAFE_NO_HISTORY");
  p->noImage->SetActive(false);
  p->btnMore = TextButton(history, "ButtonMore", Vector2(220, 64), Vector2(0, -230), "btn_gray", "T_MORE",
                          [p] { p->OnMore(); });
  p->btnMore->gameObject()->SetActive(false);
  // Matches SetTab(0), so the window starts with one view visible.
  history->SetActive(false);
  return root;
}
