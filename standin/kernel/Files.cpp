// Files and folders, with Windows' rules for sharing.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "standin/kernel/Checkpoint.h"
#include "standin/kernel/Controls.h"
#include "standin/kernel/Failures.h"
#include "standin/kernel/Objects.h"
#include "standin/kernel/Shared.h"

using namespace standin;

namespace {

// Owns the descriptor, which is closed when the last shared pointer to the file goes.
class File final : public KernelObject {
 public:
  File(int descriptor, DWORD access, DWORD sharing)
      : descriptor_(descriptor),
        uses_((access & GENERIC_READ ? FILE_SHARE_READ : 0) |
              (access & GENERIC_WRITE ? FILE_SHARE_WRITE : 0)),
        sharing_(sharing) {}
  ~File() override { close(descriptor_); }

  int GetDescriptor() const { return descriptor_; }

  struct stat GetStatus() const {
    struct stat status {};
    fstat(descriptor_, &status);
    return status;
  }

  bool ConflictsWith(const File& other) const {
    // Each side's uses must be permitted by the other's sharing. If one file is open for reading
    // and shares only reading, a second one that writes has a use left over and may conflict. This
    // test needs no host call, so it comes before the comparison of the files.
    if ((uses_ & ~other.sharing_) == 0 && (other.uses_ & ~sharing_) == 0) return false;
    const struct stat mine = GetStatus();
    const struct stat theirs = other.GetStatus();
    // Device and inode identify the file itself, so two different paths to it, such as hard links,
    // still conflict.
    return mine.st_dev == theirs.st_dev && mine.st_ino == theirs.st_ino;
  }

 private:
  const int descriptor_;
  const DWORD uses_;  // In the bits of the sharing mode that would permit them.
  const DWORD sharing_;
};

// The pointers are weak, so that this list does not keep a file open after its last handle has
// gone.
struct OpenFiles : std::vector<std::weak_ptr<File>> {};

bool Admit(const std::shared_ptr<File>& file) {
  const Shared<OpenFiles> files;
  std::erase_if(*files, [](const auto& entry) { return entry.expired(); });
  for (const auto& entry : *files) {
    const auto other = entry.lock();
    if (other && other->ConflictsWith(*file)) return false;
  }
  // Only an admitted file is entered, so a refused one cannot stand in the way of later opens.
  files->push_back(file);
  return true;
}

bool HasParent(const std::string& host_path) {
  // For "/a/b/c.txt" this looks for "/a/b".
  return access(host_path.substr(0, host_path.rfind('/')).c_str(), F_OK) == 0;
}

// Windows' code for the host call that has just failed on `host_path`.
LONG PathError(const std::string& host_path, LONG when_existing = ERROR_FILE_EXISTS) {
  // This must run before any other host call can change errno. HasParent may change it too, but by
  // then the value has been read.
  switch (errno) {
    case EEXIST: return when_existing;
    // The host has one code for a missing file and a missing folder on the way to it, while
    // Windows tells them apart.
    case ENOENT: return HasParent(host_path) ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    default: return ERROR_ACCESS_DENIED;
  }
}

// Opening a pipe does not wait for its other end on Windows, so a FIFO opens without blocking too;
// reading it then waits as a pipe's reads do.
int OpenFlags(DWORD access, DWORD disposition) {
  int flags = O_CLOEXEC | O_NONBLOCK;
  // Without GENERIC_WRITE the flags stay at O_RDONLY, which is 0 on the host, even if GENERIC_READ
  // was not asked for.
  if (access & GENERIC_WRITE) flags |= access & GENERIC_READ ? O_RDWR : O_WRONLY;
  if (disposition != OPEN_EXISTING) flags |= O_CREAT;
  if (disposition == CREATE_NEW) flags |= O_EXCL;
  // O_TRUNC is left out on purpose of order: CreateFileW empties the file itself once sharing has
  // been checked.
  return flags;
}

BOOL FinishTransfer(ssize_t result, DWORD* transferred) {
  // The host gives EBADF when the descriptor was not opened for this direction, such as a write to
  // a file opened for reading; to a Windows caller that is refused access.
  if (result < 0) return FailWith(errno == EBADF ? ERROR_ACCESS_DENIED : ERROR_WRITE_FAULT, FALSE);
  *transferred = static_cast<DWORD>(result);
  return TRUE;
}

// The callers pass their own __func__, as the name used here would be that of BeginCall and no
// rule for ReadFile or the others would match. Null covers both an injected failure and a handle
// that yields no file.
std::shared_ptr<File> BeginCall(const char* function, HANDLE handle) {
  return ShouldFail(function) ? nullptr : FindObject<File>(handle);
}

}  // namespace

HANDLE CreateFileW(const WCHAR* path, DWORD access, DWORD sharing, SECURITY_ATTRIBUTES*,
                   DWORD disposition, DWORD, HANDLE) {
  const auto fail = [](LONG error) { return FailWith(error, INVALID_HANDLE_VALUE); };
  if (ShouldFail(__func__)) return INVALID_HANDLE_VALUE;
  const std::string host_path = HostPath(path);
  // This must precede the open, which may already create the file.
  if ((access & GENERIC_WRITE) != 0 || disposition != OPEN_EXISTING) RememberHostFile(host_path);
  const int descriptor = open(host_path.c_str(), OpenFlags(access, disposition), 0666);
  if (descriptor < 0) return fail(PathError(host_path));
  // Clears this one flag and keeps the others that the descriptor has.
  fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
  // From here on the File owns the descriptor, so the failing returns below close it.
  const auto file = std::make_shared<File>(descriptor, access, sharing);
  // The host lets a folder be opened for reading, so it has to be turned away here.
  if (S_ISDIR(file->GetStatus().st_mode)) return fail(ERROR_ACCESS_DENIED);
  if (!Admit(file)) return fail(ERROR_SHARING_VIOLATION);
  // Emptying waits until the file is admitted, as an open that is refused must not destroy what
  // another handle is using.
  if (disposition == CREATE_ALWAYS && ftruncate(descriptor, 0) != 0)
    return fail(ERROR_ACCESS_DENIED);
  return OpenHandle(file, "file");
}

BOOL ReadFile(HANDLE handle, void* buffer, DWORD count, DWORD* transferred, OVERLAPPED*) {
  *transferred = 0;
  const auto file = BeginCall(__func__, handle);
  // At the end of the file the host reads 0 bytes, which is a success with a count of 0.
  return file && FinishTransfer(read(file->GetDescriptor(), buffer, count), transferred);
}

BOOL WriteFile(HANDLE handle, const void* bytes, DWORD count, DWORD* transferred, OVERLAPPED*) {
  *transferred = 0;
  const auto file = BeginCall(__func__, handle);
  return file && FinishTransfer(write(file->GetDescriptor(), bytes, count), transferred);
}

DWORD SetFilePointer(HANDLE handle, LONG distance, LONG* distance_high, DWORD origin) {
  // Indexed by the Windows origin, so the order must be that of FILE_BEGIN, FILE_CURRENT and
  // FILE_END.
  constexpr int kHostOrigins[] = {SEEK_SET, SEEK_CUR, SEEK_END};
  const auto file = BeginCall(__func__, handle);
  if (!file) return INVALID_SET_FILE_POINTER;
  // Also keeps the index into kHostOrigins within its three entries.
  if (origin > FILE_END) return FailWith(ERROR_INVALID_PARAMETER, INVALID_SET_FILE_POINTER);
  // With a high half, the low half is taken as unsigned, or its sign would overwrite the upper
  // bits: high 1 and low -1 give 0x1FFFFFFFF. Without one, the distance is a signed number of 32
  // bits, and -10 moves back by ten bytes.
  const off_t offset =
      distance_high ? off_t{*distance_high} << 32 | static_cast<DWORD>(distance) : off_t{distance};
  const off_t position = lseek(file->GetDescriptor(), offset, kHostOrigins[origin]);
  if (position < 0) return FailWith(ERROR_NEGATIVE_SEEK, INVALID_SET_FILE_POINTER);
  if (distance_high != nullptr) *distance_high = static_cast<LONG>(position >> 32);
  return static_cast<DWORD>(position);
}

BOOL SetEndOfFile(HANDLE handle) {
  const auto file = BeginCall(__func__, handle);
  if (!file) return FALSE;
  // Moving by 0 from the current position only tells where it is. The file is then cut or extended
  // to end there.
  const off_t position = lseek(file->GetDescriptor(), 0, SEEK_CUR);
  return ftruncate(file->GetDescriptor(), position) == 0 ? TRUE
                                                         : FailWith(ERROR_ACCESS_DENIED, FALSE);
}

DWORD GetFileSize(HANDLE handle, DWORD* size_high) {
  const auto file = BeginCall(__func__, handle);
  if (!file) return INVALID_FILE_SIZE;
  const off_t size = file->GetStatus().st_size;
  // A size of 0x100000005 is given as 1 here and 5 in the result. A caller that passes null gets
  // the low half alone.
  if (size_high != nullptr) *size_high = static_cast<DWORD>(size >> 32);
  return static_cast<DWORD>(size);
}

DWORD GetFileType(HANDLE handle) {
  const auto file = BeginCall(__func__, handle);
  if (!file) return FailWith(ERROR_INVALID_HANDLE, FILE_TYPE_UNKNOWN);
  const mode_t mode = file->GetStatus().st_mode;
  if (S_ISREG(mode) || S_ISBLK(mode)) return FILE_TYPE_DISK;
  if (S_ISCHR(mode)) return FILE_TYPE_CHAR;
  if (S_ISFIFO(mode) || S_ISSOCK(mode)) return FILE_TYPE_PIPE;
  return FILE_TYPE_UNKNOWN;
}

DWORD GetFileAttributesW(const WCHAR* path) {
  if (ShouldFail(__func__)) return INVALID_FILE_ATTRIBUTES;
  const std::string host_path = HostPath(path);
  struct stat status {};
  // The host's stat follows symbolic links, so a link has the attributes of its target.
  if (stat(host_path.c_str(), &status) != 0)
    return FailWith(PathError(host_path), INVALID_FILE_ATTRIBUTES);
  if (S_ISDIR(status.st_mode)) return FILE_ATTRIBUTE_DIRECTORY;
  if (S_ISREG(status.st_mode)) return FILE_ATTRIBUTE_NORMAL;
  return FILE_ATTRIBUTE_DEVICE;
}

BOOL CreateDirectoryW(const WCHAR* path, SECURITY_ATTRIBUTES*) {
  if (ShouldFail(__func__)) return FALSE;
  const std::string host_path = HostPath(path);
  // Like the open in CreateFileW, mkdir changes the host, so the path is remembered first.
  RememberHostFile(host_path);
  if (mkdir(host_path.c_str(), 0777) == 0) return TRUE;
  // An existing path has a different code here than in CreateFileW, which uses the default of
  // PathError.
  return FailWith(PathError(host_path, ERROR_ALREADY_EXISTS), FALSE);
}
