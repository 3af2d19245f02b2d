/*
 * Fills the home view's game buttons from the server's lists and takes a tapped game through its
 * bundle check. A tap goes from GameBtn to GameBtnManager, which records the game code and asks
 * the server for the lobby; CheckBundle later fetches the game's bundle if needed and reports back
 * with CompleteCheckAsset. During a download the button shows the progress and cannot be tapped.
 * SetupInfo has to run before occupancy or progress can reach a button, because it fills the map
 * from game code to button. The handlers at the end store or pass on what the server sends.
 */
#include "lobby/main/GameButtons.h"

#include <algorithm>
#include <stdexcept>

#include "comm/web/AssetBundles.h"
#include "core/cGlobalInfos.h"
#include "dispatch/handlers/HandlerSupport.h"
#include "lobby/LobbyServices.h"
#include "lobby/MainReq.h"
#include "lobby/main/HomeFrame.h"
#include "platform/engine/Chain.h"
#include "platform/ui/Screen.h"
#include "shell/message/MessageBoxes.h"
#include "shell/popup/PopupManager.h"
#include "shell/scene/cSceneManager.h"
#include "shell/skeletal/SpineUtil.h"
#include "shell/text/StringTables.h"
#include "wire/lobby/LobbyEntryMessages.h"
#include "wire/lobby/ProfileMessages.h"

using namespace platform;

// ---- GameBtn ----------------------------------------------------------------

void GameBtn::Clear() {
  // Puts back what ProgressDisplay changes, for a download that did not reach its own last step.
  if (Button* b = button.get()) b->SetInteractable(true);
  if (Image* overlay = assetDownProgress.get()) overlay->SetFillAmount(0);
}

void GameBtn::SetInfo(const st00_GAMELISTDATA01& data) {
  info = data;
  gamecode = data.szGAMECODE;
  flag = GameButtonFlags(data);

  SkeletonGraphic* spine = mainSpine.get();
  if (spine) {
    GameBtnManager* manager = GameBtnManager::Instance();
    // A game code with no listed animation gives an empty name, and the spine keeps what it is
    // playing.
    const std::string ani = manager ? manager->GetAniName(gamecode) : std::string();
    if (!ani.empty()) SpineUtil::Play(spine, ani, true, 0);
  }
  SkeletonGraphic* tag = tagSpine.get();
  if (tag && flag == static_cast<int>(E_GAMEBTNFLAG::NEW)) SpineUtil::Play(tag, "new", true, 0);
  if (tag && flag == static_cast<int>(E_GAMEBTNFLAG::HOT)) SpineUtil::Play(tag, "hot", true, 0);

  // State 2 greys the game out: both button colours take the disabled colour, the spine freezes at
  // time scale 0 and the tag is hidden. Whether the button can be tapped is not changed here.
  const bool off = data.nBTNSTATE == 2;
  if (Button* b = button.get()) {
    b->colors.normalColor = off ? b->colors.disabledColor : Color::white();
    b->colors.selectedColor = off ? b->colors.disabledColor : Color::white();
  }
  if (spine) {
    spine->color = off ? disableColor : Color::white();
    spine->timeScale = off ? 0.0f : 1.0f;
  }
  if (tag) tag->gameObject()->SetActive(!off);
}

void GameBtn::SetCCU(float cur) {
  if (Image* s = slider.get()) s->SetFillAmount(cur);
}

void GameBtn::OnEnterLobby() {
  if (isCoolTime) return;
  // Raised before the manager is looked up, so the cool-down also runs after a tap that sends no
  // request.
  isCoolTime = true;
  // The cool-down runs on the engine's host: a chain on the button would stop
  // when the home view hides for a game's lobby and leave the button dead.
  StartChain().Wait(clickCoolTime).Call([self = Ref<GameBtn>(this)] {
    if (GameBtn* btn = self.get()) btn->isCoolTime = false;
  });
  GameBtnManager* manager = GameBtnManager::Instance();
  if (!manager) return;
  manager->EnterLobbyReq(gamecode);
  manager->gameBtn = this;
}

// ---- GameBtnManager ---------------------------------------------------------

void GameBtnManager::Awake() {
  gameCodeAniNameDic.clear();
  for (const GameCodeAniName& entry : gameCodeAniNameList)
    if (!gameCodeAniNameDic.try_emplace(entry.gameCode, entry.aniName).second)
      throw std::logic_error("GameBtnManager: the game code " + entry.gameCode + " is listed twice");
}

void GameBtnManager::OnDisable() {
  isDownloading = false;
  for (const Ref<GameBtn>& b : btnList)
    if (GameBtn* btn = b.get()) btn->Clear();
}

std::string GameBtnManager::GetAniName(const std::string& gamecode) const {
  auto it = gameCodeAniNameDic.find(gamecode);
  return it == gameCodeAniNameDic.end() ? std::string() : it->second;
}

void GameBtnManager::SetupInfo(const std::vector<st00_GAMELISTDATA01>& gameInfoList) {
  // Bundle checks and downloads started on this manager must end before the buttons are refilled,
  // or an old download would go on drawing its progress over a new game. Clear then frees a button
  // left locked by it.
  StopAllCoroutines();
  // A list longer than the buttons leaves the extra games without a button.
  const std::size_t count = std::min(gameInfoList.size(), btnList.size());
  for (std::size_t i = 0; i < count; ++i) {
    GameBtn* btn = btnList[i].get();
    if (!btn) continue;
    btn->Clear();
    btn->SetInfo(gameInfoList[i]);
    dicBtns.try_emplace(gameInfoList[i].szGAMECODE, btn);
  }
}

void GameBtnManager::SetCCU(const std::vector<st00_GAMECCU01>& ccuList) {
  for (const st00_GAMECCU01& entry : ccuList) {
    auto it = dicBtns.find(entry.szGAMECODE);
    // Occupancy for a game without a button is skipped.
    if (it == dicBtns.end() || !it->second) continue;
    it->second->SetCCU(static_cast<float>(entry.nPERCENT) / 100.0f);
  }
}

void GameBtnManager::EnterLobbyReq(const std::string& code) {
  // The request would be dropped under the lock; the recorded code stays in
  // step with what the server was asked for.
  if (LobbyServices::ButtonLock()) return;
  TavriSceneManager::lastGameLobbySceneCode = code;
  MainReq::EnterLobby(code);
}

// The first bundle of the list is the one used. An empty list still starts the routine, which then
// reports the check as complete.
void GameBtnManager::CheckBundle(const R_00_CHECK_ASSETBUNDLE01& rec) {
  const bool hasBundle = !rec.lBUNDLELIST.empty();
  const std::string url = hasBundle ? rec.lBUNDLELIST.front().szURL : std::string();
  const int version = hasBundle ? rec.lBUNDLELIST.front().nVERSIONIDX : 0;
  StartCoroutine(CheckBundleRoutine(rec.szGAMECODE, url, version, hasBundle));
}

// Reports completion in three cases: nothing to fetch, a total size of 0, or a finished download.
// A failed header shows a message and reports nothing. The strings are taken by value because the
// routine goes on after CheckBundle has returned and its record may be gone.
Routine GameBtnManager::CheckBundleRoutine(std::string code, std::string url, int version, bool hasBundle) {
  AssetBundleManager* bundles = AssetBundleManager::Instance();
  const std::string id = kBundlePrefix + code;
  // Without a bundle to fetch there is nothing to check.
  if ((bundles && bundles->nothingLoad) || AssetBundleManager::loadedBundleList.contains(id) || !hasBundle) {
    MainReq::CompleteCheckAsset(code);
    co_return;
  }
  // The button may be missing, for example when the list was longer than the buttons. The download
  // runs all the same, just without a display.
  Ref<GameBtn> btn;
  if (auto it = dicBtns.find(code); it != dicBtns.end()) btn = it->second;
  lastTryDown = code;
  // Shared by the header request, the download and the progress display, so it stays alive as long
  // as one of them still holds it.
  auto header = std::make_shared<WebHeaderResult>();
  co_await WebHeaderResult::LoadGameDataHeader(header, id, url, version);
  if (!header->headerLoadSuccess) {
    isDownloading = false;
    MessagePopup::Show(STM::Get("INDO_COMMON_NOTICE"), STM::Get("ASSET_FAILED_DOWNLOAD"), nullptr, nullptr, false);
    co_return;
  }
  if (header->m_sizeSum == 0) {
    // Nothing to download (cached, or no size learnt): no download runs, so
    // the downloading state ends here.
    isDownloading = false;
    MainReq::CompleteCheckAsset(code);
    co_return;
  }
  // Started beside this routine instead of awaited, so that ProgressDisplay can follow the bytes
  // while they arrive.
  Coroutine pass = StartCoroutine(WebHeaderResult::LoadAllData(header, true));
  co_await ProgressDisplay(btn, header);
  // The bundle is registered once its pass ends, which may be a frame after the bytes.
  while (pass.running()) co_await NextFrame{};
  // Another game's check may have replaced lastTryDown during the waits. This download then ends
  // quietly, so its completion is not reported after the player has moved on to another game.
  if (lastTryDown != code) co_return;
  if (PopupManager* pm = PopupManager::Instance()) pm->AllClose();
  MainReq::CompleteCheckAsset(code);
  isDownloading = false;
}

Routine GameBtnManager::ProgressDisplay(Ref<GameBtn> btn, std::shared_ptr<WebHeaderResult> header) {
  // Progress can throw std::logic_error; that counts as 0, so the loop keeps waiting instead of
  // ending the routine. The captured header is this coroutine's own parameter and lives through
  // its waits.
  auto progress = [&header] {
    try {
      return header->Progress();
    } catch (const std::logic_error&) {
      return 0.0f;
    }
  };
  if (GameBtn* b = btn.get()) {
    if (Button* button = b->button.get()) button->SetInteractable(false);
    if (Image* overlay = b->assetDownProgress.get()) overlay->SetFillAmount(1);
  }
  // The overlay shows what is still to come: a progress of 0.25 leaves it 0.75 full. The button is
  // looked up through its Ref in each frame, since it may disappear during the download.
  for (float p = progress(); p < 1.0f; p = progress()) {
    if (GameBtn* b = btn.get())
      if (Image* overlay = b->assetDownProgress.get()) overlay->SetFillAmount(1.0f - p);
    co_await NextFrame{};
  }
  if (GameBtn* b = btn.get()) {
    if (Button* button = b->button.get()) button->SetInteractable(true);
    if (Image* overlay = b->assetDownProgress.get()) overlay->SetFillAmount(0);
  }
}

// ---- Layout and the other-games button --------------------------------------

void GameBtnPosSet::OnEnable() {
  if (done_) return;
  done_ = true;
  Init();
}

void GameBtnPosSet::Init() {
  for (std::size_t i = 0; i < gameBtns.size(); ++i) {
    GameObject* o = gameBtns[i].get();
    if (!o) continue;
    Transform* t = o->transform();
    // With between at 100 the buttons stand at y 460, 360 and 260. A missing button still leaves
    // its gap, because the place follows the index.
    t->SetLocalPosition({t->localPosition().x, 460.0f - between * static_cast<float>(i), 0});
  }
}

void OtherGameActivateChecker::OnEnable() {
  // Checked at the first enabling alone, so other code can show the button again later without it
  // being hidden once more.
  if (checked_) return;
  checked_ = true;
  const RuntimePlatform p = Application::platform();
  if (p != RuntimePlatform::Android && p != RuntimePlatform::IPhonePlayer) gameObject()->SetActive(false);
}

void OtherGameActivateChecker::OnOtherButtonClick() { MainReq::OtherGames(); }

// ---- Handler components -----------------------------------------------------

void Main_MainGameList::Func() {
  auto m = mainhandlers::Read<R_00_REF_MAINGAMELIST01>();
  if (!m) return;
  // Stored before the manager is looked up, so the list is kept even when the scene has no
  // manager. The message has been moved from, so the buttons must be filled from the stored copy.
  cGlobalInfos::_g_pacGameList = std::make_shared<R_00_REF_MAINGAMELIST01>(std::move(*m));
  if (GameBtnManager* manager = GameBtnManager::Instance()) manager->SetupInfo(cGlobalInfos::_g_pacGameList->lGAMELIST);
}

void Main_MyInfo::Func() {
  auto m = mainhandlers::Read<R_00_REF_MAINMYINFO01>();
  if (!m) return;
  cGlobalInfos::_g_pacMainMyInfo = std::make_shared<R_00_REF_MAINMYINFO01>(std::move(*m));
  if (MainTopProfile* bar = MainTopProfile::Instance()) bar->Initialize(*cGlobalInfos::_g_pacMainMyInfo);
}

void Main_CCU::Func() {
  auto m = mainhandlers::Read<R_00_REF_GAMECCUDATA01>();
  if (!m) return;
  // Occupancy is not stored: without a manager in the scene the message has no effect.
  if (GameBtnManager* manager = GameBtnManager::Instance()) manager->SetCCU(m->lGAMECCULIST);
}
