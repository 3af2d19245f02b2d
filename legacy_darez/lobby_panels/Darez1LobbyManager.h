#pragma once
// The room-list screen of the game-44 lobby: a row of ante buttons built from
// the channel's play settings, player-count and room-type filters, the visible
// list of rooms merged in place when a new list arrives (rows on screen are
// rebound, never rebuilt), a refresh request every 5 s while connected, an
// idle rule that closes the main connection after 60 s without a tap, and the
// make-room and quick-play requests. Rows are the lobby's room rows.

#include <cstdint>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "lobby/main/RoomList.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "wire/lobby/LobbyRecords.h"
#include "wire/lobby/RoomListMessages.h"

enum class ERoomType { All = 0, Normal = 1, Secret = 2 };

// One ante button: the button with its image, and its label.
struct Darez1AnteButtonInfo {
  platform::Ref<platform::Button> anteButton;
  platform::Ref<platform::Image> anteImage;
  platform::Ref<platform::Text> anteText;

  void SetImageAndText(const std::string& sprite, const std::string& font, platform::Color color);
};

// What the filters stand at, with the chosen ante amount and player count.
struct Darez1RoomFilter {
  int anteIdx = 0;
  std::int64_t ante = 0;
  int playerIdx = 0;
  std::int32_t playerCount = 0;
  int typeIdx = 0;
};

class Darez1LobbyManager : public MonoSingleton<Darez1LobbyManager> {
 public:
  static constexpr const char* kAnteAnimTimeKey = "darez1LobbyAnteAnimTC";
  static inline int StoredAnteSelectedIndex = 0;

  platform::Ref<GameRoomListController> gameRoomListController;
  std::vector<st00_ROOM01> m_allList;
  platform::Ref<platform::GameObject> noListImage;
  platform::Ref<platform::ScrollRect> scrollRect;
  float cachedYPosition = 0;
  std::vector<st00_GPSANTE01> m_antiList;
  std::vector<std::string> m_TypeList;
  std::vector<st00_GPSPLAYER01> m_playerList;
  std::vector<int> m_playerFilterList = {0, 1, 2, 3};
  int lastTimeLanguage = -1;
  int m_antiListIdx = 0, m_typeIdx = 0, m_playerIdx = 0;
  std::vector<Darez1AnteButtonInfo> anteButtonList;
  std::vector<platform::Vector3> anteButtonPosList;
  platform::Ref<platform::RichTextLabel> lbAnteTMP, lbTypeTMP, lbPlayerTMP;
  int m_privateTypeIndex = 2;
  std::string anteChooseBetFont = "Darez1AnteChoose", anteBetSelectedFont = "Darez1AnteSelected";
  int prevSelectedAnteIndex = -2;
  std::string anteAnimTimeKeyString = kAnteAnimTimeKey;
  std::string anteSelectedOutlineFont = "Darez1AnteOutlineSelected", anteNormalOutlineFont = "Darez1AnteOutline";
  platform::Color anteNormalColor = platform::Color::white();
  platform::Color anteSelectedColor{1.0f, 0.788f, 0.216f, 1};
  float moveTime = 0.2f;
  float yModMoveValue = 2;
  std::string normalAllSprite = "darez1_ante_all", selectedAllSprite = "darez1_ante_all_on";
  std::string normalSprite = "darez1_ante", selectedSprite = "darez1_ante_on";
  float updateExecutePeriodTime = 5;
  float currentTime = 0;
  float AFKLimitTime = 60;
  float AFKCurrentTime = 0;
  bool bAfk = false;
  bool m_listBlockerShown = false;

  void OnEnable() override;
  void Update() override;

  void InitRoomList(const R_00_SHOW_ROOMLIST01& info);
  void AddRoomList(const R_00_ADD_ROOMLIST01& info);
  void OnAnte(int buttonIndex);
  void OnType();
  void OnPlayer();
  void MakeRoom();
  void OnQuickPlay();
  void FilterListUpdate(bool bIsPositionReset);
  // Restarts the idle time; a tap after the idle close asks for the list,
  // which reopens the main connection.
  void OnActivity();
  // Applies the idle rule once.
  void CheckAfk();
  // The lobby menu's exit: the list content back to the top, x kept.
  void ResetScroll();

  Darez1RoomFilter CurrentFilter() const;

  // A room passes when its ante, seated count and lock fit the filter.
  static bool Passes(const st00_ROOM01& room, const Darez1RoomFilter& filter);
  // Ascending: more free seats first, then the higher ante, then the higher number.
  static float SortKey(const st00_ROOM01& room);
  // The rooms that pass, in a stable ascending order of their keys.
  static std::vector<st00_ROOM01> FilterAndOrder(const std::vector<st00_ROOM01>& all, const Darez1RoomFilter& filter);
  // Merges the filtered list `next` into the visible list `shown`: rooms equal
  // by number and ante are replaced in place, new ones appended, gone ones
  // removed, then the whole filtered and ordered again.
  static void MergeInto(std::vector<st00_ROOM01>& shown, const std::vector<st00_ROOM01>& next,
                        const Darez1RoomFilter& filter);

 private:
  // Asks for the list behind the loading blocker (hidden when the list is whole).
  void RequestListWithBlocker();
  void BuildFilters();
  void SetAnteLook(int index, bool selected);
  platform::Routine AnteButtonAnimation(int buttonIndex);
  platform::RectTransform* Content() const;
};
