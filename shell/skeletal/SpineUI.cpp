/*
 * Runs the skeletal parts of UI screens through SpineUtil and the frame loop. A one-shot effect
 * goes round in a circle: PlayEffect takes it out of the cache, a coroutine waits for its
 * animation to complete, then puts it back. The button holds a charge that one coroutine refills
 * each frame and UseTime drains. The background refits itself when the canvas or screen changes,
 * and the data asset converts between its map and a serialized list.
 */
#include "shell/skeletal/SpineUI.h"

#include "platform/engine/Chain.h"
#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"
#include "shell/skeletal/SpineUtil.h"

using namespace platform;

void EffectManager::Start() {
  m_effectDic.clear();
  for (const EffectSet& set : effectList)
    if (!m_effectDic.emplace(set.id, std::make_pair(set.material, set.spine)).second)
      throw std::invalid_argument("[EffectManager] effect listed twice: " + set.id);
}

SkeletonGraphic* EffectManager::PlayEffect(const std::string& id, Vector3 worldPosition, float scale) {
  SkeletonGraphic* graphic = nullptr;
  // The first finished graphic of the id; destroyed ones are dropped on the way.
  for (auto it = m_cachedEffect.begin(); it != m_cachedEffect.end() && !graphic;) {
    if (it->first != id) {
      ++it;
      continue;
    }
    graphic = it->second.get();
    // Leaving the cache while it plays keeps a graphic from being handed out twice, so two
    // overlapping calls with one id get two graphics.
    it = m_cachedEffect.erase(it);
  }
  if (!graphic) {
    auto found = m_effectDic.find(id);
    if (found == m_effectDic.end()) throw std::out_of_range("[EffectManager] no effect " + id);
    GameObject* go = GameObject::Create(id + " effect");
    go->AddComponent<RectTransform>();
    graphic = go->AddComponent<SkeletonGraphic>();
    graphic->skeletonDataAsset = found->second.second;
    graphic->material = found->second.first;
    graphic->Initialize(true);
    go->transform()->SetParent(transform(), false);
    go->transform()->SetLocalScale({1, 1, 1});
  }
  // Done for reused graphics too, which still carry the place and scale of their last play.
  graphic->transform()->SetPosition(worldPosition);
  graphic->transform()->SetLocalScale({scale, scale, scale});
  StartCoroutine(PlayAndCache(id, graphic));
  return graphic;
}

// The id is taken by value because the coroutine outlives the caller's string.
Routine EffectManager::PlayAndCache(std::string id, SkeletonGraphic* graphic) {
  Ref<SkeletonGraphic> g(graphic);
  co_await SpineUtil::Play(graphic, "animation", false, 0);
  // The graphic may have been destroyed during the wait; the Ref then tests false and nothing is
  // cached.
  if (g) m_cachedEffect.emplace_back(id, g);
}

SkeletonAnimation* SpineAnimationHandler::Spine() {
  if (!m_spine) m_spine = GetComponent<SkeletonAnimation>();
  return m_spine.get();
}

void SpineAnimationHandler::Start() {
  if (useCoolTime) StartCoroutine(Charge());
}

Routine SpineAnimationHandler::Charge() {
  while (useCoolTime) {
    m_timer = std::min(maxTime, m_timer + Time::deltaTime());
    co_await NextFrame{};
  }
}

void SpineAnimationHandler::SetIdle() { SpineUtil::Play(Spine(), "idle", true, 0); }
void SpineAnimationHandler::SetAnimation() { SpineUtil::Play(Spine(), "animation", true, 0); }
void SpineAnimationHandler::SetNormal() { SpineUtil::Play(Spine(), "normal", true, 0); }

// Works on track 1, so whatever SetIdle, SetAnimation or SetNormal put on track 0 is not replaced.
void SpineAnimationHandler::Click() {
  SkeletonAnimation* s = Spine();
  if (!s) return;
  s->AnimationState().ClearTrack(1);
  s->AnimationState().SetAnimation(1, "click", false);
  s->AnimationState().AddAnimation(1, "idle", true, 0);
}

// With a charge of 2.5, uses leave 1.5 and 0.5 and succeed; the third reaches -0.5, is refused and
// starts the block. Calls during the block return before the subtraction, so they cost no charge.
bool SpineAnimationHandler::UseTime() {
  if (!useCoolTime) return true;
  if (m_block) return false;
  m_timer -= 1;
  if (m_timer >= 0) return true;
  m_block = true;
  StartChain(this).Wait(maxTime).Call([this] { m_block = false; });
  return false;
}

void SpineBgUpdaterUGUI::Start() {
  if (Canvas* canvas = GetComponentInParent<Canvas>(true)) {
    if (Canvas* root = canvas->rootCanvas()) canvas = root;
    _canvasRect = dynamic_cast<RectTransform*>(canvas->transform());
  }
}

void SpineBgUpdaterUGUI::Update() {
  RectTransform* canvas = _canvasRect.get();
  if (!canvas || defaultHeight == 0) return;
  float k = scale * canvas->rect().height / defaultHeight;
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  // Screens wider than baseRatio get extra scale to cover the added width: at 2400 x 1000 the
  // ratio is 2.4, so k grows by 2.4 / 2.2222, about 1.08.
  if (h > 0 && w / h > baseRatio) k *= (w / h) / baseRatio;
  const Vector3 next{k, k, k};
  if (!(next == m_currentValue)) {
    m_currentValue = next;
    transform()->SetLocalScale(next);
  }
}

std::shared_ptr<SkeletonDataAsset> SpineItemObj::GetValue(const std::string& id) const {
  auto it = m_dic.find(id);
  if (it == m_dic.end()) throw std::out_of_range("해당하는 id가 없습니다. id : " + id);
  return it->second;
}

void SpineItemObj::OnBeforeSerialize() {
  list.clear();
  for (const auto& [id, data] : m_dic) list.emplace_back(id, data);
}

void SpineItemObj::OnAfterDeserialize() {
  m_dic.clear();
  int n = 1;
  // The leading :: picks the row struct of SpineUI.h; the bare name would clash with
  // platform::SkeletonData.
  for (const ::SkeletonData& entry : list) {
    if (!m_dic.count(entry.id)) m_dic.emplace(entry.id, entry.data);
    else m_dic.emplace("Dummy Data_" + std::to_string(n++), entry.data);
  }
}
