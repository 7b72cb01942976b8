#pragma once

#include <algorithm>

#include "model/capabilities/BarCodeSymbology.h"
#include "model/capabilities/SymbologyEntry.h"
#include "model/database/JoinedKey.h"
#include "model/database/PrinterModelData.h"

namespace kestrun {

// Reads what the "BarCode" table says about one symbology. Its keys begin with the symbology's
// name and a point, and unlike in the other tables the case of every word counts.
class SymbologyCapabilities {
 public:
  // `data` must be on the "BarCode" table.
  static SymbologyEntry Read(PrinterModelData& data, BarCodeSymbology symbology);
  // The names of human-readable fonts that the table gives, for bar codes offered or not. `data`
  // must be on the "BarCode" table.
  static OStringArray GetHumanReadableFontNames(PrinterModelData& data);

 private:
  SymbologyCapabilities(PrinterModelData& data, BarCodeSymbology symbology, const char* name)
      : data_(data), symbology_(symbology), name_(name) {}

  bool HasRatio() const;
  bool HasHumanReadable() const;
  bool HasCheckDigitText() const;
  bool IsUPCE() const { return symbology_ == BarCodeSymbology::UPCE; }

  // False when the model does not offer the symbology.
  bool ReadCommon();
  void ReadRatios();
  void ReadHumanReadable();
  void ReadFamily();

  void ReadCode39();
  void ReadCode93();
  void ReadCode128();
  void ReadCodabar();
  void ReadInterleaved2of5();
  void ReadMSI();
  void ReadIndustrial25();
  void ReadUPCEAN();
  void ReadSplitDigits();
  void ReadSupplemental();
  void ReadPDF417();
  void ReadMicroPDF417();
  void ReadDataMatrix();
  void ReadDataMatrixFunctionCodes();
  void ReadMaxiCode();
  void ReadQRCode();
  void ReadMicroQRCode();
  void ReadJapanPost();
  void ReadCodablock();
  void ReadAztec();
  void ReadRSS();
  void ReadComposite();
  void ReadTelepen();
  void ReadPlanet();

  JoinedKey MakeKey(std::string_view key) const { return {name_, ".", key}; }
  bool GetBool(std::string_view key, bool fallback = false) {
    return data_.GetBool(MakeKey(key).View(), fallback);
  }
  OString GetString(std::string_view key) { return data_.GetString(MakeKey(key).View()); }
  OStringArray GetList(std::string_view key) { return data_.GetList(MakeKey(key).View()); }
  bool ListHas(std::string_view key, const char* word) {
    const OStringArray list = GetList(key);
    return std::any_of(list.begin(), list.end(),
                       [word](const OString& entry) { return entry == word; });
  }

  // Sets the options that the entries of a list name.
  template <typename Option, size_t N>
  void ReadOptions(const char* key, const NamedValue<Option> (&table)[N]) {
    entry_.options.Set(FlagsOfList(GetList(key), table, LetterCase::Match));
  }

  template <size_t N>
  void ReadHumanReadableFlags(const char* key,
                              const NamedValue<HumanReadableCapability> (&table)[N]) {
    entry_.human_readable |= FlagsOfList(GetList(key), table, LetterCase::Match);
  }

  PrinterModelData& data_;
  const BarCodeSymbology symbology_;
  const std::string_view name_;
  SymbologyEntry entry_;
};

}  // namespace kestrun
