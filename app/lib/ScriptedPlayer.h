#pragma once
// The scripted player (--play FILE): plays a scenario's player steps against
// the running client, through the platform's input as a person would, and
// prints the session's timeline: each step, each scene loaded, each popup
// opened and closed, and at the end "session: NAME ok" or what failed.
//
// Steps (a JSON array, the "player" member of a scenario file):
//   {"tap": "Canvas/Panel/OkButton"}        the object at a scene path, once it
//                                           is active and interactable; the
//                                           press lands at its screen position
//                                           (a world object with a 2D collider:
//                                           through the main camera)
//   {"type": "Canvas/IdField", "text": "player1"}  taps the field, types the text
//   {"drag": "World/Hand/Card", "onto": "World/Board/Pile"}  presses the first
//                                           object as a tap does, moves the
//                                           finger onto the second one's screen
//                                           position over several frames and
//                                           lets go there
//   {"hold": "World/Hand/Card", "for": 2}  presses the object as a tap does,
//                                           keeps the finger down for the
//                                           seconds (1 by default), lets go
//   {"waitScene": "Login"}  {"waitPopup": "Terms"}  {"waitClosed": "Terms"}
//                                           a table's popup goes by its class
//                                           name ("GameMessagePopup")
//   {"waitText": "LoginCanvas/MessageScroll", "text": "wrong"}  an active label
//                                           at or under the path shows a text
//                                           containing this one (a ticker line)
//   {"waitShown": "Canvas/Main"}            the object at the path is active
//                                           (a view of the scene is up);
//   {"waitHidden": "Canvas/Loading"}        and the opposite (a blocker is down)
//   {"waitQuit": true}                      the client quits by itself
//   {"back": true}                          the back key (Escape)
//   {"wait": 1.5}                           seconds of the client's time
//   {"background": 16}                      the app goes to the background
//                                           (unfocused, paused, no frames run)
//                                           for seconds of the wall clock,
//                                           then resumes and takes the focus
//   {"picture": "arranging"}                a picture of the frame as NAME.png in
//                                           the screenshots folder; nothing
//                                           without --screenshots
// A tap, typing, hold or drag presses only where a finger could: on the
// screen, at the object's centre (or, partly covered, where it shows), where the hit test of the object's toolkit
// reaches it first, once the object has come to rest; the drag's release
// point lies on the screen too.
// A step that waits gives up after its "timeout" (default 20 seconds). A step
// with "waiting": REASON needs a screen the client does not have yet: it is
// named on the timeline and not played.

#include <chrono>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/lib/TouchWalk.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/services/Json.h"

namespace app {

class ScriptedPlayer {
 public:
  ScriptedPlayer() = default;
  // It listens to scene loads for its own lifetime, so it is not copied.
  ScriptedPlayer(const ScriptedPlayer&) = delete;
  ScriptedPlayer& operator=(const ScriptedPlayer&) = delete;
  ~ScriptedPlayer();
  using Sink = std::function<void(const std::string& line)>;

  // Reads the steps from a scenario file; false (with error) when unusable.
  bool Load(const std::string& path, std::string& error);
  void Load(std::string name, platform::Json steps);
  // Starts the timeline: listens for scene loads. Lines go to the sink (stdout by default).
  void Begin(Sink sink = nullptr);
  // After each frame: notes popups, advances the current step.
  void AfterFrame(double seconds);
  // What a picture step calls with its name; without one, picture steps do nothing.
  using PictureWriter = std::function<void(const std::string& name)>;
  void SetPictureWriter(PictureWriter writer) { picture_ = std::move(writer); }

  // Walks the shown controls at every picture step (with or without a
  // picture writer) and looks at what the frame shows: each control no tap
  // reaches and each thing a player must read or tap that cannot be seen
  // (app/lib/SightCheck) is named on the timeline and fails the session,
  // unless its table excuses it there.
  void SetTouchWalk(std::vector<touch::OutOfReach> excused, std::vector<touch::OutOfReach> unseen = {}) {
    walk_ = std::move(excused);
    unseen_ = std::move(unseen);
  }

  bool finished() const { return finished_; }
  bool succeeded() const { return finished_ && failure_.empty(); }
  const std::string& failure() const { return failure_; }
  const std::string& name() const { return name_; }

 private:
  void Say(const std::string& line);
  void NotePopups();
  // Names each link the client opened (recorded, not started) since the last frame.
  void NoteOpenedLinks();
  // Runs the current step; true when it is done.
  bool Advance(const platform::Json& step, std::string& error);
  bool Tap(const std::string& path, std::string& error);
  // The object at the path is still the front-most one where the press landed.
  bool StillUnderPress(const std::string& path) const;
  void WalkTouches(const std::string& picture);
  void Finish(std::string failure);

  std::string name_;
  platform::Json steps_ = platform::Json::array();
  std::size_t index_ = 0;
  double clock_ = 0;
  double stepStarted_ = 0;
  // Frames run, and the frame the step began at: a step's timeout is spent
  // only when the client has also run that many seconds of frames at 60 a
  // second, so a machine slowed down by load plays slower, not differently.
  long frames_ = 0;
  long stepStartedFrame_ = 0;
  int phase_ = 0;  // progress inside a step of several frames
  platform::Vector2 dragTo_;
  double heldSince_ = 0;  // when a hold pressed  // where a drag lets go
  std::chrono::steady_clock::time_point awaySince_;  // when a background step left
  std::optional<platform::Vector2> aimedAt_;  // where the tap's object was last frame
  std::optional<platform::Vector2> pressedAt_;  // where the press landed on it
  bool finished_ = false;
  std::string failure_;
  std::vector<std::string> popups_;
  std::size_t linksOpened_ = 0;
  std::vector<std::string> scenesLoaded_;
  int sceneToken_ = 0;
  Sink sink_;
  PictureWriter picture_;
  std::optional<std::vector<touch::OutOfReach>> walk_;
  std::vector<touch::OutOfReach> unseen_;
  std::vector<std::string> unreached_;  // "picture: Scene: path (why)", at each picture step
};

}  // namespace app
