#include "standin/spooler/SampleDataFonts.h"

#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Gdi.h"
#include "standin/registry/RegistryControls.h"
#include "standin/spooler/SpoolerControls.h"

namespace standin {
namespace {

// The layout of a stored data font, as the configuration module knows it: a header, and behind it
// the parameter block of the font's kind.
constexpr size_t kBlock = 72;

enum HeaderOffset : size_t {
  kWeight = 0,
  kSizeStep = 2,
  kPitchAndFamily = 11,
  kKind = 44,
  kResolution = 48,
  kFlags = 52,
};

enum LinearOffset : size_t {
  kLinearSymbology = kBlock + 32,
  kNarrowWidth = kBlock + 34,
  kRatio = kBlock + 42,
  kHumanReadable = kBlock + 52,
  kStartCode = kBlock + 56,
  kCode128Mode = kBlock + 92,
};

enum MatrixOffset : size_t {
  kMatrixSymbology = kBlock + 6,
  kModuleWidth = kBlock + 26,
  kDataMatrixEcc = kBlock + 46,
  kQrModel = kBlock + 46,
  kQrErrorCorrection = kBlock + 48,
  kQrMask = kBlock + 50,
};

enum TagOffset : size_t {
  kTagType = kBlock + 12,
  kDataMode = kBlock + 16,
  kSegment = kBlock + 22,
  kScheme = kBlock + 24,
  kDataFormat = kBlock + 28,
};

enum Symbology : uint16_t { kCode39 = 1, kCode128 = 3, kEan13 = 9, kDataMatrix = 16, kQrCode = 18 };

// The driver takes the width of the text for that of the symbol, and drops one that is wider than
// the label. The normal step, 0.6 em to a character, would leave room for very little data.
constexpr auto kTenthOfAnEm = static_cast<uint16_t>(-25);
constexpr auto kNoWidth = static_cast<uint16_t>(-99);

struct Kind {
  uint32_t number;
  uint16_t block_size;
};
constexpr Kind kLinear = {1, 96};
constexpr Kind kMatrix = {2, 72};
constexpr Kind kTag = {3, 164};

class StoredFont {
 public:
  StoredFont(Kind kind, int32_t dots_per_inch)
      : bytes_(kBlock + kind.block_size), dots_per_inch_(dots_per_inch) {
    Word(kWeight, FW_NORMAL);
    bytes_[kPitchAndFamily] = FF_MODERN;
    Dword(kKind, kind.number).Dword(kResolution, dots_per_inch).Word(kBlock, kind.block_size);
  }

  StoredFont& Word(size_t offset, uint16_t value) { return Store(offset, &value, sizeof value); }
  StoredFont& Dword(size_t offset, uint32_t value) { return Store(offset, &value, sizeof value); }
  StoredFont& Text(size_t offset, std::string_view text) {
    return Store(offset, text.data(), text.size());
  }
  // Thousandths of an inch, stored as dots.
  StoredFont& Mils(size_t offset, int32_t mils) {
    return Word(offset, static_cast<uint16_t>((mils * dots_per_inch_ + 500) / 1000));
  }

  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  StoredFont& Store(size_t offset, const void* value, size_t size) {
    std::memcpy(&bytes_[offset], value, size);
    return *this;
  }

  std::vector<uint8_t> bytes_;
  int32_t dots_per_inch_;
};

StoredFont LinearFont(Symbology symbology, int32_t narrow_mils, int32_t dots_per_inch) {
  return StoredFont(kLinear, dots_per_inch)
      .Word(kSizeStep, kTenthOfAnEm)
      .Word(kLinearSymbology, symbology)
      .Mils(kNarrowWidth, narrow_mils)
      .Word(kHumanReadable, 1);
}

StoredFont MatrixFont(Symbology symbology, int32_t dots_per_inch) {
  return StoredFont(kMatrix, dots_per_inch)
      .Word(kSizeStep, kNoWidth)
      .Word(kMatrixSymbology, symbology)
      .Mils(kModuleWidth, 20);
}

StoredFont Sgtin96Font(int32_t dots_per_inch) {
  constexpr uint32_t kNonGraphic = 0x2;
  constexpr uint32_t kEpcGen2 = 0x20000;
  constexpr uint16_t kDecimal = 2;
  constexpr uint16_t kEpcMemory = 0x100;
  constexpr uint32_t kSgtin96 = 0x201;
  return StoredFont(kTag, dots_per_inch)
      .Dword(kFlags, kNonGraphic)
      .Dword(kTagType, kEpcGen2)
      .Word(kDataMode, kDecimal)
      .Word(kSegment, kEpcMemory)
      .Dword(kScheme, kSgtin96)
      .Text(kDataFormat, "8:30;3;3:P;44:P1;44:P2;38");
}

std::map<std::u16string, StoredFont> SampleFonts(int32_t dpi) {
  constexpr uint16_t kStartB = 232;
  constexpr uint32_t kAutomaticCodeSets = 1;
  constexpr uint16_t kAutomaticMask = 9;
  return {
      {u"Code 128", LinearFont(kCode128, 10, dpi)
                        .Word(kStartCode, kStartB)
                        .Dword(kCode128Mode, kAutomaticCodeSets)},
      {u"Code 39", LinearFont(kCode39, 10, dpi).Word(kRatio, 3)},
      {u"EAN-13", LinearFont(kEan13, 13, dpi)},
      {u"QR Code", MatrixFont(kQrCode, dpi)
                       .Word(kQrModel, 2)
                       .Word(kQrErrorCorrection, 'M')
                       .Word(kQrMask, kAutomaticMask)},
      {u"Data Matrix", MatrixFont(kDataMatrix, dpi).Word(kDataMatrixEcc, 200)},
      {u"EPC SGTIN-96", Sgtin96Font(dpi)},
  };
}

std::u16string FontKey(std::u16string_view queue_name, const std::u16string& font_name) {
  return PrinterDataKey(queue_name) + u"\\Data Fonts\\" + font_name;
}

// The values of each font, for one resolution. Every job of a player adds its queue anew, so they
// are made once for each resolution.
struct FontValues {
  RegistryValue name;
  RegistryValue data;
};

const std::map<std::u16string, FontValues>& SampleFontValues(int32_t dpi) {
  static std::mutex mutex;
  static std::map<int32_t, std::map<std::u16string, FontValues>> by_resolution;
  const std::lock_guard lock(mutex);
  auto [place, added] = by_resolution.try_emplace(dpi);
  if (added) {
    for (const auto& [name, font] : SampleFonts(dpi)) {
      place->second.emplace(
          name, FontValues{RegistryValue::String(name), RegistryValue::Binary(font.Bytes())});
    }
  }
  return place->second;
}

}  // namespace

void InstallSampleDataFonts(std::u16string_view queue_name, int32_t dots_per_inch) {
  for (const auto& [name, values] : SampleFontValues(dots_per_inch)) {
    const std::u16string key = FontKey(queue_name, name);
    SetRegistryValue(key, u"Name", values.name);
    SetRegistryValue(key, u"Data", values.data);
  }
}

void RemoveSampleDataFonts(std::u16string_view queue_name) {
  for (const auto& [name, font] : SampleFonts(/*dpi=*/0))
    RemoveRegistryKey(FontKey(queue_name, name));
}

}  // namespace standin
