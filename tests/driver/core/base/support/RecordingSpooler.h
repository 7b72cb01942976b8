#pragma once

#include <string>
#include <vector>

#include "driver/core/base/stream/SpoolerInterface.h"

namespace kestrun {

// An owner for a stream under test: it keeps what it is given, and answers from its fields.
struct RecordingSpooler : SpoolerInterface {
  void Write(ByteView data) override {
    output += AsText(data);
    write_sizes.push_back(data.size());
  }
  int32_t GetResolution() const override { return resolution; }
  int32_t GetResolutionX() const override { return resolution; }
  int32_t GetResolutionY() const override { return resolution; }
  int32_t GetPageWidth() const override { return page_width; }
  int32_t GetPageHeight() const override { return page_height; }
  int32_t GetPhysicalOffsetX() const override { return 0; }
  int32_t GetPhysicalOffsetY() const override { return 0; }
  PrinterModel* GetModel() const override { return model; }

  std::string output;
  std::vector<size_t> write_sizes;
  int32_t resolution = 203;
  int32_t page_width = 812;
  int32_t page_height = 609;
  PrinterModel* model = nullptr;
};

}  // namespace kestrun
