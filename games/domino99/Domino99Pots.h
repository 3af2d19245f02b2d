#pragma once
// The Domino99 table's stakes as chips. Every blind and bet pops a pooled
// chip stack at the bettor's seat: the amount as a column of chips and
// plaques whose faces are multiples of the room's ante; its chips then fly
// to random points of the pot area. A central pot label counts the pot; once
// the own player is all-in, the side-money tracker keeps that label at the
// part of the pot the own stake can still win.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/ActionPlayer.h"
#include "core/ResourceItemBase.h"
#include "core/ResourcePool.h"
#include "core/TimeContainer.h"
#include "dispatch/PacketHandler.h"
#include "games/domino99/Domino99Messages.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

class TableScene;
namespace platform {
class RichTextLabel;
class SortingGroup;
class SpriteRenderer;
}  // namespace platform

namespace Domino99 {

class Domino99_PotGold : public PoolItemBase {
 public:
  // Chips worth 1, 5, 10, 50, 100 and 500 antes, plaques worth 1,000 to 500,000 antes.
  std::string chip_1 = "domino99_chip_1", chip_2 = "domino99_chip_2", chip_3 = "domino99_chip_3",
              chip_4 = "domino99_chip_4", chip_5 = "domino99_chip_5", chip_6 = "domino99_chip_6";
  std::string card_1 = "domino99_plaque_1", card_2 = "domino99_plaque_2", card_3 = "domino99_plaque_3",
              card_4 = "domino99_plaque_4", card_5 = "domino99_plaque_5", card_6 = "domino99_plaque_6";
  float _aTime = 2.5f;  // the payout's wait
  platform::Ref<platform::RichTextLabel> moneyText;  // the central pot's total
  std::vector<platform::Ref<platform::SpriteRenderer>> render;  // the chip slots; first child: the face label
  platform::Ref<platform::SortingGroup> sortingGroup;
  int thisBettingSort = 24;
  bool isPot = false;
  float _alphaTime = 0.3f;

  std::int64_t money() const { return money_; }

  void Awake() override;
  void OnPop(std::int64_t amount);
  void SetMoney(std::int64_t amount, bool onlyMoneySet);
  void SetCoinMoney(std::int64_t amount, int renderIdx);
  // The sprite of the chip for an amount; its face label is written into label.
  const std::string& GetSpriteCoin(std::int64_t amount, int count, platform::RichTextLabel* label, int isStartTwo);
  void SetSprite(platform::SpriteRenderer* slot, const std::string& sprite);
  void SortingOrderCoin(int sort);
  // Counts the pot label from the stored amount to a new total.
  void SetMoneyText(std::int64_t amount);
  virtual void Clear();
  void Back() override { Back(_alphaTime); }
  void Back(float time);
  // Places (isGiveMoney) or gathers one chip into a random spot of a band of the pot area.
  void CombineCoin(platform::Component* potChip, int xPosControl, int yPosControl, float xDensity, float yDensity,
                   bool isGiveMoney);
  // A uniform random value shaped by the chip curve.
  float TestRandom() const;

  // The face label of a slot; none without one.
  static platform::RichTextLabel* LabelOf(platform::SpriteRenderer* slot);
  // The ante's factor: 2 for antes of 20,000, 200,000 and 2,000,000, else 1.
  static std::int64_t Factor(std::int64_t ante);
  static std::int64_t Ante();

  // The pooled bet stack with `slots` chip slots.
  static platform::Template MakeTemplate(int slots);

 protected:
  std::int64_t money_ = 0;
  std::vector<bool> filled_;  // the slots the amount being shown filled
};

class Domino99_SideMoney : public Domino99_PotGold {
 public:
  bool isSideActive = false;
  int playUserCount = 0;
  std::int64_t myAllinMoney = 0;
  std::map<int, std::int64_t> betData;  // seat serial -> first-round plus current-round stake

  void Clear() override;
  void SetAllinMoney();
  // Sets the central pot label from a pot total while the own player is all-in.
  void SetMoneyFromBetting(std::int64_t amount);
};

class Domino99_ChipMove : public ResourceItemBase {
 public:
  Domino99_ChipMove() { id = "ChipMove"; }

  platform::Ref<platform::Transform> pos1, pos2;  // lower-left and upper-right of the pot area
  platform::Vector3 point;                        // centre of the spread
  float radius = 0;

  static Domino99_ChipMove* Find();

  platform::Vector3 GetPosToChip() const;
  void MoveCoin(Domino99_PotGold* obj, bool DisConnect);
};

namespace Domino99_UGUI {

class Betting : public Kelvane::IAction {
 public:
  // The bet kind's voice key by sex; none for a kind without a voice. Set
  // by the room's sound keys.
  static inline std::function<std::optional<std::string>(int btnIdx, bool isMale)> st_bettingKey;

  explicit Betting(const R_39_BETTING& data);

  platform::Routine ActionRoutine() override;
  std::string Log() override { return "Betting"; }
  std::optional<std::string> ID() override { return std::string("Betting"); }
  std::optional<std::vector<std::string>> CancelID() override { return std::nullopt; }
  TimeSequence GetAllTimeContainerList() override { return TimeSequence(); }

  int _serial = 0;
  int _roomIdx = -1;
  int _btnIdx = 0;
  bool _isDie = false;
  bool _isActiveSide = false;
  std::int64_t _money = 0;
  std::int64_t _gapMoney = 0;
  std::int64_t _betMoney = 0;
  std::int64_t _totalBetMoney = 0;
  std::int64_t _potMoney = 0;
};

class GiveUp : public Kelvane::IAction {
 public:
  platform::Routine ActionRoutine() override;
  std::string Log() override { return "GiveUp"; }
  std::optional<std::string> ID() override { return std::string("GiveUp"); }
  std::optional<std::vector<std::string>> CancelID() override { return std::nullopt; }
  TimeSequence GetAllTimeContainerList() override { return TimeSequence(); }
};

}  // namespace Domino99_UGUI

// A bet made (390210), played as Betting; a bettor without a seat is skipped.
class Domino99_Betting : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(DOMINO99_PK::R_39_BETTING); }
  void Func() override;
  static void Handle(const R_39_BETTING& pk);
};

void AddDomino99PotHandlers(platform::GameObject* on);

// The central pot "PotGold", the side money "SideGold" and the pot area.
void BuildDomino99Pots(TableScene& scene);
// The stack pool's size and slots.
inline constexpr int kPotStacks = 40;
inline constexpr int kPotSlots = 10;

}  // namespace Domino99
