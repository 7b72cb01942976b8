// What an application can hand the driver in a document, on any sample printer: escapes, text in
// every kind of font (escapes, markup and commands carried in text among it), shapes, pictures,
// clips, resets and DEVMODE changes, in any order.

#include "tests/fuzz/support/FuzzPrinter.h"
#include "tests/fuzz/support/SamplePrinters.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kestrun::fuzz;
  FuzzInput input(data, size);
  FuzzPrinter printer(input.Choose(kSamplePrinters));
  labelprint::Job job;
  AppendStatements(input, job);
  printer.Play(std::move(job));
  return 0;
}
