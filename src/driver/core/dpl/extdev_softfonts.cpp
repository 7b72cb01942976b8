// The commands that put an application's fonts into the printer's memory, and take them out.
#include "driver/core/base/escapes/SoftFontGlyph.h"
#include "driver/core/dpl/extdev.h"
#include "driver/core/dpl/softfonts/SoftFontFormat.h"
#include "fonts/installed/DownloadedFontInfo.h"
#include "foundation/text/TextFunctions.h"

namespace kestrun {
namespace {

void WriteDefaultModule(extstream& writer, char module) {
  writer.WriteStx("X").WriteChar(module).EndLine();
}

// The printer takes as many bytes as the command announces, whatever they are.
void WriteBlock(extstream& writer, std::string_view command, ByteView block) {
  writer.WriteEsc(command).WriteNumber(static_cast<int32_t>(block.size())).WriteText("W");
  writer.Write(block);
}

void WriteFontDescriptor(const FontDescriptor& descriptor, extstream& writer) {
  WriteBlock(writer, ")s", BytesOf(descriptor));
}

// The font's own bytes follow as raw data.
void BeginScalableFont(extstream& writer, const DownloadedFontInfo& font) {
  writer.WriteCitizenG0();
  writer.WriteSohD();
  writer.WriteKp(font.GetModule());
  writer.WriteStx("i").WriteChar(font.GetModule()).WriteChar('T');
  writer.WriteString(font.GetScalableName()).WriteString(font.GetFaceName()).EndLine();
  writer.WriteHexReversed(BytesOf(font.data_size));
}

// A bitmap font goes to whichever module is the printer's default.
void BeginBitmapFont(extstream& writer, const DownloadedFontInfo& font) {
  writer.WriteCitizenG0();
  if (!writer.GetDplModel().IsArgoxPPLA() && font.GetModule() != kDefaultModule)
    WriteDefaultModule(writer, font.GetModule());
  writer.WriteSohD();
  const std::string_view id = font.rotated != 0 ? font.GetRotatedId() : font.GetUprightId();
  writer.WriteEsc("*c").WriteString(id).WriteChar('D');
  WriteFontDescriptor(BuildFontDescriptor(font), writer);
}

void DeleteSoftFont(extstream& writer, const DownloadedFontInfo& font) {
  const extmodel& model = writer.GetDplModel();
  const char module = font.GetModule();
  if (IsAsciiDigit(font.font_id[0])) {
    writer.WriteDeleteFile(font.GetUprightId(), StoredFileKind::BitmapFont, module);
    if (!model.IsSNBCBPLA())
      writer.WriteDeleteFile(font.GetRotatedId(), StoredFileKind::BitmapFont, module);
  } else {
    writer.WriteDeleteFile(font.GetScalableName(), StoredFileKind::ScalableFont, module);
  }
  if (model.Has(DplFeature::PackModule)) writer.WritePackModule(module);
}

void EndDownload(extstream& writer, const DownloadedFontInfo& font) {
  constexpr char kCitizenModule = 'D';
  if (writer.GetDplModel().IsArgoxPPLA()) {
    WriteDefaultModule(writer, font.GetModule());
  } else if (writer.GetDplModel().IsCitizen()) {
    WriteDefaultModule(writer, kCitizenModule);
  }
}

}  // namespace

void extdev::DownloadSoftFontHeader(const DownloadedFontInfo& font) {
  switch (font.request) {
    case SoftFontRequest::DownloadScalable: return BeginScalableFont(GetWriter(), font);
    case SoftFontRequest::DownloadBitmap: return BeginBitmapFont(GetWriter(), font);
    case SoftFontRequest::Delete: return DeleteSoftFont(GetWriter(), font);
    case SoftFontRequest::EndDownload: return EndDownload(GetWriter(), font);
  }
}

void extdev::DownloadSoftFontGlyph(const SoftFontGlyph& glyph) {
  const Bytes character = BuildCharacter(glyph);
  GetWriter().WriteEsc("*c").WriteNumber(glyph.head.code).WriteText("E");
  WriteBlock(GetWriter(), "(s", character);
}

}  // namespace kestrun
