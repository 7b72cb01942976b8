/*
 * Gives one view of a bar code whose record is either one- or two-dimensional, and works out its
 * bounds and symbology options. Each constructor fills one of the two holders, and ReadHead picks
 * the filled one for values that both heads have. Code 128 questions pass through GetCode128Head
 * and those on two-dimensional options through GetOptionsOf, so that a field of another symbology
 * gets a default. GetHumanReadableText builds on the Code 128 getters to extract a leading GS1
 * identifier.
 */
#include "driver/core/base/fields/prtfield_barcode.h"

#include <algorithm>
#include <utility>

#include "driver/core/base/geometry/FieldBoundsGenerator.h"
#include "driver/core/base/prtdev.h"
#include "fonts/markup/Markup.h"
#include "model/GS1.h"

namespace kestrun {
namespace {

constexpr uint16_t kUnsetDataBarHeight = 32767;
constexpr uint16_t kDefaultDataBarHeight = 102;
constexpr uint16_t kFewestSegments = 4;
constexpr uint16_t kMostSegments = 20;

bool HasFunctionCodePrefix(std::string_view data) {
  return data.size() >= 2 && IsCode128Start(data[0]) && data[1] == kCode128Fnc1;
}

// Empty when the text begins with none.
std::string_view FindApplicationIdentifier(std::string_view text) {
  constexpr std::pair<size_t, bool (*)(int32_t)> kLengths[] = {
      {2, IsGS1TwoDigitAI}, {3, IsGS1ThreeDigitAI}, {4, IsGS1FourDigitAI}};
  // Tries the shortest length first. ParseInt drops leading zeros, so "01" and "001" both arrive
  // as 1, and only the choice of function tells the lengths apart. A prefix that is too short or
  // holds a non-digit ends the search, since longer prefixes would fail in the same way.
  for (const auto& [length, is_identifier] : kLengths) {
    const std::string_view digits = text.substr(0, length);
    if (digits.size() < length || !std::all_of(digits.begin(), digits.end(), IsAsciiDigit<char>))
      break;
    if (is_identifier(ParseInt(digits))) return digits;
  }
  return {};
}

// The lengths include the two identifier digits: 2 + 18 for an SSCC and 2 + 14 for a GTIN. The
// remaining characters are not checked for being digits.
bool IsSsccOrGtin(std::string_view text) {
  constexpr size_t kSsccLength = 20;
  constexpr size_t kGtinLength = 16;
  return (text.starts_with("00") && text.size() == kSsccLength) ||
         (text.starts_with("01") && text.size() == kGtinLength);
}

}  // namespace

prtfield_barcode::prtfield_barcode(BarCodeRecordHolder holder, FieldList& list)
    : prtfield(list), one_dimensional_(std::move(holder)) {}

prtfield_barcode::prtfield_barcode(BarCode2DRecordHolder holder, FieldList& list)
    : prtfield(list), two_dimensional_(std::move(holder)) {}

const UTBarCodeData* prtfield_barcode::Get1DHead() const {
  return one_dimensional_.GetRecord() ? &one_dimensional_.GetRecord()->head : nullptr;
}

const UT2DBarCodeData* prtfield_barcode::Get2DHead() const {
  return two_dimensional_.GetRecord() ? &two_dimensional_.GetRecord()->head : nullptr;
}

// The return type is deduced, so this definition must stay above its callers. Whatever is not
// two-dimensional is read from the one-dimensional record without a null check, which is why the
// constructors require a holder with a record.
template <typename Read>
auto prtfield_barcode::ReadHead(Read read) const {
  return IsTwoDimensional() ? read(two_dimensional_.GetRecord()->head)
                            : read(one_dimensional_.GetRecord()->head);
}

const std::string& prtfield_barcode::GetData() const {
  return IsTwoDimensional() ? two_dimensional_.GetRecord()->text
                            : one_dimensional_.GetRecord()->text;
}

std::string prtfield_barcode::GetApplicationData() const {
  return UnescapePlaceholderMarks(GetData(), GetMarkersInForce());
}

// Reverses GetApplicationData. Both must use the same markers, or the doubling of idle markers
// would not cancel out.
std::string prtfield_barcode::KeepAsData(std::string_view application_data) const {
  return EscapePlaceholderMarks(application_data, GetMarkersInForce());
}

// The device notes in the head the markers with which it kept the data.
Flags<MarkupMarker> prtfield_barcode::GetMarkersInForce() const {
  return Flags<MarkupMarker>(
      ReadHead([](const auto& head) { return uint32_t{head.markup_flags}; }));
}

const StdKestrun::shared_ptr<UTSerializationParameters>&
prtfield_barcode::GetSerializationParameters() const {
  return IsTwoDimensional() ? two_dimensional_.GetSerializationParameters()
                            : one_dimensional_.GetSerializationParameters();
}

BarCodeSymbology prtfield_barcode::GetSymbology() const {
  return ReadHead([](const auto& head) { return head.symbology; });
}

uint32_t prtfield_barcode::GetRotation() const {
  return ReadHead([](const auto& head) { return head.rotation; });
}

bool prtfield_barcode::HasHumanReadableText() const {
  return ReadHead([](const auto& head) { return head.human_readable != 0; });
}

bool prtfield_barcode::IsVariableData() const {
  return ReadHead([](const auto& head) { return head.variable_data != 0; });
}

bool prtfield_barcode::IsSerializedData() const {
  return ReadHead([](const auto& head) { return head.serialized_data != 0; });
}

int32_t prtfield_barcode::GetIncrement() const {
  return ReadHead([](const auto& head) { return head.increment; });
}

// After an odd number of quarter turns the bars run across the page, so their length is measured
// at the X resolution.
int32_t prtfield_barcode::GetResolutionAlongBars() const {
  return GetRotation() % 2 == 1 ? GetDevice().GetResolutionX() : GetDevice().GetResolutionY();
}

// A record height of 100 at a map resolution of 100 becomes 300 on a 300 dot device. A map
// resolution of 0 means that there is nothing to convert from, and the height is returned as it
// stands.
int32_t prtfield_barcode::GetHeight() const {
  const int32_t height = ReadHead([](const auto& head) { return head.height; });
  const int32_t map_resolution = GetModel().GetMapResolution();
  return map_resolution != 0 ? MulDivInt(height, GetResolutionAlongBars(), map_resolution) : height;
}

InclusiveRect prtfield_barcode::GetBounds() const {
  const PrinterModel& model = GetModel();
  InclusiveRect bounds = ComputeBounds(ReadHead([&model](const auto& head) {
    return FieldPlacement{head.x,
                          head.y,
                          head.width,
                          head.height,
                          head.rotation,
                          model.GetBarCodeAnchor(),
                          model.IsBarCodeAnchorRelative()};
  }));
  if (!HasHumanReadableText()) return bounds;

  constexpr int32_t kTextBandMicrometres = 4000;
  const int32_t resolution = GetResolutionAlongBars();
  const int32_t band = model.ToMapResolution(
      StockMetrics::MicrometresToDots(kTextBandMicrometres, resolution), resolution);
  // The band for the text lies below the upright symbol and turns with it: to the right after one
  // quarter turn, above after two, to the left after three. ComputeBounds has already raised left
  // and top to 0 or more, so subtracting the band cannot overflow, whereas right and bottom may be
  // near the limit and need WrappingAdd. The final clamp then repairs a negative or wrapped edge.
  switch (GetRotation()) {
    case 0: bounds.bottom = WrappingAdd(bounds.bottom, band); break;
    case 1: bounds.right = WrappingAdd(bounds.right, band); break;
    case 2: bounds.top -= band; break;
    case 3: bounds.left -= band; break;
    default: break;
  }
  return ClampBounds(bounds);
}

const UTBarCodeData* prtfield_barcode::GetCode128Head() const {
  return Is(BarCodeSymbology::Code128) ? Get1DHead() : nullptr;
}

Code128Mode prtfield_barcode::GetCode128CodeSet() const {
  return GetCode128Head() ? GetCode128Head()->GetCode128Mode() : Code128Mode::Manual;
}

// The function code may be noted in the head or stand literally in the data as a start character
// followed by FNC1. GetHumanReadableText has to strip only the second form.
bool prtfield_barcode::StartsWithFunctionCode() const {
  return GetCode128Head() &&
         (GetCode128Head()->HasLeadingFnc1() || HasFunctionCodePrefix(GetData()));
}

bool prtfield_barcode::GetCode128Option9() const {
  return GetCode128Head() &&
         (GetCode128Head()->options & UTBarCodeData::kTrustApplicationIdentifier) != 0;
}

// The cast keeps characters above 127 positive where char is signed. Empty data gives 0.
uint8_t prtfield_barcode::GetCode128FirstChar() const {
  return GetCode128Head() && !GetData().empty() ? static_cast<uint8_t>(GetData().front()) : 0;
}

// The symbology is checked before the options are read as Parameters, because the type that fits
// them depends on it.
template <typename Parameters>
Parameters prtfield_barcode::GetOptionsOf(BarCodeSymbology symbology) const {
  const UT2DBarCodeData* head = Get2DHead();
  return head && Is(symbology) ? head->GetOptions<Parameters>() : Parameters{};
}

uint16_t prtfield_barcode::GetMaxiCodeMode() const {
  return GetOptionsOf<MaxiCodeParameters>(BarCodeSymbology::MaxiCode).mode;
}

uint16_t prtfield_barcode::GetRssOption() const {
  const uint16_t height = GetOptionsOf<DataBarParameters>(BarCodeSymbology::RSS).linear_height;
  return height == kUnsetDataBarHeight ? kDefaultDataBarHeight : height;
}

DataBarType prtfield_barcode::GetCompositeOption1() const {
  return GetOptionsOf<DataBarParameters>(BarCodeSymbology::Composite).type;
}

// In a symbol 200 dots high, a linear height of 150 is kept and one of 250 is replaced by 102. The
// early return keeps the replacement from reaching other symbologies.
uint16_t prtfield_barcode::GetCompositeOption2() const {
  if (!Is(BarCodeSymbology::Composite)) return 0;
  const uint16_t height =
      GetOptionsOf<DataBarParameters>(BarCodeSymbology::Composite).linear_height;
  return height > GetHeight() ? kDefaultDataBarHeight : height;
}

uint16_t prtfield_barcode::GetCompositeOption3() const {
  if (GetCompositeOption1() != DataBarType::ExpandedStacked) return 0;
  const uint16_t segments = GetOptionsOf<DataBarParameters>(BarCodeSymbology::Composite).segments;
  // A count outside 4 to 20 becomes 4 and is not moved to the nearer limit: 22 gives 4, not 20.
  return segments >= kFewestSegments && segments <= kMostSegments ? segments : kFewestSegments;
}

uint16_t prtfield_barcode::GetCompositeOption4() const {
  return GetOptionsOf<DataBarParameters>(BarCodeSymbology::Composite).linear_length;
}

uint16_t prtfield_barcode::GetCompositeOption5() const {
  return GetOptionsOf<DataBarParameters>(BarCodeSymbology::Composite).composite_length;
}

std::string prtfield_barcode::GetHumanReadableText() const {
  if (!StartsWithFunctionCode()) return {};
  std::string_view text = GetData();
  if (HasFunctionCodePrefix(text)) text.remove_prefix(2);
  // Without option 9, only the two fixed-length forms count, and only if no template markup is
  // present, since filling it in could change the length. FNC1 followed by "01" and 14 digits
  // passes with 16 characters, and the search then looks at "01".
  const bool reliable =
      GetCode128Option9() ||
      (IsSsccOrGtin(text) && !ContainsTemplateMarkup(NarrowToWide(text, kByteCodePage)));
  return std::string(reliable ? FindApplicationIdentifier(text) : std::string_view());
}

}  // namespace kestrun
