#include "guild/pointshop/PointShopSidePopups.h"

#include <algorithm>

#include "comm/web/ImageCaches.h"
#include "core/NumberUtil.h"
#include "guild/protocol/GuildReq.h"
#include "guild/windows/GuildWindowKit.h"
#include "lobby/main/ProfilePicture.h"
#include "platform/engine/Log.h"
#include "platform/ui/RichText.h"
#include "platform/ui/ScrollRect.h"
#include "shell/message/MessageBoxes.h"
#include "shell/popup/Loading.h"
#include "shell/text/StringTables.h"
#include "shell/tween/CC.h"
#include "shell/ui/UiBuild.h"

using namespace platform;
using ui::At;
using ui::Fill;

namespace Guild {

namespace {

void SetText(const Ref<Text>& label, const std::string& text) {
  if (label) label->text = text;
}

void Count(const Ref<Text>& label, std::int64_t to) {
  if (label) CC::NumberTween(label.get(), to, TimeContainer(0.2f));
}

template <class P>
void CloseButton(GameObject* root, P* popup) {
  Button* b = ui::ButtonNode("Close", root, At(1, 1, -36, -36, 52, 52), "btn_close");
  b->onClick.Add([popup] { popup->PopupClose(); });
}

constexpr int kEntrySlots = 6;

}  // namespace

// ---- Exchange ---------------------------------------------------------------------

void ExchangeSelection::Reset(const std::vector<st00_POINTEXCHANGE>& table) {
  currentAddGold = currentMinusPoint = 0;
  pointForGold = 0;
  if (table.empty()) return;
  const std::int64_t points = table.front().stPOINT.ToInt64();
  if (points != 0) pointForGold = table.front().stMONEY.ToInt64() / points;
}

bool ExchangeSelection::Add(const std::vector<st00_POINTEXCHANGE>& table, std::int64_t held, int idx) {
  if (idx < 0 || static_cast<std::size_t>(idx) >= table.size()) return false;
  const st00_POINTEXCHANGE& entry = table[static_cast<std::size_t>(idx)];
  currentMinusPoint += entry.stPOINT.ToInt64();
  if (held - currentMinusPoint < 0) {
    const std::int64_t unit = table.front().stPOINT.ToInt64();
    const std::int64_t c = unit == 0 ? 0 : held - held % unit;
    currentAddGold = pointForGold * c;
    currentMinusPoint = c;
  } else {
    currentAddGold += entry.stMONEY.ToInt64();
  }
  return true;
}

GuildPointShopExchangePopup::GuildPointShopExchangePopup() {
  RegisterMessage("UpdateInfo", [this](const Value& v) {
    if (v.is<R_00_POINT_SHOP_EXCHANGE>()) UpdateInfo(v.as<R_00_POINT_SHOP_EXCHANGE>());
  });
}

void GuildPointShopExchangePopup::SetUp(const R_00_POINT_SHOP_EXCHANGE& info) {
  _info = info;
  selection.Reset(info.lLIST);
  pointForGold = selection.pointForGold;
  if (info.lLIST.size() > label.size())
    platform::Log::Warning("point shop: the exchange table has " + std::to_string(info.lLIST.size()) +
                           " entries; the first " + std::to_string(label.size()) + " are offered");
  for (std::size_t i = 0; i < label.size(); ++i) {
    if (!label[i]) continue;
    const bool used = i < info.lLIST.size();
    if (Transform* parent = label[i]->transform()->parent()) parent->gameObject()->SetActive(used);
    label[i]->text = used ? NumberUtil::ToNumberString(info.lLIST[i].stMONEY.ToInt64()) : "";
  }
  if (onOkButton) onOkButton->SetInteractable(false);
}

void GuildPointShopExchangePopup::Initialize(R_00_POINT_SHOP_EXCHANGE info) {
  SetUp(info);
  SetText(havePoint, NumberUtil::ToNumberString(info.stHAVEPOINT.ToInt64()));
  SetText(usePoint, "0");
  SetText(buyGold, "0");
  SetText(afterGold, NumberUtil::ToNumberString(info.stHAVEMONEY.ToInt64()));
}

void GuildPointShopExchangePopup::UpdateInfo(const R_00_POINT_SHOP_EXCHANGE& info) {
  SetUp(info);
  UpdateLabel();
}

void GuildPointShopExchangePopup::UpdateLabel() {
  const std::int64_t gold = _info ? _info->stHAVEMONEY.ToInt64() : 0;
  Count(havePoint, Held());
  Count(buyGold, selection.currentAddGold);
  Count(usePoint, selection.currentMinusPoint);
  Count(afterGold, gold + selection.currentAddGold);
  if (onOkButton) onOkButton->SetInteractable(selection.currentAddGold > 0);
}

void GuildPointShopExchangePopup::OnClick(int idx) {
  if (!_info || !selection.Add(_info->lLIST, Held(), idx)) {
    platform::Log::Warning("point shop: exchange entry " + std::to_string(idx) + " is not in the table");
    return;
  }
  UpdateLabel();
}

void GuildPointShopExchangePopup::Refresh() {
  selection.currentAddGold = selection.currentMinusPoint = 0;
  UpdateLabel();
}

void GuildPointShopExchangePopup::OnOK() {
  if (!_info) return;
  GuildReq::GuildPointShopExchange(_info->szSAFESESSIONID, selection.currentAddGold, selection.currentMinusPoint);
  selection.currentAddGold = selection.currentMinusPoint = 0;
}

GameObject* GuildPointShopExchangePopup::Build(Transform* parent) {
  GameObject* root = GameObject::Create("GuildPointShopExchange", parent);
  ui::PopupFrame(root, {860, 560});
  auto* p = root->AddComponent<GuildPointShopExchangePopup>();
  ui::KeyTextNode("Title", root, At(0.5f, 1, 0, -40, 600, 44), 28, "T_POINTSTORE_EXCHANGE");
  for (int i = 0; i < kEntrySlots; ++i) {
    const float x = -270.0f + static_cast<float>(i % 3) * 270, y = 140.0f - static_cast<float>(i / 3) * 90;
    Button* b = ui::ButtonNode("Entry" + std::to_string(i), root, At(0.5f, 0.5f, x, y, 250, 76), "btn_small");
    b->onClick.Add([p, i] { p->OnClick(i); });
    ui::ImageNode("Gold", b->gameObject(), At(0, 0.5f, 34, 0, 40, 40), "icon_gold");
    p->label.emplace_back(ui::TextNode("Label", b->gameObject(), At(0.5f, 0.5f, 20, 0, 170, 40), 22));
  }
  struct Row {
    const char* name;
    const char* key;
    Ref<Text> GuildPointShopExchangePopup::*field;
  };
  const Row rows[] = {{"HavePoint", "T_POINTSTORE_HAVEPOINT", &GuildPointShopExchangePopup::havePoint},
                      {"UsePoint", "T_POINTSTORE_USEPOINT", &GuildPointShopExchangePopup::usePoint},
                      {"BuyGold", "T_POINTSTORE_BUYGOLD", &GuildPointShopExchangePopup::buyGold},
                      {"AfterGold", "T_POINTSTORE_AFTERGOLD", &GuildPointShopExchangePopup::afterGold}};
  float y = -40;
  for (const Row& r : rows) {
    GameObject* row = ui::Node(r.name, root, At(0.5f, 0.5f, 0, y, 600, 34));
    ui::KeyTextNode("Name", row, At(0, 0.5f, 150, 0, 300, 34), 20, r.key);
    p->*(r.field) = ui::TextNode("Value", row, At(1, 0.5f, -150, 0, 300, 34), 22, Color(1, 0.76f, 0, 1),
                                 TextAnchor::MiddleRight);
    y -= 40;
  }
  Button* reset = ui::ButtonNode("Reset", root, At(0.5f, 0, -110, 50, 180, 56), "btn_cancel");
  reset->onClick.Add([p] { p->Refresh(); });
  ui::KeyTextNode("Label", reset->gameObject(), Fill(), 20, "T_POINTSTORE_RESET");
  p->onOkButton = ui::ButtonNode("Ok", root, At(0.5f, 0, 110, 50, 180, 56), "btn_ok");
  p->onOkButton->onClick.Add([p] { p->OnOK(); });
  p->onOkButton->SetInteractable(false);
  ui::KeyTextNode("Label", p->onOkButton->gameObject(), Fill(), 20, "T_OK");
  CloseButton(root, p);
  return root;
}

// ---- Phone number -----------------------------------------------------------------

std::string PhoneNumber::WithoutDashes(const std::string& input) {
  std::string out = input;
  out.erase(std::remove(out.begin(), out.end(), '-'), out.end());
  return out;
}

bool PhoneNumber::IsValid(const std::string& input, int min, int max) {
  const std::string digits = WithoutDashes(input);
  const int n = static_cast<int>(digits.size());
  return n >= min && n <= max && !digits.empty() && digits.front() == '0';
}

std::string PhoneNumber::View(const std::string& input) {
  std::string text = WithoutDashes(input);
  if (text.size() > 4) text = text.substr(0, 4).append("-").append(text, 4);
  if (text.size() > 9) text = text.substr(0, 9).append("-").append(text, 9);
  return text;
}

GuildPointShopPhonePopup::GuildPointShopPhonePopup() {
  RegisterMessage("Result", [this](const Value& v) {
    if (v.is<R_00_PHONE_RESULT>()) Result(v.as<R_00_PHONE_RESULT>());
  });
}

void GuildPointShopPhonePopup::Initialize(R_00_PHONE_NUMBER_POPUP info) {
  SetText(guide, STM::Get("T_POINTSHORE_PHONE_GUIDE1") + STM::Get("T_POINTSHORE_PHONE_GUIDE12") + "\n\n" +
                     STM::Get("T_POINTSHORE_PHONE_GUIDE21") + STM::Get("T_POINTSHORE_PHONE_GUIDE22"));
  for (const st00_BUTTON& b : info.lBTN) {
    auto it = std::find_if(m_toggles.begin(), m_toggles.end(), [&](const auto& t) { return t.first == b.nTYPE; });
    if (it == m_toggles.end() || !it->second) {
      platform::Log::Warning("point shop: the phone window has no option of type " + std::to_string(b.nTYPE));
      continue;
    }
    it->second->SetInteractable(b.nSTATE == 1);
    if (!b.szTEXT.empty())
      if (auto* text = it->second->gameObject()->GetComponentInChildren<Text>(true)) text->text = b.szTEXT;
  }
  if (onOk) onOk->SetInteractable(false);
}

void GuildPointShopPhonePopup::OnChanged(const std::string& input) {
  if (input.empty()) {
    if (onOk) onOk->SetInteractable(false);
    SetText(phoneView, "");
    return;
  }
  ButtonCheck(input);
  ChangeView(input);
}

void GuildPointShopPhonePopup::ButtonCheck(const std::string& input) {
  if (onOk) onOk->SetInteractable(PhoneNumber::IsValid(input, min, max));
}

void GuildPointShopPhonePopup::ChangeView(const std::string& input) { SetText(phoneView, PhoneNumber::View(input)); }

void GuildPointShopPhonePopup::OnSelect(const std::string& input) {
  if (phoneField) phoneField->SetTextWithoutNotify(PhoneNumber::WithoutDashes(input));
}

std::int32_t GuildPointShopPhonePopup::ChosenType() const {
  for (const auto& [type, toggle] : m_toggles)
    if (toggle && toggle->isOn()) return type;
  return 0;
}

void GuildPointShopPhonePopup::OnOk() {
  Loading::On(10);
  S_00_REQ_SET_PHONE_NUMBER m;
  m.nBTNIDX = ChosenType();
  m.szPHONENUMBER = PhoneNumber::WithoutDashes(phoneField ? phoneField->text() : std::string());
  m.send();
}

void GuildPointShopPhonePopup::Result(const R_00_PHONE_RESULT& info) {
  if (info.nCLOSE == 1) PopupClose();
  // The server's text is shown as written: no tag in it takes effect.
  MessagePopup::Show(STM::Get("INDO_COMMON_NOTICE"), platform::RichLiteral(info.szMSG), nullptr, nullptr, false);
}

GameObject* GuildPointShopPhonePopup::Build(Transform* parent) {
  GameObject* root = GameObject::Create("PhoneNumber", parent);
  ui::PopupFrame(root, {820, 540});
  auto* p = root->AddComponent<GuildPointShopPhonePopup>();
  p->guide = ui::TextNode("Guide", root, At(0.5f, 1, 0, -100, 740, 120), 18);
  auto* group = ui::Node("Options", root, At(0.5f, 0.5f, 0, 40, 740, 50))->AddComponent<ToggleGroup>();
  for (int type = 1; type <= 3; ++type) {
    GameObject* o = ui::ImageNode("Option" + std::to_string(type), group->gameObject(),
                                  At(0.5f, 0.5f, (type - 2) * 240.0f, 0, 220, 46), "toggle_bg")->gameObject();
    auto* toggle = o->AddComponent<Toggle>();
    toggle->targetGraphic = o->GetComponent<Image>();
    toggle->graphic = ui::ImageNode("Check", o, At(0, 0.5f, 24, 0, 30, 30), "toggle_check");
    toggle->SetGroup(group);
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetInteractable(false);  // until the server enables it
    ui::TextNode("Label", o, At(0.5f, 0.5f, 16, 0, 170, 40), 18)->text = std::to_string(type);
    p->m_toggles.emplace_back(type, toggle);
  }
  p->phoneField = ui::InputNode("PhoneField", root, At(0.5f, 0.5f, 0, -40, 500, 50), "input_bg", 22);
  p->phoneField->onValueChanged.Add([p](const std::string& text) { p->OnChanged(text); });
  p->phoneField->onSelect.Add([p](const std::string& text) { p->OnSelect(text); });
  p->phoneView = ui::TextNode("PhoneView", root, At(0.5f, 0.5f, 0, -100, 500, 40), 22, Color(1, 0.76f, 0, 1));
  p->onOk = ui::ButtonNode("Ok", root, At(0.5f, 0, 0, 50, 200, 56), "btn_ok");
  p->onOk->onClick.Add([p] { p->OnOk(); });
  p->onOk->SetInteractable(false);
  ui::KeyTextNode("Label", p->onOk->gameObject(), Fill(), 20, "T_OK");
  CloseButton(root, p);
  return root;
}

// ---- History and winners ----------------------------------------------------------

std::string ListDate(const std::string& d) {
  if (d.size() < 8) return d;
  return d.substr(6, 2) + "/" + d.substr(4, 2) + "/" + d.substr(0, 4);
}

void GuildPointShopHistoryItem::UpdateContent(const st00_APPLOG& item) {
  const bool blank = item.szGOODSNAME.empty();
  SetText(date, blank ? "" : ListDate(item.szDATE));
  SetText(time, blank ? "" : item.szTIME);
  SetText(productName, item.szGOODSNAME);
  SetText(state, blank ? "" : item.szSTATE);
}

void GuildPointShopWinnerItem::UpdateContent(const st00_APPWINNER& item) {
  const st00_LOBBYUSER01& user = item.stUSER;
  shown_ = user.szNICK;
  if (photo) photo->gameObject()->SetActive(false);
  if (user.szNICK.empty()) {
    SetText(nick, "");
    SetText(reward, "");
    SetText(date, "");
    if (pic) pic->gameObject()->SetActive(false);
    return;
  }
  kit::FitLiteral(nick, "", user.szNICK);
  SetText(reward, item.szGOODS);
  SetText(date, ListDate(item.szDATE));
  if (pic) {
    pic->gameObject()->SetActive(true);
    pic->sprite = LobbyPhotos::DefaultSprite(user.nSEX, user.szNICK);
  }
  if (user.stPHOTO.szPHOTO.empty()) return;
  TavriImageCache* cache = TavriImageCache::Instance();
  if (!cache) return;
  Ref<GuildPointShopWinnerItem> self(this);
  const std::string nickname = user.szNICK;
  cache->LoadRoomTexture(user.stPHOTO.szPHOTO, nickname, [self, nickname](const TexturePtr& texture) {
    if (!self || !texture || self->shown_ != nickname || !self->photo) return;
    self->photo->texture = texture;
    self->photo->gameObject()->SetActive(true);
  });
}

namespace {

template <class Item>
GameObject* Row(const char* name, Transform* parent) {
  GameObject* root = ui::ImageNode(name, parent->gameObject(), At(0.5f, 1, 0, 0, 900, 52), "guild_member_row")->gameObject();
  root->AddComponent<Item>();
  return root;
}

template <class Controller, class Item>
Controller* List(GameObject* root, const char* cell) {
  GameObject* area = ui::Node("List", root, At(0.5f, 0.5f, 0, -30, 900, 380));
  area->AddComponent<RectMask2D>();
  auto* scroll = area->AddComponent<ScrollRect>();
  scroll->horizontal = false;
  GameObject* content = ui::Node("Content", area, At(0.5f, 1, 0, 0, 900, 0));
  scroll->content = content->GetComponent<RectTransform>();
  auto* list = area->AddComponent<Controller>();
  list->cellObject = Template(cell, [](Transform* p) { return Item::Build(p); });
  list->defaultCellSize = 52;
  list->spacing = 2;
  return list;
}

// Gives the list its records, marks an empty one, and fills it with blank
// rows up to the minimum.
template <class Popup, class T>
void ShowList(Popup& popup, std::vector<T> list) {
  const bool empty = list.empty();
  if (popup.controller) popup.controller->SetCellData(list);
  if (popup.noList) popup.noList->SetActive(empty);
  if (!popup.controller) return;
  auto& data = popup.controller->MutableCellData();
  while (static_cast<int>(data.size()) < popup.minimunCount) data.emplace_back();
  popup.controller->ReloadData(false);
}

// The history and the winners: a titled list of rows with a "no list" line.
template <class Popup, class Controller, class Item>
GameObject* BuildListPopup(Transform* parent, const char* name, const char* titleKey, const char* itemName) {
  GameObject* root = GameObject::Create(name, parent);
  ui::PopupFrame(root, {980, 560});
  auto* p = root->AddComponent<Popup>();
  ui::KeyTextNode("Title", root, At(0.5f, 1, 0, -40, 600, 44), 28, titleKey);
  p->controller = List<Controller, Item>(root, itemName);
  p->noList = ui::KeyTextNode("NoList", root, At(0.5f, 0.5f, 0, 0, 600, 40), 22, "T_POINTSTORE_NOLIST")->gameObject();
  CloseButton(root, p);
  return root;
}

}  // namespace

GameObject* GuildPointShopHistoryItem::Build(Transform* parent) {
  GameObject* root = Row<GuildPointShopHistoryItem>("GuildPointShopHistoryItem", parent);
  auto* item = root->GetComponent<GuildPointShopHistoryItem>();
  item->date = ui::TextNode("Date", root, At(0, 0.5f, 90, 0, 160, 40), 18);
  item->time = ui::TextNode("Time", root, At(0, 0.5f, 240, 0, 120, 40), 18);
  item->productName = ui::TextNode("ProductName", root, At(0.5f, 0.5f, 40, 0, 320, 40), 18);
  item->state = ui::TextNode("State", root, At(1, 0.5f, -100, 0, 180, 40), 18, Color(1, 0.76f, 0, 1));
  return root;
}

GameObject* GuildPointShopWinnerItem::Build(Transform* parent) {
  GameObject* root = Row<GuildPointShopWinnerItem>("GuildPointShopWinnerItem", parent);
  auto* item = root->GetComponent<GuildPointShopWinnerItem>();
  item->pic = ui::ImageNode("Pic", root, At(0, 0.5f, 40, 0, 44, 44), "");
  item->photo = ui::Node("Photo", item->pic->gameObject(), Fill())->AddComponent<RawImage>();
  item->photo->raycastTarget = false;
  item->nick = ui::TextNode("Nick", root, At(0, 0.5f, 200, 0, 220, 40), 18);
  item->reward = ui::TextNode("Reward", root, At(0.5f, 0.5f, 60, 0, 300, 40), 18, Color(1, 0.76f, 0, 1));
  item->date = ui::TextNode("Date", root, At(1, 0.5f, -100, 0, 160, 40), 18);
  return root;
}

void GuildPointShopHistoryPopup::Initialize(R_00_POINT_SHOP_APPLOG info) { ShowList(*this, std::move(info.lLOG)); }

void GuildWinnerPopup::Initialize(R_00_APPWINNER info) { ShowList(*this, std::move(info.lLIST)); }

GameObject* GuildPointShopHistoryPopup::Build(Transform* parent) {
  return BuildListPopup<GuildPointShopHistoryPopup, GuildPointShopHistoryController, GuildPointShopHistoryItem>(
      parent, "GuildAppHistory", "T_POINTSTORE_HISTORY", "GuildPointShopHistoryItem");
}

GameObject* GuildWinnerPopup::Build(Transform* parent) {
  return BuildListPopup<GuildWinnerPopup, GuildPointShopWinnerController, GuildPointShopWinnerItem>(
      parent, "GuildWinner", "T_POINTSTORE_WINNER", "GuildPointShopWinnerItem");
}

}  // namespace Guild
