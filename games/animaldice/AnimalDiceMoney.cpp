#include "games/animaldice/AnimalDiceMoney.h"

#include <stdexcept>

#include "comm/socket/SubGameSocket.h"
#include "core/ResourcePool.h"
#include "games/animaldice/AnimalDiceGameMain.h"
#include "games/animaldice/AnimalDiceSeats.h"
#include "platform/engine/Log.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "shell/skeletal/SpineEffect.h"
#include "table/GamePlayer.h"
#include "table/TableSupport.h"
#include "table/widgets/GameBonusBox.h"
#include "table/widgets/GamePanelGiftQuest.h"
#include "wire/room/CommonIdMessages.h"
#include "wire/room/CommonIdReplies.h"

namespace {

GamePlayer* ViewOfSerial(int serial) {
  try {
    return ResourcePool::Find<GamePlayer>([serial](GamePlayer* p) { return p->roomSerial == serial; });
  } catch (const std::exception&) {
    return nullptr;
  }
}

// The shared effect list's entry that plays "gold_open"; -1 when it has none.
int GoldOpenEffect() {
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
  if (animaldice::IsOwnEntrySerial(serial)) {
    if (GamePanelGiftQuest* panel = GamePanelGiftQuest::Find()) panel->UpdateSubMoney(0);
    if (ADMyInfoTag* info = ADMyInfoTag::Find()) {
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
