/*
 * Turns whatever the guarded work throws into a log report and a last error. A processor fault
 * enters through TranslateSeException, which throws it as an OException; RunCaught catches that
 * like any other exception, and HandleCurrentException sorts it by type. Those paths meet in
 * Handle, which reports first and publishes the error code last. The destructor restores the
 * translator found at construction, so nested guards must end in reverse order.
 */
#include "foundation/diagnostics/OExceptionHandler.h"

#include <exception>
#include <new>

#include "foundation/diagnostics/MiniDump.h"

namespace kestrun {
namespace {

struct Translation {
  DWORD first;
  DWORD last;
  int32_t error;
  const char* message;  // Null for the system's text.
};

// Both ends of a range belong to it, and the first row that fits wins. A code that fits no row is
// left to TranslateSeException.
constexpr Translation kTranslations[] = {
    {EXCEPTION_DATATYPE_MISALIGNMENT, EXCEPTION_DATATYPE_MISALIGNMENT, ERROR_INVALID_ADDRESS,
     nullptr},
    {EXCEPTION_ACCESS_VIOLATION, EXCEPTION_IN_PAGE_ERROR, ERROR_INVALID_ADDRESS, nullptr},
    {EXCEPTION_ILLEGAL_INSTRUCTION, EXCEPTION_ILLEGAL_INSTRUCTION, ERROR_INTERNAL_ERROR,
     "Illegal instruction."},
    {EXCEPTION_FLT_DENORMAL_OPERAND, EXCEPTION_FLT_UNDERFLOW, ERROR_INTERNAL_ERROR,
     "Floating point error."},
    {EXCEPTION_INT_DIVIDE_BY_ZERO, EXCEPTION_INT_DIVIDE_BY_ZERO, ERROR_INTERNAL_ERROR,
     "Division by zero."},
    {EXCEPTION_INT_OVERFLOW, EXCEPTION_INT_OVERFLOW, ERROR_ARITHMETIC_OVERFLOW, nullptr},
    {EXCEPTION_STACK_OVERFLOW, EXCEPTION_STACK_OVERFLOW, ERROR_STACK_OVERFLOW, nullptr},
};

OString FormatReport(const OException& exception, const char* entry_name,
                     const std::optional<OString>& dump_path) {
  OString report = "Error: " + OString(exception.GetText()).Trim() + "\r\n";
  if (!exception.GetFunction().empty()) {
    report += "Function: " + OString(exception.GetFunction()) + " in " + exception.GetFile() +
              " (" + std::to_string(exception.GetLine()) + ")\r\n";
  }
  report += "Caught in [" + OString(entry_name) + "]\r\n";
  if (dump_path) {
    report += "MiniDump File: " + *dump_path + "\r\n";
  } else if (exception.GetFault()) {
    // The spelling stays, for those who search their logs for it.
    report += "Attemped to generate minidump file but failed\r\n";
  }
  if (!exception.GetDetails().empty()) report += "\nStackTrace:\n\n" + exception.GetDetails();
  return report;
}

}  // namespace

OExceptionHandler::~OExceptionHandler() {
  // Closing a log that has outlived its PDEV must not change the error that the caller will read.
  const DWORD error = GetLastError();
  // The scope was given the bare pointer of log_, so it has to end before the log may be released.
  damaged_data_log_.reset();
  log_.reset();
  SetFaultTranslator(previous_translator_);
  SetLastError(error);
}

void OExceptionHandler::TranslateSeException(DWORD code, EXCEPTION_POINTERS* pointers) {
  for (const Translation& entry : kTranslations) {
    if (code >= entry.first && code <= entry.last)
      throw OException(entry.error, entry.message, pointers);
  }
  // The code alone does not prove a deliberate stop; the exception must also carry this thread's
  // crash record. Only then does the constructor, given kCrashCode, take over function, file and
  // line.
  const bool given_up =
      code == ERROR_INTERNAL_ERROR && FindCrashInfo(*pointers->ExceptionRecord) != nullptr;
  throw OException(given_up ? OException::kCrashCode : ERROR_UNIDENTIFIED_ERROR, nullptr, pointers);
}

void OExceptionHandler::Handle(const OException& exception) noexcept {
  try {
    Report(exception);
  } catch (...) {
    // There is nobody left to tell. The caller still gets the error code.
  }
  // This comes after the report because writing the dump and the log can change the thread's last
  // error. It also runs when the report itself throws.
  PublishError(exception.GetCode());
}

void OExceptionHandler::HandleOutOfMemory() noexcept { HandleError(ERROR_OUTOFMEMORY, nullptr); }

void OExceptionHandler::HandleStdException(const OStdException& exception) noexcept {
  HandleError(ERROR_INTERNAL_ERROR, exception.GetText());
}

void OExceptionHandler::RunCaught(void (*work)(void*), void* argument) noexcept {
  try {
    work(argument);
  } catch (...) {
    HandleCurrentException();
  }
}

// Call this only inside a catch block: the bare rethrow needs a current exception, and without one
// the program terminates. std::bad_alloc has to stand before std::exception, its base class, or it
// would be reported as an internal error.
void OExceptionHandler::HandleCurrentException() noexcept {
  try {
    throw;
  } catch (const OException& exception) {
    // The fault's original code is passed on, since GetCode holds the translated one: a division
    // by zero has become ERROR_INTERNAL_ERROR by now.
    if (exception.GetFault()) RecoverFromFault(exception.GetFault()->record.ExceptionCode);
    Handle(exception);
  } catch (const std::bad_alloc&) {
    HandleOutOfMemory();
  } catch (const OStdException& exception) {
    HandleStdException(exception);
  } catch (const std::exception& exception) {
    HandleError(ERROR_INTERNAL_ERROR, exception.what());
  } catch (...) {
    HandleError(ERROR_INTERNAL_ERROR, nullptr);
  }
}

void OExceptionHandler::HandleError(int32_t code, const char* message) noexcept {
  try {
    Handle(OException(code, message));
  } catch (...) {
    // Not even the error's text fits into memory.
    PublishError(code);
  }
}

void OExceptionHandler::Report(const OException& exception) const {
  // The dump comes before the test of the flags, so a fault is dumped even when no log is set.
  const std::optional<OString> dump_path =
      exception.GetFault() ? WriteMiniDump(*exception.GetFault()) : std::nullopt;
  if ((flags_ & kWriteToEventLog) == 0 || !log_) return;
  const OString report = FormatReport(exception, entry_name_, dump_path);
  if (exception.IsRefusal()) {
    log_->WriteError(report);
  } else {
    log_->WriteDebug(report, 0);
  }
}

void OExceptionHandler::PublishError(int32_t code) const {
  // A code that is not positive, such as kCrashCode, reaches the caller as ERROR_INTERNAL_ERROR.
  if ((flags_ & kSetLastError) != 0) SetLastError(OException::ToSystemError(code));
}

}  // namespace kestrun
