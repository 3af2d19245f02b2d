/*
 * Plugs guild requests and windows into the hooks that the lobby's link headers declare, so
 * control runs from a lobby call through a hook into guild code. Install fills the hooks and
 * registers the popup builders, Uninstall empties hooks again, and PlaceHandlers puts the reply
 * handlers under a dispatcher object. Install does not make the home buttons itself: it hands over
 * BuildGuildView, which runs once that hook is called with the home and canvas objects. Hooks that
 * need the main window or the button holder look it up at each call, as it may not exist yet.
 */
#include "guild/GuildWiring.h"

#include "guild/pointshop/PointShopWiring.h"
#include "guild/protocol/GuildHandlers.h"
#include "guild/protocol/GuildReq.h"
#include "guild/protocol/GuildBuyState.h"
#include "guild/windows/GuildFind.h"
#include "guild/windows/GuildInfoPopups.h"
#include "guild/windows/GuildMain.h"
#include "guild/windows/GuildMake.h"
#include "guild/windows/GuildManagement.h"
#include "guild/windows/GuildRanking.h"
#include "lobby/event/EventLinks.h"
#include "lobby/main/ButtonManager.h"
#include "lobby/main/GuildViewLinks.h"
#include "lobby/ranking/RankingLinks.h"
#include "lobby/shop/ShopLinks.h"
#include "lobby/social/SocialLinks.h"
#include "shell/badges/NewManager.h"
#include "shell/popup/PopupManager.h"
#include "shell/ui/UiBuild.h"

using namespace platform;

namespace {

// Makes a sprite button whose label fills it and shows the text found under a key, not a fixed
// string. The click callback is moved into the button and lives as long as its onClick list does.
Button* HomeButton(const std::string& name, GameObject* home, const ui::Rect& r, const std::string& sprite,
                   const std::string& key, std::function<void()> onClick) {
  Button* button = ui::ButtonNode(name, home, r, sprite);
  button->onClick.Add(std::move(onClick));
  ui::KeyTextNode("Label", button->gameObject(), ui::Fill(), 20, key);
  return button;
}

// The home view's guild buttons and the guild main window.
void BuildGuildView(GameObject* home, GameObject* canvas) {
  // Both parents are needed: the buttons hang on home, the windows on canvas. With either one
  // missing nothing is built, so there is never a half-made view.
  if (!home || !canvas) return;
  auto* holder = home->AddComponent<Guild::GuildMainButton>();
  holder->guild = HomeButton("Guild", home, ui::At(0, 0, 395, 220, 180, 60), "btn_guild", "T_GUILD_MAIN_BUTTON", [] {
    Guild::GuildReq::Guild();
    // The request goes out whether or not the main window exists; only the clearing of the flag
    // depends on it.
    if (auto* main = Guild::GuildMain::Instance()) main->isEnterAssign = false;
  });
  // The lobby badge "Guild" (the count the button list gives the guild
  // button) sits on the button's corner.
  GameObject* mark = ui::Node("Badge", holder->guild->gameObject(), ui::At(1, 1, -14, -14, 30, 30));
  // The mark is a child of the guild button, so it is hidden along with the button.
  mark->AddComponent<Image>()->sprite = "badge_new";
  auto* badge = mark->AddComponent<NewImage>();
  badge->key = "Guild";
  badge->lbText = ui::RichNode("Count", mark, ui::Fill(), 16);
  // The ranking button is not made here but found by its name under home. It has to be there
  // before this runs; otherwise guildRank stays unset.
  if (Transform* ranking = home->transform()->Find("GuildRanking"))
    holder->guildRank = ranking->gameObject()->GetComponent<Button>();
  // The point-shop buttons stack over the guild ranking's, between the host
  // and the game list, under the event banner.
  holder->pointshop = HomeButton("PointShop", home, ui::At(0, 0, 585, 290, 180, 60), "btn_pointshop",
                                 "T_GUILD_POINTSHOP_BUTTON", [] { Guild::GuildReq::GuildPointShop(false); });
  // Sends the same request as the first point-shop button. The two stand 70 apart (290 and 360)
  // and are 60 high, which leaves a gap of 10.
  holder->pointshop2 = HomeButton("PointShop2", home, ui::At(0, 0, 585, 360, 180, 60), "btn_pointshop",
                                  "T_GUILD_POINTSHOP_BUTTON", [] { Guild::GuildReq::GuildPointShop(false); });
  // Hidden until the lobby's button list names them.
  for (Button* b : {holder->guild.get(), holder->pointshop.get(), holder->pointshop2.get()}) b->gameObject()->SetActive(false);
  // Both windows are parented to the canvas and not to home, so they are not part of the home
  // view's own object tree.
  Guild::GuildMain::Build(canvas->transform());
  PointShopWiring::BuildWindow(canvas->transform());
}

}  // namespace

// Call this before the lobby builds its home view, since the view hook is set here. The hooks are
// plain assignments, so a second call just sets them again.
void GuildWiring::Install() {
  RankingLinks::BuildGuildRow = [](Transform* parent) { return Guild::GuildRankingItem::Build(parent); };
  RankingLinks::GuildRankReq = [] { Guild::GuildReq::GuildRank(); };
  GuildViewLinks::Build = BuildGuildView;
  // A lookup made before the home view is built finds no holder and returns null, which the caller
  // must expect.
  GuildButtonLinks::GetButton = [](const std::string& name) -> Button* {
    auto* holder = Guild::GuildMainButton::Instance();
    return holder ? holder->Get(name) : nullptr;
  };
  // The three arguments pass through unchanged and in the same order.
  SocialLinks::GuildJiAC = [](const std::string& code, int button, int tab) { Guild::GuildReq::GuildJiAC(code, button, tab); };
  SocialLinks::GuildMasterInvite = [](const std::string& nick) { Guild::GuildReq::GuildMasterInvite(nick); };
  EventLinks::Guild = [] { Guild::GuildReq::Guild(); };
  // The number passed in is dropped: whatever its value, the request equals the one the home
  // buttons send.
  EventLinks::GuildPointShop = [](int) { Guild::GuildReq::GuildPointShop(false); };
  // Gives an empty string while there is no main window, so the caller needs no null test but must
  // cope with an empty code.
  ShopGuildLinks::GuildCode = [] {
    auto* main = Guild::GuildMain::Instance();
    return main ? main->GuildCode() : std::string();
  };
  ShopGuildLinks::MPopupRef = [](const std::string& code) { Guild::GuildReq::GuildMPopupRef(code); };
  ShopGuildLinks::IsBuyRoutineRunning = [] { return Guild::GuildBuySelector::IsBuyRoutineRunning(); };
  ShopGuildLinks::ClearBuyRoutine = [] { Guild::GuildBuySelector::ClearBuyRoutine(); };
  // The state crosses the hook as a plain int, so the caller needs no guild type to set it.
  ShopGuildLinks::SetBuyState = [](int state) { Guild::GuildBuyState::Set(state); };
  ShopGuildLinks::CurrentType = [] { return Guild::GuildBuySelector::currentType; };

  // From here on each popup is tied to the name it is opened by. A name changed here must change
  // wherever the popup is asked for.
  PopupRegistry::Register("GuildIntroduceEdit", Guild::GuildEdit::Build, true);
  PopupRegistry::Register("GuildLeave", Guild::GuildLeave::Build, true);
  PopupRegistry::Register("GuildDisband", Guild::GuildBreak::Build, true);
  PopupRegistry::Register("GuildDailyInfo", Guild::GuildDaily::Build, true);
  PopupRegistry::Register("GuildTutorial", Guild::GuildTutorial::Build, true);
  PopupRegistry::Register("GuildNOR", Guild::GuildFirstPopup::Build, true);
  PopupRegistry::Register("GuildFind", Guild::GuildFindPopup::Build, true);
  PopupRegistry::Register("GuildApply", Guild::GuildApply::Build, true);
  PopupRegistry::Register("GuildFindByCode", Guild::GuildFindByCode::Build, true);
  // One builder serves two popups. The lambdas fix its second argument, false for GuildCreateBuy
  // and true for GuildExtension, because the registry hands a builder only the parent.
  PopupRegistry::Register("GuildCreateBuy", [](Transform* p) { return Guild::GuildCreateBuy::Build(p, false); }, true);
  PopupRegistry::Register("GuildExtension", [](Transform* p) { return Guild::GuildCreateBuy::Build(p, true); }, true);
  PopupRegistry::Register("GuildBuySelector", Guild::GuildBuySelector::Build, true);
  PopupRegistry::Register("GuildMakeDetail", Guild::GuildMakeDetail::Build, true);
  PopupRegistry::Register("GuildIcon", Guild::GuildIconSelector::Build, true);
  PopupRegistry::Register("GuildMM", Guild::GuildMemberManagement::Build, true);
  PopupRegistry::Register("GuildKick", Guild::GuildKick::Build, true);
  PopupRegistry::Register("GuildManagementCheck", Guild::GuildManagementCheck::Build, true);
  PopupRegistry::Register("GuildAssign", Guild::GuildAssign::Build, true);
  PopupRegistry::Register("GuildSetLevel", Guild::GuildSetLevel::Build, true);
  PointShopWiring::Install();
}

// Takes the guild out of the lobby's hooks. Those set to nullptr hold no function afterwards, so a
// caller has to test them before calling.
void GuildWiring::Uninstall() {
  RankingLinks::ResetForTests();
  GuildViewLinks::ResetForTests();
  GuildButtonLinks::GetButton = nullptr;
  SocialLinks::GuildJiAC = nullptr;
  SocialLinks::GuildMasterInvite = nullptr;
  EventLinks::Guild = nullptr;
  EventLinks::GuildPointShop = nullptr;
  ShopGuildLinks::GuildCode = nullptr;
  ShopGuildLinks::MPopupRef = nullptr;
  ShopGuildLinks::IsBuyRoutineRunning = nullptr;
  ShopGuildLinks::ClearBuyRoutine = nullptr;
  ShopGuildLinks::SetBuyState = nullptr;
  ShopGuildLinks::CurrentType = nullptr;
  // Besides the hooks, the buy selector and the apply list keep static state that would outlive
  // their windows; it is cleared here so that it does not carry over into the next Install.
  Guild::GuildBuySelector::ResetForTests();
  Guild::GuildApplyListItem::lastClick.clear();
}

// Does nothing without a dispatcher. No earlier holder is looked for, so a second call on the same
// dispatcher would add a second set of handlers.
void GuildWiring::PlaceHandlers(GameObject* dispatcher) {
  if (!dispatcher) return;
  // One child object carries the guild's handlers, so they go away together with it or with the
  // dispatcher above it.
  GameObject* holder = GameObject::Create("GuildHandlers", dispatcher);
  holder->AddComponent<Guild::RankHandler>();
  holder->AddComponent<Guild::GuildRank>();
  holder->AddComponent<Guild::ERR>();
  holder->AddComponent<Guild::NOR>();
  holder->AddComponent<Guild::MKGoodsList>();
  holder->AddComponent<Guild::JI>();
  holder->AddComponent<Guild::MKICON>();
  holder->AddComponent<Guild::MKResult>();
  holder->AddComponent<Guild::MKChek>();
  holder->AddComponent<Guild::MKJIResult>();
  holder->AddComponent<Guild::MPopup>();
  holder->AddComponent<Guild::MMemberList>();
  holder->AddComponent<Guild::MDayScore>();
  holder->AddComponent<Guild::MQuitResult>();
  holder->AddComponent<Guild::MBreakResult>();
  holder->AddComponent<Guild::MKickOutResult>();
  holder->AddComponent<Guild::MMemberManagement>();
  holder->AddComponent<Guild::MJoinManagement>();
  holder->AddComponent<Guild::JMLimitLvList>();
  holder->AddComponent<Guild::JMConfirmResult>();
  holder->AddComponent<Guild::PaymentState>();
  holder->AddComponent<Guild::GDNotice>();
  holder->AddComponent<Guild::GDInviteResult>();
  holder->AddComponent<Guild::GuildChatList>();
  holder->AddComponent<Guild::GuildChat>();
  holder->AddComponent<Guild::GuildDetailInfo>();
  // The point shop gets the guild's holder, not the dispatcher, as the place for its handlers.
  PointShopWiring::PlaceHandlers(holder);
}
