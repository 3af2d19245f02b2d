#pragma once
// A seat view of the dice table's own (ADGamePlayer), the list of seat
// positions (ADPositionManager) and the marker that gives a converted chip
// template its seat (ADPlayerTagAuthoring). The table's flow pops the
// framework's seat view; these serve scenes and tools that build their own.

#include <cstdint>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "core/ResourcePool.h"
#include "core/TimeContainer.h"
#include "platform/engine/Routine.h"
#include "platform/media/Entities.h"
#include "platform/ui/Color.h"
#include "platform/ui/EventSystem.h"

namespace platform {
class GameObject;
class Image;
class RawImage;
class Text;
class Transform;
}  // namespace platform

struct GamePlayerInitData;

class ADGamePlayer : public PoolItemBase, public platform::IPointerDownHandler, public platform::IPointerUpHandler {
 public:
  int roomSerial = -1;
  int roomIdx = -1;
  platform::Ref<platform::RawImage> userPhoto;
  platform::Ref<platform::Text> lbNickname;
  platform::Ref<platform::Text> lbHave;
  platform::Ref<platform::Text> lbGab;
  platform::Ref<platform::GameObject> exit;
  std::string userDefaultPhoto;
  platform::Ref<platform::Image> vip;
  bool isName = true;
  std::int64_t _have = 0;
  std::int64_t _gab = 0;
  std::string _nick;
  platform::Color plus{0, 1, 0, 1};
  platform::Color minus{1, 0, 0, 1};
  bool isMale = true;
  bool isRoutining = false;
  platform::Ref<platform::Text> chat;
  platform::Ref<platform::Image> chatBalloon;
  platform::Coroutine chatRoutine;
  int chatLimit = 50;
  // The photo shown while none is loaded, and whether a load failed.
  std::string photoSprite;

  void Awake() override;
  void OnPop(const GamePlayerInitData& data);
  std::int64_t Have() const { return _have; }
  void SetHave(std::int64_t money);
  std::int64_t Gap() const { return _gab; }
  void SetGap(std::int64_t gap);
  void SetView(const std::string& nick, std::int64_t money, const std::string& photoURL, int serial,
               TimeContainer container);
  void MoveToActivePosition(TimeContainer container = {});
  void MoveToHidePosition(TimeContainer container = {});
  void SwitchNameAndGap();
  // Gap mode: the gap label shows, the nickname hides.
  void SetGap();
  void OnPointerDown(platform::PointerEventData&) override;
  void OnPointerUp(platform::PointerEventData&) override;
  void Chat(const std::string& text);
  void Clear();
  void Back() override { ResourcePool::Push(this); }
  void SetUserImageDefault();
  void SetupTestUser(const std::string& nick, std::int64_t gold);

 private:
  void LoadPhoto(const std::string& url);
  void ShowDefaultAvatar();
  void MoveToAnchor(TimeContainer container);
  platform::Routine SwitchRoutine();
  platform::Routine ChatRoutine(std::string text);
  std::uint64_t photoTicket_ = 0;
};

// The seat positions the designer listed.
class ADPositionManager : public MonoSingleton<ADPositionManager> {
 public:
  std::vector<platform::Ref<platform::Transform>> playerPositions;
};

// The seat an entity made from this object belongs to.
struct ADPlayerTag {
  int playerIndex = 0;
};

class ADPlayerTagAuthoring : public platform::Component, public platform::EntityConvertible {
 public:
  int playerIndex = 0;
  void Convert(platform::EntityTemplate& into) const override { into.Set(ADPlayerTag{playerIndex}); }
};
