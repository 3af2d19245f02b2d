/*
 * Free functions without state of their own, standing between table code and the profile record,
 * sound manager, resource registry and scene objects. Most of them absorb a missing partner: no
 * profile gives an empty nick and sex 0, no sound manager skips the clip, and a null component is
 * ignored. Text is measured and cut as UTF-32, so counts are characters and not bytes.
 */
#include "table/TableSupport.h"

#include "core/NumberUtil.h"
#include "core/ResourceContainer.h"
#include "core/Utf.h"
#include "core/cGlobalInfos.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RichText.h"
#include "shell/sound/Sound.h"
#include "wire/lobby/ProfileMessages.h"

namespace table {

const std::string& OwnNick() {
  // Static because a reference is returned; a local string would dangle after the call.
  static const std::string none;
  const auto& info = cGlobalInfos::GetMainMyInfo();
  return info ? info->szNICK : none;
}

int OwnSex() {
  const auto& info = cGlobalInfos::GetMainMyInfo();
  return info ? info->nSEX : 0;
}

// Without a profile OwnNick is empty, so an empty nick would otherwise match it.
bool IsOwnNick(const std::string& nick) { return !nick.empty() && nick == OwnNick(); }

void PlayEffect(const std::string& key, float volume) {
  if (Sound* sound = Sound::Instance()) sound->EffPlay(key, volume);
}

void PlayVoice(const std::string& key, float volume) {
  if (Sound* sound = Sound::Instance()) sound->VoicePlay(key, volume);
}

std::string FirstCodePoints(const std::string& text, std::size_t count) {
  std::u32string points = utf::ToUtf32(text);
  // Short texts return unchanged; five three-byte characters cut to 2 keep 6 bytes.
  if (points.size() <= count) return text;
  points.resize(count);
  return utf::FromUtf32(points);
}

std::size_t CodePointCount(const std::string& text) { return utf::ToUtf32(text).size(); }

std::string ShortMoney(std::int64_t value, bool removeZero, bool plusSign) {
  return NumberUtil::ToStringWithKMB(value, false, 3, removeZero, plusSign);
}

void Show(platform::Component* c, bool shown) {
  if (c) c->gameObject()->SetActive(shown);
}

bool Shown(const platform::Component* c) { return c && c->gameObject()->activeSelf(); }

void ShowLabel(platform::Text* label, bool shown) {
  if (!label) return;
  label->gameObject()->SetActive(shown);
  // Alpha follows the active flag, so a label hidden earlier at alpha 0 is visible when shown
  // again.
  label->SetAlpha(shown ? 1.0f : 0.0f);
}

platform::GameObject* RegisteredObject(const std::string& id) {
  if (!ResourceContainer::Instance()) return nullptr;
  const auto* table = ResourceContainer::GetAllByID(id);
  if (!table) return nullptr;
  // The first entry that is an object or a component wins; a null ref fails both casts and is
  // passed over.
  for (const auto& [type, ref] : *table) {
    platform::Object* o = ref.get();
    if (auto* go = dynamic_cast<platform::GameObject*>(o)) return go;
    if (auto* c = dynamic_cast<platform::Component*>(o)) return c->gameObject();
  }
  return nullptr;
}

platform::GameObject* ParentObject(platform::Transform* parent) { return parent ? parent->gameObject() : nullptr; }

platform::SpriteRenderer* WorldSprite(platform::GameObject* parent, const std::string& name,
                                      const std::string& sprite, const std::string& layer, int order,
                                      std::optional<platform::Vector2> size) {
  auto* go = platform::GameObject::Create(name, parent);
  auto* s = go->AddComponent<platform::SpriteRenderer>();
  s->sprite = sprite;
  s->sortingLayerName = layer;
  s->sortingOrder = order;
  if (size) {
    s->drawMode = platform::SpriteDrawMode::Sliced;
    s->size = *size;
  }
  return s;
}

}  // namespace table
