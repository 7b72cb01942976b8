/*
 * Checks that flag changes touch just the bits they name and that the wrapper stays as small as
 * its enum.
 */
#include "foundation/containers/Flags.h"

#include <gtest/gtest.h>

#include "foundation/containers/Bytes.h"

namespace kestrun {
namespace {

enum class Style : uint16_t { Bold = 0x0001, Italic = 0x0002, Inverse = 0x8000 };
static_assert(sizeof(Flags<Style>) == 2 && PlainData<Flags<Style>>);

TEST(Flags, ChangesNamedBitsAndKeepsTheOthers) {
  Flags<Style> styles(0x0402);
  // 0x0402 gains 0x8000, loses 0x0002 and keeps the unnamed 0x0400, which makes 0x8400.
  styles.Set(Style::Inverse).Set(Style::Bold, false).Clear(Style::Italic);
  EXPECT_EQ(styles.GetRaw(), 0x8400);
  EXPECT_TRUE(styles.HasAny({Style::Bold, Style::Inverse}));
  EXPECT_FALSE(styles.Has({Style::Bold, Style::Inverse}));
  EXPECT_EQ((styles | Style::Bold) & Style::Bold, Style::Bold);
}

}  // namespace
}  // namespace kestrun
