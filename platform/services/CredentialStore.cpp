/*
 * Keeps named secret texts in one encrypted file, with the key that seals it in a second file
 * beside it. Get, Set and Delete each take the one mutex, load the key, decrypt the whole file
 * into a map, work on that map and wipe it. Nothing decrypted is cached between calls, so a change
 * means sealing and writing the whole map again. The folder override is the shared state the mutex
 * guards, along with the two files.
 */
#include "platform/services/CredentialStore.h"

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <openssl/crypto.h>

#include "platform/engine/Log.h"
#include "platform/services/Crypto.h"
#include "platform/services/Files.h"

namespace platform {
namespace {

constexpr std::string_view kMagic = "CRD1";

std::mutex gMutex;
std::optional<std::string> gFolder;

// Helpers ending in Locked expect the caller to hold gMutex. They must not call the public Folder,
// DataPath or KeyPath, which would lock the non-recursive mutex a second time.
std::string FolderLocked() { return gFolder ? *gFolder : Files::PersistentDataPath(); }
std::string DataPathLocked() { return (std::filesystem::path(FolderLocked()) / "credentials.bin").string(); }
std::string KeyPathLocked() { return (std::filesystem::path(FolderLocked()) / "credentials.key").string(); }

// Wipes the bytes before they are freed.
struct SecretBytes {
  std::vector<std::uint8_t> bytes;
  ~SecretBytes() {
    if (!bytes.empty()) OPENSSL_cleanse(bytes.data(), bytes.size());
  }
};

bool EnsureFolder() {
  const std::string folder = FolderLocked();
  if (!Files::CreateDirectory(folder)) return false;
  return true;
}

// The sealing key; created when `create` and none exists.
bool LoadKey(bool create, SecretBytes& key) {
  if (auto bytes = Files::ReadAllBytes(KeyPathLocked())) {
    key.bytes = std::move(*bytes);
    if (key.bytes.size() == 32) return true;
    Log::Warning("Credential store: key file has the wrong size");
    return false;
  }
  // Get and Delete pass false, so looking up or removing an entry never creates a key file.
  if (!create || !EnsureFolder()) return false;
  key.bytes = RandomBytes(32);
  return Files::WriteAllBytes(KeyPathLocked(), key.bytes, 0600);
}

// Entries of the data file; false when it exists but cannot be opened.
bool LoadEntries(const SecretBytes& key, std::map<std::string, std::string>& entries) {
  auto file = Files::ReadAllBytes(DataPathLocked());
  if (!file) return true;  // no entries yet
  if (file->size() < kMagic.size() || !std::equal(kMagic.begin(), kMagic.end(), file->begin())) {
    Log::Warning("Credential store: data file is not in the expected format");
    return false;
  }
  // Being a SecretBytes, the decrypted JSON is wiped on every return below.
  SecretBytes plain;
  if (!Aes256GcmOpen(key.bytes, std::span(*file).subspan(kMagic.size()), plain.bytes)) {
    Log::Warning("Credential store: data file does not open with its key");
    return false;
  }
  // With exceptions switched off, bad JSON yields a discarded value, which is_object rejects just
  // like an array or a number.
  auto json = nlohmann::json::parse(plain.bytes.begin(), plain.bytes.end(), nullptr, false);
  if (!json.is_object()) {
    Log::Warning("Credential store: data file content is malformed");
    return false;
  }
  // Values that are not strings are skipped, so the next save drops them from the file.
  for (auto it = json.begin(); it != json.end(); ++it)
    if (it->is_string()) entries[it.key()] = it->get<std::string>();
  return true;
}

bool SaveEntries(const SecretBytes& key, const std::map<std::string, std::string>& entries) {
  // Starting from an explicit object makes an empty map dump as {} rather than null, which
  // LoadEntries would refuse.
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [name, text] : entries) json[name] = text;
  std::string text;
  try {
    text = json.dump();
  } catch (const nlohmann::json::exception&) {
    // A name or text that is not UTF-8 has no form in the file: refused.
    return false;
  }
  // The file is the 4-byte marker followed by the sealed box. For {"a":"b"}, 9 bytes of JSON, that
  // is 4 + 12 nonce + 9 + 16 tag = 41 bytes.
  std::vector<std::uint8_t> out(kMagic.begin(), kMagic.end());
  auto box = Aes256GcmSeal(key.bytes, AsBytes(text));
  OPENSSL_cleanse(text.data(), text.size());
  out.insert(out.end(), box.begin(), box.end());
  return EnsureFolder() && Files::WriteAllBytes(DataPathLocked(), out, 0600);
}

// Overwrites the texts in place but leaves the entries in the map, so it must come after
// SaveEntries.
void Wipe(std::map<std::string, std::string>& entries) {
  for (auto& [name, text] : entries) OPENSSL_cleanse(text.data(), text.size());
}

}  // namespace

std::optional<std::string> CredentialStore::Get(std::string_view name) {
  std::lock_guard lock(gMutex);
  SecretBytes key;
  if (!LoadKey(false, key)) return std::nullopt;
  std::map<std::string, std::string> entries;
  std::optional<std::string> result;
  if (LoadEntries(key, entries)) {
    if (auto it = entries.find(std::string(name)); it != entries.end()) result = it->second;
  }
  Wipe(entries);
  return result;
}

bool CredentialStore::Set(std::string_view name, std::string_view text) {
  std::lock_guard lock(gMutex);
  SecretBytes key;
  const bool hadData = Files::Exists(DataPathLocked());
  if (!LoadKey(true, key)) {
    // A data file without a usable key can never be opened again: start over.
    if (!hadData && !Files::Exists(KeyPathLocked())) return false;
    Log::Warning("Credential store: starting a new store");
    Files::Delete(DataPathLocked());
    // A key file of the wrong size has to go first: LoadKey fails on it before it reaches the
    // creation step.
    Files::Delete(KeyPathLocked());
    if (!LoadKey(true, key)) return false;
  }
  std::map<std::string, std::string> entries;
  if (!LoadEntries(key, entries)) {
    // Unreadable content: the old entries are lost either way; keep the new one.
    entries.clear();
  }
  entries[std::string(name)] = std::string(text);
  const bool ok = SaveEntries(key, entries);
  Wipe(entries);
  return ok;
}

bool CredentialStore::Delete(std::string_view name) {
  std::lock_guard lock(gMutex);
  SecretBytes key;
  // Without a usable key, success can be reported only if there is no data file that might still
  // hold the entry.
  if (!LoadKey(false, key)) return !Files::Exists(DataPathLocked());
  std::map<std::string, std::string> entries;
  if (!LoadEntries(key, entries)) return false;
  bool ok = true;
  // An absent name counts as deleted and leaves the file unwritten.
  if (entries.erase(std::string(name)) > 0) ok = SaveEntries(key, entries);
  Wipe(entries);
  return ok;
}

// Existing files are not moved; paths are built afresh on each call, so later calls simply look in
// the new folder.
void CredentialStore::SetFolder(std::string folder) {
  std::lock_guard lock(gMutex);
  gFolder = std::move(folder);
}

std::string CredentialStore::Folder() {
  std::lock_guard lock(gMutex);
  return FolderLocked();
}

std::string CredentialStore::DataPath() {
  std::lock_guard lock(gMutex);
  return DataPathLocked();
}

std::string CredentialStore::KeyPath() {
  std::lock_guard lock(gMutex);
  return KeyPathLocked();
}

void CredentialStore::ResetForTests() {
  std::lock_guard lock(gMutex);
  gFolder.reset();
}

}  // namespace platform
