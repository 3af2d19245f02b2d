/*
 * Looks up the scene's Hold'em parts by type at the moment of each call and passes the call on, so
 * nothing about them is kept here. The operations on the own cards go through the pad, which holds
 * both cards and the release callback. The hand's actions are built as shared objects and given to
 * the action player, which takes over their packets and lists. The popups go through the popup
 * manager.
 */
#include "games/holdem/HoldemParts.h"

#include "core/ActionPlayer.h"
#include "core/ResourceContainer.h"
#include "games/holdem/HoldemBuyIn.h"
#include "games/holdem/HoldemCard.h"
#include "games/holdem/HoldemDeal.h"
#include "games/holdem/HoldemMyCard.h"
#include "games/holdem/HoldemTurn.h"
#include "table/GamePopupManager.h"

namespace Holdem_UGUI {

namespace {
HoldemMyCard* MyCard() { return ResourceContainer::Get<HoldemMyCard>(); }
}  // namespace

void HoldemParts::ReleaseMyCard(bool sendOpen) {
  if (HoldemMyCard* mine = MyCard()) mine->Release(sendOpen);
}

void HoldemParts::MyCardBackParent() {
  // One test of the second card covers both a missing pad and a pad that has not been dealt its
  // cards.
  HoldemMyCard* mine = MyCard();
  HoldemCard* second = mine ? mine->card2.get() : nullptr;
  if (!second) return;
  second->SetSortingLayer("World");
  second->SetOrderInLayer(31);
  second->BackParent();
}

void HoldemParts::SetMyCardOnRelease(std::function<void()> onRelease) {
  // Replaces the callback set before. Without a pad the new one is dropped and does not run.
  if (HoldemMyCard* mine = MyCard()) mine->onRelease = std::move(onRelease);
}

void HoldemParts::SetMyCardPadActive(bool active) {
  if (HoldemMyCard* mine = MyCard()) mine->gameObject()->SetActive(active);
}

void HoldemParts::HideTimer() {
  if (auto* timer = ResourceContainer::Get<HoldemTimer>()) timer->Hide();
}

void HoldemParts::ClearComCards() { Holdem_UGUI::ComCardOpen::comCards.clear(); }

void HoldemParts::BlindBet(std::shared_ptr<R_38_BLINDBET> pk) {
  // The namespace has to be written out: inside this struct the plain name finds the member
  // function, not the action type of the same name. The same holds for the calls below.
  Kelvane::ActionPlayer::Play(std::make_shared<Holdem_UGUI::BlindBet>(std::move(pk)));
}

void HoldemParts::Divide(std::shared_ptr<R_38_DIVIDE> pk, std::vector<int> serials, float moveTime, float delay,
                         float checkTime, std::optional<stCARD> first, std::optional<stCARD> second) {
  Kelvane::ActionPlayer::Play(std::make_shared<Holdem_UGUI::Divide>(std::move(pk), std::move(serials), moveTime, delay,
                                                                    checkTime, first, second));
}

void HoldemParts::CurrentTurn(int roomIdx, float seconds) {
  Kelvane::ActionPlayer::Play(std::make_shared<Holdem_UGUI::CurrentTurn>(roomIdx, seconds));
}

void HoldemParts::Betting(std::shared_ptr<R_38_BETTING> pk) {
  Kelvane::ActionPlayer::Play(std::make_shared<Holdem_UGUI::Betting>(std::move(pk)));
}

void HoldemParts::OpenCard(std::shared_ptr<R_38_CARDOPEN> pk) {
  Kelvane::ActionPlayer::Play(std::make_shared<Holdem_UGUI::OpenCard>(std::move(pk)));
}

void HoldemParts::ComCardOpen(std::vector<stCARD> cards, float openTime, int delay) {
  // The whole-number delay is turned into a float here because make_shared passes on the types it
  // is given.
  Kelvane::ActionPlayer::Play(
      std::make_shared<Holdem_UGUI::ComCardOpen>(std::move(cards), openTime, static_cast<float>(delay)));
}

void HoldemParts::OpenBuyinInfo(const R_38_BUYININFO& pk) {
  if (GamePopupManager::Instance()) GamePopupManager::Open<HoldemBuyinInfo, R_38_BUYININFO>(pk, true);
}

void HoldemParts::OpenAutoPopup(const R_38_AUTOINFO& pk) {
  if (GamePopupManager::Instance()) GamePopupManager::Open<HoldemAutoPopup, R_38_AUTOINFO>(pk, true);
}

void HoldemParts::CloseAutoPopup() { GamePopupManager::Close<HoldemAutoPopup>(); }

}  // namespace Holdem_UGUI
