/*
 * Drives a seat view with nickname, money, gap, photo and chat balloon. The OnPop and Clear
 * messages fill and empty it, while SetView fills it directly and moves it to its anchor. Both
 * fills go through LoadPhoto, which puts up a default picture first and replaces it when the cache
 * delivers. Nickname and gap take turns by alpha, and isName tells SwitchRoutine which of them to
 * fade out next.
 */
#include "games/animaldice/ADGamePlayer.h"

#include "comm/web/ImageCaches.h"
#include "core/DBManager.h"
#include "games/animaldice/AnimalDiceSeats.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "shell/tween/CC.h"
#include "shell/ui/UGUIUtil.h"
#include "table/Common_SendPk.h"
#include "table/GamePlayer.h"
#include "table/GameUtils.h"
#include "table/TableSupport.h"

namespace {

std::string Short(std::int64_t v, bool removeZero) { return table::ShortMoney(v, removeZero, false); }

}  // namespace

void ADGamePlayer::Awake() {
  // The handlers hold a ref and test it on each call, so a message that comes after the view is
  // gone does nothing. An OnPop carrying another type of value is ignored.
  platform::Ref<ADGamePlayer> self(this);
  RegisterMessage("OnPop", [self](const platform::Value& v) {
    if (ADGamePlayer* p = self.get(); p && v.is<GamePlayerInitData>()) p->OnPop(v.as<GamePlayerInitData>());
  });
  RegisterMessage("Clear", [self](const platform::Value&) {
    if (ADGamePlayer* p = self.get()) p->Clear();
  });
}

void ADGamePlayer::OnPop(const GamePlayerInitData& data) {
  _nick = data.nick;
  if (platform::Text* t = lbNickname.get()) t->text = data.nick;
  _have = data.have;
  _gab = data.gab;
  if (platform::Text* t = lbHave.get()) t->text = Short(data.have, false);
  if (platform::Text* t = lbGab.get()) t->text = Short(data.gab, false);
  roomSerial = data.serial;
  roomIdx = data.roomIdx;
  isMale = data.isMale;
  if (platform::GameObject* mark = exit.get()) mark->SetActive(data.exit);
  // Comes last because the default picture is chosen from isMale and _nick, which must already
  // belong to the new player.
  LoadPhoto(data.phoroURL);
}

void ADGamePlayer::ShowDefaultAvatar() {
  if (platform::RawImage* photo = userPhoto.get()) photo->texture.reset();
  DBManager* db = DBManager::Instance();
  photoSprite = db ? db->GetDefaultSprite(isMale ? 0 : 1, _nick) : userDefaultPhoto;
}

void ADGamePlayer::LoadPhoto(const std::string& url) {
  // A callback acts only while its ticket is still the latest. With loads 1 and 2 started in turn,
  // a late answer to 1 finds photoTicket_ at 2 and is dropped, so the former player's photo can't
  // land on this seat.
  const std::uint64_t ticket = ++photoTicket_;
  ShowDefaultAvatar();
  TavriImageCache* cache = TavriImageCache::Instance();
  if (url.empty() || !cache) return;
  platform::Ref<ADGamePlayer> self(this);
  cache->LoadTexture(
      url, EPhotoType::Profile,
      [self, ticket](const TexturePtr& texture) {
        ADGamePlayer* p = self.get();
        if (!p || p->photoTicket_ != ticket) return;
        if (!texture) {
          p->ShowDefaultAvatar();
          return;
        }
        if (platform::RawImage* photo = p->userPhoto.get()) photo->texture = texture;
        // An empty name tells that a loaded texture is showing.
        p->photoSprite.clear();
      },
      [self, ticket] {
        if (ADGamePlayer* p = self.get(); p && p->photoTicket_ == ticket) p->ShowDefaultAvatar();
      },
      false, false);
}

void ADGamePlayer::SetHave(std::int64_t money) {
  // _have takes the new value at once, so Have() is right during the tween; the old one only
  // serves as the number the label counts from.
  const std::int64_t old = _have;
  _have = money;
  if (platform::Text* t = lbHave.get())
    CC::NumberTween(t, old, money, [](std::int64_t v) { return Short(v, false); },
                    TimeContainer(GameUtils::st_globalTweenTime));
}

void ADGamePlayer::SetGap(std::int64_t gap) {
  if (roomIdx == 0) return;
  const std::int64_t old = _gab;
  _gab = gap;
  platform::Text* t = lbGab.get();
  if (!t) return;
  if (isName)
    t->text = Short(gap, true);
  else
    CC::NumberTween(t, old, gap, [](std::int64_t v) { return Short(v, true); },
                    TimeContainer(GameUtils::st_globalTweenTime));
  // Zero is taken out first, so gap < 1 means a loss: -500 fades to minus, 500 fades to plus, and
  // 0 turns white without a fade.
  if (gap == 0)
    t->color = platform::Color::white();
  else
    CC::ColorTween(t, gap < 1 ? minus : plus, TimeContainer(GameUtils::st_globalTweenTime));
}

void ADGamePlayer::SetView(const std::string& nick, std::int64_t money, const std::string& photoURL, int,
                           TimeContainer container) {
  _nick = nick;
  _have = money;
  if (platform::Text* t = lbNickname.get()) t->text = nick;
  if (platform::Text* t = lbHave.get()) t->text = Short(money, true);
  LoadPhoto(photoURL);
  MoveToActivePosition(std::move(container));
}

// The target follows from roomIdx, which must be set beforehand. With no anchor for it the view
// stays where it is, and an empty container means one second.
void ADGamePlayer::MoveToAnchor(TimeContainer container) {
  GameUserPosition* anchor = GameUserPosition::At(roomIdx);
  if (!anchor || !anchor->userPos) return;
  CC::Move(this, anchor->userPos->position(), container ? container : TimeContainer(1.0f));
}

void ADGamePlayer::MoveToActivePosition(TimeContainer container) { MoveToAnchor(std::move(container)); }
void ADGamePlayer::MoveToHidePosition(TimeContainer container) { MoveToAnchor(std::move(container)); }

void ADGamePlayer::SwitchNameAndGap() {
  if (roomIdx != 0) {
    table::PlayEffect("E_CLICK", 1.0f);
    Common_SendPk::Req_ID_REQ_USERINFO(_nick);
    return;
  }
  // Clicks during a swap are dropped, or two routines would flip isName and fade the same labels
  // against each other.
  if (!isRoutining) StartCoroutine(SwitchRoutine());
}

platform::Routine ADGamePlayer::SwitchRoutine() {
  isRoutining = true;
  platform::Text* shown = isName ? lbNickname.get() : lbGab.get();
  if (shown) co_await CC::AlphaTween(shown, 0.0f, 0.2f);
  // Flipped between the fades so that the second one picks the other label.
  isName = !isName;
  platform::Text* other = isName ? lbNickname.get() : lbGab.get();
  if (other) co_await CC::AlphaTween(other, 1.0f, 0.2f);
  isRoutining = false;
}

void ADGamePlayer::SetGap() {
  if (platform::Text* gap = lbGab.get()) gap->SetAlpha(1);
  if (platform::Text* nick = lbNickname.get()) nick->SetAlpha(0);
}

void ADGamePlayer::OnPointerDown(platform::PointerEventData&) {
  if (platform::Text* nick = lbNickname.get()) nick->SetAlpha(1);
  if (platform::Text* gap = lbGab.get()) gap->SetAlpha(0);
}

// Release shows the gap, even if the nickname was showing before the press.
void ADGamePlayer::OnPointerUp(platform::PointerEventData&) {
  if (platform::Text* nick = lbNickname.get()) nick->SetAlpha(0);
  if (platform::Text* gap = lbGab.get()) gap->SetAlpha(1);
}

void ADGamePlayer::Chat(const std::string& text) {
  // The former routine is stopped first, or its last step would hide the balloon under the new
  // message.
  if (chatRoutine) StopCoroutine(chatRoutine);
  chatRoutine = StartCoroutine(ChatRoutine(text));
}

platform::Routine ADGamePlayer::ChatRoutine(std::string text) {
  platform::Image* balloon = chatBalloon.get();
  platform::Text* label = chat.get();
  if (!balloon || !label) co_return;
  balloon->gameObject()->SetActive(true);
  // The limit counts code points, dots included: with 50, a text of 60 becomes its first 47 plus
  // three dots, and one of exactly 50 stays whole. chatLimit must be at least 3, as the
  // subtraction is unsigned.
  if (table::CodePointCount(text) > static_cast<std::size_t>(chatLimit))
    text = table::FirstCodePoints(text, static_cast<std::size_t>(chatLimit) - 3) + "...";
  label->text = platform::RichLiteral(text);
  co_await platform::NextFrame{};
  co_await platform::NextFrame{};
  if (platform::RectTransform* rt = balloon->rectTransform())
    rt->SetSizeDelta({rt->sizeDelta().x, label->preferredHeight() + 43});
  co_await CC::AlphaTween(balloon, 0.0f, 1.0f, TimeContainer(0.3f), true);
  co_await platform::WaitForSeconds{2.0f};
  if (platform::Text* l = chat.get()) co_await CC::AlphaTween(l, 0.0f, 0.3f, true);
  if (platform::Image* b = chatBalloon.get()) b->gameObject()->SetActive(false);
}

void ADGamePlayer::Clear() {
  roomSerial = -1;
  _nick.clear();
  // Makes a load still under way stale, so that its answer can't put a photo on the emptied view.
  ++photoTicket_;
  ShowDefaultAvatar();
  if (platform::RawImage* photo = userPhoto.get()) photo->color = platform::Color::white();
}

void ADGamePlayer::SetUserImageDefault() {
  if (platform::RawImage* photo = userPhoto.get()) photo->texture.reset();
  photoSprite = userDefaultPhoto;
}

void ADGamePlayer::SetupTestUser(const std::string& nick, std::int64_t gold) {
  SetView(nick, gold, "te", 0, TimeContainer(1.0f));
}
