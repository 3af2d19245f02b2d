/*
 * Turns the server's guild-finding messages into windows, and the clicks in them back into
 * GuildReq requests. Each window works in two steps: a static Build lays out the nodes and stores
 * references to them, then Initialize fills them from the value the window is opened with. The
 * server's button lists decide what is offered: a button's type picks the widget and its state
 * goes to UGUIUtil::SetState. The list window pads its data with empty items and hands it to a
 * scroller whose rows redraw themselves from the item they get. Window and rows share the static
 * flag lastTabIsRecommand, which has to be set before the rows reload. Applying to a listed guild
 * goes through the details window first, while accept, refuse and cancel are sent straight from
 * the row.
 */
#include "guild/windows/GuildFind.h"

#include "dispatch/handlers/HandlerSupport.h"
#include "guild/protocol/GuildCodes.h"
#include "guild/protocol/GuildReq.h"
#include "guild/windows/GuildWindowKit.h"
#include "platform/engine/Log.h"
#include "shell/badges/NewManager.h"
#include "shell/text/StringTables.h"
#include "shell/ui/UGUIUtil.h"

using namespace platform;
using ui::At;
using ui::Fill;

namespace Guild {

namespace {

void SetState(const Ref<Button>& button, int state) {
  if (button) UGUIUtil::SetState(button.get(), state);
}

// A guild without a note shows a stock text instead of a blank, in the list row and in the details
// alike.
std::string Note(const std::string& note) { return note.empty() ? STM::Get("T_GUILD_FIND_NOTEXT") : note; }

// Log text of type:state pairs. Each pair starts with a space, so types 105 and 106 in states 2
// and 1 give " 105:2 106:1" and can follow a label directly; no buttons give an empty string.
std::string ButtonsLine(const std::vector<st00_BUTTON>& buttons) {
  std::string line;
  for (const st00_BUTTON& b : buttons)
    line.append(" ").append(std::to_string(b.nTYPE)).append(":").append(std::to_string(b.nSTATE));
  return line;
}

}  // namespace

// ---- First window -------------------------------------------------------------------

void GuildFirstPopup::Initialize(R_00_GD_M_NOR msg) {
  _info = std::move(msg);
  // Build leaves the three buttons inactive, so in a freshly built window a button that the
  // message does not list stays hidden.
  for (const st00_BUTTON& b : _info.lBTN) {
    switch (static_cast<EGuildButton>(b.nTYPE)) {
      case EGuildButton::_GD_BTN_MAKE: SetState(bCreate, b.nSTATE); break;
      case EGuildButton::_GD_BTN_JOIN: SetState(bJoin, b.nSTATE); break;
      case EGuildButton::_GD_BTN_HELP:
        SetState(bGuide, b.nSTATE);
        // The help entry also carries the argument for the tutorial window; Guide() can only pass
        // it on after this has run.
        _url = b.szTEXT;
        break;
      default: break;
    }
  }
}

// Create and Join send the same request and differ only in the button code. Neither opens a window
// itself.
void GuildFirstPopup::Create() { GuildReq::GuildMemberNorAc(Code(EGuildButton::_GD_BTN_MAKE)); }
void GuildFirstPopup::Join() { GuildReq::GuildMemberNorAc(Code(EGuildButton::_GD_BTN_JOIN)); }
// If the message had no help entry, _url is unset and the tutorial is opened with an empty Value.
void GuildFirstPopup::Guide() { kit::Open("GuildTutorial", _url ? Value(*_url) : Value(), true); }

GameObject* GuildFirstPopup::Build(Transform* parent) {
  GameObject* root = kit::Frame("GuildNOR", parent, {1000, 560});
  auto* p = root->AddComponent<GuildFirstPopup>();
  kit::Title(root, "T_GUILD_NOR_TITLE");
  ui::KeyTextNode("Guide", root, At(0.5f, 1, 0, -120, 860, 80), 20, "T_GUILD_NOR_GUIDE");
  // The click handlers hold a plain p. That relies on the buttons being children of the very
  // object that carries p, so they go away together.
  p->bCreate = kit::Tap("Create", root, At(0.5f, 0.5f, -220, -40, 360, 200), "guild_nor_make", "T_GUILD_NOR_MAKE",
                        [p] { p->Create(); }, 26);
  p->bJoin = kit::Tap("Join", root, At(0.5f, 0.5f, 220, -40, 360, 200), "guild_nor_join", "T_GUILD_NOR_JOIN",
                      [p] { p->Join(); }, 26);
  p->bGuide = kit::Tap("GuideButton", root, At(0.5f, 0, 0, 60, 240, 56), "btn_small", "T_GUILD_MAIN_TUTORIAL",
                       [p] { p->Guide(); });
  for (Ref<Button>* b : {&p->bCreate, &p->bJoin, &p->bGuide}) (*b)->gameObject()->SetActive(false);
  kit::CloseButton(root, p);
  return root;
}

// ---- List rows ----------------------------------------------------------------------

void GuildListItem::UpdateContent(const st00_GD_LIST_ITEM& item) {
  // The row keeps its own copy because a later click needs the guild code, and the apply button
  // needs the whole item.
  _info = item;
  // Rows are reused for other items, so every button is hidden first; otherwise a button of the
  // previous item would stay beside the new one's.
  for (Ref<Button>* b : {&apply, &accept, &refuse, &cancel}) kit::SetShown(*b, false);
  const st00_GDINFO& info = item.stINFO;
  // An empty guild name marks a filler item added by GuildFindPopup::ShowList. Such a row shows
  // its background and nothing else.
  if (info.stGD.szGD_NAME.empty()) {
    for (Ref<Text>* t : {&ranking, &guildMember, &guildIntroduce, &guildLevelLimit})
      if (*t) (*t)->text.clear();
    if (guildName) guildName->SetText("");
    kit::SetShown(speaker, false);
    // A filler has no buttons to tell which tab it is on, so the shared flag picks the background.
    if (back) back->sprite = lastTabIsRecommand ? recommandBack : applyCancelBack;
    return;
  }
  kit::SetShown(speaker, true);
  // The level limit belongs to the recommend tab alone; the join case below turns it on again.
  kit::SetShown(guildLevelLimit, false);
  // The member count has two places: beside the level limit when that is shown, and further left,
  // closing the gap, when it is not.
  auto moveMember = [this](Vector2 at) {
    if (guildMember)
      if (auto* rt = guildMember->gameObject()->GetComponent<RectTransform>()) rt->SetAnchoredPosition(at);
  };
  Log::Info("guild list row " + info.stGD.szGD_CODE + ButtonsLine(item.lBTN));
  for (const st00_BUTTON& b : item.lBTN) {
    switch (static_cast<EGuildButton>(b.nTYPE)) {
      case EGuildButton::_GD_BTN_JI_REC_JOIN:
        SetState(apply, b.nSTATE);
        kit::SetShown(guildLevelLimit, true);
        if (guildLevelLimit) guildLevelLimit->text = kit::DashForZero(info.nLV_LIMIT);
        if (back) back->sprite = recommandBack;
        moveMember(guildMemberPositionWithLvLimit);
        break;
      case EGuildButton::_GD_BTN_JI_INV_ACCEPT:
        SetState(accept, b.nSTATE);
        if (back) back->sprite = applyCancelBack;
        moveMember(guildMemberPosition);
        break;
      // Reject sets neither the background nor the member position; the accept case does that for
      // the pair.
      case EGuildButton::_GD_BTN_JI_INV_REJECT: SetState(refuse, b.nSTATE); break;
      case EGuildButton::_GD_BTN_JI_REQ_CANCEL:
        SetState(cancel, b.nSTATE);
        if (back) back->sprite = applyCancelBack;
        moveMember(guildMemberPosition);
        break;
      default: break;
    }
  }
  if (ranking) ranking->text = kit::DashForZero(info.nRANK);
  kit::FitLiteral(guildName, kit::IconTag(info.stGD.szICON_IDX), info.stGD.szGD_NAME);
  // Current and greatest number of members, for example "12 / 30".
  if (guildMember) guildMember->text = std::to_string(info.nCUR_USER) + " / " + std::to_string(info.nMAXUSER);
  if (guildIntroduce) guildIntroduce->text = Note(info.szNOTE);
}

void GuildListItem::OnClick(int type) {
  // This refers into _info, which UpdateContent overwrites, so it must not be used once the list
  // has been reloaded at the end.
  const std::string& code = _info.stINFO.stGD.szGD_CODE;
  switch (static_cast<EGuildButton>(type)) {
    // Nothing is sent yet: the details window asks first and sends the join from its OK button.
    // The early return also keeps the row in the list.
    case EGuildButton::_GD_BTN_JI_REC_JOIN: kit::Open("GuildApply", Value(_info), true); return;
    case EGuildButton::_GD_BTN_JI_INV_ACCEPT:
    case EGuildButton::_GD_BTN_JI_INV_REJECT:
      // The last argument names the tab that the action belongs to: invitations here, the player's
      // own requests for a cancel, and -1 for a type with no tab.
      GuildReq::GuildJiAC(code, type, Code(EGuildButton::_GD_BTN_JI_TAB_INVITE));
      break;
    case EGuildButton::_GD_BTN_JI_REQ_CANCEL: GuildReq::GuildJiAC(code, type, Code(EGuildButton::_GD_BTN_JI_TAB_REQUEST)); break;
    default: GuildReq::GuildJiAC(code, type, -1); break;
  }
  // The row goes at once, without waiting for the result.
  auto* list = gameObject()->GetComponentInParent<GuildListItemController>(true);
  // The request is already out at this point. Without a list around the row, or with an index
  // outside the data, only the removal is skipped.
  if (!list || dataIndex < 0 || dataIndex >= static_cast<int>(list->CellData().size())) return;
  auto& data = list->MutableCellData();
  // With six items and dataIndex 2, items 3 to 5 move down to 2 to 4, so the rows must be reloaded
  // to match their new items.
  data.erase(data.begin() + dataIndex);
  list->ReloadData(false);
}

GameObject* GuildListItem::Build(Transform* parent) {
  GameObject* row = GameObject::Create("GuildListItem", parent);
  row->AddComponent<RectTransform>()->SetSizeDelta({0, 70});
  auto* item = row->AddComponent<GuildListItem>();
  item->back = ui::ImageNode("Back", row, Fill(), item->recommandBack);
  item->back->raycastTarget = false;
  item->ranking = ui::TextNode("Ranking", row, At(0, 0.5f, 45, 0, 70, 40), 22);
  item->guildName = ui::RichNode("GuildName", row, At(0, 0.5f, 200, 0, 220, 40), 20);
  item->guildLevelLimit = ui::TextNode("LevelLimit", row, At(0, 0.5f, 345, 0, 60, 40), 20);
  item->guildMember = ui::TextNode("Member", row, At(0, 0.5f, 430, 0, 100, 40), 20);
  item->guildMember->gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({430, 0});
  // These replace the defaults from the class. The limit sits at x 345, so the count stands at 430
  // beside it and moves to 370 when the limit is hidden.
  item->guildMemberPositionWithLvLimit = {430, 0};
  item->guildMemberPosition = {370, 0};
  item->speaker = ui::ImageNode("Speaker", row, At(0, 0.5f, 500, 0, 30, 30), "icon_speaker");
  item->guildIntroduce = ui::TextNode("Introduce", row, At(0, 0.5f, 770, 0, 300, 56), 15);
  // One entry per row button, with x measured from the right edge. Accept and Refuse appear
  // together, so they stand 90 apart at a width of 84; Apply and Cancel belong to different tabs
  // and share -70.
  const struct {
    const char* name;
    const char* key;
    const char* sprite;
    EGuildButton type;
    Ref<Button> GuildListItem::*field;
    float x;
  } buttons[] = {
      {"Apply", "T_GUILD_FIND_APPLY", "btn_green", EGuildButton::_GD_BTN_JI_REC_JOIN, &GuildListItem::apply, -70},
      {"Accept", "T_GUILD_FIND_ACCEPT", "btn_green", EGuildButton::_GD_BTN_JI_INV_ACCEPT, &GuildListItem::accept, -140},
      {"Refuse", "T_GUILD_FIND_REFUSE", "btn_gray", EGuildButton::_GD_BTN_JI_INV_REJECT, &GuildListItem::refuse, -50},
      {"Cancel", "T_GUILD_FIND_CANCEL", "btn_gray", EGuildButton::_GD_BTN_JI_REQ_CANCEL, &GuildListItem::cancel, -70},
  };
  for (const auto& b : buttons) {
    // The handler captures this copy of the code, because the loop variable b is gone by the time
    // of a click.
    const int type = Code(b.type);
    Button* button = kit::Tap(b.name, row, At(1, 0.5f, b.x, 0, 84, 44), b.sprite, b.key,
                              [item, type] { item->OnClick(type); }, 16);
    // Hidden until UpdateContent finds the button's type in an item.
    button->gameObject()->SetActive(false);
    item->*(b.field) = button;
  }
  return row;
}

void GuildListTab::OnClickedStartEvent(int idx) {
  // idx counts from 0, and the tab codes must follow one another in tab order from the recommend
  // code for this sum to hit the right one.
  GuildReq::GuildJiTab(idx + Code(EGuildButton::_GD_BTN_JI_TAB_RECOMMEND));
}

// ---- List window --------------------------------------------------------------------

GuildFindPopup::GuildFindPopup() {
  // A window that is already open takes a new list through this message. A payload of another type
  // is ignored.
  RegisterMessage("UpdateList", [this](const Value& v) {
    if (v.is<R_00_GD_JI>()) UpdateList(v.as<R_00_GD_JI>());
  });
}

int GuildFindPopup::FindCurrentTab(const std::vector<st00_BUTTON>& buttons) {
  int tab = -1;
  // State 2 marks the selected tab. Buttons 105:1, 106:2 and 107:1 give 106 - 104 = 2, so tabs
  // count from 1 here, and that is what SetTab and ShowList expect.
  for (const st00_BUTTON& b : buttons)
    if (b.nSTATE == 2) tab = b.nTYPE - 104;
  return tab;
}

// The current tab's own button is locked so that it cannot be asked for again. For -1 all three
// stay open and the heads without a level limit are shown.
void GuildFindPopup::SetTab(int idx) {
  if (bTab1) bTab1->SetInteractable(idx != 1);
  if (bTab2) bTab2->SetInteractable(idx != 2);
  if (bTab3) bTab3->SetInteractable(idx != 3);
  kit::SetShown(top1.get(), idx == 1);
  kit::SetShown(top2.get(), idx != 1);
  GuildListItem::lastTabIsRecommand = idx == 1;
}

void GuildFindPopup::ShowList(std::vector<st00_GD_LIST_ITEM> list, int tab) {
  // Taken before the padding below, since afterwards the list is never empty. Two items with a
  // minimumCount of 6 get four fillers, while an empty list gets six and the notice of its tab.
  const bool empty = list.empty();
  kit::SetShown(noListRecommand.get(), empty && tab == 1);
  kit::SetShown(noListInvitation.get(), empty && tab == 2);
  kit::SetShown(noListApply.get(), empty && tab == 3);
  while (static_cast<int>(list.size()) < minimumCount) list.emplace_back();
  if (!listController) return;
  listController->MutableCellData() = std::move(list);
  listController->ReloadData(false);
}

void GuildFindPopup::Initialize(R_00_GD_JI msg) {
  GuildListItem::lastTabIsRecommand = true;
  Log::Info("guild list tabs" + ButtonsLine(msg.lTABBTN));
  // Opening the window clears the guild badge; UpdateList leaves it alone.
  NewManager::Set("Guild", 0);
  const int tab = FindCurrentTab(msg.lTABBTN);
  SetTab(tab);
  // Runs after SetTab, so where both touch the same tab button the server's state has the last
  // word.
  for (const st00_BUTTON& b : msg.lTABBTN) {
    switch (static_cast<EGuildButton>(b.nTYPE)) {
      case EGuildButton::_GD_BTN_JI_TAB_RECOMMEND: SetState(bTab1, b.nSTATE); break;
      case EGuildButton::_GD_BTN_JI_TAB_INVITE: SetState(bTab2, b.nSTATE); break;
      case EGuildButton::_GD_BTN_JI_TAB_REQUEST: SetState(bTab3, b.nSTATE); break;
      case EGuildButton::_GD_BTN_JI_TAB_GUILDCODE: SetState(guildFindByCode, b.nSTATE); break;
      default: break;
    }
  }
  ShowList(std::move(msg.lLIST), tab);
}

void GuildFindPopup::UpdateList(R_00_GD_JI msg) {
  // The server's tab states are applied at the first opening only.
  const int tab = FindCurrentTab(msg.lTABBTN);
  // Must come before ShowList, because the rows redrawn there read the flag that SetTab sets.
  SetTab(tab);
  ShowList(std::move(msg.lLIST), tab);
}

// idx counts from 0 here, unlike in SetTab. This only sends the request; the heads and locked tab
// change when a list reaches UpdateList.
void GuildFindPopup::OnTab(int idx) { GuildReq::GuildJiTab(idx + Code(EGuildButton::_GD_BTN_JI_TAB_RECOMMEND)); }
// The window is a Popup<int> and so is opened with a number, but its Initialize does not look at
// the value.
void GuildFindPopup::FindByCode() { kit::Open("GuildFindByCode", Value(1), true); }

GameObject* GuildFindPopup::Build(Transform* parent) {
  GameObject* root = kit::Frame("GuildFind", parent, {1180, 640});
  auto* p = root->AddComponent<GuildFindPopup>();
  kit::Title(root, "T_GUILD_FIND_TITLE");
  const char* tabKeys[] = {"T_GUILD_FIND_TAB_1", "T_GUILD_FIND_TAB_2", "T_GUILD_FIND_TAB_3"};
  Ref<Button>* tabs[] = {&p->bTab1, &p->bTab2, &p->bTab3};
  // The tabs stand at x 130, 340 and 550, each 200 wide with a gap of 10. i is captured by value,
  // as every handler needs its own index.
  for (int i = 0; i < 3; ++i)
    *tabs[i] = kit::Tap("Tab" + std::to_string(i + 1), root, At(0, 1, 130.0f + 210.0f * static_cast<float>(i), -100, 200, 50),
                        "btn_tab", tabKeys[i], [p, i] { p->OnTab(i); });
  p->guildFindByCode = kit::Tap("FindByCode", root, At(1, 1, -150, -100, 220, 50), "btn_small", "T_GUILD_FIND_BYCODE",
                                [p] { p->FindByCode(); });
  GameObject* top1 = ui::Node("Top1", root, At(0.5f, 1, 0, -150, 1120, 36));
  GameObject* top2 = ui::Node("Top2", root, At(0.5f, 1, 0, -150, 1120, 36));
  // Heads are placed from the centre of a strip 1120 wide, row texts from the left edge. The
  // member head at -130 is 560 - 130 = 430 from the left, the row's place with a level limit; -190
  // gives 370, the place without. Change both sides together.
  const struct {
    GameObject* header;
    const char* key;
    float x;
  } heads[] = {{top1, "T_GUILD_FIND_RANK", -515}, {top1, "T_GUILD_FIND_NAME", -360}, {top1, "T_GUILD_FIND_LVLIMIT", -215},
               {top1, "T_GUILD_FIND_MEMBER", -130}, {top1, "T_GUILD_FIND_NOTE", 110},
               {top2, "T_GUILD_FIND_RANK", -515}, {top2, "T_GUILD_FIND_NAME", -360}, {top2, "T_GUILD_FIND_MEMBER", -190},
               {top2, "T_GUILD_FIND_NOTE", 110}};
  for (const auto& h : heads) ui::KeyTextNode("Head", h.header, At(0.5f, 0.5f, h.x, 0, 200, 36), 16, h.key);
  // The first tab's heads show until a tab is picked; the two sets share a place.
  top1->SetActive(false);
  p->top1 = top1;
  p->top2 = top2;
  // The 70 equals the row height set in GuildListItem::Build, so the two must stay in step. Six
  // such rows take 420 of the 440 in height, which suits the minimumCount of 6.
  p->listController = kit::ListArea<GuildListItemController, GuildListItem>(
      "List", root, At(0.5f, 0.5f, 0, -70, 1120, 440), 70, 4);
  p->noListRecommand = ui::KeyTextNode("NoListRecommand", root, At(0.5f, 0.5f, 0, -70, 800, 40), 22,
                                       "T_GUILD_FIND_NOLIST_1")->gameObject();
  p->noListInvitation = ui::KeyTextNode("NoListInvitation", root, At(0.5f, 0.5f, 0, -70, 800, 40), 22,
                                        "T_GUILD_FIND_NOLIST_2")->gameObject();
  p->noListApply =
      ui::KeyTextNode("NoListApply", root, At(0.5f, 0.5f, 0, -70, 800, 40), 22, "T_GUILD_FIND_NOLIST_3")->gameObject();
  // All three notices share one place, and ShowList shows at most one of them.
  for (Ref<GameObject>* o : {&p->noListRecommand, &p->noListInvitation, &p->noListApply}) (*o)->SetActive(false);
  kit::CloseButton(root, p);
  return root;
}

// ---- Details ------------------------------------------------------------------------

void GuildApply::Initialize(st00_GD_LIST_ITEM item) {
  _info = std::move(item);
  // Bound after the move, so it refers to the kept copy and not to the emptied argument.
  const st00_GDINFO& info = _info.stINFO;
  kit::FitLiteral(guildName, kit::IconTag(info.stGD.szICON_IDX), info.stGD.szGD_NAME);
  kit::FitLiteral(guildMasterName, "", info.szMASTERNICK);
  if (guildLevelLimit) guildLevelLimit->text = kit::DashForZero(info.nLV_LIMIT);
  if (guildMemberLimit) guildMemberLimit->text = std::to_string(info.nCUR_USER) + "/" + std::to_string(info.nMAXUSER);
  // The rank is printed as the plain number, so 0 reads "0" here, while the list row passes it
  // through DashForZero.
  if (guildRanking) guildRanking->text = std::to_string(info.nRANK);
  // This label is rich text, unlike the plain one in the list row, so the note goes through
  // RichLiteral first.
  if (guildIntroduction) guildIntroduction->SetText(platform::RichLiteral(Note(info.szNOTE)));
}

void GuildApply::OnOk() {
  // The join that the row's apply button put off. It relies on the item kept by Initialize,
  // whether that came from a row or from a search.
  GuildReq::GuildJiAC(_info.stINFO.stGD.szGD_CODE, Code(EGuildButton::_GD_BTN_JI_REC_JOIN),
                      Code(EGuildButton::_GD_BTN_JI_TAB_RECOMMEND));
}

void GuildApply::ToggleSound() { kit::Click(); }

GameObject* GuildApply::Build(Transform* parent) {
  GameObject* root = kit::Frame("GuildApply", parent, {820, 560});
  auto* p = root->AddComponent<GuildApply>();
  p->guildName = ui::RichNode("GuildName", root, At(0.5f, 1, 0, -44, 600, 44), 28);
  const struct {
    const char* key;
    Ref<Text> GuildApply::*field;
  } rows[] = {{"T_GUILD_APPLY_MASTER", &GuildApply::guildMasterName},
              {"T_GUILD_APPLY_LVLIMIT", &GuildApply::guildLevelLimit},
              {"T_GUILD_APPLY_MEMBER", &GuildApply::guildMemberLimit},
              {"T_GUILD_APPLY_RANK", &GuildApply::guildRanking}};
  // Each label and its value share a line, and the lines go down by 46: -110, -156, -202, -248.
  float y = -110;
  for (const auto& r : rows) {
    ui::KeyTextNode("Label", root, At(0.5f, 1, -170, y, 260, 36), 20, r.key);
    p->*(r.field) = ui::TextNode("Value", root, At(0.5f, 1, 150, y, 320, 36), 20);
    y -= 46;
  }
  ui::ImageNode("IntroBack", root, At(0.5f, 0.5f, 0, -80, 720, 130), "guild_box");
  p->guildIntroduction = ui::RichNode("Introduction", root, At(0.5f, 0.5f, 0, -80, 700, 120), 18);
  Button* ok = kit::Tap("Ok", root, At(0.5f, 0, 0, 56, 220, 60), "btn_green", "T_GUILD_FIND_APPLY", [p] {
    p->ToggleSound();
    p->OnOk();
  });
  (void)ok;
  kit::CloseButton(root, p);
  return root;
}

// ---- Search by code -----------------------------------------------------------------

void GuildFindByCode::Initialize(int) {
  if (guide) guide->text = STM::Get("T_GUILD_FIND_GUIDE_2");
  if (!inputField) return;
  inputField->SetCharacterLimit(needLength);
  // The listeners are added once per window object. If Initialize ran again without this flag,
  // they would pile up and one submit would send the search several times.
  if (!bound_) {
    bound_ = true;
    // The listeners hold a Ref and test it before each use, so an event that comes after the
    // window is gone does nothing.
    Ref<GuildFindByCode> self(this);
    inputField->onSubmit.Add([self](const std::string& text) {
      if (self) self->OnSubmit(text);
    });
    inputField->onValueChanged.Add([self](const std::string&) {
      if (self) self->Check();
    });
  }
  // The field may already hold text, so the OK button is matched to it now and not only at the
  // next change.
  Check();
}

void GuildFindByCode::OnSubmit(const std::string& text) {
  if (static_cast<int>(text.size()) == needLength) Find();
}

void GuildFindByCode::Find() {
  // Both the OK button and a submit end up here, so the length is tested again on the field's
  // current text. A missing field counts as empty and nothing is sent.
  const std::string text = inputField ? inputField->text() : std::string();
  if (static_cast<int>(text.size()) != needLength) return;  // a short or long code is not sent
  GuildReq::GuildFind(text);
}

void GuildFindByCode::Check() {
  // With a needLength of 5, "1234" keeps OK locked and "12345" opens it. size() counts bytes,
  // which equals the number of characters for digits.
  if (onOK) onOK->SetInteractable(inputField && static_cast<int>(inputField->text().size()) == needLength);
}

void GuildFindByCode::OnGuildNumberTouch() {
  if (!inputField) return;
  inputField->contentType = ContentType::IntegerNumber;
  inputField->ActivateInputField();
}

GameObject* GuildFindByCode::Build(Transform* parent) {
  GameObject* root = kit::Frame("GuildFindByCode", parent, {720, 400});
  auto* p = root->AddComponent<GuildFindByCode>();
  kit::Title(root, "T_GUILD_FIND_BYCODE");
  p->guide = ui::TextNode("Guide", root, At(0.5f, 1, 0, -110, 620, 60), 20);
  p->inputField = ui::InputNode("Input", root, At(0.5f, 0.5f, 0, -10, 400, 56), "input_bg", 24);
  p->inputField->contentType = ContentType::IntegerNumber;
  p->onOK = kit::Tap("Ok", root, At(0.5f, 0, 0, 56, 220, 60), "btn_green", "T_OK", [p] { p->Find(); });
  // The field starts empty; Check unlocks the button once the length fits.
  p->onOK->SetInteractable(false);
  kit::CloseButton(root, p);
  return root;
}

void GuildDetailInfo::Func() {
  // A found guild opens the same details window as a recommended one, so its OK sends the same
  // join. If the message cannot be read, no window opens.
  if (auto m = mainhandlers::Read<R_00_GD_DETAILINFO>()) kit::Open("GuildApply", Value(std::move(m->stGDINFO)), true);
}

}  // namespace Guild
