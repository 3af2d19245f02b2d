#include "games/banting/BantingBoard.h"

#include "platform/ui/Camera.h"
#include "platform/ui/RectTransform.h"

void BantingCardStack::Awake() {}
void BantingCardStack::SetCardStack(const Banting::CardStackData& info) {
  cardList = info.cardList;
  pattern = static_cast<Banting::E_PATTERN>(info.pattern);
  regAni = static_cast<Banting::E_REGANI>(info.aniIdx);
  playerIdx = info.playerIdx;
}
void BantingCardStack::Back() {}
void BantingCardStack::Clear() {}
int BantingCardStack::Depth() const { return 0; }
platform::Vector3 BantingCardStack::PushOffset(const BantingCard*) const { return {}; }
platform::Routine BantingCardStack::PushedByNewStack(TimeContainer::Stack) { co_return; }
void BantingCardStack::PushedByNewStack_Instant() {}
platform::Routine BantingCardStack::ClearWithAlpha(TimeContainer::Stack) { co_return; }
platform::Template BantingCardStack::MakeTemplate() {
  return platform::Template("BantingCardStack", [](platform::Transform* parent) {
    auto* root = platform::GameObject::Create("BantingCardStack", parent);
    root->AddComponent<BantingCardStack>();
    return root;
  });
}

platform::Routine BantingBoard::Reg(BantingCardStack*, TimeContainer::Stack, TimeContainer::Stack,
                                    TimeContainer::Stack, TimeContainer::Stack, TimeContainer::Stack,
                                    TimeContainer::Stack, TimeContainer::Stack) {
  co_return;
}
platform::Routine BantingBoard::RegCard(BantingCard*, platform::Vector3, platform::Vector3, platform::Vector3,
                                        Banting::E_PATTERN, Banting::E_REGANI, int, bool, TimeContainer::Stack,
                                        TimeContainer::Stack, TimeContainer::Stack, TimeContainer::Stack,
                                        TimeContainer::Stack, TimeContainer::Stack) {
  co_return;
}
platform::Vector3 BantingBoard::GetRegMidPos(platform::Vector3 curPos, int, int, int) { return curPos; }
platform::Vector3 BantingBoard::GetRegEndPosAndRot(platform::Vector3& pos, platform::Vector3& rot, int, int) {
  pos = {};
  rot = {};
  return pos;
}
platform::Routine BantingBoard::CardEff(BantingCard*, Banting::E_PATTERN, Banting::E_REGANI, bool,
                                        TimeContainer::Stack, TimeContainer) {
  co_return;
}
platform::Routine BantingBoard::LastCardEffRoutine(platform::SpriteRenderer*, TimeContainer::Stack) { co_return; }
platform::Routine BantingBoard::MovePreviousCardStacks() { co_return; }
void BantingBoard::PlayEarthquakeAnim() {}
BantingCardStack* BantingBoard::GetLastCardStack() const {
  return cardStackList.empty() ? nullptr : cardStackList.back();
}
void BantingBoard::Reg_Instant(BantingCardStack*) {}
void BantingBoard::MovePreviousCardStacks_Instant() {}
void BantingBoard::Clear() {}
platform::Routine BantingBoard::ClearWithAlpha(TimeContainer::Stack) { co_return; }
int BantingBoard::EffectLevel(Banting::E_PATTERN, Banting::E_REGANI) { return -1; }
const char* BantingBoard::EffectSound(int) { return ""; }
float BantingBoard::EffectScale(int) { return 1; }
void BantingBoard::TestRegCard(int, int) {}
void BantingBoard::TestRegCards(const st41_REGCARD&) {}
void BantingBoard::TestRegCards_Straight() {}
void BantingBoard::TestRegCards_Flush() {}
void BantingBoard::TestRegCards_FullHouse() {}
void BantingBoard::TestRegCards_StraightFlush() {}
void BantingBoard::TestRegCards_RoyalStraightFlush() {}
void BantingBoard::TestRegCards_DS() {}
BantingBoard* BantingBoard::Build(platform::GameObject* parent) {
  auto* go = platform::GameObject::Create("BantingBoard", parent);
  auto* board = go->AddComponent<BantingBoard>();
  board->id = "BantingBoard";
  board->cardStackTrans = platform::GameObject::Create("CardStacks", go)->transform();
  return board;
}
void BantingBoard::PushNewStack(BantingCardStack* cardStack) { cardStackList.push_back(cardStack); }

void BantingBG::Update() {}
BantingBG* BantingBG::Build(platform::GameObject* parent, platform::RectTransform* rect) {
  auto* go = platform::GameObject::Create("BantingBG", parent);
  auto* bg = go->AddComponent<BantingBG>();
  bg->canvasRect = rect;
  return bg;
}
