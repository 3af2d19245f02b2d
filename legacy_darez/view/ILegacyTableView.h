#pragma once
// What the legacy table's scene loop and its message handlers call of the
// table view: the controller's buttons, banner, rule checker, enlarged layout
// and seat displays, and the card arranger's hand. Seats are screen seats 0
// to 3 (0 the own seat); other seat numbers change nothing.
//
// The view registers itself in `current` while its scene runs; with none
// registered the caller skips the call.

#include <cstdint>
#include <string>

class ILegacyTableView {
 public:
  virtual ~ILegacyTableView() = default;

  static inline ILegacyTableView* current = nullptr;

  // Lifecycle and buttons.
  // The clean table: banner, buttons, rule checker, seats, timer and cards.
  virtual void ResetContents() = 0;
  // Clears the scene loop's mid-game-join and reconnect flags.
  virtual void OnStop() = 0;
  virtual void EnableGameStartButton(bool onOff) = 0;
  virtual void EnableSetOKButton(bool onOff) = 0;
  virtual void SetOKButtonExtendMode(bool onOff) = 0;
  // Does nothing: the auto button stays hidden.
  virtual void EnableAutoButton(bool onOff) = 0;
  // level 1 to 3: the line comparisons; 4: the total.
  virtual void ShowTurnLevel(bool onOff, int level) = 0;

  // Rule checker and enlarged layout.
  virtual void EnableRuleChecker(bool onOff, bool set1_ox, bool set2_ox, bool set3_ox) = 0;
  virtual void RuleCheckerExtendMode(bool onOff) = 0;
  virtual void SetRuleOut(int player, bool onOff) = 0;
  virtual void MainPlayerExtendMode(bool onOff) = 0;
  virtual bool isExtendMode() const = 0;

  // Seat displays.
  virtual void SetAniAllKill(int player, bool onOff) = 0;
  virtual void SetAniEJokbo(int player, bool onOff) = 0;
  virtual void SetAniTieWinLose(int player, bool onOff, int index) = 0;
  virtual void SetAniWinLoseScore(int player, bool onOff, int64_t score) = 0;
  // index 0 to 23; 23 is the empty-seat picture.
  virtual void SetPlayerAvata(int player, int index) = 0;
  virtual void SetPlayerExitReserveMark(int player, bool onOff) = 0;
  virtual bool isPlayerExitReserveMark(int player) const = 0;
  // Exactly one host mark: on `player`, off on the other seats.
  virtual void SetHostMark(int player) = 0;
  virtual void SetPlayerJokbo(int player, bool onOff, int index) = 0;
  virtual void SetPlayerStepBox(int player, bool onOff, int step) = 0;
  virtual void SetPlayerInviteButton(int player, bool onOff) = 0;
  virtual void SetPlayerInviteButtonInteractable(int player, bool onOff) = 0;
  virtual void ShowWaiting(int player, bool onOff) = 0;
  virtual void ShowDisconnect(int player, bool onOff) = 0;

  // Seat data.
  virtual void SetPlayerID(int player, const std::string& sID, int inType) = 0;
  virtual void SetPlayerLevel(int player, const std::string& szLevel, int exp) = 0;
  virtual void SetPlayerMoney(int player, const std::string& szMoney, int64_t money) = 0;
  // True when the seat shows a nick; true for a seat number outside 0 to 3.
  virtual bool CheckPlayerIsInGame(int playerIndex) const = 0;
  virtual void SetPlayerSetOK(int player, bool onOff) = 0;
  virtual void SetPlayerSetOKWithAlphaDelay(int player, bool onOff, float alphaDisappearTime) = 0;
  // man_woman: 0 male, anything else female.
  virtual void SetPhotoAvatar(int player, const std::string& fname, bool isPhoto, int man_woman) = 0;
  virtual void SetDirectAvatar(int player, const std::string& fname, bool isPhoto, int man_woman) = 0;
  // Fade time of the submit marks when the results begin, in seconds.
  virtual float alphaDelayTime() const = 0;
};

// What the scene loop and its handlers call of the card arranger. Places 0 to
// 4 are line 0, 5 to 9 line 1, 10 to 12 line 2; card index 1 to 52, 53 face
// down, 0 none.
class ILegacyCardArranger {
 public:
  virtual ~ILegacyCardArranger() = default;

  static inline ILegacyCardArranger* current = nullptr;

  virtual void ResetCards() = 0;
  // 729 (a face-down card sent as number 53 and suit 53) is stored as 53.
  virtual void SetPlayerCards(int player, int pos, int cardInx) = 0;
  virtual void UpdateCardFrame(int player, int sPos, int count) = 0;
  // Starts the deal 0.1 s later.
  virtual void EnableCardsDealay() = 0;
  virtual void EnableCardsDeal() = 0;
  virtual void SetMyCardSprite() = 0;
  virtual void resetPos() = 0;
  virtual void EnableCardsCollider(bool onOff) = 0;
  virtual void DisableCardsColliderPre() = 0;
  virtual void SetMyCardCollider(bool bEnable) = 0;
  virtual void UpdateRuleCheck() = 0;
  virtual void DragonSetSort() = 0;
  // 0 outside 0 to 12.
  virtual int GetMyCardIndex(int pos) const = 0;
  // Copies count card indexes of a seat from place sPos into buf.
  virtual void GetCardIndex(int player, uint32_t* buf, int sPos, int count) const = 0;
  virtual int GetTopCardScore(int player, int stepLevel) const = 0;
  virtual uint32_t GetLastJokboScore(int line) const = 0;
  virtual bool GetLastOXRule(int line) const = 0;
  virtual bool isAllRuleTrue() const = 0;
  virtual bool isAllRuleFalse() const = 0;
  virtual uint32_t GetSPJokboScore(int player) const = 0;
  // 0 not in the hand, 1 arranging, 2 arrangement confirmed.
  virtual void SetPlayerState(int player, int state) = 0;
  virtual int GetPlayerState(int player) const = 0;
  virtual void EnableFake(bool onOff) = 0;
  virtual void EnableSPAni(bool onOff) = 0;
  virtual void ResultSPResultAni(uint32_t spJokbo) = 0;
  virtual void SaveMarkWinLosePart(int player, int set123, bool isLose) = 0;
  virtual void MarkWinLosePart(int player, int set123) = 0;
  virtual void ResetJustColorCards() = 0;
  virtual void MainPlayerExtendMode(bool onOff) = 0;
  virtual void ReSetExitCard() = 0;
  virtual bool GetDragMod() const = 0;
  // Set when the app came back to the foreground during a deal.
  virtual bool isExit() const = 0;
  virtual void SetExit(bool on) = 0;
};
