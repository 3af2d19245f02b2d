#pragma once
// Finding and joining a guild: the first window of a player without a guild,
// the guild list with its three tabs and rows, a guild's details with the
// apply button, the search by guild code, and the handler of the search's
// answer (461).

#include <optional>
#include <string>
#include <vector>

#include "dispatch/PacketHandler.h"
#include "guild/protocol/GuildMessages.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "shell/list/ReuseScroller.h"
#include "shell/popup/PopupManager.h"
#include "shell/widgets/TabBase.h"

namespace Guild {

class GuildFirstPopup : public Popup<R_00_GD_M_NOR> {
 public:
  platform::Ref<platform::Button> bCreate, bJoin, bGuide;
  std::optional<std::string> _url;
  R_00_GD_M_NOR _info;
  void Initialize(R_00_GD_M_NOR msg) override;
  void Create();
  void Join();
  void Guide();
  static platform::GameObject* Build(platform::Transform* parent);
};

class GuildListItem : public ReuseScroller::BaseCell<st00_GD_LIST_ITEM> {
 public:
  platform::Ref<platform::Button> apply, accept, refuse, cancel;
  platform::Ref<platform::Text> ranking, guildMember, guildIntroduce, guildLevelLimit;
  platform::Ref<platform::RichTextLabel> guildName;
  platform::Ref<platform::Image> back, speaker;
  std::string recommandBack = "guild_list_row", applyCancelBack = "guild_list_row_invite";
  platform::Vector2 guildMemberPositionWithLvLimit{130, 0}, guildMemberPosition{250, 0};
  st00_GD_LIST_ITEM _info;
  // Whether the list shows the recommend tab; shared by all rows.
  static inline bool lastTabIsRecommand = true;

  void UpdateContent(const st00_GD_LIST_ITEM& item) override;
  void OnClick(int buttonIdx);
  static platform::GameObject* Build(platform::Transform* parent);
};

class GuildListItemController : public ReuseScroller::BaseController<st00_GD_LIST_ITEM> {};

class GuildListTab : public TabBase {
 public:
  void OnClickedStartEvent(int idx) override;
};

class GuildFindPopup : public Popup<R_00_GD_JI> {
 public:
  platform::Ref<platform::Button> bTab1, bTab2, bTab3, guildFindByCode;
  platform::Ref<GuildListItemController> listController;
  platform::Ref<platform::GameObject> top1, top2, noListRecommand, noListInvitation, noListApply;
  int minimumCount = 6;

  GuildFindPopup();
  void Initialize(R_00_GD_JI msg) override;
  void UpdateList(R_00_GD_JI msg);
  void SetTab(int idx);
  // The type − 104 of the last button in state 2; −1 for none.
  static int FindCurrentTab(const std::vector<st00_BUTTON>& buttons);
  void OnTab(int idx);
  void FindByCode();
  static platform::GameObject* Build(platform::Transform* parent);

 private:
  void ShowList(std::vector<st00_GD_LIST_ITEM> list, int tab);
};

class GuildApply : public Popup<st00_GD_LIST_ITEM> {
 public:
  platform::Ref<platform::RichTextLabel> guildName, guildIntroduction;
  platform::Ref<platform::Text> guildMasterName, guildLevelLimit, guildMemberLimit, guildRanking;
  st00_GD_LIST_ITEM _info;
  void Initialize(st00_GD_LIST_ITEM item) override;
  void OnOk();
  void ToggleSound();
  static platform::GameObject* Build(platform::Transform* parent);
};

class GuildFindByCode : public Popup<int> {
 public:
  platform::Ref<platform::InputField> inputField;
  platform::Ref<platform::Text> guide;
  platform::Ref<platform::Button> onOK;
  int needLength = 5;
  void Initialize(int) override;
  void OnSubmit(const std::string& text);
  void Find();
  void Check();
  void OnGuildNumberTouch();
  static platform::GameObject* Build(platform::Transform* parent);

 private:
  bool bound_ = false;
};

// 461: the guild found by its code, shown in its details window.
class GuildDetailInfo : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return 461; }
  void Func() override;
};

}  // namespace Guild
