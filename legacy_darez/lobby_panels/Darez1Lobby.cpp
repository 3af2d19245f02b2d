/*
 * Builds the lobby screen in code and connects it to the rest of the lobby. Install subscribes to
 * scene loads and fills the link functions; when the main scene loads, BuildOnLoad finds the
 * holder under the canvas and Build creates the widgets. Build stores the widgets in a
 * Darez1LobbyManager, which does the work from then on: taps call it directly, and room lists and
 * scroll resets reach it through the links.
 */
#include "legacy_darez/lobby_panels/Darez1Lobby.h"

#include <optional>
#include <string>

#include "dispatch/handlers/LobbyHandlers.h"
#include "legacy_darez/lobby_panels/Darez1LobbyManager.h"
#include "lobby/main/HomeFrame.h"
#include "lobby/main/MainScene.h"
#include "platform/engine/Scene.h"
#include "shell/text/StringKey.h"
#include "shell/ui/UiBuild.h"
#include "shell/widgets/ButtonOpenState.h"

using namespace platform;
using ui::At;
using ui::Fill;

namespace {

// The subscription's id while installed. It lets Uninstall remove exactly this callback and keeps
// a second Install from building the screen twice per load.
std::optional<int> s_sceneLoaded;

const Color kBar{0.08f, 0.1f, 0.18f, 0.85f};

// Differs from the button helper of the guild windows by creating a ButtonOpenState, and it adds
// no label; callers add their own.
template <class F>
Button* Tap(const std::string& name, GameObject* parent, const ui::Rect& r, const std::string& sprite, F onClick) {
  auto* button = ui::ButtonNode<ButtonOpenState>(name, parent, r, sprite);
  button->onClick.Add(std::move(onClick));
  return button;
}

void BuildOnLoad(Scene* scene, LoadSceneMode) {
  if (!scene || scene->name() != MainScene::kName) return;
  for (GameObject* root : scene->GetRootGameObjects()) {
    if (root->name() != "Canvas") continue;
    if (Transform* holder = root->transform()->Find("Darez1Lobby")) Darez1Lobby::Build(holder->gameObject());
  }
}

}  // namespace

Darez1LobbyManager* Darez1Lobby::Build(GameObject* holder) {
  GameObject* screen = ui::Node("Darez1LobbyScreen", holder, Fill());
  ui::ImageNode("Background", screen, Fill(), "bg_lobby_darez1")->raycastTarget = false;
  // Created before the widgets because the tap handlers capture this pointer and the ante buttons
  // take their first sprites from it.
  auto* manager = screen->AddComponent<Darez1LobbyManager>();

  // The ante row: button 0 shows every ante and keeps its own text.
  GameObject* antes = ui::Node("AnteButtons", screen, At(0.5f, 1, 0, -140, 1200, 80));
  ui::ImageNode("Back", antes, Fill(), "darez1_ante_bar", kBar)->raycastTarget = false;
  for (int i = 0; i < kAnteButtons; ++i) {
    // Six buttons stand 200 apart around the centre, from -500 for button 0 to 500 for button 5;
    // with a width of 180 that leaves gaps of 20.
    const float x = -500.0f + 200.0f * static_cast<float>(i);
    Button* b = Tap("Ante" + std::to_string(i), antes, At(0.5f, 0.5f, x, 0, 180, 64),
                    i == 0 ? manager->normalAllSprite : manager->normalSprite, [manager, i] { manager->OnAnte(i); });
    Darez1AnteButtonInfo info;
    info.anteButton = b;
    info.anteImage = b->gameObject()->GetComponent<Image>();
    info.anteText = ui::TextNode("Label", b->gameObject(), Fill(), 24);
    // Only button 0 gets a string key. The manager writes amounts into the labels from index 1 on,
    // so a key there would compete with them.
    if (i == 0) info.anteText->gameObject()->AddComponent<StringKey>()->key = "T_ROOM_FILTER_ANTE";
    // The position in this list must equal the i captured by the tap handler, since OnAnte uses
    // that number for the button, its label and the ante filter alike.
    manager->anteButtonList.push_back(info);
  }

  // The filters and the current ante.
  GameObject* filters = ui::Node("Filters", screen, At(0.5f, 1, 0, -220, 1200, 60));
  ui::ImageNode("AnteLabelBack", filters, At(0.5f, 0.5f, -400, 0, 300, 56), "darez1_label_back")->raycastTarget =
      false;
  manager->lbAnteTMP = ui::RichNode("AnteLabel", filters, At(0.5f, 0.5f, -400, 0, 300, 56), 24);
  Button* player = Tap("Player", filters, At(0.5f, 0.5f, 100, 0, 260, 56), "btn_filter", [manager] { manager->OnPlayer(); });
  manager->lbPlayerTMP = ui::RichNode("Label", player->gameObject(), Fill(), 22);
  Button* type = Tap("Type", filters, At(0.5f, 0.5f, 400, 0, 260, 56), "btn_filter", [manager] { manager->OnType(); });
  manager->lbTypeTMP = ui::RichNode("Label", type->gameObject(), Fill(), 22);

  // The room list, on the lobby's room rows.
  GameObject* view = ui::Node("Rooms", screen, At(0.5f, 0.5f, 0, -90, 1160, 360));
  view->AddComponent<RectMask2D>();
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->horizontal = false;
  // The content starts with no height and hangs from the top edge of the view; the list controller
  // lays the rows out in it.
  GameObject* content = ui::Node("Content", view, At(0.5f, 1, 0, 0, 1160, 0));
  scroll->content = dynamic_cast<RectTransform*>(content->transform());
  auto* list = view->AddComponent<GameRoomListController>();
  // Uses the main scene's room cell, so a change to that template changes the rows here too. The
  // cell size of 96 has to suit it.
  list->cellObject = MainScene::RoomCellTemplate();
  list->defaultCellSize = 96;
  list->spacing = 8;
  manager->scrollRect = scroll;
  manager->gameRoomListController = list;
  manager->noListImage = ui::ImageNode("NoRoom", screen, At(0.5f, 0.5f, 0, -90, 400, 120), "no_room")->gameObject();
  ui::KeyTextNode("Label", manager->noListImage.get(), Fill(), 24, "T_NO_ROOM");
  // Hidden until a complete list has been filtered, so that "no room" is not shown while the first
  // answer is still on its way. FilterListUpdate then shows either this image or the list.
  manager->noListImage->SetActive(false);

  // The name serves twice, as the node's name and in the sprite's: "QuickPlay" uses
  // "btn_QuickPlay".
  auto bottom = [&](const char* name, float x, const char* key, auto onClick) {
    Button* b = Tap(name, screen, At(0.5f, 0, x, 50, 240, 64), std::string("btn_") + name, onClick);
    ui::KeyTextNode("Label", b->gameObject(), Fill(), 22, key);
  };
  bottom("QuickPlay", -150, "T_QUICK_START", [manager] { manager->OnQuickPlay(); });
  bottom("MakeRoom", 150, "T_MAKE_ROOM", [manager] { manager->MakeRoom(); });
  return manager;
}

void Darez1Lobby::Install() {
  if (!s_sceneLoaded) s_sceneLoaded = SceneManager::sceneLoaded().Add(BuildOnLoad);
  // Each link looks up the manager when it is called and does not store it, so the links outlive a
  // scene change and do nothing while no screen exists.
  LobbyViewLinks::LegacyLobbyExists = [] { return Darez1LobbyManager::Instance() != nullptr; };
  LobbyViewLinks::LegacyInitRoomList = [](const R_00_SHOW_ROOMLIST01& m) {
    if (Darez1LobbyManager* l = Darez1LobbyManager::Instance()) l->InitRoomList(m);
  };
  LobbyViewLinks::LegacyAddRoomList = [](const R_00_ADD_ROOMLIST01& m) {
    if (Darez1LobbyManager* l = Darez1LobbyManager::Instance()) l->AddRoomList(m);
  };
  LegacyLobbyLinks::ResetRoomListScroll = [] {
    if (Darez1LobbyManager* l = Darez1LobbyManager::Instance()) l->ResetScroll();
  };
}

// Undoes Install and may be called without it. A screen that is already built is not destroyed; it
// only stops receiving lists through the links.
void Darez1Lobby::Uninstall() {
  if (s_sceneLoaded) SceneManager::sceneLoaded().Remove(*s_sceneLoaded);
  s_sceneLoaded.reset();
  LobbyViewLinks::LegacyLobbyExists = nullptr;
  LobbyViewLinks::LegacyInitRoomList = nullptr;
  LobbyViewLinks::LegacyAddRoomList = nullptr;
  LegacyLobbyLinks::ResetRoomListScroll = nullptr;
}
