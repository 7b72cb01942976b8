/*
 * Builds the exception object for a structured exception and keeps the place where a thread gave
 * up. SetCrashInfo fills a thread-local record whose address travels as the exception's parameter;
 * FindCrashInfo recognises it, and the constructor then copies its texts into the exception.
 */
#include "foundation/diagnostics/OException.h"

#include "foundation/text/TextFunctions.h"

namespace kestrun {
namespace {

// Each thread has its own, so that two that give up together each report their own place.
thread_local CrashInfo crash_info;

void StoreText(std::span<char> field, std::string_view text) {
  StringCopyPadded(field, text.substr(0, field.size() - 1));
}

// With no system text for the code, the length is 0 and the result is empty. Codes of zero or
// below get the text of ERROR_INTERNAL_ERROR.
std::string SystemText(int32_t code) {
  constexpr size_t kLongestText = 1024;
  char text[kLongestText];
  const DWORD length =
      FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                     OException::ToSystemError(code), 0, text, sizeof text, nullptr);
  return {text, length};
}

}  // namespace

const CrashInfo* SetCrashInfo(uint32_t line, std::string_view function, std::string_view file,
                              std::string_view message) {
  crash_info.line = line;
  StoreText(crash_info.function, function);
  StoreText(crash_info.file, file);
  StoreText(crash_info.message, message);
  return &crash_info;
}

const CrashInfo* FindCrashInfo(const EXCEPTION_RECORD& record) {
  // The address must be that of the calling thread's own record, so a record filled by another
  // thread yields null.
  const bool carried = record.NumberParameters > 0 &&
                       record.ExceptionInformation[0] == reinterpret_cast<ULONG_PTR>(&crash_info);
  return carried ? &crash_info : nullptr;
}

OException::OException(int32_t code, const char* message, const EXCEPTION_POINTERS* pointers)
    : code_(code) {
  if (pointers != nullptr) {
    fault_ = Fault{*pointers->ExceptionRecord, *pointers->ContextRecord};
    // The nested record is not copied, so its pointer must not outlive the handling of the
    // exception.
    fault_->record.ExceptionRecord = nullptr;
  }
  if (const CrashInfo* crash =
          fault_ && code == kCrashCode ? FindCrashInfo(fault_->record) : nullptr) {
    function_ = crash->function;
    file_ = crash->file;
    line_ = static_cast<int32_t>(crash->line);
    if (crash->message[0] != '\0') message = crash->message;
  }
  message_ = message != nullptr ? message : SystemText(code);
}

}  // namespace kestrun
