#pragma once
// New-item badges: one counter per badge key, shown by every badge of that key
// at once (hidden at 0). The counters and the badge list are static and made
// anew by each manager that is created.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"

namespace platform {
class RichTextLabel;
}

class NewImage;

class NewManager : public MonoSingleton<NewManager> {
 public:
  using ImageList = std::vector<platform::Ref<NewImage>>;

  std::vector<std::string> keyList;
  // Badges known from the start; it becomes st_imageList (the same list).
  std::shared_ptr<ImageList> stImageList = std::make_shared<ImageList>();

  static inline std::map<std::string, int, std::less<>> st_dic;
  static inline std::shared_ptr<ImageList> st_imageList = std::make_shared<ImageList>();

  // The state made when the object is created: counts of 0 for every key;
  // multi-touch input off. A key listed twice raises at the second copy.
  void Awake() override;

  // An unknown key raises std::out_of_range "잘못된 키. key " + key.
  static void Set(const std::string& key, int count);
  static void Clear(const std::string& key) { Set(key, 0); }
  static int Subscribe(const std::string& key, NewImage* image);
  static void Unsubscribe(NewImage* image);

  static void ResetForTests();
};

class NewImage : public platform::Behaviour {
 public:
  std::string key;
  platform::Ref<platform::RichTextLabel> lbText;

  void Start() override;
  void OnEnable() override;
  void SetView(int number);
  void Clear();

 private:
  bool started_ = false;
};
