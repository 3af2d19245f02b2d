#pragma once
// Small helpers every table part shares: the own player from the lobby
// profile, sound by key, short money texts and text cutting on code points.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Math.h"

namespace platform {
class Component;
class GameObject;
class SpriteRenderer;
class Text;
class Transform;
}

namespace table {

// The own nickname and sex (0 male) from the main server's profile record;
// empty and 0 when there is none.
const std::string& OwnNick();
int OwnSex();
// The nickname is the own one (never true for an empty nickname).
bool IsOwnNick(const std::string& nick);

// Effect and voice clips of the scene's sound manager, when it has one.
void PlayEffect(const std::string& key, float volume = 1.0f);
void PlayVoice(const std::string& key, float volume = 1.0f);

// The first `count` code points of a UTF-8 text (never cut inside a sequence).
std::string FirstCodePoints(const std::string& text, std::size_t count);
std::size_t CodePointCount(const std::string& text);

// The seat views' short money text (ToStringWithKMB, three digits, not rounded down).
std::string ShortMoney(std::int64_t value, bool removeZero, bool plusSign);

// The object registered under an id in the scene's registry: a registered
// object, or the object of a registered component; none without either.
platform::GameObject* RegisteredObject(const std::string& id);

// The object a template builds under: the parent's object, or none (a root).
platform::GameObject* ParentObject(platform::Transform* parent);

// Shows or hides a component's object (none: nothing).
void Show(platform::Component* c, bool shown);
// A component whose own object is active.
bool Shown(const platform::Component* c);

// Shows a label at full alpha, or hides it at alpha 0 (none: nothing).
void ShowLabel(platform::Text* label, bool shown);

// A new object under parent with a sprite drawn at `order` on `layer`; with a
// size, the sprite is drawn sliced at that size.
platform::SpriteRenderer* WorldSprite(platform::GameObject* parent, const std::string& name,
                                      const std::string& sprite, const std::string& layer, int order,
                                      std::optional<platform::Vector2> size = std::nullopt);

}  // namespace table
