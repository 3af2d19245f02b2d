#include "lobby/social/PanelGoldSend.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/NumberUtil.h"
#include "lobby/MainReq.h"
#include "shell/ui/UiBuild.h"
#include "lobby/social/SocialUi.h"
#include "lobby/social/PanelUserInfo.h"
#include "shell/text/StringTables.h"
#include "shell/tween/CC.h"

using namespace platform;
using ui::At;
using ui::Fill;
using socialui::kGold;

namespace {

// A float truncated toward zero, held inside the signed 64-bit range.
std::int64_t Truncate(float value) {
  if (!(value > -9.2e18f)) return value != value ? 0 : std::numeric_limits<std::int64_t>::min();
  if (value >= 9.2e18f) return std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(value);
}

void Replace(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// amount + fee <= mygold, without overflow.
bool Pays(std::int64_t amount, std::int64_t fee, std::int64_t mygold) {
  std::int64_t total = 0;
  if (__builtin_add_overflow(amount, fee, &total)) return fee < 0;
  return total <= mygold;
}

// The smallest whole number (>= 1) whose single-precision value equals that of
// `a` (>= 1): the integers that round to one float form a run, which starts
// just above the midpoint between that float and the next one down (at the
// midpoint itself when a tie rounds to it). Both floats and their midpoint
// are exact in double precision.
std::int64_t FloatRunStart(std::int64_t a) {
  const float f = static_cast<float>(a);
  const float below = std::nextafter(f, 0.0f);
  const auto first = static_cast<std::int64_t>(std::ceil((static_cast<double>(below) + static_cast<double>(f)) / 2));
  const std::int64_t start = static_cast<float>(first) == f ? first : first + 1;
  return std::max<std::int64_t>(start, 1);
}

std::string Short(std::int64_t value) { return NumberUtil::ToStringWithKMB(value, false, 1, true, false); }

}  // namespace

GoldSendStep AddGoldStep(std::int64_t mygold, std::int64_t maxMoney, std::int32_t feeRate, std::int64_t current,
                         std::int64_t gold, std::int64_t* looked) {
  const float r = static_cast<float>(feeRate) / 1000.0f;
  const std::int64_t affordable = Truncate(static_cast<float>(mygold) / ((r + 100.0f) / 100.0f));
  const std::int64_t cap = std::min(affordable, maxMoney);
  GoldSendStep step;
  std::int64_t amount = std::min(current + gold, cap);
  step.amount = amount;
  if (amount == current) return step;
  auto feeOf = [r](std::int64_t a) { return Truncate(r * static_cast<float>(a) / 100.0f); };
  std::int64_t tried = 0;
  auto pays = [&](std::int64_t a) {
    ++tried;
    return Pays(a, feeOf(a), mygold);
  };
  // Single precision can round the cap up past what the balance pays (and a
  // rate below -100 % turns a negative balance into a positive cap): the
  // amount comes down to the largest one whose amount + fee the balance pays.
  if (amount > 0 && !pays(amount)) {
    if (r >= 0) {
      // The fee never falls as the amount grows, so amount + fee rises with
      // it: the amounts that pay lie below those that do not.
      std::int64_t lo = 0, hi = amount;  // lo pays (0: none does), hi does not
      while (hi - lo > 1) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        (pays(mid) ? lo : hi) = mid;
      }
      amount = lo;
    } else {
      // The fee never rises as the amount grows. Its single-precision value
      // lies within e * a + 1 of r * a / 100 (three roundings, then the
      // truncation), so amount + fee > (k - e) * a - 1 with k = 1 + r / 100:
      // no amount pays where (k - e) * a > mygold + 1. That bounds the search
      // from above (k > e) or from below (k < e); two units of slack cover
      // the rounding of the bound itself.
      const long double k = 1.0L + static_cast<long double>(r) / 100.0L;
      const long double e = std::fabs(static_cast<long double>(r)) / 100.0L * 0x1p-22L * (1.0L + 1e-6L);
      const long double limit = (static_cast<long double>(mygold) + 1.0L) / (k - e);
      std::int64_t lowest = 1;  // below it no amount pays
      if (k - e > 0) {
        if (limit + 2 < static_cast<long double>(amount))
          amount = limit + 2 < 0 ? 0 : static_cast<std::int64_t>(limit) + 2;
      } else if (k - e < 0) {
        if (limit - 2 > static_cast<long double>(amount)) amount = 0;
        else if (limit - 2 > 1) lowest = static_cast<std::int64_t>(limit) - 2;
      } else if (mygold + 1 < 0) {
        amount = 0;
      }
      // Downward through the runs of amounts that share one single-precision
      // value (and so one fee): a run's best member is found at once, and an
      // amount below one that does not pay can pay only if it is at most
      // mygold - fee of that one, which skips every run above.
      for (;;) {
        if (amount < lowest) {
          amount = 0;
          break;
        }
        if (pays(amount)) break;
        const std::int64_t fee = feeOf(amount);
        const std::int64_t first = FloatRunStart(amount);
        std::int64_t best = 0;
        if (__builtin_sub_overflow(mygold, fee, &best)) {
          amount = first - 1;
        } else if (best >= first) {
          amount = best;  // below `amount`, which does not pay
          break;
        } else {
          amount = std::min(first - 1, best);
        }
      }
    }
  }
  if (looked) *looked = tried;
  step.amount = amount;
  step.fee = feeOf(amount);
  step.changed = true;
  return step;
}

std::string FeeRateText(std::int32_t feeRate) {
  if (feeRate % 1000 == 0) return std::to_string(feeRate / 1000);
  const std::int32_t tenths = feeRate / 100;
  const std::string sign = feeRate < 0 && tenths > -10 ? "-" : "";
  return sign + std::to_string(tenths / 10) + "." + std::to_string(std::abs(tenths % 10));
}

void PanelGoldSend::Initialize(const R_00_REF_SENDGIFTFORM01& info) {
  _info = info;
  m_mygold = info.MYMONEY();
  m_maxMoney = info.MAXMONEY();
  m_currentSetGold = 0;
  m_fee = info.nFEE;
  isExpired = info.nCURRENTCOUNT == info.nMAXCOUNT;
  UpdateUI();
  OnReset();
}

void PanelGoldSend::UpdateUI() {
  std::string commission = STM::Get("M_USERINFO_COMMISSION_GOLD");
  Replace(commission, "@count", "<color=yellow>" + FeeRateText(m_fee) + "</color>");
  std::string limit = STM::Get("M_GOLD_SEND_LIMIT_COUNT");
  Replace(limit, "@maxMoney", Short(m_maxMoney));
  Replace(limit, "@count1", std::to_string(_info.nCURRENTCOUNT));
  Replace(limit, "@count2", std::to_string(_info.nMAXCOUNT));
  if (l_MyGold) CC::NumberTween(l_MyGold.get(), m_mygold, TimeContainer(0.2f));
  if (l_FeeStatic) l_FeeStatic->SetText(commission);
  if (l_RemainCountTMP) l_RemainCountTMP->SetText(limit);
  m_btnSetGold.clear();
  for (std::size_t i = 0; i < _info.lITEMLIST.size(); ++i) {
    const std::int64_t amount = wire::MoneyValue(_info.lITEMLIST[i].nGAMEMONEY_H, _info.lITEMLIST[i].nGAMEMONEY_L);
    if (i < l_GoldList.size() && l_GoldList[i]) l_GoldList[i]->text = Short(amount);
    m_btnSetGold.push_back(amount);
  }
}

void PanelGoldSend::OnReset() {
  m_currentSetGold = 0;
  for (Text* label : {l_SendGold.get(), l_Fee.get()}) {
    if (!label) continue;
    label->StopAllCoroutines();
    label->text = std::string("0");
  }
  if (btnSend) btnSend->SetInteractable(false);
}

void PanelGoldSend::OnSetClick(int idx) {
  if (idx < 0 || static_cast<std::size_t>(idx) >= m_btnSetGold.size()) return;
  AddGold(m_btnSetGold[static_cast<std::size_t>(idx)]);
  if (l_MyGold) {
    l_MyGold->StopAllCoroutines();
    l_MyGold->text = NumberUtil::ToNumberString(m_mygold);
  }
  if (!isExpired && btnSend) btnSend->SetInteractable(true);
}

void PanelGoldSend::AddGold(std::int64_t gold) {
  const GoldSendStep step = AddGoldStep(m_mygold, m_maxMoney, m_fee, m_currentSetGold, gold);
  if (!step.changed) return;
  m_currentSetGold = step.amount;
  if (l_SendGold) CC::NumberTween(l_SendGold.get(), step.amount, TimeContainer(0.3f));
  if (l_Fee) CC::NumberTween(l_Fee.get(), step.fee, TimeContainer(0.3f));
}

void PanelGoldSend::OnSend() {
  if (!pUserInfo) return;
  MainReq::SendPresent(pUserInfo->NickName(), m_currentSetGold);
}

void PanelGoldSend::SuccessGift(const R_00_SUCC_SENDGIFT01& rec) {
  _info.nMYMONEY_H = rec.nMYMONEY_H;
  _info.nMYMONEY_L = rec.nMYMONEY_L;
  _info.nCURRENTCOUNT = rec.nCURRENTCOUNT;
  _info.nMAXCOUNT = rec.nMAXCOUNT;
  _info.nFEE = rec.nFEE;
  m_mygold = _info.MYMONEY();
  m_maxMoney = _info.MAXMONEY();
  m_fee = rec.nFEE;
  isExpired = rec.nCURRENTCOUNT == rec.nMAXCOUNT;
  UpdateUI();
  OnReset();
}

PanelGoldSend* PanelGoldSend::Build(GameObject* parent, PanelUserInfo* owner) {
  GameObject* root = ui::Node("GoldSend", parent, Fill());
  auto* form = root->AddComponent<PanelGoldSend>();
  form->pUserInfo = owner;
  ui::TextNode("MyGoldTitle", root, At(0.5f, 1, -160, -40, 200, 34), 22)->text = "";
  form->l_MyGold = ui::TextNode("MyGold", root, At(0.5f, 1, 80, -40, 300, 34), 24, kGold);
  form->l_SendGold = ui::TextNode("SendGold", root, At(0.5f, 1, 80, -90, 300, 34), 24, kGold);
  form->l_Fee = ui::TextNode("Fee", root, At(0.5f, 1, 80, -140, 300, 34), 22);
  form->l_FeeStatic = ui::RichNode("FeeStatic", root, At(0.5f, 1, 0, -185, 520, 30), 20);
  form->l_RemainCount = ui::TextNode("RemainCount", root, At(0.5f, 0, 0, 20, 10, 10), 10);
  form->l_RemainCountTMP = ui::RichNode("RemainCountTMP", root, At(0.5f, 1, 0, -220, 520, 30), 20);
  for (int i = 0; i < 4; ++i) {
    auto* b = ui::ButtonNode("Set" + std::to_string(i), root, At(0.5f, 0, -210.0f + 140.0f * i, 130, 130, 60),
                                  "btn_gold_set");
    b->onClick.Add([form, i] { form->OnSetClick(i); });
    form->l_GoldList.emplace_back(ui::TextNode("Amount", b->gameObject(), Fill(), 22));
  }
  auto* reset = ui::ButtonNode("Reset", root, At(0.5f, 0, -120, 50, 200, 60), "btn_gold_reset");
  reset->onClick.Add([form] { form->OnReset(); });
  form->btnSend = ui::ButtonNode("Send", root, At(0.5f, 0, 120, 50, 200, 60), "btn_gold_send");
  form->btnSend->onClick.Add([form] { form->OnSend(); });
  form->btnSend->SetInteractable(false);
  return form;
}

void ItemGoldGuide::OnClick() {
  MainReq::ReqLink(linkIdx);
  if (auto* pm = PopupManager::Instance()) pm->Close("GoldGuide");
}

void PanelGoldGuide::Initialize(R_00_SHOW_FREEMONEYLINK01 info) {
  if (T_Title) T_Title->text = info.szTITLE;
  for (const st00_FREEMONEYLINK01& link : info.lLINKLIST) {
    GameObject* entry = Instantiate(ItemObj, ItmeParent ? ItmeParent->transform() : gameObject()->transform());
    entry->transform()->SetLocalScale({1, 1, 1});
    auto* item = entry->GetComponent<ItemGoldGuide>();
    if (!item) continue;
    item->linkIdx = link.nLINKIDX;
    if (item->l_Title) item->l_Title->text = link.szTITLE;
    if (item->l_Guide) item->l_Guide->text = link.szGUIDEMSG;
  }
}

GameObject* PanelGoldGuide::Build(Transform* parent) {
  GameObject* root = socialui::Frame("GoldGuide", parent, {760, 560});
  auto* panel = root->AddComponent<PanelGoldGuide>();
  panel->T_Title = ui::TextNode("Title", root, At(0.5f, 1, 0, -40, 600, 44), 30);
  GameObject* list = ui::Node("Items", root, At(0.5f, 0.5f, 0, -30, 700, 420));
  panel->ItmeParent = list;
  panel->ItemObj = Template("ItemGoldGuide", [list](Transform* p) {
    GameObject* row = GameObject::Create("ItemGoldGuide", p);
    const float y = -50.0f - 100.0f * static_cast<float>(list->transform()->childCount());
    auto* rt = row->AddComponent<RectTransform>();
    rt->SetAnchors({0.5f, 1}, {0.5f, 1});
    rt->SetSizeDelta({680, 90});
    rt->SetAnchoredPosition({0, y});
    Image* back = row->AddComponent<Image>();
    back->sprite = "goldguide_row";
    auto* item = row->AddComponent<ItemGoldGuide>();
    item->l_Title = ui::TextNode("Title", row, At(0, 1, 240, -24, 460, 34), 24, kGold);
    item->l_Guide = ui::TextNode("Guide", row, At(0, 0, 240, 26, 460, 34), 20);
    auto* button = row->AddComponent<Button>();
    button->targetGraphic = back;
    button->onClick.Add([item] { item->OnClick(); });
    return row;
  });
  auto* close = ui::ButtonNode("Close", root, At(1, 1, -36, -36, 56, 56), "btn_close");
  close->onClick.Add([panel] { panel->PopupClose(); });
  return root;
}
