#include "foundation/resources/OResourceFile.h"

#include "foundation/resources/ZipArchive.h"

namespace kestrun {
namespace {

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
  if (!line.empty()) lines.Add(OString(line, code_page));
  return lines;
}

}  // namespace

const OResource* OResourceFile::FindResource(const OString& name) {
  const OAutoLock lock(lock_);
  return FindLoaded(name);
}

std::optional<ByteView> OResourceFile::GetResourceData(const OString& name) {
  const OResource* entry = FindResource(name);
  if (!entry) return std::nullopt;
  return entry->GetData();
}

const OStringArray* OResourceFile::GetResourceLines(const OString& name) {
  const OAutoLock lock(lock_);
  OResource* entry = FindLoaded(name);
  if (!entry) return nullptr;
  if (!entry->lines_) entry->lines_ = DecodeLines(entry->GetData());
  return &*entry->lines_;
}

OResource* OResourceFile::FindLoaded(const OString& name) {
  Parse();
  for (OResource& entry : entries_) {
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
    pending_archives_.RemoveAt(0);
  }
}

bool OResourceFile::EnsureLoaded(OResource& entry) {
  if (!entry.data_) entry.data_ = ZipArchive(entry.archive_).ReadContents(entry.header_offset_);
  return entry.data_.has_value();
}

}  // namespace kestrun
