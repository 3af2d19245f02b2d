#pragma once
// Table cards: the card face table of the scene (GameCardManager), the
// generic pooled card sprite (GameCard) that games use directly or derive
// their card views from, and the static card helpers (GameCardUtils). Cards
// are named by their card index (suit - 1) x 13 + number, 1 to 52; the
// face-down card is number 53, suit 53, drawn with the picture "53".

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "core/ResourcePool.h"
#include "core/TimeContainer.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Color.h"
#include "shell/tween/CommonCurve.h"
#include "wire/room/RoomRecords.h"

namespace platform {
class SpriteRenderer;
}

// An alternative face of one card; the entries are shared, so switching
// currentUse changes every later lookup.
struct CardInfo {
  int imageNumber = 0;
  std::string sprite;
  bool currentUse = false;
};

class GameCardManager : public MonoSingleton<GameCardManager> {
 public:
  std::vector<std::string> defaultCardImage;  // entry i - 1: the face of index i
  std::string back = "53";
  std::vector<std::shared_ptr<CardInfo>> specialCardImage;
  std::map<int, std::shared_ptr<CardInfo>> m_specialMem;

  // The faces "1" to "52" and the back "53".
  void FillDefaultFaces();

  // The back for number 0 or the face-down card; else the face of its index.
  const std::string& GetCardImage(const stCARD& card) const;
  // The back for -1 or an index past the faces; else the face of the index.
  const std::string& GetCardImage(int cardIdx) const;

  void Awake() override;
};

class GameCard : public PoolItemBase {
 public:
  platform::Ref<platform::SpriteRenderer> render;
  platform::Ref<platform::SpriteRenderer> select;
  platform::Color highLightColor = platform::Color::green();

  const stCARD& CardInfo() const { return _cardInfo; }
  int CardNumber() const { return _cardInfo.nNO == 53 ? 0 : _cardInfo.nNO; }
  int CardType() const { return _cardInfo.nTYPE; }
  int CardIdx() const;
  int HighLight() const { return _cardInfo.nHIGHLIGHT; }
  void SetHighLight(int value) { _cardInfo.nHIGHLIGHT = value; }

  virtual void OnPop(const stCARD& card) { SetCardIdx(card); }
  void SetCardIdx(const stCARD& card);
  void SetOrderInLayer(int order);
  void SetSortingLayer(const std::string& name);
  static platform::Vector2 GetSize() { return {12.7f, 17.6f}; }
  static platform::Vector2 GetMySize() { return {16.5f, 22.8f}; }
  void Size() {}

  // Keeps card as the record and turns the card over within tc.
  platform::Coroutine FlipY(const stCARD& card, TimeContainer tc, TweenCurve curve = {},
                            std::function<void()> callback = {});
  // Slides to pos over move; then, unless card is face down, turns over to it.
  platform::Coroutine MoveAndFlip(const stCARD& card, platform::Vector3 pos, TimeContainer move, TimeContainer flip);
  // Fades out over 0.3 s, then returns to the pool.
  void Back() override;
  // Fades every sprite below over 0.25 s, the card over time, then returns.
  void AlphaBack(float time);
  virtual void Clear();

  // Debug aids.
  void TestFlip(float time);
  void TestSetupBack();

  void Awake() override;

  // The default template: the card sprite and its selection sprite.
  static platform::Template MakeTemplate();

 protected:
  void ShowFace();
  stCARD _cardInfo;

 private:
  platform::Routine FlipRoutine(stCARD card, TimeContainer tc, TweenCurve curve, std::function<void()> callback);
  platform::Routine MoveAndFlipRoutine(stCARD card, platform::Vector3 pos, TimeContainer move, TimeContainer flip);
  platform::Routine BackRoutine(float belowTime, float time, bool below);
};

class GameCardUtils {
 public:
  static inline std::map<int, std::string> m_cardTypeString = {{1, "D"}, {2, "C"}, {3, "H"}, {4, "S"}};
  static inline std::map<int, std::string> m_cardNumberToString = {{11, "J"}, {12, "Q"}, {13, "K"}};

  static void SetCardType(std::map<int, std::string> dic) { m_cardTypeString = std::move(dic); }
  // "[Back]" for the face-down card (or number 0); else "[" suit number "]".
  // A suit or number outside the tables raises.
  static std::string ToCardString(const stCARD& card);
  static std::string ToCardString(const std::vector<stCARD>& cards);
  static bool Compare(const stCARD& a, const stCARD& b) { return a.nNO == b.nNO && a.nTYPE == b.nTYPE; }
  static stCARD BackCard() { return Make(53, 53); }
  static stCARD TestCard() { return Make(1, 1); }
  static stCARD Make(int number, int type) {
    stCARD c;
    c.nNO = number;
    c.nTYPE = type;
    return c;
  }
};
