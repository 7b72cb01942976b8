/*
 * Writes one tag operation, spread over the passes of a label. Prepare has to come first, because
 * it reads the retry count for the commands and tells the stream how many bytes of EPC or user
 * data the field needs. The Rfid pass then sends AFI, DSFID and EAS as commands, and the Records
 * pass sends other data as a record. GetSurveillanceCommand separates the two, so that a field's
 * data goes out one way only.
 */
#include "driver/core/dpl/records/field_RFID.h"

#include <algorithm>
#include <utility>

#include "driver/core/dpl/model/extmodel.h"
#include "driver/core/dpl/stream/extstream.h"
#include "foundation/text/TextFunctions.h"
#include "settings/job/rfid/RFIDSecuritySettings.h"
#include "settings/printer/PrinterRegistry.h"

namespace kestrun {
namespace {

constexpr uint32_t kMostRetries = 9;  // the commands have one digit for them
constexpr uint32_t kEasWithoutLock = 1;

// These are the bank numbers of the EPC Gen2 standard; each segment other than TID and User goes
// to the EPC bank, 1.
int32_t GetGen2MemoryBank(RFIDSegment segment) {
  switch (segment) {
    case RFIDSegment::TID: return 2;
    case RFIDSegment::User: return 3;
    default: return 1;
  }
}

}  // namespace

field_RFID::field_RFID(RfidRecordHolder holder, FieldList& list)
    : prtfield_RFID(std::move(holder), list) {
  data_.InitFromRfid(*this);
}

void field_RFID::Write(WritePass pass) {
  extstream& stream = AsDpl(GetStream());
  switch (pass) {
    case WritePass::Prepare: return Prepare(stream);
    case WritePass::Rfid: return WriteSurveillanceCommands(stream);
    case WritePass::Records: return WriteRecord(stream);
    default: return data_.WriteData(stream, pass);
  }
}

std::string_view field_RFID::GetSurveillanceCommand() const {
  switch (GetHead().data_kind) {
    case RFIDSegment::AFI: return "KtA";
    case RFIDSegment::DSFID: return "KtD";
    default: return {};
  }
}

// Text goes to the printer as it is, unless a byte of it could be taken for a control code.
bool field_RFID::UsesPlainForm() const {
  if (GetHead().data_mode != RFIDDataMode::Ascii) return false;
  // The text is a row of hex pairs: "4142" qualifies, while "410D" does not, because 0D lies below
  // the space. Empty text counts as plain.
  for (std::string_view hex = data_.GetText(); !hex.empty(); hex.remove_prefix(2)) {
    if (!IsHexPair(hex) || HexPairToByte(hex) < ' ') return false;
  }
  return true;
}

int32_t field_RFID::GetAddress() const {
  // The address digits carry the data size for this tag type, the memory bank for a Gen2 tag and 0
  // for others.
  if (GetHead().tag_type == RFIDTagType::ISO15693Generic) return GetDataSize();
  return IsEpcGen2Tag() ? GetGen2MemoryBank(GetHead().data_kind) : 0;
}

void field_RFID::Prepare(extstream& stream) {
  const extmodel& model = stream.GetDplModel();
  // The printer's own setting takes precedence; the model's number is the default.
  const uint32_t retries = model.GetPrinterRegistry().GetDword(
      "Settings:RFID/Retries Per Label",
      static_cast<uint32_t>(model.GetNumber(DplNumber::DefaultLabelRetries)));
  // A setting of 12 is cut to 9, which keeps the single digit in WriteCommandHead sufficient.
  retries_ = static_cast<int32_t>(std::min(retries, kMostRetries));

  data_.WriteData(stream, WritePass::Prepare);
  // Two hex digits make a byte, so 24 digits need 12 bytes.
  const size_t bytes = data_.GetDataLength(stream) / 2;
  if (GetHead().data_kind == RFIDSegment::EPC) stream.RequireEpcBytes(bytes);
  if (GetHead().data_kind == RFIDSegment::User) stream.RequireUserDataBytes(bytes);
}

// The record has the shape of a bar code's: the operation stands for the rotation, the lock for the
// height, and the address for the row.
void field_RFID::WriteRecord(extstream& stream) {
  // Data with a command of its own has gone out in the Rfid pass and must not be written again.
  if (!GetSurveillanceCommand().empty()) return;
  const bool plain = UsesPlainForm();
  // A Gen2 tag gets no lock through the record, even when the flag is set.
  const bool lock = HasRecordFlag18() && !IsEpcGen2Tag();
  stream.WriteChar(stream.VerifiesWrittenData() ? '3' : '2').WriteString(plain ? "W1X" : "W1x");
  stream.WriteString("00").WriteString(lock ? "100" : "000");
  stream.WriteFixedNumber(GetAddress(), 4).WriteString("0000");
  // Only the plain form states its length, counted in bytes: "4142" gives 0002.
  if (plain) stream.WriteFixedNumber(static_cast<int32_t>(data_.GetText().size() / 2), 4);
  data_.WriteData(stream, plain ? WritePass::RfidData : WritePass::Records);
  stream.EndLine();
}

void field_RFID::WriteSurveillanceCommands(extstream& stream) {
  if (const std::string_view command = GetSurveillanceCommand(); !command.empty()) {
    WriteCommandHead(stream, command, HasRecordFlag18());
    data_.WriteData(stream, WritePass::Records);
    stream.EndLine();
  }
  // EAS does not depend on this field's own data kind, so a field that writes a record can send it
  // too. The test for the last field keeps the others on the page from repeating it.
  if (!IsIso15693Tag() || !IsLastOnPage()) return;
  const uint32_t eas = GetRfidSettings().GetIso15693Eas();
  if (eas == 0) return;
  const OString manufacturer =
      GetModel().GetPrinterRegistry().GetString("Settings:RFID/EAS Manufacturer Code", "04");
  WriteCommandHead(stream, "KtE", eas != kEasWithoutLock);
  stream.WriteString(manufacturer.Narrow()).EndLine();
}

void field_RFID::WriteCommandHead(extstream& stream, std::string_view command, bool lock) const {
  stream.WriteStx(command).WriteFixedNumber(retries_, 1).WriteChar(lock ? '1' : '0');
}

}  // namespace kestrun
