#pragma once
// Chat, tips and language at the animal dice table: a chat line (14) shows a
// bubble at the sender's seat and goes to the table's chat log; a tip (110)
// updates the tipping player's money, may start the all-in effect, and flies
// the amount to the dealer's pot; pictures and skeletons that exist in two
// language versions follow the language setting.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ResourceItemBase.h"
#include "core/ResourcePool.h"
#include "dispatch/PacketHandler.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "wire/room/CommonIdPk.h"

namespace platform {
class Image;
class SkeletonDataAsset;
class SkeletonRendererBase;
class Text;
}  // namespace platform

class TableScene;

struct ADChatPoolItemInfo {
  std::string message;
  int playerIndex = 0;  // seat index, 0 the own seat
};

// One chat bubble.
class ADGameChatItem : public PoolItemBase {
 public:
  static constexpr float ONELINE_LIMIT = 66;
  // How far a one-line bubble sits higher than a taller one.
  static constexpr float kOneLineRaise = 25;

  platform::Ref<platform::Text> lbText;
  platform::Ref<platform::Image> back;
  float alphaTweenTime = 0.5f;
  float waitTime = 3;
  int maxTextCount = 50;
  float offset = 55;
  bool bHasToDeletePrevious = true;
  // From the seat's middle: a bubble rises over the lower half of its seat
  // (where this table shows no labels), and a top seat's bubble, turned
  // over and raised, hangs over its upper half, inside the screen.
  platform::Vector3 posOffset{0, -9.5f, 0};

  void Awake() override;
  void OnPop(const ADChatPoolItemInfo& info);
  void Back() override;
  // The text with a line break after every run of lineLength characters.
  static std::string SpliceText(const std::string& text, int lineLength);
  void TestAdjust(float offset);

  static platform::Template MakeTemplate();

 private:
  platform::Routine BackRoutine(std::string text, int playerIndex);
  // Where the back stands as built: each showing raises a one-line bubble
  // from there, however often the bubble has been shown.
  std::optional<platform::Vector3> backBase_;
};

// The bubble placement values.
class ADMiscInfo : public ResourceItemBase {
 public:
  static constexpr float CHAT_LEFT_X_VALUE = 2.0f;
  static constexpr float CHAT_RIGHT_X_VALUE = -2.0f;
  static constexpr float CHAT_UP_Y_VALUE = 16.0f;
  static constexpr float CHAT_UP_X_FLIP_VALUE = 180.0f;
  platform::Ref<platform::Transform> standardPos;
  void TestFlip();
  void TestUnDoFlip();
};

class AD_Chat : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(COMMON_ID_PK::R_ID_CHAT); }
  void Func() override;
  // The bubble for the seat of that serial, unfiltered, outside the chat log.
  void TestChat(int serial, const std::string& msg);

 private:
  void ShowBubble(int serial, int playerIndex, platform::Vector3 seat, const std::string& text);
};

class AD_Tip : public PacketHandler {
 public:
  float tipDownOffset = -2;
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(COMMON_ID_PK::R_ID_SENDTO_TIP); }
  void Func() override;
  platform::Routine TipRoutine(platform::Vector3 start, platform::Vector3 end, std::int64_t gold, float time);
};

class ADLocalizationItemTag;

// The scene's two-language pictures and skeletons; set 0.01 s after it starts.
class ADLocalizationSetting : public ResourceItemBase {
 public:
  std::vector<platform::Ref<ADLocalizationItemTag>> itemsToAdjustLanguage;
  static ADLocalizationSetting* Find();
  void Start() override;
  void SetItemsForLanguage();
  void TestSet(bool bIsHindi);
};

class ADLocalizationItemTag : public platform::Behaviour {
 public:
  std::string englishImage, hindiImage;
  std::shared_ptr<platform::SkeletonDataAsset> englishSpine, hindiSpine;
  platform::Ref<platform::Image> targetImage;
  platform::Ref<platform::SkeletonRendererBase> targetSpine;
  void Start() override;
  void ChangeForLanguage(bool bIsHindi);
};

namespace animaldice {
// The bubble pool, the placement values and the language setting.
void BuildChat(TableScene& scene);
}  // namespace animaldice
