/*
 * Prints through the linked driver in two ways: Play() runs a whole labelprint job, while Dc() and
 * Page() give the test one lazily made device context to drive by itself. Unless a job names its
 * own printer, both take their DEVMODE from JobDevmode(), which samples the queue of the current
 * model's driver on first use, so a model must be chosen before that. Spooled bytes wait outside
 * the fixture until they are taken.
 */
#include "tests/gdi/support/DriverTest.h"

#include <sstream>
#include <stdexcept>

#include "settings/printer/PrinterInfo.h"
#include "tools/labelprint/JobParser.h"
#include "tools/labelprint/JobPlayer.h"

namespace kestrun {

standin::Devmode& DriverTest::JobDevmode() {
  if (!devmode_) devmode_ = standin::SampleQueue(DriverName().Wide()).devmode;
  return *devmode_;
}

JobResult DriverTest::Play(std::string_view text) {
  labelprint::Job job = labelprint::ParseJob(text, KESTRUN_SOURCE_DIR "/examples/test.job");
  const OString driver_name = DriverName();
  // A job that names no printer gets the test's.
  if (job.queue.driver_name == standin::Queue().driver_name) {
    job.queue.driver_name = driver_name.Wide();
    job.queue.devmode = JobDevmode();
  }
  UseQueue(job.queue);
  // A job with a printer of its own replaces the queue whose model DriverName() has loaded.
  if (job.queue.driver_name != driver_name.Wide()) ReloadModel();

  std::ostringstream output;
  std::ostringstream messages;
  const bool succeeded = labelprint::PlayJob(job, driver_, output, messages);
  return {succeeded, output.str(), Readable(output.str()), messages.str()};
}

JobResult DriverTest::PlayPage(std::string_view drawing, std::string_view setup) {
  return Play(std::string(setup) + "\ndoc\npage\n" + std::string(drawing) + "\nend-page\nend-doc");
}

standin::PrinterDC& DriverTest::Dc() {
  Model();  // installs the default sample unless the test chose another
  if (!dc_) dc_ = standin::PrinterDC::Create(driver_, JobDevmode().Get());
  if (!dc_) {
    throw std::runtime_error("no device context: " +
                             ::testing::PrintToString(standin::LoggedErrors()));
  }
  return *dc_;
}

standin::PrinterDC& DriverTest::Page() {
  // A refusal is taken to mean that no document is open yet, so one is started and the page tried
  // again.
  if (!Dc().StartPage()) {
    EXPECT_TRUE(Dc().StartDoc() && Dc().StartPage());
  }
  return Dc();
}

std::string DriverTest::EndDocument() {
  EXPECT_TRUE(Dc().EndDoc());
  return TakeStream();
}

void DriverTest::CloseDc() {
  dc_.reset();
  devmode_.reset();
  // Taken last, so that bytes spooled while the context is deleted are dropped too.
  standin::TakeSpooledBytes();
}

DriverTest::Lines DriverTest::Records(std::string_view stream) {
  Lines records;
  bool in_label = false;
  std::istringstream lines{std::string(stream)};
  for (std::string line; std::getline(lines, line);) {
    // An empty line gets through the test below, as its line[0] is the terminating null.
    if (line.ends_with("<STX>L") || line == "E") in_label = line != "E";
    // A record begins with its rotation.
    if (in_label && line[0] >= '1' && line[0] <= '4') records.push_back(line);
  }
  return records;
}

OString DriverTest::DriverName() {
  Model();
  return PrinterInfo(kPrinterName).GetDriverName();
}

}  // namespace kestrun
