#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "standin/gdi/DeviceContext.h"
#include "standin/gdi/engine/Clip.h"
#include "standin/gdi/engine/GlyphString.h"
#include "standin/gdi/engine/Painter.h"
#include "standin/gdi/engine/Path.h"
#include "standin/gdi/printing/PhysicalDevice.h"
#include "standin/spooler/SpoolerControls.h"

namespace standin {

// A bitmap of a program's. One of 16 or more bits a pixel has an empty palette.
struct Image {
  Bitmap pixels;
  Palette palette{};
};

// How lines are drawn. Width 1 is a cosmetic pen, a greater width a geometric one.
struct Pen {
  LONG width = 1;
  ULONG join = JOIN_MITER;
  ULONG cap = ENDCAP_BUTT;
  // Lengths of dashes and gaps in turn: style units for a cosmetic pen, otherwise as the width.
  std::vector<LONG> style{};
  // Pixels to one unit of a geometric pen's width.
  float scale = 1;
};

struct TextOptions {
  std::optional<RECTL> opaque{};  // Filled with the background colour first.
  std::optional<RECTL> clip{};
  bool glyph_indices = false;
  std::span<const INT> advances{};
};

// GDI's side of a printer device context: turns what a program does into the calls that GDI makes
// to the driver, in GDI's order. Positions are device dots. Each operation answers whether it
// succeeded; a drawing of which nothing is visible succeeds without reaching the driver.
// Contexts of one driver may work on several threads at once.
class PrinterDC final : public DeviceContext {
 public:
  // Null when the queue cannot be opened or the driver refuses. Without a DEVMODE, the queue's own
  // holds. The driver must outlive the context.
  static std::unique_ptr<PrinterDC> Create(const DriverModule& driver,
                                           const DEVMODEW* devmode = nullptr,
                                           std::u16string_view queue = kDefaultQueueName);
  // Aborts a document that is still open.
  ~PrinterDC() override;

  // The PDEV, its capabilities, surface and fonts. Reset replaces it.
  PhysicalDevice& device() { return *device_; }

  bool StartDoc(std::u16string name = u"Document");
  bool StartPage();
  bool EndPage();
  // Ends an open page first.
  bool EndDoc();
  bool AbortDoc();
  // Not during a page. After a failure the old PDEV stays in use.
  bool Reset(const DEVMODEW* devmode);
  // The driver gets a copy of exactly the input's size, and null for an empty buffer.
  int32_t Escape(ULONG code, std::span<const uint8_t> input = {}, std::span<uint8_t> output = {});

  // Sets the colour of pen, brush and text alike; it is black at first.
  void SetColor(COLORREF color);
  void SetBrushColor(COLORREF color);
  void SetBackgroundColor(COLORREF color) { background_color_ = color; }
  // An R2_ code, for lines and filled paths.
  void SetMix(int mix) { mix_ = mix; }
  // The rectangles must not overlap.
  void SetClip(std::vector<RECTL> region);
  void RemoveClip();

  bool PatBlt(const RECTL& area, uint8_t operation = rop::kPatternCopy);
  bool BitBlt(const RECTL& area, const Image& image, POINTL from, uint8_t operation);
  // The whole image. An area whose edges are swapped mirrors it.
  bool DrawImage(const RECTL& area, const Image& image, ULONG stretch_mode = BLACKONWHITE);

  bool DrawLine(POINTL from, POINTL to, const Pen& pen = {});
  bool StrokePath(Path path, const Pen& pen = {});
  bool FillPath(Path path, FLONG fill_mode = FP_ALTERNATEMODE);
  bool StrokeAndFillPath(Path path, const Pen& pen = {}, FLONG fill_mode = FP_ALTERNATEMODE);

  // In the selected font, with the baseline beginning at `start`.
  bool TextOut(POINTL start, std::u16string_view text, const TextOptions& options = {});
  bool DrawCellText(POINTL corner, UINT options, const RECT* rect, std::u16string_view text,
                    std::span<const INT> advances) override;

 private:
  struct ClosePrinterHandle {
    void operator()(HANDLE printer) const { ClosePrinter(printer); }
  };

  PrinterDC(const DriverModule& driver, std::u16string_view queue)
      : driver_(driver.entries()), queue_(queue) {}

  std::shared_ptr<Font> Realize(const LOGFONTW& request) override;
  void UseDevice(std::unique_ptr<PhysicalDevice> device);
  bool FinishDoc(FLONG flags);
  void UpdateClip();
  // A clip object of the call's own; none when nothing of `drawn` is visible.
  std::optional<Clip> ClipFor(const RECTL& drawn) const;

  // The driver's entry point if it hooks the call, otherwise the engine's function.
  template <typename Function>
  Function Route(FLONG hook, Function driver, Function engine) const {
    return device_->Hooks(hook) ? driver : engine;
  }

  Brush SolidBrush(COLORREF color) const { return Brush(device_->palette().Nearest(color)); }
  Brush PenBrush(const Pen& pen) const;
  Brush& AreaBrush();
  MIX PackedMix() const { return mix_ << 8 | mix_; }
  bool TakesPen(const Pen& pen, FLONG hook) const;
  bool Blit(RECTL area, const Image* image, POINTL from, BRUSHOBJ* brush, uint8_t operation);
  bool Fill(Path& path, BRUSHOBJ& brush, MIX mix, FLONG fill_mode);
  bool DrawRule(const GlyphString& string, const Font::Rule& rule);

  const DriverModule::EntryPoints& driver_;
  std::u16string queue_;
  std::unique_ptr<void, ClosePrinterHandle> printer_;
  std::unique_ptr<PhysicalDevice> device_;
  bool in_document_ = false;
  bool in_page_ = false;

  COLORREF color_ = kBlack;
  COLORREF brush_color_ = kBlack;
  COLORREF background_color_ = kWhite;
  MIX mix_ = R2_COPYPEN;
  std::optional<Brush> area_brush_;
  std::optional<std::vector<RECTL>> region_;
  Clip clip_;
};

}  // namespace standin
