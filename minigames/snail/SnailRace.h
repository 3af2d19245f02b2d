#pragma once
// The race itself: three lanes, each with its runner, and the betting
// countdown. The server decides the race and sends one list of segments per
// snail; the runners turn them into timed movements, catch up when the popup
// opens mid-race, play their moods and report the near-end zone and arrival.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/TimeContainer.h"
#include "minigames/snail/SnailMessages.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "shell/tween/CommonCurve.h"

namespace Snail {

enum class SNAIL_COLOR : std::int32_t { RED = 3, BLUE = 4, YELLOW = 5 };
enum class SNAIL_STATE : std::int32_t { DEFAULT, IDLE, MOVE, EVENT, MOVE_HARDER };
enum class SNAIL_SKIN : std::int32_t { smile, angry, sad, loser, panic };
const char* SkinName(SNAIL_SKIN skin);

}  // namespace Snail

class SnailMainPad;
class SnailTrackLine;
class SnailBetColor;

// One timed movement of a runner.
struct SnailMoveData {
  std::int32_t order = 0;
  float startDistance = 0;
  float distance = 0;
  float startTime = 0;  // for the developer text only
  float time = 0;
  bool bEvent = false;
};

// The movements a runner makes from a segment list, racePastSec into the race.
struct SnailMovePlan {
  std::vector<SnailMoveData> moves;
  bool startsNearEnd = false;  // the first movement begins inside the near-end zone
};
SnailMovePlan PlanSnailMoves(const std::vector<st00_SR_RACE>& segments, float moveStartXPos, float moveEndXPos,
                             float nearEndXPos, float racePastSec);

namespace Snail {
struct SnailUtil {
  static std::string ToMoveDataString(const SnailMoveData& data);
};
}  // namespace Snail

class Snail_ : public platform::Behaviour {
 public:
  platform::Ref<SnailTrackLine> trackLine;
  platform::Ref<platform::Image> spine;  // the body; its sprite follows the colour and the face
  std::string spritePrefix = "snail_red";
  float moveStartXPos = -500, moveEndXPos = 500, nearEndXPos = 300;
  float inXPos = -800, outXPos = 800, yPos = 0;
  float minAniTimeScale = 0.8f, maxAniTimeScale = 1.2f;
  std::vector<SnailMoveData> moveDataList;
  Snail::SNAIL_STATE state = Snail::SNAIL_STATE::DEFAULT;
  bool bCheckRank = false;
  bool bNearEnd = false;
  platform::Coroutine moveRoutine;
  std::int32_t prevRank = 0;
  bool bForceSetMotion = false;
  // What the skeleton shows: its skin, its tracks and its speed.
  std::string skin = "smile";
  std::map<int, std::string> tracks;
  float aniTimeScale = 1;

  void Init();
  void SetRandomSkin();
  void SetSkin(Snail::SNAIL_SKIN s);
  void SetState(Snail::SNAIL_STATE s);
  void SetRaceInfo(const std::vector<st00_SR_RACE>& infoList, float racePastSec, std::int32_t rank);
  void SetMoveMotion(std::int32_t curRank);
  void SetResult();
  void Clear();
  platform::Routine MoveOut();
  float X() const;
  void Update() override;

 private:
  platform::Routine MoveToEnd(std::int32_t rank);
  platform::Routine ArriveAtOnce(std::int32_t rank);
  platform::Routine WaitForTrack();
  void Place(float x);
  platform::Coroutine out_;
};

class SnailTrackLine : public platform::Behaviour {
 public:
  platform::Ref<SnailMainPad> pad;
  platform::Ref<SnailBetColor> betColor;
  platform::Ref<Snail_> snail;
  platform::Ref<platform::Image> rankSpr;
  // The place badges: their stand-in draws the place's number.
  std::array<std::string, 3> rankSprites{"snail_rank_num_1", "snail_rank_num_2", "snail_rank_num_3"};
  platform::Vector3 winRankInitialScale{2, 2, 1};
  float winRankInitialScaleTime = 0.3f;
  TweenCurve winRankInitialScaleCurve;
  std::int32_t rank = 0;
  bool arrived = false;  // this race's runner has arrived (or was placed at its end)

  void SetRaceInfo(std::int32_t rank, const std::vector<st00_SR_RACE>& infoList, float racePastSec, bool bMove);
  void OnSnailArrive(std::int32_t endRank);
  void Clear();
};

class SnailTimer : public platform::Behaviour {
 public:
  platform::Ref<SnailMainPad> pad;
  platform::Ref<platform::Image> bg, progressBarBG, progressBarFill, snail;
  platform::Ref<platform::Text> timeText, msgText;
  float openDelayTime = 1.5f;
  float fadeTime = 0.3f;
  float defaultYPos = 0, fadeYPos = -60;
  std::int32_t noticeSec = 5;
  float snailDefaultYPos = 0;
  float totalTime = 20;
  float multi = 1;
  TimeContainer tc;
  platform::Coroutine progressBarRoutine;

  void SetTimer(float total, float multiplier) {
    totalTime = total;
    multi = multiplier;
  }
  void Open(float t, bool bInstant);
  void SetTime(float t);
  void Close();
  void SetCurTime(float f);
  void Fade(bool b, bool bInstant);
  bool Shown() const { return bg && bg->color.a != 0; }

 private:
  platform::Routine RunProgressBar(float t);
};

// A snail tester key: M opens the game from the lobby or closes it. Placed in no scene.
class SnailTester : public platform::Behaviour {
 public:
  void Update() override;
};
