#pragma once
// The first scene: the objects that live for the whole run (build settings,
// string tables, scene loader, screen setup, web request manager and its
// helpers, the main-server dispatcher with its handler components, the device
// bridge, the editor data, the click sound), after which the asset-bundle
// manager asks for the login scene.

#include <string>

class DBManager;
class Slang;

namespace app {

inline constexpr const char* kFirstScene = "Start";
inline constexpr const char* kLoginScene = "Login";

// Registers the first scene's builder.
void RegisterFirstScene();

// Reads the first scene's editor data (data/scenes/Start.json) into the
// editor-data manager; false, with error set, when the file is unusable.
bool LoadEditorData(const std::string& path, DBManager& db, std::string& error);

// Reads the word filter's editor data (the "Slang" object of the same file):
// its banned and allowed word lists, files under dataDir, and its mask.
bool LoadSlangData(const std::string& path, const std::string& dataDir, Slang& slang, std::string& error);

}  // namespace app
