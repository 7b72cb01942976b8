#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "driver/core/base/fields/WritePass.h"
#include "foundation/containers/Bytes.h"
#include "foundation/containers/Flags.h"
#include "foundation/containers/SharedPtr.h"
#include "settings/job/devmode/PrivateDevmode.h"

namespace kestrun {

class PrinterEventLog;
class PrinterModel;
class SpoolerInterface;
class prtdev;

// How prtstream::WriteCodePageText writes UTF-16 code units.
enum class WideTextOption : uint32_t {
  BigEndian = 0x1,
  Terminated = 0x2,  // with the closing NUL
  Hex = 0x4,
};

// The buffer through which every byte for the printer passes on its way to the stream's owner. A
// printer language derives its command writer from it.
class prtstream : public CommandTextWriter {
 public:
  prtstream() = default;
  prtstream(const prtstream&) = delete;
  prtstream& operator=(const prtstream&) = delete;
  // Flushes, so the owner must outlive the stream.
  virtual ~prtstream();

  void SetSpoolerInterface(SpoolerInterface* owner) { owner_ = owner; }
  void SetEventLog(StdKestrun::shared_ptr<PrinterEventLog> log) { event_log_ = std::move(log); }
  const StdKestrun::shared_ptr<PrinterEventLog>& GetEventLog() const { return event_log_; }

  // Writing.

  // False when there is nothing to write.
  bool Write(ByteView data);
  void WriteByte(uint8_t value) { Write(BytesOf(value)); }
  void WriteWord(uint16_t value) { Write(BytesOf(value)); }
  void WriteDword(uint32_t value) { Write(BytesOf(value)); }
  void WriteWordBigEndian(uint16_t value);
  void WriteDwordBigEndian(uint32_t value);
  void WriteHex(ByteView data);
  void WriteHexReversed(ByteView data);
  prtstream& WriteText(std::string_view text);
  prtstream& WriteNumber(int32_t number);
  // Writes UTF-8 text as UTF-16.
  void WriteCodePageText(std::string_view utf8, Flags<WideTextOption> options);
  virtual void WriteLineEnd();
  prtstream& EndLine();
  void WritePrinterCommandText(std::string_view text) override;

  // Opens or closes a stretch of XML job markup.
  void SetXmlMode(bool on);
  // Escapes only inside such a stretch, not whenever the job has markup.
  void WriteXmlEscaped(ByteView data);

  // The buffer.

  void Flush();
  void DiscardBuffer() { buffer_.clear(); }
  // Between these two nothing is sent: the bytes pile up for GetBuffer, and are then dropped.
  virtual void BeginCapture();
  virtual void EndCapture();
  virtual uint32_t GetCapturedSize() const { return static_cast<uint32_t>(buffer_.size()); }
  ByteView GetBuffer() const { return buffer_; }

  // The job, as the owner tells it. Without an owner: 0, null or the text as given.

  PrinterModel* GetModel() const;
  prtdev* GetDevice() const;
  int32_t GetResolutionX() const;
  int32_t GetResolutionY() const;
  int32_t GetPageWidth() const;
  int32_t GetPageHeight() const;
  int32_t GetPageHeightTenthsMm() const;
  std::string GetCopiesText(std::string_view text) const;
  std::string GetBatchCountText(std::string_view text) const;
  void WriteFields(WritePass pass);

  // Continuous stock of variable length, where each label is as long as what is on it.

  // `length` and `row_offset` are in the model's map units.
  void SetStockOverride(int32_t length, int32_t row_offset) {
    override_ = {true, length, row_offset};
  }
  void ResetStockOverride() { override_ = {}; }
  bool HasStockOverride() const { return override_.on; }
  // In dots, along the feed.
  int32_t GetLabelLength() const;
  int32_t AdjustRow(int32_t row) const;

 protected:
  virtual void Output(ByteView data);

 private:
  static constexpr size_t kInitialCapacity = 8192;

  struct StockOverride {
    bool on = false;
    int32_t length = 0;
    int32_t row_offset = 0;
  };

  void SendBuffer(ByteView data);
  void WriteHexByte(uint8_t value);

  StdKestrun::shared_ptr<PrinterEventLog> event_log_;
  SpoolerInterface* owner_ = nullptr;
  Bytes buffer_;
  size_t capacity_ = kInitialCapacity;
  bool held_ = false;
  bool xml_mode_ = false;
  StockOverride override_;
};

}  // namespace kestrun
