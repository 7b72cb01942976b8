#include "foundation/system/SystemInfo.h"

#include <atomic>

#include "platform/Diagnostics.h"

namespace kestrun {
namespace {

std::atomic<HINSTANCE> module_instance = nullptr;

// One word, so that it needs no lock. All zero until the system has answered.
std::atomic<OSVersionInfo> known_version;

}  // namespace

void SetModuleInstance(HINSTANCE instance) { module_instance = instance; }

OString GetModuleFileNameString(HMODULE module) {
  WCHAR path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
  // A path that was cut off would name another folder.
  return WideView(path, length < MAX_PATH ? length : 0);
}

OString GetDriverModulePath() { return GetModuleFileNameString(module_instance); }

OString GetModuleDirectory() { return ExtractDirectory(GetDriverModulePath()); }

OString ExtractDirectory(const OString& path) {
  const size_t separator = path.Wide().rfind('\\');
  return path.Wide().substr(0, separator == WideView::npos ? 0 : separator);
}

OString ExtractFileName(const OString& path) {
  return path.Wide().substr(path.Wide().rfind('\\') + 1);
}

std::optional<OString> GetSystemFilePath(WideView file_name) {
  WCHAR folder[MAX_PATH];
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return std::nullopt;
  return OString(WideView(folder, length)) + TEXT('\\') + file_name;
}

std::optional<OString> GetCommonAppDataFolder(LibraryHandle shell) {
  constexpr int kCommonAppDataCreatedWhenMissing = 0x8023;
  auto* const get_folder = FindExport<SHGetFolderPathWFunction>(shell, "SHGetFolderPathW");
  WCHAR folder[MAX_PATH] = {};
  if (get_folder == nullptr ||
      get_folder(nullptr, kCommonAppDataCreatedWhenMissing, nullptr, 0, folder) < 0) {
    return std::nullopt;
  }
  return OString(folder);
}

OSVersionInfo OSVersionInfo::Get() {
  if (const OSVersionInfo known = known_version; known.major != 0) return known;
  OSVERSIONINFOEXW record{};
  record.dwOSVersionInfoSize = sizeof record;
  if (!GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&record))) return {};
  return known_version = OSVersionInfo{record.dwMajorVersion, record.dwMinorVersion};
}

void OSVersionInfo::Forget() { known_version = OSVersionInfo{}; }

}  // namespace kestrun
