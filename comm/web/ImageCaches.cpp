/*
 * Serves pictures by URL from two separate stores and downloads what is missing. LocalImageCache
 * reads its index into m_localImageData at Start, answers from numbered PNG files and adds a file
 * and an index line after each new download. TavriImageCache answers from m_stored or puts a
 * UGUIOrder in m_orderQueue, which a limited number of RunOrder routines work through, sharing the
 * queue, the store and the running count. A loaded scene stops those routines and destroys the
 * stored textures. Callbacks may run before LoadTexture returns, when the picture is already at
 * hand.
 */
#include "comm/web/ImageCaches.h"

#include <charconv>
#include <sstream>

#include "comm/web/cWWWManager.h"
#include "core/Config.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/services/Device.h"
#include "platform/services/Files.h"

namespace {

// A downloaded picture, or none when the reply is not one.
TexturePtr DecodeReply(const platform::HttpRequest& req) {
  auto t = std::make_shared<platform::Texture>();
  if (!t->LoadImage(req.bytes())) return nullptr;
  return t;
}

// Accepts a text that is entirely one number; an empty text, trailing characters or overflow give
// none.
std::optional<int> ParseNumber(std::string_view s) {
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size() || s.empty()) return std::nullopt;
  return v;
}

}  // namespace

// ---- LocalImageCache --------------------------------------------------------

int LocalImageCache::Month() { return platform::Time::LocalNow().tm_mon + 1; }

std::string LocalImageCache::ImagePath() const { return platform::Files::PersistentDataPath() + localImageSavePath; }
std::string LocalImageCache::TablePath() const {
  return platform::Files::PersistentDataPath() + localPath + localTableFileName;
}

void LocalImageCache::LoadTableData() {
  m_localImageData.clear();
  if (!platform::Files::FileExists(TablePath())) {
    CreateNewTableFile();
    return;
  }
  std::istringstream in(platform::Files::ReadAllText(TablePath()).value_or(""));
  std::string line;
  std::getline(in, line);
  // The first line holds the month the index was made in. A missing or unreadable number compares
  // unequal to any month, so it wipes the cache just as a new month does.
  if (ParseNumber(line) != Month()) {
    ClearAllData();
    return;
  }
  while (std::getline(in, line)) {
    // The URL may itself hold ",": the number follows the last one. A line
    // that does not read is skipped; the others stay.
    const std::size_t comma = line.rfind(',');
    if (comma == std::string::npos || comma == 0) continue;
    auto number = ParseNumber(std::string_view(line).substr(comma + 1));
    if (!number || *number <= 0) continue;
    m_localImageData.emplace(line.substr(0, comma), *number);
  }
}

void LocalImageCache::ClearAllData() {
  // Works on the files alone; LoadTableData has already emptied m_localImageData when it calls
  // this.
  platform::Files::Delete(TablePath());
  platform::Files::DeleteAllIn(ImagePath());
  CreateNewTableFile();
}

void LocalImageCache::CreateNewTableFile() {
  platform::Files::CreateDirectory(platform::Files::PersistentDataPath() + localPath);
  platform::Files::CreateDirectory(ImagePath());
  platform::Files::Delete(TablePath());
  // The month goes in as the first line, which LoadTableData checks before it reads entries: an
  // index made in March starts with "3".
  platform::Files::WriteAllText(TablePath(), std::to_string(Month()) + "\n");
}

int LocalImageCache::NextNumber() const {
  // Entries + 1, and past every number in use, so that a skipped index line
  // never makes two URLs share one picture file.
  int next = static_cast<int>(m_localImageData.size()) + 1;
  // With numbers 1 and 3 in use, the count gives 3, which is taken, and the loop raises it to 4.
  for (const auto& [url, n] : m_localImageData) next = std::max(next, n + 1);
  return next;
}

void LocalImageCache::LoadTexture(const std::string& path, TextureCallback onComplete) {
  if (auto it = m_localImageData.find(path); it != m_localImageData.end()) {
    auto bytes = platform::Files::ReadAllBytes(ImagePath() + std::to_string(it->second) + ".png");
    auto t = std::make_shared<platform::Texture>();
    // Both the read and the decode must succeed before the caller is answered from disk; otherwise
    // control falls through to the download.
    if (bytes && t->LoadImage(*bytes)) {
      if (onComplete) onComplete(t);
      return;
    }
    // The picture file is gone or unreadable: fetch it again.
    m_localImageData.erase(it);
  }
  StartCoroutine(LoadWebTexture(path, std::move(onComplete)));
}

platform::Routine LocalImageCache::LoadWebTexture(std::string path, TextureCallback onComplete) {
  platform::HttpRequest req = platform::Http::Get(path, CustomWWW::Headers());
  co_await req;
  TexturePtr texture = req.succeeded() ? DecodeReply(req) : nullptr;
  if (!texture) {
    if (onComplete) onComplete(nullptr);
    co_return;
  }
  // The check comes after the wait because two calls for one URL can both be downloading. The
  // later one still hands over its own texture but takes no number and writes no second file or
  // index line.
  if (m_localImageData.count(path)) {  // another download of it finished first
    if (onComplete) onComplete(texture);
    co_return;
  }
  // No wait lies between choosing the number and entering it in the map, so another download
  // cannot pick the same one.
  const int number = NextNumber();
  m_localImageData.emplace(path, number);
  if (auto png = texture->EncodeToPNG())
    platform::Files::WriteAllBytes(ImagePath() + std::to_string(number) + ".png", *png);
  platform::Files::AppendText(TablePath(), path + "," + std::to_string(number) + "\n");
  if (onComplete) onComplete(texture);
}

// ---- TavriImageCache --------------------------------------------------------

void UGUIOrder::Complete(const TexturePtr& t) const {
  // Callers merged into one order are answered in turn with the same texture. An exception leaving
  // this loop would end RunOrder before it gives its place in currenProccessingCount back.
  for (const auto& f : onComplete) {
    try {
      if (f) f(t);
    } catch (...) {
      // An error inside a caller's callback does not stop the runner.
    }
  }
}

void UGUIOrder::Fail() const {
  for (const auto& f : onFail)
    if (f) f();
}

void TavriImageCache::Awake() {
  platform::DontDestroyOnLoad(gameObject());
  // The object outlives scene changes, so the textures must be dropped by hand. The handler
  // captures this, which is why OnDestroy removes it by its token.
  sceneLoadedToken_ = platform::SceneManager::sceneLoaded().Add([this](platform::Scene*, platform::LoadSceneMode) {
    Clear();
  });
}

void TavriImageCache::OnDestroy() { platform::SceneManager::sceneLoaded().Remove(sceneLoadedToken_); }

void TavriImageCache::LoadTexture(const std::string& photoPath, EPhotoType type, TextureCallback onComplete,
                                  std::function<void()> onFail, bool forceLoad, bool bWait) {
  const bool carrier =
      platform::Device::internetReachability() == platform::NetworkReachability::ReachableViaCarrierDataNetwork;
  // On a carrier network the photo is refused when the option is 0, unless forceLoad is set; an
  // empty path is refused on any network. Refusal calls onFail at once and queues nothing.
  if (photoPath.empty() || (carrier && Config::getInt(CONFIGIDX::OPTION_3GPHOTODOWN_CONFIRM) == 0 && !forceLoad)) {
    if (onFail) onFail();
    return;
  }
  std::string url = cWWWManager::Get_Url(bWait ? WEBURL::URL_WAIT_PHOTO : WEBURL::URL_AUTH_PHOTO);
  if (type == EPhotoType::Room) url += "roomphoto/";
  else if (type == EPhotoType::Zoom) url += "zoomphoto/";
  url += platform::Http::Escape(photoPath);
  // A texture can be destroyed while its entry remains, so alive is checked too. For a dead entry
  // an order is queued, and ProcessCachedImage later removes the entry.
  if (auto it = m_stored.find(url); it != m_stored.end() && it->second && it->second->alive) {
    if (onComplete) onComplete(it->second);
    return;
  }
  auto order = std::make_shared<UGUIOrder>();
  order->path = url;
  order->onComplete.push_back(std::move(onComplete));
  if (onFail) order->onFail.push_back(std::move(onFail));
  // Queued without looking for an equal URL. A duplicate is settled in RunOrder, which finds the
  // texture in m_stored once the first order has finished.
  m_orderQueue.push_back(order);
  if (currenProccessingCount < maxProccessingCount) StartRunner();
}

void TavriImageCache::LoadRoomTexture(const std::string& photo, const std::string&, TextureCallback onComplete) {
  LoadTexture(photo, EPhotoType::Room, std::move(onComplete), nullptr, false, false);
}

// Takes a complete URL and joins an order still waiting for it. The result is the new order, or
// null when the picture was served from memory or the callbacks were merged. An order already
// being downloaded has left the queue, so it is not joined.
std::shared_ptr<UGUIOrder> TavriImageCache::LoadTexture(const std::string& path, TextureCallback onComplete,
                                                        std::function<void()> onFail) {
  if (auto it = m_stored.find(path); it != m_stored.end() && it->second && it->second->alive) {
    if (onComplete) onComplete(it->second);
    return nullptr;
  }
  bool merged = false;
  for (auto& order : m_orderQueue) {
    if (order->path != path) continue;
    // Copied, not moved, because the other overload can leave several orders with the same path in
    // the queue and the loop visits them all.
    order->onComplete.push_back(onComplete);
    if (onFail) order->onFail.push_back(onFail);
    merged = true;
  }
  std::shared_ptr<UGUIOrder> created;
  if (!merged) {
    created = std::make_shared<UGUIOrder>();
    created->path = path;
    created->onComplete.push_back(std::move(onComplete));
    if (onFail) created->onFail.push_back(std::move(onFail));
    m_orderQueue.push_back(created);
  }
  if (currenProccessingCount < maxProccessingCount && !m_orderQueue.empty()) StartRunner();
  return created;
}

void TavriImageCache::StartRunner() {
  // Counted before the routine starts, since RunOrder takes itself off the count when it finds the
  // queue empty.
  ++currenProccessingCount;
  // Finished routines are dropped here, so runners_ does not grow with every start and ClearQueue
  // still has the running ones to stop.
  std::erase_if(runners_, [](const platform::Coroutine& r) { return !r.running(); });
  runners_.push_back(StartCoroutine(RunOrder()));
}

void TavriImageCache::ProcessCachedImage(const std::shared_ptr<UGUIOrder>& order) {
  auto it = m_stored.find(order->path);
  if (it == m_stored.end() || !it->second || !it->second->alive) {
    // With the dead entry erased, the requeued order no longer finds its path in m_stored and goes
    // on to a real download.
    if (it != m_stored.end()) m_stored.erase(it);
    ++order->errorCount;
    m_orderQueue.push_back(order);
    return;
  }
  order->Complete(it->second);
}

platform::Routine TavriImageCache::RunOrder() {
  for (;;) {
    if (m_orderQueue.empty()) {
      --currenProccessingCount;
      co_return;
    }
    std::shared_ptr<UGUIOrder> order = m_orderQueue.front();
    m_orderQueue.pop_front();
    if (m_stored.count(order->path)) {
      ProcessCachedImage(order);
      continue;
    }
    platform::HttpRequest req = platform::Http::Get(order->path, CustomWWW::Headers());
    co_await req;
    if (req.succeeded()) {
      // Another runner may have stored this URL during the wait. Its texture is used and this
      // reply is discarded, so callers share one stored texture.
      if (m_stored.count(order->path)) {
        ProcessCachedImage(order);
      } else if (TexturePtr texture = DecodeReply(req)) {
        m_stored[order->path] = texture;
        order->Complete(texture);
      } else if (order->errorCount < st_errorTryMax) {
        // With st_errorTryMax 1, a reply that does not decode is tried once more: the count goes
        // from 0 to 1, and the next such reply calls Fail.
        ++order->errorCount;
        m_orderQueue.push_back(order);
      } else {
        order->Fail();
      }
    } else {
      // Here the count rises before the test, so with st_errorTryMax 1 the first failed request
      // already ends the order: 1 is not below 1.
      ++order->errorCount;
      if (order->errorCount < st_errorTryMax) m_orderQueue.push_back(order);
      else order->Fail();
    }
  }
}

void TavriImageCache::ClearQueue() {
  m_orderQueue.clear();
  for (auto& r : runners_) StopCoroutine(r);
  runners_.clear();
  // Stopped routines never reach their own decrement, so the count is reset by hand; otherwise the
  // lost places would keep new runners from starting. The dropped orders get neither onComplete
  // nor onFail.
  currenProccessingCount = 0;
}

void TavriImageCache::Clear() {
  // Runners are stopped first, so none of them can store a texture while the store is being
  // emptied.
  ClearQueue();
  isPlay = false;
  for (auto& [url, t] : m_stored)
    if (t) t->Destroy();
  m_stored.clear();
}

// ---- cPictureManager --------------------------------------------------------

void cPictureManager::TexListReset() {
  // The first call fills both tables with 100 default entries; later calls change nothing until
  // ResetForTests clears the flag.
  if (bInitialize) return;
  texList.assign(MAX_TEX, stCacheTex{});
  texListSmall.assign(MAX_TEX, stCacheTex{});
  bInitialize = true;
}
