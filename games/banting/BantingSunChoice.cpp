#include "games/banting/BantingSunChoice.h"

#include "platform/engine/GameObject.h"

void BantingSunChoiceCard::OnPointerDown(platform::PointerEventData&) { OnSelect(); }
void BantingSunChoiceCard::OnSelect() {}
void BantingSunChoiceCard::Open(int, const stCARD&) {}
void BantingSunChoiceCard::SetWin() {}
void BantingSunChoiceCard::SetLose() {}
void BantingSunChoiceCard::SetCard(const stCARD& cardInfo) { info = cardInfo; }
void BantingSunChoiceCard::Clear() {}
platform::Routine BantingSunChoiceCard::CardOpen(int, stCARD, TimeContainer, TimeContainer) { co_return; }

bool BantingSunChoiceCardUtil::Compare(const BantingSunChoiceCard* card1, const BantingSunChoiceCard* card2) {
  if (!card1 || !card2 || !card1->info || !card2->info) return true;
  if (card1->info->nNO != card2->info->nNO) return card1->info->nNO > card2->info->nNO;
  return card1->info->nTYPE > card2->info->nTYPE;
}

void BantingSunChoice::Show(TimeContainer, TimeContainer::Stack) {}
void BantingSunChoice::ChoiceCardSelect(const R_41_CHOICE_CARD&) {}
void BantingSunChoice::Clear() {}
void BantingSunChoice::Hide() {}
void BantingSunChoice::Reveal(TimeContainer::Stack) {}

BantingSunChoice* BantingSunChoice::Build(platform::GameObject* parent) {
  auto* go = platform::GameObject::Create("BantingSunChoice", parent);
  auto* row = go->AddComponent<BantingSunChoice>();
  row->id = kId;
  return row;
}
