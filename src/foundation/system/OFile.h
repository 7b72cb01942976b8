#pragma once

#include <optional>

#include "foundation/system/Handles.h"
#include "foundation/system/OStream.h"
#include "foundation/text/OString.h"

namespace kestrun {

// A file, read directly and written through the stream's buffer. Every operation on a file that is
// not open answers 0.
class OFile final : public OCore::OStream {
 public:
  // The parts of a mode word. Without a Share value, others may read and write.
  enum : uint32_t {
    ReadAccess = 0x0000,
    WriteAccess = 0x0001,  // Empties the file, unless Append is given.
    ShareNone = 0x0010,
    ShareRead = 0x0020,
    ShareWrite = 0x0030,
    OpenAlways = 0x1000,  // Creates a missing file.
    Append = 0x2000,
  };

  OFile() = default;
  OFile(const OString& path, uint32_t mode) { Open(path, mode); }
  ~OFile() override { Close(); }

  // Whether the path opens for reading.
  static bool Exists(const OString& path);

  bool Open(const OString& path, uint32_t mode);
  void Close();
  bool IsOpen() const { return handle_ != nullptr; }
  const OString& GetPath() const { return path_; }

  uint32_t Write(ByteView bytes) override;
  // The number of bytes read. Bytes that wait to be written are not flushed first.
  uint32_t Read(ByteSpan buffer);
  // `origin` is FILE_BEGIN, FILE_CURRENT or FILE_END. The new position, or
  // INVALID_SET_FILE_POINTER.
  uint32_t Seek(int32_t offset, uint32_t origin);
  // INVALID_FILE_SIZE when the system cannot tell.
  uint32_t GetSize() const;
  // The whole size, past 4 GiB too; nothing when the system cannot tell.
  std::optional<uint64_t> GetLargeSize() const;
  // A file on a disk: no pipe, device or folder, whose reads end.
  bool IsOrdinaryFile() const;

 private:
  uint32_t RawWrite(ByteView bytes) override;

  KernelHandle handle_;
  OString path_;
};

// Creates a folder and its missing parents. True when the folder exists afterwards.
bool CreateDirectoryTree(const OString& path);

}  // namespace kestrun
