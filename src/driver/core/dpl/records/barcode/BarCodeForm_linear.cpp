// The forms of the one-dimensional symbologies.
#include <algorithm>
#include <string_view>

#include "driver/core/base/fields/prtfield_barcode.h"
#include "driver/core/dpl/model/extmodel.h"
#include "driver/core/dpl/records/barcode/BarCodeForm.h"
#include "driver/core/dpl/stream/extstream.h"
#include "foundation/text/TextFunctions.h"

namespace kestrun {
namespace {

using enum BarCodeSymbology;
using Widths = BarCodeForm::Widths;

// No model offers these two, but an application's record may ask for them by number.
constexpr auto kSymbology41 = static_cast<BarCodeSymbology>(41);
constexpr auto kSymbology42 = static_cast<BarCodeSymbology>(42);

enum class Bars {
  Ratio,    // wide and narrow
  Modules,  // multiples of one width
  Postal,   // of a prescribed size
};

// The room that a symbol's text takes: below the bars in hundredths of an inch, and before them in
// narrow bars. The bars' dots are then taken for hundredths, and labels are laid out for that.
struct TextRoom {
  int32_t below = 0;
  int32_t bars_before = 0;
};

struct LinearSymbology {
  BarCodeSymbology symbology;
  std::string_view id;  // with human-readable text
  Bars bars;
  TextRoom room = {};
  TextRoom snbc_room = {};
};

constexpr LinearSymbology kSymbologies[] = {
    {Code39FullASCII, "A", Bars::Ratio, {10}, {15}},
    {Code39, "A", Bars::Ratio, {10}, {15}},
    {Code93, "O", Bars::Modules, {10}, {18}},
    {Code128, "E", Bars::Modules, {10}, {18}},
    {Codabar, "I", Bars::Ratio, {10}, {18}},
    {Interleaved2of5, "D", Bars::Ratio, {10}, {18}},
    {MSI, "K", Bars::Ratio, {10}, {10}},
    {UPCA, "B", Bars::Modules, {15, 4}, {15}},
    {UPCE, "C", Bars::Modules, {15, 4}, {15, -2}},
    {EAN13, "F", Bars::Modules, {10, 4}, {20, 4}},
    {EAN8, "G", Bars::Modules, {10}, {18}},
    {Supplemental2, "M", Bars::Modules},
    {Supplemental5, "N", Bars::Modules},
    {Postnet, "P", Bars::Postal},
    {AustralianPost, "W1M", Bars::Postal},
    {FIM, "V", Bars::Postal},
    {Code11, "W1G", Bars::Ratio},
    {Telepen, "T", Bars::Modules, {10}, {10}},
    {USPS4State, "W1p", Bars::Postal},
    {Industrial25, "K", Bars::Ratio, {}, {18}},
    {kSymbology41, "R", Bars::Ratio, {}, {18, 3}},
    {kSymbology42, "T", Bars::Ratio, {}, {18}},
};

const LinearSymbology* FindSymbology(BarCodeSymbology symbology) {
  for (const LinearSymbology& entry : kSymbologies) {
    if (entry.symbology == symbology) return &entry;
  }
  return nullptr;
}

int32_t DivideRoundingUp(int32_t value, int32_t divisor) { return (value + divisor - 1) / divisor; }

// Each dialect multiplies Telepen's width by a factor of its own.
int32_t GetTelepenWidth(int32_t narrow, const extstream& stream) {
  const extmodel& model = stream.GetDplModel();
  const int32_t dpi = stream.GetResolutionX();
  if (model.IsCitizen()) return DivideRoundingUp(narrow, dpi >= 300 && dpi <= 306 ? 2 : 1);
  if (model.IsArgoxPPLA() && dpi < 300) return narrow;
  return DivideRoundingUp(narrow, dpi == 203 || dpi == 406 ? 2 : 3);
}

// Keeps the ratio as nearly as it can.
Widths LimitWidths(Widths widths, int32_t limit) {
  const int32_t larger = std::max(widths.wide, widths.narrow);
  if (larger <= limit) return widths;
  const auto scale = [=](int32_t width) { return (width * limit + larger / 2) / larger; };
  return {scale(widths.wide), scale(widths.narrow)};
}

// The printers that remove images have modules of 1, 2, 3, 4, 6 and 8 dots only.
Widths GetCoarseModule(int32_t narrow) {
  constexpr int32_t kWidest = 8;
  const int32_t width = narrow == 5 || narrow == 7 ? narrow - 1 : std::min(narrow, kWidest);
  return {width, width};
}

Widths GetWidths(const UTBarCodeData& head, Bars bars, const extstream& stream) {
  if (bars == Bars::Postal) return {};
  Widths widths = {head.wide_width, head.narrow_width};
  if (head.symbology == Code11) widths.wide = (widths.wide + widths.narrow + 1) / 2;
  if (head.symbology == Telepen)
    widths.wide = widths.narrow = GetTelepenWidth(widths.narrow, stream);
  if (bars == Bars::Modules && stream.CanRemoveImages()) return GetCoarseModule(widths.narrow);
  return LimitWidths(widths, stream.GetDplModel().GetMaxBarWidth());
}

int32_t GetHeight(const UTBarCodeData& head, Bars bars, bool snbc) {
  if (head.symbology == Postnet && snbc) return head.height;
  return bars == Bars::Postal || head.symbology == Code11 ? 0 : head.height;
}

TextRoom GetTextRoom(const LinearSymbology& entry, bool with_text, bool snbc) {
  // BPLA leaves the room for an EAN-13's digits even when it does not print them.
  if (snbc && (with_text || entry.symbology == EAN13)) return entry.snbc_room;
  return with_text ? entry.room : TextRoom{};
}

std::string GetStartText(const prtfield_barcode& field) {
  switch (field.GetCode128CodeSet()) {
    case Code128Mode::FixedA: return "A";
    case Code128Mode::FixedB: return "B";
    case Code128Mode::FixedC: return "C";
    default: break;
  }
  switch (static_cast<char>(field.GetCode128FirstChar())) {
    case kCode128StartA: return "A";
    case kCode128StartB: return "B";
    case kCode128StartC: return "C";
    default: return "";
  }
}

bool IsSscc(const prtfield_barcode& field, bool has_markup) {
  constexpr size_t kSsccLength = 22;  // the start byte, FNC1 and twenty digits
  return field.GetHumanReadableText() == "00" &&
         (field.GetCode128Option9() || (!has_markup && field.GetData().size() == kSsccLength));
}

// Data with markup has not been through the encoder, so it has neither a start byte nor an FNC1.
void ChooseCode128Form(BarCodeForm& form, const prtfield_barcode& field, bool has_markup) {
  const bool gs1 = field.StartsWithFunctionCode();
  const Code128Mode mode = field.GetCode128CodeSet();
  if (IsSscc(field, has_markup)) {
    form.id = "Q";
    form.text_offset = {};
    form.bare_sscc = !has_markup;
  } else if (has_markup && mode == Code128Mode::Auto &&
             field.GetModel().SupportsCode128AutoEncoding()) {
    form.id = gs1 ? "W1I" : "W1J";
  } else {
    form.data_prefix = GetStartText(field);
    if (gs1 && has_markup && mode != Code128Mode::Manual)
      form.data_prefix = (form.data_prefix.empty() ? "C" : form.data_prefix) + "&G";
  }
}

}  // namespace

BarCodeForm MakeLinearForm(const prtfield_barcode& field, bool has_markup) {
  const UTBarCodeData& head = *field.Get1DHead();
  const LinearSymbology* entry = FindSymbology(head.symbology);
  if (!entry) return {};
  const extstream& stream = AsDpl(field.GetStream());
  const bool snbc = stream.GetDplModel().IsSNBCBPLA();

  BarCodeForm form;
  form.id = entry->id;
  form.widths = GetWidths(head, entry->bars, stream);
  form.height = GetHeight(head, entry->bars, snbc);
  const TextRoom room = GetTextRoom(*entry, field.HasHumanReadableText(), snbc);
  form.text_offset = {.before = room.bars_before * form.widths.narrow, .below = room.below};

  if (head.symbology == Code128) ChooseCode128Form(form, field, has_markup);
  if (head.symbology == Interleaved2of5 && head.check_digit != 0) form.id = "J";
  if (head.symbology == MSI && head.check_digit != 0) form.data_suffix = "+";
  // The printer knows only the number system 0, and takes it as read.
  if (head.symbology == UPCE && !field.GetData().empty())
    form.data = field.KeepAsData(field.GetApplicationData().substr(1));
  if (!field.HasHumanReadableText()) form.id.back() = ToLowerAscii(form.id.back());
  return form;
}

}  // namespace kestrun
