#pragma once
// The arranging screen: the own 13 cards enlarged in 13 slots (0-4 line 1,
// 5-9 line 2, 10-12 line 3). The player swaps cards by tapping two or by
// dragging one onto another, or swaps lines 1 and 2 with one button. After
// every change the three lines are evaluated for display: hit cards tinted,
// an O or X per line, the mis-set mark, the complete button enabled only for
// a valid arrangement, and the special-hand notice with its voice. In auto
// mode the screen plays the server's arrangement out and completes by itself.
// The server decides the result; the evaluation is display only.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/ResourceItemBase.h"
#include "core/TimeContainer.h"
#include "games/darez/DarezMessages.h"
#include "games/darez/TraceJokbo_Darez.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Color.h"
#include "platform/ui/EventSystem.h"
#include "table/TableWidgets.h"

namespace platform {
class Animation;
class BoxCollider2D;
class Button;
class Canvas;
class Image;
class SpriteRenderer;
class Text;
}  // namespace platform

class DarezGameCard;
class DarezMyCardMod;

// The touch part of an arranging-screen card.
class DarezCard : public platform::Behaviour,
                  public platform::IPointerDownHandler,
                  public platform::IPointerUpHandler,
                  public platform::IBeginDragHandler,
                  public platform::IDragHandler,
                  public IAutoSet {
 public:
  static constexpr float kTapTime = 2.0f;

  bool isBankerSelectCard = false;
  platform::Ref<platform::BoxCollider2D> moveRect;
  platform::Ref<DarezMyCardMod> myCardMod;
  platform::Ref<platform::SpriteRenderer> selectedEffect;
  bool isDrag = false;
  bool isEnable = false;
  platform::Vector3 offset;
  platform::Vector3 pointerDownPos;
  platform::Vector3 pointerDownedPos;
  float downTime = 0;

  void Start() override;
  void SetInput(bool enable);
  void OnAuto(bool isAuto) override { isEnable = !isAuto; }
  void Clear();
  bool IsDragging() const { return isDrag; }
  bool CheckIsOverMinDisToDrag() const;

  void OnPointerDown(platform::PointerEventData& data) override;
  void OnBeginDrag(platform::PointerEventData& data) override;
  void OnDrag(platform::PointerEventData& data) override;
  void OnPointerUp(platform::PointerEventData& data) override;

  DarezGameCard* GameCard() const;

 private:
  bool Accepts(const platform::PointerEventData& data) const;
  platform::Vector3 PointerPoint(const platform::PointerEventData& data) const;
};

class DarezCompleteButton : public platform::Behaviour,
                            public platform::IPointerDownHandler,
                            public platform::IPointerClickHandler,
                            public platform::IPointerEnterHandler,
                            public platform::IPointerExitHandler,
                            public platform::IPointerUpHandler {
 public:
  platform::Ref<platform::Image> image;
  std::string defaultSprite = "btn_complete";
  std::string overSprite = "btn_complete_over";
  std::string disabledSprite = "btn_complete_disabled";
  platform::Ref<platform::Text> text;
  bool bPointerEnable = true;

  void SetActive(bool b);
  platform::Coroutine AlphaTween(bool b, TimeContainer tc1, TimeContainer tc2);

  void OnPointerDown(platform::PointerEventData&) override;
  void OnPointerClick(platform::PointerEventData&) override;
  void OnPointerEnter(platform::PointerEventData&) override;
  void OnPointerExit(platform::PointerEventData&) override;
  void OnPointerUp(platform::PointerEventData&) override;

 private:
  void Show(const std::string& sprite);
};

class DarezMyCardMod : public ResourceItemBase, public IAutoSet {
 public:
  using uint = TraceJokbo_Darez::uint;
  static constexpr std::array<int, 13> depth = {46, 48, 50, 52, 54, 44, 46, 48, 50, 52, 42, 44, 46};
  static constexpr int kDragOrder = 70;
  static constexpr float kRelayout = 0.15f;

  std::vector<platform::Ref<platform::Transform>> cardSlotPositionList;
  int ResultCount = 0;
  platform::Ref<platform::SpriteRenderer> fade;
  platform::Ref<DarezCompleteButton> completeButton;
  platform::Ref<platform::Image> swaplineButton;
  std::vector<platform::Ref<DarezGameCard>> _cards;
  std::vector<platform::Ref<DarezCard>> _bgCards;
  std::vector<platform::Ref<DarezGameCard>> _checkCards;
  int selectedIdx = -1;
  int playerCount = 0;
  std::vector<platform::Ref<platform::BaseRaycaster>> uiRayCaster;
  std::vector<int> GameIdx;
  platform::Ref<platform::GameObject> WrongObj;
  platform::Ref<platform::GameObject> XOObj;
  float minDistanceToSwap = 2.0f;
  float maxDistanceToSwap = 8.0f;
  bool IsDraging = false;
  std::vector<std::string> JokboSpriteList;
  platform::Ref<platform::Canvas> ChangeCanvas;
  platform::Ref<platform::GameObject> TiemrObj;
  platform::Color hitColor = platform::Color(1.0f, 0.85f, 0.4f, 1.0f);
  bool isOpen = false;
  TraceJokbo_Darez traceJokbo;
  std::array<uint, 52> playerPocket{};
  platform::Ref<platform::GameObject> RuleCheckObj;
  bool ruleSetStarted = false;
  std::array<bool, 3> noJokbo{};
  std::array<uint, 5> m_cardATop{};
  std::array<uint, 5> m_cardBTop{};
  std::array<uint, 3> m_cardCTop{};
  uint SJ = 0;
  platform::Ref<platform::SpriteRenderer> ModJokboImage;
  std::array<platform::Ref<platform::SpriteRenderer>, 3> OXRender;
  std::array<std::string, 2> OXSprite = {"O", "X"};
  float shortDis = 0;
  int _currentNearestIdx = -1;
  std::vector<st36_BCARD> _autoSet;
  bool hasAutoSet = false;
  float AutoSetDelayTime = 0.5f;
  float AutoCompleteWaitTime = 0.5f;
  platform::Coroutine _autoroutine;

  void Start() override;

  platform::Coroutine Open(const std::vector<DarezGameCard*>& cards, TimeContainer::Stack seven, float modTime);
  void JokboCheck();
  platform::Coroutine Close(TimeContainer::Stack closeTC, TimeContainer::Stack scaleTC, TimeContainer::Stack moveTC);
  std::vector<st36_BCARD> GetCurrentCardData() const;
  void SendCurrentCardInfo();
  void OnCompleteButton();
  void ChangeLineButton();
  void CardResultSet(const std::vector<int>& cards);
  void OnAuto(bool isAuto) override;
  // The server's arrangement for auto play.
  void SetAutoSet(std::vector<st36_BCARD> cards);
  const uint* GetTopCard(int resultNum) const;
  void SwapCard(int a, int b);

  void SelectCard(DarezCard* card);
  void SelectCancel();
  void DragStart(DarezCard* card);
  void DraggingCardUpdate(DarezCard* card);
  void OnPointerUpCardCheck(DarezCard* card, bool swap);

  platform::Routine UpdateView(bool updatePosition, float cardMoveTime, bool IsResult);
  void UpdateHitCards(int selLine);
  void EnableRuleChecker(bool onOff, bool set1_ox, bool set2_ox, bool set3_ox);

  // Development aids that nothing on the table calls.
  void Clear();
  void ReleaseCard();
  void AllHitCards();
  platform::Routine AutoPlay(int a, int b);
  platform::Routine AutoEnd();

  // A submission went out and waits for the server's answer: the complete
  // button stays disabled, so one press sends the arrangement once.
  bool SubmitPending() const { return submitPending_; }
  // The server refused the submission: the button may be pressed again.
  void SubmitRefused();
  // The own seat holds cards of this hand (opened, or listed as dealt).
  bool IsDealtThisHand() const;
  // The table's clean-up between hands: no arranging is under way, so the
  // screen closes at once, its buttons disabled and its cards let go.
  void ClearHand();

  int SlotOf(const DarezCard* card) const;
  int CardValueOf(const DarezGameCard* card) const;

 private:
  void Shut();
  platform::Routine AlphaRoutine(float start, float end, TimeContainer::Stack stack);
  platform::Routine AutoRoutine();
  platform::Routine CloseRoutine(TimeContainer::Stack closeTC, TimeContainer::Stack scaleTC,
                                 TimeContainer::Stack moveTC);
  int FindNoMatchCardIdx() const;
  int FindCard(const st36_BCARD& card) const;
  void SetAllInput(bool enable);
  void ShowNotice(bool shown);
  void PlayAnimation(platform::GameObject* on, const std::string& clip);

  bool submitPending_ = false;
  bool dealt_ = false;
  platform::Coroutine view_;
};
