/*
 * Sets up the simulated machine afresh for a printer object and loads the driver inside Play, for
 * one job at a time. The constructor and destructor both reset the whole machine, so two printers
 * cannot be alive at once. Archives and settings have to be in place before Play, because that is
 * where the driver first reads them.
 */
#include <sstream>

#include "platform/Ddi.h"
#include "standin/gdi/printing/DriverModule.h"
#include "standin/kernel/Controls.h"
#include "standin/kernel/Reset.h"
#include "tests/fuzz/support/FuzzPrinter.h"
#include "tools/labelprint/JobPlayer.h"

namespace kestrun::fuzz {

FuzzPrinter::FuzzPrinter(std::u16string_view driver_name)
    : queue_(standin::SampleQueue(driver_name)) {
  standin::Reset();
  InstallArchives(SampleArchives().base, SampleArchives().dpl);
  standin::AddQueue(queue_);
}

FuzzPrinter::~FuzzPrinter() { standin::Reset(); }

void FuzzPrinter::InstallArchives(std::string_view base, std::string_view dpl) {
  const std::u16string folder(standin::kModuleFolder);
  standin::PutFile(folder + u"\\dt#base.ddz", base);
  standin::PutFile(folder + u"\\dt#dpl.ddz", dpl);
}

// The driver that Play loads has seen no settings yet.
void FuzzPrinter::SettingsChanged() {}

void FuzzPrinter::Play(labelprint::Job job) {
  job.path = "fuzz.job";
  job.queue = queue_;
  const standin::DriverModule driver(
      standin::DriverModule::Exports{DllInitialize, DrvQueryDriverInfo, DrvEnableDriver});
  std::ostringstream dropped;
  labelprint::PlayJob(job, driver, dropped, dropped);
  driver.DetachThread();
}

}  // namespace kestrun::fuzz
