#pragma once
// The cut before every Domino99 deal. The cut step opens a panel with a row
// of face-down bones and a countdown at the cutter's seat. The cutter drags
// over a run of bones to select a block, lets go and taps a bone outside it;
// the block and the run between the tap and the block go to the server,
// which answers every client with the cut to show (ShuffleAni): the two runs
// exchange places, then the bones gather at the pile and fade.

#include <optional>
#include <string>
#include <vector>

#include "core/ActionPlayer.h"
#include "core/ResourceItemBase.h"
#include "core/TimeContainer.h"
#include "dispatch/PacketHandler.h"
#include "games/domino99/Domino99Messages.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Color.h"
#include "platform/ui/EventSystem.h"

class TableScene;
namespace platform {
class Image;
class Text;
}  // namespace platform

namespace Domino99 {

class Domino99_NumberTimer;

class Domino99_UserShuffle : public ResourceItemBase,
                             public platform::IPointerDownHandler,
                             public platform::IPointerUpHandler,
                             public platform::IDragHandler {
 public:
  Domino99_UserShuffle() { id = "UserShuffle"; }

  platform::Ref<platform::GameObject> obj;  // the cut panel
  platform::Ref<platform::Text> guide;
  std::vector<platform::Ref<platform::Image>> cards;  // the row, the only children of their row object
  std::vector<platform::Vector3> cardsPos;
  platform::Color selectColor = platform::Color(0.5f, 0.5f, 1, 1);
  platform::Ref<Domino99_NumberTimer> timer;
  bool _isMyShuffle = false;
  int _startPoint = -1;
  int _endPoint = -1;
  bool _isClick = false;
  bool _isSelect = false;
  bool _isSent = false;  // the cut was requested; the panel takes no more taps until Clear

  static Domino99_UserShuffle* Find();

  void Start() override;
  void Clear();
  // Opens the panel for the cutter's serial with a countdown of time seconds.
  platform::Coroutine Active(int serial, float time);
  void OnPointerDown(platform::PointerEventData& data) override;
  void OnPointerUp(platform::PointerEventData& data) override;
  void OnDrag(platform::PointerEventData& data) override;
  void SelectCard(int start, int end);

  // The row index of the image under the pointer; -1 for none or one outside the row.
  int IndexUnder(const platform::PointerEventData& data) const;
  void Press(int i);
  void DragOver(int i);
  void Release();

 private:
  platform::Routine ShowRow();
};

class ShuffleAni : public Kelvane::IAction {
 public:
  explicit ShuffleAni(const R_39_SHUFFLEANI& rec);

  platform::Routine ActionRoutine() override;
  std::string Log() override { return "ShuffleAni"; }
  std::optional<std::string> ID() override { return std::string("ShuffleAni"); }
  std::optional<std::vector<std::string>> CancelID() override { return std::nullopt; }
  TimeSequence GetAllTimeContainerList() override { return _tcSum; }

  int _start = 0, _end = 0, _selectStart = 0, _selectEnd = 0;
  float _moveTime = 1.0f;
  float _gatherTime = 1.0f;
  float _sortTime = 0.3f;
  platform::Ref<Domino99_UserShuffle> _userShuffle;
  TimeContainer::Stack _tcMove, _tcGather, _tcSort;
  TimeContainer::StackSum _tcSum;

  // Whether the four points name runs inside a row of n bones.
  bool InRow(int n) const;
};

// The cut to show (390216), played as ShuffleAni.
class Domino99_ShuffleAni : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(DOMINO99_PK::R_39_SHUFFLEANI); }
  void Func() override;
  static void Handle(const R_39_SHUFFLEANI& pk);
};

void AddDomino99ShuffleHandlers(platform::GameObject* on);

// The cut panel with its row of bones and the cutter's countdown.
inline constexpr int kShuffleBones = 28;
void BuildDomino99Shuffle(TableScene& scene);

}  // namespace Domino99
