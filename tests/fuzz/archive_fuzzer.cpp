// The model database as the driver finds it beside itself: the two archives whole, or the sample
// printers' entries (sectioned text, font metrics, a code-page table) changed, cut and packed
// anew, stored or deflated.

#include <filesystem>
#include <map>

#include "tests/foundation/support/ZipBuilder.h"
#include "tests/fuzz/support/FuzzPrinter.h"

namespace kestrun::fuzz {
namespace {

namespace fs = std::filesystem;

struct Entry {
  bool in_base;
  std::string contents;
};
using Entries = std::map<std::string, Entry>;

// A table of code-page entries that the printer's bitmap fonts are told to use.
constexpr char kCodePageTable[] = "fuzz.pcp";

const Entries& SampleEntries() {
  static const Entries entries = [] {
    Entries read;
    const auto add_folder = [&](const fs::path& folder, const char* extension, bool in_base) {
      for (const auto& file : fs::directory_iterator(folder)) {
        if (extension && file.path().extension() != extension) continue;
        read[file.path().filename().string()] = {in_base, ReadHostFile(file.path().string())};
      }
    };
    add_folder(KESTRUN_SOURCE_DIR "/models/base", nullptr, true);
    add_folder(KESTRUN_SOURCE_DIR "/models/dpl", nullptr, false);
    add_folder(KESTRUN_MODELS_BINARY_DIR, ".pfm", false);
    read[kCodePageTable] = {false, {}};
    return read;
  }();
  return entries;
}

void Edit(FuzzInput& input, Entries& entries) {
  auto entry = entries.begin();
  std::advance(entry, input.Take<uint8_t>() % entries.size());
  std::string& contents = entry->second.contents;
  const std::vector<uint8_t> bytes = input.TakeBytes(input.Take<uint16_t>() % 2048);
  const std::string text(bytes.begin(), bytes.end());
  const size_t place = contents.empty() ? 0 : input.Take<uint16_t>() % contents.size();
  switch (input.Take<uint8_t>() % 4) {
    case 0: contents = text; break;
    case 1: contents += '\n' + text; break;
    case 2: contents.replace(place, text.size(), text); break;
    default: contents.resize(place); break;
  }
  if (entry->first == kCodePageTable) {
    std::string& encodings = entries["Encodings.d"].contents;
    const std::string resident = "Resident.Mapping=1252";
    if (const size_t at = encodings.find(resident); at != std::string::npos) {
      encodings.replace(at, resident.size(), std::string("Resident.Mapping=") + kCodePageTable);
    }
  }
}

ModelArchives Pack(const Entries& entries, FuzzInput& input) {
  ZipBuilder base;
  ZipBuilder dpl;
  for (const auto& [name, entry] : entries) {
    if (name == kCodePageTable && entry.contents.empty()) continue;
    ZipBuilder& archive = entry.in_base ? base : dpl;
    input.TakeBool() ? archive.Add(name, entry.contents) : archive.AddStored(name, entry.contents);
  }
  return {base.Build(), dpl.Build()};
}

}  // namespace
}  // namespace kestrun::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kestrun::fuzz;
  FuzzInput input(data, size);
  FuzzPrinter printer;
  const auto form = input.Take<uint8_t>();
  if (form == 0) {
    printer.InstallArchives(SampleArchives().base, input.TakeRestAsText());
  } else if (form == 1) {
    printer.InstallArchives(input.TakeRestAsText(), SampleArchives().dpl);
  } else {
    Entries entries = SampleEntries();
    for (int edits = form % 8; edits > 0 && !input.IsEmpty(); --edits) Edit(input, entries);
    const ModelArchives archives = Pack(entries, input);
    printer.InstallArchives(archives.base, archives.dpl);
  }
  labelprint::Job job;
  AppendSampleDocument(job);
  printer.Play(std::move(job));
  return 0;
}
