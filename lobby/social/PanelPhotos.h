#pragma once
// The two photo views inside the profile popup: the own photo tab (state of
// the photo under review, camera and gallery on a phone) and the big photo.

#include <functional>
#include <memory>
#include <string>

#include "lobby/main/ProfilePicture.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "shell/popup/PopupManager.h"
#include "wire/lobby/LobbyRecords.h"

class PanelSetPhoto : public platform::Behaviour {
 public:
  platform::Ref<ProfilePicture> sprProfile;
  platform::Ref<platform::GameObject> dummyProfile;
  platform::Ref<platform::Text> T_RegistPhotoState;
  // 0 waiting for upload, 1 in review, 2 rejected; other values keep the text.
  void SetText(int state);
  void SetProfile(std::shared_ptr<platform::Texture> texture);
  platform::Ref<platform::GameObject> camera, gallery, upload;
  // A phone takes a camera or gallery picture; a PC opens the upload page.
  std::function<void()> onUpload;
  void ShowUploadKind(bool phone);
  void OnCamera();
  void OnGallery();
  static PanelSetPhoto* Build(platform::GameObject* parent);
};

struct BigPhotoReqData {
  st00_PHOTO01 photoData;
  std::shared_ptr<platform::Texture> smallTexture;
  std::string smallSprite;  // the sprite the profile shows when it has no photo
  std::string nickname;
  int sex = 0;
  platform::Color color = platform::Color::white();
};

class PanelBigPhoto : public Popup<BigPhotoReqData> {
 public:
  platform::Ref<ProfilePicture> pic;
  std::string profileNullTex = "profile_null";
  platform::Ref<platform::Text> middleText;
  void Initialize(BigPhotoReqData data) override;
  static PanelBigPhoto* Build(platform::GameObject* parent);
};
