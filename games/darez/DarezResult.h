#pragma once
// The result display of one Capsa Darez seat (DarezResultObj, registered as
// "Player" + screen position): the grade of the seat's line on its grade
// background, the line covers, the money of the round and the game's running
// total, the multiplier of a strong or special grade with its flashes, the
// mis-set mark, the special-hand animation and the loser's money under it,
// the all-kill stamp and money, the win glow and the game result money. It
// also picks the own seat's grade voices and keeps the coin counters
// sendGoldCount from which the final result flies coins between seats.
//
// The display decides nothing: the line results, the all-kill settlement and
// the final result call it with the server's values. Every operation that
// returns a Coroutine has already started it on this display's object; an
// empty handle means nothing was started.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/ResourceItemBase.h"
#include "core/TimeContainer.h"
#include "platform/engine/Routine.h"

namespace platform {
class HorizontalLayoutGroup;
class Image;
class SkeletonAnimation;
class SortingGroup;
class SpriteRenderer;
class Text;
}  // namespace platform

class DarezMaubinh;
class TableScene;

namespace Darez_UGUI {

// The win glow of a seat: "effect_top" looping, with the win lettering.
class Darez_WinEff : public platform::Behaviour {
 public:
  platform::Ref<platform::SkeletonAnimation> winSpine;
  platform::Ref<platform::SkeletonAnimation> winTextSpine;
  platform::Ref<platform::SortingGroup> sorting;

  // Hides the glow when the scene starts.
  void Start() override;
  void PlayWinEff(bool isOutText);
  // Fades both skeletons out over 0.3 s, then resets them and hides the glow;
  // nothing when the glow is hidden.
  void StopWinEff();
  void SetSortingOrder(const std::string& layer, int order);
};

}  // namespace Darez_UGUI

class DarezResultObj : public ResourceItemBase {
 public:
  static constexpr const char* kSpecialJokboList = "SpecialJokbo";

  std::string winFont;
  std::string loseFont;
  std::string MMFont;  // multiplier of special hands (11-15)
  std::string SMFont;  // multiplier of strong grades (8-10) and codes of 100 or more
  std::string MFont;   // multiplier of ordinary grades (0-7)
  platform::Ref<platform::SpriteRenderer> jokboBG;
  // Line covers: entry round - 1 covers that round's cards.
  std::vector<platform::Ref<platform::SpriteRenderer>> cardOver;
  platform::Ref<platform::SpriteRenderer> jokboImage;
  platform::Ref<platform::Text> thisRoundGoldText;
  platform::Ref<platform::Text> thisGameGoldText;
  platform::Ref<Darez_UGUI::Darez_WinEff> winEff;
  std::int64_t totalGold = 0;
  platform::Ref<platform::SpriteRenderer> EndIamge;
  // Backgrounds of specialJokboBG: 0 special hands, 1 strong grades.
  std::vector<std::string> SpJokboBG;
  platform::Ref<platform::GameObject> AllKillSprite;
  platform::Ref<platform::SpriteRenderer> specialJokboEffBG;
  platform::Ref<platform::SpriteRenderer> specialJokboEffBGLine;
  platform::Ref<platform::SpriteRenderer> JokboMissSprite;
  platform::Ref<platform::SpriteRenderer> ResultGoldBG;
  platform::Ref<DarezMaubinh> maubinhObj;
  platform::Ref<platform::SpriteRenderer> maubinhLoseBG;
  platform::Ref<platform::Text> maubinhLoseText;
  platform::Ref<platform::Text> ThisGameResultText;
  std::int64_t thisgmaeGold = 0;
  // Entry X of the display of seat Y: coins to fly from seat Y to seat X.
  std::array<std::int32_t, 4> sendGoldCount{};
  platform::Ref<platform::SpriteRenderer> AllKillGoldBG;
  platform::Ref<platform::Image> AllKillGoldImageBG;
  platform::Ref<platform::Text> AllKillGoldText;
  platform::Ref<platform::Text> MultiText;
  platform::Ref<platform::HorizontalLayoutGroup> MultiJokboLayout;
  platform::Ref<platform::Image> SPJokboImage;
  platform::Ref<platform::SpriteRenderer> specialJokboBG;
  platform::Ref<platform::SpriteRenderer> specialJokboEff;

  // The display of a screen position (0 own seat), or none.
  static DarezResultObj* At(int position);

  // ---- Line results --------------------------------------------------------
  // Fades line cover ResultNum - 1 from start to end with the next container.
  platform::Coroutine ResultInit(float start, float end, int ResultNum, TimeContainer::Stack tc);
  void SetJokbo(int level);
  void MultifontSet(int multi, int level);
  // The short money text of value in the all-kill, round and loser texts.
  void SetResultMoney(int roomIdx, std::int64_t value);
  // Shows (end above 0) or clears (end 0) a grade; the grade picture's fade.
  platform::Coroutine JokboAlphaRoutine(float end, TimeContainer::Stack tc, bool isMyMaubinh);
  // The mis-set background and the round money; none when isMyMaubinh.
  platform::Coroutine FailedRoutine(float end, TimeContainer::Stack tc, bool isMyMaubinh);
  platform::Coroutine JokboMiss(TimeContainer tc);
  platform::Coroutine SPJokboAlphaRoutine(float end, TimeContainer::Stack tc, bool isMyMaubinh);
  platform::Coroutine MissJokboAlphaRoutine(float end, TimeContainer::Stack tc);
  platform::Coroutine SpecialJokboRoutine(int idx, float waitTime, int level, int multi, bool bSpecial,
                                          float aniTime, float viewTime, bool isMaubinh, bool isMyMaubinh);
  platform::Coroutine MultiJokboRoutine(int idx, float waitTime, int level, int multi, float aniTime,
                                        float viewTime, bool isMyMaubinh);
  // Adds gold to the running total and counts the total text to it.
  platform::Coroutine TotalRolling(std::int64_t gold, TimeContainer tc);
  // The own seat's grade voice; winlose 2 won, 3 lost; resultNum the round 1-3.
  void WinLoseSound(int winlose, int level, bool bMaubinh, int resultNum);
  void WinEffect(bool isOutText);
  void WinEffOFF();
  platform::Coroutine MaubinhAnimation(TimeContainer textTC, TimeContainer RotateTC, TimeContainer LightRotateTC,
                                       TimeContainer LoopTime);
  platform::Coroutine MaubinhLose(std::int64_t endMoney, TimeContainer bgTC, TimeContainer textTC,
                                  TimeContainer viewTC, TimeContainer bgendTC, TimeContainer textendTC);

  // ---- All-kill ------------------------------------------------------------
  platform::Coroutine AllkillEff();
  platform::Coroutine AllKillGoldRolling(std::int64_t value, TimeContainer::Stack tc, TimeContainer::Stack showTc);
  void AllKillEnable(bool enable);

  // ---- Final result --------------------------------------------------------
  void SetGameResultMoney(int roomIdx, std::int64_t value);
  platform::Coroutine Test1(TimeContainer::Stack tc);
  platform::Coroutine Test2(TimeContainer::Stack tc);
  platform::Coroutine ResultClear();

  // ---- Clearing and queries -----------------------------------------------
  void ClearObj();
  std::int64_t GetTotalGold() const { return totalGold; }
  platform::Coroutine ResultClearCheck();

  // ---- Pieces used inside the display --------------------------------------
  platform::Coroutine JokboEff(int idx, float time);
  platform::Coroutine SpecialJokboBG(int level, bool bSpecial, float aniTime, float viewTime, bool isMaubinh);
  // The long flash.
  platform::Coroutine SpecialJokboEffBG(float viewTime);
  // The short flash; delayTime is not used.
  platform::Coroutine SpecialJokboEffBG(float viewTime, float delayTime, float delayTime2);
  platform::Coroutine SetOffEffect(TimeContainer effectTime);
  platform::Coroutine SetOffEffectBG(TimeContainer effectTime);
  void PlayJokboSound(bool bIsMale, bool bIsWin, int level);
  void PlayHighCardSound(bool bIsMale, bool bIsWin, int cardNum);
  void PlaySpecialJokboSound(bool bIsMale, int level);

  // The short money text of a result: "+" on 0 and positive amounts.
  static std::string Money(std::int64_t value);
  // Where a piece placed under the grade background goes.
  platform::Vector3 UnderJokboBG() const;
};

// Builds the four seat result displays ("Player0".."Player3") into the table.
void BuildDarezResultDisplays(TableScene& scene);
