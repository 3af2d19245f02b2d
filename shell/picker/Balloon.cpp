/*
 * Runs a balloon's show as one coroutine on the balloon, with its fades on the background image.
 * Both SetBalloon variants set their label and call PlayAnimation, which cancels the running show
 * before starting another. ShowRoutine takes the height through the virtual TextHeight, so
 * Balloon_New changes only the measuring.
 */
#include "shell/picker/Balloon.h"

#include "core/TimeContainer.h"
#include "platform/engine/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "shell/tween/CC.h"
#include "shell/ui/UGUIUtil.h"

using namespace platform;

void Balloon::SetBalloon(const std::string& text, bool isGirl) {
  if (Image* i = icon.get()) i->gameObject()->SetActive(isGirl);
  if (RichTextLabel* label = lbText.get()) label->SetText(isGirl ? "    " + text : text);
  PlayAnimation();
}

void Balloon::PlayAnimation() {
  StopShow();
  // A stopped routine never reaches its own last line, so the flag is cleared here.
  isRunning = false;
  StartCoroutine(ShowRoutine());
}

void Balloon::ClickGuideBalloon() { gameObject()->SetActive(false); }

void Balloon::OnEnable() {
  StopShow();
  UGUIUtil::SetAlpha(GetComponent<Image>(), 0, true);
}

// The fades run on the background image, so they stop with the show.
void Balloon::StopShow() {
  StopAllCoroutines();
  if (Image* bg = GetComponent<Image>()) bg->StopAllCoroutines();
}

float Balloon::TextHeight() const {
  const RichTextLabel* label = lbText.get();
  return label ? label->renderedHeight() : 0;
}

Routine Balloon::ShowRoutine() {
  co_await WaitForSeconds{0.1f};
  Image* bg = GetComponent<Image>();
  // The height is read only after the short wait: a text 70 high with addBalloonSize 50 gives 120.
  if (auto* rt = dynamic_cast<RectTransform*>(transform()))
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, TextHeight() + addBalloonSize);
  isRunning = true;
  if (bg) co_await CC::AlphaTween(bg, 0.0f, 1.0f, TimeContainer(enableTime), true);
  m_CountTime = 0;
  while (m_CountTime < ShowTime) {
    m_CountTime += Time::deltaTime();
    co_await NextFrame{};
  }
  // Without offRoutine the balloon stays visible, though isRunning still turns false.
  if (offRoutine && bg) co_await CC::AlphaTween(bg, 1.0f, 0.0f, TimeContainer(enableTime), true);
  isRunning = false;
}

void Balloon_New::SetBalloon(const std::string& text) {
  if (RichTextLabel* label = l_Text.get()) label->SetText(text);
  PlayAnimation();
}

float Balloon_New::TextHeight() const {
  const RichTextLabel* label = l_Text.get();
  return label ? label->preferredHeight() : 0;
}
