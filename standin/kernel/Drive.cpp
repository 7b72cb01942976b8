// The machine's drive, and how its paths map to the host's.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "standin/kernel/Checkpoint.h"
#include "standin/kernel/Controls.h"
#include "standin/kernel/Reset.h"
#include "standin/kernel/Shared.h"
#include "standin/kernel/Unicode.h"

namespace standin {
namespace {

namespace fs = std::filesystem;

constexpr std::u16string_view kDriveName = u"C:";
constexpr std::u16string_view kModuleFolderName = kModuleFolder.substr(kDriveName.size() + 1);

class Drive {
 public:
  // The folder is made on first use, so that a program without files leaves no trace.
  const fs::path& GetRoot() {
    if (root_.empty()) {
      std::string pattern = fs::temp_directory_path() / "kestrun-drive-XXXXXX";
      if (mkdtemp(pattern.data()) == nullptr)
        throw std::system_error(errno, std::generic_category(), pattern);
      root_ = pattern;
      creator_ = getpid();
      fs::create_directory(root_ / kModuleFolderName);
    }
    return root_;
  }

  void Wipe() {
    std::error_code ignored;
    // A forked child shares the folder, but does not own it.
    if (!root_.empty() && creator_ == getpid()) fs::remove_all(root_, ignored);
    root_.clear();
    module_folder.clear();
  }

  fs::path module_folder;

 private:
  fs::path root_;
  pid_t creator_ = 0;
};

void WipeDrive() { Shared<Drive>()->Wipe(); }

const ResetHook drive_reset(WipeDrive);

const struct WipeAtExit {
  ~WipeAtExit() { WipeDrive(); }
} wipe_at_exit;

// The names from the root down, with "." and ".." worked out. The current folder is the root.
std::optional<std::vector<std::u16string_view>> SplitPath(std::u16string_view path) {
  if (path.empty() || path.starts_with(u"\\\\")) return std::nullopt;
  if (EqualNoCase(path.substr(0, kDriveName.size()), kDriveName))
    path.remove_prefix(kDriveName.size());
  if (path.find_first_of(u":*?\"<>|") != path.npos) return std::nullopt;
  std::vector<std::u16string_view> names;
  while (!path.empty()) {
    const std::u16string_view name = path.substr(0, path.find_first_of(u"\\/"));
    path.remove_prefix(std::min(name.size() + 1, path.size()));
    if (name == u"..") {
      if (!names.empty()) names.pop_back();
    } else if (!name.empty() && name != u".") {
      names.push_back(name);
    }
  }
  return names;
}

// The entry of `folder` that has this name in any case; as it is spelt when there is none.
fs::path FindEntry(const fs::path& folder, std::u16string_view name) {
  fs::path as_spelt = folder / ToUtf8(name);
  std::error_code error;
  if (fs::exists(as_spelt, error)) return as_spelt;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    if (EqualNoCase(ToUtf16(entry.path().filename().string()), name)) return entry.path();
  }
  return as_spelt;
}

}  // namespace

void SetModuleFolder(const std::string& host_folder) {
  Shared<Drive>()->module_folder = fs::absolute(host_folder);
}

std::string HostPath(std::u16string_view path) {
  auto names = SplitPath(path);
  if (!names) return {};
  const Shared<Drive> drive;
  const bool mounted = !drive->module_folder.empty() && !names->empty() &&
                       EqualNoCase(names->front(), kModuleFolderName);
  if (mounted) names->erase(names->begin());
  fs::path host = mounted ? drive->module_folder : drive->GetRoot();
  for (const std::u16string_view name : *names) host = FindEntry(host, name);
  return host;
}

void PutFile(std::u16string_view path, std::string_view contents) {
  const fs::path host = HostPath(path);
  for (fs::path folder = host.parent_path(); !fs::exists(folder); folder = folder.parent_path())
    RememberHostFile(folder);
  RememberHostFile(host);
  fs::create_directories(host.parent_path());
  std::ofstream(host, std::ios::binary) << contents;
}

std::optional<std::string> FileContents(std::u16string_view path) {
  const fs::path host = HostPath(path);
  if (!fs::is_regular_file(host)) return std::nullopt;
  std::string contents(fs::file_size(host), '\0');
  std::ifstream(host, std::ios::binary).read(contents.data(), std::ssize(contents));
  return contents;
}

}  // namespace standin
