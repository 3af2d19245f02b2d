// The guild main window's layout, built in code.

#include "guild/windows/GuildMain.h"
#include "platform/ui/ScrollRect.h"
#include "shell/ui/UiBuild.h"

using namespace platform;
using ui::At;
using ui::Fill;

namespace Guild {

namespace {

// Returns the button so that the caller can store it. An empty key leaves out the label, as the
// icon buttons need.
template <class F>
Button* Tap(const std::string& name, GameObject* parent, const ui::Rect& r, const std::string& sprite,
            const std::string& key, F onClick) {
  Button* button = ui::ButtonNode(name, parent, r, sprite);
  button->onClick.Add(std::move(onClick));
  if (!key.empty()) ui::KeyTextNode("Label", button->gameObject(), Fill(), 18, key);
  return button;
}

}  // namespace

// Creates the tree and fills the references GuildMain works with. The handlers capture the
// component as a raw pointer, which holds because the buttons live under the same root object.
GuildMain* GuildMain::Build(Transform* parent) {
  GameObject* root = GameObject::Create("GuildMain", parent);
  root->AddComponent<RectTransform>();
  auto* rt = root->GetComponent<RectTransform>();
  // Anchors at both corners with no extra size make the root cover its whole parent.
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetSizeDelta({0, 0});
  auto* w = root->AddComponent<GuildMain>();

  // The component sits on the root and OpenRoutine switches just this child, so the object that
  // runs the routine stays active while the window is hidden.
  GameObject* win = ui::Node("Window", root, Fill());
  w->window = win;
  // A tap on the dim around the panel hides the window without asking for
  // the lobby counters again (the back button closes and refreshes).
  Image* dim = ui::ImageNode("Dim", win, Fill(), "popup_dim");
  dim->color = Color(0, 0, 0, 0.6f);
  auto* outside = dim->gameObject()->AddComponent<Button>();
  outside->targetGraphic = dim;
  outside->transition = Transition::None;  // the dim keeps its shade
  outside->onClick.Add([w] { w->CloseNonRefresh(); });
  GameObject* panel = ui::ImageNode("Panel", win, At(0.5f, 0.5f, 0, -10, 1240, 640), "popup_bg")->gameObject();

  // Header: title, code, members, score, end date.
  w->title = ui::RichNode("Title", panel, At(0.5f, 1, -200, -36, 560, 44), 28);
  w->guildNumber = ui::TextNode("GuildNumber", panel, At(0.5f, 1, 200, -36, 160, 34), 20);
  w->memberCount = ui::TextNode("MemberCount", panel, At(0, 1, 120, -90, 140, 30), 20);
  w->score = ui::TextNode("Score", panel, At(0, 1, 330, -90, 200, 30), 20);
  w->expiration = ui::TextNode("Expiration", panel, At(0, 1, 640, -90, 220, 30), 18);
  w->guildScoreGuide = Tap("GuildScoreGuide", panel, At(0, 1, 460, -90, 32, 32), "btn_help", "",
                           [w] { w->OnGuideClick(); });
  w->back = Tap("Back", panel, At(1, 1, -40, -36, 56, 56), "btn_close", "", [w] { w->Close(); });

  // Notice.
  GameObject* noticeArea = ui::ImageNode("Introduction", panel, At(0, 1, 210, -200, 380, 150), "guild_box")->gameObject();
  noticeArea->AddComponent<RectMask2D>();
  auto* scroll = noticeArea->AddComponent<ScrollRect>();
  scroll->horizontal = false;
  // The height here is a starting value; EditNotice resizes this node to fit the text, which is
  // what makes a long notice scroll.
  GameObject* content = ui::Node("Content", noticeArea, At(0.5f, 1, 0, 0, 360, 150));
  w->introductionContentsRect = content->GetComponent<RectTransform>();
  scroll->content = w->introductionContentsRect.get();
  w->introduction = ui::RichNode("Text", content, Fill(), 18);
  w->introduction->horizontalAlignment = HorizontalAlign::Left;
  w->introduction->verticalAlignment = VerticalAlign::Top;
  w->noText = ui::KeyTextNode("NoText", noticeArea, Fill(), 18, "T_GUILD_FIND_NOTEXT")->gameObject();
  // Both edit buttons open the same editor, and ApplyButton gives them the same state from one
  // server entry.
  w->edit = Tap("Edit", panel, At(0, 1, 360, -140, 40, 40), "btn_edit", "", [w] { w->OnEditNotice(); });
  w->edit2 = Tap("Edit2", panel, At(0, 1, 210, -295, 160, 34), "btn_small", "T_GUILD_MAIN_EDIT",
                 [w] { w->OnEditNotice(); });
  w->guide = ui::TextNode("Guide", panel, At(0, 0, 210, 120, 380, 60), 14);

  // Members.
  {
    GameObject* area = ui::Node("MemberList", panel, At(0.5f, 0.5f, 40, -10, 420, 400));
    area->AddComponent<RectMask2D>();
    auto* s = area->AddComponent<ScrollRect>();
    s->horizontal = false;
    GameObject* c = ui::Node("Content", area, At(0.5f, 1, 0, 0, 420, 0));
    s->content = c->GetComponent<RectTransform>();
    auto* list = area->AddComponent<GuildMemberItemController>();
    list->cellObject = Template("GuildMemberItem", [](Transform* p) { return GuildMemberItem::Build(p); });
    // Equal to the row height in GuildMemberItem::Build; change both together. With the spacing of
    // 2, the minimum of 8 rows takes 8 * 56 + 7 * 2 = 462 units, more than the 400 of the visible
    // area, so blank rows fill a short list.
    list->defaultCellSize = 56;
    list->spacing = 2;
    w->_controller = list;
  }

  // Chat.
  {
    GameObject* area = ui::ImageNode("Chat", panel, At(1, 0.5f, -200, 30, 360, 400), "guild_box")->gameObject();
    area->AddComponent<RectMask2D>();
    auto* s = area->AddComponent<ScrollRect>();
    s->horizontal = false;
    GameObject* c = ui::Node("Content", area, At(0.5f, 1, 0, 0, 340, 400));
    w->chatContent = c->GetComponent<RectTransform>();
    s->content = w->chatContent.get();
    // A rich-text label, because the lines from ToChatString carry color tags.
    w->chatText = ui::RichNode("ChatText", c, Fill(), 16);
    w->chatText->horizontalAlignment = HorizontalAlign::Left;
    w->chatText->verticalAlignment = VerticalAlign::Top;
    w->chat = ui::InputNode("ChatInput", panel, At(1, 0.5f, -240, -200, 280, 44), "input_bg", 18);
    // Takes the same path as submitting the field, so one wait covers both. CoolDown greys this
    // button out meanwhile.
    w->chatEnter = Tap("ChatEnter", panel, At(1, 0.5f, -60, -200, 80, 44), "btn_small", "T_GUILD_CHAT_SEND",
                       [w] { w->OnChatButton(); });
  }

  // The server's controls along the bottom.
  struct Entry {
    const char* name;
    const char* key;
    // Pointers to members let one loop fill the fields and bind the handlers, so a new control
    // needs just one more entry below.
    Ref<Button> GuildMain::*field;
    void (GuildMain::*onClick)();
  };
  const Entry entries[] = {
      {"Management", "T_GUILD_MAIN_MANAGEMENT", &GuildMain::management, &GuildMain::OnManagement},
      {"Tutorial", "T_GUILD_MAIN_TUTORIAL", &GuildMain::tutorial, &GuildMain::OnGuide},
      {"DailyGuildScore", "T_GUILD_MAIN_DAILYSCORE", &GuildMain::dailyGuildScore, &GuildMain::OnDailyGuildScore},
      {"Extend", "T_GUILD_MAIN_EXTEND", &GuildMain::extend, &GuildMain::OnExtend},
      {"Member", "T_GUILD_MAIN_MEMBER", &GuildMain::member, &GuildMain::OnGuildMember},
      {"Break", "T_GUILD_MAIN_BREAK", &GuildMain::bBreak, &GuildMain::OnBreak},
      {"Unregister", "T_GUILD_MAIN_UNREGISTER", &GuildMain::unregister, &GuildMain::OnUnregister},
  };
  // Buttons are 140 wide and 150 apart, which leaves gaps of 10. The seven entries run from -540
  // to 360 in the order listed.
  float x = -540;
  for (const Entry& e : entries) {
    // Copied so that the handler holds the pointer itself and not a reference into the entries
    // array, which is gone once Build returns.
    auto onClick = e.onClick;
    Button* b = Tap(e.name, panel, At(0.5f, 0, x, 36, 140, 48), "btn_small", e.key, [w, onClick] { (w->*onClick)(); });
    b->gameObject()->SetActive(false);  // until the server offers it
    w->*(e.field) = b;
    x += 150;
  }
  // Has to follow the loop, because the badge hangs on the management button created there.
  w->assignNew = ui::ImageNode("AssignNew", w->management->gameObject(), At(1, 1, -8, -8, 24, 24), "badge_new")
                     ->gameObject();
  w->assignNew->SetActive(false);
  w->bWhatsapp = ui::ButtonNode("Whatsapp", panel, At(1, 0, -60, 36, 56, 56), "btn_whatsapp");
  // Must be on the button's own object, where ApplyButton looks it up to hand over the text to
  // share.
  auto* share = w->bWhatsapp->gameObject()->AddComponent<WhatsappBtn>();
  w->bWhatsapp->onClick.Add([share] { share->OpenCheckPopup(); });
  w->bWhatsapp->gameObject()->SetActive(false);
  // Hidden like the controls above until the server's button list sets their state.
  for (Ref<Button>* b : {&w->edit, &w->edit2}) (*b)->gameObject()->SetActive(false);

  // The score guide balloon, closed by a tap.
  Image* balloon = ui::ImageNode("PointGuide", panel, At(0, 1, 460, -170, 420, 110), "balloon");
  w->pointGuide = balloon->gameObject();
  w->pointGuideText = ui::TextNode("Text", balloon->gameObject(), Fill(), 16);
  auto* closeGuide = balloon->gameObject()->AddComponent<Button>();
  closeGuide->targetGraphic = balloon;
  closeGuide->onClick.Add([w] { w->GuideClose(); });
  // Stays hidden until OnGuideClick shows it and fills in its text.
  w->pointGuide->SetActive(false);

  // Placed under the root and not under the window, so it can block taps while OpenRoutine has the
  // window switched off. It is fully transparent, so the player sees no change.
  w->inputBlock = ui::ImageNode("InputBlock", root, Fill(), "")->gameObject();
  w->inputBlock->GetComponent<Image>()->color = Color(0, 0, 0, 0);
  w->inputBlock->SetActive(false);
  // Matches the initial currentState of false. If the two disagreed, OpenRoutine would drop the
  // first call as already done.
  win->SetActive(false);
  return w;
}

}  // namespace Guild
