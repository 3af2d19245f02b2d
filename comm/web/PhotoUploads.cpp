/*
 * Sends profile pictures to the photo server as PNG files, from a device file or from a social
 * account. FileUpLoader keeps the chosen path, waits a second, reads the file and posts it. The
 * two social classes first test whether a copy is due, then ask with HEAD, download, re-encode and
 * post. On success each asks for the user's photo info again and stores a marker, the modification
 * date or the picture URL, that stops the same picture from being copied next time.
 */
#include "comm/web/PhotoUploads.h"

#include "comm/web/WebHooks.h"
#include "comm/web/cWWWManager.h"
#include "core/ClientConfig.h"
#include "core/Config.h"
#include "core/CoreHooks.h"
#include "core/cGlobalInfos.h"
#include "platform/engine/Chain.h"
#include "platform/services/Files.h"
#include "platform/services/Png.h"
#include "platform/services/Prefs.h"
#include "platform/services/SecurePrefs.h"

namespace photoupload {

std::string StoredSetting(const char* key) {
  Config::Init();
  // Written through the signed wrapper by an earlier version (the value under
  // the key with its two companions): moved once.
  if (platform::SecurePrefs::HasKey(key)) {
    const std::string value = platform::SecurePrefs::GetString(key, "");
    // The signed entry is deleted before the plain one is written: both use the same key, so
    // deleting afterwards could take the new value with it.
    platform::SecurePrefs::DeleteKey(key);
    platform::Prefs::SetString(key, value);
    return value;
  }
  return platform::Prefs::GetString(key, "");
}

void StoreSetting(const char* key, const std::string& value) {
  Config::Init();
  platform::Prefs::SetString(key, value);
}

}  // namespace photoupload

namespace {

std::string Title() { return CoreHooks::Text("INDO_COMMON_NOTICE"); }

std::string StoredText(const char* key) { return photoupload::StoredSetting(key); }
void StoreText(const char* key, const std::string& value) { photoupload::StoreSetting(key, value); }

std::optional<std::vector<std::uint8_t>> DownloadedPng(const platform::HttpRequest& req) {
  // Decoding and encoding again makes the upload a real PNG whatever picture format was
  // downloaded, and a reply that is not a picture gives none.
  platform::Texture t;
  if (!t.LoadImage(req.bytes())) return std::nullopt;
  return t.EncodeToPNG();
}

}  // namespace

platform::MultipartForm photoupload::Form(std::vector<std::uint8_t> png) {
  platform::MultipartForm form;
  form.AddFile("fileupload", cGlobalInfos::_g_strLoginID + ".png", "image/png", std::move(png));
  return form;
}

// ---- FileUpLoader -----------------------------------------------------------

void FileUpLoader::wwwFileUpload(const std::string& fullPath) {
  // Kept in the member because InvokeProcess takes no argument and reads the path from here when
  // the one-second wait is over.
  _strPictureFullPath = fullPath;
  if (fullPath.empty()) {
    WebHooks::Message(Title(), CoreHooks::Text("ERROR_UPLOAD"), nullptr);
    return;
  }
  platform::StartChain(this).Wait(1.0f).Call([this] { InvokeProcess(); });
}

void FileUpLoader::InvokeProcess() {
  auto bytes = platform::Files::ReadAllBytes(_strPictureFullPath);
  // An empty file is treated like an unreadable one: the user gets a message and no request is
  // sent.
  if (!bytes || bytes->empty()) {
    WebHooks::Message(Title(), CoreHooks::Text("ERROR_OPEN_FILE"), nullptr);
    return;
  }
  StartCoroutine(FileUploadProcess(cGlobalInfos::_g_strLoginID + ".png", std::move(*bytes)));
}

platform::Routine FileUpLoader::FileUploadProcess(std::string fname, std::vector<std::uint8_t> buf) {
  platform::MultipartForm form;
  form.AddFile("fileupload", fname, "image/png", std::move(buf));
  platform::HttpRequest req = platform::Http::PostMultipart(cWWWManager::Get_Url(WEBURL::URL_UPLOAD_PHOTO), form);
  co_await req;
  if (!req.succeeded()) {
    // For a login id "abc" the text ends in ", NAME=abc.png". It stays in the member after the
    // ticker has been given its copy.
    _strUploadFailMsg = req.error() + ", NAME=" + fname;
    if (WebHooks::PushTicker) WebHooks::PushTicker(_strUploadFailMsg, 5.0f);
  } else if (WebHooks::RequestUserPhotoInfo) {
    WebHooks::RequestUserPhotoInfo();
  }
  // Reached after success and failure alike.
  WebHooks::Off();
}

// ---- cFacebookPhotoUpload ---------------------------------------------------

std::string cFacebookPhotoUpload::PictureUrl(const std::string& id, const std::string& token) {
  const std::string host = ClientConfig::String("web.graphHost").value_or("");
  // Id and token are escaped so that characters such as "&" or "/" in them cannot change the path
  // or add parameters.
  return host + "/" + platform::Http::Escape(id) + "/picture?width=600&height=600&type=large&access_token=" +
         platform::Http::Escape(token);
}

std::optional<platform::Coroutine> cFacebookPhotoUpload::StartProcess() {
  // Runs only after a login with this network (setting equal to 1) and once szFACEBOOKID is
  // filled, since the address is built from it.
  if (Config::getInt(CONFIGIDX::FACEBOOKLOGIN_BEFORE) != 1 || szFACEBOOKID.empty()) return std::nullopt;
  return StartCoroutine(FacebookRoutine());
}

platform::Routine cFacebookPhotoUpload::FacebookRoutine() {
  const std::string token = WebHooks::SocialAccessToken ? WebHooks::SocialAccessToken() : std::string();
  const std::string url = PictureUrl(szFACEBOOKID, token);
  platform::HttpRequest head = platform::Http::Head(url);
  co_await head;
  if (!head.succeeded()) co_return;
  const std::string modified = head.header("Last-Modified").value_or("");
  // The HEAD reply is enough to tell whether the picture changed, so an unchanged one costs no
  // download or upload.
  if (modified == StoredText(kDateKey)) co_return;
  platform::HttpRequest picture = platform::Http::Get(url);
  co_await picture;
  if (!picture.succeeded()) co_return;
  auto png = DownloadedPng(picture);
  if (!png) co_return;
  platform::HttpRequest upload =
      platform::Http::PostMultipart(cWWWManager::Get_Url(WEBURL::URL_UPLOAD_PHOTO), photoupload::Form(*png));
  co_await upload;
  if (!upload.succeeded()) co_return;
  if (WebHooks::RequestUserPhotoInfo) WebHooks::RequestUserPhotoInfo();
  // Stored last: every earlier exit leaves the old date in place, so the next StartProcess tries
  // the copy again.
  StoreText(kDateKey, modified);
}

// ---- cGooglePhotoUpload -----------------------------------------------------

std::optional<platform::Coroutine> cGooglePhotoUpload::StartProcess() {
  // Change is judged by the address here, not by a date: a URL equal to the last one copied starts
  // nothing.
  if (Config::getInt(CONFIGIDX::GOOGLELOGIN_BEFORE) != 1 || strGooglePhotoUrl.empty() ||
      strGooglePhotoUrl == StoredText(kUrlKey))
    return std::nullopt;
  return StartCoroutine(GooglePhotoRoutine());
}

platform::Routine cGooglePhotoUpload::GooglePhotoRoutine() {
  // The static can change while the routine waits. The copy keeps all the requests and the stored
  // marker on the same address.
  const std::string url = strGooglePhotoUrl;
  WebHooks::Loading(10.0f);
  platform::HttpRequest head = platform::Http::Head(url);
  co_await head;
  if (!head.succeeded()) co_return;
  platform::HttpRequest picture = platform::Http::Get(url);
  co_await picture;
  if (!picture.succeeded()) co_return;
  platform::Texture t;
  // A picture of exactly 8 by 8 pixels is dropped like one that does not decode. Nothing is stored
  // for it, so the same URL is tried again at the next StartProcess.
  if (!t.LoadImage(picture.bytes()) || (t.width == 8 && t.height == 8)) co_return;
  auto png = t.EncodeToPNG();
  if (!png) co_return;
  platform::HttpRequest upload =
      platform::Http::PostMultipart(cWWWManager::Get_Url(WEBURL::URL_UPLOAD_PHOTO), photoupload::Form(*png));
  co_await upload;
  WebHooks::Off();
  if (!upload.succeeded()) co_return;
  if (WebHooks::RequestUserPhotoInfo) WebHooks::RequestUserPhotoInfo();
  // Written only after a successful upload, because StartProcess skips any URL found here.
  StoreText(kUrlKey, url);
}
