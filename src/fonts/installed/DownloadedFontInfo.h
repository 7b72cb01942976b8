#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kestrun {

enum class SoftFontRequest : uint16_t {
  DownloadScalable = 1,
  DownloadBitmap = 2,
  Delete = 3,
  EndDownload = 4,
};

// The description of a font in the printer's memory. An application hands it over to download or
// delete the font, and the printer's settings keep it for each font that was downloaded.
struct DownloadedFontInfo {
  SoftFontRequest request;
  uint16_t rotated;  // Non-zero for the instance of a bitmap font that is turned by 90 degrees.
  uint8_t reserved1[128];
  uint16_t cell_height;  // Sizes are in dots.
  uint16_t char_height;
  uint16_t average_width;
  uint16_t cell_width;  // Differs from the average width in a proportional font.
  uint16_t baseline;    // From the top of the cell.
  uint16_t reserved2;
  uint32_t data_size;  // The bytes of a scalable font.
  uint32_t reserved3;
  // A bitmap font has its three digits here and, from the fifth character, those of its rotated
  // instance ("120,121"). A scalable font has a letter and then its name ("S50").
  char font_id[64];
  char face_name[64];
  char reference[64];
  uint32_t location;  // The low byte is the letter of the memory module.

  // The texts need not be terminated within their fields.
  std::string_view GetFontId() const;
  std::string_view GetUprightId() const;
  std::string_view GetRotatedId() const;
  std::string_view GetScalableName() const;
  std::string_view GetFaceName() const;
  std::string_view GetReference() const;
  char GetModule() const { return static_cast<char>(location); }
};

static_assert(sizeof(DownloadedFontInfo) == 348);
static_assert(offsetof(DownloadedFontInfo, cell_height) == 132);
static_assert(offsetof(DownloadedFontInfo, cell_width) == 138);
static_assert(offsetof(DownloadedFontInfo, baseline) == 140);
static_assert(offsetof(DownloadedFontInfo, data_size) == 144);
static_assert(offsetof(DownloadedFontInfo, font_id) == 152);
static_assert(offsetof(DownloadedFontInfo, face_name) == 216);
static_assert(offsetof(DownloadedFontInfo, reference) == 280);
static_assert(offsetof(DownloadedFontInfo, location) == 344);

}  // namespace kestrun
