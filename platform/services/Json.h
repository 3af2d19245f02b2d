#pragma once
// JSON with object members kept in order of appearance.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Json = nlohmann::ordered_json;

struct JsonParseResult {
  std::optional<Json> value;
  std::string error;  // empty on success
  explicit operator bool() const { return value.has_value(); }
};

// Parses a whole text. Malformed input gives no value and an error text that
// names the position; it never throws.
JsonParseResult ParseJson(std::string_view text);

// A value as text: a string gives its characters, a number its decimal text,
// a boolean "true" or "false", an object or array its compact JSON. Null (and
// a missing member) gives none, for the caller to handle.
std::optional<std::string> JsonText(const Json& value);
// The member `key` of an object as text; none when absent, null or not an object.
std::optional<std::string> JsonMemberText(const Json& object, std::string_view key);
// The member values of an object in order of appearance, as text; a null
// member gives none at its place. Empty for anything but an object.
std::vector<std::optional<std::string>> JsonValuesInOrder(const Json& object);

// Compact JSON text of an array of ordered objects.
std::string WriteJsonArray(const std::vector<Json>& objects);
std::string WriteJson(const Json& value, int indent = -1);

}  // namespace platform
