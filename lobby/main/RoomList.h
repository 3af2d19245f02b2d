#pragma once
// A game's room list and room making: the list popup with its filters (ante,
// option, player count, type) and three sort orders, its rows, the password
// popup of a private room, and the room-making form with its password rules.
// The popups' ids carry the lobby code: "RoomList" + code, "MakeRoom" + code;
// the password popup is "EnterGameRoomWithPassword".

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Routine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RichText.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "shell/list/ReuseScroller.h"
#include "shell/popup/PopupManager.h"
#include "wire/lobby/RoomListMessages.h"

class ProfilePicture;

class GameRoomListController : public ReuseScroller::BaseController<st00_ROOM01> {};

class ItemGameRoom : public ReuseScroller::BaseCell<st00_ROOM01> {
 public:
  platform::Ref<platform::Text> idx;
  platform::Ref<platform::Text> anti;
  platform::Ref<platform::Text> option;
  platform::Ref<platform::RichTextLabel> l_Option_TMP;
  std::vector<platform::Ref<platform::GameObject>> userObjList;
  std::vector<platform::Ref<ProfilePicture>> userTexture;
  // The letter label of each seat slot (the slot's third child).
  std::vector<platform::Ref<platform::Text>> userLetter;
  platform::Ref<platform::Image> back;
  std::string emptyRoomBack, fullRoomBack;
  st00_ROOM01 _info;
  std::string profileNullTex, loadingTex;
  platform::Ref<platform::Image> lockImage;
  float anteYPosWithoutLock = 0;
  float anteYPosWithLock = -14;
  std::string roomTypePrivateSprite, roomTypeNormalSprite;
  std::map<int, std::string> userTextureNameCachedDic;

  void UpdateContent(const st00_ROOM01& item) override;
  // An open room: joined at once (124), then the list asked again (120); a
  // private room opens the password popup.
  void OnItemClick();

 private:
  // Counts the rooms shown; a photo answer for an earlier one is dropped.
  unsigned shown_ = 0;
};

// What the list's filters stand at; position 0 of each lets every room pass.
struct RoomFilter {
  std::int64_t ante = 0;
  std::int32_t option = 0;
  std::int32_t playerCount = 0;
  bool anyAnte = true, anyOption = true, anyPlayer = true;
  int type = 0;  // 0 any, 1 open rooms (nLOCK 0), 2 private rooms (nLOCK 1)
};

class PanelRoomList : public Popup<R_00_SHOW_ROOMLIST01> {
 public:
  static constexpr float kAddInterval = 0.01f;
  static constexpr const char* kAnteColor = "FFD538";

  platform::Ref<GameRoomListController> gameRoomListController;
  std::vector<st00_ROOM01> m_allList;
  platform::Ref<platform::GameObject> noListImage;
  platform::Ref<platform::ScrollRect> scrollRect;
  std::vector<st00_GPSOPTION01> m_optionList;
  std::vector<st00_GPSANTE01> m_antiList;
  std::vector<st00_GPSPLAYER01> m_playerList;
  std::vector<std::string> m_TypeList;
  int m_optionIdx = 0;
  platform::Ref<platform::Text> lbOption;
  platform::Ref<platform::RichTextLabel> lbOptionTMP;
  int m_antiListIdx = 0;
  platform::Ref<platform::Text> lbAnte;
  platform::Ref<platform::RichTextLabel> lbAnteTMP;
  int m_playerIdx = 0;
  platform::Ref<platform::Text> lbPlayer;
  platform::Ref<platform::RichTextLabel> lbPlayerTMP;
  int m_currentEmptyFilter = 0;
  std::vector<std::string> emptyIcon;
  platform::Ref<platform::Image> emptyImage;
  platform::Ref<platform::Button> refreshButton;
  int m_typeIdx = 0;
  int m_privateTypeIndex = 2;
  platform::Ref<platform::Text> lbType;
  platform::Ref<platform::RichTextLabel> lbTypeTMP;
  int roomListIdx = 0;
  float readyTime = 0.5f, countTime = 0;
  bool readyFlag = false;
  bool m_lock = false;
  float lockTime = 3.0f;

  PanelRoomList();
  void Initialize(R_00_SHOW_ROOMLIST01 info) override;
  void Refresh(const R_00_REF_ROOMLIST01& info);
  void AddRoomList(const R_00_ADD_ROOMLIST01& info);
  void FilterListUpdate();

  void OnAnti();
  void OnOption();
  void OnPlayer();
  void OnType();
  void OnEmpty();
  void OnQuickPlay();
  void OnRefresh();
  void MakeRoom();
  void Close();

  // The rooms that pass the filter, sorted by the mode's key, ascending and stable.
  static std::vector<st00_ROOM01> FilterAndSort(const std::vector<st00_ROOM01>& all, const RoomFilter& filter,
                                                int mode);
  // The sort key of a room in a mode (0, 1 or 2).
  static float SortKey(const st00_ROOM01& room, int mode);
  RoomFilter CurrentFilter() const;

 private:
  platform::Routine AddRoomListCor(std::vector<st00_ROOM01> rooms);
};

class PanelMakeRoom : public Popup<R_00_SHOW_MAKEROOMFORM01> {
 public:
  // What a typed password makes of the request.
  enum class PasswordCheck { Open, Private, TooLong, TooShort, AnteCut, NotDigits };

  std::vector<platform::Ref<platform::Toggle>> ante, player, option;
  std::vector<platform::Ref<platform::Text>> anteText, playerText, optionText;
  platform::Ref<platform::Button> btn_OK;
  R_00_SHOW_MAKEROOMFORM01 _info;
  std::vector<st00_GPSANTE01> anteList;
  int m_anteIdx = 0, m_playerIdx = 0, m_optionIdx = 0;
  platform::Ref<platform::InputField> passwordInputField;
  std::int64_t passwordAnteLimitationCut = 2147483647;
  int passwordAnteLimitationCutIndex = -1;
  platform::Ref<platform::RichTextLabel> passwordAnteDesc;
  std::vector<platform::Ref<platform::Text>> additionalAnteText;
  platform::Ref<platform::Image> pwInputFieldImage;
  std::string originPWInputFieldSprite, greyOutPWInputFieldSprite;

  PanelMakeRoom();
  void Initialize(R_00_SHOW_MAKEROOMFORM01 info) override;
  void OnAnte(platform::Toggle* tg);
  void OnAnteForToggleObjActive(platform::Toggle* tg);
  void OnPlayer(platform::Toggle* tg);
  void OnOption(platform::Toggle* tg);
  void OnOk();

  static PasswordCheck CheckPassword(const std::string& password, bool anteLockable);
  // The ticker text key of a refused password; "" when it is accepted.
  static const char* PasswordMessage(PasswordCheck check);

 private:
  void UpdatePasswordField();
  const st00_GPSANTE01* ChosenAnte() const;
};

class PopupEnterPrivateGameRoom : public Popup<int> {
 public:
  int currentRoomNumber = 0;
  platform::Ref<platform::InputField> passwordInputField;

  void Initialize(int infoIndex) override { currentRoomNumber = infoIndex; }
  // Joins the kept room with the password as typed (124), then refreshes the list (122).
  void OnRequestEnter();
};
