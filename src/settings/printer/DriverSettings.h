#pragma once

#include <memory>

#include "foundation/text/OString.h"

namespace kestrun {

class DriverSettingsCore;
class PrinterRegistry;

// The values of a queue's "Settings:" key that are asked for again and again. Each is read once
// and then answered from memory until the next SetPrinter. Threads may share one object.
class DriverSettings {
 public:
  DriverSettings();
  explicit DriverSettings(const PrinterRegistry& registry);
  ~DriverSettings();

  void SetPrinter(const PrinterRegistry& registry);

  // The default given to the first read of an absent value is the one that stays.
  OString GetString(const OString& key, const OString& default_value) const;
  int32_t GetDword(const OString& key) const;
  bool GetBool(const OString& key, bool default_value) const;

  // 0 when function sequences are switched off.
  char GetFunctionCharacter() const;
  bool GetDisableCopiesLimit() const;
  bool GetDataFontsOfficeCompatibility() const;
  bool GetDisableUserDefinedPaperSize() const;
  bool GetDisableSharedPaperSize() const;

  // What the user has put in place of the model's own figures.
  bool GetSpecificationsOverride() const;
  int32_t GetSpecificationsXResolution() const;
  int32_t GetSpecificationsYResolution() const;
  int32_t GetSpecificationsPrintableWidth() const;
  int32_t GetSpecificationsTracking() const;
  int32_t GetSpecificationsMinimumPageWidth() const;
  int32_t GetSpecificationsMaximumPageWidth() const;
  int32_t GetSpecificationsMinimumPageLength() const;
  int32_t GetSpecificationsMaximumPageLength() const;

 private:
  std::unique_ptr<DriverSettingsCore> core_;
};

}  // namespace kestrun
