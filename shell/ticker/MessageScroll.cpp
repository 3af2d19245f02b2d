/*
 * Shows queued lines one at a time on a banner that slides down, pauses and slides back up.
 * PushMessage fills the queue and Play starts MessageRoutine, which runs until the queue is empty;
 * m_isPlaying keeps a second routine from starting meanwhile. The line on show stays at the front
 * of the queue until it has slid out, and OnDisable relies on this to drop the right one.
 * ApplyLook chooses pictures by message type, while the travel depends on the type and the text
 * height.
 */
#include "shell/ticker/MessageScroll.h"

#include <algorithm>

#include "core/RichUtil.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/services/Png.h"
#include "platform/ui/Layout.h"
#include "shell/scene/ShellLinks.h"
#include "shell/text/StringTables.h"

using namespace platform;

RectTransform* MessageScroll::rect() const { return dynamic_cast<RectTransform*>(transform()); }

void MessageScroll::PushMessage(const std::string& msg, float time, bool isSkip, int isJackpotMsg,
                                const std::string& photo) {
  MessageScroll* self = Instance();
  if (!self) {
    // A scene that shows server lines carries a ticker; a line without one is a build fault.
    platform::Log::DeveloperError("ticker line with no ticker in the scene: " + msg);
    return;
  }
  // A skippable line is dropped only while another is playing. On an inactive ticker nothing
  // plays, so it is queued like the rest.
  if (isSkip && self->m_isPlaying) return;
  self->m_msgQueue.push_back(MessageData{isJackpotMsg, msg, photo, time});
  if (!self->m_isPlaying) self->Play();
}

void MessageScroll::Play() {
  // An inactive ticker keeps its queue and plays it once it is enabled.
  if (!isActiveAndEnabled()) return;
  // Raised before the routine starts, so a push made while it runs only adds to the queue.
  m_isPlaying = true;
  StartCoroutine(MessageRoutine());
}

void MessageScroll::OnEnable() {
  if (!m_isPlaying && !m_msgQueue.empty()) Play();
}

void MessageScroll::OnDisable() {
  // The routine ends with the host; the line it was showing goes with it.
  if (m_isPlaying && !m_msgQueue.empty()) m_msgQueue.pop_front();
  // A stopped routine cannot lower this flag itself, and if it stayed set OnEnable would not play
  // the remaining lines.
  m_isPlaying = false;
  if (back) back->raycastTarget = false;
}

void MessageScroll::Start() {
  // MessageRoutine shifts the label for each line relative to this stored position, which keeps
  // the shifts from adding up.
  if (l_Text) {
    Vector3 p = l_Text->transform()->localPosition();
    textDefaultPos = {p.x, p.y};
  }
}

// Makes the label's present position the new base. While a line is shown, that position may
// include the line's own shift.
void MessageScroll::SetDefaultPosFromCurrent() {
  if (!l_Text) return;
  Vector3 p = l_Text->transform()->localPosition();
  textDefaultPos = {p.x, p.y};
}

// The pause loop in MessageRoutine ends at 0, so a click sends the banner up early.
void MessageScroll::OnPointerClick(PointerEventData&) { m_waitCount = 0; }

void MessageScroll::ApplyLook(const MessageData& line) {
  const int type = line.messageType;
  auto marks = [&](bool day, bool special) {
    if (questDayMark) questDayMark->gameObject()->SetActive(day);
    if (questSpecialMark) questSpecialMark->gameObject()->SetActive(special);
  };
  if (type == 0) {
    if (back) back->sprite = spNormal;
    if (userPicture) userPicture->SetActive(false);
    marks(false, false);
  } else if (type == 1) {
    if (back) back->sprite = spJackpot;
    userPicSprite = DefaultAvatarSprite();
    if (userPic) userPic->texture = DefaultAvatar(userPicSprite);
    if (userPicture) {
      userPicture->SetActive(true);
      // Puts the photo left of the centred text: with a width of 400 and a myphotoSize of 50, x is
      // -250. The label must already hold this line's text.
      float w = l_Text ? l_Text->renderedWidth() : 0;
      userPicture->transform()->SetLocalPosition(Vector3(-w / 2 - myphotoSize, 82, 0));
    }
    if (!line.photoPath.empty() && ShellLinks::LoadProfilePhoto) {
      // The photo may arrive after the ticker is gone, so the callback holds a Ref and tests it.
      // Until then the default avatar set above is shown.
      Ref<MessageScroll> self(this);
      ShellLinks::LoadProfilePhoto(line.photoPath, [self](std::shared_ptr<Texture> texture) {
        if (!self || !self->userPic) return;
        // A failed photo shows the default avatar.
        self->userPic->texture = texture ? std::move(texture) : DefaultAvatar(self->userPicSprite);
      });
    }
    marks(false, false);
  } else if (type > 20) {
    if (back) back->sprite = spQuest;
    if (userPicture) userPicture->SetActive(false);
    if (questDayMark) {
      // The last digit works as two bits, 1 for the day mark and 2 for the special mark: 21 shows
      // the first, 22 the second, 23 both and 24 neither.
      const int kind = type % 10;
      marks((kind & 1) != 0, (kind & 2) != 0);
      float wq = l_Text ? std::clamp(l_Text->preferredWidth(), 0.0f, maxTextPreferedWidth) : 0;
      float wm = LayoutUtility::GetPreferredSize(*questDayMark, 0);
      float hp = l_Text ? l_Text->preferredHeight() : 0;
      // A questHeightMod of 0 switches the height share off and avoids a division by zero.
      float y = textDefaultPos.y + 40 + (questHeightMod != 0 ? hp / questHeightMod : 0);
      // With a text width of 300 and a mark width of 40, x is -170, half a mark beyond the text's
      // left edge at -150. Both marks get the same place.
      Vector3 at(-(wq + wm) / 2, y, 0);
      questDayMark->SetLocalPosition(at);
      if (questSpecialMark) questSpecialMark->SetLocalPosition(at);
    }
  }
  // Types 2 to 20 keep the previous look.
}

// Moves from wherever the banner is now, one step per frame, and returns once the end is reached.
// Without a curve the motion is linear.
Routine MessageScroll::Slide(Vector2 to, float duration, const AnimationCurve* curve) {
  RectTransform* r = rect();
  if (!r) co_return;
  Vector2 from = r->anchoredPosition();
  float t = 0;
  while (true) {
    co_await NextFrame{};
    if (!r) co_return;
    t += Time::deltaTime();
    // A duration of 0 or less reaches the end on the first frame and avoids the division.
    float k = duration <= 0 ? 1.0f : std::min(1.0f, t / duration);
    float e = curve ? curve->Evaluate(k) : k;
    // Clamped, as the anchored-position tween is: a curve that overshoots
    // never carries the banner past its ends.
    r->SetAnchoredPosition(Vector2::Lerp(from, to, e));
    if (k >= 1) co_return;
  }
}

Routine MessageScroll::MessageRoutine() {
  while (!m_msgQueue.empty()) {
    // Copied because the line is used across several waits, during which the queue can change.
    MessageData line = m_msgQueue.front();
    // The text is set before the wait because ApplyLook and the heights below measure the label.
    if (l_Text) l_Text->SetText(RichUtil::ConvertBBCodeToHTML(line.msg));
    co_await WaitForSeconds{0.1f};
    ApplyLook(line);
    float h = l_Text ? l_Text->preferredHeight() : 0;
    // The distance the banner travels: fixed for jackpot and quest lines, otherwise the text
    // height plus the edge, which also holds for types 2 to 20.
    float d = line.messageType == 1 ? nvJackpotDefault : line.messageType > 20 ? nvQuestDefault : h + nvExtraEdge;
    if (l_Text) {
      // Centres the text in a banner of fixed travel: with d 120, h 60 and an edge of 20 the label
      // moves up by 20. For a plain line the shift is 0.
      Vector2 at = textDefaultPos + Vector2(0, (d - (h + nvExtraEdge)) / 2);
      l_Text->transform()->SetLocalPosition(Vector3(at.x, at.y, l_Text->transform()->localPosition().z));
    }
    co_await Slide(Vector2(0, -d), time, downCurve.get());
    // The background takes clicks only during the pause, so a click while the banner slides does
    // not count here.
    if (back) back->raycastTarget = true;
    m_waitCount = line.pauseTime;
    // Counted down frame by frame rather than in one long wait, so that OnPointerClick can cut it
    // short.
    while (m_waitCount > 0) {
      m_waitCount -= Time::deltaTime();
      co_await NextFrame{};
    }
    if (back) back->raycastTarget = false;
    co_await Slide(upPos, time, nullptr);
    // Removed only after the slide up, so that until then the front of the queue is the line on
    // show.
    if (!m_msgQueue.empty()) m_msgQueue.pop_front();
  }
  m_isPlaying = false;
}

ScrollMessagePlayer::ScrollMessagePlayer() {
  RegisterMessage("Play", [this] { Play(); });
}

// The text is looked up when the line is pushed, so it follows the language current at that
// moment. Type 0 gives the normal look.
void ScrollMessagePlayer::Play() { MessageScroll::PushMessage(STM::Get(stringKey), time, isSkip, 0); }

MessageScroll* MessageScroll::Build(GameObject* canvas, float width, int fontSize) {
  // Pivot at its bottom edge and anchored at the top: at rest (upPos) the
  // banner waits just above the screen and slides down over its own height.
  GameObject* go = GameObject::Create("MessageScroll", canvas);
  auto* rt = go->AddComponent<RectTransform>();
  rt->SetAnchorMin({0.5f, 1.0f});
  rt->SetAnchorMax({0.5f, 1.0f});
  rt->SetPivot({0.5f, 0.0f});
  rt->SetSizeDelta({width, 60});
  rt->SetAnchoredPosition({0, 10});
  auto* ticker = go->AddComponent<MessageScroll>();
  ticker->back = go->AddComponent<Image>();
  ticker->back->sprite = ticker->spNormal;
  // Off at rest; MessageRoutine switches it on for the pause of each line.
  ticker->back->raycastTarget = false;
  GameObject* label = GameObject::Create("Text", go);
  auto* labelRect = label->AddComponent<RectTransform>();
  labelRect->SetSizeDelta({width - 60, 50});
  ticker->l_Text = label->AddComponent<RichTextLabel>();
  ticker->l_Text->fontSize = fontSize;
  ticker->l_Text->raycastTarget = false;
  ticker->userPicture = GameObject::Create("Photo", go);
  auto* photoRect = ticker->userPicture->AddComponent<RectTransform>();
  photoRect->SetSizeDelta({50, 50});
  photoRect->SetAnchoredPosition({-(width / 2 - 30), 0});
  ticker->userPic = ticker->userPicture->AddComponent<RawImage>();
  // Stays hidden until ApplyLook meets a line of type 1.
  ticker->userPicture->SetActive(false);
  return ticker;
}
