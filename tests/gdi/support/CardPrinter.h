#pragma once

#include <string>

namespace kestrun {

// The amendments that make a sample a card printer with that ribbon, as in
// UseSample("Sample DPL 203", CardPrinter("YMCKO")).
inline std::string CardPrinter(const std::string& ribbon) {
  return "[Model]\nStock.Type=Card\nDuplex=true\n~Ribbons=" + ribbon +
         "\n~Ribbons.Default=" + ribbon + '\n';
}

}  // namespace kestrun
