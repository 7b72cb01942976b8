/*
 * Serves the entries of several ZIP archives, inflating each on demand and counting what is held
 * against one bound for the whole process. The public lookups end in FindLoaded under the lock,
 * which reads any pending directories, searches the entries in order and then loads the data of
 * the one it finds. Decoded lines and parsed readings are kept beside that data for later calls.
 */
#include "foundation/resources/OResourceFile.h"

#include <atomic>

#include "foundation/FoundationBounds.h"
#include "foundation/diagnostics/BoundText.h"
#include "foundation/diagnostics/DamagedData.h"
#include "foundation/resources/ZipArchive.h"

namespace kestrun {
namespace {

// What every archive of the process holds inflated.
std::atomic<uint64_t> inflated_in_process = 0;

// Counts `size` more bytes in, unless that passes the process's bound.
bool TakeInflatedBytes(uint64_t size) {
  uint64_t held = inflated_in_process;
  do {
    // Written as a subtraction, which cannot wrap because the count never passes the bound. A
    // failed exchange reloads `held`, so the test is repeated against the newer count.
    if (size > kMaxInflatedArchiveBytes - held) return false;
  } while (!inflated_in_process.compare_exchange_weak(held, held + size));
  return true;
}

OStringArray DecodeLines(ByteView bytes) {
  constexpr std::string_view kUtf8Signature = "\xEF\xBB\xBF";
  std::string_view text = TextOf(AsText(bytes));
  uint32_t code_page = kAnsiCodePage;
  if (text.starts_with(kUtf8Signature)) {
    text.remove_prefix(kUtf8Signature.size());
    code_page = kUtf8CodePage;
  }

  OStringArray lines;
  std::string line;
  for (const char c : text) {
    if (c == '\n') {
      lines.Add(OString(line, code_page));
      line.clear();
    } else if (c != '\r') {
      line += c;
    }
  }
  // A last line without a newline still counts: "a\nb" and "a\nb\n" both give two lines.
  if (!line.empty()) lines.Add(OString(line, code_page));
  return lines;
}

}  // namespace

OResourceFile::~OResourceFile() { inflated_in_process -= inflated_bytes_; }

const OResource* OResourceFile::FindResource(const OString& name) {
  const OAutoLock lock(lock_);
  return FindLoaded(name);
}

std::optional<ByteView> OResourceFile::GetResourceData(const OString& name) {
  const OResource* entry = FindResource(name);
  if (!entry) return std::nullopt;
  // Read after the lock is released, which works because data_ is set once, before the entry is
  // handed out.
  return entry->GetData();
}

const OStringArray* OResourceFile::GetResourceLines(const OString& name) {
  const OAutoLock lock(lock_);
  OResource* entry = FindLoaded(name);
  if (!entry) return nullptr;
  if (!entry->lines_) entry->lines_ = DecodeLines(entry->GetData());
  return &*entry->lines_;
}

std::shared_ptr<const OPropertySet> OResourceFile::GetParsedLines(const OString& name,
                                                                  const OString& reading,
                                                                  const LineParser& parse) {
  const OAutoLock lock(lock_);
  OResource* entry = FindLoaded(name);
  if (!entry) return std::make_shared<const OPropertySet>();
  // The reading's name alone is the key, so callers that share a name for an entry must parse
  // alike. The parser runs with the lock held.
  if (const auto* parsed = entry->parsed_.Find(reading)) return *parsed;
  if (!entry->lines_) entry->lines_ = DecodeLines(entry->GetData());
  auto parsed = std::make_shared<const OPropertySet>(parse(*entry->lines_));
  // Readings are named by settings too; past the bound they are parsed at every request.
  if (static_cast<size_t>(entry->parsed_.GetCount()) < kMaxParsedReadingsPerEntry) {
    entry->parsed_.SetAt(reading, parsed);
  }
  return parsed;
}

OResource* OResourceFile::FindLoaded(const OString& name) {
  Parse();
  for (OResource& entry : entries_) {
    // The first entry of that name decides. If it cannot be loaded the answer is null, even when a
    // later archive has one of the same name.
    if (entry.name_.EqualsNoCase(name)) return EnsureLoaded(entry) ? &entry : nullptr;
  }
  return nullptr;
}

void OResourceFile::Parse() {
  // An archive stays pending until its entries are in, in case memory runs out on the way.
  while (!pending_archives_.IsEmpty()) {
    const OString& path = pending_archives_[0];
    for (ZipArchive::Entry& entry : ZipArchive(path).ReadDirectory()) {
      entries_.emplace_back(std::move(entry.name), path, entry.header_offset);
    }
    // `path` refers into this array, so it may go only after its last use.
    pending_archives_.RemoveAt(0);
  }
}

bool OResourceFile::EnsureLoaded(OResource& entry) {
  if (entry.data_) return true;
  if (entry.refused_) return false;
  ZipArchive archive(entry.archive_);
  const ZipArchive::HeaderCheck header = archive.ReadEntryHeader(entry.header_offset_);
  entry.refused_ = header.refused;
  if (!header.layout) return false;

  // The room is taken before the data is read, and given back when the reading fails.
  const uint32_t size = header.layout->size;
  // Other OResourceFile objects have locks of their own, so counting the room first keeps two of
  // them from passing the bound together.
  if (!TakeInflatedBytes(size)) {
    ReportDamagedData("The model archives hold more than " +
                      DescribeByteCount(kMaxInflatedArchiveBytes) +
                      " inflated; an entry is left out.");
    entry.refused_ = true;
    return false;
  }
  std::optional<Bytes> data = archive.ReadContents(*header.layout);
  if (!data) {
    inflated_in_process -= size;
    // refused_ is not set here, so the next request can try the reading again.
    return false;
  }
  // Counted only on success, so that the destructor gives back exactly what this object still
  // holds.
  inflated_bytes_ += size;
  entry.data_ = std::move(data);
  return true;
}

}  // namespace kestrun
