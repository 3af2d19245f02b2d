#pragma once
// What the Domino99 table shows of one seat for the current hand
// (Domino99_Player, on the pooled seat view): the bones in display order,
// the hand's flags and amounts, the dealer mark, the bet balloon, the turn
// gauge, the pair values or the special hand, the fold and the win effect.
// The seat view sits in a Domino99_PlayerPad; every screen seat has a
// Domino99_PlayerPos with the anchors its bones, labels and effects go to.
//
// The only request made here is the re-arrangement of the own bones: a tap
// on the own hand swaps two bones by a fixed cycle and sends the new order;
// the bones move only when the server answers.

#include <cstdint>
#include <string>
#include <vector>

#include "core/ResourceItemBase.h"
#include "core/ResourcePool.h"
#include "core/TimeContainer.h"
#include "games/domino99/Domino99Messages.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

class ClickTrigger;
class GamePlayer;
namespace platform {
class CanvasGroup;
class Image;
class RectTransform;
class RichTextLabel;
class SkeletonAnimation;
class SkeletonRendererBase;
class Text;
}  // namespace platform

namespace Domino99 {

class Domino99_Card;
class Domino99_JokboSpineAni;
class Domino99_Player;
class Domino99_PotGold;
class Domino99_Score;
class Domino99_ScoreBG;
class Domino99_Timer;

enum class MIXPATTERN : std::int32_t { MIX_3CARD_1ST, MIX_3CARD_2ND, MIX_4CARD_1ST, MIX_4CARD_2ND, MIX_4CARD_3RD };

class Domino99_PlayerPos : public ResourceItemBase {
 public:
  using T = platform::Ref<platform::Transform>;
  T playerItemPos, userPos, hideUserPos;
  std::vector<T> bonePos;     // the own pad's four bone anchors
  std::vector<T> bonePos_P3;  // another seat's three dealt bones
  std::vector<T> bonePos_P4;  // another seat's four bones
  std::vector<T> scorePos;    // the two pair labels
  T scoreBGPos, jokboPos, bornJokboPos, jokboSparklePos, bettingPos, goldPos;
  T foldCardPosL, foldCardPosR, betChatL, betChatR;
  bool isRightSide = false;
  bool isNearWall = false;
  bool isSecondNearWall = false;

  // Copies every anchor and flag to target (and the seat anchor's places).
  void SendData(Domino99_PlayerPos* target) const;
  // The seat's anchors by screen position; none when absent.
  static Domino99_PlayerPos* At(int roomIdx);
};

class Domino99_PlayerPad : public PoolItemBase {
 public:
  bool isPlayer = false;
  platform::Ref<platform::Transform> playerPos;
  platform::Ref<platform::Image> background;
  std::string bgSprite = "domino99_pad_bg";
  std::string timerSprite = "domino99_pad_bg_timer";
  platform::Ref<platform::GameObject> shuffleButton;
  platform::Ref<platform::CanvasGroup> cg;
  platform::Ref<platform::Image> mixGuide;
  platform::Ref<platform::Text> waitGuide;
  platform::Ref<Domino99_JokboSpineAni> jokboSpine;
  platform::Ref<ClickTrigger> eventTrigger;

  void Awake() override;
  void OnPop(Domino99_Player* player) { SetPad(player); }
  void SetPad(Domino99_Player* player);
  void Back() override;
  platform::Coroutine SetActiveAlpha(bool active, TimeContainer tc, Domino99_Player* player);
  void SetActiveMix(bool isActive);
  void SetActiveWait(bool isActive);
  void SetActiveShuffleButton(bool isActive);
  void SetActiveTimer(bool isActive);
  void ClickShuffle();
};

class Domino99_Player : public platform::Behaviour {
 public:
  bool isPlay = false;
  bool isSit = false;
  bool isDealer = false;
  bool isAddCard = false;
  std::int64_t firstBetMoney = 0;
  std::int64_t thisBetMoney = 0;
  int winType = -1;
  std::int64_t resultMoney = 0;
  std::int64_t resultHaveMoney = 0;
  platform::Ref<Domino99_PlayerPad> pad;
  platform::Ref<Domino99_PotGold> movePotGold;  // the pot stack that moves to this seat at the payout
  std::vector<platform::Ref<Domino99_Card>> cards;  // pairs: 0-1 and 2-3
  JOKBO myJokbo = JOKBO::NONE;
  platform::Ref<Domino99_Score> score1, score2;
  platform::Ref<Domino99_ScoreBG> scoreBG;
  platform::Ref<Domino99_JokboSpineAni> jokboSpineAni;
  platform::Ref<platform::SkeletonAnimation> bornJokboLight, jokboSparkle;
  platform::Ref<platform::Image> dealerMark;
  platform::Ref<Domino99_Timer> timer;
  platform::Ref<platform::SkeletonAnimation> betType;
  platform::Ref<platform::SkeletonAnimation> s_winAni, s_winAniCircle, s_AllIn;
  // The balloon's labels: 0 raise and pot raise, 1 x3, 2 x5, 3 check, 4 call, 5 fold.
  std::vector<platform::Ref<platform::GameObject>> chatText;
  platform::Ref<platform::Text> winGold;
  // The amount inside the balloon, under its label: it shows and hides with the balloon.
  platform::Ref<platform::RichTextLabel> chatGoldText;
  platform::Ref<platform::RectTransform> photoZoneCircle, photoMask, photo, nickName, haveMoney;
  // The seat view's frame, which the own pad hides (the pad frames the own
  // seat), and its turn ring, which follows the photo into the pad's photo
  // place; and where the template put the parts that the own pad moves, which
  // every other pad restores (a pooled view may have sat in the own pad).
  platform::Ref<platform::Image> frame;
  platform::Ref<platform::RectTransform> ring;
  struct Place {
    platform::Vector2 at, size;
  };
  Place photoPlace, ringPlace, nickPlace, moneyPlace;
  MIXPATTERN _mixPattern = MIXPATTERN::MIX_3CARD_1ST;
  platform::Coroutine _winCor, _winFadeCor, _winFadeCorCir, _winFadeCorText;
  platform::Coroutine fadeoutJokbo, fadeoutJokboLight;

  bool isFold() const { return isFold_; }

  GamePlayer* View() const;
  void DealerOn();
  void DealerOff();
  void PlayerClear();
  void GameClear();
  void Fold();
  void AddCard(std::vector<Domino99_Card*> newList);
  void MixPatternChange() { _mixPattern = MIXPATTERN::MIX_4CARD_1ST; }
  void ClickCardMix();
  std::vector<stBONE> GetMixList();
  void ChangeCardIdx(int first, int second);
  void SetJokbo(JOKBO jokbo, Domino99_PlayerPos* pos, bool gameState, bool gameResult);
  void ClearJokbo();
  void JokboPosControl(Domino99_PlayerPos* pos, float x, float y);
  void bornJokboPlay();
  void ScoreIsStartControl(bool isStart);
  void OnTimer(TimeContainer tc);
  void OffTimer();
  void OnBetType(int btnIdx, std::int64_t money);
  void OffBetType();
  void PlayWinEffect(bool isActive);
  platform::Routine PlayWinEffectRoutine();
  platform::Routine S_FadeOut(float startTime, platform::SkeletonRendererBase* skeletonAni, platform::Text* text);
  bool CheckMyCardEmpty() const;
  void CardMovePhase3pos();
  void CardMovePhase4Pos();

  std::vector<Domino99_Card*> Cards() const;
  // The value of the pair at 0-1 or 2-3 (2 alone with three bones).
  int PairValue(int first, int second) const;

  // The seat view of the table: the shared seat view with this part.
  static platform::Template MakeSeatView();
  // The own seat's fixed pad and the pooled pad of the other seats.
  static platform::Template MakePad(bool isPlayer);

 private:
  void CardMovePhase(const std::vector<platform::Ref<platform::Transform>>& anchors, std::size_t count);
  int RoomIdx() const;
  bool isFold_ = false;
};

}  // namespace Domino99
