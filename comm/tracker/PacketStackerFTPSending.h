#pragma once
// The upload button of the packet logs: hides its own object when created,
// and its click starts the recorder's upload when a recorder exists.

#include "comm/tracker/PacketStacker.h"
#include "platform/engine/GameObject.h"

class PacketStackerFTPSending : public platform::Behaviour {
 public:
  void Awake() override { gameObject()->SetActive(false); }
  void OnUploadButtonClicked() {
    if (PacketStacker* s = PacketStacker::Instance()) s->UploadLogFiles();
  }
};
