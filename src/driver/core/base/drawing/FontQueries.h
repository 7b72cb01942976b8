// What the device answers about the fonts that it can print in.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/containers/Flags.h"
#include "foundation/text/OString.h"
#include "platform/Gdi.h"

namespace kestrun {

class CodePage;
class DownloadedFont;

// The downloaded font for a text, and how the text is encoded for it.
struct DownloadedFontChoice {
  const DownloadedFont* font = nullptr;
  const CodePage* code_page = nullptr;  // null when the model has no encoding for the font
  OString encoding;                     // empty for a font with a character table of its own
};

// How a font that an application proposes would be printed. All but the size is 0 for a font that
// the printer does not have.
struct FontAnswer {
  enum class Kind : uint16_t {
    None = 0,
    Printer = 1,
    Downloaded = 3,
    Optional = 5,
    BarCode = 6,
    Rfid = 7,
    MagStripe = 9,
  };
  enum class Sizing : uint16_t { None = 0, Fixed = 1, Scalable = 2, ScalableDownload = 4 };

  static constexpr uint32_t kAvailable = 0x1;
  static constexpr uint32_t kAnyRotation = 0x2;
  static constexpr uint32_t kRestrictedMethods = 0xF8000000;

  uint16_t size = sizeof(FontAnswer);
  uint16_t reserved = 0;
  Kind kind = Kind::None;
  Sizing sizing = Sizing::None;
  uint32_t capabilities = 0;
  uint16_t width = 0;  // the magnifications of a font of fixed size
  uint16_t height = 0;
  int32_t scale = 0;  // the horizontal one of a scalable font, in 16.16 fixed point
};
static_assert(sizeof(FontAnswer) == 20 && offsetof(FontAnswer, kind) == 4);
static_assert(offsetof(FontAnswer, width) == 12 && offsetof(FontAnswer, scale) == 16);

// GDI offers the characters of a symbol font at U+F000 and up; the printer wants their bytes.
WideString MapSymbolPrivateUseToLowByte(WideView text);

// A downloaded font is listed as a printer font under its screen font's name and an asterisk.
LOGFONTW WithoutAsterisk(LOGFONTW request);

}  // namespace kestrun
