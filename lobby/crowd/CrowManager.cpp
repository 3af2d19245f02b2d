/*
 * Shows the lobby's players as a small crowd of figures that fade in and out, float gently and
 * speak in balloons. CrowManager keeps an entry for each player in m_userList, and a figure shares
 * the entry of the player it shows, so flags set by the figure's fades tell the manager who is
 * visible. Arrivals take a free figure or wait in the list. A departure fades its figure out and
 * lets a waiting player in, and a chat line from someone not shown first swaps that player in.
 */
#include "lobby/crowd/CrowManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Utf.h"
#include "lobby/MainReq.h"
#include "lobby/chat/LobbyEmoticon.h"
#include "lobby/main/VipInfo.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "shell/ui/UiBuild.h"
#include "shell/widgets/ButtonChildren.h"

using namespace platform;
using ui::At;
using ui::Fill;

namespace {

// Alpha of a graphic, keeping its colour.
void SetAlpha(Graphic* g, float alpha) {
  if (!g) return;
  Color c = g->color;
  c.a = alpha;
  g->color = c;
}

// Alpha of a graphic and every graphic below it.
void SetAlphaWithChildren(GameObject* root, float alpha) {
  if (!root) return;
  // Passing true includes inactive children, so hidden graphics get the new alpha as well.
  for (Graphic* g : root->GetComponentsInChildren<Graphic>(true)) SetAlpha(g, alpha);
}

// Runs set(alpha) from `from` to `to` over `seconds` of scaled time, once per frame.
template <class Set>
Routine Fade(float from, float to, float seconds, Set set) {
  set(from);
  // With seconds at 0 the loop is skipped, so nothing is divided by zero and the value goes
  // straight to `to`. The cap at 1 keeps a long last frame from overshooting.
  for (float t = 0; t < seconds;) {
    co_await NextFrame{};
    t += Time::deltaTime();
    set(from + (to - from) * std::min(1.0f, t / seconds));
  }
  set(to);
}

// Square and angle brackets become parentheses, so no rich-text tag reaches a balloon.
std::string WithoutTags(std::string text) {
  // "[b]<i>" becomes "(b)(i)". Working byte by byte is fine for UTF-8, where these ASCII values
  // never occur inside a longer character.
  for (char& c : text) {
    if (c == '[' || c == '<') c = '(';
    else if (c == ']' || c == '>') c = ')';
  }
  return text;
}

bool InMainScene() {
  Scene* scene = SceneManager::GetActiveScene();
  return scene && scene->name() == "Main";
}

}  // namespace

// ---- Figure ---------------------------------------------------------------------

void ItemCrowd::Start() {
  // A random phase keeps the figures from bobbing in step.
  m_seed = Random::Range(0.0f, 3.0f);
  // The centre of the bobbing. Update places the figure relative to it, so a position set
  // elsewhere later is overwritten.
  m_worldInitPosition = transform()->position();
}

void ItemCrowd::Update() {
  if (!_info || !_info->GetEnable()) return;
  const float wave = std::sin(m_seed + speed * static_cast<float>(Time::time()));
  // Computed from the fixed centre instead of added to the last position, so the figure cannot
  // drift and stays within sinMoveLength of it.
  transform()->SetPosition(m_worldInitPosition + transform()->up() * (sinMoveLength * wave));
}

// Undoes the nick placeholder that ShowPhoto may have set up, so the next player on this figure
// does not inherit the hidden pad, the middle text or the tint.
void ItemCrowd::OnDisable() {
  if (nickPad) nickPad->SetActive(true);
  if (middleText) middleText->gameObject()->SetActive(false);
  if (picture && picture->image) picture->image->color = Color::white();
}

// Counts code points, not bytes, so a character is never cut in half. With a limit of 5, "abcdefg"
// becomes "abcde..."; the dots come on top of the limit.
std::string ItemCrowd::BalloonText(const std::string& text, int maxTextCount) {
  const std::u32string chars = utf::ToUtf32(text);
  if (static_cast<int>(chars.size()) <= maxTextCount) return text;
  return utf::FromUtf32(chars.substr(0, static_cast<std::size_t>(std::max(0, maxTextCount)))) + "...";
}

// Keeps six code points: "Sunflower" becomes "Sunflo...".
std::string ItemCrowd::ShortNick(const std::string& nick) {
  const std::u32string chars = utf::ToUtf32(nick);
  return chars.size() > 6 ? utf::FromUtf32(chars.substr(0, 6)) + "..." : nick;
}

void ItemCrowd::SetPictureAlpha(float alpha) {
  if (!picture) return;
  SetAlpha(picture->image.get(), alpha);
  SetAlpha(picture->photo.get(), alpha);
}

// Playing emoticons are children of the figure. They go back to their pools before the figure
// changes player, or they would go on playing over the new one.
void ItemCrowd::ReturnEmoticons() {
  LobbyEmoticon* emoticons = LobbyEmoticon::Instance();
  if (!emoticons) return;
  for (LobbyEmoticonItem* item : gameObject()->GetComponentsInChildren<LobbyEmoticonItem>(true))
    emoticons->ReturnItem(item);
  for (LobbyEmoticonItemOld* item : gameObject()->GetComponentsInChildren<LobbyEmoticonItemOld>(true))
    emoticons->ReturnItemOld(item);
}

void ItemCrowd::ShowPhoto(const std::string& path) {
  // Each call takes a new number. A photo that arrives after the figure has moved on to another
  // player carries an old number and is ignored.
  const int shown = ++shown_;
  Ref<ItemCrowd> self(this);
  LobbyPhotos::Load(path, 0, false, [self, shown, path](std::shared_ptr<Texture> texture) {
    ItemCrowd* figure = self.get();
    if (!figure || figure->shown_ != shown || !figure->picture) return;
    ProfilePicture* pic = figure->picture.get();
    if (texture) {
      pic->ShowTexture(std::move(texture));
      figure->SetPictureAlpha(1);
      return;
    }
    // Outside the Main scene an empty path gives the default sprite, and any other path is loaded
    // a second time. If that fails too, the loading sprite from SetInfo stays.
    if (!InMainScene()) {
      if (path.empty()) {
        pic->ShowSprite(figure->defaultTex);
        return;
      }
      LobbyPhotos::Load(path, 0, true, [self, shown](std::shared_ptr<Texture> again) {
        ItemCrowd* f = self.get();
        if (f && f->shown_ == shown && again && f->picture) f->picture->ShowTexture(std::move(again));
      });
      return;
    }
    // In the Main scene a stock photo that did not load falls back to the default sprite. For any
    // other path the picture becomes a blank sprite tinted by nick, with the shortened nick in the
    // middle instead of on the pad.
    if (path.find(LobbyPhotos::kStockPhotoMark) != std::string::npos) {
      pic->ShowSprite(figure->defaultTex);
      return;
    }
    const std::string& nick = figure->_info ? figure->_info->nick : std::string();
    pic->ShowSprite(figure->profileNullTex, LobbyPhotos::NickColor(nick));
    if (figure->nickPad) figure->nickPad->SetActive(false);
    if (figure->middleText) {
      figure->middleText->gameObject()->SetActive(true);
      figure->middleText->text = ShortNick(nick);
    }
  });
}

// Puts a player on this figure and fades the picture in. The returned coroutine is empty if there
// is no entry or the figure could not start its fade.
Coroutine ItemCrowd::SetInfo(std::shared_ptr<CrowdInfo> entry, float time) {
  if (!entry) return {};
  ReturnEmoticons();
  _info = entry;
  // Marks the entry as fading in; the flags switch to enabled only when the fade has finished.
  entry->bPlaying = true;
  entry->bEnable = false;
  // An entry without user data is shown as a blank user.
  const st00_LOBBYUSER01 user = entry->_info.value_or(st00_LOBBYUSER01{});
  if (nick) nick->text = user.szNICK;
  defaultTex = LobbyPhotos::DefaultSprite(user.nSEX, user.szNICK);
  if (picture) picture->ShowSprite(loadingTex);
  SetPictureAlpha(1);
  // Comes after defaultTex and the loading sprite are set, because the load's callback may replace
  // the picture and may need defaultTex.
  ShowPhoto(user.stPHOTO.szPHOTO);
  if (vipFrame) VipInfo::SetVipImage(vipFrame.get(), user.stPHOTO.nVIPTYPE);
  // The object has to be active before the coroutine is started on it.
  gameObject()->SetActive(true);
  Coroutine fade = StartCoroutine(FadeIn(entry, time));
  if (!fade) {
    // The crowd's view is hidden: the figure shows at once.
    entry->bPlaying = false;
    entry->bEnable = true;
  }
  return fade;
}

// Holds its own reference to the entry, so the flags are set on the player this fade was started
// for.
Routine ItemCrowd::FadeIn(std::shared_ptr<CrowdInfo> entry, float time) {
  co_await Fade(0, 1, time, [this](float a) { SetPictureAlpha(a); });
  entry->bPlaying = false;
  entry->bEnable = true;
}

// Fades the figure out. With remove the entry is reset because the player has left; without it the
// entry keeps its data and is only marked as not shown, so the player can be brought back later.
Coroutine ItemCrowd::Out(float time, bool remove) {
  // Also ends a fade-in still running, which would otherwise pull the alpha the other way and mark
  // the entry enabled.
  StopAllCoroutines();
  balloon_ = {};
  Coroutine fade = StartCoroutine(FadeOut(time, remove));
  if (!fade) {
    // Hidden already: only the end state.
    if (chatBalloon) chatBalloon->gameObject()->SetActive(false);
    if (remove) Clear();
    else if (_info) _info->bEnable = _info->bPlaying = false;
    gameObject()->SetActive(false);
  }
  return fade;
}

Routine ItemCrowd::FadeOut(float time, bool remove) {
  co_await Fade(1, 0, time, [this](float a) { SetPictureAlpha(a); });
  // The end state from here on must match the one Out sets when no fade can run.
  if (chatBalloon) chatBalloon->gameObject()->SetActive(false);
  if (remove) {
    Clear();
  } else if (_info) {
    _info->bEnable = _info->bPlaying = false;
  }
  gameObject()->SetActive(false);
}

void ItemCrowd::Clear() {
  if (chatBalloon) chatBalloon->gameObject()->SetActive(false);
  gameObject()->SetActive(false);
  // Resets the shared entry but keeps the pointer to it, so whoever else holds the entry sees the
  // change.
  if (_info) _info->Reset();
  defaultTex.clear();
}

// A new line stops only the running balloon, so a fade in or out of the
// figure is never cut short.
void ItemCrowd::Chat(const std::string& text) {
  StopCoroutine(balloon_);
  balloon_ = {};
  // A hidden figure drops the line; a coroutine could not run on it.
  if (!gameObject()->activeInHierarchy()) return;
  balloon_ = StartCoroutine(Balloon(text));
}

// One line's life: 0.1 seconds to settle, one second fading in, waitViewTime on view, one second
// fading out.
Routine ItemCrowd::Balloon(std::string text) {
  if (!chatBalloon || !chatText) co_return;
  GameObject* balloon = chatBalloon->gameObject();
  // Made transparent before it is activated, so the old text does not flash up.
  SetAlphaWithChildren(balloon, 0);
  balloon->SetActive(true);
  chatText->text = BalloonText(text, maxTextCount);
  co_await WaitForSeconds{0.1f};
  if (!chatBalloon || !chatText) co_return;
  // Only the height follows the text, measured after the wait above; the width stays as built.
  if (auto* rect = balloon->GetComponent<RectTransform>())
    rect->SetSizeDelta({rect->sizeDelta().x, chatText->layout().height + balloonPad});
  co_await Fade(0, 1, 1, [balloon](float a) { SetAlphaWithChildren(balloon, a); });
  co_await WaitForSeconds{waitViewTime};
  co_await Fade(1, 0, 1, [balloon](float a) { SetAlphaWithChildren(balloon, a); });
  balloon->SetActive(false);
}

void ItemCrowd::OnFace() {
  if (_info && !_info->nick.empty()) MainReq::UserInfo(_info->nick);
}

// ---- Crowd ------------------------------------------------------------------------

void CrowManager::Awake() {
  // Counts the figures present at this moment. Build fills the list after adding the component and
  // therefore sets the count again.
  maxCrowdCount = static_cast<int>(m_crowdList.size());
}

// A figure is free if it has no entry or its entry is not enabled.
std::vector<ItemCrowd*> CrowManager::FreeFigures() const {
  std::vector<ItemCrowd*> free;
  for (const auto& ref : m_crowdList)
    if (ItemCrowd* f = ref.get(); f && !(f->_info && f->_info->GetEnable())) free.push_back(f);
  return free;
}

// Finds a figure by its entry's nick even if that entry is not enabled, so callers that need a
// visible figure check GetEnable themselves. A result always has an entry.
ItemCrowd* CrowManager::GetItemCrowd(const std::string& nick) const {
  for (const auto& ref : m_crowdList)
    if (ItemCrowd* f = ref.get(); f && f->_info && f->_info->nick == nick) return f;
  return nullptr;
}

Transform* CrowManager::FindTransform(const std::string& nick) const {
  ItemCrowd* figure = GetItemCrowd(nick);
  return figure && figure->_info->GetEnable() ? figure->transform() : nullptr;
}

// Picks a random free figure; with none free the player stays in the list, waiting.
Routine CrowManager::UserEnable(std::shared_ptr<CrowdInfo> entry) {
  const std::vector<ItemCrowd*> free = FreeFigures();
  if (free.empty()) co_return;
  ItemCrowd* figure = free[static_cast<std::size_t>(Random::Range(0, static_cast<int>(free.size())))];
  co_await figure->SetInfo(std::move(entry), enableTime);
}

void CrowManager::InitList(const R_00_REF_LOBBYUSERLIST01& list) {
  Clear();
  for (std::size_t i = 0; i < list.lUSERLIST.size(); ++i) {
    auto entry = std::make_shared<CrowdInfo>(list.lUSERLIST[i]);
    m_userList.push_back(entry);
    // With 8 figures and 12 users, the first 8 are given a figure and the other 4 only wait in
    // m_userList.
    if (static_cast<int>(i) < maxCrowdCount) StartCoroutine(UserEnable(entry));
  }
}

void CrowManager::UserIn(const st00_LOBBYUSER01& user) {
  if (!Active()) return;
  if (ItemCrowd* shown = GetItemCrowd(user.szNICK); shown && shown->_info->GetEnable()) return;
  auto entry = std::make_shared<CrowdInfo>(user);
  m_userList.push_back(entry);
  // Without a free figure the player waits until OutAndRefill or SwapCrowd picks the entry.
  if (!FreeFigures().empty()) StartCoroutine(UserEnable(entry));
}

void CrowManager::UserOut(const R_00_REF_LOBBYUSEROUT01& message) {
  if (!Active()) return;
  const auto it = std::find_if(m_userList.begin(), m_userList.end(),
                               [&](const auto& e) { return e->nick == message.szNICK; });
  if (it == m_userList.end()) return;
  // The copy keeps the entry alive after the erase, which invalidates the iterator. Erasing first
  // also keeps the refill from choosing the player who is leaving.
  const std::shared_ptr<CrowdInfo> entry = *it;
  m_userList.erase(it);
  for (const auto& ref : m_crowdList)
    if (ItemCrowd* f = ref.get(); f && f->_info == entry) {
      StartCoroutine(OutAndRefill(Ref<ItemCrowd>(f)));
      return;
    }
}

Routine CrowManager::OutAndRefill(Ref<ItemCrowd> figure) {
  if (figure) co_await figure->Out(enableTime, true);
  // Searched only after the fade, because the list may have changed meanwhile. The first entry in
  // list order that is not enabled gets the place.
  const auto next = std::find_if(m_userList.begin(), m_userList.end(), [](const auto& e) { return !e->GetEnable(); });
  if (next != m_userList.end() && (*next)->_info && !FreeFigures().empty()) co_await UserEnable(*next);
}

Routine CrowManager::Chat(R_00_REF_LOBBYCHAT01 message) {
  return ChatFrom(message.szNICK, message.szMESSAGE);
}

Routine CrowManager::Chat(R_00_REF_LOBBYCHAT02 message) {
  return ChatFrom(message.stUSER.szNICK, message.szMESSAGE);
}

// Takes its strings by value, since the routine may wait for a swap long after the message is
// gone.
Routine CrowManager::ChatFrom(std::string nick, std::string text) {
  Ref<CrowManager> self(this);
  text = WithoutTags(std::move(text));
  if (ItemCrowd* figure = GetItemCrowd(nick); figure && figure->_info->GetEnable()) {
    figure->Chat(text);
    co_return;
  }
  co_await SwapCrowd(nick);
  if (!self) co_return;
  // Looked up again, as the swap may have put the player on any figure. If there is still none,
  // the line is dropped.
  if (ItemCrowd* figure = GetItemCrowd(nick)) figure->Chat(text);
}

Routine CrowManager::SwapCrowd(std::string nick) {
  Ref<CrowManager> self(this);
  // One swap per nick at a time: a second call made during the first returns at once. Each later
  // exit with the manager still alive must erase the nick, or that player could never be swapped
  // in again.
  if (!m_changing.insert(nick).second) co_return;
  const auto it = std::find_if(m_userList.begin(), m_userList.end(), [&](const auto& e) { return e->nick == nick; });
  if (it == m_userList.end()) {
    m_changing.erase(nick);
    co_return;
  }
  const std::shared_ptr<CrowdInfo> entry = *it;
  if (!entry->GetEnable()) {
    if (!m_crowdList.empty()) {
      // Chosen from all figures, not just free ones. The player who is displaced stays in
      // m_userList and can come back.
      Ref<ItemCrowd> figure = m_crowdList[static_cast<std::size_t>(Random::Range(0, static_cast<int>(m_crowdList.size())))];
      if (figure) co_await figure->Out(enableTime, false);
      if (!self) co_return;
    }
    // The player may have left, or the crowd been cleared, meanwhile.
    if (std::find(m_userList.begin(), m_userList.end(), entry) != m_userList.end() && !entry->GetEnable())
      co_await UserEnable(entry);
    if (!self) co_return;
  }
  m_changing.erase(nick);
}

// Empties the list before the figures. A swap waiting on a fade then no longer finds its entry and
// does not show the player.
void CrowManager::Clear() {
  m_userList.clear();
  for (const auto& ref : m_crowdList)
    if (ItemCrowd* f = ref.get()) f->Clear();
}

// ---- Layout -----------------------------------------------------------------------

namespace {

ItemCrowd* BuildFigure(GameObject* parent, int index, Vector2 at) {
  GameObject* root = ui::Node("ItemCrowd" + std::to_string(index), parent, At(0, 0, at.x, at.y, 80, 80));
  auto* figure = root->AddComponent<ItemCrowd>();
  figure->loadingTex = LobbyPhotos::LoadingSprite();
  figure->picture = ProfilePicture::Build("Picture", root, {0.5f, 0.5f}, {0, 6}, {64, 64});
  // A clear tap area over the picture.
  Button* face = ui::ButtonNode("Face", figure->picture->gameObject(), Fill(), "");
  // Clear but still tappable; the tap asks for the player's information through OnFace.
  face->targetGraphic->color = Color::clear();
  face->onClick.Add([figure] { figure->OnFace(); });
  figure->middleText = ui::TextNode("MiddleText", figure->picture->gameObject(), Fill(), 16);
  figure->middleText->gameObject()->SetActive(false);
  figure->vipFrame = VipInfo::BuildFrame(figure->picture->gameObject(), 80);
  Image* pad = ui::ImageNode("NickPad", root, At(0.5f, 0, 0, 8, 86, 22), "crowd_nick_pad");
  // Pad and balloon are decoration and must not take taps meant for the face.
  pad->raycastTarget = false;
  figure->nickPad = pad->gameObject();
  figure->nick = ui::TextNode("Nick", pad->gameObject(), Fill(), 14);
  figure->chatBalloon = ui::ImageNode("ChatBalloon", root, At(0.5f, 1, 0, 40, 170, 60), "bg_crowd_balloon");
  figure->chatBalloon->raycastTarget = false;
  figure->chatText = ui::TextNode("ChatText", figure->chatBalloon->gameObject(), At(0.5f, 0.5f, 0, 0, 150, 40), 16,
                                  Color::black());
  // Long lines wrap and grow in height, which Balloon reads to size the background.
  figure->chatText->horizontalOverflow = HorizontalWrapMode::Wrap;
  figure->chatBalloon->gameObject()->SetActive(false);
  // Stays hidden until SetInfo gives it a player.
  root->SetActive(false);
  return figure;
}

}  // namespace

CrowManager* CrowManager::Build(GameObject* lobby) {
  GameObject* root = ui::Node("Crowd", lobby, At(0, 0, 850, 90, 420, 170));
  auto* crowd = root->AddComponent<CrowManager>();
  // Two staggered rows of four figures.
  constexpr int kRows = 2, kPerRow = 4;
  for (int row = 0; row < kRows; ++row)
    for (int col = 0; col < kPerRow; ++col) {
      // Row 0 is the upper row. Row 1 lies defaultYDis lower and is shifted right by half a step,
      // so its column 2 is figure 6 at x = 40 + 2.5 x defaultXDis, y = 48.
      const Vector2 at{40 + crowd->defaultXDis * static_cast<float>(col) + (row % 2 == 1 ? crowd->defaultXDis / 2 : 0),
                       48 + crowd->defaultYDis * static_cast<float>(kRows - 1 - row)};
      crowd->m_crowdList.emplace_back(BuildFigure(root, row * kPerRow + col, at));
    }
  crowd->maxCrowdCount = static_cast<int>(crowd->m_crowdList.size());
  return crowd;
}
