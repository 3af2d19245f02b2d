#pragma once
// The view of one player at one seat: photo, nickname, money, the own
// win/lose amount, VIP frame, leave-booked mark, chat balloon and turn-timer
// ring. Seat views are pooled; games pop one with a GamePlayerInitData, find
// it by screen position (roomIdx) and give it back when the player leaves.
// Every table game uses this one class; games keep their own per-seat extras
// in their own seat classes.

#include <cstdint>
#include <memory>
#include <string>

#include "core/ResourcePool.h"
#include "core/TimeContainer.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Color.h"
#include "table/GameUtils.h"

namespace platform {
class CanvasGroup;
class Image;
class RawImage;
class RectTransform;
class Text;
struct Texture;
}  // namespace platform
class UGUIButtonChildImageSwap;

class GamePlayer : public PoolItemBase {
 public:
  // Set while playing.
  int roomSerial = -1;
  int roomIdx = -1;
  int prevSerial = -1;
  int prevIdx = -1;
  std::string prevNick;
  bool isMale = false;
  bool isName = true;
  bool isRoutining = false;
  platform::Coroutine chatRoutine;
  bool bTimerOver = false;

  // Template data.
  platform::Ref<platform::RawImage> userPhoto;
  platform::Ref<platform::Text> lbNickname;
  platform::Ref<platform::Text> lbHave;
  platform::Ref<platform::Text> lbGab;
  platform::Ref<platform::GameObject> exit;
  platform::Ref<UGUIButtonChildImageSwap> vipFrame;
  platform::Ref<platform::CanvasGroup> cg;
  platform::Color haveMoneyColor{0, 0, 0, 0};
  bool gapSign = false;
  platform::Color plus = platform::Color::green();
  platform::Color minus = platform::Color::red();
  platform::Ref<platform::Text> chat;
  platform::Ref<platform::RectTransform> chatBalloon;
  int chatLimit = 50;
  platform::Ref<platform::Image> timer;
  bool bChangeColor = false;
  float startTicking = 0.33f;
  int tickCount = 3;

  // The sprite the photo shows while it has no texture (the default avatar
  // or the loading picture).
  std::string photoSprite;
  // The image under the photo that shows photoSprite.
  platform::Ref<platform::Image> photoUnder;

  const std::string& Nick() const { return nick_; }
  void SetNick(const std::string& nick) { nick_ = nick; }
  std::int64_t Have() const { return have_; }
  // Stores the amount and counts the money label to it.
  void SetHave(std::int64_t value);
  std::int64_t Gap() const { return gap_; }
  // Only on the own seat in amount mode; ignored anywhere else.
  void SetGap(std::int64_t value);

  void OnPop(const GamePlayerInitData& data);
  void Clear();
  void Back() override;

  void GoldTwilgle();
  // A tap on the seat: the own seat switches name and amount; another seat
  // asks the server for that player's profile.
  void SwitchNameAndGap();
  void OnPhoto();
  void SetGap();
  void SetName();
  void ShowGap();

  // Slides to the seat anchor's shown or hidden place (a missing container
  // means 1 second).
  platform::Coroutine MoveToActivePosition(TimeContainer tc = {});
  platform::Coroutine MoveToHidePosition(TimeContainer tc = {});

  void Chat(const std::string& text);

  void SetTimer(TimeContainer tc);
  platform::Routine TimerRoutine(TimeContainer tc);
  void ClearTimer() { ClearTimer("HoldemTurn"); }
  void ClearTimer(const std::string& tcName);

  // Debug aids.
  void SetView(const std::string& nick, std::int64_t gold, const std::string& photoUrl, int serial, float time);
  void SetupTestUser(const std::string& nick, std::int64_t gold) { SetView(nick, gold, "test/photo.png", 0, 1); }

  void Awake() override;

  // The active seat view of a screen position; none when no view shows it.
  static GamePlayer* Shown(int position);
  // The view shown at data.roomIdx, refilled with `data`; a position that
  // never had one takes a fresh view from the pool (a view back in the pool
  // is taken only through the pool, so it is never handed out twice).
  static GamePlayer* Seat(const GamePlayerInitData& data);
  // The seat view of a nickname (chat, emoticon and profile messages name players by nick); none when none has it.
  static GamePlayer* OfNick(const std::string& nick);

  // The default template: every part above on one object tree.
  // The default seat view; with seatHold, holding the own seat's photo shows
  // the nickname (SwitchGapName).
  static platform::Template MakeTemplate(bool seatHold = true);

 private:
  void SetPhotoSprite(std::string sprite);
  void ShowPhoto(const std::string& url, bool force);
  void ShowDefaultAvatar();
  platform::Routine SwitchRoutine();
  platform::Routine ChatRoutine(std::string text);
  platform::Routine TickingTimeSound(float startTicking, int tickCount);
  platform::Routine TwinkleRoutine();
  platform::Coroutine MoveTo(bool shown, TimeContainer tc);

  std::string nick_;
  std::int64_t have_ = 0;
  std::int64_t gap_ = 0;
  // Photo loads answered after a refill or a return are dropped.
  std::uint64_t photoTicket_ = 0;
};
