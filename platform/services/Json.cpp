/*
 * Wraps parsing and dumping of ordered JSON so that callers get empty results instead of
 * exceptions for malformed text, nulls and wrong types. Both member readers convert their values
 * through JsonText, and the array writer ends in WriteJson.
 */
#include "platform/services/Json.h"

namespace platform {

JsonParseResult ParseJson(std::string_view text) {
  JsonParseResult result;
  try {
    // The assignment happens only once the parse has completed, so a throw leaves value empty.
    result.value = Json::parse(text.begin(), text.end());
  } catch (const Json::exception& e) {
    result.error = e.what();
  }
  return result;
}

std::optional<std::string> JsonText(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded:
      return std::nullopt;
    case Json::value_t::string:
      return value.get_ref<const std::string&>();
    default:
      // Numbers keep their decimal form: integers exactly, floats round-trip.
      return value.dump(-1, ' ', false, Json::error_handler_t::replace);
  }
}

std::optional<std::string> JsonMemberText(const Json& object, std::string_view key) {
  if (!object.is_object()) return std::nullopt;
  auto it = object.find(key);
  if (it == object.end()) return std::nullopt;
  return JsonText(*it);
}

std::vector<std::optional<std::string>> JsonValuesInOrder(const Json& object) {
  std::vector<std::optional<std::string>> values;
  if (!object.is_object()) return values;
  values.reserve(object.size());
  for (const auto& item : object.items()) values.push_back(JsonText(item.value()));
  return values;
}

std::string WriteJsonArray(const std::vector<Json>& objects) {
  Json array = Json::array();
  for (const auto& o : objects) array.push_back(o);
  return WriteJson(array);
}

std::string WriteJson(const Json& value, int indent) {
  // The replace handler puts U+FFFD in place of invalid UTF-8, where the default strict handler
  // would throw.
  return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace platform
