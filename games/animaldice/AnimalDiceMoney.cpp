/*
 * Reads bonus packets from the shared sub-game byte buffer and hands their amounts to whichever
 * scene objects can be found at that moment. The objects are looked up on each call and tested for
 * null, so a missing panel or box drops its own part of the display and the rest still runs. A
 * paid bonus splits on the entry serial: the own branch updates the money info and the gold box,
 * the other needs a seat view and plays an effect there. The designer triggers bypass the packets
 * and drive the time bonus box instead, two of them through a coroutine that marks it closed
 * afterwards.
 */
#include "games/animaldice/AnimalDiceMoney.h"

#include <stdexcept>

#include "comm/socket/SubGameSocket.h"
#include "core/ResourcePool.h"
#include "games/animaldice/AnimalDiceGameMain.h"
#include "games/animaldice/AnimalDiceSeats.h"
#include "platform/engine/Log.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "shell/coins/CoinEffManager.h"
#include "shell/skeletal/SpineEffect.h"
#include "shell/tween/CC.h"
#include "table/GamePlayer.h"
#include "table/TableSupport.h"
#include "table/widgets/GameBonusBox.h"
#include "table/widgets/GamePanelGiftQuest.h"
#include "wire/room/CommonIdMessages.h"
#include "wire/room/CommonIdReplies.h"

namespace {

// Matches on roomSerial, which Park resets to -1 when a player leaves, so a vacated seat is not
// found by its old serial. A lookup that throws counts as no match and gives null.
GamePlayer* ViewOfSerial(int serial) {
  try {
    return ResourcePool::Find<GamePlayer>([serial](GamePlayer* p) { return p->roomSerial == serial; });
  } catch (const std::exception&) {
    return nullptr;
  }
}

// The shared effect list's entry that plays "gold_open"; -1 when it has none.
int GoldOpenEffect() {
  // The index depends on what the shared list held before the scene appended its entry, so it is
  // searched by name on each call. The first match wins, and 0 is a valid index, hence the
  // callers' test for effect >= 0.
  SpineEffect* effects = SpineEffect::Instance();
  if (!effects) return -1;
  for (std::size_t i = 0; i < effects->spineList.size(); ++i)
    if (effects->spineList[i].animationName == "gold_open") return static_cast<int>(i);
  return -1;
}

}  // namespace

void AD_AddSubMoney::Func() {
  const auto pk = wire::TryRead<R_ID_ADD_SUBMONEY>(SubGameSocket::m_bytebuffer);
  if (!pk) return;
  const int serial = pk->stUSER.nSERIAL;
  GamePlayer* view = ViewOfSerial(serial);
  // This branch returns before the null test on view below, so an own bonus is shown even when no
  // seat view carries the serial.
  if (animaldice::IsOwnEntrySerial(serial)) {
    if (GamePanelGiftQuest* panel = GamePanelGiftQuest::Find()) panel->UpdateSubMoney(0);
    if (ADMyInfoTag* info = ADMyInfoTag::Find()) {
      // SetHave takes the new total, not the bonus, and counts the label up or down from the total
      // it held before.
      info->SetHave(pk->stHAVEMONEY.stHAVEMONEY.ToInt64());
      info->SetGapMoney(pk->stHAVEMONEY.stGAPMONEY.ToInt64());
    }
    if (GameGoldBonusBox* box = GameGoldBonusBox::Find()) {
      platform::GameObject* myMoney = table::RegisteredObject("MyMoney");
      box->AddSubMoney(*pk, myMoney ? myMoney->transform()->position() : platform::Vector3::zero());
    }
    return;
  }
  if (!view) {
    platform::Log::Warning("animal dice: a bonus for serial " + std::to_string(serial) +
                           ", which no seat shows; skipped");
    return;
  }
  // At another player's seat the bonus shows as an effect without an amount: the gap goes to 0 and
  // the money label turns fully transparent.
  if (ADGameMain* main = ADGameMain::Find()) main->SetPlayerGapMoney(view, 0);
  if (platform::Text* have = view->lbHave.get()) have->color = platform::Color(0, 0, 0, 0);
  const int effect = GoldOpenEffect();
  if (effect >= 0) SpineEffect::Play(effect, view->transform()->position(), "WorldForward", kEffectOrder);
}

void AD_SubMoney::Func() {
  const auto pk = wire::TryRead<R_ID_SUBMONEY>(SubGameSocket::m_bytebuffer);
  if (!pk) return;
  if (GameGoldBonusBox* box = GameGoldBonusBox::Find()) {
    if (!box->gameObject()->activeInHierarchy()) box->gameObject()->SetActive(true);
    box->SubMoney(*pk);
  }
  if (GamePanelGiftQuest* panel = GamePanelGiftQuest::Find()) panel->UpdateSubMoney(pk->stSUBMONEY.ToInt64());
}

// ---- Designer triggers ------------------------------------------------------------------

namespace {

constexpr int kSilverBox = 2;

// The time bonus box shown as a silver box without its button and timer.
void ShowBareBox(GameTimeBonusBox* box) {
  if (!box->gameObject()->activeSelf()) box->gameObject()->SetActive(true);
  box->current = kSilverBox;
  if (platform::GameObject* b = box->receiveButton.get()) b->SetActive(false);
  if (platform::GameObject* t = box->timer.get()) t->SetActive(false);
}

// The length of the box's opening animation of its kind.
float OpenLength(GameTimeBonusBox* box) {
  // Uses kSilverBox instead of box->current, because callers work out this length as an argument,
  // before the routine's ShowBareBox has set the kind. Without a graphic or its data the length is
  // 0.
  platform::SkeletonGraphic* graphic = box->box.get();
  if (!graphic || !graphic->skeletonDataAsset) return 0;
  return graphic->GetAnimationDuration(GameTimeBonusBox::KindName(kSilverBox) + "_open");
}

}  // namespace

platform::Routine AD_AddSubMoney::OpenUnabledBoxRoutine(TimeContainer t1, std::int64_t subMoney,
                                                        platform::Vector3 toCoinPos) {
  GameTimeBonusBox* box = GameTimeBonusBox::Find();
  if (!box) co_return;
  // The box can be destroyed while the routine waits, so it is reached again through this
  // reference and not through the raw pointer.
  platform::Ref<GameTimeBonusBox> held(box);
  ShowBareBox(box);
  box->OpenBoxAndMoveCoin(toCoinPos);
  if (GamePanelGiftQuest* panel = GamePanelGiftQuest::Find()) panel->UpdateSubMoney(subMoney);
  box->UpdateSubMoney(subMoney);
  co_await CC::Wait(this, t1);
  if (GameTimeBonusBox* b = held.get()) b->isOpen = false;
}

void AD_AddSubMoney::TestAddSubmoney_2(int index, int, std::int64_t gold) {
  GamePlayer* view = animaldice::SeatViewAt(index);
  GameTimeBonusBox* box = GameTimeBonusBox::Find();
  if (!view || !box) return;
  platform::Vector3 to = view->transform()->position();
  // Coins aim at the money label where the seat has one, otherwise at the middle of the seat view.
  if (platform::Text* have = view->lbHave.get()) to = have->transform()->position();
  StartCoroutine(OpenUnabledBoxRoutine(TimeContainer("openUnabledBox", OpenLength(box), false), gold, to));
}

void AD_AddSubMoney::TestAddSubmoney() {
  GamePlayer* own = animaldice::SeatViewAt(0);
  if (!own) return;
  platform::Vector3 to = own->transform()->position();
  if (platform::Text* have = own->lbHave.get()) to = have->transform()->position();
  if (CoinEffManager* coins = platform::FindObjectOfType<CoinEffManager>(true))
    if (platform::GameObject* from = table::RegisteredObject("TBPos")) coins->CoinMoveEff(from->transform()->position(), to);
  const int effect = GoldOpenEffect();
  if (effect >= 0) SpineEffect::Play(effect, own->transform()->position(), "WorldForward", kEffectOrder);
  if (GameTimeBonusBox* box = GameTimeBonusBox::Find())
    StartCoroutine(OpenUnabledBoxRoutine(TimeContainer("openUnabledBox", OpenLength(box), false), 1234, to));
}

void AD_SubMoney::TestSubmoney() {
  GameTimeBonusBox* box = GameTimeBonusBox::Find();
  if (!box) return;
  // A box that is already showing keeps its kind, button and timer; a hidden one is first turned
  // into the bare silver box.
  if (!box->gameObject()->activeInHierarchy()) ShowBareBox(box);
  box->UpdateSubMoney(1000);
  box->OpenBox();
  if (GamePanelGiftQuest* panel = GamePanelGiftQuest::Find()) panel->UpdateSubMoney(1000);
}
