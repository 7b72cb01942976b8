#pragma once

#include <gmock/gmock.h>

#include "standin/gdi/engine/Bitmap.h"
#include "tests/gdi/support/DriverTest.h"

namespace kestrun {

// Draws text on the default label of 812 x 1218 dots. A text record is its rotation, font and size
// (seven characters), and then its row and column in hundredths of an inch, rounded up. Rows count
// from the bottom, and a bitmap font is placed by the bottom of its cells.
class TextOutTest : public DriverTest {
 protected:
  // Cells of 12 x 20 dots, 4 of them below the baseline.
  static constexpr const WCHAR* kBitmapFont = u"Sample Font 2";
  // From kStart that font has row (1218 - 204) / 2.03 and column 100 / 2.03.
  static constexpr POINTL kStart{100, 200};
  static std::string AtStart(const std::string& text) { return "121100005000050" + text; }

  void UseFont(const LOGFONTW& font) { Page().SelectFont(font); }
  void UseFont(const WCHAR* face, LONG em, LONG escapement = 0) {
    LOGFONTW font = standin::MakeLogFont(face, em);
    font.lfEscapement = escapement;
    UseFont(font);
  }
  void Print(std::u16string_view text, POINTL start = kStart,
             const standin::TextOptions& options = {}) {
    EXPECT_TRUE(Dc().TextOut(start, text, options));
  }
  int32_t Escape(ULONG code, const PlainData auto& input) {
    return Page().Escape(code, BytesOf(input));
  }
  // Ends the document.
  Lines Printed() { return Records(EndDocument()); }

  int CountInk(const ORect& area = {0, 0, 812, 1218}, const SURFOBJ* layer = nullptr) {
    const SURFOBJ& surface = layer ? *layer : *Surface();
    int count = 0;
    for (int32_t y = area.top; y < area.bottom; ++y) {
      for (int32_t x = area.left; x < area.right; ++x) count += !standin::PixelAt(surface, x, y);
    }
    return count;
  }
};

}  // namespace kestrun
