#pragma once
// The snail popup's side panels: the mini history strip, the history panel
// (winners grid and the player's bet results), the bet list, the ranking, the
// popup's sound and the two-state toggles that show and hide the panels.
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "minigames/MiniGameMessages.h"
#include "minigames/snail/SnailMessages.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/media/Audio.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "shell/list/ReuseScroller.h"

class SnailMainPad;
namespace Snail {
struct SnailResultData;
}

// The popup's music, the race's running sound and its effects, with the
// switch stored as "SnailSound". The switch mutes the app's effects only while
// the popup is open and leaves the app's stored effect setting as it was; the
// lobby music is muted while the popup is open and comes back when it closes.
class SnailSoundManager : public platform::Behaviour {
 public:
  bool isPlaying = true;
  platform::Ref<platform::AudioSource> bgmSource;
  std::string bgmSound = "SnailBGM", waitBgmSound = "SnailWaitBGM";
  platform::Ref<platform::AudioSource> moveSource;
  platform::Ref<platform::GameObject> onButton, offButton;
  float volTweenTime = 1;
  std::string bgmClip;  // the clip the music player holds

  void Start() override;
  void OnDisable() override;
  void OnOff(bool on);
  void SetWait(bool b);
  void SetBgmVolume(float volume, float time);
  void SetMoveSound(bool b);
  void EffPlay(const std::string& id, float vol);

 private:
  platform::Routine Fade(platform::Ref<platform::AudioSource> source, float to, float seconds);
  void FadeBoth();
  platform::Coroutine bgmFade_, moveFade_;
  bool lobbyMusic_ = true;
  bool started_ = false;
};

class SnailToggleBtn : public platform::Behaviour {
 public:
  platform::Ref<platform::Image> image;
  std::string onSprite = "snail_toggle_on", offSprite = "snail_toggle_off";
  platform::Event<> onEvent, offEvent, onClickEvent;
  bool bOn = false;
  platform::Ref<SnailMainPad> pad;
  void OnClick(bool bSound);
  void Set(bool b);
};

class SnailMiniHistory : public platform::Behaviour {
 public:
  std::vector<platform::Ref<platform::Image>> snailList, whiteSnailList, bigSnailList;
  std::vector<platform::Vector3> positionList;
  std::vector<st00_INT64> _info;  // newest first
  std::array<std::string, 3> snailSprites{"snail_mini_red", "snail_mini_blue", "snail_mini_yellow"};
  std::array<std::string, 3> bigSnailSprites{"snail_big_red", "snail_big_blue", "snail_big_yellow"};
  float moveDownYPos = -60, moveDownTime = 0.2f, moveTime = 0.2f, moveDelayTime = 0.05f;
  platform::Vector3 whiteSnailDefaultScale{1, 1, 1}, whiteSnailSmallScale{0.6f, 0.6f, 1}, whiteSnailBigScale{1.6f, 1.6f, 1};

  void Start() override;
  void Init(const R_00_SR_HISTORY& rec);
  void Initialize(const std::vector<std::int32_t>& winners);
  void Push(const st00_SR_HISTORY& result);
  void TestInit();

 private:
  void RecordPositions();
  platform::Routine MoveRoutine(std::int32_t winner);
};

class SnailToggleBtn;
class SnailHistory : public platform::Behaviour {
 public:
  std::array<platform::Ref<platform::Text>, 3> rateTexts;
  std::vector<platform::Ref<platform::Image>> itemList;
  std::array<std::string, 3> snailSprites{"snail_mini_red", "snail_mini_blue", "snail_mini_yellow"};
  platform::Ref<SnailToggleBtn> totalBtn, listBtn;
  std::vector<platform::Ref<platform::GameObject>> news;
  bool bUpdated = false;
  float updateTickTime = 0.01f;
  std::deque<st00_SR_HISTORY> history;  // oldest at the front
  platform::Ref<SnailMainPad> pad;

  void Start() override;
  void Init(const R_00_SR_HISTORY& rec);
  void Push(std::int64_t gameNumber, std::int32_t red, std::int32_t blue, std::int32_t yellow);
  void Push(const Snail::SnailResultData& data);
  void UpdateView(bool bSetRate);
  void OnTotalBtn();
  void OnListBtn();
  void SetNew(bool b);

 private:
  platform::Routine SetLater(platform::Ref<platform::Image> item, std::string sprite, float seconds);
};

// A history round made from the three places: winner, second and third by colour code.
st00_SR_HISTORY SnailHistoryRound(std::int64_t gameNumber, std::int32_t red, std::int32_t blue, std::int32_t yellow);

class SnailBetHistoryItem : public ReuseScroller::BaseCell<st00_BET_RESULT_HIS> {
 public:
  platform::Ref<platform::Text> gameIdx, time, gold;
  platform::Ref<platform::Image> betPos;
  std::array<std::string, 3> snailSprites{"snail_mini_red", "snail_mini_blue", "snail_mini_yellow"};
  platform::Color plusColor{1, 0.85f, 0.2f, 1}, minusColor{0.6f, 0.6f, 1, 1};
  void UpdateContent(const st00_BET_RESULT_HIS& entry) override;
};

class SnailBetHistoryController : public ReuseScroller::BaseController<st00_BET_RESULT_HIS> {
 public:
  platform::Ref<SnailMainPad> pad;
  platform::Ref<platform::GameObject> nolist;
  void OnMyHistory(const R_00_MINI_BET_RESULT_HIS& rec);
  void AddHistory(const R_00_SR_RESULT_MONEY& rec);
};

struct SnailBetListItemInfo {
  std::int64_t gold = 0;
  void* parent = nullptr;
  std::string time;
  std::string nick;
  std::int32_t betPos = 0;
  std::int32_t order = 0;
  bool isMe = false;
};

class SnailBetItem : public ReuseScroller::BaseCell<SnailBetListItemInfo> {
 public:
  platform::Ref<platform::Image> snail;
  std::array<std::string, 3> snailSprites{"snail_mini_red", "snail_mini_blue", "snail_mini_yellow"};
  platform::Ref<platform::GameObject> myPad;
  platform::Ref<platform::Text> time, nick, gold;
  SnailBetListItemInfo _info;
  void UpdateContent(const SnailBetListItemInfo& entry) override;
};

class SnailBetListController : public ReuseScroller::BaseController<SnailBetListItemInfo> {
 public:
  std::int64_t highAll = 0, lowAll = 0;
  platform::Ref<platform::GameObject> nolist;
  bool isControl = false;
  platform::Ref<SnailMainPad> pad;
  void Initialize(const R_00_SR_BETLIST& rec);
  void AddBetting(const R_00_SR_OTHERBET& rec);
  void Clear();
  void OnClose();
  void OnPointerDown() { isControl = true; }
  void TestAddBetting(const std::string& nick, std::int64_t money);
  void TestReload(bool bIsReset) { ReloadData(bIsReset); }
  // Scrolls to the end of the list.
  void ScrollToEnd();

 private:
  SnailBetListItemInfo Entry(const st00_SR_BET& bet, bool withOrder) const;
};

class SnailRankingItem : public platform::Behaviour {
 public:
  platform::Ref<platform::Image> bg, profile;  // profile: the default avatar
  platform::Ref<platform::RawImage> photo;      // the loaded photo over it
  platform::Ref<platform::Text> nicknameText, goldText;
  platform::Ref<platform::GameObject> noDataText;
  std::string defaultTex = "snail_rank_empty";
};

class SnailRanking : public platform::Behaviour {
 public:
  std::vector<platform::Ref<SnailRankingItem>> rankingItems;
  void Init(const R_00_SR_RANK& rec);
};
