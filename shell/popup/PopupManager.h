#pragma once
// The popup stack: popups open by string id with one argument, from a queue,
// one at a time behind a short scale-in; the dim layer sits directly under the
// top popup; open popups are found by id and receive data by method name.
//
// Popups are registered by id: the scene's own lists (popupList, guildList)
// and the process-wide PopupRegistry, into which later parts of the client
// register their panels' templates or builder functions.

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/MonoSingleton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"
#include "platform/ui/RectTransform.h"

class MonoFade;

// One registration row: an id tied to the template of its panel.
struct PopupInfo {
  std::string name;
  platform::Template popupTemplate;
  bool isUnique = false;
  bool openAnimation = true;
  // When set, a closing popup flies to this rect while shrinking.
  platform::Ref<platform::RectTransform> closePos;
};

// Process-wide registrations, looked up after the scene's own lists.
class PopupRegistry {
 public:
  static void Register(PopupInfo info);
  // A builder function instead of a template: builds the panel under parent.
  static void Register(const std::string& id, std::function<platform::GameObject*(platform::Transform*)> builder,
                       bool isUnique = false, bool openAnimation = true);
  static const PopupInfo* Find(const std::string& id);
  // Every registered id, in order.
  static std::vector<std::string> Ids();
  static void ResetForTests();
};

class PopupManager : public MonoSingleton<PopupManager> {
 public:
  struct Order {
    std::string id;
    platform::Value arg;
    bool bClose = false;
    std::function<void()> closeAction;
    // Called when the order is dropped without a popup being made (no
    // registration, the manager disabled or gone before it was served).
    std::function<void()> onDropped;
  };

  std::vector<PopupInfo> popupList;
  std::vector<PopupInfo> guildList;
  float openScaleTime = 0.1f;

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Opening: queues the order. With no opening under way the popup is made,
  // initialized and stacked before Open returns; otherwise it waits for the
  // scale-in of the popups opened before it (and IsOpen stays false).
  void Open(const std::string& id, platform::Value arg = {}, bool bClose = false,
            std::function<void()> closeAction = nullptr, std::function<void()> onDropped = nullptr);
  void OnOpen(const std::string& id) { Open(id); }
  void OpenCheckDuplicate(const std::string& id, platform::Value arg);
  void InsertList(bool insert) { isInsert = insert; }
  void TestOpen(const std::string& name) { Open(name); }

  // Closing. An empty id closes the top popup; otherwise the first popup from
  // the bottom whose id contains targetId.
  void Close(const std::string& targetId = "", std::function<void()> closeAction = nullptr);
  // Closes the popup whose id is exactly id; nothing when none is open.
  void CloseExact(const std::string& id, std::function<void()> closeAction = nullptr);
  void OnClose() { Close(); }
  void BackSeqClose();
  void AllClose();
  void CloseAllPopup();
  void InappPopupsClose();
  void TestClose(const std::string& id) { Close(id); }

  // Queries and messages.
  int ActiveCount() const { return static_cast<int>(m_popupStack.size()); }
  std::string ActiveTopName() const;
  bool IsOpen(const std::string& id) const;
  // Open, or waiting in the queue of opens.
  bool IsOpenOrQueued(const std::string& id) const;
  bool CheckShopOpened() const { return IsOpen("Shop"); }
  // The named message to the first open popup whose id equals id; nothing
  // when none is open.
  void SendToPopup(const std::string& id, const std::string& methodName, const platform::Value& arg = {});
  void GetPopupStack() {}

  // The popup object of the first open popup with exactly this id.
  platform::GameObject* FindPopup(const std::string& id) const;
  const std::vector<std::string> StackIds() const;
  MonoFade* fade() const { return fade_.get(); }
  bool isPlaying() const { return isPlaying_; }
  // Opening, or opens waiting in the queue.
  bool busy() const { return isPlaying_ || !orderQueue.empty(); }

 private:
  struct Entry {
    Order order;
    platform::Ref<platform::GameObject> object;
  };
  const PopupInfo* Lookup(const std::string& id) const;
  platform::Routine OrderRoutine();
  platform::Routine CloseRoutine(platform::Ref<platform::GameObject> target, std::function<void()> closeAction);
  platform::Routine AllCloseRoutine(std::vector<platform::Ref<platform::GameObject>> targets);
  int IndexOf(const platform::GameObject* object) const;
  void Resort();
  void EnsureFade();
  void DropQueue();

  std::map<std::string, PopupInfo> m_memPopup;
  std::vector<Entry> m_popupStack;
  std::deque<Order> orderQueue;
  bool isPlaying_ = false;
  bool isInsert = false;
  platform::Ref<MonoFade> fade_;
};

// Base of the popup panels: "Initialize" by name reaches Initialize(T) when
// the argument holds a T; PopupClose closes the top popup.
template <class T>
class Popup : public platform::Behaviour {
 public:
  Popup() {
    RegisterMessage("Initialize", [this](const platform::Value& v) {
      if (v.is<T>()) Initialize(v.as<T>());
    });
  }
  virtual void Initialize(T info) = 0;
  virtual void PopupClose() {
    if (auto* pm = PopupManager::Instance()) pm->Close();
  }
  void OpenPopup(const std::string& id) {
    if (auto* pm = PopupManager::Instance()) pm->Open(id);
  }
};
