/*
 * Asks PrinterInfo about simulated print queues by name and by handle, and checks the server,
 * names, driver and devmode it reports. Records of queues are kept per thread and reused for a
 * second, so the later tests move the clock, count spooler reads and make calls fail to see when a
 * record is reused, read again or dropped.
 */
#include "settings/printer/PrinterInfo.h"

#include <gmock/gmock.h>

#include <thread>
#include <vector>

#include "settings/printer/PrinterInfoCache.h"
#include "tests/settings/printer/support/PrinterTest.h"

namespace kestrun {
namespace {

using standin::kDefaultQueueName;
using standin::RegistryValue;
using ::testing::ElementsAre;
using QueueInformation = PrinterTest;

// "SERVER|LOCAL NAME", with a "*" behind it for a remote queue.
OString Whereabouts(const OString& printer_name) {
  const PrinterInfo info(printer_name);
  return info.GetServerName() + '|' + info.GetLocalPrinterName() + (info.IsRemote() ? "*" : "");
}

OString NameByHandle(WideString queue_name) {
  HANDLE printer = nullptr;
  // OpenPrinterW takes a pointer to writable text, which is why queue_name comes by value.
  OpenPrinterW(queue_name.data(), &printer, nullptr);
  const PrinterInfo info(printer);
  ClosePrinter(printer);
  // Read after the handle is closed, so the name must already be held by info.
  return info.GetPrinterName();
}

TEST_F(QueueInformation, DescribesALocalQueueAndItsDriver) {
  UseQueue({.data_file = u"DPLDTX.DAT"});
  const PrinterInfo info(PrinterHandle());
  EXPECT_EQ(Whereabouts(info.GetPrinterName()), "WORKSTATION|Labels");
  EXPECT_EQ(info.GetDriverName(), "Sample DPL 203");
  EXPECT_EQ(info.GetLanguageCode(), "dpl");
  EXPECT_EQ(info.GetMakerCode(), "dt");
  EXPECT_EQ(info.GetDriver().folder, "C:\\Driver");
  EXPECT_THAT(info.GetDriver().dependent_files, ElementsAre("dt#base.ddz", "dt#dpl.ddz"));
  EXPECT_TRUE(std::ranges::equal(GetDevmodeBytes(*info.GetDevmode()), standin::Devmode().Bytes()));

  UseQueue({.devmode = std::nullopt});
  EXPECT_EQ(PrinterInfo(kDefaultQueueName).GetDevmode(), nullptr);
}

TEST_F(QueueInformation, KnowsARemoteQueueByItsServerOrItsPort) {
  UseQueue({.name = u"\\\\PS1\\Dock 2", .server = u"\\\\PS1"});
  EXPECT_EQ(Whereabouts("\\\\PS1\\Dock 2"), "PS1|Dock 2*");

  // No server is given here; the port alone makes the queue remote. Its local name stays Labels,
  // while the share name comes from the port.
  UseQueue({.port = u"\\\\PS1\\Dock2"});
  EXPECT_EQ(Whereabouts(kDefaultQueueName), "PS1|Labels*");
  EXPECT_EQ(PrinterInfo(kDefaultQueueName).GetQueue().share_name, "Dock2");
}

TEST_F(QueueInformation, AClientsPrinterBelongsToTheClient) {
  const std::u16string data = standin::PrinterDataKey();
  standin::SetRegistryValue(data, u"TSSessionID", RegistryValue::Dword(2));
  standin::SetRegistryValue(data, u"ClientName", RegistryValue::String(u"LAPTOP"));
  standin::SetRegistryValue(data, u"PrinterName", RegistryValue::String(u"Desk"));
  EXPECT_EQ(Whereabouts(kDefaultQueueName), "LAPTOP|Desk*");
  EXPECT_TRUE(PrinterInfo(kDefaultQueueName).IsTerminalServicesPrinter());
}

TEST_F(QueueInformation, Windows5TellsTheClientOnlyInTheQueuesName) {
  // Read from the end: Session 2, then the client LAPTOP; the rest, A/B, keeps its own slash as
  // the printer's name.
  const std::u16string name = u"A/B/LAPTOP/Session 2";
  standin::SetWindowsVersion(5, 0);
  UseQueue({.name = name});
  standin::SetRegistryValue(standin::PrinterDataKey(name), u"TSSessionID", RegistryValue::Dword(2));
  EXPECT_EQ(Whereabouts(name), "LAPTOP|A/B*");
  EXPECT_EQ(standin::GetRegistryValue(standin::PrinterDataKey(name), u"ClientName"),
            RegistryValue::String(u"LAPTOP"));
}

TEST_F(QueueInformation, AHandleOfAnotherServersQueueGivesItsPublishedName) {
  standin::SetRegistryValue(
      u"HKLM\\SYSTEM\\CurrentControlSet\\Control\\Print\\Printers\\{7}\\DsSpooler", u"printerName",
      RegistryValue::String(u"Dock 2"));
  // The server is what follows the bar, or the backslashes if there is none, in lower case. This
  // computer's own name, though written in another case, and a name without backslashes leave {7}
  // as it is.
  const std::pair<const char16_t*, const char*> cases[] = {
      {u"\\\\CSR|PS1", "\\\\ps1\\Dock 2"},
      {u"\\\\PS2", "\\\\ps2\\Dock 2"},
      {u"\\\\WorkStation", "{7}"},
      {u"PS1", "{7}"},
  };
  for (const auto& [server, name] : cases) {
    UseQueue({.name = u"{7}", .server = server});
    EXPECT_EQ(NameByHandle(u"{7}"), name);
  }
}

TEST_F(QueueInformation, AsksTheSpoolerOnceASecondEvenWhenTheTickCountWraps) {
  standin::SetTickCount(0xFFFFFF00);
  EXPECT_FALSE(PrinterInfo::IsBidiEnabled(kDefaultQueueName));
  standin::AddQueue({.attributes = PRINTER_ATTRIBUTE_ENABLE_BIDI});
  // The record's age is 100 and then exactly 1000 ms. By then the 32-bit count has wrapped to 744,
  // and the difference must still come out as 1000. One more millisecond makes the record too old.
  for (const DWORD step : {100, 900}) {
    standin::AdvanceClock(step);
    EXPECT_FALSE(PrinterInfo::IsBidiEnabled(kDefaultQueueName));
  }
  standin::AdvanceClock(1);
  EXPECT_TRUE(PrinterInfo::IsBidiEnabled(kDefaultQueueName));
  EXPECT_EQ(standin::QueueReadCount(), 2U);
}

// One that the thread has let go is read again, however young it was.
TEST_F(QueueInformation, AThreadKeepsTheRecordsOfTheQueuesItAskedAboutLast) {
  standin::SetTickCount(1000);
  std::vector<OString> names;
  // Runs one past the limit, so the last queue pushes out Queue 0, the one asked about longest
  // ago.
  for (size_t number = 0; number <= kMostRememberedPrintersPerThread; ++number) {
    names.push_back("Queue " + OString::FromUnsigned(static_cast<uint32_t>(number)));
    standin::AddQueue({.name = std::u16string(names.back().Wide())});
    EXPECT_EQ(PrinterInfo(names.back()).GetPrinterName(), names.back());
  }
  const size_t reads = standin::QueueReadCount();
  for (size_t number = names.size() - 1; number > 0; --number) {
    EXPECT_EQ(PrinterInfo(names[number]).GetPrinterName(), names[number]);
  }
  EXPECT_EQ(standin::QueueReadCount(), reads);
  EXPECT_EQ(PrinterInfo(names[0]).GetPrinterName(), names[0]);
  EXPECT_EQ(standin::QueueReadCount(), reads + 1);
}

TEST_F(QueueInformation, EachThreadHasItsOwnRecords) {
  EXPECT_FALSE(PrinterInfo::IsBidiEnabled(kDefaultQueueName));
  standin::AddQueue({.attributes = PRINTER_ATTRIBUTE_ENABLE_BIDI});
  std::jthread([] {
    EXPECT_TRUE(PrinterInfo::IsBidiEnabled(kDefaultQueueName));
    // Drops the records of this thread alone; the main thread still answers from its own below.
    PrinterInfoCache::DeleteInstance();
  }).join();
  EXPECT_FALSE(PrinterInfo::IsBidiEnabled(kDefaultQueueName));
}

TEST_F(QueueInformation, AFailedRefreshLeavesALocalQueueLocal) {
  EXPECT_EQ(Whereabouts(kDefaultQueueName), "WORKSTATION|Labels");
  // Makes the record too old, so that the next question reaches the failing call.
  standin::AdvanceClock(2000);
  standin::FailAlways("GetPrinterW");
  EXPECT_EQ(Whereabouts(kDefaultQueueName), "WORKSTATION|Labels");
}

TEST_F(QueueInformation, TheDriverIsAskedForAgainUntilItIsKnown) {
  for (const char* function : {"OpenPrinterW", "GetPrinterDriverW"}) {
    // Otherwise the second pass would find the driver that the first one learned.
    PrinterInfoCache::DeleteInstance();
    standin::FailOnce(function);
    EXPECT_EQ(PrinterInfo(kDefaultQueueName).GetLanguageCode(), "") << function;
    EXPECT_EQ(PrinterInfo(kDefaultQueueName).GetLanguageCode(), "dpl") << function;
  }
  // Once known, the driver is not asked for again: the new data file changes nothing, even after
  // the record has expired.
  standin::AddQueue({.data_file = u"other.dat"});
  standin::AdvanceClock(2000);
  EXPECT_EQ(PrinterInfo(kDefaultQueueName).GetLanguageCode(), "dpl");
}

}  // namespace
}  // namespace kestrun
