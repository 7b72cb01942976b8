#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "driver/core/base/fields/RecordHolders.h"
#include "driver/core/base/fields/ShapeRecords.h"
#include "driver/core/base/geometry/StockMetrics.h"
#include "driver/core/base/job/CardSettings.h"
#include "driver/core/base/job/JobOptions.h"
#include "driver/core/base/job/JobState.h"
#include "driver/core/base/quantity/LabelQuantityController.h"
#include "driver/core/base/stream/SpoolerInterface_GDI.h"
#include "driver/core/base/stream/prtstream.h"
#include "fonts/FontDevice.h"
#include "fonts/datafonts/DataFontDevice.h"
#include "fonts/encodings/CodePageMapper.h"
#include "fonts/installed/AliasFontList.h"
#include "fonts/installed/DownloadedFontManager.h"
#include "fonts/installed/OptionalFontList.h"
#include "foundation/math/ORect.h"
#include "model/PrinterModel.h"
#include "settings/job/color/ColorPalette.h"
#include "settings/job/rfid/RFIDPrintJobSettings.h"
#include "settings/printer/DriverSettings.h"
#include "settings/printer/PrinterRegistry.h"

namespace kestrun {

class BitmapImage;
class CacheEngineBase;
class DriverCommand;
class DriverLayer_Windows;
class MemoryRaster;
struct DownloadedFontChoice;
struct FontAnswer;
struct SoftFontGlyph;
struct SubPathList;
struct StraightLine;
struct TextOutRecord;

// How often the page being written is printed. In a copies x count job the printer counts its
// serial numbers on `count` times and prints `copies` of each.
struct PageQuantity {
  uint32_t copies = 1;
  uint32_t count = 1;
};

// The empty lengths before and after what is printed on stock of variable length.
struct VariableLengthMargins {
  int32_t first = 0;
  int32_t second = 0;
};

// The printer behind one device context, whatever its language. It holds the job between GDI's
// calls, turns drawing into fields and runs the life cycle of documents, jobs and pages. A language
// derives from it and fills in the hooks. Each section names the file that defines it.
class prtdev : public FontDevice, public DataFontDevice {
 public:
  prtdev(const prtdev&) = delete;
  prtdev& operator=(const prtdev&) = delete;
  virtual ~prtdev();

  // ---- The device and its parts (prtdev.cpp) ----

  // Must come before anything else. Throws OException for a DEVMODE that cannot be printed with.
  void Attach(DriverLayer_Windows& pdev, HANDLE printer);
  // Makes the job's DEVMODE ask for the printer's own resolution, and lays the label out again at
  // it, before GDI learns of the page. Throws OException when that resolution is unusable too.
  void UsePrinterResolution();
  // Hands the job to the device that replaces this one, which must be of the same language.
  virtual void TransferJobTo(prtdev& new_device);

  PrinterModel& GetModel() const final { return model_; }
  prtstream& GetStream() const { return *stream_; }
  // Null for a language without one.
  CacheEngineBase* GetCacheEngine() const { return cache_engine_.get(); }
  DriverLayer_Windows& GetDriverLayer() const { return *pdev_; }
  HANDLE GetPrinterHandle() const { return printer_; }
  PrivateDevmode& GetPrivateDevmode() const;
  const PrinterRegistry& GetPrinterSettings() const { return printer_settings_; }
  const DriverSettings& GetDriverSettings() const { return driver_settings_; }
  CodePageMapper& GetCodePageMapper() { return code_page_mapper_; }
  const OptionalFontList& GetOptionalFonts() final;
  const DownloadedFontManager& GetDownloadedFontManager() final;
  const AliasFontList& GetAliasFonts();

  // Writing never fails; this throws OException if the spooler has refused data since it was last
  // called. Every call from GDI that may write must end with it.
  void CheckOutput();

  // ---- Documents, jobs and pages (prtdev_job.cpp) ----

  virtual void StartDoc();
  // Does nothing while a job runs.
  void StartJob();
  // Ends the previous page by preparing this one: it comes before the page's first field.
  void EndPage();
  // A page that fails is dropped.
  void SendPage();
  // In place of SendPage, for a page that is not to be printed.
  void DropPage();
  // Ends the job. Nothing of it is left, even when this throws.
  void EndDoc();
  // Ends the job and starts the next of the same document, without a new page set-up.
  void StartNextJob();
  // From here to the end of the document the application writes the printer's data itself.
  void StartRawOutput();

  void SetDocumentName(const OString& name) { job_.document_name = name; }
  const OString& GetDocumentName() const { return job_.document_name; }
  const JobProgress& GetProgress() const { return job_.progress; }
  IncludedFileBudget& GetIncludedFileBudget() final { return job_.included_files; }
  ApplicationState& GetApplicationState() { return job_.application; }
  const ApplicationState& GetApplicationState() const { return job_.application; }
  bool GetEscapeDrawingFlag() const { return job_.application.ignore_text; }
  bool GetEscapeTextFlag() const { return job_.application.keep_whole_text; }

  void SetJobFlags(Flags<JobFlag> flags);
  PageMode GetPageMode() const;
  bool IsQuantityCopiesTimesCount() const { return HasJobFlag(JobFlag::CopiesTimesCount); }
  bool IsFlag16Set() const { return HasJobFlag(JobFlag::StaticGraphicsOnly); }
  bool IsGraphicCachingOn() const { return HasJobFlag(JobFlag::CacheGraphics); }
  bool IsFormatCachingOn() const;

  // The copies of every page from the next one sent.
  uint32_t GetCopies() const { return copies_; }
  void SetCopies(uint32_t copies) { copies_ = copies; }
  PageQuantity GetPageQuantity() const { return page_quantity_; }
  void SetPageQuantity(PageQuantity quantity) { page_quantity_ = quantity; }
  void SetPageCount(uint32_t count) { page_quantity_.count = count; }
  bool IsQuantityUnlimited() const {
    return job_.application.copies_unlimited || job_.application.count_unlimited;
  }
  // A page that is printed without end is the document's last.
  void StopAfterFirstPage() { job_.progress.stop_after_first_page = true; }

  FieldList& GetFieldList(CardSide side) { return GetPageSide(side).fields; }
  FieldList& GetCurrentFieldList() { return GetFieldList(GetCurrentSide()); }
  void AddPageField(std::unique_ptr<prtfield> field, CardSide side);
  void AddFieldToCurrentSide(std::unique_ptr<prtfield> field);
  virtual void WriteFields(WritePass pass, CardSide side) { GetFieldList(side).WriteAll(pass); }
  // Leaves kept fields, and all fields of a page that has issues to come.
  void RemovePrintedFields();
  // The same for a page that was not written, whose graphics the printer therefore lacks.
  void RemoveUnprintedFields();

  // ---- Geometry, colour and cards (prtdev_queries.cpp); lengths are in dots ----

  const StockMetrics& GetStockMetrics() const { return stock_metrics_; }
  int32_t GetResolutionX() const final { return resolution_.x; }
  int32_t GetResolutionY() const final { return resolution_.y; }
  // Quarter turns; odd ones are landscape.
  uint32_t GetOrientation() const { return orientation_; }
  bool IsLandscape() const { return orientation_ % 2 == 1; }
  int32_t GetPrintableWidth() const { return stock_metrics_.GetPrintableSize().x; }
  int32_t GetPrintableHeight() const { return stock_metrics_.GetPrintableSize().y; }
  OPoint GetPhysicalPageSize() const { return stock_metrics_.GetPhysicalPageSize(); }
  OPoint GetPhysicalPageSizeTenthMm() const { return stock_metrics_.GetPhysicalPageSizeTenthMm(); }
  int32_t GetPhysicalOffsetX() const { return stock_metrics_.GetPhysicalOffset().x; }
  int32_t GetPhysicalOffsetY() const { return stock_metrics_.GetPhysicalOffset().y; }
  // `on_page` with x across the print head and y along the feed.
  OPoint ToFeedAxes(OPoint on_page) const;
  // The width of the print head that the label needs, in micrometres and in dots.
  int32_t GetLabelLength() const;
  int32_t GetLabelLengthDots() const;

  bool IsVariableLengthStock() const { return stock_metrics_.IsVariableLength(); }
  // These four, like the fields' bounds, are in the model's map units.
  int32_t ClampLength(int32_t length) const;
  virtual int32_t ApplyMinimumBottomMargin(int32_t length) const;
  VariableLengthMargins GetVariableLengthMargins() const;
  InclusiveRect GetCurrentSideBounds() const;
  // Tells the stream how long the label about to be written is.
  void UpdateStreamLabelLength();

  // Whether the DEVMODE asks for colour, which without colour output means spot colours.
  bool IsColorMode() const { return color_mode_; }
  bool IsColorOutput() const { return GetPrivateDevmode().IsColorOutput(model_); }
  bool IsColorWithoutFlag16() const { return GetPrivateDevmode().IsColorWithoutFlag16(model_); }
  bool IsColorWithFlag8() const { return GetPrivateDevmode().IsColorWithFlag8(model_); }
  // Whether GDI draws in 24-bit colours, and not in those of the palette.
  bool HasTrueColorPage() const { return IsCardStock() ? !IsMonochromeRibbon() : IsColorOutput(); }
  // Whether black drawing goes to a card's black layer unless the application chooses another.
  bool GetDevmodeFlagBit5() const {
    return GetPrivateDevmode().GetColorAdjustment().options.Has(ColorOption::DefaultToBlackPanel);
  }
  const ColorPalette& GetPalette() const { return palette_; }
  // The mode of the printer's spot colours when the palette is made of them, else 0.
  uint32_t GetSpotColorValue() const { return spot_color_value_; }
  // From a colour as GDI gives it to 0x00BBGGRR. An index outside the palette is black.
  uint32_t TranslateColor(uint32_t color) const;
  uint32_t FindNearestPaletteColor(uint32_t rgb) const { return palette_.FindNearest(rgb); }

  bool IsCardStock() const { return model_.IsCardStock(); }
  uint16_t GetDefaultSource() const { return default_source_; }
  bool IsTwoSided() const { return duplex_ == DMDUP_VERTICAL || duplex_ == DMDUP_HORIZONTAL; }
  CardSide GetCurrentSide() const { return job_.progress.side; }
  void UpdateBackSideOrientation();
  bool HasBlackPanel() const final;
  bool HasUVPanel24() const { return model_.HasUVPanel24(); }
  bool IsMonochromeRibbon() const { return GetRibbon().IsMonochrome(); }
  bool SideIsKdO() const { return GetRibbon().IsKdO(); }
  bool SideHasColorPanels() const { return GetRibbon().HasColorPanels(GetCurrentSide()); }
  bool SideHasBlackPanel() const { return GetRibbon().HasBlackPanel(GetCurrentSide()); }
  bool SideHasOverlayPanel() const { return GetRibbon().HasOverlayPanel(GetCurrentSide()); }
  bool SideHasUVPanel() const { return GetRibbon().HasUVPanel(GetCurrentSide()); }
  bool SideHasInhibitorPanel() const { return GetRibbon().HasInhibitorPanel(GetCurrentSide()); }
  const CoverageAreaSettings& GetSideRegions() const {
    return card_.GetCoverageArea(model_, GetCurrentSide());
  }
  const SurfaceKindMasks& GetSurfaceKindMasks() const { return card_.GetSurfaceKindMasks(); }
  SurfaceKind GetCurrentSurfaceKind() const { return job_.surface_kind; }
  void SetCurrentSurfaceKind(SurfaceKind kind);
  bool SideUsesSurfaceKind(SurfaceKind kind) const;
  void ResetSurfaceKinds();

  // ---- Job options, RFID, record texts and pass-through data (prtdev_settings.cpp) ----

  virtual JobOptions GetJobOptions() const;
  // Never throws.
  virtual void SetJobOptions(const JobOptions& options);
  virtual PostPrintActionMethods GetPostPrintActionMethods() const;
  // The most labels that the printer can count between two actions.
  virtual int32_t GetMaximumCutInterval() const { return model_.GetMaximumCutInterval(); }

  // The application's for this job, or else the printer's.
  RFIDSecuritySettings& GetRfidSettings();
  int32_t SetRfidJobSettings(ByteView record) { return rfid_job_settings_.Parse(record); }
  void MarkRfidPermalock(RFIDCapabilities& answer);
  // Answers the size of the encoded text with its NUL; 0 for a broken request or too small a reply.
  int32_t EncodeRfidData(ByteView request, ByteSpan reply) const;

  // The record's text, or the stored serial number that takes its place.
  template <typename Head>
  std::string GetRecordText(const FieldRecord<Head>& record) {
    return SubstituteSerialNumber(record.text, record.head.increment);
  }
  // The same for a record as bytes, whose first word is the offset of its text. Nothing when the
  // text does not end within them.
  std::optional<std::string> GetRecordTextW(ByteView record, int32_t increment);
  // What lies at the offset that the first 32 bits of `record` give; empty when that is outside it.
  static ByteView GetFieldRecord(ByteView record);
  // `text` itself unless the application has asked for stored serial numbers.
  std::string SubstituteSerialNumber(std::string_view text, int32_t increment);
  StoredSerialNumbers& GetStoredSerialNumbers() { return job_.serial_numbers; }
  bool ContainsMarkupMarker(WideView text) const;
  // Doubles the markers that are not in force, so that they stand for themselves.
  std::string EscapePlaceholderMarks(std::string_view text) const;
  size_t GetEscapedTextLength(std::string_view text) const;

  const PassthroughSettings& GetPassthroughSettings() const { return job_.passthrough; }
  void AppendPassthroughData(ByteView data) { AppendBytes(job_.passthrough_data, data); }
  bool IsPassthroughBufferEmpty() const { return job_.passthrough_data.empty(); }
  void FlushPassthroughBuffer();

  // ---- Printer-code templates and XML job markup (prtdev_markup.cpp) ----

  // A template's placeholder, or else `text`.
  std::string GetFormatNameText(std::string_view text) const;
  std::string GetCopiesText(std::string_view text) const;
  std::string GetBatchCountText(std::string_view text) const;
  std::string GetSerializedCountText(std::string_view text) const;
  std::optional<std::string> GetTemplateAttribute(std::string_view name) const;
  bool IsTemplateSystem(std::string_view name) const;
  bool IsOracleXmlTemplate() const { return IsTemplateSystem("oracle/xml"); }

  void WriteXmlPageStart(uint32_t quantity);
  void WriteXmlPageEnd() { WriteXmlElement("</page>"); }
  void WriteXmlJobEnd() { WriteXmlElement("<end/>"); }

  // ---- Text and fonts (drawing/) ----

  // `dx` and `dy` move the text along itself and down its characters.
  void SetTextOrigin(TextOutRecord& record, int32_t dx, int32_t dy);
  InclusiveRect GetTextClipBounds(const ORect* clip, int32_t above, int32_t below,
                                  int32_t degrees) const;
  void AddText(TextOutRecord record);
  void ClearTextOutModifiers();

  bool IsPrinterFontName(const OString& face_name);
  bool CanServeFontRequest(const LOGFONTW& request);
  std::optional<DownloadedFontChoice> ChooseDownloadedFont(const LOGFONTW& request, WideView text);
  FontAnswer QueryFontInfo(const LOGFONTW& request);

  CommandText& GetCommandText() { return job_.command_text; }
  void SetCommandTextPosition(int32_t x, int32_t y, int32_t rotation);
  bool IsOnCommandTextLine(int32_t x, int32_t y, int32_t rotation) const;
  void AppendCommandText(const OString& text);
  void FlushCommandText();

  // ---- Text in data fonts (drawing/prtdev_draw_datafonts.cpp) ----

  void AddDataFontOutput(std::shared_ptr<DataFont> font, const DataFontPlacement& placement,
                         WideView text);

  // ---- Shapes, bar codes and images (drawing/), in GDI's coordinates ----

  // Answers the quarter turns by which the point was turned.
  uint32_t ToPrinterCoordinates(OPoint& point) const;
  // For a point in the printer's coordinates.
  OPoint AddLabelShift(OPoint point, bool in_map_units) const;

  void AddRule(const LineRecord& line);
  void AddLine(const LineRecord& line);
  void AddDiagonalLine(LineRecord line);
  void AddEllipse(const BoxRecord& box);
  // Whether a shape of that size, drawn through GDI, is to become a field.
  bool ConvertsShape(int32_t width, int32_t height) const;
  // False leaves the shape to the page bitmap.
  bool AddSolidRectangle(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t color);
  bool AddBoxFromPath(int32_t x, int32_t y, int32_t width, int32_t height, int32_t pen_width,
                      uint32_t color);
  // These four change the holder's record, which must exist.
  void AddBarCode(const BarCodeRecordHolder& holder);
  void Add2DBarCode(const BarCode2DRecordHolder& holder);
  void AddRfid(const RfidRecordHolder& holder);
  void AddMagStripe(const MagStripeRecordHolder& holder);
  void AddImage(MemoryRaster& image);
  void AddColorImage(BitmapImage& image);
  void AddPath(const SubPathList& path);
  void PlaceCachedImage(uint32_t id, int32_t dx, int32_t dy);

  // ---- Commands in the document (drawing/prtdev_draw_commands.cpp) ----

  void AddCommandField(const OString& command) override;
  void ExecuteDriverCommandList(const OString& commands) override;
  virtual void ExecuteDriverCommand(const DriverCommand& command);

  // ---- Escapes (escapes/) ----

  static bool QueryEscapeSupport(uint32_t code);
  // Answers 0, and changes nothing, when the record or the answer does not fit. An output without
  // data asks for the size of the answer. See docs/escapes.md.
  int32_t Escape(uint32_t code, ByteView input, ByteSpan output) override;
  // True when the text carried an escape, and so is not to be drawn. `offset` is added to the
  // positions in its record.
  bool ExecuteTextEscape(WideView text, OPoint offset);

  // ---- Hooks of the printer language ----

  // Makes the language forget what it has told the printer.
  virtual void ResetPageState() {}
  virtual void SetupPage() {}
  virtual void UpdatePageFlags() {}
  // Writes the page with the present quantity, and then calls RemovePrintedFields.
  virtual void WritePage() = 0;
  virtual void SendPrinterControlCommands() {}

  // Each adds the language's own field for a record in the printer's coordinates.
  virtual void CreateLineField(const LineRecord& /*line*/) {}
  virtual void CreateBoxField(const BoxRecord& /*box*/) {}
  virtual void CreatePathField(const SubPathList& /*path*/) {}
  virtual void CreateColorImageField(BitmapImage& /*image*/) {}
  virtual void CreateImageField(MemoryRaster& /*image*/) {}
  virtual void CreateTextField(const TextOutRecord& /*text*/) {}
  virtual void CreateMagStripeField(const MagStripeRecordHolder& /*holder*/) {}
  virtual void CreateRfidField(const RfidRecordHolder& /*holder*/) {}
  virtual void Create2DBarCodeField(const BarCode2DRecordHolder& /*holder*/) {}
  virtual void CreateBarCodeField(const BarCodeRecordHolder& /*holder*/) {}

  // Whether the language takes a blit's bitmap itself, instead of the page bitmap.
  virtual bool AcceptsBitmapFormat(uint32_t /*format*/) const { return false; }
  virtual bool DrawBitmapImage(BitmapImage& /*image*/) { return false; }
  virtual bool HandlesMonochromeBlit() const { return false; }

  // Of the kinds of job that an application proposes, those that the language can print together.
  virtual Flags<JobFlag> FilterOptionBits(Flags<JobFlag> bits) const {
    return ReturnArgument(bits);
  }
  virtual int32_t HandleEscape12002(uint16_t value) { return ReturnArgument(value); }
  virtual void DownloadSoftFontHeader(const DownloadedFontInfo& /*font*/) {}
  virtual void DownloadSoftFontGlyph(const SoftFontGlyph& /*glyph*/) {}
  virtual void WriteRaw(ByteView /*data*/) {}
  virtual void HandleEscape15021(ByteView /*record*/) {}
  virtual void HandleEscape15022(ByteView /*record*/) {}
  virtual void HandleEscape15023(ByteView /*record*/) {}

 protected:
  // The stream moves with the job at a reset; the cache engine, which may be null, stays.
  prtdev(PrinterModel& model, std::unique_ptr<prtstream> stream,
         std::unique_ptr<CacheEngineBase> cache_engine);

  // Reads the DEVMODE and the printer's settings, at the end of Attach.
  virtual void Enable();
  // At a reset, exchanges the language's own job state with another device's. BindOutput follows on
  // both, and must leave nothing that moved pointing at the other device, its PDEV or its model.
  virtual void SwapLanguageState(prtdev& /*other*/) {}
  virtual void BindOutput();
  virtual void JobStarted() = 0;
  // At the end of EndPage, and so before the page's first field.
  virtual void PageEnded() = 0;
  virtual void WriteJobEnd() = 0;

 private:
  // The answer of a hook that the language leaves alone.
  template <typename Value>
  static Value ReturnArgument(Value value) {
    return value;
  }

  void ReadDevmode();
  // The label's geometry at the resolution in force, and what follows from it.
  void ComputeGeometry();
  void ConnectStream();
  void LoadCardSettings();
  void ChoosePalette();
  void LoadFontLists();
  void ReloadFontLists();
  void ReloadJobObjects();
  void ResetRfidJobSettings() { rfid_job_settings_ = {}; }
  void ReadPassthroughSettings();

  bool HasJobFlag(JobFlag flag) const { return job_.progress.flags.Has(flag); }
  PageSide& GetPageSide(CardSide side) { return job_.sides[static_cast<size_t>(side)]; }
  const PageSide& GetPageSide(CardSide side) const { return job_.sides[static_cast<size_t>(side)]; }
  const RibbonSettings& GetRibbon() const { return card_.GetRibbon(); }
  void ResetDocumentState();
  void WriteOrHoldPage();
  void AdvanceSerialNumbers();
  void WriteLastPageAndJobEnd();
  void ReleaseJob();

  // Null unless the job is a template.
  const TemplateRecord* GetTemplate() const;
  bool HasPlaceholder(TemplateValue value) const;
  void WriteTemplateSection(std::string_view name);
  bool WritesXmlMarkup() const { return job_.application.xml_markup && !GetTemplate(); }
  void WriteXmlElement(std::string_view element);
  void WriteXmlJobStart();

  // Makes what the application said about the next text pending.
  void ApplyTextOutModifier();
  void SendDataFontOutputs();

  // Follows every change of the stock's metrics or the orientation.
  void UpdateLabelShift();
  // Answers the quarter turns, as ToPrinterCoordinates does.
  uint32_t TransformLineRecord(StraightLine& line) const;
  void AddStraightLine(StraightLine line);

  PrinterModel& model_;
  DriverLayer_Windows* pdev_ = nullptr;
  HANDLE printer_ = nullptr;

  // What the DEVMODE asks for. This stays behind at a reset, as does all down to the job.
  OPoint resolution_;
  uint32_t copies_ = 1;
  PageQuantity page_quantity_;
  uint32_t orientation_ = 0;
  uint32_t document_orientation_ = 0;  // that of a card's front
  int16_t duplex_ = 0;
  uint16_t default_source_ = 0;
  bool color_mode_ = false;
  StockMetrics stock_metrics_;
  int32_t label_shift_ = 0;  // how far narrow stock lies from the printer's origin
  ColorPalette palette_;
  uint32_t spot_color_value_ = 0;

  // What the printer's settings say.
  PrinterRegistry printer_settings_;
  DriverSettings driver_settings_;
  CardSettings card_;
  // Read on first use and again at the start of each document, never while the text call that
  // asked holds on to one of their fonts.
  DownloadedFontManager downloaded_fonts_;
  OptionalFontList optional_fonts_;
  AliasFontList alias_fonts_;
  bool font_lists_loaded_ = false;
  std::optional<RFIDSecuritySettings> rfid_security_;  // read on first use in each job
  RFIDPrintJobSettings rfid_job_settings_;

  // The job. The stream flushes into the spooler interface when it is destroyed, and the fields
  // refer to the cache engine, so the order matters.
  CodePageMapper code_page_mapper_;
  std::unique_ptr<CacheEngineBase> cache_engine_;
  std::optional<LabelQuantityController> quantity_controller_;
  std::optional<SpoolerInterface_GDI> spooler_;
  std::unique_ptr<prtstream> stream_;
  JobState job_;
};

}  // namespace kestrun
