// Makes Windows calls fail on demand. Functions that only give something back never fail.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/Errors.h"

namespace standin {

// The error of every failure that is made here.
inline constexpr LONG kInjectedError = ERROR_NO_SYSTEM_RESOURCES;

// Every function of the stand-in that can fail begins with
//   if (standin::ShouldFail(__func__)) return <its failure value>;
// This counts the call and, when it is to fail, sets the last error to kInjectedError.
bool ShouldFail(std::string_view function);

// Fails every call of `function` from now on.
void FailAlways(std::string_view function);
// Fails the `nth` call of `function` from now on, counted from 1, and no other.
void FailOnce(std::string_view function, size_t nth = 1);
// Fails the `nth` fallible call from now on, counted from 1, whatever function it is.
void FailNthCall(size_t nth);
void StopFailing();

// The number of fallible calls since the last reset.
size_t CallCount();
// The name of the function that was last made to fail; empty when none was.
std::string LastFailedFunction();
// Clears both.
void ForgetCalls();

}  // namespace standin
