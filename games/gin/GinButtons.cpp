/*
 * Runs the single board button that offers one action at a time, and passes the room's button list
 * on to the scene's other buttons. The two halves share no state. For the board button, btnIdx is
 * the link: EnableBtn sets it together with the look and the hit area, and OnClick reads it to
 * choose the request and then hides the button. For the list, Start must have filled the
 * dictionary before Func hands a packet to Apply, because Apply finds its buttons there.
 */
#include "games/gin/GinButtons.h"

#include <stdexcept>
#include <string>

#include "comm/socket/SubGameSocket.h"
#include "games/gin/GinMyHand.h"
#include "games/gin/GinSendPk.h"
#include "platform/engine/Log.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Widgets.h"
#include "shell/text/StringTables.h"
#include "shell/ui/UGUIUtil.h"
#include "shell/ui/UiBuild.h"
#include "table/GamePopupManager.h"
#include "table/TableScene.h"
#include "table/TableSupport.h"
#include "wire/room/CommonIdReplies.h"

using Gin::E_BTN;

namespace {

// The board button's animation of an action: the member's name in lower case.
const char* AnimationName(E_BTN t) {
  // The name is also the stem of a second clip: EnableBtn appends _idle to it, so the skeleton
  // needs both gin and gin_idle. Null means no animation, and EnableBtn then refuses any action
  // that has no picture either.
  switch (t) {
    case E_BTN::GIN: return "gin";
    case E_BTN::KNOCK: return "knock";
    default: return nullptr;
  }
}

void Show(platform::Component* c, bool shown) {
  if (c) c->gameObject()->SetActive(shown);
}

}  // namespace

// ---- GinBoardBtn ------------------------------------------------------------------------------

void GinBoardBtn::EnableBtn(E_BTN t, bool b) {
  // A request to show NONE skips this block and hides whatever is shown.
  if (b && t != E_BTN::NONE) {
    // Repeating the shown action does nothing, so the animation does not restart and the sound
    // does not play twice.
    if (t == btnIdx) return;
    const bool picture = t == E_BTN::PASS || t == E_BTN::DONE;
    const char* animation = AnimationName(t);
    if (!picture && !animation) {
      platform::Log::Warning("gin board button: no look for action " + std::to_string(static_cast<int>(t)) +
                             "; not shown");
      // btnIdx is still untouched here, so an action already on the button stays shown and usable.
      return;
    }
    btnIdx = t;
    if (picture) {
      if (platform::SkeletonGraphic* s = spine.get()) {
        s->AnimationState().ClearTracks();
        Show(s, false);
      }
      if (platform::Image* image = sprite.get()) {
        // The index follows the order of btnSprites: pass first, then done.
        image->sprite = btnSprites[t == E_BTN::PASS ? 0 : 1];
        Show(image, true);
      }
    } else {
      Show(sprite.get(), false);
      if (platform::SkeletonGraphic* s = spine.get()) {
        Show(s, true);
        s->AnimationState().SetAnimation(0, animation, false);
        // Queued behind the opening clip, which plays once; this one then loops until the tracks
        // are cleared.
        s->AnimationState().AddAnimation(0, std::string(animation) + "_idle", true, 0);
      }
      table::PlayEffect("E_MYTURNFINISHBUTTON", 1.0f);
    }
    // This is the transparent image on the button's own object, not the Picture child. The object
    // itself stays active, so this flag decides whether a press can land.
    if (auto* hit = GetComponent<platform::Image>()) hit->raycastTarget = true;
    return;
  }
  // A hide meant for another action is ignored: hiding PASS while KNOCK is shown leaves KNOCK in
  // place.
  if (t != E_BTN::NONE && t != btnIdx) return;
  btnIdx = E_BTN::NONE;
  Show(sprite.get(), false);
  if (platform::SkeletonGraphic* s = spine.get()) {
    s->Skeleton().SetSlotsToSetupPose();
    s->AnimationState().ClearTracks();
    Show(s, false);
  }
  if (auto* hit = GetComponent<platform::Image>()) hit->raycastTarget = false;
}

void GinBoardBtn::OnClick() {
  // A drawn card still flying into the hand: wait until it has arrived.
  if (hand && hand->bAddingCard && hand->cardList.size() != 11) return;
  table::PlayEffect("E_CLICK", 1.0f);
  switch (btnIdx) {
    case E_BTN::PASS:
      Gin::Gin_SendPK::ReqReceiveCard(E_BTN::PASS, 10);
      break;
    case E_BTN::GIN:
      Gin::Gin_SendPK::ReqFinishCard(E_BTN::GIN);
      break;
    case E_BTN::KNOCK:
      if (hand && hand->CheckGinAvailable()) {
        // Gin is possible: ask before knocking; the button stays while asking.
        GameMessagePopupData data;
        data.title = STM::Get("INDO_COMMON_NOTICE");
        data.contents = STM::Get("INDO_GINRUMMY_GIN_NOTICE_MESSAGE");
        data.isYN = true;
        // The player may answer much later, so the callback looks the button up again and gives up
        // if it is gone or already hidden.
        platform::Ref<GinBoardBtn> self(this);
        data.onOk = [self] {
          GinBoardBtn* b = self.get();
          if (!b || b->btnIdx == E_BTN::NONE) return;
          // Sends the action shown at the moment of the answer, read afresh from btnIdx.
          Gin::Gin_SendPK::ReqFinishCard(b->btnIdx);
          b->EnableBtn(E_BTN::NONE, false);
        };
        if (GamePopupManager::Instance())
          GamePopupManager::Open<GameMessagePopup>(data, true);
        else
          platform::Log::Error("gin board button: no popup manager to ask before a knock");
        // Leaves before the hide at the end, because the callback still needs btnIdx.
        return;
      }
      Gin::Gin_SendPK::ReqFinishCard(E_BTN::KNOCK);
      break;
    case E_BTN::DONE:
      if (hand) hand->OnDoneBtnClicked();
      break;
    default:
      break;
  }
  // Hiding right after the request sets btnIdx to NONE, so a second press cannot send it again.
  EnableBtn(E_BTN::NONE, false);
}

GinBoardBtn* GinBoardBtn::Build(TableScene& scene, GinMyHand* hand) {
  if (!scene.canvas) return nullptr;
  // At the right, between the timer and the hand, clear of the hand's cards.
  platform::Image* hit =
      ui::ImageNode("GinBoardBtn", scene.canvas, ui::At(0.5f, 0, 470, 230, 180, 80), "", platform::Color::clear());
  // No press lands until EnableBtn shows an action.
  hit->raycastTarget = false;
  auto* btn = hit->gameObject()->AddComponent<GinBoardBtn>();
  btn->id = kId;
  btn->hand = hand;
  auto* button = hit->gameObject()->AddComponent<platform::Button>();
  button->targetGraphic = hit;
  platform::Ref<GinBoardBtn> held(btn);
  button->onClick.Add([held] {
    if (GinBoardBtn* b = held.get()) b->OnClick();
  });
  btn->sprite = ui::ImageNode("Picture", hit->gameObject(), ui::Fill(), btn->btnSprites[0]);
  btn->sprite->raycastTarget = false;
  btn->sprite->gameObject()->SetActive(false);
  auto* spine = ui::Node("Spine", hit->gameObject(), ui::Fill())->AddComponent<platform::SkeletonGraphic>();
  spine->skeletonDataAsset = platform::SkeletonDataAsset::Load("GinBoardBtn");
  spine->gameObject()->SetActive(false);
  btn->spine = spine;
  return btn;
}

// ---- Gin_ButtonSet ------------------------------------------------------------------------------

void Gin_ButtonSet::Start() {
  _buttonDictionary.clear();
  for (const ButtonSetInfo& info : buttonList)
    if (!_buttonDictionary.try_emplace(info.index, info.button).second)
      throw std::logic_error("Gin_ButtonSet: button index " + std::to_string(info.index) + " is listed twice");
  // Reached only if the indexes are unique; a duplicate throws above and leaves the instance unset
  // by this call.
  st_instance = this;
}

void Gin_ButtonSet::Func() {
  if (auto pk = wire::TryRead<R_ID_BUTTONSET>(SubGameSocket::m_bytebuffer)) Apply(std::move(pk->lBTNS));
}

// The list is taken by value because the states are rewritten in place.
void Gin_ButtonSet::Apply(std::vector<stBUTTONSET> buttons) {
  for (stBUTTONSET& entry : buttons) {
    if (entry.nSTATE == 3) entry.nSTATE = 0;
    if (entry.nINDEX == static_cast<int>(E_BTN::AUTOGROUP)) {
      // Without an active hand the entry is dropped; either way it does not reach the dictionary.
      if (GinMyHand* hand = platform::FindObjectOfType<GinMyHand>(false)) hand->SetSortBtn(entry.nSTATE);
      continue;
    }
    // An index with no listed button, or one whose button is gone, is skipped and the rest of the
    // list still applies.
    if (auto it = _buttonDictionary.find(entry.nINDEX); it != _buttonDictionary.end())
      if (platform::Button* button = it->second.get()) UGUIUtil::SetState(button, entry.nSTATE);
  }
}

void AddGinButtonHandlers(platform::GameObject* host) { host->AddComponent<Gin_ButtonSet>(); }
