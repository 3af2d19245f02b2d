/*
 * Shows a hand badge for an announced card count. ViewCard stores the count and the shake time and
 * starts the clip; the clip's events come back through the messages registered in Awake. The
 * StartCardShake message runs a coroutine that shows the counted cards, wobbles them and hides
 * cards and hand at its end. count and time carry the announcement over to that later shake, so
 * they are set before the clip starts.
 */
#include "games/banting/BantingViewCard.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"
#include "platform/media/KeyframeAnimation.h"
#include "platform/ui/Camera.h"
#include "table/TableSupport.h"

namespace {

constexpr float kPi = 3.14159265358979f;
// The clip's lead-in before the shake starts.
constexpr float kLeadIn = 0.3f;
constexpr int kCardSprites = 3;

// Switches the whole object, not just its renderer. A null renderer is skipped, so a lost
// reference costs only that one picture.
void Show(platform::SpriteRenderer* s, bool shown) {
  if (s) s->gameObject()->SetActive(shown);
}

}  // namespace

void BantingViewCard::Awake() {
  RegisterMessage("HandSprite", [this](const platform::Value& arg) { HandSprite(arg.value_or(0)); });
  RegisterMessage("StartCardShake", std::function<void()>([this] { StartCardShake(); }));
}

void BantingViewCard::ViewCard(int c, float t) {
  table::PlayEffect("E_VEIWCARD", 1.0f);
  count = c;
  // The shake gets what the lead-in leaves: 1.5 s gives 1.2 s. With 0.3 s or less nothing is left,
  // and RotateCards then finishes in one step.
  time = t - kLeadIn;
  if (!cards.empty()) Show(cards.front().get(), true);
  Show(hand.get(), true);
  if (platform::Animation* a = anim.get()) {
    // A new announcement plays the clip from its start.
    a->Stop("ViewCnt");
    a->Rewind("ViewCnt");
    a->Play("ViewCnt");
  }
}

void BantingViewCard::HandSprite(int idx) {
  // Refused before the cast, which would turn -1 into a huge index. The two picture lists are
  // checked separately below, so one being shorter does not hold back the other.
  if (idx < 0) return;
  const auto i = static_cast<std::size_t>(idx);
  if (!cards.empty() && i < cardSprites.size())
    if (platform::SpriteRenderer* first = cards.front().get()) first->sprite = cardSprites[i];
  if (i < handSprites.size())
    if (platform::SpriteRenderer* h = hand.get()) h->sprite = handSprites[i];
}

void BantingViewCard::StartCardShake() {
  if (shake_.running()) {
    // The cards of a shake cut short go before the new count shows.
    StopCoroutine(shake_);
    for (const auto& card : cards) Show(card.get(), false);
  }
  // The handle lets the next start find and stop this shake, so two never turn the same cards at
  // once.
  shake_ = StartCoroutine(RotateCards());
}

platform::Routine BantingViewCard::RotateCards() {
  // Taken once for the whole run, so the cards shown are the ones hidden at the end even if count
  // changes meanwhile. With three cards, a count of 13 shows 3 and a negative one shows none.
  const int shown = std::clamp(count, 0, static_cast<int>(cards.size()));
  for (int i = 0; i < shown; ++i) Show(cards[static_cast<std::size_t>(i)].get(), true);
  TimeContainer tc("ViewCard", time, false);
  while (tc->t < 1) {
    // t runs as a fraction of the shake: with time 1.2, a frame of 0.03 s adds 0.025.
    tc->t += time > 0 ? platform::Time::deltaTime() / time : 1.0f;
    // An overshoot is cut to 1, where the sine is back at zero, so the last step adds practically
    // no turn.
    const float t = std::min(tc->t, 1.0f);
    // Two full wobbles over the time, each frame's turn added to the last.
    const float degrees = -0.5f * std::sin(t * 4 * kPi);
    for (int i = 0; i < shown; ++i)
      if (platform::SpriteRenderer* card = cards[static_cast<std::size_t>(i)].get())
        card->transform()->Rotate({0, 0, degrees});
    // Leaves before waiting again, so the badge is hidden in the same frame that reaches the end.
    if (tc->t >= 1) break;
    co_await platform::NextFrame{};
  }
  tc.Complete();
  for (int i = 0; i < shown; ++i) Show(cards[static_cast<std::size_t>(i)].get(), false);
  Show(hand.get(), false);
}

BantingViewCard* BantingViewCard::Build(platform::GameObject* parent) {
  platform::GameObject* go = platform::GameObject::Create("ViewCard", parent);
  auto sprite = [](const std::string& name, platform::GameObject* under, platform::Vector3 at, int order) {
    platform::GameObject* o = platform::GameObject::Create(name, under);
    o->transform()->SetLocalPosition(at);
    auto* s = o->AddComponent<platform::SpriteRenderer>();
    s->drawMode = platform::SpriteDrawMode::Sliced;
    s->size = {2.4f, 3.4f};
    s->sortingLayerName = "GameUI";
    s->sortingOrder = order;
    o->SetActive(false);
    return s;
  };
  auto* badge = go->AddComponent<BantingViewCard>();
  for (int i = 0; i < kCardSprites; ++i) {
    // The centres lie at x = -1.2, 0 and 1.2 with orders 31 to 33, below the hand's 35, so the
    // hand is drawn over the cards.
    auto* card = sprite("Card" + std::to_string(i), go, {static_cast<float>(i - 1) * 1.2f, 1.0f, 0}, 31 + i);
    card->sprite = "53";
    badge->cards.emplace_back(card);
  }
  platform::SpriteRenderer* h = sprite("Hand", go, {0, -0.8f, 0}, 35);
  h->size = {3.6f, 3.0f};
  h->sprite = "banting_viewcard_hand_0";
  badge->hand = h;
  for (int i = 0; i < kCardSprites; ++i) {
    badge->cardSprites.push_back("53");
    badge->handSprites.push_back("banting_viewcard_hand_" + std::to_string(i));
  }
  auto* animation = go->AddComponent<platform::Animation>();
  animation->AddClip("ViewCnt");
  animation->clip = "ViewCnt";
  badge->anim = animation;
  return badge;
}
