// The shared block of a print-ticket request: its header, offsets and sizes, the DEVMODE and the
// XML, as another process leaves them for escape 12011.

#include <algorithm>

#include "platform/Kernel.h"
#include "tests/fuzz/support/FuzzPrinter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kestrun::fuzz;
  constexpr DWORD kBlockSize = 4 * 1024 * 1024;
  constexpr char16_t kName[] = u"kestrunptFUZZ";
  FuzzInput input(data, size);
  FuzzPrinter printer;

  HANDLE mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, kBlockSize,
                                      reinterpret_cast<const WCHAR*>(kName));
  void* view = MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, kBlockSize);
  const std::vector<uint8_t> block = input.TakeBytes(kBlockSize);
  std::copy(block.begin(), block.end(), static_cast<uint8_t*>(view));

  labelprint::Job job;
  const auto* name = reinterpret_cast<const uint8_t*>(kName);
  job.statements.push_back(
      labelprint::Statement{1, labelprint::CallEscape{12011, {name, name + sizeof kName}, 64}});
  printer.Play(std::move(job));

  UnmapViewOfFile(view);
  CloseHandle(mapping);
  return 0;
}
