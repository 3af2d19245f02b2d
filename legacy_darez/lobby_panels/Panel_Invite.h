#pragma once
// The legacy table's invite window: the players the room server offers for
// a free seat, one row each with the nick and the gold, one row focused at a
// time. The scene loop asks for the list, fills the window and sends the
// invitation for the focused row.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Widgets.h"

class IvIserItem : public platform::Behaviour {
 public:
  static constexpr float kFocusAlpha = 0.5f;
  static constexpr float kUnfocusAlpha = 0.01f;

  platform::Ref<platform::WidgetSprite> ussLineBar;
  platform::Ref<platform::WidgetLabel> ulID;
  platform::Ref<platform::WidgetLabel> ulGold;
  platform::Ref<platform::WidgetSprite> usGMark;
  platform::Ref<platform::WidgetLabel> ulSilver;
  platform::Ref<platform::WidgetSprite> usSMark;

  // The row template: bar, nick, gold and silver labels and marks, and a
  // collider whose taps go to the scene loop.
  static platform::Template MakeTemplate();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The nick is another player's text: its colour codes show as typed.
  void SetID(const std::string& id);
  const std::string& GetID() const { return id_; }
  void SetMoney(int64_t money);
  void SetGMarkName(const std::string& spriteName);
  void SetFocusBlend(bool onOff);

 private:
  std::string id_;
};

class Panel_Invite : public platform::Behaviour {
 public:
  static constexpr float kRowHeight = 44;
  static inline platform::Ref<Panel_Invite> Instance;

  platform::Template pfIvUser;
  platform::Ref<platform::GameObject> objGrid, userGrid;
  std::vector<platform::Ref<IvIserItem>> IvUsers;
  platform::Ref<platform::GameObject> mPanel;
  platform::Ref<platform::WidgetLabel> ulTitle, ulID, ulGOLD, ulBtnInvite, ulBtnCancel;
  platform::Ref<platform::WidgetSprite> noListSprite;
  platform::Ref<platform::WidgetLabel> noListLabel;
  platform::Ref<platform::GameObject> scrollViewPanel;

  static Panel_Invite* Build(platform::Transform* parent);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Drops every row and the focus, then shows or hides the window.
  void EnablePanel(bool onOff);
  // A row for a player whose gold reaches the room minimum; none below it.
  void CreateListUser(const std::string& id, int64_t money);
  void Reposition();
  void DeleteListUser(const std::string& id);
  bool isShown() const;

  // Developer aids: n rows "test"+i with gold i+100; the first row removed.
  void TestAddUsers(int n);
  void TestDeleteFirst();

  // The room minimum of the room entered; 0 when none is kept.
  static int64_t RoomMinimum();

 private:
  void ClearRows();
};
