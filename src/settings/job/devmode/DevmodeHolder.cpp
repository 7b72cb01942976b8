#include "settings/job/devmode/DevmodeHolder.h"

#include "foundation/system/SystemInfo.h"

namespace kestrun {
namespace {

struct KnownVersion {
  WORD version;
  WORD size;
};

constexpr KnownVersion kKnownVersions[] = {{0x320, 188}, {0x400, 212}, {0x401, 220}};
constexpr WORD kLastKnownVersion = 0x401;
// Windows 6.1, the last system of which we know every DEVMODE version.
constexpr uint32_t kLastKnownWindows = 0x60001;

constexpr int32_t kHalfTurn = 2;

}  // namespace

bool IsDevmodeVersionSupported(const DEVMODEW* devmode) {
  if (!devmode) return false;
  if (devmode->dmSpecVersion > kLastKnownVersion) {
    const OSVersionInfo windows = OSVersionInfo::Get();
    return (windows.major << 16 | windows.minor) > kLastKnownWindows;
  }
  return std::ranges::any_of(kKnownVersions, [devmode](const KnownVersion& known) {
    return devmode->dmSpecVersion == known.version && devmode->dmSize == known.size;
  });
}

DevmodeHolder::DevmodeHolder(DEVMODEW* devmode) { Hold(devmode); }

void DevmodeHolder::CopyFrom(ByteView bytes) {
  copy_ = DevmodeCopy(bytes);
  Hold(copy_.Get());
}

void DevmodeHolder::Release() {
  copy_ = {};
  Hold(nullptr);
}

void DevmodeHolder::Hold(DEVMODEW* devmode) {
  devmode_ = devmode;
  private_ = kestrun::GetPrivateDevmode(devmode);
}

bool DevmodeHolder::HasField(DWORD field) const {
  return devmode_ && (devmode_->dmFields & field) != 0;
}

int16_t DevmodeHolder::GetPaperSize() const {
  return HasField(DM_PAPERSIZE) ? devmode_->dmPaperSize : int16_t{DMPAPER_USER};
}

int16_t DevmodeHolder::GetCopies() const {
  return HasField(DM_COPIES) ? devmode_->dmCopies : int16_t{1};
}

int32_t DevmodeHolder::GetOrientation() const {
  const int32_t base = HasField(DM_ORIENTATION) ? devmode_->dmOrientation - DMORIENT_PORTRAIT : 0;
  const bool reversed = private_ && private_->HasFlag(PrivateFlag::ReverseOrientation);
  return reversed ? base + kHalfTurn : base;
}

int16_t DevmodeHolder::GetColor() const {
  return devmode_ ? devmode_->dmColor : int16_t{DMCOLOR_MONOCHROME};
}

uint32_t DevmodeHolder::GetResolution() const {
  if (!devmode_) return 0;
  const uint32_t vertical = static_cast<uint16_t>(devmode_->dmYResolution);
  return vertical << 16 | static_cast<uint16_t>(devmode_->dmPrintQuality);
}

void DevmodeHolder::SetField(DWORD field, size_t offset, uint16_t value) {
  if (!devmode_) return;
  StoreBytes(WritableBytesOf(*devmode_), offset, BytesOf(value));
  devmode_->dmFields |= field;
}

void DevmodeHolder::SetPaperSize(uint16_t paper_code) {
  SetField(DM_PAPERSIZE, offsetof(DEVMODEW, dmPaperSize), paper_code);
}

void DevmodeHolder::SetPaperWidth(uint16_t tenths_of_mm) {
  SetField(DM_PAPERWIDTH, offsetof(DEVMODEW, dmPaperWidth), tenths_of_mm);
}

void DevmodeHolder::SetPaperLength(uint16_t tenths_of_mm) {
  SetField(DM_PAPERLENGTH, offsetof(DEVMODEW, dmPaperLength), tenths_of_mm);
}

void DevmodeHolder::SetCopies(uint16_t copies) {
  SetField(DM_COPIES, offsetof(DEVMODEW, dmCopies), copies);
}

void DevmodeHolder::SetOrientation(int32_t orientation) {
  if (private_) private_->SetFlag(PrivateFlag::ReverseOrientation, orientation >= kHalfTurn);
  SetField(DM_ORIENTATION, offsetof(DEVMODEW, dmOrientation),
           static_cast<uint16_t>(DMORIENT_PORTRAIT + orientation % kHalfTurn));
}

void DevmodeHolder::SetColor(uint16_t color) {
  SetField(DM_COLOR, offsetof(DEVMODEW, dmColor), color);
}

// Unlike the other setters, this one leaves dmFields alone.
void DevmodeHolder::SetResolution(uint32_t resolution) {
  if (!devmode_) return;
  devmode_->dmPrintQuality = static_cast<int16_t>(resolution);
  devmode_->dmYResolution = static_cast<int16_t>(resolution >> 16);
}

}  // namespace kestrun
