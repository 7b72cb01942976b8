/*
 * Checks what the driver tells GDI about the printer's fonts: their IFIMETRICS, glyph sets,
 * advance widths and glyph data. Some tests realize a font through the test's device context and
 * pass its iFace or font object to the Drv entry points. Others build FontMetrics from a PFM
 * description and hand them to FontMetrics_32 or DeviceIfiMemo. GDI's fixed-point values appear as
 * a number of dots times 16.
 */
#include "fonts/metrics/FontMetrics.h"
#include "gdi/GdiBounds.h"
#include "gdi/text/fonts/DeviceIfiMemo.h"
#include "gdi/text/fonts/FontMetrics_32.h"
#include "standin/gdi/fonts/ScreenFont.h"
#include "standin/kernel/Failures.h"
#include "tests/fonts/support/PfmBuilder.h"
#include "tests/gdi/support/DriverTest.h"

namespace kestrun {
namespace {

// Offsets in IFIMETRICS count bytes from the start of the structure, hence the step through BYTE
// before the name is read as wide characters.
WideView NameAt(const IFIMETRICS& metrics, PTRDIFF offset) {
  return reinterpret_cast<const WCHAR*>(reinterpret_cast<const BYTE*>(&metrics) + offset);
}

// dpCharSets leads to an array of 16 bytes that DEFAULT_CHARSET, 1, terminates. The terminator is
// kept in the result, so two sets give a vector of three.
std::vector<int> Charsets(const IFIMETRICS& metrics) {
  const BYTE* first = reinterpret_cast<const BYTE*>(&metrics) + metrics.dpCharSets;
  return {first, std::find(first, first + 16, DEFAULT_CHARSET) + 1};
}

class DeviceFonts : public DriverTest {
 protected:
  FontMetrics& MakeFont(const PfmBuilder& font) {
    const std::string bytes = font.Build();
    // Held by pointer, so that the references returned earlier stay valid when the vector grows.
    return *fonts_.emplace_back(std::make_unique<FontMetrics>(
        PfmResource::Parse(AsBytes(bytes)).value(), "Group", "Class", Model()));
  }
  FontMetrics& MakeFontIn(uint8_t charset) { return MakeFont({.charset = charset}); }

  std::shared_ptr<standin::Font> Realize(const WCHAR* face, LONG em, bool bold_italic = false) {
    LOGFONTW request = standin::MakeLogFont(face, em);
    request.lfWeight = bold_italic ? FW_BOLD : FW_NORMAL;
    request.lfItalic = bold_italic;
    return Dc().device().RealizeFont(request);
  }
  // The driver answers in sixteenths of a pixel; the expected values are therefore written as
  // pixels * 16.
  std::vector<USHORT> Widths(FONTOBJ* font, std::vector<HGLYPH> glyphs) {
    std::vector<USHORT> widths(glyphs.size());
    EXPECT_TRUE(DrvQueryAdvanceWidths(Handle(), font, QAW_GETWIDTHS, glyphs.data(), widths.data(),
                                      glyphs.size()));
    return widths;
  }
  DHPDEV Handle() { return Pdev().GetHandle(); }

  std::vector<std::unique_ptr<FontMetrics>> fonts_;
};

// 12 x 20 dots, of which 16 are above the baseline.
TEST_F(DeviceFonts, ABitmapFontIsDescribedInDots) {
  const auto font = Realize(u"Sample Font 2", 20);
  // Not 0 beforehand, so that the check below shows the driver clearing it.
  ULONG_PTR id = 1;
  const IFIMETRICS& ifi = *DrvQueryFont(Handle(), 0, font->iFace, &id);
  EXPECT_EQ(id, 0U);
  EXPECT_EQ(std::tuple(ifi.cjThis, ifi.dpCharSets, ifi.flInfo, ifi.fsSelection),
            std::tuple(704U, 0, 0x282822U + 0x401000U, 0));
  // The Win descender is a distance and the Mac one a coordinate, so the same 4 dots below the
  // baseline are 4 in one and -4 in the other.
  EXPECT_EQ(std::tuple(ifi.fwdUnitsPerEm, ifi.fwdWinAscender, ifi.fwdWinDescender,
                       ifi.fwdMacDescender, ifi.fwdAveCharWidth),
            std::tuple(20, 16, 4, -4, 12));
  EXPECT_EQ(std::tuple(ifi.fwdUnderscoreSize, ifi.fwdUnderscorePosition, ifi.fwdStrikeoutPosition),
            std::tuple(1, 2, -6));
  EXPECT_EQ(ORect(ifi.rclFontBox), ORect(0, 16, 12, -4));
  EXPECT_EQ(OPoint(ifi.ptlCaret), OPoint(0, 1));
  EXPECT_EQ(NameAt(ifi, 576), u"QV:Sample Font 2");
}

TEST_F(DeviceFonts, AScalableFontNamesItsStyleAndLeansByFifteenDegrees) {
  const IFIMETRICS& ifi = Realize(u"Sample Scalable", 50, /*bold_italic=*/true)->metrics();
  // 0x21 is italic, 0x01, with bold, 0x20. The angle counts tenths of a degree, negative for a
  // lean to the right.
  EXPECT_EQ(std::tuple(ifi.flInfo, ifi.fsSelection, ifi.jWinPitchAndFamily, ifi.lItalicAngle),
            std::tuple(0x82828U + 0x200000U + 0x2000000U, 0x21, 0x22, -150));
  EXPECT_EQ(std::tuple(ifi.fwdUnitsPerEm, ifi.fwdTypoAscender, ifi.fwdCapHeight),
            std::tuple(1000, 770, 700));
  // The caret leans with the letters: sin 15 degrees is 0.259 and cos 15 degrees 0.966, here in
  // hundredths.
  EXPECT_EQ(OPoint(ifi.ptlCaret), OPoint(26, 97));
  EXPECT_EQ(NameAt(ifi, ifi.dpwszFamilyName), u"Sample Scalable");
  EXPECT_EQ(NameAt(ifi, ifi.dpwszStyleName), u"Bold Italic");
  EXPECT_EQ(NameAt(ifi, ifi.dpwszFaceName), u"Sample Scalable Bold Italic");
}

TEST_F(DeviceFonts, CharacterSetsAreListedAnsiFirstDoubleByteLastAndEachOnce) {
  // The sets arrive as 161, 128, 0, 204 and 204 again, an order that differs from the expected
  // one, so the list cannot merely repeat the order of the calls.
  FontMetrics_32 record(MakeFontIn(GREEK_CHARSET));
  for (const uint8_t charset : {128, 0, 204, 204}) record.AddFontMetrics(MakeFontIn(charset));
  // 720 is the 704 of a font without a list plus the 16 bytes of the array.
  EXPECT_EQ(record.GetIfiMetrics()->cjThis, 720U);
  EXPECT_EQ(Charsets(*record.GetIfiMetrics()), (std::vector{0, 204, 161, 128, 1}));
  // The ANSI font now represents the record, although the Greek one created it.
  EXPECT_EQ(record.GetFontMetrics().GetCharSet(), ANSI_CHARSET);

  const FD_GLYPHSET& glyphs = *record.GetGlyphSet();
  // A double-byte set gives one run from the space to U+FFFE: 65534 - 32 + 1 = 65503 characters.
  // The header and the run take 16 bytes each, which makes 32.
  EXPECT_EQ(std::tuple(glyphs.cjThis, glyphs.flAccel, glyphs.cGlyphsSupported, glyphs.cRuns),
            std::tuple(32U, 1U, 65503U, 1U));
  EXPECT_EQ(std::tuple(glyphs.awcrun[0].wcLow, glyphs.awcrun[0].cGlyphs), std::tuple(u' ', 65503));

  // Twenty more sets do not fit. A size of 16 means that the terminator holds the last byte, after
  // 15 sets; without one Charsets() would give 17.
  for (uint8_t charset = 10; charset < 30; ++charset) record.AddFontMetrics(MakeFontIn(charset));
  EXPECT_EQ(Charsets(*record.GetIfiMetrics()).size(), 16U);
}

// 1000 dots high, of which 200 are internal leading.
TEST_F(DeviceFonts, ARecordSetsItsFontToTheDesignSizeAndDescribesItWithoutResizingIt) {
  FontMetrics& font = MakeFont({.scalable = true, .height = 1000, .leading = 200});
  // A negative height asks for the em without the leading: an em of 100 makes the cell 100 * 1000
  // / 800 = 125 dots high. Making the record then sets the font to its design height of 1000.
  font.SetSize(-100, 0);
  FontMetrics_32 record(font);
  EXPECT_EQ(font.GetLogFontAndTextMetrics().log_font.lfHeight, 1000);
  // Sized once more after the record was made. The description still gives the design em, 1000 -
  // 200 = 800, and the font keeps its 125 dots.
  font.SetSize(-100, 0);
  EXPECT_EQ(record.GetIfiMetrics()->fwdUnitsPerEm, 800);
  EXPECT_EQ(font.GetLogFontAndTextMetrics().log_font.lfHeight, 125);
}

TEST_F(DeviceFonts, EqualFontsShareOneDescriptionUntilTheMemoStartsAfresh) {
  FontMetrics& font = MakeFont({});
  const std::shared_ptr<const DeviceIfiMetrics> shared = DeviceIfiMemo::Describe(font);
  const DeviceIfiMetrics made = MakeDeviceIfiMetrics(font);
  EXPECT_EQ(std::memcmp(shared.get(), &made, sizeof made), 0);
  // This is another FontMetrics object with equal contents, so the memo must compare contents and
  // not addresses.
  EXPECT_EQ(DeviceIfiMemo::Describe(MakeFont({})), shared);
  EXPECT_EQ(DeviceIfiMemo::Describe(MakeFont({.weight = 700}))->metrics.usWinWeight, 700);

  FontMetrics other = font;
  // Changing the ratio makes a different font to the memo. With the two descriptions that it
  // already holds, this many exceed its limit.
  for (size_t ratio = 1; ratio <= kMostRememberedFontDescriptions; ++ratio) {
    other.SetRatios(static_cast<uint16_t>(ratio), FontMetrics::kUnitRatio);
    DeviceIfiMemo::Describe(other);
  }
  const std::shared_ptr<const DeviceIfiMetrics> again = DeviceIfiMemo::Describe(font);
  // The test still holds the old description, so a new one cannot have been given the same
  // address.
  EXPECT_NE(again, shared);
  EXPECT_EQ(std::memcmp(again.get(), &made, sizeof made), 0);
}

TEST_F(DeviceFonts, AGlyphSetIsComputedOnceForEachCodePageAndAFailureIsNotKept) {
  FontMetrics_32 first(MakeFontIn(DEFAULT_CHARSET));
  ASSERT_EQ(FontMetrics_32(MakeFontIn(SHIFTJIS_CHARSET)).GetGlyphSet()->cGlyphsSupported, 65503U);
  // The first call fails and the second computes the set after all; a remembered failure would
  // give null again.
  standin::FailOnce("EngComputeGlyphSet");
  EXPECT_EQ(first.GetGlyphSet(), nullptr);
  const FD_GLYPHSET* computed = first.GetGlyphSet();
  ASSERT_NE(computed, nullptr);
  EXPECT_LE(computed->cGlyphsSupported, 256U);
  // 16 bytes for the header and 16 for each run. Without a handle array, a glyph's handle is its
  // character code, which is why other tests pass characters as glyphs.
  EXPECT_EQ(computed->cjThis, (computed->cRuns + 1) * 16);
  EXPECT_EQ(computed->awcrun[0].phg, nullptr);

  // From here on nothing can be computed, so the second record can get its set only from what the
  // first one left behind.
  standin::FailAlways("EngComputeGlyphSet");
  FontMetrics_32 second(MakeFontIn(DEFAULT_CHARSET));
  ASSERT_NE(second.GetGlyphSet(), nullptr);
  EXPECT_EQ(std::memcmp(second.GetGlyphSet(), computed, computed->cjThis), 0);
}

// In thousandths of the em: i 230, W 820, the euro sign as most others 480, the dash 820.
TEST_F(DeviceFonts, AdvanceWidthsAreWholePixelsWhateverSizeWasLastPrinted) {
  const auto font = Realize(u"Sample Scalable", 100);
  // Leaves the shared metrics at another size than the realized font's, which must not show in the
  // widths.
  Pdev().GetDeviceFont(font->iFace)->GetFontMetrics().SetSize(-30, 0);
  // At an em of 100, i is 230 * 100 / 1000 = 23 dots. At 50 it is 11.5, which is rounded up to 12.
  EXPECT_EQ(Widths(font.get(), {u'i', u'W', u'\u2014', u'\u0416', u'\u4E00'}),
            (std::vector<USHORT>{23 * 16, 82 * 16, 82 * 16, 48 * 16, 82 * 16}));
  // 11.5 and 41 dots.
  EXPECT_EQ(Widths(Realize(u"Sample Scalable", 50).get(), {u'i', u'W'}),
            (std::vector<USHORT>{12 * 16, 41 * 16}));
}

TEST_F(DeviceFonts, AScreenFontNeverReachesTheTable) {
  const auto font = standin::ScreenFont::Realize(standin::MakeLogFont(u"Arial", 20));
  // A number that a printer font has too, so that a lookup by face would find the wrong widths
  // instead of failing. The average width of 904 comes back as it is, without a factor of 16.
  font->iFace = 1;
  font->metrics().fwdAveCharWidth = 904;
  // The last type has the device bit, yet FO_POSTSCRIPT puts it among the fonts that are not the
  // printer's.
  for (const FLONG type : {FO_TYPE_TRUETYPE, FO_TYPE_RASTER, FO_TYPE_DEVICE | FO_POSTSCRIPT}) {
    font->flFontType = type;
    EXPECT_EQ(Widths(font.get(), {u'.'}), std::vector<USHORT>{904});
  }
}

TEST_F(DeviceFonts, FontDataFollowsTheTransform) {
  const auto font = Realize(u"Sample Font 2", 20);
  font->transform() = standin::Transform({0, -2, 2, 0, 0, 0});  // doubled, and running upwards
  GLYPHDATA glyph{};
  ASSERT_EQ(DrvQueryFontData(Handle(), font.get(), QFD_GLYPHANDBITMAP, 'A', &glyph, nullptr, 0), 0);
  // The font's 12 dots of width, 16 above and 4 below the baseline are doubled to 24, 32 and 8.
  // They are measured along and across the text, so the rotation does not change them.
  EXPECT_EQ(std::tuple(glyph.hg, glyph.fxD, glyph.fxAB, glyph.fxInkTop, glyph.fxInkBottom),
            std::tuple(65U, 24 * 16, 24 * 16, 32 * 16, -8 * 16));
  // Here the rotation does show: the advance points up the page, which is negative y, and carries
  // 32 more fraction bits than the values above.
  EXPECT_EQ(std::tuple(glyph.ptqD.x.QuadPart, glyph.ptqD.y.QuadPart),
            std::tuple(0, -24 * 16 * (int64_t{1} << 32)));

  FD_DEVICEMETRICS extents{};
  ASSERT_EQ(DrvQueryFontData(Handle(), font.get(), QFD_MAXEXTENTS, 0, nullptr, &extents, 124), 124);
  EXPECT_EQ(std::tuple(extents.pteBase.x, extents.pteBase.y, extents.pteSide.x, extents.pteSide.y),
            std::tuple(0.0F, -1.0F, -1.0F, 0.0F));
  EXPECT_EQ(std::tuple(extents.fxMaxAscender, extents.fxMaxDescender, extents.lD),
            std::tuple(32 * 16, 8 * 16, 24));
  // The unrotated font has its underline at 2 and its strikeout at -6. Doubled and turned with the
  // text, they become 4 dots to the right and 12 to the left.
  EXPECT_EQ(OPoint(extents.ptlUnderline1), OPoint(4, 0));
  EXPECT_EQ(OPoint(extents.ptlStrikeout), OPoint(-12, 0));
  // Without a buffer the call answers the size that it needs, as GDI asks for it first.
  EXPECT_EQ(DrvQueryFontData(Handle(), font.get(), QFD_MAXEXTENTS, 0, nullptr, nullptr, 0), 124);

  // The realized type and the base's x, both 0, fit into the room that GDI says it has.
  Bytes room(sizeof extents, 0xEE);
  EXPECT_EQ(DrvQueryFontData(Handle(), font.get(), QFD_MAXEXTENTS, 0, nullptr, room.data(), 8),
            124);
  // The filler must survive past the eighth byte, although the answer is still the full size.
  Bytes expected(sizeof extents, 0xEE);
  std::fill_n(expected.begin(), 8, 0);
  EXPECT_EQ(room, expected);
}

TEST_F(DeviceFonts, UnknownModesAndFacesAreRefused) {
  const auto font = Realize(u"Sample Font 2", 20);
  ULONG_PTR id = 0;
  HGLYPH glyph = 'A';
  USHORT width = 0;
  EXPECT_EQ(DrvQueryFontTree(Handle(), 0, font->iFace, QFT_KERNPAIRS, &id), nullptr);
  EXPECT_EQ(DrvQueryFontData(Handle(), font.get(), QFD_GLYPHANDOUTLINE, 0, nullptr, nullptr, 0),
            -1);
  // 0 would mean success here, so that is not what the guard answers.
  EXPECT_EQ(DrvQueryFontData(nullptr, font.get(), QFD_GLYPHANDBITMAP, 0, nullptr, nullptr, 0), -1);
  // Cleared so that the 87, ERROR_INVALID_PARAMETER, can come only from the call below.
  SetLastError(0);
  EXPECT_FALSE(DrvQueryAdvanceWidths(Handle(), font.get(), 2, &glyph, &width, 1));
  EXPECT_EQ(GetLastError(), 87U);

  // Faces count from 1 to cFonts; these are the nearest numbers on either side.
  for (const ULONG face : {0U, Dc().device().dev_info().cFonts + 1}) {
    // Two of the calls below take the face from the font object and not from an argument.
    font->iFace = face;
    EXPECT_EQ(DrvQueryFont(Handle(), 0, face, &id), nullptr);
    EXPECT_EQ(DrvQueryFontTree(Handle(), 0, face, QFT_GLYPHSET, &id), nullptr);
    EXPECT_EQ(DrvQueryFontData(Handle(), font.get(), QFD_MAXEXTENTS, 0, nullptr, nullptr, 0), -1);
    EXPECT_FALSE(DrvQueryAdvanceWidths(Handle(), font.get(), QAW_GETWIDTHS, &glyph, &width, 1));
  }
}

}  // namespace
}  // namespace kestrun
