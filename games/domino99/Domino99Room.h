#pragma once
// The Domino99 table's set-up parts: the tuned timings and ranges that the
// table's views read (registered as "Variable"), and the initializer that
// dresses the table when the scene starts: the background by channel and the
// ante guide.

#include <string>

#include "core/ResourceItemBase.h"
#include "platform/ui/Color.h"
#include "shell/tween/CommonCurve.h"

namespace platform {
class SpriteRenderer;
class Text;
class RichTextLabel;
}  // namespace platform

namespace Domino99 {

class Domino99_ControlVariable : public ResourceItemBase {
 public:
  Domino99_ControlVariable() { id = "Variable"; }

  float winCoinCombineMoveTime = 0.5f;
  float winCoinBetPosMoveTime = 2.0f;
  float betCoinMoveTimeMin = 0.5f;
  float betCoinMoveTimeMax = 1.0f;
  float foldMoveTime = 0.3f;
  float startFadeTime = 6.0f;
  float s_winAniMoveTime = 0.3f;
  float resultCardMovePos0 = 0.1f;
  float resultCardMoveBonePos = 0.1f;
  float cardWithCoinFadeOutWin = 0.5f;
  float move4PhaseCardsTime = 0.2f;
  float moveGameUIbtnBelowDefaultTime = 0.08f;
  float moveGameUIbtnBelowPlusTime = 0.05f;
  float moveGameUIRaisePadBelowTime = 0.3f;
  TweenCurve cardMoveCurve;
  TweenCurve chipMoveCurve;
  float CoinRotationMin = -120;
  float CoinRotationMax = 120;
  float convertSideMoneyFadeTime = 0.3f;
  float convertSideMoneyAlphaTime = 0.5f;
  float m_sideChipMovePosTime = 0.5f;
  float w_sideMovePosTime = 1.3f;
  float w_sideFadeTime = 0.5f;
  float w_popSideMoney = 1.5f;

  void Awake() override;
  // The scene's instance, or none.
  static Domino99_ControlVariable* Find();
};

class Domino99_RoomInitializer : public platform::Behaviour {
 public:
  platform::Ref<platform::RichTextLabel> anteGuide;
  platform::Ref<platform::SpriteRenderer> gameBg;
  std::string lowBg = "domino99_bg_low";
  std::string highBg = "domino99_bg_high";
  std::string defaultBg = "domino99_bg";
  platform::Color goldColor = platform::Color(1.0f, 0.8f, 0.2f, 1);

  void Awake() override;
  void SetBackgroundSprite();
  void SetAnteGuide();

  // The background of a channel number: 100 to 199 low, 200 to 299 high.
  std::string BackgroundFor(int channel) const;
  // The guide's rich text for a room rule and ante.
  std::string AnteGuideText(int rule, std::int64_t ante) const;
};

}  // namespace Domino99
