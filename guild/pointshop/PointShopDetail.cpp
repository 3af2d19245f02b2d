/*
 * Shows the details of one goods, sends the purchase or application and plays its outcome.
 * Initialize takes the detail reply, borrows the player's state from the goods' cell in the shop
 * window and dresses the popup for buying or for applying. OnOK sends the goods code, and the
 * result comes back as the "Success" message. Success then picks, by sell type and goods type,
 * between a second popup, a gold effect and an animation with a fading text, and these paths lead
 * to closing the detail. The Build functions create the nodes that the other methods fill, with
 * the buying and applying parts side by side.
 */
#include "guild/pointshop/PointShopDetail.h"

#include "core/NumberUtil.h"
#include "guild/protocol/GuildReq.h"
#include "platform/engine/Chain.h"
#include "platform/engine/Log.h"
#include "shell/skeletal/SpineUI.h"
#include "shell/skeletal/SpineUtil.h"
#include "shell/sound/Sound.h"
#include "shell/text/StringTables.h"
#include "shell/tween/CC.h"
#include "shell/ui/UGUIUtil.h"
#include "shell/ui/UiBuild.h"

using namespace platform;
using ui::At;
using ui::Fill;

namespace Guild {

namespace {

void Show(const Ref<GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}

void Rich(const Ref<RichTextLabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

std::string Join(std::initializer_list<const char*> keys) {
  std::string out;
  for (const char* key : keys) {
    // The break goes in front of a text once something has been written, so three keys give two
    // breaks and none at the end.
    if (!out.empty()) out += "<br>";
    out += STM::Get(key);
  }
  return out;
}

void ClickSound(const char* key) {
  if (Sound* sound = Sound::Instance()) sound->EffPlay(key, 1);
}

void PlayUiEffect(const char* id, Transform* at, float scale) {
  EffectManager* effects = EffectManager::Instance();
  if (!effects || !at) return;
  // An unknown effect is only logged. If the exception went on, Success would be left before it
  // starts the chain that closes the popup.
  try {
    effects->PlayEffect(id, at->position(), scale);
  } catch (const std::out_of_range&) {
    platform::Log::Warning(std::string("point shop: no effect ") + id);
  }
}

}  // namespace

GuildPointShopDetailPopup::GuildPointShopDetailPopup() {
  // The payload arrives untyped, so a message that carries anything but a shop result is ignored.
  RegisterMessage("Success", [this](const Value& v) {
    if (v.is<R_00_POINT_SHOP_RESULT>()) Success(v.as<R_00_POINT_SHOP_RESULT>());
  });
}

void GuildPointShopDetailPopup::Initialize(R_00_POINT_SHOP_DETAIL info) {
  _info = std::move(info);
  // Refers to the stored copy, because the parameter has been moved from and must not be read
  // below.
  const R_00_POINT_SHOP_DETAIL& d = *_info;
  _itemInfo = d.stITEM.stBASE;
  // Cleared first, so that without a shop window or a cell for this code the state of earlier
  // goods is not shown for these.
  _userInfo.reset();
  if (GuildPointShopPopup* shop = GuildPointShopPopup::Instance())
    if (GuildPointShopItem* cell = shop->Cell(_itemInfo.szITEMCODE)) _userInfo = cell->_userInfo;
  if (!_userInfo)
    platform::Log::Info("point shop: the detail of " + _itemInfo.szITEMCODE + " opens without the player's state");

  if (itemTitle) itemTitle->text = _itemInfo.szTITLE;
  // The goods description is the operator's own rich text (colours, sizes,
  // breaks), unlike the players' texts, which are shown as written.
  Rich(itemContents1, ReplaceAll(d.stITEM.szNOTICE, "\\n", "<br>"));

  const bool gold = _itemInfo.nGOODSTYPE == static_cast<int>(EGoodsType::_PSGT_GOLD);
  const std::string users = _userInfo ? std::to_string(_userInfo->nBUY_USERCNT) : "-";
  const std::string max = std::to_string(_itemInfo.nBUY_MAXCNT);
  auto sprites = [this](const std::string& b, const std::string& p, const std::string& t) {
    if (back) back->sprite = b;
    if (purchaseBack) purchaseBack->sprite = p;
    if (titleBack) titleBack->sprite = t;
  };
  // The limit line and the gauge are laid on the same spot by Build, so a branch that uses one has
  // to hide the other.
  GameObject* limit = mainBottomStringLabel ? mainBottomStringLabel->gameObject() : nullptr;
  // Both branches set the parts of both modes, on and off, because a second detail may fill the
  // same popup after goods of the other sell type.
  if (_itemInfo.nSELLTYPE == static_cast<int>(ESellType::_PSSL_APPLY)) {
    Show(applyClose, true);
    Show(buyClose, false);
    Show(applyButton, true);
    Show(buyButton, false);
    sprites(applyBack, purchaseApplyBack, titleApplyBack);
    if (limit) limit->SetActive(false);
    // Without the player's state there is no gauge and no count of applications.
    Show(mainBottomGauge, _userInfo.has_value());
    // A player's state must exist and count at least one application, so the "-" that stands for
    // an unknown count cannot reach this text.
    const bool applied = _userInfo && _userInfo->nBUY_USERCNT >= 1;
    Show(goApply, applied);
    if (applied)
      Rich(mainTopLabel, FormatTwo(STM::Get("T_POINTSTORE_NTIMES"), "<color=#ffc300>" + users + "</color>", ""));
    if (_userInfo) {
      // With 30 applications of 120 the label reads "30 / 120", the first number coloured, and the
      // gauge is a quarter full.
      Rich(mainBottomGaugeLabel, "<color=#ffc300>" + NumberUtil::ToNumberString(_userInfo->nAPP_CURTOTAL) +
                                     "</color> / " + NumberUtil::ToNumberString(_itemInfo.nAPPLY_MAXCNT));
      if (mainBottomGaugeImage)
        mainBottomGaugeImage->SetFillAmount(GaugeFill(_userInfo->nAPP_CURTOTAL, _itemInfo.nAPPLY_MAXCNT));
    }
    Rich(itemContents2, gold ? Join({"T_POINTSTORE_GUIDE2", "T_POINTSTORE_GUIDE3"})
                             : Join({"T_POINTSTORE_GUIDE4", "T_POINTSTORE_GUIDE3", "T_POINTSTORE_GUIDE5",
                                     "T_POINTSTORE_TEXFREE"}));
  } else if (_itemInfo.nSELLTYPE == static_cast<int>(ESellType::_PSSL_BUY)) {
    Show(buyClose, true);
    Show(applyClose, false);
    Show(buyButton, true);
    Show(applyButton, false);
    Show(goApply, false);
    sprites(buyBack, purchaseBuyBack, titleBuyBack);
    Show(mainBottomGauge, false);
    if (limit) limit->SetActive(true);
    Rich(itemContents2, gold ? STM::Get("T_POINTSTORE_GUIDE1")
                             : Join({"T_POINTSTORE_GUIDE6", "T_POINTSTORE_GUIDE5", "T_POINTSTORE_TEXFREE"}));
    // Without the player's state the line names only the goods' limit: the
    // player's own count shows as "-".
    std::string line;
    if (_itemInfo.nBUYTYPE == static_cast<int>(EBuyType::_PSBY_DAY))
      line = FormatTwo(STM::Get("T_POINTSTORE_AVAILABLE"), users, max);
    else if (_itemInfo.nBUYTYPE == static_cast<int>(EBuyType::_PSBY_PERIOD))
      line = FormatTwo(STM::Get("T_POINTSTORE_AVAILABLE_DAYS"), max, users);
    // Tested last so that sold-out goods replace the line chosen by buy type. If nothing matched,
    // the empty line is still set and wipes the text of earlier goods.
    if (_itemInfo.nGOODSTYPE == static_cast<int>(EGoodsType::_PSGT_SOLDOUT))
      line = FormatTwo(STM::Get("T_POINTSTORE_SOLDOUT_SUBTEXT"), users, max);
    Rich(mainBottomStringLabel, line);
  }

  // The server decides the state of the button. It is applied to both the buying and the applying
  // button, although only one of them is visible, so the mode does not matter here.
  const int state = d.stBUYBTN.nSTATE;
  for (const Ref<Button>& b : {okButton, btApplyButton})
    if (b) UGUIUtil::SetState(b.get(), state);
  // The price is used unless the state is 2; then the label shows the server's own button text at
  // double width. That text goes through RichLiteral, while the price is set as it is because its
  // sprite tag has to work.
  const std::string price = STM::Get("T_POINTSTORE_BUY") + "      <sprite name=\"point_icon\"> " +
                            NumberUtil::ToNumberString(_itemInfo.stSELLPOINT.ToInt64());
  for (const Ref<RichTextLabel>& label : {okPointLabel, okPointLabel2}) {
    if (!label) continue;
    // Set from the base width each time, so a second detail does not widen it again.
    if (auto* rt = label->rectTransform()) rt->SetSizeDelta({labelWidth * (state == 2 ? 2.0f : 1.0f), rt->sizeDelta().y});
    label->SetText(state == 2 ? RichLiteral(d.stBUYBTN.szTEXT) : price);
  }

  if (itemImage) {
    const std::optional<int> key = DecimalKey(_itemInfo.szSPRITENAME);
    // Text that is no number takes the end iterator, the same result as a key without a picture,
    // so one test below hides the image in both cases.
    auto it = key ? _mainImageSprite.find(*key) : _mainImageSprite.end();
    itemImage->gameObject()->SetActive(it != _mainImageSprite.end());
    if (it != _mainImageSprite.end()) {
      itemImage->sprite = it->second;
      itemImage->SetNativeSize();
    }
  }
}

void GuildPointShopDetailPopup::OnOK() {
  // Turned on before the request leaves, so that a second press cannot send the same purchase
  // while the answer is pending.
  Show(inputLock, true);
  GuildReq::GuildPointShopBuy(_itemInfo.szITEMCODE);
}

// Applying uses the same request as buying: only the goods code is sent. The button is also
// disabled at once, ahead of the input lock.
void GuildPointShopDetailPopup::OnApply() {
  if (btApplyButton) btApplyButton->SetInteractable(false);
  ClickSound("Click");
  OnOK();
}

void GuildPointShopDetailPopup::ApplySuccesTest() {
  PlayUiEffect("GET_GOLD", buyButton ? buyButton->transform() : nullptr, 0.3f);
}

// Bought products open a result popup, bought gold plays an effect, and the rest, applications
// included, get the animation and text.
void GuildPointShopDetailPopup::Success(const R_00_POINT_SHOP_RESULT& result) {
  const bool bought = _itemInfo.nSELLTYPE == static_cast<int>(ESellType::_PSSL_BUY);
  if (bought && _itemInfo.nGOODSTYPE == static_cast<int>(EGoodsType::_PSGT_PRODUCT)) {
    PopupManager* pm = PopupManager::Instance();
    if (!pm) return;
    pm->Open("GuildPointShopSuccess", Value(result), true, [] {
      // The chain is not tied to this popup, which it is about to close. After 0.1 s the manager
      // is looked up again and asked whether the detail is still open, since the result popup's
      // own button may have closed it by then.
      StartChain().Wait(0.1f).Call([] {
        if (auto* popups = PopupManager::Instance())
          if (popups->IsOpen("GuildPointShopDetail")) popups->CloseExact("GuildPointShopDetail");
      });
    });
    return;
  }
  // The chains below finish later, when the player may already have closed the popup, so their
  // steps go through this Ref and do nothing once it is gone.
  Ref<GuildPointShopDetailPopup> self(this);
  auto closeTop = [self] {
    if (self) self->PopupClose();
  };
  if (bought && _itemInfo.nGOODSTYPE == static_cast<int>(EGoodsType::_PSGT_GOLD)) {
    ClickSound("GetGold");
    PlayUiEffect("GET_GOLD", goldPosition.get(), 0.3f);
    // The popup stays for half a second so that the gold effect can be seen before it closes.
    StartChain(this).Wait(0.5f).Call(closeTop);
    return;
  }
  if (successAnimation) {
    successAnimation->gameObject()->SetActive(true);
    SpineUtil::Play(successAnimation.get(), "animation", false, 0);
  }
  // A plain pointer to a node of this popup, valid only as long as the popup is; the steps below
  // therefore test self before using it.
  Text* text = successText.get();
  // The waits follow one another, so the popup closes startTime + endTime + finalTime after the
  // start. The text fades in after the first wait and out after the second; endTime and finalTime
  // should not be shorter than the 0.2 s fades they follow.
  StartChain(this)
      .Wait(startTime)
      .Call([self, text] {
        if (self && text) CC::AlphaTween(text, 1, 0.2f);
      })
      .Wait(endTime)
      .Call([self, text] {
        if (self && text) CC::AlphaTween(text, 0, 0.2f);
      })
      .Wait(finalTime)
      .Call(closeTop);
}

void PointShopSuccessPopup::Initialize(R_00_POINT_SHOP_RESULT info) {
  // The texts are read before the result is moved into _info; in the other order they would come
  // from a moved-from object.
  if (title) title->text = info.szTITLE;
  if (contents) contents->text = info.szMSG;
  _info = std::move(info);
}

// Closes this popup and then the detail beneath it, so that one press leads back to the shop.
void PointShopSuccessPopup::OnClick() {
  PopupClose();
  if (PopupManager* pm = PopupManager::Instance()) pm->Close("GuildPointShopDetail");
}

// ---- Layout ------------------------------------------------------------------------

GameObject* GuildPointShopDetailPopup::Build(Transform* parent) {
  GameObject* root = GameObject::Create("GuildPointShopDetail", parent);
  ui::PopupFrame(root, {900, 560});
  auto* p = root->AddComponent<GuildPointShopDetailPopup>();
  // This is the Image of the frame itself, so PopupFrame has to run before it is fetched.
  p->back = root->GetComponent<Image>();
  p->titleBack = ui::ImageNode("TitleBack", root, At(0.5f, 1, 0, -40, 860, 56), "");
  p->itemTitle = ui::TextNode("Title", p->titleBack->gameObject(), Fill(), 26);
  GameObject* left = ui::ImageNode("ItemBack", root, At(0, 0.5f, 200, 10, 340, 360), "guild_box")->gameObject();
  p->itemImage = ui::ImageNode("Item", left, At(0.5f, 0.5f, 0, 40, 200, 180), "");
  GameObject* applied = ui::Node("Applied", left, At(0.5f, 1, 0, -24, 300, 30));
  p->goApply = applied;
  p->mainTopLabel = ui::RichNode("Text", applied, Fill(), 18);
  p->mainBottomStringLabel = ui::RichNode("Limit", left, At(0.5f, 0, 0, 40, 320, 30), 18);
  GameObject* gauge = ui::ImageNode("Gauge", left, At(0.5f, 0, 0, 40, 300, 22), "gauge_bg")->gameObject();
  p->mainBottomGauge = gauge;
  p->mainBottomGaugeImage = ui::FillNode("Fill", gauge, Fill(), "gauge_fill", 0);
  p->mainBottomGaugeLabel = ui::RichNode("Text", gauge, Fill(), 16);
  p->itemContents1 = ui::RichNode("Contents1", root, At(1, 0.5f, -230, 90, 420, 170), 18);
  p->itemContents1->horizontalAlignment = HorizontalAlign::Left;
  p->itemContents1->verticalAlignment = VerticalAlign::Top;
  p->itemContents2 = ui::RichNode("Contents2", root, At(1, 0.5f, -230, -70, 420, 130), 15, Color(0.8f, 0.8f, 0.8f, 1));
  p->itemContents2->horizontalAlignment = HorizontalAlign::Left;
  p->itemContents2->verticalAlignment = VerticalAlign::Top;
  p->purchaseBack = ui::ImageNode("PurchaseBack", root, At(0.5f, 0, 0, 50, 860, 76), "");

  // Makes one action node with its button and label and writes the latter two into the given
  // fields, so buying and applying share a layout and a place. The click handler captures the
  // popup and the method by value because it outlives this function.
  auto group = [&](const char* name, Ref<Button>& button, Ref<RichTextLabel>& label, void (GuildPointShopDetailPopup::*f)()) {
    GameObject* g = ui::Node(name, root, At(0.5f, 0, 0, 50, 400, 60));
    Button* b = ui::ButtonNode("Button", g, Fill(), "btn_ok");
    b->onClick.Add([p, f] { (p->*f)(); });
    button = b;
    label = ui::RichNode("Label", b->gameObject(), At(0.5f, 0.5f, 0, 0, 360, 50), 22);
    return g;
  };
  p->buyButton = group("BuyButton", p->okButton, p->okPointLabel, &GuildPointShopDetailPopup::OnOK);
  p->applyButton = group("ApplyButton", p->btApplyButton, p->okPointLabel2, &GuildPointShopDetailPopup::OnApply);
  // Two close buttons share the same corner, one per mode; Initialize shows the one that fits, and
  // both do the same.
  auto close = [&](const char* name) {
    Button* b = ui::ButtonNode(name, root, At(1, 1, -36, -36, 52, 52), "btn_close");
    b->onClick.Add([p] { p->PopupClose(); });
    return b->gameObject();
  };
  p->buyClose = close("BuyClose");
  p->applyClose = close("ApplyClose");
  // An empty node that only marks where Success plays the gold effect.
  p->goldPosition = ui::Node("GoldPosition", root, At(0.5f, 0, 0, 80, 10, 10))->transform();

  auto* anim = ui::Node("Success", root, At(0.5f, 0.5f, 0, 0, 420, 320))->AddComponent<SkeletonGraphic>();
  anim->skeletonDataAsset = SkeletonDataAsset::Load("PointShopSuccess");
  p->successAnimation = anim;
  // Starts with an alpha of 0, so the text stays invisible until the chain in Success fades it in.
  p->successText = ui::KeyTextNode("SuccessText", root, At(0.5f, 0.5f, 0, 0, 600, 60), 34, "T_POINTSTORE_SUCCESS", Color(1, 0.76f, 0, 0));
  // Fully transparent but as large as the popup: OnOK turns it on to cover the buttons without
  // changing the picture.
  p->inputLock = ui::ImageNode("InputLock", root, Fill(), "", Color(0, 0, 0, 0))->gameObject();
  anim->gameObject()->SetActive(false);  // shown by a success
  // These wait for Initialize or OnOK to show them. The list holds pointers to the fields and the
  // objects are used without a test, so the loop must come after the fields are assigned.
  for (const Ref<GameObject>* o : {&p->inputLock, &p->buyClose, &p->applyClose, &p->goApply})
    (*o)->SetActive(false);
  return root;
}

// The title and contents are left for Initialize to fill from the result; only the button's label
// has a fixed text key.
GameObject* PointShopSuccessPopup::Build(Transform* parent) {
  GameObject* root = GameObject::Create("GuildPointShopSuccess", parent);
  ui::PopupFrame(root, {600, 360});
  auto* p = root->AddComponent<PointShopSuccessPopup>();
  p->title = ui::TextNode("Title", root, At(0.5f, 1, 0, -44, 520, 40), 26);
  p->contents = ui::TextNode("Contents", root, At(0.5f, 0.5f, 0, 10, 520, 160), 20);
  Button* ok = ui::ButtonNode("Ok", root, At(0.5f, 0, 0, 50, 180, 56), "btn_ok");
  ok->onClick.Add([p] { p->OnClick(); });
  ui::KeyTextNode("Label", ok->gameObject(), Fill(), 20, "T_OK");
  return root;
}

}  // namespace Guild
