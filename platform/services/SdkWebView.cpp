/*
 * Creates web views through a replaceable factory. With no factory set, or after a reset, Create
 * hands out the do-nothing base view.
 */
#include "platform/services/SdkWebView.h"

namespace platform {
namespace {
WebView::Factory& TheFactory() {
  static WebView::Factory factory;
  return factory;
}
}  // namespace

std::unique_ptr<WebView> WebView::Create() {
  if (auto& f = TheFactory()) return f();
  return std::make_unique<WebView>();
}

void WebView::SetFactory(Factory factory) { TheFactory() = std::move(factory); }
void WebView::ResetForTests() { TheFactory() = nullptr; }

}  // namespace platform
