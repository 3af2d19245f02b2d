#pragma once
// The background network thread: one Asio context run by one thread for the
// whole process, on which every TCP completion runs. Internal to platform_net
// (it needs Asio, which users of the library do not see).

#include <asio/io_context.hpp>

namespace platform {

class NetThread {
 public:
  // The context, started on first use.
  static asio::io_context& Context();
  // True on the network thread itself.
  static bool IsCurrent();
};

}  // namespace platform
