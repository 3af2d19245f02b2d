/*
 * Fills the guild's small popups and sends what the player confirms in them. Each popup is opened
 * with one value, which Initialize spreads over the widgets. The editor, leave and disband windows
 * share the Ok helper: its OK button runs the popup's own handler, which sends a request and
 * closes, and its Cancel button only closes. Leave and disband keep the guild code they were
 * opened with, while the editor asks GuildMain for it at the moment of OK. The tutorial's picture
 * comes through a callback from the image cache.
 */
#include "guild/windows/GuildInfoPopups.h"

#include "comm/web/ImageCaches.h"
#include "guild/protocol/GuildReq.h"
#include "guild/windows/GuildMain.h"
#include "shell/sound/Sound.h"
#include "shell/text/StringTables.h"
#include "shell/ui/UiBuild.h"

using namespace platform;
using ui::At;
using ui::Fill;

namespace Guild {

namespace {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // The search goes on behind the inserted text, so a replacement that contains the searched text
  // is not replaced again. from must not be empty, or the loop would never end.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// Byte offset after count code points from the start (or the end of the text).
std::size_t Advance(const std::string& text, std::size_t from, int count) {
  std::size_t at = from;
  for (int i = 0; i < count && at < text.size(); ++i) {
    // Steps over one lead byte, then over the continuation bytes (10xxxxxx) that belong to it. For
    // the bytes C3 A9 31 a count of 1 ends at offset 2, behind the whole two-byte character.
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
  }
  return at;
}

// Adds the OK and Cancel pair to a popup. onOk is a member function without arguments, called on
// the plain popup pointer, so the buttons must not outlive the popup.
template <class P, class F>
Button* Ok(GameObject* root, P* popup, F onOk) {
  Button* ok = ui::ButtonNode("Ok", root, At(0.5f, 0, 90, 50, 160, 56), "btn_ok");
  ok->onClick.Add([popup, onOk] { (popup->*onOk)(); });
  ui::KeyTextNode("Label", ok->gameObject(), Fill(), 20, "T_OK");
  Button* cancel = ui::ButtonNode("Cancel", root, At(0.5f, 0, -90, 50, 160, 56), "btn_cancel");
  cancel->onClick.Add([popup] { popup->PopupClose(); });
  ui::KeyTextNode("Label", cancel->gameObject(), Fill(), 20, "T_CANCEL");
  return ok;
}

GameObject* Frame(const std::string& name, Transform* parent, Vector2 size) {
  GameObject* root = GameObject::Create(name, parent);
  ui::PopupFrame(root, size);
  return root;
}

}  // namespace

std::array<std::string, 3> SplitNotice(const std::string& text, int n) {
  // With n = 100, a text of 350 characters gives pieces of 100, 100 and 150, and one of 30 gives
  // 30 and two empty pieces. There are three pieces whatever the length.
  const std::size_t first = Advance(text, 0, n);
  const std::size_t second = Advance(text, first, n);
  return {text.substr(0, first), text.substr(first, second - first), text.substr(second)};
}

// ---- Notice editor --------------------------------------------------------------

void GuildEdit::Initialize(std::string text) {
  // Set without notifying, so that filling in the current notice does not count as a change by the
  // player.
  if (_inputField) _inputField->SetTextWithoutNotify(std::move(text));
}

void GuildEdit::OnEditEnd() {
  if (_inputField) _inputField->SetTextWithoutNotify(_inputField->text());
}

void GuildEdit::OnOk() {
  // Converted before the split, so the piece lengths are counted on the text that is really sent.
  const std::string text = ToServerText(_inputField ? _inputField->text() : std::string());
  const auto pieces = SplitNotice(text, splitLength);
  // The text has been read and cut by now; nothing after the close touches the popup's own fields.
  PopupClose();
  // Without a main window the request goes out with an empty guild code.
  const GuildMain* main = GuildMain::Instance();
  GuildReq::GuildMNoticeEdit(main ? main->GuildCode() : std::string(), {pieces.begin(), pieces.end()});
}

GameObject* GuildEdit::Build(Transform* parent) {
  GameObject* root = Frame("GuildIntroduceEdit", parent, {720, 420});
  auto* p = root->AddComponent<GuildEdit>();
  ui::KeyTextNode("Title", root, At(0.5f, 1, 0, -40, 500, 40), 26, "T_GUILD_MAIN_EDIT");
  p->_inputField = ui::InputNode("Input", root, At(0.5f, 0.5f, 0, 20, 620, 200), "input_bg", 18);
  // The notice is several lines: the field keeps the breaks it is given and
  // Return types one, so an OK on an untouched notice sends it as it was.
  p->_inputField->lineType = platform::LineType::MultiLineNewline;
  // The cast fails on a label of another kind, which then keeps its alignment. Upper left lets a
  // notice of several lines start at the top of the box.
  if (auto* label = dynamic_cast<platform::Text*>(p->_inputField->textComponent.get()))
    label->alignment = platform::TextAnchor::UpperLeft;
  p->_inputField->onEndEdit.Add([p](const std::string&) { p->OnEditEnd(); });
  Ok(root, p, &GuildEdit::OnOk);
  return root;
}

// ---- Leave and disband ----------------------------------------------------------

void GuildLeave::Initialize(std::string code) {
  _code = std::move(code);
  if (contents) contents->text = STM::Get("T_GUILD_LEAVECONFIRM_GUIDE_1") + "\n" + STM::Get("T_GUILD_LEAVECONFIRM_GUIDE_2");
  const GuildMain* main = GuildMain::Instance();
  // An expired guild gets its own wording. Without a main window the normal text is used.
  if (check) check->text = STM::Get(main && main->isExpired ? "T_GUILD_LEAVE_CONFIRM_EXPIRED" : "T_GUILD_LEAVECONFIRM_CHECK");
}

void GuildLeave::OnOk() {
  // Sent before the close, while _code still surely exists.
  GuildReq::GuildQuit(_code);
  PopupClose();
}

void GuildLeave::ToggleSound() {
  if (Sound* sound = Sound::Instance()) sound->EffPlay("Click", 1);
}

GameObject* GuildLeave::Build(Transform* parent) {
  GameObject* root = Frame("GuildLeave", parent, {720, 420});
  auto* p = root->AddComponent<GuildLeave>();
  p->contents = ui::TextNode("Contents", root, At(0.5f, 0.5f, 0, 60, 620, 160), 20);
  p->check = ui::TextNode("Check", root, At(0.5f, 0.5f, 0, -50, 620, 60), 18, Color(1, 0.8f, 0.3f, 1));
  Ok(root, p, &GuildLeave::OnOk);
  return root;
}

void GuildBreak::Initialize(std::string code) {
  _code = std::move(code);
  if (contents)
    contents->SetText(ReplaceAll(STM::Get("T_GUILD_BREAKCONFIRM_GUIDE_1") + "\n\n" + STM::Get("T_GUILD_BREAKCONFIRM_GUIDE_2"),
                                 "\n", "<br>"));
}

void GuildBreak::OnOk() {
  GuildReq::GuildMBreak(_code);
  PopupClose();
}

void GuildBreak::ToggleSound() {
  if (Sound* sound = Sound::Instance()) sound->EffPlay("Click", 1);
}

GameObject* GuildBreak::Build(Transform* parent) {
  GameObject* root = Frame("GuildDisband", parent, {720, 420});
  auto* p = root->AddComponent<GuildBreak>();
  p->contents = ui::RichNode("Contents", root, At(0.5f, 0.5f, 0, 40, 620, 220), 20);
  Ok(root, p, &GuildBreak::OnOk);
  return root;
}

// ---- Daily score ----------------------------------------------------------------

void GuildDaily::Initialize(R_00_GD_M_DAYSCORE msg) {
  // "Lebih" and "kurang" are Indonesian for more and less. The under line must say less and the
  // over line more, so "lebih dari 2" in the under text becomes "kurang dari 2".
  if (less) less->text = ReplaceAll(msg.st2UNDER.szTEXT, "lebih", "kurang");
  if (more) more->text = ReplaceAll(msg.st2OVER.szTEXT, "kurang", "lebih");
  if (loginValue) loginValue->text = std::to_string(msg.stLOGIN.nVAL);
  if (lessValue) lessValue->text = std::to_string(msg.st2UNDER.nVAL);
  if (moreValue) moreValue->text = std::to_string(msg.st2OVER.nVAL);
  // Today's score against the maximum, for example "35/100". A score below zero, such as "-5/100",
  // is coloured; zero is not.
  const std::string value = std::to_string(msg.stTODAY.nVAL) + "/" + std::to_string(msg.nMAX);
  if (today) today->SetText(msg.stTODAY.nVAL < 0 ? "<color=#ff5e39>" + value + "</color>" : value);
}

GameObject* GuildDaily::Build(Transform* parent) {
  GameObject* root = Frame("GuildDailyInfo", parent, {720, 460});
  auto* p = root->AddComponent<GuildDaily>();
  ui::KeyTextNode("Title", root, At(0.5f, 1, 0, -40, 500, 40), 26, "T_GUILD_MAIN_DAILYSCORE");
  ui::KeyTextNode("Login", root, At(0.5f, 1, -150, -120, 300, 36), 20, "T_GUILD_DAILY_LOGIN_LABEL");
  p->loginValue = ui::TextNode("LoginValue", root, At(0.5f, 1, 170, -120, 160, 36), 20);
  p->less = ui::TextNode("Less", root, At(0.5f, 1, -150, -180, 300, 36), 20);
  p->lessValue = ui::TextNode("LessValue", root, At(0.5f, 1, 170, -180, 160, 36), 20);
  p->more = ui::TextNode("More", root, At(0.5f, 1, -150, -240, 300, 36), 20);
  p->moreValue = ui::TextNode("MoreValue", root, At(0.5f, 1, 170, -240, 160, 36), 20);
  ui::KeyTextNode("Today", root, At(0.5f, 1, -150, -300, 300, 36), 20, "T_GUILD_DAILY_TODAY_LABEL");
  p->today = ui::RichNode("TodayValue", root, At(0.5f, 1, 170, -300, 160, 36), 20);
  Button* close = ui::ButtonNode("Close", root, At(1, 1, -36, -36, 52, 52), "btn_close");
  close->onClick.Add([p] { p->PopupClose(); });
  return root;
}

// ---- Guide picture and plain text -----------------------------------------------

void GuildTutorial::Initialize(std::string address) {
  auto* cache = TavriImageCache::Instance();
  if (!cache) return;
  // The texture may arrive after the popup has closed, so the callback holds a Ref and tests it.
  // If no texture comes, the picture stays as it was.
  Ref<GuildTutorial> self(this);
  cache->LoadTexture(address, [self](const TexturePtr& texture) {
    if (self && texture && self->guide) self->guide->texture = texture;
  }, nullptr);
}

GameObject* GuildTutorial::Build(Transform* parent) {
  GameObject* root = Frame("GuildTutorial", parent, {1000, 620});
  auto* p = root->AddComponent<GuildTutorial>();
  // A RawImage takes a texture directly, which is what the cache delivers.
  p->guide = ui::Node("Guide", root, At(0.5f, 0.5f, 0, 0, 960, 580))->AddComponent<RawImage>();
  Button* close = ui::ButtonNode("Close", root, At(1, 1, -36, -36, 52, 52), "btn_close");
  close->onClick.Add([p] { p->PopupClose(); });
  return root;
}

void GuildError::Initialize(std::string text) {
  if (contents) contents->text = std::move(text);
}

}  // namespace Guild
