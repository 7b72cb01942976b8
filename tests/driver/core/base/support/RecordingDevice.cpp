/*
 * Implements a device with a readable output language, so that a whole job can be compared as
 * text. Drawing adds fields to the current side, and WritePage later writes them with the quantity
 * and options of the page. SetAction puts the action and interval into the private DEVMODE block,
 * and GetJobOptions reads them back from there when the page is written.
 */
#include "tests/driver/core/base/support/RecordingDevice.h"

#include "driver/core/base/cache/CacheEngineBase.h"
#include "driver/core/base/fields/prtfield_text.h"

namespace kestrun {
namespace {

// Three members of four bytes and the filler add up to the size of the block.
struct LanguageSettings {
  uint32_t mark;  // tells these settings from those of the real language
  uint32_t action;
  int32_t interval;
  uint8_t unused[PrivateDevmode::kLanguageSettingsSize - 12];
};

constexpr uint32_t kMark = 0x54534554;

}  // namespace

void NamedField::Write(WritePass pass) {
  // The other passes write nothing, so they leave no second copy of the name.
  if (pass == WritePass::Records) GetStream().WriteText(name_);
}

RecordingDevice::RecordingDevice(PrinterModel& model) : RecordingDevice(model, nullptr) {}

RecordingDevice::RecordingDevice(PrinterModel& model, std::unique_ptr<CacheEngineBase> cache_engine)
    : prtdev(model, std::make_unique<prtstream>(), std::move(cache_engine)) {}

prtfield& RecordingDevice::Draw(std::string name, InclusiveRect bounds) {
  EndPage();
  AddFieldToCurrentSide(
      std::make_unique<NamedField>(std::move(name), GetCurrentFieldList(), bounds));
  return *GetCurrentFieldList().GetFields().back();
}

void RecordingDevice::SetAction(PostPrintAction action, int32_t interval) {
  GetPrivateDevmode().SetLanguageSettings(
      LanguageSettings{kMark, static_cast<uint32_t>(action), interval, {}});
}

JobOptions RecordingDevice::GetJobOptions() const {
  JobOptions options = prtdev::GetJobOptions();
  options.parts = JobOptionPart::PostPrintAction;
  // A block without the mark was not filled by SetAction, and the interval and action of the base
  // class then stand.
  if (const auto settings = GetPrivateDevmode().GetLanguageSettings<LanguageSettings>();
      settings.mark == kMark) {
    options.action = settings.action;
    options.interval = settings.interval;
  }
  return options;
}

void RecordingDevice::SetJobOptions(const JobOptions& options) {
  prtdev::SetJobOptions(options);
  // Options that do not name this part leave the stored action as it was.
  if (options.parts.Has(JobOptionPart::PostPrintAction))
    SetAction(options.GetAction(), options.interval);
}

void RecordingDevice::WritePage() {
  prtstream& stream = GetStream();
  stream.WriteText("[");
  WriteFields(WritePass::Records, CardSide::Front);
  if (IsTwoSided()) stream.WriteText("|");
  WriteFields(WritePass::Records, CardSide::Back);

  const PageQuantity quantity = GetPageQuantity();
  const JobOptions options = GetJobOptions();
  // Six copies with a count of 2, an interval of 3 and page mode 8 end the page as " 6x2/3 m8]".
  stream.WriteText(" " + std::to_string(quantity.copies));
  if (quantity.count != 1) stream.WriteText("x" + std::to_string(quantity.count));
  if (options.interval != 0) stream.WriteText("/").WriteNumber(options.interval);
  if (GetPageMode() > PageMode::CopiesTimesCount)
    stream.WriteText(" m").WriteNumber(static_cast<int32_t>(GetPageMode()));
  stream.WriteText(options.flags.Has(JobOptionFlag::Inverse) ? "!]" : "]");
  // Has to follow both WriteFields calls, which still need the fields.
  RemovePrintedFields();
}

void RecordingDevice::CreateTextField(const TextOutRecord& text) {
  texts.push_back(text);
  AddFieldToCurrentSide(std::make_unique<prtfield_text>(text, GetCurrentFieldList()));
}

}  // namespace kestrun
