/*
 * Looks a text key up through STM::Get and writes the result into the labels on the same object.
 * Start and OnEnable each have a flag that decides whether they do the lookup, and strItem.data
 * carries the text on to SetText. StringTableManager also fills strItem.data and calls SetText
 * directly when the language changes, so SetText must not depend on a lookup made just before.
 */
#include "shell/text/StringKey.h"

#include "core/Config.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Widgets.h"

using namespace platform;

namespace {

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  if (from.empty()) return text;
  std::size_t pos = 0;
  while ((pos = text.find(from, pos)) != std::string::npos) {
    text.replace(pos, from.size(), to);
    pos += to.size();
  }
  return text;
}

}  // namespace

void StringKey::Start() {
  // The first label to start while the language is still DEFAULT sets it from the stored setting
  // and refreshes the active labels. This has to precede the lookup below, since the dictionary
  // for DEFAULT stays empty.
  if (StringTableManager* manager = StringTableManager::Instance();
      manager && manager->m_language == ELANGUAGE::DEFAULT) {
    manager->m_language = LanguageFromSetting(Config::getInt(CONFIGIDX::LANGUAGE));
    manager->AllStrKeyValueSet();
  }
  if (initAtStart) SetupCurrentLanguage();
}

void StringKey::OnEnable() {
  if (initAtOnEnable) SetupCurrentLanguage();
}

void StringKey::SetupCurrentLanguage() {
  const std::string& id = key.empty() ? strItem.id : key;
  strItem.data = STM::Get(id);
  if (GetComponent<Text>() && strItem.data.find("<br>") != std::string::npos)
    strItem.data = ReplaceAll(strItem.data, "<br>", "\n");
  SetText();
}

void StringKey::SetText() {
  if (auto* text = GetComponent<Text>()) text->text = strItem.data;
  for (auto* rich : gameObject()->GetComponents<RichTextLabel>()) {
    rich->SetText(strItem.data);
    if (!dynamic_cast<WorldRichTextLabel*>(rich)) rich->SetText(ReplaceAll(rich->text, "\\n", "<br>"));
  }
  if (auto* widget = GetComponent<WidgetLabel>()) widget->text = strItem.data;
}
