#pragma once
// The first scene: the objects that live for the whole run (build settings,
// string tables, scene loader, screen setup, web request manager and its
// helpers, the main-server dispatcher, the device bridge, the click sound),
// after which the asset-bundle manager asks for the login scene.

namespace app {

inline constexpr const char* kFirstScene = "Start";
inline constexpr const char* kLoginScene = "Login";

// Joins the subsystems through their hooks; once, before the first scene.
void InstallLinks();
// Registers the first scene's builder.
void RegisterFirstScene();

}  // namespace app
