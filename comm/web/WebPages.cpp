/*
 * Turns page bodies and JSON replies into the fields of three reader classes. The HTML readers go
 * through BodyText and then trim or split the text, while the JSON readers fetch "jsonrtn" members
 * by name. Each reader that fills fields checks the whole input first and stores afterwards, so a
 * false return leaves the earlier values in place. The app list is static and shared: a successful
 * read replaces it, and the lookups and SetIcon work on whatever it then holds.
 */
#include "comm/web/WebPages.h"

#include <charconv>

#include "comm/web/TavriWeb.h"
#include "core/Util.h"
#include "platform/services/Json.h"

namespace {

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  // The early return has ruled out blank text, so a last non-blank character exists. For " ab "
  // the first is at 1 and the last at 2, giving a length of 2.
  return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

std::optional<APP_STATE> AppFrom(const std::vector<std::string>& v) {
  // Both callers pass exactly nine values and use the result without testing it; keep that if the
  // count changes.
  if (v.size() < 9) return std::nullopt;
  APP_STATE a;
  a.gameCode = v[0];
  a.open = v[1];
  a.androidStoreId = v[2];
  a.androidLaunchId = v[3];
  a.iosStoreId = v[4];
  a.iosLaunchId = v[5];
  a.iconUrl = v[6];
  a.desc1 = v[7];
  a.desc2 = v[8];
  return a;
}

}  // namespace

std::optional<std::string> BodyText(const std::string& html) {
  // The search leaves out the ">" so that a body tag with attributes is found too; it is
  // case-sensitive. In "<body>hi</body>" the ">" is at 5 and the end tag at 8, so 8 - 5 - 1 = 2
  // characters are taken.
  const std::size_t open = html.find("<body");
  if (open == std::string::npos) return std::nullopt;
  const std::size_t start = html.find('>', open);
  if (start == std::string::npos) return std::nullopt;
  const std::size_t end = html.find("</body>", start);
  if (end == std::string::npos) return std::nullopt;
  return html.substr(start + 1, end - start - 1);
}

bool webVersion::ReadHtml(const std::string& html) {
  auto body = BodyText(html);
  if (!body) return false;
  std::string text;
  for (char c : *body)
    if (c != '\n' && c != '\r' && c != '\t') text += c;
  // Line breaks and tabs are dropped, not turned into spaces, so "1.", a line break and "2" read
  // as "1.2"; spaces inside the text stay.
  versionConfirm = Trim(text);
  return true;
}

bool webVersion::ReadJson(const std::string& json) {
  auto parsed = platform::ParseJson(json);
  if (!parsed) return false;
  auto v = platform::JsonMemberText(*parsed.value, "jsonrtn0");
  if (!v) return false;
  versionConfirm = *v;
  return true;
}

std::optional<std::vector<std::string>> webVersion::ReadJsonValues(const std::string& json) {
  auto parsed = platform::ParseJson(json);
  // This parse only tells a reply that is no JSON object (none) from one that is. An object with a
  // missing value still returns a list, namely the failure pair of JsonParse.
  if (!parsed || !parsed.value->is_object()) return std::nullopt;
  return TavriWeb::JsonParse(json);
}

bool webFacebookRewardInfo::ReadHtml(const std::string& html) {
  auto body = BodyText(html);
  if (!body) return false;
  const auto parts = Util::Split(Trim(*body), '|');
  if (parts.size() < 2) return false;
  const std::string n = Trim(parts[0]);
  int v = 0;
  auto [p, ec] = std::from_chars(n.data(), n.data() + n.size(), v);
  // The number must fill the whole piece: "3" passes, while "3x" and an empty piece are refused.
  if (ec != std::errc() || p != n.data() + n.size()) return false;
  _nBtnSet = v;
  // The reward is not trimmed on its own, so "3 | gift" gives 3 and " gift" with its leading
  // space.
  _strReward = parts[1];
  return true;
}

bool webFacebookRewardInfo::ReadJson(const std::string& json) {
  auto parsed = platform::ParseJson(json);
  if (!parsed || !parsed.value->is_object() || parsed.value->size() < 2) return false;
  auto a = platform::JsonMemberText(*parsed.value, "jsonrtn0");
  auto b = platform::JsonMemberText(*parsed.value, "jsonrtn1");
  if (!a || !b) return false;
  int v = 0;
  auto [p, ec] = std::from_chars(a->data(), a->data() + a->size(), v);
  if (ec != std::errc() || p != a->data() + a->size()) return false;
  _nBtnSet = v;
  _strReward = *b;
  return true;
}

bool webAppInfos::ReadGameList(const std::string& json) {
  auto parsed = platform::ParseJson(json);
  if (!parsed || !parsed.value->is_object() || !parsed.value->contains("gamelist")) return false;
  const auto& list = (*parsed.value)["gamelist"];
  if (!list.is_array()) return false;
  // Collected apart and moved in at the end, so one unreadable element leaves the old list whole.
  // The new entries start without icons, and an empty array succeeds with an empty list.
  std::vector<APP_STATE> apps;
  for (const auto& item : list) {
    std::vector<std::string> values;
    for (int i = 0; i < 9; ++i) {
      auto v = platform::JsonMemberText(item, "jsonrtn" + std::to_string(i));
      if (!v) return false;
      values.push_back(*v);
    }
    apps.push_back(*AppFrom(values));
  }
  appList = std::move(apps);
  return true;
}

bool webAppInfos::ReadHtml(const std::string& html) {
  auto body = BodyText(html);
  if (!body) return false;
  const auto values = Util::Split(Trim(*body), '|');
  if (values.size() < 9) return false;
  std::vector<APP_STATE> apps;
  // Only full groups of nine are taken: 20 values give two apps, and the last two values are
  // dropped.
  for (std::size_t i = 0; i + 9 <= values.size(); i += 9)
    apps.push_back(*AppFrom(std::vector<std::string>(values.begin() + static_cast<long>(i),
                                                     values.begin() + static_cast<long>(i + 9))));
  appList = std::move(apps);
  return true;
}

// True for an empty list as well; ask IsEmpty first where that matters.
bool webAppInfos::IsAllIconLoaded() {
  for (const auto& a : appList)
    if (!a.icon) return false;
  return true;
}

const APP_STATE* webAppInfos::GetApp(const std::string& gameCode) {
  // The pointer leads into appList, so it must not be kept across a new read or a reset.
  for (const auto& a : appList)
    if (a.gameCode == gameCode) return &a;
  return nullptr;
}

int webAppInfos::OpenCount() {
  int n = 0;
  for (const auto& a : appList) n += a.IsOpen();
  return n;
}

void webAppInfos::SetIcon(const std::string& gameCode, TexturePtr icon) {
  for (auto& a : appList)
    if (a.gameCode == gameCode) {
      // The icon is stored before the event is raised, so listeners receive an entry that already
      // has it.
      a.icon = std::move(icon);
      onIconLoaded.Invoke(a);
    }
}
