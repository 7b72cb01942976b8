// The machine's identity, its folders, and the two libraries that it can load.
#include <algorithm>
#include <array>

#include "standin/kernel/Checkpoint.h"
#include "standin/kernel/Controls.h"
#include "standin/kernel/Failures.h"
#include "standin/kernel/Objects.h"
#include "standin/kernel/Reset.h"
#include "standin/kernel/Shared.h"
#include "standin/kernel/Unicode.h"

namespace standin {
namespace {

constexpr std::u16string_view kSystemFolder = u"C:\\Windows\\System32";
constexpr std::u16string_view kDumpLibrary = u"dbghelp.dll";
constexpr std::u16string_view kShellLibrary = u"shell32.dll";

struct Machine {
  std::u16string name = u"WORKSTATION";
  DWORD major_version = 10;
  DWORD minor_version = 0;
  std::vector<std::u16string> requested_libraries;
};

const ResetHook modules_reset([] { *Shared<Machine>() = {}; });

// What a library exports follows from its file's name.
struct Library final : KernelObject {
  explicit Library(std::u16string_view name) : file_name(name) {}
  const std::u16string file_name;
};

// Copies the text with its NUL; false, with nothing copied, when that does not fit.
bool CopyText(std::u16string_view text, WCHAR* buffer, size_t capacity) {
  if (text.size() >= capacity) return false;
  buffer[text.copy(buffer, text.size())] = 0;
  return true;
}

// The stand-in's dump is four 32-bit words: "MDMP", the type, the thread and the exception's code.
BOOL MiniDumpWriteDump(HANDLE, DWORD, HANDLE file, MINIDUMP_TYPE type,
                       MINIDUMP_EXCEPTION_INFORMATION* exception, void*, void*) {
  if (ShouldFail(__func__)) return FALSE;
  std::array<DWORD, 4> dump = {0x504D444D, static_cast<DWORD>(type)};
  if (exception != nullptr) {
    dump[2] = exception->ThreadId;
    dump[3] = exception->ExceptionPointers->ExceptionRecord->ExceptionCode;
  }
  DWORD written = 0;
  return WriteFile(file, dump.data(), sizeof dump, &written, nullptr);
}

HRESULT SHGetFolderPathW(void*, int folder, HANDLE, DWORD, WCHAR* path) {
  constexpr int kCommonAppData = 0x23;
  constexpr int kCreate = 0x8000;
  if (ShouldFail(__func__) || (folder & ~kCreate) != kCommonAppData) return E_FAIL;
  CopyText(u"C:\\ProgramData", path, MAX_PATH);
  if ((folder & kCreate) != 0) CreateDirectoryW(path, nullptr);
  return S_OK;
}

template <typename Function>
FARPROC AsExport(Function* function) {
  return reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(function));
}

}  // namespace

void SetComputerName(std::u16string_view name) { Shared<Machine>()->name = name; }

void SetWindowsVersion(DWORD major, DWORD minor) {
  const Shared<Machine> machine;
  machine->major_version = major;
  machine->minor_version = minor;
}

std::vector<std::u16string> RequestedLibraries() { return Shared<Machine>()->requested_libraries; }

}  // namespace standin

using namespace standin;

HMODULE LoadLibraryW(const WCHAR* library_path) {
  if (ShouldFail(__func__)) return nullptr;
  const std::u16string_view path = library_path;
  RememberUndo([] { Shared<Machine>()->requested_libraries.pop_back(); });
  Shared<Machine>()->requested_libraries.emplace_back(path);
  const size_t separator = path.rfind(u'\\');
  const std::u16string_view name = path.substr(separator + 1);
  const bool in_system_folder =
      separator == path.npos || EqualNoCase(path.substr(0, separator), kSystemFolder);
  const bool built_in =
      in_system_folder && (EqualNoCase(name, kDumpLibrary) || EqualNoCase(name, kShellLibrary));
  if (!built_in && !FileContents(path)) return FailWith(ERROR_MOD_NOT_FOUND, nullptr);
  return static_cast<HMODULE>(OpenHandle(std::make_shared<Library>(name), "library"));
}

FARPROC GetProcAddress(HMODULE module, const char* name) {
  if (ShouldFail(__func__)) return nullptr;
  const auto library = FindObject<Library>(module);
  if (!library) return nullptr;
  const auto is = [&](std::u16string_view file_name, std::string_view function) {
    return EqualNoCase(library->file_name, file_name) && function == name;
  };
  if (is(kDumpLibrary, "MiniDumpWriteDump"))
    return AsExport<kestrun::MiniDumpWriteDumpFunction>(MiniDumpWriteDump);
  if (is(kShellLibrary, "SHGetFolderPathW"))
    return AsExport<kestrun::SHGetFolderPathWFunction>(SHGetFolderPathW);
  return FailWith(ERROR_PROC_NOT_FOUND, nullptr);
}

BOOL FreeLibrary(HMODULE module) { return FindObject<Library>(module) && CloseHandle(module); }

DWORD GetModuleFileNameW(HMODULE module, WCHAR* buffer, DWORD capacity) {
  if (ShouldFail(__func__)) return 0;
  std::u16string path(kModuleFolder);
  path += module ? u"\\kestrun-dpl.dll" : u"\\program.exe";
  if (CopyText(path, buffer, capacity)) return static_cast<DWORD>(path.size());
  CopyText(path.substr(0, capacity - 1), buffer, capacity);
  return FailWith(ERROR_INSUFFICIENT_BUFFER, capacity);
}

UINT GetSystemDirectoryW(WCHAR* buffer, UINT capacity) {
  if (ShouldFail(__func__)) return 0;
  const auto length = static_cast<UINT>(kSystemFolder.size());
  return CopyText(kSystemFolder, buffer, capacity) ? length : length + 1;
}

BOOL GetComputerNameW(WCHAR* buffer, DWORD* length) {
  if (ShouldFail(__func__)) return FALSE;
  const Shared<Machine> machine;
  const bool fits = CopyText(machine->name, buffer, *length);
  *length = static_cast<DWORD>(machine->name.size()) + (fits ? 0 : 1);
  return fits ? TRUE : FailWith(ERROR_BUFFER_OVERFLOW, FALSE);
}

BOOL GetVersionExW(OSVERSIONINFOW* record) {
  if (ShouldFail(__func__)) return FALSE;
  auto* const version = reinterpret_cast<OSVERSIONINFOEXW*>(record);
  if (version->dwOSVersionInfoSize != sizeof *version)
    return FailWith(ERROR_INSUFFICIENT_BUFFER, FALSE);
  const Shared<Machine> machine;
  version->dwMajorVersion = machine->major_version;
  version->dwMinorVersion = machine->minor_version;
  version->dwPlatformId = VER_PLATFORM_WIN32_NT;
  return TRUE;
}
