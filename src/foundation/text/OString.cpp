// Lifetime, the two forms, appending and comparing.
#include "foundation/text/OString.h"

#include <cstdarg>

#include "foundation/text/OStringData.h"
#include "platform/Kernel.h"

namespace kestrun {
namespace {

// The most that wvsprintf writes, and a NUL.
constexpr size_t kFormatBufferSize = 1024 + 1;

}  // namespace

OString::OString(const OString& other, uint32_t code_page) : OString(other) {
  if (code_page == GetCodePage()) return;
  Assign(Narrow());
  data_->SetCodePage(code_page);
}

OString::OString(char c) : OString(std::string_view(&c, 1)) {}

OString::OString(WCHAR c) : OString(WideView(&c, 1)) {}

OString::OString(int value) : OString(FromInt(value)) {}

OString::OString(const OString& other) noexcept : data_(other.data_) {
  if (data_) data_->AddReference();
}

void OString::Release() noexcept {
  if (data_->DropReference()) delete data_;
  data_ = nullptr;
}

OStringData& OString::MakeUnique() {
  if (!data_ || data_->IsShared()) {
    auto own = std::make_unique<OStringData>(GetCodePage());
    if (data_) Release();
    data_ = own.release();
  }
  return *data_;
}

OString& OString::Assign(std::string_view text) { return Adopt(std::string(TextOf(text))); }

OString& OString::Assign(WideView text) { return Adopt(WideString(TextOf(text))); }

std::string_view OString::Narrow() const { return GetForm<char>(); }

WideView OString::Wide() const { return GetForm<WCHAR>(); }

bool OString::HasNarrowText() const { return data_ && data_->HasText<char>(); }

bool OString::HasWideText() const { return data_ && data_->HasText<WCHAR>(); }

bool OString::IsEmpty() const { return !data_ || data_->IsEmpty(); }

int OString::GetLength() const {
  return static_cast<int>(NeedsWideForm() ? Wide().size() : Narrow().size());
}

WCHAR OString::GetAt(int index) const {
  const WideView text = Wide();
  const auto position = static_cast<size_t>(index);
  return position < text.size() ? text[position] : WCHAR{};
}

std::span<char> OString::GetNarrowBuffer(size_t length) { return MakeUnique().Lend<char>(length); }

std::span<WCHAR> OString::GetWideBuffer(size_t length) { return MakeUnique().Lend<WCHAR>(length); }

OString& OString::Format(const char* format, ...) {
  char text[kFormatBufferSize] = {};
  va_list arguments;
  va_start(arguments, format);
  wvsprintfA(text, format, arguments);
  va_end(arguments);
  return *this = text;
}

OString& OString::Format(const WCHAR* format, ...) {
  WCHAR text[kFormatBufferSize] = {};
  va_list arguments;
  va_start(arguments, format);
  wvsprintfW(text, format, arguments);
  va_end(arguments);
  return *this = text;
}

uint32_t OString::GetCodePage() const { return data_ ? data_->GetCodePage() : kAnsiCodePage; }

OString& OString::SetCodePage(uint32_t code_page) {
  if (code_page == GetCodePage()) return *this;
  Assign(Wide());
  data_->SetCodePage(code_page);
  return *this;
}

bool OString::NeedsWideForm() const {
  return data_ && (data_->HasText<WCHAR>() || IsMultiByteCodePage(data_->GetCodePage()));
}

bool OString::NeedWideCompare(const OString& other) const {
  return GetCodePage() != other.GetCodePage() || NeedsWideForm() || other.NeedsWideForm();
}

OString& OString::Append(const OString& other) {
  if (other.IsEmpty()) return *this;
  if (IsEmpty()) return *this = other;
  if (NeedWideCompare(other)) return Edit<WCHAR>([&](WideString& text) { text += other.Wide(); });
  return Edit<char>([&](std::string& text) { text += other.Narrow(); });
}

OString& OString::AppendAnsi(std::string_view tail) {
  if (!IsPlainAnsi()) return Append(tail);
  return Edit<char>([tail](std::string& text) { text += tail; });
}

OString& OString::operator+=(char c) {
  if (c == 0) return *this;
  // Going through the narrow form would spoil the characters that the code page lacks.
  if (IsAscii(c) && !IsEmpty() && data_->WasGivenWide()) return *this += static_cast<WCHAR>(c);
  return Edit<char>([c](std::string& text) { text += c; });
}

OString& OString::operator+=(WCHAR c) {
  if (c == 0) return *this;
  return Edit<WCHAR>([c](WideString& text) { text += c; });
}

OString& OString::operator+=(int value) { return *this += std::to_string(value); }

int OString::Compare(const OString& other) const {
  if (data_ == other.data_) return 0;
  return NeedWideCompare(other) ? StringCompare(Wide(), other.Wide())
                                : StringCompare(Narrow(), other.Narrow());
}

int OString::CompareNoCase(const OString& other) const {
  return NeedWideCompare(other) ? StringCompareNoCase(Wide(), other.Wide())
                                : StringCompareNoCase(Narrow(), other.Narrow());
}

bool OString::EqualsAnsi(std::string_view text) const {
  if (IsPlainAnsi()) return Narrow() == text;
  const WideView wide = Wide();
  if (IsAscii(text)) return std::equal(wide.begin(), wide.end(), text.begin(), text.end());
  return wide == NarrowToWide(text, kAnsiCodePage);
}

int OString::CompareAnsiNoCase(std::string_view text) const {
  return IsPlainAnsi() ? StringCompareNoCase(Narrow(), text)
                       : StringCompareNoCase(Wide(), NarrowToWide(text, kAnsiCodePage));
}

bool OString::StartsWith(const OString& prefix) const {
  return NeedWideCompare(prefix) ? Wide().starts_with(prefix.Wide())
                                 : Narrow().starts_with(prefix.Narrow());
}

bool OString::StartsWithNoCase(const OString& prefix) const {
  return Left(prefix.GetLength()).EqualsNoCase(prefix);
}

bool OString::EndsWith(const OString& suffix) const {
  return NeedWideCompare(suffix) ? Wide().ends_with(suffix.Wide())
                                 : Narrow().ends_with(suffix.Narrow());
}

}  // namespace kestrun
