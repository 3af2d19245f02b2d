#pragma once
// Awaitable request and answer pairs of the main connection. Start makes a
// Result, hands it to the answer's handler (Setup), sends the request (Send)
// and returns the Result, which a routine awaits (keepWaiting) until the
// handler sets its result.

#include <memory>
#include <optional>

namespace TavriNetwork {

template <class TResult>
class SRResult {
 public:
  std::optional<TResult> result;
  bool keepWaiting() const { return !result.has_value(); }
};

template <class TResult>
class SRBase {
 public:
  using Result = SRResult<TResult>;
  virtual ~SRBase() = default;

  std::shared_ptr<Result> Start() {
    auto result = std::make_shared<Result>();
    Setup(result);
    Send();
    return result;
  }

 protected:
  virtual void Send() = 0;
  virtual void Setup(std::shared_ptr<Result> result) = 0;
};

template <class TResult, class TInfo>
class SRParamBase {
 public:
  using Result = SRResult<TResult>;
  virtual ~SRParamBase() = default;

  std::shared_ptr<Result> Start(TInfo info) {
    auto result = std::make_shared<Result>();
    Setup(result);
    Send(std::move(info));
    return result;
  }

 protected:
  virtual void Send(TInfo info) = 0;
  virtual void Setup(std::shared_ptr<Result> result) = 0;
};

}  // namespace TavriNetwork
