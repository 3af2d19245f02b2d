#include "table/TableSupport.h"

#include "core/NumberUtil.h"
#include "core/Utf.h"
#include "core/cGlobalInfos.h"
#include "platform/ui/RichText.h"
#include "shell/sound/Sound.h"
#include "wire/lobby/ProfileMessages.h"

namespace table {

const std::string& OwnNick() {
  static const std::string none;
  const auto& info = cGlobalInfos::GetMainMyInfo();
  return info ? info->szNICK : none;
}

int OwnSex() {
  const auto& info = cGlobalInfos::GetMainMyInfo();
  return info ? info->nSEX : 0;
}

bool IsOwnNick(const std::string& nick) { return !nick.empty() && nick == OwnNick(); }

void PlayEffect(const std::string& key, float volume) {
  if (Sound* sound = Sound::Instance()) sound->EffPlay(key, volume);
}

void PlayVoice(const std::string& key, float volume) {
  if (Sound* sound = Sound::Instance()) sound->VoicePlay(key, volume);
}

std::string FirstCodePoints(const std::string& text, std::size_t count) {
  std::u32string points = utf::ToUtf32(text);
  if (points.size() <= count) return text;
  points.resize(count);
  return utf::FromUtf32(points);
}

std::size_t CodePointCount(const std::string& text) { return utf::ToUtf32(text).size(); }

std::string ShortMoney(std::int64_t value, bool removeZero, bool plusSign) {
  return NumberUtil::ToStringWithKMB(value, false, 3, removeZero, plusSign);
}

std::string EscapeRichText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    out += c;
    if (c == '<') out += "\xE2\x80\x8B";  // U+200B
  }
  return out;
}

void ShowLabel(platform::Text* label, bool shown) {
  if (!label) return;
  label->gameObject()->SetActive(shown);
  label->SetAlpha(shown ? 1.0f : 0.0f);
}

}  // namespace table
