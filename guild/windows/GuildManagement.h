/*
 * Ties server messages to what is drawn: a popup is typed by the message or value it shows and
 * receives it by value in Initialize, while scrolling lists pass single records to their cells
 * through UpdateContent. Static Build functions take the parent transform and return the object
 * built, so they need no existing instance. Button handlers such as OnOk and OnKick then act on
 * the data a window or cell holds. Accepting applicants also relies on a queue that all
 * application cells share, so the order of accepts matters there.
 */
#pragma once
// The guild master's windows: member management (scores and points over a
// date range, sorting, kicking), the kick confirmation, the rules shown before
// the first entry into join management, join management (applications,
// invitations, introduction, level limit) and the level-limit choice.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "guild/protocol/GuildMessages.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "shell/list/ReuseScroller.h"
#include "shell/picker/DatePicker.h"
#include "shell/popup/PopupManager.h"

// Declared outside Guild on purpose: inside the namespace the same line would name a different
// class.
class UGUIButtonChildImageSwap;

namespace Guild {

// The list reuses cells, so _info stands for whichever member UpdateContent delivered last, not
// for a fixed member.
class GuildManagementItem : public ReuseScroller::BaseCell<st00_GDMEMBER> {
 public:
  platform::Ref<platform::Text> nick, guildscore, guildpoint;
  platform::Ref<platform::Image> pic;
  platform::Ref<platform::RawImage> photo;
  platform::Ref<UGUIButtonChildImageSwap> vipFrame;
  platform::Ref<platform::Button> kick;
  st00_GDMEMBER _info;
  void UpdateContent(const st00_GDMEMBER& item) override;
  void OnKick();
  void OnClick();
  static platform::GameObject* Build(platform::Transform* parent);
};

class GuildManagementController : public ReuseScroller::BaseController<st00_GDMEMBER> {};

class GuildMemberManagement : public Popup<R_00_GD_M_MEMBER_MANAGEMENT> {
 public:
  // Values go in pairs, score 1 and 2, points 3 and 4, with the high order on the odd number.
  enum class ESortMode { ScoreHigh = 1, ScoreLow = 2, PointHigh = 3, PointLow = 4 };

  R_00_GD_M_MEMBER_MANAGEMENT _info;
  platform::Ref<DatePicker> start, end;
  platform::Ref<platform::Text> totalPoint, totalScore;
  platform::Ref<GuildManagementController> _controller;
  // A separate vector from the one Rows() returns, so adding or erasing in one leaves the other as
  // it was.
  std::vector<st00_GDMEMBER> _original;
  platform::Ref<platform::Image> scoreSortButtonImage, pointSortButtonImage, scoreSortArrowImage, pointSortArrowImage;
  // The arrow has an up and a down name for the on state but just a down name for the off state.
  std::string sortOnSprite = "guild_sort_on", sortOffSprite = "guild_sort_off", sortOnUp = "guild_sort_on_up",
              sortOnDown = "guild_sort_on_down", sortOffDown = "guild_sort_off_down";
  ESortMode sortMode = ESortMode::PointHigh;
  int minimumCount = 6;
  float coolTime = 3;
  bool isUse = false;

  GuildMemberManagement();
  void Initialize(R_00_GD_M_MEMBER_MANAGEMENT info) override;
  void OnScore();
  void OnPoint();
  void OnSearch();
  void RemoveMember(const std::string& nick);
  void PopupClose() override;
  void Sorting();
  // The rows shown, fillers included.
  std::vector<st00_GDMEMBER>& Rows();
  // Rows() above returns a reference, so edits change the displayed list itself. Its size may
  // exceed the number of members, because fillers count too.
  static platform::GameObject* Build(platform::Transform* parent);

 private:
  void ShowSortImages();
};

class GuildKick : public Popup<st00_GDMEMBER> {
 public:
  platform::Ref<platform::Text> contents, check;
  // Independent of penaltyPoint in GuildManagementCheck; both start at 300, and changing one does
  // not change the other.
  int losePoint = 300;
  st00_GDMEMBER _info;
  void Initialize(st00_GDMEMBER member) override;
  void OnOk();
  void ToggleSound();
  static platform::GameObject* Build(platform::Transform* parent);
};

class GuildManagementCheck : public Popup<std::string> {
 public:
  platform::Ref<platform::Text> contents;
  int penaltyPoint = 300;
  std::string _code;
  void Initialize(std::string code) override;
  void OnOk();
  void ToggleSound();
  static platform::GameObject* Build(platform::Transform* parent);
};

// GuildAssign uses this one type for both its application and its invitation list, since both hold
// st00_GDUSER rows.
class GuildApplyInviteItemController : public ReuseScroller::BaseController<st00_GDUSER> {};

class GuildApplyListItem : public ReuseScroller::BaseCell<st00_GDUSER> {
 public:
  platform::Ref<platform::Text> lv, nick;
  platform::Ref<platform::Image> pic;
  platform::Ref<platform::RawImage> photo;
  platform::Ref<GuildApplyInviteItemController> controller;
  platform::Ref<platform::Button> acceptButton, rejectButton, cancelButton;
  std::vector<platform::Ref<platform::Button>> buttons;
  st00_GDUSER _item;
  // The applicants accepted and still waiting for their result, oldest first;
  // each accept result removes the oldest.
  static inline std::deque<st00_GDUSER> lastClick;

  // The queue above is static, so it belongs to no single cell and keeps its entries when a cell
  // is reused or destroyed. Results are matched by order alone: accept A, then B, and the first
  // result removes A, the second B.
  void UpdateContent(const st00_GDUSER& item) override;
  void OnAccept();
  void OnReject();
  void OnCancel();
  void OnClick();
  static platform::GameObject* Build(platform::Transform* parent);

 private:
  void RemoveAtOnce(int button);
};

class GuildAssign : public Popup<R_00_GD_M_JOIN_MANAGEMENT> {
 public:
  R_00_GD_M_JOIN_MANAGEMENT _info;
  platform::Ref<platform::Text> lvText, inviteListGuide, applyListGuide;
  platform::Ref<platform::InputField> noteText;
  std::string firstNote;
  platform::Ref<GuildApplyInviteItemController> _applyController, _inviteController;
  platform::Ref<platform::GameObject> noListApply, noListInvite;
  int minimunCount = 7;

  GuildAssign();
  void Initialize(R_00_GD_M_JOIN_MANAGEMENT info) override;
  void UpdateCount();
  void FillVoid();
  void OnEditEnd();
  void OnSelect();
  void OnSetLevelLimit();
  void UpdateLevel(const std::string& lv);
  // Removes the user's row; without a user, the oldest accept still waiting.
  void RemoveUserInApplyList(std::optional<st00_GDUSER> user);
  // The optional above is taken by value, so the user passed in stays valid while rows are
  // removed.
  void PopupClose() override;
  static platform::GameObject* Build(platform::Transform* parent);
};

class GuildSetLevel : public Popup<R_00_GD_JM_LIMITLVLIST> {
 public:
  // These two vectors have independent lengths, so an index used on both must be below the smaller
  // size.
  std::vector<platform::Ref<platform::Toggle>> m_toggles;
  std::vector<platform::Ref<platform::Text>> m_Texts;
  platform::Ref<platform::Text> guide;
  void Initialize(R_00_GD_JM_LIMITLVLIST info) override;
  void OnOk();
  static platform::GameObject* Build(platform::Transform* parent);
};

}  // namespace Guild
