#pragma once
// A game's lobby: the play set (option and player count chosen with two
// selectors), the ante entry buttons with bars of how full each ante is, and
// the recent-room button. Its buttons send their requests through LobbyReq.

#include <memory>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "wire/lobby/LobbyEntryMessages.h"

// The entry at a position of a play-set list (position 0 stands for "any"); none outside the list.
template <class E>
const E* PlaySetEntry(const std::vector<E>& list, int idx) {
  if (idx < 0 || idx >= static_cast<int>(list.size())) return nullptr;
  return &list[static_cast<std::size_t>(idx)];
}

class ItemGameEntyButton_New : public platform::Behaviour {
 public:
  platform::Ref<platform::Image> ccu;
  platform::Ref<platform::Text> lbEnte;
  platform::Ref<platform::GameObject> recommendObj;
  platform::Ref<platform::GameObject> objBack;
  std::vector<platform::Ref<platform::GameObject>> objList;
  float fillTime = 0.5f;
  float curccu = 0;
  platform::Ref<platform::Button> button;
  // The position in the play set's ante list of the ante this button shows,
  // which its tap passes to ClickEnty; -1 while empty.
  int anteIndex = -1;

  // Shown empty; an entry filled while its view was hidden keeps its ante
  // (the play set arrives before the view switches to the lobby).
  void OnEnable() override {
    if (anteIndex < 0) Clear();
  }
  // Empty: not tappable, the used-entry objects hidden, the backing shown.
  void Clear();
  void SetInfo(const std::string& ente, const std::string& min, bool bRecommend, bool bEnable);
  // Moves the bar to ccuPercent (0..1) over fillTime once the bar is shown.
  void SetCCU(float ccuPercent);

  platform::Color enableColor = platform::Color::white();
  platform::Color disableColor{0.5f, 0.5f, 0.5f, 1};

 private:
  platform::Routine MoveBar(float target);
  platform::Coroutine barTween_;
  platform::Coroutine barWait_;
};

class ChannelManager_New : public MonoSingleton<ChannelManager_New> {
 public:
  int defaultCount = 8;
  std::vector<platform::Ref<ItemGameEntyButton_New>> entyList;
  platform::Ref<platform::Text> optionSelectorText, playerSelectorText;
  platform::Ref<platform::RichTextLabel> optionSelectorTMP, playerSelectorTMP;
  platform::Ref<platform::Button> playerSelector, optionSelector;
  platform::Ref<platform::GameObject> objLogo;
  platform::Vector2 playerSelectorPos, optionSelectorPos;
  std::shared_ptr<R_00_REF_GAMEPLAYSET01> _info;
  platform::Ref<platform::Button> recentRoom;
  platform::Ref<platform::Text> recentRoomLabel;
  int currentPlayerSettingIdx = -1;
  int currentOptionSettingIdx = -1;
  platform::Color recentRoomEnableColor = platform::Color::white();
  platform::Color recentRoomDisableColor{0.5f, 0.5f, 0.5f, 1};
  platform::Color enteEnableColor = platform::Color::white();
  platform::Color enteDisableColor{0.5f, 0.5f, 0.5f, 1};

  void Clear();
  void SetGamePlaySetInfo(const R_00_REF_GAMEPLAYSET01& info);
  void SetCCU(const std::vector<st00_ANTECCU01>& info);
  void SetRecentRoom(bool bEnable);

  void NextOptionInfo();
  void NextPlayerCountInfo();
  void OnRefresh();
  void ClickEnty(int idx);
  void EnterRecentRoom();

  // The display name of the option numbered idx, or idx + " Op".
  std::string GetOptionName(int idx) const;

  // The selected entries; none without a play set or with an empty list.
  const st00_GPSPLAYER01* SelectedPlayer() const;
  const st00_GPSOPTION01* SelectedOption() const;

 private:
  void ShowSelection();
  void SendCCUInfo();
};
