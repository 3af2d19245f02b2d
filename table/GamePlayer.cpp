/*
 * Fills a pooled seat view with a player's data and animates its changes. OnPop writes the labels
 * directly and starts the photo load, while later amounts go through SetHave and SetGap, which
 * store the value first and let the label count to it. Screen position 0 is treated as the own
 * seat: a tap there swaps nickname and amount, elsewhere it asks for the profile. isName holds
 * which of the two labels is current, and photoTicket_ ties a photo answer to the request that is
 * still wanted. Coroutines check their widgets again after waiting, since these can vanish
 * meanwhile.
 */
#include "table/GamePlayer.h"

#include <algorithm>

#include "comm/web/ImageCaches.h"
#include "core/DBManager.h"
#include "lobby/main/VipInfo.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "shell/tween/CC.h"
#include "shell/widgets/ButtonChildren.h"
#include "table/Common_SendPk.h"
#include "table/TableLinks.h"
#include "table/TableSupport.h"
#include "table/TableWidgets.h"
#include "shell/ui/UiBuild.h"

namespace {

constexpr float kSwitchFade = 0.2f;
constexpr float kChatFade = 0.3f;
constexpr float kChatStay = 2.0f;
constexpr float kBalloonPadding = 43.0f;
constexpr float kTwinkleTime = 0.5f;
constexpr int kTwinkleRepeat = 4;
// World units per canvas pixel of the seat view.
constexpr float kSeatUiScale = 0.1f;

bool AllZero(const platform::Color& c) { return c.r == 0 && c.g == 0 && c.b == 0 && c.a == 0; }

}  // namespace

void GamePlayer::Awake() {
  RegisterMessage("OnPop", [this](const platform::Value& v) {
    if (v.is<GamePlayerInitData>()) OnPop(v.as<GamePlayerInitData>());
  });
  RegisterMessage("Clear", [this] { Clear(); });
}

void GamePlayer::OnPop(const GamePlayerInitData& data) {
  nick_ = data.nick;
  if (platform::Text* t = lbNickname.get()) t->text = data.nick;

  have_ = data.have;
  gap_ = data.gab;
  if (platform::Text* t = lbGab.get()) t->text = table::ShortMoney(data.gab, false, gapSign);
  if (platform::Text* t = lbHave.get()) t->text = table::ShortMoney(data.have, false, false);

  roomSerial = data.serial;
  roomIdx = data.roomIdx;
  // The prev fields survive Clear, which resets roomSerial and the nickname, so the last occupant
  // can still be told.
  prevIdx = data.roomIdx;
  prevSerial = data.serial;
  prevNick = data.nick;

  isMale = data.isMale;
  if (platform::GameObject* mark = exit.get()) mark->SetActive(data.exit);

  if (UGUIButtonChildImageSwap* frame = vipFrame.get(); frame && TableLinks::SetVipImage)
    TableLinks::SetVipImage(frame, data.vip);

  // Comes last because the default avatar is chosen from isMale and nick_, which must already be
  // the new player's.
  ShowPhoto(data.phoroURL, true);
}

void GamePlayer::ShowDefaultAvatar() {
  if (platform::RawImage* photo = userPhoto.get()) photo->texture.reset();
  DBManager* db = DBManager::Instance();
  SetPhotoSprite(db ? db->GetDefaultSprite(isMale ? 0 : 1, nick_) : std::string());
}

void GamePlayer::SetPhotoSprite(std::string sprite) {
  if (platform::Image* under = photoUnder.get()) under->sprite = sprite;
  photoSprite = std::move(sprite);
}

void GamePlayer::ShowPhoto(const std::string& url, bool force) {
  // Taken before the early returns, so that a request with an empty URL also outdates the pending
  // ones. If photo A holds ticket 5 and a refill takes 6, A's late answer finds 6 and is dropped.
  const std::uint64_t ticket = ++photoTicket_;
  if (url.empty()) {
    ShowDefaultAvatar();
    return;
  }
  if (platform::RawImage* photo = userPhoto.get()) photo->texture.reset();
  if (DBManager* db = DBManager::Instance()) SetPhotoSprite(db->GetLoadingSprite());
  TavriImageCache* cache = TavriImageCache::Instance();
  if (!cache) {
    ShowDefaultAvatar();
    return;
  }
  // The answer can come after the view is destroyed, so the callbacks hold a Ref and not a bare
  // pointer.
  platform::Ref<GamePlayer> self(this);
  cache->LoadTexture(
      url, EPhotoType::Profile,
      [self, ticket](const TexturePtr& texture) {
        GamePlayer* p = self.get();
        if (!p || p->photoTicket_ != ticket) return;
        if (!texture) {
          p->ShowDefaultAvatar();
          return;
        }
        if (platform::RawImage* photo = p->userPhoto.get()) photo->texture = texture;
        p->SetPhotoSprite({});
      },
      [self, ticket] {
        GamePlayer* p = self.get();
        if (p && p->photoTicket_ == ticket) p->ShowDefaultAvatar();
      },
      force, false);
}

// The emptied nickname keeps OfNick from finding the view by its last player, and the raised
// ticket drops a photo that is still loading. roomIdx and the amounts stay as they were.
void GamePlayer::Clear() {
  roomSerial = -1;
  nick_.clear();
  ++photoTicket_;
  if (platform::RawImage* photo = userPhoto.get()) photo->color = platform::Color::white();
}

void GamePlayer::Back() { ResourcePool::Push(this); }

GamePlayer* GamePlayer::OfNick(const std::string& nick) {
  if (!ResourcePool::Instance()) return nullptr;
  auto views = ResourcePool::GetAll<GamePlayer>([&nick](GamePlayer* p) { return p->Nick() == nick; });
  return views.empty() ? nullptr : views.front();
}

GamePlayer* GamePlayer::Shown(int position) {
  // Views not yet placed have roomIdx -1, so a negative position must not reach the search.
  if (position < 0 || !ResourcePool::Instance()) return nullptr;
  auto views = ResourcePool::GetAll<GamePlayer>([position](GamePlayer* p) { return p->roomIdx == position; });
  return views.empty() ? nullptr : views.front();
}

// A view already at the position is refilled in place, and no Clear runs between the two
// occupants; OnPop has to overwrite what the last one left.
GamePlayer* GamePlayer::Seat(const GamePlayerInitData& data) {
  if (GamePlayer* view = Shown(data.roomIdx)) {
    view->OnPop(data);
    return view;
  }
  return ResourcePool::Pop<GamePlayer>(data);
}

void GamePlayer::SetHave(std::int64_t value) {
  // The count starts from the stored amount, not from the number on screen: going from 1000 to
  // 1500 and then at once to 1200, the second count starts at 1500. Have() gives the new value
  // straight away.
  const std::int64_t old = have_;
  have_ = value;
  platform::Text* label = lbHave.get();
  if (!label) return;
  CC::NumberTween(
      label, old, value, [](std::int64_t v) { return table::ShortMoney(v, false, false); },
      TimeContainer(GameUtils::st_globalTweenTime));
}

void GamePlayer::SetGap(std::int64_t value) {
  // Outside amount mode the value is dropped, not stored, so SetGap() has to come first when the
  // nickname is showing.
  if (roomIdx != 0 || isName) return;
  const std::int64_t old = gap_;
  gap_ = value;
  platform::Text* label = lbGab.get();
  if (!label) return;
  label->gameObject()->SetActive(true);
  const bool sign = gapSign;
  CC::NumberTween(
      label, old, value, [sign](std::int64_t v) { return table::ShortMoney(v, true, sign); },
      TimeContainer(GameUtils::st_globalTweenTime));
  // Zero turns white at once; a change from 0 to -500 fades to the minus colour over the same time
  // as the count.
  if (value == 0) {
    label->color = platform::Color::white();
  } else {
    CC::ColorTween(label, value > 0 ? plus : minus, TimeContainer(GameUtils::st_globalTweenTime));
  }
}

void GamePlayer::GoldTwilgle() {
  // The routine reads the label's colour unchecked, so a view without a money label must not start
  // it.
  if (lbHave.get()) StartCoroutine(TwinkleRoutine());
}

platform::Routine GamePlayer::TwinkleRoutine() {
  platform::Ref<platform::Text> label = lbHave;
  const platform::Color keep = AllZero(haveMoneyColor) ? label->color : haveMoneyColor;
  co_await CC::Twincle(label.get(), kTwinkleRepeat, kTwinkleTime);
  if (platform::Text* l = label.get()) l->color = keep;
}

void GamePlayer::SwitchNameAndGap() {
  if (roomIdx == 0) {
    // Taps during a running swap are ignored; two swaps at once would fade the same labels against
    // each other.
    if (!isRoutining) StartCoroutine(SwitchRoutine());
    return;
  }
  table::PlayEffect("E_CLICK", 1.0f);
  OnPhoto();
}

void GamePlayer::OnPhoto() { Common_SendPk::Req_ID_REQ_USERINFO(nick_); }

platform::Routine GamePlayer::SwitchRoutine() {
  isRoutining = true;
  // The mode flips before the fades, so SetGap(value) goes by the new mode at once. With isName
  // true, toGap becomes true and isName false, and the nickname fades out before the amount fades
  // in.
  const bool toGap = isName;
  isName = !isName;
  platform::Ref<platform::Text> from = toGap ? lbNickname : lbGab;
  platform::Ref<platform::Text> to = toGap ? lbGab : lbNickname;
  if (platform::Text* f = from.get()) co_await CC::AlphaTween(f, 0.0f, kSwitchFade);
  if (platform::Text* t = to.get()) {
    t->gameObject()->SetActive(true);
    t->SetAlpha(0);
  }
  if (platform::Text* f = from.get()) f->gameObject()->SetActive(false);
  if (platform::Text* t = to.get()) co_await CC::AlphaTween(t, 1.0f, kSwitchFade);
  isRoutining = false;
}

void GamePlayer::SetGap() {
  isName = false;
  table::ShowLabel(lbGab.get(), true);
  if (platform::Text* n = lbNickname.get()) n->SetAlpha(0);
}

void GamePlayer::SetName() {
  isName = true;
  table::ShowLabel(lbNickname.get(), true);
  table::ShowLabel(lbGab.get(), false);
}

void GamePlayer::ShowGap() {
  if (!GameUtils::CheckMySerial(roomSerial)) return;
  table::ShowLabel(lbGab.get(), true);
  table::ShowLabel(lbNickname.get(), false);
}

platform::Coroutine GamePlayer::MoveTo(bool shown, TimeContainer tc) {
  GameUserPosition* anchor = GameUserPosition::At(roomIdx);
  // With no anchor for roomIdx, or without the wanted place on it, an empty coroutine is returned
  // and the view stays put. The target position is read once, so a later move of the anchor is not
  // followed.
  platform::Transform* target = anchor ? (shown ? anchor->userPos.get() : anchor->hideUserPos.get()) : nullptr;
  if (!target) return {};
  if (!tc) tc = TimeContainer(1.0f);
  return CC::Move(this, target->position(), tc);
}

platform::Coroutine GamePlayer::MoveToActivePosition(TimeContainer tc) { return MoveTo(true, std::move(tc)); }
platform::Coroutine GamePlayer::MoveToHidePosition(TimeContainer tc) { return MoveTo(false, std::move(tc)); }

void GamePlayer::Chat(const std::string& text) {
  // A new message stops the running one, whose closing steps would otherwise hide the balloon
  // under the new text.
  if (chatRoutine) StopCoroutine(chatRoutine);
  chatRoutine = StartCoroutine(ChatRoutine(text));
}

platform::Routine GamePlayer::ChatRoutine(std::string text) {
  platform::RectTransform* balloon = chatBalloon.get();
  platform::Text* label = chat.get();
  if (!balloon || !label) co_return;
  balloon->gameObject()->SetActive(true);
  // At least 3, since limit - 3 is unsigned and would wrap below that. With the default 50, a text
  // of 60 code points keeps 47 and gains three dots, 50 in all. Counting code points keeps a
  // multi-byte character whole.
  const std::size_t limit = static_cast<std::size_t>(std::max(chatLimit, 3));
  if (table::CodePointCount(text) > limit) text = table::FirstCodePoints(text, limit - 3) + "...";
  label->text = text;
  label->SetAlpha(0);
  // Two frames pass between setting the text and measuring its height. The widgets may be gone by
  // then, hence the second check.
  co_await platform::NextFrame{};
  co_await platform::NextFrame{};
  if (!chatBalloon.get() || !chat.get()) co_return;
  balloon->SetSizeDelta({balloon->sizeDelta().x, label->preferredHeight() + kBalloonPadding});
  if (auto* back = balloon->gameObject()->GetComponent<platform::Graphic>()) {
    back->SetAlpha(0);
    co_await CC::AlphaTween(back, 1.0f, kChatFade, true);
  } else {
    co_await CC::AlphaTween(label, 1.0f, kChatFade);
  }
  co_await platform::WaitForSeconds{kChatStay};
  if (platform::Text* l = chat.get()) co_await CC::AlphaTween(l, 0.0f, kChatFade);
  if (platform::RectTransform* b = chatBalloon.get()) b->gameObject()->SetActive(false);
}

void GamePlayer::SetTimer(TimeContainer tc) {
  platform::Image* ring = timer.get();
  if (!ring) return;
  ring->SetFillAmount(1);
  CC::FillTween(ring, 1.0f, 0.0f, std::move(tc));
}

platform::Routine GamePlayer::TimerRoutine(TimeContainer tc) {
  platform::Ref<platform::Image> ring = timer;
  if (!ring || !tc) co_return;
  // Must be reset before the ticking starts, because that loop ends as soon as it reads true.
  bTimerOver = false;
  ring->SetFillAmount(1);
  ring->color = platform::Color::white();
  StartCoroutine(TickingTimeSound(startTicking, tickCount));
  // The position makes the name differ between seats: the id "HoldemTurn" at roomIdx 3 gives
  // "HoldemTurn3", so the colour tween can be cleared by itself.
  const std::string colourName = tc->_id + std::to_string(roomIdx);
  platform::Coroutine reddening;
  if (bChangeColor)
    reddening = CC::ColorTween(ring.get(), platform::Color::red(), TimeContainer(colourName, tc->time, false));
  co_await CC::FillTween(ring.get(), 1.0f, 0.0f, tc);
  bTimerOver = true;
  TimeContainer::ContainClear(colourName, false);
  if (platform::Image* r = ring.get()) {
    // The colour tween is stopped, not run to its end, so the ring ends white.
    if (reddening) r->StopCoroutine(reddening);
    r->color = platform::Color::white();
  }
}

// Plays a sound when the ring's fill falls below a threshold that steps down from start. The
// defaults 0.33 and 3 give a step of 0.11, so it sounds below about 0.33, 0.22 and 0.11. One
// threshold is handled per frame, so a long frame that skips two plays them in successive frames.
platform::Routine GamePlayer::TickingTimeSound(float start, int count) {
  co_await platform::NextFrame{};
  if (count < 1) co_return;
  const float step = start / static_cast<float>(count);
  float threshold = start;
  while (!bTimerOver) {
    platform::Image* ring = timer.get();
    if (!ring) co_return;
    if (threshold > 0 && ring->fillAmount() < threshold) {
      table::PlayEffect("E_TIMERCOUNTDOWN", 1.0f);
      threshold = std::max(0.0f, threshold - step);
    }
    co_await platform::NextFrame{};
  }
}

void GamePlayer::ClearTimer(const std::string& tcName) {
  TimeContainer::Clear(tcName, false);
  if (platform::Image* ring = timer.get()) ring->SetFillAmount(0);
}

// Fills only nickname, money, photo and serial. roomIdx must be set already, because the slide
// finds its anchor by it.
void GamePlayer::SetView(const std::string& nick, std::int64_t gold, const std::string& photoUrl, int serial,
                         float time) {
  nick_ = nick;
  if (platform::Text* t = lbNickname.get()) t->text = nick;
  have_ = gold;
  if (platform::Text* t = lbHave.get()) t->text = table::ShortMoney(gold, true, false);
  roomSerial = serial;
  ShowPhoto(photoUrl, false);
  MoveToActivePosition(TimeContainer(time));
}

platform::Template GamePlayer::MakeTemplate(bool seatHold) {
  // Laid out in canvas pixels and scaled into the world: 160 x 190 pixels
  // make a seat of 16 x 19 world units. From the top: the photo in its
  // frame with the turn-timer ring around it, the nickname (or, on the own
  // seat, the win/lose amount in its place) and the money.
  return platform::Template("GamePlayer", [seatHold](platform::Transform* parent) {
    using ui::At;
    platform::GameObject* seat = ui::Node("GamePlayer", parent ? parent->gameObject() : nullptr,
                                          At(0.5f, 0.5f, 0, 0, 160 * kSeatUiScale, 190 * kSeatUiScale));
    auto* view = seat->AddComponent<GamePlayer>();
    view->cg = seat->AddComponent<platform::CanvasGroup>();
    // The pool sets the seat's own scale; the pixel layout scales below it.
    platform::GameObject* root = ui::Node("View", seat, At(0.5f, 0.5f, 0, 0, 160, 190));
    root->transform()->SetLocalScale({kSeatUiScale, kSeatUiScale, 1});
    root->AddComponent<platform::Image>()->sprite = "seat_frame";
    // The photo over the picture it shows while it has none of its own (the
    // default avatar or the loading picture).
    platform::Image* under = ui::ImageNode("Photo", root, At(0.5f, 1, 0, -62, 110, 110), "");
    view->photoUnder = under;
    view->userPhoto = ui::Node("Picture", under->gameObject(), ui::Fill())->AddComponent<platform::RawImage>();
    // A tap on the seat: the own seat switches name and amount, another asks for the profile.
    platform::Ref<GamePlayer> self(view);
    auto* tap = under->gameObject()->AddComponent<platform::Button>();
    tap->targetGraphic = under;
    tap->onClick.Add([self] {
      if (GamePlayer* v = self.get()) v->SwitchNameAndGap();
    });
    // Centred on the photo and 126 wide against 110, the ring stands out 8 pixels on each side. It
    // lies over the photo, so as a raycast target it would take the taps.
    auto* ring = ui::ImageNode("Timer", root, At(0.5f, 1, 0, -62, 126, 126), "timer_ring");
    ring->type = platform::ImageType::Filled;
    ring->fillMethod = platform::FillMethod::Radial360;
    ring->raycastTarget = false;
    ring->SetFillAmount(0);
    view->timer = ring;
    // Player texts are shown literally.
    view->lbNickname = ui::TextNode("Nick", root, At(0.5f, 0, 0, 52, 152, 30), 22);
    // Shares the nickname's rectangle, as the two take turns there; it starts inactive to match
    // isName, which starts true.
    view->lbGab = ui::TextNode("Gab", root, At(0.5f, 0, 0, 52, 152, 30), 22);
    view->lbGab->gameObject()->SetActive(false);
    view->lbHave = ui::TextNode("Have", root, At(0.5f, 0, 0, 20, 152, 30), 22, platform::Color(1, 0.85f, 0.2f, 1));
    // The VIP frame around the photo, hidden for a player without VIP.
    view->vipFrame = VipInfo::BuildFrameBehind(under->gameObject(), 130);
    // Holding the seat's frame (not the photo, whose tap switches name and
    // amount) shows the nickname on the own seat.
    if (seatHold) {
      auto* hold = root->AddComponent<SwitchGapName>();
      hold->nameText = view->lbNickname;
      hold->gapText = view->lbGab;
    }
    platform::Image* mark = ui::ImageNode("Exit", root, At(1, 1, -16, -16, 36, 36), "exit_mark");
    mark->raycastTarget = false;
    mark->gameObject()->SetActive(false);
    view->exit = mark->gameObject();
    platform::Image* balloon = ui::ImageNode("ChatBalloon", root, At(0.5f, 1, 0, 50, 240, 60), "chat_balloon");
    balloon->raycastTarget = false;
    view->chatBalloon = balloon->rectTransform();
    view->chat = ui::TextNode("Chat", balloon->gameObject(), ui::Fill(), 20, platform::Color::black());
    balloon->gameObject()->SetActive(false);
    return seat;
  });
}
