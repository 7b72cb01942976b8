#include <map>
#include <optional>
#include <sstream>

#include "model/database/PrinterModelData.h"
#include "platform/Ddi.h"
#include "settings/printer/PrinterRegistry.h"
#include "standin/gdi/printing/DriverModule.h"
#include "standin/kernel/Checkpoint.h"
#include "standin/kernel/Controls.h"
#include "standin/kernel/Reset.h"
#include "standin/kernel/Unicode.h"
#include "tests/fuzz/support/FuzzPrinter.h"
#include "tests/fuzz/support/SamplePrinters.h"
#include "tools/labelprint/JobPlayer.h"

namespace kestrun::fuzz {
namespace {

// Every run starts at the same time, and a Sleep moves the clock instead of taking real time.
constexpr DWORD kStartTicks = 86'400'000;
constexpr SYSTEMTIME kStartTime = {2024, 3, 2, 14, 10, 30, 0, 0};

// The driver in one spooler process, with one queue for each sample printer.
class Spooler {
 public:
  Spooler() {
    standin::Reset();
    standin::DiscardSpooledBytes();
    SetClock();
    const std::u16string folder(standin::kModuleFolder);
    standin::PutFile(folder + u"\\dt#base.ddz", SampleArchives().base);
    standin::PutFile(folder + u"\\dt#dpl.ddz", SampleArchives().dpl);
    for (const std::u16string_view driver_name : kSamplePrinters) {
      standin::Queue queue = standin::SampleQueue(driver_name);
      queue.name = driver_name;
      standin::AddQueue(queue);
      queues_.emplace(queue.name, queue);
    }
    Load();
    // Each queue has printed before, so that the driver's caches and stored records are filled.
    for (const auto& [name, queue] : queues_) {
      labelprint::Job job;
      job.queue = queue;
      AppendSampleDocument(job);
      PlayJob(std::move(job));
      stamps_[name] = ReadStamp(name);
    }
    standin::SetCheckpoint();
  }

  const standin::Queue& QueueOf(std::u16string_view driver_name) const {
    return queues_.at(std::u16string(driver_name));
  }

  void InstallArchives(std::string_view base, std::string_view dpl) {
    const std::u16string folder(standin::kModuleFolder);
    standin::PutFile(folder + u"\\dt#base.ddz", base);
    standin::PutFile(folder + u"\\dt#dpl.ddz", dpl);
    // The driver reads its archives once while it is loaded, so the spooler loads it anew.
    archives_changed_ = true;
    Load();
  }

  // The driver empties its cache of model records when the stamp differs from the last one it saw.
  // One that the checkpoint does not hold makes it do so again at the next run.
  void SettingsChanged(const std::u16string& queue_name) const {
    PrinterRegistry(OString(queue_name))
        .SetDword(PrinterModelData::kStampPath, stamps_.at(queue_name) + 1);
  }

  void Play(labelprint::Job job) {
    SetClock();
    PlayJob(std::move(job));
    standin::RestoreCheckpoint();
    // The driver still holds what it read from the run's archives.
    if (std::exchange(archives_changed_, false)) Load();
  }

 private:
  static void SetClock() {
    standin::SetTickCount(kStartTicks);
    standin::SetLocalTime(kStartTime);
  }

  static uint32_t ReadStamp(const std::u16string& queue_name) {
    return PrinterRegistry(OString(queue_name)).GetDword(PrinterModelData::kStampPath, 0);
  }

  void Load() {
    driver_.reset();
    driver_.emplace(
        standin::DriverModule::Exports{DllInitialize, DrvQueryDriverInfo, DrvEnableDriver});
  }

  void PlayJob(labelprint::Job job) const {
    job.path = "fuzz.job";
    std::ostringstream dropped;
    labelprint::PlayJob(job, *driver_, dropped, dropped);
  }

  std::map<std::u16string, standin::Queue> queues_;
  std::map<std::u16string, uint32_t> stamps_;
  std::optional<standin::DriverModule> driver_;
  bool archives_changed_ = false;
};

// Made at the first run and never destroyed, as a spooler that is stopped by ending its process.
Spooler& TheSpooler() {
  static Spooler* const spooler = new Spooler();
  return *spooler;
}

}  // namespace

FuzzPrinter::FuzzPrinter(std::u16string_view driver_name)
    : queue_(TheSpooler().QueueOf(driver_name)) {}

FuzzPrinter::~FuzzPrinter() = default;

void FuzzPrinter::InstallArchives(std::string_view base, std::string_view dpl) {
  TheSpooler().InstallArchives(base, dpl);
}

void FuzzPrinter::SettingsChanged() { TheSpooler().SettingsChanged(queue_.name); }

void FuzzPrinter::Play(labelprint::Job job) {
  job.devmode = queue_.devmode;
  job.queue = TheSpooler().QueueOf(queue_.driver_name);
  TheSpooler().Play(std::move(job));
}

}  // namespace kestrun::fuzz
