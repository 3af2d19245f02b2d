#include "minigames/DiceRigView.h"

#include "minigames/DiceRig.h"

void DiceRigView::LateUpdate() {
  DiceRollerScript* rig = DiceRollerScript::Instance();
  if (!rig) return;
  if (bowl && rig->diceGround) bowl->transform()->SetLocalEulerAngles({0, 0, rig->diceGround->Angle()});
  for (std::size_t i = 0; i < dice.size(); ++i) {
    platform::Image* image = dice[i].get();
    DiceScript* die = i < rig->DiceArray.size() ? rig->DiceArray[i].get() : nullptr;
    if (!image || !die) continue;
    const platform::Vector3 p = die->transform()->position();
    // Seen from above: x across, depth up the screen, height lifting the die a little.
    image->transform()->SetLocalPosition({p.x * unitsToPixels, (p.z + p.y * 0.3f) * unitsToPixels, 0});
    image->sprite = diceSprite + std::to_string(die->TopFace());
  }
}
