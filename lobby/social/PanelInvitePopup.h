#pragma once
// The popup "InviteGameRoom": another player's invitation into a game room,
// with the inviter's profile, the room's ante and type, and a toggle that
// switches invitations off.

#include <cstdint>
#include <string>

#include "lobby/main/ProfilePicture.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "shell/popup/PopupManager.h"
#include "wire/lobby/RoomListMessages.h"

class PanelInvitePopup : public Popup<R_00_INVITEGAMEROOM> {
 public:
  static constexpr const char* kId = "InviteGameRoom";

  std::int32_t roomNumber = 0;
  int iconSize = 15;

  platform::Ref<platform::RichTextLabel> lbName;
  platform::Ref<platform::Text> lbLevel, lbGold;
  platform::Ref<platform::Image> levelGauge;
  platform::Ref<ProfilePicture> picture;
  std::string profileNullTex = "profile_null";
  platform::Ref<platform::Image> guildBack;
  std::string noGuildBackSprite = "guild_back_none", haveGuildBackSprite = "guild_back";
  platform::Ref<platform::RichTextLabel> lbGuild;
  platform::Ref<platform::Text> roomName, roomAnte, roomType;
  platform::Ref<platform::GameObject> lockImage;
  platform::Ref<platform::Toggle> invitationRejectToggle;

  void Initialize(R_00_INVITEGAMEROOM info) override;
  void OnInviteButtonClicked();
  void OnDenyButtonClicked();
  void OnInvitationRejectToggle();

  static platform::GameObject* Build(platform::Transform* parent);
};
