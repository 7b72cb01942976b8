// What applications exchange with the device: job options, RFID settings, the texts of their
// records, and data that they pass through to the printer.
#include <algorithm>
#include <utility>

#include "driver/core/base/prtdev.h"
#include "fonts/datafonts/encoders/DataFontEncoder_RFID.h"
#include "fonts/markup/Markup.h"

namespace kestrun {
namespace {

constexpr std::pair<JobOptionFlag, PrivateFlag> kOptionFlags[] = {
    {JobOptionFlag::Reverse, PrivateFlag::ReverseOrientation},
    {JobOptionFlag::Mirror, PrivateFlag::Mirror},
    {JobOptionFlag::Inverse, PrivateFlag::Inverse},
    {JobOptionFlag::CancelBatch, PrivateFlag::CancelBatch},
    {JobOptionFlag::ActionAfterPage, PrivateFlag::ActionAfterEachPage},
};

constexpr uint32_t kPermalockWholeTag = 1;

// The EPC schemes whose values are always decimal.
bool IsDecimalScheme(uint32_t code) {
  constexpr std::pair<uint32_t, uint32_t> kRanges[] = {
      {257, 261}, {320, 320}, {513, 520}, {576, 576}, {769, 769}, {771, 773}, {776, 776}};
  return std::any_of(std::begin(kRanges), std::end(kRanges), [code](const auto& range) {
    return code >= range.first && code <= range.second;
  });
}

}  // namespace

JobOptions prtdev::GetJobOptions() const {
  JobOptions options;
  for (const auto& [option, flag] : kOptionFlags) {
    options.valid.Set(option);
    options.flags.Set(option, GetPrivateDevmode().HasFlag(flag));
  }
  return options;
}

void prtdev::SetJobOptions(const JobOptions& options) {
  for (const auto& [option, flag] : kOptionFlags) {
    if (options.valid.Has(option)) GetPrivateDevmode().SetFlag(flag, options.flags.Has(option));
  }
}

PostPrintActionMethods prtdev::GetPostPrintActionMethods() const {
  return model_.GetCapabilities().actions;
}

RFIDSecuritySettings& prtdev::GetRfidSettings() {
  if (RFIDSecuritySettings* of_job = rfid_job_settings_.GetSettings()) return *of_job;
  if (!rfid_security_) {
    RFIDSecuritySettings of_printer;
    of_printer.Load(printer_settings_);
    rfid_security_ = std::move(of_printer);
  }
  return *rfid_security_;
}

void prtdev::MarkRfidPermalock(RFIDCapabilities& answer) {
  RFIDFamilyEntry& gen2 = answer.families[static_cast<size_t>(RFIDTagFamily::EPCGen2)];
  if (gen2.enabled != 0 && GetRfidSettings().GetPermalockMode() == kPermalockWholeTag) {
    gen2.options.Set(RFIDOption::WriteProtect);
  }
}

int32_t prtdev::EncodeRfidData(ByteView request, ByteSpan reply) const {
  const auto record = FieldRecord<UTRFIDData>::Parse(request);
  if (!record) return 0;
  const UTRFIDData& head = record->head;
  DataFont_RFID font;
  font.SetTagType(head.tag_type_code);
  font.SetDataMode(IsDecimalScheme(head.tag_type_code) ? RFIDDataMode::Decimal : head.data_mode);
  font.SetDataFormat(ByteReader(BytesOf(head.data_format)).BoundedTextAt(0));

  const std::string encoded = DataFontEncoder_RFID(font, record->text).Encode() + '\0';
  if (reply.data() != nullptr && !StoreBytes(reply, 0, AsBytes(encoded))) return 0;
  return static_cast<int32_t>(encoded.size());
}

std::optional<std::string> prtdev::GetRecordTextW(ByteView record, int32_t increment) {
  const ByteReader reader(record);
  const std::optional<uint16_t> offset = reader.At<uint16_t>(0);
  const std::optional<std::string_view> text = offset ? reader.TextAt(*offset) : std::nullopt;
  if (!text) return std::nullopt;
  return SubstituteSerialNumber(*text, increment);
}

ByteView prtdev::GetFieldRecord(ByteView record) {
  const ByteReader reader(record);
  const std::optional<uint32_t> offset = reader.At<uint32_t>(0);
  return offset ? reader.TailAt(*offset) : ByteView();
}

std::string prtdev::SubstituteSerialNumber(std::string_view text, int32_t increment) {
  if (!job_.application.serial_substitution) return std::string(text);
  return job_.serial_numbers.Substitute(text, increment);
}

bool prtdev::ContainsMarkupMarker(WideView text) const {
  return std::any_of(text.begin(), text.end(), [this](WCHAR unit) {
    return IsMarkupMarker(unit) && IsMarkerInForce(unit, job_.application.markers);
  });
}

std::string prtdev::EscapePlaceholderMarks(std::string_view text) const {
  return kestrun::EscapePlaceholderMarks(text, job_.application.markers);
}

size_t prtdev::GetEscapedTextLength(std::string_view text) const {
  return kestrun::GetEscapedTextLength(text, job_.application.markers);
}

void prtdev::ReadPassthroughSettings() {
  const PrinterRegistry& registry = printer_settings_;
  job_.passthrough = {
      .escape_text =
          registry.GetBool("Settings:Passthrough/Passthrough Escape Text"_text, false) != 0,
      .text_only = registry.GetBool("Settings:Passthrough/Enable TextOnly Mode"_text, false) != 0,
      .add_crlf = registry.GetBool("Settings:Passthrough/Add CR//LF"_text, false) != 0,
      .starting_sequence = registry.GetString("Settings:Passthrough/Starting Escape Sequence"_text,
                                              model_.GetTemplateOpenDelimiter()),
      .ending_sequence = registry.GetString("Settings:Passthrough/Ending Escape Sequence"_text,
                                            model_.GetTemplateCloseDelimiter()),
  };
  spooler_->SetSuppressOutput(job_.passthrough.text_only);
}

void prtdev::FlushPassthroughBuffer() {
  const Bytes data = std::exchange(job_.passthrough_data, {});
  if (job_.passthrough.text_only) {
    spooler_->WriteUnsuppressed(data);
  } else {
    stream_->Write(data);
  }
}

}  // namespace kestrun
