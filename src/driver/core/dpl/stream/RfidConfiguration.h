#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace kestrun {

class PrinterRegistry;

// The "Kc" command that sets up the printer's RFID encoder, and the sizes of tag memory that the
// job's labels need. The command is not used up: it goes out again before every label.
class RfidConfiguration {
 public:
  RfidConfiguration() = default;
  // As a job starts: the sizes that the printer was last told, and no command.
  explicit RfidConfiguration(const PrinterRegistry& registry);

  bool VerifiesWrittenData() const { return verify_; }
  void RequireEpcBytes(size_t bytes) { epc_.Require(bytes); }
  void RequireUserDataBytes(size_t bytes) { user_data_.Require(bytes); }

  // Starts the command anew. Each parameter ends in a semicolon.
  void SetParameters(std::string_view parameters);
  // Adds the sizes that have to grow to the command, and notes both sizes in the queue's settings.
  void FitSizes(const PrinterRegistry& registry);
  // Empty when there is none.
  std::string_view GetCommand() const;

  // Whether the queue leaves the encoder's settings to the printer.
  static bool UsesCurrentSettings(const PrinterRegistry& registry);

 private:
  // In bits.
  struct BankSize {
    static constexpr int32_t kDefault = 64;

    void Require(size_t bytes);

    int32_t configured = kDefault;
    int32_t required = 0;
  };
  struct BankRule;

  void Grow(BankSize& size, const BankRule& rule);

  BankSize epc_;
  BankSize user_data_;
  std::string command_;
  bool sizes_saved_ = false;
  bool verify_ = false;
};

}  // namespace kestrun
