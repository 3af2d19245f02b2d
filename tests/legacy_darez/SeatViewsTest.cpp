// The legacy table's seat views, through the controller as the scene loop
// drives them, and the table cover's fades that gate the arranging controls.

#include <gtest/gtest.h>

#include "comm/web/ImageCaches.h"
#include "comm/web/cWWWManager.h"
#include "core/Config.h"
#include "core/DBManager.h"
#include "core/TimeContainer.h"
#include "platform/engine/Platform.h"
#include "platform/services/Device.h"
#include "shell/scene/ShellLinks.h"
#include "shell/scene/cSceneManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "tests/support/TestState.h"
#include "tests/legacy_darez/TableViewFixture.h"

using platform::Vector3;

namespace legacy_test {
namespace {

// Drives the table view by calling the controller `main`, lets simulated frames run, then reads
// the state back from the seat widgets. Seat 0 is the player's own seat and behaves differently
// from seats 1 to 3 in several places, so many tests use both kinds. Animations advance only as
// frames are stepped, which lets timings be checked as frame counts at 60 per second. The cover
// tests use the base fixture directly, because the SetUp here runs past the opening fade. The last
// two tests stand apart from the fixture and clean up the global state they touch.
class SeatViewsTest : public TableViewTest {
 public:
  void SetUp() override {
    TableViewTest::SetUp();
    // 30 frames are 0.5 s, a little longer than the 25 frames after which the cover test finds the
    // blocker and screen switched off.
    Frames(30);  // the cover has faded away
  }
  void TearDown() override {
    // The platform and the settings are global and the login icon test changes both, so they are
    // put back here even when a test ends early on a failed ASSERT.
    platform::Application::SetPlatform(platform::RuntimePlatform::LinuxPlayer);
    Config::ResetForTests();
    TableViewTest::TearDown();
  }
  static PlayerInfo* Seat(int s) { return PlayerInfo::OfSeat(s); }
  // The shown score cells as glyph names at their x, left to right.
  static std::vector<std::pair<float, std::string>> Label(int s) {
    std::vector<std::pair<float, std::string>> out;
    // Takes the resting x, not the current position, so a hop in progress cannot change the
    // result. Cells that are switched off are left out, which makes the size of the list the
    // number of characters shown.
    for (auto& c : Seat(s)->cScore)
      if (c->mSprite->enabled()) out.emplace_back(c->orgPosX, c->mSprite->spriteName);
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_F(SeatViewsTest, ScoreLabelsOnTheOwnSeatAndAnother) {
  // One sign, seven digits, two commas and the gold mark make 11 cells. In the expected head NG11
  // is the plus, NG10 the comma and NG1 to NG3 the digits. The spacing depends on the neighbours:
  // 30 between digits, 24 from a digit to a comma and 19 from a comma to a digit.
  main->SetAniWinLoseScore(2, true, 1234567);
  auto side = Label(2);
  ASSERT_EQ(side.size(), 11u);  // +1,234,567G
  const std::vector<std::pair<float, std::string>> head = {
      {-445, "NG11"}, {-415, "NG1"}, {-391, "NG10"}, {-372, "NG2"}, {-342, "NG3"}};
  EXPECT_EQ(std::vector(side.begin(), side.begin() + 5), head);
  EXPECT_EQ(side.back().second, "i_gold");
  EXPECT_EQ(Seat(2)->cScore[0]->transform()->localPosition().y, -98);

  main->SetAniWinLoseScore(0, true, 1234567);
  auto own = Label(0);
  ASSERT_EQ(own.size(), 11u);
  // The own label is pinned at its right end: the gold mark stands at 450 and the last digit at
  // 420. The other seat's label was checked from its left end instead, starting at -445.
  EXPECT_EQ(own.back(), (std::pair<float, std::string>{450, "i_gold"}));
  EXPECT_EQ(own[own.size() - 2], (std::pair<float, std::string>{420, "NG7"}));
  EXPECT_EQ(own.front().second, "NG11");

  // The characters hop one after the other from the left: the sign first,
  // after 1.2 s on another seat and 1.3 s on the own seat.
  auto firstUp = [](PlayerInfo* seat, int cell) {
    // Gives the number of frames stepped until the cell rises above its resting height, giving up
    // after 200. Each call goes on from where the previous one stopped, so calls in a row measure
    // gaps and not times since the start.
    const float y = seat->cScore[cell]->orgPosY;
    return FramesUntil([&] { return seat->cScore[cell]->transform()->localPosition().y > y; }, 200);
  };
  main->SetAniWinLoseScore(2, true, 1234567);
  const int sideSign = firstUp(Seat(2), 0);
  EXPECT_NEAR(sideSign / 60.0, 1.2, 0.05);
  // Counted from the moment the sign lifted, so this is the 0.1 s gap between neighbouring
  // characters and not the delay from the start.
  const int sideNext = firstUp(Seat(2), 1);
  EXPECT_NEAR(sideNext / 60.0, 0.1, 0.05);
  main->SetAniWinLoseScore(0, true, 1234567);
  // The own label fills the last of its 15 cells, so 11 characters take cells 4 to 14 and the sign
  // is in cell 4. On another seat the sign is in cell 0.
  EXPECT_NEAR(firstUp(Seat(0), 15 - 11) / 60.0, 1.3, 0.05);

  // Edge texts.
  struct Case {
    int64_t score;
    size_t shown;
    const char* last;
  };
  // The 19 characters of -1,234,567,890,123G are cut after the comma at 15.
  for (const Case& c : {Case{0, 3, "i_gold"}, Case{-1234567890123LL, 15, "NG10"}, Case{-5, 3, "i_gold"}}) {
    main->SetAniWinLoseScore(1, true, c.score);
    auto cells = Label(1);
    ASSERT_EQ(cells.size(), c.shown) << c.score;
    EXPECT_EQ(cells.back().second, c.last) << c.score;
  }
  // Reads the label left by the last case of the loop, -5, so reordering the cases would change
  // what is checked here.
  EXPECT_EQ(Label(1).front().second, "NB12");  // the minus sign
  EXPECT_EQ(PlayerInfo::ScoreText(0), "+0G");
  EXPECT_EQ(PlayerInfo::ScoreText(-1234567), "-1,234,567G");
  // INT64_MIN has no positive counterpart in int64_t, so this value is an edge case of its own:
  // its text is the sign alone, without digits or gold mark.
  EXPECT_EQ(PlayerInfo::ScoreText(INT64_MIN), "-");
  main->SetAniWinLoseScore(1, false, 0);
  EXPECT_TRUE(Label(1).empty());
}

TEST_F(SeatViewsTest, WaitingPulsesAndHoldsThenDisconnectEmptiesTheSeat) {
  main->SetPlayerID(1, "ann", 0);
  main->ShowWaiting(1, true);
  auto* mark = Seat(1)->mWaiting.get();
  EXPECT_TRUE(mark->enabled());
  EXPECT_EQ(mark->spriteName, "waiting_en");
  EXPECT_EQ(mark->transform()->localPosition(), Vector3(-246, 220, 0));
  float low = 1;
  int frames = 0;
  // Runs until the alpha has been near 0 and is back at full. Each frame of 0.021 s gives one step
  // of the pulse, so 24 steps down and 24 up end the loop at about 48 frames. The bound of 200
  // stops it if the pulse never turns.
  for (; frames < 200 && !(low < 0.05f && mark->color.a >= 1); ++frames) {
    Frames(1, 0.021);
    low = std::min(low, mark->color.a);
  }
  EXPECT_LT(low, 0.05f);
  EXPECT_GT(low, -0.05f);
  EXPECT_NEAR(frames, 48, 2) << "24 steps down, 24 up";
  // Full alpha is then held for 2 s.
  Frames(90, 0.021);
  // 90 frames of 0.021 s are 1.89 s, still inside the 2 s hold. The next 15 bring it to about 2.2
  // s, when the alpha must be falling again.
  EXPECT_EQ(mark->color.a, 1);
  Frames(15, 0.021);
  EXPECT_LT(mark->color.a, 1);
  // Called while the alpha is already below 1, so the check that follows can tell a restart from a
  // pulse that simply runs on.
  main->ShowWaiting(1, true);
  EXPECT_EQ(mark->color.a, 1) << "restarted";
  main->ShowWaiting(1, false);
  EXPECT_FALSE(mark->enabled());

  // The waiting mark and the disconnect notice share one widget: the notice changes its sprite and
  // moves it. The seat also loses its name and avatar and no longer counts as in the game, while
  // the auto-play mark comes on.
  main->ShowDisconnect(1, true);
  EXPECT_EQ(mark->spriteName, "K_DISCONNECT");
  EXPECT_EQ(mark->transform()->localPosition(), Vector3(-396, 220, 0));
  EXPECT_EQ(Seat(1)->mAvata->spriteName, "CT4");
  EXPECT_TRUE(Seat(1)->mID->text.empty());
  EXPECT_FALSE(main->CheckPlayerIsInGame(1));
  EXPECT_TRUE(Seat(1)->mAuto->enabled());
  EXPECT_NE(Seat(1)->activeMode & PlayerInfo::actionWaiting, 0u);
  main->ShowDisconnect(1, false);
  EXPECT_FALSE(Seat(1)->mAuto->enabled());
  main->EnableAuto(2, true);
  EXPECT_EQ(Seat(2)->autoClip, "Auto");
  main->EnableAuto(2, false);
  EXPECT_FALSE(Seat(2)->mAuto->enabled());
  // The own seat has no mAuto widget, so switching auto-play or the disconnect notice on for seat
  // 0 has to work with a null pointer there.
  main->EnableAuto(0, true);
  EXPECT_FALSE(mark->enabled());
  main->ShowDisconnect(0, true);
  EXPECT_EQ(Seat(0)->mAuto.get(), nullptr) << "no auto-play mark on the own seat";
  main->ShowDisconnect(3, true);
  EXPECT_EQ(Seat(3)->mWaiting->transform()->localPosition(), Vector3(-396, -152, -1));
}

TEST_F(SeatViewsTest, StepBoxesFrameTheLineBeingCompared) {
  struct Case {
    int seat, step;
    Vector3 at;
    const char* sprite;
    int w, h;
  };
  // Steps 0 to 2 are the three card lines. On the own seat the box climbs 88 per step (-159, -71,
  // 17) and is narrower for the third line, 274 instead of 392. Other seats use smaller boxes, 175
  // by 44 for the first two lines and 130 by 44 for the third.
  const Case cases[] = {
      {0, 0, {140, -159, -1}, "CA0", 392, 100}, {0, 1, {140, -71, -1}, "CA0", 392, 100},
      {0, 2, {80, 17, -1}, "CA1", 274, 100},    {1, 2, {-258, 230, -1}, "CA3", 130, 44},
      {2, 1, {-235, 31, -1}, "CA2", 175, 44},   {3, 0, {-235, -168, -1}, "CA2", 175, 44},
  };
  for (const Case& c : cases) {
    main->SetPlayerStepBox(c.seat, true, c.step);
    auto* box = Seat(c.seat)->mStepBox.get();
    EXPECT_TRUE(box->enabled());
    EXPECT_EQ(box->transform()->localPosition(), c.at) << c.seat << " " << c.step;
    EXPECT_EQ(box->spriteName, c.sprite);
    EXPECT_EQ(box->width, c.w);
    EXPECT_EQ(box->height, c.h);
    main->SetPlayerStepBox(c.seat, false, c.step);
    EXPECT_FALSE(box->enabled());
  }
  // Step 3 is past the last line, so the box stays hidden although it is asked to show.
  main->SetPlayerStepBox(1, true, 3);
  EXPECT_FALSE(Seat(1)->mStepBox->enabled());
}

TEST_F(SeatViewsTest, ResultMarksBlinkOrStandAndAWinMakesTheTitleHop) {
  for (int s : {0, 2}) {
    SCOPED_TRACE(s);
    PlayerInfo* seat = Seat(s);
    // Either an inactive object or a disabled widget hides a mark, so both are needed for it to
    // count as shown.
    auto shown = [&](platform::WidgetSprite* w) { return w->gameObject()->activeSelf() && w->enabled(); };
    // The last argument picks the mark: 0 tie, 1 win, 2 lose. Choosing one hides the one shown
    // before, and a value outside these, such as 7 further down, leaves the win mark hidden too.
    main->SetAniTieWinLose(s, true, 0);
    EXPECT_TRUE(shown(seat->mTie.get()));
    Frames(25);  // 0.42 s: hidden
    EXPECT_FALSE(shown(seat->mTie.get()));
    // 49 frames since the start, about 0.82 s, by which time the blink has brought the mark back.
    Frames(24);
    EXPECT_TRUE(shown(seat->mTie.get()));
    main->SetAniTieWinLose(s, true, 2);
    EXPECT_FALSE(shown(seat->mTie.get()));
    EXPECT_TRUE(shown(seat->mLose.get()));
    Frames(25);
    EXPECT_FALSE(shown(seat->mLose.get()));

    main->SetPlayerJokbo(s, true, 3);
    EXPECT_EQ(seat->mJokbo->spriteName, "JB3");
    // The count is taken after the title is set and just before the win, so the difference of 2
    // comes from the win alone.
    const int before = AniTickMgr::Instance->Count();
    main->SetAniTieWinLose(s, true, 1);
    EXPECT_EQ(AniTickMgr::Instance->Count(), before + 2) << "the title's pop and hop";
    // 100 frames are about 1.67 s, several times the blink interval seen above for the tie and
    // lose marks.
    Frames(100);
    EXPECT_TRUE(shown(seat->mWin.get()));
    EXPECT_FALSE(shown(seat->mLose.get()));
    main->SetAniTieWinLose(s, true, 7);
    EXPECT_FALSE(shown(seat->mWin.get()));

    // A foul hides the rank title.
    main->SetRuleOut(s, true);
    main->SetPlayerJokbo(s, true, 3);
    EXPECT_FALSE(seat->mJokbo->enabled());
    // The foul has to be lifted before the next rank is set, since titles stay hidden while it is
    // on.
    main->SetRuleOut(s, false);
  }
  // 12 is outside the own seat's range, so the title keeps JB3 from the loop above. Other seats
  // accept 12 and show JB12.
  main->SetPlayerJokbo(0, true, 12);
  EXPECT_EQ(Seat(0)->mJokbo->spriteName, "JB3") << "the own title names only 0 to 9";
  main->SetPlayerJokbo(1, true, 12);
  EXPECT_EQ(Seat(1)->mJokbo->spriteName, "JB12");
  EXPECT_EQ(Seat(1)->mJokbo->width, 180);
}

TEST_F(SeatViewsTest, SpriteNamesFollowTheLanguage) {
  struct Case {
    LANGUAGE language;
    const char* suffix;
  };
  for (const Case& c : {Case{LANGUAGE::INDONESIA, ""}, Case{LANGUAGE::ENGLISH, "_en"}}) {
    gPTBuffer::curLanguage = c.language;
    const std::string sfx = c.suffix;
    // The language must be set first, because the widgets take their language-dependent names when
    // the contents are reset. TIE has no suffix in either language.
    main->ResetContents();
    for (int s : {0, 3}) {
      PlayerInfo* seat = Seat(s);
      EXPECT_EQ(seat->mSetOK->spriteName, "Tsetok" + sfx);
      EXPECT_EQ(seat->mWin->spriteName, "WIN" + sfx);
      EXPECT_EQ(seat->mLose->spriteName, "LOSE" + sfx);
      EXPECT_EQ(seat->mTie->spriteName, "TIE");
      EXPECT_EQ(seat->mRuleOut->spriteName, "T_ruleout" + sfx);
      main->ShowWaiting(s, true);
      EXPECT_EQ(seat->mWaiting->spriteName, "waiting" + sfx);
      main->SetAniAllKill(s, true);
      EXPECT_EQ(seat->mAllKillAni->spriteName, std::string(s == 0 ? "All_kill1" : "All_kill2") + sfx);
    }
    main->ShowTurnLevel(true, 2);
    EXPECT_EQ(main->mSprTurnLevel->spriteName, "Turn2" + sfx);
    EXPECT_EQ(main->turnLevelClip, "TurnSet");
    main->ShowTurnLevel(true, 4);
    // The final turn may play either of two clips, so both are accepted.
    EXPECT_TRUE(main->turnLevelClip == "TurnFinal" || main->turnLevelClip == "TurnFinal2");
    main->ShowTurnLevel(false, 0);
    EXPECT_FALSE(main->mSprTurnLevel->enabled());

    Seat(2)->EnableSPJokbo(true, 5);
    EXPECT_EQ(Seat(2)->mJokbo->spriteName, c.language == LANGUAGE::ENGLISH ? "F_Jackpot" : "F_JSP4");
    // The marker text shows whether a name is written at all. Rank 2 leaves it alone in Indonesian
    // but starts the common TEJokbo frames in English, while rank 13 has frames of its own in
    // Indonesian.
    Seat(2)->mTEJokboAni->spriteName = "before";
    Seat(2)->EnableAniEJokbo(true, 2);
    EXPECT_EQ(Seat(2)->mTEJokboAni->spriteName, c.language == LANGUAGE::ENGLISH ? "TEJokbo0" : "before");
    Seat(2)->EnableAniEJokbo(true, 13);
    EXPECT_EQ(Seat(2)->mTEJokboAni->spriteName, c.language == LANGUAGE::ENGLISH ? "TEJokbo0" : "TEJokbo_13_0");
  }
  // The own frames run through five names, one each 0.1 s, above the own
  // cards' top line.
  Seat(0)->EnableAniEJokbo(true, 13);
  EXPECT_EQ(Seat(0)->mTEJokboAni->transform()->localPosition(), Vector3(4, 187, 0));
  // 7 frames are about 0.12 s, just past the first change at 0.1 s, so the second name is due. The
  // language is still English from the last pass of the loop.
  Frames(7);
  EXPECT_EQ(Seat(0)->mTEJokboAni->spriteName, "TEJokbo1");
}

TEST_F(SeatViewsTest, TheControllerFillsAndClearsSeats) {
  main->SetHostMark(2);
  for (int s = 0; s < 4; ++s) EXPECT_EQ(Seat(s)->usHOST->enabled(), s == 2) << s;
  // Seats run from 0 to 3, so 4 is ignored and the mark stays on seat 2 instead of being cleared.
  main->SetHostMark(4);
  EXPECT_TRUE(Seat(2)->usHOST->enabled());

  main->SetPlayerExitReserveMark(1, true);
  EXPECT_TRUE(main->isPlayerExitReserveMark(1));
  EXPECT_FALSE(main->isPlayerExitReserveMark(-1));
  // Avatar 24 leaves the exit mark on the seat. Avatar 23 is the empty seat: it shows CT4 and
  // takes the mark away.
  main->SetPlayerAvata(1, 24);
  EXPECT_TRUE(main->isPlayerExitReserveMark(1));
  main->SetPlayerAvata(1, 23);
  EXPECT_EQ(Seat(1)->mAvata->spriteName, "CT4");
  EXPECT_TRUE(Seat(1)->mAvata->enabled());
  EXPECT_FALSE(main->isPlayerExitReserveMark(1));

  main->SetPlayerLevel(0, "", 40);
  EXPECT_EQ(Seat(0)->mLevel->text, "");
  EXPECT_FALSE(Seat(0)->ussLevelExp->enabled());
  // The level arrives as text, is shown with a prefix and is also saved as a number. An empty
  // text, as just above, clears the label and hides the experience bar.
  main->SetPlayerLevel(0, "12", 55);
  EXPECT_EQ(Seat(0)->mLevel->text, "Level 12");
  EXPECT_EQ(Seat(0)->ussLevelExp->width, 65);
  EXPECT_EQ(main->savePlayerLevel[0], 12);
  main->SetPlayerLevel(4, "9", 1);

  main->SetPlayerMoney(1, "x", 1234567);
  EXPECT_EQ(Seat(1)->mMoney->text, "1,234,567");
  EXPECT_TRUE(Seat(1)->goldMark->enabled());
  // An empty text clears the seat whatever the amount is: the saved money becomes 0, not 5. A
  // non-empty text only switches the label on; the digits come from the amount.
  main->SetPlayerMoney(1, "", 5);
  EXPECT_EQ(Seat(1)->mMoney->text, "");
  EXPECT_FALSE(Seat(1)->goldMark->enabled());
  EXPECT_EQ(main->savePlayerMoney[1], 0);
  main->SetPlayerMoney(0, "x", 99);
  main->SetPlayerMoney(0, "", 5);
  EXPECT_EQ(Seat(0)->mMoney->text, "99") << "the own label keeps its text";

  // A seat number out of range counts as in the game, while a real seat without a player does not.
  EXPECT_TRUE(main->CheckPlayerIsInGame(7));
  EXPECT_FALSE(main->CheckPlayerIsInGame(3));
  // A nick from another player is printed as it is, colour codes included.
  main->SetPlayerID(3, "[ff0000]bob", 0);
  EXPECT_TRUE(main->CheckPlayerIsInGame(3));
  EXPECT_EQ(Seat(3)->mID->printedText(), "[ff0000]bob");
  main->SetPlayerInviteButton(0, true);
  main->SetPlayerInviteButton(2, true);
  EXPECT_TRUE(Seat(2)->mInvite->activeSelf());
  main->SetPlayerInviteButtonInteractable(2, false);
  EXPECT_FALSE(Seat(2)->mInviteCollider->enabled());

  // Resetting the contents drops the saved values of a round but keeps who sits where, so names
  // need not be sent again.
  main->ResetContents();
  EXPECT_EQ(main->savePlayerLevel[0], 0);
  EXPECT_EQ(Seat(3)->mID->text, "[ff0000]bob") << "the seat's player stays";
}

TEST_F(SeatViewsTest, TheLoginIconShowsOnTheOwnSeatOnly) {
  using platform::RuntimePlatform;
  struct Case {
    RuntimePlatform platform;
    int facebook;
    const char* icon;  // "" hidden
  };
  const Case cases[] = {{RuntimePlatform::Android, 1, "i_phone"},
                        {RuntimePlatform::IPhonePlayer, 0, "i_phone"},
                        {RuntimePlatform::IPhonePlayer, 1, "i_facebook"},
                        {RuntimePlatform::WindowsPlayer, 1, "i_facebook"},
                        {RuntimePlatform::WindowsPlayer, 0, ""}};
  Config::ResetForTests();
  // The settings go to a temporary folder, so that setInt works on a store made for this test.
  testsupport::ConfigureSettingsIn(testsupport::MakeTempFolder("legacy-login-icon"));
  for (const Case& c : cases) {
    // Platform and setting are in place before SetPlayerID, the call that brings the icon up to
    // date. The setting 0 gives a phone icon on the iPhone and hides the icon on Windows.
    platform::Application::SetPlatform(c.platform);
    Config::setInt(CONFIGIDX::FACEBOOKLOGIN_BEFORE, c.facebook);
    main->SetPlayerID(0, "me", 0);
    main->SetPlayerID(1, "ann", 0);
    EXPECT_EQ(Seat(0)->usIN_ICON->enabled(), *c.icon != 0) << c.icon;
    if (*c.icon) {
      EXPECT_EQ(Seat(0)->usIN_ICON->spriteName, c.icon);
    }
    EXPECT_FALSE(Seat(1)->usIN_ICON->enabled());
  }
}

TEST_F(SeatViewsTest, ASeatWithoutAPhotoShowsTheNicksDefaultPicture) {
  auto* db = platform::GameObject::Create("DB")->AddComponent<DBManager>();
  db->maleSprites = {"M_01", "M_02"};
  db->femaleSprites = {"W_01", "W_02"};
  struct Case {
    int seat;
    bool direct;
    int sex;
    bool female;
  };
  // One sex encoding on every seat: 0 male, anything else female.
  const Case cases[] = {{0, true, 0, false}, {0, false, 1, true}, {1, false, 1, true},
                        {2, false, 0, false}, {3, true, 2, true},  {1, true, 0, false}};
  for (const Case& c : cases) {
    main->SetPlayerID(c.seat, "nick" + std::to_string(c.seat), 0);
    if (c.direct) main->SetDirectAvatar(c.seat, "", false, c.sex);
    else main->SetPhotoAvatar(c.seat, "", true, c.sex);
    auto* under = Seat(c.seat)->mAvataDefault.get();
    EXPECT_TRUE(Seat(c.seat)->mAvataTex->enabled());
    EXPECT_TRUE(under->enabled()) << c.seat;
    // The expected name comes from the same lookup, with the same sex and nick, so the test holds
    // whichever of the two pictures a nick maps to. A sex of 2 must give the female list, just as
    // 1 does.
    EXPECT_EQ(under->spriteName, db->GetDefaultSprite(c.female ? 1 : 0, "nick" + std::to_string(c.seat)))
        << c.seat << " " << c.sex;
  }
  main->SetPhotoAvatar(9, "", true, 0);  // another seat number changes nothing
}

// A seated player shows the photo or the default picture, not the empty-seat
// picture drawn above them; an empty seat shows "CT4" alone.
TEST_F(SeatViewsTest, SeatedPlayersHideTheEmptySeatPicture) {
  auto* db = platform::GameObject::Create("DB")->AddComponent<DBManager>();
  // With one name in each list the picture depends on the sex alone, so the names can be written
  // out below.
  db->maleSprites = {"M_01"};
  db->femaleSprites = {"W_01"};
  for (int s = 0; s < 4; ++s) {
    SCOPED_TRACE(s);
    PlayerInfo* seat = Seat(s);
    EXPECT_TRUE(seat->mAvata->enabled());
    EXPECT_EQ(seat->mAvata->spriteName, "CT4");
    main->SetPlayerID(s, "nick", 0);
    if (s == 0) main->SetDirectAvatar(s, "", false, 0);
    else main->SetPhotoAvatar(s, "", true, 1);
    EXPECT_FALSE(seat->mAvata->enabled());
    EXPECT_TRUE(seat->mAvataTex->enabled());
    EXPECT_TRUE(seat->mAvataDefault->enabled());
    EXPECT_EQ(seat->mAvataDefault->spriteName, s == 0 ? "M_01" : "W_01");

    // Emptying a seat takes both calls: 23 selects the empty-seat picture and the empty nick
    // removes the player.
    main->SetPlayerAvata(s, 23);
    main->SetPlayerID(s, "", 0);
    EXPECT_TRUE(seat->mAvata->enabled());
    EXPECT_EQ(seat->mAvata->spriteName, "CT4");
    EXPECT_FALSE(seat->mAvataTex->enabled());
    EXPECT_FALSE(seat->mAvataDefault->enabled());
  }
}

// A photo answered after its seat was emptied or its player's connection
// lost leaves the empty-seat picture alone; a seated player's photo shows.
TEST_F(SeatViewsTest, ALatePhotoAnswerLeavesAnEmptiedSeatEmpty) {
  cWWWManager::ResetForTests();
  auto list = cWWWManager::LoadUrlList(std::string(CASINO_SOURCE_DIR) + "/data/weburl.json");
  ASSERT_TRUE(list);
  TavriImageCache* photos = nullptr;
  {
    platform::BuildScope scope;
    auto* web = platform::GameObject::Create("web")->AddComponent<cWWWManager>();
    web->_urlListDomain = *list;
    web->InitializeURL("http://127.0.0.1:9/", "http://127.0.0.1:9/p");
    photos = platform::GameObject::Create("photos")->AddComponent<TavriImageCache>();
    auto* db = platform::GameObject::Create("DB")->AddComponent<DBManager>();
    db->maleSprites = {"M_01"};
    db->femaleSprites = {"W_01"};
  }
  photos->maxProccessingCount = 0;  // orders wait in the queue until completed here
  enum class Then { Stays, Leaves, ConnectionLost };
  struct Case {
    const char* what;
    Then then;
    bool arrives;
  };
  const Case cases[] = {
      {"seated, the photo arrives", Then::Stays, true},
      {"left, then the photo arrives", Then::Leaves, true},
      {"left, then the photo fails", Then::Leaves, false},
      {"connection lost, then the photo arrives", Then::ConnectionLost, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerInfo* seat = Seat(1);
    main->SetPlayerID(1, "ann", 0);
    main->SetPhotoAvatar(1, "ann.png", true, 1);
    ASSERT_FALSE(photos->m_orderQueue.empty());
    // The newest order is kept here and finished by hand later, which puts the answer after the
    // seat has changed. Clearing the queue makes the ASSERT above prove, in the next case, that a
    // new order was placed.
    auto order = photos->m_orderQueue.back();
    photos->m_orderQueue.clear();
    if (c.then == Then::Leaves) {
      // As the scene loop empties a seat.
      main->SetPlayerAvata(1, 23);
      main->SetPlayerID(1, "", 0);
      main->SetPlayerLevel(1, "", 0);
      main->SetPlayerMoney(1, "", 0);
    } else if (c.then == Then::ConnectionLost) {
      main->ShowDisconnect(1, true);
    }
    auto photo = std::make_shared<platform::Texture>(2, 2);
    if (c.arrives) order->Complete(photo);
    else order->Fail();
    if (c.then == Then::Stays) {
      EXPECT_FALSE(seat->mAvata->enabled());
      EXPECT_TRUE(seat->mAvataTex->enabled());
      // Compares the pointer, so it must be the very texture that was delivered, not just some
      // picture.
      EXPECT_EQ(seat->mAvataTex->mainTexture, photo);
    } else {
      EXPECT_TRUE(seat->mAvata->enabled());
      EXPECT_EQ(seat->mAvata->spriteName, "CT4");
      EXPECT_FALSE(seat->mAvataTex->enabled());
      EXPECT_FALSE(seat->mAvataDefault->enabled());
    }
    // Takes the disconnect notice off again so that no case hands it on to the next.
    main->ShowDisconnect(1, false);
  }
  // The manager is reachable globally, so it is reset here as well as at the start to keep it out
  // of later tests.
  cWWWManager::ResetForTests();
}

TEST_F(SeatViewsTest, SubmitMarksShowAtOnceOrFadeOut) {
  Deal("Kh Kd Kc Ks 2h 9c 9d 4s 6d Tc Ad 3c 7s");
  // The clip depends on the evaluated lines, so the rule check has to run after each deal and
  // before the mark is set. The first five cards are the first line: K K K K 2 is four of a kind,
  // and with 2s in place of Ks it is K K K 2 2.
  cards->UpdateRuleCheck();
  main->SetPlayerSetOK(0, true);
  EXPECT_TRUE(Seat(0)->mSetOK->enabled());
  EXPECT_EQ(Seat(0)->setOKClip, "P0SetOK") << "four of a kind in the first line";
  Deal("Kh Kd Kc 2s 2h 9c 9d 4s 6d Tc Ad 3c 7s");
  cards->UpdateRuleCheck();
  main->SetPlayerSetOK(0, true);
  EXPECT_EQ(Seat(0)->setOKClip, "P1SetOK") << "a full house";

  main->SetPlayerSetOK(2, true);
  for (int s = 0; s < 4; ++s) main->SetPlayerSetOKWithAlphaDelay(s, false, main->alphaDelayTime());
  // 6 frames are 0.1 s, in the middle of the fade; 10 more reach about 0.27 s, when it has ended.
  Frames(6);
  const float mid = Seat(2)->mSetOK->color.a;
  EXPECT_GT(mid, 0.1f);
  EXPECT_LT(mid, 0.9f);
  Frames(10);
  EXPECT_EQ(Seat(2)->mSetOK->color.a, 0);
  EXPECT_TRUE(Seat(2)->mSetOK->enabled()) << "the fade leaves the shown state";
  // A new mark cuts a running fade short, and the fade puts nothing on it later.
  main->SetPlayerSetOK(1, true);
  // A fade of 1 s is still running after 3 frames. If the new mark did not stop it, the alpha
  // would drop below 1 again in the 3 frames that follow.
  main->SetPlayerSetOKWithAlphaDelay(1, false, 1.0f);
  Frames(3);
  main->SetPlayerSetOK(1, true);
  Frames(3);
  EXPECT_EQ(Seat(1)->mSetOK->color.a, 1);
  EXPECT_TRUE(Seat(1)->mSetOK->enabled());
  main->SetPlayerSetOK(5, true);
}

TEST_F(SeatViewsTest, RuleOutOfTheOwnSeatFollowsTheLayoutAndVibrates) {
  main->SetRuleOut(0, true);
  EXPECT_EQ(Seat(0)->mRuleOut->transform()->localPosition(), Vector3(28, 145, 0));
  loop.vibe = true;
  // The list of vibrations is shared and may already hold entries, so only the growth is checked:
  // one more with the foul on, none once it is lifted.
  const size_t before = platform::Device::vibrations().size();
  main->CheckVibrationOfRuleOut();
  EXPECT_EQ(platform::Device::vibrations().size(), before + 1);
  main->SetRuleOut(0, false);
  Seat(0)->CheckVibrationOfRuleOut();
  EXPECT_EQ(platform::Device::vibrations().size(), before + 1);
  main->SetRuleOut(7, true);
}

// Uses the base fixture unchanged, since the frames run in the SetUp of the seat tests would use
// up the opening fade.
class TableCoverTest : public TableViewTest {};

TEST_F(TableCoverTest, TheCoverFadesAwayWhenTheTableOpens) {
  WallScreen* wall = view.wall;
  EXPECT_EQ(wall->wScreen->color.a, 1);
  EXPECT_TRUE(wall->blocker->enabled());
  // Halfway through a fade of about 0.4 s. Touches stay blocked until it is over, not just until
  // the table can be seen.
  Frames(12);  // 0.2 s
  EXPECT_NEAR(wall->wScreen->color.a, 0.5f, 0.05f);
  EXPECT_TRUE(wall->blocker->enabled());
  Frames(13);
  EXPECT_FALSE(wall->blocker->enabled());
  EXPECT_FALSE(wall->wScreen->enabled());
  EXPECT_EQ(wall->activeMode, 0);
}

TEST_F(TableCoverTest, TheHalfDimGatesTheArrangingControls) {
  Deal("2h 5h 8h Jh Kh 9c 9d 4s 6d Tc Ad 3c 7s");
  WallScreen* wall = view.wall;
  loop.reconnect = false;
  TimerMgr0::Instance->SetTotTimer(30);
  // A value other than 0 is set so that the restart of the timer can be seen later.
  TimerMgr0::Instance->curTime = 7;
  wall->SetupPlayScreen(true);
  // The call replaces the opening fade, so the alpha is 0 here and not on its way down from 1. The
  // dim waits 0.2 s and then rises to 0.5 over 0.3 s, in place at 0.5 s or 30 frames. The checks
  // fall at 11, 27 and 31 frames.
  Frames(11);  // under 0.2 s: nothing yet
  EXPECT_EQ(wall->wScreen->color.a, 0);
  EXPECT_TRUE(wall->blocker->enabled());
  Frames(16);  // 0.45 s
  EXPECT_FALSE(main->mBtnSetOK->activeSelf()) << "not before the dim is in place";
  EXPECT_EQ(cards->activeMode & CardMgr::activeRay, 0u);
  Frames(4);
  EXPECT_FLOAT_EQ(wall->wScreen->color.a, 0.5f);
  EXPECT_TRUE(main->mBtnSetOK->activeSelf());
  EXPECT_TRUE(TimerMgr0::Instance->activeMode);
  EXPECT_LT(TimerMgr0::Instance->curTime, 1) << "the turn timer starts from 0";
  EXPECT_NE(cards->activeMode & CardMgr::activeRay, 0u);

  // Off while half on: from 0.5 to 0 in 0.3 s, then the cards take no touch.
  wall->SetupPlayScreen(false);
  Frames(1);
  EXPECT_NEAR(wall->wScreen->color.a, 0.5f, 0.05f);
  // 16 frames are about 0.27 s, just before the end of the 0.3 s fade, and the cards still take
  // touches. 19 frames are about 0.32 s, just after it.
  Frames(15);
  EXPECT_NE(cards->activeMode & CardMgr::activeRay, 0u);
  Frames(3);
  EXPECT_EQ(cards->activeMode & CardMgr::activeRay, 0u);
  EXPECT_FALSE(wall->wScreen->enabled());

  // Re-entered while reconnecting: the timer keeps its elapsed time.
  loop.reconnect = true;
  // The timer is stopped first so that the screen has to start it again, and the elapsed time is
  // set after that call.
  TimerMgr0::Instance->EnableTimer(false, 2);
  TimerMgr0::Instance->curTime = 7;
  wall->SetupPlayScreen(true);
  Frames(31);
  EXPECT_GE(TimerMgr0::Instance->curTime, 7);
}

TEST(WallScreenTest, GoLobbyLoadsTheLobby) {
  platform::Engine::Reset();
  cSceneManager::ResetForTests();
  for (const char* name : {"Game44", "Main"}) platform::SceneRegistry::Register(name, [](platform::Scene&) {});
  platform::SceneManager::LoadScene("Game44");
  platform::Engine::Step(1.0 / 60);
  WallScreen* wall = nullptr;
  {
    platform::BuildScope scope;
    platform::GameObject* manager = platform::GameObject::Create("cSceneManager");
    manager->AddComponent<cSceneManager>();
    // The manager has to outlive the change of scene that it carries out, and the loop below still
    // asks it whether it is moving.
    platform::DontDestroyOnLoad(manager);
    wall = WallScreen::Build(nullptr);
  }
  wall->GoLobby();
  // Waits for the scene and also for the manager to finish, so the resets below do not cut into a
  // running change. 600 frames, or 10 s, bound the wait.
  for (int i = 0; i < 600 && (platform::SceneManager::GetActiveScene()->name() != "Main" ||
                              cSceneManager::Instance()->moving());
       ++i)
    platform::Engine::Step(1.0 / 60);
  EXPECT_EQ(platform::SceneManager::GetActiveScene()->name(), "Main");
  platform::SceneRegistry::Clear();
  cSceneManager::ResetForTests();
  platform::Engine::Reset();
}

TEST(ScreenSetTest, TheLegacyScreenSizeIsReadThroughTheLink) {
  ScreenSet::InstallLinks();
  EXPECT_EQ(ShellLinks::LegacyScreenSize(), (std::pair<int, int>{960, 640}));
  // Changed after the links are installed: the link reads the size at each call and does not keep
  // a copy from installation.
  ScreenSet::nUserScreenSetX = 1136;
  EXPECT_EQ(ShellLinks::LegacyScreenSize().first, 1136);
  // The width and the link are static, so both are put back for the tests that run later.
  ScreenSet::nUserScreenSetX = 960;
  ShellLinks::LegacyScreenSize = nullptr;
}

}  // namespace
}  // namespace legacy_test
