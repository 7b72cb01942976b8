#pragma once

#include <cstdint>
#include <optional>

#include "driver/core/base/drawing/FontQueries.h"
#include "gdi/text/TextCall.h"

namespace kestrun {

class CodePage;
class DriverLayer_Win32;
class FontMetrics;
class TextClipper;
class TextOutString;
class prtdev;
struct InclusiveRect;
struct TextOutRecord;

// The font that the printer sets a string in. Where there are both, the downloaded one is used.
struct PrinterFont {
  FontMetrics* metrics = nullptr;
  // The device font that GDI laid the string out in, whose width has its own ratio in it. An alias
  // target that takes its place prints from that width.
  const FontMetrics* laid_out = nullptr;
  std::optional<DownloadedFontChoice> downloaded;
};

// One string on its way into a text field, or into the output of a data font.
class PrinterText {
 public:
  PrinterText(DriverLayer_Win32& pdev, const TextCall& call, TextOutString& string,
              const PrinterFont& font);

  // False when nothing of it is visible, or when its data font has been deleted.
  bool Print();

 private:
  struct Encoding {
    OString name;
    const CodePage* code_page = nullptr;
  };

  int32_t ToPixels(int32_t font_units) const;
  bool AddDataFontOutput();
  InclusiveRect GetClipBounds() const;
  void AddTextField(WideView text, const TextClipper& clipper);

  Encoding ChooseEncoding(WideView text) const;
  void EncodeText(TextOutRecord& record, WideView text) const;
  void DescribePlace(TextOutRecord& record, const TextClipper& clipper) const;
  void DescribeColor(TextOutRecord& record) const;
  void DescribeFont(TextOutRecord& record) const;

  DriverLayer_Win32& pdev_;
  prtdev& device_;
  const TextCall& call_;
  TextOutString& string_;
  const PrinterFont& font_;
  const IfiMetricsRef face_;

  OPoint origin_;  // the top left of the first cell, as the text sees it
  int32_t escapement_;
  int32_t quadrant_;
  bool turned_by_pdev_ = false;  // GDI takes the text for unrotated
};

}  // namespace kestrun
