// The point-shop window's layout, built in code.

#include "guild/pointshop/GuildPointShopPopup.h"
#include "platform/ui/Layout.h"
#include "shell/ui/UiBuild.h"

using namespace platform;
using ui::At;
using ui::Fill;

namespace Guild {

namespace {

const Color kGold(1, 0.76f, 0, 1);

// Makes a button of the window's top bar. F is any callable without arguments, and an empty key
// leaves the label out, as for the exit button, whose sprite is enough.
template <class F>
Button* Tap(const std::string& name, GameObject* parent, const ui::Rect& r, const std::string& sprite,
            const std::string& key, F onClick) {
  Button* button = ui::ButtonNode(name, parent, r, sprite);
  button->onClick.Add(std::move(onClick));
  if (!key.empty()) ui::KeyTextNode("Label", button->gameObject(), Fill(), 20, key);
  return button;
}

}  // namespace

// Builds one goods cell of 290 by 248 with three full-size faces, Buy, Apply and Exchange, laid
// over each other, and the tag and two dim covers above them. It leaves all of these off, so a
// fresh cell shows only its back until code that fills it switches the fitting parts on.
GameObject* GuildPointShopItem::Build(Transform* parent) {
  GameObject* root = ui::Node("GuildPointShopItem", parent->gameObject(), At(0, 1, 0, 0, 290, 248));
  auto* cell = root->AddComponent<GuildPointShopItem>();
  // The component has to be added before this line, because the back's sprite name is read from
  // its buyBack field.
  cell->back = ui::ImageNode("Back", root, Fill(), cell->buyBack);
  cell->button = root->AddComponent<Button>();
  cell->button->targetGraphic = cell->back.get();
  // The raw cell pointer is good for as long as the button is, since both sit on the same root
  // object.
  cell->button->onClick.Add([cell] { cell->OnClick(); });

  GameObject* buy = ui::Node("Buy", root, Fill());
  cell->goBuy = buy;
  cell->lbBuyMain = ui::TextNode("Title", buy, At(0.5f, 1, 0, -44, 270, 30), 20);
  cell->imgBuyMain = ui::ImageNode("Picture", buy, At(0.5f, 0.5f, 0, 10, 120, 100), "");
  cell->lbBuyMainSub = ui::RichNode("Sub", buy, At(0.5f, 0, 0, 66, 270, 24), 16);
  cell->lbButton = ui::RichNode("Price", ui::ImageNode("PriceBack", buy, At(0.5f, 0, 0, 28, 200, 40), "btn_small")->gameObject(),
                                Fill(), 20);

  // From the top: the title, the count of the player's entries on a line of
  // its own, the picture, the gauge with its text, the price.
  GameObject* apply = ui::Node("Apply", root, Fill());
  // Apply is the only face with an entry count and a gauge, so its picture is 90 high where the
  // other two have 100.
  cell->goApply = apply;
  cell->lbApplyMain = ui::TextNode("Title", apply, At(0.5f, 1, 0, -44, 270, 30), 20);
  GameObject* applied = ui::Node("Applied", apply, At(0.5f, 1, 0, -70, 260, 20));
  // The count has an object of its own, so it can be hidden while the rest of the Apply face
  // shows.
  cell->goApplyApply = applied;
  cell->lbApply = ui::RichNode("Text", applied, Fill(), 14);
  cell->imgApplyMain = ui::ImageNode("Picture", apply, At(0.5f, 0.5f, 0, -2, 120, 90), "");
  // The fill starts at 0, an empty gauge, and is a child of its background, so it takes the
  // background's size.
  cell->gauge = ui::FillNode("Gauge", ui::ImageNode("GaugeBack", apply, At(0.5f, 0, 0, 64, 240, 18), "gauge_bg")->gameObject(),
                             Fill(), "gauge_fill", 0);
  // The text is a sibling of the gauge's background with the same rectangle. Being created later,
  // it is drawn over the fill.
  cell->lbGauge = ui::RichNode("GaugeText", apply, At(0.5f, 0, 0, 64, 240, 18), 14);
  cell->lbApplyPrice = ui::RichNode("Price", ui::ImageNode("PriceBack", apply, At(0.5f, 0, 0, 28, 200, 40), "btn_small")->gameObject(),
                                    Fill(), 20);

  GameObject* exchange = ui::Node("Exchange", root, Fill());
  cell->goExchange = exchange;
  cell->lbExchangeMain = ui::TextNode("Title", exchange, At(0.5f, 1, 0, -44, 270, 30), 20);
  cell->imgExchange = ui::ImageNode("Picture", exchange, At(0.5f, 0.5f, 0, 10, 120, 100), "");
  cell->lbExchangePrice = ui::RichNode("Price", exchange, At(0.5f, 0, 0, 28, 200, 40), 20);

  // The tag's positions are taken from the cell's centre.
  GameObject* upper = ui::ImageNode("Upper", root, At(0.5f, 0.5f, 0, 0, 150, 24), "pointshop_tag")->gameObject();
  // The tag comes after the three faces and before the covers: it is drawn over any face, yet is
  // dimmed by Lock and Soldout.
  cell->goUpper = upper;
  cell->lbUpper = ui::TextNode("Text", upper, Fill(), 14, kGold);

  // Black at 0.6 opacity darkens the cell but lets the goods show through. The text is a child, so
  // it comes and goes with the cover.
  GameObject* lock = ui::ImageNode("Lock", root, Fill(), "pointshop_dim", Color(0, 0, 0, 0.6f))->gameObject();
  cell->goLock = lock;
  cell->lbLock = ui::RichNode("Text", lock, Fill(), 22);
  GameObject* soldout = ui::ImageNode("Soldout", root, Fill(), "pointshop_dim", Color(0, 0, 0, 0.6f))->gameObject();
  cell->goSoldout = soldout;
  cell->lbSoldout = ui::RichNode("Text", soldout, Fill(), 24);
  // The list holds pointers to the fields, so no reference is copied. goApplyApply is listed
  // although it lies inside goApply: switching the face on later does not bring up the count by
  // itself.
  for (const Ref<GameObject>* o : {&cell->goBuy, &cell->goApply, &cell->goExchange, &cell->goUpper, &cell->goLock,
                                   &cell->goSoldout, &cell->goApplyApply})
    (*o)->SetActive(false);
  return root;
}

// Builds one banner page of 1200 by 150, the same size as the strip it is shown in. The root's own
// image is the background, seen until the picture is switched on.
GameObject* PointShopBannerItem::Build(Transform* parent) {
  GameObject* root =
      ui::ImageNode("PointShopBannerItem", parent->gameObject(), At(0.5f, 0.5f, 0, 0, 1200, 150), "pointshop_banner")
          ->gameObject();
  auto* item = root->AddComponent<PointShopBannerItem>();
  item->image = ui::Node("Picture", root, Fill())->AddComponent<RawImage>();
  // The picture covers the whole root, so it is kept out of pointer tests and clicks land on the
  // root's image.
  item->image->raycastTarget = false;
  item->image->gameObject()->SetActive(false);  // until its picture has loaded
  item->loading = ui::ImageNode("Loading", root, At(0.5f, 0.5f, 0, 0, 48, 48), "profile_loading")->gameObject();
  item->loading->SetActive(false);  // shown while a picture loads
  auto* button = root->AddComponent<Button>();
  // The root already has an Image from ImageNode; the button reuses it for its visual states.
  button->targetGraphic = root->GetComponent<Image>();
  button->onClick.Add([item] { item->OnClick(); });
  return root;
}

// Builds the window under a root that stays active and returns the popup component on it. The
// fields are wired here, while the goods grid, the banner pages and the page markers are left
// empty.
GuildPointShopPopup* GuildPointShopPopup::Build(Transform* parent) {
  GameObject* root = GameObject::Create("GuildPointShop", parent);
  auto* rt = root->AddComponent<RectTransform>();
  // Anchors at opposite corners with a size delta of zero make the root follow its parent's size.
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetSizeDelta({0, 0});
  auto* w = root->AddComponent<GuildPointShopPopup>();
  w->itemTemplate = Template("GuildPointShopItem", [](Transform* p) { return GuildPointShopItem::Build(p); });

  GameObject* win = ui::ImageNode("Window", root, Fill(), "pointshop_bg", Color(0.08f, 0.1f, 0.2f, 1))->gameObject();
  w->window = win;

  // Banner strip with its page markers.
  GameObject* strip = ui::Node("Banner", win, At(0.5f, 1, 0, -95, 1200, 150));
  // Cuts off the banner pages that lie outside the strip while they slide past.
  strip->AddComponent<RectMask2D>();
  GameObject* pages = ui::Node("Pages", strip, Fill());
  w->bannerItemParent = pages->transform();
  auto* snap = strip->AddComponent<ScrollSnap>();
  // The snap moves the Pages node, the same one that bannerItemParent names, so pages added there
  // scroll with it.
  snap->content = pages->GetComponent<RectTransform>();
  w->snap = snap;
  w->pageParent = ui::Node("PageMarkers", win, At(0.5f, 1, 0, -178, 300, 16))->transform();

  // Top bar: gold and points, winners, history, exit.
  w->goldpointText = ui::RichNode("GoldPoint", win, At(0, 1, 260, -200, 460, 36), 22);
  w->goldpointText->horizontalAlignment = HorizontalAlign::Left;
  // The callbacks keep a raw pointer to the popup. That holds because the buttons are below the
  // popup's own root and are destroyed with it.
  Tap("Winner", win, At(1, 1, -440, -200, 160, 40), "btn_small", "T_POINTSTORE_WINNER", [w] { w->OnWinner(); });
  Tap("History", win, At(1, 1, -270, -200, 160, 40), "btn_small", "T_POINTSTORE_HISTORY", [w] { w->OnHistory(); });
  Tap("Exit", win, At(1, 1, -50, -200, 56, 56), "btn_close", "", [w] { w->OnExit(); });

  // The goods grid, four to a row.
  GameObject* area = ui::Node("Goods", win, At(0.5f, 0, 0, 245, 1200, 470));
  area->AddComponent<RectMask2D>();
  auto* scroll = area->AddComponent<ScrollRect>();
  // The goods scroll up and down only, as four cells already fill the width.
  scroll->horizontal = false;
  GameObject* content = ui::Node("Contents", area, At(0.5f, 1, 0, 0, 1200, 0));
  // With the pivot at the top edge, content that starts with height 0 grows downwards and keeps
  // its first row in place.
  content->GetComponent<RectTransform>()->SetPivot({0.5f, 1});
  auto* grid = content->AddComponent<GridLayoutGroup>();
  // Four cells of 290, three gaps of 6.74 and the left padding of 6 come to 1186.22, which fits
  // the area's 1200. Check this sum when changing any of them. The width must also match the cell
  // built above.
  grid->cellSize = {290, w->itemHeight};
  grid->spacing = {6.74f, w->itemSpacing};
  // The padding is a whole number, so a fraction in topPadding is cut off.
  grid->padding.top = static_cast<int>(w->topPadding);
  grid->padding.left = 6;
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 4;
  scroll->content = content->GetComponent<RectTransform>();
  w->scrollRect = scroll;
  w->contents = content->GetComponent<RectTransform>();

  // A fully transparent image over the whole window: it shows nothing but takes pointer input
  // while active. It is made after the window so that it lies on top, and starts switched off.
  w->inputBlock = ui::ImageNode("InputBlock", root, Fill(), "", Color(0, 0, 0, 0))->gameObject();
  w->inputBlock->SetActive(false);
  // Only the window is hidden, not the root, so the popup component stays active and can show it
  // later.
  win->SetActive(false);
  return w;
}

}  // namespace Guild
