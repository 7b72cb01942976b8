#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrun {

// Makes the bytes of a ZIP archive, sound or damaged, for standin::PutFile.
class ZipBuilder {
 public:
  static constexpr uint16_t kStored = 0;
  static constexpr uint16_t kDeflated = 8;

  // An entry exactly as it is to be written.
  struct Entry {
    std::string name;
    uint16_t method = kStored;
    std::string data;
    uint32_t uncompressed_size = 0;
    std::optional<uint32_t> compressed_size{};  // The size of `data` unless given.
    std::string extra_field{};
    std::string comment{};
  };

  // Adds `contents`, deflated.
  ZipBuilder& Add(std::string_view name, std::string_view contents);
  ZipBuilder& AddStored(std::string_view name, std::string_view contents);
  ZipBuilder& AddRaw(Entry entry);

  // The checksums are left 0: the driver does not look at them.
  std::string Build() const;

  static std::string Deflate(std::string_view contents);

 private:
  std::vector<Entry> entries_;
};

}  // namespace kestrun
