#pragma once

namespace kestrun {

class DownloadedFontManager;
class OptionalFontList;
class PrinterModel;

// What the font manager asks of the device whose fonts it lists.
class FontDevice {
 public:
  virtual const PrinterModel& GetModel() const = 0;
  // False when the ribbon of a card printer has no black panel to print device fonts with.
  virtual bool HasBlackPanel() const = 0;
  // Both lists are read from the printer's settings anew, unless a job has started.
  virtual const OptionalFontList& GetOptionalFonts() = 0;
  virtual const DownloadedFontManager& GetDownloadedFontManager() = 0;

 protected:
  ~FontDevice() = default;
};

}  // namespace kestrun
