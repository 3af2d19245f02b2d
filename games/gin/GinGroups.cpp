#include "games/gin/GinGroups.h"

#include <algorithm>
#include <string>

#include "comm/socket/SubGameSocket.h"
#include "core/ResourceContainer.h"
#include "games/gin/GinBoard.h"
#include "games/gin/GinCard.h"
#include "games/gin/GinCardGroup.h"
#include "games/gin/GinMyHand.h"
#include "platform/engine/Log.h"
#include "platform/ui/EventSystem.h"
#include "table/TableSupport.h"
#include "wire/Message.h"

namespace {

GinMyHand* Hand() { return platform::FindObjectOfType<GinMyHand>(false); }

GinBoard* Board() { return ResourceContainer::Get<GinBoard>(); }

void ApplyButtons(const std::vector<stBUTTONSET>& buttons) {
  if (GinBtnSet* set = GinBtnSet::Instance()) set->ButtonSet(buttons);
}

std::string CardText(const stCARD& c) {
  return "[" + std::to_string(c.nTYPE) + "/" + std::to_string(c.nNO) + " idx " + std::to_string(c.nIDX) + "]";
}

}  // namespace

namespace Gin {

bool IsDeckCard(const stCARD& card) { return card.nNO >= 1 && card.nNO <= 13 && card.nTYPE >= 1 && card.nTYPE <= 4; }

}  // namespace Gin

// ---- Gin_Group ------------------------------------------------------------------

void Gin_Group::Func() {
  if (auto pk = wire::TryRead<R_43_GROUP>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Gin_Group::Handle(const R_43_GROUP& pk) { Kelvane::ActionPlayer::Play(std::make_shared<Action>(pk)); }

platform::Routine Gin_Group::Action::ActionRoutine() {
  ApplyButtons(_info.lBTNS);
  platform::Ref<GinMyHand> handRef(Hand());
  GinMyHand* hand = handRef.get();
  if (!hand) co_return;
  hand->SetDeadWoodPoint(_info.stSCR.nSCORE);
  if (GinCard* selected = hand->selectedCard) {
    selected->OnPointerUp(nullptr);
    selected->pointerEnabled = false;
  }
  // The server's order names the cards already in their slots: each slot's
  // card takes the listed record, and no card moves.
  std::size_t slot = 0;
  for (const st43_GROUP& g : _info.lGROUPS) {
    for (const stCARD& rec : g.lCARDS) {
      if (slot >= hand->cardList.size()) {
        platform::Log::Warning("gin groups: the group list names more cards than the hand's " +
                               std::to_string(hand->cardList.size()) + "; " + CardText(rec) + " skipped");
        continue;
      }
      GinCard* card = hand->cardList[slot++];
      if (!Gin::IsDeckCard(rec)) {
        platform::Log::Warning("gin groups: unknown card " + CardText(rec) + " in the group list; slot " +
                               std::to_string(slot - 1) + " keeps its card");
        continue;
      }
      card->SetCard(rec, !card->CheckBackImage());
    }
  }
  co_await platform::NextFrame{};
  if (!(hand = handRef.get())) co_return;
  hand->ApplyServerGroups(_info.lGROUPS, _info.stSCR);
  co_await platform::NextFrame{};
}

// ---- Gin_Group_Auto ----------------------------------------------------------------

void Gin_Group_Auto::Func() {
  if (auto pk = wire::TryRead<R_43_GROUP_AUTO>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Gin_Group_Auto::Handle(const R_43_GROUP_AUTO& pk) {
  Kelvane::ActionPlayer::Play(std::make_shared<Action>(pk));
}

Gin_Group_Auto::Action::Action(R_43_GROUP_AUTO pk) : _info(std::move(pk)) {
  int count = 0;
  for (const st43_GROUP& g : _info.lGROUPS) count += static_cast<int>(g.lCARDS.size());
  _tcStackMove = TimeContainer::Stack(count, Gin::GinUtil::CardAlignTime(), "GROUPAUTO_CARD_ALIGN");
}

platform::Routine Gin_Group_Auto::Action::ActionRoutine() {
  ApplyButtons(_info.lBTNS);
  platform::Ref<GinMyHand> handRef(Hand());
  GinMyHand* hand = handRef.get();
  if (!hand) co_return;
  hand->UnselectCard(false, nullptr);
  TimeContainer::Clear("CardEff", false);
  int slot = 0;
  bool changed = false;
  platform::Coroutine last;
  const int handSize = static_cast<int>(hand->cardList.size());
  for (const st43_GROUP& g : _info.lGROUPS) {
    for (const stCARD& rec : g.lCARDS) {
      GinCard* card = Gin::IsDeckCard(rec) ? hand->GetCardByIdx(rec.nIDX) : nullptr;
      if (!card) {
        // The rest of this group is skipped; the slots go on with the next one.
        platform::Log::Warning("gin groups: the sort reply names " + CardText(rec) +
                               ", which the hand does not hold; the rest of group " + std::to_string(g.nGROUP_NO) +
                               " skipped");
        break;
      }
      if (slot >= handSize) {
        platform::Log::Warning("gin groups: the sort reply names more cards than the hand's " +
                               std::to_string(handSize) + "; " + CardText(rec) + " skipped");
        break;
      }
      card->SetCard(rec, true);
      if (g.nTYPE != static_cast<int>(Gin::E_GROUP::NONE)) card->grouped = true;
      if (card->transform()->GetSiblingIndex() != slot) changed = true;
      last = hand->StartCoroutine(hand->MoveCardToIndex(card, slot, true, _tcStackMove.Pop(), false));
      ++slot;
    }
  }
  if (changed) table::PlayEffect("E_CARDSORT");
  if (last) {
    co_await last;
  } else {
    co_await platform::NextFrame{};
  }
  if (!(hand = handRef.get())) co_return;
  hand->ApplyServerGroups(_info.lGROUPS, _info.stSCR);
}

// ---- Gin_Group_Change -----------------------------------------------------------------

void Gin_Group_Change::Func() {
  if (wire::TryRead<R_43_GROUP_CHANGE>(SubGameSocket::m_bytebuffer))
    Kelvane::ActionPlayer::Play(std::make_shared<Action>());
}

platform::Routine Gin_Group_Change::Action::ActionRoutine() { co_return; }

// ---- Gin_Action_Error ------------------------------------------------------------------

void Gin_Action_Error::Func() {
  if (auto pk = wire::TryRead<R_43_ACTION_ERROR>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Gin_Action_Error::Handle(const R_43_ACTION_ERROR& pk) {
  platform::Log::Warning("gin: the server refused a request (error " + std::to_string(pk.nERROR_TYPE) + ", request " +
                         std::to_string(pk.nREQ_NO) + "): " + pk.szMSG);
  if (GinMyHand* hand = Hand()) {
    if (hand->tempDropCard) {
      hand->tempDropCard = nullptr;
      hand->AlignCards(true, -1, TimeContainer::Stack());
      hand->EnableColliders(true);
    }
  }
  if (GinBoard* board = Board()) board->RestoreDragRecCard();
}

#ifdef CASINO_GIN_DEBUG
namespace {

// A sample list: each group as (number, type, "H3 C3 D3"), suit letter first,
// nIDX 1 upwards in list order.
struct SampleGroup {
  int no;
  Gin::E_GROUP type;
  const char* cards;
};

std::vector<st43_GROUP> Sample(std::initializer_list<SampleGroup> groups) {
  std::vector<st43_GROUP> out;
  int idx = 0;
  for (const SampleGroup& g : groups) {
    st43_GROUP rec;
    rec.nGROUP_NO = g.no;
    rec.nTYPE = static_cast<int>(g.type);
    std::string text = g.cards;
    std::size_t at = 0;
    while (at < text.size()) {
      const std::size_t end = std::min(text.find(' ', at), text.size());
      const std::string card = text.substr(at, end - at);
      at = end + 1;
      if (card.empty()) continue;
      const char suit = card[0];
      const std::string n = card.substr(1);
      const int type = suit == 'D' ? 1 : suit == 'C' ? 2 : suit == 'H' ? 3 : 4;
      const int no = n == "A" ? 1 : n == "J" ? 11 : n == "Q" ? 12 : n == "K" ? 13 : std::stoi(n);
      rec.lCARDS.push_back(Gin::GinUtil::GetCardInfo(type, no, ++idx));
    }
    out.push_back(std::move(rec));
  }
  return out;
}

st43_SCORE Score(int runs, int sets, int deadwood) {
  st43_SCORE s;
  s.nRUNS_CNT = runs;
  s.nSET_CNT = sets;
  s.nSCORE = deadwood;
  return s;
}

void PlayAuto(std::vector<st43_GROUP> groups, st43_SCORE score) {
  R_43_GROUP_AUTO pk;
  pk.lGROUPS = std::move(groups);
  pk.stSCR = score;
  Kelvane::ActionPlayer::Play(std::make_shared<Gin_Group_Auto::Action>(std::move(pk)));
}

}  // namespace

void Gin_Group::Test() {
  R_43_GROUP pk;
  pk.lGROUPS = Sample({{4, Gin::E_GROUP::SETS, "H3 C3 D3"},
                       {5, Gin::E_GROUP::RUNS, "S7 S8 S9 S10"},
                       {6, Gin::E_GROUP::NONE, "SJ H4 S3"}});
  pk.stSCR = Score(1, 1, 15);
  Kelvane::ActionPlayer::Play(std::make_shared<Action>(std::move(pk)));
}

void Gin_Group_Auto::Test() {
  PlayAuto(Sample({{0, Gin::E_GROUP::NONE, "H5 C5 D6 D5 D7 S9 D9 C9 S8 C5"}}), Score(1, 1, 9));
}
void Gin_Group_Auto::TestRuns() {
  PlayAuto(Sample({{1, Gin::E_GROUP::RUNS, "SK SQ SJ"},
                   {2, Gin::E_GROUP::RUNS, "S10 S9 S8"},
                   {3, Gin::E_GROUP::RUNS, "S7 S6 S5"},
                   {4, Gin::E_GROUP::NONE, "S4"}}),
           Score(3, 0, 7));
}
void Gin_Group_Auto::TestRuns_2() {
  PlayAuto(Sample({{1, Gin::E_GROUP::RUNS, "SA S2 S3 S4"},
                   {2, Gin::E_GROUP::RUNS, "S7 S8 S9"},
                   {3, Gin::E_GROUP::NONE, "S5 S6 CQ"}}),
           Score(2, 0, 7));
}
void Gin_Group_Auto::TestRuns_Sets() {
  PlayAuto(Sample({{1, Gin::E_GROUP::SETS, "S4 H4 C4 D4"}, {0, Gin::E_GROUP::NONE, "D5 D6 D7 DA HA D2"}}),
           Score(1, 1, 7));
}
void Gin_Group_Auto::Test_None() {
  PlayAuto(Sample({{0, Gin::E_GROUP::NONE, "CA HA S2 SA S3 S4 D2 C2 HQ S10"}}), Score(0, 0, 50));
}
void Gin_Group_Auto::Test_Runs() {
  PlayAuto(Sample({{0, Gin::E_GROUP::RUNS, "SA S2 S3 S4 S5 S6 S7 S8 S9 S10 SJ"}}), Score(1, 0, 0));
}
void Gin_Group_Auto::Test_Gin() {
  PlayAuto(Sample({{1, Gin::E_GROUP::RUNS, "SA S2 S3 S4 S5 S6 S7 S8 S9 S10"}}), Score(1, 1, 7));
}
#endif

void AddGinGroupHandlers(platform::GameObject* host) {
  if (!host) return;
  host->AddComponent<Gin_Group>();
  host->AddComponent<Gin_Group_Auto>();
  host->AddComponent<Gin_Group_Change>();
  host->AddComponent<Gin_Action_Error>();
}
