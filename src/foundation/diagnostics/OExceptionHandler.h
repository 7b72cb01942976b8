#pragma once

#include <optional>
#include <utility>

#include "foundation/containers/SharedPtr.h"
#include "foundation/diagnostics/DamagedData.h"
#include "foundation/diagnostics/OEventLog.h"
#include "foundation/diagnostics/OException.h"
#include "platform/FaultTranslation.h"

namespace kestrun {

// The guard of an entry point. While it lives, the thread's processor faults are thrown as
// OException; whatever the work given to Run throws is reported and goes no further.
//
//   OExceptionHandler guard("DrvStartPage");
//   return guard.Run(FALSE, [&] {
//     guard.SetEventLog(pdev.GetEventLog());
//     return pdev.StartPage();
//   });
class OExceptionHandler {
 public:
  static constexpr uint32_t kWriteToEventLog = 1;
  static constexpr uint32_t kSetLastError = 8;

  explicit OExceptionHandler(const char* entry_name,
                             uint32_t flags = kWriteToEventLog | kSetLastError)
      : previous_translator_(SetFaultTranslator(&TranslateSeException)),
        entry_name_(entry_name),
        flags_(flags) {}
  OExceptionHandler(const OExceptionHandler&) = delete;
  OExceptionHandler& operator=(const OExceptionHandler&) = delete;
  virtual ~OExceptionHandler();

  // Without a log, reports are dropped. Refused data is reported to the same log while the guard
  // lives; until then, to the log of the guard that this one runs inside.
  void SetEventLog(StdKestrun::shared_ptr<OEventLog> log) {
    log_ = std::move(log);
    damaged_data_log_.emplace(log_.get());
  }

  // clang-tidy reads the body of a lambda as if it ran where the lambda is made, so it misses that
  // RunCaught catches all that the work throws.
  template <typename Work>
  void Run(Work&& work) noexcept {  // NOLINT(bugprone-exception-escape)
    auto call = [&] { work(); };
    RunCaught([](void* erased) { (*static_cast<decltype(call)*>(erased))(); }, &call);
  }

  // The result of `work`, or `failure` when it throws.
  template <typename Result, typename Work>
  Result Run(Result failure, Work&& work) noexcept {  // NOLINT(bugprone-exception-escape)
    Result result = failure;
    Run([&] { result = work(); });
    return result;
  }

  // Writes the report, with a crash dump for a structured exception, and sets the last error.
  virtual void Handle(const OException& exception) noexcept;
  void HandleOutOfMemory() noexcept;
  void HandleStdException(const OStdException& exception) noexcept;

  [[noreturn]] static void TranslateSeException(DWORD code, EXCEPTION_POINTERS* pointers);

 private:
  // The work runs in a frame of its own, because the compiler gives code that it believes cannot
  // throw no way to a handler in the same frame, and a fault can happen in any code.
  void RunCaught(void (*work)(void*), void* argument) noexcept;
  void HandleCurrentException() noexcept;
  void HandleError(int32_t code, const char* message) noexcept;
  void Report(const OException& exception) const;
  void PublishError(int32_t code) const;

  const FaultTranslator previous_translator_;
  const char* const entry_name_;
  const uint32_t flags_;
  StdKestrun::shared_ptr<OEventLog> log_;
  std::optional<DamagedDataLogScope> damaged_data_log_;
};

}  // namespace kestrun
