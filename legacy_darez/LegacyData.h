#pragma once
// The legacy table's shipped text resources (word lists, text tables) live in
// one folder of the build data; tests may point it elsewhere.

#include <optional>
#include <string>

namespace LegacyData {
// <data>/legacy_darez unless set.
std::string Folder();
void SetFolder(std::string folder);
// The resource "<name>.txt" of the folder; none when it is missing.
std::optional<std::string> ReadText(const std::string& name);
void ResetForTests();
}  // namespace LegacyData
