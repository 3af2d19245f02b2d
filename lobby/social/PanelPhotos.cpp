/*
 * Builds and drives two photo views that an owner panel holds. The upload view is passive: its
 * owner pushes in the state text, the texture and the kind of buttons, and presses leave through
 * JavaCallTest or the onUpload callback. The big view shows the small picture it is handed at
 * once, then replaces it when a large one exists and the network setting allows the download.
 */
#include "lobby/social/PanelPhotos.h"

#include "core/Config.h"
#include "core/JavaCallTest.h"
#include "core/cGlobalInfos.h"
#include "shell/ui/UiBuild.h"
#include "lobby/social/SocialText.h"
#include "platform/services/Device.h"
#include "shell/text/StringTables.h"

using namespace platform;
using ui::At;
using ui::Fill;

void PanelSetPhoto::SetText(int state) {
  // The order of the array is the state numbering, so state 2 picks M_PHOTO_REJECT. The range test
  // below must change together with the array.
  static const char* const kTexts[] = {"M_PHOTO_REGIST", "M_PHOTO_DELIBERATION", "M_PHOTO_REJECT"};
  if (state < 0 || state > 2 || !T_RegistPhotoState) return;
  T_RegistPhotoState->text = STM::Get(kTexts[state]);
}

// Swaps the dummy for the real picture, whose node Build leaves inactive. No method here swaps
// back.
void PanelSetPhoto::SetProfile(std::shared_ptr<Texture> texture) {
  if (dummyProfile) dummyProfile->SetActive(false);
  if (sprProfile) {
    sprProfile->gameObject()->SetActive(true);
    sprProfile->ShowTexture(std::move(texture));
  }
}

// The two kinds exclude each other: a phone gets camera and gallery, anything else gets the single
// upload button.
void PanelSetPhoto::ShowUploadKind(bool phone) {
  for (const auto& button : {camera, gallery})
    if (GameObject* o = button.get()) o->SetActive(phone);
  if (GameObject* o = upload.get()) o->SetActive(!phone);
}

void PanelSetPhoto::OnCamera() {
  if (JavaCallTest* java = JavaCallTest::Instance()) java->JavaTakePhotoAction(cGlobalInfos::_g_strLoginID);
}

void PanelSetPhoto::OnGallery() {
  if (JavaCallTest* java = JavaCallTest::Instance()) java->JavaSelectPicture(cGlobalInfos::_g_strLoginID);
}

PanelSetPhoto* PanelSetPhoto::Build(GameObject* parent) {
  GameObject* root = ui::Node("SetPhoto", parent, Fill());
  auto* p = root->AddComponent<PanelSetPhoto>();
  p->dummyProfile = ui::ImageNode("Dummy", root, At(0.5f, 1, 0, -140, 220, 220), "profile_dummy")->gameObject();
  p->sprProfile = ProfilePicture::Build("Photo", root, {0.5f, 1}, {0, -140}, {220, 220});
  p->sprProfile->gameObject()->SetActive(false);
  p->T_RegistPhotoState = ui::TextNode("State", root, At(0.5f, 1, 0, -280, 520, 40), 22);
  auto* camera = ui::ButtonNode("Camera", root, At(0.5f, 0, -120, 60, 200, 64), "btn_camera");
  camera->onClick.Add([p] { p->OnCamera(); });
  auto* gallery = ui::ButtonNode("Gallery", root, At(0.5f, 0, 120, 60, 200, 64), "btn_gallery");
  gallery->onClick.Add([p] { p->OnGallery(); });
  auto* upload = ui::ButtonNode("Upload", root, At(0.5f, 0, 0, 60, 240, 64), "btn_photo_upload");
  upload->onClick.Add([p] {
    // Looked up at the press, so the owner may set onUpload after Build; while it is unset the
    // press does nothing.
    if (p->onUpload) p->onUpload();
  });
  p->camera = camera->gameObject();
  p->gallery = gallery->gameObject();
  p->upload = upload->gameObject();
  upload->gameObject()->SetActive(false);
  return p;
}

void PanelBigPhoto::Initialize(BigPhotoReqData data) {
  // The close button only hides this object, so each opening has to switch it on again. The text
  // over the picture may still be on from an earlier failed load and is hidden first.
  gameObject()->SetActive(true);
  if (middleText) middleText->gameObject()->SetActive(false);
  if (!pic) return;
  if (data.smallTexture)
    pic->ShowTexture(data.smallTexture);
  else
    pic->ShowSprite(data.smallSprite, data.color);
  if (data.photoData.nBIG_PHOTO == 0) return;
  // On carrier data with the option at 0 the large photo is not fetched, and the small picture
  // stays.
  if (Config::getInt(CONFIGIDX::OPTION_3GPHOTODOWN_CONFIRM) == 0 &&
      Device::internetReachability() == NetworkReachability::ReachableViaCarrierDataNetwork)
    return;
  // The loading sprite goes in only after the early returns above; placed before them, it would
  // stay for good with no load to replace it.
  pic->ShowSprite(LobbyPhotos::LoadingSprite());
  Ref<PanelBigPhoto> self(this);
  const std::string path = data.photoData.szPHOTO;
  // The request data is captured by value, because the callback may run after this method has
  // returned.
  LobbyPhotos::Load(path, 2, false, [self, data](std::shared_ptr<Texture> texture) {
    PanelBigPhoto* p = self.get();
    if (!p || !p->pic) return;
    if (texture) {
      p->pic->ShowTexture(std::move(texture));
    } else if (data.photoData.szPHOTO.find(LobbyPhotos::kStockPhotoMark) != std::string::npos) {
      p->pic->ShowSprite(LobbyPhotos::DefaultSprite(data.sex, data.nickname));
    } else {
      p->pic->ShowSprite(p->profileNullTex, data.color);
      if (p->middleText) {
        p->middleText->text = social::ShortNick(data.nickname);
        p->middleText->gameObject()->SetActive(true);
      }
    }
  });
}

PanelBigPhoto* PanelBigPhoto::Build(GameObject* parent) {
  GameObject* root = ui::Node("BigPhoto", parent, Fill());
  ui::ImageNode("Dim", root, Fill(), "", Color(0, 0, 0, 0.8f));
  auto* p = root->AddComponent<PanelBigPhoto>();
  p->pic = ProfilePicture::Build("Picture", root, {0.5f, 0.5f}, {0, 0}, {480, 480});
  p->middleText = ui::TextNode("MiddleText", p->pic->gameObject(), Fill(), 48);
  p->middleText->gameObject()->SetActive(false);
  auto* close = ui::ButtonNode("Close", root, At(1, 1, -40, -40, 60, 60), "btn_close");
  close->onClick.Add([root] { root->SetActive(false); });
  root->SetActive(false);
  return p;
}
