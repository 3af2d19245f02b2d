/*
 * Implements the small table pieces, which mostly stand alone and share no state beyond the
 * settings and the seat views. The two seat actions find a view and its anchor by position and
 * slide one to the other. SoundKey builds clip names from the own sex, the language and a hand or
 * card code. The remaining classes react to buttons and popups and pass the work on to settings,
 * chat requests or optional TableLinks hooks.
 */
#include "table/TableWidgets.h"

#include "core/Config.h"
#include "core/DBManager.h"
#include "core/ResourcePool.h"
#include "platform/engine/Random.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RichText.h"
#include "shell/popup/PopupManager.h"
#include "shell/tween/CC.h"
#include "table/Common_SendPk.h"
#include "table/GamePlayer.h"
#include "table/TableLinks.h"
#include "table/TableSupport.h"

namespace {

// Codes 4 and 5 share one clip. An unknown code gives an empty text, so GetJokboKey then ends in
// "WIN_" or "LOSE_".
const char* JokboVoice(int jokbo) {
  switch (jokbo) {
    case 1: return "ONEPAIR";
    case 2: return "TWOPAIR";
    case 3: return "TRIPLE";
    case 4:
    case 5: return "STRAIGH";
    case 6: return "PLUSH";
    case 7: return "FULLHOUSE";
    case 8: return "FOURCARD";
    case 9: return "STFLUSH";
    case 10: return "ROTAL_FLUSH";
    default: return "";
  }
}

const char* HighCardVoice(int number) {
  switch (number) {
    case 7: return "SEVEN";
    case 8: return "EIGHT";
    case 9: return "NINE";
    case 10: return "TEN";
    case 11: return "J";
    case 12: return "Q";
    case 13: return "K";
    case 14: return "A";
    default: return "";
  }
}

}  // namespace

platform::Routine Exit::ActionRoutine() {
  GamePlayer* view = GamePlayer::Shown(_idx);
  GameUserPosition* anchor = GameUserPosition::At(_idx);
  if (!view || !anchor || !anchor->hideUserPos) co_return;
  // The view may disappear during the slide, so it is held by a Ref and read again after the wait.
  platform::Ref<GamePlayer> held(view);
  co_await CC::Move(view, anchor->hideUserPos.get(), _move);
  if (GamePlayer* v = held.get(); v && _isReturn) v->Back();
}

platform::Routine UserIn::ActionRoutine() {
  const int idx = _idx;
  GamePlayer* view = GamePlayer::Shown(idx);
  if (view) {
    // A position that already shows a view has it refilled; popping another would put two views on
    // one seat.
    view->OnPop(_data);
  } else {
    view = ResourcePool::Pop<GamePlayer>(_data);
  }
  GameUserPosition* anchor = GameUserPosition::At(idx);
  // Without an anchor the view is still filled, but it stays where it is.
  if (!anchor || !anchor->userPos) co_return;
  platform::Ref<GamePlayer> held(view);
  platform::Ref<platform::Transform> target = anchor->userPos;
  co_await CC::Move(view, target->position(), _move);
  // The slide heads for the position read when it began. Setting the position again puts the view
  // on the anchor even if that has moved meanwhile.
  if (GamePlayer* v = held.get(); v && target) v->transform()->SetPosition(target->position());
}

std::string SoundKey::Prefix() {
  // Sex 0 with language 0 gives "I_S2_M_EN_"; any other values of the two give "F_" and "IN_".
  return std::string("I_S2_") + (GameUtils::st_mySex == 0 ? "M_" : "F_") +
         (Config::getInt(CONFIGIDX::LANGUAGE) == 0 ? "EN_" : "IN_");
}

std::string SoundKey::GetVoiceKey(const std::string& key, int random) {
  // A random of 0 means no suffix; 2 appends "2" to the key.
  return random != 0 ? GetVoiceKey(key) + std::to_string(random) : GetVoiceKey(key);
}

std::string SoundKey::GetHighCardKey(int number, bool isWin) {
  std::string key = Prefix() + "HIGH" + HighCardVoice(number);
  if (isWin) key += "WIN";
  // Only 11 to 14 can get the extra "1", after the win mark: a winning 12 ends in "HIGHQWIN" or
  // "HIGHQWIN1".
  if (number >= 11 && platform::Random::Range(0, 2) == 1) key += "1";
  return key;
}

std::string SoundKey::GetJokboKey(int jokbo, bool isWin) {
  return Prefix() + (isWin ? "WIN_" : "LOSE_") + JokboVoice(jokbo);
}

std::optional<std::string> SoundKey::GetSpecialJokboKey(int jokbo) {
  // JokboVoice has no clip for these two codes, so callers ask here for them and get nothing for
  // ordinary hands.
  if (jokbo != 14 && jokbo != 15) return std::nullopt;
  static const char* const kSuffix[] = {"", "1", "2"};
  return Prefix() + "DRAGONSTRAIGH" + kSuffix[platform::Random::Range(0, 3)];
}

void SoundKey::PlayVoice(const std::string& key) { table::PlayVoice(GetVoiceKey(key), 1.0f); }
void SoundKey::PlayVoice(const std::string& key, int random) { table::PlayVoice(GetVoiceKey(key, random), 1.0f); }

platform::Routine GameStartLogo::LogoStart(TimeContainer::Stack tc) {
  platform::Ref<platform::Image> logo = LogoImage;
  if (!logo || !tc) co_return;
  co_await CC::AlphaTween(logo.get(), 0.0f, 1.0f, tc.Pop());
  // The image is read again from its Ref because it may be gone after the fade in.
  if (platform::Image* l = logo.get()) co_await CC::AlphaTween(l, 1.0f, 0.0f, tc.Pop());
}

void GameAFK::OnAnswer(int isAuto) { Common_SendPk::Req_ID_REQ_AFKOFF(isAuto); }

void GameTutorial::Init(const std::string& gameCode) {
  const TextureItemObj* set = DBManager::GetGuideInfo(gameCode);
  if (TableLinks::InitTutorialPanel) TableLinks::InitTutorialPanel(gameObject(), gameCode);
  if (PopupManager* popups = PopupManager::Instance()) popups->Open("Tutorial", platform::Value(set), true);
}

bool GameTutorial::HasPages(const std::string& gameCode) {
  const TextureItemObj* set = DBManager::GetGuideInfo(gameCode);
  return set && set->GetCount() > 0;
}

void GameAutoGuide::Start() {
  if (platform::GameObject* g = guide.get()) g->SetActive(false);
}

void GameAutoGuide::OnAuto(bool isAuto) {
  if (platform::GameObject* g = guide.get()) g->SetActive(isAuto);
}

namespace {

constexpr int kMacros = 10;

// Relies on the macro settings having consecutive ids: index 3 is the base id plus 3.
int MacroKey(int base, int idx) { return static_cast<int>(base) + idx; }

}  // namespace

void GameMacro::Start() {
  // Stops at the shorter of the field list and the ten settings. The texts are set without
  // notification, so loading them does not count as an edit.
  for (int i = 0; i < static_cast<int>(inputField.size()) && i < kMacros; ++i)
    if (platform::InputField* input = inputField[static_cast<std::size_t>(i)].get())
      input->SetTextWithoutNotify(Config::getString(MacroKey(static_cast<int>(CONFIGIDX::MACROCHAT_01), i)));
}

void GameMacro::OnEdit(int idx) {
  if (idx < 0 || idx >= kMacros || idx >= static_cast<int>(inputField.size())) return;
  platform::InputField* input = inputField[static_cast<std::size_t>(idx)].get();
  if (!input) return;
  Config::setString(MacroKey(static_cast<int>(CONFIGIDX::MACROCHAT_01), idx), input->text());
  // The same text is stored under both id ranges; Start reads back only the first.
  Config::setString(MacroKey(static_cast<int>(CONFIGIDX::MACROCHAT_ENG_01), idx), input->text());
}

void GameMacro::OnMacroEnter(int idx) {
  table::PlayEffect("E_CLICK", 1.0f);
  if (idx < 0 || idx >= static_cast<int>(inputField.size())) return;
  platform::InputField* input = inputField[static_cast<std::size_t>(idx)].get();
  // An empty macro sends nothing and leaves the chat tab alone, though the click has already
  // sounded.
  if (!input || input->text().empty()) return;
  if (TableLinks::OpenChatTab) TableLinks::OpenChatTab();
  Common_SendPk::Req_ID_REQ_CHAT(table::OwnNick(), input->text());
}

void GameMacro::SEt() {
  for (platform::InputField* input : gameObject()->GetComponentsInChildren<platform::InputField>(true))
    inputField.emplace_back(input);
}

// The view is looked up through the parents, so this works from a part of the seat too; room index
// 0 is the own seat.
bool SwitchGapName::OwnSeat() const {
  const GamePlayer* view = gameObject()->GetComponentInParent<GamePlayer>();
  return view && view->roomIdx == 0;
}

void SwitchGapName::OnPointer() {
  if (!OwnSeat()) return;
  table::ShowLabel(nameText.get(), true);
  table::ShowLabel(gapText.get(), false);
}

void SwitchGapName::UpPotiner() {
  if (!OwnSeat()) return;
  table::ShowLabel(gapText.get(), true);
  table::ShowLabel(nameText.get(), false);
}

platform::Vector3 CoinMoveArea::GetCoinPos() const {
  const platform::Vector3 p = transform()->position();
  // The object is the centre: an m_Horizontal of 4 spreads x from -2 to 2 around it, and z is
  // kept.
  return {p.x + platform::Random::Range(-m_Horizontal / 2, m_Horizontal / 2),
          p.y + platform::Random::Range(-m_Vertical / 2, m_Vertical / 2), p.z};
}
