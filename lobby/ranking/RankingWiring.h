#pragma once
// Registers the ranking window; the guild part fills RankingLinks.

struct RankingWiring {
  static void Install();
};
