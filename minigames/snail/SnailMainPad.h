#pragma once
// The snail popup's controller: sets the popup up from the game info in
// whatever step the race is, opens the betting countdown, books the bets,
// runs the race from the race data (ranking the leader every frame and moving
// the track between its views), shows the payout and clears for the next race.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "minigames/snail/SnailMain.h"
#include "minigames/snail/SnailRace.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"

class SnailBetPad;
class SnailMiniHistory;
class SnailHistory;
class SnailRanking;
class SnailBetListController;
class SnailBetHistoryController;
class SnailSoundManager;
class SnailToggleBtn;
class LobbyChatPanel;

namespace Snail {
// The finishing order of one race.
struct SnailResultData {
  std::int64_t gameNumber = 0;
  std::int32_t redSnailRank = 0, blueSnailRank = 0, yellowSnailRank = 0;
  SnailResultData() = default;
  SnailResultData(std::int64_t n, std::int32_t r, std::int32_t b, std::int32_t y)
      : gameNumber(n), redSnailRank(r), blueSnailRank(b), yellowSnailRank(y) {}
};
}  // namespace Snail

// Places from each snail's whole running time (red, blue, yellow): the fastest
// first, equal times share the better place.
std::array<std::int32_t, 3> SnailFinishPlaces(float red, float blue, float yellow);
// Places from the snails' positions on the track (red, blue, yellow): the
// farthest first, equal positions share the better place.
std::array<std::int32_t, 3> SnailRunPlaces(float red, float blue, float yellow);
// The leader's lane from the places: blue, then yellow, then red on a tie.
std::int32_t SnailLeader(const std::array<std::int32_t, 3>& places);

class SnailMainPad : public MonoSingleton<SnailMainPad> {
 public:
  platform::Ref<platform::Text> gameNumberText;
  std::int64_t gameNumber = -1;
  platform::Ref<platform::Text> myGoldText;
  std::string nick;
  platform::Ref<platform::Image> track;
  platform::Vector3 trackSmallScale{0.6f, 0.6f, 1};
  float trackSideXPos = 300, trackSideYPos = 0;
  float trackMoveTime = 0.5f;
  std::vector<platform::Ref<SnailTrackLine>> trackLineList;
  platform::Ref<platform::Image> winTrackLineBG;
  std::int32_t winBGAlphaLoop = 3;
  float winBGAlphaTime = 0.2f;
  platform::Ref<SnailTimer> timer;
  platform::Ref<SnailMiniHistory> miniHistory;
  platform::Ref<SnailBetPad> betPad;
  platform::Ref<SnailBetListController> betList;
  platform::Ref<SnailHistory> history;
  platform::Ref<SnailBetHistoryController> betHistory;
  platform::Ref<SnailRanking> ranking;
  platform::Ref<SnailSoundManager> sound;
  platform::Ref<SnailToggleBtn> betListBtn, chatBtn, historyBtn, rankBtn;
  platform::Ref<LobbyChatPanel> chat;  // the chat panel: the lobby chat's last lines and input
  platform::Ref<platform::Text> resultGoldText;
  std::string resultGoldWinFont = "WinFont", resultGoldLoseFont = "LoseFont";
  platform::Ref<platform::SkeletonGraphic> resultGoldWinSpine;
  float resultGoldDefaultYPos = 0, resultGoldLoseStartYPos = -60;
  platform::Vector2 resultGoldDefaultScale{1, 1}, resultGoldWinSmallScale{0.5f, 0.5f}, resultGoldWinBigScale{1.5f, 1.5f};
  float resultGoldWinEffTime1 = 0.3f, resultGoldWinEffTime2 = 0.2f, resultGoldLoseEfftime = 0.5f,
        resultGoldFadeTime = 0.5f;
  float numberRollingTime = 0.5f;
  Snail::SNAIL_STEP step = Snail::SNAIL_STEP::IS_STAY;
  bool bRace = false;
  std::int32_t prevWinner = -1;
  std::int32_t curWinner = -1;
  std::int32_t nearEndStartSnailCount = 0, nearEndSnailCount = 0;
  st00_SR_HISTORY curHistory;
  std::int64_t myBetGold = 0;
  std::int64_t totalBetGold = 0;
  std::int64_t reqHistoryNumber = -1, reqRankingNumber = -1;
  std::int32_t curSec = 0;
  Snail::SnailResultData prevResultData, curResultData;

  // Binds the popup's events to the pad and the panels, in the popup's order.
  void Bind(Snail::SnailMain& main);

  void OnGameInfo(const R_00_SR_GAMEINFO& rec);
  void Step(Snail::SNAIL_STEP s) { step = s; }
  void OnSec(const R_00_SR_SEC& rec);
  void OnBetStart(const R_00_SR_BETSTART& rec);
  void OnBet(const R_00_SR_BET& rec);
  void OnOtherBet(const R_00_SR_OTHERBET& rec);
  void OnBetEnd();
  void OnRaceInfo(const R_00_SR_RACE_INFO& rec);
  void OnResult();
  void OnResultMoney(const R_00_SR_RESULT_MONEY& rec);
  void OnHistory(const R_00_SR_HISTORY& rec);
  void OnRank(const R_00_SR_RANK&) {}
  void OnBetList(const R_00_SR_BETLIST&) {}
  void OnClear();

  void OnSnailStartNearEnd();
  void OnSnailReachNearEnd();
  void OnFirstSnailArrive() { bRace = false; }
  void OnRaceEnd();
  void PlayWinTrackLineBGEff(platform::Vector3 position);

  void SetTrack(std::int32_t side, bool bInstant);
  void OnClose();
  void MyBetting(const st00_SR_BET& bet);
  const std::string& GetNick() const { return nick; }
  // A debug entry: queues another player's bet on the pad without counting it.
  void OtherBetTest(std::int64_t gold, const std::string& otherNick, std::int32_t betPos);

  void OnHistoryBtn();
  void OnRankBtn();
  void OnBetListBtn();
  void OnChatBtn();
  // Plays an effect through the popup's sound switch.
  void Effect(const std::string& key);

  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;
  void Update() override;

  // Builds the popup "Snail" under parent.
  static platform::GameObject* Build(platform::Transform* parent);

 private:
  platform::Routine ResultGoldEff(std::int64_t gold, bool bWin);
  platform::Routine ClearRoutine();
  platform::Routine WinBGRoutine();
  void ShowGameNumber(std::int64_t n);
  void RollGold(std::int64_t to);
  platform::Coroutine resultGold_, clear_, winBG_;
  std::size_t socketEndToken_ = 0, sceneMoveToken_ = 0;
  bool subscribed_ = false;
  // Opened after the round's betting: the colours stay closed until the next round.
  bool coloursClosedAtOpening_ = false;
};
