#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "foundation/containers/ByteReader.h"
#include "platform/Spooler.h"
#include "settings/job/color/ColorAdjustment.h"

namespace kestrun {

class PrinterModel;

// The private block's four printer commands, by where they are written.
enum class CommandString {
  JobStart,
  JobEnd,
  BeforeFields,  // in each label, after its format commands
  AfterLabel,
};

// Bits of the private block's flag word.
enum class PrivateFlag : uint32_t {
  ReverseOrientation = 0x01,
  Mirror = 0x02,
  Inverse = 0x04,
  ShapesAsFields = 0x10,       // solid rectangles and stroked paths become printer objects
  ActionAfterEachPage = 0x40,  // the post-print action follows the last label of each page
  CancelBatch = 0x80,
};

// What the private block needs of the job's output stream.
class CommandTextWriter {
 public:
  // Expands the text's function sequences and writes the bytes, if there are any, as one line.
  virtual void WritePrinterCommandText(std::string_view text) = 0;

 protected:
  ~CommandTextWriter() = default;
};

// The driver's own job options, at the end of a DEVMODE's driver extra. This is a view: it reads
// and writes the DEVMODE's bytes, which may lie at any address and must outlive it.
class PrivateDevmode {
 public:
  static constexpr size_t kSize = 1124;
  // The stretch of the block that belongs to the printer language.
  static constexpr size_t kLanguageSettingsOffset = 1060;
  static constexpr size_t kLanguageSettingsSize = 56;

  using Contents = std::array<uint8_t, kSize>;

  explicit PrivateDevmode(std::span<uint8_t, kSize> block) : block_(block) {}

  static constexpr size_t GetSize() { return kSize; }

  // Ends the command strings, and takes back what the model cannot do.
  void Validate(const PrinterModel& model);

  bool HasFlag(PrivateFlag flag) const;
  void SetFlag(PrivateFlag flag, bool on);
  // In micrometres. A drawing that is smaller both ways stays in the page bitmap.
  uint32_t GetMinimumShapeSize() const;
  ColorAdjustment GetColorAdjustment() const;

  bool IsColorOutput(const PrinterModel& model) const;
  bool IsColorWithoutFlag16(const PrinterModel& model) const;
  bool IsColorWithFlag8(const PrinterModel& model) const;

  void WriteCommandString(CommandTextWriter& writer, CommandString which) const;

  template <PlainData Settings>
  Settings GetLanguageSettings() const {
    static_assert(sizeof(Settings) == kLanguageSettingsSize);
    return ByteReader(block_).PaddedAt<Settings>(kLanguageSettingsOffset);
  }

  template <PlainData Settings>
  void SetLanguageSettings(const Settings& settings) {
    static_assert(sizeof(Settings) == kLanguageSettingsSize);
    StoreBytes(block_, kLanguageSettingsOffset, BytesOf(settings));
  }

  // The whole block, so that changes made during a job can be undone.
  Contents GetContents() const { return ByteReader(block_).PaddedAt<Contents>(0); }
  void SetContents(const Contents& contents) { StoreBytes(block_, 0, contents); }

 private:
  ByteSpan block_;
};

// The eight bytes that end a driver extra with a private block in it.
struct PrivateDevmodeTrailer {
  // The block's length, this trailer included.
  size_t GetBlockLength() const;

  char signature[3];
  uint8_t unused[3];
  uint16_t size;
};
static_assert(sizeof(PrivateDevmodeTrailer) == 8 && offsetof(PrivateDevmodeTrailer, size) == 6);

// Both answer nothing for a null DEVMODE, and for a block that is not wholly in the driver extra.
std::optional<PrivateDevmodeTrailer> FindPrivateDevmodeTrailer(const DEVMODEW* devmode);
// A block of fewer than PrivateDevmode::kSize bytes counts as none.
std::optional<PrivateDevmode> GetPrivateDevmode(DEVMODEW* devmode);

// Brings `value` into the range; true when that changed it. The minimum wins over the maximum only
// for a value below it.
template <typename T>
bool ClampToRange(T& value, std::type_identity_t<T> minimum, std::type_identity_t<T> maximum) {
  if (value >= minimum && value <= maximum) return false;
  value = value < minimum ? minimum : maximum;
  return true;
}

}  // namespace kestrun
