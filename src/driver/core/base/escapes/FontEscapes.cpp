// The escapes that ask about the printer's fonts and encodings, and that download fonts to it.
#include "driver/core/base/drawing/FontQueries.h"
#include "driver/core/base/escapes/EscapeHandlers.h"
#include "driver/core/base/escapes/EscapeRecords.h"
#include "driver/core/base/escapes/SoftFontGlyph.h"
#include "driver/core/base/prtdev.h"
#include "fonts/FaceName.h"
#include "fonts/installed/DownloadedFontInfo.h"

namespace kestrun::escapes {
namespace {

// Builds the GDI font that a PrinterFontRequest describes. The size comes in tenths of a point,
// hence 720 to the inch: a point_size of 120 at 300 dots per inch gives 120 * 300 / 720 = 50.
LOGFONTW ToLogFont(const PrinterFontRequest& request, int32_t dots_per_inch) {
  constexpr int32_t kTenthsOfPointPerInch = 720;
  const OString face_name(ByteReader(BytesOf(request.face_name)).BoundedTextAt(0));
  LOGFONTW font = MakeLogFont(CutFaceName(face_name), request.weight, request.italic != 0);
  // A negative lfHeight asks GDI for the height of the characters. A positive one would mean the
  // cell, with its internal leading.
  font.lfHeight = -MulDiv(request.point_size, dots_per_inch, kTenthsOfPointPerInch);
  font.lfEscapement = request.escapement;
  font.lfPitchAndFamily = request.pitch_and_family;
  // The dispatcher admits a record that ends just before character_set. The field therefore counts
  // only if the record's own size reaches into it.
  font.lfCharSet = request.size > offsetof(PrinterFontRequest, character_set)
                       ? request.character_set
                       : BYTE{DEFAULT_CHARSET};
  return font;
}

}  // namespace

int32_t QueryPrinterFont(const EscapeCall& call) {
  const auto request = call.Read<PrinterFontRequest>();
  // The size is the application's claim. Once it is known to lie within the input, ToLogFont can
  // use it to tell whether character_set was sent.
  if (request.size > call.input.size()) return EscapeCall::kRefused;
  return call.device.CanServeFontRequest(ToLogFont(request, call.device.GetResolutionY()));
}

int32_t QueryFontInfo(const EscapeCall& call) {
  // Without a font or a buffer, the answer is the size that a buffer needs.
  if (call.input.empty() || !call.HasOutput()) return sizeof(FontAnswer);
  auto font = ByteReader(call.input).At<LOGFONTW>(0);
  if (!font) return EscapeCall::kRefused;
  // The name comes from the caller and may fill its array without a terminator.
  font->lfFaceName[kMaxFaceNameLength] = 0;
  return call.Answer(BytesOf(call.device.QueryFontInfo(*font)));
}

int32_t QueryEncoding(const EscapeCall& call) {
  const auto name = ByteReader(call.input).TextAt(0);
  if (!name) return EscapeCall::kRefused;
  return call.Answer(call.device.GetCodePageMapper().WriteEncodingInfo(*name));
}

int32_t DownloadSoftFontHeader(const EscapeCall& call) {
  const auto font = call.Read<DownloadedFontInfo>();
  // The range relies on the order of SoftFontRequest: a value added between these two would reset
  // the page state as well. The reset comes before the header is sent.
  if (font.request >= SoftFontRequest::DownloadScalable && font.request <= SoftFontRequest::Delete)
    call.device.ResetPageState();
  call.device.DownloadSoftFontHeader(font);
  return EscapeCall::kDone;
}

int32_t DownloadSoftFontData(const EscapeCall& call) {
  const auto data = call.ReadCountedBytes();
  if (!data) return EscapeCall::kRefused;
  call.device.WriteRaw(*data);
  return EscapeCall::kDone;
}

// The glyph refers to the bytes of call.input, so it must not be kept beyond that input.
int32_t DownloadSoftFontGlyph(const EscapeCall& call) {
  const auto glyph = SoftFontGlyph::Parse(call.input);
  if (!glyph) return EscapeCall::kRefused;
  call.device.DownloadSoftFontGlyph(*glyph);
  return EscapeCall::kDone;
}

}  // namespace kestrun::escapes
