/*
 * Runs the command line with the driver library from the executable's own folder and exits with
 * its result.
 */
#include <filesystem>
#include <iostream>

#include "tools/labelprint/CommandLine.h"

int main(int argc, char** argv) {
  const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  return static_cast<int>(
      labelprint::Run({argv + 1, argv + argc}, folder / "libkestrun-dpl.so", std::cout, std::cerr));
}
