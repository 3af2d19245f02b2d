/*
 * Keeps the fold-out discard table in step with the round and fades the arranging banner in and
 * out. Card records reach their labels through LabelOf, which both the font marks and the
 * last-discard marker depend on. Marks and markers are updated whether or not the panel is open,
 * so a closed list still follows the round. A new discard hands the marker's old place to a second
 * label, which a coroutine fades out. The banner shares no state with the list.
 */
#include "games/gin/GinDiscardList.h"

#include <algorithm>

#include "games/gin/GinSendPk.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/services/Prefs.h"
#include "shell/text/StringTables.h"
#include "shell/tween/CC.h"
#include "shell/ui/UiBuild.h"
#include "table/TableSupport.h"

using platform::Text;
using platform::Vector3;

namespace {

// Reads the object's own active flag, not its parents': a marker inside the closed panel still
// counts as shown.
bool Shown(const platform::Component* c) { return c != nullptr && c->gameObject()->activeSelf(); }

// The colour is copied, changed and written back, so red, green and blue stay as they were.
void SetAlpha(platform::Graphic* g, float a) {
  if (g == nullptr) return;
  platform::Color c = g->color;
  c.a = a;
  g->color = c;
}

}  // namespace

void GinDropCardList::Awake() {
  // LabelOf counts on this row order: type 4 (spades) is row 0 and type 1 (diamonds) is row 3.
  cardTextLists = {spadeCardTextList, heartCardTextList, cloverCardTextList, diaCardTextList};
}

// isOpen starts false, so a stored 1 is applied by one toggle, which flips it to true and writes
// the same 1 back. A stored 0 or a missing key leaves the list closed.
void GinDropCardList::Start() {
  ResourceItemBase::Start();
  // The stored open state opens the list as the table starts, request included.
  if (platform::Prefs::GetInt(kOpenKey, 0) == 1) OnToggle();
}

GinDropCardList* GinDropCardList::Instance() { return platform::FindObjectOfType<GinDropCardList>(false); }

void GinDropCardList::OnToggle() {
  table::PlayEffect("E_CLICK", 1.0f);
  isOpen = !isOpen;
  platform::Prefs::SetInt(kOpenKey, isOpen ? 1 : 0);
  if (platform::Image* image = bg.get()) {
    // The sprite is set before SetNativeSize, which takes the size from the sprite in place. The
    // open background also moves to openBGYPos; closed, it returns to height 0.
    image->sprite = bgSprites[isOpen ? 1 : 0];
    image->SetNativeSize();
    image->transform()->SetLocalPosition({0, isOpen ? openBGYPos : 0, 0});
  }
  if (platform::Transform* panel = cardTrans.get()) panel->gameObject()->SetActive(isOpen);
  // Closing sends nothing; the labels keep their marks while hidden.
  if (isOpen) Gin::Gin_SendPK::ReqDropList();
}

// Turns a card into its row and column: the queen of hearts (type 3, number 12) gives row 1,
// column 1. The indices stay signed until checked, so a number of 14 gives column -1 and is
// refused before the cast to an unsigned index. The result is also null when the scene's row is
// too short or its label is gone.
Text* GinDropCardList::LabelOf(const stCARD& card) const {
  const int row = 4 - card.nTYPE;
  const int column = 13 - card.nNO;
  if (row < 0 || row >= static_cast<int>(cardTextLists.size())) return nullptr;
  const auto& labels = cardTextLists[static_cast<std::size_t>(row)];
  if (column < 0 || column >= static_cast<int>(labels.size())) return nullptr;
  return labels[static_cast<std::size_t>(column)].get();
}

void GinDropCardList::SetTexts(bool b) {
  // The font is the whole mark: no separate record of discarded cards is kept, so this also resets
  // the list.
  for (const auto& row : cardTextLists)
    for (const auto& label : row)
      if (Text* t = label.get()) t->font = b ? onFont : offFont;
}

void GinDropCardList::SetTexts(const std::vector<stCARD>& cList) {
  for (const stCARD& card : cList) SetTexts(card);
}

// Marking a card twice changes nothing, so a list from the server may repeat cards already marked
// by single discards.
void GinDropCardList::SetTexts(const stCARD& card) {
  Text* label = LabelOf(card);
  if (label == nullptr) {
    platform::Log::Warning("GinDropCardList: no label for card " + std::to_string(card.nTYPE) + "/" +
                           std::to_string(card.nNO));
    return;
  }
  label->font = offFont;
}

// Without a label or a marker nothing moves, and only the missing label is logged. This moves the
// marker alone; the label's font is left to SetTexts.
void GinDropCardList::DropCard(const stCARD& card) {
  Text* label = LabelOf(card);
  Text* marker = lastDropCardText.get();
  if (label == nullptr || marker == nullptr) {
    if (label == nullptr)
      platform::Log::Warning("GinDropCardList: no label for card " + std::to_string(card.nTYPE) + "/" +
                             std::to_string(card.nNO));
    return;
  }
  // World positions are used throughout, so the marker lands on the label whatever their parents
  // are.
  const Vector3 at = label->transform()->position();
  if (Shown(marker)) {
    // The marker already stands on this card, so a repeated discard starts no fade.
    if (marker->transform()->position() == at) return;
    if (Text* prev = prevLastDropCardText.get()) {
      // An earlier fade still running would go on changing the alpha and scale of the same label,
      // so it ends before the label is reused.
      if (prevFade.running()) StopCoroutine(prevFade);
      // The leaving marker's text and place are copied before the marker itself is overwritten
      // below.
      prev->text = marker->text;
      // The last fade left this label transparent and enlarged; both are reset before it shows
      // again.
      SetAlpha(prev, 1);
      prev->transform()->SetLocalScale(Vector3::one());
      prev->transform()->SetPosition(marker->transform()->position());
      prev->gameObject()->SetActive(true);
      // With the panel closed the label is active but not visible. It is then hidden at once, so
      // that no stale marker stands there when the list is opened.
      if (prev->gameObject()->activeInHierarchy()) {
        prevFade = StartCoroutine(PrevMarkerFade(lastDropCardTextFadeTime));
      } else {
        prev->gameObject()->SetActive(false);
      }
    }
  }
  marker->text = label->text;
  marker->transform()->SetPosition(at);
  marker->gameObject()->SetActive(true);
}

// With the default 0.4 seconds and scale 1.8, after 0.1 seconds f is 0.25, the alpha 0.75 and the
// scale 1.2. A time of 0 or less skips the loop and hides the label directly.
platform::Routine GinDropCardList::PrevMarkerFade(float time) {
  // Fades out and grows over the time, then hides; restarted by the next discard.
  const Vector3 end(lastDropCardTextFadeScale, lastDropCardTextFadeScale, 1);
  float elapsed = 0;
  while (elapsed < time) {
    co_await platform::NextFrame{};
    elapsed += platform::Time::deltaTime();
    // Capped at 1, since the last frame usually overshoots the time and would otherwise give a
    // negative alpha.
    const float f = time > 0 ? std::min(1.0f, elapsed / time) : 1.0f;
    // Looked up again after each wait, because the label may have been destroyed meanwhile.
    Text* prev = prevLastDropCardText.get();
    if (prev == nullptr) co_return;
    SetAlpha(prev, 1 - f);
    prev->transform()->SetLocalScale(Vector3::one() + (end - Vector3::one()) * f);
  }
  if (Text* p = prevLastDropCardText.get()) p->gameObject()->SetActive(false);
}

// Leaves the open state alone. A fade stopped halfway leaves its alpha and scale as they are;
// DropCard resets them at the next use.
void GinDropCardList::Clear() {
  SetTexts(true);
  if (prevFade.running()) StopCoroutine(prevFade);
  if (Text* t = lastDropCardText.get()) t->gameObject()->SetActive(false);
  if (Text* t = prevLastDropCardText.get()) t->gameObject()->SetActive(false);
}

GinDropCardList* GinDropCardList::Build(platform::Transform* canvas) {
  platform::GameObject* parent = canvas ? canvas->gameObject() : nullptr;
  platform::GameObject* root = ui::Node("GinDropCardList", parent, ui::At(0, 1, 150, -60, 260, 40));
  auto* list = root->AddComponent<GinDropCardList>();
  list->id = "GinDropCardList";
  list->bgSprites = {"gin_droplist_bg_close", "gin_droplist_bg_open"};
  list->openBGYPos = -110;
  auto* button = ui::ButtonNode("BG", root, ui::At(0.5f, 0.5f, 0, 0, 260, 40), list->bgSprites[0]);
  list->bg = button->GetComponent<platform::Image>();
  // The click handler holds a Ref instead of a plain pointer, so a click after the list is gone
  // does nothing.
  platform::Ref<GinDropCardList> held = list;
  button->onClick.Add([held] {
    if (GinDropCardList* l = held.get()) l->OnToggle();
  });
  platform::GameObject* panel = ui::Node("Cards", root, ui::At(0.5f, 0.5f, 0, -110, 260, 180));
  list->cardTrans = panel->transform();
  // Kings first, to match column 13 - n in LabelOf; the suits below follow the row order 4 - t.
  // Changing either order here would mark the wrong cards.
  static const char* numbers[] = {"K", "Q", "J", "10", "9", "8", "7", "6", "5", "4", "3", "2", "A"};
  static const char* rows[] = {"Spade", "Heart", "Clover", "Dia"};
  std::vector<platform::Ref<Text>>* lists[] = {&list->spadeCardTextList, &list->heartCardTextList,
                                              &list->cloverCardTextList, &list->diaCardTextList};
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 13; ++c) {
      // Columns start at x 10 and step by 18.5 up to 232; rows lie at -20, -60, -100 and -140
      // within the 260 by 180 panel.
      Text* t = ui::TextNode(std::string(rows[r]) + "_" + numbers[c], panel,
                             ui::At(0, 1, 10 + 18.5f * static_cast<float>(c), -20 - 40 * static_cast<float>(r), 18, 36),
                             16);
      t->text = numbers[c];
      t->font = list->onFont;
      lists[r]->push_back(t);
    }
  }
  list->lastDropCardText = ui::TextNode("LastDropCard", panel, ui::At(0, 1, 0, 0, 24, 36), 18);
  list->prevLastDropCardText = ui::TextNode("PrevLastDropCard", panel, ui::At(0, 1, 0, 0, 24, 36), 18);
  list->lastDropCardText->gameObject()->SetActive(false);
  list->prevLastDropCardText->gameObject()->SetActive(false);
  // The panel starts hidden to agree with isOpen being false, which the first toggle relies on.
  panel->SetActive(false);
  return list;
}

// The text is chosen at each call, so one banner serves both sides. The object is activated before
// the fades start on its graphics.
void GinCardModMsg::ShowMsg(bool bMine) {
  if (Text* t = text.get()) t->text = STM::Get(bMine ? kMineKey : kOtherKey);
  gameObject()->SetActive(true);
  imageFade = CC::AlphaTween(image.get(), 1.0f, TimeContainer(kFadeTime));
  textFade = CC::AlphaTween(text.get(), 1.0f, TimeContainer(kFadeTime));
}

// Each fade runs on its own graphic and is stopped there; left running, a fade-in would work
// against the fade-out. The object stays active at alpha 0.
void GinCardModMsg::HideMsg() {
  if (platform::Image* i = image.get(); i && imageFade.running()) i->StopCoroutine(imageFade);
  if (Text* t = text.get(); t && textFade.running()) t->StopCoroutine(textFade);
  imageFade = CC::AlphaTween(image.get(), 0.0f, TimeContainer(kFadeTime));
  textFade = CC::AlphaTween(text.get(), 0.0f, TimeContainer(kFadeTime));
}

GinCardModMsg* GinCardModMsg::Build(platform::Transform* canvas) {
  platform::GameObject* parent = canvas ? canvas->gameObject() : nullptr;
  platform::GameObject* root = ui::Node("GinCardModMsg", parent, ui::At(0.5f, 0.5f, 0, 120, 640, 64));
  auto* msg = root->AddComponent<GinCardModMsg>();
  msg->id = "GinCardModMsg";
  // Image and text start at alpha 0, so the first ShowMsg has something to fade in from.
  msg->image = ui::ImageNode("Image", root, ui::Fill(), "gin_cardmod_bg", platform::Color(1, 1, 1, 0));
  // The image takes no touches, so it does not block what lies beneath it.
  msg->image->raycastTarget = false;
  msg->text = ui::TextNode("Text", root, ui::Fill(), 26, platform::Color(1, 1, 1, 0));
  return msg;
}
