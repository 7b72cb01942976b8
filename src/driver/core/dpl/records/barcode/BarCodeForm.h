// What DPL makes of each symbology.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kestrun {

class prtfield_barcode;

// The parts of a bar code's record that depend on its symbology and on the printer's dialect, in
// the order in which they are written.
struct BarCodeForm {
  // In dots. For a two-dimensional symbol, the width and the height of a module.
  struct Widths {
    int32_t wide = 0;
    int32_t narrow = 0;
  };
  // How far the printer's anchor lies before and below the bars' corner, as the symbol is read.
  struct TextOffset {
    int32_t before = 0;
    int32_t below = 0;
  };

  // Empty for what DPL cannot print.
  std::string id;
  Widths widths;
  int32_t height = 0;
  TextOffset text_offset;
  std::string parameters;
  bool announces_length = false;  // of the prefix and the data
  std::string data_prefix;
  std::optional<std::string> data;  // in place of the record's
  std::string data_suffix;

  // The printer adds the FNC1 and the check digit of its own SSCC bar code.
  bool bare_sscc = false;
};

// `has_markup`: the data holds a template placeholder or a clock.
BarCodeForm MakeLinearForm(const prtfield_barcode& field, bool has_markup);
BarCodeForm MakeTwoDimensionalForm(const prtfield_barcode& field);

}  // namespace kestrun
