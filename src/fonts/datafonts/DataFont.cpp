#include "fonts/datafonts/DataFont.h"

#include <algorithm>

#include "foundation/containers/ByteReader.h"
#include "foundation/math/Arithmetic.h"
#include "foundation/text/CharacterSets.h"
#include "platform/Kernel.h"

namespace kestrun {
namespace {

constexpr int16_t kSpecialSizeStep = -99;

int32_t WidthInTenthsOfHeight(int16_t size_step) {
  switch (size_step) {
    case -25: return 1;
    case -20: return 2;
    case -10: return 4;
    case 10: return 15;
    case 20: return 20;
    default: return 6;
  }
}

}  // namespace

void DataFont::SetName(const OString& name) {
  name_ = name;
  name_.Replace("\"", "").Trim();
}

uint32_t DataFont::GetCodePage() const {
  return header_.flags.Has(DataFontFlag::ExplicitCodePage) ? header_.code_page
                                                           : CharsetToCodePage(header_.charset);
}

bool DataFont::IsUtfCodePage() const {
  const uint32_t code_page = GetCodePage();
  return code_page == CP_UTF7 || code_page == CP_UTF8;
}

bool DataFont::IsSizeStepSpecial() const { return header_.size_step == kSpecialSizeStep; }

int32_t DataFont::ScaleBySizeStep(int32_t height) const {
  return MulDivInt(height, WidthInTenthsOfHeight(header_.size_step), 10);
}

void DataFont::ReadHeader(const DataFontHeader& header) {
  const DataFontKind kind = header_.kind;
  header_ = header;
  header_.kind = kind;
  header_.reserved = {};
}

DataFontHeader DataFont::WriteHeader() const {
  DataFontHeader header = header_;
  StringCopyPadded(header.face_name, name_.Narrow());
  return header;
}

void DataFont::SetNonGraphic(bool non_graphic) {
  header_.flags.Set(DataFontFlag::NonGraphic, non_graphic);
}

bool DataFont::CopyStoredBlock(ByteView stored, size_t capacity, ByteSpan target) {
  const std::optional<uint16_t> size = ByteReader(stored).At<uint16_t>(0);
  if (!size || *size > capacity || *size > stored.size()) return false;
  return StoreBytes(target, 0, stored.first(std::min<size_t>(*size, target.size())));
}

}  // namespace kestrun
