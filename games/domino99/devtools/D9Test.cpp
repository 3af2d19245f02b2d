/*
 * Builds a small test panel and holds the behaviours behind it. A button-state message goes
 * through Handle, which stores each state and passes it to the button registered for that number;
 * the state then decides which way the button slides and whether it can be pressed. The chip area
 * works apart from the buttons and replaces its coins on every scatter. Slides and coin flights
 * are coroutines stepped by frame time, and both end by setting the exact target, so an uneven
 * last frame leaves no offset.
 */
#include "games/domino99/devtools/D9Test.h"

#include <algorithm>
#include <utility>

#include "comm/socket/SubGameSocket.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/ui/Selectable.h"
#include "shell/ui/UiBuild.h"
#include "table/TableScene.h"
#include "table/TableSupport.h"
#include "wire/Message.h"

using platform::Vector3;

// ---- D9Test_ButtonAction ----------------------------------------------------------------

void D9Test_ButtonAction::Awake() { enablePos = transform()->localPosition(); }

Vector3 D9Test_ButtonAction::DisablePos() const {
  return disablePos ? *disablePos : Vector3{enablePos.x, kDisabledY, enablePos.z};
}

void D9Test_ButtonAction::SetEnable(bool enable, bool instant) {
  isEnable = enable;
  // The running slide must stop first, or two routines would set the position in turn. The new
  // slide begins where the old one left the object, so a change halfway does not jump.
  if (co.running()) StopCoroutine(co);
  // An inactive object is placed directly instead of being given a coroutine.
  if (instant || !gameObject()->activeInHierarchy()) {
    transform()->SetLocalPosition(enable ? enablePos : DisablePos());
    return;
  }
  const Vector3 from = transform()->localPosition();
  if (enable) {
    const Vector3 bounce = enablePos + Vector3{0, bounceHeight, 0};
    // With moveTime 0.3 and bounceRatio 2/3 the rise takes 0.2 s and the settling 0.1 s; sliding
    // out uses the whole 0.3 s for one stop.
    co = StartCoroutine(Slide(from, {bounce, enablePos}, {moveTime * bounceRatio, moveTime * (1 - bounceRatio)}));
  } else {
    co = StartCoroutine(Slide(from, {DisablePos()}, {moveTime}));
  }
}

// Visits the stops in order, each with the time at the same index, so both vectors need the same
// length. A stop with time 0 is reached at once, without waiting for a frame.
platform::Routine D9Test_ButtonAction::Slide(Vector3 from, std::vector<Vector3> stops, std::vector<float> times) {
  for (std::size_t i = 0; i < stops.size(); ++i) {
    const float time = times[i];
    float t = 0;
    while (t < time) {
      co_await platform::NextFrame{};
      t += platform::Time::deltaTime();
      transform()->SetLocalPosition(Vector3::Lerp(from, stops[i], time > 0 ? t / time : 1));
    }
    transform()->SetLocalPosition(stops[i]);
    from = stops[i];
  }
}

// ---- D9Test_BettingButton ---------------------------------------------------------------

void D9Test_BettingButton::SetState(int value) {
  if (value < 0 || value > 2) return;
  state = value;
  if (D9Test_ButtonAction* a = action.get()) a->SetEnable(value != 0);
  if (platform::Button* b = button.get()) b->SetInteractable(value == 1);
}

// ---- D9Test_ButtonSet -------------------------------------------------------------------

namespace D9Test {

void D9Test_ButtonSet::Awake() {
  for (const ButtonSetInfo& info : buttonList) _buttonDictionary[info.index] = info.button;
}

void D9Test_ButtonSet::Func() {
  if (auto pk = wire::TryRead<R_ID_BUTTONSET>(SubGameSocket::m_bytebuffer)) Handle(std::move(*pk));
}

void D9Test_ButtonSet::Handle(R_ID_BUTTONSET pk) {
  for (stBUTTONSET& entry : pk.lBTNS) {
    // The change from 3 to 0 comes before the store, so GetButtonState reports 0 for it as well.
    // The state is stored even for a number that has no button here.
    if (entry.nSTATE == 3) entry.nSTATE = 0;
    _buttonStateDictionary[entry.nINDEX] = entry.nSTATE;
    if (auto it = _buttonDictionary.find(entry.nINDEX); it != _buttonDictionary.end())
      if (D9Test_BettingButton* button = it->second.get()) button->SetState(entry.nSTATE);
  }
}

int D9Test_ButtonSet::GetButtonState(int index) const {
  auto it = _buttonStateDictionary.find(index);
  return it == _buttonStateDictionary.end() ? -1 : it->second;
}

}  // namespace D9Test

// ---- D9Test_ChipArea --------------------------------------------------------------------

void D9Test_ChipArea::Clear() {
  for (auto& c : coins)
    if (platform::GameObject* go = c.get()) platform::Destroy(go);
  coins.clear();
}

void D9Test_ChipArea::Scatter() {
  // The old coins go before the checks, so a scatter without a template or a corner still empties
  // the area.
  Clear();
  if (!coin || !startPos.get() || !endPos.get()) return;
  const Vector3 a = startPos->position(), b = endPos->position();
  const Vector3 from = transform()->position();
  for (int i = 0; i < coinCount; ++i) {
    platform::GameObject* copy = platform::Instantiate(coin, transform());
    copy->transform()->SetPosition(from);
    copy->transform()->SetLocalScale(copy->transform()->localScale() * coinScale);
    // Taking the minimum and maximum per axis lets the two anchors be any pair of opposite
    // corners. The depth stays that of the area.
    const Vector3 to{platform::Random::Range(std::min(a.x, b.x), std::max(a.x, b.x)),
                     platform::Random::Range(std::min(a.y, b.y), std::max(a.y, b.y)), from.z};
    coins.emplace_back(copy);
    StartCoroutine(Move(copy->transform(), from, to));
  }
}

// The flight runs on the chip area, not on the coin, so Clear can destroy a coin in mid-flight;
// the reference is therefore looked up again before each use.
platform::Routine D9Test_ChipArea::Move(platform::Ref<platform::Transform> coinTrans, Vector3 from, Vector3 to) {
  float t = 0;
  while (t < scatterTime) {
    co_await platform::NextFrame{};
    t += platform::Time::deltaTime();
    if (platform::Transform* tr = coinTrans.get()) tr->SetPosition(Vector3::Lerp(from, to, t / scatterTime));
  }
  if (platform::Transform* tr = coinTrans.get()) tr->SetPosition(to);
}

// ---- The panel in the scene -------------------------------------------------------------

namespace {

// The bar's numbers the panel shows: the turn buttons and the raise pad.
constexpr int kPanelButtons[] = {22, 23, 24, 25, 26, 27, 28};

void BuildPanel(TableScene& scene) {
  platform::GameObject* panel = ui::Node("D9TestPanel", scene.canvas, ui::At(1, 1, -200, -120, 380, 220));
  auto* set = panel->AddComponent<D9Test::D9Test_ButtonSet>();
  for (int i = 0; i < static_cast<int>(std::size(kPanelButtons)); ++i) {
    const int idx = kPanelButtons[i];
    auto* button = ui::ButtonNode("D9TestBtn" + std::to_string(idx), panel,
                                  ui::At(0, 1, 30 + 50 * static_cast<float>(i), -40, 44, 44), "domino99_btn_call");
    auto* bet = button->gameObject()->AddComponent<D9Test_BettingButton>();
    bet->button = button;
    bet->action = button->gameObject()->AddComponent<D9Test_ButtonAction>();
    set->buttonList.push_back({idx, bet});
  }
  // The chip area: coins scatter from its middle between its two corners.
  platform::GameObject* area = platform::GameObject::Create("D9TestChipArea", scene.world);
  area->transform()->SetPosition({0, 10, 0});
  auto* chips = area->AddComponent<D9Test_ChipArea>();
  platform::GameObject* corner = platform::GameObject::Create("StartPos", area);
  corner->transform()->SetLocalPosition({-20, -8, 0});
  chips->startPos = corner->transform();
  corner = platform::GameObject::Create("EndPos", area);
  corner->transform()->SetLocalPosition({20, 8, 0});
  chips->endPos = corner->transform();
  chips->coin = platform::Template("D9TestCoin", [](platform::Transform* parent) {
    return table::WorldSprite(parent ? parent->gameObject() : nullptr, "Coin", "domino99_chip_1", "WorldForward", 50)
        ->gameObject();
  });
}

}  // namespace

void BindDomino99DevTools(TableSceneParts& parts) {
  // The earlier hook is moved into the new one and runs first, so binding the panel keeps what the
  // scene already adds.
  parts.extra = [extra = std::move(parts.extra)](TableScene& scene) {
    if (extra) extra(scene);
    BuildPanel(scene);
  };
}
