/*
 * Records taps and looks for positions hit again and again, then sends those positions to the
 * server. Init downloads the limits and ApplySettings stores them; until that has set isInit,
 * Update does nothing. Update then adds accepted taps to record, a sliding window of maxStoreSize
 * entries, and at intervals runs CheckMacro over the whole window. When the counts are high
 * enough, CheckMacro turns use off and hands the top positions to SendInfo, whose Report routine
 * empties the window after the request ends.
 */
#include "comm/web/DetectMacro.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "comm/web/SessionAddress.h"
#include "comm/web/cWWWManager.h"
#include "core/CoreHooks.h"
#include "core/cGlobalInfos.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/services/Json.h"
#include "platform/ui/Input.h"

namespace {

// The whole text must be one number: "12" gives 12, while "12a", an empty text or a value too
// large for int gives none.
std::optional<int> ParseInt(const std::string& s) {
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size() || s.empty()) return std::nullopt;
  return v;
}

// Coordinates are compared exactly, so a tap one unit away counts as another position, as does the
// same point in another scene.
bool SameTap(const DetectMacro::Tap& a, const DetectMacro::Tap& b) {
  return a.first == b.first && a.second.x == b.second.x && a.second.y == b.second.y && a.second.z == b.second.z;
}

}  // namespace

void DetectMacro::Awake() {
  instance = this;
  // The hook looks the object up through instance on every call instead of capturing this, so it
  // does nothing when instance gives null.
  CoreHooks::SetClickPatternActive = [](bool active) {
    if (DetectMacro* d = instance.get()) d->use = active;
  };
}

void DetectMacro::OnDestroy() {
  // The hook is left in place when instance already refers to another DetectMacro, whose Awake has
  // set it again.
  if (instance.get() == this || !instance) CoreHooks::SetClickPatternActive = nullptr;
}

bool DetectMacro::IsLogin() const { return !cGlobalInfos::_g_strLoginPassword.empty(); }

void DetectMacro::Init() {
  // One request at a time: requesting_ blocks a second call until the reply or OnDisable clears
  // it. A failed or unreadable reply leaves isInit false, so a later Init asks again.
  if (isInit || requesting_) return;
  const std::string url = cWWWManager::Get_Url(WEBURL::REQ_MACRO_SETTING);
  requesting_ = true;
  StartCoroutine(cWWWManager::StartDownloadURL(url, DelegateSetWWW{},
                                               [self = platform::Ref<DetectMacro>(this)](bool ok, const std::string& r) {
                                                 DetectMacro* d = self.get();
                                                 if (!d) return;
                                                 d->requesting_ = false;
                                                 if (ok) d->ApplySettings(r);
                                               }));
}

bool DetectMacro::ApplySettings(const std::string& reply) {
  auto parsed = platform::ParseJson(reply);
  if (!parsed || !parsed.value->is_object() || parsed.value->size() != 4) return false;
  auto a = platform::JsonMemberText(*parsed.value, "jsonrtn0");
  auto b = platform::JsonMemberText(*parsed.value, "jsonrtn1");
  auto c = platform::JsonMemberText(*parsed.value, "jsonrtn2");
  auto d = platform::JsonMemberText(*parsed.value, "jsonrtn3");
  if (!a || !b || !c || !d) return false;
  auto clicks = ParseInt(*a), pixels = ParseInt(*b), store = ParseInt(*d);
  // All values are read before the first field is assigned, so a bad reply cannot leave the
  // settings half changed.
  if (!clicks || !pixels || !store) return false;
  use = *c == "Y";
  duplicationClickCount = *clicks;
  duplicationPixelCount = *pixels;
  maxStoreSize = *store;
  isInit = true;
  return true;
}

void DetectMacro::Update() {
  if (!isInit || !use) return;
  using platform::Input;
  if (Input::GetMouseButtonDown(0)) clickStartPosition = Input::mousePosition();
  if (!Input::GetMouseButtonUp(0)) return;
  const platform::Vector3 p = Input::mousePosition();
  const float dx = p.x - clickStartPosition.x, dy = p.y - clickStartPosition.y, dz = p.z - clickStartPosition.z;
  if (!(platform::Time::deltaTime() < clickTimeThreshold) || !(std::sqrt(dx * dx + dy * dy + dz * dz) < clickRadius))
    return;
  platform::Scene* scene = platform::SceneManager::GetActiveScene();
  record.emplace_back(scene ? scene->name() : std::string(), p);
  ++currentCount;
  // With maxStoreSize 100 and checkInterval 5, the 101st tap pushes out the oldest and takes
  // checkIntervalCount from 0 to -1, which runs the first check. CheckMacro sets it back to 5, so
  // the next check comes with the 106th tap.
  if (currentCount > maxStoreSize) {
    record.pop_front();
    --currentCount;
    --checkIntervalCount;
    if (checkIntervalCount <= 0) CheckMacro();
  }
}

void DetectMacro::CheckMacro() {
  checkIntervalCount = checkInterval;
  positionSet.clear();
  for (const Tap& tap : record) {
    auto it = std::find_if(positionSet.begin(), positionSet.end(), [&](const auto& e) { return SameTap(e.first, tap); });
    if (it == positionSet.end()) positionSet.emplace_back(tap, 1);
    else ++it->second;
  }
  std::vector<std::pair<Tap, int>> order = positionSet;
  std::stable_sort(order.begin(), order.end(), [](const auto& x, const auto& y) { return x.second > y.second; });
  // With duplicationPixelCount 3 and duplicationClickCount 4, top counts of 6, 5 and 4 are
  // reported, while 6, 5 and 3 are not. If fewer than three distinct positions exist, those
  // present are enough.
  const std::size_t taken = std::min(order.size(), static_cast<std::size_t>(std::max(duplicationPixelCount, 0)));
  for (std::size_t i = 0; i < taken; ++i)
    if (order[i].second < duplicationClickCount) return;
  // Switched off before sending, so Update records nothing more and the same pattern is not
  // reported again unless use is turned back on.
  use = false;
  order.resize(std::min<std::size_t>(order.size(), 3));
  SendInfo(order);
}

std::string DetectMacro::TapList(const std::vector<std::pair<Tap, int>>& most3) {
  std::vector<platform::Json> list;
  for (const auto& [tap, count] : most3) {
    platform::Json o;
    o["Scene"] = tap.first;
    o["X"] = static_cast<int>(tap.second.x);
    o["Y"] = static_cast<int>(tap.second.y);
    o["Count"] = count;
    list.push_back(std::move(o));
  }
  return platform::WriteJsonArray(list);
}

std::optional<std::string> DetectMacro::ReportUrl(const std::vector<std::pair<Tap, int>>& most3) {
  return SessionAddress::With("macro report", cWWWManager::Get_Url(WEBURL::SEND_MACRO_REPORT) + "?",
                              "&clickList=" + platform::Http::Escape(TapList(most3)));
}

void DetectMacro::SendInfo(const std::vector<std::pair<Tap, int>>& most3) {
  if (auto url = ReportUrl(most3)) StartCoroutine(Report(*url));
}

platform::Routine DetectMacro::Report(std::string url) {
  platform::HttpRequest req = CustomWWW::Make(url);
  co_await req;
  record.clear();
  currentCount = 0;
}
