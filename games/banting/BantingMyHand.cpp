#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "games/banting/BantingMyHand.h"
#include "games/banting/BantingCard.h"
#include "games/banting/BantingMessages.h"

void BantingMyHand::Start() {  }
void BantingMyHand::Update() {  }
platform::Vector3 BantingMyHand::GetCardPos(int index, bool bFor13) const { return {}; }
platform::Vector3 BantingMyHand::GetCardPos(const BantingCard* card, bool bFor13) const { return {}; }
int BantingMyHand::IndexOf(const BantingCard* card) const { return 0; }
void BantingMyHand::Select(BantingCard* card) {  }
void BantingMyHand::SelectCards(std::vector<BantingCard*> cards) {  }
platform::Routine BantingMyHand::SelectCardsRoutine(std::vector<BantingCard*> cards) { return {}; }
void BantingMyHand::Unselect() {  }
platform::Routine BantingMyHand::UnselectRoutine() { return {}; }
void BantingMyHand::ReleaseDrag(BantingCard* card) {  }
platform::Routine BantingMyHand::MoveCardToIndex(BantingCard* card, int index, bool bSound, bool bSetYPos, TimeContainer tc) { return {}; }
void BantingMyHand::SetCardIndexAndOrder(BantingCard* card, int idx, bool setSortingOrder) {  }
platform::Coroutine BantingMyHand::AlignCards() { return {}; }
platform::Routine BantingMyHand::cr_AlignCards() { return {}; }
platform::Routine BantingMyHand::SetCardPosRoutine(TimeContainer::Stack tcStack) { return {}; }
void BantingMyHand::Place() {  }
void BantingMyHand::Sort() {  }
void BantingMyHand::SortBySortType(int type) {  }
std::vector<BantingCard*> BantingMyHand::GetSortedCardListBySortType(int type) { return {}; }
platform::Routine BantingMyHand::SortCards(std::vector<BantingCard*> cList) { return {}; }
bool BantingMyHand::CheckICanSort() { return false; }
void BantingMyHand::SetBtns() {  }
void BantingMyHand::CreateJokboButtons() {  }
void BantingMyHand::SelectHighestPattern() {  }
Banting::E_PATTERN BantingMyHand::GetPattern(const std::vector<BantingCard*>& cards) { return {}; }
Banting::E_PATTERN BantingMyHand::GetPatternOfSelectedCards() { return {}; }
bool BantingMyHand::CheckSelectedPatIsHigherThanBoardPat() { return false; }
bool BantingMyHand::CheckICanPlaceCard() { return false; }
void BantingMyHand::ShowWarningMsg() {  }
platform::Routine BantingMyHand::OpenCards(const st41_OPENDATA& data, TimeContainer::Stack tcStackCardOpen,
                              TimeContainer::Stack tcStackCardDelay) { return {}; }
platform::Routine BantingMyHand::CloseCards(TimeContainer::Stack tcStackCardMove) { return {}; }
void BantingMyHand::EnableCardColliders(bool b) {  }
void BantingMyHand::Clear() {  }
std::vector<BantingCard*> BantingMyHand::SelectedCards() const { return {}; }
Banting::CardList BantingMyHand::Records(const std::vector<BantingCard*>& cards) { return {}; }
Banting::BantingHandRules BantingMyHand::Rules() const { static const int none = -1; return Banting::BantingHandRules(none); }
bool BantingMyHand::LastStackView(Banting::BantingStackView& view) const { return false; }
bool BantingMyHand::BoardFinished() const { return false; }
void BantingMyHand::TestSetCards(const std::vector<stCARD>& list) {  }
void BantingMyHand::TestSetCards_Straight() {  }
void BantingMyHand::TestSetCards_Flush() {  }
void BantingMyHand::TestSetCards_FullHouse() {  }
void BantingMyHand::TestSetCards_FourCard() {  }
void BantingMyHand::TestSetCards_StraightFlush() {  }
void BantingMyHand::TestSetCards_RoyalStraightFlush() {  }
void BantingMyHand::TestGetHighestPatternInMyHand() {  }
void BantingMyHand::TestClear() {  }
void BantingMyHand::EnableCardCollidersAndButtonsForTest() {  }
BantingMyHand* BantingMyHand::Build(platform::GameObject* parent) { return nullptr; }
platform::Routine BantingMyHand::WarningRoutine() { return {}; }
