#include "tests/model/support/ModelTest.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/resources/OResourceCache.h"
#include "model/PrinterModelDataStorage.h"
#include "settings/printer/PrinterInfo.h"
#include "tests/foundation/support/ZipBuilder.h"

namespace kestrun {
namespace {

using Files = std::map<std::string, std::string>;

// Gives every table a section, for the models that name none themselves.
constexpr const char* kAllTables = R"([.default]
BarCode=BarCode:Test
Drawing=Drawing:Test
Features=Features:Test
Font=Font:Test
Method=Method:Test
RFID=RFID:Test
MagStripe=MagStripe:Test
~CustomData=~CustomData:Test
Maintenance=Maintenance:Test
)";

// Reads in binary, because archives must arrive unchanged. A file that can't be opened fails the
// test but still gives an empty string, and the test goes on.
std::string ReadHostFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file) << "cannot read " << path;
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

Files ReadSampleTables() {
  Files files;
  for (const char* folder : {KESTRUN_SOURCE_DIR "/models/base", KESTRUN_SOURCE_DIR "/models/dpl"}) {
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
      // emplace keeps the first file of a name, so a table in the base folder wins over its
      // namesake in the other.
      files.emplace(file.path().filename(), ReadHostFile(file));
    }
  }
  return files;
}

// A [.default] block at the end of a file overrides whichever section the model uses.
void Amend(Files& files, std::string_view text) {
  std::istringstream lines{std::string(text)};
  std::string* file = nullptr;
  // Skipping white space before each line allows indented raw strings and drops empty lines.
  for (std::string line; std::getline(lines >> std::ws, line);) {
    if (line.starts_with('[')) {
      // "[Drawing]" leads to Drawing.d and its section .default, and "[Font:Test]" to Font.d and
      // the section Test. A table that does not exist yet is created.
      const std::string path = line.substr(1, line.find(']') - 1);
      const size_t colon = path.find(':');
      file = &files[path.substr(0, colon) + ".d"];
      line = '[' + (colon == std::string::npos ? ".default" : path.substr(colon + 1)) + ']';
    }
    ASSERT_NE(file, nullptr) << "no table is named before " << line;
    *file += '\n' + line;
  }
}

std::string BuildArchive(Files tables, std::string_view amendments, const Files& entries) {
  // Goes in front, so that whatever the models and the amendments say comes later and prevails.
  tables["Model.d"].insert(0, kAllTables);
  Amend(tables, amendments);

  ZipBuilder archive;
  // Entries skip both the amendments and the UTF-8 mark below. Where one shares its name with a
  // table, the archive holds both, and the entry has to come first for the tests to see its
  // values.
  for (const auto& [name, contents] : entries) archive.AddStored(name, contents);
  for (const auto& [name, text] : tables) {
    // Bytes from 0x80 up are negative in a signed char, so this finds text beyond ASCII, which
    // then needs the mark to be read as UTF-8.
    const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return c >= 0; });
    archive.AddStored(name, ascii ? text : "\xEF\xBB\xBF" + text);
  }
  return archive.Build();
}

}  // namespace

ModelTest::ModelTest() {
  PrinterModelDataStorage::DestroyInstance();
  PrinterModelDataStorage::CreateInstance();
}

ModelTest::~ModelTest() {
  // Members are destroyed after this body has run, so without the reset the model would outlive
  // the storage.
  model_.reset();
  PrinterModelDataStorage::DestroyInstance();
}

PrinterModel& ModelTest::UseSample(std::string_view driver_name, std::string_view amendments,
                                   const Entries& entries) {
  // The packed base archive serves when nothing is changed. Otherwise the base archive is built
  // from the source tables of both folders.
  const bool as_packed = amendments.empty() && entries.empty();
  Install(standin::SampleQueue(OString(driver_name).Wide()),
          as_packed ? ReadHostFile(KESTRUN_BIN_DIR "/dt#base.ddz")
                    : BuildArchive(ReadSampleTables(), amendments, entries),
          ReadHostFile(KESTRUN_BIN_DIR "/dt#dpl.ddz"));
  return ReloadModel();
}

PrinterModel& ModelTest::UseModel(std::string_view text, const Entries& entries) {
  const Files skeleton = {
      {"Driver.d", "[Test Printer]\nManufacturer=Manufacturer:Test\nModel=Model:Test"},
      {"Font.d", "[Test]\nEncodings=Encodings:Test"},
  };
  Install(standin::SampleQueue(kTestDriverName), BuildArchive(skeleton, text, entries),
          ZipBuilder().Build());
  return ReloadModel();
}

void ModelTest::Install(standin::Queue queue, std::string_view base_archive,
                        std::string_view dpl_archive) {
  // The model and the cached resources go before the files are replaced, so that neither keeps
  // hold of the old archives.
  model_.reset();
  DestroyResourceCache();
  CreateResourceCache();
  const WideString folder(standin::kModuleFolder);
  standin::PutFile(folder + TEXT("\\dt#base.ddz"), base_archive);
  standin::PutFile(folder + TEXT("\\dt#dpl.ddz"), dpl_archive);
  UseQueue(std::move(queue));
}

PrinterModel& ModelTest::ReloadModel() {
  // Without removing the stored copy and clearing the storage, the new model could be filled from
  // the previous one. The user's settings lie under another key and stay.
  standin::RemoveRegistryKey(standin::PrinterDataKey() + TEXT("\\Model"));
  PrinterModelDataStorage::ClearAll();
  model_ = CreateModel();
  return *model_;
}

std::unique_ptr<PrinterModel> ModelTest::CreateModel() {
  return PrinterModel::Create(PrinterInfo(kPrinterName));
}

}  // namespace kestrun
