/*
 * Builds a result display for each seat and plays the end of a hand on it: line grades, special
 * hands, the all-kill stamp and the money. The pieces are created once, mostly transparent or
 * inactive; the display's methods then set pictures and texts and bring them in with tweens and
 * coroutines. A method that starts several tweens returns one coroutine, so a caller waits on that
 * one while the others run beside it. Durations arrive as containers, popped from a stack in code
 * order. Pictures and amounts have to be set before the fade that reveals them.
 */
#include "games/darez/DarezResult.h"

#include <algorithm>

#include "core/NumberUtil.h"
#include "core/ResourceContainer.h"
#include "games/darez/DarezMyCardMod.h"
#include "games/darez/DarezRound.h"
#include "games/darez/DarezScene.h"
#include "games/darez/DarezSettle.h"
#include "games/darez/TraceJokbo_Darez.h"
#include "platform/engine/Chain.h"
#include "platform/media/KeyframeAnimation.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RichText.h"
#include "shell/skeletal/SpineUtil.h"
#include "shell/tween/CC.h"
#include "table/TableScene.h"
#include "table/TableSupport.h"
#include "table/TableWidgets.h"

namespace {

using platform::Color;
using platform::Coroutine;
using platform::SpriteRenderer;
using platform::Vector3;

constexpr const char* kSpecial = DarezResultObj::kSpecialJokboList;

// A container of the special-grade list, which the final result completes.
TimeContainer Special(float seconds) { return TimeContainer(kSpecial, seconds, false); }

// A missing piece counts as fully transparent, so the alpha checks in JokboAlphaRoutine skip it
// and take no container from the stack for it.
float AlphaOf(const SpriteRenderer* sr) { return sr ? sr->color.a : 0.0f; }
float AlphaOf(const platform::Graphic* g) { return g ? g->color.a : 0.0f; }

void SetColor(SpriteRenderer* sr, Color c) {
  if (sr) sr->color = c;
}
void SetColor(platform::Graphic* g, Color c) {
  if (g) g->color = c;
}

// The Fade helpers accept a missing piece and return an empty Coroutine, which is why some callers
// test the result before awaiting it. The caller's tc.Pop() has already run by then, so a missing
// piece still uses up its container and the later fades keep theirs.
Coroutine Fade(SpriteRenderer* sr, float end, TimeContainer tc) {
  return sr ? CC::AlphaTween(sr, end, std::move(tc)) : Coroutine{};
}
Coroutine Fade(SpriteRenderer* sr, float start, float end, TimeContainer tc) {
  return sr ? CC::AlphaTween(sr, start, end, std::move(tc)) : Coroutine{};
}
Coroutine Fade(platform::Graphic* g, float end, TimeContainer tc) {
  return g ? CC::AlphaTween(g, end, std::move(tc)) : Coroutine{};
}
Coroutine Fade(platform::Graphic* g, float start, float end, TimeContainer tc) {
  return g ? CC::AlphaTween(g, start, end, std::move(tc)) : Coroutine{};
}

// The height a sprite is drawn at in world units.
float DrawnHeight(const SpriteRenderer* sr) {
  if (!sr) return 0;
  float height = sr->size.y;
  if (sr->drawMode == platform::SpriteDrawMode::Simple) {
    platform::Vector2 native;
    // A Simple sprite ignores its size field, so the height comes from the picture at 100 pixels
    // per unit: 250 pixels give 2.5 units before scaling. A picture the catalog doesn't know, or
    // one with no height, counts as 1 unit.
    height = platform::SpriteCatalog::TryGetSize(sr->sprite, native) && native.y > 0 ? native.y / 100.0f : 1.0f;
  }
  return height * sr->transform()->lossyScale().y;
}

// The sprite's position, raised by a quarter of its drawn height when raise.
Vector3 Raised(const SpriteRenderer* sr, bool raise) {
  // A missing sprite gives the world origin. For a ground 8 units high at scale 1 the raise is 2
  // units, the same offset BuildDisplay gives the grade picture.
  if (!sr) return Vector3::zero();
  Vector3 at = sr->transform()->position();
  if (raise) at.y += 0.25f * DrawnHeight(sr);
  return at;
}

void MoveTo(platform::Component* c, Vector3 at) {
  if (c) c->transform()->SetPosition(at);
}

bool Strong(int level) { return level >= 8 && level <= 10; }

// The picture of specialJokboBG for a code: 1 strong, 0 special, -1 unchanged.
int SpecialBackground(int level) {
  // The remainder in C++ keeps the sign of level, so adding 100 and reducing again keeps rest
  // within 0 to 99: level -1 gives 99, not -1.
  const int rest = ((level % 100) + 100) % 100;
  // This test has to come before the one for 100 and above. Level 103 leaves a rest of 3 and takes
  // picture 1, while 104 falls through to the next line and takes picture 0.
  if (Strong(level) || rest == 3 || rest == 7) return 1;
  if (level >= 100 || (level >= 11 && level <= 15)) return 0;
  return -1;
}

std::string SpriteOf(const std::vector<std::string>& list, std::size_t entry) {
  return entry < list.size() ? list[entry] : std::string();
}

}  // namespace

// ---- Darez_WinEff ---------------------------------------------------------------

namespace Darez_UGUI {

void Darez_WinEff::Start() { gameObject()->SetActive(false); }

// The object is activated first because Start and StopWinEff leave it inactive. The glow loops;
// the text plays its start clip once and then stays in the queued idle loop. With isOutText the
// text is made transparent instead, and StopWinEff sets its alpha back to 1.
void Darez_WinEff::PlayWinEff(bool isOutText) {
  gameObject()->SetActive(true);
  if (platform::SkeletonAnimation* glow = winSpine.get()) SpineUtil::Play(glow, "effect_top", true, 0);
  platform::SkeletonAnimation* text = winTextSpine.get();
  if (!text) return;
  if (isOutText) {
    text->Skeleton().SetA(0);
  } else {
    SpineUtil::Play(text, "win_text_start", false, 0);
    SpineUtil::Push(text, "win_text_idle", true);
  }
}

// Fades both skeletons and, after a wait of the same 0.3 s, resets and deactivates the object. A
// shorter wait would cut the fade off. Calling it while the effect is inactive does nothing.
void Darez_WinEff::StopWinEff() {
  if (!gameObject()->activeSelf()) return;
  for (platform::SkeletonAnimation* s : {winSpine.get(), winTextSpine.get()})
    if (s) CC::AlphaTween(s, 0.0f, TimeContainer("WinEff", 0.3f, false));
  // The callback runs 0.3 s later, when the effect may already be destroyed, so it holds a Ref and
  // checks it instead of using a raw this.
  platform::Ref<Darez_WinEff> self(this);
  platform::StartChain(this).Wait(0.3f).Call([self] {
    Darez_WinEff* eff = self.get();
    if (!eff) return;
    for (platform::SkeletonAnimation* s : {eff->winSpine.get(), eff->winTextSpine.get()}) {
      if (!s) continue;
      // The fade ended at alpha 0. Restoring 1 here, just before the object is hidden, lets the
      // next PlayWinEff start visible.
      s->Skeleton().SetA(1);
      s->Initialize(true);
    }
    eff->gameObject()->SetActive(false);
  });
}

void Darez_WinEff::SetSortingOrder(const std::string& layer, int order) {
  if (platform::SortingGroup* group = sorting.get()) {
    group->sortingLayerName = layer;
    group->sortingOrder = order;
  }
}

}  // namespace Darez_UGUI

// ---- DarezResultObj: helpers -------------------------------------------------------

DarezResultObj* DarezResultObj::At(int position) {
  if (!ResourceContainer::Instance()) return nullptr;
  return ResourceContainer::Get<DarezResultObj>(position);
}

// Being a static function, this can be handed to CC::NumberTween, so a rolling amount and a
// directly written one use the same format.
std::string DarezResultObj::Money(std::int64_t value) { return NumberUtil::ToStringWithKMB(value, false, 3, true, true); }

// Gives the place for the round money, a sixth of the ground's drawn height below its middle: 8
// units high gives about 1.33 units down. Without a ground it falls back to the display's own
// position.
Vector3 DarezResultObj::UnderJokboBG() const {
  const SpriteRenderer* bg = jokboBG.get();
  if (!bg) return transform()->position();
  Vector3 at = bg->transform()->position();
  at.y -= DrawnHeight(bg) / 6.0f;
  return at;
}

// ---- Line results ------------------------------------------------------------------

Coroutine DarezResultObj::ResultInit(float start, float end, int ResultNum, TimeContainer::Stack tc) {
  const int index = ResultNum - 1;
  if (index < 0 || index >= static_cast<int>(cardOver.size())) return {};
  return Fade(cardOver[static_cast<std::size_t>(index)].get(), start, end, tc.Pop());
}

// Picks picture list and target by level: 0 to 7 go to the world sprite, 8 to 10 to the UI image
// from the same list, and 11 to 15 and 100 upwards to the UI image from the special list. Level
// 103 looks up F_JSP3 and level 12 F_JSP12. Negative levels and 16 to 99 leave the pictures as
// they are.
void DarezResultObj::SetJokbo(int level) {
  const DarezJokboManager* pictures = DarezJokboManager::Instance();
  // Static, so that the references below can bind to an empty list that outlives the statement
  // when no picture manager exists.
  static const std::vector<std::string> none;
  const std::vector<std::string>& lines = pictures ? pictures->JokboSprite : none;
  const std::vector<std::string>& specials = pictures ? pictures->SPJokboSprite : none;
  if (level >= 0 && level <= 7) {
    if (SpriteRenderer* image = jokboImage.get()) image->sprite = DarezJokboManager::Find(lines, "JB" + std::to_string(level));
  } else if (Strong(level)) {
    if (platform::Image* image = SPJokboImage.get()) image->sprite = DarezJokboManager::Find(lines, "JB" + std::to_string(level));
  } else if (level >= 11 && level <= 15) {
    if (platform::Image* image = SPJokboImage.get())
      image->sprite = DarezJokboManager::Find(specials, "F_JSP" + std::to_string(level));
  } else if (level >= 100) {
    if (platform::Image* image = SPJokboImage.get())
      image->sprite = DarezJokboManager::Find(specials, "F_JSP" + std::to_string(level - 100));
  } else {
    return;
  }
  // The UI image takes the size of its new sprite in place of the 140 by 50 it was built with.
  // GradeIntro relies on this width when it lays the picture out next to the multiplier.
  if (platform::Image* image = SPJokboImage.get()) image->SetNativeSize();
}

// Uses the same level bands as SetJokbo, except that 8 to 10 and 100 upwards share one font. A
// multiplier below 2 leaves the font alone.
void DarezResultObj::MultifontSet(int multi, int level) {
  platform::Text* text = MultiText.get();
  if (!text || multi < 2) return;
  if (level >= 100 || Strong(level)) text->font = SMFont;
  else if (level >= 0 && level <= 7) text->font = MFont;
  else if (level >= 11 && level <= 15) text->font = MMFont;
}

// Writes the amount into three texts at once, whichever of them is revealed later; their alpha
// isn't touched, so nothing appears yet. Zero takes the win font.
void DarezResultObj::SetResultMoney(int, std::int64_t value) {
  const std::string money = Money(value);
  const std::string& font = value < 0 ? loseFont : winFont;
  for (platform::Text* text : {AllKillGoldText.get(), thisRoundGoldText.get(), maubinhLoseText.get()}) {
    if (!text) continue;
    text->text = money;
    text->font = font;
  }
}

// Shows the line's grade when end is above 0 and hides it when end is 0. Each fade that is started
// pops one container, and a piece skipped by its condition pops none, so the number used depends
// on what is visible. With isMyMaubinh the picture isn't raised and the round money is left alone.
Coroutine DarezResultObj::JokboAlphaRoutine(float end, TimeContainer::Stack tc, bool isMyMaubinh) {
  if (end > 0) MoveTo(jokboImage.get(), Raised(jokboBG.get(), !isMyMaubinh));
  if (!isMyMaubinh) {
    MoveTo(thisRoundGoldText.get(), UnderJokboBG());
    // A fully opaque flash keeps the money text.
    if (end != 0 || AlphaOf(specialJokboEffBG.get()) != 1.0f) Fade(thisRoundGoldText.get(), end, tc.Pop());
  }
  if (AlphaOf(specialJokboEffBG.get()) > 0) Fade(specialJokboEffBG.get(), end, tc.Pop());
  if (AlphaOf(specialJokboEffBGLine.get()) > 0) Fade(specialJokboEffBGLine.get(), end, tc.Pop());
  // Showing brings in just the plain ground. Hiding also has to remove what a special or
  // multiplied grade may have left visible, so it checks those pieces one by one.
  if (end != 0) {
    Fade(jokboBG.get(), end, tc.Pop());
  } else {
    if (AlphaOf(SPJokboImage.get()) > 0) Fade(SPJokboImage.get(), 0, tc.Pop());
    if (AlphaOf(MultiText.get()) > 0) Fade(MultiText.get(), 0, tc.Pop());
    if (AlphaOf(jokboBG.get()) > 0) Fade(jokboBG.get(), 0, tc.Pop());
    if (AlphaOf(specialJokboBG.get()) > 0) Fade(specialJokboBG.get(), 0, tc.Pop());
  }
  // The grade picture is faded last and its coroutine is returned, so a caller that waits is
  // waiting for the picture.
  return Fade(jokboImage.get(), end, tc.Pop());
}

Coroutine DarezResultObj::FailedRoutine(float end, TimeContainer::Stack tc, bool isMyMaubinh) {
  if (isMyMaubinh) return {};
  MoveTo(thisRoundGoldText.get(), UnderJokboBG());
  Fade(maubinhLoseBG.get(), end, tc.Pop());
  return Fade(thisRoundGoldText.get(), end, tc.Pop());
}

Coroutine DarezResultObj::JokboMiss(TimeContainer tc) { return Fade(JokboMissSprite.get(), 1, std::move(tc)); }

// The plain variant of JokboAlphaRoutine: it fades the ground and the picture and leaves the
// special pieces alone. The round money is put in place but not faded, so its alpha has to be
// handled elsewhere. It pops two containers, ground first.
Coroutine DarezResultObj::SPJokboAlphaRoutine(float end, TimeContainer::Stack tc, bool isMyMaubinh) {
  if (end > 0) MoveTo(jokboImage.get(), Raised(jokboBG.get(), !isMyMaubinh));
  MoveTo(thisRoundGoldText.get(), UnderJokboBG());
  Fade(jokboBG.get(), end, tc.Pop());
  return Fade(jokboImage.get(), end, tc.Pop());
}

Coroutine DarezResultObj::MissJokboAlphaRoutine(float end, TimeContainer::Stack tc) {
  Fade(jokboBG.get(), end, tc.Pop());
  return Fade(thisRoundGoldText.get(), end, tc.Pop());
}

namespace {

// Steps 1 to 5 shared by the special and the multiplied grade shows.
platform::Routine GradeIntro(DarezResultObj* self, int idx, float waitTime, int level, int multi, bool isMyMaubinh,
                             bool specialVoice) {
  // The display can be destroyed while a routine is suspended, which would leave self dangling.
  // The Ref is taken before the wait and read again after it; the other routines here follow the
  // same pattern.
  platform::Ref<DarezResultObj> display(self);
  co_await CC::Wait(self, Special(waitTime));
  DarezResultObj* d = display.get();
  if (!d) co_return;
  if (level >= 8 && level <= 150) table::PlayEffect("SpecialGold", 1.0f);
  d->SetJokbo(level);
  d->MultifontSet(multi, level);
  if (platform::Text* text = d->MultiText.get()) {
    text->text = "*" + std::to_string(multi);
    // The layout group doesn't control the width of its children, so the text has to be given its
    // real width before SetLayout runs. Otherwise the picture and the multiplier would be spaced
    // by the old width.
    if (auto* rect = text->rectTransform()) rect->SetSizeDelta({text->preferredWidth(), rect->sizeDelta().y});
  }
  if (platform::HorizontalLayoutGroup* layout = d->MultiJokboLayout.get()) {
    platform::Transform* t = layout->transform();
    // Seats other than 0 show the grade at 0.6 scale and raise it only when isMyMaubinh is false.
    // Seat 0 keeps its scale and is raised in both cases.
    if (idx != 0) {
      t->SetLocalScale({0.6f, 0.6f, 1});
      t->SetPosition(Raised(d->specialJokboBG.get(), !isMyMaubinh));
    } else {
      t->SetPosition(Raised(d->specialJokboBG.get(), true));
    }
    layout->SetLayout();
  }
  // Just levels 14 and 15 at seat 0 are announced here, and only from SpecialShow, since MultiShow
  // passes false for specialVoice.
  if (idx == 0 && specialVoice && (level == 14 || level == 15)) d->PlaySpecialJokboSound(false, level);
  if (multi > 1) MoveTo(d->thisRoundGoldText.get(), d->UnderJokboBG());
}

platform::Routine SpecialShow(DarezResultObj* self, int idx, float waitTime, int level, int multi, bool bSpecial,
                              float aniTime, float viewTime, bool isMaubinh, bool isMyMaubinh) {
  platform::Ref<DarezResultObj> display(self);
  co_await GradeIntro(self, idx, waitTime, level, multi, isMyMaubinh, true);
  // GradeIntro also ends early when the display is gone, so the Ref has to be checked again before
  // going on.
  DarezResultObj* d = display.get();
  if (!d) co_return;
  // The ground sequence runs by itself and lasts longer. This routine waits for the 0.4 s pop-in
  // alone, so a caller that awaits it continues while the ground is still on show.
  d->SpecialJokboBG(level, bSpecial, aniTime, viewTime, isMaubinh);
  Coroutine pop = d->JokboEff(idx, 0.4f);
  co_await pop;
}

platform::Routine MultiShow(DarezResultObj* self, int idx, float waitTime, int level, int multi, float aniTime,
                            bool isMyMaubinh) {
  platform::Ref<DarezResultObj> display(self);
  co_await GradeIntro(self, idx, waitTime, level, multi, isMyMaubinh, false);
  DarezResultObj* d = display.get();
  if (!d) co_return;
  // Level 5 gets the plain ground whatever the multiplier is. Level 9 with a multiplier of 4 gets
  // the strong ground, the pop-in and the short flash.
  if (!Strong(level)) {
    Fade(d->jokboBG.get(), 1, Special(0.4f));
  } else if (multi >= 4) {
    if (SpriteRenderer* bg = d->specialJokboBG.get()) bg->sprite = SpriteOf(d->SpJokboBG, 1);
    Fade(d->specialJokboBG.get(), 1, Special(0.4f));
    if (SpriteRenderer* glow = d->specialJokboEff.get()) glow->gameObject()->SetActive(true);
    d->JokboEff(idx, 0.4f);
    // The 0.05 adds to the fixed 0.2 s wait in ShortFlash, so the flash appears 0.25 s in, while
    // the 0.4 s pop-in is still running.
    d->SpecialJokboEffBG(aniTime, 0, 0.05f);
  }
}

}  // namespace

Coroutine DarezResultObj::SpecialJokboRoutine(int idx, float waitTime, int level, int multi, bool bSpecial,
                                              float aniTime, float viewTime, bool isMaubinh, bool isMyMaubinh) {
  return StartCoroutine(SpecialShow(this, idx, waitTime, level, multi, bSpecial, aniTime, viewTime, isMaubinh, isMyMaubinh));
}

Coroutine DarezResultObj::MultiJokboRoutine(int idx, float waitTime, int level, int multi, float aniTime, float,
                                            bool isMyMaubinh) {
  return StartCoroutine(MultiShow(this, idx, waitTime, level, multi, aniTime, isMyMaubinh));
}

Coroutine DarezResultObj::TotalRolling(std::int64_t gold, TimeContainer tc) {
  platform::Text* text = thisGameGoldText.get();
  SetColor(text, Color::white());
  const std::int64_t old = totalGold;
  // The total is updated before the text is checked, so the sum stays right even without a text to
  // roll. The font follows the new total, so a roll from plus to minus shows the lose font from
  // its start.
  totalGold = darez::AddMoney(old, gold);
  if (!text) return {};
  text->font = totalGold < 0 ? loseFont : winFont;
  return CC::NumberTween(text, old, totalGold, &DarezResultObj::Money, std::move(tc));
}

// A winlose of 2 means won; other values take the losing voice. With bMaubinh no grade is spoken:
// levels whose last two digits are below 11 stop at this condition, and the rest, such as 12, are
// turned away in PlayJokboSound. Level 0 without bMaubinh is voiced by its highest card instead.
void DarezResultObj::WinLoseSound(int winlose, int level, bool bMaubinh, int resultNum) {
  const bool won = winlose == 2;
  if (level >= 1 && !(level % 100 < 11 && bMaubinh)) {
    PlayJokboSound(false, won, level);
  } else if (level == 0 && !bMaubinh) {
    const DarezMyCardMod* screen = ResourceContainer::Get<DarezMyCardMod>();
    const DarezMyCardMod::uint* top = screen ? screen->GetTopCard(resultNum) : nullptr;
    if (!top) return;
    const int count = resultNum == 3 ? 3 : 5;
    int highest = 0;
    for (int i = 0; i < count; ++i)
      highest = std::max(highest, static_cast<int>(TraceJokbo_Darez::GetCardScore(top[i])));
    PlayHighCardSound(false, won, highest);
  }
}

void DarezResultObj::WinEffect(bool isOutText) {
  if (Darez_UGUI::Darez_WinEff* eff = winEff.get()) eff->PlayWinEff(isOutText);
}

void DarezResultObj::WinEffOFF() {
  if (Darez_UGUI::Darez_WinEff* eff = winEff.get()) eff->StopWinEff();
}

Coroutine DarezResultObj::MaubinhAnimation(TimeContainer textTC, TimeContainer RotateTC, TimeContainer LightRotateTC,
                                           TimeContainer LoopTime) {
  DarezMaubinh* maubinh = maubinhObj.get();
  if (!maubinh) return {};
  maubinh->gameObject()->SetActive(true);
  return StartCoroutine(maubinh->MaubinhAnimation(std::move(textTC), std::move(RotateTC), std::move(LightRotateTC),
                                                  std::move(LoopTime)));
}

namespace {

// Fades in the loser's ground and amount, holds them for viewTC and fades them out. An empty
// viewTC skips the hold. The fade-outs are started but not awaited, so the routine ends when they
// begin, not when the pieces are gone.
platform::Routine LoserMoney(DarezResultObj* self, TimeContainer bgTC, TimeContainer textTC, TimeContainer viewTC,
                             TimeContainer bgendTC, TimeContainer textendTC) {
  platform::Ref<DarezResultObj> display(self);
  platform::Text* text = self->maubinhLoseText.get();
  SpriteRenderer* bg = self->maubinhLoseBG.get();
  if (text) {
    text->fontSize = 35;
    if (bg) MoveTo(text, bg->transform()->position());
  }
  Fade(bg, 0, 1, std::move(bgTC));
  Coroutine in = Fade(text, 0, 1, std::move(textTC));
  co_await in;
  if (viewTC) co_await CC::Wait(self, viewTC);
  DarezResultObj* d = display.get();
  if (!d) co_return;
  Fade(d->maubinhLoseBG.get(), 1, 0, std::move(bgendTC));
  Fade(d->maubinhLoseText.get(), 1, 0, std::move(textendTC));
}

}  // namespace

// The first argument isn't read. The amount shown is whatever maubinhLoseText already holds, so
// SetResultMoney has to run first.
Coroutine DarezResultObj::MaubinhLose(std::int64_t, TimeContainer bgTC, TimeContainer textTC, TimeContainer viewTC,
                                      TimeContainer bgendTC, TimeContainer textendTC) {
  return StartCoroutine(LoserMoney(this, std::move(bgTC), std::move(textTC), std::move(viewTC), std::move(bgendTC),
                                   std::move(textendTC)));
}

// ---- All-kill ------------------------------------------------------------------------

namespace {

// Shows the stamp with its clip and plays the hit sound twice, 0.2 s apart. The stamp stays
// visible when the routine ends, until AllKillEnable(false) or ClearObj deactivates it.
platform::Routine Stamp(DarezResultObj* self) {
  platform::Ref<DarezResultObj> display(self);
  platform::GameObject* stamp = self->AllKillSprite.get();
  if (stamp) {
    stamp->SetActive(true);
    table::PlayEffect("AllKill_2", 1.0f);
    if (auto* sprite = stamp->GetComponent<SpriteRenderer>()) sprite->color.a = 1;
    if (auto* clip = stamp->GetComponent<platform::Animation>()) clip->Play("Allkill");
  }
  co_await platform::WaitForSeconds{0.2f};
  if (stamp && display) table::PlayEffect("AllKill_2", 1.0f);
  co_await platform::WaitForEndOfFrame{};
}

// Rolls the amount, holds it and fades it out. From tc it pops the roll, then the ground's fade,
// then the text's; showTc supplies the hold, and an empty container there skips it. Text and
// ground appear at once because their alpha is set directly.
platform::Routine AllKillMoney(DarezResultObj* self, std::int64_t value, TimeContainer::Stack tc,
                               TimeContainer::Stack showTc) {
  platform::Ref<DarezResultObj> display(self);
  table::PlayEffect("RollingShot_Money", 1.0f);
  platform::Text* text = self->AllKillGoldText.get();
  platform::Image* bg = self->AllKillGoldImageBG.get();
  if (text) {
    text->font = value > 0 ? self->winFont : self->loseFont;
    text->fontSize = 21;
    text->color.a = 1;
    if (bg) MoveTo(text, bg->transform()->position());
  }
  if (bg) bg->color.a = 1;
  if (text) {
    Coroutine count = CC::NumberTween(text, value, &DarezResultObj::Money, tc.Pop());
    co_await count;
  }
  TimeContainer show = showTc.Pop();
  if (show) co_await CC::Wait(self, show);
  DarezResultObj* d = display.get();
  if (!d) co_return;
  Fade(d->AllKillGoldImageBG.get(), 1, 0, tc.Pop());
  Coroutine out = Fade(d->AllKillGoldText.get(), 1, 0, tc.Pop());
  co_await out;
}

}  // namespace

Coroutine DarezResultObj::AllkillEff() { return StartCoroutine(Stamp(this)); }

Coroutine DarezResultObj::AllKillGoldRolling(std::int64_t value, TimeContainer::Stack tc, TimeContainer::Stack showTc) {
  return StartCoroutine(AllKillMoney(this, value, std::move(tc), std::move(showTc)));
}

void DarezResultObj::AllKillEnable(bool enable) {
  if (platform::GameObject* stamp = AllKillSprite.get()) stamp->SetActive(enable);
}

// ---- Final result --------------------------------------------------------------------

void DarezResultObj::SetGameResultMoney(int roomIdx, std::int64_t value) {
  platform::Text* text = ThisGameResultText.get();
  if (!text) return;
  text->font = value < 0 ? loseFont : winFont;
  text->text = Money(value);
  text->fontSize = roomIdx == 0 ? 48 : 38;
}

// Swaps the running total for the final amount: the result text and its ground, the latter only up
// to 0.4 alpha, fade in while the running total fades out. The returned coroutine is that of the
// fade-out. Test2 hides the result again without bringing the total back.
Coroutine DarezResultObj::Test1(TimeContainer::Stack tc) {
  Fade(ThisGameResultText.get(), 0, 1, tc.Pop());
  Fade(ResultGoldBG.get(), 0, 0.4f, tc.Pop());
  return Fade(thisGameGoldText.get(), 0, tc.Pop());
}

Coroutine DarezResultObj::Test2(TimeContainer::Stack tc) {
  Fade(ThisGameResultText.get(), 0, tc.Pop());
  return Fade(ResultGoldBG.get(), 0, tc.Pop());
}

Coroutine DarezResultObj::ResultClear() {
  Fade(specialJokboBG.get(), 0, TimeContainer(0.0f));
  Fade(specialJokboEffBGLine.get(), 0, TimeContainer(0.0f));
  Fade(thisRoundGoldText.get(), 0, TimeContainer(0.0f));
  return Fade(jokboImage.get(), 0, TimeContainer(0.0f));
}

// ---- Clearing ------------------------------------------------------------------------------

void DarezResultObj::ClearObj() {
  // White with alpha 0 hides a piece and also drops any tint, so a later fade that changes alpha
  // alone shows the picture in its own colours.
  const Color clear(1, 1, 1, 0);
  for (platform::Graphic* g : {static_cast<platform::Graphic*>(thisGameGoldText.get()),
                               static_cast<platform::Graphic*>(thisRoundGoldText.get()),
                               static_cast<platform::Graphic*>(maubinhLoseText.get()),
                               static_cast<platform::Graphic*>(MultiText.get()),
                               static_cast<platform::Graphic*>(SPJokboImage.get())})
    SetColor(g, clear);
  for (SpriteRenderer* sr : {JokboMissSprite.get(), ResultGoldBG.get(), specialJokboEffBG.get(), specialJokboBG.get(),
                             AllKillGoldBG.get(), specialJokboEff.get(), jokboImage.get(), maubinhLoseBG.get(),
                             specialJokboEffBGLine.get()})
    SetColor(sr, clear);
  if (platform::GameObject* stamp = AllKillSprite.get()) stamp->SetActive(false);
  if (DarezMaubinh* maubinh = maubinhObj.get()) {
    maubinh->gameObject()->SetActive(false);
    maubinh->Clear();
  }
  // TotalRolling starts from this value, so without the reset the next hand would roll on from the
  // previous sum. The text is set to match.
  totalGold = 0;
  thisgmaeGold = 0;
  if (platform::Text* text = thisGameGoldText.get()) text->text = "0";
  if (platform::Text* text = thisRoundGoldText.get()) text->text = "0";
  sendGoldCount = {};
}

namespace {
platform::Routine EndOfFrame() { co_await platform::WaitForEndOfFrame{}; }
}  // namespace

// Despite the name nothing is inspected; the coroutine lasts until the end of the frame and gives
// the caller something to wait on.
Coroutine DarezResultObj::ResultClearCheck() { return StartCoroutine(EndOfFrame()); }

// ---- Pieces -----------------------------------------------------------------------------

namespace {

// The multiplier and the picture fade in while shrinking from ten times their size to normal, all
// over the same time. The routine waits for the picture's scaling; without a picture it ends at
// once and the text's tweens run on.
platform::Routine PopIn(DarezResultObj* self, float time) {
  platform::Text* text = self->MultiText.get();
  platform::Image* image = self->SPJokboImage.get();
  const TweenCurve ease(CommonCurve::EaseIO());
  Fade(text, 0, 1, Special(time));
  Fade(image, 0, 1, Special(time));
  const Vector3 big(10, 10, 10);
  if (text) CC::Scale(text, big, Vector3::one(), Special(time), ease);
  if (!image) co_return;
  Coroutine grow = CC::Scale(image, big, Vector3::one(), Special(time), ease);
  co_await grow;
}

// Plays the special ground in sequence: flash, a wait of aniTime, ground in, hold for viewTime,
// everything out. With aniTime 0.5 and viewTime 2 that is 0.5 + 0.5 + 2 + 0.5 = 3.5 s. The glow
// fades out during the hold because SetOffEffect isn't awaited.
platform::Routine SpecialBackgroundShow(DarezResultObj* self, int level, float aniTime, float viewTime) {
  platform::Ref<DarezResultObj> display(self);
  // Seven is the largest number of pops below: glow in, ground in, glow out, then picture,
  // multiplier, money and ground out. The strong background skips the first and uses six.
  TimeContainer::Stack tc(7, aniTime, kSpecial);
  TimeContainer view(kSpecial, viewTime, false);
  table::PlayEffect("SpecialGoldEff", 1.0f);
  const int background = SpecialBackground(level);
  // A background of -1 keeps the current picture, and the test also keeps -1 from being cast to a
  // huge unsigned index.
  if (SpriteRenderer* bg = self->specialJokboBG.get(); bg && background >= 0)
    bg->sprite = SpriteOf(self->SpJokboBG, static_cast<std::size_t>(background));
  SetColor(self->specialJokboEffBGLine.get(), Color::white());
  // The argument count picks the flash: three arguments start ShortFlash, one starts LongFlash.
  // The special background gets the glow and the long flash, which lasts half as long again as
  // aniTime. A background of -1 gets neither.
  if (background == 1) {
    self->SpecialJokboEffBG(aniTime, 0, 0);
  } else if (background == 0) {
    Fade(self->specialJokboEff.get(), 1, tc.Pop());
    self->SpecialJokboEffBG(aniTime * 1.5f);
  }
  co_await CC::Wait(self, Special(aniTime));
  DarezResultObj* d = display.get();
  if (!d) co_return;
  Coroutine shown = Fade(d->specialJokboBG.get(), 1, tc.Pop());
  if (shown) co_await shown;
  if (!(d = display.get())) co_return;
  d->SetOffEffect(tc.Pop());
  co_await CC::Wait(d, view);
  if (!(d = display.get())) co_return;
  Fade(d->SPJokboImage.get(), 0, tc.Pop());
  Fade(d->MultiText.get(), 0, tc.Pop());
  SetColor(d->specialJokboEffBGLine.get(), Color(1, 1, 1, 0));
  Fade(d->thisRoundGoldText.get(), 0, tc.Pop());
  Coroutine gone = Fade(d->specialJokboBG.get(), 0, tc.Pop());
  if (gone) co_await gone;
}

// The flash grows from 0.5 to 1.2 in the first half of viewTime and returns to its own scale in
// the second, while its alpha falls from 1 to 0 over the whole time.
platform::Routine LongFlash(DarezResultObj* self, float viewTime) {
  SpriteRenderer* flash = self->specialJokboEffBG.get();
  if (!flash) co_return;
  flash->gameObject()->SetActive(true);
  SetColor(self->specialJokboEffBGLine.get(), Color::white());
  flash->color = Color::white();
  Fade(flash, 0, Special(viewTime));
  // The scale has to be read before the first tween overwrites it, since the second tween ends on
  // it. Only z is kept during the growth.
  const Vector3 before = flash->transform()->localScale();
  Coroutine up = CC::Scale(flash, Vector3(0.5f, 0.5f, before.z), Vector3(1.2f, 1.2f, before.z), Special(viewTime / 2));
  co_await up;
  if (!self->specialJokboEffBG) co_return;
  Coroutine down = CC::Scale(flash, before, Special(viewTime / 2));
  co_await down;
}

platform::Routine ShortFlash(DarezResultObj* self, float viewTime, float delayTime2) {
  platform::Ref<SpriteRenderer> flash(self->specialJokboEffBG.get());
  if (!flash) co_return;
  const Vector3 home = flash->transform()->position();
  co_await CC::Wait(self, Special(0.2f));
  if (delayTime2 != 0) co_await CC::Wait(self, Special(delayTime2));
  if (!flash) co_return;
  flash->gameObject()->SetActive(true);
  if (SpriteRenderer* image = self->jokboImage.get()) MoveTo(flash.get(), image->transform()->position());
  SetColor(self->specialJokboEffBGLine.get(), Color::white());
  // Alpha 0.8 also matters to JokboAlphaRoutine: it leaves the money text out of a hide only while
  // the flash is at exactly 1.
  flash->color = Color(1, 1, 1, 0.8f);
  const Vector3 scale = flash->transform()->localScale();
  Coroutine settle = CC::Scale(flash.get(), Vector3(1.4f, 1.4f, 1.4f), scale, Special(viewTime / 8));
  co_await settle;
  co_await CC::Wait(self, Special(0.5f));
  if (!flash) co_return;
  Fade(flash.get(), 0, Special(viewTime / 2));
  // The fade isn't awaited, so this wait lets it finish before the flash moves back. Without it
  // the flash would be seen jumping to its home position.
  co_await CC::Wait(self, Special(4.0f));
  if (flash) MoveTo(flash.get(), home);
}

platform::Routine FadeThenFrame(SpriteRenderer* sr, TimeContainer tc) {
  Coroutine fade = Fade(sr, 0, std::move(tc));
  if (fade) co_await fade;
  // Even without a sprite the routine takes one frame, so the returned coroutine never finishes
  // within the call that started it.
  co_await platform::NextFrame{};
}

}  // namespace

Coroutine DarezResultObj::JokboEff(int, float time) { return StartCoroutine(PopIn(this, time)); }

Coroutine DarezResultObj::SpecialJokboBG(int level, bool, float aniTime, float viewTime, bool) {
  return StartCoroutine(SpecialBackgroundShow(this, level, aniTime, viewTime));
}

Coroutine DarezResultObj::SpecialJokboEffBG(float viewTime) { return StartCoroutine(LongFlash(this, viewTime)); }

Coroutine DarezResultObj::SpecialJokboEffBG(float viewTime, float, float delayTime2) {
  return StartCoroutine(ShortFlash(this, viewTime, delayTime2));
}

Coroutine DarezResultObj::SetOffEffect(TimeContainer effectTime) {
  return StartCoroutine(FadeThenFrame(specialJokboEff.get(), std::move(effectTime)));
}

Coroutine DarezResultObj::SetOffEffectBG(TimeContainer effectTime) {
  return StartCoroutine(FadeThenFrame(specialJokboEffBG.get(), std::move(effectTime)));
}

void DarezResultObj::PlayJokboSound(bool, bool bIsWin, int level) {
  // The special grades 11 to 15 and plain high card have no grade voice.
  if (level % 100 < 1 || level % 100 > 10) return;
  // The hundreds are dropped, so level 103 uses the same voice as level 3.
  table::PlayVoice(SoundKey::GetJokboKey(level % 100, bIsWin), 1.0f);
}

// Cards scoring 6 or less stay silent. That includes the 0 from which WinLoseSound starts its
// search.
void DarezResultObj::PlayHighCardSound(bool, bool bIsWin, int cardNum) {
  if (cardNum > 6) table::PlayVoice(SoundKey::GetHighCardKey(cardNum, bIsWin), 1.0f);
}

void DarezResultObj::PlaySpecialJokboSound(bool, int level) {
  if (auto key = SoundKey::GetSpecialJokboKey(level)) table::PlayVoice(*key, 1.0f);
}

// ---- Scene --------------------------------------------------------------------------------

namespace {

using platform::GameObject;

// Creates a world sprite at a world position, by default transparent so that it stays unseen until
// a fade. The Sliced mode makes size count in world units, and DrawnHeight then reads it directly
// instead of asking the catalog.
SpriteRenderer* Piece(const std::string& name, GameObject* parent, const std::string& sprite, Vector3 at,
                      platform::Vector2 size, int order, float alpha = 0) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetPosition(at);
  auto* sr = go->AddComponent<SpriteRenderer>();
  sr->sprite = sprite;
  sr->drawMode = platform::SpriteDrawMode::Sliced;
  sr->size = size;
  sr->sortingLayerName = "WorldForward";
  sr->sortingOrder = order;
  sr->color = Color(1, 1, 1, alpha);
  return sr;
}

// UI pieces live on the display's world canvas; a tenth of a unit per canvas pixel.
constexpr float kUiScale = 0.1f;

platform::RectTransform* UiPiece(const std::string& name, GameObject* parent, Vector3 at, platform::Vector2 size) {
  GameObject* go = GameObject::Create(name, parent);
  auto* rect = go->AddComponent<platform::RectTransform>();
  rect->SetSizeDelta(size);
  go->transform()->SetPosition(at);
  return rect;
}

// A transparent text centred on its position. Overflow lets a long amount run past the 240 pixel
// box instead of wrapping, and with raycastTarget off the label doesn't take taps meant for what
// lies under it.
platform::Text* Label(const std::string& name, GameObject* parent, Vector3 at, int size) {
  auto* rect = UiPiece(name, parent, at, {240, 50});
  auto* text = rect->gameObject()->AddComponent<platform::Text>();
  text->fontSize = size;
  text->alignment = platform::TextAnchor::MiddleCenter;
  text->horizontalOverflow = platform::HorizontalWrapMode::Overflow;
  text->raycastTarget = false;
  text->color = Color(1, 1, 1, 0);
  text->text = std::string("0");
  return text;
}

platform::SkeletonAnimation* Skeleton(const std::string& name, GameObject* parent, Vector3 at) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetPosition(at);
  auto* spine = go->AddComponent<platform::SkeletonAnimation>();
  spine->skeletonDataAsset = platform::SkeletonDataAsset::Load("DarezWinEff");
  spine->meshRenderer().sortingLayerName = "WorldForward";
  return spine;
}

// Creates one seat's display with all its pieces. The sorting orders set the stacking within the
// WorldForward layer: the win glow at 28 is lowest, then the line covers at 30, the grade pieces,
// the all-kill stamp at 41 and the special-hand animation at 42 to 46. A new piece needs an order
// that fits this sequence.
void BuildDisplay(TableScene& scene, int p) {
  const Vector3 at = DarezWiring::SeatCardsAt(p);
  GameObject* root = GameObject::Create("DarezResult" + std::to_string(p), scene.world);
  root->transform()->SetPosition(at);
  auto* d = root->AddComponent<DarezResultObj>();
  d->id = "Player" + std::to_string(p);
  d->winFont = "ResultWin";
  d->loseFont = "ResultLose";
  d->MMFont = "MultiSpecial";
  d->SMFont = "MultiStrong";
  d->MFont = "MultiPlain";
  // The order counts: SpecialBackground returns 0 for special and 1 for strong as an index into
  // this list, and MultiShow uses entry 1 directly.
  d->SpJokboBG = {"SpJokboBG_special", "SpJokboBG_strong"};

  // Covers over the three lines of the seat's cards (rows of DarezWiring's seat slots).
  for (int line = 0; line < 3; ++line) {
    // The lines start at slots 0, 5 and 10. The middle card is the third of five, slots 2 and 7,
    // but the second of three on the last line, slot 11.
    const int first = line * 5;
    const Vector3 centre = DarezWiring::SeatSlot(p, first + (line == 2 ? 1 : 2));
    d->cardOver.emplace_back(Piece("CardOver" + std::to_string(line), root, "card_over", centre,
                                   {line == 2 ? 9.0f : 13.0f, 4.0f}, 30));
  }
  // The line's grade and round money lie under the seat's cards, clear of
  // the bottom row: the own seat's rows reach 11 units below their middle, an
  // opponent's 6. The ground is tall enough that the grade's picture (raised
  // by a quarter of it) and the round money (a sixth below its middle) keep
  // apart, so the amount reads on the dark ground, not over the picture.
  const Vector3 grade = at + Vector3(0, p == 0 ? -15.5f : -10.5f, 0);
  d->jokboBG = Piece("JokboBG", root, "jokbo_bg", grade, {16, 8}, 31);
  d->jokboImage = Piece("JokboImage", root, "", grade + Vector3(0, 2, 0), {14, 4}, 32);
  d->specialJokboBG = Piece("SpecialJokboBG", root, "", grade + Vector3(0, 1, 0), {20, 8}, 33);
  d->specialJokboEff = Piece("SpecialJokboEff", root, "special_glow", grade + Vector3(0, 1, 0), {22, 10}, 34);
  d->specialJokboEffBG = Piece("SpecialJokboEffBG", root, "special_flash", grade, {20, 8}, 35);
  d->specialJokboEffBGLine = Piece("SpecialJokboEffBGLine", root, "special_flash_line", grade, {20, 8}, 36);
  d->JokboMissSprite = Piece("JokboMiss", root, "jokbo_miss", at + Vector3(0, 2, 0), {14, 6}, 37);
  d->maubinhLoseBG = Piece("MaubinhLoseBG", root, "maubinh_lose_bg", at + Vector3(0, -3, 0), {16, 5}, 38);
  d->ResultGoldBG = Piece("ResultGoldBG", root, "result_gold_bg", at + Vector3(0, 6, 0), {18, 6}, 39);
  d->AllKillGoldBG = Piece("AllKillGoldBG", root, "allkill_gold_bg", at + Vector3(0, -4, 0), {16, 5}, 40);
  d->EndIamge = Piece("EndImage", root, "", at, {6, 6}, 29);

  // Built with alpha 1, unlike most pieces, because the stamp is shown and hidden by activating
  // its object. The clip name has to match the one Stamp plays.
  SpriteRenderer* stamp = Piece("AllKill", root, "allkill_stamp", at, {18, 10}, 41, 1);
  auto* clip = stamp->gameObject()->AddComponent<platform::Animation>();
  clip->AddClip(platform::ClipData{"Allkill", 0.5f, false, {}});
  clip->clip = "Allkill";
  stamp->gameObject()->SetActive(false);
  d->AllKillSprite = stamp->gameObject();

  // The special-hand animation: pad, text frames, rotation frames and two lights.
  GameObject* maubinh = GameObject::Create("Maubinh", root);
  maubinh->transform()->SetPosition(at);
  auto* m = maubinh->AddComponent<DarezMaubinh>();
  m->MyPadMaubinhPad = Piece("Pad", maubinh, "maubinh_pad", at, {24, 14}, 42, 1);
  m->Light = Piece("Light", maubinh, "maubinh_light", at, {22, 22}, 43, 1);
  m->Rotate2 = Piece("Rotate2", maubinh, "maubinh_light2", at, {20, 20}, 44, 1);
  m->MaubinhRotate = Piece("Rotate", maubinh, "", at, {18, 18}, 45, 1);
  m->MaubinhText = Piece("Text", maubinh, "", at, {20, 6}, 46, 1);
  // The pad is switched off separately, so activating the parent in MaubinhAnimation doesn't by
  // itself show it.
  m->MyPadMaubinhPad->gameObject()->SetActive(false);
  maubinh->SetActive(false);
  d->maubinhObj = m;

  // The win glow.
  GameObject* glow = GameObject::Create("WinEff", root);
  glow->transform()->SetPosition(at);
  auto* win = glow->AddComponent<Darez_UGUI::Darez_WinEff>();
  auto* group = glow->AddComponent<platform::SortingGroup>();
  group->sortingLayerName = "WorldForward";
  group->sortingOrder = 28;
  win->sorting = group;
  win->winSpine = Skeleton("Glow", glow, at);
  win->winTextSpine = Skeleton("WinText", glow, at + Vector3(0, 4, 0));
  d->winEff = win;

  // Texts and UI pictures on a world canvas of the display.
  GameObject* canvasObject = GameObject::Create("ResultCanvas", root);
  canvasObject->transform()->SetPosition(at);
  auto* canvas = canvasObject->AddComponent<platform::Canvas>();
  canvas->renderMode = platform::RenderMode::WorldSpace;
  canvas->worldCamera = scene.camera;
  canvas->sortingLayerName = "GameUI";
  canvas->sortingOrder = 10;
  // The scale has to be set before children are added. They are placed by world position, and
  // scaling the canvas afterwards would pull them towards its middle. A label 240 pixels wide
  // covers 24 units.
  canvasObject->transform()->SetLocalScale({kUiScale, kUiScale, 1});
  // The offset is a sixth of the ground's 8 units, the same spot UnderJokboBG works out later, so
  // the text doesn't shift when it is first moved there.
  d->thisRoundGoldText = Label("ThisRoundGold", canvasObject, grade + Vector3(0, -8.0f / 6.0f, 0), 30);
  d->thisGameGoldText = Label("ThisGameGold", canvasObject, at + Vector3(0, -10, 0), 30);
  d->maubinhLoseText = Label("MaubinhLoseText", canvasObject, at + Vector3(0, -3, 0), 35);
  d->ThisGameResultText = Label("ThisGameResult", canvasObject, at + Vector3(0, 6, 0), p == 0 ? 48 : 38);
  auto* killBg = UiPiece("AllKillGoldImageBG", canvasObject, at + Vector3(0, -4, 0), {160, 50})
                     ->gameObject()->AddComponent<platform::Image>();
  killBg->sprite = "allkill_gold_bg";
  killBg->color = Color(1, 1, 1, 0);
  killBg->raycastTarget = false;
  d->AllKillGoldImageBG = killBg;
  d->AllKillGoldText = Label("AllKillGold", canvasObject, at + Vector3(0, -4, 0), 21);

  auto* layoutRect = UiPiece("MultiJokboLayout", canvasObject, grade + Vector3(0, 2, 0), {200, 60});
  auto* layout = layoutRect->gameObject()->AddComponent<platform::HorizontalLayoutGroup>();
  layout->childAlignment = platform::TextAnchor::MiddleCenter;
  // The group places its children but doesn't size them. Their widths come from SetNativeSize in
  // SetJokbo and from the preferred width set in GradeIntro.
  layout->childControlWidth = false;
  layout->childControlHeight = false;
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  d->MultiJokboLayout = layout;
  // The picture is created before the multiplier because the horizontal group lines its children
  // up in sibling order, which puts the multiplier to the right of the picture.
  auto* picture = UiPiece("SPJokboImage", layoutRect->gameObject(), grade + Vector3(0, 2, 0), {140, 50})
                      ->gameObject()->AddComponent<platform::Image>();
  picture->color = Color(1, 1, 1, 0);
  picture->raycastTarget = false;
  d->SPJokboImage = picture;
  platform::Text* multi = Label("MultiText", layoutRect->gameObject(), grade + Vector3(0, 2, 0), 40);
  multi->text = "";
  d->MultiText = multi;
}

}  // namespace

void BuildDarezResultDisplays(TableScene& scene) {
  for (int p = 0; p < DarezWiring::kSeats; ++p) BuildDisplay(scene, p);
}
