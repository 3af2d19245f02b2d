// The Domino seat view: the hand's slot grids across every boundary of the
// bone count, rearranging, the playable marks, the opening with its pip
// count-up, the pass sign in both languages, and the win and lose effects.

#include <gtest/gtest.h>

#include <vector>

#include "core/Config.h"
#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "games/domino/DominoBoard.h"
#include "games/domino/DominoCard.h"
#include "games/domino/DominoMission.h"
#include "games/domino/DominoPlayerPos.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RichText.h"
#include "table/GameCard.h"
#include "table/GamePlayer.h"
#include "tests/table/TableFixture.h"

namespace {

using platform::GameObject;
using platform::Vector3;

// The index is given apart from the halves and nothing here checks that they agree. The picture
// follows the index: index 7 shows domino_8.
st37_BONE Bone(int first, int second, int idx) {
  st37_BONE b;
  b.nFIRST = first;
  b.nSECOND = second;
  b.nIDX = idx;
  return b;
}

// Builds one own seat (index 0) and one other seat (index 1) beside a board, without the room
// server, so the tests call the seats' methods directly.
class DominoSeatTest : public tabletest::TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    {
      platform::BuildScope scope;
      GameObject::Create("Registry")->AddComponent<ResourceContainer>();
      auto* faces = GameObject::Create("Faces")->AddComponent<GameCardManager>();
      // The names start at 1, so bone index i shows picture i + 1 under the colour setting 0
      // chosen below. The 56 names are two runs of 28.
      for (int i = 1; i <= 56; ++i) faces->defaultCardImage.push_back("domino_" + std::to_string(i));
      faces->back = "domino_back";
      GameObject::Create("ResourcePool")->AddComponent<ResourcePool>()->prefabList = {
          {40, Domino_Card::MakeTemplate()}, {4, GamePlayer::MakeTemplate()}};
      board = Domino_Board::Build(nullptr);
      auto* canvas = GameObject::Create("Canvas");
      canvas->AddComponent<platform::Canvas>();
      own = Domino_PlayerPos::Build(nullptr, canvas, 0);
      other = Domino_PlayerPos::Build(nullptr, canvas, 1);
    }
    MakeSound();
    // The picture names the tests expect, such as domino_22 for index 21, hold for this colour, so
    // it is set here and not left to the stored configuration.
    Config::setInt(CONFIGIDX::BONE_COLOR, 0);
    Frames(1);
  }
  // On an empty seat cardList[i] is then bones[i]. The tests depend on that order when they check
  // slots, marks and pictures.
  void Deal(Domino_PlayerPos* seat, const std::vector<st37_BONE>& bones) {
    for (const st37_BONE& b : bones) seat->AddCard(DominoCardUtil::GetCard(&b));
  }
  // Filler for tests where only the count matters. The halves stay within 0 to 6 and the index
  // within 0 to 27: i = 8 gives 1|1 with index 8. Indices repeat from the 29th bone on.
  static std::vector<st37_BONE> Bones(int n) {
    std::vector<st37_BONE> out;
    for (int i = 0; i < n; ++i) out.push_back(Bone(i % 7, (i / 7) % 7, i % 28));
    return out;
  }

  Domino_Board* board = nullptr;
  Domino_PlayerPos* own = nullptr;
  Domino_PlayerPos* other = nullptr;
};

// The grid and the bone scale are asked for separately but must change at the same counts, or
// bones would overlap or leave gaps in their slots.
TEST_F(DominoSeatTest, HandGridsChangeAtEveryBoundaryOfTheBoneCount) {
  struct Case {
    bool ownSeat;
    int n;
    std::size_t slots;
    float step;    // between the first two slots of the first row
    float scale;   // the bones' scale at that count
  };
  // The own seat has one slot a bone up to 11, then jumps to 22, two rows of eleven. The other
  // seat jumps from 14 slots to 20 at the 15th bone and to 30 at the 21st. The counts on both
  // sides of a jump are listed so that a shifted limit shows.
  for (const Case& c : {Case{true, 8, 8, 1.03f, 0.85f}, Case{true, 9, 9, 0.938f, 0.75f},
                        Case{true, 10, 10, 0.833f, 0.7f}, Case{true, 11, 11, 0.755f, 0.65f},
                        Case{true, 12, 22, 0.75f, 0.5f}, Case{false, 14, 14, 0.3f, 0.27f},
                        Case{false, 15, 20, 0.215f, 0.2f}, Case{false, 20, 20, 0.215f, 0.2f},
                        Case{false, 21, 30, 0.215f, 0.2f}}) {
    Domino_PlayerPos* seat = c.ownSeat ? own : other;
    // The same seat goes from case to case, so a call has to replace the former grid. Appending
    // would give 8 + 9 = 17 slots in the second case.
    seat->PlayerBoneVecterSet(c.n, true);
    // An assertion that ends the test, since the next line reads slots 0 and 1.
    ASSERT_EQ(seat->m_v3PlayerBoneVector.size(), c.slots) << c.n;
    EXPECT_NEAR(seat->m_v3PlayerBoneVector[1].x - seat->m_v3PlayerBoneVector[0].x, c.step, 1e-4f) << c.n;
    EXPECT_FLOAT_EQ(Domino_CardManager::BoneSizeCheck(seat->index, c.n), c.scale) << c.n;
  }

  // The own single row is centred on its anchor.
  own->PlayerBoneVecterSet(8, true);
  // Eight slots 1.03 apart span 7.21, so the ends stand at -3.605 and 3.605 and add up to zero.
  EXPECT_NEAR(own->m_v3PlayerBoneVector[0].x + own->m_v3PlayerBoneVector[7].x, 0.0f, 1e-4f);
  // Twelve own bones: eleven above, one below, each row centred; the rows
  // stand half a step above and below the anchor.
  own->PlayerBoneVecterSet(12, true);
  EXPECT_NEAR(own->m_v3PlayerBoneVector[0].y, 0.5f, 1e-4f);
  EXPECT_NEAR(own->m_v3PlayerBoneVector[11].y, -0.5f, 1e-4f);
  // The lower row is centred for the one bone it holds, not for the eleven slots it has room for.
  // Centred for eleven, its first slot would stand at -3.75.
  EXPECT_NEAR(own->m_v3PlayerBoneVector[11].x, 0.0f, 1e-4f);
  EXPECT_NEAR(own->m_v3PlayerBoneVector[0].x + own->m_v3PlayerBoneVector[10].x, 0.0f, 1e-4f);
  // Another seat's grid fills left to right from the anchor, then the next row down.
  other->PlayerBoneVecterSet(14, true);
  // Seven slots make a row at this count, so slot 7 stands under slot 0.
  EXPECT_NEAR(other->m_v3PlayerBoneVector[7].x, other->m_v3PlayerBoneVector[0].x, 1e-4f);
  EXPECT_NEAR(other->m_v3PlayerBoneVector[0].y - other->m_v3PlayerBoneVector[7].y, 0.55f, 1e-4f);
}

TEST_F(DominoSeatTest, RearrangingMovesEveryBoneToItsSlotAtTheHandsScale) {
  Deal(own, Bones(9));
  platform::Coroutine run = own->StartCoroutine(own->RearrangeBonesRoutine(TimeContainer::Stack("RE", 0.2f, 18)));
  // The limit of 100 frames keeps a routine that never ends from hanging the test; the position
  // checks then fail instead.
  FramesUntil([&] { return !run.running(); }, 100);
  Frames(2);
  for (std::size_t i = 0; i < own->cardList.size(); ++i) {
    const Domino_Card* c = own->cardList[i].get();
    EXPECT_NEAR(c->transform()->localPosition().x, own->m_v3PlayerBoneVector[i].x, 1e-4f) << i;
    // 0.75 is the scale for nine own bones, the same value the grid test expects from
    // BoneSizeCheck.
    EXPECT_NEAR(c->transform()->localScale().x, 0.75f, 1e-4f) << i;
    EXPECT_EQ(c->spr->sortingOrder, 50);
  }
}

TEST_F(DominoSeatTest, PlayableMarksFollowTheOpenEnds) {
  Deal(own, {Bone(1, 2, 7), Bone(3, 3, 21), Bone(5, 6, 26)});
  // Reads the marks in hand order, after 30 frames, so that the settled state is compared and not
  // the state in the frame of the call.
  auto marked = [&] {
    Frames(30);
    std::vector<bool> m;
    for (const auto& c : own->cardList) m.push_back(c->sprRegisterable->gameObject()->activeSelf());
    return m;
  };
  own->MarkMyRegisterableBones(0);
  EXPECT_EQ(marked(), (std::vector<bool>{true, true, true})) << "an empty board marks every bone";
  own->UnmarkMyRegisterableBones();
  EXPECT_EQ(marked(), (std::vector<bool>{false, false, false}));

  // A chain with two open ends: the first half of the double 3-3 and the
  // second half of 4-6.
  for (const st37_BONE& b : {Bone(3, 3, 21), Bone(4, 6, 25)}) board->cardList.emplace_back(DominoCardUtil::GetCard(&b));
  // Place 1 is open on the first half of bone 21, a 3, and place 2 on the second half of bone 25,
  // a 6. The 4 is not open.
  board->regPlaceList = {[] { st37_REGPLACE p; p.nREGPLACE_NO = 1; p.nBONEIDX = 21; p.nBONESEQ = 1; return p; }(),
                         [] { st37_REGPLACE p; p.nREGPLACE_NO = 2; p.nBONEIDX = 25; p.nBONESEQ = 2; return p; }()};
  own->MarkMyRegisterableBones(2);
  // 1-2 has neither a 3 nor a 6 and stays unmarked; 3-3 fits the 3 and 5-6 fits the 6.
  EXPECT_EQ(marked(), (std::vector<bool>{false, true, true}));
}

// The two bones hold 1 + 2 + 3 + 3 = 9 pips. The second part opens a lone double blank, whose sum
// of 0 has to be scored as 1.
TEST_F(DominoSeatTest, OpeningTheHandCountsItsPipsUpAndALoneBlankCountsOne) {
  Deal(own, {Bone(1, 2, 7), Bone(3, 3, 21)});
  st37_OPENDATA data;
  data.lBONES = {Bone(1, 2, 7), Bone(3, 3, 21)};
  platform::Coroutine run = own->StartCoroutine(
      own->BoneOpenRoutine(data, TimeContainer::Stack("OPEN", 0.5f, 2), TimeContainer::Stack("DELAY", 0.5f, 2)));
  // One frame is enough for the first bone to show its face, while the second still waits for its
  // turn with its back up.
  Frames(1);
  EXPECT_EQ(own->cardList[1]->spr->sprite, "domino_back") << "the own hand turns face down first";
  EXPECT_EQ(own->cardList[0]->spr->sprite, "domino_8");
  std::vector<std::string> shown;
  FramesUntil([&] {
    // Stores a text only when it differs from the last one, so the list's length is the number of
    // steps seen. One jump a bone would give about three texts: the start, x3 and x9.
    if (shown.empty() || shown.back() != own->scoreText->text) shown.push_back(own->scoreText->text);
    return !run.running();
  }, 200);
  Frames(40);
  EXPECT_EQ(own->score, 9);
  EXPECT_EQ(own->scoreText->text, "x9");
  EXPECT_GT(shown.size(), 4u) << "the count rises step by step";
  EXPECT_EQ(own->cardList[1]->spr->sprite, "domino_22");

  Deal(other, {Bone(0, 0, 0)});
  st37_OPENDATA blank;
  blank.lBONES = {Bone(0, 0, 0)};
  run = other->StartCoroutine(
      other->BoneOpenRoutine(blank, TimeContainer::Stack("OPEN", 0.1f, 1), TimeContainer::Stack("DELAY", 0.1f, 1)));
  FramesUntil([&] { return !run.running(); }, 100);
  EXPECT_EQ(other->score, 1);
  EXPECT_EQ(other->scoreText->text, "x1");
}

TEST_F(DominoSeatTest, ThePassSignSpeaksTheLanguageAndLeavesOnlyWhenShown) {
  auto spine = [](Domino_PlayerPos* seat) { return seat->m_SpinePass.get(); };
  // Leaving a sign that is not shown does nothing.
  platform::Coroutine off = own->StartCoroutine(own->TurnPassOffRoutine());
  EXPECT_FALSE(off.running());
  EXPECT_FALSE(spine(own)->gameObject()->activeSelf());

  struct Case {
    int language;
    const char* on;
  };
  for (const Case& c : {Case{0, "eng"}, Case{1, "indo"}}) {
    Config::setInt(CONFIGIDX::LANGUAGE, c.language);
    own->StartCoroutine(own->TurnPassOnRoutine());
    Frames(1);
    EXPECT_TRUE(spine(own)->gameObject()->activeSelf()) << c.on;
    auto entry = spine(own)->AnimationState().GetCurrent(0);
    ASSERT_TRUE(entry) << c.on;
    EXPECT_EQ(entry->animationName(), c.on);
    // Hidden by hand so that the second language has to show the sign again itself.
    spine(own)->gameObject()->SetActive(false);
  }
  Config::setInt(CONFIGIDX::LANGUAGE, 0);
  EXPECT_GE(Plays("M_Pass"), 2);
}

TEST_F(DominoSeatTest, ALoserPhotoDimsAndComesBackWhite) {
  GamePlayerInitData data;
  data.nick = "ann";
  data.serial = 1;
  // The room index 1 ties this view to the seat with index 1; the own seat stays without a player,
  // which the test needs further down.
  data.roomIdx = 1;
  GamePlayer* view = ResourcePool::Pop<GamePlayer>(data);
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->userPhoto.get());
  Frames(1);
  other->PlayLoseEff();
  Frames(30);
  EXPECT_EQ(view->userPhoto->color, other->loseUserPhotoColor);
  own->PlayLoseEff();  // no player at the own position: nothing to dim
  other->StopLoseEff();
  // No frame passes after StopLoseEff, so the colour must be back at once and not by a fade.
  EXPECT_EQ(view->userPhoto->color, platform::Color::white());
}

// A result of zero takes the winner's font; only a negative one takes the loser's.
TEST_F(DominoSeatTest, MoneyFontsByTheSignAndTheWinEffectFadesAway) {
  struct Case {
    std::int64_t money;
    const char* font;
  };
  for (const Case& c : {Case{-1500, "LoseMoney"}, Case{0, "WinMoney"}, Case{2500, "WinMoney"}}) {
    own->SetResultMoney(c.money, TimeContainer(0.1f));
    EXPECT_EQ(own->moneyText->font, c.font) << c.money;
    EXPECT_TRUE(own->moneyText->gameObject()->activeSelf());
  }
  own->PlayWinEff();
  EXPECT_TRUE(own->winSpine->gameObject()->activeSelf());
  own->StopWinEff();
  Frames(30);
  EXPECT_FALSE(own->winSpine->gameObject()->activeSelf());
  // The fade ends by hiding the object with its alpha back at 1, so the next win effect does not
  // start invisible.
  EXPECT_EQ(own->winSpine->color.a, 1.0f);

  own->PadWarningEff();
  // The alpha is one static value for all seats; a pad that is on takes it over in the following
  // frame.
  Domino_PlayerPos::padWarningAlpha = 0.25f;
  Frames(1);
  EXPECT_FLOAT_EQ(own->padWarning->color.a, 0.25f);
  own->Clear();
  EXPECT_FALSE(own->padWarning->gameObject()->activeSelf());
  EXPECT_FALSE(own->moneyText->gameObject()->activeSelf());
  // The last case above set 2500, so zero here shows that Clear resets the amount as well as the
  // views.
  EXPECT_EQ(own->resultMoney, 0);
}

}  // namespace
