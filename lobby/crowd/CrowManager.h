#pragma once
// The lobby crowd: a fixed set of figures in a game's lobby view, each showing
// one player of the lobby with picture, nick and VIP frame. Figures fade in and
// out as players come and go, bob gently, and show a balloon when their player
// chats; a player who chats while not shown takes a random figure's place.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "lobby/main/ProfilePicture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "wire/lobby/LobbyChatMessages.h"

class UGUIButtonChildImageSwap;

// One player's entry; figures and the player list share it.
struct CrowdInfo {
  std::optional<st00_LOBBYUSER01> _info;  // none for a figure never given a player
  std::string nick;
  bool bEnable = false;   // its figure has faded in
  bool bPlaying = false;  // a figure was given it and fades in
  bool GetEnable() const { return bEnable || bPlaying; }

  CrowdInfo() = default;
  explicit CrowdInfo(const st00_LOBBYUSER01& user) : _info(user), nick(user.szNICK) {}
  // No record, no nick, both flags off.
  void Reset() {
    _info.reset();
    nick.clear();
    bEnable = bPlaying = false;
  }
};

class ItemCrowd : public platform::Behaviour {
 public:
  std::shared_ptr<CrowdInfo> _info = std::make_shared<CrowdInfo>();
  platform::Ref<ProfilePicture> picture;
  platform::Ref<platform::Text> nick;
  platform::Ref<UGUIButtonChildImageSwap> vipFrame;
  platform::Ref<platform::GameObject> nickPad;
  platform::Ref<platform::Text> middleText;
  platform::Ref<platform::Image> chatBalloon;
  platform::Ref<platform::Text> chatText;
  std::string profileNullTex = "profile_null";
  std::string defaultTex;  // the current player's default avatar
  std::string loadingTex;
  float waitViewTime = 3;
  int maxTextCount = 50;
  float sinMoveLength = 0.1f;
  float speed = 1;
  float m_seed = 0;
  platform::Vector3 m_worldInitPosition;
  // The pad below the balloon's text.
  float balloonPad = 50;

  void Start() override;
  void Update() override;
  void OnDisable() override;

  // Gives the figure the entry and fades it in over `time`; the entry is
  // marked playing at once and enabled when the fade ends.
  platform::Coroutine SetInfo(std::shared_ptr<CrowdInfo> entry, float time);
  // Fades the figure out over `time` and hides it; with `remove` its entry
  // is emptied too, else only marked not in use.
  platform::Coroutine Out(float time, bool remove);
  // Shows a chat balloon over a shown figure; a new one restarts it.
  void Chat(const std::string& text);
  // Hides balloon and figure and empties the entry.
  void Clear();
  // The profile of the figure's player.
  void OnFace();

  // The balloon's text: whole up to maxTextCount characters, else cut with "...".
  static std::string BalloonText(const std::string& text, int maxTextCount);
  // The nick over the empty picture: its first 6 characters and "..." when longer.
  static std::string ShortNick(const std::string& nick);

 private:
  platform::Routine FadeIn(std::shared_ptr<CrowdInfo> entry, float time);
  platform::Routine FadeOut(float time, bool remove);
  platform::Routine Balloon(std::string text);
  void ShowPhoto(const std::string& path);
  void SetPictureAlpha(float alpha);
  void ReturnEmoticons();
  platform::Coroutine balloon_;
  int shown_ = 0;  // counts the entries given, so a late photo of an earlier one is dropped
};

class CrowManager : public MonoSingleton<CrowManager> {
 public:
  std::vector<platform::Ref<ItemCrowd>> m_crowdList;
  std::vector<std::shared_ptr<CrowdInfo>> m_userList;
  int maxCrowdCount = 0;
  float enableTime = 1;
  std::set<std::string> m_changing;
  // Distances between figures in their staggered rows.
  float defaultXDis = 92.2f;
  float defaultYDis = 77.4f;

  void Awake() override;

  void InitList(const R_00_REF_LOBBYUSERLIST01& list);
  void UserIn(const st00_LOBBYUSER01& user);
  void UserOut(const R_00_REF_LOBBYUSEROUT01& message);
  platform::Routine Chat(R_00_REF_LOBBYCHAT01 message);
  platform::Routine Chat(R_00_REF_LOBBYCHAT02 message);
  platform::Routine SwapCrowd(std::string nick);
  void Clear();
  platform::Transform* FindTransform(const std::string& nick) const;
  ItemCrowd* GetItemCrowd(const std::string& nick) const;

  // Builds the crowd into a game's lobby view.
  static CrowManager* Build(platform::GameObject* lobby);

 private:
  platform::Routine UserEnable(std::shared_ptr<CrowdInfo> entry);
  platform::Routine OutAndRefill(platform::Ref<ItemCrowd> figure);
  platform::Routine ChatFrom(std::string nick, std::string text);
  std::vector<ItemCrowd*> FreeFigures() const;
  bool Active() const { return gameObject()->activeInHierarchy(); }
};
