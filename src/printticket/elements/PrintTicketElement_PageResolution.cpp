/*
 * Describes the page resolution as a single option with two numbers. Capabilities and validation
 * both take the numbers from the model, so validation replaces whatever the ticket asked for.
 * Writing and applying a ticket instead convert between the option's two properties and the one
 * 32-bit number that the DEVMODE holds.
 */
#include "printticket/elements/PrintTicketElement_PageResolution.h"

#include "model/PrinterModel.h"
#include "settings/job/devmode/DevmodeHolder.h"

namespace kestrun {

using namespace PrintTicket;

namespace {

constexpr const char* kResolutionFeature = "PageResolution";
constexpr const char* kResolutionX = "ResolutionX";
constexpr const char* kResolutionY = "ResolutionY";
constexpr int kVerticalShift = 16;

XmlString MakeResolutionDisplayName(int32_t x, int32_t y) {
  return XmlString(x) + " x " + XmlString(y) + " dots per inch";
}

// An empty display name marks the plain ticket form, which leaves out the selection type and both
// display names.
void WritePageResolutionFeature(SchemaBuilder out, const XmlString& display_name, int32_t x,
                                int32_t y) {
  out.AddFeature(kResolutionFeature);
  if (!display_name.IsEmpty()) {
    out.AddSelectionTypeProperty();
    out.AddDisplayNameProperty("Resolution");
  }
  out.AddOption("Option1");
  // This has to follow AddOption, since it acts on the current node, which is now the option.
  out.SetNameAttributePrefix(out.GetPrivatePrefix());
  out.AddIntegerScoredProperty(kResolutionX, x);
  out.AddIntegerScoredProperty(kResolutionY, y);
  if (!display_name.IsEmpty()) out.AddDisplayNameProperty(display_name);
  // Ending the feature also leaves the option, which is still open, because the search climbs
  // outward from it.
  out.EndFeature(kResolutionFeature);
}

void WritePageResolutionCapabilities(SchemaBuilder out, const PrinterModel& model) {
  const int32_t x = model.GetResolutionX();
  const int32_t y = model.GetResolutionY();
  WritePageResolutionFeature(out, MakeResolutionDisplayName(x, y), x, y);
}

}  // namespace

void PrintTicketElement_PageResolution::WriteCapabilities() {
  if (GetModel()) WritePageResolutionCapabilities(Output(), *GetModel());
}

void PrintTicketElement_PageResolution::ValidateTicket() { WriteCapabilities(); }

void PrintTicketElement_PageResolution::WriteTicket() {
  if (!GetDevmode()) return;
  const uint32_t resolution = GetDevmode()->GetResolution();
  // X is the low half and Y the high half: 78643800 is 1200 * 65536 + 600, so X is 600 and Y is
  // 1200.
  WritePageResolutionFeature(Output(), {}, static_cast<uint16_t>(resolution),
                             static_cast<uint16_t>(resolution >> kVerticalShift));
}

void PrintTicketElement_PageResolution::ApplyTicket() {
  if (!GetDevmode()) return;
  const auto read = [this](const char* property) -> uint32_t {
    // The cut to 16 bits keeps an oversized or negative X from spilling into Y's half.
    return static_cast<uint16_t>(ReadFeature().GetScoredPropertyValue(property).ToInt());
  };
  GetDevmode()->SetResolution(read(kResolutionY) << kVerticalShift | read(kResolutionX));
}

}  // namespace kestrun
