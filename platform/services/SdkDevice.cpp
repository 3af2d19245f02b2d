/*
 * Lets a test complete an open request from a real second thread, joined before returning.
 */
#include "platform/services/SdkDevice.h"

#include <thread>

namespace platform {

bool FakeSignInService::FinishFromWorkerThread(SignInResult result) {
  if (!finish_) return false;
  // The callback is taken out before it runs, so one request finishes once and a repeated call
  // returns false.
  auto finish = std::move(finish_);
  finish_ = nullptr;
  std::thread worker([&] { finish(std::move(result)); });
  worker.join();
  return true;
}

bool FakeDateDialog::AnswerFromWorkerThread(DateAnswer answer) {
  if (!finish_) return false;
  auto finish = std::move(finish_);
  finish_ = nullptr;
  std::thread worker([&] { finish(answer); });
  worker.join();
  return true;
}

}  // namespace platform
