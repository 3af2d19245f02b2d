/*
 * Fills an invitation popup and sends the player's reply. Build creates the nodes and ties the
 * buttons and the toggle to the handlers; Initialize then writes one message into those nodes and
 * keeps the room number, which the accept handler sends back. Initialize skips widgets that are
 * unset, so nothing shows unless Build ran first. The photo comes later through a callback, and a
 * default picture stands in until then.
 */
#include "lobby/social/PanelInvitePopup.h"

#include "core/Config.h"
#include "core/NumberUtil.h"
#include "lobby/LobbyReq.h"
#include "shell/ui/UiBuild.h"
#include "lobby/social/SocialUi.h"
#include "lobby/social/SocialText.h"
#include "shell/text/StringTables.h"

using namespace platform;
using ui::At;
using ui::Fill;
using socialui::kGold;

void PanelInvitePopup::Initialize(R_00_INVITEGAMEROOM info) {
  roomNumber = info.nROOMNO;

  // Made before the name is written, because NickLine below needs the isMaster flag found here.
  const social::GuildLine line = social::MakeGuildLine(info.stGD, iconSize);
  if (guildBack) guildBack->sprite = line.hasGuild ? haveGuildBackSprite : noGuildBackSprite;
  if (lbGuild) {
    if (line.hasGuild) {
      lbGuild->SetText(line.text);
    } else {
      lbGuild->SetText(STM::Get("T_GUILD_USERINFO_NOCLAN"));
      // Only x goes back to 0; y keeps the value the layout gave it.
      if (auto* rt = dynamic_cast<RectTransform*>(lbGuild->transform()))
        rt->SetAnchoredPosition({0, rt->anchoredPosition().y});
    }
  }

  if (lbName) lbName->SetText(social::NickLine(info.szNICK, line.isMaster));
  if (lbGold) lbGold->text = NumberUtil::ToNumberString(info.stGAMEMONEY);
  if (lbLevel) lbLevel->text = std::to_string(info.stUSERLEVEL.nCURLEVEL);
  // The level progress is a per cent value, so 45 fills 0.45 of the gauge. The cast comes before
  // the division because whole-number division would give 0 for everything below 100.
  if (levelGauge) levelGauge->SetFillAmount(static_cast<float>(info.stUSERLEVEL.nCURLEVELPER) / 100.0f);

  // The message carries no sex: the female list gives the default.
  const std::string nick = info.szNICK;
  if (picture) picture->ShowSprite(LobbyPhotos::DefaultSprite(1, nick));
  // The popup can be gone when the photo arrives, so the callback holds a Ref and asks it again
  // instead of using this.
  Ref<PanelInvitePopup> self(this);
  const std::string path = info.stPHOTO.szPHOTO;
  LobbyPhotos::Load(path, 0, false, [self, path, nick](std::shared_ptr<Texture> texture) {
    PanelInvitePopup* p = self.get();
    if (!p || !p->picture) return;
    // Without a texture, a stock photo path falls back to the default sprite, and other paths get
    // the placeholder tinted with the colour of the nick.
    if (texture)
      p->picture->ShowTexture(std::move(texture));
    else if (path.find(LobbyPhotos::kStockPhotoMark) != std::string::npos)
      p->picture->ShowSprite(LobbyPhotos::DefaultSprite(1, nick));
    else
      p->picture->ShowSprite(p->profileNullTex, LobbyPhotos::NickColor(nick));
  });

  if (roomName) roomName->text = info.szNICK;
  if (roomAnte) roomAnte->text = NumberUtil::ToNumberString(info.stANTE);
  // Type 0 is a normal room; other values count as private here and also show the lock.
  if (roomType) roomType->text = STM::Get(info.nTYPE == 0 ? "T_TYPE_NORMAL" : "T_TYPE_PRIVATE");
  if (lockImage) lockImage->SetActive(info.nTYPE != 0);
  // The option stores acceptance while the toggle shows rejection, so a stored 0 turns the toggle
  // on. It is set without notifying, because a notification would run OnInvitationRejectToggle and
  // close the popup while it is being filled.
  if (invitationRejectToggle)
    invitationRejectToggle->SetIsOnWithoutNotify(Config::getInt(CONFIGIDX::OPTION_INVITE_ACCEPT) == 0);

  // Behind a running mini-game: the invitation waits at the bottom of the stack.
  PopupManager* pm = PopupManager::Instance();
  if (pm && (pm->IsOpen("Snail") || pm->IsOpen("HighLow"))) {
    transform()->SetAsFirstSibling();
    pm->InsertList(true);
  }
}

void PanelInvitePopup::OnInviteButtonClicked() {
  LobbyReq::InviteAnswer(roomNumber);
  PopupClose();
}

// Sends no answer to the inviter from here; the popup just closes.
void PanelInvitePopup::OnDenyButtonClicked() { PopupClose(); }

// Stores the inverse of the toggle: on writes 0, off writes 1. Turning rejection on also closes
// this invitation without an answer, while turning it off leaves the popup open.
void PanelInvitePopup::OnInvitationRejectToggle() {
  const bool reject = invitationRejectToggle && invitationRejectToggle->isOn();
  Config::setInt(CONFIGIDX::OPTION_INVITE_ACCEPT, reject ? 0 : 1);
  if (reject) PopupClose();
}

GameObject* PanelInvitePopup::Build(Transform* parent) {
  GameObject* root = socialui::Frame("InviteGameRoom", parent, {720, 460});
  auto* p = root->AddComponent<PanelInvitePopup>();
  p->picture = ProfilePicture::Build("Picture", root, {0, 1}, {110, -120}, {140, 140});
  p->lbName = ui::RichNode("Name", root, At(0, 1, 390, -70, 420, 40), 28);
  p->lbLevel = ui::TextNode("Level", root, At(0, 1, 210, -120, 60, 30), 22, kGold);
  ui::ImageNode("GaugeBack", root, At(0, 1, 410, -120, 300, 16), "bar_level_back")->raycastTarget = false;
  // Shares the rectangle of GaugeBack and is added after it, so the fill is drawn over the back.
  p->levelGauge = ui::FillNode("Gauge", root, At(0, 1, 410, -120, 300, 16), "bar_level", 0, kGold);
  p->lbGold = ui::TextNode("Gold", root, At(0, 1, 390, -165, 420, 34), 24, kGold);
  GameObject* guild = ui::Node("Guild", root, At(0, 1, 390, -210, 420, 44));
  p->guildBack = ui::ImageNode("Back", guild, Fill(), p->noGuildBackSprite);
  p->lbGuild = ui::RichNode("Name", guild, At(0.5f, 0.5f, 0, 0, 380, 40), 20);

  GameObject* room = ui::Node("Room", root, At(0.5f, 0.5f, 0, -50, 660, 90));
  ui::ImageNode("Back", room, Fill(), "invite_room_back")->raycastTarget = false;
  p->roomName = ui::TextNode("Inviter", room, At(0, 0.5f, 120, 0, 220, 36), 22);
  p->roomAnte = ui::TextNode("Ante", room, At(0.5f, 0.5f, 40, 0, 200, 36), 24, kGold);
  p->roomType = ui::TextNode("Type", room, At(1, 0.5f, -120, 0, 160, 36), 22);
  // The object is kept rather than the image, since Initialize switches the whole node on or off.
  p->lockImage = ui::ImageNode("Lock", room, At(1, 0.5f, -30, 0, 36, 36), "i_room_private")->gameObject();

  Image* box = ui::ImageNode("Reject", root, At(0, 0, 60, 40, 40, 40), "toggle_back");
  p->invitationRejectToggle = box->gameObject()->AddComponent<Toggle>();
  p->invitationRejectToggle->targetGraphic = box;
  // The new value passed in is ignored; the handler reads the toggle itself.
  p->invitationRejectToggle->onValueChanged.Add([p](bool) { p->OnInvitationRejectToggle(); });
  ui::TextNode("Label", root, At(0, 0, 200, 40, 220, 34), 18, Color::white(), TextAnchor::MiddleLeft);

  auto* accept = ui::ButtonNode("Accept", root, At(1, 0, -120, 50, 180, 64), "btn_accept");
  accept->onClick.Add([p] { p->OnInviteButtonClicked(); });
  auto* deny = ui::ButtonNode("Deny", root, At(1, 0, -320, 50, 180, 64), "btn_deny");
  deny->onClick.Add([p] { p->OnDenyButtonClicked(); });
  auto* close = ui::ButtonNode("Close", root, At(1, 1, -36, -36, 56, 56), "btn_close");
  close->onClick.Add([p] { p->PopupClose(); });
  return root;
}
