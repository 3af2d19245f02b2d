/*
 * Edits a line or block of text from typed characters and reports changes through callbacks.
 * Typing goes from Update to Insert or Backspace, and whole texts go through Set; both ask Accepts
 * about new characters and call Refresh before notifying. The caret and the limit count UTF-8
 * characters, not bytes, so the text is split before it is indexed. Selection or a click gives
 * focus, and every way of losing it passes through DeactivateInputField.
 */
#include "platform/ui/InputField.h"

#include <cctype>
#include <string_view>
#include <vector>

#include "platform/ui/Input.h"

namespace platform {

namespace {

std::vector<std::string> SplitChars(std::string_view s) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length: "é!" is C3 A9 21, so two bytes and then one. A byte that
    // cannot lead a character stands alone, and the min keeps a sequence cut off at the end within
    // the string.
    std::size_t len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
    len = std::min(len, s.size() - i);
    out.emplace_back(s.substr(i, len));
    i += len;
  }
  return out;
}

std::string Join(const std::vector<std::string>& chars) {
  std::string out;
  for (auto& c : chars) out += c;
  return out;
}

bool IsDigit(const std::string& c) { return c.size() == 1 && c[0] >= '0' && c[0] <= '9'; }
bool IsAsciiLetter(const std::string& c) { return c.size() == 1 && std::isalpha(static_cast<unsigned char>(c[0])); }
// Any character of more than one byte counts as a letter, which lets accented names through.
bool IsLetter(const std::string& c) { return IsAsciiLetter(c) || c.size() > 1; }

}  // namespace

// Judges one character against the text as it stands, for insertion at the given position, which
// must lie between 0 and the text's length in characters. Line breaks are settled by the line type
// before the content type is looked at.
bool InputField::Accepts(const std::string& c, int position) const {
  auto chars = SplitChars(text_);
  auto contains = [&](const char* s) {
    for (auto& x : chars)
      if (x == s) return true;
    return false;
  };
  if (c == "\t" || c == "\r") return false;
  if (c == "\n") return lineType == LineType::MultiLineNewline;
  switch (contentType) {
    case ContentType::Standard:
    case ContentType::Autocorrected:
    case ContentType::Password:
      return true;
    case ContentType::IntegerNumber:
      // Nothing may go in front of a minus sign. Setting "12a-3" gives "123": the letter is
      // refused, and so is a minus at position 2.
      if (IsDigit(c)) return !(position == 0 && contains("-"));
      return c == "-" && position == 0 && !contains("-");
    case ContentType::Pin:
      return IsDigit(c);
    case ContentType::DecimalNumber:
      if (IsDigit(c)) return !(position == 0 && contains("-"));
      if (c == "-") return position == 0 && !contains("-");
      return (c == "." || c == ",") && !contains(".") && !contains(",");
    case ContentType::Alphanumeric:
      return IsDigit(c) || IsAsciiLetter(c);
    case ContentType::Name:
      return IsLetter(c) || c == " " || c == "'";
    case ContentType::EmailAddress: {
      if (IsDigit(c) || IsAsciiLetter(c)) return true;
      if (c == "@") return !contains("@");
      static const std::string_view kAllowed = "!#$%&'*+-/=?^_`{|}~";
      if (c.size() == 1 && kAllowed.find(c[0]) != std::string_view::npos) return true;
      if (c == ".") {
        // Both neighbours of the insertion point are checked, so a dot typed before or after
        // another is refused.
        bool afterDot = position > 0 && chars[static_cast<std::size_t>(position - 1)] == ".";
        bool beforeDot = position < static_cast<int>(chars.size()) && chars[static_cast<std::size_t>(position)] == ".";
        return !afterDot && !beforeDot;
      }
      return false;
    }
  }
  return false;
}

void InputField::SetText(std::string value) { Set(std::move(value), true); }
void InputField::SetTextWithoutNotify(std::string value) { Set(std::move(value), false); }

// Rebuilds the text character by character, so Accepts sees only what has been let in so far.
// Refused characters do not count towards the limit, and listeners hear nothing when the result
// equals the old text.
void InputField::Set(std::string value, bool sendCallback) {
  std::string before = text_;
  text_.clear();
  int n = 0;
  for (auto& c : SplitChars(value)) {
    if (characterLimit_ > 0 && n >= characterLimit_) break;
    // A field that keeps line breaks keeps a text's carriage returns and
    // tabs as it is given them, so a text set and left untouched reads back
    // as it came; typing enters neither.
    const bool kept = lineType == LineType::MultiLineNewline && (c == "\t" || c == "\r");
    if (!kept && !Accepts(c, n)) continue;
    text_ += c;
    ++n;
  }
  caret_ = std::min(caret_, n);  // kept where it was, within the new text
  Refresh();
  if (sendCallback && text_ != before) onValueChanged.Invoke(text_);
}

void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = std::max(0, limit);
  // Zero means no limit. SetText takes its argument by value, so Set can clear the text while
  // reading the copy.
  if (characterLimit_ > 0 && static_cast<int>(SplitChars(text_).size()) > characterLimit_) SetText(text_);
}

void InputField::SetCaretPosition(int position) {
  caret_ = std::clamp(position, 0, static_cast<int>(SplitChars(text_).size()));
}

std::string InputField::displayText() const {
  if (contentType == ContentType::Password || contentType == ContentType::Pin)
    return std::string(SplitChars(text_).size(), '*');
  return text_;
}

void InputField::Refresh() {
  std::string shown = displayText();
  if (auto* label = dynamic_cast<Text*>(textComponent.get())) label->text = shown;
  if (auto* label = dynamic_cast<RichTextLabel*>(textComponent.get())) label->text = shown;
  if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

void InputField::Insert(const std::string& c) {
  auto chars = SplitChars(text_);
  if (characterLimit_ > 0 && static_cast<int>(chars.size()) >= characterLimit_) return;
  if (!Accepts(c, caret_)) return;
  chars.insert(chars.begin() + caret_, c);
  text_ = Join(chars);
  ++caret_;
  // The label is brought up to date before listeners run, so they find the new text already shown.
  Refresh();
  onValueChanged.Invoke(text_);
}

void InputField::Backspace() {
  if (caret_ <= 0) return;
  auto chars = SplitChars(text_);
  chars.erase(chars.begin() + caret_ - 1);
  text_ = Join(chars);
  --caret_;
  Refresh();
  onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
  // A field that already has focus returns here, so a further click leaves the caret where it is.
  if (focused_ || readOnly || !IsInteractable()) return;
  focused_ = true;
  caret_ = static_cast<int>(SplitChars(text_).size());
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the callback, so a listener that ends up here again does not set off a second
  // onEndEdit.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::Update() {
  Selectable::Update();
  if (!focused_) return;
  // Escape ends editing with the text kept as it is; this frame's typed characters are dropped and
  // onSubmit is not called.
  if (Input::GetKeyDown(KeyCode::Escape)) {
    DeactivateInputField();
    return;
  }
  // The key and a typed line break may arrive in the same frame; one flag merges them into one
  // submit. The loop still runs to its end first, so "ab\ncd" in a single-line field submits with
  // all four letters entered.
  bool submitKey = Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter);
  for (auto& c : SplitChars(Input::inputString())) {
    if (c == "\b") {
      Backspace();
    } else if (c == "\n" || c == "\r") {
      if (lineType == LineType::MultiLineNewline) Insert("\n");
      else submitKey = true;
    } else {
      Insert(c);
    }
  }
  if (submitKey && lineType != LineType::MultiLineNewline) {
    onSubmit.Invoke(text_);
    DeactivateInputField();
  }
}

void InputField::OnSelect(BaseEventData& data) {
  Selectable::OnSelect(data);
  onSelect.Invoke(text_);
  ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& data) {
  // Editing ends first, so onEndEdit comes before onDeselect.
  DeactivateInputField();
  onDeselect.Invoke(text_);
  Selectable::OnDeselect(data);
}

void InputField::OnPointerClick(PointerEventData& data) {
  if (data.button != InputButton::Left) return;
  ActivateInputField();
}

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

}  // namespace platform
