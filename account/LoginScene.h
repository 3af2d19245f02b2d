#pragma once
// The scene "Login", built in code: the background and logo, the splash
// skeleton, the cover, the login panel with its five buttons, the download
// bar, the by-pass notice, the ID, sign-up, captcha, reconnect and by-pass
// panels, the login scene's message panel, the popup stack, the ticker and
// the loading blocker, and the controller that runs the sequence.

struct LoginScene {
  static constexpr const char* kName = "Login";
  // Builds the scene's objects into the scene being loaded.
  static void Build();
};
