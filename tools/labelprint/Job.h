// A job file, read and checked: what a program would ask of Windows, step by step.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "standin/gdi/printing/PrinterDC.h"
#include "standin/registry/RegistryControls.h"

namespace labelprint {

// `key` is a whole registry path, with its root and backslashes.
struct ShowValue {
  std::u16string key;
  std::u16string name;
};

struct SetValue {
  std::u16string key;
  std::u16string name;
  standin::RegistryValue value;
};

struct SetDevmodeField {
  SHORT DEVMODEW::*field;
  SHORT value;
};

struct SetPrivateBytes {
  size_t offset;
  std::vector<uint8_t> bytes;
};

enum class Frame { StartDoc, EndDoc, StartPage, EndPage, Reset };

struct SelectFont {
  LOGFONTW font;
};

struct SetColor {
  COLORREF color;
};

struct SetClip {
  std::optional<RECTL> rect;
};

struct DrawText {
  POINTL start;
  std::u16string text;
};

struct FillRect {
  RECTL area;
};

struct DrawLine {
  POINTL from;
  POINTL to;
  LONG pen;
};

struct StrokeShape {
  standin::Path path;
  LONG pen;
};

struct DrawImage {
  RECTL area;
  standin::Image image;
};

struct CallEscape {
  ULONG code;
  std::vector<uint8_t> input;
  size_t output_size;
};

using Action =
    std::variant<ShowValue, SetValue, SetDevmodeField, SetPrivateBytes, Frame, SelectFont, SetColor,
                 SetClip, DrawText, FillRect, DrawLine, StrokeShape, DrawImage, CallEscape>;

struct Statement {
  size_t line;
  Action action;
};

struct Job {
  std::string path;
  standin::Queue queue;
  std::vector<Statement> statements;
  // The application's DEVMODE as the job begins; the queue's default when there is none.
  std::optional<standin::Devmode> devmode = std::nullopt;
};

}  // namespace labelprint
