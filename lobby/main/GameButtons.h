#pragma once
// The home view's game list: one button per game with its animation, tag,
// off look and player-share bar; the tap that enters a game's lobby; the
// game's bundle check and download with the progress on its button; the
// layout of the buttons and the other-games button. The server's game list
// (11), my info (12) and player shares (215) arrive through handler
// components placed under the main-server dispatcher.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "dispatch/PacketHandler.h"
#include "platform/engine/Routine.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "wire/lobby/LobbyEntryMessages.h"  // E_GAMEBTNFLAG, GameButtonFlags

struct GameCodeAniName {
  std::string gameCode;
  std::string aniName;
};

class GameBtn : public platform::Behaviour {
 public:
  platform::Ref<platform::SkeletonGraphic> mainSpine;
  platform::Color disableColor{0.5f, 0.5f, 0.5f, 1};
  platform::Ref<platform::SkeletonGraphic> tagSpine;
  platform::Ref<platform::Image> slider;
  platform::Ref<platform::Image> assetDownProgress;
  std::string gamecode;
  int flag = 0;
  st00_GAMELISTDATA01 info;
  float clickCoolTime = 1.0f;
  bool isCoolTime = false;
  // The button this component sits on.
  platform::Ref<platform::Button> button;

  void OnEnterLobby();
  void SetInfo(const st00_GAMELISTDATA01& data);
  // Tappable again, the download overlay empty.
  void Clear();
  const std::string& GetGameCode() const { return gamecode; }
  void SetCCU(float cur);
  bool HasFlag(E_GAMEBTNFLAG f) const { return (flag & static_cast<int>(f)) != 0; }
};

class GameBtnManager : public MonoSingleton<GameBtnManager> {
 public:
  static constexpr const char* kBundlePrefix = "Game";

  std::vector<platform::Ref<GameBtn>> btnList;
  std::map<std::string, platform::Ref<GameBtn>> dicBtns;
  std::string hotIcon, newIcon;
  platform::Ref<GameBtn> gameBtn;
  bool isDownloading = false;
  std::vector<GameCodeAniName> gameCodeAniNameList;
  std::map<std::string, std::string> gameCodeAniNameDic;
  std::string lastTryDown;

  // Builds the animation-name dictionary; a code listed twice raises.
  void Awake() override;
  // A game's lobby hides the home view and ends the bundle check with it: the
  // check is over, so no button is left in its download state and a later
  // connection loss is not taken for a download's.
  void OnDisable() override;

  void SetupInfo(const std::vector<st00_GAMELISTDATA01>& gameInfoList);
  void SetCCU(const std::vector<st00_GAMECCU01>& ccuList);
  void CheckBundle(const R_00_CHECK_ASSETBUNDLE01& rec);
  // Enters a game's lobby (108). The code is recorded as the lobby code only
  // when the request goes out: while the button lock holds, nothing changes.
  void EnterLobbyReq(const std::string& code);
  std::string GetAniName(const std::string& gamecode) const;

 private:
  platform::Routine CheckBundleRoutine(std::string code, std::string url, int version, bool hasBundle);
  platform::Routine ProgressDisplay(platform::Ref<GameBtn> btn, std::shared_ptr<class WebHeaderResult> header);
};

class GameBtnPosSet : public platform::Behaviour {
 public:
  std::vector<platform::Ref<platform::GameObject>> gameBtns;
  float between = 120;

  void OnEnable() override;
  // Each listed object keeps its x and stands at y = 460 − between × its index.
  void Init();

 private:
  bool done_ = false;
};

class OtherGameActivateChecker : public platform::Behaviour {
 public:
  // Shown only on a phone: hides itself elsewhere when first shown.
  void OnEnable() override;
  void OnOtherButtonClick();

 private:
  bool checked_ = false;
};

class Main_MainGameList : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return 11; }
  void Func() override;
};

class Main_MyInfo : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return 12; }
  void Func() override;
};

class Main_CCU : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return 215; }
  void Func() override;
};
