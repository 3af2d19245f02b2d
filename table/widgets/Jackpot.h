#pragma once
// The progressive jackpot before a win: the preview lights the special aces,
// the opening plays its show and puts the jackpot mark on the table, the
// position message moves the mark to the player now occupying the jackpot or
// rolls its amount. The mark (JackpotPortrait) is pooled; it has a centre form
// (photo, nick, amount) when the scene has the centre anchor "Jackpot" and a
// seat form (amount only) when it has none.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ActionPlayer.h"
#include "core/ResourcePool.h"
#include "core/TimeContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "table/CommonHandlers.h"

namespace platform {
class Button;
class Image;
class RawImage;
class SkeletonGraphic;
class Text;
struct Texture;
}  // namespace platform

struct JackpotData {
  std::shared_ptr<platform::Texture> texture;
  std::int64_t gold = 0;
  std::optional<std::string> name;
  int roomIdx = -1;
  std::optional<std::string> msg;
  bool bMoveJackpot = false;
};

class JackpotPortrait : public PoolItemBase {
 public:
  static constexpr float FONT_DEFAULT_SIZE = 32.0f;
  static constexpr float FONT_PLAYER_OCCUPYING_SIZE = 26.0f;

  platform::Ref<platform::Image> bg1;
  platform::Ref<platform::Text> nick, gold1;
  platform::Ref<platform::Image> bg2;
  platform::Ref<platform::Text> gold2;
  platform::Ref<platform::RawImage> texture;
  std::shared_ptr<platform::Texture> defaultPortrait;
  platform::Ref<platform::SkeletonGraphic> spine;
  platform::Ref<platform::Image> guide;
  platform::Ref<platform::Button> guideBtn;
  platform::Ref<platform::Text> guideText;
  platform::Vector3 waitSize{0.69f, 0.69f, 0.69f};
  platform::Vector3 playerSize{1, 1, 1};
  int roomIdx = -1;
  std::int64_t _lGold = 0;
  float guideShowTime = 2;
  float guideAlphaTime = 1;

  static inline platform::Ref<JackpotPortrait> current;

  void Awake() override;
  void OnPop(const JackpotData& data);
  void RollingGold(std::int64_t toGold);
  void PlayAnimation();
  void PlayIdleAnimation();
  void GuideOff();
  void GuideReady();
  void ShowGuide();
  void Back() override;
  void Clear();

  static platform::Template MakeTemplate();

 private:
  platform::Routine GuideRoutine();
  platform::Routine BackRoutine(TimeContainer::Stack stack);
  void SetGuideAlpha(float alpha);
  void SetGuideCatches(bool catches);
};

class JackpotOpen : public Kelvane::IAction {
 public:
  JackpotOpen(int roomIdx, std::int64_t gold, std::string msg)
      : roomIdx(roomIdx), gold(gold), msg(std::move(msg)), _wait("JackpotOpen", 3.0f, false) {}

  platform::Routine ActionRoutine() override;
  std::string Log() override { return "[JackpotOpen]"; }
  std::optional<std::string> ID() override { return std::string("Jackpot"); }
  std::optional<std::vector<std::string>> CancelID() override { return std::nullopt; }
  TimeSequence GetAllTimeContainerList() override { return TimeSequence(_wait); }

  int roomIdx;
  std::int64_t gold;
  std::string msg;
  TimeContainer _wait;
};

class JackpotPos : public Kelvane::IAction {
 public:
  JackpotPos(int from, int to, std::int64_t gold)
      : from(from), to(to), gold(gold), _move("move", 0.5f, false), _scale("jp", 0.5f, false),
        _wait("jp", 1.667f, false), _alpha("jp", 0.5f, false) {}

  platform::Routine ActionRoutine() override;
  std::string Log() override { return "[JackpotPos]"; }
  std::optional<std::string> ID() override { return std::string("Jackpot"); }
  std::optional<std::vector<std::string>> CancelID() override { return std::nullopt; }
  TimeSequence GetAllTimeContainerList() override { return TimeSequence(std::vector<TimeContainer>{_move, _scale, _wait, _alpha}); }

  int from, to;
  std::int64_t gold;
  TimeContainer _move, _scale, _wait, _alpha;
};

class Common_JackpotPreview : public PacketHandler {
 public:
  static constexpr std::int32_t kNumber = 970041;
  std::int32_t GetNumber() override { return kNumber; }
  void Func() override;
  // Lights the special aces for a fill percentage.
  static void Apply(int per);
};

class Common_JackpotOpen : public PacketHandler {
 public:
  static constexpr std::int32_t kNumber = 970043;
  static inline std::string st_JackpotMsg;
  std::int32_t GetNumber() override { return kNumber; }
  void Func() override;
  void Test(int to);
};

class Common_JackpotPos : public PacketHandler {
 public:
  static constexpr std::int32_t kNumber = 970042;
  std::int32_t GetNumber() override { return kNumber; }
  void Func() override;
  void Test(int from, int to);
};
