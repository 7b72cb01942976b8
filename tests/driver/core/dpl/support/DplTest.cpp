/*
 * Gives each test a DPL device with known paper and settings, and turns what the device writes
 * into comparable text. The constructor registers the model, which the destructor takes back, and
 * prepares `devmode_`. StartDocument opens a job, and BeginLabel goes on to its first page and
 * drops the output so far. What WriteFields and TakeLines answer is therefore only what was
 * written since output was last taken.
 */
#include "tests/driver/core/dpl/support/DplTest.h"

#include <algorithm>

#include "driver/core/dpl/model/ModelFactory.h"

namespace kestrun {
namespace {

// Ends with a newline inside [Drawing], so that keys appended by UseDplModel start on a line of
// their own and open their own section, as those of kCitizen do.
constexpr std::string_view kBareModel = R"(
    [Model]
    Resolution=203
    Stock.Printable.X=4 in
    Stock.Default.X=4 in
    Stock.Default.Y=3 in
    Stock.Default.LinerWidth=0 in
    Stock.Minimum.X=0.25 in
    Stock.Minimum.Y=0.25 in
    Stock.Maximum.X=4.5 in
    Stock.Maximum.Y=99 in
    [Features]
    Stock.Continuous.VariableLength=true
    [Drawing]
    Transform.System=EN
    Transform.MapResolution=100
    Transform.Mirror=true
    Transform.Inverse=true
    Line.Anchor=Bottom/Left
    Line.Thickness.Anchor=Edge
    Box.Anchor=Bottom/Left
    Box.Thickness.Anchor=Outer
    BarCode.Anchor=Bottom/Left
    BarCode.Anchor.Relative=true
    Text.Anchor=Baseline/Left
    Text.Anchor.Relative=true
)";

}  // namespace

DplTest::DplTest() {
  RegisterDplModel();
  // In tenths of a millimetre: 4 in x 254 = 1016 and 3 in x 254 = 762.
  SetPaper(1016, 762);
  ClearPrivateBlock();
}

DplTest::~DplTest() { UnregisterDplModel(); }

std::unique_ptr<prtdev> DplTest::MakeDevice(PrinterModel& model) { return extdev::Create(model); }

const extmodel& DplTest::UseDplModel(std::string_view keys) {
  ClosePdev();
  // Comes after ClosePdev(), so that bytes spooled by closing are dropped too.
  standin::TakeSpooledBytes();
  return AsDpl(UseModel(std::string(kBareModel).append(keys)));
}

void DplTest::EditSettings(const std::function<void(DplJobSettings&)>& edit) {
  PrivateDevmode block = *GetPrivateDevmode(devmode_.Get());
  DplJobSettings settings = DplJobSettings::From(block);
  settings.flags.Set({DplFlag::LegacyMediaMode, DplFlag::LegacyCutInterval});
  edit(settings);
  block.SetLanguageSettings(settings);
}

void DplTest::StartDocument(Flags<JobFlag> flags) {
  Dpl().StartDoc();
  Dpl().SetJobFlags(flags);
}

void DplTest::BeginLabel(Flags<JobFlag> flags) {
  StartDocument(flags);
  Dpl().EndPage();
  TakeOutput();
}

std::string DplTest::WriteFields(WritePass pass) {
  Dpl().WriteFields(pass, CardSide::Front);
  return TakeStream();
}

std::string DplTest::TakeLines() {
  std::string lines = TakeStream();
  // "<STX>L\nD11\n" becomes "<STX>L D11 ": the last line end leaves a blank as well, which is why
  // expected jobs end with one.
  std::replace(lines.begin(), lines.end(), '\n', ' ');
  return lines;
}

TextOutRecord DplTest::MakeText(std::string_view text, OPoint start) {
  TextOutRecord record;
  record.SetText(text);
  record.start = start;
  record.font_selection = "211000";
  record.horizontal_scale = record.vertical_scale = 1;
  record.x_scale_factor = TextOutRecord::kUnitScale;
  record.cell_height = 20;
  record.ascender = 17;
  record.descender = 3;
  // Twelve units a character, so "AB" is 24 wide.
  record.visible_width = 12 * static_cast<int32_t>(text.size());
  return record;
}

}  // namespace kestrun
