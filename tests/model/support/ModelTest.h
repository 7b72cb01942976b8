#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "model/PrinterModel.h"
#include "tests/settings/printer/support/PrinterTest.h"

namespace kestrun {

// Gives the default queue a model database, and the test a PrinterModel on it. A printer is either
// one of the samples or a few lines of text, in which each block amends the table that it names:
//
//   UseModel("[Model]\nResolution=300\n[Drawing]\nText.Anchor=Baseline/Left");
//   UseSample("Sample DPL 300", "[Features]\n~Heat.Max=20");
//
// "[FontGroup:Mono]" is the section Mono of FontGroup.d. Lines may be indented, and are UTF-8.
class ModelTest : public PrinterTest {
 protected:
  // Further files for the archives, by name. They replace the samples' files of that name.
  using Entries = std::map<std::string, std::string>;

  static constexpr const WCHAR* kPrinterName = standin::kDefaultQueueName;
  // The driver name of UseModel's printer.
  static constexpr const WCHAR* kTestDriverName = TEXT("Test Printer");

  ModelTest();
  ~ModelTest() override;

  // These two replace the queue, the archives and all that was cached of them, so no model from
  // before may be used again. The queue's settings stay.
  PrinterModel& UseSample(std::string_view driver_name = "Sample DPL 203",
                          std::string_view amendments = {}, const Entries& entries = {});
  // A printer that has nothing but what `text` says.
  PrinterModel& UseModel(std::string_view text, const Entries& entries = {});

  // The model in use; that of the default sample when none was chosen.
  PrinterModel& Model() { return model_ ? *model_ : UseSample(); }
  // Replaces it by one that sees the queue's settings as they are now.
  PrinterModel& ReloadModel();
  // Another model object for the queue, as a second device context would get it.
  static std::unique_ptr<PrinterModel> CreateModel();

 private:
  void Install(standin::Queue queue, std::string_view base_archive, std::string_view dpl_archive);

  std::unique_ptr<PrinterModel> model_;
};

}  // namespace kestrun
