// Where the driver lies, and what it runs on.
#pragma once

#include <optional>

#include "foundation/system/Handles.h"
#include "foundation/text/OString.h"

namespace kestrun {

void SetModuleInstance(HINSTANCE instance);
// Empty when the system cannot tell.
OString GetModuleFileNameString(HMODULE module);
OString GetDriverModulePath();
OString GetModuleDirectory();
inline OString GetDriverDirectory() { return GetModuleDirectory(); }

// The text before the last backslash; empty when there is none.
OString ExtractDirectory(const OString& path);
// The text after the last backslash.
OString ExtractFileName(const OString& path);

// The full path of a file in Windows' system folder.
std::optional<OString> GetSystemFilePath(WideView file_name);
// `shell` is a loaded Shell32.dll.
std::optional<OString> GetCommonAppDataFolder(LibraryHandle shell);

// The version of Windows.
struct OSVersionInfo {
  uint32_t major = 0;
  uint32_t minor = 0;

  // Asks the system until it has answered once; 0.0 before that.
  static OSVersionInfo Get();
  // Makes the next Get ask again, as after a fresh load of the driver.
  static void Forget();
};

}  // namespace kestrun
