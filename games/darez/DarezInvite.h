#pragma once
// Invitations to an empty Capsa Darez seat: the server's list of players who
// can be invited (360214) opens a table popup listing those who hold more
// than the table's minimum; the player picks one row and invites that nick.

#include <optional>
#include <vector>

#include "games/darez/DarezMessages.h"
#include "games/darez/DarezTable.h"
#include "shell/list/ReuseScroller.h"
#include "table/GamePopupManager.h"

namespace platform {
class Image;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace platform

class Darez2InviteListManager;

// One row of the list.
class Darez2InviteUserItem : public ReuseScroller::BaseCell<st36_INVITEUSER> {
 public:
  platform::Ref<platform::Text> clanNameText;
  platform::Ref<platform::Text> userNickNameText;
  platform::Ref<platform::Text> userHaveMoneyText;
  platform::Ref<platform::Toggle> currentToggle;
  platform::Ref<platform::Image> currentImage;
  st36_INVITEUSER _data;
  platform::Ref<Darez2InviteListManager> listManager;

  void UpdateContent(const st36_INVITEUSER& item) override;
  void OnItemClick();
};

// The list view: every row it makes reports to the popup, and the rows'
// toggles share one group so that at most one is on.
class DarezInviteListController : public ReuseScroller::BaseController<st36_INVITEUSER> {
 public:
  platform::Ref<platform::ToggleGroup> userToggleGroup;
  platform::Ref<Darez2InviteListManager> listManager;

  // Binds the row template to the group and the popup (once).
  void BindRows();

 private:
  bool bound_ = false;
};

class Darez2InviteListManager : public GamePopupBase {
 public:
  platform::Ref<DarezInviteListController> listController;
  platform::Ref<platform::GameObject> noInviteTarget;
  R_36_INVITELIST recInfo;
  std::optional<st36_INVITEUSER> selectedUser;

  void Init(const R_36_INVITELIST& message);
  void OnInviteOK();
  void ClearContentList();

  // The entries shown: money strictly above the table minimum, in the
  // server's order, an empty guild name as "-".
  static std::vector<st36_INVITEUSER> Invitable(const std::vector<st36_INVITEUSER>& list, std::int64_t minimum);
  // The table minimum of the kept room-entry record (the room-common one,
  // else the family-97 one); 0 without either.
  static std::int64_t TableMinimum();

  static platform::Template MakeTemplate();
};

class DarezInviteList : public DarezKeyedHandler<VARU_PK::R_36_INVITELIST> {
 public:
  void Func() override;
  void Handle(const R_36_INVITELIST& pk);
};
