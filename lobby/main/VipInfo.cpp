#include "lobby/main/VipInfo.h"

#include "platform/engine/Log.h"
#include "platform/ui/Graphic.h"
#include "shell/ui/UiBuild.h"
#include "shell/widgets/ButtonChildren.h"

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
  vipFrame->highLight = data->normal;
  vipFrame->disabled = data->normal;
  vipFrame->selected = data->normal;
  if (platform::Image* image = vipFrame->image.get()) {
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
  frame->image->raycastTarget = false;
  vip->SetActive(false);
  return frame;
}
