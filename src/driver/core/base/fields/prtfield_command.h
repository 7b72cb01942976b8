#pragma once

#include <utility>

#include "driver/core/base/fields/prtfield.h"
#include "foundation/text/OString.h"

namespace kestrun {

// Printer commands that the document brings along, in function-character notation.
class prtfield_command final : public prtfield {
 public:
  prtfield_command(OString text, WritePass pass, FieldList& list)
      : prtfield(list), text_(std::move(text)), pass_(pass) {}

  void Write(WritePass pass) override;

 private:
  OString text_;
  WritePass pass_;
};

}  // namespace kestrun
