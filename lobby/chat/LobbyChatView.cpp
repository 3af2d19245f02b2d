/*
 * Builds the lobby chat as a tree of nodes and hands each component the pointers it needs. Build
 * makes the strip, the player's own balloon and emoticon anchor, and the popup, whose buttons call
 * straight into LobbyChat, LobbyChattingPopup and LobbyEmoticon. BuildPanel makes a self-contained
 * log and input for another popup. The click handlers capture raw component pointers, so the
 * buttons rely on those components living as long as they do.
 */
#include "lobby/chat/LobbyChatView.h"

#include <string>

#include "lobby/chat/LobbyChat.h"
#include "lobby/chat/LobbyEmoticon.h"
#include "shell/ui/UiBuild.h"
#include "platform/ui/InputField.h"

using ui::At;
using ui::Fill;
using platform::GameObject;

namespace {

const platform::Color kPanel{0.06f, 0.08f, 0.16f, 0.9f};

// Returns the button so that the caller can keep it or restyle it, as the invisible backdrop
// button does.
template <class F>
platform::Button* Tap(const std::string& name, GameObject* parent, const ui::Rect& r, const std::string& sprite,
                      F onClick) {
  platform::Button* button = ui::ButtonNode(name, parent, r, sprite);
  button->onClick.Add(std::move(onClick));
  return button;
}

// Pads to two digits for the sprite names: 7 gives "07" and 11 gives "11".
std::string Two(int n) { return std::string(n < 10 ? "0" : "").append(std::to_string(n)); }

// Bottom alignment keeps the end of the text on the label's lower edge, where a log's latest line
// belongs.
platform::RichTextLabel* LogLabel(const std::string& name, GameObject* parent, const ui::Rect& r, float size) {
  platform::RichTextLabel* label = ui::RichNode(name, parent, r, size);
  label->horizontalAlignment = platform::HorizontalAlign::Left;
  label->verticalAlignment = platform::VerticalAlign::Bottom;
  return label;
}

platform::InputField* Input(GameObject* parent, const ui::Rect& r) {
  platform::InputField* input = ui::InputNode("Input", parent, r, "input_chat", 22);
  // The same limit of 100 characters is set on the field in BuildPanel; change the two together.
  input->SetCharacterLimit(100);
  return input;
}

// Factory behind itemOldTemplate. The parent may be null, which leaves the item without one.
GameObject* ItemOld(platform::Transform* parent) {
  GameObject* root = ui::Node("LobbyEmoticonItemOld", parent ? parent->gameObject() : nullptr, At(0.5f, 0.5f, 0, 0, 120, 120));
  auto* item = root->AddComponent<LobbyEmoticonItemOld>();
  item->image = ui::ImageNode("Image", root, At(0.5f, 0.5f, 0, 0, 120, 120), "");
  // The picture plays over other controls, so it must not take their taps.
  item->image->raycastTarget = false;
  return root;
}

// Factory behind itemTemplate. Initialize scales each copy by initEmoticonScale, so at 0.5 this
// 200 by 200 node covers 100 by 100.
GameObject* ItemSkeletal(platform::Transform* parent) {
  GameObject* root = ui::Node("LobbyEmoticonItem", parent ? parent->gameObject() : nullptr, At(0.5f, 0.5f, 0, 0, 200, 200));
  auto* item = root->AddComponent<LobbyEmoticonItem>();
  item->graphic = root->AddComponent<platform::SkeletonGraphic>();
  return root;
}

// The emoticon panel's pages, and its two tab buttons on the tab bar along
// the popup's top edge, which shows with the emoticon side.
void BuildEmoticonPanel(GameObject* tabBar, LobbyEmoticon* panel) {
  GameObject* root = panel->gameObject();
  panel->tab1 = Tap("Tab1", tabBar, At(0, 0.5f, 90, 0, 160, 50), "btn_tab", [panel] { panel->SetTab(0); });
  panel->tab2 = Tap("Tab2", tabBar, At(0, 0.5f, 260, 0, 160, 50), "btn_tab", [panel] { panel->SetTab(1); });
  GameObject* page1 = ui::Node("Emoticon1", root, At(0.5f, 0.5f, 0, -30, 560, 300));
  GameObject* page2 = ui::Node("Emoticon2", root, At(0.5f, 0.5f, 0, -30, 560, 300));
  panel->emoticon1 = page1;
  panel->emoticon2 = page2;
  // Twelve buttons in three rows of four. For i = 5 the column is 1 and the row is 1, so the
  // button sits at x 210, y -150, shows "emo_05_0" and plays frames "emo_05_0" to "emo_05_3".
  for (int i = 0; i < LobbyChatView::kFrameSets; ++i) {
    EmoticonOldInfoSet set;
    for (int f = 0; f < LobbyChatView::kFramesPerSet; ++f) set.sprites.push_back("emo_" + Two(i) + "_" + std::to_string(f));
    // The position in this list is the index the button sends, so the order of insertion must
    // follow i.
    panel->emoticonOldList.push_back(std::move(set));
    Tap("Emo" + Two(i), page1, At(0, 1, 70.0f + 140.0f * static_cast<float>(i % 4), -50.0f - 100.0f * static_cast<float>(i / 4), 96, 96),
        "emo_" + Two(i) + "_0", [panel, i] { panel->EmoticonReq(i); });
  }
  // Loaded once and shared by all skeletal sets, which differ only in the animation name.
  auto skeleton = platform::SkeletonDataAsset::Load(LobbyChatView::kSkeleton);
  for (int i = 0; i < LobbyChatView::kSkeletalSets; ++i) {
    // Skeletal indices continue after the frame sets: i = 0 sends 12 and i = 7 sends 19.
    // LobbyEmoticon::Play subtracts kSkeletalFrom again to find the list entry, so kSkeletalFrom
    // has to stay equal to kFrameSets.
    const int index = LobbyEmoticon::kSkeletalFrom + i;
    panel->emoticonList.push_back({skeleton, "SkeletonGraphicDefault", "emo_" + std::to_string(index)});
    Tap("Emo" + std::to_string(index), page2,
        At(0, 1, 70.0f + 140.0f * static_cast<float>(i % 4), -50.0f - 100.0f * static_cast<float>(i / 4), 96, 96),
        "emo_icon_" + std::to_string(index), [panel, index] { panel->EmoticonReq(index); });
  }
  // The pools are filled from these templates on the first emoticon played, not here.
  panel->itemOldTemplate = platform::Template("LobbyEmoticonItemOld", ItemOld);
  panel->itemTemplate = platform::Template("LobbyEmoticonItem", ItemSkeletal);
}

}  // namespace

void LobbyChatView::Build(GameObject* lobby) {
  // The chat strip at the bottom left: short log, the line input and the buttons.
  GameObject* strip = ui::ImageNode("LobbyChat", lobby, At(0, 0, 330, 70, 620, 120), "bg_chat_strip", kPanel)->gameObject();
  auto* chat = strip->AddComponent<LobbyChat>();
  auto* shortLog = ui::Node("ShortLog", strip, At(0.5f, 1, -60, -34, 480, 60))->AddComponent<LobbyChatShortLog>();
  // text1 is the lower of the two rows and text2 the upper one.
  shortLog->text1 = LogLabel("Text1", shortLog->gameObject(), At(0.5f, 0, 0, 14, 480, 28), 20);
  shortLog->text2 = LogLabel("Text2", shortLog->gameObject(), At(0.5f, 1, 0, -14, 480, 28), 20);
  chat->shortLog = shortLog;

  // My own emoticon anchor and balloon, above the strip.
  GameObject* me = ui::Node("MyEmoticon", lobby, At(0, 0, 160, 260, 10, 10));
  GameObject* balloonRoot = ui::Node("MyChatBalloon", lobby, At(0, 0, 330, 330, 360, 80));
  auto* balloon = balloonRoot->AddComponent<ChatBalloon>();
  balloon->back = ui::ImageNode("Back", balloonRoot, At(0.5f, 0, 0, 0, 360, 80), "bg_chat_balloon");
  // Hidden through alpha alone; the balloon's object itself stays active.
  balloon->back->SetAlpha(0);
  balloon->text = ui::RichNode("Text", balloonRoot, At(0.5f, 0, 0, 40, 320, 40), 22, platform::Color::black());
  balloon->text->SetAlpha(0);
  chat->myChatBalloon = balloon;

  // The chat popup: the backdrop, the two sides and their side buttons.
  GameObject* backPad = ui::ImageNode("ChatBackPad", lobby, Fill(), "", platform::Color(0, 0, 0, 0.5f))->gameObject();
  GameObject* popupRoot = ui::ImageNode("LobbyChattingPopup", lobby, At(0, 0, 330, 300, 640, 440), "bg_chat_popup", kPanel)->gameObject();
  auto* popup = popupRoot->AddComponent<LobbyChattingPopup>();
  popup->backPad = backPad;
  // A full-size button with a clear graphic: it cannot be seen but still catches a tap beside the
  // popup and closes it.
  Tap("Back", backPad, Fill(), "", [popup] { popup->Close(); })->targetGraphic->color = platform::Color::clear();
  popup->sideChatting = Tap("SideChatting", popupRoot, At(1, 1, 40, -60, 70, 100), "btn_side_chat", [popup] { popup->OnSideChat(); });
  popup->sideEmoticon = Tap("SideEmoticon", popupRoot, At(1, 1, 40, -170, 70, 100), "btn_side_emoticon", [popup] { popup->OnSideEmoticon(); });
  Tap("Close", popupRoot, At(1, 1, -30, -30, 50, 50), "btn_close", [popup] { popup->Close(); });

  GameObject* chatting = ui::Node("Chatting", popupRoot, Fill());
  popup->chatting = chatting;
  chat->text = LogLabel("Log", chatting, At(0.5f, 0.5f, 0, 30, 600, 360), 20);
  chat->input2 = Input(chatting, At(0.5f, 0, -50, 34, 500, 52));
  Tap("Send", chatting, At(0.5f, 0, 260, 34, 90, 52), "btn_send", [chat] { chat->SendChatMessage(); });

  // The tab bar is a child of the popup, not of the emoticon panel, so hiding the panel does not
  // hide the bar.
  GameObject* tab = ui::Node("EmoticonTab", popupRoot, At(0.5f, 1, 0, -30, 640, 60));
  popup->tab = tab;
  GameObject* emoticonRoot = ui::Node("LobbyEmoticon", popupRoot, Fill());
  auto* emoticon = emoticonRoot->AddComponent<LobbyEmoticon>();
  // The player's own emoticons play on this anchor above the strip instead of on a crowd figure.
  emoticon->myTransform = me->transform();
  popup->emoticon = emoticonRoot;
  BuildEmoticonPanel(tab, emoticon);

  Tap("OpenChat", strip, At(1, 0.5f, -70, 20, 110, 44), "btn_chat", [popup] { popup->OpenChat(); });
  Tap("OpenEmoticon", strip, At(1, 0.5f, -70, -30, 110, 44), "btn_emoticon", [popup] { popup->OpenEmo(); });

  // Hidden only after everything is linked. The emoticon side and its tab bar are switched off
  // separately, so activating popupRoot by itself would reveal just the chat side.
  emoticonRoot->SetActive(false);
  tab->SetActive(false);
  backPad->SetActive(false);
  popupRoot->SetActive(false);
}

LobbyChatPanel* LobbyChatView::BuildPanel(GameObject* parent, std::size_t lines, float topInset) {
  GameObject* root = ui::Node("Chat", parent, Fill());
  auto* panel = root->AddComponent<LobbyChatPanel>();
  panel->lineCount = lines;
  // The log between the input row and the top inset; the row along the
  // bottom, 40 high, with the field left of the send button.
  constexpr float kBelow = 50;
  // With topInset 6 the log is 56 shorter than the parent and shifted up by (50 - 6) / 2 = 22,
  // which leaves exactly 50 free below it and 6 above.
  panel->text = LogLabel("Log", root, ui::Rect{{0, 0}, {1, 1}, {0, (kBelow - topInset) / 2}, {-16, -(kBelow + topInset)}}, 16);
  panel->text->raycastTarget = false;
  // Centred 26 above the bottom and 40 high, the row spans 6 to 46 and so stays under the log,
  // which starts at 50.
  GameObject* row = ui::Node("InputRow", root, ui::Rect{{0, 0}, {1, 0}, {0, 26}, {-12, 40}});
  // The field gives up 74 on its right side: 64 for the send button and a gap of 10.
  panel->input = ui::InputNode("Input", row, ui::Rect{{0, 0}, {1, 1}, {-37, 0}, {-74, 0}}, "input_chat", 16);
  panel->input->SetCharacterLimit(100);
  platform::Button* send = ui::ButtonNode("Send", row, At(1, 0.5f, -32, 0, 64, 40), "btn_send");
  send->onClick.Add([panel] { panel->Send(); });
  return panel;
}
