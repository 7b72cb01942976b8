// Passwords in the registry, under Windows' data protection for the whole machine.
#pragma once

#include "foundation/system/ORegistry.h"

namespace kestrun {

struct StoredPassword {
  OString text;
  // A value is there, but `text` is not from it: it was protected on another machine, say.
  bool unreadable = false;
};

// Also takes a password that is stored as plain text. `fallback` stands in for an absent one, and
// its text for an unreadable one.
StoredPassword ReadPassword(const ORegistry& registry, const OString& path,
                            const StoredPassword& fallback = {});

// Writes nothing when the password cannot be protected.
void WritePassword(const ORegistry& registry, const OString& path, const OString& password);

}  // namespace kestrun
