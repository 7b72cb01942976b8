// The stand-in's print queues, as tests set and inspect them. After Reset() there is one, Queue().
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "standin/spooler/Devmode.h"

namespace standin {

inline constexpr char16_t kDefaultQueueName[] = u"Labels";

struct Queue {
  std::u16string name = kDefaultQueueName;  // `\\SERVER\Name` for a queue of another computer
  std::u16string server{};                  // `\\SERVER`; empty for a local queue
  std::u16string share{};
  std::u16string port = u"USB001";
  std::u16string driver_name = u"Sample DPL 203";
  std::u16string data_file = u"dpldt.dat";
  DWORD attributes = 0;
  std::optional<Devmode> devmode = Devmode();
};

// The default queue with another driver. A name that ends in 300 or 600 sets that resolution.
Queue SampleQueue(std::u16string_view driver_name);

// Replaces the queue of that name, if there is one; open handles then see the new one. The driver
// notices a second later, by the stand-in's clock. The queue of a sample driver gets the data fonts
// of SampleDataFonts.h, and any other loses them.
void AddQueue(Queue queue);
void RemoveQueue(std::u16string_view name);

// The registry key that holds a queue's printer data, for the calls of RegistryControls.h.
std::u16string PrinterDataKey(std::u16string_view queue_name = kDefaultQueueName);

// How often GetPrinterW has handed out PRINTER_INFO_2W.
size_t QueueReadCount();

// What WritePrinter was given, for all queues together. To make it fail, see Failures.h.

// The bytes that each call took, oldest first.
std::vector<std::string> SpooledWrites();
// The same in one piece.
std::string SpooledBytes();
// Answers SpooledBytes() and forgets them.
std::string TakeSpooledBytes();
// What the calls on one thread took since the last reset, taken or not.
std::string SpooledBytesOfThread(std::thread::id thread);
// Every byte taken since the last reset, kept or not.
uint64_t SpooledByteCount();
// From now on bytes are only counted, so that memory does not grow.
void DiscardSpooledBytes();
// From now on a call takes no more than `count` bytes, and still succeeds.
void LimitWriteSize(size_t count);

// Gives the machine another key: what CryptProtectData made before can no longer be read.
void ChangeMachineKey();

}  // namespace standin
