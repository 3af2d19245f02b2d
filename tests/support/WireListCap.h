#pragma once
// A list whose length the table bounds: the object written with the list at
// its cap reads back whole, and with one element more the reader refuses the
// body with its plain error naming the list and the cap.
//
//   testsupport::ExpectListCap<R_42_HISTORY>("lHISTORYS", 100, [](auto& m, int n) { m.lHISTORYS.resize(n); });
//
// The bodies are built in a buffer larger than a frame's, so that a cap above
// what one body can carry is checked all the same.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "comm/socket/ByteBuffer.h"
#include "comm/socket/PKMAKER.h"
#include "platform/engine/TypeName.h"

namespace testsupport {

template <class T, class Fill>
void ExpectListCap(const std::string& list, std::int32_t most, Fill fill) {
  SCOPED_TRACE(platform::TypeNameOf<T>() + "." + list + " at most " + std::to_string(most));
  constexpr std::int32_t kRoom = 1 << 22;
  for (const std::int32_t n : {most, most + 1}) {
    T original;
    fill(original, n);
    ByteBuffer written;
    written.allocate(kRoom);
    ASSERT_TRUE(original.get(written)) << n << " elements do not fit the test's buffer";
    ReceiveHolder holder;
    holder[0].allocate(kRoom);
    holder[0].put(written.written());
    T read;
    try {
      read.set(holder);
    } catch (const MalformedMessage& e) {
      EXPECT_EQ(n, most + 1) << "refused at the cap: " << e.what();
      EXPECT_NE(std::string(e.what()).find("list " + list + " count " + std::to_string(n) + " exceeds the " +
                                           std::to_string(most) + " the table holds"),
                std::string::npos)
          << e.what();
      continue;
    }
    EXPECT_EQ(n, most) << "read one element past the cap";
    EXPECT_EQ(holder[0].GetDataSize(), 0) << "the read left bytes of the body unread";
  }
}

}  // namespace testsupport
