#pragma once
// Profile-photo uploads to the photo server: a picture picked on the device
// (FileUpLoader), and the social-network profile picture copied after a
// social login when it changed (cFacebookPhotoUpload; cGooglePhotoUpload for
// the Google picture). Every upload is one multipart POST with the file field
// "fileupload" named login id + ".png", "image/png".

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "platform/engine/Routine.h"
#include "platform/net/Http.h"

namespace photoupload {
// The upload form of the photo server.
platform::MultipartForm Form(std::vector<std::uint8_t> png);
// The plain settings "FaceBookProfileDate" and "GoogleProfileUrl". A value an
// earlier version wrote through the signed wrapper is read once and moved.
std::string StoredSetting(const char* key);
void StoreSetting(const char* key, const std::string& value);
}  // namespace photoupload

class FileUpLoader : public MonoSingleton<FileUpLoader> {
 public:
  std::string _strPictureFullPath;
  std::string _strUploadFailMsg;

  void wwwFileUpload(const std::string& fullPath);
  void InvokeProcess();
  platform::Routine FileUploadProcess(std::string fname, std::vector<std::uint8_t> buf);
};

class cFacebookPhotoUpload : public platform::Behaviour {
 public:
  static inline platform::Ref<cFacebookPhotoUpload> g_Instance;
  static inline std::string szFACEBOOKID;
  static constexpr const char* kDateKey = "FaceBookProfileDate";

  static cFacebookPhotoUpload* GetInstance() { return g_Instance.get(); }
  void Awake() override { g_Instance = this; }

  // The copy's routine when it applies (a social login and an id), else none.
  std::optional<platform::Coroutine> StartProcess();
  platform::Routine FacebookRoutine();

  // The profile picture's address on the configured graph host.
  static std::string PictureUrl(const std::string& id, const std::string& token);
  static void ResetForTests() {
    g_Instance.reset();
    szFACEBOOKID.clear();
  }
};

class cGooglePhotoUpload : public MonoSingleton<cGooglePhotoUpload> {
 public:
  static inline std::string strGooglePhotoUrl;
  static constexpr const char* kUrlKey = "GoogleProfileUrl";

  std::optional<platform::Coroutine> StartProcess();
  platform::Routine GooglePhotoRoutine();
};
