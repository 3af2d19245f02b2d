/*
 * Runs the table's chat: the input line, a wrapped history window, the emoticon picker, and a text
 * and an emoticon balloon for each seat. Typed lines and picked emoticons go out as requests, and
 * incoming ones arrive through PT_ChatMessage and EnableMsgEmoticon, which feed the history and
 * the balloon of the seat. Build creates the named children before the component, because Awake
 * finds them by name. Emoticons have two numberings, the picture number 1 to 20 used for sprites
 * and the code used in messages, and are converted at the border. Balloons and fades run on time
 * counted in Update, and hiding switches off child objects so that the counting object stays
 * active.
 */
#include "legacy_darez/lobby_panels/Panel_Chat.h"

#include <algorithm>
#include <cmath>

#include "legacy_darez/lobby_panels/PanelParts.h"
#include "legacy_darez/scene/gPTBuffer.h"
#include "platform/engine/Time.h"
#include "table/Common_SendPk.h"

using platform::GameObject;
using platform::Transform;
using platform::Vector3;

namespace {

using legacy_panels::PeerLabel;
using legacy_panels::Sprite;

// Index is the picture number minus 1, the value is the code sent. The 20 values are all
// different, so the search back from a code finds one picture at most. The order must match the
// emoticon sprites' numbers.
constexpr std::array<int, 20> kLegacyToWire = {5, 2, 17, 3, 1, 20, 4, 8, 22, 13, 6, 16, 10, 11, 14, 0, 7, 12, 21, 9};

// The emoticon buttons' fade lines: the anti-diagonals of the 4 x 5 grid.
const std::array<std::vector<int>, 8> kFadeLines = {{{0},
                                                     {1, 4},
                                                     {2, 5, 8},
                                                     {3, 6, 9, 12},
                                                     {7, 10, 13, 16},
                                                     {11, 14, 17},
                                                     {15, 18},
                                                     {19}}};

// Shared by the row spacing and the scroll offset in Reposition, which must agree for the newest
// row to land on the last visible place.
constexpr float kHistoryLineHeight = 24;

// Bytes of the UTF-8 sequence starting at s[i] (1 for a stray byte).
size_t CodePointLength(const std::string& s, size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  // The lead byte tells the length: 0xEA shifted right by 4 gives 0xE, so 3 bytes. Continuation
  // bytes and invalid leads count as 1, so a loop over broken text still moves forward.
  size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
  // A sequence cut off at the end of the string is limited to the bytes that are there.
  return std::min(n, s.size() - i);
}

bool HasNonBlank(const std::string& s) {
  return std::any_of(s.begin(), s.end(), [](char c) { return c != ' ' && c != '\t' && c != '\r' && c != '\n'; });
}

// Keeps animation values on exact tenths. Adding 0.1 or 0.2 over and over would drift, and the
// fade's end is tested by equality with 1 or 0.
float Round1(float v) { return std::round(v * 10.0f) / 10.0f; }

}  // namespace

// Picture number to message code: 1 reads index 0 and gives 5, 16 gives 0. Numbers outside 1 to 20
// come back unchanged.
int ConvertDarez1EmoteIndex(int legacy) {
  if (legacy < 1 || legacy > 20) return legacy;
  return kLegacyToWire[legacy - 1];
}

// The reverse by search: code 5 is found at index 0 and gives picture 1. Codes not in the table,
// such as 15, give -1, which callers have to handle.
int ConvertDarez2EmoteIndex(int wire) {
  for (int i = 0; i < 20; ++i)
    if (kLegacyToWire[i] == wire) return i + 1;
  return -1;
}

// ---- LBtEmo, IvChatMsg ----

void LBtEmo::SetID(int legacy) {
  // An invalid number leaves the button as it was. Otherwise nID holds the message code while the
  // sprite name uses the picture number: button 16 shows emoticon16 but sends 0.
  if (legacy < 1 || legacy > 20) return;
  nID = ConvertDarez1EmoteIndex(legacy);
  if (emoSprite) {
    emoSprite->spriteName = "emoticon" + std::to_string(legacy);
    emoSprite->SetDimensions(50, 50);
  }
}

void LBtEmo::SetBlend(float alpha) {
  // Remembered because StepFade reads it back as the fade's progress; the sprites alone are not
  // consulted.
  forAniBlend = alpha;
  if (gndBtn) gndBtn->color = platform::Color(1, 1, 1, alpha);
  if (emoSprite) emoSprite->color = platform::Color(1, 1, 1, alpha);
}

void IvChatMsg::SetMsg(const std::string& msg) {
  if (mMSG) mMSG->text = msg;
}

// ---- PanCBox ----

PanCBox* PanCBox::Build(Transform* parent, Vector3 at) {
  // The component sits on the root and the drawn parts under a child panel. Hiding switches off
  // only the panel, so Update on the root keeps running.
  GameObject* root = GameObject::Create("PanCBox", parent);
  GameObject* panel = GameObject::Create("Panel", root->transform());
  panel->transform()->SetLocalPosition(at);
  Transform* t = panel->transform();
  auto* box = root->AddComponent<PanCBox>();
  box->panel = panel;
  box->BoxGnd = Sprite("BoxGnd", t, "CBox0", 50, 45, 10);
  box->BoxUp = Sprite("BoxUp", t, "CBox1", 40, 22, 11);
  box->BoxDown = Sprite("BoxDown", t, "CBox2", 40, 22, 11);
  box->BoxRight = Sprite("BoxRight", t, "CBox3", 22, 30, 11);
  box->BoxLeft = Sprite("BoxLeft", t, "CBox4", 22, 30, 11);
  const char* corners[] = {"BoxCo1", "BoxCo2", "BoxCo3", "BoxCo4"};
  for (int i = 0; i < 4; ++i) box->BoxCo[i] = Sprite(corners[i], t, "CBox" + std::to_string(5 + i), 22, 22, 12);
  box->BoxPoint = Sprite("BoxPoint", t, "CBox9", 30, 30, 12);
  box->label = PeerLabel("Label", t, 13);
  return box;
}

void PanCBox::Start() {
  if (GameObject* p = panel.get()) {
    const Vector3 at = p->transform()->localPosition();
    // The built position is the fixed origin for Resize. Offsets are added to it, not to the
    // current position, so repeated resizing does not make the balloon wander.
    orgX = at.x;
    orgY = at.y;
    orgZ = at.z;
    p->SetActive(activeMode);
  }
}

void PanCBox::Update() {
  if (!activeMode) return;
  runTickDelay -= platform::Time::deltaTime();
  if (runTickDelay <= 0) EnableBox(false);
}

// 0 puts the pointer near the top, 1 in the middle, 2 near the bottom. Other values are refused
// and the old one stays.
bool PanCBox::SetStepPoint(int step) {
  if (step < 0 || step > 2) return false;
  stepPoint = step;
  return true;
}

// Measures on a throwaway label with the same font size and with colour codes off, since the
// balloon shows codes as plain characters and they take up room. Without a label the result is 0,
// so all text counts as fitting.
float PanCBox::Measure(const std::string& text) const {
  if (!label) return 0;
  platform::WidgetLabel probe;
  probe.fontSize = label->fontSize;
  probe.supportEncoding = false;
  probe.text = text;
  return probe.naturalWidth();
}

// Lines are cleared only if the box was hidden before the call. Opening an already open box keeps
// its lines, so quick messages stack up, and restarts the display time. Text must therefore be
// added after opening: lines put into a hidden box are dropped by the next call.
void PanCBox::EnableBox(bool onOff) {
  if (!activeMode) {
    showMsg.clear();
    maxWidth = 40;
    if (label) label->text = " ";
  }
  activeMode = onOff;
  if (GameObject* p = panel.get()) p->SetActive(onOff);
  if (onOff) {
    runTickDelay = kShowSeconds;
    Resize();
  }
}

// Breaks msg into rows no wider than kLineWidth, dropping the oldest row when kMaxLines is
// reached. If ten characters fit, a message of 25 becomes rows of 10, 10 and 5. Cuts fall between
// UTF-8 characters, not at word ends. A box on show is resized and its display time starts again.
void PanCBox::AddMsg(const std::string& msg) {
  std::string rest = msg;
  do {
    if (static_cast<int>(showMsg.size()) >= kMaxLines) showMsg.pop_front();
    // Recomputed on every pass, since the row just dropped may have been the widest. 40 is the
    // smallest width, which keeps short texts from shrinking the frame too far.
    maxWidth = 40;
    for (const auto& line : showMsg) maxWidth = std::max(maxWidth, static_cast<int>(Measure(line)));
    const float w = Measure(rest);
    if (w <= kLineWidth) {
      showMsg.push_back(rest);
      maxWidth = std::max(maxWidth, static_cast<int>(w));
      rest.clear();
      break;
    }
    // The longest front part that fits; at least one character, so a line
    // always shortens what is left.
    size_t cut = CodePointLength(rest, 0);
    // Grows the front part by one character at a time and measures the whole prefix each time,
    // stopping before the first one that is too wide.
    for (size_t i = cut; i < rest.size();) {
      const size_t next = i + CodePointLength(rest, i);
      if (Measure(rest.substr(0, next)) > kLineWidth) break;
      cut = i = next;
    }
    const size_t plusOne = std::min(rest.size(), cut + CodePointLength(rest, cut));
    showMsg.push_back(rest.substr(0, cut));
    maxWidth = static_cast<int>(Measure(rest.substr(0, plusOne)));
    rest.erase(0, cut);
  } while (!rest.empty());
  if (activeMode) {
    Resize();
    runTickDelay = kShowSeconds;
  }
}

// Lays out the frame around the stored lines. Each line past the first adds 16.1 to the height:
// three lines give E 32.2, H 62.2 and centre -16.1. The top edge stays at 15 inside the panel, so
// the frame itself grows downward, and the panel is then moved to make up for it.
void PanCBox::Resize() {
  const int n = std::min(static_cast<int>(showMsg.size()), kMaxLines);
  const float W = maxWidth / 17.0f * 13.0f;
  const float E = n >= 2 ? (n - 1) * 35 * 0.6f / 30 * 23 : 0.0f;
  const float H = E + 30;
  const float c = -E / 2;
  auto place = [](platform::Widget* w, float width, float height, float x, float y) {
    if (!w) return;
    w->SetDimensions(width, height);
    Vector3 p = w->transform()->localPosition();
    w->transform()->SetLocalPosition(Vector3(x, y, p.z));
  };
  // Sizes are cut to whole units while positions keep their fractions. At the minimum width of 40,
  // W is about 30.6 and the edges are 30 wide.
  const float Wi = std::trunc(W), Hi = std::trunc(H);
  place(BoxGnd.get(), Wi + 10, Hi + 15, W / 2, c);
  place(BoxUp.get(), Wi, 22, W / 2, c + H / 2);
  place(BoxDown.get(), Wi, 22, W / 2, c - H / 2);
  place(BoxRight.get(), 22, Hi, W, c);
  place(BoxLeft.get(), 22, Hi, 0, c);
  // The corners run top left, top right, bottom left, bottom right, and BoxCo must be filled in
  // that order.
  const float cornerX[] = {0, W, 0, W};
  const float cornerY[] = {c + H / 2, c + H / 2, c - H / 2, c - H / 2};
  for (int i = 0; i < 4; ++i) place(BoxCo[i].get(), 22, 22, cornerX[i], cornerY[i]);
  if (platform::WidgetSprite* point = BoxPoint.get()) {
    const float top = c + H / 2, bottom = c - H / 2;
    const float y = stepPoint == 0 ? top - 20 : stepPoint == 1 ? c : bottom + 20;
    // The pointer stands 14 units outside the side it belongs to, with a different sprite for each
    // side.
    point->transform()->SetLocalPosition(Vector3(leftPoint ? -14 : W + 14, y, point->transform()->localPosition().z));
    point->spriteName = leftPoint ? "CBox9" : "CBox10";
  }
  // With the pointer on the right the panel moves left by W, so the right edge stays at the seat
  // and the box widens away from it. Without downScale it also rises 17 per extra line, 34 for
  // three lines, which nearly cancels the downward growth and leaves the bottom about where it
  // was.
  if (GameObject* p = panel.get())
    p->transform()->SetLocalPosition(
        Vector3(orgX + (leftPoint ? 0 : -W), orgY + (downScale ? 0 : (n - 1) * 17.0f), orgZ));
  if (label) {
    std::string text;
    for (const auto& line : showMsg) text += line + "\n";
    label->text = showMsg.empty() ? " " : text;
  }
}

// ---- PanCEmo ----

PanCEmo* PanCEmo::Build(Transform* parent, Vector3 at) {
  GameObject* root = GameObject::Create("PanCEmo", parent);
  root->transform()->SetLocalPosition(at);
  auto* emo = root->AddComponent<PanCEmo>();
  emo->EmoGnd = Sprite("EmoGnd", root->transform(), "Balloon2", 110, 110, 10);
  emo->EmoFace = Sprite("EmoFace", root->transform(), "emoticon1", 90, 90, 11);
  return emo;
}

void PanCEmo::SetGround() {
  if (EmoGnd) EmoGnd->spriteName = "Balloon" + std::to_string(mode + 2);
}

void PanCEmo::Start() {
  SetGround();
  // Only the two pictures are switched off, not the root, so Update goes on. A message enabled
  // before Start stays visible.
  if (!activeMode) {
    if (EmoGnd) EmoGnd->gameObject()->SetActive(false);
    if (EmoFace) EmoFace->gameObject()->SetActive(false);
  }
}

// Showing restarts the animation and the clock even when one is already up. Numbers outside 1 to
// 20 fall back to picture 1. Alpha is put back to 1 because the previous run may have ended in its
// fade.
void PanCEmo::EnableMessage(bool onOff, int n) {
  activeMode = onOff;
  SetGround();
  if (EmoGnd) EmoGnd->gameObject()->SetActive(onOff);
  if (EmoFace) EmoFace->gameObject()->SetActive(onOff);
  if (!onOff) {
    aniStep = 0;
    return;
  }
  if (n < 1 || n > 20) n = 1;
  curScale = 1;
  aniStep = 1;
  checkTick = 0;
  frameTick = 0;
  if (EmoFace) {
    EmoFace->spriteName = "emoticon" + std::to_string(n);
    EmoFace->SetDimensions(90, 90);
    EmoFace->SetAlpha(1);
  }
  if (EmoGnd) EmoGnd->SetAlpha(1);
}

void PanCEmo::Update() {
  if (!activeMode) return;
  const float dt = platform::Time::deltaTime();
  checkTick += dt;
  frameTick += dt;
  // Works in fixed steps of 0.02 s whatever the frame rate; a frame of 0.05 s makes two steps and
  // carries 0.01 over. The face grows from 90 to 180 in ten steps and shrinks back in ten more,
  // about 0.4 s together. aniStep is 1 while growing, 2 while shrinking, 0 at rest.
  while (frameTick >= 0.02f && aniStep != 0) {
    frameTick -= 0.02f;
    if (aniStep == 1) {
      curScale = Round1(curScale + 0.1f);
      if (curScale >= 2) aniStep = 2;
    } else {
      curScale = Round1(curScale - 0.1f);
      if (curScale <= 1) aniStep = 0;
    }
    if (EmoFace) EmoFace->SetDimensions(90 * curScale, 90 * curScale);
  }
  // On view for 3 s in all. In the last second alpha is what is left of it: at 2.5 s it is 0.5.
  if (checkTick >= 3) {
    EnableMessage(false, 0);
  } else if (checkTick >= 2) {
    if (EmoGnd) EmoGnd->SetAlpha(3 - checkTick);
    if (EmoFace) EmoFace->SetAlpha(3 - checkTick);
  }
}

// ---- Panel_Chat ----

Panel_Chat* Panel_Chat::Build(Transform* parent, const std::array<Vector3, kSeats>& seats) {
  GameObject* root = GameObject::Create("Panel_Chat", parent);
  Transform* t = root->transform();
  // The chat bar on the screen's top edge, between the room title and the
  // room bar's buttons, clear of the seats' opened cards and scores: the
  // window button, the input on its ground, and the emoticon button.
  GameObject* mode = Sprite("BTNWinMode", t, "B_chatM0", 60, 50, 5)->gameObject();
  mode->transform()->SetLocalPosition(Vector3(-88, 290, 0));
  mode->AddComponent<platform::BoxCollider>()->size = Vector3(60, 50, 1);
  GameObject* input = GameObject::Create("Input", t);
  input->transform()->SetLocalPosition(Vector3(27, 290, 0));
  input->AddComponent<platform::BoxCollider>()->size = Vector3(150, 44, 1);
  Sprite("Ground", input->transform(), "chat_input_back", 150, 40, 4);
  auto* chatInput = input->AddComponent<platform::WidgetInput>();
  chatInput->characterLimit = kInputLimit;
  // The own typed line, shown as typed, its end when it outgrows the ground.
  chatInput->label = PeerLabel("Label", input->transform(), 6);
  chatInput->label->SetDimensions(136, 30);
  GameObject* ground = Sprite("ExtWinGnd", t, "chat_ext_gnd", 440, 300, 1)->gameObject();
  ground->transform()->SetLocalPosition(Vector3(0, -140, 0));
  GameObject* view = GameObject::Create("MView", t);
  view->AddComponent<platform::WidgetPanel>()->depth = 60;
  view->transform()->SetLocalPosition(Vector3(-200, -10, 0));
  GameObject::Create("Grid", view->transform());
  GameObject* cover = Sprite("MViewCover", t, "chat_cover", 440, 300, 2)->gameObject();
  cover->transform()->SetLocalPosition(Vector3(0, -140, 0));
  GameObject* emoWin = GameObject::Create("EmoWin", t);
  emoWin->AddComponent<platform::WidgetPanel>()->depth = 70;
  emoWin->transform()->SetLocalPosition(Vector3(200, -100, 0));
  GameObject* emoOpen = Sprite("BTNEmo", t, "B_emo", 60, 50, 5)->gameObject();
  emoOpen->transform()->SetLocalPosition(Vector3(142, 290, 0));
  emoOpen->AddComponent<platform::BoxCollider>()->size = Vector3(60, 50, 1);
  GameObject* balloons = GameObject::Create("Balloons", t);

  // Added after the children, whose names must match the ones Awake looks for. The click handlers
  // come after it because they capture the component.
  auto* chat = root->AddComponent<Panel_Chat>();
  mode->AddComponent<platform::WidgetButton>()->onClick.Add([chat] { chat->OnClickMode(); });
  emoOpen->AddComponent<platform::WidgetButton>()->onClick.Add([chat, emoOpen] { chat->OnClickEmo(emoOpen); });
  chatInput->onSubmit.Add([chat] { chat->OnSubmit(); });
  for (int i = 0; i < kSeats; ++i) {
    chat->CBoxMsg[i] = PanCBox::Build(balloons->transform(), seats[i]);
    // The emoticon balloon stands above the chat balloon's first line, not on it.
    chat->CEmoMsg[i] = PanCEmo::Build(balloons->transform(), seats[i] + Vector3(0, kEmoticonAbove, 0));
  }
  return chat;
}

// A child that is not found leaves its reference empty, and the later methods check for that. The
// two templates are built here only if none was set already.
void Panel_Chat::Awake() {
  Instance = this;
  Transform* t = transform();
  auto child = [t](const char* name) -> GameObject* {
    Transform* c = t->Find(name);
    return c ? c->gameObject() : nullptr;
  };
  if (GameObject* m = child("BTNWinMode")) mModeGnd = m->GetComponent<platform::WidgetSprite>();
  if (GameObject* in = child("Input")) mInput = in->GetComponent<platform::WidgetInput>();
  mExtWinPanel = child("MView");
  if (GameObject* g = child("ExtWinGnd")) mExtWinGnd = g->GetComponent<platform::WidgetSprite>();
  mEMOTICONWin = child("EmoWin");
  mCover = child("MViewCover");
  if (GameObject* view = mExtWinPanel.get())
    if (Transform* grid = view->transform()->Find("Grid")) msgGrid = objGrid = grid->gameObject();
  if (!pfIvMsg)
    pfIvMsg = platform::Template("IvMsg", [](Transform* parent) {
      GameObject* go = GameObject::Create("IvMsg", parent);
      go->AddComponent<IvChatMsg>()->mMSG = PeerLabel("MSG", go->transform(), 61);
      return go;
    });
  if (!pfBtnEmo)
    pfBtnEmo = platform::Template("BtnEmo", [](Transform* parent) {
      GameObject* go = GameObject::Create("BtnEmo", parent);
      auto* b = go->AddComponent<LBtEmo>();
      b->gndBtn = Sprite("Background", go->transform(), "emo_back", 48, 48, 71);
      b->emoSprite = Sprite("emo", go->transform(), "emoticon1", 50, 50, 72);
      b->boxCollider = go->AddComponent<platform::BoxCollider>();
      b->boxCollider->size = Vector3(50, 50, 1);
      return go;
    });
  if (GameObject* win = mEMOTICONWin.get()) {
    for (int i = 0; i < kEmoButtons; ++i) {
      GameObject* go = platform::Instantiate(pfBtnEmo, win->transform());
      // Four columns, 50 units apart, filled row by row: button 0 is at (-50, 146), button 5 at
      // (0, 96), button 19 at (100, -54). kFadeLines relies on this order.
      go->transform()->SetLocalPosition(Vector3((i % 4) * 50.0f - 50, 146.0f - (i / 4) * 50.0f, 0));
      LBtEmo* b = go->GetComponent<LBtEmo>();
      if (!b) continue;
      b->SetID(i + 1);
      b->RegisterMessage("OnClick", [this, go] { OnClickEmoticon(go); });
      emoBtn4x5[i] = b;
    }
  }
}

void Panel_Chat::Start() {
  // A single blank stands for an empty input here and after each submit; OnSubmit does not send
  // blank text, so it never goes out by itself.
  if (mInput) mInput->SetValue(" ");
  EnableExtWindow(false);
  EnableEmoticonWindow(false, false);
  Vector3 p = transform()->localPosition();
  transform()->SetLocalPosition(Vector3(p.x, p.y, -13));
}

void Panel_Chat::OnDestroy() {
  if (Instance.get() == this) Instance.reset();
}

void Panel_Chat::Update() {
  if (activeMode == 0) return;
  fadeTick += platform::Time::deltaTime();
  // Catches up on all steps due after a long frame. activeMode is tested again each time because
  // StepFade sets it to 0 when the fade ends.
  while (activeMode != 0 && fadeTick >= kFadeStep) {
    fadeTick -= kFadeStep;
    StepFade();
  }
}

void Panel_Chat::SetTouch(bool on) {
  for (auto& b : emoBtn4x5)
    if (LBtEmo* btn = b.get(); btn && btn->boxCollider) btn->boxCollider->SetEnabled(on);
}

void Panel_Chat::StepFade() {
  const bool fadingIn = activeMode == 1;
  if (!bEmoteButtonEnableTicked) {
    // Buttons take no taps while they fade. The flag makes this happen once per fade, on its first
    // step.
    SetTouch(false);
    bEmoteButtonEnableTicked = true;
  }
  for (const auto& line : kFadeLines) {
    LBtEmo* first = emoBtn4x5[line[0]].get();
    if (!first) return;
    const float a = std::clamp(Round1(first->forAniBlend + (fadingIn ? 0.2f : -0.2f)), 0.0f, 1.0f);
    for (int i : line)
      if (LBtEmo* b = emoBtn4x5[i].get()) b->SetBlend(a);
    if (fadingIn ? a < 0.5f : a > 0.5f) break;
  }
  // Button 19 is alone on the last diagonal, so its alpha reaching the end value means the whole
  // grid is done. Only then is a fading-out window switched off and touch given back.
  LBtEmo* last = emoBtn4x5[19].get();
  const float end = last ? last->forAniBlend : (fadingIn ? 1.0f : 0.0f);
  if (end == (fadingIn ? 1.0f : 0.0f)) {
    if (!fadingIn)
      if (GameObject* win = mEMOTICONWin.get()) win->SetActive(false);
    SetTouch(true);
    bEmoteButtonEnableTicked = false;
    activeMode = 0;
  }
}

bool Panel_Chat::emoticonWindowShown() const { return mEMOTICONWin && mEMOTICONWin->activeSelf(); }

// bEmoticon holds the wanted state at once, even while a fade is still running, so the toggle
// button can reverse it midway. Both ways set all buttons to a known alpha first: the final one
// without animation, the starting one with it.
void Panel_Chat::EnableEmoticonWindow(bool onOff, bool animate) {
  bEmoticon = onOff;
  fadeTick = 0;
  bEmoteButtonEnableTicked = false;
  if (!animate) {
    for (auto& b : emoBtn4x5)
      if (LBtEmo* btn = b.get()) btn->SetBlend(onOff ? 1.0f : 0.0f);
    activeMode = 0;
    // A fade interrupted here may have turned the colliders off, and with activeMode at 0 no later
    // step would turn them on again.
    SetTouch(true);
    if (GameObject* win = mEMOTICONWin.get()) win->SetActive(onOff);
    return;
  }
  for (auto& b : emoBtn4x5)
    if (LBtEmo* btn = b.get()) btn->SetBlend(onOff ? 0.0f : 1.0f);
  activeMode = onOff ? 1 : 2;
  // Fading in needs the window active from the start; when fading out it stays active until the
  // last step hides it.
  if (onOff)
    if (GameObject* win = mEMOTICONWin.get()) win->SetActive(true);
}

void Panel_Chat::ShowFadeInEmoBtns() { EnableEmoticonWindow(true, true); }
void Panel_Chat::ShowFadeOutEmoBtns() { EnableEmoticonWindow(false, true); }

void Panel_Chat::OnClickEmo(GameObject* /*sender*/) { EnableEmoticonWindow(!bEmoticon, true); }

// Sends the message code stored by SetID, not the picture number, and then fades the picker out.
// With emoticonAction off a tap does nothing and the picker stays open.
void Panel_Chat::OnClickEmoticon(GameObject* button) {
  if (!emoticonAction || !button) return;
  LBtEmo* b = button->GetComponent<LBtEmo>();
  if (!b) return;
  Common_SendPk::Req_ID_EMOSEND(priID, b->nID);
  EnableEmoticonWindow(false, true);
}

// Text made only of blanks, tabs or line ends is not sent; other text goes out unchanged,
// surrounding blanks included. The input is reset in both cases. Nothing is added to the history
// here.
void Panel_Chat::OnSubmit() {
  if (!mInput) return;
  const std::string text = mInput->value;
  if (HasNonBlank(text)) gPTBuffer::req_ChatMsg(text);
  mInput->SetValue(" ");
}

void Panel_Chat::OnClickMode() { EnableExtWindow(extWinMode == 0); }

void Panel_Chat::EnableExtWindow(bool onOff) {
  // The picker is closed without a fade, so it does not overlap the history while fading. Opening
  // the picker does not close the history in return.
  if (onOff && emoticonWindowShown()) EnableEmoticonWindow(false, false);
  extWinMode = onOff ? 1 : 0;
  if (mModeGnd) mModeGnd->spriteName = onOff ? "B_chatM1" : "B_chatM0";
  if (mExtWinGnd) mExtWinGnd->gameObject()->SetActive(onOff);
  if (GameObject* p = mExtWinPanel.get()) p->SetActive(onOff);
  if (GameObject* c = mCover.get()) c->SetActive(onOff);
  if (onOff) Reposition();
}

// Row i sits 24 * i below the grid's origin, and the grid rises by 24 for each row past 11. With
// 15 rows it rises 96, which puts the last row at -240, the eleventh place. Needed after each
// change of the rows, since they are placed by index.
void Panel_Chat::Reposition() {
  GameObject* grid = objGrid.get();
  if (!grid) return;
  for (size_t i = 0; i < IvMsgs.size(); ++i)
    if (GameObject* line = IvMsgs[i].get())
      line->transform()->SetLocalPosition(Vector3(0, -kHistoryLineHeight * static_cast<float>(i), 0));
  // Settled at the newest line: the grid rises as the history grows past the view.
  constexpr float kViewLines = 11;
  const float over = std::max(0.0f, static_cast<float>(IvMsgs.size()) - kViewLines) * kHistoryLineHeight;
  grid->transform()->SetLocalPosition(Vector3(0, over, 0));
  uSping = true;
}

// Wraps msg to kHistoryWidth and adds one row per piece. Rows, not messages, count towards
// listMsgMax, so a long message can push out several older rows. Rows are added while the window
// is closed too, and are there when it opens.
void Panel_Chat::AddListMsg(const std::string& msg) {
  GameObject* grid = objGrid.get();
  if (!grid || !pfIvMsg) return;
  auto addLine = [&](const std::string& text) {
    GameObject* go = platform::Instantiate(pfIvMsg, grid->transform());
    if (IvChatMsg* line = go->GetComponent<IvChatMsg>()) line->SetMsg(text);
    IvMsgs.emplace_back(go);
    // countListMsg follows the size of IvMsgs, so both must change together. The row that falls
    // out is hidden before it is handed to Destroy.
    if (++countListMsg > listMsgMax) {
      if (GameObject* oldest = IvMsgs.front().get()) {
        oldest->SetActive(false);
        platform::Destroy(oldest);
      }
      IvMsgs.erase(IvMsgs.begin());
      --countListMsg;
    }
  };
  platform::WidgetLabel probe;
  probe.supportEncoding = false;
  std::string line;
  for (size_t i = 0; i < msg.size();) {
    const size_t n = CodePointLength(msg, i);
    probe.text = line + msg.substr(i, n);
    // The character that no longer fits is not consumed: i stays, and it is measured again on a
    // fresh row. The test for a non-empty line lets a single character wider than the row through,
    // without which the loop would never end.
    if (probe.naturalWidth() > kHistoryWidth && !line.empty()) {
      addLine(line);
      line.clear();
      continue;
    }
    line = probe.text;
    i += n;
  }
  // Writes the remainder. An empty message still gets one empty row.
  if (!line.empty() || msg.empty()) addLine(line);
  Reposition();
}

void Panel_Chat::ResetListMsg() {
  for (auto& ref : IvMsgs)
    if (GameObject* go = ref.get()) {
      go->SetActive(false);
      platform::Destroy(go);
    }
  IvMsgs.clear();
  countListMsg = 0;
  Reposition();
}

// The history row carries the sender's id, the balloon only the text. The history is written first
// and without a seat check, so a message with an invalid seat still appears there.
void Panel_Chat::PT_ChatMessage(int player, const std::string& id, const std::string& str) {
  AddListMsg("[" + id + "]" + str);
  EnableMsgBox(player, true, str);
}

void Panel_Chat::EnableMsgEmoticon(int player, bool onOff, int nID) {
  if (player < 0 || player >= kSeats || !CEmoMsg[player]) return;
  // Incoming codes become picture numbers: 17 gives 3. An unknown code such as 15 gives -1 and
  // shows picture 1 instead of nothing.
  const int legacy = ConvertDarez2EmoteIndex(nID);
  CEmoMsg[player]->EnableMessage(onOff, legacy < 1 ? 1 : legacy);
}

void Panel_Chat::EnableMsgBox(int player, bool onOff) {
  if (player < 0 || player >= kSeats || !CBoxMsg[player]) return;
  CBoxMsg[player]->EnableBox(onOff);
}

// Opening comes before adding, because opening a hidden box clears its lines.
void Panel_Chat::EnableMsgBox(int player, bool onOff, const std::string& msg) {
  if (player < 0 || player >= kSeats || !CBoxMsg[player]) return;
  CBoxMsg[player]->EnableBox(onOff);
  CBoxMsg[player]->AddMsg(msg);
}

void Panel_Chat::AddMsgBox(int player, const std::string& str) {
  if (player < 0 || player >= kSeats || !CBoxMsg[player]) return;
  CBoxMsg[player]->AddMsg(str);
}

// Only stored; the pointer side shows at the next resize, when the box is opened or gets a line
// while open.
void Panel_Chat::SetOptionPoint(int player, bool left) {
  if (player >= 0 && player < kSeats && CBoxMsg[player]) CBoxMsg[player]->leftPoint = left;
}

// The type of the second argument picks the overload: an int sets the pointer's height, a bool
// sets which way the box grows.
void Panel_Chat::SetOptionPointPos(int player, int step) {
  if (player >= 0 && player < kSeats && CBoxMsg[player]) CBoxMsg[player]->SetStepPoint(step);
}

void Panel_Chat::SetOptionPointPos(int player, bool down) {
  if (player >= 0 && player < kSeats && CBoxMsg[player]) CBoxMsg[player]->downScale = down;
}

// Unlike the balloon options above, this one redraws at once. The sprite is Balloon with mode + 2,
// so mode 0 gives Balloon2.
void Panel_Chat::SetOptionEmoGround(int player, int mode) {
  if (player < 0 || player >= kSeats || !CEmoMsg[player]) return;
  CEmoMsg[player]->mode = mode;
  CEmoMsg[player]->SetGround();
}
