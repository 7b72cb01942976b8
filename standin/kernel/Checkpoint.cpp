#include "standin/kernel/Checkpoint.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "standin/kernel/Reset.h"
#include "standin/kernel/Shared.h"

namespace standin {
namespace {

struct Journal : std::vector<std::function<void()>> {};

// Read on every change to the registry and the drive, so without taking the journal's lock.
std::atomic<bool> checkpoint_set = false;

const ResetHook checkpoint_reset([] {
  checkpoint_set = false;
  Shared<Journal>()->clear();
});

}  // namespace

void SetCheckpoint() {
  Shared<Journal>()->clear();
  checkpoint_set = true;
}

void RestoreCheckpoint() {
  if (!checkpoint_set) return;
  Journal undos;
  std::swap(undos, *Shared<Journal>());
  // The undos change the machine through the same paths, which must not remember them.
  checkpoint_set = false;
  for (auto undo = undos.rbegin(); undo != undos.rend(); ++undo) (*undo)();
  checkpoint_set = true;
}

bool HasCheckpoint() { return checkpoint_set; }

void RememberUndo(std::function<void()> undo) {
  if (checkpoint_set) Shared<Journal>()->push_back(std::move(undo));
}

void RememberHostFile(const std::string& host_path) {
  if (!checkpoint_set) return;
  namespace fs = std::filesystem;
  std::error_code error;
  if (fs::is_directory(host_path, error)) return;
  std::optional<std::string> contents;
  if (fs::is_regular_file(host_path, error)) {
    std::ostringstream read;
    read << std::ifstream(host_path, std::ios::binary).rdbuf();
    contents = std::move(read).str();
  }
  RememberUndo([host_path, contents = std::move(contents)] {
    std::error_code ignored;
    if (contents) {
      std::ofstream(host_path, std::ios::binary | std::ios::trunc) << *contents;
    } else {
      fs::remove_all(host_path, ignored);
    }
  });
}

}  // namespace standin
