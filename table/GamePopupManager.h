#pragma once
// The table's own popup stack: popups opened by class, at most one per class,
// stacked over a dim layer that blocks the table beneath, closed from the top.
// GameMessagePopup is the table's message box.
//
// A popup class derives from GamePopupBase and takes its opening argument in
// a member named Init (Init() when opened without one). Its template is
// registered on the manager under its class: AddTemplate<GameOption>(tmpl).

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/TypeName.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

class GamePopupBase : public platform::Behaviour {
 public:
  // Called when the popup is closed by GamePopupManager::Close.
  std::vector<std::function<void()>> OnClose;

  // Plays the click sound and closes the top popup (whichever popup calls it).
  void Close();
};

class GamePopupManager : public platform::Behaviour {
 public:
  struct TemplateEntry {
    std::type_index type;
    platform::Template prefab;
  };

  std::vector<TemplateEntry> templates;
  float fadeTime = 0.3f;
  platform::Ref<platform::Image> fade;         // the dim layer, a sibling of the popups
  platform::Ref<platform::Button> fadeClose;   // over the dim layer: closes the top popup

  template <class T>
  void AddTemplate(platform::Template prefab) {
    templates.push_back({std::type_index(typeid(T)), std::move(prefab)});
  }

  static GamePopupManager* Instance() { return s_instance.get(); }

  // The new popup of class T, or none when one of class T is open already.
  template <class T>
  static T* Open(bool useScaleAnimation) {
    T* popup = Make<T>(useScaleAnimation);
    if (popup) {
      if constexpr (requires { popup->Init(); }) popup->Init();
      s_instance->m_mem.emplace_back(popup);
    }
    return popup;
  }
  template <class T, class A>
  static T* Open(const A& arg, bool useScaleAnimation) {
    T* popup = Make<T>(useScaleAnimation);
    if (popup) {
      popup->Init(arg);
      s_instance->m_mem.emplace_back(popup);
    }
    return popup;
  }
  template <class T>
  static bool isOpen() {
    GamePopupManager* m = s_instance.get();
    if (!m) return false;
    for (const auto& p : m->m_mem)
      if (p && dynamic_cast<T*>(p.get())) return true;
    return false;
  }
  // Closes the top popup and calls its OnClose; nothing when none is open.
  static void Close();
  // Closes the topmost popup of class T without calling its OnClose.
  template <class T>
  static void Close() {
    if (GamePopupManager* m = s_instance.get())
      m->CloseWhere([](GamePopupBase* p) { return dynamic_cast<T*>(p) != nullptr; });
  }
  static void CloseAll();
  // Whether a tap on the dim layer closes the top popup.
  static void SetBackClose(bool enable);
  static int OpenCount();
  static GamePopupBase* Top();
  // The class names of the open popups, bottom first ("GameMessagePopup").
  static std::vector<std::string> StackIds();
  // Whether the top popup is still scaling up into place.
  static bool Opening();

  // The popup layer of a table scene under its canvas: the manager on a
  // full-screen canvas of its own, drawn and hit above the rest of the table
  // (widgets, arranging screens), its full-screen dim layer with the close
  // button, and the message box's template.
  static GamePopupManager* Place(platform::GameObject* canvas);
  static constexpr int kSortingOrder = 100;

  // The dim layer's button.
  void CloseLocal();

  void Awake() override;
  void OnDestroy() override;

  std::map<std::type_index, platform::Template> m_dic;
  std::vector<platform::Ref<GamePopupBase>> m_mem;
  bool m_backClose = true;

  static void ResetForTests() { s_instance.reset(); }

 private:
  template <class T>
  static T* Make(bool useScaleAnimation) {
    GamePopupManager* m = s_instance.get();
    if (!m) throw std::logic_error("GamePopupManager: no popup manager in the scene");
    if (isOpen<T>()) return nullptr;
    platform::GameObject* go = m->Build(std::type_index(typeid(T)), platform::TypeNameOf<T>(), useScaleAnimation);
    T* popup = go->GetComponent<T>();
    if (!popup) throw std::logic_error("GamePopupManager: the template of " + platform::TypeNameOf<T>() + " makes no such popup");
    return popup;
  }
  platform::GameObject* Build(std::type_index type, const std::string& name, bool useScaleAnimation);
  void CloseWhere(const std::function<bool(GamePopupBase*)>& match);
  // Puts the dim layer under the top popup, or fades it out with none open.
  void AfterRemove();
  void Remove(GamePopupBase* popup);

  static inline platform::Ref<GamePopupManager> s_instance;
};

struct GameMessagePopupData {
  std::string title;
  std::string contents;
  std::function<void()> onOk;
  std::function<void()> onNo;
  bool isYN = false;
  bool useBackClose = true;
};

// The table's message box: a title, a text, an OK button and an optional No.
class GameMessagePopup : public GamePopupBase {
 public:
  platform::Ref<platform::Text> title;
  platform::Ref<platform::Text> text;
  platform::Ref<platform::Text> okText;
  platform::Ref<platform::GameObject> okObject;
  platform::Ref<platform::GameObject> noObject;
  platform::Ref<platform::Image> backInputBlock;

  void Init(const GameMessagePopupData& data);
  void OnOk();
  void OnNo();

  // The default template, drawn as the shell's message boxes are: a panel
  // with the title on top, the text in the middle, OK and No along the
  // bottom edge, and the input block around it.
  static platform::Template MakeTemplate();

 private:
  std::function<void()> _onOk;
  std::function<void()> _onNo;
};
