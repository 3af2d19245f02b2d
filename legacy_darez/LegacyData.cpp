/*
 * Reads text resources by name; the folder is worked out on each read, so SetFolder takes effect
 * at once and an empty folder brings back the default.
 */
#include "legacy_darez/LegacyData.h"

#include "platform/services/Files.h"

#ifndef CASINO_DATA_DIR
#define CASINO_DATA_DIR "data"
#endif

namespace {
// A function-local static, so it is ready even when first used during static start-up.
std::string& Override() {
  static std::string folder;
  return folder;
}
}  // namespace

namespace LegacyData {

std::string Folder() {
  if (!Override().empty()) return Override();
  return std::string(CASINO_DATA_DIR) + "/legacy_darez";
}

void SetFolder(std::string folder) { Override() = std::move(folder); }

std::optional<std::string> ReadText(const std::string& name) {
  return platform::Files::ReadAllText(Folder() + "/" + name + ".txt");
}

void ResetForTests() { Override().clear(); }

}  // namespace LegacyData
