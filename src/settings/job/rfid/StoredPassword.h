// Passwords in the registry, under Windows' data protection for the whole machine.
#pragma once

#include "foundation/system/ORegistry.h"

namespace kestrun {

struct StoredPassword {
  OString text;
  // A value is there, but `text` is not from it: it was protected on another machine, say. A save
  // leaves it as it is.
  bool unreadable = false;
  // Reading the value failed, so a password that falls back on this one is not known either, and
  // saving that one would lose what it inherits.
  bool unknown = false;
};

// Also takes a password that is stored as plain text. The text of `fallback` stands in for an
// absent or an unreadable one; an absent one is saved again unless `fallback` is unknown.
StoredPassword ReadPassword(const ORegistry& registry, const OString& path,
                            const StoredPassword& fallback = {});

// Writes nothing when the password cannot be protected.
void WritePassword(const ORegistry& registry, const OString& path, const OString& password);

}  // namespace kestrun
