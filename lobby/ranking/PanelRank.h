#pragma once
// The popup "Ranking": the guild ranking and three player rankings (gold
// held, gold won today, games played today) under four tabs, and the lobby's
// web ranking button.

#include <cstdint>
#include <string>
#include <vector>

#include "lobby/main/ProfilePicture.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "shell/list/ReuseScroller.h"
#include "shell/popup/PopupManager.h"
#include "wire/lobby/RankingMessages.h"

class UGUIButtonChildImageSwap;

namespace MainRenewal {

// A player row of the three player lists; an empty nick is a filler row.
class ItemRankUser : public ReuseScroller::BaseCell<st00_RANK> {
 public:
  platform::Ref<ProfilePicture> profileTexture;
  platform::Ref<platform::Text> l_Nick, l_Level, l_Rank;
  platform::Ref<platform::RichTextLabel> l_Value;
  platform::Ref<platform::Image> rankImage;
  std::vector<std::string> rankSprite = {"rank_medal_1", "rank_medal_2", "rank_medal_3"};
  platform::Ref<UGUIButtonChildImageSwap> vipFrame;
  st00_RANK _info;

  void UpdateContent(const st00_RANK& item) override;
  // Opens the profile of the row's player.
  void OnClick();
  void SetMasterFrame(int key);

 private:
  // Counts the records shown, so a photo that arrives for an earlier one is dropped.
  int shown_ = 0;
};

// A guild-row class that keeps its record and draws nothing.
class ItemRankGuild : public ReuseScroller::BaseCell<st00_GDRANK> {
 public:
  st00_GDRANK _info;
  void UpdateContent(const st00_GDRANK& item) override { _info = item; }
};

}  // namespace MainRenewal

class RankUserListController : public ReuseScroller::BaseController<st00_RANK> {};
class RankGuildListController : public ReuseScroller::BaseController<st00_GDRANK> {};

class PanelRank : public Popup<int> {
 public:
  static constexpr const char* kId = "Ranking";
  static constexpr float kRowHeight = 64;

  platform::Ref<RankUserListController> gameCountController, haveMoneyController, dailyWinController;
  platform::Ref<RankGuildListController> guildController;
  platform::Ref<platform::Button> gameCountButton, haveMoneyButton, dailyWinButton, guildButton;
  platform::Ref<platform::GameObject> nolist;
  platform::Ref<platform::Text> guide;
  platform::Ref<ReuseScroller::BaseCell<st00_GDRANK>> myGuild;
  // The tab shown; the player rows read it to pick their value.
  static inline EMainGuildButton currentType = EMainGuildButton::_BTN_RANK_TAB_GUILD;
  int guildMinimumCount = 5;
  int rankMinCount = 6;

  PanelRank();
  void Initialize(int info) override;
  void UpdateRank(const R_00_RANKLIST& info);
  void UpdateGuildRank(const R_00_GUILD_RANK& rec);
  void DeactivateSelectedButton(int idx);
  template <class List>
  void CheckNoList(const List& list) {
    if (nolist) nolist->SetActive(list.empty());
  }
  void OnGuildButton();
  void OnHaveMoneyButton();
  void OnDailyWinButton();
  void OnGameCountButton();

  static platform::GameObject* Build(platform::Transform* parent);
  static void ResetForTests() { currentType = EMainGuildButton::_BTN_RANK_TAB_GUILD; }

 private:
  void OnTab(EMainGuildButton tab);
};

// The lobby's web ranking button.
class Rank : public platform::Behaviour {
 public:
  void OnRank();
  // The page's address: the ranking page with the session key and the
  // platform, percent-encoded, when it lies on the operator's web host;
  // elsewhere the page without the session. Raises std::logic_error while
  // the URL table is not loaded; the button then opens nothing.
  static std::string Url();
  // Places the button on the home view.
  static Rank* Build(platform::GameObject* home);
};
