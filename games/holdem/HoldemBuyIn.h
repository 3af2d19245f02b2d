#pragma once
// The seat's stack and auto play: the buy-in popup (HoldemBuyinInfo: how much
// of the gold to bring, 2 % to 100 % of the table's range, with automatic
// re-buy; not enough gold leads to the shop), the table's auto-play switch
// (HoldemAuto) with its settings popup (HoldemAutoPopup), and the small sound
// and voice options popup (HoldemOption).

#include <cstdint>
#include <vector>

#include "core/ResourceItemBase.h"
#include "games/holdem/HoldemMessages.h"
#include "table/GamePopupManager.h"
#include "table/TableWidgets.h"

class TableScene;

namespace platform {
class Button;
class GameObject;
class Slider;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace platform

namespace Holdem_UGUI {

class HoldemBuyinInfo : public GamePopupBase {
 public:
  platform::Ref<platform::Text> myGold, buyinGold, ok;
  platform::Ref<platform::Toggle> autoToggle;  // automatic re-buy
  platform::Ref<platform::Slider> slider;
  platform::Ref<platform::Text> maxLabel, minLabel;
  R_38_BUYININFO _info;
  int _currentPer = 2;
  std::int64_t _current = 0;

  void Init(const R_38_BUYININFO& info);
  void OnSlide(float t);
  void OnMin();
  void OnMax();
  // Sends the buy-in, or leads to the shop when the gold does not cover it.
  void OnOk();

 private:
  // The amount label and the confirm label, both from the amount OK sends.
  void ShowCurrent();
  // The amount inside the table's [minimum, maximum] buy-in.
  std::int64_t Bounded(std::int64_t amount) const;
  bool initialised_ = false;
};

class HoldemAuto : public ResourceItemBase, public IAutoSet {
 public:
  platform::Ref<platform::GameObject> active;    // shown while auto play is off
  platform::Ref<platform::GameObject> deactive;  // shown while auto play is on
  static inline bool isAuto = false;

  // Auto play is off: asks the server for the settings popup's options.
  void OnOffButtonClick();
  // Auto play is on: asks whether to stop it.
  void OnOnClick();
  void OnAuto(bool bAuto) override;
};

class HoldemAutoPopup : public GamePopupBase {
 public:
  static constexpr const char* _buyInKey = "Holdem_BuyIn_Key";
  static constexpr const char* _styleKey = "Holdem_Style_Key";

  std::vector<platform::Ref<platform::Text>> m_golds;
  platform::Ref<platform::ToggleGroup> buyIn, style;
  std::vector<platform::Ref<platform::Toggle>> buyInToggles, styleToggles;
  platform::Ref<platform::Text> styleGuideText;

  void Init(const R_38_AUTOINFO& info);
  void SetSytle();
  void Ok();
};

class HoldemOption : public GamePopupBase {
 public:
  static constexpr const char* kVoiceKey = "VoiceIdx";

  platform::Ref<platform::Button> voiceOn, voiceOff, soundOn, soundOff;
  std::vector<platform::Ref<platform::Toggle>> voiceToggles;

  void Init();
  void SoundSet(bool onoff);
  void SetVoice(bool onoff);
  // The chosen voice set is kept and sent when the popup goes away.
  void OnDisable() override;
};

// The auto-play switch on the table and the three popups' templates.
void BuildHoldemBuyIn(TableScene& scene);

}  // namespace Holdem_UGUI
