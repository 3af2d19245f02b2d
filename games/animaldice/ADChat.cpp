/*
 * Handles chat lines, tips and the language-dependent pictures of the table. A chat packet leads
 * to the sender's seat view, a pooled bubble is popped and placed by seat index, and the bubble's
 * own coroutine wraps, fades and returns it to the pool. A tip first updates money and the all-in
 * state, which it shares with the betting manager, and only then flies the amount to the pot.
 * Language tags add themselves to one setting object as they start, and that object switches them
 * together shortly afterwards.
 */
#include "games/animaldice/ADChat.h"

#include <stdexcept>

#include "comm/socket/SubGameSocket.h"
#include "core/Config.h"
#include "core/ResourceContainer.h"
#include "core/Slang.h"
#include "core/TimeContainer.h"
#include "games/animaldice/ADChipBetting.h"
#include "games/animaldice/AnimalDiceGameMain.h"
#include "games/animaldice/AnimalDiceSeats.h"
#include "platform/engine/Chain.h"
#include "platform/engine/Log.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "shell/tween/CC.h"
#include "shell/ui/UGUIUtil.h"
#include "shell/ui/UiBuild.h"
#include "table/GamePlayer.h"
#include "table/TableScene.h"
#include "table/TableSupport.h"
#include "table/widgets/GameChat.h"
#include "table/widgets/GameUserInfo.h"
#include "wire/room/CommonIdMessages.h"
#include "wire/room/CommonIdReplies.h"

namespace {

using platform::GameObject;
using platform::Vector3;

// Bubbles are laid out in canvas pixels and scaled into the world, a little
// larger than the seat views so that their text reads.
constexpr float kPixelScale = 0.12f;
constexpr int kBubbleFontSize = 11;
// Wide enough for a line of thirteen characters.
constexpr float kBubbleWidth = 140;

// In UTF-8 each byte after the first of a character has the top bits 10: of the pair C3 A9 only A9
// gives 0x80 under the mask.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

// ---- ADGameChatItem ----------------------------------------------------------------------

void ADGameChatItem::Awake() {
  // The handler is stored and called later, so it holds a Ref and checks it before use. A value of
  // another type is ignored.
  platform::Ref<ADGameChatItem> self(this);
  RegisterMessage("OnPop", [self](const platform::Value& v) {
    if (ADGameChatItem* i = self.get(); i && v.is<ADChatPoolItemInfo>()) i->OnPop(v.as<ADChatPoolItemInfo>());
  });
}

// The plain text is set at once, and the coroutine replaces it with the wrapped one. With
// bHasToDeletePrevious off the coroutine does not start, so the bubble neither fades nor goes back
// to the pool from here.
void ADGameChatItem::OnPop(const ADChatPoolItemInfo& info) {
  const std::string text = GameChat::Bracketed(info.message);
  if (platform::Text* t = lbText.get()) t->text = platform::RichLiteral(text);
  if (bHasToDeletePrevious) StartCoroutine(BackRoutine(text, info.playerIndex));
}

void ADGameChatItem::Back() { ResourcePool::Push(this); }

// Counts whole characters rather than bytes, so a multi-byte character is never split. With a
// length of 13, a text of 30 characters is broken after the 13th and the 26th; one of exactly 13
// ends in a break. A length of 0 or less returns the text unchanged.
std::string ADGameChatItem::SpliceText(const std::string& text, int lineLength) {
  if (lineLength <= 0) return text;
  std::string out;
  int run = 0;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t next = i + 1;
    while (next < text.size() && IsContinuation(static_cast<unsigned char>(text[next]))) ++next;
    out.append(text, i, next - i);
    if (text[i] == '\n') {
      run = 0;  // a line break ends the run, as "." never matches one
    } else if (++run == lineLength) {
      out += '\n';
      run = 0;
    }
    i = next;
  }
  return out;
}

void ADGameChatItem::TestAdjust(float add) {
  if (platform::Text* t = lbText.get())
    if (platform::RectTransform* rt = t->rectTransform()) rt->SetSizeDelta(rt->sizeDelta() + platform::Vector2{0, add});
}

// Runs one showing from start to end. With the default times it waits 0.1 s, fades in for 0.5 s,
// stands for 3 s and fades out for 0.5 s. The wait and fade lists carry the seat index in their
// names, which keeps bubbles of different seats independent.
platform::Routine ADGameChatItem::BackRoutine(std::string text, int playerIndex) {
  const std::string p = std::to_string(playerIndex);
  // An earlier bubble of this seat, and only of this seat, ends its waits and fades at once.
  TimeContainer::Clear("COMMON_CHAT_ALPHA_" + p, false);
  TimeContainer::Clear("COMMON_CHAT_WAIT_" + p, false);
  TimeContainer::Stack fades(3, alphaTweenTime, "COMMON_CHAT_ALPHA_" + p);
  TimeContainer wait("COMMON_CHAT_WAIT_" + p, waitTime, false);
  TimeContainer shortWait("COMMON_CHAT_WAIT_" + p, alphaTweenTime / 5, false);
  if (platform::Image* b = back.get()) {
    UGUIUtil::SetAlpha(b, 0, true);
    if (!backBase_) backBase_ = b->transform()->localPosition();
    b->transform()->SetLocalPosition(*backBase_);
  }

  // The limit is tested on the unwrapped text but the cut is made on the wrapped one, where breaks
  // count too. Of 60 characters without breaks of their own, 51 code points stay: 48 characters
  // and 3 breaks, followed by the dots.
  std::string shown = SpliceText(text, 13);
  if (table::CodePointCount(text) > static_cast<std::size_t>(maxTextCount))
    shown = table::FirstCodePoints(shown, static_cast<std::size_t>(maxTextCount) + 1) + "...";
  if (platform::Text* t = lbText.get()) t->text = platform::RichLiteral(shown);
  co_await CC::Wait(this, shortWait);

  if (platform::Image* b = back.get()) {
    // Measured only after the short wait, when the label already holds the wrapped text. The
    // height includes the offset of 55, so a label up to 11 high stays within the one-line limit
    // of 66.
    const float height = (lbText ? lbText->preferredHeight() : 0) + offset;
    if (platform::RectTransform* rt = b->rectTransform()) {
      rt->SetSizeDelta({rt->sizeDelta().x, height});
      if (height <= ONELINE_LIMIT) {
        const Vector3 at = b->transform()->localPosition();
        b->transform()->SetLocalPosition({at.x, at.y + kOneLineRaise, at.z});
      }
    }
    co_await CC::AlphaTween(b, 0.0f, 1.0f, fades.Pop(), true);
  }
  co_await CC::Wait(this, wait);
  if (platform::Image* b = back.get()) co_await CC::AlphaTween(b, 1.0f, 0.0f, fades.Pop(), true);
  co_await platform::WaitForEndOfFrame{};
  if (platform::Image* b = back.get()) UGUIUtil::SetAlpha(b, 0, true);
  // Must come last: once in the pool, the bubble can be handed out for another message.
  Back();
}

platform::Template ADGameChatItem::MakeTemplate() {
  return platform::Template("ADGameChatItem", [](platform::Transform* parent) {
    GameObject* root = GameObject::Create("ADGameChatItem", table::ParentObject(parent));
    auto* item = root->AddComponent<ADGameChatItem>();
    GameObject* view = ui::Node("View", root, ui::At(0.5f, 0, 0, 0, kBubbleWidth, 60));
    view->transform()->SetLocalScale({kPixelScale, kPixelScale, 1});
    // Built with alpha 0, so a popped bubble stays unseen until its coroutine fades it in.
    item->back = ui::ImageNode("Back", view, ui::At(0.5f, 0, 0, 0, kBubbleWidth, 60), "chat_balloon",
                               platform::Color(1, 1, 1, 0));
    // With the pivot on the bottom edge, the height set for each message grows the back upward
    // from a fixed base.
    item->back->rectTransform()->SetPivot({0.5f, 0});
    ui::Rect inset = ui::Fill();
    // Leaves the text 24 narrower and 20 lower than the back, which keeps it off the balloon's
    // border.
    inset.size = {-24, -20};
    item->lbText = ui::TextNode("Text", item->back->gameObject(), inset, kBubbleFontSize, platform::Color::black());
    return root;
  });
}

// ---- ADMiscInfo ------------------------------------------------------------------------------

void ADMiscInfo::TestFlip() {
  const Vector3 at = transform()->localPosition();
  transform()->SetLocalPosition({at.x, at.y + CHAT_UP_Y_VALUE, at.z});
}

void ADMiscInfo::TestUnDoFlip() {
  const Vector3 at = transform()->localPosition();
  transform()->SetLocalPosition({at.x, at.y - CHAT_UP_Y_VALUE, at.z});
}

// ---- AD_Chat -----------------------------------------------------------------------------------

void AD_Chat::ShowBubble(int serial, int playerIndex, Vector3 seat, const std::string& text) {
  if (!ResourcePool::Instance()) return;
  auto* item = ResourcePool::Pop<ADGameChatItem>(ADChatPoolItemInfo{text, playerIndex});
  if (!item) return;
  Vector3 at = seat + item->posOffset;
  platform::Transform* back = item->back ? item->back->transform() : nullptr;
  platform::Transform* label = item->lbText ? item->lbText->transform() : nullptr;
  // A pooled bubble may still be turned over from a top seat, so both rotations are reset before
  // the seat is looked at.
  if (back) back->SetLocalRotation(platform::Quaternion::identity());
  if (label) label->SetLocalRotation(platform::Quaternion::identity());
  // Seat 0 and serial 0 keep the plain offset. Seats 1 to 3 move by +2 in x, seats 8 to 10 by -2,
  // and seats 4 to 7 are turned over and raised by 16.
  if (serial != 0 && playerIndex >= 1) {
    if (playerIndex <= 3) {
      at.x += ADMiscInfo::CHAT_LEFT_X_VALUE;
    } else if (playerIndex <= 7) {
      // The back shown upside down over the seat, the text turned back upright.
      if (back) back->SetLocalRotation(platform::Quaternion(ADMiscInfo::CHAT_UP_X_FLIP_VALUE, 0, 0, 1).normalized());
      if (label) label->SetLocalRotation(platform::Quaternion(-ADMiscInfo::CHAT_UP_X_FLIP_VALUE, 0, 0, 1).normalized());
      at.y += ADMiscInfo::CHAT_UP_Y_VALUE;
    } else if (playerIndex <= 10) {
      at.x += ADMiscInfo::CHAT_RIGHT_X_VALUE;
    }
  }
  item->transform()->SetPosition(at);
}

void AD_Chat::Func() {
  const auto pk = wire::TryRead<R_ID_CHAT>(SubGameSocket::m_bytebuffer);
  if (!pk) return;
  if (GamePlayer* view = GamePlayer::OfNick(pk->szMSGID))
    ShowBubble(view->roomSerial, view->roomIdx, view->transform()->position(), Slang::Filter(pk->szMSG));
  else
    platform::Log::Warning("animal dice: a chat line from a nick without a seat view; no bubble shown");
  // The log gets the packet itself, whether or not a seat view was found for the bubble.
  if (GameChat* chat = GameChat::Instance()) chat->AddChat(*pk);
}

void AD_Chat::TestChat(int serial, const std::string& msg) {
  GamePlayer* view = ResourcePool::Instance()
                         ? ResourcePool::Find<GamePlayer>([serial](GamePlayer* p) { return p->roomSerial == serial; })
                         : nullptr;
  // Passes the fixed serial 1, since ShowBubble skips the seat-dependent placement for serial 0.
  if (view) ShowBubble(1, view->roomIdx, view->transform()->position(), msg);
}

// ---- AD_Tip ----------------------------------------------------------------------------------------

void AD_Tip::Func() {
  const auto pk = wire::TryRead<R_ID_SENDTO_TIP>(SubGameSocket::m_bytebuffer);
  if (!pk) return;
  const int position = animaldice::PositionOf(pk->stUSER.nSERIAL, "a tip");
  GamePlayer* view = animaldice::SeatViewAt(position);
  if (!view) {
    if (position >= 0) platform::Log::Warning("animal dice: a tip from a seat without a view; skipped");
    return;
  }
  GameObject* pot = table::RegisteredObject("NPCTip");
  ADGameMain* main = ADGameMain::Find();
  const std::int64_t have = pk->stHAVEMONEY.stHAVEMONEY.ToInt64();
  if (main) {
    main->SetPlayerGapMoney(view, pk->stHAVEMONEY.stGAPMONEY.ToInt64());
    main->SetPlayerHaveMoney(view, have);
  }
  // A player left with less than the smallest chip is all in, once per round.
  ADChipBettingManager* betting = ADChipBettingManager::Find();
  const ADAnteDependSetting* ante = ADAnteDependSetting::Find();
  // Without a known value this is -1, and money of 0 or more is not below that, so nobody counts
  // as all in before the chip values are there.
  const std::int64_t smallest = ante ? ante->ValueOf(eAD_BUTTONLIST::_BTN_BETTING_1) : -1;
  if (betting && main && have < smallest && !betting->AllInActiveDic.contains(view->roomSerial)) {
    // The bet list marks players in the same map, so an effect started by a bet is not repeated by
    // a tip in the same round.
    betting->AllInActiveDic[view->roomSerial] = true;
    const bool mine = animaldice::IsOwnEntrySerial(view->roomSerial);
    main->PlayAllInEffect(position, true, mine);
    if (mine) betting->SetEnableBettingBoards(false);
  }
  // Checked only here, so that a missing pot costs just the flight and not the money update above.
  if (!pot) return;
  Vector3 end = pot->transform()->position();
  end.y += tipDownOffset;
  // The packet gives the flight time in milliseconds: 1500 becomes 1.5 s.
  StartCoroutine(TipRoutine(view->transform()->position(), end, pk->stTIP.ToInt64(),
                            static_cast<float>(pk->nTIME) / 1000.0f));
}

platform::Routine AD_Tip::TipRoutine(Vector3 start, Vector3 end, std::int64_t gold, float time) {
  GameObject* potObject = table::RegisteredObject("NPCTip");
  platform::SpriteRenderer* pot = potObject ? potObject->GetComponent<platform::SpriteRenderer>() : nullptr;
  if (!pot || !ResourcePool::Instance()) co_return;
  GameTipItem* item = ResourcePool::Pop<GameTipItem>(gold);
  if (!item) co_return;
  // Tip and pot can disappear during the waits below, so each is reached through a Ref afterwards.
  platform::Ref<GameTipItem> tip(item);
  platform::Ref<platform::SpriteRenderer> held(pot);
  // Stops the fade-out of an earlier tip, which would otherwise pull the pot back to transparent
  // while this one arrives.
  CC::StopAllCoroutines(pot);
  CC::AlphaTween(pot, 1.0f, TimeContainer(0.1f));
  item->transform()->SetPosition(start);
  table::PlayEffect("E_LV1BET", 1.0f);
  co_await CC::Move(item, end, TimeContainer(time));
  co_await platform::WaitForSeconds{0.2f};
  if (platform::SpriteRenderer* p = held.get()) CC::AlphaTween(p, 0.0f, TimeContainer(0.5f));
  if (GameTipItem* t = tip.get()) t->Back();
}

// ---- Language --------------------------------------------------------------------------------------

ADLocalizationSetting* ADLocalizationSetting::Find() {
  try {
    return ResourceContainer::Get<ADLocalizationSetting>();
  } catch (const std::exception&) {
    return nullptr;
  }
}

void ADLocalizationSetting::Start() {
  ResourceItemBase::Start();
  // The short wait gives the tags time to enter the list in their own Start; a tag entering later
  // is not reached by this call.
  platform::StartChain(this).Wait(0.01f).Call([self = platform::Ref<ADLocalizationSetting>(this)] {
    if (ADLocalizationSetting* s = self.get()) s->SetItemsForLanguage();
  });
}

void ADLocalizationSetting::SetItemsForLanguage() {
  const bool local = Config::getInt(CONFIGIDX::LANGUAGE) == 1;
  for (const auto& item : itemsToAdjustLanguage)
    if (ADLocalizationItemTag* i = item.get()) i->ChangeForLanguage(local);
}

// Writes the setting only. The pictures follow with the next SetItemsForLanguage.
void ADLocalizationSetting::TestSet(bool bIsHindi) { Config::setInt(CONFIGIDX::LANGUAGE, bIsHindi ? 1 : 0); }

// A tag that finds no setting object is not listed, and Start does not try again.
void ADLocalizationItemTag::Start() {
  if (ADLocalizationSetting* setting = ADLocalizationSetting::Find())
    setting->itemsToAdjustLanguage.emplace_back(this);
}

void ADLocalizationItemTag::ChangeForLanguage(bool bIsHindi) {
  if (platform::Image* image = targetImage.get()) image->sprite = bIsHindi ? hindiImage : englishImage;
  if (platform::SkeletonRendererBase* spine = targetSpine.get()) {
    spine->skeletonDataAsset = bIsHindi ? hindiSpine : englishSpine;
    // Assigning another asset does not change the skeleton already built; Initialize(true)
    // rebuilds it.
    spine->Initialize(true);
  }
}

// ---- Scene parts -------------------------------------------------------------------------------------

void animaldice::BuildChat(TableScene& scene) {
  if (auto* pool = platform::FindObjectOfType<ResourcePool>(true)) {
    PrefabInfo bubbles;
    // Eleven bubbles, as many as the seat indexes 0 to 10 that ShowBubble tells apart.
    bubbles.initialCount = 11;
    bubbles.prefab = ADGameChatItem::MakeTemplate();
    bubbles.initialParent = scene.seatViews->transform();
    pool->prefabList.push_back(bubbles);
  }
  GameObject* misc = GameObject::Create("ADMiscInfo", scene.world);
  misc->AddComponent<ADMiscInfo>()->id = "ADMiscInfo";
  auto* language = GameObject::Create("ADLocalizationSetting", scene.world)->AddComponent<ADLocalizationSetting>();
  language->id = "ADLocalizationSetting";
  // The board's title picture exists in both languages; it stands a little
  // left of the middle, clear of the tip button right of it.
  platform::Image* title = ui::ImageNode("ADBoardTitle", scene.canvas, ui::At(0.5f, 1, -30, -40, 220, 40), "ad_title_en");
  auto* tag = title->gameObject()->AddComponent<ADLocalizationItemTag>();
  tag->englishImage = "ad_title_en";
  tag->hindiImage = "ad_title_id";
  tag->targetImage = title;
}
