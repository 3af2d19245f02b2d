#pragma once
// The guild ranking: its row and a popup of its own on the same rows, (in the lobby's ranking window, both in the list
// and as the own-guild row) and the handlers of the two ranking replies, which
// open the ranking window and hand it the lists.

#include <cstdint>
#include <string>
#include <vector>

#include "dispatch/PacketHandler.h"
#include "platform/ui/Color.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "shell/list/ReuseScroller.h"
#include "shell/popup/PopupManager.h"
#include "wire/lobby/RankingMessages.h"

namespace Guild {

class GuildRankingItem : public ReuseScroller::BaseCell<st00_GDRANK> {
 public:
  platform::Ref<platform::Text> ranking, rankingChange, guildPoint;
  platform::Ref<platform::RichTextLabel> guildName;
  platform::Color upColor{1, 0, 0, 1};
  platform::Color downColor{0, 0, 1, 1};
  std::vector<std::string> rankSprite = {"rank_medal_1", "rank_medal_2", "rank_medal_3"};
  platform::Ref<platform::Image> rankImage;
  platform::Ref<platform::Image> back;
  std::string otherBack = "guild_rank_row", myBack = "guild_rank_row_my";

  // An empty guild name shows an empty row.
  void UpdateContent(const st00_GDRANK& item) override;
  // The own-guild row when the player has no ranked guild.
  void SetVoidMyInfo();

  // Builds a row under parent.
  static platform::GameObject* Build(platform::Transform* parent);
};

class GuildRankingItemController : public ReuseScroller::BaseController<st00_GDRANK> {};

// A ranking popup of its own on the same rows; the lobby's ranking window is
// the one the client shows, so nothing opens this one.
class GuildRanking : public Popup<R_00_GUILD_RANK> {
 public:
  platform::Ref<GuildRankingItemController> _controller;
  platform::Ref<GuildRankingItem> myGuild;
  platform::Ref<platform::GameObject> noList;
  platform::Ref<platform::Text> guide;
  int minimumCount = 5;
  void Initialize(R_00_GUILD_RANK msg) override;
  static platform::GameObject* Build(platform::Transform* parent);
};

// 276: a player ranking for the lobby's ranking window.
class RankHandler : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return 276; }
  void Func() override;
};

// 438: the guild ranking for the lobby's ranking window.
class GuildRank : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return 438; }
  void Func() override;
};

}  // namespace Guild
