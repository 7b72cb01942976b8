/*
 * Feeds short table texts to UseModel or UseSample and compares what the loaded PrinterModel and
 * its ModelRecord answer with exact values. The usual path is to store registry settings, build
 * and load the model, then read it back. Where a setting changes later, ReloadModel loads the
 * model anew from the same archives. These calls replace the model that the fixture holds, so a
 * reference to an earlier model must not be used after them. The last tests are about names, where
 * byte limits and code pages decide the result.
 */
#include <gmock/gmock.h>

#include "tests/model/support/ModelTest.h"

namespace kestrun {
namespace {

using testing::ElementsAre;
using Resolution = ModelRecord::Resolution;
using MainRecord = ModelTest;

// OMeasure counts 10000 units to the millimetre, so 30 mm is 300000. The product has to fit in an
// int32_t, which leaves room for 214748 mm.
OMeasure Millimetres(int32_t count) { return OMeasure(count * 10000); }

// Counts repetitions, not bytes: ten times "あ" is 30 bytes in UTF-8. A count of zero or less gives
// an empty string.
std::string Repeat(std::string_view text, int count) {
  std::string result;
  while (count-- > 0) result += text;
  return result;
}

TEST_F(MainRecord, HasDefaultsForAnEmptyModel) {
  // Color.Spot and Duplex.DefaultMode are written without Color=true and Duplex=true, and must
  // then have no effect: the colour modes stay empty and the duplex mode stays Simplex.
  const ModelRecord& record =
      UseModel("[Model]\nColor.Spot=2\nDuplex.DefaultMode=duplexVertical").GetModelRecord();
  EXPECT_EQ(record.default_liner_width.GetMicrometres(), 1270);
  EXPECT_EQ(record.stock_tracking, StockTracking::Left);
  EXPECT_EQ(record.paper_sources[0], PaperSource::Roll);
  EXPECT_TRUE(record.color_modes.IsEmpty());
  EXPECT_EQ(record.default_duplex_mode, DuplexMode::Simplex);
  EXPECT_EQ(record.maximum_line_thickness, 0);
  EXPECT_EQ(record.text_capabilities.GetRaw(), 0x1);
  EXPECT_EQ(record.default_status_display.GetRaw(), 6);
  EXPECT_EQ(record.delayed_close_period, 1000U);
  EXPECT_TRUE(record.continuous_fixed_length);
  EXPECT_FALSE(record.continuous_variable_length);
}

TEST_F(MainRecord, ReadsTheMechanism) {
  const ModelRecord& record = UseModel(R"([Model]
      Resolution=300,600x300,none,4,5,6,7,8,9
      Stock.Source=direct,Tray,Shelf,Cartridge,Roll
      Stock.Tracking=center
      Color=true
      Color.Spot=2,4
      Color.Process=cmyk
      Color.Spectrum=24
      Color.DefaultState=COLOR
      Duplex=true
      Duplex.DefaultMode=duplexhorizontal
      Ports.Bidirectional=Serial,USB)")
                                  .GetModelRecord();
  // The list fills eight places in the order written. A single number counts for both directions,
  // "none" still takes a place as {0, 0}, and the ninth entry, 9, is dropped.
  EXPECT_EQ(record.resolutions[0], (Resolution{300, 300}));
  EXPECT_EQ(record.resolutions[1], (Resolution{600, 300}));
  EXPECT_EQ(record.resolutions[2], (Resolution{0, 0}));
  EXPECT_EQ(record.resolutions[7], (Resolution{8, 8}));
  // Five sources are written, but the record holds four.
  EXPECT_THAT(record.paper_sources,
              ElementsAre(PaperSource{257}, PaperSource{1}, PaperSource{0}, PaperSource{14}));
  EXPECT_EQ(record.stock_tracking, StockTracking{2});
  EXPECT_EQ(record.color_modes.GetRaw(), 0x55);
  EXPECT_EQ(record.default_color, DefaultColor{2});
  EXPECT_EQ(record.default_duplex_mode, DuplexMode{3});
  EXPECT_EQ(record.bidirectional_ports.GetRaw(), 0x4);
  // UseModel destroys the model that the checks above were made on, so this one has to come last.
  EXPECT_EQ(UseModel("[Model]\nStock.Type=card").GetModelRecord().paper_sources[0], PaperSource{1});
}

TEST_F(MainRecord, ReadsTheOtherTables) {
  const ModelRecord& record = UseModel(R"([Drawing]
      Transform.System=wn
      Transform.Origin=adjustable
      Transform.Orientation=270
      Transform.Orientation.Default=2
      Line.Thickness.Maximum=40000
      Line.Thickness.Anchor=Inner
      Line.Anchor=Top/Right
      Box.Thickness.Maximum=12
      Box.Thickness.Anchor=Outer
      Box.Anchor=bottom/right
      Text.Anchor=Baseline/Right
      Text.Rotation=None,Any
      Text.Scaling=Anisotropic,None
      [Features]
      Status.Default.Monitoring=Continuous,On Demand
      Status.Default.DisplayOptions=ShowWindow
      Status.Default.VerifyComplete=Page
      Status.Ports=Serial
      Status.Ports.NoVerifyComplete=USB,Firewire
      [Maintenance]
      Clean=true
      [Font]
      Download.TrueType.SymbolFont=true
      Download.Bitmap=true
      Download.Bitmap.Orientation=90)")
                                  .GetModelRecord();
  EXPECT_EQ(record.transform_system, TransformSystem{3});
  EXPECT_EQ(record.transform_origin, TransformOrigin{1});
  // An angle is kept as a number of quarter turns, 270 / 90 = 3, while the default orientation is
  // written as such a number already.
  EXPECT_EQ(record.orientation, 3);
  EXPECT_EQ(record.default_orientation, 2);
  // 40000 is cut to the largest signed 16-bit number. The box thickness of 12 below is within that
  // range and passes unchanged.
  EXPECT_EQ(record.maximum_line_thickness, 32767);
  EXPECT_EQ(record.line_thickness_anchor, ThicknessAnchor{2});
  EXPECT_EQ(record.line_anchor, Anchor{1});
  EXPECT_EQ(record.maximum_box_thickness, 12);
  EXPECT_EQ(record.box_thickness_anchor, ThicknessAnchor{1});
  EXPECT_EQ(record.box_anchor, Anchor{3});
  EXPECT_EQ(record.text_anchor, Anchor{5});
  // An empty model has 0x1 here, and 0x12 lacks that bit: what the table says replaces the default
  // and is not added to it. The same holds for the status display below, where 1 replaces 6.
  EXPECT_EQ(record.text_capabilities.GetRaw(), 0x12);
  EXPECT_EQ(record.default_status_monitoring, StatusMonitoring{1});
  EXPECT_EQ(record.default_status_display.GetRaw(), 1);
  EXPECT_EQ(record.verify_complete.GetRaw(), 3);
  // Serial is the one port written, yet three bits are expected: 0x8000, 0x8 and 0x1.
  EXPECT_EQ(record.status_ports.GetRaw(), 0x8009);
  EXPECT_EQ(record.no_verify_ports.GetRaw(), 0x1400U);
  EXPECT_EQ(record.font_downloads.GetRaw(), 0xA);
}

TEST_F(MainRecord, LimitsCopies) {
  // 50000 is cut to 32767, the largest signed 16-bit number, and 99 passes unchanged.
  EXPECT_EQ(UseModel("[Method]\nCopies.Limit=50000").GetCopiesLimit(), 32767U);
  EXPECT_EQ(UseModel("[Method]\nCopies.Limit=99").GetCopiesLimit(), 99U);
  Registry().SetBool("Settings:Disable Copies Limit", true);
  EXPECT_EQ(ReloadModel().GetCopiesLimit(), 32767U);
  // The setting lifts the limit that GetCopiesLimit answers, but the capability still reports the
  // 99 of the table.
  EXPECT_EQ(Model().GetCapabilityCopiesLimit(), 99U);
}

TEST_F(MainRecord, SettingsOfTheRightSizeReplaceMarginsAndOffsets) {
  // Settings hold micrometres, so 5000 is 5 mm. They are stored before the model is loaded, and
  // UseModel leaves them in place.
  Registry().SetDword("Settings:Unprintable Left", 5000);
  Registry().SetBinary("Settings:Horizontal Offset", BytesOf(int32_t{-2000}));
  // Two bytes are too few for a 32-bit number, so the table's 3 mm must stay. The text "far" below
  // has the wrong size as well, and the table's 4 mm stays.
  Registry().SetBinary("Settings:Unprintable Top", Bytes{1, 0});
  Registry().SetString("Settings:Vertical Offset", "far");
  // Despite the name of the call, the number must come back as 3 and not be reduced to 1.
  Registry().SetBool("Settings:Default Orientation", 3);
  const PrinterModel& model = UseModel(R"([Model]
      Stock.UnprintableMargin.Left=1 mm
      Stock.UnprintableMargin.Top=3 mm
      Stock.Offset.Vertical=4 mm)");
  EXPECT_EQ(model.GetUnprintableLeft(), Millimetres(5));
  // The record keeps the table's margin in a field of its own, next to the 5 mm that the setting
  // puts in force.
  EXPECT_EQ(model.GetModelRecord().unprintable_left.model, Millimetres(1));
  EXPECT_EQ(model.GetHorizontalOffset(), Millimetres(-2));
  EXPECT_EQ(model.GetUnprintableTop(), Millimetres(3));
  EXPECT_EQ(model.GetVerticalOffset(), Millimetres(4));
  EXPECT_EQ(model.GetDefaultOrientationSetting(), 3);
}

TEST_F(MainRecord, EachMarginHasItsOwnKeyAndSetting) {
  // Asks for the model again on each call, because ReloadModel replaces it between the two uses.
  const auto margins = [this] {
    const PrinterModel& model = Model();
    return std::array{model.GetUnprintableWidth(), model.GetUnprintableLeft(),
                      model.GetUnprintableRight(), model.GetUnprintableTop(),
                      model.GetUnprintableBottom()};
  };
  // Five different, consecutive values make two swapped keys show up, which equal margins would
  // hide.
  const auto counting_from = [](int32_t first) {
    return ElementsAre(Millimetres(first), Millimetres(first + 1), Millimetres(first + 2),
                       Millimetres(first + 3), Millimetres(first + 4));
  };
  UseModel(R"([Model]
      Stock.UnprintableWidth=1 mm
      Stock.UnprintableMargin.Left=2 mm
      Stock.UnprintableMargin.Right=3 mm
      Stock.UnprintableMargin.Top=4 mm
      Stock.UnprintableMargin.Bottom=5 mm)");
  EXPECT_THAT(margins(), counting_from(1));

  uint32_t micrometres = 10000;
  // The names must follow the order of the array in margins. The sum is raised before it is
  // stored, so Width gets 11000 micrometres and Bottom 15000, which is 11 mm to 15 mm.
  for (const OString name : {"Width", "Left", "Right", "Top", "Bottom"}) {
    Registry().SetDword("Settings:Unprintable " + name, micrometres += 1000);
  }
  ReloadModel();
  EXPECT_THAT(margins(), counting_from(11));
}

TEST_F(MainRecord, TheUsersSpecificationsReplaceTheModelsButNeverWithNoResolution) {
  Registry().SetBool("Settings:Specifications/Override", true);
  Registry().SetDword("Settings:Specifications/Printable Width", 50000);
  Registry().SetDword("Settings:Specifications/Maximum Page Length", 70000);
  Registry().SetDword("Settings:Specifications/Tracking", 2);
  const PrinterModel& model = UseModel("[Model]\nResolution=300,600");
  EXPECT_EQ(model.GetPrintableWidth(), Millimetres(50));
  EXPECT_EQ(model.GetMaximumStockHeight(), Millimetres(70));
  EXPECT_TRUE(model.IsStockTrackingCenter());
  // The user has set sizes and tracking but no resolution, so the model's two stay and the other
  // six places are zero.
  EXPECT_EQ(model.GetModelRecord().resolutions,
            (std::array<Resolution, 8>{{{300, 300}, {600, 600}}}));

  // One direction is enough to replace the whole list: X is 300, Y becomes 203, and the entry of
  // 600 is gone. The reload ends the life of the object behind the reference above.
  Registry().SetDword("Settings:Specifications/Y Resolution", 203);
  EXPECT_EQ(ReloadModel().GetModelRecord().resolutions, (std::array<Resolution, 8>{{{300, 203}}}));
}

TEST_F(MainRecord, AVariablePrintheadSetsWidthsAndResolution) {
  Registry().SetDword("Settings:Printhead/Horizontal Resolution", 400);
  // Zero is no usable resolution, so the vertical one stays at the table's 300 while the
  // horizontal one becomes 400.
  Registry().SetDword("Settings:Printhead/Vertical Resolution", 0);
  const ModelRecord& record = UseModel(R"([Model]
      Resolution=300
      Stock.Printable.X=25 mm
      Stock.Maximum.X=30 mm
      VariablePrinthead=true
      VariablePrinthead.BaseWidth.Default=10 mm
      VariablePrinthead.BaseWidth.Minimum=12 mm
      VariablePrinthead.Quantity.Default=3
      VariablePrinthead.Resolution.Minimum.Y=600)")
                                  .GetModelRecord();
  // Three heads of 10 mm print 30 mm. The stock may be wider than the printable width by as much
  // as the table allows, 30 - 25 = 5 mm, which gives 35 mm.
  EXPECT_EQ(record.printable_width, Millimetres(30));
  EXPECT_EQ(record.maximum_stock_width, Millimetres(35));
  EXPECT_EQ(record.resolutions[0], (Resolution{400, 300}));
  // No maximum is written, so it comes from the other values and never falls below the minimum: 12
  // mm although the default is 10 mm, and 600 for Y although the resolution is 300.
  EXPECT_EQ(record.printhead_base_width.maximum, Millimetres(12));
  EXPECT_EQ(record.printhead_resolution_x.maximum, 300U);
  EXPECT_EQ(record.printhead_resolution_y.maximum, 600U);

  // 4294967295 heads of 10 mm go far beyond 32 bits. The width must stop at the largest OMeasure
  // and not wrap around to a small or negative one.
  Registry().SetDword("Settings:Printhead/Quantity", UINT32_MAX);
  EXPECT_EQ(ReloadModel().GetMaximumStockWidth(), OMeasure(INT32_MAX));
}

TEST_F(MainRecord, AVariableResolutionIsTakenOnlyFromThoseAvailable) {
  UseModel(
      "[Model]\nResolution=600x300\nResolution.Variable.X=true\nResolution.Variable.X.Available="
      "0,150,300");
  // With no setting stored the answer is 300, from the available values, and not the 600 of
  // Resolution.
  EXPECT_EQ(Model().GetResolutionX(), 300);
  Registry().SetDword("Settings:Variable Resolution/X", 150);
  EXPECT_EQ(ReloadModel().GetResolutionX(), 150);
  // 200 is not in the list, and 0 is refused although it is. Both lead back to the 600 of
  // Resolution, not to the 300 used when nothing is stored.
  for (const uint32_t unusable : {200, 0}) {
    Registry().SetDword("Settings:Variable Resolution/X", unusable);
    EXPECT_EQ(ReloadModel().GetResolutionX(), 600) << unusable;
  }
}

TEST_F(MainRecord, NamesAreCutByBytesBetweenCharacters) {
  const ModelRecord& record =
      UseModel("[Manufacturer]\nCompanyName=" + Repeat("あ", 20) +
               "\nProductName=" + Repeat("p", 50) + "\nFonts.Prefix=" + Repeat("é", 6))
          .GetModelRecord();
  // A character is kept whole or left out. "あ" takes three bytes, so ten make 30 and an eleventh
  // would make 33. "é" takes two, so five make 10 in the prefix below.
  EXPECT_EQ(record.company_name, Repeat("あ", 10));
  EXPECT_EQ(record.product_name, Repeat("p", 39));
  EXPECT_EQ(record.font_prefix, Repeat("é", 5));

  // From here on, ANSI text is Japanese, with two bytes for "あ". The code page has to be set
  // before the model is loaded.
  standin::SetAnsiCodePage(932);
  const PrinterModel& japanese =
      UseModel("[Manufacturer]\nFonts.Prefix=P",
               {{"Font.d", "[Test]\nDefaultFont.Text.Name=" + Repeat("\x82\xA0", 20)}});
  // "P " and 14 characters make 2 + 28 = 30 bytes. A fifteenth character would make 32, one more
  // than the 31 bytes that a font name can hold.
  EXPECT_EQ(japanese.GetCapabilities().default_fonts[0].name, "P " + Repeat("\x82\xA0", 14));
}

TEST_F(MainRecord, NamesAreTheSameFromAnEntryInUtf8AndInAnsi) {
  // The same names twice: first with the UTF-8 mark in front, then without it in the Western code
  // page, where 0xFC is ü and 0xDC is Ü.
  constexpr const char* kManufacturers[] = {
      "\xEF\xBB\xBF[Sample]\nCompanyName=M\xC3\xBCller\nFonts.Prefix=\xC3\x9C\n",
      "[Sample]\nCompanyName=M\xFCller\nFonts.Prefix=\xDC\n",
  };
  for (const char* manufacturer : kManufacturers) {
    const PrinterModel& model = UseSample("Sample DPL 203", {}, {{"Manufacturer.d", manufacturer}});
    // Compared as wide text, so that the code page in which the model keeps its narrow names makes
    // no difference.
    EXPECT_TRUE(model.GetCompanyName().Wide() == u"M\u00FCller") << manufacturer;
    EXPECT_TRUE(model.GetFontPrefix().Wide() == u"\u00DC") << manufacturer;
    EXPECT_TRUE(model.GetDefaultFontName(DefaultFontKind::Text).Wide() == u"\u00DC Scalable")
        << manufacturer;
  }
  // The Western code page has no "あ", so the name survives only if it is never converted to ANSI
  // on the way.
  const PrinterModel& model = UseSample(
      "Sample DPL 203", {},
      {{"Manufacturer.d", "\xEF\xBB\xBF[Sample]\nCompanyName=M\xC3\xBCller \xE3\x81\x82\n"}});
  EXPECT_TRUE(model.GetCompanyName().Wide() == u"M\u00FCller \u3042");
  EXPECT_EQ(model.GetModelRecord().company_name, std::string("M\xC3\xBCller \xE3\x81\x82"));
}

// Applications are given a model's names in one code page, whichever entries they are written in:
// UTF-8 when any of them is, so that each holds every character, and else ANSI.
TEST_F(MainRecord, AllNamesOfAModelAreGivenInOneCodePage) {
  constexpr const char* kUtf8Maker =
      "\xEF\xBB\xBF[Sample]\nCompanyName=M\xC3\xBCller\nFonts.Prefix=\xC3\x9C\n";
  constexpr const char* kAnsiMaker = "[Sample]\nCompanyName=M\xFCller\nFonts.Prefix=\xDC\n";
  const struct {
    const char* manufacturer;
    std::string_view amendments;  // UTF-8 text makes its entry UTF-8
    // A font that has no name still gets the prefix and a blank in the default fonts, hence
    // "\xC3\x9C " with nothing after it, whereas the Code128 font stays empty. In the last row
    // "Etiquette" is plain ASCII, so no entry is UTF-8 and the names keep their ANSI bytes.
    std::string company, prefix, text_font, bar_code_font, code128_font;
  } cases[] = {
      // The samples' other entries are ANSI.
      {kUtf8Maker, "", "M\xC3\xBCller", "\xC3\x9C", "\xC3\x9C Scalable", "\xC3\x9C ", ""},
      {"\xEF\xBB\xBF[Sample]\nFonts.Prefix=\xE3\x81\x82\n", "", "", "\xE3\x81\x82",
       "\xE3\x81\x82 Scalable", "\xE3\x81\x82 ", ""},
      {kAnsiMaker, "[Font]\nDefaultFont.BarCode.Name=\u00C9tiquette", "M\xC3\xBCller", "\xC3\x9C",
       "\xC3\x9C Scalable", "\xC3\x9C \xC3\x89tiquette", ""},
      {kAnsiMaker, "[BarCode]\nCode128.HR.Font.Name=\u00C9tiquette", "M\xC3\xBCller", "\xC3\x9C",
       "\xC3\x9C Scalable", "\xC3\x9C ", "\xC3\x9C \xC3\x89tiquette"},
      {kAnsiMaker, "[Font]\nDefaultFont.BarCode.Name=Etiquette", "M\xFCller", "\xDC",
       "\xDC Scalable", "\xDC Etiquette", ""},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(testing::Message() << row.manufacturer << row.amendments);
    // The maker's table goes in as an entry, byte for byte, while the amendments go through
    // BuildArchive, which marks a table as UTF-8 when it holds more than ASCII.
    const PrinterModel& model =
        UseSample("Sample DPL 203", row.amendments, {{"Manufacturer.d", row.manufacturer}});
    const ManufacturerInfo& maker = model.GetManufacturerInfo();
    EXPECT_EQ(maker.company_name, row.company);
    EXPECT_EQ(maker.font_prefix, row.prefix);
    const CapabilitiesData& capabilities = model.GetCapabilities();
    EXPECT_EQ(capabilities.default_fonts[0].name, row.text_font);
    EXPECT_EQ(capabilities.default_fonts[1].name, row.bar_code_font);
    EXPECT_EQ(GetTableEntry(capabilities, BarCodeSymbology::Code128).human_readable_font.name,
              row.code128_font);
  }

  // A name of several bytes in ANSI keeps its character: katakana TE.
  standin::SetAnsiCodePage(932);
  // The prefix makes its table UTF-8, so the font's ANSI name has to be converted. Its second
  // byte, 0x65, is also the letter e, so a conversion byte by byte would tear the character apart.
  const PrinterModel& japanese = UseModel("[Manufacturer]\nFonts.Prefix=\u3042",
                                          {{"Font.d", "[Test]\nDefaultFont.Text.Name=\x83\x65"}});
  EXPECT_EQ(japanese.GetCapabilities().default_fonts[0].name,
            std::string("\xE3\x81\x82 \xE3\x83\x86"));
}

}  // namespace
}  // namespace kestrun
