/*
 * Places effect instances under the table's seat panels and times the all-kill bursts. Both
 * classes go through the helper Place, which needs a template and a panel and gives null without
 * them. PCereTest::Mark also records what it placed, so that Reset can destroy it; marks switched
 * on by EnableMaubinh are held one per seat instead. CeremonyAllKill only arms a counter, a tick
 * and a flag, and Update spends them over the following frames.
 */
#include "legacy_darez/view/TableEffects.h"

#include "platform/engine/Math.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

using platform::GameObject;

namespace {

constexpr float kBurstPeriod = 0.5f;
constexpr int kBursts = 3;

bool IsSeat(int player) { return player >= 0 && player < PCereTest::nPlayers; }

platform::Transform* Under(const platform::Ref<GameObject>& panel) {
  GameObject* go = panel.get();
  return go ? go->transform() : nullptr;
}

// The template's instance under the panel at a local position; none without both.
GameObject* Place(const platform::Template& t, const platform::Ref<GameObject>& panel, platform::Vector3 at) {
  platform::Transform* parent = Under(panel);
  if (!t || !parent) return nullptr;
  GameObject* go = platform::Instantiate(t, parent);
  go->transform()->SetLocalPosition(at);
  return go;
}

}  // namespace

// ---- Panel_Effect ----

void Panel_Effect::Awake() { Instance = this; }

void Panel_Effect::Start() { MakeStars(); }

void Panel_Effect::OnDestroy() {
  if (Instance.get() == this) Instance.reset();
}

void Panel_Effect::MakeStars() {
  // The flag is set only once the template and the panel are there, so a call that comes too early
  // does nothing and a later one tries again.
  if (starsMade_ || !pfStar || !uPanelLow) return;
  starsMade_ = true;
  for (int i = 0; i < kStarsUsed; ++i) {
    GameObject* go = platform::Instantiate(pfStar, uPanelLow->transform());
    objStars[i] = go;
    cStars[i] = go->GetComponent<CellStar>();
  }
  if (auto* j = uJackpot.get()) j->SetEnabled(false);
}

void Panel_Effect::EnableStars(bool onOff) {
  MakeStars();
  for (int i = 0; i < kStarsUsed; ++i) {
    // x falls between -100 and 100, y between 160 and 169.
    const float x = platform::Random::Range(0.0f, 200.0f) - 100;
    const float y = platform::Random::Range(0.0f, 9.0f) + 160;
    if (CellStar* star = cStars[i].get()) star->EnableStar(onOff, x, y);
  }
}

void Panel_Effect::EnableLevelUp(int player) {
  if (IsSeat(player)) Place(pfLevelUP, upPlayerPos[player], {0, 0, 0});
}

void Panel_Effect::EnableGoldUp(int player) {
  if (IsSeat(player)) Place(pfGoldUP, upPlayerPos[player], {0, 0, 0});
}

// ---- PCereTest ----

void PCereTest::Awake() { Instance = this; }

void PCereTest::OnDestroy() {
  if (Instance.get() == this) Instance.reset();
}

GameObject* PCereTest::Mark(const platform::Template& t, const platform::Ref<GameObject>& panel,
                            platform::Vector3 at) {
  GameObject* go = Place(t, panel, at);
  if (go) {
    // Marks that have gone meanwhile are dropped before a new one is kept, so the list does not
    // grow with dead entries.
    std::erase_if(marks_, [](const platform::Ref<GameObject>& m) { return !m; });
    marks_.emplace_back(go);
  }
  return go;
}

void PCereTest::CeremonyStart() { Mark(pfStart, upStart, {0, 0, -5}); }

void PCereTest::CeremonyAllKill(int player) {
  if (!IsSeat(player)) return;
  aniAllKill[player] = kBursts;
  aniAllKillTick = 1;  // the first burst comes in the next frame
  activeMode |= activeAllKill;
}

// One tick serves all seats. The bursts come in the first frame, then about 0.5 s and 1 s later;
// the next due tick finds the counters at zero and drops the flag. Arming another seat sets the
// tick to 1 again, so a seat already bursting fires in the next frame too.
void PCereTest::Update() {
  if (!(activeMode & activeAllKill)) return;
  aniAllKillTick += platform::Time::deltaTime();
  if (aniAllKillTick < kBurstPeriod) return;
  aniAllKillTick = 0;
  bool any = false;
  for (int p = 0; p < nPlayers; ++p) {
    if (aniAllKill[p] <= 0) continue;
    Mark(pfAllKill, upPlayers[p], {0, 0, 0});
    --aniAllKill[p];
    any = true;
  }
  if (!any) activeMode &= ~activeAllKill;
}

void PCereTest::EnableMaubinh(int player, bool on) {
  if (!IsSeat(player)) return;
  if (on) {
    // A seat carries one such mark at most: switching on twice keeps the first.
    if (mauObjs[player]) return;
    GameObject* mark = Place(pfMaubinh, player == 0 ? myPlayerDragonStraightTrans : upPlayers[player], {0, 0, 0});
    if (mark) mark->transform()->SetLocalRotation(platform::Quaternion::Euler(90, 0, 0));
    mauObjs[player] = mark;
  } else if (GameObject* mark = mauObjs[player].get()) {
    platform::Destroy(mark);
    mauObjs[player].reset();
  }
}

// The table is cleared of every mark, the bursts still to come included.
void PCereTest::Reset() {
  // These marks come from Place and are not in marks_, so the loop below would miss them.
  for (int p = 0; p < nPlayers; ++p) EnableMaubinh(p, false);
  aniAllKill.fill(0);
  activeMode &= ~activeAllKill;
  for (const platform::Ref<GameObject>& m : marks_)
    if (GameObject* go = m.get()) platform::Destroy(go);
  marks_.clear();
}

void PCereTest::CeremonyWinnner(int player) {
  if (!IsSeat(player)) return;
  if (GameObject* mark = Mark(pfWin, player == 0 ? upPlayer0 : upPlayers[player], {0, 0, 0}))
    mark->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
}

void PCereTest::CeremonyHitLine(int player, int hitLine) {
  if (!IsSeat(player) || hitLine < 0 || hitLine > 2) return;
  static constexpr platform::Vector3 kOwn[3] = {{-270, -150, 0}, {-270, -50, 0}, {-180, 50, 0}};
  static constexpr platform::Vector3 kOther[3] = {{145, -25, 0}, {150, 35, 0}, {120, 85, 0}};
  if (player == 0)
    Mark(hitLine == 2 ? pfMainHit3 : pfMainHit5, upPlayer0, kOwn[hitLine]);
  else
    Mark(hitLine == 2 ? pfOtherHit3 : pfOtherHit5, upPlayers[player], kOther[hitLine]);
}
