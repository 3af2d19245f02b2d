/*
 * Drives the beginner hints: turns a game moment into a text key, a box size and place, and
 * bobbing arrows. The turn methods check and set a flag per hint, then go through SetArrow and
 * SetMsg, which test the persisted guide count before showing anything. ClearGuide takes down what
 * is on screen but keeps the flags, while Clear also rearms them. Build creates the arrows and the
 * box; where one of these references is empty, the other methods skip that part.
 */
#include "games/gin/GinGuide.h"

#include "core/Config.h"
#include "games/gin/GinBoard.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Widgets.h"
#include "shell/text/StringTables.h"
#include "shell/ui/UiBuild.h"
#include "table/TableScene.h"

namespace {

constexpr const char* kDropTurnText = "INDO_GINRUMMY_GUIDE_DROPTURN";

int GuideCount() { return Config::getInt(CONFIGIDX::GIN_GUIDE); }

bool Shown(const platform::Component* c) { return c != nullptr && c->gameObject()->activeSelf(); }

// An index outside the list gives the fallback: with three widths, index 2 gives 490 and index 3
// the fallback. The result may refer to a temporary passed as fallback, so use or copy it within
// the calling expression.
template <class T>
const T& At(const std::vector<T>& list, int i, const T& fallback) {
  return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)] : fallback;
}

}  // namespace

// Any arrow other than dropArrow maps to the deck's coroutine.
platform::Coroutine& GinGuide::BobOf(const platform::Image* arrow) {
  return arrow == dropArrow.get() ? dropBob_ : deckBob_;
}

void GinGuide::SetMsg(const std::string& textID, int sizeType, int posType) {
  if (GuideCount() > kLastGuideRound) return;
  if (platform::Text* text = msgText.get()) {
    text->text = STM::Get(textID);
    if (platform::RectTransform* rt = text->rectTransform())
      rt->SetSizeDelta({At(msgTextWidths, sizeType, 0.0f), msgTextHeight});
  }
  if (platform::Image* bg = msgBG.get()) {
    if (platform::RectTransform* rt = bg->rectTransform()) {
      rt->SetSizeDelta(At(msgBGSizes, sizeType, platform::Vector2{}));
      const platform::Vector2 at = At(msgPoss, posType, platform::Vector2{});
      rt->SetLocalPosition({at.x, at.y, 0});
    }
    bg->gameObject()->SetActive(true);
  }
}

void GinGuide::SetArrow(platform::Image* arrow, bool b) {
  if (!arrow) return;
  // With kLastGuideRound at 4, a count of 4 still shows the arrow and 5 does not, the same limit
  // as in SetMsg. Hiding works at any count.
  const bool show = b && GuideCount() < kLastGuideRound + 1;
  platform::Coroutine& bob = BobOf(arrow);
  if (!show) {
    if (bob.running()) StopCoroutine(bob);
    bob = {};
    // The bob may have been stopped in mid-swing, so the rest height is put back here.
    platform::Vector3 p = arrow->transform()->localPosition();
    arrow->transform()->SetLocalPosition({p.x, arrowDefaultYPos, p.z});
    arrow->gameObject()->SetActive(false);
    return;
  }
  // A repeated request leaves a running bob alone; a second coroutine would move the same arrow.
  if (Shown(arrow) && bob.running()) return;
  arrow->gameObject()->SetActive(true);
  // The bob runs on the guide, from the arrow's rest height.
  platform::Vector3 p = arrow->transform()->localPosition();
  arrow->transform()->SetLocalPosition({p.x, arrowDefaultYPos, p.z});
  bob = StartCoroutine(Gin::ArrowEff(arrow, arrowEffMoveDis, arrowEffMoveTime));
}

void GinGuide::SetFirstTurnGuide() {
  if (bFirstTurnGuideShowed) return;
  // Set before SetMsg tests the guide count, so a suppressed hint also counts as shown until
  // Clear.
  bFirstTurnGuideShowed = true;
  SetMsg("INDO_GINRUMMY_GUIDE_FIRSTTURN", 2, 0);
}

void GinGuide::SetRecTurnGuide(bool bRecDropCard) {
  if (bRecTurnGuideShowed) return;
  bRecTurnGuideShowed = true;
  SetArrow(dropArrow.get(), bRecDropCard);
  SetArrow(deckArrow.get(), true);
  SetMsg("INDO_GINRUMMY_GUIDE_RECTURN", 1, 1);
}

void GinGuide::SetDropTurnGuide(int type) {
  switch (type) {
    case 0:
      if (bDropTurnGuideShowed) return;
      bDropTurnGuideShowed = true;
      // The take turn may have left this arrow up; cases 1 and 2 bring it back once a card is
      // selected or dragged.
      SetArrow(dropArrow.get(), false);
      SetMsg(kDropTurnText, 2, 0);
      break;
    case 1:
      if (bDropTurnGuideSelectShowed) return;
      bDropTurnGuideSelectShowed = true;
      SetArrow(dropArrow.get(), true);
      SetMsg(std::string(kDropTurnText) + "_SELECT", 0, 0);
      break;
    case 2:
      if (bDropTurnGuideDragShowed) return;
      bDropTurnGuideDragShowed = true;
      SetArrow(dropArrow.get(), true);
      SetMsg(std::string(kDropTurnText) + "_DRAG", 0, 0);
      break;
    default:
      break;
  }
}

void GinGuide::ClearGuide() {
  SetArrow(dropArrow.get(), false);
  SetArrow(deckArrow.get(), false);
  if (platform::Image* bg = msgBG.get()) bg->gameObject()->SetActive(false);
}

void GinGuide::Clear() {
  ClearGuide();
  bFirstTurnGuideShowed = false;
  bRecTurnGuideShowed = false;
  bDropTurnGuideShowed = false;
  bDropTurnGuideSelectShowed = false;
  bDropTurnGuideDragShowed = false;
}

GinGuide* GinGuide::Build(TableScene& scene) {
  if (!scene.canvas) return nullptr;
  platform::GameObject* root = ui::Node("GinGuide", scene.canvas, ui::Fill());
  auto* guide = root->AddComponent<GinGuide>();
  guide->id = kId;
  // The piles lie 8 world units either side of the centre, 9 pixels a unit.
  auto arrow = [&](const char* name, float x) {
    platform::Image* a = ui::ImageNode(name, root, ui::At(0.5f, 0.5f, x, guide->arrowDefaultYPos, 40, 50),
                                       "gin_guide_arrow");
    a->raycastTarget = false;
    a->gameObject()->SetActive(false);
    return a;
  };
  guide->deckArrow = arrow("DeckArrow", -72);
  guide->dropArrow = arrow("DropArrow", 72);
  guide->msgBG = ui::ImageNode("MsgBG", root, ui::At(0.5f, 0.5f, 0, 0, 440, 90), "gin_guide_box");
  guide->msgBG->raycastTarget = false;
  guide->msgText = ui::TextNode("MsgText", guide->msgBG->gameObject(), ui::At(0.5f, 0.5f, 0, 0, 410, 80), 22);
  // Light on the box's dark face.
  guide->msgText->color = platform::Color(1, 0.96f, 0.88f, 1);
  // The text is a child of the box, so both stay hidden until SetMsg activates the box.
  guide->msgBG->gameObject()->SetActive(false);
  return guide;
}
