#pragma once

#include <optional>

#include "platform/Spooler.h"
#include "settings/job/devmode/PrivateDevmode.h"
#include "settings/printer/DevmodeCopy.h"

namespace kestrun {

// Whether `devmode` (which may be null) has a version and size that this system knows.
bool IsDevmodeVersionSupported(const DEVMODEW* devmode);

// A job's DEVMODE, owned or borrowed, with the public fields that the driver uses and its private
// block. Without a DEVMODE the getters answer defaults and the setters do nothing.
class DevmodeHolder {
 public:
  DevmodeHolder() = default;
  // Borrows `devmode`, which must be as long as it says and no shorter than a DEVMODEW.
  explicit DevmodeHolder(DEVMODEW* devmode);
  DevmodeHolder(const DevmodeHolder&) = delete;
  DevmodeHolder& operator=(const DevmodeHolder&) = delete;

  void CopyFrom(const DEVMODEW& devmode) { CopyFrom(GetDevmodeBytes(devmode)); }
  // Holds none afterwards when `bytes` are fewer than the DEVMODE in them claims.
  void CopyFrom(ByteView bytes);
  void Release();

  DEVMODEW* GetDevmode() { return devmode_; }
  const DEVMODEW* GetDevmode() const { return devmode_; }
  // Null without a private block. Good until the next CopyFrom or Release.
  PrivateDevmode* GetPrivateDevmode() { return private_ ? &*private_ : nullptr; }
  const PrivateDevmode* GetPrivateDevmode() const { return private_ ? &*private_ : nullptr; }

  int16_t GetPaperSize() const;
  int16_t GetCopies() const;
  // 0 portrait, 1 landscape, 2 and 3 the same turned by 180 degrees. An application's nonsense in
  // dmOrientation gives other numbers.
  int32_t GetOrientation() const;
  int16_t GetColor() const;
  // Vertical dots per inch in the high half, horizontal in the low half.
  uint32_t GetResolution() const;

  void SetPaperSize(uint16_t paper_code);
  void SetPaperWidth(uint16_t tenths_of_mm);
  void SetPaperLength(uint16_t tenths_of_mm);
  void SetCopies(uint16_t copies);
  void SetOrientation(int32_t orientation);
  void SetColor(uint16_t color);
  void SetResolution(uint32_t resolution);

 private:
  void Hold(DEVMODEW* devmode);
  bool HasField(DWORD field) const;
  void SetField(DWORD field, size_t offset, uint16_t value);

  DevmodeCopy copy_;
  DEVMODEW* devmode_ = nullptr;
  std::optional<PrivateDevmode> private_;
};

}  // namespace kestrun
