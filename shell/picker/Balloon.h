#pragma once
// Speech and guide balloons: set the text, size to it, fade in, stay for
// ShowTime seconds, fade out (when offRoutine). A new text during any step
// restarts the show from invisible.

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

namespace platform {
class Image;
class RichTextLabel;
class Text;
}

class Balloon : public platform::Behaviour {
 public:
  platform::Ref<platform::Image> icon;
  platform::Ref<platform::RichTextLabel> lbText;
  bool isRunning = false;
  bool offRoutine = true;
  float enableTime = 1;
  float m_CountTime = 0;
  float ShowTime = 2;
  float addBalloonSize = 50;

  void SetBalloon(const std::string& text, bool isGirl);
  void PlayAnimation();
  void ClickGuideBalloon();
  void OnEnable() override;

 protected:
  virtual float TextHeight() const;
  platform::Routine ShowRoutine();
  void StopShow();
};

// The variant without an icon, measuring its label's preferred height.
class Balloon_New : public Balloon {
 public:
  platform::Ref<platform::RichTextLabel> l_Text;
  platform::Ref<platform::Text> plainLabel;  // the unused plain label of the layout

  void SetBalloon(const std::string& text);

 protected:
  float TextHeight() const override;
};
