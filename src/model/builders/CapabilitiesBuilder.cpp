#include "model/builders/RecordBuilders.h"
#include "model/builders/SymbologyCapabilities.h"

namespace kestrun {
namespace {

Flags<LineCapability> ReadLine(PrinterModelData& data) {
  using enum LineCapability;
  return data.GetKeyFlags<LineCapability>({{"Line", Line}, {"Line.Diagonal", Diagonal}}) |
         data.GetListFlags<LineCapability>(
             "Line.Pen", {{"Color", ColorPen}, {"White", WhitePen}, {"Inverse", InversePen}}) |
         data.GetListFlags<LineCapability>(
             "Line.Diagonal.Pen", {{"White", WhiteDiagonalPen}, {"Inverse", InverseDiagonalPen}});
}

Flags<BoxCapability> ReadBox(PrinterModelData& data) {
  using enum BoxCapability;
  return data.GetKeyFlags<BoxCapability>({{"Box", Box}}) |
         data.GetListFlags<BoxCapability>(
             "Box.Pen", {{"Color", ColorPen}, {"White", WhitePen}, {"Inverse", InversePen}}) |
         data.GetListFlags<BoxCapability>(
             "Box.Shape", {{"Rounded", Rounded}, {"Ellipse", Ellipse}, {"Circle", Circle}}) |
         data.GetListFlags<BoxCapability>(
             "Box.Shape.Filled",
             {{"Rounded", FilledRounded}, {"Ellipse", FilledEllipse}, {"Circle", FilledCircle}});
}

void ReadDrawing(PrinterModelData& data, CapabilitiesData& record) {
  using enum TransformCapability;
  data.SelectSection(ModelDatabaseSection::Drawing);
  record.line = ReadLine(data);
  record.box = ReadBox(data);
  record.has_line = record.line.Has(LineCapability::Line);
  record.has_box = record.box.Has(BoxCapability::Box);
  record.draws_1d_with_lines = data.ListContains("BarCode.DrawUnsupported.1D", "Lines");
  record.draws_2d_with_lines = data.ListContains("BarCode.DrawUnsupported.2D", "Lines");
  record.prefers_lines_for_1d = data.GetString("BarCode.DrawUnsupported.1D").StartsWith("Lines");
  record.prefers_lines_for_2d = data.GetString("BarCode.DrawUnsupported.2D").StartsWith("Lines");
  record.transform.Set(AlwaysSet) |= data.GetKeyFlags<TransformCapability>(
      {{"Transform.Mirror", Mirror}, {"Transform.Inverse", Inverse}});
}

Flags<MethodCapability> ReadMethods(PrinterModelData& data) {
  using enum MethodCapability;
  static constexpr NamedValue<MethodCapability> kKeys[] = {
      {"Serialization", Serialization}, {"StaticFields", StaticFields},
      {"VariableData", VariableData},   {"Cache.Graphic", CacheGraphic},
      {"Cache.Format", CacheFormat},    {"TemplateExport", TemplateExport}};
  Flags<MethodCapability> methods = data.GetKeyFlags(kKeys);
  methods.Set(Cache, methods.HasAny({CacheGraphic, CacheFormat}));
  if (data.GetBool("StaticGraphics")) {
    const bool restricted = data.ListContains("StaticGraphics.Restrictions", "NoVariableGraphics");
    methods.Set(restricted ? StaticGraphicsWithoutVariableGraphics : StaticGraphics);
  }
  return methods;
}

Flags<SerializationCapability> ReadSerialization(PrinterModelData& data) {
  using enum SerializationCapability;
  static constexpr NamedValue<SerializationCapability> kKeys[] = {
      {"Serialization.RolloverExpands", RolloverExpands},
      {"Serialization.RollunderContracts", RollunderContracts},
      {"Serialization.Count.Unlimited", UnlimitedCount},
      {"Serialization.PreserveLength", PreserveLength},
      {"Serialization.ResetTo", ResetTo},
  };
  static constexpr NamedValue<SerializationCapability> kTypes[] = {{"Alphabetic", Alphabetic},
                                                                   {"Alphanumeric", Alphanumeric},
                                                                   {"Hexadecimal", Hexadecimal},
                                                                   {"Custom", Custom}};
  static constexpr NamedValue<SerializationCapability> kResets[] = {{"Limit", ResetAtLimit},
                                                                    {"Day", ResetEachDay},
                                                                    {"Week", ResetEachWeek},
                                                                    {"Month", ResetEachMonth},
                                                                    {"Year", ResetEachYear}};
  return data.GetKeyFlags(kKeys) | data.GetListFlags("Serialization.Type", kTypes) |
         data.GetListFlags("Serialization.Reset", kResets);
}

void ReadMethod(PrinterModelData& data, CapabilitiesData& record) {
  data.SelectSection(ModelDatabaseSection::Method);
  record.methods = ReadMethods(data);
  record.serialization = ReadSerialization(data);
  record.serialization_count_limit =
      static_cast<uint32_t>(data.GetInt("Serialization.Count.Limit"));
  record.serialization_step_limit = static_cast<uint32_t>(data.GetInt("Serialization.Step.Limit"));
  record.copies_limit = static_cast<uint32_t>(data.GetInt("Copies.Limit"));
  record.transform.Set(TransformCapability::NoSerializedCopies,
                       !data.GetBool("Serialization.Copies"));
  record.transform.Set(TransformCapability::UnlimitedCopies, data.GetBool("Copies.Unlimited"));
  record.transform.Set(TransformCapability::CancelBatch, data.GetBool("CancelBatch"));
}

void ReadSymbologies(PrinterModelData& data, const PrinterModel& model, CapabilitiesData& record) {
  data.SelectSection(ModelDatabaseSection::BarCode);
  for (uint16_t number = 0; number < kBarCodeSymbologyCount; ++number) {
    const auto symbology = static_cast<BarCodeSymbology>(number);
    record.symbologies[number] = SymbologyCapabilities::Read(data, symbology);
    data.AdjustSymbologyEntry(model, record.symbologies[number], symbology);
  }
}

void ReadDefaultFonts(PrinterModelData& data, CapabilitiesData& record) {
  data.SelectSection(ModelDatabaseSection::Font);
  record.default_fonts = {data.GetFontEntry("DefaultFont.Text"),
                          data.GetFontEntry("DefaultFont.BarCode")};
}

void ReadActions(PrinterModelData& data, CapabilitiesData& record) {
  static constexpr NamedValue<PostPrintAction> kActions[] = {
      {"Action.Cut", PostPrintAction::Cut},
      {"Action.Pause", PostPrintAction::Pause},
      {"Action.CutPause", PostPrintAction::CutPause},
      {"Action.Dispense", PostPrintAction::Dispense},
      {"Action.PartialCut", PostPrintAction::PartialCut},
      {"Action.PartialCutPause", PostPrintAction::PartialCutPause},
      {"Action.LinerlessCut", PostPrintAction::LinerlessCut},
      {"Action.LinerlessCutPause", PostPrintAction::LinerlessCutPause},
  };
  static constexpr NamedValue<ActionMode> kModes[] = {{"Continuous", ActionMode::Continuous},
                                                      {"Batch", ActionMode::Batch},
                                                      {"Interval", ActionMode::Interval},
                                                      {"Immediate", ActionMode::Immediate},
                                                      {"Single", ActionMode::Single}};
  static constexpr NamedValue<ActionRestriction> kRestrictions[] = {
      {"Serialization", ActionRestriction::Serialization},
      {"StaticPage", ActionRestriction::StaticPage},
      {"VariableData", ActionRestriction::VariableData},
      {"TemplateFile", ActionRestriction::TemplateFile},
  };
  data.SelectSection(ModelDatabaseSection::Features);
  for (const auto& [key, action] : kActions) {
    record.actions[static_cast<size_t>(action)] = {
        data.GetListFlags(key, kModes),
        data.GetListFlags(OString(key) + ".RestrictedMethods", kRestrictions)};
  }
}

}  // namespace

CapabilitiesData BuildCapabilities(PrinterModelData& data, const PrinterModel& model) {
  CapabilitiesData record;
  ReadDrawing(data, record);
  ReadMethod(data, record);
  ReadSymbologies(data, model, record);
  ReadDefaultFonts(data, record);
  ReadActions(data, record);
  return record;
}

}  // namespace kestrun
