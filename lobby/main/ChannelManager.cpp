/*
 * Turns the server's play set into the lobby's selectors and ante buttons, and turns taps into
 * requests. SetGamePlaySetInfo stores the set, settles the two selected positions, fills the
 * buttons and asks for the occupancy figures; each selector step shows the new choice and asks
 * again. SetCCU hands the figures to the entries, and each entry waits until its bar is visible
 * before moving it. The selected positions and the stored set are shared state, read again for
 * every request, so they must be set before a request is sent.
 */
#include "lobby/main/ChannelManager.h"

#include <algorithm>

#include "core/NumberUtil.h"
#include "core/RichUtil.h"
#include "core/TimeContainer.h"
#include "core/cGlobalInfos.h"
#include "lobby/LobbyReq.h"
#include "shell/text/StringTables.h"
#include "shell/tween/CC.h"

using namespace platform;

// ---- ItemGameEntyButton_New -------------------------------------------------

void ItemGameEntyButton_New::Clear() {
  // The -1 makes the next OnEnable clear this entry again, and ClickEnty finds no ante for it.
  anteIndex = -1;
  if (Button* b = button.get()) b->SetInteractable(false);
  for (auto& o : objList)
    if (o) o->SetActive(false);
  if (GameObject* back = objBack.get()) back->SetActive(true);
  if (GameObject* mark = recommendObj.get()) mark->SetActive(false);
}

// Reverses what Clear hid. A disabled entry still shows its amount, in disableColor and without
// reacting to taps. The caller sets anteIndex itself.
void ItemGameEntyButton_New::SetInfo(const std::string& ente, const std::string&, bool bRecommend, bool bEnable) {
  for (auto& o : objList)
    if (o) o->SetActive(true);
  if (GameObject* back = objBack.get()) back->SetActive(false);
  if (Text* label = lbEnte.get()) {
    label->text = ente;
    label->color = bEnable ? enableColor : disableColor;
  }
  if (GameObject* mark = recommendObj.get()) mark->SetActive(bRecommend);
  if (Button* b = button.get()) {
    b->gameObject()->SetActive(true);
    b->SetInteractable(bEnable);
  }
}

void ItemGameEntyButton_New::SetCCU(float ccuPercent) {
  // Hosted by the lobby's manager, which stays active while this button may be hidden.
  Behaviour* host = ChannelManager_New::Instance();
  // The entry runs the wait itself when the manager is absent or inactive. If neither is active,
  // the new value is dropped and curccu stays as it was.
  if (!host || !host->isActiveAndEnabled()) host = this;
  if (!host->isActiveAndEnabled()) return;
  // Ends an earlier wait on this host, so a bar hidden through several updates moves to the newest
  // value instead of playing each one.
  host->StopCoroutine(barWait_);
  barWait_ = host->StartCoroutine(MoveBar(std::clamp(ccuPercent, 0.0f, 1.0f)));
}

Routine ItemGameEntyButton_New::MoveBar(float target) {
  // The manager may run this routine after the entry is destroyed, so the entry is reached through
  // a Ref. A lost entry counts as shown, which ends the wait and lets the check below leave.
  Ref<ItemGameEntyButton_New> self(this);
  auto shown = [self] {
    ItemGameEntyButton_New* b = self.get();
    return !b || (b->ccu && b->ccu->gameObject()->activeInHierarchy());
  };
  // A named wait: GCC 12 destroys a temporary awaited in place twice.
  WaitUntil untilShown{shown};
  co_await untilShown;
  ItemGameEntyButton_New* b = self.get();
  if (!b || !b->ccu) co_return;
  Image* bar = b->ccu.get();
  bar->StopAllCoroutines();
  b->barTween_ = CC::FillTween(bar, b->curccu, target, TimeContainer(b->fillTime));
  // Stored when the tween starts, not when it ends: the next move begins from this target.
  b->curccu = target;
}

// ---- ChannelManager_New -----------------------------------------------------

namespace {

template <class E>
int FirstCurrent(const std::vector<E>& list) {
  // An unmarked or empty list gives 0. For an empty list PlaySetEntry then answers null, so
  // callers still have to test the result.
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].nCURRENTSET == 1) return static_cast<int>(i);
  return 0;
}

bool IsZero(const st00_GPSANTE01& ante) { return ante.nANTEMONEY_H == 0 && ante.nANTEMONEY_L == 0; }

}  // namespace

const st00_GPSPLAYER01* ChannelManager_New::SelectedPlayer() const {
  return _info ? PlaySetEntry(_info->lPLAYERLIST, currentPlayerSettingIdx) : nullptr;
}

const st00_GPSOPTION01* ChannelManager_New::SelectedOption() const {
  return _info ? PlaySetEntry(_info->lOPTIONLIST, currentOptionSettingIdx) : nullptr;
}

void ChannelManager_New::Clear() {
  for (auto& e : entyList)
    if (e) e->Clear();
}

void ChannelManager_New::ShowSelection() {
  const st00_GPSOPTION01* option = SelectedOption();
  const st00_GPSPLAYER01* player = SelectedPlayer();
  const std::string optionName = option ? RichUtil::ConvertBBCodeToHTML(option->szFILTERNAME) : std::string();
  const std::string playerName = player ? RichUtil::ConvertBBCodeToHTML(player->szFILTERNAME) : std::string();
  if (Text* t = optionSelectorText.get()) t->text = optionName;
  if (RichTextLabel* t = optionSelectorTMP.get()) t->text = optionName;
  if (Text* t = playerSelectorText.get()) t->text = playerName;
  if (RichTextLabel* t = playerSelectorTMP.get()) t->text = playerName;
}

void ChannelManager_New::SendCCUInfo() {
  const st00_GPSOPTION01* option = SelectedOption();
  const st00_GPSPLAYER01* player = SelectedPlayer();
  LobbyReq::CCUInfo(option ? option->nOPTIONIDX : 0, player ? player->nCOUNT : 0);
}

void ChannelManager_New::SetGamePlaySetInfo(const R_00_REF_GAMEPLAYSET01& info) {
  // SelectedPlayer and SelectedOption return pointers into this copy. Replacing it can leave older
  // pointers dangling, so fetch them again after each play set.
  _info = std::make_shared<R_00_REF_GAMEPLAYSET01>(info);
  // -1 means nothing has been chosen yet. Later play sets keep the player's choice by position and
  // ignore the server's mark.
  if (currentPlayerSettingIdx == -1) currentPlayerSettingIdx = FirstCurrent(_info->lPLAYERLIST);
  if (currentOptionSettingIdx == -1) currentOptionSettingIdx = FirstCurrent(_info->lOPTIONLIST);
  // An earlier choice past the end of a shorter new list falls back to the first entry.
  if (!SelectedPlayer()) currentPlayerSettingIdx = 0;
  if (!SelectedOption()) currentOptionSettingIdx = 0;
  ShowSelection();

  // Position 0 stands for "any", so a list of two holds one real value and offers nothing worth
  // choosing.
  const bool showOption = _info->lOPTIONLIST.size() > 2;
  const bool showPlayer = _info->lPLAYERLIST.size() > 2;
  auto place = [](Button* b, bool show, Vector2 pos) {
    if (!b) return;
    b->gameObject()->SetActive(show);
    if (auto* rt = dynamic_cast<RectTransform*>(b->transform())) rt->SetAnchoredPosition(pos);
  };
  if (showOption && showPlayer) {
    place(optionSelector.get(), true, optionSelectorPos);
    place(playerSelector.get(), true, playerSelectorPos);
  } else {
    // A lone selector takes the height halfway between the two places: with y at 100 and 40 it
    // stands at 70.
    const Vector2 middle{optionSelectorPos.x, (optionSelectorPos.y + playerSelectorPos.y) / 2};
    place(optionSelector.get(), showOption, middle);
    place(playerSelector.get(), showPlayer, middle);
  }
  if (GameObject* logo = objLogo.get()) logo->SetActive(!showOption && !showPlayer);

  // A negative count must become 0; otherwise the loop would go on to call pop_back on an empty
  // list.
  const int keep = std::max(defaultCount, 0);
  while (static_cast<int>(entyList.size()) > keep) {
    if (ItemGameEntyButton_New* extra = entyList.back().get()) Destroy(extra->gameObject());
    entyList.pop_back();
  }
  SetRecentRoom(false);

  std::size_t button = 0;
  // Two counters run here because zero antes use up no button. Antes of 0, 100 and 500 fill
  // buttons 0 and 1, whose anteIndex becomes 1 and 2.
  for (std::size_t i = 0; i < _info->lANTELIST.size() && button < entyList.size(); ++i) {
    const st00_GPSANTE01& ante = _info->lANTELIST[i];
    if (IsZero(ante)) continue;
    ItemGameEntyButton_New* entry = entyList[button++].get();
    if (!entry) continue;
    entry->enableColor = enteEnableColor;
    entry->disableColor = enteDisableColor;
    entry->SetInfo(NumberUtil::ToNumberString(NumberUtil::MakeInt64(ante.nANTEMONEY_H, ante.nANTEMONEY_L)),
                   ante.szFILTERNAME, ante.nCURRENTSET == 1, ante.nBTNSTATE == 1);
    entry->anteIndex = static_cast<int>(i);
  }
  SendCCUInfo();
}

void ChannelManager_New::SetCCU(const std::vector<st00_ANTECCU01>& info) {
  if (cGlobalInfos::_g_strGameCode == "44") return;
  // The server sends whole percents, the bar takes a fraction: 75 becomes 0.75. The shorter of the
  // two lists ends the loop.
  for (std::size_t i = 0; i < info.size() && i < entyList.size(); ++i)
    if (ItemGameEntyButton_New* entry = entyList[i].get())
      entry->SetCCU(static_cast<float>(info[i].nPERCENT) / 100.0f);
}

void ChannelManager_New::SetRecentRoom(bool bEnable) {
  if (Button* b = recentRoom.get()) {
    b->gameObject()->SetActive(true);
    b->SetInteractable(bEnable);
  }
  if (Text* label = recentRoomLabel.get()) {
    label->color = bEnable ? recentRoomEnableColor : recentRoomDisableColor;
    label->text = STM::Get("T_REJOIN");
  }
}

void ChannelManager_New::NextOptionInfo() {
  if (!_info || _info->lOPTIONLIST.empty()) return;
  // Steps round the list: with three entries, position 2 goes back to 0. The empty list has to be
  // turned away first, as the remainder by zero is undefined.
  currentOptionSettingIdx = (currentOptionSettingIdx + 1) % static_cast<int>(_info->lOPTIONLIST.size());
  ShowSelection();
  SendCCUInfo();
}

void ChannelManager_New::NextPlayerCountInfo() {
  if (!_info || _info->lPLAYERLIST.empty()) return;
  currentPlayerSettingIdx = (currentPlayerSettingIdx + 1) % static_cast<int>(_info->lPLAYERLIST.size());
  ShowSelection();
  SendCCUInfo();
}

void ChannelManager_New::OnRefresh() { SendCCUInfo(); }

// idx is a position in the ante list, as kept in anteIndex, not the button's place on screen. An
// index outside the list sends no request.
void ChannelManager_New::ClickEnty(int idx) {
  if (!_info) return;
  const st00_GPSANTE01* ante = PlaySetEntry(_info->lANTELIST, idx);
  if (!ante) return;
  const st00_GPSOPTION01* option = SelectedOption();
  const st00_GPSPLAYER01* player = SelectedPlayer();
  LobbyReq::QuickJoin(player ? player->nCOUNT : 0, ante->nANTEMONEY_H, ante->nANTEMONEY_L,
                      option ? option->nOPTIONIDX : 0);
}

void ChannelManager_New::EnterRecentRoom() { LobbyReq::RecentRoom(); }

std::string ChannelManager_New::GetOptionName(int idx) const {
  // Matches the option's own number, not its position. An unlisted 7 gives "7 Op".
  if (_info)
    for (const st00_GPSOPTION01& option : _info->lOPTIONLIST)
      if (option.nOPTIONIDX == idx) return RichUtil::ConvertBBCodeToHTML(option.szFILTERNAME);
  return std::to_string(idx) + " Op";
}
