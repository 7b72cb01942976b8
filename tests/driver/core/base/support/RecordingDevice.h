#pragma once

#include <memory>
#include <string>
#include <vector>

#include "driver/core/base/fields/TextOutRecord.h"
#include "driver/core/base/prtdev.h"

namespace kestrun {

// A field that writes its name among the page's records.
class NamedField : public prtfield {
 public:
  NamedField(std::string name, FieldList& list, InclusiveRect bounds = {})
      : prtfield(list), name_(std::move(name)), bounds_(bounds) {}

  void Write(WritePass pass) override;
  InclusiveRect GetBounds() const override { return bounds_; }

 private:
  std::string name_;
  InclusiveRect bounds_;
};

// A device whose language says what the core asked of it. A job reads
//
//   (start)(setup)[AB 6/3][AB 1](end)
//
// for two issues of a page with the fields A and B: six labels with the action after every three,
// then one without. A count other than 1 shows as "6x2", a page mode other than 0 and 1 as "m8",
// the inverse flag as "!", and the fields of a card's back after a "|".
class RecordingDevice : public prtdev {
 public:
  explicit RecordingDevice(PrinterModel& model);
  RecordingDevice(PrinterModel& model, std::unique_ptr<CacheEngineBase> cache_engine);

  // Draws as any drawing call does: prepares the page, then adds a NamedField to the current side.
  prtfield& Draw(std::string name, InclusiveRect bounds = {});
  // Like a real language, it keeps these in the private DEVMODE block.
  void SetAction(PostPrintAction action, int32_t interval);

  JobOptions GetJobOptions() const override;
  void SetJobOptions(const JobOptions& options) override;
  void SetupPage() override { GetStream().WriteText("(setup)"); }
  void SendPrinterControlCommands() override { GetStream().WriteText("(cancel)"); }
  void WritePage() override;

  // The records that drawing turned into fields. Texts also join the page as core fields.
  void CreateLineField(const LineRecord& line) override { lines.push_back(line); }
  void CreateBoxField(const BoxRecord& box) override { boxes.push_back(box); }
  void CreateTextField(const TextOutRecord& text) override;
  void CreateBarCodeField(const BarCodeRecordHolder& holder) override {
    bar_codes.push_back(holder);
  }
  void Create2DBarCodeField(const BarCode2DRecordHolder& holder) override {
    bar_codes_2d.push_back(holder);
  }
  void CreateRfidField(const RfidRecordHolder& holder) override { rfid_writes.push_back(holder); }
  void CreateMagStripeField(const MagStripeRecordHolder& holder) override {
    stripes.push_back(holder);
  }

  std::vector<LineRecord> lines;
  std::vector<BoxRecord> boxes;
  std::vector<TextOutRecord> texts;
  std::vector<BarCodeRecordHolder> bar_codes;
  std::vector<BarCode2DRecordHolder> bar_codes_2d;
  std::vector<RfidRecordHolder> rfid_writes;
  std::vector<MagStripeRecordHolder> stripes;

 protected:
  void JobStarted() override { GetStream().WriteText("(start)"); }
  void PageEnded() override {}
  void WriteJobEnd() override { GetStream().WriteText("(end)"); }
};

}  // namespace kestrun
