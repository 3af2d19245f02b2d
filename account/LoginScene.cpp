/*
 * Builds the whole login scene in code: the canvas, the login controller, the panels and the
 * services without a picture. The Build functions create the widgets, connect their listeners and
 * store the pointers in the controller or the panel that will use them. LoginScene::Build calls
 * them in a fixed order, for two reasons: a later panel may need a pointer to an earlier one, and
 * later siblings are drawn over earlier ones. The panels start hidden and are shown by their
 * owners.
 */
#include "account/LoginScene.h"

#include "account/LoginAllInOne.h"
#include "account/LoginLayout.h"
#include "account/LoginPanels.h"
#include "account/PCLogin.h"
#include "account/SignupPopup.h"
#include "core/MonoObject.h"
#include "platform/media/Audio.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "shell/click/TouchDownOnButton.h"
#include "shell/message/MessageBoxes.h"
#include "shell/popup/Loading.h"
#include "shell/popup/PopupManager.h"
#include "shell/sound/SceneSound.h"
#include "shell/ticker/MessageScroll.h"

using namespace loginlayout;
using platform::Button;
using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::Vector2;
using platform::Vector3;

namespace {

// Anchors on the middle of the canvas's bottom and top edges. Positions count from there with y
// upwards, so an element inside the screen has a positive y at kBottom and a negative y at kTop.
const Vector2 kBottom{0.5f, 0.0f};
const Vector2 kTop{0.5f, 1.0f};
// Fully transparent, so the message's backdrop is invisible until its owner changes the colour.
const Color kDim{0, 0, 0, 0};

// A centred panel, hidden until its owner shows it.
GameObject* Panel(const std::string& name, GameObject* parent, Vector2 size, const std::string& sprite) {
  GameObject* o = Node(name, parent, size);
  Picture(o, sprite);
  // Hidden already here, before the caller adds the contents, so the panel never shows half built.
  o->SetActive(false);
  return o;
}

Button* LabelledButton(GameObject* parent, const std::string& name, Vector2 size, Vector2 position,
                       const std::string& sprite, const std::string& key, std::function<void()> onClick) {
  Button* b = MakeButton(parent, name, size, position, sprite, std::move(onClick));
  // The label is 20 narrower and 10 lower than its button: 280 x 90 on one of 300 x 100.
  Label(b->gameObject(), "Label", Vector2(size.x - 20, size.y - 10), Vector2(0, 0), 30, key);
  return b;
}

// Fills the controller's button pointers and leaves the panel hidden. The main buttons are 300
// wide and stand at -320, 0 and 320, which leaves gaps of 20 and fits within the 960 wide panel.
void BuildLoginPanel(GameObject* canvas, LoginAllInOne* c, LoginPopup* idPanel, SignupPopup* signup) {
  // Centred on its pivot: the buttons' local positions (x, 34) are the ones
  // the by-pass layout moves them to.
  GameObject* panel = Node("LoginPanel", canvas, Vector2(960, 300), Vector2(0, 400), kBottom);
  panel->AddComponent<MonoObject>();  // runs the panel's rise
  const Vector2 size{300, 100};
  c->facebookLoginBtn = LabelledButton(panel, "FacebookLogin", size, Vector2(-320, 34), "btn_login_facebook",
                                       "T_LOGIN_FACEBOOK", [c] { c->OnLoginFacebook(); });
  c->facebookBypassBtn = LabelledButton(panel, "FacebookBypass", size, Vector2(-320, 34), "btn_login_bypass",
                                        "T_LOGIN_BYPASS", [c] { c->OnFacebookBypassLogin(); });
  // Has the same place as the Facebook button, so only one of the two should be visible at a time.
  c->facebookBypassBtn->gameObject()->SetActive(false);
  c->generalLoginBtn = LabelledButton(panel, "GeneralLogin", size, Vector2(0, 34), "btn_login_id", "T_LOGIN_ID",
                                      [idPanel] { idPanel->Open(); });
  c->googleLoginBtn = LabelledButton(panel, "GoogleLogin", size, Vector2(320, 34), "btn_login_google",
                                     "T_LOGIN_GOOGLE", [c] { c->OnLoginGoogle(); });
  c->facebookFindAccountBtn = LabelledButton(panel, "FindAccount", Vector2(300, 60), Vector2(320, -70),
                                             "btn_text_link", "T_LOGIN_FIND_ACCOUNT", [c] { c->OnFaceBookFindAccount(); });
  // Starts hidden, while the sign-up link beside it has no pointer in the controller and is
  // visible along with the panel.
  c->facebookFindAccountBtn->gameObject()->SetActive(false);
  LabelledButton(panel, "SignUp", Vector2(300, 60), Vector2(0, -70), "btn_text_link", "T_LOGIN_SIGNUP",
                 [signup] { signup->Open(); });
  // Made without a key, so it stays empty until the controller sets a text.
  c->l_FacebookReward = Label(panel, "FacebookReward", Vector2(320, 40), Vector2(-320, 110), 22, "", Color(1, 0.84f, 0.2f));
  // The four login buttons get a touch-sound block that starts switched off. The list keeps them
  // in this order, so index 0 is Facebook and index 3 is Google, and the controller can switch
  // them together.
  for (Button* b : {c->facebookLoginBtn, c->facebookBypassBtn, c->generalLoginBtn, c->googleLoginBtn}) {
    auto* block = b->gameObject()->AddComponent<TouchSoundBlock>();
    block->bTouchBlock = false;
    c->btnSoundBlockList.push_back(block);
  }
  c->login = panel;
  panel->SetActive(false);
}

// The controller gets pointers to the bar, the percentage and the stage text, and drives them
// itself. The fill is 4 smaller than its back in both directions, which leaves an edge of 2 all
// round.
void BuildDownloadPanel(GameObject* canvas, LoginAllInOne* c) {
  GameObject* panel = Node("AssetPanel", canvas, Vector2(900, 120), Vector2(0, 120), kBottom);
  GameObject* back = Node("BarBack", panel, Vector2(820, 30), Vector2(0, -20));
  Picture(back, "download_bar_bg");
  GameObject* fill = Node("BarFill", back, Vector2(816, 26), Vector2(0, 0));
  c->assetProgress = Picture(fill, "download_bar_fill");
  // A filled image is cut off by its fill amount and not resized: 0 shows nothing, 0.5 the first
  // half of the bar.
  c->assetProgress->type = platform::ImageType::Filled;
  c->assetProgress->fillMethod = platform::FillMethod::Horizontal;
  c->assetProgress->SetFillAmount(0);
  c->l_AssetPercent = Label(panel, "Percent", Vector2(120, 40), Vector2(380, 20), 26, "");
  c->l_AssetDownText = Label(panel, "Stage", Vector2(640, 40), Vector2(-60, 20), 26, "");
  c->asset = panel;
  panel->SetActive(false);
}

// The result is needed by BuildLoginPanel, whose ID button opens this panel.
LoginPopup* BuildIdPanel(GameObject* canvas) {
  GameObject* root = Panel("LoginPopup", canvas, Vector2(760, 520), "popup_bg");
  auto* p = root->AddComponent<LoginPopup>();
  Label(root, "Title", Vector2(700, 60), Vector2(0, 200), 36, "T_LOGIN_ID");
  p->id = MakeInput(root, "ID", Vector2(560, 80), Vector2(0, 90), "T_LOGIN_INPUT_ID", false);
  p->pw = MakeInput(root, "Password", Vector2(560, 80), Vector2(0, -10), "T_LOGIN_INPUT_PW", true);
  // Both fields report to the same check, since the login button depends on the two together.
  p->id->onValueChanged.Add([p](const std::string&) { p->OnCheck(); });
  p->pw->onValueChanged.Add([p](const std::string&) { p->OnCheck(); });
  p->B_Okay = MakeButton(root, "ButtonOk", Vector2(300, 90), Vector2(0, -160), "btn_yellow", [p] { p->OnLogin(); });
  // Made separately and not through LabelledButton because OnCheck needs the label's pointer to
  // change its colour.
  p->T_Login = Label(p->B_Okay->gameObject(), "Label", Vector2(280, 80), Vector2(0, 0), 30, "T_LOGIN");
  // Sits flush in the corner: 345 + 35 is half the panel's width of 760, and 225 + 35 half its
  // height of 520.
  MakeButton(root, "ButtonClose", Vector2(70, 70), Vector2(345, 225), "btn_close", [p] { p->Close(); });
  // No preset credentials ship with the scene.
  p->isDefaultSet = false;
  return p;
}

SignupPopup* BuildSignup(GameObject* canvas) {
  GameObject* root = Panel("SignupPopup", canvas, Vector2(820, 640), "popup_bg");
  auto* s = root->AddComponent<SignupPopup>();
  Label(root, "Title", Vector2(760, 60), Vector2(0, 270), 36, "T_LOGIN_SIGNUP");
  s->id = MakeInput(root, "ID", Vector2(600, 76), Vector2(0, 170), "T_LOGIN_INPUT_ID", false);
  s->pw = MakeInput(root, "Password", Vector2(600, 76), Vector2(0, 80), "T_LOGIN_INPUT_PW", true);
  s->pwConfirm = MakeInput(root, "PasswordConfirm", Vector2(600, 76), Vector2(0, -10), "T_LOGIN_INPUT_PW_CONFIRM", true);
  s->email = MakeInput(root, "Email", Vector2(600, 76), Vector2(0, -100), "T_LOGIN_INPUT_EMAIL", false);
  for (auto* f : {s->id, s->pw, s->pwConfirm, s->email}) f->onValueChanged.Add([s](const std::string&) { s->OnCheck(); });
  // OK does not send the sign-up but opens the captcha first. The captcha is built after this
  // panel, so its pointer is read at the click; captured here, it would not have been set yet.
  s->B_Okay = LabelledButton(root, "ButtonOk", Vector2(300, 90), Vector2(0, -230), "btn_yellow", "T_OK", [s] {
    if (s->capchaPopup) s->capchaPopup->Open();
  });
  // The fields start empty, so the button is off until an edit runs OnCheck.
  s->B_Okay->SetInteractable(false);
  MakeButton(root, "ButtonClose", Vector2(70, 70), Vector2(375, 285), "btn_close", [s] { s->Close(); });
  return s;
}

// Links the two popups both ways: sign-up opens the captcha, and the captcha knows the sign-up it
// belongs to. The sign-up panel must therefore exist first.
void BuildCaptcha(GameObject* canvas, SignupPopup* signup) {
  GameObject* root = Panel("CapchaPopup", canvas, Vector2(700, 480), "popup_bg");
  auto* c = root->AddComponent<CapchaPopup>();
  c->signupPopup = signup;
  signup->capchaPopup = c;
  Label(root, "Title", Vector2(640, 60), Vector2(0, 190), 34, "T_CAPCHA_TITLE");
  GameObject* digits = Node("Digits", root, Vector2(520, 110), Vector2(0, 80));
  Picture(digits, "capcha_bg");
  // Five digit labels, 100 apart, at x -200, -100, 0, 100 and 200. Each is 80 wide, so the row
  // spans -240 to 240 inside the 520 wide box.
  for (int i = 0; i < 5; ++i)
    c->textList.push_back(Label(digits, "Digit" + std::to_string(i), Vector2(80, 90), Vector2(-200.0f + 100.0f * i, 0), 48, ""));
  c->capchaField = MakeInput(root, "Answer", Vector2(420, 76), Vector2(0, -30), "T_CAPCHA_INPUT", false);
  // MakeInput has just set the standard type, so this must come after it.
  c->capchaField->contentType = platform::ContentType::IntegerNumber;
  c->errorText = Label(root, "Error", Vector2(600, 40), Vector2(0, -95), 24, "T_CAPCHA_WRONG", Color(1, 0.3f, 0.3f));
  // The text is already bound to its key; showing the error only takes switching the object on.
  c->errorText->gameObject()->SetActive(false);
  c->passwordWarningText = Label(root, "Warning", Vector2(600, 40), Vector2(0, 152), 22, "T_CAPCHA_GUIDE");
  c->okButton = LabelledButton(root, "ButtonOk", Vector2(240, 84), Vector2(130, -175), "btn_yellow", "T_OK",
                               [c] { c->OnCapcha(); });
  LabelledButton(root, "ButtonRefresh", Vector2(240, 84), Vector2(-130, -175), "btn_gray", "T_REFRESH",
                 [c] { c->OnRefresh(); });
  MakeButton(root, "ButtonClose", Vector2(70, 70), Vector2(325, 205), "btn_close", [c] { c->Close(); });
}

// Leaves the plain message pointer null, which ReconnectPopup::Init allows for.
ReconnectPopup* BuildReconnect(GameObject* canvas) {
  GameObject* root = Panel("ReconnectPopup", canvas, Vector2(820, 460), "popup_bg");
  auto* r = root->AddComponent<ReconnectPopup>();
  // Only the rich label: the plain one of the panel's data is left out of this layout.
  GameObject* rich = Node("MessageRich", root, Vector2(740, 220), Vector2(0, 40));
  r->messageTMP = rich->AddComponent<platform::RichTextLabel>();
  r->messageTMP->fontSize = 28;
  r->messageTMP->raycastTarget = false;
  // The two buttons start at -170 and 170, the same places Init gives them when the find-password
  // button is shown.
  r->btn_Reconnect = LabelledButton(root, "ButtonReconnect", Vector2(300, 90), Vector2(-170, -150), "btn_yellow",
                                    "T_RECONNECT", [r] { r->OnRecconect(); });
  r->btn_FindPW = LabelledButton(root, "ButtonFindPW", Vector2(300, 90), Vector2(170, -150), "btn_gray",
                                 "T_FIND_PASSWORD", nullptr);
  MakeButton(root, "ButtonClose", Vector2(70, 70), Vector2(375, 195), "btn_close", [r] { r->Close(); });
  return r;
}

// Returns the root object and not its component, because that is what the controller's bypassPopup
// takes.
GameObject* BuildBypass(GameObject* canvas) {
  GameObject* root = Panel("LoginFBBypassPopup", canvas, Vector2(760, 460), "popup_bg");
  auto* b = root->AddComponent<LoginFBBypassPopup>();
  Label(root, "Title", Vector2(700, 60), Vector2(0, 180), 34, "T_LOGIN_BYPASS");
  b->fbBypassNumber = MakeInput(root, "Code", Vector2(520, 80), Vector2(0, 40), "T_LOGIN_BYPASS_INPUT", false);
  b->fbBypassNumber->onValueChanged.Add([b](const std::string&) { b->OnCheck(); });
  b->B_Okay = LabelledButton(root, "ButtonOk", Vector2(280, 90), Vector2(170, -130), "btn_yellow", "T_LOGIN",
                             [b] { b->OnLogin(); });
  // An empty code is too short, so the button starts off and OnCheck turns it on from the fourth
  // character.
  b->B_Okay->SetInteractable(false);
  b->B_Push = LabelledButton(root, "ButtonPush", Vector2(280, 90), Vector2(-170, -130), "btn_gray",
                             "T_LOGIN_BYPASS_PUSH", [b] { b->OnPush(); });
  MakeButton(root, "ButtonClose", Vector2(70, 70), Vector2(345, 195), "btn_close", [b] { b->Close(); });
  return root;
}

// The backdrop is created before the panel and so lies behind it. It covers the whole canvas but
// takes no clicks, so while transparent it does not get in the way of the screen below.
LoginMessage* BuildMessage(GameObject* canvas) {
  GameObject* dim = Stretch("MessageFade", canvas);
  auto* fade = Picture(dim, "", kDim);
  fade->raycastTarget = false;
  GameObject* root = Panel("LoginMessage", canvas, Vector2(820, 440), "popup_bg");
  auto* m = root->AddComponent<LoginMessage>();
  m->fade = fade;
  GameObject* contents = Node("Contents", root, Vector2(740, 260), Vector2(0, 50));
  m->l_contents = contents->AddComponent<platform::RichTextLabel>();
  m->l_contents->fontSize = 30;
  m->l_contents->horizontalAlignment = platform::HorizontalAlign::Center;
  m->l_contents->raycastTarget = false;
  // OK gives the same answer as Yes. It spans -150 to 150, while Yes spans -300 to -20 and No 20
  // to 300, so it overlaps both and must not be shown together with them.
  Button* ok = MakeButton(root, "ButtonOk", Vector2(300, 90), Vector2(0, -160), "btn_yellow", [m] { m->OnAnswer(true); });
  GameObject* okLabel = Node("Label", ok->gameObject(), Vector2(280, 80), Vector2(0, 0));
  // Built by hand because Label makes a plain text, while l_ok is a rich label.
  m->l_ok = okLabel->AddComponent<platform::RichTextLabel>();
  m->l_ok->fontSize = 30;
  m->l_ok->horizontalAlignment = platform::HorizontalAlign::Center;
  m->l_ok->verticalAlignment = platform::VerticalAlign::Middle;
  m->l_ok->raycastTarget = false;
  // The three buttons are kept as objects, since showing or hiding them is done on the object.
  m->ok = ok->gameObject();
  m->yes = LabelledButton(root, "ButtonYes", Vector2(280, 90), Vector2(-160, -160), "btn_yellow", "T_YES",
                          [m] { m->OnAnswer(true); })->gameObject();
  m->no = LabelledButton(root, "ButtonNo", Vector2(280, 90), Vector2(160, -160), "btn_gray", "T_NO",
                         [m] { m->OnAnswer(false); })->gameObject();
  return m;
}

void BuildTicker(GameObject* canvas) {
  // Pivot at its bottom edge: at rest (upPos) the banner waits above the screen.
  GameObject* go = Node("MessageScroll", canvas, Vector2(1000, 60), Vector2(0, 10), kTop);
  // With the pivot on the lower edge, the position of 10 puts that edge 10 above the screen's top.
  // With a centred pivot the 60 high banner would reach 20 into the screen.
  go->GetComponent<platform::RectTransform>()->SetPivot(Vector2(0.5f, 0.0f));
  auto* ticker = go->AddComponent<MessageScroll>();
  ticker->back = Picture(go, ticker->spNormal);
  ticker->back->raycastTarget = false;
  GameObject* label = Node("Text", go, Vector2(940, 50), Vector2(0, 0));
  ticker->l_Text = label->AddComponent<platform::RichTextLabel>();
  ticker->l_Text->fontSize = 26;
  ticker->l_Text->raycastTarget = false;
  ticker->userPicture = Node("Photo", go, Vector2(50, 50), Vector2(-470, 0));
  ticker->userPic = ticker->userPicture->AddComponent<platform::RawImage>();
  // Hidden until a message comes with a picture to show.
  ticker->userPicture->SetActive(false);
}

void BuildBlocker(GameObject* canvas) {
  GameObject* go = Stretch("Loading", canvas);
  auto* cover = Picture(go, "", Color(0, 0, 0, 0.4f));
  // This is what blocks the input: while the object is active, the cover catches the clicks meant
  // for everything drawn below it.
  cover->raycastTarget = true;
  go->AddComponent<Loading>();
  GameObject* spinner = Node("Spinner", go, Vector2(120, 120), Vector2(0, 0));
  Picture(spinner, "loading_spinner");
  go->SetActive(false);
}

}  // namespace

// Must run in this order. The controller comes before the panels that store pointers in it, and
// elements are added from back to front.
void LoginScene::Build() {
  // Without an event system the buttons and fields would get no input, and without the raycaster
  // added below clicks would not find the canvas's graphics.
  GameObject::Create("EventSystem")->AddComponent<platform::EventSystem>();
  scenesound::Place();
  GameObject* canvas = GameObject::Create("LoginCanvas");
  canvas->AddComponent<platform::RectTransform>();
  auto* c = canvas->AddComponent<platform::Canvas>();
  // Sizes and positions in the layout are in units of this 1280 x 720 canvas.
  c->referenceResolution = Vector2(1280, 720);
  canvas->AddComponent<platform::GraphicRaycaster>();

  Picture(Stretch("Background", canvas), "login_bg");
  Picture(Node("Logo", canvas, Vector2(420, 110), Vector2(0, 185)), "login_logo");

  GameObject* controllerObject = GameObject::Create("LoginAllInOne", canvas);
  controllerObject->AddComponent<platform::RectTransform>();
  auto* controller = controllerObject->AddComponent<LoginAllInOne>();
  controller->bgmPlayer = controllerObject->AddComponent<platform::AudioSource>();
  controller->version = Label(canvas, "Version", Vector2(240, 40), Vector2(-130, 30), 22, "", Color(1, 1, 1, 0.8f));
  // Label anchors to the centre, so the anchor is moved to the lower right corner afterwards. The
  // position (-130, 30) then counts from there, which leaves a margin of 10 to the right edge and
  // the bottom for the 240 x 40 label.
  controller->version->GetComponent<platform::RectTransform>()->SetAnchors(Vector2(1, 0), Vector2(1, 0));

  GameObject* info = Node("BackInformation", canvas, Vector2(960, 100), Vector2(0, -70), kTop);
  Picture(info, "notice_bg");
  GameObject* infoText = Node("Text", info, Vector2(920, 80), Vector2(0, 0));
  controller->backInformationText = infoText->AddComponent<platform::RichTextLabel>();
  controller->backInformationText->fontSize = 24;
  controller->backInformationText->raycastTarget = false;
  controller->backInformation = info;
  // The notice would cover the strip from 20 to 120 below the top edge; it stays hidden until the
  // controller has a text for it.
  info->SetActive(false);

  // These two are built first because the login panel's buttons capture their pointers. That puts
  // them behind the login panel, so they are raised to the front further down.
  LoginPopup* idPanel = BuildIdPanel(canvas);
  SignupPopup* signup = BuildSignup(canvas);
  BuildLoginPanel(canvas, controller, idPanel, signup);
  BuildDownloadPanel(canvas, controller);
  // Panels sit above the login panel, in the order they open over each other.
  idPanel->transform()->SetAsLastSibling();
  signup->transform()->SetAsLastSibling();
  // Created after the sign-up panel was raised, so it lies above it without being raised itself.
  // The reconnect and by-pass panels follow in the same way.
  BuildCaptcha(canvas, signup);
  controller->reconnectPopup = BuildReconnect(canvas);
  controller->bypassPopup = BuildBypass(canvas);

  GameObject* splash = Stretch("Splash", canvas);
  controller->splash = splash->AddComponent<platform::SkeletonGraphic>();
  controller->splash->skeletonDataAsset = platform::SkeletonDataAsset::Load("Splash");
  // Lies above all the panels built so far, so it must be off until the controller plays it.
  splash->SetActive(false);

  // The cover turns opaque after the splash and fades out.
  GameObject* cover = Stretch("Fade", canvas);
  controller->fade = Picture(cover, "", Color(0, 0, 0, 0));
  // The cover spans the screen even while transparent, so it must let clicks through to the
  // panels.
  controller->fade->raycastTarget = false;

  // The layers from here on lie above splash and cover: popups first, then the message box, then
  // the ticker.
  GameObject* popups = Stretch("PopupManager", canvas);
  popups->AddComponent<PopupManager>();
  controller->message = BuildMessage(canvas);
  BuildTicker(canvas);
  // Built last so that it lies over everything else on the canvas, popups and messages included.
  BuildBlocker(canvas);

  // The services draw nothing and therefore stand outside the canvas. webLogin makes itself
  // available through its Instance when it awakes.
  GameObject* services = GameObject::Create("LoginServices");
  services->AddComponent<webLogin>();
  services->AddComponent<FBLoginForPC>();
  services->AddComponent<GoogleLoginForPC>();
}
