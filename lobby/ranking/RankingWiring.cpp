/*
 * Puts PanelRank::Build into the popup registry under the id "Ranking".
 */
#include "lobby/ranking/RankingWiring.h"

#include "lobby/ranking/PanelRank.h"
#include "shell/popup/PopupManager.h"

void RankingWiring::Install() { PopupRegistry::Register(PanelRank::kId, PanelRank::Build, false, true); }
