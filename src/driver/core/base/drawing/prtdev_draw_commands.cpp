// The commands that a document carries, for the printer and for the driver itself.
#include <algorithm>
#include <cstdlib>

#include "driver/core/base/drawing/DriverCommand.h"
#include "driver/core/base/drawing/Shapes.h"
#include "driver/core/base/fields/prtfield_command.h"
#include "driver/core/base/prtdev.h"
#include "platform/Errors.h"

namespace kestrun {
namespace {

// The two arguments from `index` on, which count from the corner of the physical page.
Vector GetPosition(const prtdev& device, const DriverCommand& command, size_t index) {
  return {
      int64_t{command.GetMeasureArg(index, device.GetResolutionX())} - device.GetPhysicalOffsetX(),
      int64_t{command.GetMeasureArg(index + 1, device.GetResolutionY())} -
          device.GetPhysicalOffsetY()};
}

uint16_t GetThickness(const prtdev& device, const DriverCommand& command, size_t index) {
  return ToLengthWord(command.GetMeasureArg(index, device.GetResolutionY()));
}

uint32_t GetColor(const DriverCommand& command) {
  if (command.HasArg("WHITE")) return kColorWhite;
  return command.HasArg("INVERSE") ? kColorInverse : kColorBlack;
}

// SET MIRROR|NEGATIVE, 0|1
void SetOption(prtdev& device, const DriverCommand& command) {
  const OString option = command.GetArg(1);
  const bool on = (command.GetArg(2).ToInt() & 1) != 0;
  if (option.EqualsNoCase("MIRROR") && device.GetModel().SupportsMirror())
    device.GetPrivateDevmode().SetFlag(PrivateFlag::Mirror, on);
  if (option.EqualsNoCase("NEGATIVE") && device.GetModel().SupportsInverse())
    device.GetPrivateDevmode().SetFlag(PrivateFlag::Inverse, on);
}

// The rectangle and pen of the commands that begin "x1, y1, x2, y2, thickness".
BoxRecord ReadBox(const prtdev& device, const DriverCommand& command) {
  const Vector from = GetPosition(device, command, 1);
  const Vector to = GetPosition(device, command, 3);
  return {.x = ToPositionWord(std::min(from.x, to.x)),
          .y = ToPositionWord(std::min(from.y, to.y)),
          .width = ToLengthWord(std::abs(to.x - from.x)),
          .height = ToLengthWord(std::abs(to.y - from.y)),
          .thickness = GetThickness(device, command, 5),
          .color = GetColor(command)};
}

void DrawLine(prtdev& device, const DriverCommand& command) {
  const BoxRecord box = ReadBox(device, command);
  if (box.width == 0 || box.height == 0) {
    return device.AddLine({.x = box.x,
                           .y = box.y,
                           .length = std::max(box.width, box.height),
                           .thickness = box.thickness,
                           .vertical = box.width == 0,
                           .color = box.color});
  }
  const Vector from = GetPosition(device, command, 1);
  const Vector to = GetPosition(device, command, 3);
  device.AddDiagonalLine({.x = ToPositionWord(from.x),
                          .y = ToPositionWord(from.y),
                          .thickness = box.thickness,
                          .diagonal = true,
                          .end_x = ToPositionWord(to.x),
                          .end_y = ToPositionWord(to.y),
                          .color = box.color});
}

void DrawBox(prtdev& device, const DriverCommand& command) {
  BoxRecord box = ReadBox(device, command);
  const int32_t radius =
      DriverCommand::ParseMeasure(command.GetNamedArg("RADIUS"), device.GetResolutionX());
  box.radius = ToLengthWord(std::min(radius, BoxRecord::kEllipseRadius - 1));
  device.AddEllipse(box);
}

void DrawEllipse(prtdev& device, const DriverCommand& command) {
  BoxRecord box = ReadBox(device, command);
  box.radius = BoxRecord::kEllipseRadius;
  device.AddEllipse(box);
}

// CIRCLE x, y, radius, thickness
void DrawCircle(prtdev& device, const DriverCommand& command) {
  const Vector center = GetPosition(device, command, 1);
  const int64_t radius = command.GetMeasureArg(3, device.GetResolutionX());
  device.AddEllipse({.x = ToPositionWord(center.x - radius),
                     .y = ToPositionWord(center.y - radius),
                     .width = ToLengthWord(2 * radius),
                     .height = ToLengthWord(2 * radius),
                     .thickness = GetThickness(device, command, 4),
                     .radius = BoxRecord::kEllipseRadius,
                     .color = GetColor(command)});
}

// MAGSTRIPE track, data
void WriteMagStripe(prtdev& device, const DriverCommand& command) {
  using Record = FieldRecord<UTMagStripeData>;
  constexpr int32_t kTrackCount = 3;
  const int32_t track = command.GetArg(1).ToInt();
  const OString data = command.GetArg(2);
  if (track < 1 || track > kTrackCount || data.IsEmpty()) return;
  UTMagStripeData head = {};
  head.track = static_cast<uint16_t>(track);
  device.AddMagStripe(
      {nullptr, std::make_shared<Record>(Record::Make(head, std::string(data.Narrow())))});
}

// CRASH kind: fails on purpose, to try out the driver's error handling.
void Crash(prtdev& /*device*/, const DriverCommand& command) {
  constexpr uint32_t kStopCode = 2735;
  const OString kind = command.GetArg(1);
  if (kind.EqualsNoCase("STOP")) {
    const auto details = reinterpret_cast<ULONG_PTR>(
        SetCrashInfo(kStopCode, "prtdev::ExecuteDriverCommand", "prtdev_draw"));
    RaiseException(ERROR_INTERNAL_ERROR, EXCEPTION_NONCONTINUABLE, 1, &details);
  } else if (kind.EqualsNoCase("NULL")) {
    RaiseException(EXCEPTION_ACCESS_VIOLATION, 0, 0, nullptr);
  } else if (kind.EqualsNoCase("ZERO")) {
    RaiseException(EXCEPTION_INT_DIVIDE_BY_ZERO, 0, 0, nullptr);
  } else if (!kind.EqualsNoCase("ASSERT")) {
    throw PrinterException(kind.Narrow());
  }
}

struct CommandEntry {
  const char* name;
  void (*execute)(prtdev&, const DriverCommand&);
};

constexpr CommandEntry kCommands[] = {
    {"SET", SetOption},       {"LINE", DrawLine},     {"BOX", DrawBox},
    {"ELLIPSE", DrawEllipse}, {"CIRCLE", DrawCircle}, {"MAGSTRIPE", WriteMagStripe},
    {"CRASH", Crash},
};

}  // namespace

void prtdev::AddCommandField(const OString& command) {
  EndPage();
  AddFieldToCurrentSide(
      std::make_unique<prtfield_command>(command, WritePass::Records, GetCurrentFieldList()));
}

void prtdev::ExecuteDriverCommandList(const OString& commands) {
  const int length = commands.GetLength();
  bool quoted = false;
  for (int begin = 0, end = 0; end <= length; ++end) {
    if (commands.GetAt(end) == '"') quoted = !quoted;
    if (end < length && (quoted || commands.GetAt(end) != ';')) continue;
    OString piece = commands.Mid(begin, end - begin);
    if (!piece.Trim().IsEmpty()) ExecuteDriverCommand(DriverCommand(piece));
    begin = end + 1;
  }
}

void prtdev::ExecuteDriverCommand(const DriverCommand& command) {
  for (const CommandEntry& entry : kCommands) {
    if (command.IsNamed(entry.name)) return entry.execute(*this, command);
  }
}

}  // namespace kestrun
