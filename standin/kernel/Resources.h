// Counts what a program has taken from the system and not given back, to find leaks.
#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace standin {

// Called by the stand-in for everything that must be given back. `kind` is a literal such as
// "file".
void NoteOpened(const char* kind);
void NoteClosed(const char* kind);

// What has been opened since the last reset and is still open, by kind.
std::map<std::string, int> OpenHandles();
int OpenHandleCount();
void ForgetOpenHandles();

// How often the calling thread has entered critical sections and taken mutexes without leaving.
int HeldLockCount();

}  // namespace standin
