/*
 * Shows four rankings in one window, one for guilds and three for players, and opens a web ranking
 * from a button elsewhere. A tab tap switches buttons and lists at once and sends a request; the
 * answer sets the static currentType, refills the matching list and decides on the notice for an
 * empty ranking. Player rows read currentType to choose what value to show, so it must be set
 * before a list is refilled. Short lists are padded with blank records, which the rows draw as
 * empty lines. Photos arrive later and are matched to the row by a counter.
 */
#include "lobby/ranking/PanelRank.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "comm/web/SessionAddress.h"
#include "comm/web/cWWWManager.h"
#include "core/NumberUtil.h"
#include "core/cGlobalInfos.h"
#include "dispatch/handlers/EventHandlers.h"
#include "lobby/MainReq.h"
#include "lobby/main/VipInfo.h"
#include "lobby/ranking/RankingLinks.h"
#include "lobby/social/SocialUi.h"
#include "platform/engine/Log.h"
#include "platform/ui/ScrollRect.h"
#include "shell/text/StringTables.h"
#include "shell/ui/UiBuild.h"
#include "shell/widgets/ButtonChildren.h"
#include "wire/lobby/LobbyLinks.h"

using namespace platform;
using ui::At;
using ui::Fill;

namespace {

// The enum value doubles as the tab number in requests and answers.
constexpr int Tab(EMainGuildButton b) { return static_cast<int>(b); }

// Refills a list in place, keeping its scroll position.
template <class List, class T>
void Rebind(const Ref<List>& list, std::vector<T> rows) {
  if (!list) return;
  list->MutableCellData() = std::move(rows);
  list->ReloadData(false);
}

void Show(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

// ---- Player row -------------------------------------------------------------------

namespace MainRenewal {

void ItemRankUser::UpdateContent(const st00_RANK& item) {
  _info = item;
  // Numbers each fill of the row so that a late photo can be recognized. It must rise before the
  // early return below, or a photo of the previous player could land in a row that is now blank.
  ++shown_;
  const st00_LOBBYUSER01& user = item.stUSER;
  // An empty nickname marks a padding record. The row may have shown a player before, so its texts
  // and pictures are cleared or hidden one by one.
  if (user.szNICK.empty()) {
    for (Text* t : {l_Nick.get(), l_Level.get(), l_Rank.get()})
      if (t) t->text.clear();
    if (l_Value) l_Value->SetText("");
    if (vipFrame) Show(vipFrame->gameObject(), false);
    if (profileTexture) Show(profileTexture->gameObject(), false);
    if (rankImage) Show(rankImage->gameObject(), false);
    return;
  }
  if (profileTexture) Show(profileTexture->gameObject(), true);
  if (vipFrame) VipInfo::SetVipImage(vipFrame.get(), user.stPHOTO.nVIPTYPE);
  if (l_Nick) l_Nick->text = user.szNICK;
  if (l_Level) l_Level->text = "Lv." + std::to_string(user.nLEVEL);
  if (l_Rank) l_Rank->text = std::to_string(item.nRANK);
  if (rankImage) {
    // Ranks 1 to 3 get a medal if there is a sprite for them: rank 2 uses rankSprite[1], rank 4
    // shows its number.
    const bool medal = item.nRANK >= 1 && item.nRANK <= 3 && item.nRANK <= static_cast<int>(rankSprite.size());
    Show(rankImage->gameObject(), medal);
    // The medal stands in the number's place.
    if (l_Rank) Show(l_Rank->gameObject(), !medal);
    if (medal) rankImage->sprite = rankSprite[static_cast<std::size_t>(item.nRANK - 1)];
  }
  if (l_Value) {
    // The three player lists share this row class, so the window's current type decides between a
    // number of games and an amount of money.
    if (PanelRank::currentType == EMainGuildButton::_BTN_RANK_TAB_DAYGAMECOUNT)
      l_Value->SetText(RichLiteral(std::to_string(item.nGAMECOUNT) + " " + STM::Get("T_RANK_USER_GAMECOUNT")));
    else
      l_Value->SetText("<sprite index=0>" + NumberUtil::ToNumberString(item.stMONEY));
  }
  if (!profileTexture) return;
  // The default picture goes in first; it replaces the photo of the previous player and stays if
  // loading brings no texture.
  profileTexture->ShowSprite(LobbyPhotos::DefaultSprite(user.nSEX, user.szNICK));
  Ref<ItemRankUser> self(this);
  // The row can be gone or reused by the time the photo arrives. If it was filled as number 5 for
  // one player and is now at 6 for another, the first photo is dropped. The counter is captured by
  // value for this comparison.
  LobbyPhotos::Load(user.stPHOTO.szPHOTO, 1, false, [self, shown = shown_](std::shared_ptr<Texture> texture) {
    ItemRankUser* row = self.get();
    if (!row || row->shown_ != shown || !texture || !row->profileTexture) return;
    row->profileTexture->ShowTexture(std::move(texture));
  });
}

void ItemRankUser::OnClick() {
  // Blank rows have no player to ask about.
  if (!_info.stUSER.szNICK.empty()) MainReq::UserInfo(_info.stUSER.szNICK);
}

void ItemRankUser::SetMasterFrame(int key) {
  if (vipFrame) VipInfo::SetVipImage(vipFrame.get(), key);
}

}  // namespace MainRenewal

// ---- Window -----------------------------------------------------------------------

PanelRank::PanelRank() {
  socialui::Answer(this, "UpdateRank", &PanelRank::UpdateRank);
  socialui::Answer(this, "UpdateGuildRank", &PanelRank::UpdateGuildRank);
}

// Only the guide text is set here; the rankings come with the two update messages.
void PanelRank::Initialize(int) {
  if (guide) guide->text = STM::Get("T_GUILD_MAIN_SCOREGUIDE_3") + "\n" + STM::Get("T_GUILD_MAIN_SCOREGUIDE_4");
}

// Takes a tab number, locks that tab's button and shows only its list. A number that matches none
// of the four would unlock all buttons and hide all lists.
void PanelRank::DeactivateSelectedButton(int idx) {
  const std::pair<Button*, int> buttons[] = {
      {guildButton.get(), Tab(EMainGuildButton::_BTN_RANK_TAB_GUILD)},
      {haveMoneyButton.get(), Tab(EMainGuildButton::_BTN_RANK_TAB_HAVEMONEY)},
      {dailyWinButton.get(), Tab(EMainGuildButton::_BTN_RANK_TAB_DAYWINMONEY)},
      {gameCountButton.get(), Tab(EMainGuildButton::_BTN_RANK_TAB_DAYGAMECOUNT)},
  };
  for (auto [button, tab] : buttons)
    if (button) button->SetInteractable(tab != idx);
  // The own-guild row belongs to the guild tab.
  if (guildController) Show(guildController->gameObject(), idx == Tab(EMainGuildButton::_BTN_RANK_TAB_GUILD));
  if (myGuild) Show(myGuild->gameObject(), idx == Tab(EMainGuildButton::_BTN_RANK_TAB_GUILD));
  if (haveMoneyController)
    Show(haveMoneyController->gameObject(), idx == Tab(EMainGuildButton::_BTN_RANK_TAB_HAVEMONEY));
  if (dailyWinController)
    Show(dailyWinController->gameObject(), idx == Tab(EMainGuildButton::_BTN_RANK_TAB_DAYWINMONEY));
  if (gameCountController)
    Show(gameCountController->gameObject(), idx == Tab(EMainGuildButton::_BTN_RANK_TAB_DAYGAMECOUNT));
}

void PanelRank::UpdateGuildRank(const R_00_GUILD_RANK& rec) {
  currentType = EMainGuildButton::_BTN_RANK_TAB_GUILD;
  DeactivateSelectedButton(Tab(currentType));
  // Searched in the full list, before the ranks are filtered, so the player's own guild appears in
  // its separate row even when it ranks outside 1 to 99.
  const auto mine = std::find_if(rec.lLIST.begin(), rec.lLIST.end(), [](const st00_GDRANK& r) { return r.nMYGUILD == 1; });
  if (myGuild) {
    if (mine != rec.lLIST.end()) Show(myGuild->gameObject(), true);
    // Without an own guild the row gets an empty record, which replaces the guild shown before.
    myGuild->UpdateContent(mine != rec.lLIST.end() ? *mine : st00_GDRANK{});
  }
  std::vector<st00_GDRANK> rows;
  std::copy_if(rec.lLIST.begin(), rec.lLIST.end(), std::back_inserter(rows),
               [](const st00_GDRANK& r) { return r.nRANK >= 1 && r.nRANK <= 99; });
  CheckNoList(rows);
  // Pads a short list with empty records: with a minimum of 8, three guilds give 8 rows. An empty
  // list is not padded, so the notice does not stand over blank rows.
  if (!rows.empty() && static_cast<int>(rows.size()) < guildMinimumCount)
    rows.resize(static_cast<std::size_t>(guildMinimumCount));
  Rebind(guildController, std::move(rows));
}

void PanelRank::UpdateRank(const R_00_RANKLIST& info) {
  // Set before the lists are refilled, since the rows read it to choose their value.
  currentType = static_cast<EMainGuildButton>(info.nTAB);
  DeactivateSelectedButton(info.nTAB);
  std::vector<st00_RANK> rows = info.lLIST;
  if (!rows.empty() && static_cast<int>(rows.size()) < rankMinCount) rows.resize(static_cast<std::size_t>(rankMinCount));
  switch (currentType) {
    case EMainGuildButton::_BTN_RANK_TAB_HAVEMONEY: Rebind(haveMoneyController, std::move(rows)); break;
    case EMainGuildButton::_BTN_RANK_TAB_DAYWINMONEY: Rebind(dailyWinController, std::move(rows)); break;
    case EMainGuildButton::_BTN_RANK_TAB_DAYGAMECOUNT: Rebind(gameCountController, std::move(rows)); break;
    // The guild tab is filled by UpdateGuildRank, so neither it nor an unknown number touches a
    // player list here.
    default: break;
  }
  // Uses the record's own list, as rows may have been moved from by now.
  CheckNoList(info.lLIST);
}

// Reacts before the answer: the new list is shown with the content it had last, and the notice is
// hidden until the answer decides about it. currentType stays unchanged until then.
void PanelRank::OnTab(EMainGuildButton tab) {
  DeactivateSelectedButton(Tab(tab));
  S_00_REQ_RANK request;
  request.nTAB = Tab(tab);
  request.send();
  Show(nolist.get(), false);
}

void PanelRank::OnGuildButton() { OnTab(EMainGuildButton::_BTN_RANK_TAB_GUILD); }
void PanelRank::OnHaveMoneyButton() { OnTab(EMainGuildButton::_BTN_RANK_TAB_HAVEMONEY); }
void PanelRank::OnDailyWinButton() { OnTab(EMainGuildButton::_BTN_RANK_TAB_DAYWINMONEY); }
void PanelRank::OnGameCountButton() { OnTab(EMainGuildButton::_BTN_RANK_TAB_DAYGAMECOUNT); }

// ---- Layout -----------------------------------------------------------------------

namespace {

// Serves all three player lists. The medal and the number lie at the same place, and UpdateContent
// shows one of them.
GameObject* BuildUserRow(Transform* parent) {
  GameObject* row = GameObject::Create("ItemRankUser", parent);
  row->AddComponent<RectTransform>()->SetSizeDelta({0, PanelRank::kRowHeight});
  auto* item = row->AddComponent<MainRenewal::ItemRankUser>();
  ui::ImageNode("Back", row, Fill(), "rank_row")->raycastTarget = false;
  // The medal covers the rank's number.
  item->l_Rank = ui::TextNode("Rank", row, At(0, 0.5f, 50, 0, 70, 40), 26);
  item->rankImage = ui::ImageNode("Medal", row, At(0, 0.5f, 50, 0, 52, 52), "rank_medal_1");
  item->profileTexture = ProfilePicture::Build("Picture", row, {0, 0.5f}, {140, 0}, {56, 56});
  item->vipFrame = VipInfo::BuildFrame(item->profileTexture->gameObject(), 70);
  // The tap area covers the picture only, so touching the rest of the row does not open the
  // player's information.
  socialui::Tap("Face", item->profileTexture->gameObject(), Fill(), "", [item] { item->OnClick(); });
  item->l_Nick = ui::TextNode("Nick", row, At(0, 0.5f, 300, 10, 220, 30), 22, Color::white(), TextAnchor::MiddleLeft);
  item->l_Level = ui::TextNode("Level", row, At(0, 0.5f, 300, -16, 220, 24), 18, socialui::kGold, TextAnchor::MiddleLeft);
  item->l_Value = ui::RichNode("Value", row, At(1, 0.5f, -160, 0, 280, 40), 24, socialui::kGold);
  return row;
}

// The guild part's row; without it, a row that keeps its record and draws nothing.
GameObject* BuildGuildRow(Transform* parent) {
  if (RankingLinks::BuildGuildRow) return RankingLinks::BuildGuildRow(parent);
  GameObject* row = GameObject::Create("ItemRankGuild", parent);
  row->AddComponent<RectTransform>()->SetSizeDelta({0, PanelRank::kRowHeight});
  row->AddComponent<MainRenewal::ItemRankGuild>();
  return row;
}

template <class Controller>
Controller* List(GameObject* root, const std::string& name, const std::string& cell, Template::Builder builder) {
  // All lists share one position, which works because DeactivateSelectedButton shows one at a
  // time.
  Controller* list = socialui::VerticalList<Controller>(root, At(0.5f, 0.5f, 0, 20, 900, 340), cell, std::move(builder),
                                                        PanelRank::kRowHeight, 4);
  list->gameObject()->SetName(name);
  return list;
}

}  // namespace

GameObject* PanelRank::Build(Transform* parent) {
  GameObject* root = socialui::Frame("Ranking", parent, {980, 660});
  ui::PopupFrame(root, {980, 660});
  auto* p = root->AddComponent<PanelRank>();
  ui::KeyTextNode("Title", root, At(0.5f, 1, 0, -36, 500, 44), 30, "T_RANKING");

  // Holds pointers to members, so one loop can create each tab button, store it in its field and
  // connect its handler.
  struct TabButton {
    const char* name;
    const char* key;
    Ref<Button> PanelRank::*field;
    void (PanelRank::*onClick)();
  };
  const TabButton tabs[] = {
      {"GuildTab", "T_RANK_TAB_GUILD", &PanelRank::guildButton, &PanelRank::OnGuildButton},
      {"HaveMoneyTab", "T_RANK_TAB_HAVEMONEY", &PanelRank::haveMoneyButton, &PanelRank::OnHaveMoneyButton},
      {"DailyWinTab", "T_RANK_TAB_DAYWINMONEY", &PanelRank::dailyWinButton, &PanelRank::OnDailyWinButton},
      {"GameCountTab", "T_RANK_TAB_DAYGAMECOUNT", &PanelRank::gameCountButton, &PanelRank::OnGameCountButton},
  };
  // The centres run -345, -115, 115, 345: buttons 220 wide with gaps of 10, centred on the window.
  float x = -345;
  for (const TabButton& t : tabs) {
    // The handler pointer is copied into the callback because the tabs array ends with this
    // function while the button lives on.
    Button* b = socialui::Tap(t.name, root, At(0.5f, 1, x, -100, 220, 56), "btn_tab", [p, f = t.onClick] { (p->*f)(); });
    ui::KeyTextNode("Label", b->gameObject(), Fill(), 20, t.key);
    p->*t.field = b;
    x += 230;
  }

  p->guildController = List<RankGuildListController>(root, "GuildList", "GuildRankingItem", BuildGuildRow);
  p->haveMoneyController = List<RankUserListController>(root, "HaveMoneyList", "ItemRankUser", BuildUserRow);
  p->dailyWinController = List<RankUserListController>(root, "DailyWinList", "ItemRankUser", BuildUserRow);
  p->gameCountController = List<RankUserListController>(root, "GameCountList", "ItemRankUser", BuildUserRow);

  // The player's own guild uses the same kind of row as the list but stands outside it, fixed to
  // the window's bottom edge, so it does not scroll away.
  GameObject* mine = BuildGuildRow(root->transform());
  mine->SetName("MyGuild");
  if (auto* rt = mine->GetComponent<RectTransform>()) {
    rt->SetAnchors({0.5f, 0}, {0.5f, 0});
    rt->SetSizeDelta({900, PanelRank::kRowHeight});
    rt->SetAnchoredPosition({0, 140});
  }
  // Looked up by its base type, so the row of the guild part and the plain substitute row both
  // fit.
  p->myGuild = mine->GetComponent<ReuseScroller::BaseCell<st00_GDRANK>>();

  p->nolist = ui::ImageNode("NoList", root, At(0.5f, 0.5f, 0, 20, 420, 140), "rank_nolist")->gameObject();
  ui::KeyTextNode("Label", p->nolist.get(), Fill(), 24, "T_RANK_NOLIST");
  p->nolist->SetActive(false);
  p->guide = ui::TextNode("Guide", root, At(0.5f, 0, 0, 44, 900, 60), 18);
  socialui::Tap("Close", root, At(1, 1, -36, -36, 56, 56), "btn_close", [p] { p->PopupClose(); });
  // currentType is static and outlives the window, so a newly built one starts on the tab that was
  // answered last.
  p->DeactivateSelectedButton(Tab(currentType));
  return root;
}

// ---- Web ranking ------------------------------------------------------------------

std::string Rank::Url() {
  const std::string page = cWWWManager::Get_Url(WEBURL::REQ_RANKLIST);
  // The page's own query, if any, comes first; the session key only on the
  // operator's web host (else no address).
  const std::size_t hash = page.find('#');
  // If there is no fragment, hash is npos and substr returns the whole page address.
  const std::string head = page.substr(0, hash);
  const std::string fragment = hash == std::string::npos ? std::string() : page.substr(hash);
  // Chooses what joins the added parameters to the page: list gets a question mark, list?a=1 gets
  // an ampersand, and list? or list?a=1& gets nothing. The fragment is cut off first and put back
  // at the very end, because a parameter after the # would not be part of the query.
  const char* separator = head.find('?') == std::string::npos ? "?" : (head.ends_with('?') || head.ends_with('&') ? "" : "&");
  return SessionAddress::With("web ranking", head + separator,
                              "&platform=" + wire::PercentEncode(cGlobalInfos::GetPlatformString()) + fragment)
      .value_or("");
}

// Two cases open no page: an exception from the address lookup, which is logged, and an empty
// address, which is passed over silently.
void Rank::OnRank() {
  std::string url;
  try {
    url = Url();
  } catch (const std::logic_error&) {
    platform::Log::Error("The web ranking has no address: the URL table is not loaded");
    return;
  }
  if (!url.empty()) EventHandlers::OpenPage(url);
}

// Places the button on the given home object and attaches Rank to the button itself, so the click
// handler and its target share one object.
Rank* Rank::Build(GameObject* home) {
  Button* button = ui::ButtonNode("Rank", home, At(0, 0, 585, 150, 180, 60), "btn_rank");
  auto* rank = button->gameObject()->AddComponent<Rank>();
  button->onClick.Add([rank] { rank->OnRank(); });
  ui::KeyTextNode("Label", button->gameObject(), Fill(), 20, "T_RANK_WEB_BUTTON");
  return rank;
}
