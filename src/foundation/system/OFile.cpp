#include "foundation/system/OFile.h"

#include "foundation/system/SystemInfo.h"

namespace kestrun {
namespace {

DWORD SharingOf(uint32_t mode) {
  constexpr uint32_t kShareField = 0x00F0;
  switch (mode & kShareField) {
    case OFile::ShareNone: return 0;
    case OFile::ShareRead: return FILE_SHARE_READ;
    case OFile::ShareWrite: return FILE_SHARE_WRITE;
    default: return FILE_SHARE_READ | FILE_SHARE_WRITE;
  }
}

bool IsFolder(const OString& path) {
  const DWORD attributes = GetFileAttributesW(path.GetWideText());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Another process may make the folder first, and a plain file may have its name.
bool EnsureFolder(const OString& path) {
  return CreateDirectoryW(path.GetWideText(), nullptr) || IsFolder(path);
}

}  // namespace

bool OFile::Exists(const OString& path) { return OFile(path, ReadAccess).IsOpen(); }

bool OFile::Open(const OString& path, uint32_t mode) {
  Close();
  path_ = path;
  const bool writing = (mode & WriteAccess) != 0;
  handle_ = AdoptFileHandle(
      CreateFileW(path.GetWideText(), writing ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ,
                  SharingOf(mode), nullptr, (mode & OpenAlways) != 0 ? OPEN_ALWAYS : OPEN_EXISTING,
                  FILE_ATTRIBUTE_NORMAL, nullptr));
  if (IsOpen() && writing) {
    const bool ready = (mode & Append) != 0 ? Seek(0, FILE_END) != INVALID_SET_FILE_POINTER
                                            : SetEndOfFile(handle_.get()) != FALSE;
    // Writing would otherwise mix the new contents into the old.
    if (!ready) handle_.reset();
  }
  return IsOpen();
}

void OFile::Close() {
  Flush();
  handle_.reset();
}

uint32_t OFile::Write(ByteView bytes) { return IsOpen() ? OStream::Write(bytes) : 0; }

uint32_t OFile::RawWrite(ByteView bytes) {
  DWORD written = 0;
  const auto count = static_cast<DWORD>(bytes.size());
  return IsOpen() && WriteFile(handle_.get(), bytes.data(), count, &written, nullptr) ? written : 0;
}

uint32_t OFile::Read(ByteSpan buffer) {
  DWORD read = 0;
  const auto count = static_cast<DWORD>(buffer.size());
  return IsOpen() && ReadFile(handle_.get(), buffer.data(), count, &read, nullptr) ? read : 0;
}

uint32_t OFile::Seek(int32_t offset, uint32_t origin) {
  if (!IsOpen()) return 0;
  Flush();
  return SetFilePointer(handle_.get(), offset, nullptr, origin);
}

uint32_t OFile::GetSize() const { return IsOpen() ? GetFileSize(handle_.get(), nullptr) : 0; }

std::optional<uint64_t> OFile::GetLargeSize() const {
  if (!IsOpen()) return std::nullopt;
  DWORD high = 0;
  // A size whose low half is all ones is valid unless the call failed.
  SetLastError(0);
  const DWORD low = GetFileSize(handle_.get(), &high);
  if (low == INVALID_FILE_SIZE && GetLastError() != 0) return std::nullopt;
  return uint64_t{high} << 32 | low;
}

bool OFile::IsOrdinaryFile() const {
  if (!IsOpen() || GetFileType(handle_.get()) != FILE_TYPE_DISK) return false;
  const DWORD attributes = GetFileAttributesW(path_.GetWideText());
  return attributes != INVALID_FILE_ATTRIBUTES &&
         (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
}

bool CreateDirectoryTree(const OString& path) {
  constexpr int kDriveRootLength = 3;
  if (EnsureFolder(path)) return true;
  const OString parent = ExtractDirectory(path);
  return parent.GetLength() > kDriveRootLength && CreateDirectoryTree(parent) && EnsureFolder(path);
}

}  // namespace kestrun
