/*
 * Holds stateless helpers that split and check text, strip a zero-width character, place
 * transforms and list JSON member values.
 */
#include "core/Util.h"

#include <stdexcept>

#include "core/cGlobalFunctions.h"
#include "platform/services/Json.h"

// Returns at least one part: empty text gives a single empty part, and a trailing separator adds
// an empty part at the end.
std::vector<std::string> Util::Split(const std::string& text, char separator) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(separator, start);
    out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return out;
    start = at + 1;
  }
}

bool Util::IsEmptyCheck(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

bool Util::IsEmailValid(const std::string& email) { return cGlobalFunctions::IsValidEmail(email); }

std::string StringFilterUtil::RemoveLineFilter(std::string input) {
  static const std::string zwnj = "\xE2\x80\x8C";
  // The search restarts from the beginning after each erase, so bytes that close up into another
  // such sequence are removed too.
  for (std::size_t at; (at = input.find(zwnj)) != std::string::npos;) input.erase(at, zwnj.size());
  return input;
}

void TransformUtil::SetParentWithDefaultLocal(platform::Transform* child, platform::Transform* parent,
                                              platform::Vector3 scale) {
  if (!child) return;
  child->SetParent(parent);
  // Position and scale are relative to the parent, so they are set once the new parent is in
  // place.
  child->SetLocalPosition(platform::Vector3::zero());
  child->SetLocalScale(scale);
}

std::vector<std::string> TavriJson::ParseJson(const std::string& text) {
  platform::JsonParseResult parsed = platform::ParseJson(text);
  if (!parsed) throw std::invalid_argument("[TavriJson] not JSON: " + parsed.error);
  if (!parsed.value->is_object()) throw std::invalid_argument("[TavriJson] not a JSON object");
  std::vector<std::string> out;
  for (auto& value : platform::JsonValuesInOrder(*parsed.value)) {
    // A single null member fails the whole call, so the caller does not receive a partial list.
    if (!value) throw std::invalid_argument("[TavriJson] a member is null");
    out.push_back(std::move(*value));
  }
  return out;
}
