#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/containers/Bytes.h"
#include "foundation/containers/Flags.h"

namespace kestrun {

enum class TemplateExportFlag : uint32_t {
  Supported = 0x00003,
  Prompt = 0x00100,
  PromptSubstring = 0x00200,
  PromptCopies = 0x00400,
  PromptSerializedCount = 0x00800,
  Offsets = 0x01000,
  Range = 0x02000,
  FieldTags = 0x04000,
  TextTransforms = 0x08000,
  VirtualFields = 0x10000,
  VariableWidthSerializedFields = 0x20000,
};

enum class TemplateExportValue : uint32_t {
  Copies = 0x1,
  FormatName = 0x2,
  SerializedCount = 0x4,
  BatchCount = 0x8,
};

enum class TemplateExportEncoding : uint16_t {
  Binary8 = 0x1,
  Binary7 = 0x2,
  Text8 = 0x4,
  Text7 = 0x8
};

// How a model exports label formats as printer-code templates, as applications receive it.
struct TemplateCapabilities {
  // The start of the record. The pattern for format names and its NUL may follow.
  struct Header {
    uint16_t header_size = sizeof(Header);
    uint16_t total_size = sizeof(Header);
    Flags<TemplateExportFlag> flags;
    Flags<TemplateExportValue> exported_values;
    Flags<TemplateExportEncoding> static_encodings;
    Flags<TemplateExportEncoding> variable_encodings;
    uint16_t pattern_offset = 0;
    uint16_t reserved = 0;
  };

  Bytes bytes;  // The whole record.
};

static_assert(sizeof(TemplateCapabilities::Header) == 20);
static_assert(offsetof(TemplateCapabilities::Header, static_encodings) == 12);
static_assert(offsetof(TemplateCapabilities::Header, pattern_offset) == 16);

}  // namespace kestrun
