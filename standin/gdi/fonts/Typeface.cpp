/*
 * Reads one font file through FreeType and turns its glyphs into one-bit GDI bitmaps. Open fills
 * in the metrics and character sets before anyone else can reach the object; after that they do
 * not change and are read without the lock. The glyph and table calls take mutex_, because they
 * share the caches and the face, whose glyph slot is overwritten by each load. Outlines are loaded
 * in font units, so one face serves every size and the caller's matrix does the scaling.
 */
#include "standin/gdi/fonts/Typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <freetype/tttables.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace standin {
namespace {

constexpr int kSubpixels = 64;  // FreeType's outlines are in 26.6 fixed point.
constexpr double kFixedOne = 65536;
// Sideways shift for each unit of height, about 11.3 degrees, which agrees with the italic angle
// that ScreenFont reports.
constexpr double kSlant = 0.2;
constexpr FT_Pos kLargestGlyph = 16384;

// The character set of each bit of the OS/2 table's code page word.
constexpr struct {
  int bit;
  BYTE charset;
} kCodePageBits[] = {{0, ANSI_CHARSET},   {1, EASTEUROPE_CHARSET}, {2, RUSSIAN_CHARSET},
                     {3, GREEK_CHARSET},  {4, TURKISH_CHARSET},    {5, HEBREW_CHARSET},
                     {6, ARABIC_CHARSET}, {7, BALTIC_CHARSET},     {8, VIETNAMESE_CHARSET}};

// Outlines have y upwards on both sides of the map; GDI's transform has it downwards.
FT_Matrix OutlineMatrix(const XFORML& m, double slant) {
  // One factor scales pixels to 26.6 coordinates, the other turns the number into 16.16. For 16
  // pixels to 2048 units, 0.0078125 becomes 32768, or one half, and 2048 units come out as 1024,
  // which is 16 * 64.
  const auto fixed = [](double value) { return std::lround(value * kSubpixels * kFixedOne); };
  return {.xx = fixed(m.eM11),
          .xy = fixed(slant * m.eM11 - m.eM21),
          .yx = fixed(-m.eM12),
          .yy = fixed(m.eM22 - slant * m.eM12)};
}

// The whole pixels that an outline touches.
FT_BBox PixelBox(const FT_Outline& outline) {
  FT_BBox box;
  FT_Outline_Get_CBox(&outline, &box);
  const auto down = [](FT_Pos value) { return value >> 6; };
  // The shift rounds down; negating before and after it rounds up. A value of 65 gives 1 as a
  // minimum and 2 as a maximum.
  return {down(box.xMin), down(box.yMin), -down(-box.xMax), -down(-box.yMax)};
}

}  // namespace

std::unique_ptr<Typeface> Typeface::Open(const std::string& path) {
  std::unique_ptr<Typeface> typeface(new Typeface);
  // The steps stop at the first failure, and the destructor releases whatever had been opened.
  if (FT_Init_FreeType(&typeface->library_) != 0 ||
      FT_New_Face(typeface->library_, path.c_str(), 0, &typeface->face_) != 0 ||
      !typeface->ReadMetrics()) {
    return nullptr;
  }
  return typeface;
}

// Closing the library also closes its faces, so face_ needs no call of its own.
Typeface::~Typeface() { FT_Done_FreeType(library_); }

bool Typeface::ReadMetrics() {
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
  if (!os2) return false;
  IFIMETRICS& m = metrics_;
  m.flInfo = FM_INFO_TECH_TRUETYPE | FM_INFO_ARB_XFORMS | FM_INFO_1BPP | FM_INFO_RIGHT_HANDED;
  m.usWinWeight = os2->usWeightClass;
  m.fsSelection = m.usWinWeight >= FW_BOLD ? FM_SEL_BOLD : 0;
  m.fwdUnitsPerEm = static_cast<FWORD>(face_->units_per_EM);
  m.fwdWinAscender = static_cast<FWORD>(os2->usWinAscent);
  m.fwdWinDescender = static_cast<FWORD>(os2->usWinDescent);
  m.fwdMacAscender = face_->ascender;
  m.fwdMacDescender = face_->descender;
  m.fwdTypoAscender = os2->sTypoAscender;
  m.fwdTypoDescender = os2->sTypoDescender;
  m.fwdTypoLineGap = os2->sTypoLineGap;
  m.fwdAveCharWidth = os2->xAvgCharWidth;
  m.fwdMaxCharInc = face_->max_advance_width;
  m.fwdUnderscoreSize = face_->underline_thickness;
  m.fwdUnderscorePosition = face_->underline_position;
  m.fwdStrikeoutSize = os2->yStrikeoutSize;
  m.fwdStrikeoutPosition = os2->yStrikeoutPosition;
  m.wcFirstChar = os2->usFirstCharIndex;
  m.wcLastChar = os2->usLastCharIndex;
  m.wcDefaultChar = u'\x1F';
  m.wcBreakChar = u' ';
  m.ptlBaseline = {1, 0};
  m.ptlAspect = {1, 1};
  m.ptlCaret = {0, 1};
  std::memcpy(&m.panose, os2->panose, sizeof m.panose);
  for (const auto [bit, charset] : kCodePageBits) {
    if ((os2->ulCodePageRange1 >> bit & 1) != 0) charsets_.push_back(charset);
  }
  return true;
}

HGLYPH Typeface::GlyphIndex(WCHAR character) {
  const std::lock_guard lock(mutex_);
  return FT_Get_Char_Index(face_, character);
}

Typeface::GlyphExtent Typeface::Extent(HGLYPH glyph) {
  const std::lock_guard lock(mutex_);
  // Extents are in font units, so one cache serves fonts of all sizes. A failed load gives zeros
  // and is not cached.
  if (const auto known = extents_.find(glyph); known != extents_.end()) return known->second;
  if (FT_Load_Glyph(face_, glyph, FT_LOAD_NO_SCALE) != 0) return {};
  const FT_Glyph_Metrics& m = face_->glyph->metrics;
  return extents_[glyph] = {static_cast<LONG>(m.horiAdvance), static_cast<LONG>(m.horiBearingX),
                            static_cast<LONG>(m.width)};
}

std::vector<uint8_t> Typeface::Render(HGLYPH glyph, const XFORML& to_device, bool slanted) {
  const std::lock_guard lock(mutex_);
  if (FT_Load_Glyph(face_, glyph, FT_LOAD_NO_SCALE) != 0) return {};
  FT_Outline& outline = face_->glyph->outline;
  const FT_Matrix matrix = OutlineMatrix(to_device, slanted ? kSlant : 0);
  FT_Outline_Transform(&outline, &matrix);
  const FT_BBox box = PixelBox(outline);
  // Checked before the buffer is sized from the box.
  if (box.xMax - box.xMin > kLargestGlyph || box.yMax - box.yMin > kLargestGlyph) return {};
  // Moves the box's lower left corner to 0, 0, where the bitmap begins; the origin in the header
  // keeps the true place.
  FT_Outline_Translate(&outline, -box.xMin * kSubpixels, -box.yMin * kSubpixels);

  FT_Bitmap bitmap{};
  bitmap.width = static_cast<unsigned>(box.xMax - box.xMin);
  bitmap.rows = static_cast<unsigned>(box.yMax - box.yMin);
  bitmap.pitch = static_cast<int>((bitmap.width + 7) / 8);
  bitmap.pixel_mode = FT_PIXEL_MODE_MONO;
  // The top edge changes sign because device y grows downwards: a yMax of 12 puts the first row at
  // -12.
  const GLYPHBITS head{{static_cast<LONG>(box.xMin), static_cast<LONG>(-box.yMax)},
                       {static_cast<LONG>(bitmap.width), static_cast<LONG>(bitmap.rows)},
                       {}};
  std::vector<uint8_t> bytes(sizeof head + size_t{bitmap.rows} * bitmap.pitch);
  std::memcpy(bytes.data(), &head, offsetof(GLYPHBITS, aj));
  bitmap.buffer = bytes.data() + offsetof(GLYPHBITS, aj);
  // A space has no points; it skips the rasteriser and returns a header with no pixels, which
  // still counts as drawn.
  if (outline.n_points > 0 && FT_Outline_Get_Bitmap(library_, &outline, &bitmap) != 0) return {};
  return bytes;
}

const std::vector<uint8_t>* Typeface::Table(uint32_t tag) {
  const std::lock_guard lock(mutex_);
  if (const auto known = tables_.find(tag); known != tables_.end()) return &known->second;
  FT_ULong size = 0;
  if (FT_Load_Sfnt_Table(face_, tag, 0, nullptr, &size) != 0) return nullptr;
  std::vector<uint8_t> bytes(size);
  if (FT_Load_Sfnt_Table(face_, tag, 0, bytes.data(), &size) != 0) return nullptr;
  // Tables are never dropped from the map, so the pointer outlives the lock and lasts as long as
  // the typeface.
  return &(tables_[tag] = std::move(bytes));
}

}  // namespace standin
