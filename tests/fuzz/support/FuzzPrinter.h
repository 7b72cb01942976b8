// The machine on which a fuzzer run prints, in one of two kinds that the build links in.
//
// Cold (FuzzPrinterCold.cpp): each run empties the stand-in, installs the queue and archives and
// loads the driver afresh, so that it also covers what the driver does once per process.
//
// Warm (FuzzPrinterWarm.cpp): as a spooler runs, the driver stays loaded with its caches warm, and
// each run is one more job, with a PDEV of its own, on one of a set of queues that have printed
// before. What a run changed of the registry, the files and the logs is undone after it, so that
// every run starts from the same machine and a finding replays alone. The driver sees a run's
// changes as it would in a spooler: settings through the queue's model stamp, archives after the
// spooler has reloaded it.
#pragma once

#include <string_view>

#include "standin/spooler/SpoolerControls.h"
#include "tests/fuzz/support/FuzzJobs.h"

namespace kestrun::fuzz {

class FuzzPrinter {
 public:
  // The queue of the sample printer of that name.
  explicit FuzzPrinter(std::u16string_view driver_name = u"Sample DPL 203");
  ~FuzzPrinter();
  FuzzPrinter(const FuzzPrinter&) = delete;
  FuzzPrinter& operator=(const FuzzPrinter&) = delete;

  // The queue that the job prints on. Its DEVMODE is the application's; a cold printer makes it
  // the queue's default as well.
  standin::Queue& queue() { return queue_; }
  // Replaces the model archives beside the driver.
  void InstallArchives(std::string_view base, std::string_view dpl);
  // Tells the driver, as the configuration module does, that the queue's settings have changed.
  void SettingsChanged();

  // Plays the job on the queue. What was printed and logged is dropped: a run looks for faults,
  // not for bytes.
  void Play(labelprint::Job job);

 private:
  standin::Queue queue_;
};

}  // namespace kestrun::fuzz
