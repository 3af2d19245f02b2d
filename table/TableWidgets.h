#pragma once
// The small shared pieces of the table scenes: the Exit action that slides a
// leaving player's seat view out, the voice keys, the game-start logo, the
// away and tutorial popups, the auto-play guide, the chat macros, the
// name/amount hold on the own seat and the coin landing area.

#include <optional>
#include <string>
#include <vector>

#include "core/ActionPlayer.h"
#include "core/ResourceItemBase.h"
#include "core/TimeContainer.h"
#include "platform/engine/Routine.h"
#include "platform/ui/EventSystem.h"
#include "table/GamePopupManager.h"
#include "table/GameUtils.h"

namespace platform {
class Button;
class Image;
class InputField;
class Text;
}  // namespace platform

// What reacts to auto play; the auto-play message tells every one of them.
class IAutoSet {
 public:
  virtual ~IAutoSet() = default;
  virtual void OnAuto(bool isAuto) = 0;
};

// Slides the seat view of a position to its hidden anchor over 1 s (timing
// container "userOut"), then optionally gives it back to the pool.
class Exit : public Kelvane::IAction {
 public:
  Exit(int idx, bool isReturn) : _idx(idx), _move("userOut", 1.0f, false), _isReturn(isReturn) {}

  platform::Routine ActionRoutine() override;
  std::string Log() override { return ""; }
  std::optional<std::string> ID() override { return std::string("Exit"); }
  std::optional<std::vector<std::string>> CancelID() override { return std::nullopt; }
  TimeSequence GetAllTimeContainerList() override { return TimeSequence(_move); }

  int _idx;
  TimeContainer _move;
  bool _isReturn;
};

// A generic user-in action: id "UserInAndOut" + position, a 0.5 s slide of the
// seat view (refilled with the data, popped when the position has none) to
// its shown anchor. Games with their own seat extras play their own.
class UserIn : public Kelvane::IAction {
 public:
  explicit UserIn(GamePlayerInitData data) : _idx(data.roomIdx), _move("UserInAndOut", 0.5f, false), _data(std::move(data)) {}

  platform::Routine ActionRoutine() override;
  std::string Log() override { return "user in"; }
  std::optional<std::string> ID() override { return "UserInAndOut" + std::to_string(_idx); }
  std::optional<std::vector<std::string>> CancelID() override { return std::nullopt; }
  TimeSequence GetAllTimeContainerList() override { return TimeSequence(_move); }

  int _idx;
  TimeContainer _move;
  GamePlayerInitData _data;
};

// Voice keys: "I_S2_" + "M_"/"F_" by the own sex + "EN_"/"IN_" by language + key.
class SoundKey {
 public:
  static std::string Prefix();
  static std::string GetVoiceKey(const std::string& key) { return Prefix() + key; }
  static std::string GetVoiceKey(const std::string& key, int random);
  static std::string GetHighCardKey(int number, bool isWin);
  static std::string GetJokboKey(int jokbo, bool isWin);
  // Only for the dragon hands 14 and 15; none for any other code.
  static std::optional<std::string> GetSpecialJokboKey(int jokbo);
  static void PlayVoice(const std::string& key);
  static void PlayVoice(const std::string& key, int random);
};

// The game-start logo, registered as "LOGO" where a game uses it.
class GameStartLogo : public ResourceItemBase {
 public:
  platform::Ref<platform::Image> LogoImage;
  // Fades the logo in over the stack's next container and out over the one after.
  platform::Routine LogoStart(TimeContainer::Stack tc);
};

class GameAFK : public GamePopupBase {
 public:
  void Init() {}
  void OnAnswer(int isAuto);
};

class GameTutorial : public GamePopupBase {
 public:
  void Init(const std::string& gameCode);
  // Whether the game has guide pages; a menu without them hides its tutorial entry.
  static bool HasPages(const std::string& gameCode);
};

class GameAutoGuide : public platform::Behaviour, public IAutoSet {
 public:
  platform::Ref<platform::GameObject> guide;
  void Start() override;
  void OnAuto(bool isAuto) override;
};

// The chat macros: up to ten texts kept in the settings.
class GameMacro : public platform::Behaviour {
 public:
  std::vector<platform::Ref<platform::InputField>> inputField;

  void Start() override;
  void OnEdit(int idx);
  void OnMacroEnter(int idx);
  // Editor aid: every text input below the object.
  void SEt();
};

// Holding the own seat shows the nickname; releasing shows the amount again.
// It sits on the seat view or on the part of it that takes the press.
class SwitchGapName : public platform::Behaviour, public platform::IPointerDownHandler, public platform::IPointerUpHandler {
 public:
  platform::Ref<platform::Text> nameText;
  platform::Ref<platform::Text> gapText;
  void OnPointer();
  void UpPotiner();
  void OnPointerDown(platform::PointerEventData&) override { OnPointer(); }
  void OnPointerUp(platform::PointerEventData&) override { UpPotiner(); }

 private:
  bool OwnSeat() const;
};

// A rectangle around the object where jackpot coins land.
class CoinMoveArea : public platform::Behaviour {
 public:
  float m_Horizontal = 0;
  float m_Vertical = 0;
  platform::Vector3 GetCoinPos() const;
};

struct ButtonSetInfo {
  int index = 0;
  platform::Ref<platform::Button> button;
};

class GameEnum_05 : public platform::Behaviour {};
