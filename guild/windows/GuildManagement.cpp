/*
 * Runs the windows for managing a guild: the member list with its kick dialog, the management
 * rules, the applications and invitations, and the level limit. Each window gets a server message
 * or value in Initialize, copies lists into a controller and lets the rows draw themselves in
 * UpdateContent. Lists are padded with blank records, so an empty nick marks a filler row
 * throughout. Row buttons send requests and adjust the lists, windows reach each other by named
 * messages, and GuildMain supplies the guild code, note and level limit they share.
 */
#include "guild/windows/GuildManagement.h"

#include <algorithm>
#include <limits>

#include "core/NumberUtil.h"
#include "core/Slang.h"
#include "core/cGlobalInfos.h"
#include "wire/lobby/ProfileMessages.h"
#include "guild/protocol/GuildCodes.h"
#include "guild/protocol/GuildReq.h"
#include "guild/windows/GuildMain.h"
#include "guild/windows/GuildWindowKit.h"
#include "lobby/MainReq.h"
#include "lobby/main/ProfilePicture.h"
#include "lobby/main/VipInfo.h"
#include "platform/engine/Chain.h"
#include "platform/services/Prefs.h"
#include "shell/popup/Loading.h"
#include "shell/text/StringTables.h"
#include "shell/widgets/ButtonChildren.h"

using namespace platform;
using ui::At;
using ui::Fill;

namespace Guild {

namespace {

using kit::kNegative;
using kit::OwnNick;

// Read afresh for each request; empty when there is no main window.
std::string GuildCode() {
  const GuildMain* main = GuildMain::Instance();
  return main ? main->GuildCode() : std::string();
}

// The nick serves as the identity of a row: lookups, removals and the filler test all go through
// these two overloads.
const std::string& NickOf(const st00_GDUSER& user) { return user.stUSER.szNICK; }
const std::string& NickOf(const st00_GDMEMBER& member) { return member.stUSER.stUSER.szNICK; }

// The default avatar for the user, replaced by the user's photo once loaded
// (when the cell still shows that user).
template <class Cell>
void ShowPicture(Cell* cell, const st00_LOBBYUSER01& user, std::function<std::string(Cell*)> shownNick) {
  // A cell may have shown another user before, so the old photo is hidden at once and the default
  // picture stands in until the new one arrives.
  if (cell->photo) cell->photo->gameObject()->SetActive(false);
  if (!cell->pic) return;
  cell->pic->gameObject()->SetActive(true);
  cell->pic->sprite = LobbyPhotos::DefaultSprite(user.nSEX, user.szNICK);
  if (user.stPHOTO.szPHOTO.empty()) return;
  // Loading may finish after the cell has gone or has been given to another user. The nick
  // captured here is compared with the one the cell shows then, and a late photo is dropped.
  Ref<Cell> self(cell);
  const std::string nick = user.szNICK;
  LobbyPhotos::Load(user.stPHOTO.szPHOTO, 1, false, [self, nick, shownNick](std::shared_ptr<Texture> texture) {
    if (!self || !texture || shownNick(self.get()) != nick || !self->photo) return;
    self->photo->texture = std::move(texture);
    self->photo->gameObject()->SetActive(true);
  });
}

// "yyyyMMdd" into a picker; an unreadable text leaves it as it is.
void SetPicker(const Ref<DatePicker>& picker, const std::string& text) {
  // The digit test on the first eight characters also guarantees that std::stoi cannot throw.
  // "20300105" gives 2030, 1 and 5, and anything after the eighth character is ignored.
  if (!picker || text.size() < 8 || !std::all_of(text.begin(), text.begin() + 8, [](char c) { return c >= '0' && c <= '9'; }))
    return;
  picker->SetupDateTime(std::stoi(text.substr(0, 4)), std::stoi(text.substr(4, 2)), std::stoi(text.substr(6, 2)));
}

Text* Label(const std::string& name, GameObject* parent, const ui::Rect& r, int size) {
  return ui::TextNode(name, parent, r, size);
}

}  // namespace

// ---- Member rows --------------------------------------------------------------------

void GuildManagementItem::UpdateContent(const st00_GDMEMBER& item) {
  // Stored first, because the kick and click handlers and the photo callback read the record from
  // the cell.
  _info = item;
  const st00_LOBBYUSER01& user = item.stUSER.stUSER;
  // A filler row: texts are emptied and the picture, frame and kick button hidden, since the cell
  // may have held a member before.
  if (user.szNICK.empty()) {
    for (Ref<Text>* t : {&nick, &guildscore, &guildpoint})
      if (*t) (*t)->text.clear();
    kit::SetShown(kick, false);
    kit::SetShown(pic, false);
    kit::SetShown(vipFrame, false);
    return;
  }
  if (vipFrame) {
    vipFrame->gameObject()->SetActive(true);
    VipInfo::SetVipImage(vipFrame.get(), user.stPHOTO.nVIPTYPE);
  }
  kit::FitLiteral(nick, "", user.szNICK);
  if (guildscore) {
    guildscore->text = NumberUtil::ToNumberString(item.stGD_SCORE);
    // Set for both signs, or a cell that once showed a negative score would stay in the negative
    // colour.
    guildscore->color = item.stGD_SCORE.ToInt64() < 0 ? kNegative : Color::white();
  }
  if (guildpoint) guildpoint->text = NumberUtil::ToNumberString(item.stPOINT);
  // Players get no kick button in their own row.
  kit::SetShown(kick, user.szNICK != OwnNick());
  ShowPicture<GuildManagementItem>(this, user, [](GuildManagementItem* c) { return NickOf(c->_info); });
}

// Hands the whole record over, since the dialog needs the score and the member state as well as
// the nick.
void GuildManagementItem::OnKick() { kit::Open("GuildKick", Value(_info), true); }

// Filler rows can be clicked too, but have no user to look up.
void GuildManagementItem::OnClick() {
  if (!NickOf(_info).empty()) MainReq::UserInfo(NickOf(_info));
}

GameObject* GuildManagementItem::Build(Transform* parent) {
  GameObject* row = GameObject::Create("GuildManagementItem", parent);
  row->AddComponent<RectTransform>()->SetSizeDelta({0, 60});
  auto* item = row->AddComponent<GuildManagementItem>();
  Image* back = ui::ImageNode("Back", row, Fill(), "guild_member_row");
  auto* button = row->AddComponent<Button>();
  button->targetGraphic = back;
  button->onClick.Add([item] { item->OnClick(); });
  item->pic = ui::ImageNode("Pic", row, At(0, 0.5f, 40, 0, 48, 48), "");
  item->pic->raycastTarget = false;
  // The photo is a child of the default picture, so hiding the picture for a filler row hides the
  // photo with it.
  item->photo = ui::Node("Photo", item->pic->gameObject(), Fill())->AddComponent<RawImage>();
  item->photo->raycastTarget = false;
  item->vipFrame = ui::ImageNode("VipFrame", row, At(0, 0.5f, 40, 0, 56, 56), "vip_frame")
                       ->gameObject()
                       ->AddComponent<UGUIButtonChildImageSwap>();
  item->nick = Label("Nick", row, At(0, 0.5f, 190, 0, 200, 36), 20);
  item->guildscore = Label("GuildScore", row, At(0.5f, 0.5f, 60, 0, 200, 36), 20);
  item->guildpoint = Label("GuildPoint", row, At(0.5f, 0.5f, 280, 0, 200, 36), 20);
  item->kick = kit::Tap("Kick", row, At(1, 0.5f, -70, 0, 100, 44), "btn_gray", "T_GUILD_MM_KICK",
                        [item] { item->OnKick(); }, 16);
  return row;
}

// ---- Member management --------------------------------------------------------------

GuildMemberManagement::GuildMemberManagement() {
  // Sent by the kick dialog with the nick as a string; other value types are ignored.
  RegisterMessage("RemoveMember", [this](const Value& v) {
    if (v.is<std::string>()) RemoveMember(v.as<std::string>());
  });
}

std::vector<st00_GDMEMBER>& GuildMemberManagement::Rows() { return _info.lLIST; }

void GuildMemberManagement::ShowSortImages() {
  // Fills one sprite for each target, in the order score button, point button, score arrow, point
  // arrow. The active column gets the "on" sprites with its arrow down for highest first and up
  // for lowest first; the other column is "off" with its arrow down.
  const std::string* images[4] = {};
  switch (sortMode) {
    case ESortMode::ScoreHigh: images[0] = &sortOnSprite, images[1] = &sortOffSprite, images[2] = &sortOnDown, images[3] = &sortOffDown; break;
    case ESortMode::ScoreLow: images[0] = &sortOnSprite, images[1] = &sortOffSprite, images[2] = &sortOnUp, images[3] = &sortOffDown; break;
    case ESortMode::PointHigh: images[0] = &sortOffSprite, images[1] = &sortOnSprite, images[2] = &sortOffDown, images[3] = &sortOnDown; break;
    case ESortMode::PointLow: images[0] = &sortOffSprite, images[1] = &sortOnSprite, images[2] = &sortOffDown, images[3] = &sortOnUp; break;
    // Leaving here keeps the loop below from following pointers that were not set.
    default: return;
  }
  const Ref<Image>* targets[4] = {&scoreSortButtonImage, &pointSortButtonImage, &scoreSortArrowImage, &pointSortArrowImage};
  for (int i = 0; i < 4; ++i)
    if (*targets[i]) (*targets[i])->sprite = *images[i];
}

void GuildMemberManagement::Initialize(R_00_GD_M_MEMBER_MANAGEMENT info) {
  _info = std::move(info);
  ShowSortImages();
  SetPicker(end, _info.szEND);
  SetPicker(start, _info.szSTART);
  // Taken before the padding, so that sorting starts from the rows the server sent.
  _original = _info.lLIST;
  while (static_cast<int>(_info.lLIST.size()) < minimumCount) _info.lLIST.emplace_back();
  // Summed in 64 bits. Scores can be negative, so their total is coloured like the score of a
  // single row.
  std::int64_t points = 0, scores = 0;
  for (const st00_GDMEMBER& m : _info.lLIST) {
    points += m.stPOINT.ToInt64();
    scores += m.stGD_SCORE.ToInt64();
  }
  if (totalPoint) totalPoint->text = NumberUtil::ToNumberString(points);
  if (totalScore) {
    totalScore->text = NumberUtil::ToNumberString(scores);
    totalScore->color = scores < 0 ? kNegative : Color::white();
  }
  if (_controller) {
    // The controller draws from its own copy of the cells, so changes to _info show only after
    // this assignment and a reload.
    _controller->MutableCellData() = _info.lLIST;
    _controller->ReloadData(false);
  }
}

// One descending comparison serves all the modes, because the "low" modes negate the value. Scores
// 5, -2 and 9 under ScoreLow get the keys -5, 2 and -9, which gives the order -2, 5, 9.
void GuildMemberManagement::Sorting() {
  auto key = [this](const st00_GDMEMBER& m) -> std::int64_t {
    // The smallest key keeps filler rows at the end in either direction. They do take part in the
    // sort, because after a removal _original holds the padded list.
    if (NickOf(m).empty()) return std::numeric_limits<std::int64_t>::min();
    switch (sortMode) {
      case ESortMode::ScoreHigh: return m.stGD_SCORE.ToInt64();
      case ESortMode::ScoreLow: return -m.stGD_SCORE.ToInt64();
      case ESortMode::PointHigh: return m.stPOINT.ToInt64();
      case ESortMode::PointLow: return -m.stPOINT.ToInt64();
    }
    return 0;
  };
  // Each sort starts from _original instead of the displayed order, and the stable sort keeps that
  // order among equal values.
  std::vector<st00_GDMEMBER> rows = _original;
  std::stable_sort(rows.begin(), rows.end(), [&key](const st00_GDMEMBER& a, const st00_GDMEMBER& b) { return key(a) > key(b); });
  while (static_cast<int>(rows.size()) < minimumCount) rows.emplace_back();
  // The list is copied here and moved into the controller below, so this order must stay.
  _info.lLIST = rows;
  if (_controller) {
    _controller->MutableCellData() = std::move(rows);
    _controller->ReloadData(false);
  }
}

void GuildMemberManagement::OnScore() {
  // A first press, or one coming from a point mode, sorts highest first; pressing again turns the
  // order round.
  sortMode = sortMode == ESortMode::ScoreHigh ? ESortMode::ScoreLow : ESortMode::ScoreHigh;
  ShowSortImages();
  Sorting();
}

void GuildMemberManagement::OnPoint() {
  // The mirror image of OnScore: coming from a score mode starts with the highest points.
  sortMode = sortMode == ESortMode::PointHigh ? ESortMode::PointLow : ESortMode::PointHigh;
  ShowSortImages();
  Sorting();
}

void GuildMemberManagement::OnSearch() {
  // Refuses a search while the previous one is cooling down, without both pickers, or when the end
  // lies before the start. Equal dates are allowed.
  if (isUse || !start || !end || end->currentSelect < start->currentSelect) return;
  isUse = true;
  Ref<GuildMemberManagement> self(this);
  // Unlocks the search after coolTime whether or not an answer has come. The Ref covers a window
  // that has gone by then.
  StartChain(this).Wait(coolTime).Call([self] {
    if (self) self->isUse = false;
  });
  GuildReq::GuildMMemberManagement(GuildCode(), start->GetDateString(), end->GetDateString());
  Loading::On(10);
}

// An unknown nick changes nothing, so a message for a member who is no longer listed does no harm.
void GuildMemberManagement::RemoveMember(const std::string& nick) {
  auto it = std::find_if(_info.lLIST.begin(), _info.lLIST.end(), [&nick](const st00_GDMEMBER& m) { return NickOf(m) == nick; });
  if (it == _info.lLIST.end()) return;
  _info.lLIST.erase(it);
  // Sorting rebuilds the display from _original. Without this line the removed member would come
  // back at the next sort.
  _original = _info.lLIST;
  // Sorts the remaining rows by the current mode, pads the list up to minimumCount again and
  // redraws it.
  Sorting();
}

// Closing also asks for the main window again, since members may have been removed in the
// meantime.
void GuildMemberManagement::PopupClose() {
  Popup::PopupClose();
  GuildReq::GuildMPopupRef(GuildCode());
}

GameObject* GuildMemberManagement::Build(Transform* parent) {
  GameObject* root = kit::Frame("GuildMM", parent, {1100, 640});
  auto* p = root->AddComponent<GuildMemberManagement>();
  kit::Title(root, "T_GUILD_MAIN_MEMBER");
  // The button is created with an empty handler because the DatePicker it should call does not
  // exist yet; the real handler is added once it does.
  auto picker = [root](const std::string& name, float x) {
    Button* b = kit::Tap(name, root, At(0, 1, x, -100, 200, 44), "input_bg", "", [] {});
    auto* dp = b->gameObject()->AddComponent<DatePicker>();
    dp->target = ui::RichNode("Date", b->gameObject(), Fill(), 20);
    b->onClick.Add([dp] { dp->OnClick(); });
    return dp;
  };
  p->start = picker("Start", 150);
  ui::TextNode("Wave", root, At(0, 1, 270, -100, 30, 40), 22)->text = "~";
  p->end = picker("End", 390);
  // Each picker knows the other, so both have to exist before they are linked.
  p->start->endTarget = p->end.get();
  p->end->startTarget = p->start.get();
  kit::Tap("Search", root, At(0, 1, 580, -100, 140, 44), "btn_small", "T_GUILD_MM_SEARCH", [p] { p->OnSearch(); });
  // The first sprites show points as the active column, highest first. ShowSortImages sets them
  // again from sortMode when data arrives.
  Button* score = kit::Tap("ScoreSort", root, At(0.5f, 1, 60, -160, 200, 40), p->sortOffSprite, "T_GUILD_MM_SCORE",
                           [p] { p->OnScore(); }, 16);
  p->scoreSortButtonImage = score->gameObject()->GetComponent<Image>();
  p->scoreSortArrowImage = ui::ImageNode("Arrow", score->gameObject(), At(1, 0.5f, -16, 0, 20, 20), p->sortOffDown);
  Button* point = kit::Tap("PointSort", root, At(0.5f, 1, 280, -160, 200, 40), p->sortOnSprite, "T_GUILD_MM_POINT",
                           [p] { p->OnPoint(); }, 16);
  p->pointSortButtonImage = point->gameObject()->GetComponent<Image>();
  p->pointSortArrowImage = ui::ImageNode("Arrow", point->gameObject(), At(1, 0.5f, -16, 0, 20, 20), p->sortOnDown);
  // The 60 matches the row height that GuildManagementItem::Build sets, so the two must change
  // together.
  p->_controller = kit::ListArea<GuildManagementController, GuildManagementItem>("List", root,
                                                                                 At(0.5f, 0.5f, 0, -40, 1040, 380), 60, 4);
  ui::KeyTextNode("TotalLabel", root, At(0.5f, 0, -300, 40, 200, 36), 20, "T_GUILD_MM_TOTAL");
  p->totalScore = Label("TotalScore", root, At(0.5f, 0, 60, 40, 200, 36), 20);
  p->totalPoint = Label("TotalPoint", root, At(0.5f, 0, 280, 40, 200, 36), 20);
  kit::CloseButton(root, p);
  return root;
}

// ---- Kick ---------------------------------------------------------------------------

void GuildKick::Initialize(st00_GDMEMBER member) {
  _info = std::move(member);
  if (contents)
    contents->text = kit::ReplaceAll(STM::Get("T_GUILD_KICKCONFIRM_CONTENT_1"), "#nickname", NickOf(_info)) + "\n" +
                     STM::Get("T_GUILD_KICKCONFIRM_CONTENT_2");
  if (!check) return;
  // A member in the old state gets a text of its own. For others the "###" becomes losePoint, or
  // "0" when the member's score is zero.
  if (_info.nSTATE == static_cast<int>(EGuildMemberState::_GD_MEMBER_OLD))
    check->text = STM::Get("T_GUILD_KICKCONFIRM_CONTENT_4");
  else
    check->text = kit::ReplaceAll(STM::Get("T_GUILD_KICKCONFIRM_CONTENT_3"), "###",
                                  _info.stGD_SCORE.ToInt64() != 0 ? std::to_string(losePoint) : "0");
}

void GuildKick::OnOk() {
  // Copied before the dialog closes, because the nick is still needed for the message to the
  // member list.
  const std::string nick = NickOf(_info);
  GuildReq::GuildMKickOut(GuildCode(), nick);
  PopupClose();
  // The row is removed at once, without waiting for the server's answer, and only if the member
  // window is still open.
  if (kit::IsOpen("GuildMM")) kit::Send("GuildMM", "RemoveMember", Value(nick));
}

void GuildKick::ToggleSound() { kit::Click(); }

GameObject* GuildKick::Build(Transform* parent) {
  GameObject* root = kit::Frame("GuildKick", parent, {720, 420});
  auto* p = root->AddComponent<GuildKick>();
  p->contents = Label("Contents", root, At(0.5f, 0.5f, 0, 70, 640, 140), 20);
  p->check = Label("Check", root, At(0.5f, 0.5f, 0, -40, 640, 60), 18);
  p->check->color = Color(1, 0.8f, 0.3f, 1);
  kit::Tap("Ok", root, At(0.5f, 0, 90, 50, 160, 56), "btn_ok", "T_OK", [p] {
    p->ToggleSound();
    p->OnOk();
  });
  kit::Tap("Cancel", root, At(0.5f, 0, -90, 50, 160, 56), "btn_cancel", "T_CANCEL", [p] { p->PopupClose(); });
  return root;
}

// ---- Rules --------------------------------------------------------------------------

void GuildManagementCheck::Initialize(std::string code) {
  // Kept even when there is no text to fill, because OnOk sends it.
  _code = std::move(code);
  if (!contents) return;
  contents->text = STM::Get("T_GUILD_MANAGEMENTGUIDE_CONTENT_1") + "\n" + STM::Get("T_GUILD_MANAGEMENTGUIDE_CONTENT_2") +
                   "\n\n" + STM::Get("T_GUILD_MANAGEMENTGUIDE_CONTENT_3") + "\n" +
                   STM::Get("T_GUILD_MANAGEMENTGUIDE_CONTENT_4") + "\n\n" +
                   STM::Get("T_GUILD_MANAGEMENTGUIDE_CONTENT_5") + "\n" +
                   kit::ReplaceAll(STM::Get("T_GUILD_MANAGEMENTGUIDE_CONTENT_8"), "###", std::to_string(penaltyPoint)) +
                   "\n\n" + STM::Get("T_GUILD_MANAGEMENTGUIDE_CONTENT_9");
}

void GuildManagementCheck::OnOk() {
  GuildReq::GuildMPopupAC(Code(EGuildButton::_GD_BTN_MAIN_JOIN_MANAGEMENT), _code);
  // The key ends with the player's nick, so each player on a device confirms the rules separately:
  // the nick "Wolf" is stored under "GUILD_MANAGEMENT_CHECKWolf".
  Prefs::SetString("GUILD_MANAGEMENT_CHECK" + OwnNick(), "1");
  PopupClose();
  // Tells the main window that the player is on the way to join management; skipped when there is
  // none.
  if (GuildMain* main = GuildMain::Instance()) main->isEnterAssign = true;
}

void GuildManagementCheck::ToggleSound() { kit::Click(); }

GameObject* GuildManagementCheck::Build(Transform* parent) {
  GameObject* root = kit::Frame("GuildManagementCheck", parent, {900, 600});
  auto* p = root->AddComponent<GuildManagementCheck>();
  kit::Title(root, "T_GUILD_MANAGEMENTGUIDE_TITLE");
  p->contents = ui::TextNode("Contents", root, At(0.5f, 0.5f, 0, 20, 820, 420), 18, Color::white(), TextAnchor::UpperLeft);
  kit::Tap("Ok", root, At(0.5f, 0, 0, 50, 220, 60), "btn_green", "T_OK", [p] {
    p->ToggleSound();
    p->OnOk();
  });
  kit::CloseButton(root, p);
  return root;
}

// ---- Application and invitation rows ------------------------------------------------

void GuildApplyListItem::UpdateContent(const st00_GDUSER& item) {
  // Saved before anything else, since the button handlers and the photo callback work on this
  // record.
  _item = item;
  // Looked up once and kept, because a row stays in the list that created it.
  if (!controller) controller = gameObject()->GetComponentInParent<GuildApplyInviteItemController>(true);
  const st00_LOBBYUSER01& user = item.stUSER;
  // A filler row loses its texts, its picture and all three buttons, so nothing in it can be
  // answered.
  if (user.szNICK.empty()) {
    if (lv) lv->text.clear();
    if (nick) nick->text.clear();
    kit::SetShown(pic, false);
    for (const auto& b : buttons) kit::SetShown(b, false);
    return;
  }
  // Application rows answer the application; invitation rows cancel it.
  const GuildAssign* window = gameObject()->GetComponentInParent<GuildAssign>(true);
  // Both lists use this row type. The row tells them apart by comparing its own controller with
  // the window's invitation list; if either is missing it counts as an application.
  const bool invite = window && controller && window->_inviteController.get() == controller.get();
  kit::SetShown(acceptButton, !invite);
  kit::SetShown(rejectButton, !invite);
  kit::SetShown(cancelButton, invite);
  if (lv) lv->text = "Lv." + std::to_string(user.nLEVEL);
  kit::FitLiteral(nick, "", user.szNICK);
  ShowPicture<GuildApplyListItem>(this, user, [](GuildApplyListItem* c) { return NickOf(c->_item); });
}

// Sends the acceptance and queues the user in lastClick. GuildAssign::RemoveUserInApplyList takes
// users from that queue as the results arrive.
void GuildApplyListItem::OnAccept() {
  if (NickOf(_item).empty()) return;
  GuildReq::GuildConfirm(GuildCode(), NickOf(_item), Code(EGuildButton::_GD_BTN_JM_JOIN_OK));
  if (auto* window = gameObject()->GetComponentInParent<GuildAssign>(true)) window->UpdateCount();
  // The row stays until its result comes; results come in the order sent.
  lastClick.push_back(_item);
}

// Used for rejecting and cancelling, where the row goes immediately and no result is awaited. The
// two differ only in the button code they send.
void GuildApplyListItem::RemoveAtOnce(int button) {
  if (NickOf(_item).empty()) return;
  GuildReq::GuildConfirm(GuildCode(), NickOf(_item), button);
  if (controller) {
    auto& data = controller->MutableCellData();
    // The nick is copied so that the search does not depend on the row's record while the list
    // changes.
    const std::string nickname = NickOf(_item);
    auto it = std::find_if(data.begin(), data.end(), [&nickname](const st00_GDUSER& u) { return NickOf(u) == nickname; });
    if (it != data.end()) data.erase(it);
  }
  auto* window = gameObject()->GetComponentInParent<GuildAssign>(true);
  // Has to come before the reload: UpdateCount also pads the list through FillVoid, so the redraw
  // already includes the filler that replaces the removed row.
  if (window) window->UpdateCount();
  if (controller) controller->ReloadData(true);
}

void GuildApplyListItem::OnReject() { RemoveAtOnce(Code(EGuildButton::_GD_BTN_JM_JOIN_REJECT)); }
void GuildApplyListItem::OnCancel() { RemoveAtOnce(Code(EGuildButton::_GD_BTN_JM_INVITE_CANCEL)); }

// Opens the user's profile; a filler row has no user and does nothing.
void GuildApplyListItem::OnClick() {
  if (!NickOf(_item).empty()) MainReq::UserInfo(NickOf(_item));
}

GameObject* GuildApplyListItem::Build(Transform* parent) {
  GameObject* row = GameObject::Create("GuildApplyListItem", parent);
  row->AddComponent<RectTransform>()->SetSizeDelta({0, 56});
  auto* item = row->AddComponent<GuildApplyListItem>();
  Image* back = ui::ImageNode("Back", row, Fill(), "guild_member_row");
  auto* button = row->AddComponent<Button>();
  button->targetGraphic = back;
  button->onClick.Add([item] { item->OnClick(); });
  item->pic = ui::ImageNode("Pic", row, At(0, 0.5f, 34, 0, 44, 44), "");
  item->pic->raycastTarget = false;
  item->photo = ui::Node("Photo", item->pic->gameObject(), Fill())->AddComponent<RawImage>();
  item->photo->raycastTarget = false;
  item->lv = Label("Lv", row, At(0, 0.5f, 100, 0, 70, 30), 18);
  item->nick = Label("Nick", row, At(0, 0.5f, 210, 0, 150, 30), 20);
  item->acceptButton = kit::Tap("Accept", row, At(1, 0.5f, -130, 0, 80, 40), "btn_green", "T_GUILD_ASSIGN_ACCEPT",
                                [item] { item->OnAccept(); }, 15);
  item->rejectButton = kit::Tap("Reject", row, At(1, 0.5f, -45, 0, 80, 40), "btn_gray", "T_GUILD_ASSIGN_REJECT",
                                [item] { item->OnReject(); }, 15);
  // Sits exactly where the reject button is. That works because UpdateContent shows accept and
  // reject or cancel, but not both kinds.
  item->cancelButton = kit::Tap("Cancel", row, At(1, 0.5f, -45, 0, 80, 40), "btn_gray", "T_GUILD_ASSIGN_CANCEL",
                                [item] { item->OnCancel(); }, 15);
  // Collected so that a filler row can hide them in one loop.
  item->buttons = {item->acceptButton, item->rejectButton, item->cancelButton};
  return row;
}

// ---- Join management ----------------------------------------------------------------

GuildAssign::GuildAssign() {
  // A value that is not a user becomes nullopt, which RemoveUserInApplyList takes to mean the
  // oldest acceptance still waiting.
  RegisterMessage("RemoveUserInApplyList", [this](const Value& v) {
    RemoveUserInApplyList(v.is<st00_GDUSER>() ? std::optional<st00_GDUSER>(v.as<st00_GDUSER>()) : std::nullopt);
  });
  RegisterMessage("UpdateLevel", [this](const Value& v) {
    if (v.is<std::string>()) UpdateLevel(v.as<std::string>());
  });
}

void GuildAssign::Initialize(R_00_GD_M_JOIN_MANAGEMENT info) {
  _info = std::move(info);
  GuildMain* main = GuildMain::Instance();
  // Opening this window clears the "new" mark on the main window.
  if (main && main->assignNew) main->assignNew->SetActive(false);
  // Remembered so that PopupClose can tell whether the player changed the note.
  firstNote = main ? main->_rec.stINFO.szNOTE : std::string();
  if (noteText) noteText->SetTextWithoutNotify(firstNote);
  UpdateLevel(std::to_string(main ? main->_rec.stINFO.nLV_LIMIT : 0));
  if (_applyController) _applyController->MutableCellData() = _info.lREQLIST;
  if (_inviteController) _inviteController->MutableCellData() = _info.lINVITELIST;
  // Runs after both lists are filled and before they are drawn, because it counts the real users
  // and then pads each list with fillers.
  UpdateCount();
  if (_applyController) _applyController->ReloadData(false);
  if (_inviteController) _inviteController->ReloadData(false);
}

// Fillers do not count, as only records with a nick are included. Three invitations with a maximum
// of 30 turn "#/#" into "3/30".
void GuildAssign::UpdateCount() {
  auto count = [](const Ref<GuildApplyInviteItemController>& list) {
    if (!list) return 0;
    return static_cast<int>(std::count_if(list->CellData().begin(), list->CellData().end(),
                                          [](const st00_GDUSER& u) { return !NickOf(u).empty(); }));
  };
  const int invites = count(_inviteController), applications = count(_applyController);
  if (inviteListGuide)
    inviteListGuide->text = kit::ReplaceAll(STM::Get("T_GUILD_APPLYMANAGEMENT_GUIDE_1"), "#/#",
                                            std::to_string(invites) + "/" + std::to_string(_info.nIMAXCNT));
  if (applyListGuide)
    applyListGuide->text = kit::ReplaceAll(STM::Get("T_GUILD_APPLYMANAGEMENT_GUIDE_2"), "#/#",
                                           std::to_string(applications) + "/" + std::to_string(_info.nRMAXCNT));
  kit::SetShown(noListApply.get(), applications == 0);
  kit::SetShown(noListInvite.get(), invites == 0);
  // Padding comes last. The counts and the "no entries" texts above were worked out from the named
  // records alone.
  FillVoid();
}

// Brings both lists up to minimunCount rows with blank records; lists that are already long enough
// stay as they are.
void GuildAssign::FillVoid() {
  for (const Ref<GuildApplyInviteItemController>* list : {&_applyController, &_inviteController}) {
    if (!*list) continue;
    auto& data = (*list)->MutableCellData();
    while (static_cast<int>(data.size()) < minimunCount) data.emplace_back();
  }
}

void GuildAssign::OnEditEnd() {
  // The filtered text goes in without notifying the field's change handlers.
  if (noteText) noteText->SetTextWithoutNotify(Slang::ColorFilter(noteText->text()));
}

void GuildAssign::OnSelect() {
  // Unlike the name field of the make form, the note is cleared on selection only when it contains
  // slang; otherwise editing continues from the existing text.
  if (noteText && Slang::isSlang(noteText->text())) noteText->SetTextWithoutNotify("");
}

void GuildAssign::OnSetLevelLimit() { GuildReq::GuildJMLimitLV(GuildCode()); }

void GuildAssign::UpdateLevel(const std::string& lv) {
  // A limit of zero is shown as a dash. Both Initialize and the level window's message come
  // through here.
  if (lvText) lvText->text = lv == "0" || lv == "00" ? "-" : lv;
}

// Takes a user out of the applications after a result. Without a user the result belongs to the
// front of the waiting queue; with one, the matching queue entry is dropped so that later results
// without a user still meet the right person.
void GuildAssign::RemoveUserInApplyList(std::optional<st00_GDUSER> user) {
  auto& waiting = GuildApplyListItem::lastClick;
  if (!user) {
    // No acceptance is waiting, so there is nobody the result could belong to.
    if (waiting.empty()) return;
    user = waiting.front();
    waiting.pop_front();
  } else {
    const std::string nick = NickOf(*user);
    auto it = std::find_if(waiting.begin(), waiting.end(), [&nick](const st00_GDUSER& u) { return NickOf(u) == nick; });
    if (it != waiting.end()) waiting.erase(it);
  }
  if (!_applyController) return;
  auto& data = _applyController->MutableCellData();
  const std::string nick = NickOf(*user);
  auto it = std::find_if(data.begin(), data.end(), [&nick](const st00_GDUSER& u) { return NickOf(u) == nick; });
  // The row may already be gone, in which case counts and display are still right.
  if (it == data.end()) return;
  data.erase(it);
  // Recounts and pads before the reload, in the same order as in Initialize.
  UpdateCount();
  _applyController->ReloadData(false);
}

// The note has no save button: closing the window sends it. An unchanged note or one with slang is
// not sent, and the main window is requested again in each case.
void GuildAssign::PopupClose() {
  Popup::PopupClose();
  const std::string text = noteText ? noteText->text() : std::string();
  const std::string code = GuildCode();
  if (text != firstNote && !Slang::isSlang(text)) {
    // Sent as the notice editor sends: no rich-text tag can reach other players.
    const std::string sent = ToServerText(text);
    GuildReq::GuildChangeNote(code, sent);
    // The main window's record takes the text as it was sent, so opening this window again starts
    // from the new note.
    if (GuildMain* main = GuildMain::Instance()) main->_rec.stINFO.szNOTE = sent;
  }
  GuildReq::GuildMPopupRef(code);
}

GameObject* GuildAssign::Build(Transform* parent) {
  GameObject* root = kit::Frame("GuildAssign", parent, {1200, 660});
  auto* p = root->AddComponent<GuildAssign>();
  kit::Title(root, "T_GUILD_MAIN_MANAGEMENT");
  ui::KeyTextNode("NoteLabel", root, At(0, 1, 150, -100, 220, 36), 20, "T_GUILD_ASSIGN_NOTE");
  p->noteText = ui::InputNode("Note", root, At(0, 1, 580, -100, 620, 50), "input_bg", 18);
  p->noteText->onEndEdit.Add([p](const std::string&) { p->OnEditEnd(); });
  p->noteText->onSelect.Add([p](const std::string&) { p->OnSelect(); });
  ui::KeyTextNode("LvLabel", root, At(1, 1, -250, -100, 120, 36), 20, "T_GUILD_ASSIGN_LVLIMIT");
  p->lvText = Label("Lv", root, At(1, 1, -170, -100, 60, 36), 22);
  kit::Tap("SetLevel", root, At(1, 1, -90, -100, 90, 44), "btn_small", "T_GUILD_ASSIGN_SET", [p] { p->OnSetLevelLimit(); }, 16);
  p->applyListGuide = Label("ApplyGuide", root, At(0.25f, 1, 0, -160, 540, 36), 20);
  p->inviteListGuide = Label("InviteGuide", root, At(0.75f, 1, 0, -160, 540, 36), 20);
  // Applications on the left and invitations on the right share one controller type and one row
  // type, so only these two members tell them apart. The 56 matches the row height in
  // GuildApplyListItem::Build.
  p->_applyController = kit::ListArea<GuildApplyInviteItemController, GuildApplyListItem>(
      "ApplyList", root, At(0.25f, 0.5f, 0, -70, 560, 420), 56, 4);
  p->_inviteController = kit::ListArea<GuildApplyInviteItemController, GuildApplyListItem>(
      "InviteList", root, At(0.75f, 0.5f, 0, -70, 560, 420), 56, 4);
  p->noListApply = ui::KeyTextNode("NoListApply", root, At(0.25f, 0.5f, 0, -70, 500, 40), 20, "T_GUILD_ASSIGN_NOAPPLY")
                       ->gameObject();
  p->noListInvite = ui::KeyTextNode("NoListInvite", root, At(0.75f, 0.5f, 0, -70, 500, 40), 20, "T_GUILD_ASSIGN_NOINVITE")
                        ->gameObject();
  kit::CloseButton(root, p);
  return root;
}

// ---- Level limit --------------------------------------------------------------------

void GuildSetLevel::Initialize(R_00_GD_JM_LIMITLVLIST info) {
  if (guide) guide->text = STM::Get("T_GUILD_LEVELMANAGEMNET_GUIDE_1") + "\n" + STM::Get("T_GUILD_LEVELMANAGEMNET_GUIDE_2");
  const GuildMain* main = GuildMain::Instance();
  const std::string current = std::to_string(main ? main->_rec.stINFO.nLV_LIMIT : 0);
  // Button i of the message belongs to toggle i. The double bound ignores buttons without a
  // toggle, and toggles without a button stay as built.
  for (std::size_t i = 0; i < m_toggles.size() && i < info.lLVBTN.size(); ++i) {
    const st00_BUTTON& b = info.lLVBTN[i];
    Toggle* toggle = m_toggles[i].get();
    if (!toggle) continue;
    // States 0 and 3 remove the choice and state 2 shows it without letting it be picked. Other
    // states give it its level text, and the one equal to the current limit is switched on.
    if (b.nSTATE == 0 || b.nSTATE == 3) {
      toggle->gameObject()->SetActive(false);
    } else if (b.nSTATE == 2) {
      toggle->SetInteractable(false);
    } else {
      if (i < m_Texts.size() && m_Texts[i]) m_Texts[i]->text = b.szTEXT;
      if (b.szTEXT == current) toggle->SetIsOn(true);
    }
  }
}

void GuildSetLevel::OnOk() {
  PopupClose();
  int on = -1;
  for (std::size_t i = 0; i < m_toggles.size(); ++i)
    if (m_toggles[i] && m_toggles[i]->isOn()) on = static_cast<int>(i);
  // With no toggle on, the window closes and the limit stays as it was.
  if (on < 0) return;
  // The label is also the value: the same text goes to the join window and, read as a number, into
  // the main window's record. A text that is not a number is recorded as 0.
  const std::string text = static_cast<std::size_t>(on) < m_Texts.size() && m_Texts[on] ? m_Texts[on]->text : "";
  kit::Send("GuildAssign", "UpdateLevel", Value(text));
  if (GuildMain* main = GuildMain::Instance()) main->_rec.stINFO.nLV_LIMIT = static_cast<int>(kit::WholeNumber(text).value_or(0));
  // The code is the first level button plus the toggle index, so toggle 3 sends
  // _GD_BTN_JM_LIMIT_LV_0 + 3. The codes must therefore stay consecutive and in the order of the
  // toggles.
  GuildReq::GuildJMChangeLimitLv(GuildCode(), Code(EGuildButton::_GD_BTN_JM_LIMIT_LV_0) + on);
}

GameObject* GuildSetLevel::Build(Transform* parent) {
  GameObject* root = kit::Frame("GuildSetLevel", parent, {900, 480});
  auto* p = root->AddComponent<GuildSetLevel>();
  kit::Title(root, "T_GUILD_ASSIGN_LVLIMIT");
  p->guide = Label("Guide", root, At(0.5f, 1, 0, -110, 820, 70), 18);
  auto* group = root->AddComponent<ToggleGroup>();
  for (int i = 0; i < 10; ++i) {
    // Two rows of five. Toggle 7 is in column 2 of the second row: x = -320 + 320 = 0 and y = 20 -
    // 80 = -60.
    const float x = -320.0f + 160.0f * static_cast<float>(i % 5), y = 20.0f - 80.0f * static_cast<float>(i / 5);
    Image* back = ui::ImageNode("Level" + std::to_string(i), root, At(0.5f, 0.5f, x, y, 140, 60), "btn_tab");
    auto* toggle = back->gameObject()->AddComponent<Toggle>();
    toggle->targetGraphic = back;
    toggle->graphic = ui::ImageNode("On", back->gameObject(), Fill(), "btn_tab_on", Color(1, 0.7f, 0, 0.6f));
    toggle->graphic->raycastTarget = false;
    toggle->SetGroup(group);
    // Toggle and label are pushed together, because Initialize and OnOk use one index for both
    // lists.
    p->m_toggles.push_back(toggle);
    p->m_Texts.push_back(Label("Label", back->gameObject(), Fill(), 20));
  }
  // Gives the group a choice from the start; Initialize moves it to the current limit when a
  // button carries that level.
  p->m_toggles[0]->SetIsOnWithoutNotify(true);
  kit::Tap("Ok", root, At(0.5f, 0, 0, 50, 220, 60), "btn_green", "T_OK", [p] { p->OnOk(); });
  return root;
}

}  // namespace Guild
