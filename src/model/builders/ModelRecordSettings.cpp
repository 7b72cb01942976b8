/*
 * Lays the queue's settings over a record that already holds the model's figures.
 * ApplyPrinterSettings is the way in: overrides first, then the adjustable lengths, then either
 * the printhead or the variable horizontal resolution. The order counts, because the last step
 * starts from widths and resolutions that the overrides may just have replaced. Registry readings
 * take the figure already in the record as their fallback, or 0 for a printhead resolution, which
 * ReplaceResolution takes as no change.
 */
#include <algorithm>

#include "foundation/math/Arithmetic.h"
#include "model/builders/RecordBuilders.h"
#include "settings/printer/DriverSettings.h"

namespace kestrun {
namespace {

// A registry in which every value is absent.
class EmptyRegistry : public ORegistry {
 public:
  RegistryKey OpenKey(const OString&, bool) const override { return {}; }
};

// Reads `model` and writes `in_effect`, so applying other settings later starts from the model's
// lengths again and nothing adds up.
void ApplyAdjustments(ModelRecord& record, const ORegistry& registry) {
  const auto adjust = [&registry](ModelRecord::AdjustableLength& length, const char* path) {
    // Negative offsets survive the trip through an unsigned value: -500 goes in as 4294966796 and
    // the cast below turns it back into -500.
    const auto fallback = static_cast<uint32_t>(length.model.GetMicrometres());
    length.in_effect.SetMicrometres(static_cast<int32_t>(registry.GetDword(path, fallback)));
  };
  adjust(record.unprintable_width, "Settings:Unprintable Width");
  adjust(record.unprintable_left, "Settings:Unprintable Left");
  adjust(record.unprintable_right, "Settings:Unprintable Right");
  adjust(record.unprintable_top, "Settings:Unprintable Top");
  adjust(record.unprintable_bottom, "Settings:Unprintable Bottom");
  adjust(record.horizontal_offset, "Settings:Horizontal Offset");
  adjust(record.vertical_offset, "Settings:Vertical Offset");
  record.default_orientation =
      registry.GetBool("Settings:Default Orientation", record.model_default_orientation);
}

// Makes (x, y) the printer's only resolution, unless it is the first already. A 0, which is what an
// absent setting reads as, leaves that axis alone: lengths are divided by these numbers.
void ReplaceResolution(ModelRecord& record, uint16_t x, uint16_t y) {
  // The list must not be empty here. With 300 x 300 first, a call with (0, 600) wants 300 x 600,
  // and that pair then replaces the whole list; a call with (300, 300) keeps any further entries.
  const ModelRecord::Resolution current = record.resolutions[0];
  const ModelRecord::Resolution wanted = {x != 0 ? x : current.x, y != 0 ? y : current.y};
  if (wanted != current) record.resolutions = {wanted};
}

// The lengths are stored as they are read, with no fallback to the model's; an axis of the
// resolution is kept when its setting is 0.
void ApplySpecifications(ModelRecord& record, const DriverSettings& settings) {
  record.minimum_stock_width.SetMicrometres(settings.GetSpecificationsMinimumPageWidth());
  record.maximum_stock_width.SetMicrometres(settings.GetSpecificationsMaximumPageWidth());
  record.minimum_stock_length.SetMicrometres(settings.GetSpecificationsMinimumPageLength());
  record.maximum_stock_length.SetMicrometres(settings.GetSpecificationsMaximumPageLength());
  record.printable_width.SetMicrometres(settings.GetSpecificationsPrintableWidth());
  record.stock_tracking = static_cast<StockTracking>(settings.GetSpecificationsTracking());
  ReplaceResolution(record, static_cast<uint16_t>(settings.GetSpecificationsXResolution()),
                    static_cast<uint16_t>(settings.GetSpecificationsYResolution()));
}

void ApplyPrinthead(ModelRecord& record, const ORegistry& registry) {
  const auto default_width =
      static_cast<uint32_t>(record.printhead_base_width.default_value.GetMicrometres());
  // Both factors are 64 bits wide so that the product of two 32-bit values cannot wrap before it
  // is capped below.
  const uint64_t base_width =
      registry.GetDword("Settings:Printhead/Base Head Width", default_width);
  const uint64_t quantity =
      registry.GetDword("Settings:Printhead/Quantity", record.printhead_quantity.default_value);
  const auto width = static_cast<int32_t>(std::min<uint64_t>(quantity * base_width, INT32_MAX));

  // The stock may stay as much wider than the printhead as it was.
  const int32_t excess =
      record.maximum_stock_width.GetMicrometres() - record.printable_width.GetMicrometres();
  // This must follow the subtraction above, which needs the old width. With 104000 printable,
  // 118000 of stock and a new width of 208000, the excess is 14000 and the stock limit becomes
  // 222000.
  record.printable_width.SetMicrometres(width);
  record.maximum_stock_width.SetMicrometres(SaturateToInt(int64_t{width} + std::max(excess, 0)));

  ReplaceResolution(
      record,
      static_cast<uint16_t>(registry.GetDword("Settings:Printhead/Horizontal Resolution", 0)),
      static_cast<uint16_t>(registry.GetDword("Settings:Printhead/Vertical Resolution", 0)));
}

void ApplyVariableResolution(ModelRecord& record, const ORegistry& registry,
                             const OStringArray& available_x) {
  // Until the user chooses, the dots are square.
  const uint32_t wanted =
      registry.GetDword("Settings:Variable Resolution/X", record.resolutions[0].y);
  // Compared before narrowing to 16 bits, or 65836 would pass for 300.
  const bool available = std::any_of(
      available_x.begin(), available_x.end(),
      [wanted](const OString& x) { return static_cast<uint32_t>(x.ToInt()) == wanted; });
  const auto x = static_cast<uint16_t>(wanted);
  if (available && x != 0) record.resolutions[0].x = x;
}

}  // namespace

void ApplyPrinterSettings(ModelRecord& record, const PrinterRegistry* settings,
                          const OStringArray& available_x) {
  if (settings) {
    const DriverSettings overrides(*settings);
    if (overrides.GetSpecificationsOverride()) ApplySpecifications(record, overrides);
    if (overrides.GetDisableCopiesLimit()) record.copies_limit = ModelRecord::kNoLimit;
  }

  const EmptyRegistry empty;
  const ORegistry& registry = settings ? static_cast<const ORegistry&>(*settings) : empty;
  ApplyAdjustments(record, registry);
  // A changeable printhead takes precedence: when both flags are set, the variable resolution is
  // not read.
  if (record.variable_printhead) {
    ApplyPrinthead(record, registry);
  } else if (record.variable_x_resolution) {
    ApplyVariableResolution(record, registry, available_x);
  }
}

}  // namespace kestrun
