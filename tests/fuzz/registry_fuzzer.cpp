// What the driver reads back from a queue's registry keys: settings of every type and size, and
// the records that it stored there itself (fonts, data fonts, stocks, cache records, RFID
// settings), written by the driver's own paths so that they land where it reads them.

#include "settings/printer/PrinterRegistry.h"
#include "tests/fuzz/support/FuzzPrinter.h"
#include "tests/fuzz/support/SamplePrinters.h"

namespace kestrun::fuzz {
namespace {

// Keys whose values the driver reads, and the sub-keys of its lists.
constexpr const char* kKeys[] = {
    "Settings:",
    "Settings:Fonts/",
    "Settings:Passthrough/",
    "Settings:Printhead/",
    "Settings:RFID/",
    "Settings:Cleaning/",
    "Settings:Ribbons/",
    "Settings:Table/",
    "Cache:",
    "Fonts:",
    "Fonts:Downloaded Font 01:: ",
    "Fonts:Downloaded Font 02:: ",
    "DATA:Data Fonts/Code 128/",
    "DATA:Data Fonts/Fuzz/",
    "DATA:Alias Fonts/Fuzz/",
    "DATA:Optional Fonts/Fuzz/",
    "DATA:Font Substitutions/Fuzz/",
    "Stock:Fuzz/",
    "PAPERSIZES:Fuzz/",
    "MODEL:",
    "LOCAL:TrueType Metrics/DejaVu Sans/",
    "LOCAL:TrueType Metrics/Arial/",
    "UserSettings:Clock/",
};

// The names of the values that the driver reads below those keys.
constexpr const char* kNames[] = {
    "Data",
    "Count",
    "Total",
    "Name",
    "Type",
    "Status",
    "Location",
    "Font ID",
    "File Name",
    "Face Name",
    "Screen Font",
    "Target Name",
    "Source Name",
    "Encoding Table",
    "FontInfo",
    "Text Metrics",
    "Character Set",
    "Code Page",
    "Source Code Page",
    "Point Size",
    "Weight",
    "Italic",
    "Scale X",
    "Scale Y",
    "Scale Factor",
    "Horizontal Ratio",
    "Vertical Ratio",
    "Nominal Width",
    "Base Size",
    "Font Group",
    "Enumeration Method",
    "Provider",
    "Description",
    "Category",
    "ID Min",
    "ID Max",
    "Variable Top Margin",
    "Variable Bottom Margin",
    "Label Stock Type",
    "Last Automatic Flush",
    "Synchronization",
    "Module Info",
    "Spot Color",
    "Cache Size",
    "Caching Location",
    "Non-Caching Location",
    "Control Codes",
    "Line Break",
    "Function Character",
    "Cutter Type",
    "Installed Cutter",
    "Default Orientation",
    "Horizontal Offset",
    "Vertical Offset",
    "Unprintable Top",
    "Unprintable Left",
    "Unprintable Width",
    "Top of Form Seek",
    "Excluded Fonts",
    "Expansion Fonts",
    "Font Engine Fonts",
    "Encoding",
    "Code Page Select Logic",
    "Encoding Validated Checksum",
    "Downloaded:: Enabled",
    "Downloaded:: List as Printer Fonts",
    "Bitmap:: Enumerate as Scalable",
    "Scalable:: Percentages",
    "Utility:: Data Fonts",
    "Utility:: Driver Commands",
    "Utility:: Printer Commands",
    "Multiple Character Sets:: List Separately",
    "Starting Escape Sequence",
    "Ending Escape Sequence",
    "Passthrough Escape Text",
    "Enable TextOnly Mode",
    "Add CR//LF",
    "Base Head Width",
    "Quantity",
    "Horizontal Resolution",
    "Vertical Resolution",
    "Transponder Position",
    "Kill Password",
    "Lock Password",
    "Access Password",
    "Security Settings Changed",
    "EPC Data Size",
    "User Data Size",
    "Number of Sections",
    "Ribbon Type",
    "Last Reminder Time",
    "Reminder Count",
    "Set Each Job",
};

constexpr DWORD kTypes[] = {REG_BINARY, REG_DWORD, REG_SZ, REG_MULTI_SZ, REG_NONE};

void WriteValue(FuzzInput& input, const PrinterRegistry& registry) {
  OString path(input.Choose(kKeys));
  path += input.TakeBool() ? OString(input.Choose(kNames)) : OString(input.TakeShortText());
  const DWORD type = input.Choose(kTypes);
  const std::vector<uint8_t> bytes = input.TakeShortBytes();
  registry.WriteValue(path, bytes, type);
}

}  // namespace
}  // namespace kestrun::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kestrun;
  using namespace kestrun::fuzz;
  FuzzInput input(data, size);
  FuzzPrinter printer(input.Choose(kSamplePrinters));
  {
    const PrinterRegistry registry{OString(printer.queue().name)};
    while (!input.IsEmpty()) WriteValue(input, registry);
  }
  printer.SettingsChanged();
  labelprint::Job job;
  AppendSampleDocument(job);
  AppendSampleDocument(job);
  printer.Play(std::move(job));
  return 0;
}
