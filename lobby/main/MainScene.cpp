#include "lobby/main/MainScene.h"

#include <string>
#include <vector>

#include "lobby/MainPopupReq.h"
#include "lobby/chat/LobbyChatView.h"
#include "lobby/crowd/CrowManager.h"
#include "lobby/event/MainEventBanner.h"
#include "lobby/main/ButtonManager.h"
#include "lobby/main/ChannelManager.h"
#include "lobby/main/GameButtons.h"
#include "lobby/main/GuildViewLinks.h"
#include "lobby/main/HomeFrame.h"
#include "lobby/main/MainMiniGameLinks.h"
#include "lobby/main/ProfilePicture.h"
#include "lobby/main/RoomList.h"
#include "lobby/main/VipInfo.h"
#include "lobby/ranking/PanelRank.h"
#include "platform/engine/Scene.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "shell/badges/NewManager.h"
#include "shell/popup/Loading.h"
#include "shell/popup/PopupManager.h"
#include "shell/scene/cSceneManager.h"
#include "shell/skeletal/SpineUI.h"
#include "shell/sound/SceneSound.h"
#include "shell/text/StringKey.h"
#include "shell/ticker/MessageScroll.h"
#include "shell/ui/UiBuild.h"
#include "shell/widgets/ButtonChildren.h"
#include "shell/widgets/ButtonOpenState.h"

using namespace platform;
using ui::At;
using ui::Fill;

namespace {

// ---- The scene's data ---------------------------------------------------------

const Color kGold = Color(1.0f, 0.835f, 0.22f, 1);
const Color kDim{0.55f, 0.55f, 0.55f, 1};
const Color kPanel{0.09f, 0.11f, 0.2f, 0.92f};

// Game codes in the home view's button order, with each button's animation.
const std::vector<GameCodeAniName> kGameAnimations = {
    {"36", "darez"}, {"41", "banting"}, {"37", "domino"},     {"43", "gin"},
    {"39", "domino99"}, {"38", "holdem"}, {"42", "animaldice"}, {"44", "darez1"}};

const std::vector<LobbyBgSprites> kLobbyBackgrounds = {
    {"36", "bg_lobby_darez", "title_darez"},       {"37", "bg_lobby_domino", "title_domino"},
    {"38", "bg_lobby_holdem", "title_holdem"},     {"39", "bg_lobby_domino99", "title_domino99"},
    {"41", "bg_lobby_banting", "title_banting"},   {"42", "bg_lobby_animaldice", "title_animaldice"},
    {"43", "bg_lobby_gin", "title_gin"},           {"44", "bg_lobby_darez1", "title_darez1"}};

// The badge keys of the scene's new-item badges.
const std::vector<std::string> kBadgeKeys = {"Message", "Gift", "Event", "Quest", "Friend", "Guild"};

void RegisterSpriteSizes() {
  for (const auto& bg : kLobbyBackgrounds) SpriteCatalog::Register(bg.title, {520, 120});
}

template <class B = ButtonOpenState, class F>
B* Tap(const std::string& name, GameObject* parent, const ui::Rect& r, const std::string& sprite, F onClick) {
  B* button = ui::ButtonNode<B>(name, parent, r, sprite);
  button->onClick.Add(std::move(onClick));
  return button;
}

Text* Keyed(const std::string& name, GameObject* parent, const ui::Rect& r, int size, const std::string& key,
            Color color = Color::white()) {
  Text* text = ui::TextNode(name, parent, r, size, color);
  text->gameObject()->AddComponent<StringKey>()->key = key;
  return text;
}

SkeletonGraphic* Spine(const std::string& name, GameObject* parent, const ui::Rect& r, const char* skeleton) {
  auto* spine = ui::Node(name, parent, r)->AddComponent<SkeletonGraphic>();
  spine->skeletonDataAsset = SkeletonDataAsset::Load(skeleton);
  return spine;
}

// ---- Top bar ------------------------------------------------------------------

// The top bar; a tap on its photo asks for the own profile.
void BuildTopBar(GameObject* canvas, MainPopupReq* req) {
  GameObject* bar = ui::Node("Profile", canvas, At(0.5f, 1, 0, -44, 1280, 88));
  ui::ImageNode("Back", bar, Fill(), "topbar_back", kPanel)->raycastTarget = false;
  auto* top = bar->AddComponent<MainTopProfile>();
  top->currentRect = dynamic_cast<RectTransform*>(bar->transform());
  top->profileImage = ProfilePicture::Build("Photo", bar, {0, 0.5f}, {52, 0}, {72, 72});
  top->vipFrame = VipInfo::BuildFrame(top->profileImage->gameObject(), 96);
  auto* photoButton = top->profileImage->gameObject()->AddComponent<Button>();
  photoButton->targetGraphic = top->profileImage->image.get();
  photoButton->onClick.Add([req] { req->UserInfoReq(); });
  top->l_Nick = ui::TextNode("Nick", bar, At(0, 0.5f, 200, 14, 200, 30), 22, Color::white(), TextAnchor::MiddleLeft);
  ui::ImageNode("LevelMark", bar, At(0, 0.5f, 112, -16, 34, 26), "i_level");
  top->l_LV = ui::TextNode("Level", bar, At(0, 0.5f, 150, -16, 60, 26), 20, Color::white(), TextAnchor::MiddleLeft);
  ui::ImageNode("GoldMark", bar, At(0.5f, 0.5f, -150, 0, 40, 40), "i_gold");
  top->l_Gold = ui::TextNode("Gold", bar, At(0.5f, 0.5f, 10, 0, 260, 40), 28, kGold, TextAnchor::MiddleLeft);
  Tap("Refresh", bar, At(0.5f, 0.5f, 170, 0, 44, 44), "btn_refresh", [top] { top->OnRefresh(); });
}

// ---- Home view ----------------------------------------------------------------

GameBtn* BuildGameButton(GameObject* content, int index, const GameCodeAniName& game) {
  auto* button = ui::ButtonNode<ButtonOpenState>("GameBtn" + game.gameCode, content,
                                                       At(0.5f, 0.5f, 0, 460.0f - 120.0f * index, 420, 110),
                                                       "btn_game_back");
  GameObject* o = button->gameObject();
  auto* btn = o->AddComponent<GameBtn>();
  btn->button = button;
  btn->gamecode = game.gameCode;
  btn->mainSpine = Spine("Spine", o, At(0.5f, 0.5f, -110, 0, 180, 110), "LobbyGameButton");
  btn->tagSpine = Spine("Tag", o, At(1, 1, -40, -20, 80, 40), "LobbyGameTag");
  ui::ImageNode("ShareBack", o, At(0.5f, 0, 70, 18, 240, 12), "bar_share_back")->raycastTarget = false;
  btn->slider = ui::FillNode("Share", o, At(0.5f, 0, 70, 18, 240, 12), "bar_share", 0, kGold);
  btn->assetDownProgress = ui::FillNode("Download", o, Fill(), "overlay_download", 0, Color(0, 0, 0, 0.6f));
  button->onClick.Add([btn] { btn->OnEnterLobby(); });
  return btn;
}

GameObject* BuildHomeView(GameObject* canvas, TavriSceneManager* views) {
  GameObject* home = ui::Node("Main", canvas, Fill());
  views->mainObjectList.emplace_back(home);
  views->bgMain = ui::ImageNode("Background", home, Fill(), "bg_main")->gameObject();
  views->bgMain->GetComponent<Image>()->raycastTarget = false;

  // The host character on the left.
  GameObject* hostNode = ui::Node("Host", home, At(0, 0, 230, 300, 380, 560));
  auto* girl = hostNode->AddComponent<MainGirl>();
  girl->girl = hostNode->AddComponent<SkeletonGraphic>();
  girl->girl->skeletonDataAsset = SkeletonDataAsset::Load("LobbyHost");
  auto* hostHit = hostNode->AddComponent<Image>();
  hostHit->color = Color(1, 1, 1, 0);
  auto* hostButton = hostNode->AddComponent<Button>();
  hostButton->targetGraphic = hostHit;
  hostButton->onClick.Add([girl] { girl->OnClick(); });

  // The game list: a scrolling column on the right.
  // Between the top bar and the main bar, so that no button lies under either.
  GameObject* listView = ui::Node("GameList", home, At(1, 0.5f, -300, 0, 460, 520));
  listView->AddComponent<RectMask2D>();
  auto* scroll = listView->AddComponent<ScrollRect>();
  scroll->horizontal = false;
  GameObject* content = ui::Node("Content", listView, At(0.5f, 1, 0, -500, 460, 1000));
  scroll->content = dynamic_cast<RectTransform*>(content->transform());
  auto* manager = home->AddComponent<GameBtnManager>();
  manager->gameCodeAniNameList = kGameAnimations;
  manager->hotIcon = "i_hot";
  manager->newIcon = "i_new";
  auto* layout = content->AddComponent<GameBtnPosSet>();
  for (std::size_t i = 0; i < kGameAnimations.size(); ++i) {
    GameBtn* btn = BuildGameButton(content, static_cast<int>(i), kGameAnimations[i]);
    manager->btnList.emplace_back(btn);
    layout->gameBtns.emplace_back(btn->gameObject());
  }
  auto* other = Tap("OtherGames", home, At(1, 0, -120, 60, 180, 60), "btn_other_games", [] {});
  auto* checker = other->gameObject()->AddComponent<OtherGameActivateChecker>();
  other->onClick.Add([checker] { checker->OnOtherButtonClick(); });
  Keyed("Label", other->gameObject(), Fill(), 20, "T_OTHER_GAMES");
  Rank::Build(home);
  MainEventBanner::Build(home);

  // Guide balloons over the main bar, hidden until a first login.
  auto* balloons = home->AddComponent<GuideBalloon>();
  balloons->openTime = 0.5f;
  balloons->holdTime = 3.0f;
  const char* balloonSprites[] = {"balloon_guide_freegold", "balloon_guide_shop", "balloon_guide_quest"};
  for (int i = 0; i < 3; ++i) {
    Image* b = ui::ImageNode("Balloon" + std::to_string(i), home, At(0, 0, 520.0f + 150.0f * i, 150, 180, 70),
                                  balloonSprites[i], Color(1, 1, 1, 0));
    b->raycastTarget = false;
    balloons->balloonList.emplace_back(b);
  }
  return home;
}

// The main bar: buttons the server switches by key, and the other bar buttons.
MainPopupReq* BuildMainBar(GameObject* home, ButtonManager* buttons, NewManager* badges) {
  GameObject* bar = ui::Node("MiniGameMenu", home, At(0.5f, 0, 0, 48, 1280, 96));
  // The bar takes the taps where it is drawn: the host and the game list
  // reach beneath it.
  ui::ImageNode("Back", bar, Fill(), "mainbar_back", kPanel);
  auto* req = bar->AddComponent<MainPopupReq>();
  struct Entry {
    const char* name;
    const char* key;    // ButtonManager key, or none
    const char* badge;  // badge key, or none
    const char* label;
    void (MainPopupReq::*onClick)();
  };
  const Entry entries[] = {
      {"Friend", "Friend", "Message", "T_FRIEND", &MainPopupReq::FriendReq},
      {"Event", "Event", "Event", "T_EVENT", &MainPopupReq::EventReq},
      {"Quest", nullptr, "Quest", "T_QUEST", &MainPopupReq::QuestPopupReq},
      {"Gift", nullptr, "Gift", "T_GIFT", &MainPopupReq::GiftPopupReq},
      {"Safe", nullptr, nullptr, "T_SAFE_BOX", &MainPopupReq::SafeReq},
      {"FreeGold", nullptr, nullptr, "T_FREE_GOLD", &MainPopupReq::FreeGoldPopupReq},
      {"Shop", nullptr, nullptr, "T_SHOP", &MainPopupReq::ShopPopupReq},
      {"Option", nullptr, nullptr, "T_OPTION", &MainPopupReq::OptionReq},
  };
  // Ten buttons of 120 across the bar's 1280.
  constexpr float kStep = 124;
  float x = -558;
  for (const Entry& e : entries) {
    auto* button = Tap(e.name, bar, At(0.5f, 0.5f, x, 0, 120, 80), std::string("btn_") + e.name,
                       [req, f = e.onClick] { (req->*f)(); });
    Keyed("Label", button->gameObject(), At(0.5f, 0, 0, 12, 120, 24), 16, e.label);
    req->buttons.emplace_back(button);
    if (e.key) buttons->buttonSet.push_back({e.key, button});
    if (e.badge) {
      GameObject* mark = ui::Node("Badge", button->gameObject(), At(1, 1, -14, -14, 30, 30));
      mark->AddComponent<Image>()->sprite = "badge_new";
      auto* badge = mark->AddComponent<NewImage>();
      badge->key = e.badge;
      badge->lbText = ui::RichNode("Count", mark, Fill(), 16);
      badges->stImageList->emplace_back(badge);
    }
    x += kStep;
  }
  // The guild ranking button, beside the web ranking's on the home view.
  auto* ranking = Tap("GuildRanking", home, At(0, 0, 585, 220, 180, 60), "btn_guild_rank",
                      [req] { req->GuildRankingReq(); });
  Keyed("Label", ranking->gameObject(), Fill(), 20, "T_GUILD_RANK_BUTTON");
  req->buttons.emplace_back(ranking);
  // The mini-games' buttons, whose states the mini-game records set. Their
  // names lie under the buttons' overlays (maintenance, rest, result), as
  // the other buttons' names lie on their pictures.
  const std::pair<const char*, const char*> miniGames[] = {{"HighLow", "T_MINIGAME_HIGHLOW"},
                                                           {"Snail", "T_MINIGAME_SNAIL"}};
  for (const auto& [key, label] : miniGames) {
    platform::Button* button = nullptr;
    if (MainMiniGameLinks::BuildButton)
      button = MainMiniGameLinks::BuildButton(key, ui::Node(key, bar, At(0.5f, 0.5f, x, 0, 120, 80)));
    if (!button) button = Tap(key, bar, At(0.5f, 0.5f, x, 0, 120, 80), std::string("btn_") + key, [] {});
    Keyed("Label", button->gameObject(), At(0.5f, 0, 0, 12, 120, 24), 16, label)->transform()->SetSiblingIndex(0);
    buttons->buttonSet.push_back({key, button});
    x += kStep;
  }
  return req;
}

// ---- Lobby view ---------------------------------------------------------------

// The ante entries: rows of four, in the lobby's width left of its side menu.
constexpr float kEntryWidth = 240, kEntryStep = 255;

ItemGameEntyButton_New* BuildEntry(GameObject* parent, int index, ChannelManager_New* channel) {
  const float x = -1.5f * kEntryStep + kEntryStep * static_cast<float>(index % 4);
  const float y = 40.0f - 150.0f * static_cast<float>(index / 4);
  GameObject* slot = ui::Node("Ente" + std::to_string(index), parent, At(0.5f, 0.5f, x, y, kEntryWidth, 130));
  auto* entry = slot->AddComponent<ItemGameEntyButton_New>();
  entry->objBack = ui::ImageNode("EmptyBack", slot, Fill(), "ente_empty")->gameObject();
  auto* button = ui::ButtonNode<ButtonOpenState>("Button", slot, Fill(), "ente_back");
  entry->button = button;
  entry->objList.emplace_back(button->gameObject());
  entry->lbEnte =
      ui::TextNode("Ante", button->gameObject(), At(0.5f, 0.5f, 0, 16, kEntryWidth - 20, 44), 30, Color::white());
  ui::ImageNode("CcuBack", button->gameObject(), At(0.5f, 0, 0, 22, 220, 14), "bar_ccu_back")->raycastTarget = false;
  entry->ccu = ui::FillNode("Ccu", button->gameObject(), At(0.5f, 0, 0, 22, 220, 14), "bar_ccu", 0, kGold);
  entry->recommendObj = ui::ImageNode("Recommend", slot, At(0, 1, 30, -16, 60, 32), "i_recommend")->gameObject();
  button->onClick.Add([channel, entry] { channel->ClickEnty(entry->anteIndex); });
  entry->Clear();
  return entry;
}

GameObject* BuildLobbyView(GameObject* canvas, TavriSceneManager* views, ButtonManager* buttons,
                           ChannelManager_New* channel) {
  GameObject* lobby = ui::Node("Lobby", canvas, Fill());
  views->lobbyObjectList.emplace_back(lobby);
  Image* bg = ui::ImageNode("Background", lobby, Fill(), "bg_lobby");
  bg->raycastTarget = false;
  views->bgLobby = bg;
  auto* background = lobby->AddComponent<LobbyBackGround>();
  background->sBackground = bg;
  background->sTitle = ui::ImageNode("Title", lobby, At(0.5f, 1, 0, -150, 520, 120), "");
  background->sTitle->raycastTarget = false;
  background->lobbySpriteList = kLobbyBackgrounds;

  GameObject* selectors = ui::Node("Selectors", lobby, At(0.5f, 1, 0, -250, 1000, 100));
  // Either side of the logo, clear of it.
  channel->optionSelectorPos = {-330, 0};
  channel->playerSelectorPos = {330, 0};
  channel->optionSelector = Tap("OptionSelector", selectors, At(0.5f, 0.5f, -330, 0, 340, 70), "btn_selector",
                                [channel] { channel->NextOptionInfo(); });
  channel->optionSelectorTMP = ui::RichNode("Label", channel->optionSelector->gameObject(), Fill(), 26);
  channel->playerSelector = Tap("PlayerSelector", selectors, At(0.5f, 0.5f, 330, 0, 340, 70), "btn_selector",
                                [channel] { channel->NextPlayerCountInfo(); });
  channel->playerSelectorTMP = ui::RichNode("Label", channel->playerSelector->gameObject(), Fill(), 26);
  channel->objLogo = ui::ImageNode("Logo", selectors, At(0.5f, 0.5f, 0, 0, 300, 90), "lobby_logo")->gameObject();

  // Left of the side menu (the screen's last 210), from 40 in.
  GameObject* entries = ui::Node("Entries", lobby, At(0.5f, 0.5f, -95, -40, 3 * kEntryStep + kEntryWidth, 320));
  for (int i = 0; i < channel->defaultCount; ++i) channel->entyList.emplace_back(BuildEntry(entries, i, channel));

  GameObject* side = ui::Node("SideMenu", lobby, At(1, 0, -110, 170, 200, 320));
  channel->recentRoom =
      Tap("RecentRoom", side, At(0.5f, 1, 0, -40, 190, 70), "btn_recent_room", [channel] { channel->EnterRecentRoom(); });
  channel->recentRoomLabel = ui::TextNode("Label", channel->recentRoom->gameObject(), Fill(), 22);
  auto* roomListReq = side->AddComponent<MonoLobbyReq>();
  auto* roomList = Tap("RoomList", side, At(0.5f, 1, 0, -120, 190, 70), "btn_room_list",
                       [roomListReq] { roomListReq->ReqRoomList(); });
  Keyed("Label", roomList->gameObject(), Fill(), 22, "T_ROOM_LIST");
  Tap("Refresh", side, At(0.5f, 1, 0, -200, 190, 70), "btn_refresh_ccu", [channel] { channel->OnRefresh(); });
  auto* tutorial = Tap("Tutorial", side, At(0.5f, 1, 0, -280, 190, 70), "btn_tutorial",
                       [roomListReq] { roomListReq->ReqTutorial(); });
  buttons->buttonSet.push_back({"Tutorial", tutorial});

  // Under the top bar (88 high), above the entries.
  GameObject* menu = ui::Node("LobbyMenu", lobby, At(0, 1, 70, -190, 120, 200));
  auto* lobbyMenu = menu->AddComponent<LobbyMenu>();
  Tap("Exit", menu, At(0.5f, 1, 0, -40, 90, 70), "btn_exit_lobby", [lobbyMenu] { lobbyMenu->Exit(); });
  Tap("Gift", menu, At(0.5f, 1, 0, -130, 90, 70), "btn_gift", [lobbyMenu] { lobbyMenu->Gift(); });
  CrowManager::Build(lobby);
  LobbyChatView::Build(lobby);
  return lobby;
}

// ---- Overlays -----------------------------------------------------------------

void BuildLevelUp(GameObject* canvas) {
  GameObject* root = ui::Node("LevelUp", canvas, Fill());
  auto* banner = root->AddComponent<HighlowLevelup>();
  GameObject* child = ui::Node("Banner", root, At(0.5f, 0.5f, 0, 80, 640, 360));
  banner->child = child;
  banner->levelUpSpineBG = Spine("SpineBG", child, Fill(), "LobbyLevelUp");
  banner->levelUpSpineText = Spine("SpineText", child, At(0.5f, 1, 0, -60, 400, 100), "LobbyLevelUp");
  banner->profile = ProfilePicture::Build("Photo", child, {0.5f, 0.5f}, {0, 0}, {110, 110});
  banner->nicknameSpace = ui::ImageNode("NickPlate", child, At(0.5f, 0, 0, 60, 300, 44), "plate_nick");
  banner->nickname = ui::TextNode("Nick", child, At(0.5f, 0, 0, 60, 300, 44), 24);
  child->SetActive(false);
}

void BuildTicker(GameObject* canvas) {
  // Pivot at its bottom edge: at rest the banner waits wholly above the
  // screen and slides down over its own height.
  GameObject* go = ui::Node("Ticker", canvas, At(0.5f, 1, 0, 10, 900, 40));
  go->GetComponent<RectTransform>()->SetPivot({0.5f, 0.0f});
  auto* ticker = go->AddComponent<MessageScroll>();
  ticker->back = go->AddComponent<Image>();
  ticker->back->sprite = ticker->spNormal;
  ticker->back->raycastTarget = false;
  ticker->l_Text = ui::RichNode("Text", go, At(0.5f, 0.5f, 0, 0, 860, 30), 22);
  ticker->userPicture = ui::Node("Photo", go, At(0, 0.5f, 30, 0, 36, 36));
  ticker->userPic = ticker->userPicture->AddComponent<RawImage>();
  ticker->questDayMark = dynamic_cast<RectTransform*>(ui::Node("Day", go, At(0, 0.5f, 0, 0, 40, 40))->transform());
  ticker->questSpecialMark =
      dynamic_cast<RectTransform*>(ui::Node("Special", go, At(0, 0.5f, 0, 0, 40, 40))->transform());
}

void BuildLoading(GameObject* canvas) {
  GameObject* blocker = ui::Node("Loading", canvas, Fill());
  Image* layer = blocker->AddComponent<Image>();
  layer->color = Color(0, 0, 0, 0.01f);
  ui::ImageNode("Spinner", blocker, At(0.5f, 0.5f, 0, 0, 96, 96), "loading_spinner")->raycastTarget = false;
  blocker->AddComponent<Loading>();
  blocker->SetActive(false);
}

// ---- Popups -------------------------------------------------------------------

GameObject* PopupFrame(const std::string& name, Transform* parent, Vector2 size) {
  GameObject* root = GameObject::Create(name, parent);
  ui::PopupFrame(root, size);
  root->GetComponent<Image>()->color = kPanel;
  return root;
}

GameObject* BuildRoomCell(Transform* parent) {
  GameObject* row = GameObject::Create("ItemGameRoom", parent);
  auto* rt = row->AddComponent<RectTransform>();
  rt->SetSizeDelta({0, 96});
  auto* item = row->AddComponent<ItemGameRoom>();
  item->back = row->AddComponent<Image>();
  item->emptyRoomBack = "room_row_empty";
  item->fullRoomBack = "room_row_full";
  item->profileNullTex = "profile_null";
  item->loadingTex = "profile_loading";
  item->roomTypePrivateSprite = "i_room_private";
  item->roomTypeNormalSprite = "i_room_normal";
  item->anteYPosWithoutLock = 0;
  item->anteYPosWithLock = -14;
  item->idx = ui::TextNode("RoomNo", row, At(0, 0.5f, 50, 0, 80, 40), 26);
  item->lockImage = ui::ImageNode("Lock", row, At(0, 0.5f, 150, 14, 36, 36), "i_room_normal");
  item->anti = ui::TextNode("Ante", row, At(0, 0.5f, 150, 0, 110, 34), 24, kGold);
  item->l_Option_TMP = ui::RichNode("Option", row, At(0, 0.5f, 290, 0, 150, 34), 22);
  for (int i = 0; i < 9; ++i) {
    GameObject* slot = ui::Node("Seat" + std::to_string(i), row, At(0, 0.5f, 420.0f + 70.0f * i, 0, 64, 64));
    ui::ImageNode("SeatBack", slot, Fill(), "seat_back")->raycastTarget = false;
    ProfilePicture* picture = ProfilePicture::Build("Photo", slot, {0.5f, 0.5f}, {0, 0}, {58, 58});
    picture->image->raycastTarget = false;
    // The slot's third child: its letter label.
    Text* letter = ui::TextNode("Letter", slot, Fill(), 26);
    item->userObjList.emplace_back(slot);
    item->userTexture.emplace_back(picture);
    item->userLetter.emplace_back(letter);
  }
  auto* button = row->AddComponent<Button>();
  button->targetGraphic = item->back;
  button->onClick.Add([item] { item->OnItemClick(); });
  return row;
}

GameObject* BuildRoomList(Transform* parent) {
  GameObject* root = PopupFrame("RoomList", parent, {1160, 640});
  auto* panel = root->AddComponent<PanelRoomList>();
  auto filter = [&](const char* name, float x, auto handler) {
    auto* b = Tap(name, root, At(0.5f, 1, x, -60, 220, 60), "btn_filter", [panel, handler] { (panel->*handler)(); });
    return ui::RichNode("Label", b->gameObject(), Fill(), 22);
  };
  panel->lbAnteTMP = filter("Ante", -420, &PanelRoomList::OnAnti);
  panel->lbOptionTMP = filter("Option", -190, &PanelRoomList::OnOption);
  panel->lbPlayerTMP = filter("Player", 40, &PanelRoomList::OnPlayer);
  panel->lbTypeTMP = filter("Type", 270, &PanelRoomList::OnType);
  auto* sort = Tap("Sort", root, At(0.5f, 1, 470, -60, 80, 60), "btn_sort", [panel] { panel->OnEmpty(); });
  panel->emptyImage = ui::ImageNode("Icon", sort->gameObject(), Fill(), "sort_default");
  panel->emptyIcon = {"sort_default", "sort_empty", "sort_full"};

  GameObject* view = ui::Node("Rooms", root, At(0.5f, 0.5f, 0, -10, 1120, 420));
  view->AddComponent<RectMask2D>();
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->horizontal = false;
  GameObject* content = ui::Node("Content", view, At(0.5f, 1, 0, 0, 1120, 0));
  scroll->content = dynamic_cast<RectTransform*>(content->transform());
  auto* controller = view->AddComponent<GameRoomListController>();
  controller->cellObject = Template("ItemGameRoom", BuildRoomCell);
  controller->defaultCellSize = 96;
  controller->spacing = 8;
  panel->scrollRect = scroll;
  panel->gameRoomListController = controller;
  panel->noListImage = ui::ImageNode("NoRoom", root, At(0.5f, 0.5f, 0, -10, 400, 120), "no_room")->gameObject();
  Keyed("Label", panel->noListImage.get(), Fill(), 24, "T_NO_ROOM");

  auto bottom = [&](const char* name, float x, const char* key, auto handler) {
    auto* b = Tap(name, root, At(0.5f, 0, x, 50, 220, 64), std::string("btn_") + name,
                  [panel, handler] { (panel->*handler)(); });
    Keyed("Label", b->gameObject(), Fill(), 22, key);
    return b;
  };
  bottom("QuickPlay", -260, "T_QUICK_START", &PanelRoomList::OnQuickPlay);
  panel->refreshButton = bottom("Refresh", 0, "T_REFRESH", &PanelRoomList::OnRefresh);
  bottom("MakeRoom", 260, "T_MAKE_ROOM", &PanelRoomList::MakeRoom);
  Tap("Close", root, At(1, 1, -30, -30, 56, 56), "btn_close", [panel] { panel->Close(); });
  return root;
}

GameObject* BuildMakeRoom(Transform* parent) {
  GameObject* root = PopupFrame("MakeRoom", parent, {980, 600});
  auto* panel = root->AddComponent<PanelMakeRoom>();
  auto row = [&](const char* name, float y, int count, std::vector<Ref<Toggle>>& toggles, auto handler) {
    GameObject* group = ui::Node(name, root, At(0.5f, 1, 0, y, 900, 70));
    auto* toggleGroup = group->AddComponent<ToggleGroup>();
    const float width = 880.0f / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
      Image* back = ui::ImageNode(std::string(name) + std::to_string(i), group,
                                       At(0, 0.5f, width * (static_cast<float>(i) + 0.5f), 0, width - 10, 64),
                                       "toggle_back");
      auto* tg = back->gameObject()->AddComponent<ToggleOpenState>();
      tg->targetGraphic = back;
      tg->graphic = ui::ImageNode("Check", back->gameObject(), Fill(), "toggle_check");
      tg->SetGroup(toggleGroup);
      ui::TextNode("Label", back->gameObject(), Fill(), 22);
      tg->onValueChanged.Add([panel, handler, tg](bool on) {
        if (on) (panel->*handler)(tg);
      });
      toggles.emplace_back(tg);
    }
  };
  row("Ante", -90, 5, panel->ante, &PanelMakeRoom::OnAnteForToggleObjActive);
  row("Player", -180, 3, panel->player, &PanelMakeRoom::OnPlayer);
  row("Option", -270, 3, panel->option, &PanelMakeRoom::OnOption);
  Image* field = ui::ImageNode("Password", root, At(0.5f, 0, -120, 170, 320, 64), "input_back");
  auto* input = field->gameObject()->AddComponent<InputField>();
  input->targetGraphic = field;
  input->textComponent = ui::TextNode("Text", field->gameObject(), Fill(), 26);
  panel->passwordInputField = input;
  panel->pwInputFieldImage = field;
  panel->originPWInputFieldSprite = "input_back";
  panel->greyOutPWInputFieldSprite = "input_back_grey";
  panel->passwordAnteDesc = ui::RichNode("PasswordDesc", root, At(0.5f, 0, 200, 170, 300, 64), 18);
  panel->btn_OK = Tap("OK", root, At(0.5f, 0, 0, 60, 240, 70), "btn_ok", [panel] { panel->OnOk(); });
  Keyed("Label", panel->btn_OK->gameObject(), Fill(), 24, "T_OK");
  return root;
}

GameObject* BuildPrivateRoom(Transform* parent) {
  GameObject* root = PopupFrame("EnterGameRoomWithPassword", parent, {600, 340});
  auto* panel = root->AddComponent<PopupEnterPrivateGameRoom>();
  Keyed("Title", root, At(0.5f, 1, 0, -50, 520, 50), 26, "T_TYPE_PRIVATE");
  Image* field = ui::ImageNode("Password", root, At(0.5f, 0.5f, 0, 10, 320, 64), "input_back");
  auto* input = field->gameObject()->AddComponent<InputField>();
  input->targetGraphic = field;
  input->textComponent = ui::TextNode("Text", field->gameObject(), Fill(), 26);
  panel->passwordInputField = input;
  auto* ok = Tap("OK", root, At(0.5f, 0, -110, 56, 200, 64), "btn_ok", [panel] { panel->OnRequestEnter(); });
  Keyed("Label", ok->gameObject(), Fill(), 24, "T_OK");
  auto* close = Tap("Close", root, At(0.5f, 0, 110, 56, 200, 64), "btn_cancel", [panel] { panel->PopupClose(); });
  Keyed("Label", close->gameObject(), Fill(), 24, "T_CANCEL");
  return root;
}

}  // namespace

void MainScene::Build(Scene&) {
  RegisterSpriteSizes();

  // The scene's managers, on an object that stays active in every view.
  GameObject* managers = GameObject::Create("MainManagers");
  auto* views = managers->AddComponent<TavriSceneManager>();
  auto* buttons = managers->AddComponent<ButtonManager>();
  VipInfo::Place(managers);
  auto* badges = managers->AddComponent<NewManager>();
  badges->keyList = kBadgeKeys;
  auto* channel = managers->AddComponent<ChannelManager_New>();
  GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  scenesound::Place();

  GameObject* canvasNode = GameObject::Create("Canvas");
  canvasNode->AddComponent<RectTransform>();
  auto* canvas = canvasNode->AddComponent<Canvas>();
  canvas->referenceResolution = {1280, 720};
  canvasNode->AddComponent<GraphicRaycaster>();

  GameObject* home = BuildHomeView(canvasNode, views);
  MainPopupReq* bar = BuildMainBar(home, buttons, badges);
  GameObject* lobby = BuildLobbyView(canvasNode, views, buttons, channel);
  lobby->SetActive(false);
  GameObject* legacy = ui::Node("Darez1Lobby", canvasNode, Fill());
  views->darez1LobbyObjectList.emplace_back(legacy);
  legacy->SetActive(false);
  BuildTopBar(canvasNode, bar);
  BuildLevelUp(canvasNode);
  BuildTicker(canvasNode);
  if (GuildViewLinks::Build) GuildViewLinks::Build(home, canvasNode);

  GameObject* popups = ui::Node("PopupManager", canvasNode, Fill());
  popups->AddComponent<PopupManager>();
  // Reward effects play over the popups whose buttons start them.
  auto* effects = ui::Node("EffectManager", canvasNode, Fill())->AddComponent<EffectManager>();
  for (const char* id : {"GET_GOLD", "GET_POINT"})
    effects->effectList.push_back({id, "UI/Additive", platform::SkeletonDataAsset::Load(id)});
  if (MainMiniGameLinks::PlaceSceneParts) MainMiniGameLinks::PlaceSceneParts(canvasNode);
  BuildLoading(canvasNode);
}

void MainScene::Register() {
  SceneRegistry::Register(kName, [](Scene& scene) { Build(scene); });
  for (const char* code : kRoomGames) {
    PopupRegistry::Register(std::string("RoomList") + code, BuildRoomList, false, true);
    PopupRegistry::Register(std::string("MakeRoom") + code, BuildMakeRoom, false, true);
  }
  // The legacy lobby has its own room list but the lobby's room-making form.
  PopupRegistry::Register("MakeRoom44", BuildMakeRoom, false, true);
  PopupRegistry::Register("EnterGameRoomWithPassword", BuildPrivateRoom, false, true);
}

Template MainScene::RoomCellTemplate() { return Template("ItemGameRoom", BuildRoomCell); }
