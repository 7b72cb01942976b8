// A DEVMODE of the application's, its public part and its private block, as GDI hands it to the
// driver: for the device context, and again at a reset in mid-job. The input overwrites pieces of
// the queue's default and may give the private block another size.

#include <algorithm>

#include "tests/fuzz/support/FuzzPrinter.h"
#include "tests/fuzz/support/SamplePrinters.h"

namespace kestrun::fuzz {
namespace {

// Overwrites bytes of `target` at a place that the input gives, as far as it reaches.
void Overwrite(FuzzInput& input, std::span<uint8_t> target) {
  const size_t place = target.empty() ? 0 : input.Take<uint16_t>() % target.size();
  const std::vector<uint8_t> bytes = input.TakeShortBytes();
  const size_t count = std::min(bytes.size(), target.size() - place);
  std::copy_n(bytes.begin(), count, target.begin() + static_cast<ptrdiff_t>(place));
}

}  // namespace
}  // namespace kestrun::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kestrun::fuzz;
  FuzzInput input(data, size);
  FuzzPrinter printer(input.Choose(kSamplePrinters));
  standin::Devmode& devmode = *printer.queue().devmode;

  std::vector<uint8_t> extra(devmode.DriverExtra().begin(), devmode.DriverExtra().end());
  if (input.TakeBool()) extra.resize(input.Take<uint16_t>() % 4096);
  // GDI checks that the sizes agree with the buffer; all else is the application's.
  DEVMODEW& fields = *devmode.Get();
  const WORD public_size = fields.dmSize;
  Overwrite(input, {reinterpret_cast<uint8_t*>(&fields), sizeof fields});
  fields.dmSize = public_size;
  while (!input.IsEmpty()) Overwrite(input, extra);
  devmode.SetDriverExtra(extra);

  labelprint::Job job;
  AppendSampleDocument(job);
  // The same document again, after a reset with the same DEVMODE between its two pages.
  job.statements.insert(job.statements.end() - 1,
                        labelprint::Statement{0, labelprint::Frame::Reset});
  AppendSampleDocument(job);
  printer.Play(std::move(job));
  return 0;
}
