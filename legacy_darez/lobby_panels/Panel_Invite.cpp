/*
 * Shows a window listing users who can be invited to a room, one row per user, with an invite and
 * a cancel button. Clicks on rows and buttons go to the current scene loop, which also holds the
 * focused row, so rows and panel clear that focus before a row goes away. The calls build on each
 * other: EnablePanel empties the list and shows or hides the window, CreateListUser adds rows that
 * can meet the room's minimum, and Reposition lays them out. Adding or deleting a row doesn't move
 * the others, so a Reposition has to follow.
 */
#include "legacy_darez/lobby_panels/Panel_Invite.h"

#include "core/cGlobalInfos.h"
#include "legacy_darez/lobby_panels/LegacySceneLoop.h"
#include "legacy_darez/lobby_panels/PanelParts.h"
#include "legacy_darez/scene/LegacyText.h"
#include "legacy_darez/scene/gPTBuffer.h"
#include "platform/ui/Physics.h"
#include "shell/text/StringTables.h"
#include "wire/room/CommonIdReplies.h"

using platform::GameObject;
using platform::Transform;
using platform::Vector3;

namespace {

using legacy_panels::Label;
using legacy_panels::Sprite;

// The collider has the sprite's 150 by 50 size, so the clickable area matches the picture; change
// both together.
GameObject* Button(const char* name, Transform* parent, Vector3 at, std::function<void()> onClick) {
  GameObject* go = Sprite(name, parent, at, "btn_invite", 150, 50, 4)->gameObject();
  go->AddComponent<platform::BoxCollider>()->size = Vector3(150, 50, 1);
  go->AddComponent<platform::WidgetButton>()->onClick.Add(std::move(onClick));
  return go;
}

// A text missing from the table becomes an empty string, so the label is blank.
std::string Text(GTEXTIDX idx) { return GTEXT::get(idx).value_or(""); }

}  // namespace

// ---- IvIserItem ----

platform::Template IvIserItem::MakeTemplate() {
  // The gold and silver labels share one position, and so do their marks. SetMoney has to hide one
  // pair, or the two would be drawn over each other.
  return platform::Template("IvUser", [](Transform* parent) {
    GameObject* go = GameObject::Create("IvUser", parent);
    go->AddComponent<platform::BoxCollider>()->size = Vector3(420, Panel_Invite::kRowHeight, 1);
    auto* row = go->AddComponent<IvIserItem>();
    Transform* t = go->transform();
    row->ussLineBar = Sprite("LineBar", t, Vector3(0, 0, 0), "invite_bar", 420, 40, 1);
    row->ulID = Label("ID", t, Vector3(-110, 0, 0), 3);
    row->ulGold = Label("Gold", t, Vector3(110, 0, 0), 3);
    row->usGMark = Sprite("GMark", t, Vector3(30, 0, 0), "mark_gold", 24, 24, 3);
    row->ulSilver = Label("Silver", t, Vector3(110, 0, 0), 3);
    row->usSMark = Sprite("SMark", t, Vector3(30, 0, 0), "mark_silver", 24, 24, 3);
    return go;
  });
}

// The loop is looked up at the click, not when the row is made, so a row follows a change of scene
// loop and ignores clicks while there is none.
void IvIserItem::Awake() {
  RegisterMessage("OnClick", [this] {
    if (ILegacySceneLoop* loop = ILegacySceneLoop::current) loop->OnClickInviteList(gameObject());
  });
}

void IvIserItem::Start() {
  if (ussLineBar) ussLineBar->color = platform::Color(1, 0.5f, 0, kUnfocusAlpha);
}

void IvIserItem::OnDestroy() {
  // A destroyed row never stays the scene loop's focus.
  if (ILegacySceneLoop* loop = ILegacySceneLoop::current; loop && loop->inviteFocusUser() == this)
    loop->SetInviteFocusUser(nullptr);
}

void IvIserItem::SetID(const std::string& id) {
  id_ = id;
  if (ulID) {
    ulID->supportEncoding = false;
    ulID->text = id;
  }
}

// Shows the amount as gold and switches the silver pair off.
void IvIserItem::SetMoney(int64_t money) {
  if (ulGold) {
    ulGold->text = gPTBuffer::GetMoneyString(money);
    ulGold->SetEnabled(true);
  }
  if (usGMark) usGMark->SetEnabled(true);
  if (ulSilver) ulSilver->SetEnabled(false);
  if (usSMark) usSMark->SetEnabled(false);
}

void IvIserItem::SetGMarkName(const std::string& spriteName) {
  if (usGMark) usGMark->spriteName = spriteName;
}

// Focusing a row also unfocuses the previous one, so at most one stays highlighted through this
// path. The nested call passes false and returns early, so it goes no deeper and leaves the loop's
// focus for this row to overwrite. Passing false directly only dims the bar; the loop still holds
// the row as its focus.
void IvIserItem::SetFocusBlend(bool onOff) {
  if (!onOff) {
    if (ussLineBar) ussLineBar->SetAlpha(kUnfocusAlpha);
    return;
  }
  if (ussLineBar) ussLineBar->SetAlpha(kFocusAlpha);
  if (ILegacySceneLoop* loop = ILegacySceneLoop::current) {
    IvIserItem* old = loop->inviteFocusUser();
    if (old && old != this) old->SetFocusBlend(false);
    loop->SetInviteFocusUser(this);
  }
}

// ---- Panel_Invite ----

Panel_Invite* Panel_Invite::Build(Transform* parent) {
  // The component sits on the root while mPanel is the child window. Hiding the window therefore
  // leaves the root, and the Instance set in Awake, in place.
  GameObject* root = GameObject::Create("Panel_Invite", parent);
  auto* invite = root->AddComponent<Panel_Invite>();
  GameObject* window = GameObject::Create("Window", root->transform());
  window->AddComponent<platform::WidgetPanel>()->depth = 320;
  invite->mPanel = window;
  Transform* t = window->transform();
  Sprite("Back", t, Vector3(0, 0, 0), "invite_back", 460, 520, 0);
  invite->ulTitle = Label("Title", t, Vector3(0, 230, 0), 2);
  invite->ulID = Label("HeadID", t, Vector3(-110, 190, 0), 2);
  invite->ulGOLD = Label("HeadGold", t, Vector3(110, 190, 0), 2);
  GameObject* scroll = GameObject::Create("ScrollView", t);
  scroll->AddComponent<platform::WidgetPanel>()->depth = 321;
  invite->scrollViewPanel = scroll;
  GameObject* grid = GameObject::Create("Grid", scroll->transform());
  grid->transform()->SetLocalPosition(Vector3(0, 150, 0));
  invite->objGrid = grid;
  invite->userGrid = grid;
  invite->noListSprite = Sprite("NoList", t, Vector3(0, 20, 0), "no_list", 120, 120, 2);
  invite->noListLabel = Label("NoListText", t, Vector3(0, -60, 0), 2);
  GameObject* ok = Button("BtnInvite", t, Vector3(-90, -220, 0), [] {
    if (ILegacySceneLoop* loop = ILegacySceneLoop::current) loop->OnClickInviteOK();
  });
  invite->ulBtnInvite = Label("Label", ok->transform(), Vector3(0, 0, 0), 5);
  GameObject* cancel = Button("BtnCancel", t, Vector3(90, -220, 0), [] {
    if (ILegacySceneLoop* loop = ILegacySceneLoop::current) loop->OnClickInviteCancel();
  });
  invite->ulBtnCancel = Label("Label", cancel->transform(), Vector3(0, 0, 0), 5);
  invite->pfIvUser = IvIserItem::MakeTemplate();
  return invite;
}

void Panel_Invite::Awake() { Instance = this; }

void Panel_Invite::Start() {
  if (ulTitle) ulTitle->text = Text(GTEXTIDX::T_INVITE_TITLE);
  if (ulID) ulID->text = Text(GTEXTIDX::T_INVITE_ID);
  if (ulGOLD) ulGOLD->text = Text(GTEXTIDX::T_INVITE_GOLD);
  if (ulBtnInvite) ulBtnInvite->text = Text(GTEXTIDX::T_INVITE_OK);
  if (ulBtnCancel) ulBtnCancel->text = LTEXTUI::get(LTEXTUIIDX::COMMON_B_CANCEL).value_or("");
  if (noListLabel) noListLabel->text = STM::Get("M_NO_LIST_ROOM");
  // The window starts hidden, so an EnablePanel(true) made before Start runs is undone here.
  if (GameObject* window = mPanel.get()) {
    window->SetActive(false);
    window->transform()->SetLocalPosition(Vector3(-236, 0, -90));
  }
}

void Panel_Invite::OnDestroy() {
  // Checked first so that an old panel destroyed after a new one has registered doesn't wipe the
  // new one's Instance.
  if (Instance.get() == this) Instance.reset();
}

bool Panel_Invite::isShown() const { return mPanel && mPanel->activeSelf(); }

// Without an entered room the minimum is 0, so CreateListUser turns away only negative amounts.
int64_t Panel_Invite::RoomMinimum() {
  const auto& room = cGlobalInfos::_g_pacIntoRoomOK_ID;
  return room ? room->stMIN_LIMIT.ToInt64() : 0;
}

void Panel_Invite::ClearRows() {
  // Focus goes first, so the loop never points at a row being destroyed. Each row is also
  // deactivated before Destroy, which takes it off the screen whenever the destruction itself
  // happens.
  if (ILegacySceneLoop* loop = ILegacySceneLoop::current) loop->SetInviteFocusUser(nullptr);
  for (auto& row : IvUsers) {
    if (IvIserItem* item = row.get()) {
      item->gameObject()->SetActive(false);
      platform::Destroy(item->gameObject());
    }
  }
  IvUsers.clear();
}

// Rows are dropped on showing as well as on hiding, so fill the list after this call. Until then
// the "no list" picture and text are visible.
void Panel_Invite::EnablePanel(bool onOff) {
  ClearRows();
  if (GameObject* window = mPanel.get()) window->SetActive(onOff);
  Reposition();
}

void Panel_Invite::CreateListUser(const std::string& id, int64_t money) {
  // The limit is inclusive: with a minimum of 500, a user with 499 is skipped silently and one
  // with 500 gets a row. Ids aren't compared, so adding the same id twice gives two rows.
  if (money < RoomMinimum()) return;
  GameObject* grid = objGrid.get();
  if (!pfIvUser || !grid) return;
  GameObject* go = platform::Instantiate(pfIvUser, grid->transform());
  auto* row = go->GetComponent<IvIserItem>();
  if (!row) return;
  row->SetID(id);
  row->SetMoney(money);
  IvUsers.emplace_back(row);
}

// The index advances only for live rows, so they close up without gaps at 0, -kRowHeight, -2 *
// kRowHeight and so on down from the grid's origin.
void Panel_Invite::Reposition() {
  int i = 0;
  for (auto& row : IvUsers)
    if (IvIserItem* item = row.get()) item->transform()->SetLocalPosition(Vector3(0, -kRowHeight * i++, 0));
  const bool empty = IvUsers.empty();
  if (noListSprite) noListSprite->gameObject()->SetActive(empty);
  if (noListLabel) noListLabel->gameObject()->SetActive(empty);
  if (GameObject* scroll = scrollViewPanel.get()) scroll->transform()->SetLocalPosition(Vector3(10, 0, 0));
}

// Removes the first row with this id and does nothing if there is none. The return right after
// erase matters, because erase invalidates the iterator the loop would go on to advance.
void Panel_Invite::DeleteListUser(const std::string& id) {
  for (auto it = IvUsers.begin(); it != IvUsers.end(); ++it) {
    IvIserItem* item = it->get();
    if (!item || item->GetID() != id) continue;
    if (ILegacySceneLoop* loop = ILegacySceneLoop::current; loop && loop->inviteFocusUser() == item)
      loop->SetInviteFocusUser(nullptr);
    item->gameObject()->SetActive(false);
    platform::Destroy(item->gameObject());
    IvUsers.erase(it);
    return;
  }
}

void Panel_Invite::TestAddUsers(int n) {
  // Amounts start at 100, so the room minimum applies here too: with n = 5 and a minimum of 102,
  // test0 and test1 are dropped and test2 to test4 remain.
  for (int i = 0; i < n; ++i) CreateListUser("test" + std::to_string(i), i + 100);
  Reposition();
}

void Panel_Invite::TestDeleteFirst() {
  if (IvUsers.empty() || !IvUsers.front()) return;
  DeleteListUser(IvUsers.front()->GetID());
  Reposition();
}
