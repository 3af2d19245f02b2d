/*
 * Keeps one count per badge key and pushes each change to the subscribed badges of that key; a
 * badge subscribes when it starts and on later enables, and gets the current count at once.
 */
#include "shell/badges/NewManager.h"

#include <algorithm>

#include "platform/ui/Input.h"
#include "platform/ui/RichText.h"

namespace {

void CheckKey(const std::string& key) {
  // Checked first because indexing the map with an unknown key would add it.
  if (!NewManager::st_dic.count(key)) throw std::out_of_range("잘못된 키. key " + key);
}

}  // namespace

void NewManager::Awake() {
  st_dic.clear();
  // Shares the pointer, so later subscriptions also appear in the manager's own list.
  st_imageList = stImageList;
  platform::Input::SetMultiTouchEnabled(false);
  for (const std::string& key : keyList) {
    if (!st_dic.emplace(key, 0).second) throw std::invalid_argument("[NewManager] key listed twice: " + key);
  }
}

void NewManager::Set(const std::string& key, int count) {
  CheckKey(key);
  st_dic[key] = count;
  for (const auto& ref : *st_imageList)
    if (NewImage* image = ref.get(); image && image->key == key) image->SetView(count);
}

int NewManager::Subscribe(const std::string& key, NewImage* image) {
  CheckKey(key);
  const int count = st_dic[key];
  image->SetView(count);
  auto& list = *st_imageList;
  // Badges subscribe again when enabled; without this test they would gain duplicate entries, and
  // the list could grow while Set walks it.
  if (std::none_of(list.begin(), list.end(), [image](const auto& r) { return r.get() == image; }))
    list.emplace_back(image);
  return count;
}

void NewManager::Unsubscribe(NewImage* image) {
  if (!image || !st_dic.count(image->key)) return;
  auto& list = *st_imageList;
  list.erase(std::remove_if(list.begin(), list.end(), [image](const auto& r) { return r.get() == image; }),
             list.end());
}

void NewManager::ResetForTests() {
  st_dic.clear();
  st_imageList = std::make_shared<ImageList>();
  MonoSingleton<NewManager>::ResetForTests();
}

void NewImage::Start() {
  started_ = true;
  NewManager::Subscribe(key, this);
}

// Enabling before the first start is left to Start, which follows in the same
// frame; later enables subscribe again (without a second entry).
void NewImage::OnEnable() {
  if (started_) NewManager::Subscribe(key, this);
}

void NewImage::SetView(int number) {
  // Hiding a badge leaves it in the list, so a later nonzero count can show it again.
  gameObject()->SetActive(number != 0);
  if (platform::RichTextLabel* label = lbText.get()) label->SetText(std::to_string(number));
}

void NewImage::Clear() { NewManager::Clear(key); }
