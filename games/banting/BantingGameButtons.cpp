#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "games/banting/BantingGameButtons.h"

void BantingGameButtons::Awake() {  }
void BantingGameButtons::Start() {  }
void BantingGameButtons::OnCardShowBtnClicked() {  }
void BantingGameButtons::OnCardLinetBtnClicked() {  }
void BantingGameButtons::OnCardDownBtnClicked() {  }
void BantingGameButtons::OnHintBtnClicked() {  }
void BantingGameButtons::OnPlaceBtnClicked() {  }
void BantingGameButtons::OnPassBtnClicked() {  }
void BantingGameButtons::OnJokboBtnClicked(BantingJokboBtn* btn) {  }
void BantingGameButtons::SetBtn(platform::Button* btn, bool b) {  }
void BantingGameButtons::SetSideBtnEnable(bool b) {  }
void BantingGameButtons::SetCardShowBtn(int cardCount) {  }
void BantingGameButtons::OnAuto(bool b) {  }
void BantingGameButtons::ClearJokboBtns() {  }
void BantingGameButtons::SetJokboBtn(Banting::E_PATTERN pat, const std::vector<BantingCard*>& cList) {  }
platform::Routine BantingGameButtons::PassBtnBlink() { return {}; }
void BantingGameButtons::StopPassBtnBlink() {  }
bool BantingGameButtons::PassBtnBlinking() const { return false; }
void BantingGameButtons::Clear() {  }
BantingGameButtons* BantingGameButtons::Build(platform::GameObject* canvas) { return nullptr; }
bool BantingGameButtons::BoardFinished() const { return false; }
