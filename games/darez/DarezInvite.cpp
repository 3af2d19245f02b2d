/*
 * Shows a received invite list as a table popup and sends the nick the player picks. The handler
 * reads the message and opens the popup, whose Init filters the entries by money and hands them to
 * a scrolling list. Rows are recycled, so the choice is kept in the popup's selectedUser and not
 * in the row: a click writes it, a refilled row compares itself with it, and the OK button sends
 * it. MakeTemplate wires list, toggle group and popup together, and BindRows passes those links on
 * to the rows as they are built.
 */
#include "games/darez/DarezInvite.h"

#include "comm/socket/SubGameSocket.h"
#include "core/NumberUtil.h"
#include "core/cGlobalInfos.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "shell/list/ReuseScrollerBuild.h"
#include "shell/ui/UiBuild.h"
#include "table/TableSupport.h"
#include "wire/Message.h"
#include "wire/room/CommonIdReplies.h"
#include "wire/room/CommonMessages.h"

namespace {

using platform::GameObject;
using ui::At;

// Shown in the guild column for a player whose guild name arrives empty.
constexpr const char* kNoGuild = "-";

// Builds one row as a toggle whose graphic is the hidden highlight image. The toggle group and the
// popup are not known here, so a row from this builder alone has neither; the template wrapped by
// BindRows adds both.
platform::GameObject* BuildRow(platform::Transform* parent) {
  GameObject* root = ui::Node("Darez2InviteUserItem", table::ParentObject(parent), At(0.5f, 1, 0, 0, 460, 64));
  auto* row = root->AddComponent<Darez2InviteUserItem>();
  auto* back = root->AddComponent<platform::Image>();
  back->color = platform::Color(1, 1, 1, 0.12f);
  auto* toggle = root->AddComponent<platform::Toggle>();
  toggle->targetGraphic = back;
  toggle->spriteState.selectedSprite = "invite_row_selected";
  platform::Image* highlight = ui::ImageNode("Current", root, ui::Fill(), "", platform::Color(1, 0.85f, 0.2f, 0.35f));
  toggle->graphic = highlight;
  highlight->gameObject()->SetActive(false);
  row->currentToggle = toggle;
  row->currentImage = highlight;
  // Guild, nick and money from left to right, placed from the row's centre.
  row->clanNameText = ui::TextNode("Clan", root, At(0.5f, 0.5f, -160, 0, 130, 48), 20);
  row->userNickNameText = ui::TextNode("Nick", root, At(0.5f, 0.5f, 0, 0, 180, 48), 22);
  row->userHaveMoneyText = ui::TextNode("Money", root, At(0.5f, 0.5f, 160, 0, 130, 48), 22,
                                        platform::Color(1, 0.85f, 0.2f, 1));
  platform::Ref<Darez2InviteUserItem> self(row);
  // Reacts to switching on only. When another row of the group is chosen, this one gets a change
  // to off, which must not touch the popup's choice.
  toggle->onValueChanged.Add([self](bool on) {
    if (Darez2InviteUserItem* r = self.get(); r && on) r->OnItemClick();
  });
  return root;
}

}  // namespace

// ---- Row -------------------------------------------------------------------------

void Darez2InviteUserItem::UpdateContent(const st36_INVITEUSER& item) {
  // Kept as a copy, so that a later click reports the player this row shows now and not the one it
  // showed before it was recycled.
  _data = item;
  if (platform::Text* t = clanNameText.get()) t->text = item.szGDNAME;
  if (platform::Text* t = userNickNameText.get()) t->text = item.szNICK;
  if (platform::Text* t = userHaveMoneyText.get())
    t->text = NumberUtil::ToStringWithKMB(item.stHAVEMONEY.ToInt64(), false, 3, false, false);
  // A recycled row is on only while it shows the chosen player.
  if (platform::Toggle* toggle = currentToggle.get()) {
    const Darez2InviteListManager* popup = listManager.get();
    // The state is set without notifying because onValueChanged leads to OnItemClick, and a refill
    // is not a click. Rows are matched by nick, the same value the invitation sends.
    toggle->SetIsOnWithoutNotify(popup && popup->selectedUser && popup->selectedUser->szNICK == item.szNICK);
  }
}

// Stores the choice first, so it is kept even when the row has no highlight image to switch on.
void Darez2InviteUserItem::OnItemClick() {
  if (Darez2InviteListManager* popup = listManager.get()) popup->selectedUser = _data;
  platform::Image* highlight = currentImage.get();
  platform::Toggle* toggle = currentToggle.get();
  if (!highlight) return;
  if (toggle) highlight->sprite = toggle->spriteState.selectedSprite;
  highlight->gameObject()->SetActive(true);
}

// ---- List view ---------------------------------------------------------------------

void DarezInviteListController::BindRows() {
  // Without this guard, each further Init would wrap the already wrapped template once more.
  if (bound_) return;
  bound_ = true;
  platform::Template row = cellObject;
  platform::Ref<DarezInviteListController> self(this);
  // The builder holds the previous template by value, since cellObject is being replaced by this
  // very wrapper. A new row is built by the old template first and then gets its group and popup.
  cellObject = platform::Template(row.name(), [row, self](platform::Transform* parent) {
    GameObject* go = row.builder()(parent);
    DarezInviteListController* list = self.get();
    auto* item = go ? go->GetComponent<Darez2InviteUserItem>() : nullptr;
    if (list && item) {
      if (platform::Toggle* toggle = item->currentToggle.get()) toggle->SetGroup(list->userToggleGroup.get());
      item->listManager = list->listManager;
    }
    return go;
  });
}

// ---- Popup -------------------------------------------------------------------------

std::int64_t Darez2InviteListManager::TableMinimum() {
  // Without a room record the limit is 0, so Invitable then keeps everyone who holds more than
  // nothing.
  const auto& room = cGlobalInfos::_g_pacIntoRoomOK_ID;
  return room ? room->stMIN_LIMIT.ToInt64() : 0;
}

std::vector<st36_INVITEUSER> Darez2InviteListManager::Invitable(const std::vector<st36_INVITEUSER>& list,
                                                               std::int64_t minimum) {
  std::vector<st36_INVITEUSER> out;
  for (const st36_INVITEUSER& user : list) {
    // The comparison is strict: with a minimum of 1000, a player holding 1000 is left out and one
    // holding 1001 stays.
    if (user.stHAVEMONEY.ToInt64() <= minimum) continue;
    out.push_back(user);
    // Changes the copy in the result; the received list keeps its empty name.
    if (out.back().szGDNAME.empty()) out.back().szGDNAME = kNoGuild;
  }
  return out;
}

// Runs with the message the popup was opened for. An empty list shows the notice and returns
// before the list view is touched.
void Darez2InviteListManager::Init(const R_36_INVITELIST& message) {
  recInfo = message;
  GameObject* empty = noInviteTarget.get();
  if (message.lLIST.empty()) {
    if (empty) empty->SetActive(true);
    return;
  }
  if (empty) empty->SetActive(false);
  if (DarezInviteListController* list = listController.get()) {
    // Must come before the data is set, so that rows built for this data come from the wrapped
    // template and can report their clicks.
    list->BindRows();
    list->SetCellData(Invitable(message.lLIST, TableMinimum()));
  }
}

// With no row chosen nothing is sent and the popup just closes.
void Darez2InviteListManager::OnInviteOK() {
  if (selectedUser) DarezSender::Req_InviteUser(selectedUser->szNICK);
  Close();
}

void Darez2InviteListManager::ClearContentList() {
  if (DarezInviteListController* list = listController.get()) list->SetCellData({});
}

// The builder creates the frame, the list, the notice and the two buttons, and links them before
// returning, so Init finds its references set.
platform::Template Darez2InviteListManager::MakeTemplate() {
  return platform::Template("Darez2InviteListManager", [](platform::Transform* parent) {
    GameObject* root = ui::Node("Darez2InviteListManager", table::ParentObject(parent), At(0.5f, 0.5f, 0, 0, 520, 560));
    ui::PopupFrame(root, {520, 560});
    auto* popup = root->AddComponent<Darez2InviteListManager>();
    ui::KeyTextNode("Title", root, At(0.5f, 1, 0, -40, 400, 48), 30, "T_OPTION_INVITE");

    auto* list = ReuseScroller::BuildVerticalList<DarezInviteListController>("List", root,
                                                                            At(0.5f, 0.5f, 0, 10, 480, 360), 64, 6);
    list->cellObject = platform::Template("Darez2InviteUserItem", BuildRow);
    // One group on the list object serves the rows; BindRows reads it from here when a row is
    // built.
    list->userToggleGroup = list->gameObject()->AddComponent<platform::ToggleGroup>();
    list->listManager = popup;
    popup->listController = list;

    GameObject* empty = ui::ImageNode("NoInviteTarget", root, At(0.5f, 0.5f, 0, 10, 360, 120), "no_invite_target")
                            ->gameObject();
    // Hidden at first; Init decides which of notice and list the player gets to see.
    empty->SetActive(false);
    popup->noInviteTarget = empty;

    platform::Ref<Darez2InviteListManager> self(popup);
    auto* ok = ui::ButtonNode("Invite", root, At(0.5f, 0, 0, 50, 180, 64), "btn_ok");
    ui::KeyTextNode("Text", ok->gameObject(), ui::Fill(), 26, "T_OK");
    // The button handlers hold a Ref and look the popup up at the click, so a click does nothing
    // once the popup can no longer be reached.
    ok->onClick.Add([self] {
      if (Darez2InviteListManager* p = self.get()) p->OnInviteOK();
    });
    auto* close = ui::ButtonNode("Close", root, At(1, 1, -30, -30, 48, 48), "btn_close");
    close->onClick.Add([self] {
      if (Darez2InviteListManager* p = self.get()) p->Close();
    });
    return root;
  });
}

// ---- Handler -------------------------------------------------------------------------

void DarezInviteList::Func() {
  // A message that cannot be read completely gives no value and opens nothing.
  if (auto pk = wire::TryRead<R_36_INVITELIST>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void DarezInviteList::Handle(const R_36_INVITELIST& pk) {
  // A list arriving while the popup is open is dropped.
  if (GamePopupManager::Instance()) GamePopupManager::Open<Darez2InviteListManager, R_36_INVITELIST>(pk, true);
}
