#pragma once
// The table scene builder. Every table game runs in a scene "Game" + its game
// code, loaded once the room server has acknowledged the room entry. A game
// plugs in with one registration:
//
//   TableSceneParts parts;
//   parts.gameCode = "36";
//   parts.seatCount = 4;                                     // seat anchors, host marks, seat views
//   parts.stepList = [](platform::GameObject* o) { o->AddComponent<DarezStep>(); };
//   parts.seatRules.userIn = ...;                            // or place its own 107/108 handlers:
//   parts.gameHandlers = [](platform::GameObject* o) { o->AddComponent<Darez_ChairState>(); ... };
//   parts.seatView = DarezPlayer::MakeTemplate();            // optional: its own GamePlayer tree
//   parts.cardPool = 52;                                     // card games: GameCardManager + GameCard pool
//   parts.pools.push_back({13, DarezGameCard::MakeTemplate()});
//   parts.popups.push_back({typeid(Darez2InviteListManager), template});
//   parts.extra = [](TableScene& s) { ... the game's own scene parts ... };
//   TableScene::Register(std::move(parts));
//
// The scene then holds: the room dispatcher (PacketManager) with, below it,
// the game's handlers (under a GameCodeChecker of its code, placed first so
// they win a shared number), the step handler with the game's step list and
// every room-common handler (with the generic chair handlers unless the game
// placed its own); the action player, the pool, the registry, the seat
// anchors "Player0".."PlayerN-1" with their host marks, the table popup
// manager with the message box, the auto-mode buttons "AutoSet" and
// "AutoRelease", the dealer "NPCTip", the world UI's input block
// "WorldUIInputBlock", a main camera and the sorting layers "World",
// "WorldForward" and "GameUI"; then every table widget (AddTableWidgets). A
// game without one of them lists it: parts.without = {TableWidget::Macros}. The table widgets built later reach the framework's handlers
// through TableLinks; TableWiring::Install connects the dispatchers to it.

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "core/ResourcePool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "table/GamePopupManager.h"
#include "table/TableSeats.h"

namespace platform {
class Camera;
class Scene;
}  // namespace platform

// The widgets of the framework that every table scene carries unless its game
// has no such piece; a game without one names it in TableSceneParts::without.
enum class TableWidget {
  Ticker,         // the top ticker of server lines
  TutorialPanel,  // the tutorial pages in the menu's tutorial popup
  Macros,         // the chat's macro tab
  SeatHold,       // holding the own seat shows the nickname
  AutoGuide,      // the auto-play guide
  EffectList,     // the skeletal effects of bonus money and collects
  VipFrames,      // VIP frames on the seats and the user card
  TimeQuestNames, // time quests counted in minutes in the quest list
  JackpotFaces,   // the special ace faces of the jackpot preview
  AutoButtons,    // "AutoSet" and "AutoRelease", which ask for auto play
  InputBlock,     // "WorldUIInputBlock", the world UI's input block
};

struct TableSceneParts {
  struct PopupTemplate {
    std::type_index type;
    platform::Template prefab;
  };

  std::string gameCode;
  int seatCount = 4;
  // Shown and hidden seat anchors by position; a ring around the table when empty.
  std::vector<platform::Vector3> seatPositions;
  std::vector<platform::Vector3> hiddenSeatPositions;
  // Host marks at the seats (the chair handlers then move them).
  bool hostMarks = false;
  // Adds the game's step list (a StepListBase) on the step handler's object.
  std::function<void(platform::GameObject* stepHandler)> stepList;
  // Adds the game's own handlers; they take their numbers before the common ones.
  std::function<void(platform::GameObject* handlers)> gameHandlers;
  // The rules of the generic chair handlers (used when the game adds none of its own).
  SeatRules seatRules;
  // The pooled seat view (a GamePlayer tree); the default one when empty.
  platform::Template seatView;
  // Cards in the GameCard pool (0: no table cards, no GameCardManager).
  int cardPool = 0;
  std::vector<PrefabInfo> pools;
  std::vector<PopupTemplate> popups;
  // The in-game menu the table's layout uses (the widgets every table carries
  // are added by AddTableWidgets: menu, sound options, gift and quest panel,
  // bonus boxes, jackpot, chat, emoticons, user card, tip and level-up items).
  enum class Menu { Plain, Folding, Sliding };
  Menu menu = Menu::Sliding;
  // The generic button that opens the chat panel; a game with its own chat
  // button (Capsa Darez: DarezChatButton) turns it off.
  bool chatButton = true;
  // The jackpot mark's centre anchor "Jackpot"; without it the mark sits on the seats.
  bool jackpotCentre = true;
  // The framework widgets this game has no piece for.
  std::vector<TableWidget> without;
  bool Has(TableWidget widget) const;
  // The game's own scene parts, built last.
  std::function<void(class TableScene& scene)> extra;
};

class TableScene {
 public:
  // Registers the builder of "Game" + parts.gameCode.
  static void Register(TableSceneParts parts);
  static std::string SceneName(const std::string& gameCode) { return "Game" + gameCode; }
  // Builds the table scene into the scene being built.
  static void Build(const TableSceneParts& parts);

  // Every room-common handler of the framework, on one object.
  static void AddCommonHandlers(platform::GameObject* on);

  platform::Camera* camera = nullptr;
  platform::GameObject* dispatcher = nullptr;
  platform::GameObject* gameHandlers = nullptr;
  platform::GameObject* stepHandler = nullptr;
  platform::GameObject* commonHandlers = nullptr;
  platform::GameObject* seats = nullptr;
  platform::GameObject* seatViews = nullptr;  // the pooled seat views' parent, below the seats
  platform::GameObject* canvas = nullptr;
  platform::GameObject* world = nullptr;
  GamePopupManager* popupManager = nullptr;
  platform::GameObject* ticker = nullptr;
};
