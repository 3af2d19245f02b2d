/*
 * Builds the widgets that tables share and wires them into a scene. AddTableWidgets is the main
 * entry: it registers popup templates, instantiates panels under the canvas, creates effect
 * objects under the world and adds prefabs to the ResourcePool if there is one. The order matters,
 * because AddEmoticons and AddMacros look up the chat panel that AddChat creates. Click handlers
 * hold their targets by Ref, so a click after a widget is gone does nothing.
 */
#include "table/widgets/TableWidgetParts.h"

#include <algorithm>

#include "table/TableScene.h"
#include "table/TableSupport.h"
#include "table/TableWidgets.h"
#include "core/ResourceItemBase.h"
#include "platform/media/Particles.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "shell/coins/CoinEffManager.h"
#include "table/widgets/GameBonusBox.h"
#include "table/widgets/GameMenu.h"
#include "table/widgets/Emoticons.h"
#include "table/widgets/GameChat.h"
#include "table/widgets/GameUserInfo.h"
#include "shell/skeletal/SpineEffect.h"
#include "table/widgets/Jackpot.h"
#include "table/widgets/JackpotResult.h"
#include "platform/ui/Curves.h"
#include "shell/ui/UiBuild.h"
#include "platform/media/Skeleton.h"
#include "table/widgets/GamePanelGiftQuest.h"
#include "lobby/main/VipInfo.h"
#include "lobby/quest/TimeQuestData.h"
#include "lobby/tutorial/PanelTutorial.h"
#include "platform/ui/InputField.h"
#include "shell/ticker/MessageScroll.h"

// Puts the packet handlers for the jackpot, chat and emoticon messages on one object as
// components. A new shared handler of this kind has to be added here as well.
void AddWidgetHandlers(platform::GameObject* on) {
  on->AddComponent<Common_JackpotPreview>();
  on->AddComponent<Common_JackpotPos>();
  on->AddComponent<Common_JackpotOpen>();
  on->AddComponent<Common_ResultJackpot>();
  on->AddComponent<Common_Chat>();
  on->AddComponent<Common_Emoticon_Rut47>();
  on->AddComponent<Common_ActionEmoticon>();
}

namespace {

// Gives the object a ResourceItemBase with this id and returns the object, so the call can wrap
// its creation.
platform::GameObject* Registered(platform::GameObject* o, const std::string& id) {
  o->AddComponent<ResourceItemBase>()->id = id;
  return o;
}

// Sets up the parts of the jackpot: pooled portraits, the opening, the result panel, the coin
// cloud and, on request, the centre node. JackpotResult finds the cloud by type, so the two are
// not linked here.
void AddJackpot(const TableSceneParts& parts, TableScene& scene) {
  if (auto* pool = platform::FindObjectOfType<ResourcePool>(true)) {
    PrefabInfo marks;
    marks.initialCount = 4;
    marks.prefab = JackpotPortrait::MakeTemplate();
    marks.initialParent = scene.canvas->transform();
    pool->prefabList.push_back(marks);
  }
  // The opening show: hidden until an opening plays it, and beneath the
  // table's popups.
  platform::GameObject* opening = ui::Node("JackpotOpening", scene.canvas, ui::At(0.5f, 0.5f, 0, 0, 600, 400));
  auto* openingItem = opening->AddComponent<ResourceItemBase>();
  openingItem->id = "JackpotOpening";
  openingItem->disableAtStart = true;
  opening->AddComponent<platform::SkeletonGraphic>()->skeletonDataAsset = platform::SkeletonDataAsset::Load("JackpotOpening");
  // Takes over the popup manager's place among the siblings, which pushes the manager one further
  // back in the order: with the manager at 5, the opening becomes 5 and the manager 6. Without a
  // manager the opening stays where it was created.
  if (GamePopupManager* popups = scene.popupManager)
    opening->transform()->SetSiblingIndex(popups->transform()->GetSiblingIndex());
  platform::Instantiate(JackpotResult::MakeTemplate(), scene.canvas->transform());

  // The coin cloud of a win: coins burst from the panel's centre into four areas around it.
  platform::GameObject* cloud = platform::GameObject::Create("JackpotGoldEff", scene.world);
  auto* coins = cloud->AddComponent<JackpotGoldEff>();
  // The coin carries just its sprite; the behaviour that hosts its tweens is added by Outward or
  // Return when the coin first needs it.
  coins->pf_Coin = platform::Template("JackpotCoin", [](platform::Transform* parent) {
    auto* coin = platform::GameObject::Create("JackpotCoin", parent);
    auto* sprite = coin->AddComponent<platform::SpriteRenderer>();
    sprite->sprite = "coin";
    sprite->sortingLayerName = "GameUI";
    sprite->sortingOrder = 120;
    return coin;
  });
  platform::GameObject* start = platform::GameObject::Create("CoinStart", cloud);
  start->transform()->SetPosition({0, 4, 0});
  coins->m_StartPos = start->transform();
  platform::GameObject* bezier = platform::GameObject::Create("CoinBezier", cloud);
  // Lies 20 units above the start point, so the coins rise in an arc before they reach their
  // areas.
  bezier->transform()->SetPosition({0, 24, 0});
  coins->tr_BezierPos = bezier->transform();
  // The two left areas come first and the two right ones last, since StartCoinEff lets the first
  // half of the list drift left. An added area has to keep that split.
  const platform::Vector3 areas[] = {{-18, 10, 0}, {-10, -4, 0}, {10, -4, 0}, {18, 10, 0}};
  for (const platform::Vector3& at : areas) {
    platform::GameObject* area = platform::GameObject::Create("CoinMoveArea", cloud);
    area->transform()->SetPosition(at);
    auto* rect = area->AddComponent<CoinMoveArea>();
    rect->m_Horizontal = 6;
    rect->m_Vertical = 4;
    coins->coinMoveAreaList.emplace_back(rect);
  }
  const auto linear = platform::AnimationCurve::Linear(0, 0, 1, 1);
  coins->moveCurve1 = platform::AnimationCurve::EaseInOut(0, 0, 1, 1);
  coins->moveCurve2 = platform::AnimationCurve::EaseInOut(0, 0, 1, 1);
  // A linear spin curve makes the turning step grow evenly during the flight, and the linear scale
  // curves change the size at a steady rate.
  coins->spinCurve1 = coins->spinCurve2 = coins->moveScaleCurve1 = coins->moveScaleCurve2 = linear;

  if (parts.jackpotCentre) Registered(ui::Node("Jackpot", scene.canvas, ui::At(0.5f, 1, 0, -90, 240, 140)), "Jackpot");
}

}  // namespace

// Adds the pooled chat balloons and the chat panel, plus a button that toggles the panel where the
// table asks for one.
void AddChat(const TableSceneParts& parts, TableScene& scene) {
  if (auto* pool = platform::FindObjectOfType<ResourcePool>(true)) {
    PrefabInfo balloons;
    // Two balloons per seat to begin with: nine seats give 18.
    balloons.initialCount = parts.seatCount * 2;
    balloons.prefab = GameChatItem::MakeTemplate();
    balloons.initialParent = scene.seatViews->transform();
    pool->prefabList.push_back(balloons);
  }
  platform::GameObject* panel = platform::Instantiate(GameChattingTab::MakeTemplate(), scene.canvas->transform());
  // The panel is built even without a button, as AddEmoticons and AddMacros place their controls
  // on its pages.
  if (!parts.chatButton) return;
  auto* open = ui::ButtonNode("ChatButton", scene.canvas, ui::At(0, 0, 60, 60, 80, 80), "btn_chat");
  platform::Ref<platform::GameObject> chat(panel);
  open->onClick.Add([chat] {
    table::PlayEffect("E_CLICK", 1.0f);
    // Flips the panel's own active flag, so the same button opens and closes it.
    if (platform::GameObject* p = chat.get()) p->SetActive(!p->activeSelf());
  });
}

// Frame names of a sprite emoticon: its prefix and a frame number.
std::vector<std::string> Frames(const std::string& prefix, int count) {
  std::vector<std::string> out;
  // Numbering starts at 0: a prefix of "throw0_hit" with a count of 6 gives throw0_hit_0 to
  // throw0_hit_5. A count of 0 gives an empty list.
  for (int i = 0; i < count; ++i) out.push_back(prefix + "_" + std::to_string(i));
  return out;
}

// Builds the emoticon pools, the seat emoticons, the thrown ones and the picker. It has to run
// after AddChat, or the picker finds no chat panel and lands on the canvas.
void AddEmoticons(TableScene& scene) {
  // The picker offers 12 + 4 = 16 emoticons: indices 0 to 11 are sprites, 12 to 15 skeletal.
  constexpr int kSpriteSeat = 12, kSkeletalSeat = 4, kSpriteThrows = 6, kSpineThrows = 2;
  if (auto* pool = platform::FindObjectOfType<ResourcePool>(true)) {
    // The template comes in by value and is moved into the entry, since the callers pass
    // temporaries.
    auto add = [&](platform::Template t, int count) {
      PrefabInfo info;
      info.initialCount = count;
      info.prefab = std::move(t);
      info.initialParent = scene.world->transform();
      pool->prefabList.push_back(info);
    };
    add(SpritePoolItem::MakeTemplate("SpritePoolItem"), 6);
    add(SpritePoolItem::MakeTemplate("MyPlayerSpritePoolItem"), 6);
    add(platform::Template("SpineEffectItem", [](platform::Transform* parent) {
          auto* o = platform::GameObject::Create("SpineEffectItem", parent);
          o->AddComponent<platform::SkeletonAnimation>();
          o->AddComponent<SpineEffectItem>();
          return o;
        }), 8);
  }
  platform::GameObject* root = platform::GameObject::Create("Emoticons", scene.world);
  auto* sprites = root->AddComponent<GameSpriteEmoticon>();
  // Emoticon i plays the frames emoticon<i>_0 to emoticon<i>_5; its picker button shows the first
  // of them.
  for (int i = 0; i < kSpriteSeat; ++i)
    sprites->spriteEmoticonList.push_back({Frames("emoticon" + std::to_string(i), 6), {}, {}, 0.1f});
  auto* thrower = Registered(platform::GameObject::Create("GameActionEmoticon", scene.world), "GameActionEmoticon")
                      ->AddComponent<GameActionEmoticon>();
  // A thrown sprite has three frame lists, 3 frames to start, 4 in the move and 6 for the hit, and
  // they share one 0.1 setting.
  for (int i = 0; i < kSpriteThrows; ++i) {
    const std::string name = "throw" + std::to_string(i);
    thrower->spriteList.push_back({Frames(name + "_start", 3), Frames(name + "_move", 4), Frames(name + "_hit", 6), 0.1f});
  }
  for (int i = 0; i < kSpineThrows; ++i)
    thrower->spineList.push_back({"1", platform::SkeletonDataAsset::Load("ThrowMove"), platform::SkeletonDataAsset::Load("ThrowHit")});
  // Throws from a player with no seat start at the dealer.
  platform::GameObject* npc = Registered(platform::GameObject::Create("NPC", scene.world), "NPC");
  npc->transform()->SetPosition({0, 34, 0});
  auto* col = platform::GameObject::Create("AcEmoCol", scene.world)->AddComponent<AcEmoCol>();
  col->move = platform::SkeletonDataAsset::Load("ThrowMove");
  col->actionList = {platform::SkeletonDataAsset::Load("ThrowHit")};

  // The picker: two pages of buttons on the chat panel's emoticon page.
  auto* tabs = platform::FindObjectOfType<GameChattingTab>(true);
  // Without a chat panel the picker falls back to the canvas, and the tab buttons further down are
  // left out.
  platform::GameObject* page = tabs ? tabs->emoticon.get() : scene.canvas;
  auto* picker = page->AddComponent<GameEmoticon>();
  // The list order is the index the buttons send, so sprites have to stay ahead of the skeletal
  // entries. Only entries from 12 on get a skeleton.
  for (int i = 0; i < kSpriteSeat + kSkeletalSeat; ++i) {
    EmoticonInfoSet set;
    if (i >= kSpriteSeat) set.spine = platform::SkeletonDataAsset::Load("SeatEmoticon");
    picker->emoticonList.push_back(set);
  }
  platform::Ref<GameEmoticon> self(picker);
  // Builds one page for the indices from first up to but not including last, five buttons to a
  // row. On the second page index 13 has slot 3, so x = 60 + 3 * 90 = 330 and y = -60; index 15
  // has slot 5 and starts the next row at x = 60, y = -150.
  auto pageOf = [&](const std::string& name, int first, int last) {
    platform::GameObject* p = ui::Node(name, page, ui::Fill());
    for (int idx = first; idx < last; ++idx) {
      const int slot = idx - first;
      auto* b = ui::ButtonNode("Emoticon" + std::to_string(idx), p,
                                    ui::At(0, 1, 60.0f + 90.0f * static_cast<float>(slot % 5), -60.0f - 90.0f * static_cast<float>(slot / 5), 80, 80),
                                    "emoticon" + std::to_string(idx) + "_0");
      // idx is copied into the handler, since the loop variable is gone by the time of the click.
      b->onClick.Add([self, idx] {
        if (GameEmoticon* e = self.get()) e->EmoticonReq(idx);
      });
    }
    return p;
  };
  picker->emoticon1 = pageOf("Page1", 0, 10);
  // Holds the last two sprites, 10 and 11, followed by the four skeletal ones.
  picker->emoticon2 = pageOf("Page2", 10, kSpriteSeat + kSkeletalSeat);
  if (tabs && tabs->tab) {
    picker->tab1 = ui::ButtonNode("Tab1", tabs->tab.get(), ui::At(0.5f, 0.5f, -70, 0, 120, 36), "tab_emoticon1");
    picker->tab2 = ui::ButtonNode("Tab2", tabs->tab.get(), ui::At(0.5f, 0.5f, 70, 0, 120, 36), "tab_emoticon2");
    picker->tab1->onClick.Add([self] {
      if (GameEmoticon* e = self.get()) e->SetTab(0);
    });
    picker->tab2->onClick.Add([self] {
      if (GameEmoticon* e = self.get()) e->SetTab(1);
    });
  }
}

// Registers the user info popup, pools the tip and level-up items and adds the tip button.
// popupManager has to be set, as it is used without a check.
void AddUserInfoAndTips(TableScene& scene) {
  scene.popupManager->AddTemplate<GameUserInfo>(GameUserInfo::MakeTemplate());
  if (auto* pool = platform::FindObjectOfType<ResourcePool>(true)) {
    for (auto t : {GameTipItem::MakeTemplate(), LevelUpItem::MakeTemplate()}) {
      PrefabInfo info;
      info.initialCount = 4;
      info.prefab = t;
      info.initialParent = scene.world->transform();
      pool->prefabList.push_back(info);
    }
  }
  auto* tip = platform::GameObject::Create("GameTip", scene.canvas)->AddComponent<GameTip>();
  // Default place, 120 right of the top centre and 60 down. PlaceTipButton can move it afterwards.
  tip->tipButton = ui::ButtonNode("TipButton", scene.canvas, ui::At(0.5f, 1, 120, -60, 72, 56), "btn_tip");
  platform::Ref<GameTip> self(tip);
  tip->tipButton->onClick.Add([self] {
    table::PlayEffect("E_CLICK", 1.0f);
    if (GameTip* t = self.get()) t->SendTip();
  });
}

// Moves the button that AddUserInfoAndTips made, so it has to be called after it; earlier calls
// find no GameTip and do nothing. Size and anchor stay as they were.
void PlaceTipButton(platform::Vector2 fromTopCentre) {
  if (auto* tip = platform::FindObjectOfType<GameTip>(true))
    if (platform::Button* button = tip->tipButton.get())
      if (auto* rect = button->GetComponent<platform::RectTransform>()) rect->SetAnchoredPosition(fromTopCentre);
}

namespace {

// The tutorial popup of the menus: the lobby's tutorial panel, closed through
// the table's popup stack.
platform::Template TutorialTemplate(bool withPanel) {
  // withPanel is captured by value because the template body runs later, after this function has
  // returned.
  return platform::Template("GameTutorial", [withPanel](platform::Transform* parent) {
    // Without a panel the popup is an empty object with the GameTutorial component, so the popup
    // type can still be opened.
    if (!withPanel) {
      auto* root = platform::GameObject::Create("GameTutorial", parent->gameObject());
      root->AddComponent<GameTutorial>();
      return root;
    }
    platform::GameObject* root = BuildTutorialPopup(parent);
    platform::Ref<GameTutorial> popup(root->AddComponent<GameTutorial>());
    if (platform::Transform* close = root->transform()->Find("Close"))
      if (auto* button = close->gameObject()->GetComponent<platform::Button>()) {
        // Drops the handlers the lobby's builder attached, so that the button closes through
        // GameTutorial alone.
        button->onClick.Clear();
        button->onClick.Add([popup] {
          if (GameTutorial* p = popup.get()) p->Close();
        });
      }
    return root;
  });
}

// The macro tab: ten phrases in two columns, each typed in and sent with its button.
void AddMacros() {
  constexpr int kMacros = 10, kRows = 5;
  auto* tabs = platform::FindObjectOfType<GameChattingTab>(true);
  // Leaves without building anything when there is no chat panel or it has no macro page, so
  // AddChat has to run first.
  if (!tabs || !tabs->macro) return;
  platform::GameObject* page = tabs->macro.get();
  auto* macro = page->AddComponent<GameMacro>();
  platform::Ref<GameMacro> self(macro);
  for (int i = 0; i < kMacros; ++i) {
    // Phrases 0 to 4 fill the left column and 5 to 9 the right, with rows at y = 136, 68, 0, -68
    // and -136. Phrase 7 therefore sits at x = 120, y = 0.
    const float x = i < kRows ? -120.0f : 120.0f;
    const float y = 136.0f - 68.0f * static_cast<float>(i % kRows);
    // Node names count from 1, while the index handed to OnEdit and OnMacroEnter counts from 0.
    platform::InputField* input = ui::InputNode("Macro" + std::to_string(i + 1), page,
                                                ui::At(0.5f, 0.5f, x - 30, y, 170, 54), "chat_input", 18,
                                                platform::Color::black());
    input->onEndEdit.Add([self, i](const std::string&) {
      if (GameMacro* m = self.get()) m->OnEdit(i);
    });
    // Appended in loop order, so inputField[i] is the field whose handlers pass i.
    macro->inputField.emplace_back(input);
    auto* send = ui::ButtonNode("Send" + std::to_string(i + 1), page, ui::At(0.5f, 0.5f, x + 85, y, 54, 54),
                                "btn_chat_send");
    send->onClick.Add([self, i] {
      if (GameMacro* m = self.get()) m->OnMacroEnter(i);
    });
  }
}

// The auto-play guide over the own seat's side of the table, shown while auto play is on.
void AddAutoGuide(TableScene& scene) {
  platform::GameObject* holder = ui::Node("GameAutoGuide", scene.canvas, ui::At(0.5f, 0, 0, 200, 260, 56));
  auto* guide = holder->AddComponent<GameAutoGuide>();
  guide->guide = ui::ImageNode("Guide", holder, ui::Fill(), "auto_guide")->gameObject();
  // Lets touches through to whatever lies under the guide image.
  guide->guide->GetComponent<platform::Image>()->raycastTarget = false;
}

// The table's skeletal effect list. Entry 2 plays where a gift or a quest
// reward is collected, entry 5 where another player is paid bonus money; the
// other entries are not played at the table.
void AddEffectList(TableScene& scene) {
  auto* effects = platform::GameObject::Create("SpineEffect", scene.world)->AddComponent<SpineEffect>();
  // Sized first so that entries 2 and 5 can be assigned by index; the remaining entries keep their
  // default values.
  effects->spineList.resize(6);
  effects->spineList[2] = EffectData(platform::SkeletonDataAsset::Load("GET_POINT"), "animation", 1, "collect");
  effects->spineList[5] = EffectData(platform::SkeletonDataAsset::Load("GET_GOLD"), "animation", 1, "bonus");
}

}  // namespace

// Main entry for a table scene. parts decides which optional widgets are built, while the options
// popup, gift panel, jackpot, chat, emoticons, tips and bonus boxes are set up for each table that
// calls this.
void AddTableWidgets(const TableSceneParts& parts, TableScene& scene) {
  GamePopupManager* popups = scene.popupManager;
  popups->AddTemplate<GameOption>(GameOption::MakeTemplate());
  // A table may have registered its own tutorial beforehand. That template is kept, and the shared
  // one is added only when the type is absent.
  if (popups->templates.end() == std::find_if(popups->templates.begin(), popups->templates.end(), [](const auto& t) {
        return t.type == std::type_index(typeid(GameTutorial));
      }))
    popups->AddTemplate<GameTutorial>(TutorialTemplate(parts.Has(TableWidget::TutorialPanel)));
  if (parts.Has(TableWidget::VipFrames)) VipInfo::Place(scene.world);
  if (parts.Has(TableWidget::EffectList)) AddEffectList(scene);
  // One menu is built, according to parts.menu; a value outside these cases builds none.
  switch (parts.menu) {
    case TableSceneParts::Menu::Plain: platform::Instantiate(GameMenu::MakeTemplate(), scene.canvas->transform()); break;
    case TableSceneParts::Menu::Folding: platform::Instantiate(GameMenuFolding::MakeTemplate(), scene.canvas->transform()); break;
    case TableSceneParts::Menu::Sliding: platform::Instantiate(MenuManager::MakeTemplate(), scene.canvas->transform()); break;
  }
  // The panel is built regardless of the flag; the flag only decides whether the shipped quest
  // data replaces what the panel holds.
  platform::GameObject* giftQuest = platform::Instantiate(GamePanelGiftQuest::MakeTemplate(), scene.canvas->transform());
  if (parts.Has(TableWidget::TimeQuestNames))
    giftQuest->GetComponent<GamePanelGiftQuest>()->timeQuestData = ShippedTimeQuests();

  AddJackpot(parts, scene);
  // Comes before AddEmoticons and AddMacros, which search the scene for the panel created here.
  AddChat(parts, scene);
  AddEmoticons(scene);
  if (parts.Has(TableWidget::Macros)) AddMacros();
  if (parts.Has(TableWidget::AutoGuide)) AddAutoGuide(scene);
  AddUserInfoAndTips(scene);

  // The bonus boxes, the point their coins start from and the coin flights.
  platform::Instantiate(GameTimeBonusBox::MakeTemplate(), scene.canvas->transform());
  platform::Instantiate(GameGoldBonusBox::MakeTemplate(), scene.canvas->transform());
  platform::GameObject* start = platform::GameObject::Create("TBPos", scene.world);
  start->AddComponent<ResourceItemBase>()->id = "TBPos";
  start->transform()->SetPosition({-24, -24, 0});
  // An existing manager, even an inactive one, is kept, so the scene does not end up with two.
  if (!platform::FindObjectOfType<CoinEffManager>(true)) {
    auto* coins = platform::GameObject::Create("CoinEffManager", scene.world)->AddComponent<CoinEffManager>();
    coins->id = "CoinEffManager";
    coins->coinTemplate = platform::Template("Coin", [](platform::Transform* parent) {
      auto* coin = platform::GameObject::Create("Coin", parent);
      coin->AddComponent<Coin>();
      auto* sprite = coin->AddComponent<platform::SpriteRenderer>();
      sprite->sprite = "coin";
      sprite->sortingLayerName = "GameUI";
      return coin;
    });
    // The burst where a coin lands.
    coins->coinEffParticleTemplate = platform::Template("CoinBurst", [](platform::Transform* parent) {
      auto* burst = platform::GameObject::Create("CoinBurst", parent);
      auto* particles = burst->AddComponent<platform::ParticleSystem>();
      particles->duration = 0.3f;
      burst->AddComponent<platform::ParticleSystemRenderer>()->sortingLayerName = "GameUI";
      return burst;
    });
  }
  // scene.ticker is written only in this case; otherwise it keeps the value it had.
  if (parts.Has(TableWidget::Ticker)) scene.ticker = MessageScroll::Build(scene.canvas, 1000, 26)->gameObject();
}
