/*
 * Translates page orientation between three forms: the option name in a ticket, the
 * OrientationOption number and the DEVMODE's number, which is one lower. Names and options are
 * matched through one table, which also drives the list written to the capabilities. Writing a
 * ticket goes from the DEVMODE to a name, and applying one goes from the name back to the DEVMODE.
 * Validation writes the choice out again, with the model's default in place of one that is missing
 * or that is reversed when the job is not.
 */
#include "printticket/elements/PrintTicketElement_PageOrientation.h"

#include "model/PrinterModel.h"
#include "settings/job/devmode/DevmodeHolder.h"

namespace kestrun {

using namespace PrintTicket;

namespace {

using enum OrientationOption;

constexpr const char* kOrientationFeature = "PageOrientation";

constexpr struct {
  OrientationOption option;
  const char* name;
} kOrientationOptions[] = {
    {Portrait, "Portrait"},
    {Landscape, "Landscape"},
    {ReversePortrait, "ReversePortrait"},
    {ReverseLandscape, "ReverseLandscape"},
};

XmlString GetOrientationOptionName(OrientationOption option) {
  for (const auto& each : kOrientationOptions) {
    if (each.option == option) return each.name;
  }
  return "Unknown";
}

OrientationOption GetOrientationOptionIndex(const XmlString& name) {
  for (const auto& each : kOrientationOptions) {
    if (name == each.name) return each.option;
  }
  return Unknown;
}

OrientationOption GetDefault(const PrinterModel& model) {
  // The model's number is cast as it stands, so it has to count from Portrait as 1, unlike the
  // DEVMODE's.
  return static_cast<OrientationOption>(model.GetDefaultOrientation());
}

OrientationOption GetNamedOrDefault(const XmlString& name, const PrinterModel& model) {
  const OrientationOption option = GetOrientationOptionIndex(name);
  return option == Unknown ? GetDefault(model) : option;
}

bool IsReverse(OrientationOption option) {
  return option == ReversePortrait || option == ReverseLandscape;
}

void BeginPageOrientationFeature(SchemaBuilder& out, bool with_display) {
  out.AddFeature(kOrientationFeature);
  if (!with_display) return;
  out.AddDisplayNameProperty("Orientation");
  out.AddSelectionTypeProperty();
}

void EndPageOrientationFeature(SchemaBuilder& out) { out.EndFeature(kOrientationFeature); }

void WriteOrientationOption(SchemaBuilder& out, OrientationOption option, bool with_display) {
  const XmlString name = GetOrientationOptionName(option);
  // Capabilities state the constraint as None, while a ticket's option leaves the attribute out.
  out.AddOption(name, with_display ? PrintSchemaConstraint::None : PrintSchemaConstraint::Unstated);
  if (with_display) out.AddDisplayNameProperty(name);
  out.EndOption();
}

// The builder is taken by value, but the copy refers to the same document, so the cursor moves for
// the caller too.
void WriteOrientationChoice(SchemaBuilder out, OrientationOption option) {
  BeginPageOrientationFeature(out, /*with_display=*/false);
  WriteOrientationOption(out, option, /*with_display=*/false);
  EndPageOrientationFeature(out);
}

}  // namespace

void PrintTicketElement_PageOrientation::WriteCapabilities() {
  SchemaBuilder out = Output();
  BeginPageOrientationFeature(out, /*with_display=*/true);
  for (const auto& each : kOrientationOptions)
    WriteOrientationOption(out, each.option, /*with_display=*/true);
  EndPageOrientationFeature(out);
}

// Goes by whether the job is reversed now, while ApplyTicket goes by whether the model can reverse.
void PrintTicketElement_PageOrientation::ValidateTicket() {
  if (!GetModel()) return;
  const XmlString name = GetSelectedOption();
  const OrientationOption option = GetOrientationOptionIndex(name);
  const bool job_is_reversed =
      GetPrivateDevmode() && GetPrivateDevmode()->HasFlag(PrivateFlag::ReverseOrientation);
  const bool use_default = name.IsEmpty() || (IsReverse(option) && !job_is_reversed);
  WriteOrientationChoice(Output(), use_default ? GetDefault(*GetModel()) : option);
}

void PrintTicketElement_PageOrientation::WriteTicket() {
  if (!GetDevmode()) return;
  // The DEVMODE counts from 0 and the options from 1, so 0 becomes Portrait (1) and 3 becomes
  // ReverseLandscape (4).
  WriteOrientationChoice(Output(),
                         static_cast<OrientationOption>(GetDevmode()->GetOrientation() + 1));
}

void PrintTicketElement_PageOrientation::ApplyTicket() {
  if (!GetModel() || !GetDevmode()) return;
  OrientationOption option = GetNamedOrDefault(GetSelectedOption(), *GetModel());
  // A model that cannot flip the page gets the unreversed option of the same axis:
  // ReverseLandscape (4) becomes Landscape (2) and is stored as 1.
  if (IsReverse(option) && !GetModel()->SupportsFlip180()) {
    option = option == ReversePortrait ? Portrait : Landscape;
  }
  GetDevmode()->SetOrientation(static_cast<int32_t>(option) - 1);
}

// A null ticket gives NoTicket rather than the default, so a caller can tell it from a ticket that
// names no known orientation.
OrientationOption GetTicketOrientation(const XmlDocument* ticket, const PrinterModel& model) {
  return ticket ? GetNamedOrDefault(GetTicketOption(*ticket, kOrientationFeature), model)
                : NoTicket;
}

}  // namespace kestrun
