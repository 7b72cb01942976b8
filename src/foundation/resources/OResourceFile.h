#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "foundation/resources/OPropertySet.h"
#include "foundation/resources/OResource.h"
#include "foundation/system/OCriticalSection.h"

namespace kestrun {

// Several ZIP archives as one set of entries, each read when it is first asked for. Names match
// whatever their case, and the archive listed first wins. Threads may share one object, and what
// it hands out lasts as long as it does.
class OResourceFile {
 public:
  explicit OResourceFile(OStringArray archives) : pending_archives_(std::move(archives)) {}
  OResourceFile(const OResourceFile&) = delete;
  OResourceFile& operator=(const OResourceFile&) = delete;
  ~OResourceFile();

  // All three answer nothing for an entry that is absent or damaged.
  const OResource* FindResource(const OString& name);
  std::optional<ByteView> GetResourceData(const OString& name);
  // The entry's lines: UTF-8 behind that encoding's signature, otherwise ANSI text.
  const OStringArray* GetResourceLines(const OString& name);
  // What `parse` makes of the entry's lines for the reading that `reading` names. Each reading is
  // parsed once and shared by all threads; an absent or damaged entry gives an empty set.
  using LineParser = std::function<OPropertySet(const OStringArray& lines)>;
  std::shared_ptr<const OPropertySet> GetParsedLines(const OString& name, const OString& reading,
                                                     const LineParser& parse);

 private:
  OResource* FindLoaded(const OString& name);
  void Parse();
  bool EnsureLoaded(OResource& entry);

  OCriticalSection lock_;  // Guards what follows.
  OStringArray pending_archives_;
  std::deque<OResource> entries_;
  uint64_t inflated_bytes_ = 0;  // Of the entries loaded, counted in the whole process's too.
};

}  // namespace kestrun
