// The DPL field for each kind of drawing. A label has only a front.
#include "driver/core/dpl/extdev.h"
#include "driver/core/dpl/records/field_box.h"
#include "driver/core/dpl/records/field_line.h"
#include "driver/core/dpl/records/field_text.h"

namespace kestrun {
namespace {

template <typename Field, typename Record>
void AddField(extdev& device, const Record& record) {
  device.AddPageField(std::make_unique<Field>(record, device.GetFieldList(CardSide::Front)),
                      CardSide::Front);
}

}  // namespace

void extdev::CreateLineField(const LineRecord& line) { AddField<field_line>(*this, line); }
void extdev::CreateBoxField(const BoxRecord& box) { AddField<field_box>(*this, box); }
void extdev::CreateTextField(const TextOutRecord& text) { AddField<field_text>(*this, text); }

}  // namespace kestrun
