#include "core/ClientConfig.h"

#include <fstream>
#include <sstream>

#include "platform/services/Crypto.h"

namespace {

nlohmann::ordered_json& Root() {
  static nlohmann::ordered_json root = nlohmann::ordered_json::object();
  return root;
}

// Members whose values are secrets, whatever object holds them.
bool IsSecretName(std::string_view name) {
  for (std::string_view s : {"key", "iv", "password", "signingKeys", "legacyPasswordKey", "receiptKey", "developerKey"})
    if (name == s) return true;
  return false;
}

void Redact(nlohmann::ordered_json& j) {
  if (j.is_array()) {
    for (auto& e : j) Redact(e);
    return;
  }
  if (!j.is_object()) return;
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (IsSecretName(it.key())) it.value() = "<redacted>";
    else Redact(it.value());
  }
}


}  // namespace

bool ClientConfig::LoadText(std::string_view text, std::string& error) {
  auto parsed = nlohmann::ordered_json::parse(text, nullptr, false);
  if (parsed.is_discarded()) {
    error = "the configuration is not valid JSON";
    return false;
  }
  if (!parsed.is_object()) {
    error = "the configuration is not a JSON object";
    return false;
  }
  Root() = std::move(parsed);
  return true;
}

bool ClientConfig::LoadFile(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (!LoadText(text.str(), error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

void ClientConfig::ResetForTests() { Root() = nlohmann::ordered_json::object(); }

const nlohmann::ordered_json* ClientConfig::Find(std::string_view path) {
  const nlohmann::ordered_json* at = &Root();
  while (!path.empty()) {
    std::size_t dot = path.find('.');
    std::string part(path.substr(0, dot));
    path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
    if (!at->is_object()) return nullptr;
    auto it = at->find(part);
    if (it == at->end()) return nullptr;
    at = &*it;
  }
  return at;
}

std::optional<std::string> ClientConfig::String(std::string_view path) {
  const auto* j = Find(path);
  if (!j || !j->is_string()) return std::nullopt;
  return j->get<std::string>();
}

std::optional<std::int64_t> ClientConfig::Int(std::string_view path) {
  const auto* j = Find(path);
  if (!j || !j->is_number_integer()) return std::nullopt;
  return j->get<std::int64_t>();
}

std::optional<bool> ClientConfig::Bool(std::string_view path) {
  const auto* j = Find(path);
  if (!j || !j->is_boolean()) return std::nullopt;
  return j->get<bool>();
}

std::vector<std::string> ClientConfig::Strings(std::string_view path) {
  std::vector<std::string> out;
  const auto* j = Find(path);
  if (!j || !j->is_array()) return out;
  for (auto& e : *j)
    if (e.is_string()) out.push_back(e.get<std::string>());
  return out;
}

std::optional<std::vector<std::uint8_t>> ClientConfig::HexBytes(std::string_view path) {
  auto text = String(path);
  std::vector<std::uint8_t> out;
  if (!text || !platform::FromHex(*text, out)) return std::nullopt;
  return out;
}

std::string ClientConfig::Dump() {
  nlohmann::ordered_json copy = Root();
  Redact(copy);
  return copy.dump(2);
}
