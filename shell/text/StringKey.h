#pragma once
// Fills the labels on its object from a string-table key: the plain label,
// the UI and world-space rich-text labels and the sprite toolkit's label.

#include <string>

#include "platform/engine/GameObject.h"
#include "shell/text/StringTables.h"

class StringKey : public platform::Behaviour {
 public:
  // The text key; when empty, strItem.id serves as the key.
  std::string key;
  // strItem.data holds the text last applied.
  StringItem strItem;
  bool initAtStart = true;
  bool initAtOnEnable = false;

  void Start() override;
  void OnEnable() override;

  // Looks the key up in the current language and writes it to the labels; a
  // plain label turns "<br>" into line breaks.
  void SetupCurrentLanguage();
  // Writes strItem.data to every label kind on the object; the UI rich-text
  // label turns a backslash followed by n into "<br>".
  void SetText();
};
