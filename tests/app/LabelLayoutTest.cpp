// Labels and pictures that a player must be able to read, checked at the
// moments of the scenarios' pictures: the client started as app/main.cpp
// starts it and played against the operator peer in this process, and at each
// picture step of a row's scenario the row's two boxes must not overlap (or
// the first must lie inside the second), or its one box must lie inside the
// screen. A label's box is that of its drawn text (its glyph boxes), not of
// its rectangle, so a wide rectangle around a short amount does not count; a
// picture's box is its rectangle (an image) or its drawn sprite (a world
// sprite); a finder that names several objects takes the box around them all.
//
// A row names a scenario, one of its picture steps, what it checks, and two
// finders (a scene path, a seat view's label or photo, a result display's
// label, ...), the second none for the screen's edges. To cover another
// screen, add a row to Rows() (and a finder beside the others when a path
// cannot name the object); a picture the session never reaches or an object
// that is not there fails its row.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "app/lib/ScriptedPlayer.h"
#include "comm/web/cWWWManager.h"
#include "core/Slang.h"
#include "games/darez/DarezCards.h"
#include "games/darez/DarezResult.h"
#include "games/darez/DarezSeats.h"
#include "games/domino99/Domino99Player.h"
#include "guild/windows/GuildRanking.h"
#include "lobby/social/PanelGiftHistory.h"
#include "lobby/social/PanelUserInfo.h"
#include "table/GamePlayer.h"
#include "platform/services/Device.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Screen.h"
#include "tests/app/ScenarioClientFixture.h"
#include "tools/operator-peer/lib/OperatorPeer.h"

namespace {

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

// Finds what a row checks at the moment of the check: one object, or several
// whose boxes make one box; nothing when it is not there. A function that
// returns one object (or none) is a finder too.
class Finder {
 public:
  Finder() = default;
  Finder(std::nullptr_t) {}
  template <class F>
    requires std::is_invocable_r_v<GameObject*, F>
  Finder(F one)
      : find_([one] {
          GameObject* object = one();
          return object ? std::vector<GameObject*>{object} : std::vector<GameObject*>{};
        }) {}
  template <class F>
    requires(!std::is_invocable_r_v<GameObject*, F> && std::is_invocable_r_v<std::vector<GameObject*>, F>)
  Finder(F many) : find_(std::move(many)) {}
  explicit operator bool() const { return static_cast<bool>(find_); }
  std::vector<GameObject*> operator()() const { return find_(); }

 private:
  std::function<std::vector<GameObject*>()> find_;
};

// The object at a scene path, as a scenario step names it.
[[maybe_unused]] Finder At(std::string path) {
  return [path] { return GameObject::Find(path); };
}
// A part of a seat view (its nick, money, photo, ...), by the seat's screen position.
template <class T>
Finder Seat(int position, platform::Ref<T> GamePlayer::*part) {
  return [position, part]() -> GameObject* {
    GamePlayer* view = GamePlayer::Shown(position);
    T* found = view ? (view->*part).get() : nullptr;
    return found ? found->gameObject() : nullptr;
  };
}
// A Capsa Darez result display's label, by the seat's screen position.
Finder DarezResult(int position, platform::Ref<platform::Text> DarezResultObj::*label) {
  return [position, label]() -> GameObject* {
    DarezResultObj* display = DarezResultObj::At(position);
    platform::Text* text = display ? (display->*label).get() : nullptr;
    return text ? text->gameObject() : nullptr;
  };
}
// The cards that lie at a Capsa Darez seat, by its screen position.
Finder DarezHand(int position) {
  return [position] {
    std::vector<GameObject*> cards;
    if (DarezPlayerPos* seat = DarezPlayerPos::At(position))
      for (const auto& card : seat->_cards)
        if (platform::SpriteRenderer* picture = card ? card->render.get() : nullptr) cards.push_back(picture->gameObject());
    return cards;
  };
}
// A Capsa Darez seat's done mark, by its screen position.
Finder DarezDoneMark(int position) {
  return [position]() -> GameObject* {
    DarezPlayerPos* seat = DarezPlayerPos::At(position);
    platform::SpriteRenderer* mark = seat ? seat->EndImage.get() : nullptr;
    return mark ? mark->gameObject() : nullptr;
  };
}
// The pad of a Domino99 seat, by its screen position (the own pad at 0).
Finder Domino99Pad(int position) {
  return [position]() -> GameObject* {
    GamePlayer* view = GamePlayer::Shown(position);
    auto* player = view ? view->gameObject()->GetComponent<Domino99::Domino99_Player>() : nullptr;
    Domino99::Domino99_PlayerPad* pad = player ? player->pad.get() : nullptr;
    platform::Image* background = pad ? pad->background.get() : nullptr;
    return background ? background->gameObject() : nullptr;
  };
}
// The gift and quest panel's handle on the right edge.
const char* const kGiftHandle = "Canvas/GamePanelGiftQuest(Clone)/Handle";
// A label of the first shown row of the profile's per-game list.
Finder ProfileGameRow(platform::Ref<platform::RichTextLabel> ItemUserGameInfo::*label) {
  return [label]() -> GameObject* {
    for (ItemUserGameInfo* row : platform::FindObjectsOfType<ItemUserGameInfo>())
      if (platform::RichTextLabel* text = (row->*label).get(); text && !text->text.empty()) return text->gameObject();
    return nullptr;
  };
}

// A label of the shown list row that pick chooses, so both labels of a row
// come from the same row.
template <class Row, class Label>
Finder ListRow(platform::Ref<Label> Row::*label, bool (*pick)(const Row&)) {
  return [label, pick]() -> GameObject* {
    for (Row* row : platform::FindObjectsOfType<Row>())
      if (row->gameObject()->activeInHierarchy() && pick(*row))
        if (Label* text = (row->*label).get()) return text->gameObject();
    return nullptr;
  };
}
bool GiftFromFriend2(const ItemGiftHistory& row) { return row.L_Nick && row.L_Nick->text == "friend2"; }
bool RoyalFlushRow(const Guild::GuildRankingItem& row) {
  return row.guildName && row.guildName->text.find("Royal Flush") != std::string::npos;
}
// How the row's first box must lie.
enum class Lies {
  Apart,   // clear of the second box (or, without one, inside the screen)
  Inside,  // inside the second box
};

struct LayoutRow {
  const char* scenario;
  const char* picture;
  const char* what;
  Finder label;
  Finder other;  // none: the label lies inside the screen
  Lies lies = Lies::Apart;
};

// The point shop's apply goods of the pointshop scenario.
constexpr const char* kApplyCell = "Canvas/GuildPointShop/Window/Goods/Contents/GoodsP1";
// The two mini-game popups' pads.
constexpr const char* kHighLow = "Canvas/PopupManager/HighLow(Clone)/Pad/";
constexpr const char* kSnail = "Canvas/PopupManager/Snail(Clone)/Pad/";
Finder HighLow(const std::string& path) { return At(kHighLow + path); }
Finder Snail(const std::string& path) { return At(kSnail + path); }

const std::vector<LayoutRow>& Rows() {
  static const std::vector<LayoutRow> rows = {
      // Capsa Darez: a seat's round total under its money, the own total above the bottom edge.
      {"demo", "final-result", "right seat's total / money", DarezResult(1, &DarezResultObj::thisGameGoldText),
       Seat(1, &GamePlayer::lbHave)},
      {"demo", "final-result", "own total / screen", DarezResult(0, &DarezResultObj::thisGameGoldText), nullptr},
      {"demo", "final-result", "own money / screen", Seat(0, &GamePlayer::lbHave), nullptr},
      // The auto guide clear of the own hand and of its special-hand display.
      {"demo", "auto-arranging", "auto guide / own cards", At("Canvas/GameAutoGuide/Guide"), DarezHand(0)},
      {"demo", "special-hand", "auto guide / special-hand display", At("Canvas/GameAutoGuide/Guide"),
       At("World/DarezResult0/ResultCanvas/MultiJokboLayout/MultiText")},
      // The own done mark beside the own cards, not over them.
      {"demo", "line-results", "own done mark / own cards", DarezDoneMark(0), DarezHand(0)},
      {"demo", "final-result", "own done mark / own cards", DarezDoneMark(0), DarezHand(0)},
      // Capsa Banting: the own nick and money in the own pad on the screen,
      // the right seat clear of the gift handle.
      {"banting", "dealt", "own nick / money", Seat(0, &GamePlayer::lbNickname), Seat(0, &GamePlayer::lbHave)},
      {"banting", "dealt", "own nick / screen", Seat(0, &GamePlayer::lbNickname), nullptr},
      {"banting", "dealt", "own money / screen", Seat(0, &GamePlayer::lbHave), nullptr},
      {"banting", "dealt", "right seat's pad / gift handle", At("World/BantingSeat1/Pad"), At(kGiftHandle)},
      {"banting", "result", "own round money / screen", At("World/BantingSeat0/SeatCanvas/MoneyPanel/Money"), nullptr},
      {"banting", "result", "right seat's round money / screen", At("World/BantingSeat1/SeatCanvas/MoneyPanel/Money"),
       nullptr},
      {"banting", "result", "right seat's round money / money", At("World/BantingSeat1/SeatCanvas/MoneyPanel/Money"),
       Seat(1, &GamePlayer::lbHave)},
      // Domino: the own seat's labels apart and on the screen, the mission
      // heart clear of the own photo and its result money.
      {"domino", "dealt", "own nick / money", Seat(0, &GamePlayer::lbNickname), Seat(0, &GamePlayer::lbHave)},
      {"domino", "dealt", "own money / screen", Seat(0, &GamePlayer::lbHave), nullptr},
      {"domino", "dealt", "top seat's photo / screen", Seat(2, &GamePlayer::photoUnder), nullptr},
      {"domino", "dealt", "top seat's hand / tip button", At("World/DominoSeat2/Pad"), At("Canvas/TipButton")},
      {"domino", "result", "own result money / heart", At("World/PlayerUIEffPos0/ResultTexts0/MoneyText0"),
       At("World/DominoSeat0/HeartAnchor/MissionHeart/Multi")},
      {"domino", "result", "own photo / heart", Seat(0, &GamePlayer::photoUnder),
       At("World/DominoSeat0/HeartAnchor/MissionHeart/Multi")},
      {"domino", "result", "own result money / nick", At("World/PlayerUIEffPos0/ResultTexts0/MoneyText0"),
       Seat(0, &GamePlayer::lbNickname)},
      {"domino", "result", "top seat's result money / nick", At("World/PlayerUIEffPos2/ResultTexts2/MoneyText2"),
       Seat(2, &GamePlayer::lbNickname)},
      // Domino99: the own photo in the own pad, the own nick and money apart
      // and on the screen, the right seats on the screen and clear of the gift handle.
      {"domino99", "dealt", "own photo / own pad", Seat(0, &GamePlayer::photoUnder), Domino99Pad(0), Lies::Inside},
      {"domino99", "dealt", "own nick / money", Seat(0, &GamePlayer::lbNickname), Seat(0, &GamePlayer::lbHave)},
      {"domino99", "dealt", "own money / screen", Seat(0, &GamePlayer::lbHave), nullptr},
      {"domino99", "dealt", "own photo / nick", Seat(0, &GamePlayer::photoUnder), Seat(0, &GamePlayer::lbNickname)},
      {"domino99", "dealt", "upper right seat's pad / screen", Domino99Pad(5), nullptr},
      {"domino99", "dealt", "upper right seat's pad / gift handle", Domino99Pad(5), At(kGiftHandle)},
      {"domino99", "seated-at-3", "lower right seat's pad / screen", Domino99Pad(6), nullptr},
      {"domino99", "seated-at-3", "lower right seat's pad / gift handle", Domino99Pad(6), At(kGiftHandle)},
      {"domino99", "seated-at-3", "own photo / own pad", Seat(0, &GamePlayer::photoUnder), Domino99Pad(0),
       Lies::Inside},
      // Hold'em: the amounts under the action buttons inside their buttons and the screen.
      {"holdem", "mid-hand", "call amount / call button", At("Canvas/HoldemButtonUI/call/Amount"),
       At("Canvas/HoldemButtonUI/call"), Lies::Inside},
      {"holdem", "mid-hand", "call amount / screen", At("Canvas/HoldemButtonUI/call/Amount"), nullptr},
      {"holdem", "mid-hand", "own money / screen", Seat(0, &GamePlayer::lbHave), nullptr},
      {"holdem", "mid-hand", "own nick / money", Seat(0, &GamePlayer::lbNickname), Seat(0, &GamePlayer::lbHave)},
      {"holdem", "pot-raises", "x10 amount / x10 button", At("Canvas/HoldemButtonUI/raisePotX10/Amount"),
       At("Canvas/HoldemButtonUI/raisePotX10"), Lies::Inside},
      {"holdem", "pot-raises", "x20 amount / screen", At("Canvas/HoldemButtonUI/raisePotX20/Amount"), nullptr},
      // Gin Rummy: each seat's nick and money under its photo, not over it.
      {"gin", "dealt", "own nick / photo", Seat(0, &GamePlayer::lbNickname), Seat(0, &GamePlayer::photoUnder)},
      {"gin", "dealt", "own money / photo", Seat(0, &GamePlayer::lbHave), Seat(0, &GamePlayer::photoUnder)},
      {"gin", "dealt", "own nick / money", Seat(0, &GamePlayer::lbNickname), Seat(0, &GamePlayer::lbHave)},
      {"gin", "dealt", "opponent's nick / photo", Seat(2, &GamePlayer::lbNickname), Seat(2, &GamePlayer::photoUnder)},
      {"gin", "dealt", "opponent's money / photo", Seat(2, &GamePlayer::lbHave), Seat(2, &GamePlayer::photoUnder)},
      {"gin", "result", "own result money / nick", At("Canvas/GinPlayerPosUI0/ResultTexts/Money"),
       Seat(0, &GamePlayer::lbNickname)},
      // Animal dice: the own nick over the own money in the own info box,
      // beside the own seat, inside the screen while betting and after the result.
      {"animaldice", "betting", "own nick / money", At("Canvas/MyInfo/MyID"), At("Canvas/MyInfo/MyMoney")},
      {"animaldice", "betting", "own nick / screen", At("Canvas/MyInfo/MyID"), nullptr},
      {"animaldice", "betting", "own money / screen", At("Canvas/MyInfo/MyMoney"), nullptr},
      {"animaldice", "result", "own nick / money", At("Canvas/MyInfo/MyID"), At("Canvas/MyInfo/MyMoney")},
      {"animaldice", "result", "own money / screen", At("Canvas/MyInfo/MyMoney"), nullptr},
      // The profile: the win and loss counts of a per-game row.
      {"tour", "profile", "game row win / loss", ProfileGameRow(&ItemUserGameInfo::win),
       ProfileGameRow(&ItemUserGameInfo::lose)},
      // The tour's gift history and guild ranking: a row's labels side by side.
      {"tour", "gift-history", "gift row nick / amount", ListRow(&ItemGiftHistory::L_Nick, GiftFromFriend2),
       ListRow(&ItemGiftHistory::L_Gold, GiftFromFriend2)},
      {"tour", "gift-history", "gift row amount / date", ListRow(&ItemGiftHistory::L_Gold, GiftFromFriend2),
       ListRow(&ItemGiftHistory::L_Date, GiftFromFriend2)},
      {"tour", "ranking", "guild row change / name", ListRow(&Guild::GuildRankingItem::rankingChange, RoyalFlushRow),
       ListRow(&Guild::GuildRankingItem::guildName, RoyalFlushRow)},
      {"tour", "ranking", "guild row name / points", ListRow(&Guild::GuildRankingItem::guildName, RoyalFlushRow),
       ListRow(&Guild::GuildRankingItem::guildPoint, RoyalFlushRow)},
      // The point shop: the home view's two buttons clear of the game list's
      // rows; the apply cell's count of entries and its gauge text clear of
      // the goods picture.
      {"pointshop", "pointshop-home", "point-shop button / gin row", At("Canvas/Main/PointShop"),
       At("Canvas/Main/GameList/Content/GameBtn43")},
      {"pointshop", "pointshop-home", "second point-shop button / darez row", At("Canvas/Main/PointShop2"),
       At("Canvas/Main/GameList/Content/GameBtn36")},
      {"pointshop", "pointshop-open", "apply cell's entries / picture", At(std::string(kApplyCell) + "/Apply/Applied/Text"),
       At(std::string(kApplyCell) + "/Apply/Picture")},
      {"pointshop", "pointshop-open", "apply cell's gauge text / picture", At(std::string(kApplyCell) + "/Apply/GaugeText"),
       At(std::string(kApplyCell) + "/Apply/Picture")},
      // The high-low chat with four lines of 100 characters: its log inside
      // its panel, clear of its close button, the High button and the chips.
      {"highlow", "highlow-chat-long", "chat log / chat panel", HighLow("ChatPanel/Chat/Log"), HighLow("ChatPanel/Back"),
       Lies::Inside},
      {"highlow", "highlow-chat-long", "chat log / chat close", HighLow("ChatPanel/Chat/Log"), HighLow("ChatPanel/Close")},
      {"highlow", "highlow-chat-long", "chat panel / High button", HighLow("ChatPanel/Back"), HighLow("High")},
      {"highlow", "highlow-chat-long", "chat panel / third chip", HighLow("ChatPanel/Back"), HighLow("MyBet/Chip2")},
      {"highlow", "highlow-chat-long", "chat panel / bet list", HighLow("ChatPanel/Back"), HighLow("BetListPanel/Back")},
      // The snail chat likewise, and its four side panels open together:
      // apart from each other, on the screen, clear of the toggles and the
      // colour panels; the history's tabs clear of its win rates.
      {"snail", "snail-chat-long", "chat log / chat panel", Snail("ChatPanel/Chat/Log"), Snail("ChatPanel"), Lies::Inside},
      {"snail", "snail-panels-open", "chat log / chat panel", Snail("ChatPanel/Chat/Log"), Snail("ChatPanel"), Lies::Inside},
      {"snail", "snail-panels-open", "chat panel / ranking", Snail("ChatPanel"), Snail("RankPanel")},
      {"snail", "snail-panels-open", "chat panel / history", Snail("ChatPanel"), Snail("HistoryPanel")},
      {"snail", "snail-panels-open", "chat panel / bet list", Snail("ChatPanel"), Snail("BetListPanel")},
      {"snail", "snail-panels-open", "bet list / history", Snail("BetListPanel"), Snail("HistoryPanel")},
      {"snail", "snail-panels-open", "history / ranking", Snail("HistoryPanel"), Snail("RankPanel")},
      {"snail", "snail-panels-open", "ranking / screen", Snail("RankPanel"), nullptr},
      {"snail", "snail-panels-open", "ranking / close button", Snail("RankPanel"), Snail("Close")},
      {"snail", "snail-panels-open", "ranking / sound switch", Snail("RankPanel"), Snail("Sound/On")},
      {"snail", "snail-panels-open", "bet list / toggles", Snail("BetListPanel"), Snail("BetListBtn")},
      {"snail", "snail-panels-open", "history / blue colour", Snail("HistoryPanel"), Snail("BetPad/Color_blue/ColorBtn")},
      {"snail", "snail-panels-open", "chat panel / red colour", Snail("ChatPanel"), Snail("BetPad/Color_red/ColorBtn")},
      {"snail", "snail-panels-open", "ranking / yellow colour", Snail("RankPanel"), Snail("BetPad/Color_yellow/ColorBtn")},
      {"snail", "snail-panels-open", "red rate / winners tab", Snail("HistoryPanel/Rate_red"), Snail("HistoryPanel/TotalTab")},
      {"snail", "snail-panels-open", "red rate / results tab", Snail("HistoryPanel/Rate_red"), Snail("HistoryPanel/ListTab")},
      {"snail", "snail-panels-open", "bet list close / history", Snail("BetListPanel/Close"), Snail("HistoryPanel")},
  };
  return rows;
}

struct ScreenBox {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool Overlaps(const ScreenBox& o) const {
    return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
  }
  bool Within(const ScreenBox& o) const { return left >= o.left && right <= o.right && bottom >= o.bottom && top <= o.top; }
  void Add(const ScreenBox& o) {
    left = std::min(left, o.left);
    bottom = std::min(bottom, o.bottom);
    right = std::max(right, o.right);
    top = std::max(top, o.top);
  }
};
constexpr ScreenBox kNoBox{1e9f, 1e9f, -1e9f, -1e9f};

ScreenBox OnScreen(const GameObject& object, const platform::Rect& r) {
  ScreenBox box = kNoBox;
  for (Vector2 corner : {Vector2{r.x, r.y}, Vector2{r.x + r.width, r.y + r.height}, Vector2{r.x, r.y + r.height},
                         Vector2{r.x + r.width, r.y}}) {
    const Vector2 at = assembled::DrawnAt(object, object.transform()->TransformPoint({corner.x, corner.y, 0}));
    box.Add({at.x, at.y, at.x, at.y});
  }
  return box;
}

// The box of the label's drawn text on the screen; none when nothing shows.
std::optional<ScreenBox> DrawnText(const GameObject& object, const platform::TextLayout& layout) {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const platform::Rect& g : layout.glyphRects) {
    if (g.width <= 0 || g.height <= 0) continue;
    x0 = std::min(x0, g.x);
    y0 = std::min(y0, g.y);
    x1 = std::max(x1, g.x + g.width);
    y1 = std::max(y1, g.y + g.height);
  }
  if (x0 > x1) return std::nullopt;
  return OnScreen(object, platform::Rect{x0, y0, x1 - x0, y1 - y0});
}

// What the object draws on the screen: a label's text, an image's rectangle
// or a world sprite; none when it shows nothing.
std::optional<ScreenBox> Drawn(const GameObject& object) {
  if (!object.activeInHierarchy()) return std::nullopt;
  if (auto* rich = object.GetComponent<platform::RichTextLabel>()) {
    if (!rich->enabled() || rich->text.empty() || rich->color.a <= 0) return std::nullopt;
    return DrawnText(object, rich->layout());
  }
  if (auto* text = object.GetComponent<platform::Text>()) {
    if (!text->enabled() || text->text.empty() || text->color.a <= 0) return std::nullopt;
    return DrawnText(object, text->layout());
  }
  if (auto* image = object.GetComponent<platform::Image>()) {
    auto* rect = image->rectTransform();
    if (!image->enabled() || !rect || image->inheritedAlpha() <= 0) return std::nullopt;
    return OnScreen(object, rect->rect());
  }
  if (auto* raw = object.GetComponent<platform::RawImage>()) {
    auto* rect = raw->rectTransform();
    if (!raw->enabled() || !rect || !raw->texture || raw->inheritedAlpha() <= 0) return std::nullopt;
    return OnScreen(object, rect->rect());
  }
  if (auto* sprite = object.GetComponent<platform::SpriteRenderer>()) {
    if (!sprite->enabled() || sprite->sprite.empty() || sprite->color.a <= 0) return std::nullopt;
    // As the renderer sizes it: a simple sprite by its pictures' size at 100 pixels to the unit.
    Vector2 size = sprite->size;
    if (sprite->drawMode == platform::SpriteDrawMode::Simple) {
      Vector2 pixels;
      size = platform::SpriteCatalog::TryGetSize(sprite->sprite, pixels) && pixels.x > 0 && pixels.y > 0
                 ? Vector2{pixels.x / 100.0f, pixels.y / 100.0f}
                 : Vector2{1, 1};
    }
    return OnScreen(object, platform::Rect{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y});
  }
  return std::nullopt;
}

// The box around what the finder's objects draw; or why there is none.
std::optional<ScreenBox> Drawn(const Finder& finder, std::string& name, std::string& why) {
  const std::vector<GameObject*> objects = finder();
  if (objects.empty()) {
    why = "is not there";
    return std::nullopt;
  }
  name = objects.front()->name() + (objects.size() > 1 ? " and " + std::to_string(objects.size() - 1) + " more" : "");
  ScreenBox box = kNoBox;
  bool shown = false;
  for (GameObject* object : objects)
    if (auto drawn = Drawn(*object)) {
      box.Add(*drawn);
      shown = true;
    }
  if (!shown) {
    why = "\"" + name + "\" shows nothing";
    return std::nullopt;
  }
  return box;
}

std::string Describe(const ScreenBox& b) {
  return "[" + std::to_string(static_cast<int>(b.left)) + ", " + std::to_string(static_cast<int>(b.bottom)) + " .. " +
         std::to_string(static_cast<int>(b.right)) + ", " + std::to_string(static_cast<int>(b.top)) + "]";
}

// What is wrong with the row at this moment, or empty.
std::string Check(const LayoutRow& row) {
  std::string name, why;
  const auto box = Drawn(row.label, name, why);
  if (!box) return "the first " + why;
  const std::string first = "\"" + name + "\" " + Describe(*box);
  if (!row.other) {
    const float w = static_cast<float>(platform::Screen::width()), h = static_cast<float>(platform::Screen::height());
    if (!box->Within({0, 0, w, h})) return first + " leaves the screen";
    return "";
  }
  std::string otherName;
  const auto otherBox = Drawn(row.other, otherName, why);
  if (!otherBox) return "the second " + why;
  const std::string second = "\"" + otherName + "\" " + Describe(*otherBox);
  if (row.lies == Lies::Inside && !box->Within(*otherBox)) return first + " is not inside " + second;
  if (row.lies == Lies::Apart && box->Overlaps(*otherBox)) return first + " overlaps " + second;
  return "";
}



class LabelLayout : public assembled::ScenarioClient, public testing::WithParamInterface<std::string> {};

TEST_P(LabelLayout, TheRowsLabelsNeitherOverlapNorLeaveTheScreenAtTheirPictures) {
  const std::string name = GetParam();
  std::map<const LayoutRow*, std::string> checked;
  PlayScenario(name, [&](const std::string& picture) {
    for (const LayoutRow& row : Rows())
      if (row.scenario == name && row.picture == picture) checked[&row] = Check(row);
  });
  for (const LayoutRow& row : Rows()) {
    if (row.scenario != name) continue;
    SCOPED_TRACE(std::string(row.picture) + ": " + row.what);
    auto it = checked.find(&row);
    ASSERT_NE(it, checked.end()) << "the picture was not reached";
    EXPECT_EQ(it->second, "");
  }
}

std::vector<std::string> Scenarios() {
  std::set<std::string> names;
  for (const LayoutRow& row : Rows()) names.insert(row.scenario);
  return {names.begin(), names.end()};
}

INSTANTIATE_TEST_SUITE_P(Scenarios, LabelLayout, testing::ValuesIn(Scenarios()), [](const auto& info) {
  std::string n = info.param;
  for (char& c : n)
    if (c == '-') c = '_';
  return n;
});

}  // namespace
