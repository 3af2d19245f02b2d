// Layouts of the friend popup (three tabs over one 980 x 620 panel, each a
// recycling list), the search box and the two message popups.

#include "shell/ui/UiBuild.h"
#include "lobby/social/SocialUi.h"
#include "lobby/social/PopupFriend.h"
#include "platform/ui/ScrollRect.h"

using namespace platform;
using ui::At;
using ui::Fill;
using socialui::Tap;

namespace {

// Common root of the list rows. The width delta is 0, so only the height is set here; it has to
// equal the cellSize passed to List for that row type, 90 for friends and blocked users and 110
// for messages.
GameObject* Row(const std::string& name, Transform* parent, float height) {
  GameObject* row = GameObject::Create(name, parent);
  row->AddComponent<RectTransform>()->SetSizeDelta({0, height});
  return row;
}

// A vertical recycling list filling a tab's view.
template <class Controller>
Controller* List(GameObject* view, const std::string& cell, Template::Builder builder, float cellSize) {
  // The 920 x 440 area sits 20 below the centre of the view, which leaves room for the tabs above
  // it. The last argument is the spacing: 90-high rows with 6 between them start 96 apart.
  return socialui::VerticalList<Controller>(view, At(0.5f, 0.5f, 0, -20, 920, 440), cell, std::move(builder), cellSize, 6);
}

GameObject* BuildFriendRow(Transform* parent) {
  GameObject* row = Row("ItemFriend", parent, 90);
  // The backdrop fills the row, so its raycasts are turned off to leave touches to the buttons and
  // the list.
  ui::ImageNode("Back", row, Fill(), "friend_row")->raycastTarget = false;
  auto* item = row->AddComponent<MainRenewal::ItemFriend>();
  item->picture = ProfilePicture::Build("Picture", row, {0, 0.5f}, {50, 0}, {70, 70});
  // An invisible button over the photo. It is a child of the picture and moves with it, and its
  // callback can hold the raw item pointer because both belong to the same row.
  Tap("Face", item->picture->gameObject(), Fill(), "", [item] { item->OnClick(); });
  item->snsMark = ui::ImageNode("Sns", row, At(0, 0.5f, 80, -26, 24, 24), "i_sns")->gameObject();
  item->nick = ui::TextNode("Nick", row, At(0, 0.5f, 220, 14, 220, 34), 24, Color::white(), TextAnchor::MiddleLeft);
  item->level = ui::TextNode("Level", row, At(0, 0.5f, 220, -18, 220, 28), 20, Color::white(), TextAnchor::MiddleLeft);
  item->lamp = ui::ImageNode("Lamp", row, At(0, 0.5f, 360, 0, 24, 24), item->lightOff);
  item->gameTitle = ui::TextNode("Game", row, At(0, 0.5f, 480, 0, 180, 30), 20);
  item->follow = Tap("Follow", row, At(1, 0.5f, -200, 0, 120, 56), "btn_follow", [item] { item->OnFollow(); });
  Tap("Delete", row, At(1, 0.5f, -70, 0, 110, 56), "btn_delete", [item] { item->OnDelete(); });
  return row;
}

GameObject* BuildBlockRow(Transform* parent) {
  GameObject* row = Row("ItemBlockUser", parent, 90);
  ui::ImageNode("Back", row, Fill(), "friend_row")->raycastTarget = false;
  auto* item = row->AddComponent<ItemBlockUser>();
  item->picture = ProfilePicture::Build("Picture", row, {0, 0.5f}, {50, 0}, {70, 70});
  Tap("Face", item->picture->gameObject(), Fill(), "", [item] { item->OnFace(); });
  item->nick = ui::TextNode("Nick", row, At(0, 0.5f, 220, 14, 220, 34), 24, Color::white(), TextAnchor::MiddleLeft);
  item->level = ui::TextNode("Level", row, At(0, 0.5f, 220, -18, 220, 28), 20, Color::white(), TextAnchor::MiddleLeft);
  Tap("Unblock", row, At(1, 0.5f, -80, 0, 130, 56), "btn_unblock", [item] { item->OnUnblock(); });
  return row;
}

// One layout serves both player messages and notices. Parts that exclude each other are all built
// here, some in the same place, so a recycled row can change kind by switching objects on and off
// instead of building new ones.
GameObject* BuildMessageRow(Transform* parent) {
  GameObject* row = Row("ItemFMessage", parent, 110);
  auto* item = row->AddComponent<ItemFMessage>();
  item->back = ui::ImageNode("Back", row, Fill(), item->playerSprite);
  item->back->raycastTarget = false;
  item->noticeMark = ui::ImageNode("Notice", row, At(0, 1, 16, -16, 28, 28), "i_notice")->gameObject();
  item->pictureFrame = ui::Node("Frame", row, At(0, 0.5f, 60, 0, 80, 80));
  item->picture = ProfilePicture::Build("Picture", item->pictureFrame.get(), {0.5f, 0.5f}, {0, 0}, {76, 76});
  Tap("Face", item->picture->gameObject(), Fill(), "", [item] { item->OnFace(); });
  // The logo takes the same 80 x 80 place as the picture frame, so only one of the two should be
  // active in a row.
  item->logo = ui::ImageNode("Logo", row, At(0, 0.5f, 60, 0, 80, 80), "operator_logo")->gameObject();
  item->nick = ui::TextNode("Nick", row, At(0, 1, 260, -22, 260, 30), 22, Color::white(), TextAnchor::MiddleLeft);
  item->time = ui::TextNode("Time", row, At(1, 1, -200, -22, 220, 28), 18);
  auto* text = Tap("Text", row, At(0, 0.5f, 420, -14, 560, 50), "", [item] { item->OnMessageClick(); });
  item->message = ui::TextNode("Message", text->gameObject(), Fill(), 20, Color::white(), TextAnchor::MiddleLeft);
  item->shareButton = Tap("Share", row, At(1, 0.5f, -190, -14, 100, 48), "btn_share", [item] { item->OnFacebookShare(); });
  item->shareLabel = ui::TextNode("ShareLabel", row, At(1, 0.5f, -190, -14, 100, 48), 16)->gameObject();
  item->inviteButton = Tap("Accept", row, At(1, 0.5f, -300, -14, 100, 48), "btn_accept", [item] { item->OnInvite(); });
  // Refuse has exactly the rect of the share button and its label, so it must not be active
  // together with them.
  item->blockButton = Tap("Refuse", row, At(1, 0.5f, -190, -14, 100, 48), "btn_refuse", [item] { item->OnBlock(); });
  // Accept and refuse start inactive, so a fresh row offers share and delete until its record
  // calls for the pair.
  item->inviteButton->gameObject()->SetActive(false);
  item->blockButton->gameObject()->SetActive(false);
  Tap("Delete", row, At(1, 0.5f, -60, -14, 90, 48), "btn_delete", [item] { item->Delete(); });
  return row;
}

// Background, label and field form one input: the field sits on the background's object and shows
// its text through the label set as textComponent. The caller gets the field, which belongs to
// that object.
InputField* Input(const std::string& name, GameObject* parent, const ui::Rect& r) {
  Image* back = ui::ImageNode(name, parent, r, "input_back");
  Text* label = ui::TextNode("Text", back->gameObject(), Fill(), 22, Color::white(), TextAnchor::MiddleLeft);
  auto* field = back->gameObject()->AddComponent<InputField>();
  field->textComponent = label;
  return field;
}

}  // namespace

// Creates the three tabs and their views at once rather than on demand. The tabs come first
// because the badge and the lists are hung on entries of tapList and viewList, which the loop
// fills.
GameObject* PopupFriend::Build(Transform* parent) {
  GameObject* root = socialui::Frame("Friend", parent, {980, 620});
  auto* p = root->AddComponent<PopupFriend>();
  // Each tab says what it shows: the friends and message tabs by their texts
  // of the text tables, the blocked users' tab by its picture's caption (the
  // tables have no text for it).
  struct TabLook {
    const char* name;
    const char* sprite;
    const char* key;  // none: the picture's caption
  };
  const TabLook tabs[] = {{"TabFriend", "btn_tab", "T_FRIEND"},
                          {"TabMessage", "btn_tab", "T_RECEIVE_MESSAGE"},
                          {"TabBlock", "btn_tab_block", nullptr}};
  // Same order as tabs and E_TAB: index i picks the look, the handler, the button and the view
  // alike.
  void (PopupFriend::*handlers[])() = {&PopupFriend::OnFriend, &PopupFriend::OnMessage, &PopupFriend::OnBlock};
  for (int i = 0; i < 3; ++i) {
    // Tabs are 190 wide and 200 apart, at x 110, 310 and 510, which leaves gaps of 10. The
    // callback copies its handler, since the local array is gone once Build returns.
    Button* tab = Tap(tabs[i].name, root, At(0, 1, 110.0f + 200.0f * i, -40, 190, 60), tabs[i].sprite,
                      [p, h = handlers[i]] { (p->*h)(); });
    if (tabs[i].key) ui::KeyTextNode("Label", tab->gameObject(), Fill(), 22, tabs[i].key);
    p->tapList.emplace_back(tab);
    // Adding 3 skips the letters "Tab", so TabFriend yields ViewFriend; a name in tabs must keep
    // that prefix.
    GameObject* view = ui::Node(std::string("View") + (tabs[i].name + 3), root, Fill());
    // The views fill the same root and would lie over each other if they all started active.
    view->SetActive(false);
    p->viewList.emplace_back(view);
  }
  // Index 1 is the message tab; as its child, the badge stays at the tab's top right corner.
  GameObject* badge = ui::Node("Badge", p->tapList[1]->gameObject(), At(1, 1, -12, -12, 28, 28));
  badge->AddComponent<Image>()->sprite = "badge_new";
  p->newImage = badge->AddComponent<NewImage>();
  p->newImage->key = "Message";
  p->newImage->lbText = ui::RichNode("Count", badge, Fill(), 14);

  GameObject* friends = p->viewList[0].get();
  p->friendListController = List<FriendListController>(friends, "ItemFriend", BuildFriendRow, 90);
  p->friendNolistGo = ui::TextNode("NoList", friends, At(0.5f, 0.5f, 0, 0, 400, 40), 24)->gameObject();
  Tap("Find", friends, At(1, 0, -110, 40, 180, 56), "btn_find_friend", [p] { p->FindFriend(); });
  p->btFacebookFriend = Tap("SnsInvite", friends, At(1, 0, -300, 40, 180, 56), "btn_sns_invite", [p] { p->OnFaceBookFriend(); });

  GameObject* messages = p->viewList[1].get();
  p->messageListController = List<MessageListController>(messages, "ItemFMessage", BuildMessageRow, 110);
  p->messageNolistGo = ui::TextNode("NoList", messages, At(0.5f, 0.5f, 0, 0, 400, 40), 24)->gameObject();
  p->messageCount = ui::TextNode("Count", messages, At(0, 0, 260, 40, 480, 34), 20);
  p->btDelAll = Tap("DeleteAll", messages, At(1, 0, -110, 40, 180, 56), "btn_delete_all", [p] { p->DelAll(); });

  GameObject* blocks = p->viewList[2].get();
  p->blockUserListController = List<BlockUserListController>(blocks, "ItemBlockUser", BuildBlockRow, 90);
  p->blockNolistGo = ui::TextNode("NoList", blocks, At(0.5f, 0.5f, 0, 0, 400, 40), 24)->gameObject();

  Tap("Close", root, At(1, 1, -36, -36, 56, 56), "btn_close", [p] { p->Close(); });
  return root;
}

GameObject* PanelFindFriend::Build(Transform* parent) {
  GameObject* root = socialui::Frame("FindFriend", parent, {560, 300});
  auto* p = root->AddComponent<PanelFindFriend>();
  p->input = Input("Nick", root, At(0.5f, 0.5f, 0, 30, 460, 60));
  p->ok = Tap("Ok", root, At(0.5f, 0, 0, 50, 200, 60), "btn_ok", [p] { p->OnFind(); });
  // The field starts empty and reports only changes, so the button has to be switched off
  // explicitly here.
  p->ok->SetInteractable(false);
  p->input->onValueChanged.Add([p](const std::string& text) {
    // size() is unsigned, hence the cast, and counts bytes. With the minimum of 1 an empty text
    // gives 0 and keeps OK off, while "a" gives 1 and turns it on.
    if (p->ok) p->ok->SetInteractable(static_cast<int>(text.size()) >= p->minNickLength);
  });
  Tap("Close", root, At(1, 1, -30, -30, 50, 50), "btn_close", [p] { p->PopupClose(); });
  return root;
}

GameObject* PanelMessageRead::Build(Transform* parent) {
  GameObject* root = socialui::Frame("MessageRead", parent, {640, 420});
  auto* p = root->AddComponent<PanelMessageRead>();
  p->text = ui::TextNode("Text", root, At(0.5f, 0.5f, 0, 30, 560, 240), 22, Color::white(), TextAnchor::UpperLeft);
  p->answer = Tap("Answer", root, At(0.5f, 0, 0, 50, 200, 60), "btn_answer", [p] { p->OnClick(); });
  Tap("Close", root, At(1, 1, -30, -30, 50, 50), "btn_close", [p] { p->PopupClose(); });
  return root;
}

GameObject* PanelWriteMessage::Build(Transform* parent) {
  GameObject* root = socialui::Frame("WriteMessage", parent, {640, 420});
  auto* p = root->AddComponent<PanelWriteMessage>();
  p->input = Input("Text", root, At(0.5f, 0.5f, 0, 30, 560, 220));
  p->send = Tap("Send", root, At(0.5f, 0, 0, 50, 200, 60), "btn_send", [p] { p->OnEnter(); });
  p->send->SetInteractable(false);
  p->input->onValueChanged.Add([p](const std::string& text) {
    // One character is enough to send, and clearing the field switches the button off again.
    if (p->send) p->send->SetInteractable(!text.empty());
  });
  Tap("Close", root, At(1, 1, -30, -30, 50, 50), "btn_close", [p] { p->PopupClose(); });
  return root;
}
