#pragma once
// The Gin table's controls that the server's button lists drive, beside the
// take offers of the board (GinBtnSet, with the board):
// - GinBoardBtn: the one board button, showing one action at a time (pass,
//   gin, knock, done) and sending that action when pressed;
// - Gin_ButtonSet: the scene's handler of the room's button list (114) for
//   its other buttons and the hand's sort button.
// The server decides what is legal; a press only sends the request.

#include <map>
#include <vector>

#include "core/ResourceItemBase.h"
#include "dispatch/PacketHandler.h"
#include "games/gin/GinUtil.h"
#include "platform/engine/GameObject.h"
#include "table/TableWidgets.h"
#include "wire/room/CommonIdPk.h"

namespace platform {
class Button;
class Image;
class SkeletonGraphic;
}  // namespace platform

class GinMyHand;
class TableScene;

class GinBoardBtn : public ResourceItemBase {
 public:
  static constexpr const char* kId = "GinBoardBtn";

  GinMyHand* hand = nullptr;
  platform::Ref<platform::Image> sprite;  // the pass and done pictures
  platform::Ref<platform::SkeletonGraphic> spine;  // the other actions' animations
  Gin::E_BTN btnIdx = Gin::E_BTN::NONE;  // the action shown; NONE while hidden
  std::vector<std::string> btnSprites{"gin_btn_pass", "gin_btn_done"};

  // Shows action t (b) or hides it (only NONE or the shown action hides).
  void EnableBtn(Gin::E_BTN t, bool b);
  // The press: sends the shown action, then hides the button (a knock while
  // gin is possible asks first and stays shown while asking).
  void OnClick();

  // The button on the scene's canvas, registered as kId.
  static GinBoardBtn* Build(TableScene& scene, GinMyHand* hand);
};

class Gin_ButtonSet : public PacketHandler {
 public:
  static inline platform::Ref<Gin_ButtonSet> st_instance;

  std::vector<ButtonSetInfo> buttonList;
  std::map<int, platform::Ref<platform::Button>> _buttonDictionary;

  std::int32_t GetNumber() override { return static_cast<std::int32_t>(COMMON_ID_PK::R_ID_BUTTONSET); }
  void Start() override;
  void Func() override;
  // Applies a list: state 3 counts as 0; AUTOGROUP goes to the hand's sort
  // button; every other index to the scene button listed for it.
  void Apply(std::vector<stBUTTONSET> buttons);
};

// Adds the scene's handlers of these controls.
void AddGinButtonHandlers(platform::GameObject* host);
