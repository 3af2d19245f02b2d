/*
 * Fills and animates the snail popup's side panels and runs its sound. Server messages come in as
 * whole lists through the Init-style methods, and single rounds or bets are added later through
 * the Push and Add methods, which in the history panels skip a round already held. Winners and bet
 * positions travel as colour codes 3, 4 and 5 and become pictures through one shared lookup. The
 * order of a list matters: the mini strip's images run oldest to newest while its round numbers
 * run newest first, and the history panel keeps its oldest round at the front. Stored preferences
 * carry the sound switch, the open tab and the last drawn round between openings.
 */
#include "minigames/snail/SnailPanels.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "core/Config.h"
#include "core/DBManager.h"
#include "core/NumberUtil.h"
#include "minigames/MiniGameShared.h"
#include "minigames/snail/SnailGame.h"
#include "minigames/snail/SnailMainPad.h"
#include "platform/services/Prefs.h"
#include "shell/scene/ShellLinks.h"
#include "shell/sound/Sound.h"
#include "shell/tween/CC.h"
#include "shell/ui/UGUIUtil.h"
#include "platform/ui/ScrollRect.h"

using platform::Vector3;

namespace {
std::string N0(std::int64_t v) { return NumberUtil::ToNumberString(v); }
// Turns a colour code into its picture name: 3, 4 and 5 give index 0, 1 and 2, so code 4 gives the
// second entry. Any other code returns the static string, which outlives the call and keeps the
// returned reference valid.
const std::string& SpriteOf(const std::array<std::string, 3>& sprites, std::int32_t pos) {
  static const std::string none;
  const int i = pos - 3;
  return i >= 0 && i < 3 ? sprites[static_cast<std::size_t>(i)] : none;
}
}  // namespace

// ---- SnailSoundManager ------------------------------------------------------------

void SnailSoundManager::Start() {
  // OnDisable checks this flag. Without it, an object disabled before it ever started would set
  // the lobby music from a value that was never read.
  started_ = true;
  isPlaying = platform::Prefs::GetInt("SnailSound", 1) == 1;
  if (onButton) onButton->SetActive(isPlaying);
  if (offButton) offButton->SetActive(!isPlaying);
  FadeBoth();
  if (Sound* s = Sound::Instance()) {
    // The lobby switch is saved before the music is muted, so OnDisable can put back what the
    // player had.
    lobbyMusic_ = s->bBgm;
    s->BGMSet(false);
  }
}

// Brings both players to the level of the current switch, 0.5 when on and 0 when off. Running
// fades are stopped first, otherwise an old and a new fade would both write the volume of the same
// source.
void SnailSoundManager::FadeBoth() {
  const float to = isPlaying ? 0.5f : 0.0f;
  StopCoroutine(bgmFade_);
  StopCoroutine(moveFade_);
  bgmFade_ = StartCoroutine(Fade(bgmSource, to, volTweenTime));
  moveFade_ = StartCoroutine(Fade(moveSource, to, volTweenTime));
}

void SnailSoundManager::OnOff(bool on) {
  platform::Prefs::SetInt("SnailSound", on ? 1 : 0);
  isPlaying = on;
  if (onButton) onButton->SetActive(on);
  if (offButton) offButton->SetActive(!on);
  FadeBoth();
  // The popup's switch mutes the app's effects and voices while it is open,
  // without rewriting the app's stored effect setting.
  MiniGameSound::SwitchEffects(on);
}

// Swaps the music between the waiting clip (true) and the race clip (false). A running fade is
// stopped so it cannot overwrite the volume set here. With the switch off the clip still plays at
// volume 0, so turning the sound on later only needs a fade.
void SnailSoundManager::SetWait(bool b) {
  if (!bgmSource) return;
  bgmSource->Stop();
  StopCoroutine(bgmFade_);
  bgmSource->volume = isPlaying ? 0.5f : 0.0f;
  bgmClip = b ? waitBgmSound : bgmSound;
  bgmSource->clip = platform::AudioClip::Load(bgmClip);
  bgmSource->Play();
}

void SnailSoundManager::SetBgmVolume(float volume, float time) {
  // With the switch off the request is ignored, since a fade to a positive volume would make the
  // muted music audible.
  if (!isPlaying) return;
  StopCoroutine(bgmFade_);
  bgmFade_ = StartCoroutine(Fade(bgmSource, volume, time));
}

// Plays regardless of the switch. The volume kept by FadeBoth decides whether it is heard, so
// switching on in mid-race brings the sound in.
void SnailSoundManager::SetMoveSound(bool b) {
  if (!moveSource) return;
  if (b) moveSource->Play();
  else moveSource->Stop();
}

void SnailSoundManager::EffPlay(const std::string& id, float vol) {
  if (!isPlaying) return;
  if (Sound* s = Sound::Instance()) s->EffPlay(id, vol);
}

void SnailSoundManager::OnDisable() {
  if (!started_) return;
  if (moveSource) moveSource->Stop();
  MiniGameSound::RestoreEffects();
  if (Sound* s = Sound::Instance()) s->BGMSet(lobbyMusic_);
}

platform::Routine SnailSoundManager::Fade(platform::Ref<platform::AudioSource> source, float to, float seconds) {
  return MiniGameSound::Fade(std::move(source), to, seconds);
}

// ---- SnailToggleBtn ---------------------------------------------------------------

void SnailToggleBtn::OnClick(bool bSound) {
  // Plays the click sound only for a real tap; Set passes false.
  if (bSound && pad) pad->Effect("Click");
  // The state and the picture change before the events fire, so listeners see the new state.
  // onClickEvent comes last, after the on or off event.
  bOn = !bOn;
  if (image) image->sprite = bOn ? onSprite : offSprite;
  if (bOn) onEvent.Invoke();
  else offEvent.Invoke();
  onClickEvent.Invoke();
}

void SnailToggleBtn::Set(bool b) {
  // Stores the opposite so that the flip in OnClick lands on b. The events therefore fire even
  // when nothing changes: Set(true) on a toggle already on stores false, flips back to true and
  // invokes onEvent again.
  bOn = !b;
  OnClick(false);
}

// ---- SnailMiniHistory -------------------------------------------------------------

void SnailMiniHistory::RecordPositions() {
  // The slot positions are taken once, before an animation has moved an image. Reading them again
  // in mid-move would store places between slots. Init and MoveRoutine call this too, because they
  // may run before Start.
  if (!positionList.empty()) return;
  for (auto& s : snailList) positionList.push_back(s ? s->transform()->localPosition() : Vector3{});
}

void SnailMiniHistory::Start() { RecordPositions(); }

void SnailMiniHistory::Init(const R_00_SR_HISTORY& rec) {
  RecordPositions();
  // The message holds the rounds oldest first: the strip reads them newest first.
  std::vector<st00_SR_HISTORY> rounds(rec.lHISTORYS.rbegin(), rec.lHISTORYS.rend());
  // Only as many of the newest rounds as there are slots are drawn. They are picked newest first
  // and then reversed, because Initialize expects the oldest first: with two slots and winners 3,
  // 4, 5 in the message, the picks are 5, 4 and the strip gets 4, 5.
  const std::size_t n = std::min(snailList.size(), rounds.size());
  std::vector<std::int32_t> winners;
  for (std::size_t i = 0; i < n; ++i) winners.push_back(rounds[i].nWINNER);
  std::reverse(winners.begin(), winners.end());
  // The round numbers stay newest first, so Push can compare a new round with the front entry.
  _info.clear();
  for (const auto& r : rounds) _info.push_back(r.stGAME_IDX);
  Initialize(winners);
}

void SnailMiniHistory::Initialize(const std::vector<std::int32_t>& winners) {
  // A short history fills the newest slots and leaves the older ones empty.
  const std::size_t slots = snailList.size();
  // The number of old slots left empty. With 16 slots and 10 winners skip is 6: slots 0 to 5 are
  // hidden and slot 6 takes winner 0, up to slot 15 with winner 9.
  const std::size_t skip = slots > winners.size() ? slots - winners.size() : 0;
  for (std::size_t i = 0; i < slots; ++i) {
    if (!snailList[i]) continue;
    const bool filled = i >= skip;
    snailList[i]->gameObject()->SetActive(filled);
    if (filled) snailList[i]->sprite = SpriteOf(snailSprites, winners[i - skip]);
  }
  // The last slot is the newest round, and it alone gets the big picture here.
  if (!bigSnailList.empty() && bigSnailList.back() && !winners.empty())
    bigSnailList.back()->sprite = SpriteOf(bigSnailSprites, winners.back());
}

void SnailMiniHistory::TestInit() {
  Initialize({3, 5, 3, 4, 4, 4, 5, 5, 3, 3, 4, 5, 4, 3, 5, 3});
}

void SnailMiniHistory::Push(const st00_SR_HISTORY& result) {
  // With nothing known yet, a pushed round is taken as the first.
  if (!_info.empty() && _info.front().ToInt64() >= result.stGAME_IDX.ToInt64()) return;
  // A round without a winner is refused before _info changes, so the same round can still be
  // pushed once its winner is known.
  if (result.nWINNER == 0 || snailList.empty()) return;
  // A full list gives up its oldest number to make room: 16 entries become 15 and then 16 again.
  if (!_info.empty() && _info.size() >= snailList.size()) _info.pop_back();
  _info.insert(_info.begin(), result.stGAME_IDX);
  StartCoroutine(MoveRoutine(result.nWINNER));
}

// Moves the strip on by one round. The oldest image drops out, the others slide one slot towards
// the old end, and the dropped image is reused for the new winner in the last slot. The lists are
// then rotated so that index and slot agree again for the next round.
platform::Routine SnailMiniHistory::MoveRoutine(std::int32_t winner) {
  RecordPositions();
  const std::size_t n = snailList.size();
  // Each image is sent to an entry of positionList, so both lists must have the same length for
  // the indexing below.
  if (n == 0 || positionList.size() != n) co_return;
  if (platform::Image* first = snailList[0].get()) {
    CC::AlphaTween(first, 0, TimeContainer(moveDownTime), true);
    CC::MoveLocal(first, Vector3{positionList[0].x, moveDownYPos, 0}, TimeContainer(moveDownTime));
  }
  // Image i slides to the place of image i - 1. The starts are staggered by moveDelayTime, so the
  // shift runs along the strip as a wave: 16 slots at 0.05 give 15 waits, 0.75 seconds in all.
  for (std::size_t i = 1; i < n; ++i) {
    if (platform::Image* slot = snailList[i].get()) {
      CC::MoveLocal(slot, positionList[i - 1], TimeContainer(moveTime));
      if (i == n - 1) {
        // The previous newest becomes a plain slot.
        if (i < bigSnailList.size() && bigSnailList[i]) bigSnailList[i]->gameObject()->SetActive(false);
        CC::AlphaTween(slot, 1, TimeContainer(moveTime));
        if (i < whiteSnailList.size() && whiteSnailList[i]) {
          CC::AlphaTween(whiteSnailList[i].get(), 0, TimeContainer(moveTime), true);
          CC::Scale(whiteSnailList[i].get(), whiteSnailSmallScale, TimeContainer(moveTime));
        }
      }
    }
    co_await platform::WaitForSeconds{moveDelayTime};
  }
  // Longer than the default moveTime of 0.2, so the last slide has landed before the new image
  // appears in the slot it left.
  co_await platform::WaitForSeconds{0.5f};
  if (platform::Image* first = snailList[0].get()) {
    // The reused image was faded out and moved down, and may have been hidden by a short history,
    // so its activity, picture, alpha and position are all set anew.
    first->gameObject()->SetActive(true);
    first->sprite = SpriteOf(snailSprites, winner);
    first->SetAlpha(1);
    first->transform()->SetLocalPosition(positionList[n - 1]);
  }
  if (!bigSnailList.empty() && bigSnailList[0]) {
    bigSnailList[0]->sprite = SpriteOf(bigSnailSprites, winner);
    bigSnailList[0]->gameObject()->SetActive(true);
  }
  if (!whiteSnailList.empty() && whiteSnailList[0]) {
    CC::AlphaTween(whiteSnailList[0].get(), 1, TimeContainer(moveTime), true);
    CC::Scale(whiteSnailList[0].get(), whiteSnailBigScale, whiteSnailDefaultScale, TimeContainer(moveTime));
  }
  // Rotates by one, so {a, b, c} becomes {b, c, a} and the reused image is last, as the newest.
  // positionList stays as it is, because the places belong to the slots and not to the images.
  for (auto* list : {&snailList, &whiteSnailList, &bigSnailList})
    if (!list->empty()) std::rotate(list->begin(), list->begin() + 1, list->end());
}

// ---- SnailHistory -----------------------------------------------------------------

st00_SR_HISTORY SnailHistoryRound(std::int64_t gameNumber, std::int32_t red, std::int32_t blue, std::int32_t yellow) {
  st00_SR_HISTORY round;
  round.stGAME_IDX = st00_INT64::FromInt64(gameNumber);
  std::array<std::int32_t, 3> ranks{red, blue, yellow};
  std::array<std::int32_t, 3> sorted = ranks;
  std::sort(sorted.begin(), sorted.end());
  // Gives the colour code of a place, 3 plus its index in red, blue, yellow order. With red 2,
  // blue 1 and yellow 3 the sorted places are 1, 2, 3, so the winner is 4, the second 3 and the
  // third 5.
  auto position = [&](std::int32_t r) {
    return 3 + static_cast<std::int32_t>(std::find(ranks.begin(), ranks.end(), r) - ranks.begin());
  };
  round.nWINNER = position(sorted[0]);
  round.nSECOND = position(sorted[1]);
  round.nTHIRD = position(sorted[2]);
  return round;
}

void SnailHistory::Start() {
  // Restores the tab last used, 1 being the total tab and also the default. Set fires the toggles'
  // events, so their listeners run at start as well.
  const bool totalTab = platform::Prefs::GetInt("SnailHistoryTab", 1) == 1;
  if (totalBtn) totalBtn->Set(totalTab);
  if (listBtn) listBtn->Set(!totalTab);
}

void SnailHistory::Init(const R_00_SR_HISTORY& rec) {
  history.assign(rec.lHISTORYS.begin(), rec.lHISTORYS.end());
  if (rateTexts[0]) rateTexts[0]->text = std::to_string(rec.nRED_PER) + "%";
  if (rateTexts[1]) rateTexts[1]->text = std::to_string(rec.nBLUE_PER) + "%";
  if (rateTexts[2]) rateTexts[2]->text = std::to_string(rec.nYELLOW_PER) + "%";
  // Passing false keeps the percentages sent by the server, which counting the grid would
  // otherwise overwrite.
  UpdateView(false);
}

void SnailHistory::Push(const Snail::SnailResultData& d) {
  Push(d.gameNumber, d.redSnailRank, d.blueSnailRank, d.yellowSnailRank);
}

void SnailHistory::Push(std::int64_t gameNumber, std::int32_t red, std::int32_t blue, std::int32_t yellow) {
  // A place of 0 means the round has no full result yet, and it is not entered.
  if (red == 0 || blue == 0 || yellow == 0) return;
  // The back holds the newest round, so a repeated or older number is ignored and the queue stays
  // in rising order.
  if (!history.empty() && history.back().stGAME_IDX.ToInt64() >= gameNumber) return;
  // With nothing queued, the pushed round is the first; a full grid drops its oldest.
  if (!history.empty() && history.size() >= itemList.size()) history.pop_front();
  history.push_back(SnailHistoryRound(gameNumber, red, blue, yellow));
  UpdateView(true);
}

// The picture name is taken by value because the routine goes on after its caller's reference is
// gone. The image is checked again after the wait, as it may have been destroyed meanwhile.
platform::Routine SnailHistory::SetLater(platform::Ref<platform::Image> item, std::string sprite, float seconds) {
  co_await platform::WaitForSeconds{seconds};
  if (item) item->sprite = sprite;
}

void SnailHistory::UpdateView(bool bSetRate) {
  std::vector<st00_SR_HISTORY> newest(history.rbegin(), history.rend());
  const std::int32_t number = newest.empty() ? 0 : static_cast<std::int32_t>(newest.front().stGAME_IDX.ToInt64());
  // The change is animated only while the panel is visible and the newest round differs from the
  // last one drawn. That number is kept in the preferences, so reopening the panel on the same
  // round draws it at once.
  const bool animate = gameObject()->activeInHierarchy() && number != platform::Prefs::GetInt("SnailLastHistoryGameNumber");
  if (!bUpdated) {
    // Before the first drawing, cell k + 1 takes the winner of round k, so the cells have pictures
    // while the delayed changes are pending. The loop below then gives cell k its own round k.
    for (std::size_t k = 0; k + 1 < itemList.size() && k < newest.size(); ++k)
      if (itemList[k + 1]) itemList[k + 1]->sprite = SpriteOf(snailSprites, newest[k].nWINNER);
    bUpdated = true;
  }
  std::array<int, 3> wins{};
  for (std::size_t i = 0; i < itemList.size(); ++i) {
    // A history shorter than the grid fills what it can.
    if (i >= newest.size() || !itemList[i]) continue;
    const std::int32_t w = newest[i].nWINNER;
    // Only known colour codes are counted, which also keeps the index within the three counters.
    if (w >= 3 && w <= 5) ++wins[static_cast<std::size_t>(w - 3)];
    const std::string& sprite = SpriteOf(snailSprites, w);
    if (animate) {
      // The expression equals row plus column in a grid ten cells wide, so the update sweeps
      // diagonally. Cell 23 gives 23 - 18 = 5, which at 0.01 per step is a delay of 0.05 seconds.
      const float delay = updateTickTime * static_cast<float>(i - 9 * (i / 10));
      StartCoroutine(SetLater(itemList[i], sprite, delay));
    } else {
      itemList[i]->sprite = sprite;
    }
  }
  if (bSetRate)
    for (std::size_t c = 0; c < 3; ++c)
      if (rateTexts[c]) rateTexts[c]->text = std::to_string(wins[c]) + "%";
  // Written after animate was worked out; stored earlier, the number would equal itself and
  // nothing would animate.
  platform::Prefs::SetInt("SnailLastHistoryGameNumber", number);
}

void SnailHistory::OnTotalBtn() { platform::Prefs::SetInt("SnailHistoryTab", 1); }

void SnailHistory::OnListBtn() {
  platform::Prefs::SetInt("SnailHistoryTab", 2);
  // The player's own results are asked for each time the list tab is chosen, and the marks for new
  // results are cleared with it.
  SnailReq::BetResultHistory();
  SetNew(false);
}

void SnailHistory::SetNew(bool b) {
  for (auto& n : news)
    if (n) n->SetActive(b);
}

// ---- own bet results ----------------------------------------------------------------

void SnailBetHistoryItem::UpdateContent(const st00_BET_RESULT_HIS& entry) {
  const std::int64_t amount = entry.stRESULT_MONEY.ToInt64();
  if (gameIdx) gameIdx->text = "#" + std::to_string(entry.stGAME_IDX.ToInt64());
  if (time) time->text = entry.szDATE;
  if (gold) {
    // Only a gain needs a sign added; a loss is passed to N0 as a negative number.
    if (amount > 0) {
      gold->text = "+" + N0(amount);
      gold->color = plusColor;
    } else if (amount < 0) {
      gold->text = N0(amount);
      gold->color = minusColor;
    } else {
      gold->text = "0";
      gold->color = platform::Color::white();
    }
  }
  if (betPos) betPos->sprite = SpriteOf(snailSprites, entry.nWINTYPE);
}

void SnailBetHistoryController::OnMyHistory(const R_00_MINI_BET_RESULT_HIS& rec) {
  // Works on a copy, because the newest entry may have to be taken out before the cells are set.
  std::vector<st00_BET_RESULT_HIS> list = rec.lHIS;
  // The running round's result stays hidden until its race has been shown.
  if (!list.empty() && pad && list.front().stGAME_IDX.ToInt64() == pad->gameNumber &&
      static_cast<int>(pad->step) <= 10)
    list.erase(list.begin());
  // Asked before the list is moved into the cells, since a moved-from list no longer tells whether
  // there were entries.
  if (nolist) nolist->SetActive(list.empty());
  SetCellData(std::move(list));
}

void SnailBetHistoryController::AddHistory(const R_00_SR_RESULT_MONEY& rec) {
  // The result message is entered under the pad's current round number, or 0 without a pad. A
  // round already listed is left alone, so a result that also came with the history is not shown
  // twice.
  const std::int64_t round = pad ? pad->gameNumber : 0;
  for (const auto& e : CellData())
    if (e.stGAME_IDX.ToInt64() == round) return;
  platform::Prefs::SetString("SnailLastBetGame", "");
  const std::int64_t money = rec.stRESULTMONEY.ToInt64();
  // The message's amount gets its sign from nWINLOSE: 1 keeps it, 2 negates it and anything else
  // gives 0. So 5000 with 2 is listed as -5000.
  const std::int64_t amount = rec.nWINLOSE == 1 ? money : rec.nWINLOSE == 2 ? -money : 0;
  // Reads two digits at an offset, giving 0 when the text is too short or holds something else, so
  // std::stoi is never handed text it would throw on. "12:34:56" read at 0, 3 and 6 gives 12, 34
  // and 56.
  auto part = [&](std::size_t at) {
    if (rec.szTIME.size() < at + 2) return 0;
    const std::string two = rec.szTIME.substr(at, 2);
    return std::isdigit(static_cast<unsigned char>(two[0])) && std::isdigit(static_cast<unsigned char>(two[1]))
               ? std::stoi(two)
               : 0;
  };
  char date[16];
  std::snprintf(date, sizeof date, "%02d:%02d:%02d", part(0), part(3), part(6));
  if (nolist) nolist->SetActive(false);
  st00_BET_RESULT_HIS entry;
  entry.stGAME_IDX = st00_INT64::FromInt64(round);
  entry.szDATE = date;
  entry.nWINTYPE = pad ? pad->curWinner : 0;
  entry.stRESULT_MONEY = st00_INT64::FromInt64(amount);
  // The new entry goes in front, followed by the old cells, which keeps the list newest first.
  std::vector<st00_BET_RESULT_HIS> list;
  list.push_back(entry);
  list.insert(list.end(), CellData().begin(), CellData().end());
  SetCellData(std::move(list));
  ReloadData(false);
}

// ---- bet list -------------------------------------------------------------------------

void SnailBetItem::UpdateContent(const SnailBetListItemInfo& entry) {
  _info = entry;
  if (myPad) myPad->SetActive(entry.isMe);
  if (snail) snail->sprite = SpriteOf(snailSprites, entry.betPos);
  if (time) time->text = entry.time;
  if (nick) nick->text = entry.nick;
  if (gold) gold->text = N0(entry.gold);
}

SnailBetListItemInfo SnailBetListController::Entry(const st00_SR_BET& bet, bool withOrder) const {
  SnailBetListItemInfo e;
  e.gold = bet.stBETMONEY.ToInt64();
  // The method is const but the item stores a plain pointer, hence the cast.
  e.parent = const_cast<SnailBetListController*>(this);
  e.time = bet.szBETTIME;
  e.nick = bet.szNICK;
  e.betPos = bet.nBETPOS;
  e.order = withOrder ? bet.nORDER : 0;
  // The player's own bets are recognised by nick, and without a pad no bet is marked.
  e.isMe = pad && bet.szNICK == pad->nick;
  return e;
}

void SnailBetListController::ScrollToEnd() {
  // Vertical position 0 is the bottom of the list, where the latest bets are appended.
  if (auto* scroll = gameObject()->GetComponent<platform::ScrollRect>()) scroll->SetVerticalNormalizedPosition(0);
}

void SnailBetListController::Initialize(const R_00_SR_BETLIST& rec) {
  std::vector<SnailBetListItemInfo> list;
  for (const st00_SR_BET& b : rec.lLIST) list.push_back(Entry(b, true));
  SetCellData(std::move(list));
  ScrollToEnd();
  ReloadData(false);
}

void SnailBetListController::AddBetting(const R_00_SR_OTHERBET& rec) {
  for (const st00_SR_BET& b : rec.lBET) MutableCellData().push_back(Entry(b, false));
  ReloadData(false);
  // New bets pull the view down only until the player touches the list. OnPointerDown sets
  // isControl, and it holds until Clear.
  if (!isControl) ScrollToEnd();
}

void SnailBetListController::Clear() {
  MutableCellData().clear();
  isControl = false;
  ReloadData(true);
}

void SnailBetListController::OnClose() {
  // Closes through the toggle, so its picture and its off event follow just as with a tap.
  if (pad && pad->betListBtn) pad->betListBtn->Set(false);
}

void SnailBetListController::TestAddBetting(const std::string& nick, std::int64_t money) {
  SnailBetListItemInfo e;
  e.gold = money;
  e.parent = this;
  e.time = "12:34:56";
  e.nick = nick;
  e.betPos = 3;
  e.isMe = true;
  // The test bet is only stored here; TestReload makes the list show it.
  MutableCellData().push_back(e);
}

// ---- ranking ---------------------------------------------------------------------------

void SnailRanking::Init(const R_00_SR_RANK& rec) {
  // All rows are emptied first, so rows beyond the end of a shorter ranking do not keep the
  // previous names and gold.
  for (auto& row : rankingItems) {
    if (!row) continue;
    if (row->profile) row->profile->sprite = row->defaultTex;
    if (row->photo) row->photo->gameObject()->SetActive(false);
    if (row->noDataText) row->noDataText->SetActive(true);
    if (row->nicknameText) row->nicknameText->text.clear();
    if (row->goldText) row->goldText->text.clear();
  }
  const std::size_t n = std::min(rec.lRANKS.size(), rankingItems.size());
  for (std::size_t i = 0; i < n; ++i) {
    SnailRankingItem* row = rankingItems[i].get();
    if (!row) continue;
    const st00_SR_RANK& r = rec.lRANKS[i];
    if (!r.szNICK.empty()) {
      if (row->profile) {
        if (DBManager* db = DBManager::Instance()) row->profile->sprite = db->GetDefaultSprite(0, r.szNICK);
        platform::Ref<platform::RawImage> photo = row->photo;
        // The photo stays hidden until its picture arrives, and the default avatar set above shows
        // in the meantime. The callback holds its own reference to the image, since the load can
        // end after this method has returned.
        if (photo) photo->gameObject()->SetActive(false);
        if (photo && ShellLinks::LoadProfilePhoto)
          ShellLinks::LoadProfilePhoto(r.szPHOTO, [photo](std::shared_ptr<platform::Texture> picture) {
            // A failed photo keeps the nick's default avatar.
            if (!photo || !picture) return;
            photo->texture = std::move(picture);
            photo->gameObject()->SetActive(true);
          });
      }
      if (row->noDataText) row->noDataText->SetActive(false);
    } else {
      if (row->profile) row->profile->sprite = row->defaultTex;
      if (row->noDataText) row->noDataText->SetActive(true);
    }
    if (row->nicknameText) row->nicknameText->text = r.szNICK;
    if (row->goldText) row->goldText->text = N0(r.stBETMONEY.ToInt64());
  }
}
