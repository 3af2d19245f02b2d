// The legacy table's view drawn on a test table: mid-arrangement (own cards
// with their O/X marks and a raised card, the opponents' backs, the timer
// bar, a submit mark) and at a line result (step boxes, rank titles, the
// money labels, the lost lines dimmed). An empty seat draws only its picture
// and its invite button.

#include <gtest/gtest.h>

#include "core/DBManager.h"
#include "games/darez/DarezMessages.h"
#include "legacy_darez/view/cCard.h"
#include "platform/render/Art.h"
#include "platform/render/Renderer.h"
#include "tests/legacy_darez/TableViewFixture.h"

namespace legacy_test {
namespace {

class LegacyTableViewDrawTest : public TableViewTest {
 public:
  static platform::render::RenderStats Draw(const std::string& file) {
    platform::render::SceneRenderer renderer;
    auto picture = renderer.Render();
    EXPECT_TRUE(platform::render::WritePng(picture, ::testing::TempDir() + "/" + file));
    return renderer.stats();
  }
  void SeatPlayers() {
    auto* db = platform::GameObject::Create("DB")->AddComponent<DBManager>();
    db->maleSprites = {"avatar_m1", "avatar_m2"};
    db->femaleSprites = {"avatar_w1", "avatar_w2"};
    const char* nicks[4] = {"me", "ann", "", "cid"};
    for (int s = 0; s < 4; ++s) {
      if (*nicks[s]) {
        main->SetPlayerID(s, nicks[s], 0);
        main->SetPlayerLevel(s, "12", 40);
        main->SetPlayerMoney(s, "1", 1234567 * (s + 1));
        main->SetDirectAvatar(s, "", false, s % 2);
        main->SetPlayerAvata(s, 0);
      } else {
        main->SetPlayerAvata(s, 23);
        main->SetPlayerInviteButton(s, true);
      }
    }
    main->SetHostMark(1);
  }
  // The widgets a seat draws: shown sprites with a name and labels with text.
  static std::vector<std::string> Drawn(PlayerInfo* seat) {
    std::vector<std::string> out;
    for (auto* w : seat->gameObject()->GetComponentsInChildren<platform::Widget>()) {
      if (!w->enabled() || !w->gameObject()->activeInHierarchy()) continue;
      if (auto* s = dynamic_cast<platform::WidgetSprite*>(w); s && s->spriteName.empty()) continue;
      if (auto* l = dynamic_cast<platform::WidgetLabel*>(w); l && l->text.empty()) continue;
      if (auto* c = dynamic_cast<GameCellNum*>(w->gameObject()->GetComponent<GameCellNum>()); c && !w->enabled())
        continue;
      out.push_back(w->gameObject()->name());
    }
    return out;
  }
};

TEST_F(LegacyTableViewDrawTest, MidArrangementAndALineResult) {
  Frames(30);
  const auto bare = Draw("legacy-view-bare.png");
  SeatPlayers();
  Deal("2h 5c 8h Jh Kd 9c 9d 4s 6d Tc Ad 3c 7s");
  cards->UpdateRuleCheck();
  cards->EnableCardsCollider(true);
  for (int s = 1; s < 4; ++s) cards->SetPlayerState(s, s == 2 ? 0 : 1);
  TimerMgr0::Instance->SetTotTimer(30);
  TimerMgr0::Instance->EnableTimer(true, 2);
  main->EnableSetOKButton(true);
  main->SetPlayerSetOK(3, true);
  Tap(At(3));  // a raised card waiting for its partner
  Frames(60);
  const auto arranging = Draw("legacy-view-arranging.png");
  // The timer bar draws as a bar: its ground a panel, its fill a bar.
  using platform::render::Art;
  using platform::render::ArtKind;
  EXPECT_EQ(Art::KindOf(TimerMgr0::Instance->mGround->spriteName), ArtKind::Panel);
  EXPECT_EQ(Art::KindOf(TimerMgr0::Instance->mCover->spriteName), ArtKind::Bar);
  EXPECT_GT(arranging.quads, bare.quads + 26 + 13 + 3) << "own and opponents' cards, marks";
  EXPECT_GT(arranging.glyphs, bare.glyphs) << "nicks, levels and money";
  const std::vector<std::string> emptySeat = {"Avata", "Invite"};
  EXPECT_EQ(Drawn(PlayerInfo::OfSeat(2)), emptySeat);

  // The first line's comparison: every seat's cards open, the step boxes on
  // line 0, rank titles and the money won or lost.
  cards->EnableCardsCollider(false);
  main->EnableRuleChecker(false, true, true, true);
  main->EnableSetOKButton(false);
  TimerMgr0::Instance->EnableTimer(false, 2);
  for (int s = 0; s < 4; ++s) main->SetPlayerSetOKWithAlphaDelay(s, false, 0.2f);
  const auto open = Hand("Ah Kh Qh Jh 9h 2c 2d 3s 3d 4c 5c 6c 7c");
  for (int s : {1, 3}) {
    for (int p = 0; p < 13; ++p) cards->SetPlayerCards(s, p, static_cast<int>(open[p]));
    cards->UpdateCardFrame(s, 0, 13);
  }
  main->ShowTurnLevel(true, 1);
  const int64_t money[4] = {-1200, 2400, 0, -1200};
  for (int s : {0, 1, 3}) {
    main->SetPlayerStepBox(s, true, 0);
    main->SetPlayerJokbo(s, true, s == 1 ? 5 : 0);
    main->SetAniWinLoseScore(s, true, money[s]);
    main->SetAniTieWinLose(s, true, money[s] > 0 ? 1 : 2);
    cards->SaveMarkWinLosePart(s, 0, money[s] < 0);
    cards->MarkWinLosePart(s, 0);
  }
  Frames(200);
  const auto result = Draw("legacy-view-line-result.png");
  EXPECT_GT(result.quads, arranging.quads - 10) << "step boxes, titles and money glyphs replace the marks";
  int cells = 0;
  for (int s : {0, 1, 3})
    for (auto& c : PlayerInfo::OfSeat(s)->cScore) cells += c->mSprite->enabled();
  EXPECT_EQ(cells, 3 * 7);  // -1,200G and +2,400G: sign, four digits, comma, gold icon
  EXPECT_FLOAT_EQ(cards->cCards[0]->mSprite->color.r, 0.6f) << "the own first line lost";
  EXPECT_EQ(Drawn(PlayerInfo::OfSeat(2)), emptySeat);
}

// A wire card (suit 1..4 diamonds, clubs, hearts, spades; number 1 ace .. 13
// king) dealt to a card draws as that very card, and the back as a back.
TEST_F(LegacyTableViewDrawTest, ACardDrawsAsTheCardOfItsIndex) {
  using platform::render::Art;
  cCard* card = cards->cCards[0].get();
  ASSERT_TRUE(card);
  struct Case {
    int type, no;
    const char* drawnAs;
  };
  for (const Case& c : {Case{1, 1, "cardad"}, Case{1, 13, "cardkd"}, Case{2, 1, "cardac"}, Case{3, 10, "cardth"},
                        Case{4, 13, "cardks"}}) {
    st36_BCARD wireCard;
    wireCard.stINFO.nTYPE = c.type;
    wireCard.stINFO.nNO = c.no;
    card->SetFrame(wireCard.CardIndex());
    const std::string& sprite = card->mSprite->spriteName;
    ASSERT_EQ(Art::KindOf(sprite), platform::render::ArtKind::CardFace) << c.drawnAs;
    const auto* drawn = Art::Get(sprite, 138, 192);
    const auto* expected = Art::Get(c.drawnAs, 138, 192);
    ASSERT_TRUE(drawn && expected);
    EXPECT_EQ(drawn->pixels(), expected->pixels()) << "type " << c.type << " no " << c.no << " as " << c.drawnAs;
  }
  card->SetFrame(53);
  EXPECT_EQ(Art::KindOf(card->mSprite->spriteName), platform::render::ArtKind::CardBack);
}


}  // namespace
}  // namespace legacy_test
