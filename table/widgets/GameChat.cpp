/*
 * Carries table chat both ways: typed text goes out as a server request, and a received chat
 * packet becomes a log line and a balloon over the sender's seat. SendChatMessage writes nothing
 * to the log, so the player's own line appears only when a packet with the own nick reaches
 * Common_Chat::Func. Received text passes the slang filter and is kept from acting as markup
 * before it is shown. Balloons are pooled items that fade in, wait, fade out and go back to the
 * pool in one coroutine, while the chat panel keeps its last tab across hiding and showing.
 */
#include "table/widgets/GameChat.h"

#include "core/Slang.h"
#include "core/TimeContainer.h"
#include "core/Util.h"
#include "shell/ui/UiBuild.h"
#include "platform/engine/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/SideMenu.h"
#include "comm/socket/SubGameSocket.h"
#include "shell/text/StringTables.h"
#include "shell/ticker/MessageScroll.h"
#include "shell/tween/CC.h"
#include "shell/ui/UGUIUtil.h"
#include "table/Common_SendPk.h"
#include "table/GamePlayer.h"
#include "table/GameUtils.h"
#include "table/TableSupport.h"
#include "table/widgets/GamePanelGiftQuest.h"
#include "wire/room/CommonIdMessages.h"

namespace {

using platform::GameObject;
using platform::Vector3;
using ui::At;
using ui::Fill;

// The format with its first {0} and {1} replaced, in one pass over the format
// alone: a value that holds "{1}" stays as written.
std::string Format(const std::string& format, const std::string& a, const std::string& b = "") {
  // With the format "[{0}] {1}", a = "Ann" and b = "{0}" the result is "[Ann] {0}".
  std::string out;
  // Each placeholder is replaced once; a second {0} in the format is copied as it stands.
  bool putA = false, putB = false;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (!putA && format.compare(i, 3, "{0}") == 0) {
      out += a;
      putA = true;
      // The loop's own ++i adds the third step, so the scan resumes right behind the placeholder.
      i += 2;
    } else if (!putB && format.compare(i, 3, "{1}") == 0) {
      out += b;
      putB = true;
      i += 2;
    } else {
      out += format[i];
    }
  }
  return out;
}

// Another player's nick inside a rich-text line: shown as written, never read as markup.
std::string Literal(const std::string& nick) { return platform::RichLiteral(nick); }

}  // namespace

// ---- Log -----------------------------------------------------------------------

std::string GameChat::Bracketed(std::string text) {
  // Works in place and keeps the length. Ordinary comparison signs change too: "2 < 3" becomes "2
  // ( 3".
  for (char& c : text) {
    if (c == '<') c = '(';
    else if (c == '>') c = ')';
  }
  return text;
}

// The field's submit event and the key check in Update can both react to one press of Return;
// SendChatMessage copes with being called twice.
void GameChat::Start() {
  platform::Ref<GameChat> self(this);
  if (platform::InputField* input = input2.get())
    input->onSubmit.Add([self](const std::string&) {
      if (GameChat* c = self.get()) c->SendChatMessage();
    });
}

void GameChat::Update() {
  if (platform::Input::GetKeyDown(platform::KeyCode::Return) || platform::Input::GetKeyDown(platform::KeyCode::KeypadEnter))
    SendChatMessage();
}

void GameChat::SendChatMessage() {
  platform::InputField* input = input2.get();
  if (!input || Util::IsEmptyCheck(input->text())) return;
  Common_SendPk::Req_ID_REQ_CHAT(table::OwnNick(), input->text());
  // Emptying the field makes a second call for the same key press return at the check above
  // instead of sending the line again.
  input->SetText("");
}

void GameChat::ClickSendBtn() {
  table::PlayEffect("E_CLICK", 1.0f);
  SendChatMessage();
}

void GameChat::AddChat(const R_ID_CHAT& chat) {
  // Runs before the line is appended, so a handler that reads stringBuilder still sees the log
  // without it.
  if (mainHandler) mainHandler();
  // The filter sees the text as it was sent; the brackets are changed in its result.
  const std::string body = Bracketed(Slang::Filter(chat.szMSG));
  const std::string& format = table::IsOwnNick(chat.szMSGID) ? myChat : otherChat;
  Append(Format(format, Literal(chat.szMSGID), body));
}

void GameChat::AddSystemMsg(const R_ID_CHATSTATE& msg) {
  if (mainHandler) mainHandler();
  // A notice has no sender, so it fills {0} alone, and b keeps its empty default.
  Append(Format(systemFormat, platform::RichLiteral(Slang::Filter(msg.szMSG))));
}

// Rebuilds the whole label at each new line, because a dropped line must also vanish from the
// front of the text. With 100 lines held, the next makes 101 and the oldest goes before the join.
void GameChat::Append(std::string line) {
  stringBuilder.push_back(std::move(line));
  while (stringBuilder.size() > kMaxLines) stringBuilder.pop_front();
  // The log grows even without a label; the next line that finds one shows everything kept so far.
  if (platform::Text* label = text.get()) {
    std::string all;
    for (const std::string& l : stringBuilder) all += l + "\n";
    label->text = std::move(all);
  }
}

void GameChat::Clear() {
  stringBuilder.clear();
  if (platform::Text* label = text.get()) label->text.clear();
}

void GameChat::TestSendChat() { Common_SendPk::Req_ID_REQ_CHAT(table::OwnNick(), "tesT"); }

// ---- Balloon -------------------------------------------------------------------

void GameChatItem::Awake() {
  platform::Ref<GameChatItem> self(this);
  // A payload of another type is ignored, so whoever pops the item must pass a
  // GameChatItemInitData.
  RegisterMessage("OnPop", [self](const platform::Value& v) {
    if (GameChatItem* i = self.get(); i && v.is<GameChatItemInitData>()) i->OnPop(v.as<GameChatItemInitData>());
  });
  RegisterMessage("Clear", [self](const platform::Value&) {
    if (GameChatItem* i = self.get()) i->Clear();
  });
}

// Prepares a reused item: the index, text and alpha of its last use are overwritten before the
// coroutine starts.
void GameChatItem::OnPop(const GameChatItemInitData& data) {
  playerIndex = data.idx;
  text_ = GameChat::Bracketed(data.text);
  if (platform::Text* t = lbText.get()) t->text = text_;
  if (bHasToDeletePrevious) {
    // These names must match those Balloon gives its timers; seat 3 uses COMMON_CHAT_ALPHA_3 and
    // COMMON_CHAT_WAIT_3. The clearing therefore concerns that seat's earlier balloon and leaves
    // other seats alone.
    const std::string p = std::to_string(playerIndex);
    TimeContainer::ContainClear("COMMON_CHAT_ALPHA_" + p, true);
    TimeContainer::ContainClear("COMMON_CHAT_WAIT_" + p, true);
  }
  // The balloon stays invisible until Balloon has fitted its height, so the old size never shows.
  if (platform::CanvasGroup* cg = chatCG.get()) cg->alpha = 0;
  else UGUIUtil::SetAlpha(back.get(), 0, true);
  StartCoroutine(Balloon());
}

// Runs one balloon from layout to its return to the pool. With the default times that is 0.05 s
// for layout, 0.5 s fading in, 3 s waiting and 0.5 s fading out, about 4 s in all.
platform::Routine GameChatItem::Balloon() {
  // Counts code points, not bytes, so a cut never splits a multi-byte character. With the default
  // limit, 60 characters become the first 50 plus three dots.
  if (table::CodePointCount(text_) >= static_cast<std::size_t>(maxTextCount))
    text_ = table::FirstCodePoints(text_, static_cast<std::size_t>(maxTextCount)) + "...";
  if (platform::Text* t = lbText.get()) t->text = text_;
  if (platform::Canvas* canvas = chatCanvas.get()) {
    if (canvas->sortingLayerName != sortingLayerName) canvas->sortingLayerName = sortingLayerName;
    if (canvas->sortingOrder != sortingOrderValue) canvas->sortingOrder = sortingOrderValue;
  }
  // Gives the label time to lay out its new text before preferredHeight is read.
  co_await platform::WaitForSeconds{0.05f};
  // Only the height follows the text: a preferred height of 24 with the default offset of 55 gives
  // 79, and the width stays.
  if (platform::Image* b = back.get(); b && lbText)
    if (auto* rt = dynamic_cast<platform::RectTransform*>(b->transform()))
      rt->SetSizeDelta({rt->sizeDelta().x, lbText->preferredHeight() + offset});
  const std::string p = std::to_string(playerIndex);
  // Holds two timers, one popped for each fade; a third fade would need a larger count.
  TimeContainer::Stack fades("COMMON_CHAT_ALPHA_" + p, alphaTweenTime, 2);
  TimeContainer wait("COMMON_CHAT_WAIT_" + p, waitTime, false);
  if (platform::CanvasGroup* cg = chatCG.get()) {
    // The group's alpha multiplies the image's own, so an image left transparent would stay unseen
    // however far the group fades in.
    if (platform::Image* b = back.get(); b && b->color.a < 1) UGUIUtil::SetAlpha(b, 1, true);
    co_await CC::AlphaTween(cg, 0.0f, 1.0f, fades.Pop());
    co_await CC::Wait(this, wait);
    // The reference is read again because the group may have been destroyed during the wait.
    if (platform::CanvasGroup* again = chatCG.get()) co_await CC::AlphaTween(again, 1.0f, 0.0f, fades.Pop());
  } else if (platform::Image* b = back.get()) {
    co_await CC::AlphaTween(b, 0.0f, 1.0f, fades.Pop(), true);
    co_await CC::Wait(this, wait);
    if (platform::Image* again = back.get()) co_await CC::AlphaTween(again, 1.0f, 0.0f, fades.Pop(), true);
  }
  // Reached on each branch, also when there is neither a group nor an image, so the item does not
  // stay out of the pool.
  Back();
}

void GameChatItem::Back() { ResourcePool::Push(this); }

platform::Template GameChatItem::MakeTemplate() {
  return platform::Template("GameChatItem", [](platform::Transform* parent) {
    // Placed by world position over a seat; laid out in canvas pixels and
    // scaled into the world like the seat views, so that the background's
    // height (the text's height + offset) is in the pixels the offset means.
    constexpr float kPixelScale = 0.1f;
    GameObject* root = GameObject::Create("GameChatItem", parent);
    auto* item = root->AddComponent<GameChatItem>();
    // With this group set, Balloon fades background and text together instead of the image alone.
    item->chatCG = root->AddComponent<platform::CanvasGroup>();
    GameObject* view = ui::Node("View", root, At(0.5f, 0, 0, 0, 240, 60));
    view->transform()->SetLocalScale({kPixelScale, kPixelScale, 1});
    // The background grows upwards from the seat as its text gets taller.
    item->back = ui::ImageNode("Back", view, At(0.5f, 0, 0, 0, 240, 60), "chat_balloon");
    item->back->rectTransform()->SetPivot({0.5f, 0});
    ui::Rect inset = ui::Fill();
    inset.size = {-24, -20};
    item->lbText = ui::TextNode("Text", item->back->gameObject(), inset, 20, platform::Color::black());
    item->lbText->horizontalOverflow = platform::HorizontalWrapMode::Wrap;
    return root;
  });
}

// ---- Handlers ------------------------------------------------------------------

void Common_Chat::ShowBalloon(int position, Vector3 seat, const std::string& text) {
  // OnPop clears timers and Balloon names its own by this position, so it must be the seat's
  // index.
  auto* item = ResourcePool::Pop<GameChatItem>(GameChatItemInitData{text, position});
  Vector3 at = seat + item->posOffset;
  for (const ChatPosStoredData& extra : offsetList)
    if (extra.playerIndex == position) {
      // The first entry for a seat wins. A seat at y 100 with the default offset 6 and a stored
      // offset of 2 puts the balloon at y 108.
      at = at + extra.posOffset;
      break;
    }
  item->transform()->SetPosition(at);
  item->playerIndex = position;
}

void CommonDarezCaht::ShowBalloon(int position, Vector3 seat, const std::string& text) {
  auto* item = ResourcePool::Pop<GameChatItem>(GameChatItemInitData{text, position});
  // With the default offset, a seat at y 100 gives y 94 for position 0 and 100 + 6 - 18 = 88 for
  // the others. The offsetList of the base class plays no part here.
  const Vector3 at = position == 0 ? seat - item->posOffset : seat + item->posOffset + Vector3{0, -18, 0};
  item->transform()->SetPosition(at);
  item->playerIndex = position;
}

// Shared by both handlers: ShowBalloon is virtual, so a derived class changes only the placement.
void Common_Chat::Func() {
  R_ID_CHAT pk(SubGameSocket::m_bytebuffer);
  if (GamePlayer* view = GamePlayer::OfNick(pk.szMSGID)) {
    // Filtered as the log line is: a balloon must not show what the log masks.
    ShowBalloon(view->roomIdx, view->transform()->position(), Slang::Filter(pk.szMSG));
  } else {
    platform::Log::Warning("chat from a nick with no seat at this table");
  }
  // Outside the seat check, so a line from a nick without a seat still reaches the log.
  if (GameChat* chat = GameChat::Instance()) chat->AddChat(pk);
}

void Common_Chat::TestDisplay(int playerIndex, const std::string& message) {
  GameUserPosition* seat = GameUserPosition::At(playerIndex);
  // An index without a seat, or a seat without a position object, shows nothing.
  if (!seat || !seat->userPos) return;
  ShowBalloon(playerIndex, seat->userPos->position(), message);
}

// ---- Tabs ----------------------------------------------------------------------

void GameChattingTab::OnEnable() { SetTab(eSavedtab); }

void GameChattingTab::ClickTab(int type) {
  table::PlayEffect("E_CLICK", 1.0f);
  // Expects 0, 1 or 2, the values of eTabSaved; there is no range check before the cast.
  SetTab(static_cast<eTabSaved>(type));
}

void GameChattingTab::SetTab(eTabSaved type) {
  // Must be stored before SetActive, since OnEnable reads it; otherwise the panel would open on
  // the previous tab.
  eSavedtab = type;
  if (!gameObject()->activeSelf()) {
    gameObject()->SetActive(true);  // OnEnable opens the stored tab
    return;
  }
  auto pressable = [](const platform::Ref<platform::Button>& b, bool on) {
    if (platform::Button* button = b.get()) button->SetInteractable(on);
  };
  // The open tab's button is locked and the other two can be pressed.
  pressable(sideEmoticon, type != eTabSaved::EMOTE);
  pressable(sideMacro, type != eTabSaved::MACRO);
  pressable(sideChatting, type != eTabSaved::CHAT);
  auto shown = [](const platform::Ref<GameObject>& o, bool on) {
    if (GameObject* g = o.get()) g->SetActive(on);
  };
  shown(emoticon, type == eTabSaved::EMOTE);
  shown(macro, type == eTabSaved::MACRO);
  shown(chatting, type == eTabSaved::CHAT);
  shown(tab, type == eTabSaved::EMOTE);
}

platform::Template GameChattingTab::MakeTemplate() {
  return platform::Template("GameChattingTab", [](platform::Transform* parent) {
    GameObject* root = ui::Node("ChatPanel", table::ParentObject(parent), At(0, 0, 260, 260, 500, 420));
    auto* tabs = root->AddComponent<GameChattingTab>();
    ui::ImageNode("Back", root, Fill(), "chat_panel_bg");
    platform::Ref<GameChattingTab> self(tabs);
    auto tabButton = [&](const std::string& name, float x, int type) {
      auto* b = ui::ButtonNode(name, root, At(0, 1, x, -30, 150, 50), "tab_" + name);
      b->onClick.Add([self, type] {
        if (GameChattingTab* t = self.get()) t->ClickTab(type);
      });
      return b;
    };
    // The last argument is the eTabSaved value that ClickTab casts back, so it must follow the
    // enum.
    tabs->sideEmoticon = tabButton("Emoticon", 85, 0);
    tabs->sideMacro = tabButton("Macro", 245, 1);
    tabs->sideChatting = tabButton("Chatting", 405, 2);
    GameObject* closeObject = ui::ButtonNode("Close", root, At(1, 1, -24, -24, 40, 40), "btn_close")->gameObject();
    platform::Ref<GameObject> panel(root);
    closeObject->GetComponent<platform::Button>()->onClick.Add([panel] {
      table::PlayEffect("E_CLICK", 1.0f);
      // Only hides the panel; log, input and stored tab remain for the next opening.
      if (GameObject* p = panel.get()) p->SetActive(false);
    });
    tabs->emoticon = ui::Node("Emoticon", root, At(0.5f, 0.5f, 0, -30, 480, 340));
    tabs->tab = ui::Node("EmoticonTabs", root, At(0.5f, 0, 0, 24, 300, 40));
    tabs->macro = ui::Node("MacroPage", root, At(0.5f, 0.5f, 0, -30, 480, 340));
    GameObject* chatting = ui::Node("Chatting", root, At(0.5f, 0.5f, 0, -30, 480, 340));
    tabs->chatting = chatting;
    auto* chat = chatting->AddComponent<GameChat>();
    chat->text = ui::TextNode("Log", chatting, At(0.5f, 1, 0, -130, 460, 260), 18, platform::Color::white(),
                                   platform::TextAnchor::LowerLeft, true);
    platform::InputField* input =
        ui::InputNode("Input", chatting, At(0, 0, 180, 30, 340, 48), "chat_input", 18, platform::Color::black());
    chat->input2 = input;
    auto* send = ui::ButtonNode("Send", chatting, At(1, 0, -60, 30, 100, 48), "btn_chat_send");
    platform::Ref<GameChat> log(chat);
    send->onClick.Add([log] {
      if (GameChat* c = log.get()) c->ClickSendBtn();
    });
    // All pages start hidden, and SetTab shows the chosen one.
    for (GameObject* page : {tabs->emoticon.get(), tabs->macro.get(), chatting}) page->SetActive(false);
    root->SetActive(false);
    return root;
  });
}

// ---- Capsa Darez chat button ---------------------------------------------------

void DarezChatButton::OnClick() {
  // Tests the whole hierarchy, so an arranging screen under a hidden parent does not block chat.
  if (GameObject* a = arranging.get(); a && a->activeInHierarchy()) {
    MessageScroll::PushMessage(STM::Get("T_13POKER_CANT_CHAT_SETTING_CARDS"), 1, true, 0, "");
    return;
  }
  // Searched for on the first click and then kept; while none is found, each click searches again.
  if (!_giftPanel)
    if (GamePanelGiftQuest* panel = GamePanelGiftQuest::Find()) _giftPanel = panel->sideMenu;
  if (platform::SideMenu* menu = _giftPanel.get()) menu->Close();
  if (GameObject* chat = chatPanelObj.get()) chat->SetActive(true);
}
