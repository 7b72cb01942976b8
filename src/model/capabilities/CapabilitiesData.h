#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "foundation/containers/Flags.h"
#include "model/capabilities/BarCodeSymbology.h"
#include "model/capabilities/SymbologyEntry.h"

namespace kestrun {

enum class LineCapability : uint16_t {
  Line = 0x01,
  ColorPen = 0x02,
  Diagonal = 0x04,
  WhitePen = 0x10,
  WhiteDiagonalPen = 0x20,
  InversePen = 0x40,
  InverseDiagonalPen = 0x80,
};

enum class BoxCapability : uint16_t {
  Box = 0x001,
  ColorPen = 0x002,
  Ellipse = 0x008,
  Rounded = 0x010,
  Circle = 0x020,
  WhitePen = 0x040,
  InversePen = 0x080,
  FilledCircle = 0x100,
  FilledEllipse = 0x200,
  FilledRounded = 0x400,
};

enum class MethodCapability : uint16_t {
  Serialization = 0x001,
  StaticFields = 0x002,
  VariableData = 0x004,
  StaticGraphics = 0x008,
  StaticGraphicsWithoutVariableGraphics = 0x010,
  CacheGraphic = 0x020,
  CacheFormat = 0x040,
  Cache = 0x080,
  TemplateExport = 0x100,
};

enum class SerializationCapability : uint16_t {
  RolloverExpands = 0x0001,
  RollunderContracts = 0x0002,
  UnlimitedCount = 0x0004,
  Alphabetic = 0x0010,
  Alphanumeric = 0x0020,
  Hexadecimal = 0x0040,
  Custom = 0x0080,
  PreserveLength = 0x0100,
  ResetTo = 0x0400,
  ResetAtLimit = 0x0800,
  ResetEachDay = 0x1000,
  ResetEachWeek = 0x2000,
  ResetEachMonth = 0x4000,
  ResetEachYear = 0x8000,
};

enum class TransformCapability : uint16_t {
  NoSerializedCopies = 0x0001,
  UnlimitedCopies = 0x0004,
  CancelBatch = 0x0008,
  Inverse = 0x2000,
  Mirror = 0x4000,
  // Applications expect these three bits of every model.
  AlwaysSet = 0x8030,
};

// What the printer does with a label once it is printed.
enum class PostPrintAction : uint8_t {
  None,
  Cut,
  Pause,
  CutPause,
  Dispense,
  PartialCut,
  PartialCutPause,
  LinerlessCut,
  LinerlessCutPause,
};

// The occasions on which the printer can carry an action out.
enum class ActionMode : uint16_t {
  Continuous = 0x01,
  Batch = 0x02,
  Interval = 0x04,
  Immediate = 0x08,
  Single = 0x10,
};

enum class ActionRestriction : uint16_t {
  Serialization = 0x001,
  StaticPage = 0x002,
  VariableData = 0x004,
  TemplateFile = 0x100,
};

struct ActionEntry {
  Flags<ActionMode> modes;
  Flags<ActionRestriction> restricted_methods;
};

enum class DefaultFontKind : uint32_t { Text, BarCode };

// What a model draws natively and how it can print, as applications receive it.
struct CapabilitiesData {
  static constexpr uint16_t kDefaultFontCount = 2;
  static constexpr uint16_t kActionCount = 9;

  // An empty entry for a number that is no action.
  ActionEntry GetAction(PostPrintAction action) const {
    const auto number = static_cast<size_t>(action);
    return number < actions.size() ? actions[number] : ActionEntry{};
  }

  uint16_t size = sizeof(CapabilitiesData);
  uint16_t symbology_entry_size = sizeof(SymbologyEntry);
  uint16_t symbology_table_offset = offsetof(CapabilitiesData, symbologies);
  uint16_t symbology_count = kBarCodeSymbologyCount;
  uint16_t reserved = 0;
  Flags<LineCapability> line;
  Flags<BoxCapability> box;
  // These six words are 0 or 1. A bar code that the printer lacks may be drawn with its lines,
  // and that may be the preferred way.
  uint16_t draws_1d_with_lines = 0;
  uint16_t draws_2d_with_lines = 0;
  uint16_t has_line = 0;
  uint16_t has_box = 0;
  uint16_t prefers_lines_for_1d = 0;
  uint16_t prefers_lines_for_2d = 0;
  Flags<MethodCapability> methods;
  uint32_t serialization_count_limit = 0;
  uint32_t serialization_step_limit = 0;
  Flags<SerializationCapability> serialization;
  Flags<TransformCapability> transform;
  uint16_t default_font_count = kDefaultFontCount;
  uint16_t default_font_entry_size = sizeof(FontEntry);
  uint16_t default_font_table_offset = offsetof(CapabilitiesData, default_fonts);
  uint16_t action_count = kActionCount;
  uint16_t action_entry_size = sizeof(ActionEntry);
  uint16_t action_table_offset = offsetof(CapabilitiesData, actions);
  uint32_t copies_limit = 0;
  std::array<SymbologyEntry, kBarCodeSymbologyCount> symbologies = {};
  std::array<FontEntry, kDefaultFontCount> default_fonts = {};
  std::array<ActionEntry, kActionCount> actions = {};
};

static_assert(sizeof(CapabilitiesData) == 2372);
static_assert(offsetof(CapabilitiesData, line) == 10);
static_assert(offsetof(CapabilitiesData, methods) == 26);
static_assert(offsetof(CapabilitiesData, serialization) == 36);
static_assert(offsetof(CapabilitiesData, copies_limit) == 52);
static_assert(offsetof(CapabilitiesData, symbologies) == 56);
static_assert(offsetof(CapabilitiesData, default_fonts) == 2264);
static_assert(offsetof(CapabilitiesData, actions) == 2336);

// The entry of a symbology; all zero for a number beyond the table.
inline SymbologyEntry GetTableEntry(const CapabilitiesData& record, BarCodeSymbology symbology) {
  const auto index = static_cast<size_t>(symbology);
  return index < record.symbologies.size() ? record.symbologies[index] : SymbologyEntry{};
}

}  // namespace kestrun
