/*
 * Writes and reads the choice of output colour, each option with its bits per pixel. The model
 * decides whether Color may appear in the capabilities and in a validated ticket, while writing
 * and applying a ticket do not consult it. The DEVMODE is set to one of two states, so Grayscale
 * and Monochrome are stored alike, and both are written back as Grayscale.
 */
#include "printticket/elements/PrintTicketElement_PageOutputColor.h"

#include "model/PrinterModel.h"
#include "settings/job/devmode/DevmodeHolder.h"

namespace kestrun {

using namespace PrintTicket;

namespace {

constexpr const char* kColorFeature = "PageOutputColor";
constexpr int32_t kDriverBitsPerPixel = 24;

struct ColorOption {
  const char* name;
  int32_t device_bits_per_pixel;
};

constexpr ColorOption kColor = {"Color", 24};
constexpr ColorOption kGrayscale = {"Grayscale", 8};
// Validation falls back on it, although the capabilities never offer it.
constexpr ColorOption kMonochrome = {"Monochrome", 1};

bool PrintsColor(const PrinterModel& model) {
  constexpr auto kAnyMode = static_cast<ColorMode>(0xFF);
  return model.HasColorMode(kAnyMode);
}

void BeginPageOutputColorFeature(SchemaBuilder& out, bool with_selection) {
  out.AddFeature(kColorFeature);
  if (with_selection) out.AddSelectionTypeProperty();
}

void EndPageOutputColorFeature(SchemaBuilder& out) { out.EndFeature(kColorFeature); }

void WritePageOutputColorOption(SchemaBuilder& out, const ColorOption& option) {
  out.AddOption(option.name);
  out.AddIntegerScoredProperty("DeviceBitsPerPixel", option.device_bits_per_pixel);
  out.AddIntegerScoredProperty("DriverBitsPerPixel", kDriverBitsPerPixel);
  out.EndOption();
}

void WriteColorChoice(SchemaBuilder out, const ColorOption& option) {
  BeginPageOutputColorFeature(out, /*with_selection=*/false);
  WritePageOutputColorOption(out, option);
  EndPageOutputColorFeature(out);
}

}  // namespace

void PrintTicketElement_PageOutputColor::WriteCapabilities() {
  if (!GetModel()) return;
  SchemaBuilder out = Output();
  BeginPageOutputColorFeature(out, /*with_selection=*/true);
  if (PrintsColor(*GetModel())) WritePageOutputColorOption(out, kColor);
  // Grayscale is offered whatever the model prints, so the feature has at least one option.
  WritePageOutputColorOption(out, kGrayscale);
  EndPageOutputColorFeature(out);
}

void PrintTicketElement_PageOutputColor::ValidateTicket() {
  if (!GetModel()) return;
  const XmlString name = GetSelectedOption();
  // Color is kept just where the model prints it. Elsewhere it falls through to Monochrome, not
  // Grayscale, as does a missing or unknown name.
  if (name == kColor.name && PrintsColor(*GetModel())) {
    WriteColorChoice(Output(), kColor);
  } else {
    WriteColorChoice(Output(), name == kGrayscale.name ? kGrayscale : kMonochrome);
  }
}

void PrintTicketElement_PageOutputColor::WriteTicket() {
  if (!GetDevmode()) return;
  WriteColorChoice(Output(), GetDevmode()->GetColor() == DMCOLOR_COLOR ? kColor : kGrayscale);
}

void PrintTicketElement_PageOutputColor::ApplyTicket() {
  if (!GetDevmode()) return;
  // A missing or unknown option counts as monochrome too, so a ticket has to say Color outright to
  // get colour.
  GetDevmode()->SetColor(GetSelectedOption() == kColor.name ? DMCOLOR_COLOR : DMCOLOR_MONOCHROME);
}

}  // namespace kestrun
