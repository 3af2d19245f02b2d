/*
 * Fills the fake's picture address pattern with the user id and size.
 */
#include "platform/services/SdkAnalytics.h"

namespace platform {

std::string FakeSocialNetwork::PictureUrl(const std::string& userId, int width, int height) const {
  std::string out = pictureUrlPattern;
  const std::pair<const char*, std::string> fields[] = {
      {"{0}", userId}, {"{1}", std::to_string(width)}, {"{2}", std::to_string(height)}};
  for (const auto& [mark, value] : fields) {
    // Searching resumes behind the inserted value, so a value containing its own mark cannot loop
    // forever.
    for (std::size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at + value.size()))
      out.replace(at, 3, value);
  }
  return out;
}

}  // namespace platform
