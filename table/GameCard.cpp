/*
 * Picks the picture for a card and animates the pooled sprites that show it. The manager holds the
 * face names, and a GameCard asks it for a picture each time its stored record is drawn, so a
 * switched special face appears at the next drawing and not before. A flip stores the new record
 * first and swaps the picture once past the half. Back and AlphaBack fade the card and hand it to
 * the pool, and Clear restores colours and sorting for the next use.
 */
#include "table/GameCard.h"

#include <stdexcept>

#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/ui/Camera.h"
#include "shell/tween/CC.h"
#include "table/GameUtils.h"

namespace {

constexpr float kBackFade = 0.3f;
constexpr float kBelowFade = 0.25f;

}  // namespace

void GameCardManager::FillDefaultFaces() {
  defaultCardImage.clear();
  for (int i = 1; i <= 52; ++i) defaultCardImage.push_back(std::to_string(i));
  back = "53";
}

// Indexes the special faces by card index. Of two entries with the same imageNumber the later one
// wins, and null entries are skipped, so a lookup can dereference what it finds. Entries added to
// specialCardImage afterwards are not found until this runs again.
void GameCardManager::Awake() {
  m_specialMem.clear();
  for (const auto& info : specialCardImage)
    if (info) m_specialMem.insert_or_assign(info->imageNumber, info);
}

const std::string& GameCardManager::GetCardImage(const stCARD& card) const {
  if (card.nNO == 0 || (card.nNO == 53 && card.nTYPE == 53)) return back;
  const int idx = GameUtils::ConvertCardIdx(card);
  // The range is checked here because the index overload would quietly answer with the back for an
  // index past the faces. Suit 3, number 5 gives (3 - 1) x 13 + 5 = 31, stored at position 30.
  if (idx < 1 || idx > static_cast<int>(defaultCardImage.size()))
    throw std::out_of_range("GameCardManager: no face for the card " + std::to_string(card.nNO) + "/" +
                            std::to_string(card.nTYPE));
  return GetCardImage(idx);
}

const std::string& GameCardManager::GetCardImage(int cardIdx) const {
  if (cardIdx == -1 || cardIdx > static_cast<int>(defaultCardImage.size())) return back;
  if (cardIdx < 1) throw std::out_of_range("GameCardManager: no face for the card index " + std::to_string(cardIdx));
  if (auto it = m_specialMem.find(cardIdx); it != m_specialMem.end() && it->second->currentUse)
    return it->second->sprite;
  return defaultCardImage[static_cast<std::size_t>(cardIdx - 1)];
}

void GameCard::Awake() {
  RegisterMessage("OnPop", [this](const platform::Value& v) {
    if (v.is<stCARD>()) OnPop(v.as<stCARD>());
  });
  RegisterMessage("Clear", [this] { Clear(); });
}

int GameCard::CardIdx() const { return GameUtils::ConvertCardIdx(_cardInfo); }

void GameCard::SetCardIdx(const stCARD& card) {
  _cardInfo = card;
  ShowFace();
}

void GameCard::ShowFace() {
  platform::SpriteRenderer* sprite = render.get();
  GameCardManager* faces = GameCardManager::Instance();
  if (sprite && faces) sprite->sprite = faces->GetCardImage(_cardInfo);
}

void GameCard::SetOrderInLayer(int order) {
  if (platform::SpriteRenderer* sprite = render.get()) sprite->sortingOrder = order;
}

void GameCard::SetSortingLayer(const std::string& name) {
  if (platform::SpriteRenderer* sprite = render.get()) sprite->sortingLayerName = name;
}

platform::Coroutine GameCard::FlipY(const stCARD& card, TimeContainer tc, TweenCurve curve,
                                    std::function<void()> callback) {
  if (!curve) curve = TweenCurve(CommonCurve::EaseIO());
  return StartCoroutine(FlipRoutine(card, std::move(tc), std::move(curve), std::move(callback)));
}

// Takes its arguments by value because it runs on over later frames, when the caller's card may be
// gone. CardIdx already answers for the new card while the old picture still shows.
platform::Routine GameCard::FlipRoutine(stCARD card, TimeContainer tc, TweenCurve curve,
                                        std::function<void()> callback) {
  _cardInfo = card;
  if (!tc) tc = TimeContainer(0.0f);
  bool switched = false;
  while (true) {
    // A time of zero or less adds 1 and ends the turn at once. With 0.4 s and frames of 0.1 s, t
    // goes from 0 through 0.25, 0.5 and 0.75 to 1; the picture changes at 0.75, since 0.5 is not
    // past the half.
    tc->t += tc->time > 0 ? platform::Time::deltaTime() / tc->time : 1.0f;
    if (tc->t >= 1) break;
    const float c = curve.Evaluate(platform::Mathf::Clamp01(tc->t));
    transform()->SetLocalEulerAngles({0, 180.0f * (1.0f - c), 0});
    if (!switched && tc->t > 0.5f) {
      ShowFace();
      switched = true;
    }
    co_await platform::NextFrame{};
  }
  transform()->SetLocalEulerAngles({0, 0, 0});
  // A short turn or a slow frame can jump from below the half straight to the end, and then the
  // loop never changed the picture.
  if (!switched) ShowFace();
  tc.Complete();
  if (callback) callback();
}

platform::Coroutine GameCard::MoveAndFlip(const stCARD& card, platform::Vector3 pos, TimeContainer move,
                                          TimeContainer flip) {
  return StartCoroutine(MoveAndFlipRoutine(card, pos, std::move(move), std::move(flip)));
}

platform::Routine GameCard::MoveAndFlipRoutine(stCARD card, platform::Vector3 pos, TimeContainer move,
                                               TimeContainer flip) {
  co_await CC::Move(this, pos, std::move(move));
  // For number 53 the turn is skipped, so the record and picture stay as they were before the
  // slide.
  if (card.nNO != 53) co_await FlipRoutine(card, std::move(flip), TweenCurve(CommonCurve::EaseIO()), {});
}

void GameCard::Back() {
  if (!gameObject()->activeInHierarchy()) {
    ResourcePool::Push(this);
    return;
  }
  StartCoroutine(BackRoutine(0, kBackFade, false));
}

void GameCard::AlphaBack(float time) {
  if (!gameObject()->activeInHierarchy()) {
    ResourcePool::Push(this);
    return;
  }
  StartCoroutine(BackRoutine(kBelowFade, time, true));
}

platform::Routine GameCard::BackRoutine(float belowTime, float time, bool below) {
  if (below) {
    std::vector<platform::Coroutine> fades;
    // The card's own renderer is left out because it fades afterwards, over its own time.
    // AlphaBack(0.5) thus takes 0.25 + 0.5 = 0.75 s before the card returns to the pool.
    for (platform::SpriteRenderer* s : gameObject()->GetComponentsInChildren<platform::SpriteRenderer>(true))
      if (s != render.get()) fades.push_back(CC::AlphaTween(s, 0.0f, TimeContainer(belowTime)));
    co_await platform::WaitForSeconds{belowTime};
  }
  if (platform::SpriteRenderer* sprite = render.get()) co_await CC::AlphaTween(sprite, 0.0f, TimeContainer(time));
  ResourcePool::Push(this);
}

// Undoes the fade, so that the pooled card is visible when it is used again. The record is not
// reset.
void GameCard::Clear() {
  if (platform::SpriteRenderer* s = select.get()) s->color = platform::Color::clear();
  if (platform::SpriteRenderer* sprite = render.get()) {
    sprite->color = platform::Color::white();
    sprite->sortingLayerName = "World";
    sprite->sortingOrder = 0;
  }
}

void GameCard::TestFlip(float time) {
  FlipY(GameCardUtils::Make(platform::Random::Range(1, 14), platform::Random::Range(1, 5)), TimeContainer(time));
}

void GameCard::TestSetupBack() { SetCardIdx(GameCardUtils::BackCard()); }

platform::Template GameCard::MakeTemplate() {
  return platform::Template("GameCard", [](platform::Transform* parent) {
    auto* root = platform::GameObject::Create("GameCard", parent);
    auto* sprite = root->AddComponent<platform::SpriteRenderer>();
    sprite->sortingLayerName = "World";
    auto* card = root->AddComponent<GameCard>();
    card->render = sprite;
    auto* select = platform::GameObject::Create("Select", root)->AddComponent<platform::SpriteRenderer>();
    select->color = platform::Color::clear();
    select->sortingLayerName = "World";
    card->select = select;
    return root;
  });
}

std::string GameCardUtils::ToCardString(const stCARD& card) {
  // Number 53 gives the back text with any suit, while GetCardImage wants suit 53 as well.
  if (card.nNO == 53 || card.nNO == 0) return "[Back]";
  auto suit = m_cardTypeString.find(card.nTYPE);
  if (suit == m_cardTypeString.end() || card.nNO < 1 || card.nNO > 13)
    throw std::out_of_range("GameCardUtils: no text for the card " + std::to_string(card.nNO) + "/" +
                            std::to_string(card.nTYPE));
  auto letter = m_cardNumberToString.find(card.nNO);
  return "[" + suit->second + (letter != m_cardNumberToString.end() ? letter->second : std::to_string(card.nNO)) + "]";
}

// A comma follows each card, the last one too: a highlighted suit 3, number 12 and a plain suit 4,
// number 10 give "List<stCARD>(){[HQ]!,[S10],}" with the default tables.
std::string GameCardUtils::ToCardString(const std::vector<stCARD>& cards) {
  std::string out = "List<stCARD>(){";
  for (const stCARD& c : cards) {
    out += ToCardString(c);
    if (c.nHIGHLIGHT == 1) out += "!";
    out += ",";
  }
  return out + "}";
}
