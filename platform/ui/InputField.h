#pragma once
// A single- or multi-line text field. Selecting it (a tap) focuses it; while
// focused it takes the frame's typed characters at the caret, honouring the
// character limit and the content type; Return submits and ends the edit
// (single line), Escape ends it, losing the selection ends it.

#include <string>

#include "platform/engine/Event.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"

namespace platform {

enum class ContentType { Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin };
enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

class InputField : public Selectable, public IPointerClickHandler {
 public:
  // Where the text shows (a plain or rich-text label) and the hint shown while empty.
  Ref<Graphic> textComponent;
  Ref<Graphic> placeholder;
  ContentType contentType = ContentType::Standard;
  LineType lineType = LineType::SingleLine;
  bool readOnly = false;

  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;
  Event<const std::string&> onSubmit;
  Event<const std::string&> onSelect;
  Event<const std::string&> onDeselect;

  const std::string& text() const { return text_; }
  // Cut to the limit and filtered by the content type; onValueChanged when it changed.
  void SetText(std::string value);
  void SetTextWithoutNotify(std::string value);
  // 0 is no limit; counted in characters.
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit);
  // Caret in characters from the start.
  int caretPosition() const { return caret_; }
  void SetCaretPosition(int position);
  bool isFocused() const { return focused_; }
  bool multiLine() const { return lineType != LineType::SingleLine; }
  // What the text component shows (stars for passwords and pins).
  std::string displayText() const;

  void ActivateInputField();
  void DeactivateInputField();

  void Update() override;
  void OnSelect(BaseEventData& data) override;
  void OnDeselect(BaseEventData& data) override;
  void OnPointerClick(PointerEventData& data) override;
  void OnDisable() override;

 private:
  void Set(std::string value, bool sendCallback);
  void Insert(const std::string& character);
  void Backspace();
  bool Accepts(const std::string& character, int position) const;
  void Refresh();

  std::string text_;
  int characterLimit_ = 0;
  int caret_ = 0;
  bool focused_ = false;
};

}  // namespace platform
