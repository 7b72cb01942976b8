#pragma once

#include <memory>
#include <optional>

#include "foundation/containers/Bytes.h"
#include "foundation/resources/DataText.h"
#include "foundation/text/OStringArray.h"
#include "model/DitherOptions.h"
#include "model/FontGroupInfo.h"
#include "model/ModelRecord.h"
#include "model/PrintTicketElementFactoryList.h"
#include "model/capabilities/CapabilitiesData.h"
#include "model/capabilities/ClockCapabilities.h"
#include "model/capabilities/DriverInfo.h"
#include "model/capabilities/MagStripeCapabilities.h"
#include "model/capabilities/ManufacturerInfo.h"
#include "model/capabilities/RFIDCapabilities.h"
#include "model/capabilities/TemplateCapabilities.h"
#include "platform/Kernel.h"

namespace kestrun {

class CleaningReminderSettings;
class OResourceFile;
class PrinterInfo;
class PrinterModelData;
class PrinterRegistry;

// Where the count of uses since the last cleaning comes from.
enum class UsageCountSource : uint32_t { Disabled, Printer, Odometer };

// The queue's setting may hold any other number too.
enum class CutterType : uint32_t { Rotary, Guillotine };

enum class ColorSetupMode : uint32_t { CMY = 2, CMYK = 3 };

// The font in which text is printed when an application selects none.
struct DefaultFontDescription {
  char face_name[32] = {};
  uint16_t size = 0;
  uint16_t quarter_inch_x = 0;  // In dots.
  uint16_t quarter_inch_y = 0;
};

// What the printer of one queue can do, from the model database and the queue's settings. Nothing
// here fails: what is missing has a default. A printer language may derive its own kind. Even the
// const operations fill caches, so a model is for one thread at a time.
class PrinterModel {
 public:
  // The kind registered as "LANGUAGE:PrinterModel", or else a plain model, set up for the queue.
  static std::unique_ptr<PrinterModel> Create(const PrinterInfo& printer);

  PrinterModel();
  virtual ~PrinterModel();

  void Initialize(const PrinterInfo& printer);
  // Discards what all processes remember of this printer's model, and reads the main record again.
  // Capability records that this object already holds stay.
  void ResetModelData();
  // The encoding values are kept as the queue's settings held them when first asked for; this lets
  // the next ask read them again, so that a value changed or deleted meanwhile counts from then on.
  void ForgetEncodingValues() const;
  bool IsModelDataCacheEnabled() const;
  // The stamp of the queue's settings that the main record was read under. What is built from
  // them goes to the process-wide cache only while the cache holds this stamp
  // (PrinterModelDataStorage::HoldsVersion).
  uint32_t GetModelDataStamp() const;

  // The queue.

  const OString& GetPrinterName() const;
  PrinterRegistry& GetPrinterRegistry() const;
  // In lower case: "dpl".
  std::string_view GetLanguageCode() const;
  // "o" and the maker code: "odt".
  OString GetMakerTag() const;
  OString GetCompanyName() const { return {record_.company_name, record_.name_code_page}; }
  OString GetFontPrefix() const { return {record_.font_prefix, record_.name_code_page}; }
  PrintTicketElementFactoryList& GetPrintTicketElementFactories() const { return factories_; }

  // The model database. A section is the name of a table, such as "Model" or "Features", or a path
  // "Source:Section". A key followed by the maker code in parentheses replaces the plain key.

  OString GetString(const DataText& section, const DataText& key,
                    const DataText& fallback = {}) const;
  OStringArray GetList(const DataText& section, const DataText& key) const;
  bool GetBool(const DataText& section, const DataText& key, bool fallback = false) const;
  int32_t GetInt(const DataText& section, const DataText& key, int32_t fallback = 0) const;
  // Ignores case.
  bool ListContains(const DataText& section, const DataText& key, const DataText& text) const;
  // All keys of the section.
  OStringArray GetRecord(const DataText& section) const;
  OResourceFile& GetModelFiles() const;
  // A copy of an entry of the model archives.
  std::optional<Bytes> GetModelResource(const OString& name) const;

  // The records. Each capability record is built on first use and lives as long as the model.

  const ModelRecord& GetModelRecord() const { return record_; }
  const DriverInfo& GetDriverInfo() const;
  const ManufacturerInfo& GetManufacturerInfo() const;
  const CapabilitiesData& GetCapabilities() const;
  const ClockCapabilities& GetClockCapabilitiesRecord() const;
  const TemplateCapabilities& GetTemplateCapabilities() const;
  const RFIDCapabilities& GetRFIDCapabilities() const;
  const MagStripeCapabilities& GetMagStripeCapabilities() const;

  // What a printer language adds to the records while they are built.
  virtual void AdjustSymbologyCapabilities(SymbologyEntry&, BarCodeSymbology) const {}
  virtual void GetClockCapabilities(ClockCapabilities&) const {}

  // Stock.

  Flags<StockFlag> GetStockFlags() const { return GetDriverInfo().stock_flags; }
  bool IsCardStock() const { return GetStockFlags().Has(StockFlag::Card); }
  bool IsDirectStockSource() const { return GetStockFlags().Has(StockFlag::DirectSource); }
  OMeasure GetDefaultStockWidth() const { return record_.default_stock_width; }
  OMeasure GetDefaultStockHeight() const { return record_.default_stock_length; }
  virtual OMeasure GetDefaultLinerWidth() const { return record_.default_liner_width; }
  // The default stock with the liner on both sides.
  OMeasure GetDefaultMediaWidth() const;
  OMeasure GetDefaultMediaHeight() const { return GetDefaultStockHeight(); }
  OMeasure GetMinimumStockWidth() const { return record_.minimum_stock_width; }
  OMeasure GetMinimumStockHeight() const { return record_.minimum_stock_length; }
  OMeasure GetMaximumStockWidth() const { return record_.maximum_stock_width; }
  OMeasure GetMaximumStockHeight() const { return record_.maximum_stock_length; }
  bool SupportsContinuousFixedLength() const { return record_.continuous_fixed_length; }
  bool SupportsContinuousVariableLength() const { return record_.continuous_variable_length; }
  OMeasure GetMinimumVariableLengthBottomMargin() const;
  OStringArray GetPredefinedStocks() const;
  OString GetDefaultPredefinedStock() const;
  StockTracking GetStockTracking() const { return record_.stock_tracking; }
  bool IsStockTrackingLeft() const { return GetStockTracking() == StockTracking::Left; }
  bool IsStockTrackingCenter() const { return GetStockTracking() == StockTracking::Center; }
  bool IsStockTrackingRight() const { return GetStockTracking() == StockTracking::Right; }

  // The printable area, with the queue's settings applied.

  OMeasure GetPrintableWidth() const { return record_.printable_width; }
  OMeasure GetUnprintableWidth() const { return record_.unprintable_width.in_effect; }
  bool HasUnprintableMargins() const { return record_.has_unprintable_margins; }
  OMeasure GetUnprintableLeft() const { return record_.unprintable_left.in_effect; }
  OMeasure GetUnprintableRight() const { return record_.unprintable_right.in_effect; }
  OMeasure GetUnprintableTop() const { return record_.unprintable_top.in_effect; }
  OMeasure GetUnprintableBottom() const { return record_.unprintable_bottom.in_effect; }
  OMeasure GetHorizontalOffset() const { return record_.horizontal_offset.in_effect; }
  OMeasure GetVerticalOffset() const { return record_.vertical_offset.in_effect; }

  // Coordinates.

  int32_t GetResolutionX() const { return record_.resolutions[0].x; }
  int32_t GetResolutionY() const { return record_.resolutions[0].y; }
  // The printer's units to the inch; 0 when they are its dots.
  int32_t GetMapResolution() const { return record_.map_resolution; }
  // From dots to the printer's units and back. A resolution of 0 stands for the horizontal one.
  int32_t ToMapResolution(int32_t value, int32_t dots_per_inch = 0) const;
  int32_t FromMapResolution(int32_t value, int32_t dots_per_inch = 0) const;
  TransformOrigin GetTransformOrigin() const { return record_.transform_origin; }
  virtual bool IsOriginAdjustable() const {
    return GetTransformOrigin() == TransformOrigin::Adjustable;
  }
  TransformSystem GetTransformSystem() const { return record_.transform_system; }
  // In quarter turns; the setting is not checked.
  uint8_t GetTransformOrientation() const { return record_.orientation; }
  uint8_t GetDefaultOrientationSetting() const { return record_.default_orientation; }
  // DMORIENT_PORTRAIT or DMORIENT_LANDSCAPE.
  virtual uint32_t GetDefaultOrientation() const;
  bool SupportsFlip180() const { return record_.flip_180; }
  bool SupportsMirror() const { return HasTransform(TransformCapability::Mirror); }
  bool SupportsInverse() const { return HasTransform(TransformCapability::Inverse); }

  // Lines, boxes and bar codes.

  int32_t GetMaximumLineThickness() const { return record_.maximum_line_thickness; }
  ThicknessAnchor GetLineThicknessAnchor() const { return record_.line_thickness_anchor; }
  Anchor GetLineAnchor() const { return record_.line_anchor; }
  int32_t GetMaximumBoxThickness() const { return record_.maximum_box_thickness; }
  ThicknessAnchor GetBoxThicknessAnchor() const { return record_.box_thickness_anchor; }
  Anchor GetBoxAnchor() const { return record_.box_anchor; }
  bool SupportsBoxFill() const { return record_.box_fill; }
  Anchor GetBarCodeAnchor() const { return record_.bar_code_anchor; }
  bool IsBarCodeAnchorRelative() const { return record_.bar_code_anchor_relative; }
  // Whether Code 128 is offered with any of the options.
  bool HasCode128EncodingFlags(Flags<Code128Option> options) const;
  bool SupportsCode128AutoEncoding() const {
    return HasCode128EncodingFlags(Code128Option::AutoEncoding);
  }
  bool SupportsDataMatrixFunctionCode5() const;
  bool SupportsDataMatrixFunctionCode6() const;

  // Text and fonts.

  bool UsesTextSection() const;
  Anchor GetTextAnchor() const { return record_.text_anchor; }
  bool IsTextAnchorRelative() const { return record_.text_anchor_relative; }
  bool GetWhiteOnBlackTextBackground() const { return record_.white_on_black_text_background; }
  bool SupportsAnyTextRotation() const { return HasText(TextCapability::AnyRotation); }
  bool SupportsVerticalText() const { return HasText(TextCapability::Vertical); }
  bool EnumerateFontsAsScalable() const;
  bool LimitsBitmapMagnification() const;
  bool SuppressDataFontPrefix() const;
  OString GetDefaultFontName(DefaultFontKind kind) const;
  uint16_t GetDefaultFontSize(DefaultFontKind kind) const;
  virtual DefaultFontDescription GetDefaultFont() const;

  // The font groups that the queue's settings add to the model's, and take from them.
  OStringArray GetFontEngineFonts() const;
  OStringArray GetExpansionFonts() const;
  OStringArray GetExcludedFonts() const;
  // These two, like the values of encodings, are remembered in the queue's registry.
  OStringArray GetFontGroups() const;
  // Nothing for a group without fonts.
  std::optional<FontGroupInfo> GetFontGroup(const OString& name) const;

  // Encodings.

  // In the order of preference; empty for a model that prints no text.
  virtual OStringArray GetAvailableEncodings() const;
  OStringArray GetEncodingsOfClasses(const OString& class_name) const;
  OString GetTrueTypeEncodingClass() const;
  OString GetTrueTypeSymbolEncodingClass() const;
  // A comma-separated list.
  OString GetEncodingClasses(const OString& encoding) const;
  OString GetEncodingMapping(const OString& encoding) const;
  // The options for the qualifier, or else those of the encoding itself.
  OString GetEncodingMappingOptions(const OString& encoding, const OString& qualifier) const;
  OString GetEncodingSelect(const OString& encoding) const;

  // Colour and ribbons.

  PrintTechnology GetTechnology() const { return GetDriverInfo().technology; }
  bool IsDyeSublimation() const { return GetTechnology() == PrintTechnology::DyeSublimation; }
  // Whether the model has any of the modes.
  bool HasColorMode(Flags<ColorMode> modes) const { return record_.color_modes.HasAny(modes); }
  ColorSetupMode GetColorSetupMode() const;
  virtual DitherOptions GetDitherOptions() const { return {}; }
  OStringArray GetRibbons() const;
  OString GetDefaultRibbon() const;
  bool HasInhibitorPanel() const;
  bool HasUVPanel24() const;
  // Whether the overlay layer is printed.
  virtual bool IsOption5() const { return true; }
  // Whether a coverage area of the whole card is sent as an image.
  virtual bool IsOption6() const { return false; }
  virtual int32_t GetOption15(int32_t /*argument*/) const { return 0; }

  // Jobs.

  bool SupportsDuplex() const { return record_.duplex; }
  uint32_t GetCopiesLimit() const { return record_.copies_limit; }
  // The limit that applications are told: the model's own number, 0 when it has none.
  uint32_t GetCapabilityCopiesLimit() const { return GetCapabilities().copies_limit; }
  bool SupportsCancelBatch() const { return HasTransform(TransformCapability::CancelBatch); }
  bool HasGuillotineCutter() const;
  bool HasRotaryCutter() const;
  CutterType GetDefaultCutter() const;
  CutterType GetCutterType() const;
  int32_t GetMaximumCutInterval() const;
  bool SupportsRFID() const { return !GetRFIDTagTypeMask(GetRFIDCapabilities()).IsEmpty(); }
  // The options of the EPC Gen 2 family.
  OptionWord GetRFIDEntry8Flags() const;
  OString GetTemplateOpenDelimiter() const { return "{{"; }
  OString GetTemplateCloseDelimiter() const { return "}}"; }
  // Empty when the printer's clock cannot be set.
  virtual OString GetSetClockCommand(const SYSTEMTIME&) const { return {}; }

  // Printhead cleaning.

  virtual bool SupportsCleaning() const { return record_.status_ports.Has(PortFlag::Cleaning); }
  virtual bool IsCleaningDriverInitiated() const;
  virtual int32_t GetCleaningInterval() const;
  virtual uint32_t GetDefaultReminderCount() const;
  virtual uint32_t GetMinimumReminderCount() const;
  virtual uint32_t GetMaximumReminderCount() const;
  virtual bool AreRemindersEnabledByDefault() const;
  virtual uint32_t GetReminderFrequencyMinutes() const;
  virtual uint32_t GetCleaningBlockCount() const;
  virtual bool IsBlockRequiredWhenCountSourcePrinter() const;
  virtual bool CanDisableCleaningBlock() const;
  virtual bool IsCleaningBlockCountZero() const { return GetCleaningBlockCount() == 0; }
  virtual bool IsCleaningBlockEnabledByDefault() const;
  virtual UsageCountSource GetDefaultCleaningCountSource(bool skip_disabled) const;
  // Never empty.
  virtual OTypedArray<UsageCountSource> GetCleaningCountSources() const;
  // Saves the model's defaults as the queue's settings.
  virtual void ResetCleaningSettings() const;
  // Brings `settings` within what the model allows, and saves nothing.
  virtual void ValidateCleaningSettings(CleaningReminderSettings& settings) const;

 private:
  bool HasText(TextCapability capability) const {
    return record_.text_capabilities.Has(capability);
  }
  bool HasTransform(TransformCapability capability) const {
    return GetCapabilities().transform.Has(capability);
  }

  PrinterModelData& Select(const DataText& section) const;
  OString GetCachedModelText(const char* cache_name, const char* key) const;
  OStringArray BuildAvailableEncodings() const;
  OStringArray CollectEncodingClasses() const;
  OStringArray FindEncodingsOfFonts() const;
  OStringArray GetPreferredEncodings(const OStringArray& encodings) const;

  const std::unique_ptr<PrinterModelData> data_;
  const ModelRecord& record_;  // Held by data_.
  mutable PrintTicketElementFactoryList factories_;
  mutable OStringArray available_encodings_;
};

}  // namespace kestrun
