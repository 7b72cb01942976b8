#include "driver/core/base/stream/prtstream.h"

#include <algorithm>

#include "driver/core/base/prtdev.h"
#include "driver/core/base/stream/SpoolerInterface.h"
#include "foundation/math/Micrometres.h"
#include "foundation/text/HexDigits.h"
#include "settings/printer/FunctionCharacters.h"

namespace kestrun {
namespace {

constexpr size_t kLargestPiece = 32000;

// Empty for a byte that stands for itself.
std::string_view GetXmlEntity(uint8_t byte) {
  switch (byte) {
    case 0: return "&#0;";
    case '"': return "&quot;";
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    default: return {};
  }
}

}  // namespace

prtstream::~prtstream() { Flush(); }

bool prtstream::Write(ByteView data) {
  if (data.empty()) return false;
  if (held_) {
    while (buffer_.size() + data.size() > capacity_) capacity_ *= 2;
  } else if (buffer_.size() + data.size() > capacity_) {
    Flush();
  }
  if (data.size() > capacity_) {
    SendBuffer(data);
  } else {
    buffer_.reserve(capacity_);
    AppendBytes(buffer_, data);
  }
  return true;
}

void prtstream::WriteWordBigEndian(uint16_t value) {
  WriteByte(static_cast<uint8_t>(value >> 8));
  WriteByte(static_cast<uint8_t>(value));
}

void prtstream::WriteDwordBigEndian(uint32_t value) {
  WriteWordBigEndian(static_cast<uint16_t>(value >> 16));
  WriteWordBigEndian(static_cast<uint16_t>(value));
}

void prtstream::WriteHexByte(uint8_t value) {
  const char pair[] = {kHexDigits[value >> 4], kHexDigits[value & 0xF]};
  Write(BytesOf(pair));
}

void prtstream::WriteHex(ByteView data) {
  for (const uint8_t byte : data) WriteHexByte(byte);
}

void prtstream::WriteHexReversed(ByteView data) {
  for (auto byte = data.rbegin(); byte != data.rend(); ++byte) WriteHexByte(*byte);
}

prtstream& prtstream::WriteText(std::string_view text) {
  Write(AsBytes(text));
  return *this;
}

prtstream& prtstream::WriteNumber(int32_t number) { return WriteText(std::to_string(number)); }

void prtstream::WriteCodePageText(std::string_view utf8, Flags<WideTextOption> options) {
  WideString text = Utf8ToWide(utf8);
  if (options.Has(WideTextOption::BigEndian)) SwapWideBytes(text);
  if (options.Has(WideTextOption::Terminated)) text.push_back(0);
  for (const WCHAR& unit : text) {
    if (options.Has(WideTextOption::Hex)) {
      WriteHex(BytesOf(unit));
    } else {
      Write(BytesOf(unit));
    }
  }
}

void prtstream::WriteLineEnd() { WriteText("\r\n"); }

prtstream& prtstream::EndLine() {
  WriteLineEnd();
  return *this;
}

void prtstream::WritePrinterCommandText(std::string_view text) {
  if (text.empty() || !GetModel()) return;
  // The device remembers the setting, which spares every label a look at the registry.
  prtdev* const device = GetDevice();
  const char function_character =
      device ? device->GetDriverSettings().GetFunctionCharacter()
             : DriverSettings(GetModel()->GetPrinterRegistry()).GetFunctionCharacter();
  const std::string expanded = ExpandFunctionCharacters(
      text, function_character, 0, device ? &device->GetIncludedFileBudget() : nullptr);
  if (Write(AsBytes(expanded))) EndLine();
}

void prtstream::SetXmlMode(bool on) {
  xml_mode_ = on;
  WriteText(on ? "<xpml>" : "</xpml>");
}

void prtstream::WriteXmlEscaped(ByteView data) {
  if (!xml_mode_) {
    Write(data);
    return;
  }
  for (const uint8_t byte : data) {
    if (!Write(AsBytes(GetXmlEntity(byte)))) WriteByte(byte);
  }
}

void prtstream::Flush() {
  if (held_) return;
  SendBuffer(buffer_);
  buffer_.clear();
}

void prtstream::SendBuffer(ByteView data) {
  while (!data.empty()) {
    const size_t size = std::min({data.size(), capacity_, kLargestPiece});
    Output(data.first(size));
    data = data.subspan(size);
  }
}

void prtstream::Output(ByteView data) {
  if (owner_) owner_->Write(data);
}

void prtstream::BeginCapture() {
  Flush();
  held_ = true;
}

void prtstream::EndCapture() {
  buffer_.clear();
  held_ = false;
}

PrinterModel* prtstream::GetModel() const { return owner_ ? owner_->GetModel() : nullptr; }
prtdev* prtstream::GetDevice() const { return owner_ ? owner_->GetDevice() : nullptr; }
int32_t prtstream::GetResolutionX() const { return owner_ ? owner_->GetResolutionX() : 0; }
int32_t prtstream::GetResolutionY() const { return owner_ ? owner_->GetResolutionY() : 0; }
int32_t prtstream::GetPageWidth() const { return owner_ ? owner_->GetPageWidth() : 0; }
int32_t prtstream::GetPageHeight() const { return owner_ ? owner_->GetPageHeight() : 0; }

int32_t prtstream::GetPageHeightTenthsMm() const {
  return MulDivInt(GetPageHeight(), kMicrometresPerInch, GetResolutionY()) / kMicrometresPerTenthMm;
}

std::string prtstream::GetCopiesText(std::string_view text) const {
  return owner_ ? owner_->GetCopiesText(text) : std::string(text);
}

std::string prtstream::GetBatchCountText(std::string_view text) const {
  return owner_ ? owner_->GetBatchCountText(text) : std::string(text);
}

void prtstream::WriteFields(WritePass pass) {
  if (owner_) owner_->WriteFields(pass);
}

int32_t prtstream::GetLabelLength() const {
  if (!override_.on) return GetPageHeight();
  const PrinterModel* model = GetModel();
  return model ? model->FromMapResolution(override_.length, GetResolutionY()) : override_.length;
}

int32_t prtstream::AdjustRow(int32_t row) const {
  return override_.on ? std::max(0, SaturateToInt(int64_t{row} + override_.row_offset)) : row;
}

}  // namespace kestrun
