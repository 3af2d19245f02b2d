/*
 * Runs the cut on screen: the panel component keeps the row of bones and the cutter's gesture, and
 * an action plays the cut the server announces. A press starts a block, dragging widens it,
 * letting go fixes it, and the next press outside it sends the request. The action then works on
 * the same bones through the panel, sliding them between the places recorded in Start. It leaves
 * them moved, reordered and faded, so Clear has to run before the panel can serve another cut.
 */
#include "games/domino99/Domino99Shuffle.h"

#include "comm/socket/SubGameSocket.h"
#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "games/domino99/Domino99Sender.h"
#include "games/domino99/Domino99Timer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "shell/text/StringTables.h"
#include "shell/tween/CC.h"
#include "table/GameCard.h"
#include "table/GamePlayer.h"
#include "table/GameUtils.h"
#include "shell/ui/UiBuild.h"
#include "table/TableScene.h"
#include "table/TableSupport.h"

namespace Domino99 {

namespace {

using platform::Image;
using platform::Vector3;

// Turns the two characters backslash and n of a table text into one real line break: the backslash
// is overwritten and the n erased, so the search can go on at the next character.
std::string WithLineBreaks(std::string text) {
  for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
    text[at] = '\n', text.erase(at + 1, 1);
  return text;
}

void Tint(Image* image, platform::Color c) {
  if (image) image->color = c;
}

}  // namespace

// ---- Domino99_UserShuffle ----------------------------------------------------------

Domino99_UserShuffle* Domino99_UserShuffle::Find() { return ResourceContainer::Get<Domino99_UserShuffle>(); }

void Domino99_UserShuffle::Start() {
  ResourceItemBase::Start();
  const std::string back = GameCardManager::Instance() ? GameCardManager::Instance()->back : std::string("domino_back");
  // The home places are recorded while the bones still lie as built. Entry i belongs to cards[i]
  // as long as every reference is live, because a missing image adds no entry.
  cardsPos.clear();
  for (const auto& ref : cards)
    if (Image* image = ref.get()) {
      image->sprite = back;
      cardsPos.push_back(image->transform()->localPosition());
    }
  if (platform::Text* g = guide.get()) g->text = STM::Get("INDO_DOMINO99_SHUFFLE_CHOOSE");
  Clear();
}

// Puts the row back as built and forgets the gesture. Start calls it after recording the places,
// and the payout calls it once the cut has been shown.
void Domino99_UserShuffle::Clear() {
  for (std::size_t i = 0; i < cards.size(); ++i)
    if (Image* image = cards[i].get()) {
      // Moving each bone to the end in turn restores the sibling order 0, 1, 2 and so on.
      // IndexUnder reads that order as the row index, and ShuffleAni changes it.
      image->transform()->SetAsLastSibling();
      if (i < cardsPos.size()) image->transform()->SetLocalPosition(cardsPos[i]);
      image->color = platform::Color::white();
      image->gameObject()->SetActive(false);
    }
  _isMyShuffle = false;
  _startPoint = _endPoint = -1;
  _isClick = _isSelect = false;
  _isSent = false;
  if (Domino99_NumberTimer* t = timer.get()) t->StopTimer();
  if (platform::GameObject* panel = obj.get()) panel->SetActive(false);
}

// The gesture flags are not reset here, so Clear must have run since the last cut; a leftover
// _isSent would swallow the tap. Only the cutter's own client gets _isMyShuffle, which every input
// path tests.
platform::Coroutine Domino99_UserShuffle::Active(int serial, float time) {
  const bool mine = GameUtils::CheckMySerial(serial);
  if (platform::Text* g = guide.get())
    g->text = WithLineBreaks(STM::Get(mine ? "INDO_DOMINO99_SHUFFLE_DRAGE" : "INDO_DOMINO99_SHUFFLE_ANOTHERUSER"));
  _isMyShuffle = mine;
  const int roomIdx = GameUtils::ConvertToRoomIdx(serial);
  GamePlayer* view = roomIdx >= 0 ? ResourcePool::FindPlayer<GamePlayer>(roomIdx) : nullptr;
  Domino99_NumberTimer* t = timer.get();
  // Without a seat view for the serial the countdown runs where it last stood.
  if (t && view) t->transform()->SetPosition(view->transform()->position());
  if (platform::GameObject* panel = obj.get()) panel->SetActive(true);
  if (platform::Text* g = guide.get()) g->gameObject()->SetActive(true);
  if (t) {
    t->gameObject()->SetActive(true);
    t->StartTimer(TimeContainer(time));
  }
  return StartCoroutine(ShowRow());
}

platform::Routine Domino99_UserShuffle::ShowRow() {
  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (Image* image = cards[i].get()) image->gameObject()->SetActive(true);
    co_await platform::WaitForSeconds{0.01f};
  }
}

int Domino99_UserShuffle::IndexUnder(const platform::PointerEventData& data) const {
  platform::GameObject* hit = data.pointerCurrentRaycast.gameObject.get();
  if (!hit) return -1;
  for (const auto& ref : cards) {
    Image* image = ref.get();
    if (!image || image->gameObject() != hit) continue;
    // The sibling index is the answer, not the loop position. The two agree while the row is in
    // the order Clear leaves.
    const int i = image->transform()->GetSiblingIndex();
    return i >= 0 && static_cast<std::size_t>(i) < cards.size() ? i : -1;
  }
  return -1;
}

void Domino99_UserShuffle::OnPointerDown(platform::PointerEventData& data) {
  if (!_isMyShuffle) return;
  const int i = IndexUnder(data);
  if (i >= 0) Press(i);
}

void Domino99_UserShuffle::OnDrag(platform::PointerEventData& data) {
  if (!_isMyShuffle) return;
  const int i = IndexUnder(data);
  if (i >= 0) DragOver(i);
}

void Domino99_UserShuffle::OnPointerUp(platform::PointerEventData&) {
  if (_isMyShuffle) Release();
}

// Serves both taps. Before a block is fixed it starts one; afterwards it sends the cut. With block
// 10 to 14, a tap on 6 sends the run 6 to 9 and a tap on 20 sends 15 to 20, while a tap inside the
// block sends nothing.
void Domino99_UserShuffle::Press(int i) {
  if (!_isMyShuffle || i < 0 || static_cast<std::size_t>(i) >= cards.size()) return;
  if (!_isSelect) {
    // A block is already being dragged, so a second press before the release must not restart it.
    if (_isClick) return;
    _startPoint = _endPoint = i;
    SelectCard(i, i);
    _isClick = true;
    return;
  }
  if (_isSent) return;
  if (i < _startPoint) {
    Domino99_Sender::Req_ShuffleDone(_startPoint, _endPoint, i, _startPoint - 1);
    _isSent = true;
  } else if (i > _endPoint) {
    Domino99_Sender::Req_ShuffleDone(_startPoint, _endPoint, _endPoint + 1, i);
    _isSent = true;
  }
}

// The block only grows: dragging from 10 to 14 and back to 12 keeps 10 to 14. The whole range is
// tinted again, so bones a fast drag jumped over are coloured too.
void Domino99_UserShuffle::DragOver(int i) {
  if (!_isMyShuffle || !_isClick || _isSelect || i < 0 || static_cast<std::size_t>(i) >= cards.size()) return;
  if (_startPoint == -1 || i < _startPoint) _startPoint = i;
  if (_endPoint == -1 || i > _endPoint) _endPoint = i;
  SelectCard(_startPoint, _endPoint);
}

// A release counts only after a press on a bone. A press without a drag fixes a block of one.
void Domino99_UserShuffle::Release() {
  if (_isClick) _isSelect = true;
}

void Domino99_UserShuffle::SelectCard(int start, int end) {
  for (int i = start; i <= end; ++i)
    if (i >= 0 && static_cast<std::size_t>(i) < cards.size()) Tint(cards[i].get(), selectColor);
}

// ---- ShuffleAni --------------------------------------------------------------------

ShuffleAni::ShuffleAni(const R_39_SHUFFLEANI& rec)
    : _start(rec.nSTARTPOINT),
      _end(rec.nENDPOINT),
      _selectStart(rec.nSELECTSTART),
      _selectEnd(rec.nSELECTEND),
      _userShuffle(Domino99_UserShuffle::Find()) {
  const int n = _userShuffle.get() ? static_cast<int>(_userShuffle->cards.size()) : 0;
  // One share of time per bone, plus one for the wait that closes the slide and the gathering; the
  // sort has no wait. For 28 bones that is 29, 29 and 28.
  _tcMove = TimeContainer::Stack("SHUFFLEANI_CARD_MOVE", _moveTime, n + 1);
  _tcGather = TimeContainer::Stack("SHUFFLEANI_CARD_GATHER", _gatherTime, n + 1);
  _tcSort = TimeContainer::Stack("SHUFFLEANI_CARD_SORT", _sortTime, n);
  _tcSum = TimeContainer::StackSum{_tcMove, _tcGather, _tcSort};
}

// Every point must lie in 0 to n - 1 and neither run may be reversed; an empty row fails at once.
bool ShuffleAni::InRow(int n) const {
  const auto in = [n](int p) { return p >= 0 && p < n; };
  return in(_start) && in(_end) && in(_selectStart) && in(_selectEnd) && _start <= _end && _selectStart <= _selectEnd;
}

platform::Routine ShuffleAni::ActionRoutine() {
  Domino99_UserShuffle* shuffle = _userShuffle.get();
  if (!shuffle) co_return;
  if (platform::Text* g = shuffle->guide.get()) g->gameObject()->SetActive(false);
  if (Domino99_NumberTimer* t = shuffle->timer.get()) t->StopTimer();
  const int n = static_cast<int>(shuffle->cards.size());
  const auto& pos = shuffle->cardsPos;
  // Gives null for an index outside the row, so the loops below need just a null test.
  const auto image = [&](int i) { return i >= 0 && i < n ? shuffle->cards[i].get() : nullptr; };
  const auto slide = [&](Image* img, int place) {
    if (img && place >= 0 && static_cast<std::size_t>(place) < pos.size()) CC::MoveLocal(img, pos[place], _tcMove.Pop());
  };

  // Four zeros mean that no cut was made. They would pass InRow as a run of one bone, so they are
  // told apart first and go straight to the gathering.
  const bool none = _start == 0 && _end == 0 && _selectStart == 0 && _selectEnd == 0;
  if (!none && !InRow(n))
    platform::Log::Warning("domino99: the cut names places outside the row of " + std::to_string(n) +
                           " bones; only the gathering is shown");
  if (!none && InRow(n)) {
    // The block lies left of the tapped run. Block 3 to 5 with run 6 to 9: the block slides to 7,
    // 8, 9 and the run to 3, 4, 5, 6.
    if (_start < _selectStart) {
      for (int i = _start; i <= _end; ++i)
        if (Image* img = image(i)) {
          // Each block bone goes to the same index and pushes the one before it down by one, so
          // the block keeps its inner order.
          img->transform()->SetSiblingIndex(_selectEnd);
          slide(img, _selectEnd + i + 1 - _selectStart);
          img->color = shuffle->selectColor;
        }
      for (int j = _selectStart; j <= _selectEnd; ++j) slide(image(j), _start + j - _selectStart);
    } else {
      // The block lies right of the run. Block 10 to 12 with run 6 to 9: the block slides to 6, 7,
      // 8 and the run to 9, 10, 11, 12.
      for (int i = _start; i <= _end; ++i)
        if (Image* img = image(i)) {
          img->transform()->SetSiblingIndex(_selectStart + i - _start);
          slide(img, _selectStart + i - _start);
          // The tint is set here as well, because on the other clients no drag has coloured these
          // bones.
          img->color = shuffle->selectColor;
        }
      for (int j = _selectStart; j <= _selectEnd; ++j) slide(image(j), j + _end - _start + 1);
    }
    // The slides run side by side; this waits one more share so that the gathering does not start
    // on bones still moving.
    co_await CC::Wait(shuffle, _tcMove.Pop());
  }

  platform::Transform* divide = ResourceContainer::Get<platform::Transform>("Divide");
  const Vector3 gather = divide ? divide->position() : Vector3{0, 0, 0};
  table::PlayEffect("SHUFFLE_CARD_END", 1.0f);
  for (int i = 0; i < n; ++i) {
    Image* img = image(i);
    if (!img || !img->gameObject()->activeInHierarchy()) continue;
    // The fade starts when the move ends, and the bone may be gone by then, so the callback holds
    // a reference.
    platform::Ref<Image> held(img);
    CC::Move(img, gather, _tcGather.Pop(), {}, [held] {
      if (Image* g = held.get()) CC::AlphaTween(g, 0.0f, 1.2f);
    });
  }
  co_await CC::Wait(shuffle, _tcGather.Pop());

  for (int i = 0; i < n; ++i) {
    Image* img = image(i);
    if (!img) continue;
    img->transform()->SetAsFirstSibling();
    // The colour returns to white but the alpha is kept, since the fade begun on arrival may still
    // be running.
    img->color = platform::Color(1, 1, 1, img->color.a);
    // Stacks the bones with bone 0 highest: of 28 it sits 1.35 above the pile and the last one on
    // it. Nothing waits for these moves, so the action ends while they run.
    CC::Move(img, gather + Vector3{0, 0.05f * static_cast<float>(n - 1 - i), 0}, _tcSort.Pop());
  }
}

// ---- Handler -----------------------------------------------------------------------

void Domino99_ShuffleAni::Func() {
  if (auto pk = wire::TryRead<R_39_SHUFFLEANI>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

// The action sizes its times from the panel's row when it is constructed, so the row must be built
// before this packet is handled.
void Domino99_ShuffleAni::Handle(const R_39_SHUFFLEANI& pk) { Kelvane::ActionPlayer::Play(std::make_shared<ShuffleAni>(pk)); }

void AddDomino99ShuffleHandlers(platform::GameObject* on) { on->AddComponent<Domino99_ShuffleAni>(); }

void BuildDomino99Shuffle(TableScene& scene) {
  platform::GameObject* root = ui::Node("UserShuffle", scene.canvas, ui::At(0.5f, 0.5f, 0, 40, 900, 260));
  auto* shuffle = root->AddComponent<Domino99_UserShuffle>();
  platform::GameObject* panel = ui::Node("Panel", root, ui::Fill());
  // The component sits on the root and just this child is switched on and off, so the component
  // stays active while the panel is hidden.
  shuffle->obj = panel;
  // While it shows, the window takes the taps where it lies (a press between
  // two bones reaches the cut, not the table beneath).
  ui::ImageNode("Catch", panel, ui::Fill(), "", platform::Color::clear());
  // The guide above the row of bones, below the pot's label.
  shuffle->guide = ui::TextNode("Guide", panel, ui::At(0.5f, 1, 0, -62, 860, 48), 24);
  platform::GameObject* row = ui::Node("Row", panel, ui::At(0.5f, 0.5f, 0, -20, 868, 80));
  // Bones 30 wide at a pitch of 31 run from -418.5 to 418.5, which centres 28 of them in the row.
  // They must stay the row's only children, as sibling indexes serve as row indexes.
  for (int i = 0; i < kShuffleBones; ++i)
    shuffle->cards.emplace_back(ui::ImageNode("Bone" + std::to_string(i), row,
                                              ui::At(0.5f, 0.5f, -418.5f + 31.0f * static_cast<float>(i), 0, 30, 60),
                                              "domino_back"));
  // The cutter's countdown; the cut moves it to the cutter's seat.
  platform::GameObject* timerObject = ui::Node("ShuffleTimer", panel, ui::At(0.5f, 0.5f, 0, 90, 120, 60));
  auto* timer = timerObject->AddComponent<Domino99_NumberTimer>();
  timer->timerBar = ui::FillNode("Bar", timerObject, ui::At(0.5f, 0, 0, 6, 110, 10), "domino99_timer_bar", 1);
  timer->timerNum = ui::ImageNode("Num", timerObject, ui::At(0.5f, 0.5f, 0, 10, 40, 40), "domino99_timer_num_5");
  // The digits are listed from 5 down to 1, so entry 0 is the picture of the 5.
  for (int n = 5; n >= 1; --n) timer->timerNumList.push_back("domino99_timer_num_" + std::to_string(n));
  shuffle->timer = timer;
}

}  // namespace Domino99
