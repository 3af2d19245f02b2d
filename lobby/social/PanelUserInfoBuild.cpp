// The profile popup's layout: a 1000 x 620 panel with the picture block on the
// left, the information or gift block on the right, the own profile's edit
// controls and the other player's action buttons.

#include "shell/ui/UiBuild.h"
#include "lobby/main/VipInfo.h"
#include "lobby/social/SocialUi.h"
#include "lobby/social/PanelGoldSend.h"
#include "lobby/social/PanelPhotos.h"
#include "lobby/social/PanelUserInfo.h"
#include "platform/ui/ScrollRect.h"
#include "shell/widgets/ButtonChildren.h"

using namespace platform;
using ui::At;
using ui::Fill;
using socialui::kGold;
using socialui::Tap;

namespace {

// Builds one row of the record list with its four labels wired up but without record data, which
// arrives through ItemUserGameInfo::UpdateContent. The height of 60 is the same number Build
// passes to VerticalList for this list, so the two must change together.
GameObject* BuildGameRecordCell(Transform* parent) {
  GameObject* row = GameObject::Create("ItemUserGameInfo", parent);
  row->AddComponent<RectTransform>()->SetSizeDelta({0, 60});
  ui::ImageNode("Back", row, Fill(), "userinfo_game_row")->raycastTarget = false;
  auto* item = row->AddComponent<ItemUserGameInfo>();
  item->title = ui::TextNode("Title", row, At(0, 0.5f, 80, 0, 150, 40), 22);
  item->win = ui::RichNode("Win", row, At(0, 0.5f, 230, 0, 120, 40), 20);
  item->lose = ui::RichNode("Lose", row, At(0, 0.5f, 350, 0, 120, 40), 20);
  item->bestWin = ui::TextNode("BestWin", row, At(0, 0.5f, 470, 0, 110, 40), 20, kGold);
  return row;
}

}  // namespace

// Creates the popup once for both kinds of profile: the own controls and the other player's are
// all built here, some of them in the same place, and no player data is filled in. The handlers
// capture the raw pointer p, which works because the component sits on root and the buttons are
// built beneath it.
GameObject* PanelUserInfo::Build(Transform* parent) {
  GameObject* root = socialui::Frame("UserInfo", parent, {1000, 620});
  auto* p = root->AddComponent<PanelUserInfo>();
  // Ready-formatted amounts, entries 0 to 10. BonusBand is declared to go up to entry 10, the
  // 20,000 here, so a shorter list would leave the top band without an entry.
  p->verifyRewardMoneyList = {"1,000", "2,000", "3,000", "4,000", "5,000", "6,000",
                              "7,000", "8,000", "9,000", "10,000", "20,000"};

  // Left: picture, nick, level, gold, likes, guild line.
  GameObject* left = ui::Node("Left", root, At(0, 0.5f, 200, 0, 380, 600));
  p->picture = ProfilePicture::Build("Picture", left, {0.5f, 1}, {0, -110}, {180, 180});
  // The tap area is a child of the picture and fills it, so it follows when the picture is moved
  // or resized.
  Tap("Big", p->picture->gameObject(), Fill(), "", [p] { p->OnBig(); });
  p->middleText = ui::TextNode("MiddleText", p->picture->gameObject(), Fill(), 26);
  p->middleText->gameObject()->SetActive(false);
  p->vipFrame = VipInfo::BuildFrame(p->picture->gameObject(), 220);
  // Offsets run from the anchor to the element's centre. The picture reaches 90 to either side and
  // from 20 to 200 below the top edge, so a mark of 40 at (80, -40) overlaps its upper right
  // corner.
  p->verifiedMark = ui::ImageNode("Verified", left, At(0.5f, 1, 80, -40, 40, 40), "i_verified")->gameObject();
  p->verifiedMark->SetActive(false);
  p->lbNick = ui::RichNode("Nick", left, At(0.5f, 1, 0, -230, 360, 40), 28);
  p->lbLevel = ui::TextNode("Level", left, At(0.5f, 1, -140, -275, 60, 34), 24, kGold);
  ui::ImageNode("LevelBack", left, At(0.5f, 1, 30, -275, 260, 18), "bar_level_back")->raycastTarget = false;
  // Uses the same rectangle as LevelBack so that the fill lies exactly over the bar's background;
  // move or resize both together.
  p->levelFill = ui::FillNode("LevelFill", left, At(0.5f, 1, 30, -275, 260, 18), "bar_level", 0, kGold);
  ui::ImageNode("GoldIcon", left, At(0.5f, 1, -140, -320, 34, 34), "i_gold")->raycastTarget = false;
  p->lbGold = ui::TextNode("Gold", left, At(0.5f, 1, 30, -320, 260, 34), 26, kGold);
  ui::ImageNode("LikeIcon", left, At(0.5f, 1, -140, -365, 34, 34), "i_like")->raycastTarget = false;
  // Entry 0 of l_LikeList is this label beside the icon, entry 1 the label inside the like button
  // added below. Code that indexes the list depends on this order.
  p->l_LikeList.emplace_back(ui::TextNode("Likes", left, At(0.5f, 1, -60, -365, 120, 34), 24));
  p->btnLike = Tap("Like", left, At(0.5f, 1, 100, -365, 120, 44), "btn_like", [p] { p->OhterLike(); });
  p->l_LikeList.emplace_back(ui::TextNode("Count", p->btnLike->gameObject(), Fill(), 22));

  GameObject* guild = ui::Node("Guild", left, At(0.5f, 0, 0, 150, 360, 50));
  p->guildBack = ui::ImageNode("Back", guild, Fill(), p->noGuildBackSprite);
  p->guildInfoForOther = guild;
  p->guildNameForOther = ui::RichNode("Name", guild, At(0.5f, 0.5f, -40, 0, 260, 40), 22);
  // Apply and Invite occupy the same rectangle and neither is hidden here, so whatever shows one
  // has to hide the other.
  p->btGuildApply = Tap("Apply", guild, At(1, 0.5f, -40, 0, 70, 40), "btn_guild_apply", [p] { p->OnGuildApply(); });
  p->btGuildInvite = Tap("Invite", guild, At(1, 0.5f, -40, 0, 70, 40), "btn_guild_invite", [p] { p->OnGuildInvite(); });

  // The status message shows on both profiles; only the own one edits it.
  GameObject* status = ui::Node("StatusMsg", left, At(0.5f, 0, 0, 91, 360, 44));
  ui::ImageNode("Back", status, Fill(), "input_back");
  p->lbStatusMsg = ui::TextNode("Text", status, Fill(), 20, Color::white(), TextAnchor::MiddleLeft);
  p->ifStatusMsg = status->AddComponent<InputField>();
  // The input field edits the very label that displays the status message, so there is one text
  // for both profiles and no second label to keep in step.
  p->ifStatusMsg->textComponent = p->lbStatusMsg.get();
  p->ifStatusMsg->onEndEdit.Add([p](const std::string&) { p->OnEndEdit(); });

  // Own profile: voice, language, tabs, safe box, gift history, phone.
  GameObject* mine = ui::Node("MyInfo", left, At(0.5f, 0, 0, 60, 380, 110));
  // The own profile's controls sit under two nodes, this one and MyButtons. Both go into
  // myInfoObjs so they can be switched as a group; a new own-profile node belongs there too.
  p->myInfoObjs.emplace_back(mine);
  // The voice buttons just store 0 or 1 in the popup's copy of the profile, _info.nSEX; the tap
  // itself sends nothing.
  Tap("Male", mine, At(0, 0, 40, 30, 60, 44), "btn_voice_male", [p] { p->OnVoice(0); });
  Tap("Female", mine, At(0, 0, 110, 30, 60, 44), "btn_voice_female", [p] { p->OnVoice(1); });
  auto* language = Tap("Language", mine, At(1, 0, -90, 30, 170, 44), "btn_language", [p] { p->OnLanguage(); });
  p->languageIcon = ui::ImageNode("Icon", language->gameObject(), At(0, 0.5f, 22, 0, 34, 34), "i_lang_en");
  p->languageLabel = ui::TextNode("Label", language->gameObject(), At(0.5f, 0.5f, 16, 0, 120, 34), 18);
  // Beside the language button, clear of the status message above it.
  p->LanguageOptioneMoveMessage =
      ui::ImageNode("LanguageHint", mine, At(1, 0, 120, 30, 220, 50), "balloon_language")->gameObject();
  // The hint covers heights 10 to 60 above the bottom of the left block, and the status message
  // starts at 69. A hint taller by 20 would reach 70 and touch it.
  p->LanguageOptioneMoveMessage->SetActive(false);

  // Its last button ends left of the popup's close button.
  GameObject* myButtons = ui::Node("MyButtons", root, At(1, 1, -360, -40, 560, 60));
  p->myInfoObjs.emplace_back(myButtons);
  p->btnMyInfo = Tap("InfoTab", myButtons, At(0, 0.5f, 70, 0, 130, 50), "btn_tab_info", [p] { p->OnInformationTab(); });
  // InfoTab and PhotoTab share one slot, and the visible button leads to the view that is not
  // showing. The popup starts on the information view, so the photo button is the one left on.
  p->btnMyInfo->gameObject()->SetActive(false);
  p->btnMyPhoto = Tap("PhotoTab", myButtons, At(0, 0.5f, 70, 0, 130, 50), "btn_tab_photo", [p] { p->OnPhotoTab(); });
  Tap("Safe", myButtons, At(0, 0.5f, 210, 0, 130, 50), "btn_safe", [p] { p->OnSafe(); });
  Tap("GiftHistory", myButtons, At(0, 0.5f, 350, 0, 130, 50), "btn_gift_history", [p] { p->OnGiftHistory(); });
  p->btnVerify = Tap("Verify", myButtons, At(0, 0.5f, 490, 0, 130, 50), "btn_verify", [p] { p->OnWhatsappVerification(); });
  // Verify and ChangeNumber also share a slot. Both start hidden, as does the bonus line beneath
  // them, until the verification state is known.
  p->btnVerify->gameObject()->SetActive(false);
  p->btnChangeNumber =
      Tap("ChangeNumber", myButtons, At(0, 0.5f, 490, 0, 130, 50), "btn_change_number", [p] { p->OnWhatsappChange(); });
  p->btnChangeNumber->gameObject()->SetActive(false);
  p->bonusLine = ui::Node("Bonus", myButtons, At(0, 0.5f, 490, -44, 130, 30));
  p->bonusText = ui::TextNode("Text", p->bonusLine.get(), Fill(), 18, kGold);
  p->bonusLine->SetActive(false);

  // Another player's actions.
  GameObject* others = ui::Node("OtherButtons", root, At(1, 1, -300, -40, 560, 60));
  p->otherUserObjs.emplace_back(others);
  // Kept in its own field and not added to otherUserObjs, so hiding that group does not hide these
  // four buttons; they need switching separately.
  p->leftOtherUser = ui::Node("LeftOther", left, At(0.5f, 0, 0, 40, 360, 60));
  p->btnOtherInformation = Tap("Information", others, At(0, 0.5f, 60, 0, 110, 50), "btn_tab_info", [p] { p->OtherInformation(); });
  p->btnOtherGold = Tap("Gold", others, At(0, 0.5f, 170, 0, 110, 50), "btn_tab_gold", [p] { p->OtherPresent(); });
  p->btnOtherAddFriend = Tap("AddFriend", p->leftOtherUser.get(), At(0, 0.5f, 45, 0, 80, 50), "btn_add_friend",
                             [p] { p->OtherAddFriend(); });
  p->btnOtherBlock = Tap("Block", p->leftOtherUser.get(), At(0, 0.5f, 135, 0, 80, 50), "btn_block",
                         [p] { p->OtherBlockFriend(); });
  Tap("Message", p->leftOtherUser.get(), At(0, 0.5f, 225, 0, 80, 50), "btn_message", [p] { p->OtherMessage(); });
  Tap("Begging", p->leftOtherUser.get(), At(0, 0.5f, 315, 0, 80, 50), "btn_begging", [p] { p->OtherPresentWant(); });

  // Right: the per-game records, or the gold-send form.
  p->rightInformation = ui::Node("Information", root, At(1, 0.5f, -300, -30, 580, 500));
  auto* games = socialui::VerticalList<GameInfoListController>(p->rightInformation.get(), Fill(), "ItemUserGameInfo",
                                                               BuildGameRecordCell, 60, 4);
  p->gameInfoListController = games;
  p->pSetPhoto = PanelSetPhoto::Build(ui::Node("PhotoTab", root, At(1, 0.5f, -300, -30, 580, 500)));
  // Information, PhotoTab and Gift fill the same area on the right. Information alone starts
  // active, and a change of view has to turn the previous one off or they overlap.
  p->pSetPhoto->gameObject()->SetActive(false);
  // The photo tab reports an upload through this callback, which leaves opening the page to the
  // popup.
  p->pSetPhoto->onUpload = [p] { p->OpenUploadPage(); };
  p->rightGift = ui::Node("Gift", root, At(1, 0.5f, -300, -30, 580, 500));
  p->pGoldSend = PanelGoldSend::Build(p->rightGift.get(), p);
  p->rightGift->SetActive(false);
  p->big = PanelBigPhoto::Build(root);

  Tap("Close", root, At(1, 1, -36, -36, 56, 56), "btn_close", [p] { p->PopupClose(); });
  return root;
}
