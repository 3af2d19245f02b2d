/*
 * Keeps a table from VIP level to frame pictures and placement, and dresses a player's frame
 * object from it. Place registers the picture sizes and puts the table on a scene object, Awake
 * turns the list into a map, and SetVipImage looks the level up there. The two builders create
 * frames that stay hidden until SetVipImage finds data for a level.
 */
#include "lobby/main/VipInfo.h"

#include "platform/engine/Log.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Graphic.h"
#include "shell/ui/UiBuild.h"
#include "shell/widgets/ButtonChildren.h"

namespace {
// The frame pictures' size in pixels.
constexpr float kNativeSize = 96;
}  // namespace

const std::vector<VipInfoData>& VipInfo::Frames() {
  static const std::vector<VipInfoData> frames = {
      {1, "vip_frame_1", "vip_frame_1_press", {0, 0, 0}, {1, 1, 1}},
      {2, "vip_frame_2", "vip_frame_2_press", {0, 0, 0}, {1, 1, 1}},
      {3, "vip_frame_3", "vip_frame_3_press", {0, 2, 0}, {1.05f, 1.05f, 1}},
      {4, "vip_frame_4", "vip_frame_4_press", {0, 3, 0}, {1.1f, 1.1f, 1}},
      {5, "vip_frame_5", "vip_frame_5_press", {0, 4, 0}, {1.15f, 1.15f, 1}}};
  return frames;
}

VipInfo* VipInfo::Place(platform::GameObject* on) {
  // The frames' native size, which SetVipImage gives them.
  for (const VipInfoData& vip : Frames()) platform::SpriteCatalog::Register(vip.normal, {kNativeSize, kNativeSize});
  auto* vip = on->AddComponent<VipInfo>();
  vip->vipInfoList = Frames();
  return vip;
}

void VipInfo::Awake() {
  m_dic.clear();
  for (const VipInfoData& data : vipInfoList)
    if (!m_dic.try_emplace(data.vipIdx, data).second)
      platform::Log::DeveloperError("VipInfo: VIP level " + std::to_string(data.vipIdx) + " is listed twice");
}

void VipInfo::SetVipImage(UGUIButtonChildImageSwap* vipFrame, int vip) {
  if (!vipFrame) return;
  VipInfo* self = Instance();
  const VipInfoData* data = nullptr;
  if (self) {
    // Place fills vipInfoList only after the component has been added, so the map may still be
    // empty here; it is then built on first use.
    if (self->m_dic.empty() && !self->vipInfoList.empty()) self->Awake();
    auto it = self->m_dic.find(vip);
    if (it != self->m_dic.end()) data = &it->second;
  }
  if (!data) {
    vipFrame->gameObject()->SetActive(false);
    return;
  }
  vipFrame->gameObject()->SetActive(true);
  vipFrame->pressed = data->press;
  vipFrame->normal = data->normal;
  // Only the pressed state has a picture of its own; the other states share the normal one.
  vipFrame->highLight = data->normal;
  vipFrame->disabled = data->normal;
  vipFrame->selected = data->normal;
  if (platform::Image* image = vipFrame->image.get()) {
    // The sprite has to be set before SetNativeSize, which takes its size from it. This replaces
    // the size BuildFrame was given.
    image->sprite = data->normal;
    image->SetNativeSize();
  }
  platform::Transform* t = vipFrame->transform();
  t->SetLocalPosition(data->localPosition);
  t->SetLocalScale(data->localScale);
}

UGUIButtonChildImageSwap* VipInfo::BuildFrame(platform::GameObject* picture, float size) {
  platform::GameObject* vip = ui::Node("VipFrame", picture, ui::At(0.5f, 0.5f, 0, 0, size, size));
  auto* frame = vip->AddComponent<UGUIButtonChildImageSwap>();
  frame->image = vip->AddComponent<platform::Image>();
  // The frame lies over the picture, so it must let touches through.
  frame->image->raycastTarget = false;
  vip->SetActive(false);
  return frame;
}

UGUIButtonChildImageSwap* VipInfo::BuildFrameBehind(platform::GameObject* picture, float size) {
  auto* at = picture->GetComponent<platform::RectTransform>();
  // The frame goes into a holder because SetVipImage overwrites the frame's own size, position and
  // scale; the holder's scale survives that. With size 120 the holder scales by 120 / 96 = 1.25,
  // and a level 5 frame then shows at 1.25 * 1.15 = 1.4375.
  platform::GameObject* holder = ui::Node("VipHolder", picture->parent(), ui::At(0.5f, 0.5f, 0, 0, kNativeSize, kNativeSize));
  auto* rect = holder->GetComponent<platform::RectTransform>();
  if (at) {
    rect->SetAnchorMin(at->anchorMin());
    rect->SetAnchorMax(at->anchorMax());
    rect->SetAnchoredPosition(at->anchoredPosition());
  }
  holder->transform()->SetLocalScale({size / kNativeSize, size / kNativeSize, 1});
  // Taking the picture's sibling index moves the picture one place later, so the holder is drawn
  // first and ends up behind it.
  holder->transform()->SetSiblingIndex(picture->transform()->GetSiblingIndex());
  return BuildFrame(holder, kNativeSize);
}
