/*
 * Builds the mission panel and the logo of a Banting table as object trees and drives them through
 * each round. Build lays out the panel with heart, mission text and marker out of sight, and Start
 * fills in what depends on the room and the language. A mission then arrives through one of two
 * SetMission overloads: the routine plays an entrance, the plain one puts the finished state up at
 * once. Both share type and multi, while SetNo2 and Clear keep their own state in no2. A child
 * reference that is null is skipped, so a partly built panel still runs.
 */
#include "games/banting/BantingMission.h"

#include "core/Config.h"
#include "core/NumberUtil.h"
#include "core/cGlobalInfos.h"
#include "games/banting/BantingHeart.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "shell/skeletal/SpineUtil.h"
#include "shell/text/StringTables.h"
#include "shell/tween/CC.h"
#include "wire/lobby/LoginMessages.h"
#include "wire/room/CommonIdReplies.h"

using Banting::E_MISSION_TYPE;
using platform::GameObject;
using platform::SpriteRenderer;

namespace {

// The logo's first layer order: over the background, under the seats' pads
// and every card.
constexpr int kLogoOrder = -20;

// The result becomes part of a string-table key, so these spellings must match the table's
// entries. With no default case, a value without an enumerator falls out of the switch to nullptr.
const char* MissionName(E_MISSION_TYPE type) {
  switch (type) {
    case E_MISSION_TYPE::M_T_NONE: return "NONE";
    case E_MISSION_TYPE::M_T_IDLE: return "IDLE";
    case E_MISSION_TYPE::M_T_BLANK: return "BLANK";
    case E_MISSION_TYPE::M_T_MULTI2: return "MULTI2";
    case E_MISSION_TYPE::M_T_ONECARD: return "ONECARD";
    case E_MISSION_TYPE::M_T_PAIR: return "PAIR";
    case E_MISSION_TYPE::M_T_TRIPLE: return "TRIPLE";
    case E_MISSION_TYPE::M_T_STRAIGHT: return "STRAIGHT";
    case E_MISSION_TYPE::M_T_FLUSH: return "FLUSH";
    case E_MISSION_TYPE::M_T_FULLHOUSE: return "FULLHOUSE";
    case E_MISSION_TYPE::M_T_FOURCARD: return "FOURCARD";
  }
  return nullptr;
}

// Makes a one-line, centred world text. Order 20 draws it above the panel (10), the title (11) and
// the twos marker (12), which share the GameUI layer.
platform::RichTextLabel* Label(const std::string& name, GameObject* parent, platform::Vector3 at, float size) {
  GameObject* go = GameObject::Create(name, parent);
  go->AddComponent<platform::RectTransform>()->SetSizeDelta({22, 2.5f});
  go->transform()->SetLocalPosition(at);
  auto* label = go->AddComponent<platform::WorldRichTextLabel>();
  label->fontSize = size;
  label->horizontalAlignment = platform::HorizontalAlign::Center;
  label->verticalAlignment = platform::VerticalAlign::Middle;
  label->enableWordWrapping = false;
  label->sortingLayerName = "GameUI";
  label->sortingOrder = 20;
  return label;
}

}  // namespace

// BLANK gives 0, PAIR 2 and FLUSH 3. NONE and IDLE have no case, so with previous at 3 they return
// 3.
int BantingMission::MultiOf(E_MISSION_TYPE type, int previous) {
  switch (type) {
    case E_MISSION_TYPE::M_T_BLANK: return 0;
    case E_MISSION_TYPE::M_T_MULTI2:
    case E_MISSION_TYPE::M_T_ONECARD:
    case E_MISSION_TYPE::M_T_PAIR:
    case E_MISSION_TYPE::M_T_STRAIGHT: return 2;
    case E_MISSION_TYPE::M_T_TRIPLE:
    case E_MISSION_TYPE::M_T_FLUSH:
    case E_MISSION_TYPE::M_T_FULLHOUSE:
    case E_MISSION_TYPE::M_T_FOURCARD: return 3;
    default: return previous;
  }
}

// PAIR looks up "INDO_BANTING_MISSION_PAIR". The null test has to come first, because building a
// std::string from a null pointer is undefined.
std::string BantingMission::MissionText(E_MISSION_TYPE type) {
  const char* name = MissionName(type);
  // A kind outside the enumeration has no text: the label stays empty.
  if (!name) return {};
  return STM::Get("INDO_BANTING_MISSION_" + std::string(name));
}

std::string BantingMission::RoomInfo(std::int64_t ante) {
  return STM::Get("T_ANTI") + "<color=#FFC937> " + NumberUtil::ToStringWithKMB(ante, true, 3, true, false) +
         " </color>";
}

// The result runs from 0 to 3 and follows the order of titleSprites: language 1 with option 1
// gives 2 + 1 = 3, "banting_title_in_option".
int BantingMission::TitleIndex(int language, int optionIdx) {
  return (language != 0 ? 2 : 0) + (optionIdx == 1 ? 1 : 0);
}

void BantingMission::Start() {
  // Without room info the caption shows an ante of 0; likewise, without a channel the option stays
  // 0 and the normal title is used.
  std::int64_t ante = 0;
  if (const auto& room = cGlobalInfos::GetIntoRoomInfo_ID()) ante = room->stANTE.ToInt64();
  if (platform::RichTextLabel* label = roomInfoText.get()) label->text = RoomInfo(ante);

  int option = 0;
  if (const auto& channel = cGlobalInfos::GetGameChannel()) option = channel->nOPTIONIDX;
  const int i = TitleIndex(Config::getInt(CONFIGIDX::LANGUAGE), option);
  // With a titleSprites list too short for the index, the picture is left as it was.
  if (SpriteRenderer* picture = title.get(); picture && i < static_cast<int>(titleSprites.size())) {
    picture->sprite = titleSprites[static_cast<std::size_t>(i)];
    // Shown at the picture's own size where the build knows it.
    platform::Vector2 size;
    // Only the success of the lookup counts; the size it writes is not read. On failure the
    // picture stays Sliced at the 14 by 2.4 set in Build.
    if (platform::SpriteCatalog::TryGetSize(picture->sprite, size)) picture->drawMode = platform::SpriteDrawMode::Simple;
  }
  ResourceItemBase::Start();
}

// A value outside 0 to 9 leaves multi alone, and passing multi as the previous value lets a kind
// without a case keep it too.
void BantingMission::SetMultiFor(E_MISSION_TYPE t) {
  const int v = static_cast<int>(t);
  if (v >= 0 && v <= 9) multi = MultiOf(t, multi);
}

// Without a label the timer is still waited on, so the awaiting SetMission keeps its pacing.
platform::Routine BantingMission::FadeText(TimeContainer tc) {
  if (platform::RichTextLabel* label = missionText.get()) co_await CC::AlphaTween(label, 1.0f, std::move(tc));
  else co_await CC::Wait(this, std::move(tc));
}

platform::Routine BantingMission::SetMission(E_MISSION_TYPE t, TimeContainer::Stack tcStackHeartAni,
                                             TimeContainer::Stack tcStackEff) {
  type = t;
  // Must precede the heart's entrance, which is handed multi.
  SetMultiFor(t);
  // IDLE ends here with the old text and heart untouched. NONE goes on: it skips the heart but
  // still sets and fades in its text.
  if (t == E_MISSION_TYPE::M_T_IDLE) co_return;
  if (t != E_MISSION_TYPE::M_T_NONE) {
    if (BantingHeart* h = heart.get()) {
      h->transform()->SetLocalPosition({0, 0, 0});
      // Not awaited, so the heart plays alongside the text fade, and this routine ends with the
      // fade.
      StartCoroutine(h->PlayHeartAni(multi, tcStackHeartAni, tcStackEff));
    }
  }
  if (platform::RichTextLabel* label = missionText.get()) label->text = MissionText(t);
  co_await FadeText(tcStackEff.Pop());
}

void BantingMission::SetMission(E_MISSION_TYPE t) {
  type = t;
  // Unlike the routine, this overload stops for NONE as well as IDLE: only type changes, and the
  // heart, text and multi stay as they were.
  if (t == E_MISSION_TYPE::M_T_NONE || t == E_MISSION_TYPE::M_T_IDLE) return;
  SetMultiFor(t);
  if (BantingHeart* h = heart.get()) {
    h->transform()->SetLocalPosition({0, 0, 0});
    h->SetHeart(multi);
    h->EnableHeart();
  }
  if (platform::RichTextLabel* label = missionText.get()) {
    label->text = MissionText(t);
    // The alpha may still be 0 from Build or from an earlier ClearWithAlpha.
    label->color.a = 1;
  }
}

void BantingMission::SetNo2(int no) {
  platform::SkeletonAnimation* marker = no2Spine.get();
  if (marker) marker->gameObject()->SetActive(true);
  // Repeating the same value does not restart the clip. After Clear, no2 is -1, so SetNo2(0)
  // counts as a change and plays "2card_up" once; a following SetNo2(1) loops "2card_down".
  if (no == no2) return;
  no2 = no;
  if (marker) SpineUtil::Play(marker, no != 0 ? "2card_down" : "2card_up", no == 1, 0);
}

void BantingMission::Clear() {
  // Resetting to -1 lets the next round play its clip even when the twos state is the same as
  // before.
  no2 = -1;
  if (platform::SkeletonAnimation* marker = no2Spine.get()) marker->gameObject()->SetActive(false);
}

// Fades what is on show but leaves type, multi, no2 and the label's string as they are. It does
// not wait for the fades to finish.
void BantingMission::ClearWithAlpha(TimeContainer::Stack tcStack) {
  if (BantingHeart* h = heart.get()) h->ClearWithAlpha(tcStack);
  if (platform::RichTextLabel* label = missionText.get()) CC::AlphaTween(label, 0.0f, tcStack.Pop());
}

BantingMission* BantingMission::Build(GameObject* parent) {
  GameObject* go = GameObject::Create("BantingMission", parent);
  // The panel sits in the table's top left corner.
  go->transform()->SetLocalPosition({-52, 30, 0});
  auto* mission = go->AddComponent<BantingMission>();
  mission->id = "BantingMission";

  GameObject* panel = GameObject::Create("Panel", go);
  auto* back = panel->AddComponent<SpriteRenderer>();
  back->sprite = "mission_panel";
  back->drawMode = platform::SpriteDrawMode::Sliced;
  back->size = {28, 13};
  back->sortingLayerName = "GameUI";
  back->sortingOrder = 10;

  GameObject* titleObject = GameObject::Create("Title", go);
  titleObject->transform()->SetLocalPosition({0, 4.8f, 0});
  auto* titlePicture = titleObject->AddComponent<SpriteRenderer>();
  titlePicture->drawMode = platform::SpriteDrawMode::Sliced;
  titlePicture->size = {14, 2.4f};
  titlePicture->sortingLayerName = "GameUI";
  titlePicture->sortingOrder = 11;
  mission->title = titlePicture;
  mission->titleSprites = {"banting_title_en", "banting_title_en_option", "banting_title_in",
                           "banting_title_in_option"};

  mission->roomInfoText = Label("RoomInfo", go, {0, 2.9f, 0}, 1.6f);
  auto* text = Label("MissionText", go, {0, -4.2f, 0}, 1.6f);
  // Starts transparent, so the text appears only when a SetMission overload raises the alpha.
  text->color.a = 0;
  mission->missionText = text;

  GameObject* marker = GameObject::Create("No2", go);
  marker->transform()->SetLocalPosition({10.5f, 0, 0});
  marker->transform()->SetLocalScale({3, 3, 1});
  auto* spine = marker->AddComponent<platform::SkeletonAnimation>();
  spine->skeletonDataAsset = platform::SkeletonDataAsset::Load("Banting2Card");
  spine->meshRenderer().sortingLayerName = "GameUI";
  spine->meshRenderer().sortingOrder = 12;
  marker->SetActive(false);
  mission->no2Spine = spine;

  BantingHeart* heart = BantingHeart::Build(go);
  mission->heart = heart;
  heart->Clear();
  return mission;
}

void BantingLogo::Start() {
  ResourceItemBase::Start();
  EnableLogoOver(true);
}

void BantingLogo::EnableLogoOver(bool b) {
  SpriteRenderer* over = logoOver.get();
  if (!over) return;
  // DisableLogo may have switched the object off, so it is turned on before the tween, even for a
  // fade to 0.
  over->gameObject()->SetActive(true);
  // Ends a fade still under way; otherwise two tweens with different targets could both write the
  // alpha.
  CC::StopAllCoroutines(over);
  CC::AlphaTween(over, b ? 1.0f : 0.0f, TimeContainer(1.0f));
}

// Hides the overlay at once, without a fade and without resetting its alpha. EnableLogoOver makes
// it active again.
void BantingLogo::DisableLogo() {
  if (SpriteRenderer* over = logoOver.get()) {
    CC::StopAllCoroutines(over);
    over->gameObject()->SetActive(false);
  }
}

BantingLogo* BantingLogo::Build(GameObject* parent) {
  GameObject* go = GameObject::Create("BantingLogo", parent);
  go->transform()->SetLocalPosition({0, 10, 0});
  auto* logo = go->AddComponent<BantingLogo>();
  logo->id = "BantingLogo";
  auto picture = [go](const std::string& name, const std::string& sprite, int order) {
    GameObject* o = GameObject::Create(name, go);
    auto* s = o->AddComponent<SpriteRenderer>();
    s->sprite = sprite;
    s->drawMode = platform::SpriteDrawMode::Sliced;
    s->size = {20, 6};
    // Printed on the felt: under the seats' cards, which lie over it (the
    // top seat's fan), and over the table's background only.
    s->sortingLayerName = "Default";
    s->sortingOrder = order;
    return s;
  };
  logo->logo = picture("Logo", "banting_logo", kLogoOrder);
  // One order above the base logo, -19 over -20, so it covers the base picture as it fades in. Its
  // alpha of 0 is the starting point for the fade begun in Start.
  auto* over = picture("LogoOver", "banting_logo_over", kLogoOrder + 1);
  over->color.a = 0;
  logo->logoOver = over;
  return logo;
}
