// Text in data fonts, which the device collects until the page is sent.
#include <utility>
#include <vector>

#include "driver/core/base/drawing/DataFontJoins.h"
#include "driver/core/base/pdev/DriverLayer_Windows.h"
#include "driver/core/base/prtdev.h"

namespace kestrun {

void prtdev::ApplyTextOutModifier() {
  PendingTextState& pending = job_.pending_text;
  const PageMode mode = GetPageMode();
  if (mode == PageMode::Data) pending.variable = true;
  if (mode != PageMode::CopiesTimesCount && mode != PageMode::Format) return;

  if (const std::optional<UTTextOutModifier> modifier = pdev_->TakeTextOutModifier()) {
    if (modifier->serialized != 0) pending.serial_increment = modifier->increment;
    if (modifier->variable != 0) pending.variable = true;
  }
  pending.serialization = pdev_->GetSerializationParameters();
}

void prtdev::AddDataFontOutput(std::shared_ptr<DataFont> font, const DataFontPlacement& placement,
                               WideView text) {
  ApplyTextOutModifier();
  DataFontOutput& output = job_.data_font_outputs.emplace_back(std::move(font), placement, text);
  PendingTextState& pending = job_.pending_text;
  if (const auto increment = std::exchange(pending.serial_increment, std::nullopt))
    output.MarkSerialized(*increment);
  if (std::exchange(pending.variable, false)) output.MarkVariable();
}

void prtdev::SendDataFontOutputs() {
  if (job_.data_font_outputs.empty()) return;
  // Taken first, so that an output that fails is not sent again with every later page.
  std::vector<DataFontOutput> outputs = std::exchange(job_.data_font_outputs, {});
  JoinSameNonGraphicFonts(outputs);
  // Office programs draw one text in several pieces, and pad it.
  if (!job_.application.label_application && driver_settings_.GetDataFontsOfficeCompatibility()) {
    JoinContinuedLines(outputs);
    for (DataFontOutput& output : outputs) output.TrimTrailingSpaces();
  }
  for (const DataFontOutput& output : outputs) output.Send(*this);
}

}  // namespace kestrun
