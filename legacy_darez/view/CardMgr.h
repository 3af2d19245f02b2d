#pragma once
// The legacy table's cards: 13 places for each of the four seats, the deal
// animation, and the own hand's arrangement by tapping two cards or dragging
// one onto another. After every change it grades the three lines for display,
// marks each line O or X and tints the cards of each line's combination; it
// blinks a special hand, fakes the opponents' shuffling while they arrange and
// dims the lines a seat lost at the result. The server decides every result.

#include <array>
#include <cstdint>

#include "legacy_darez/rules/CHECK_JOKBO.h"
#include "legacy_darez/rules/TraceJokbo.h"
#include "legacy_darez/view/ILegacyTableView.h"
#include "legacy_darez/view/cCard.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Physics.h"
#include "platform/ui/Widgets.h"

class CardMgr : public platform::Behaviour, public ILegacyCardArranger {
 public:
  static inline platform::Ref<CardMgr> Instance;
  static constexpr uint32_t activeRay = 1, activeDeal = 2, activeFake = 4, activeSPAni = 8;
  static constexpr int kCards = 52;

  platform::Template pfCard;
  platform::Ref<platform::GameObject> upCardTable, upCardMainTable;
  std::array<platform::Ref<platform::GameObject>, kCards> Cards;
  std::array<platform::Ref<cCard>, kCards> cCards;
  std::array<int, kCards> playerPocket{};
  uint32_t activeMode = 0;
  float frameSubTick = 0;
  int playerForCardDeal = 0, pocketForCardDeal = 0;
  bool bDivide = false;
  bool isExit_ = false;
  int fakeSQ = 1;
  float fakeDelay = 0;
  int rayPickIndex = 0, rayFocusIndex = 0;
  float rayMousePosX = 0, rayMousePosY = 0;
  float rayMouseDownTick = 0;
  int rayMouseMode = 0;
  bool rayDragMode = false;
  int rayPickedSel_1 = 0, rayPickedSel_2 = 0;
  TraceJokbo traceJokbo, SPJokbo;
  CHECK_JOKBO JokboChecker;
  std::array<uint32_t, 3> lastJokboScore{};
  std::array<bool, 3> lastOXRule{true, true, true};
  std::array<int, 26> hitCardFlag{};
  uint32_t SPJScore = 0;
  float spAniTick = 0;
  int spAniCount = 0;
  bool spResultAniFlag = false;
  bool bActiveSpAni = true;
  std::array<int, 4> playerState{};
  std::array<uint32_t, 4> saveWinLose{};
  std::array<platform::Ref<platform::BoxCollider>, 4> PlayerAvata;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool focus) override;

  // The arranger interface.
  void ResetCards() override;
  void SetPlayerCards(int player, int pos, int cardInx) override;
  void UpdateCardFrame(int player, int sPos, int count) override;
  void EnableCardsDealay() override;
  void EnableCardsDeal() override;
  void SetMyCardSprite() override;
  void resetPos() override;
  void EnableCardsCollider(bool onOff) override;
  void DisableCardsColliderPre() override;
  void SetMyCardCollider(bool bEnable) override;
  void UpdateRuleCheck() override;
  void DragonSetSort() override;
  int GetMyCardIndex(int pos) const override;
  void GetCardIndex(int player, uint32_t* buf, int sPos, int count) const override;
  int GetTopCardScore(int player, int stepLevel) const override;
  uint32_t GetLastJokboScore(int line) const override;
  bool GetLastOXRule(int line) const override;
  bool isAllRuleTrue() const override;
  bool isAllRuleFalse() const override;
  uint32_t GetSPJokboScore(int player) const override;
  void SetPlayerState(int player, int state) override;
  int GetPlayerState(int player) const override;
  void EnableFake(bool onOff) override;
  void EnableSPAni(bool onOff) override;
  void ResultSPResultAni(uint32_t spJokbo) override;
  void SaveMarkWinLosePart(int player, int set123, bool isLose) override;
  void MarkWinLosePart(int player, int set123) override;
  void ResetJustColorCards() override;
  void MainPlayerExtendMode(bool onOff) override;
  void ReSetExitCard() override;
  bool GetDragMod() const override { return rayDragMode; }
  bool isExit() const override { return isExit_; }
  void SetExit(bool on) override { isExit_ = on; }

  // Swaps two own cards by tag (101 to 113), with the move animation or not.
  void RayCardChange(bool aniOn, int sInx, int dInx);
  // "C1".."C13" to 101..113, anything else 0.
  static int PhasingTagID(const std::string& tag);
  void OnCardClickDown() {}

  // The two card panels and the 52 cards under parent.
  static CardMgr* Build(platform::Transform* parent);

 private:
  void DealStep();
  void FakeStep(float dt);
  void SPAniStep(float dt);
  void RayStep(float dt);
  void DealSlot(int slot, bool animated);
  void FakeSwap(int seat);
  void EventMouseDown(int tag);
  void EventMouseUp(int tag);
  void ResetRay();
  void UpdateFocus(int tag);
  // The tag of the own card under a screen point, or 0.
  int CardTagAt(platform::Vector2 screen) const;
  cCard* OwnCard(int tag) const;
  void TintByLineMarks();
  void TintBySpecialMarks();
  void Tint(int slot, bool marked);
  void ApplyLayout();
};
