#pragma once
// The smaller pieces of the Domino99 table: the slide-in of the bet buttons,
// the booking-call button's change effect, the stand-up and exit buttons,
// the exit notice, the results log, the balloon offsets of a 5-seat table,
// the flying emoticons between seats and the table's voice keys.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dispatch/PacketHandler.h"
#include "games/domino99/Domino99GameUi.h"
#include "games/domino99/Domino99Messages.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "table/CommonHandlers.h"

class Common_Chat;
class TableScene;
namespace platform {
class SkeletonGraphic;
}

namespace Domino99 {

// The table's voice keys: clip names played as they are.
class SoundKey {
 public:
  // "BET_" + FOLD, CHECK, CALL or RAISE + "_M" or "_W"; none for the
  // booking check-or-fold and any index that is no bet.
  static std::optional<std::string> GetBettingKey(BTN_IDX_DOMINO99 btnIdx, bool isMale);
  static std::optional<std::string> GetBettingKey(int btnIdx, bool isMale);
  // "JOKBO_" + the special hand's name + "_M" or "_W"; none for NONE.
  static std::optional<std::string> GetJokboKey(JOKBO jokbo, bool isMale);
};

// Whether the own player is in the hand and has folded.
bool OwnFolded();

// Slides a bet button (and, on the fold button, the raise pad) up into the
// bar each time the button is shown, except while the fourth bone comes.
class Domino99_ComingBelow : public platform::Behaviour {
 public:
  platform::Coroutine below;
  bool isBetBookBtn = false;

  void OnEnable() override;
  platform::Routine ComingBelowBtn();
};

// The booking-call button: hidden while a call costs nothing (the booking
// check shows instead), with a change effect when it appears.
class Domino99_CallOnEnable : public platform::Behaviour {
 public:
  platform::Ref<platform::SkeletonGraphic> ChangeButton;

  // Answers "OnChangeEffect", which a bet sends to the booking-call button.
  void Awake() override;
  void OnEnable() override;
  void OnChangeEffect();
};

// The stand-up and exit buttons: during a hand they ask first.
class Domino99_SystemUi : public platform::Behaviour {
 public:
  static bool IsPlayGame();
  void ClickExit();
  void ClickStandup();
};

// The exit notice: the leaving seat's pad fades and slides out; the own exit
// goes back to the lobby.
class Domino99_Exit : public KeyedHandler<COMMON_ID_PK::R_ID_EXIT> {
 public:
  void Func() override;
  static void Handle(const R_ID_EXIT& pk);
};

// The results log (390212): each message's lines, the own ones highlighted,
// then a separator. The log keeps the last kMaxMessages messages, each of at
// most kMaxLines lines (a line a seat and then some); the lines past it are
// dropped with a warning.
class Domino99_HistoryMsg : public PacketHandler {
 public:
  static constexpr std::size_t kMaxMessages = 100;
  static constexpr std::size_t kMaxLines = 32;
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(DOMINO99_PK::R_39_HISTORYMSG); }
  void Func() override;
  void AddHistory(const std::vector<std::string>& lines);
  // Feeds two lines of the server's form.
  void Test();

 private:
  std::deque<std::string> messages_;  // each message's rich text, separator included
};

// Balloons over positions 2 and 3 of a 5-seat table sit 5 units lower.
class Domino99_ChatPosManager : public platform::Behaviour {
 public:
  platform::Ref<Common_Chat> chatPacket;
  // Run by the seat list after it has stored the seat count.
  static inline std::function<void()> callback;

  void Awake() override;
  void OnDestroy() override;
  void SetChatPos();
};

// An emoticon flying from one seat (or the table's dealer) to another seat's
// item point (19).
class Domino99_ActionEmoticon : public FixedHandler<COMMON_ID_PK::R_ID_EMO_TOSEND> {
 public:
  void Func() override;
  static void Handle(const R_ID_EMO_TOSEND& pk);
};

void AddDomino99ExtrasHandlers(platform::GameObject* on);
// The bet buttons' slide-in and change effect, the results log's label and
// the balloon offsets.
void BuildDomino99Extras(TableScene& scene);

}  // namespace Domino99
