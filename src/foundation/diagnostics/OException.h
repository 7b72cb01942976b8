#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Diagnostics.h"

namespace kestrun {

// Where the driver gave up on purpose. Its address is the one parameter of the structured exception
// ERROR_INTERNAL_ERROR.
struct CrashInfo {
  uint32_t line;
  char function[MAX_PATH];
  char file[MAX_PATH];
  char message[MAX_PATH];
};

// Fills the calling thread's crash record; longer texts are cut to 259 characters.
const CrashInfo* SetCrashInfo(uint32_t line, std::string_view function, std::string_view file,
                              std::string_view message = {});

// The crash record that a structured exception of the calling thread carries, or null.
const CrashInfo* FindCrashInfo(const EXCEPTION_RECORD& record);

// An error with a Windows error code, thrown by the driver or made from a structured exception.
class OException {
 public:
  // The code of a failure that was raised with a crash record.
  static constexpr int32_t kCrashCode = -1;

  // A copy of what the exception pointers refer to, since that is gone when a catch runs.
  struct Fault {
    EXCEPTION_RECORD record;
    CONTEXT context;
  };

  // A null `message` stands for the system's text for `code`.
  explicit OException(int32_t code, const char* message = nullptr,
                      const EXCEPTION_POINTERS* pointers = nullptr);
  // Where the driver refuses work that it cannot do soundly, such as a job whose settings or
  // database do not describe it, rather than failing inside. The log writes it as one of the
  // driver's own errors, which the printer's log heads with the printer's name.
  static OException Refusal(int32_t code, const char* message) {
    OException refusal(code, message);
    refusal.refusal_ = true;
    return refusal;
  }
  OException(const OException&) = default;
  OException& operator=(const OException&) = default;
  virtual ~OException() = default;

  // What Windows is told for `code`.
  static DWORD ToSystemError(int32_t code) { return code > 0 ? code : ERROR_INTERNAL_ERROR; }

  int32_t GetCode() const { return code_; }
  const std::string& GetText() const { return message_; }
  // Where the error arose: empty texts and line -1 when that is not known.
  const std::string& GetFunction() const { return function_; }
  const std::string& GetFile() const { return file_; }
  int32_t GetLine() const { return line_; }
  const std::optional<Fault>& GetFault() const { return fault_; }
  bool IsRefusal() const { return refusal_; }

  // Further text, which is reported as a stack trace.
  const std::string& GetDetails() const { return details_; }
  void SetDetails(std::string_view details) { details_ = details; }

 private:
  int32_t code_;
  int32_t line_ = -1;
  std::string message_;
  std::string details_;
  std::string function_;
  std::string file_;
  std::optional<Fault> fault_;
  bool refusal_ = false;
};

// A failure that is known by its text alone, reported as an internal error.
class OStdException {
 public:
  OStdException() = default;
  explicit OStdException(std::string_view text) : text_(text) {}

  // Null when there is none.
  const char* GetText() const { return text_ ? text_->c_str() : nullptr; }

 private:
  std::optional<std::string> text_;
};

}  // namespace kestrun
