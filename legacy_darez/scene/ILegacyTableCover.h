#pragma once
// What the table scene's loop calls of the table cover: the way back to the
// lobby. The cover registers itself in `current` while its scene runs; with
// none registered the loop ends the room connection and loads the lobby itself.

class ILegacyTableCover {
 public:
  virtual ~ILegacyTableCover() = default;

  static inline ILegacyTableCover* current = nullptr;

  // Ends the room connection and loads the lobby.
  virtual void GoLobby() = 0;
};
