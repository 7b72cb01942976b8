#include "tests/driver/core/base/support/DeviceTest.h"

#include "model/stocks/Stock.h"

namespace kestrun {

std::unique_ptr<prtdev> DeviceTest::MakeDevice(PrinterModel& model) {
  return std::make_unique<RecordingDevice>(model);
}

DriverLayer_Windows& DeviceTest::Pdev() {
  if (!pdev_) pdev_ = OpenPdev();
  return *pdev_;
}

void DeviceTest::ResetPdev() {
  std::unique_ptr<DriverLayer_Windows> next = OpenPdev();
  Pdev().GetDevice().TransferJobTo(next->GetDevice());
  pdev_ = std::move(next);
}

void DeviceTest::SetPaper(int16_t width, int16_t length) {
  devmode_->dmFields |= DM_PAPERSIZE | DM_PAPERWIDTH | DM_PAPERLENGTH;
  devmode_->dmPaperSize = Stock::kUserPaperCode;
  devmode_->dmPaperWidth = width;
  devmode_->dmPaperLength = length;
}

void DeviceTest::UseVariableLengthStock(uint32_t top_margin, uint32_t bottom_margin) {
  const StockRecord record = {
      .width = 101600, .height = 152400, .paper_code = Stock::kUserPaperCode};
  const PrinterRegistry registry = Registry();
  registry.SetString("Settings:User Form:: Name", "USER");
  registry.SetBinary("Settings:User Form:: Data", BytesOf(record));
  registry.SetDword("Settings:User Form:: Label Stock Type",
                    static_cast<uint32_t>(LabelStockType::ContinuousVariableLength));
  registry.SetDword("Settings:User Form:: Variable Top Margin", top_margin);
  registry.SetDword("Settings:User Form:: Variable Bottom Margin", bottom_margin);
}

void DeviceTest::FinishPage() {
  prtdev& device = Pdev().GetDevice();
  device.EndPage();
  device.SendPage();
  device.GetStream().Flush();
}

std::string DeviceTest::TakeOutput() {
  if (pdev_) pdev_->GetDevice().GetStream().Flush();
  return standin::TakeSpooledBytes();
}

std::unique_ptr<DriverLayer_Windows> DeviceTest::OpenPdev() {
  Model();  // installs the default sample unless the test chose another
  auto pdev = std::make_unique<DriverLayer_Windows>();
  pdev->SetModel(CreateModel());
  pdev->SetDevmode(devmode_.Bytes());
  pdev->SetDevice(MakeDevice(pdev->GetModel()));
  pdev->GetDevice().Attach(*pdev, PrinterHandle());
  return pdev;
}

}  // namespace kestrun
