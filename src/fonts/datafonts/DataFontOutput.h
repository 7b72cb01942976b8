#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "fonts/datafonts/DataFontPlacement.h"
#include "platform/Types.h"

namespace kestrun {

class DataFont;
class DataFontDevice;

// One text drawn in a data font. The device collects them until the page is sent, joins those
// that belong together, and sends each as a record or a command.
class DataFontOutput {
 public:
  DataFontOutput(std::shared_ptr<DataFont> font, const DataFontPlacement& placement, WideView text);

  const DataFont* GetFont() const { return font_.get(); }
  const DataFontPlacement& GetPlacement() const { return placement_; }
  // In the font's code page; empty when the text could not be converted.
  const std::string& GetText() const { return text_; }

  void MarkVariable() { variable_ = true; }
  void MarkSerialized(int32_t increment) {
    serialized_ = true;
    increment_ = increment;
  }

  bool HasSameNonGraphicFont(const DataFontOutput& other) const;
  // True when `other` is in the same font and starts further along this output's line.
  bool IsContinuedBy(const DataFontOutput& other) const;
  // Moves the text of `other` behind this one's. Commands keep their line breaks.
  void Append(DataFontOutput& other);
  void TrimTrailingSpaces();

  // An empty text sends nothing.
  void Send(DataFontDevice& device) const;

 private:
  void SendBarCode(DataFontDevice& device) const;
  void SendRfid(DataFontDevice& device) const;
  void SendMagStripe(DataFontDevice& device) const;
  void SendCommand(DataFontDevice& device) const;
  template <typename Record>
  void SendRecord(DataFontDevice& device, Record record) const;

  std::shared_ptr<DataFont> font_;
  DataFontPlacement placement_;
  DataFontPlacement last_piece_;  // where the text that was appended last was drawn
  std::string text_;
  bool variable_ = false;
  bool serialized_ = false;
  int32_t increment_ = 1;
};

}  // namespace kestrun
