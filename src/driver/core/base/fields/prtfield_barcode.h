#pragma once

#include <string>
#include <string_view>

#include "driver/core/base/fields/RecordHolders.h"
#include "driver/core/base/fields/prtfield.h"
#include "driver/core/base/job/PlaceholderMarks.h"

namespace kestrun {

// The headers of an ISO/IEC 15434 message in the formats 05 and 06.
constexpr std::string_view GetIso15434Format05Header() { return "[)>\03605\035"; }
constexpr std::string_view GetIso15434Format06Header() { return "[)>\03606\035"; }

// A one- or two-dimensional bar code that the printer draws, in its coordinates and map units.
class prtfield_barcode : public prtfield {
 public:
  // The holder must have a record.
  prtfield_barcode(BarCodeRecordHolder holder, FieldList& list);
  prtfield_barcode(BarCode2DRecordHolder holder, FieldList& list);

  bool IsBarCode() const override { return true; }
  InclusiveRect GetBounds() const override;

  // One of the two heads is null.
  bool IsTwoDimensional() const { return Get2DHead() != nullptr; }
  const UTBarCodeData* Get1DHead() const;
  const UT2DBarCodeData* Get2DHead() const;

  // What both kinds of record have.
  // The data as the field keeps it, with each idle marker doubled, and as the application wrote it,
  // which is what a rewrite counts and cuts. KeepAsData marks rewritten data again.
  const std::string& GetData() const;
  std::string GetApplicationData() const;
  std::string KeepAsData(std::string_view application_data) const;
  const StdKestrun::shared_ptr<UTSerializationParameters>& GetSerializationParameters() const;
  BarCodeSymbology GetSymbology() const;
  uint32_t GetRotation() const;
  bool HasHumanReadableText() const;
  bool IsVariableData() const;
  bool IsSerializedData() const;
  int32_t GetIncrement() const;
  // In dots, unlike the record's own.
  int32_t GetHeight() const;

  // The options of single symbologies: 0 or false for any other.
  Code128Mode GetCode128CodeSet() const;
  bool StartsWithFunctionCode() const;
  bool GetCode128Option9() const;
  uint8_t GetCode128FirstChar() const;
  uint16_t GetMaxiCodeMode() const;
  // The height of a DataBar symbol.
  uint16_t GetRssOption() const;
  // The type of the linear part, its height, its segments in a row, and the lengths of the linear
  // and of the two-dimensional part of the data.
  DataBarType GetCompositeOption1() const;
  uint16_t GetCompositeOption2() const;
  uint16_t GetCompositeOption3() const;
  uint16_t GetCompositeOption4() const;
  uint16_t GetCompositeOption5() const;

  // The GS1 application identifier that leads Code 128 data, when the printer may rely on it.
  std::string GetHumanReadableText() const;

 private:
  // Calls `read` with the head that exists.
  template <typename Read>
  auto ReadHead(Read read) const;
  bool Is(BarCodeSymbology symbology) const { return GetSymbology() == symbology; }
  const UTBarCodeData* GetCode128Head() const;
  template <typename Parameters>
  Parameters GetOptionsOf(BarCodeSymbology symbology) const;
  int32_t GetResolutionAlongBars() const;
  Flags<MarkupMarker> GetMarkersInForce() const;

  BarCodeRecordHolder one_dimensional_;
  BarCode2DRecordHolder two_dimensional_;
};

}  // namespace kestrun
