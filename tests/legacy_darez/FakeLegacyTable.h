/*
 * Stands in for the table view and the card arranger with one object, so commands given through
 * either interface land in a single log in the order they were made. Commands append a line, apart
 * from SetExit, and the const queries answer from the stored state or with a fixed value and log
 * nothing. The state fields are public, so a test can set up a seat directly as well as through
 * the setters. Emptying the log leaves that state alone.
 */
#pragma once
// A table view and card arranger that record what the scene loop calls, as
// "Name arg arg" lines, and keep the little state the loop reads back: the
// nick and exit mark per seat, the enlarged layout, each seat's cards and
// arranger state.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "legacy_darez/view/ILegacyTableView.h"

class FakeLegacyTable : public ILegacyTableView, public ILegacyCardArranger {
 public:
  // One line per logged command, oldest first: the method's name, then its arguments separated by
  // single spaces, with true and false written as 1 and 0.
  std::vector<std::string> calls;
  std::array<std::string, 4> nick;
  std::array<bool, 4> exitMark{};
  // Thirteen places for each of the four seats. Card indexes start at 1, so the initial 0 marks a
  // place that was never dealt.
  std::array<std::array<int, 13>, 4> cards{};
  std::array<int, 4> state{};
  std::array<int, 4> topScore{};
  bool extend = false;
  bool exitFlag = false;

  // Empties the log and nothing else. A test can seat players, clear, and then check just the
  // calls that follow while the nicks, cards and arranger states stay in place.
  void Clear() { calls.clear(); }
  // Compares whole lines, arguments included: "ShowWaiting 2 1" does not count a call for another
  // seat or one that switches the mark off.
  int Count(const std::string& line) const { return static_cast<int>(std::count(calls.begin(), calls.end(), line)); }
  bool Has(const std::string& line) const { return Count(line) > 0; }
  // The lines that start with a prefix, in order.
  std::vector<std::string> With(const std::string& prefix) const {
    std::vector<std::string> out;
    // The prefix has to stand at the very start of a line. "SetPlayerSetOK" also picks up the
    // SetPlayerSetOKWithAlphaDelay lines; a trailing space in the prefix keeps them out.
    for (const auto& c : calls)
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
  }

  // ILegacyTableView.
  void ResetContents() override { Log("ResetContents"); }
  void OnStop() override { Log("OnStop"); }
  void EnableGameStartButton(bool on) override { Log("EnableGameStartButton", on); }
  void EnableSetOKButton(bool on) override { Log("EnableSetOKButton", on); }
  void SetOKButtonExtendMode(bool on) override { Log("SetOKButtonExtendMode", on); }
  void EnableAutoButton(bool on) override { Log("EnableAutoButton", on); }
  void ShowTurnLevel(bool on, int level) override { Log("ShowTurnLevel", on, level); }
  void EnableRuleChecker(bool on, bool a, bool b, bool c) override { Log("EnableRuleChecker", on, a, b, c); }
  void RuleCheckerExtendMode(bool on) override { Log("RuleCheckerExtendMode", on); }
  void SetRuleOut(int p, bool on) override { Log("SetRuleOut", p, on); }
  // The view's and the arranger's switch alike.
  void MainPlayerExtendMode(bool on) override {
    // One flag serves both interfaces, so isExtendMode reports the last switch whichever of them
    // it came through, and the log does not tell them apart.
    extend = on;
    Log("MainPlayerExtendMode", on);
  }
  bool isExtendMode() const override { return extend; }
  void SetAniAllKill(int p, bool on) override { Log("SetAniAllKill", p, on); }
  void SetAniEJokbo(int p, bool on) override { Log("SetAniEJokbo", p, on); }
  void SetAniTieWinLose(int p, bool on, int i) override { Log("SetAniTieWinLose", p, on, i); }
  void SetAniWinLoseScore(int p, bool on, int64_t s) override { Log("SetAniWinLoseScore", p, on, s); }
  void SetPlayerAvata(int p, int i) override { Log("SetPlayerAvata", p, i); }
  // A seat outside 0 to 3 is logged but not stored, so a stray call shows up in the log without
  // writing past the array.
  void SetPlayerExitReserveMark(int p, bool on) override {
    if (p >= 0 && p < 4) exitMark[p] = on;
    Log("SetPlayerExitReserveMark", p, on);
  }
  bool isPlayerExitReserveMark(int p) const override { return p >= 0 && p < 4 && exitMark[p]; }
  void SetHostMark(int p) override { Log("SetHostMark", p); }
  void SetPlayerJokbo(int p, bool on, int i) override { Log("SetPlayerJokbo", p, on, i); }
  void SetPlayerStepBox(int p, bool on, int s) override { Log("SetPlayerStepBox", p, on, s); }
  void SetPlayerInviteButton(int p, bool on) override { Log("SetPlayerInviteButton", p, on); }
  void SetPlayerInviteButtonInteractable(int p, bool on) override { Log("SetPlayerInviteButtonInteractable", p, on); }
  void ShowWaiting(int p, bool on) override { Log("ShowWaiting", p, on); }
  void ShowDisconnect(int p, bool on) override { Log("ShowDisconnect", p, on); }
  // The stored nick is what makes a seat count as taken, so an empty id frees the seat again. The
  // last argument is left out of the line, and an empty id leaves a trailing space after the seat
  // number.
  void SetPlayerID(int p, const std::string& id, int) override {
    if (p >= 0 && p < 4) nick[p] = id;
    Log("SetPlayerID", p, id);
  }
  void SetPlayerLevel(int p, const std::string& lv, int exp) override { Log("SetPlayerLevel", p, lv, exp); }
  void SetPlayerMoney(int p, const std::string& text, int64_t m) override { Log("SetPlayerMoney", p, text, m); }
  // A seat outside 0 to 3 counts as in the game, whereas the exit mark reads false there. Inside
  // the range, a seat is taken when its nick is not empty.
  bool CheckPlayerIsInGame(int p) const override { return p < 0 || p > 3 || !nick[p].empty(); }
  void SetPlayerSetOK(int p, bool on) override { Log("SetPlayerSetOK", p, on); }
  void SetPlayerSetOKWithAlphaDelay(int p, bool on, float t) override { Log("SetPlayerSetOKWithAlphaDelay", p, on, t); }
  // The unnamed flag is not logged, so the line has three arguments where SetDirectAvatar writes
  // four.
  void SetPhotoAvatar(int p, const std::string& f, bool, int sex) override { Log("SetPhotoAvatar", p, f, sex); }
  void SetDirectAvatar(int p, const std::string& f, bool photo, int sex) override {
    Log("SetDirectAvatar", p, f, photo, sex);
  }
  // A fixed delay; handed on to SetPlayerSetOKWithAlphaDelay it appears in the log as 0.2.
  float alphaDelayTime() const override { return 0.2f; }
  void EnableAuto(int p, bool on) override { Log("EnableAuto", p, on); }
  void CheckVibrationOfRuleOut() override { Log("CheckVibrationOfRuleOut"); }
  void GoLobby() override { Log("GoLobby"); }

  // ILegacyCardArranger.
  void ResetCards() override { Log("ResetCards"); }
  // ResetCards is just logged and does not touch the array, so an index stays until another one is
  // set at the same place.
  void SetPlayerCards(int p, int pos, int idx) override {
    if (p >= 0 && p < 4 && pos >= 0 && pos < 13) cards[p][pos] = idx;
    Log("SetPlayerCards", p, pos, idx);
  }
  void UpdateCardFrame(int p, int s, int n) override { Log("UpdateCardFrame", p, s, n); }
  void EnableCardsDealay() override { Log("EnableCardsDealay"); }
  void EnableCardsDeal() override { Log("EnableCardsDeal"); }
  void SetMyCardSprite() override { Log("SetMyCardSprite"); }
  void resetPos() override { Log("resetPos"); }
  void EnableCardsCollider(bool on) override { Log("EnableCardsCollider", on); }
  void DisableCardsColliderPre() override { Log("DisableCardsColliderPre"); }
  void SetMyCardCollider(bool on) override { Log("SetMyCardCollider", on); }
  void UpdateRuleCheck() override { Log("UpdateRuleCheck"); }
  void DragonSetSort() override { Log("DragonSetSort"); }
  int GetMyCardIndex(int pos) const override { return pos >= 0 && pos < 13 ? cards[0][pos] : 0; }
  // Copies without a range check: p must be 0 to 3, s + n at most 13, and buf must have room for n
  // values. With s = 3 and n = 5, buf[0] to buf[4] receive places 3 to 7.
  void GetCardIndex(int p, uint32_t* buf, int s, int n) const override {
    for (int i = 0; i < n; ++i) buf[i] = static_cast<uint32_t>(cards[p][s + i]);
  }
  // One score per seat, set by the test through topScore; the second argument makes no difference.
  int GetTopCardScore(int p, int) const override { return p >= 0 && p < 4 ? topScore[p] : 0; }
  uint32_t GetLastJokboScore(int) const override { return 0; }
  // This and the next two answers are fixed and agree with each other: the rules all hold and none
  // fails, whatever cards are stored.
  bool GetLastOXRule(int) const override { return true; }
  bool isAllRuleTrue() const override { return true; }
  bool isAllRuleFalse() const override { return false; }
  uint32_t GetSPJokboScore(int) const override { return 0; }
  void SetPlayerState(int p, int s) override {
    if (p >= 0 && p < 4) state[p] = s;
    Log("SetPlayerState", p, s);
  }
  int GetPlayerState(int p) const override { return p >= 0 && p < 4 ? state[p] : 0; }
  void EnableFake(bool on) override { Log("EnableFake", on); }
  void EnableSPAni(bool on) override { Log("EnableSPAni", on); }
  void ResultSPResultAni(uint32_t) override { Log("ResultSPResultAni"); }
  void SaveMarkWinLosePart(int p, int line, bool lose) override { Log("SaveMarkWinLosePart", p, line, lose); }
  void MarkWinLosePart(int p, int line) override { Log("MarkWinLosePart", p, line); }
  void ResetJustColorCards() override { Log("ResetJustColorCards"); }
  void ReSetExitCard() override { Log("ReSetExitCard"); }
  bool GetDragMod() const override { return false; }
  bool isExit() const override { return exitFlag; }
  // Changes the flag that isExit returns without adding a line, so a test has to look at exitFlag
  // and not at the log.
  void SetExit(bool on) override { exitFlag = on; }

 private:
  static std::string Text(bool v) { return v ? "1" : "0"; }
  static std::string Text(int v) { return std::to_string(v); }
  static std::string Text(int64_t v) { return std::to_string(v); }
  // std::to_string writes six decimals, so trailing zeros are cut and then a bare point: 0.200000
  // becomes 0.2 and 1.000000 becomes 1. The point stops the cut, so 0.000000 ends as 0.
  static std::string Text(float v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
  }
  static std::string Text(const std::string& v) { return v; }
  // The fold adds a space and the text of each argument from left to right; without arguments the
  // line is the bare name. An argument needs a type that Text handles: a string literal would
  // choose the bool overload and be logged as 1, so texts are passed as std::string.
  template <class... A>
  void Log(const std::string& name, const A&... args) {
    std::string line = name;
    ((line += " " + Text(args)), ...);
    calls.push_back(line);
  }
};
