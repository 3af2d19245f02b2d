#pragma once
// The news ticker: a one-line banner at the top of the screen that shows
// queued lines one after another. Each line slides down, holds for its time
// (a tap ends the hold) and slides back up, in one of three looks: normal (0),
// jackpot (1, with the winner's photo) and quest (above 20, with a day mark
// and a special mark); types 2 to 20 keep the previous line's look.

#include <deque>
#include <memory>
#include <string>

#include "core/MonoSingleton.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Curves.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"

class MessageScroll : public MonoSingleton<MessageScroll>, public platform::IPointerClickHandler {
 public:
  struct MessageData {
    int messageType = 0;
    std::string msg;
    std::string photoPath;
    float pauseTime = 0;
  };

  platform::RichTextLabel* l_Text = nullptr;
  std::shared_ptr<platform::AnimationCurve> downCurve;
  float time = 0.3f;
  platform::Vector2 upPos{0, 10};
  std::string spJackpot = "ticker_jackpot";
  std::string spNormal = "ticker_normal";
  std::string spQuest = "ticker_quest";
  platform::RawImage* userPic = nullptr;
  platform::GameObject* userPicture = nullptr;
  platform::Image* back = nullptr;
  platform::RectTransform* questDayMark = nullptr;
  platform::RectTransform* questSpecialMark = nullptr;
  std::deque<MessageData> m_msgQueue;
  bool m_isPlaying = false;
  float m_waitCount = 0;
  platform::Vector2 textDefaultPos;
  float nvExtraEdge = 20;
  float nvJackpotDefault = 100;
  float nvQuestDefault = 100;
  float maxTextPreferedWidth = 0;
  float questHeightMod = 10;
  float myphotoSize = 60;
  // The default avatar shown while no photo is (the photo holder's sprite).
  std::string userPicSprite;

  // Queues a line; with isSkip it is dropped while the ticker is playing.
  // Without a ticker in the loaded scenes the line is dropped and logged as a
  // developer error naming it.
  static void PushMessage(const std::string& msg, float time, bool isSkip, int isJackpotMsg,
                          const std::string& photo = "");
  // A ticker banner of the given width at the top edge of canvas.
  static MessageScroll* Build(platform::GameObject* canvas, float width, int fontSize);
  void OnPointerClick(platform::PointerEventData& eventData) override;
  void SetDefaultPos(platform::Vector2 setPos) { textDefaultPos = setPos; }
  void SetDefaultPosFromCurrent();
  static void Test(const std::string& msg) { PushMessage(msg, 2, false, 0); }
  static void JackpotTest(const std::string& msg) { PushMessage(msg, 2, false, 1); }
  static void QuestTest(const std::string& msg, int type) { PushMessage(msg, 2, false, type); }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  platform::Routine MessageRoutine();

 private:
  void ApplyLook(const MessageData& line);
  platform::Routine Slide(platform::Vector2 to, float duration, const platform::AnimationCurve* curve);
  void Play();
  platform::RectTransform* rect() const;
};

// The default avatar of the data manager (DBManager.GetDefaultSprite(0)).
std::string DefaultAvatarSprite();
// The picture of an avatar sprite for a raw image: a texture carrying the
// sprite's name, which the renderer draws as that art; none for no name.
std::shared_ptr<platform::Texture> DefaultAvatar(const std::string& sprite);

// Pushes a fixed string-table text when the layout triggers it.
class ScrollMessagePlayer : public platform::Behaviour {
 public:
  std::string stringKey;
  float time = 3;
  bool isSkip = false;
  ScrollMessagePlayer();
  void Play();
};
