#include "settings/job/devmode/PrivateDevmode.h"

#include "model/PrinterModel.h"
#include "settings/printer/DevmodeCopy.h"

namespace kestrun {
namespace {

constexpr size_t kCommandCount = 4;
constexpr size_t kCommandSize = 256;

struct Block {
  char commands[kCommandCount][kCommandSize];
  uint32_t unused1;
  Flags<PrivateFlag> flags;
  uint32_t minimum_shape_size;
  ColorAdjustment color_adjustment;
  uint8_t language_settings[PrivateDevmode::kLanguageSettingsSize];
  uint8_t unused2[8];  // Some blocks have their trailer here.
};
static_assert(sizeof(Block) == PrivateDevmode::kSize);
static_assert(offsetof(Block, flags) == 1028 && offsetof(Block, color_adjustment) == 1036);
static_assert(offsetof(Block, language_settings) == PrivateDevmode::kLanguageSettingsOffset);

constexpr std::string_view kTrailerSignature = "qvq";

Flags<PrivateFlag> ReadFlags(ByteView block) {
  return ByteReader(block).PaddedAt<Flags<PrivateFlag>>(offsetof(Block, flags));
}

// The room for a command's text, without the last byte, which is its NUL's.
std::string_view CommandText(ByteView block, size_t index) {
  return ByteReader(block.subspan(index * kCommandSize, kCommandSize - 1)).BoundedTextAt(0);
}

}  // namespace

void PrivateDevmode::Validate(const PrinterModel& model) {
  for (size_t index = 0; index < kCommandCount; ++index) {
    block_[index * kCommandSize + CommandText(block_, index).size()] = 0;
  }

  if (!model.SupportsMirror()) SetFlag(PrivateFlag::Mirror, false);
  if (!model.SupportsInverse()) SetFlag(PrivateFlag::Inverse, false);
  if (!model.SupportsCancelBatch()) SetFlag(PrivateFlag::CancelBatch, false);

  ColorAdjustment adjustment = GetColorAdjustment();
  adjustment.Validate(model);
  StoreBytes(block_, offsetof(Block, color_adjustment), BytesOf(adjustment));
}

bool PrivateDevmode::HasFlag(PrivateFlag flag) const { return ReadFlags(block_).Has(flag); }

void PrivateDevmode::SetFlag(PrivateFlag flag, bool on) {
  StoreBytes(block_, offsetof(Block, flags), BytesOf(ReadFlags(block_).Set(flag, on)));
}

uint32_t PrivateDevmode::GetMinimumShapeSize() const {
  return ByteReader(block_).PaddedAt<uint32_t>(offsetof(Block, minimum_shape_size));
}

ColorAdjustment PrivateDevmode::GetColorAdjustment() const {
  return ByteReader(block_).PaddedAt<ColorAdjustment>(offsetof(Block, color_adjustment));
}

bool PrivateDevmode::IsColorOutput(const PrinterModel& model) const {
  return model.IsDyeSublimation() || GetColorAdjustment().GetMethod() == DitherMethod::ColorOutput;
}

bool PrivateDevmode::IsColorWithoutFlag16(const PrinterModel& model) const {
  return IsColorOutput(model) && !GetColorAdjustment().options.Has(ColorOption::Flag16);
}

bool PrivateDevmode::IsColorWithFlag8(const PrinterModel& model) const {
  return IsColorOutput(model) && GetColorAdjustment().options.Has(ColorOption::Flag8);
}

void PrivateDevmode::WriteCommandString(CommandTextWriter& writer, CommandString which) const {
  writer.WritePrinterCommandText(CommandText(block_, static_cast<size_t>(which)));
}

size_t PrivateDevmodeTrailer::GetBlockLength() const {
  // A size too small for the command strings counts only what follows them.
  constexpr size_t kCommandsSize = sizeof(Block::commands);
  return size < kCommandsSize ? size + kCommandsSize : size;
}

std::optional<PrivateDevmodeTrailer> FindPrivateDevmodeTrailer(const DEVMODEW* devmode) {
  if (!devmode || devmode->dmSpecVersion == 0 || devmode->dmDriverVersion == 0 ||
      devmode->dmSize == 0 || devmode->dmDriverExtra <= sizeof(PrivateDevmodeTrailer)) {
    return std::nullopt;
  }
  const ByteReader end(GetDevmodeBytes(*devmode).last(sizeof(PrivateDevmodeTrailer)));
  const auto trailer = end.PaddedAt<PrivateDevmodeTrailer>(0);
  if (TextOf(trailer.signature) != kTrailerSignature) return std::nullopt;
  if (trailer.GetBlockLength() > devmode->dmDriverExtra) return std::nullopt;
  return trailer;
}

std::optional<PrivateDevmode> GetPrivateDevmode(DEVMODEW* devmode) {
  const auto trailer = FindPrivateDevmodeTrailer(devmode);
  if (!trailer || trailer->GetBlockLength() < PrivateDevmode::kSize) return std::nullopt;
  const ByteSpan block = GetDevmodeBytes(*devmode).last(trailer->GetBlockLength());
  return PrivateDevmode(block.first<PrivateDevmode::kSize>());
}

}  // namespace kestrun
