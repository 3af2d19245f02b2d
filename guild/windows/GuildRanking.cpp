/*
 * Shows the guild ranking as rows and passes the server's two ranking replies to the popup with
 * the id "Ranking". Both handlers go through ToRankingWindow, which opens that popup if needed and
 * keeps lists in a shared waiting queue until it is open, so they arrive in order. Separately,
 * GuildRanking fills a recycled list and a fixed own-guild row from one message, and both use
 * GuildRankingItem for their looks. Build must run before Initialize, since it creates the parts
 * that Initialize fills.
 */
#include "guild/windows/GuildRanking.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <utility>
#include <vector>

#include "core/NumberUtil.h"
#include "dispatch/PopupLinks.h"
#include "dispatch/handlers/HandlerSupport.h"
#include "platform/engine/Chain.h"
#include "guild/windows/GuildWindowKit.h"
#include "shell/text/StringTables.h"
#include "shell/ui/UiBuild.h"

using namespace platform;
using ui::At;
using ui::Fill;

namespace Guild {

namespace {

// Writes the colour on every call, so a recycled row whose label was red or blue for its last
// guild turns white again unless a colour is passed.
void SetText(const Ref<Text>& label, std::string text, Color color = Color::white()) {
  if (!label) return;
  label->text = std::move(text);
  label->color = color;
}

// "<sprite name=icon_N>" for the icon number N + 1; nothing for an icon that is not a whole number.
std::string IconTag(const std::string& index) {
  int value = 0;
  const auto [end, ec] = std::from_chars(index.data(), index.data() + index.size(), value);
  if (ec != std::errc() || end != index.data() + index.size()) return {};
  // With "5" the tag names icon_4. The subtraction is done in long long because the smallest int
  // minus 1 would overflow.
  return "<sprite name=icon_" + std::to_string(static_cast<long long>(value) - 1) + ">";
}

// Lists that wait, in arrival order, for the ranking window to open.
struct WaitingLists {
  // The method name is kept as a bare pointer, so it must outlive the wait; the string literals
  // passed by the handlers do.
  std::vector<std::pair<const char*, Value>> lists;
};
// Weak on purpose: the running chain owns the queue. If the chain goes away without finishing,
// this expires and the next list starts a fresh wait instead of joining a queue nobody empties.
std::weak_ptr<WaitingLists> s_waiting;

// The ranking window is opened (closable by a tap beside it) when it is not
// open or on its way, then handed the list. An opening waits while other
// popups scale in: the list then goes to the window once it is open (with any
// list that came meanwhile, in order), or nowhere when the opening was dropped.
template <class T>
void ToRankingWindow(const char* method) {
  auto message = mainhandlers::Read<T>();
  if (!message) return;
  if (!PopupLinks::IsPopupOpenOrQueued("Ranking")) PopupLinks::OpenPopup("Ranking", Value(0), true);
  // The queue is looked at before the window is used directly. The popup may already be open while
  // earlier lists still wait for the chain's next check, and sending now would overtake them.
  std::shared_ptr<WaitingLists> waiting = s_waiting.lock();
  if (!waiting && PopupLinks::IsPopupOpen("Ranking")) {
    PopupLinks::Send("Ranking", method, std::move(*message));
    return;
  }
  if (waiting) {
    waiting->lists.emplace_back(method, Value(std::move(*message)));
    return;
  }
  waiting = std::make_shared<WaitingLists>();
  waiting->lists.emplace_back(method, Value(std::move(*message)));
  s_waiting = waiting;
  StartChain()
      .WaitUntil([] { return PopupLinks::IsPopupOpen("Ranking") || !PopupLinks::IsPopupOpenOrQueued("Ranking"); })
      .Call([waiting] {
        // Cleared before the sends, so a list arriving during one of them cannot grow the vector
        // this loop is walking.
        s_waiting.reset();
        for (const auto& [name, list] : waiting->lists) PopupLinks::Send("Ranking", name, list);
      });
}

}  // namespace

void GuildRankingItem::SetVoidMyInfo() {
  SetText(ranking, "-");
  SetText(guildPoint, "-");
  if (guildName) guildName->SetText("-");
  SetText(rankingChange, "");
}

// Cells are reused for other guilds while scrolling, so each path must set the medal, the back and
// all the labels; a part left out would keep the former guild's look.
void GuildRankingItem::UpdateContent(const st00_GDRANK& item) {
  if (item.szGD_NAME.empty()) {
    SetVoidMyInfo();
    if (back) back->sprite = otherBack;
    if (rankImage) rankImage->gameObject()->SetActive(false);
    return;
  }
  // Ranks 1 to 3 get a medal if a sprite exists for them: rank 2 takes rankSprite[1], rank 4
  // prints "4". The number is blanked beside a medal because both sit at the same place in the
  // row.
  const bool medal = item.nRANK >= 1 && item.nRANK <= 3 && item.nRANK <= static_cast<int>(rankSprite.size());
  if (rankImage) {
    rankImage->gameObject()->SetActive(medal);
    if (medal) rankImage->sprite = rankSprite[static_cast<std::size_t>(item.nRANK - 1)];
  }
  // Rank 0 means unranked here: a dash for the rank and no change mark, while the name and score
  // are still shown.
  if (item.nRANK == 0) {
    SetText(ranking, "-");
    SetText(rankingChange, "");
  } else {
    SetText(ranking, medal ? std::string() : std::to_string(item.nRANK));
    if (item.nUPDOWN == 0)
      SetText(rankingChange, "-");
    else
      SetText(rankingChange, std::string(item.nUPDOWN > 0 ? "\u25B2 " : "\u25BC ") + std::to_string(item.nUPDOWN),
              item.nUPDOWN >= 1 ? upColor : downColor);
  }
  if (back) back->sprite = item.nMYGUILD == 1 ? myBack : otherBack;
  kit::FitLiteral(guildName, IconTag(item.szICON_IDX), item.szGD_NAME);
  SetText(guildPoint, NumberUtil::ToNumberString(item.stSCORE));
}

GameObject* GuildRankingItem::Build(Transform* parent) {
  GameObject* row = GameObject::Create("GuildRankingItem", parent);
  // The height equals the cell size that GuildRanking::Build gives its list; change both together
  // or rows overlap or drift apart.
  row->AddComponent<RectTransform>()->SetSizeDelta({0, 64});
  auto* item = row->AddComponent<GuildRankingItem>();
  item->back = ui::ImageNode("Back", row, Fill(), item->otherBack);
  item->back->raycastTarget = false;
  item->rankImage = ui::ImageNode("Medal", row, At(0, 0.5f, 50, 0, 52, 52), item->rankSprite[0]);
  item->ranking = ui::TextNode("Ranking", row, At(0, 0.5f, 50, 0, 70, 40), 26);
  item->rankingChange = ui::TextNode("RankingChange", row, At(0, 0.5f, 140, 0, 90, 34), 20);
  // The row's red and blue, light enough to read on its dark face.
  item->upColor = platform::Color{1, 0.4f, 0.4f, 1};
  item->downColor = platform::Color{0.45f, 0.65f, 1, 1};
  item->guildName = ui::RichNode("GuildName", row, At(0, 0.5f, 420, 0, 360, 40), 24);
  item->guildPoint = ui::TextNode("GuildPoint", row, At(1, 0.5f, -130, 0, 220, 40), 24, Color(1.0f, 0.835f, 0.22f, 1));
  return row;
}

void GuildRanking::Initialize(R_00_GUILD_RANK msg) {
  std::vector<st00_GDRANK> list;
  // Only ranks 1 to 99 become rows. The list is then padded with default entries, whose empty name
  // draws an empty row: 3 ranked guilds and a minimumCount of 5 give 2 empty rows.
  for (const st00_GDRANK& r : msg.lLIST)
    if (r.nRANK >= 1 && r.nRANK <= 99) list.push_back(r);
  if (noList) noList->SetActive(msg.lLIST.empty());
  while (static_cast<int>(list.size()) < minimumCount) list.emplace_back();
  if (_controller) {
    _controller->MutableCellData() = std::move(list);
    _controller->ReloadData(false);
  }
  if (myGuild) {
    // Searches the whole message, not the filtered rows, so an own guild at rank 150 still appears
    // in its fixed row.
    auto mine = std::find_if(msg.lLIST.begin(), msg.lLIST.end(), [](const st00_GDRANK& r) { return r.nMYGUILD == 1; });
    if (mine != msg.lLIST.end())
      myGuild->UpdateContent(*mine);
    else
      myGuild->SetVoidMyInfo();
  }
  if (guide) guide->text = STM::Get("T_GUILD_MAIN_SCOREGUIDE_3") + "\n" + STM::Get("T_GUILD_MAIN_SCOREGUIDE_4");
}

GameObject* GuildRanking::Build(Transform* parent) {
  GameObject* root = kit::Frame("GuildRanking", parent, {1000, 640});
  auto* p = root->AddComponent<GuildRanking>();
  kit::Title(root, "T_GUILD_RANK_TITLE");
  p->_controller = kit::ListArea<GuildRankingItemController, GuildRankingItem>("List", root, At(0.5f, 0.5f, 0, 30, 940, 360), 64, 4);
  p->noList = ui::KeyTextNode("NoList", root, At(0.5f, 0.5f, 0, 30, 600, 40), 22, "T_GUILD_RANK_NOLIST")->gameObject();
  // The own-guild row is an ordinary list row, re-anchored to the bottom centre and given the
  // list's width of 940 so that it lines up with the rows above.
  GameObject* mine = GuildRankingItem::Build(root->transform());
  auto* mineRt = mine->GetComponent<RectTransform>();
  mineRt->SetAnchors({0.5f, 0}, {0.5f, 0});
  mineRt->SetSizeDelta({940, 64});
  mineRt->SetAnchoredPosition({0, 130});
  p->myGuild = mine->GetComponent<GuildRankingItem>();
  p->guide = ui::TextNode("Guide", root, At(0.5f, 0, 0, 55, 900, 60), 16);
  kit::CloseButton(root, p);
  return root;
}

void RankHandler::Func() { ToRankingWindow<R_00_RANKLIST>("UpdateRank"); }
void GuildRank::Func() { ToRankingWindow<R_00_GUILD_RANK>("UpdateGuildRank"); }

}  // namespace Guild
