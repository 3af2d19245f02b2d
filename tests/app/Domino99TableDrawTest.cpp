// The Domino99 table as the player sees it mid-hand, seven chairs and three
// players: every seated player with nick and money on screen, the own bones
// face up and the others' face down at their seats, the bet chips and the
// pot, and the own turn's bet buttons; an empty chair draws nothing. The
// scene is built as the client builds it and fed through its handlers.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "app/lib/SightCheck.h"
#include "core/ActionPlayer.h"
#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "games/domino99/Domino99Card.h"
#include "games/domino99/Domino99GameUi.h"
#include "games/domino99/Domino99Messages.h"
#include "games/domino99/Domino99Player.h"
#include "games/domino99/Domino99Pots.h"
#include "games/domino99/Domino99Seating.h"
#include "platform/engine/Log.h"
#include "platform/render/Art.h"
#include "platform/render/Fonts.h"
#include "platform/render/Renderer.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Selectable.h"
#include "shell/ui/UGUIUtil.h"
#include "table/GameCard.h"
#include "table/GamePlayer.h"
#include "table/GameUtils.h"
#include "tests/games/domino99/Domino99Fixture.h"
#include "wire/room/CommonIdReplies.h"
#include "wire/room/PingMessages.h"

namespace {

using namespace Domino99;
using d99test::Bone;
using platform::Vector3;

constexpr int kOwn = 0;
const int kOthers[] = {2, 5};

class Domino99TableDrawTest : public d99test::Domino99TableTest {
 protected:
  // A table of `seats` chairs, every one seated (the own one "me").
  void SeatEveryChair(int seats) {
    R_ID_CHAIRSTATE chairs;
    for (int s = 0; s < seats; ++s) chairs.lCHAIRS.push_back(Chair(s, s == kOwn ? "me" : "p" + std::to_string(s), 2, 37000));
    Send(R_ID_CHAIRSTATE::kId, chairs);
    Frames(90);
  }
  static platform::render::RenderStats Draw(const std::string& file) {
    platform::render::SceneRenderer renderer;
    auto picture = renderer.Render();
    EXPECT_TRUE(platform::render::WritePng(picture, ::testing::TempDir() + "/" + file));
    return renderer.stats();
  }
  template <class M>
  void Send(std::int32_t id, const M& m) {
    Deliver(id, m);
    Drain();
  }
  template <class M>
  void Send(DOMINO99_PK id, const M& m) {
    Send(static_cast<std::int32_t>(id), m);
  }
  void Settle(int frames = 120) {
    Frames(5);
    FramesUntil([] { return !Kelvane::ActionPlayer::IsPlaying("Divide") && !Kelvane::ActionPlayer::IsPlaying("Betting"); },
                900);
    Frames(frames);
  }

  // Seven chairs: the own player at serial 0, two more players, four free.
  void SeatThree() {
    BuildDomino99(0, kOwn, 1000);
    R_ID_CHAIRSTATE chairs;
    for (int s = 0; s < 7; ++s) {
      const bool own = s == kOwn;
      const bool other = s == kOthers[0] || s == kOthers[1];
      chairs.lCHAIRS.push_back(
          Chair(s, own ? "me" : other ? "p" + std::to_string(s) : "", own || other ? 2 : 0, own ? 48000 : 37000 + s));
    }
    Send(R_ID_CHAIRSTATE::kId, chairs);
    Frames(30);
    // The blind step puts the seated players in the hand and their blinds in the pot.
    R_ID_GAMESTEP blind;
    blind.nSTEP = 3;
    blind.nSTEPTIME = 1500;
    Send(R_ID_GAMESTEP::kId, blind);
    Frames(90);
  }
  static st39_DIVIDEDATA Dealt(int serial, std::vector<stBONE> bones) {
    st39_DIVIDEDATA d;
    d.stUSER.nSERIAL = serial;
    d.stUSER.szID = serial == kOwn ? "me" : "p" + std::to_string(serial);
    d.lBONES = std::move(bones);
    return d;
  }
  static stINT64 M(std::int64_t v) { return stINT64::FromInt64(v); }
  void Bet(int serial, BTN_IDX_DOMINO99 btn, std::int64_t bet, std::int64_t total, std::int64_t have, std::int64_t pot) {
    R_39_BETTING b;
    b.stUSER.nSERIAL = serial;
    b.stUSER.szID = serial == kOwn ? "me" : "p" + std::to_string(serial);
    b.nBTNIDX = BtnNo(btn);
    b.stMONEY = M(have);
    b.stGAP_MONEY = M(-bet);
    b.stBETMONEY = M(bet);
    b.stTOTALBETMONEY = M(total);
    b.stPOTMONEY = M(pot);
    Send(DOMINO99_PK::R_39_BETTING, b);
    Settle(30);
  }
  static stBUTTONSET Button(BTN_IDX_DOMINO99 b, int state, std::int64_t money = 0) {
    stBUTTONSET s;
    s.nINDEX = BtnNo(b);
    s.nSTATE = state;
    s.stMONEY = M(money);
    return s;
  }

  // The deal of three bones, a raise of the first other player, and the own
  // turn offering fold, call and raise.
  void PlayToTheOwnTurn() {
    SeatThree();
    R_39_DIVIDE deal;
    deal.lUSERS = {Dealt(kOthers[0], Hidden()), Dealt(kOthers[1], Hidden()),
                   Dealt(kOwn, {Bone(2, 5), Bone(1, 3), Bone(0, 6)})};
    Send(DOMINO99_PK::R_39_DIVIDE, deal);
    Settle(200);
    Bet(kOthers[0], BTN_IDX_DOMINO99::_BTN_RAISE, 2000, 3000, 34002, 5000);
    Bet(kOthers[1], BTN_IDX_DOMINO99::_BTN_CALL, 2000, 3000, 34005, 7000);
    R_ID_BUTTONSET turn;
    turn.lBTNS = {Button(BTN_IDX_DOMINO99::_BTN_FOLD, 1), Button(BTN_IDX_DOMINO99::_BTN_CHECK, 2),
                  Button(BTN_IDX_DOMINO99::_BTN_CALL, 1, 2000), Button(BTN_IDX_DOMINO99::_BTN_RAISE, 1)};
    Send(R_ID_BUTTONSET::kId, turn);
    Frames(90);
  }
  static std::vector<stBONE> Hidden() { return std::vector<stBONE>(3, Bone(10, 10)); }

  // Whether a world point lies on the screen (the camera shows 80 units high, 16:9).
  static bool OnScreen(Vector3 at, float margin = 0) {
    return std::abs(at.x) + margin <= 71.1f && std::abs(at.y) + margin <= 40.0f;
  }
  static Domino99_Player* PlayerAt(int position) {
    GamePlayer* view = GamePlayer::Shown(position);
    return view ? view->gameObject()->GetComponent<Domino99_Player>() : nullptr;
  }
  // The chip stacks out of the pool and shown: the bets and the pot's pile.
  static std::vector<Domino99_PotGold*> Stacks() {
    std::vector<Domino99_PotGold*> out;
    for (Domino99_PotGold* s : ResourcePool::GetAll<Domino99_PotGold>())
      if (s->gameObject()->activeInHierarchy()) out.push_back(s);
    return out;
  }
  static int ShownChips(const Domino99_PotGold* s) {
    int n = 0;
    for (const auto& slot : s->render) n += slot && slot->gameObject()->activeInHierarchy() ? 1 : 0;
    return n;
  }
  // A UI element's rectangle in screen pixels.
  static platform::Rect ScreenRect(platform::Component* c) {
    auto* rect = c->GetComponent<platform::RectTransform>();
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    const platform::Canvas* root = c->GetComponentInParent<platform::Canvas>(true)->rootCanvas();
    const platform::Camera* cam =
        root && root->renderMode != platform::RenderMode::ScreenSpaceOverlay ? root->worldCamera.get() : nullptr;
    const platform::Vector2 a = platform::RectTransformUtility::WorldToScreenPoint(cam, corners[0]);
    const platform::Vector2 b = platform::RectTransformUtility::WorldToScreenPoint(cam, corners[2]);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  }
  // A world label's rectangle in screen pixels, through the main camera.
  static platform::Rect WorldScreenRect(platform::Component* c) {
    auto* rect = c->GetComponent<platform::RectTransform>();
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    const platform::Camera* cam = platform::Camera::main();
    const Vector3 a = cam->WorldToScreenPoint(corners[0]);
    const Vector3 b = cam->WorldToScreenPoint(corners[2]);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  }
  static platform::render::Surface Picture(const std::string& file) {
    platform::render::SceneRenderer renderer;
    platform::render::Surface picture = renderer.Render();
    EXPECT_TRUE(platform::render::WritePng(picture, ::testing::TempDir() + "/" + file));
    return picture;
  }
  static int Differing(const platform::render::Surface& a, const platform::render::Surface& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) {
        const platform::Color32 p = a.GetPixel(x, y), q = b.GetPixel(x, y);
        n += p.r != q.r || p.g != q.g || p.b != q.b;
      }
    return n;
  }
};

TEST_F(Domino99TableDrawTest, TheTableMidHandShowsSeatsBonesChipsAndBetButtons) {
  PlayToTheOwnTurn();
  ASSERT_NE(GameCardManager::Instance(), nullptr);
  const std::string back = GameCardManager::Instance()->back;
  const auto shown = Draw("domino99-mid-hand.png");

  // Three players, each with nick and money on screen, each beside its bones.
  const auto seated = ResourcePool::GetAll<GamePlayer>([](GamePlayer* p) { return !p->Nick().empty(); });
  ASSERT_EQ(seated.size(), 3u);
  std::size_t letters = 0;
  for (GamePlayer* p : seated) {
    EXPECT_EQ(p->lbNickname->text, p->Nick());
    EXPECT_FALSE(p->lbHave->text.empty()) << p->Nick();
    letters += p->lbNickname->text.size() + p->lbHave->text.size();
    for (const platform::Text* label : {p->lbNickname.get(), p->lbHave.get()}) {
      EXPECT_TRUE(label->gameObject()->activeInHierarchy()) << p->Nick();
      EXPECT_TRUE(OnScreen(label->transform()->position())) << p->Nick() << ": " << label->text;
    }
    auto* player = p->gameObject()->GetComponent<Domino99_Player>();
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->Cards().size(), 3u) << p->Nick();
    const bool own = p->roomIdx == 0;
    for (Domino99_Card* c : player->Cards()) {
      EXPECT_TRUE(c->gameObject()->activeInHierarchy());
      EXPECT_TRUE(OnScreen(c->transform()->position(), 1)) << p->Nick();
      EXPECT_EQ(c->isOpen(), own) << p->Nick();
      EXPECT_EQ(c->render->sprite == back, !own) << p->Nick() << " draws " << c->render->sprite;
      EXPECT_LT(Vector3::Distance(c->transform()->position(), Domino99_PlayerPos::At(p->roomIdx)->transform()->position()),
                35.0f)
          << p->Nick() << "'s bone lies far from its seat";
    }
  }
  // The own hand's faces are the dealt bones.
  std::set<std::string> faces;
  for (Domino99_Card* c : PlayerAt(0)->Cards()) faces.insert(c->render->sprite);
  EXPECT_EQ(faces, (std::set<std::string>{"domino_" + std::to_string(Domino99_Card::FaceIndex(Bone(2, 5))),
                                          "domino_" + std::to_string(Domino99_Card::FaceIndex(Bone(1, 3))),
                                          "domino_" + std::to_string(Domino99_Card::FaceIndex(Bone(0, 6)))}));

  // The two bets' chip stacks and the pot, each with chips on screen; the pot reads its total.
  const auto stacks = Stacks();
  ASSERT_GE(stacks.size(), 2u);
  int chips = 0;
  for (Domino99_PotGold* s : stacks) {
    chips += ShownChips(s);
    EXPECT_TRUE(OnScreen(s->transform()->position())) << s->gameObject()->name();
  }
  EXPECT_GT(chips, 0);
  auto* pot = ResourceContainer::Get<Domino99_PotGold>("PotGold");
  ASSERT_NE(pot, nullptr);
  for (Domino99_PotGold* s : stacks) s->gameObject()->SetActive(false);
  EXPECT_GE(shown.quads, Draw("domino99-no-chips.png").quads + chips);
  for (Domino99_PotGold* s : stacks) s->gameObject()->SetActive(true);

  // The own turn's buttons: fold, call and raise usable, check shown greyed, the
  // booking buttons hidden; all on screen and clear of the own bones.
  Domino99_GameUi* bar = Bar();
  ASSERT_NE(bar, nullptr);
  const platform::Rect screen{0, 0, static_cast<float>(platform::Screen::width()),
                              static_cast<float>(platform::Screen::height())};
  std::vector<platform::Rect> bones;
  for (Domino99_Card* c : PlayerAt(0)->Cards()) {
    const Vector3 p = c->transform()->position();
    const Vector3 a = platform::Camera::main()->WorldToScreenPoint(p - Vector3{1.2f, 2.4f, 0});
    const Vector3 b = platform::Camera::main()->WorldToScreenPoint(p + Vector3{1.2f, 2.4f, 0});
    bones.push_back({std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
  }
  for (const ButtonInfo& info : bar->btnList) {
    platform::Button* b = info.button.get();
    ASSERT_NE(b, nullptr);
    const bool turn = info.idx >= BtnNo(BTN_IDX_DOMINO99::_BTN_FOLD) && info.idx <= BtnNo(BTN_IDX_DOMINO99::_BTN_RAISE);
    if (!turn) {
      if (info.betBookingSign) {
        EXPECT_FALSE(b->gameObject()->activeInHierarchy()) << info.idx;
      }
      continue;
    }
    ASSERT_TRUE(b->gameObject()->activeInHierarchy()) << info.idx;
    EXPECT_EQ(b->IsInteractable(), info.idx != BtnNo(BTN_IDX_DOMINO99::_BTN_CHECK)) << info.idx;
    const platform::Rect r = ScreenRect(b);
    EXPECT_TRUE(screen.Contains({r.x, r.y}) && screen.Contains({r.x + r.width, r.y + r.height})) << info.idx;
    for (const platform::Rect& bone : bones) EXPECT_FALSE(r.Overlaps(bone)) << "button " << info.idx << " covers a bone";
  }
  EXPECT_EQ(bar->btnDic.at(BtnNo(BTN_IDX_DOMINO99::_BTN_CALL)).callMoney->text, "2.0K");
  bar->gameObject()->SetActive(false);
  EXPECT_GT(shown.quads, Draw("domino99-no-bar.png").quads);
  bar->gameObject()->SetActive(true);

  for (GamePlayer* p : seated) p->gameObject()->SetActive(false);
  EXPECT_GE(shown.glyphs, Draw("domino99-no-seats.png").glyphs + letters);
  EXPECT_TRUE(platform::Log::DeveloperErrors().empty()) << testing::PrintToString(platform::Log::DeveloperErrors());
}

// The four free chairs of the hand: no seat view, no pad, no bones and no
// chips at their places, and no sit button while the own player is seated.
TEST_F(Domino99TableDrawTest, AnEmptySeatDrawsNothing) {
  PlayToTheOwnTurn();
  std::vector<Vector3> taken;
  for (GamePlayer* p : ResourcePool::GetAll<GamePlayer>([](GamePlayer* p) { return !p->Nick().empty(); }))
    taken.push_back(p->transform()->position());
  for (int position = 0; position < 7; ++position) {
    const int serial = (position + kOwn) % 7;
    if (serial == kOwn || serial == kOthers[0] || serial == kOthers[1]) continue;
    SCOPED_TRACE("free seat at position " + std::to_string(position));
    EXPECT_EQ(GamePlayer::Shown(position), nullptr);
    Domino99_PlayerPos* pos = Domino99_PlayerPos::At(position);
    ASSERT_NE(pos, nullptr);
    const Vector3 seat = pos->transform()->position();
    for (Domino99_PlayerPad* pad : ResourcePool::GetAll<Domino99_PlayerPad>())
      if (pad->gameObject()->activeInHierarchy()) {
        EXPECT_GT(Vector3::Distance(pad->transform()->position(), seat), 5.0f) << "a pad sits at the free seat";
      }
    for (Domino99_Card* c : ResourcePool::GetAll<Domino99_Card>())
      for (const auto& anchor : pos->bonePos_P3)
        EXPECT_GT(Vector3::Distance(c->transform()->position(), anchor->position()), 1.0f) << "a bone lies at the free seat";
    for (Domino99_PotGold* s : Stacks())
      EXPECT_GT(Vector3::Distance(s->transform()->position(), pos->bettingPos->position()), 1.0f)
          << "a chip stack lies at the free seat";
    Domino99_SitButton* sit = Domino99_SitButton::At(position);
    if (sit) {
      EXPECT_FALSE(sit->transform()->GetChild(0)->gameObject()->activeInHierarchy()) << "a sit button shows";
    }
  }
}

// A bet's amount is written in its balloon and goes with it: while the
// raise's balloon is open its amount draws, and once the balloons of a raise,
// a call and a fold have closed (as each turn closes them) no amount and no
// fold's "0" is left over the seats.
TEST_F(Domino99TableDrawTest, ABetsAmountLeavesWithItsBalloon) {
  PlayToTheOwnTurn();
  R_39_BETTING fold;
  fold.stUSER.nSERIAL = kOthers[1];
  fold.stUSER.szID = "p" + std::to_string(kOthers[1]);
  fold.nBTNIDX = BtnNo(BTN_IDX_DOMINO99::_BTN_FOLD);
  fold.nISDIE = 1;
  fold.stMONEY = M(34005);
  fold.stTOTALBETMONEY = M(3000);
  fold.stPOTMONEY = M(7000);
  Send(DOMINO99_PK::R_39_BETTING, fold);
  Settle(30);
  Domino99_Player* raiser = nullptr;
  for (GamePlayer* p : ResourcePool::GetAll<GamePlayer>([](GamePlayer* p) { return p->Nick() == "p2"; }))
    raiser = p->gameObject()->GetComponent<Domino99_Player>();
  ASSERT_NE(raiser, nullptr);
  ASSERT_TRUE(raiser->betType->gameObject()->activeInHierarchy());
  ASSERT_EQ(raiser->chatGoldText->text, "3.0K");
  const auto open = Picture("domino99-balloon-open.png");
  raiser->chatGoldText->gameObject()->SetActive(false);
  EXPECT_GT(Differing(open, Picture("domino99-balloon-no-amount.png")), 20) << "the open balloon shows no amount";
  raiser->chatGoldText->gameObject()->SetActive(true);

  for (GamePlayer* p : ResourcePool::GetAll<GamePlayer>([](GamePlayer* p) { return !p->Nick().empty(); }))
    p->gameObject()->GetComponent<Domino99_Player>()->OffBetType();
  Frames(2);
  const auto closed = Picture("domino99-balloons-closed.png");
  for (GamePlayer* p : ResourcePool::GetAll<GamePlayer>([](GamePlayer* p) { return !p->Nick().empty(); }))
    p->gameObject()->GetComponent<Domino99_Player>()->chatGoldText->gameObject()->SetActive(false);
  EXPECT_EQ(Differing(closed, Picture("domino99-balloons-closed-no-amount.png")), 0)
      << "an amount stays on the table after its balloon closed";
}

// The bet bar's buttons show the captions their pictures stand for, by the
// table of looks, rather than their objects' names: fold, check and raise on
// the own turn drawn the same whatever the buttons are called.
TEST_F(Domino99TableDrawTest, TheBetBarsButtonsShowTheirCaptions) {
  PlayToTheOwnTurn();
  auto* bar = Domino99_GameUi::Find();
  ASSERT_NE(bar, nullptr);
  const std::map<int, std::string> captions = {
      {22, "Fold"},  {23, "Check"},  {24, "Call"},         {25, "Raise"}, {26, "Pot"},  {27, "Pot x3"},
      {28, "Pot x5"}, {29, "Fold"},  {30, "Check / Fold"}, {31, "Check"}, {32, "Call"}, {33, "Call Any"}};
  ASSERT_EQ(bar->btnList.size(), captions.size());
  for (const ButtonInfo& info : bar->btnList) {
    SCOPED_TRACE(info.idx);
    EXPECT_EQ(platform::render::Art::TextOf(info.button->image()->sprite), captions.at(info.idx));
  }
  if (!platform::render::Fonts::Instance().available()) return;
  const auto shown = Picture("domino99-bar-captions.png");
  for (const ButtonInfo& info : bar->btnList) {
    if (info.idx != 22 && info.idx != 23 && info.idx != 25) continue;
    SCOPED_TRACE(info.idx);
    ASSERT_TRUE(info.button->gameObject()->activeInHierarchy());
    const std::string name = info.button->gameObject()->name();
    info.button->gameObject()->SetName("Renamed");
    EXPECT_EQ(Differing(shown, Picture("domino99-bar-renamed.png")), 0) << "the object's name is written on it";
    info.button->gameObject()->SetName(name);
  }
}

// The call, booked call and raise-pad buttons show the caption the table of
// looks gives their pictures ("Call", "Pot", "Pot x3", "Pot x5") above their
// amounts: taking the caption's source away takes exactly its letters away.
TEST_F(Domino99TableDrawTest, TheCallAndRaiseButtonsShowTheirCaptionsAboveTheirAmounts) {
  PlayToTheOwnTurn();
  if (!platform::render::Fonts::Instance().available()) GTEST_SKIP() << "no font to draw with";
  auto* bar = Domino99_GameUi::Find();
  ASSERT_NE(bar, nullptr);
  bar->SetRaiseMoney(7000);
  bar->SetActiveRaisePad(true);
  const auto glyphs = [] {
    platform::render::SceneRenderer renderer;
    renderer.Render();
    return renderer.stats().glyphs;
  };
  const std::map<int, std::string> captions = {{24, "Call"}, {32, "Call"}, {26, "Pot"}, {27, "Potx3"}, {28, "Potx5"}};
  for (const ButtonInfo& info : bar->btnList) {
    if (!captions.count(info.idx)) continue;
    SCOPED_TRACE(info.idx);
    // One of the bar's slots at a time: turn and booking buttons share them.
    for (const ButtonInfo& other : bar->btnList)
      if (other.idx < 26 || other.idx > 28) UGUIUtil::SetState(other.button.get(), 0);
    if (info.idx < 26 || info.idx > 28) UGUIUtil::SetState(info.button.get(), 1);
    Frames(2);
    ASSERT_TRUE(info.button->gameObject()->activeInHierarchy());
    platform::Text* amount = info.callMoney ? info.callMoney.get()
                                            : bar->raiseMoneyText[static_cast<std::size_t>(info.idx - 26)].get();
    ASSERT_FALSE(amount->text.empty());
    const int shown = glyphs();
    Picture("domino99-caption-" + std::to_string(info.idx) + ".png");
    const std::string sprite = info.button->image()->sprite;
    info.button->image()->sprite = "";
    const int without = glyphs();
    info.button->image()->sprite = sprite;
    EXPECT_EQ(shown - without, static_cast<int>(captions.at(info.idx).size())) << "the caption is not drawn whole";
  }
}

// The pot and the side money keep their points through the blind, the bets
// and the clean-up; the results log and the upper right seat's bet label
// lie clear of the seats and of the top-right corner's blocks.
TEST_F(Domino99TableDrawTest, ThePotsKeepTheirPlaceAndTheLogAndBetLabelsCoverNothing) {
  PlayToTheOwnTurn();
  auto* pot = ResourceContainer::Get<Domino99_PotGold>("PotGold");
  auto* side = ResourceContainer::Get<Domino99_SideMoney>("SideGold");
  ASSERT_NE(pot, nullptr);
  ASSERT_NE(side, nullptr);
  const Vector3 potAt{0, 16, 0};
  const Vector3 sideAt{0, 12, 0};
  EXPECT_LT(Vector3::Distance(pot->transform()->position(), potAt), 0.01f) << "the bets moved the pot";
  pot->Clear();
  side->Clear();
  EXPECT_LT(Vector3::Distance(pot->transform()->position(), potAt), 0.01f) << "the clean-up moved the pot";
  EXPECT_LT(Vector3::Distance(side->transform()->position(), sideAt), 0.01f) << "the clean-up moved the side money";

  R_39_HISTORYMSG log;
  log.lMSGLIST = {"p2 fold", "me win 7.0K", "p5 lose 3.0K"};
  Send(DOMINO99_PK::R_39_HISTORYMSG, log);
  Frames(5);
  auto* text = ResourceContainer::Get<platform::RichTextLabel>("HistoryData");
  ASSERT_NE(text, nullptr);
  const platform::Rect logRect = ScreenRect(text);
  EXPECT_GT(logRect.height, 20.0f) << "the log shows no line";
  const float top = static_cast<float>(platform::Screen::height());
  for (GamePlayer* p : ResourcePool::GetAll<GamePlayer>([](GamePlayer* p) { return !p->Nick().empty(); })) {
    SCOPED_TRACE(p->Nick());
    for (platform::Component* part : {static_cast<platform::Component*>(p->lbNickname.get()),
                                      static_cast<platform::Component*>(p->lbHave.get())})
      EXPECT_FALSE(logRect.Overlaps(ScreenRect(part))) << "the log covers a seat";
    // The blocks in the top corners reach about 92 pixels down from the top.
    Domino99_Player* player = p->gameObject()->GetComponent<Domino99_Player>();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(player->chatGoldText);
    const platform::Rect bet = WorldScreenRect(player->chatGoldText.get());
    const bool upperRight = p->transform()->position().x > 0 && p->transform()->position().y > 0;
    if (upperRight) {
      EXPECT_LT(bet.y + bet.height, top - 95) << "the bet label lies under the top-right blocks";
    }
  }
}

// Every seat's pad of the 5- and 7-seat tables lies on the screen, clear of
// the gift panel's handle on the right edge and of the other pads.
TEST_F(Domino99TableDrawTest, EverySeatPadLiesOnScreenClearOfTheGiftHandle) {
  BuildDomino99(0, kOwn, 1000);
  platform::Image* handle = nullptr;
  for (platform::Image* image : platform::FindObjectsOfType<platform::Image>(true))
    if (image->sprite == "qg_handle") handle = image;
  ASSERT_NE(handle, nullptr);
  const platform::Rect handleRect = ScreenRect(handle);
  const float width = static_cast<float>(platform::Screen::width());
  const float height = static_cast<float>(platform::Screen::height());
  for (int seats : {5, 7}) {
    SCOPED_TRACE(std::to_string(seats) + " seats");
    SeatEveryChair(seats);
    std::vector<std::pair<int, platform::Rect>> pads;
    for (int p = 0; p < seats; ++p) {
      Domino99_Player* player = PlayerAt(p);
      ASSERT_NE(player, nullptr) << p;
      ASSERT_TRUE(player->pad && player->pad->background) << p;
      const platform::Rect r = ScreenRect(player->pad->background.get());
      EXPECT_GE(r.xMin(), 0) << "the pad of position " << p << " runs off the left edge";
      EXPECT_LE(r.xMax(), width) << "the pad of position " << p << " runs off the right edge";
      EXPECT_GE(r.yMin(), 0) << p;
      EXPECT_LE(r.yMax(), height) << p;
      EXPECT_FALSE(r.Overlaps(handleRect)) << "the pad of position " << p << " lies under the gift handle";
      for (const auto& [q, other] : pads) EXPECT_FALSE(r.Overlaps(other)) << "positions " << q << " and " << p;
      pads.emplace_back(p, r);
    }
  }
}

// Every seat's bet balloon, its word and its amount, lies on the screen and
// clear of the room line, the stand-up and exit buttons and every seat's
// photo, nick and money, at five and at seven chairs: the longest word on
// every seat at once.
TEST_F(Domino99TableDrawTest, EverySeatsBetBalloonLiesOnScreenClearOfTheRoomLine) {
  BuildDomino99(0, kOwn, 1000);
  std::vector<std::pair<std::string, platform::Rect>> keepClear;
  for (platform::RichTextLabel* label : platform::FindObjectsOfType<platform::RichTextLabel>(true))
    if (label->gameObject()->name() == "AnteGuide") keepClear.emplace_back("the room line", ScreenRect(label));
  for (platform::Button* button : platform::FindObjectsOfType<platform::Button>(true))
    if (button->gameObject()->name() == "StandBtn" || button->gameObject()->name() == "ExitBtn")
      keepClear.emplace_back(button->gameObject()->name(), ScreenRect(button));
  ASSERT_EQ(keepClear.size(), 3u);
  const float width = static_cast<float>(platform::Screen::width());
  const float height = static_cast<float>(platform::Screen::height());
  for (int seats : {5, 7}) {
    SCOPED_TRACE(std::to_string(seats) + " seats");
    SeatEveryChair(seats);
    // The room answers the keep-alive, as this long table outlasts its bound.
    Send(R_ID_PING::kId, R_ID_PING{});
    // Every chair dealt in, so that the balloons stand among the bones.
    R_ID_GAMESTEP blind;
    blind.nSTEP = 3;
    blind.nSTEPTIME = 1500;
    Send(R_ID_GAMESTEP::kId, blind);
    Frames(90);
    R_39_DIVIDE deal;
    for (int s = 0; s < seats; ++s)
      deal.lUSERS.push_back(Dealt(s, s == kOwn ? std::vector<stBONE>{Bone(2, 5), Bone(1, 3), Bone(0, 6)} : Hidden()));
    Send(DOMINO99_PK::R_39_DIVIDE, deal);
    Settle(200);
    // What each seat shows a player: its photo, and its nick and money as far
    // as their centred texts reach.
    // A centred text's box: as wide as its text and as tall as its letters.
    const auto drawn = [](platform::Rect r, float textWidth, float rectWidth, float size, float rectHeight) {
      const float w = r.width * std::min(1.0f, textWidth / std::max(rectWidth, 1e-3f));
      const float h = r.height * std::min(1.0f, size / std::max(rectHeight, 1e-3f));
      return platform::Rect{r.center().x - w / 2, r.center().y - h / 2, w, h};
    };
    std::vector<std::vector<platform::Rect>> shown(static_cast<std::size_t>(seats));
    for (int p = 0; p < seats; ++p) {
      GamePlayer* view = PlayerAt(p)->GetComponent<GamePlayer>();
      shown[static_cast<std::size_t>(p)].push_back(ScreenRect(view->userPhoto.get()));
      for (platform::Text* t : {view->lbNickname.get(), view->lbHave.get()})
        shown[static_cast<std::size_t>(p)].push_back(drawn(ScreenRect(t), t->layout().width, t->rectTransform()->rect().width,
                                                           static_cast<float>(t->fontSize), t->rectTransform()->rect().height));
    }
    for (int p = 0; p < seats; ++p) {
      SCOPED_TRACE("position " + std::to_string(p));
      Domino99_Player* player = PlayerAt(p);
      player->OnBetType(BtnNo(BTN_IDX_DOMINO99::_BTN_RAISE_X3), 3000);
      player->chatGoldText->text = "3.0K";
      Frames(2);
      platform::RichTextLabel* word = player->chatText[1]->GetComponent<platform::RichTextLabel>();
      ASSERT_TRUE(word->gameObject()->activeInHierarchy());
      ASSERT_TRUE(player->chatGoldText->gameObject()->activeInHierarchy());
      for (platform::RichTextLabel* label : {word, static_cast<platform::RichTextLabel*>(player->chatGoldText.get())}) {
        const platform::Rect r = drawn(WorldScreenRect(label), label->renderedWidth(), label->rectTransform()->rect().width,
                                       label->fontSize, label->rectTransform()->rect().height);
        EXPECT_GE(r.yMin(), 0) << label->gameObject()->name() << " runs off the bottom";
        EXPECT_LE(r.yMax(), height) << label->gameObject()->name() << " runs off the top";
        EXPECT_GE(r.xMin(), 0) << label->gameObject()->name();
        EXPECT_LE(r.xMax(), width) << label->gameObject()->name();
        for (const auto& [what, clear] : keepClear) EXPECT_FALSE(r.Overlaps(clear)) << label->gameObject()->name() << " on " << what;
        for (int q = 0; q < seats; ++q)
          for (const platform::Rect& other : shown[static_cast<std::size_t>(q)])
            EXPECT_FALSE(r.Overlaps(other)) << label->gameObject()->name() << " on the seat of " << q;
      }
    }
    Picture("domino99-balloons-" + std::to_string(seats) + ".png");
    // As drawn: every word and amount reads on its balloon, and no balloon
    // hides a seat's bones, photo, nick or money.
    for (const app::sight::Unseen& u : app::sight::Look())
      EXPECT_TRUE(u.path.find("BetType") == std::string::npos && u.why.find("BetType") == std::string::npos)
          << u.path << ", " << u.what << ": " << u.why;
    for (int p = 0; p < seats; ++p) PlayerAt(p)->OffBetType();
  }
}

// A spectator's sit buttons stand on their free seats, one on each, where a
// tap reaches them.
TEST_F(Domino99TableDrawTest, ASpectatorsSitButtonsStandOnTheirFreeSeats) {
  BuildDomino99(0, kOwn, 1000);
  R_ID_CHAIRSTATE chairs;
  for (int s = 0; s < 7; ++s) chairs.lCHAIRS.push_back(Chair(s, s == 2 || s == 5 ? "p" + std::to_string(s) : "", s == 2 || s == 5 ? 2 : 1));
  Send(R_ID_CHAIRSTATE::kId, chairs);
  Frames(60);
  ASSERT_EQ(GameUtils::st_mySerial, 10);
  std::vector<platform::Rect> shown;
  for (int p : {0, 1, 3, 4, 6}) {
    SCOPED_TRACE(p);
    Domino99_SitButton* sit = Domino99_SitButton::At(p);
    ASSERT_NE(sit, nullptr);
    platform::Transform* face = sit->transform()->GetChild(0);
    ASSERT_TRUE(face->gameObject()->activeInHierarchy());
    const platform::Rect r = ScreenRect(face);
    const Vector3 seat = platform::Camera::main()->WorldToScreenPoint(GameUserPosition::At(p)->userPos->position());
    EXPECT_NEAR(r.center().x, seat.x, 2) << "the sit button is off its seat";
    EXPECT_NEAR(r.center().y, seat.y, 2);
    for (const platform::Rect& other : shown) EXPECT_FALSE(r.Overlaps(other)) << "two sit buttons lie on each other";
    shown.push_back(r);
  }
}

}  // namespace
