// One label on a queue whose settings stand, all at once, at the bounds that the driver sets on
// numbers from outside, and on one whose settings stand just past them. At the bounds nothing is
// refused; past them each value is refused and logged, and the label prints all the same. The
// settings are rewritten before each label, because a job saves its cache records back.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>

#include "bench/support/BenchPrinter.h"
#include "driver/core/base/DeviceBounds.h"
#include "driver/core/base/cache/CacheRecord.h"
#include "fonts/FontBounds.h"
#include "fonts/installed/DownloadedFont.h"
#include "foundation/FoundationBounds.h"
#include "model/ModelBounds.h"
#include "model/stocks/Stock.h"
#include "settings/printer/PrinterRegistry.h"
#include "settings/printer/PrinterSettingsBounds.h"
#include "standin/kernel/Controls.h"
#include "standin/kernel/Unicode.h"
#include "standin/registry/RegistryControls.h"
#include "standin/spooler/SpoolerControls.h"

namespace kestrun {
namespace {

enum class Level { AtBounds, PastBounds };

constexpr char16_t kBoundsPrinter[] = u"Sample DPL 203";
constexpr uint16_t kFirstStockCode = 300;
constexpr uint32_t kMicrometresPerInch = 25400;
constexpr uint32_t kLabelWidth = 4 * kMicrometresPerInch;
constexpr uint32_t kLabelLength = 6 * kMicrometresPerInch;
constexpr char kScreenFont[] = "Sample Screen Sans";
constexpr char kSecondScreenFont[] = "Sample Screen Serif";
constexpr char kCommandInclusion[] = "^?";
// The private block's command strings: 255 characters and their NUL each, the job's start first.
constexpr size_t kCommandRoom = 256;
constexpr char kPrinterCommand[] = "^BKf0000\r";  // a present distance of none

size_t Past(Level level, size_t bound) { return level == Level::AtBounds ? bound : bound + 1; }

OString Numbered(const char* stem, size_t number) {
  return OString(stem) + OString::FromIntZeroPadded(static_cast<int32_t>(number), 4);
}

// The texts that the driver logs for each value refused below, as it words them.
std::set<std::string> ExpectedRefusals() {
  return {
      "A store of paper sizes claims more than 1000 of them; that store is left out.",
      "The downloaded font total is above 1000; no downloaded font is read.",
      "The font percentages hold more than " + std::to_string(kMaxFontPercentages) +
          " items; none is offered.",
      "More than 100 fonts of one kind are stored; those are left out.",
      "More than 1000 fonts of one kind are stored; those are left out.",
      "The saved cache holds more records than a list can have ids.",
      "A registry value read whole is over 4 MiB.",
      "A registry string is longer than 131,070 bytes.",
      "A registry string list is longer than 8 KiB.",
      "A stored font's value \"Widths\" is longer than 131072 bytes; it is left out.",
      "A stored font's value \"Character Sets\" is longer than 256 bytes; it is left out.",
      "The printer fonts would be more than " + std::to_string(kMaxFontListRecords) +
          "; those past them are left out.",
      "An included file is larger than 16 MiB.",
      "Included files include one another more than 16 deep.",
      "The DEVMODE's resolution is above 1200 dots per inch; the printer's is used.",
  };
}

// Both stores of numbered paper sizes: the printer's own and the one of its maker's drivers. Each
// form is a different label; the job asks for the first.
void StoreStocks(const PrinterRegistry& registry, Level level) {
  registry.SetBool("Settings:Disable Shared PaperSize", true);
  const size_t count = Past(level, kMaxStoredStockForms);
  uint16_t code = kFirstStockCode;
  for (const char* store : {"PAPERSIZES:", "Stock:odt/"}) {
    registry.SetDword(OString(store) + "Total", static_cast<uint32_t>(count));
    for (size_t number = 1; number <= count; ++number, ++code) {
      const OString prefix = store + Stock::MakeFormPrefix(static_cast<uint32_t>(number));
      const auto extra = static_cast<uint32_t>(number) * 100;
      const StockRecord record = {.width = kLabelWidth,
                                  .height = kLabelLength + extra,
                                  .attributes = {},
                                  .paper_code = code};
      registry.SetString(prefix + "Name", Numbered("Label ", number));
      registry.SetBinary(prefix + "Data", BytesOf(record));
    }
  }
}

void StoreDownloadedFonts(const PrinterRegistry& registry, Level level) {
  const size_t count = Past(level, kMaxDownloadedFonts);
  registry.SetDword("Fonts:Downloaded Font Total", static_cast<uint32_t>(count));
  for (size_t number = 1; number <= count; ++number) {
    const OString prefix = "Fonts:Downloaded Font " +
                           OString::FromIntZeroPadded(static_cast<int32_t>(number), 2) + ":: ";
    registry.SetDword(prefix + "Type", static_cast<uint32_t>(DownloadedFontType::Scalable));
    registry.SetDword(prefix + "Weight", FW_NORMAL);
    registry.SetString(prefix + "Face Name", Numbered("Downloaded Sans ", number));
  }
}

void StorePercentages(const PrinterRegistry& registry, Level level) {
  registry.SetBool("Settings:Fonts/Scalable:: Enumerate Percentages", true);
  OString list;
  for (size_t item = 0; item < Past(level, kMaxFontPercentages); ++item) {
    if (item != 0) list += ",";
    list += OString::FromUnsigned(static_cast<uint32_t>(50 + 5 * item));
  }
  registry.SetString("Settings:Fonts/Scalable:: Percentages", list);
}

// Aliases of a bitmap font that the label uses, and substitutions of screen fonts that it does
// not, so that the label prints the same at and past the bounds. (Aliases of the scalable font,
// with its percentages at their bound, would make more fonts than a list may hold.)
void StoreAliasesAndSubstitutions(const PrinterRegistry& registry, Level level) {
  for (size_t number = 1; number <= Past(level, kMaxAliasFonts); ++number) {
    const OString key = "DATA:Alias Fonts/" + Numbered("Alias ", number) + "/";
    registry.SetString(key + "Source Name", Numbered("Sample Narrow ", number));
    registry.SetString(key + "Target Name", "Sample Font 2");
  }
  for (size_t number = 1; number <= Past(level, kMaxStoredFontsOfAKind); ++number) {
    const OString key = "DATA:Font Substitutions/" + Numbered("Substitution ", number) + "/";
    registry.SetString(key + "Source Name", Numbered("Office Serif ", number));
    registry.SetString(key + "Target Name", "Sample Scalable");
  }
}

// Fonts that can be bought for the printer, which the label does not use. The first is offered as
// a printer font in each character set that the machine's measurements of its screen font list,
// and has the longest description that a registry string may hold. Their count stays at its bound
// past the bounds too, so that what is past in their values is read (data fonts and substitutions
// pass the same bound). Past the bounds, the next ones are offered in every character set of a
// second screen font, which makes more printer fonts than a list may hold.
void StoreOptionalFonts(const PrinterRegistry& registry, Level level) {
  const size_t filling = level == Level::AtBounds ? 0 : kMaxFontListRecords / kMaxTrueTypeCharsets;
  for (size_t number = 1; number <= kMaxStoredFontsOfAKind; ++number) {
    const OString key = "DATA:Optional Fonts/" + Numbered("Optional ", number) + "/";
    const bool filler = number > 1 && number <= 1 + filling;
    registry.SetString(key + "Name", Numbered("Optional Face ", number));
    registry.SetString(key + "File Name", Numbered("OPT", number));
    registry.SetDword(key + "Category", number == 1 || filler ? 1 : 2);
    registry.SetDword(key + "Location", 'Y');
    if (filler) {
      registry.SetString(key + "Screen Font", kSecondScreenFont);
      registry.SetDword(key + "Weight", FW_NORMAL);
    }
  }
  const OString first = "DATA:Optional Fonts/" + Numbered("Optional ", 1) + "/";
  registry.SetString(first + "Screen Font", kScreenFont);
  registry.SetDword(first + "Weight", FW_NORMAL);
  // Past the bound the text is longer than the driver's strings can be, so it is written here. A
  // string's bytes count its NUL, and one character more passes the bound.
  const size_t characters = kMaxStringBytes / sizeof(WCHAR) - (level == Level::AtBounds ? 1 : 0);
  standin::SetRegistryValue(standin::PrinterDataKey() + u"\\Optional Fonts\\" +
                                standin::ToUtf16(Numbered("Optional ", 1).Narrow()),
                            u"Description",
                            standin::RegistryValue::String(std::u16string(characters, u'd')));
}

void StoreTrueTypeMeasurements(const PrinterRegistry& registry, const char* screen_font,
                               Level level) {
  const OString key = OString("LOCAL:TrueType Metrics/") + screen_font + ",400,0/";
  TEXTMETRICW metrics{};
  metrics.tmHeight = 2400;
  metrics.tmAscent = 1900;
  metrics.tmDescent = 500;
  metrics.tmAveCharWidth = 1100;
  metrics.tmMaxCharWidth = 2400;
  metrics.tmWeight = FW_NORMAL;
  metrics.tmFirstChar = 0;
  metrics.tmLastChar = UINT16_MAX;
  metrics.tmPitchAndFamily = TMPF_VECTOR | TMPF_TRUETYPE | TMPF_FIXED_PITCH;  // variable pitch
  registry.SetBinary(key + "Text Metrics", BytesOf(metrics));
  Bytes widths(Past(level, kMaxStoredFontValueBytes));
  for (size_t at = 0; at + 1 < widths.size(); at += 2) widths[at] = 0x4C;  // 1100 in each
  for (size_t at = 1; at < widths.size(); at += 2) widths[at] = 0x04;
  registry.SetBinary(key + "Widths", widths);
  Bytes charsets(Past(level, kMaxTrueTypeCharsets));
  for (size_t at = 0; at < charsets.size(); ++at) charsets[at] = static_cast<uint8_t>(at);
  registry.SetBinary(key + "Character Sets", charsets);
}

// The machine's measurements of the first optional font's screen font: a width for every
// character of 16 bits, and a character set for each value of a byte. The second screen font has
// as many at the bounds and past them.
void StoreTrueTypeMeasurements(const PrinterRegistry& registry, Level level) {
  StoreTrueTypeMeasurements(registry, kScreenFont, level);
  StoreTrueTypeMeasurements(registry, kSecondScreenFont, Level::AtBounds);
}

// Copies of the queue's own bar code font under other names, which the label does not use.
void StoreDataFonts(const PrinterRegistry& registry, Level level) {
  const std::optional<Bytes> data = registry.GetWholeBinary("DATA:Data Fonts/Code 128/Data");
  Require(data.has_value());
  // The queue's own fonts count too.
  const size_t own = registry.GetSubKeyNames("DATA:Data Fonts").value_or(OStringArray()).GetSize();
  for (size_t number = 1; number + own <= Past(level, kMaxStoredFontsOfAKind); ++number) {
    const OString key = "DATA:Data Fonts/" + Numbered("Code 128 Copy ", number) + "/";
    registry.SetBinary(key + "Data", *data);
    registry.SetString(key + "Name", Numbered("Code 128 Copy ", number));
  }
}

// Both lists of what the printer keeps in its memory, each with a record for every id. Past the
// bounds the formats have one record more than ids, and the graphics' value is larger than one
// read may take.
void StoreCacheRecords(const PrinterRegistry& registry, Level level) {
  for (const char* list : {"Format Cache", "Graphic Cache"}) {
    const bool graphics = OString(list) == "Graphic Cache";
    const size_t count =
        level == Level::PastBounds && !graphics ? kMostCacheRecords + 1 : kMostCacheRecords;
    Bytes data;
    data.reserve(kMaxTypedValueBytes + sizeof(CacheRecordStorage));
    for (size_t id = 0; id < count; ++id) {
      const CacheRecordStorage record = {.size = 64,
                                         .location = 'C',
                                         .id = static_cast<uint16_t>(id),
                                         .age = 1,
                                         .use = 1,
                                         .locked = 0,
                                         .keep = 0,
                                         .checksum = static_cast<uint32_t>(id)};
      AppendBytes(data, BytesOf(record));
    }
    if (level == Level::PastBounds && graphics) data.resize(kMaxTypedValueBytes + 1);
    registry.SetDword(OString("Settings:") + list + ":: ID Min", 0);
    registry.SetDword(OString("Settings:") + list + ":: ID Max", UINT16_MAX);
    registry.SetBinary(OString("Cache:") + list + ":: Data", data);
    registry.SetDword(OString("Cache:") + list + ":: Count", static_cast<uint32_t>(count));
  }
}

// Fonts that the printer's owner keeps out of the font list, as long a list as may be read.
void StoreExcludedFonts(const PrinterRegistry& registry, Level level) {
  // Each name counts its NUL, and the list one more.
  size_t units = Past(level, kMaxStringListBytes) / sizeof(WCHAR) - 1;
  OStringArray names;
  for (size_t number = 1; units > 0; ++number) {
    OString name = Numbered("Retired Font ", number);
    const size_t room = std::min<size_t>(units, name.Wide().size() + 1);
    if (room < name.Wide().size() + 1) name = OString(std::string(room - 1, 'R'));
    names.Add(name);
    units -= room;
  }
  if (level == Level::PastBounds) names.Add("R");  // a unit more
  registry.SetStringList("Settings:Excluded Fonts", names);
}

// A chain of files that include one another as deep as they may, the last as large as a file may
// be, of printer commands; past the bounds the chain is one file longer, and a second command
// includes a file a byte too large.
std::u16string StoreIncludedFiles(Level level) {
  const auto path = [](size_t number) {
    return u"C:\\Labels\\Commands\\" + standin::ToUtf16(Numbered("part", number).Narrow()) +
           u".txt";
  };
  const size_t depth = Past(level, kMaxInclusions);
  for (size_t number = 1; number < depth; ++number)
    standin::PutFile(path(number), kCommandInclusion + standin::ToUtf8(path(number + 1)));
  std::string commands;
  commands.reserve(kMaxIncludedFileBytes);
  while (commands.size() + std::size(kPrinterCommand) - 1 <= kMaxIncludedFileBytes)
    commands += kPrinterCommand;
  commands.resize(kMaxIncludedFileBytes, '\n');
  standin::PutFile(path(depth), commands);
  if (level == Level::PastBounds) {
    standin::PutFile(u"C:\\Labels\\Commands\\large.txt", commands + '\n');
  }
  return path(1);
}

// The queue's DEVMODE at the finest resolution that the driver takes, asking for the first stored
// paper size, with every command string of its private block as long as it may be. (The spooler
// takes the application's driver extra only at the size of the queue's own.)
void SetDevmode(standin::Devmode& devmode, Level level, const std::u16string& first_file) {
  devmode->dmPaperSize = kFirstStockCode;
  devmode->dmPrintQuality = static_cast<int16_t>(Past(level, kMostDevmodeDotsPerInch));
  devmode->dmYResolution = devmode->dmPrintQuality;

  const std::span<const uint8_t> own = devmode.DriverExtra();
  std::vector<uint8_t> extra(own.begin(), own.end());
  const auto text = [](const std::string& line) {
    std::string filled = line;
    while (filled.size() + std::size(kPrinterCommand) - 1 < kCommandRoom) filled += kPrinterCommand;
    filled.resize(kCommandRoom - 1, ' ');
    return filled;
  };
  const std::string inclusion = kCommandInclusion + standin::ToUtf8(first_file);
  const std::string large = std::string(kCommandInclusion) + "C:\\Labels\\Commands\\large.txt";
  const std::string commands[] = {inclusion, level == Level::PastBounds ? large : text(""),
                                  text(""), text("")};
  for (size_t index = 0; index < std::size(commands); ++index) {
    std::copy(commands[index].begin(), commands[index].end(),
              extra.begin() + static_cast<ptrdiff_t>(index * kCommandRoom));
    extra[index * kCommandRoom + commands[index].size()] = 0;
  }
  devmode.SetDriverExtra(extra);
}

void StoreSettings(Level level) {
  const PrinterRegistry registry{OString(standin::kDefaultQueueName)};
  StoreStocks(registry, level);
  StoreDownloadedFonts(registry, level);
  StorePercentages(registry, level);
  StoreAliasesAndSubstitutions(registry, level);
  StoreOptionalFonts(registry, level);
  StoreTrueTypeMeasurements(registry, level);
  StoreDataFonts(registry, level);
  StoreCacheRecords(registry, level);
  StoreExcludedFonts(registry, level);
}

void PrintAddressLabel(BenchPrinter& printer) {
  const auto context = printer.OpenContext();
  Require(context->StartDoc());
  Require(context->StartPage());
  context->SelectFont(standin::MakeLogFont(u"Sample Font 2", 20));
  Require(context->TextOut({40, 60}, u"1200 Harbour Road, Unit 17"));
  context->SelectFont(standin::MakeLogFont(u"Sample Scalable", 45));
  Require(context->TextOut({40, 390}, u"Parcel 482000000017"));
  context->SelectFont(standin::MakeLogFont(u"Sample-Code 128", 203));
  Require(context->TextOut({260, 940}, u"HTS482000000017"));
  Require(context->EndPage());
  Require(context->EndDoc());
}

void Check(bool holds, const std::string& what) {
  if (!holds) throw std::runtime_error(what);
}

// The label's texts as records of their own, and the included commands before them. Past the
// bounds the queue's data fonts are refused with the rest of their kind, so the bar code is drawn
// as a graphic.
void CheckLabel(const std::string& dpl, Level level) {
  Check(dpl.find("1200 Harbour Road, Unit 17") != dpl.npos, "the address did not print");
  Check(dpl.find("Parcel 482000000017") != dpl.npos, "the parcel number did not print");
  Check(dpl.find(level == Level::AtBounds ? "\r\n1E" : "gfx0") != dpl.npos,
        "the bar code did not print");
  Check(dpl.find("\x02Kf0000\r") != dpl.npos, "the included printer commands were not sent");
}

void CheckRefusals(Level level) {
  const std::vector<std::string> logged = standin::LoggedErrors();
  if (level == Level::AtBounds) {
    Check(logged.empty(),
          "a value at its bound was refused: " + (logged.empty() ? std::string() : logged.front()));
    return;
  }
  for (const std::string& expected : ExpectedRefusals()) {
    const auto names = [&](const std::string& text) { return text.find(expected) != text.npos; };
    Check(std::any_of(logged.begin(), logged.end(), names), "not logged as refused: " + expected);
  }
}

void LabelWithSettings(benchmark::State& state, Level level) {
  BenchPrinter printer(kBoundsPrinter, BenchPrinter::Output::Kept);
  SetDevmode(printer.JobDevmode(), level, StoreIncludedFiles(level));
  StoreSettings(level);
  PrintAddressLabel(printer);
  CheckLabel(standin::TakeSpooledBytes(), level);
  CheckRefusals(level);

  for (auto _ : state) {
    state.PauseTiming();
    StoreSettings(level);
    state.ResumeTiming();
    PrintAddressLabel(printer);
    state.PauseTiming();
    CheckLabel(standin::TakeSpooledBytes(), level);
    state.ResumeTiming();
  }
}

void LabelWithSettingsAtBounds(benchmark::State& state) {
  LabelWithSettings(state, Level::AtBounds);
}
BENCHMARK(LabelWithSettingsAtBounds)->Unit(benchmark::kMillisecond);

void LabelWithSettingsPastBounds(benchmark::State& state) {
  LabelWithSettings(state, Level::PastBounds);
}
BENCHMARK(LabelWithSettingsPastBounds)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrun
