// A fresh machine for each fuzzer run, with a sample printer's queue and model archives, on which
// a run plays a job through the whole driver as GDI would drive it.
#pragma once

#include <string>
#include <string_view>

#include "standin/spooler/SpoolerControls.h"
#include "tests/fuzz/support/FuzzInput.h"
#include "tools/labelprint/Job.h"

namespace kestrun::fuzz {

// A whole file of the host. Throws std::runtime_error when it cannot be read.
std::string ReadHostFile(const std::string& path);

// The archives of the sample printers, as the build packed them.
struct ModelArchives {
  std::string base;
  std::string dpl;
};
const ModelArchives& SampleArchives();

class FuzzPrinter {
 public:
  // Empties the stand-in and installs the sample printer of that name as its default queue.
  explicit FuzzPrinter(std::u16string_view driver_name = u"Sample DPL 203");
  ~FuzzPrinter();
  FuzzPrinter(const FuzzPrinter&) = delete;
  FuzzPrinter& operator=(const FuzzPrinter&) = delete;

  standin::Queue& queue() { return queue_; }
  void InstallArchives(std::string_view base, std::string_view dpl);

  // Loads the driver, plays the job on the queue and unloads the driver. What was printed and
  // logged is dropped: a run looks for faults, not for bytes.
  void Play(labelprint::Job job);

 private:
  standin::Queue queue_;
};

// Statements decoded from the input until it ends: documents and pages, fonts of every kind,
// text (escapes carried in text among it), shapes, pictures, clips, escapes and DEVMODE changes.
void AppendStatements(FuzzInput& input, labelprint::Job& job);

// A document of one page with a little of everything that reads settings: printer, scalable,
// screen and data-font text, a box, a line and a picture.
void AppendSampleDocument(labelprint::Job& job);

}  // namespace kestrun::fuzz
