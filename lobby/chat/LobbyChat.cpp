/*
 * Carries a chat line from an input field to the server and received lines to the places that show
 * them. A typed line is stripped of brackets and routed by ChatType; a received one is filtered,
 * formatted as markup and stored in LobbyChat's bounded log, from which the main label and the
 * attached panels are redrawn. Panels own no lines: they register while enabled and cut the shared
 * log down to what their label can hold. The chat popup only switches objects on and off and never
 * touches the log.
 */
#include "lobby/chat/LobbyChat.h"

#include <memory>

#include "core/Slang.h"
#include "core/Utf.h"
#include "core/cGlobalInfos.h"
#include "lobby/LobbyReq.h"
#include "lobby/chat/LobbyChatLinks.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "shell/tween/CC.h"
#include "wire/lobby/LobbyChatMessages.h"
#include "wire/lobby/ProfileMessages.h"

namespace {

// Swaps one byte for another, so the length stays the same. With ASCII characters, as used here,
// UTF-8 text stays intact, because multi-byte characters contain no ASCII bytes.
std::string Replace(std::string text, char from, char to) {
  for (char& c : text)
    if (c == from) c = to;
  return text;
}

// The format with {0} and {1} replaced once each.
std::string Format(std::string format, const std::string& a, const std::string& b = {}) {
  if (auto at = format.find("{0}"); at != std::string::npos) format.replace(at, 3, a);
  if (auto at = format.find("{1}"); at != std::string::npos) format.replace(at, 3, b);
  return format;
}

bool IsMine(const std::string& nick) {
  // Until the player's own info is there, and for an empty nick, no line counts as the player's
  // own.
  const auto& info = cGlobalInfos::GetMainMyInfo();
  return info && !nick.empty() && info->szNICK == nick;
}

}  // namespace

std::string ChatBrackets(std::string text) {
  text = Replace(std::move(text), '[', '(');
  text = Replace(std::move(text), ']', ')');
  text = Replace(std::move(text), '<', '(');
  return Replace(std::move(text), '>', ')');
}

// ---- Short log -------------------------------------------------------------------

void LobbyChatShortLog::Push(const std::string& line) {
  // The old line has to move down before text1 is overwritten, or both labels would show the new
  // one.
  if (text1 && text2) text2->SetText(text1->text);
  if (text1) text1->SetText(line);
}

void LobbyChatShortLog::OnEnable() {
  if (text1) text1->SetText("");
  if (text2) text2->SetText("");
}

// ---- Balloon ---------------------------------------------------------------------

platform::Coroutine ChatBalloon::Chat(const std::string& msg, float time) {
  // Without this stop, an earlier run would go on to fade out the balloon in the middle of the new
  // message.
  StopCoroutine(running_);
  running_ = StartCoroutine(Run(Replace(Replace(msg, '<', '('), '>', ')'), time));
  return running_;
}

platform::Routine ChatBalloon::Run(std::string msg, float time) {
  if (!text || !back) co_return;
  CC::AlphaTween(text.get(), 0, 1, TimeContainer(1), true);
  co_await platform::WaitForSeconds{0.1f};
  // Counted and cut in code points, not bytes, so a multi-byte character is never split. With the
  // default 50, a message of 60 characters keeps its first 50 and gains three dots.
  const std::u32string chars = utf::ToUtf32(msg);
  if (static_cast<int>(chars.size()) >= maxTextCount)
    msg = utf::FromUtf32(chars.substr(0, static_cast<std::size_t>(maxTextCount))) + "...";
  // The labels may be gone after any wait, so the references are tested again before they are next
  // used.
  if (!text) co_return;
  text->SetLiteral(msg);
  // The height is read one frame after the text is set. The balloon keeps its width and takes the
  // text's height plus offset: 40 + 55 gives 95.
  co_await platform::NextFrame{};
  if (!text || !back) co_return;
  auto* rect = back->gameObject()->GetComponent<platform::RectTransform>();
  if (rect) rect->SetSizeDelta({rect->sizeDelta().x, text->renderedHeight() + offset});
  // The display time starts only once this fade-in has ended.
  co_await CC::AlphaTween(back.get(), 0, 1, TimeContainer(1));
  co_await platform::WaitForSeconds{time};
  if (!text || !back) co_return;
  // Not awaited, so the text fades together with the background, whose fade ends the routine.
  CC::AlphaTween(text.get(), 1, 0, TimeContainer(1), true);
  co_await CC::AlphaTween(back.get(), 1, 0, TimeContainer(1));
}

// ---- Chat ------------------------------------------------------------------------

void LobbyChat::Start() {
  if (input2) input2->onSubmit.Add([this](const std::string&) { SendChatMessage(); });
}

void LobbyChat::Update() {
  // A second way to send beside onSubmit. If both fire for one key press, the first empties the
  // field and the second finds nothing to send.
  if (platform::Input::GetKeyDown(platform::KeyCode::Return) || platform::Input::GetKeyDown(platform::KeyCode::KeypadEnter))
    SendChatMessage();
}

void LobbyChat::SendChatMessage() {
  if (input2) SendChatMessage(*input2);
}

void LobbyChat::SendChatMessage(platform::InputField& from) {
  const std::string& typed = from.text();
  // An empty line or one of spaces alone is not sent, and the field is left as it is.
  if (typed.find_first_not_of(' ') == std::string::npos) return;
  const std::string line = ChatBrackets(typed);
  if (ChatType == "Lobby") {
    LobbyReq::ChatMessage(line);
  } else if (ChatType == "HighLow") {
    if (LobbyChatLinks::SendMiniChat) LobbyChatLinks::SendMiniChat("51", line);
  } else if (ChatType == "Snail") {
    if (LobbyChatLinks::SendMiniChat) LobbyChatLinks::SendMiniChat("52", line);
  }
  from.SetText("");
}

void LobbyChat::AddChat(const R_00_REF_LOBBYCHAT01& m) { AddChat(m.nCHATTYPE, m.szNICK, m.szMESSAGE); }
void LobbyChat::AddChat(const R_00_REF_LOBBYCHAT02& m) { AddChat(m.nCHATTYPE, m.stUSER.szNICK, m.szMESSAGE); }

void LobbyChat::AddChat(int nCHATTYPE, const std::string& szNICK, const std::string& szMESSAGE) {
  const bool mine = IsMine(szNICK);
  // The player's own words reach the balloon only when the server sends them back, not when they
  // are typed.
  if (mine && myChatBalloon) myChatBalloon->Chat(Slang::Filter(szMESSAGE), kBalloonSeconds);
  // The nick goes in as literal text: whatever it holds shows as written.
  const std::string body = platform::RichLiteral(Slang::Filter(ChatBrackets(szMESSAGE)));
  // Type 2 is a system line and shows no nick. Otherwise the nick and body are made literal first,
  // so the only live tags are those of the format: "[hi]" from Bob shows as a grey Bob followed by
  // (hi).
  const std::string line = nCHATTYPE == 2 ? Format(systemFormat, body)
                                          : Format(mine ? myChat : otherChat, platform::RichLiteral(szNICK), body);
  if (shortLog) shortLog->Push(line);
  // The new line goes in before the trim, so the 101st pushes out the oldest.
  lines_.push_back(line);
  while (lines_.size() > kMaxLines) lines_.pop_front();
  ShowLog();
}

void LobbyChat::Clear() {
  lines_.clear();
  ShowLog();
}

void LobbyChat::ShowLog() {
  if (text) {
    std::string log;
    for (const std::string& l : lines_) log += l + "\n";
    text->SetText(std::move(log));
  }
  for (const auto& panel : panels_)
    if (panel) panel->Show(lines_);
}

void LobbyChat::Attach(LobbyChatPanel* panel) {
  // Detaching first keeps a panel from being listed twice when it is attached again. The Show
  // below then fills it at once, without waiting for the next line.
  Detach(panel);
  panels_.emplace_back(panel);
  panel->Show(lines_);
}

void LobbyChat::Detach(LobbyChatPanel* panel) {
  // Also sweeps out references to panels that no longer exist.
  std::erase_if(panels_, [panel](const platform::Ref<LobbyChatPanel>& p) { return !p || p.get() == panel; });
}

// ---- Chat panel of a mini-game popup ----------------------------------------------

void LobbyChatPanel::Start() {
  if (input) input->onSubmit.Add([this](const std::string&) { Send(); });
}

void LobbyChatPanel::OnEnable() {
  if (LobbyChat* chat = LobbyChat::Instance()) chat->Attach(this);
}

void LobbyChatPanel::OnDisable() {
  if (LobbyChat* chat = LobbyChat::Instance()) chat->Detach(this);
}

void LobbyChatPanel::Send() {
  LobbyChat* chat = LobbyChat::Instance();
  // The panel lends its own field to the lobby chat, which strips, routes and empties it just like
  // its own.
  if (chat && input) chat->SendChatMessage(*input);
}

namespace {

// The glyphs of a parsed text from `first` on, written back as markup: each
// run of one colour in its tag, every character literal.
std::string MarkupFrom(const platform::ParsedRichText& parsed, std::size_t first) {
  std::string out, run;
  std::string colour;
  auto flush = [&] {
    // Writes the run in the colour it was collected under, so it must be called before colour
    // changes. Two red glyphs and a blue one give two tagged runs.
    if (!run.empty()) out += "<color=#" + colour + ">" + platform::RichLiteral(run) + "</color>";
    run.clear();
  };
  for (std::size_t i = first; i < parsed.glyphs.size(); ++i) {
    const platform::RichGlyph& g = parsed.glyphs[i];
    if (g.lineBreak) {
      flush();
      out += "\n";
      continue;
    }
    // Sprites are left out of the rebuilt text.
    if (g.isSprite || g.text.empty()) continue;
    const std::string c = platform::ColorUtility::ToHtmlStringRGBA(g.color);
    if (c != colour) {
      flush();
      colour = c;
    }
    run += g.text;
  }
  flush();
  return out;
}

}  // namespace

void LobbyChatPanel::Show(const std::deque<std::string>& lines) {
  if (!text) return;
  // The newest lines whose wrapped rows fit the log's height, newest at the
  // bottom; nothing shows above the log. A newest line taller than the log
  // alone shows its last rows that fit.
  const platform::RectTransform* rect = text->rectTransform();
  const float height = rect ? rect->rect().height : 0;
  auto fits = [&](std::string candidate) {
    // Measuring needs the text in the label itself, so each try overwrites what is shown; the
    // SetText at the end of Show puts the final choice back. A height of 0 or less lets everything
    // fit, and 0.01 absorbs rounding.
    text->SetText(std::move(candidate));
    return height <= 0 || text->renderedHeight() <= height + 0.01f;
  };
  std::string shown;
  std::size_t taken = 0;
  // Walks from the newest line back, putting each older one on top. With 100 lines and a lineCount
  // of 5 it tries indexes 99 to 95; a line that doesn't fit ends the walk uncounted.
  for (std::size_t i = lines.size(); i-- > 0 && taken < lineCount; ++taken) {
    std::string candidate = shown.empty() ? lines[i] : lines[i] + "\n" + shown;
    if (!fits(candidate)) break;
    shown = std::move(candidate);
  }
  if (taken == 0 && !lines.empty()) {
    text->SetText(lines.back());
    // Both are copied out before the loop, because fits replaces the label's text.
    const platform::ParsedRichText parsed = text->parsed();
    const platform::TextLayout layout = text->layout();
    shown.clear();
    // Row 0 would be the whole line, which has already failed. Rows are dropped from the top until
    // the rest fits, so the first match is the longest: if three of four rows fit, the text starts
    // at row 1. If none fits, nothing is shown.
    for (std::size_t row = 1; row < layout.lines.size(); ++row) {
      std::string tail = MarkupFrom(parsed, static_cast<std::size_t>(layout.lines[row].firstGlyph));
      if (fits(tail)) {
        shown = std::move(tail);
        break;
      }
    }
  }
  text->SetText(std::move(shown));
}

// ---- Chat popup ------------------------------------------------------------------

namespace {
// Called with a leading :: in LobbyChattingPopup, because the class's own Show hides this name.
void Show(const platform::Ref<platform::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
void Clickable(const platform::Ref<platform::Button>& b, bool on) {
  if (b) b->SetInteractable(on);
}
}  // namespace

void LobbyChattingPopup::Show() {
  gameObject()->SetActive(true);
  ::Show(backPad, true);
}

// The side is set on every opening, so whatever was showing at the last Close doesn't matter.
void LobbyChattingPopup::OpenChat() {
  Show();
  OnSideChat();
}

void LobbyChattingPopup::OpenEmo() {
  Show();
  OnSideEmoticon();
}

void LobbyChattingPopup::OnSideChat() {
  // The button of the side on show is disabled and the other enabled, which makes the pair work as
  // a toggle. The tab object belongs to the emoticon side alone.
  Clickable(sideChatting, false);
  Clickable(sideEmoticon, true);
  ::Show(chatting, true);
  ::Show(emoticon, false);
  ::Show(tab, false);
}

void LobbyChattingPopup::OnSideEmoticon() {
  Clickable(sideChatting, true);
  Clickable(sideEmoticon, false);
  ::Show(chatting, false);
  ::Show(emoticon, true);
  ::Show(tab, true);
}

void LobbyChattingPopup::Close() {
  ::Show(backPad, false);
  gameObject()->SetActive(false);
}
