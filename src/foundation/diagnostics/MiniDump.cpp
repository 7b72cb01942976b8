#include "foundation/diagnostics/MiniDump.h"

#include "foundation/system/OCriticalSection.h"
#include "foundation/system/OFile.h"
#include "foundation/system/ORegistry.h"
#include "foundation/system/SystemInfo.h"

namespace kestrun {
namespace {

constexpr int32_t kDumpNumbers = 10000;
constexpr int kNumberWidth = 4;
constexpr auto kDumpType = static_cast<MINIDUMP_TYPE>(
    MiniDumpWithDataSegs | MiniDumpWithHandleData | MiniDumpWithUnloadedModules |
    MiniDumpWithIndirectlyReferencedMemory);

struct DumpFile {
  OString path;
  KernelHandle handle;
};

LibraryHandle Load(const OString& path) {
  return LibraryHandle(path.IsEmpty() ? nullptr : LoadLibraryW(path.GetWideText()));
}

LibraryHandle LoadDumpLibrary() {
  LibraryHandle chosen =
      Load(ORegistry().GetString("LOCAL_MACHINE:Software/Kestrun/Drivers/Debug/dbghelp"));
  if (chosen) return chosen;
  return Load(GetSystemFilePath(TEXT("dbghelp.dll")).value_or(OString()));
}

// Creating the file is what claims its number, so processes that fault together get one each.
std::optional<DumpFile> CreateDumpFile() {
  const std::optional<OString> app_data = GetCommonAppDataFolder(Load(TEXT("Shell32.dll")));
  if (!app_data) return std::nullopt;
  const OString folder = *app_data + "\\Kestrun\\Drivers\\Dump";
  if (!CreateDirectoryTree(folder)) return std::nullopt;
  for (int32_t number = 0; number < kDumpNumbers; ++number) {
    const OString path =
        folder + "\\qvcrash_" + OString::FromIntZeroPadded(number, kNumberWidth) + ".dmp";
    KernelHandle file = AdoptFileHandle(
        CreateFileW(path.GetWideText(), GENERIC_READ | GENERIC_WRITE,
                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, CREATE_NEW, 0, nullptr));
    if (file) return DumpFile{path, std::move(file)};
    if (GetLastError() != ERROR_FILE_EXISTS) break;
  }
  return std::nullopt;
}

}  // namespace

std::optional<OString> WriteMiniDump(const OException::Fault& fault) {
  // The dump library serves one thread at a time.
  static OCriticalSection one_at_a_time;
  const OAutoLock lock(one_at_a_time);

  const LibraryHandle library = LoadDumpLibrary();
  auto* const write_dump = FindExport<MiniDumpWriteDumpFunction>(library, "MiniDumpWriteDump");
  if (write_dump == nullptr) return std::nullopt;
  const std::optional<DumpFile> file = CreateDumpFile();
  if (!file) return std::nullopt;

  OException::Fault state = fault;
  EXCEPTION_POINTERS pointers{&state.record, &state.context};
  MINIDUMP_EXCEPTION_INFORMATION exception{GetCurrentThreadId(), &pointers, TRUE};
  const bool written = write_dump(GetCurrentProcess(), GetCurrentProcessId(), file->handle.get(),
                                  kDumpType, &exception, nullptr, nullptr);
  return written ? std::optional(file->path) : std::nullopt;
}

}  // namespace kestrun
