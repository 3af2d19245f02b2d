#include "guild/GuildWiring.h"

#include "guild/windows/GuildRanking.h"
#include "guild/protocol/GuildReq.h"
#include "lobby/ranking/RankingLinks.h"

void GuildWiring::Install() {
  RankingLinks::BuildGuildRow = [](platform::Transform* parent) { return Guild::GuildRankingItem::Build(parent); };
  RankingLinks::GuildRankReq = [] { Guild::GuildReq::GuildRank(); };
}

void GuildWiring::Uninstall() { RankingLinks::ResetForTests(); }

void GuildWiring::PlaceHandlers(platform::GameObject* dispatcher) {
  if (!dispatcher) return;
  platform::GameObject* holder = platform::GameObject::Create("GuildHandlers", dispatcher);
  holder->AddComponent<Guild::RankHandler>();
  holder->AddComponent<Guild::GuildRank>();
}
