#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "driver/core/base/fields/TextOutRecord.h"
#include "driver/core/dpl/extdev.h"
#include "tests/driver/core/base/support/DeviceTest.h"
#include "tests/driver/core/dpl/support/Readable.h"

namespace kestrun {

// The model keys of the three emulations. More keys of their section may be appended.
inline constexpr const char* kArgox = "[Features]\n~Emulation.ArgoxPPLA=true\n";
inline constexpr const char* kSnbc = "[Features]\n~Emulation.SNBC_BPLA=true\n";
inline constexpr const char* kCitizen = "[Features]\n~Emulation.Citizen=true\n";

// A live DPL device. Unless the test says otherwise it prints a 4 x 3 inch label from a private
// block of zeros. Choose the model and change `devmode_` before the first call of Dpl().
class DplTest : public DeviceTest {
 protected:
  DplTest();
  ~DplTest() override;

  // A 203 dpi printer with the samples' stock and drawing keys, and no key of DPL's own beyond
  // those in `keys`, as in UseDplModel("[Features]\n~Emulation.Citizen=true").
  // It closes the PDEV and drops its output, so that each row of a table can start with it.
  const extmodel& UseDplModel(std::string_view keys = {});
  // Returns `devmode_` to its private block of zeros.
  void ClearPrivateBlock() { devmode_.SetPrivateBytes(0, PrivateDevmode::Contents{}); }
  // Changes the DPL settings in `devmode_`, whose legacy fields are marked as migrated first.
  void EditSettings(const std::function<void(DplJobSettings&)>& edit);

  void SetPrivateFlag(PrivateFlag flag) { GetPrivateDevmode(devmode_.Get())->SetFlag(flag, true); }

  extdev& Dpl() { return Device<extdev>(); }
  extstream& Writer() { return Dpl().GetWriter(); }

  void StartDocument(Flags<JobFlag> flags = {});
  // Starts a document and its first page, and drops the output: the device now takes fields.
  void BeginLabel(Flags<JobFlag> flags = {});
  // What the page's fields write in one pass; the Records pass is their part of a label.
  std::string WriteFields(WritePass pass = WritePass::Records);
  // TakeOutput(), readable.
  std::string TakeStream() { return Readable(TakeOutput()); }
  // The same with a blank for each CR LF, so that a whole job fits a few lines.
  std::string TakeLines();

  // A text in the bitmap font "211000" with a descender of 3, in the printer's coordinates.
  static TextOutRecord MakeText(std::string_view text, OPoint start = {100, 200});

 private:
  std::unique_ptr<prtdev> MakeDevice(PrinterModel& model) override;
};

}  // namespace kestrun
