// What the device writes around the printer language: the sections and placeholders of a
// printer-code template, and the XML job markup for printers that talk back.
#include "driver/core/base/prtdev.h"

namespace kestrun {
namespace {

// A section sign as its one byte, then the bracket.
constexpr std::string_view kTemplateMark = "\xA7[";

std::string MakeTemplateMark(std::string_view kind, std::string_view name) {
  return std::string(kTemplateMark).append(kind).append(name).append("]");
}

std::string MakePlaceholder(std::string_view name) { return MakeTemplateMark("VALUE:", name); }

}  // namespace

const TemplateRecord* prtdev::GetTemplate() const {
  const std::optional<TemplateRecord>& record = job_.application.template_record;
  return record && HasJobFlag(JobFlag::Template) ? &*record : nullptr;
}

bool prtdev::HasPlaceholder(TemplateValue value) const {
  return GetTemplate() && GetTemplate()->HasPlaceholder(value);
}

void prtdev::WriteTemplateSection(std::string_view name) {
  if (GetTemplate()) stream_->WriteText(MakeTemplateMark("SECTION:", name)).EndLine();
}

std::string prtdev::GetFormatNameText(std::string_view text) const {
  return HasPlaceholder(TemplateValue::FormatName) ? MakePlaceholder("FormatName")
                                                   : std::string(text);
}

std::string prtdev::GetCopiesText(std::string_view text) const {
  return HasPlaceholder(TemplateValue::Copies) ? MakePlaceholder("Copies") : std::string(text);
}

std::string prtdev::GetBatchCountText(std::string_view text) const {
  if (!IsQuantityCopiesTimesCount()) return GetCopiesText(text);
  return HasPlaceholder(TemplateValue::BatchCount) ? MakePlaceholder("BatchCount")
                                                   : std::string(text);
}

std::string prtdev::GetSerializedCountText(std::string_view text) const {
  return HasPlaceholder(TemplateValue::SerializedCount) ? MakePlaceholder("SerializedCount")
                                                        : std::string(text);
}

std::optional<std::string> prtdev::GetTemplateAttribute(std::string_view name) const {
  return GetTemplate() ? GetTemplate()->GetAttribute(name) : std::nullopt;
}

bool prtdev::IsTemplateSystem(std::string_view name) const {
  const std::optional<std::string> system = GetTemplateAttribute("system");
  return system && !system->empty() && StringCompareNoCase(*system, name) == 0;
}

void prtdev::WriteXmlElement(std::string_view element) {
  if (!WritesXmlMarkup()) return;
  stream_->SetXmlMode(true);
  stream_->WriteText(element);
  stream_->SetXmlMode(false);
}

void prtdev::WriteXmlJobStart() {
  if (WritesXmlMarkup() && printer_settings_.GetBool("UserSettings:Clock/Set Each Job", false)) {
    WriteXmlElement("<clock action='set' time='now'/>");
  }
}

void prtdev::WriteXmlPageStart(uint32_t quantity) {
  if (!WritesXmlMarkup()) return;
  const int32_t length = ToFeedAxes(stock_metrics_.GetPrintableSize()).y;
  const OString pitch =
      OMeasure().SetDots(length, static_cast<uint32_t>(resolution_.y)).ToString("0.1 mm");
  WriteXmlElement("<page quantity='" + std::to_string(quantity) + "' pitch='" +
                  pitch.GetNarrowText() + "'>");
}

}  // namespace kestrun
