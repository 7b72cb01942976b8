#pragma once

#include <utility>

#include "foundation/containers/Bytes.h"
#include "foundation/text/CodePages.h"
#include "foundation/text/TextFunctions.h"

namespace kestrun {

class OStringData;

// The driver's text type. It holds its text as narrow bytes in a code page, as UTF-16, or as both:
// the missing form is built when somebody asks for it. Copies share the text until one of them
// changes, and any number of threads may read strings that share it.
//
// A text ends at its first NUL. Positions and lengths count UTF-16 units, which in a single-byte
// code page are also the bytes. Positions out of range are clipped. Pointers and views into a
// string last until it changes or dies.
class OString {
 public:
  constexpr OString() = default;
  template <PlainText T>
  OString(const T& text) : OString() {
    Assign(TextOf(text));
  }
  // Narrow text is read in `code_page`; wide text will be written in it.
  template <PlainText T>
  OString(const T& text, uint32_t code_page) : OString() {
    SetCodePage(code_page);
    Assign(TextOf(text));
  }
  // The second argument is never a length: pass a view instead.
  template <PlainText T, std::same_as<size_t> Length>
  OString(const T& text, Length length) = delete;
  // Reads the narrow bytes of `other` anew in `code_page`. SetCodePage keeps the characters
  // instead.
  OString(const OString& other, uint32_t code_page);
  explicit OString(char c);
  explicit OString(WCHAR c);
  // The number in decimal.
  explicit OString(int value);

  OString(const OString& other) noexcept;
  OString(OString&& other) noexcept : data_(std::exchange(other.data_, nullptr)) {}
  ~OString() {
    if (data_) Release();
  }

  // Assigning another string takes over its code page; assigning plain text keeps this one's.
  OString& operator=(const OString& other) noexcept { return *this = OString(other); }
  OString& operator=(OString&& other) noexcept {
    OString taken(std::move(other));
    std::swap(data_, taken.data_);
    return *this;
  }
  template <PlainText T>
  OString& operator=(const T& text) {
    return Assign(TextOf(text));
  }
  OString& Assign(std::string_view text);
  OString& Assign(WideView text);

  // The two forms. Both are always followed by a NUL, and no pointer is ever null.

  std::string_view Narrow() const;
  WideView Wide() const;
  const char* GetNarrowText() const { return Narrow().data(); }
  const WCHAR* GetWideText() const { return Wide().data(); }
  explicit operator const char*() const { return GetNarrowText(); }
  explicit operator const WCHAR*() const { return GetWideText(); }
  void EnsureNarrow() const { Narrow(); }
  void EnsureWide() const { Wide(); }
  // Whether that form exists already. To ask whether there is any text, use IsEmpty.
  bool HasNarrowText() const;
  bool HasWideText() const;

  bool IsEmpty() const;
  int GetLength() const;
  // NUL for an index outside the text.
  WCHAR GetAt(int index) const;

  // Discards the text and answers room for `length` characters and a NUL, for a system call to
  // fill before the string is used again.
  std::span<char> GetNarrowBuffer(size_t length);
  std::span<WCHAR> GetWideBuffer(size_t length);
  // Replaces the text as wvsprintf formats it: no floating point, at most 1024 characters.
  OString& Format(const char* format, ...);
  OString& Format(const WCHAR* format, ...);

  // The code page of the narrow form. Changing it keeps the characters.

  uint32_t GetCodePage() const;
  OString& SetCodePage(uint32_t code_page);
  OString& ChangeToUtf8() { return SetCodePage(kUtf8CodePage); }
  OString& ChangeToByteCodePage() { return SetCodePage(kByteCodePage); }

  // Appending. An empty string takes over the code page of the text appended to it, and plain
  // narrow text is ANSI text.

  OString& Append(const OString& other);
  OString& AppendNewLine() { return *this += "\r\n"; }
  OString& operator+=(const OString& other) { return Append(other); }
  template <NarrowText T>
  OString& operator+=(const T& text) {
    return AppendAnsi(TextOf(text));
  }
  // Appends a byte in this string's own code page.
  OString& operator+=(char c);
  OString& operator+=(WCHAR c);
  // Appends the number in decimal.
  OString& operator+=(int value);

  friend OString operator+(OString left, const OString& right) { return std::move(left += right); }
  friend OString operator+(OString left, char right) { return std::move(left += right); }
  friend OString operator+(OString left, WCHAR right) { return std::move(left += right); }
  friend OString operator+(char left, const OString& right) { return OString(left) + right; }

  // Comparing, as StringCompare does: on the bytes while neither string needs its wide form. That
  // is no strict order, so standard containers and algorithms must be given OStringLess.

  int Compare(const OString& other) const;
  int CompareNoCase(const OString& other) const;
  template <NarrowText T>
  int CompareNoCase(const T& text) const {
    return CompareAnsiNoCase(TextOf(text));
  }
  bool operator==(const OString& other) const { return Compare(other) == 0; }
  template <NarrowText T>
  bool operator==(const T& text) const {
    return EqualsAnsi(TextOf(text));
  }
  template <typename T>
  bool EqualsNoCase(const T& text) const {
    return CompareNoCase(text) == 0;
  }
  bool StartsWith(const OString& prefix) const;
  bool StartsWithNoCase(const OString& prefix) const;
  bool EndsWith(const OString& suffix) const;
  bool MatchWildcard(const OString& pattern) const { return WildcardMatch(pattern.Wide(), Wide()); }

  // Searching: an index, or kNotFound. Nothing is found from the end of the text on.

  int Find(char c, int start = 0) const;
  int Find(WCHAR c, int start = 0) const { return WideStringFindChar(Wide(), c, start); }
  int Find(const OString& part, int start = 0) const;
  // Always searches the narrow form, and so counts bytes.
  int FindOneOf(std::string_view set, int start = 0) const;
  // A NUL is found at the length.
  int ReverseFind(char c) const;
  int FindLastOneOf(const OString& set) const;

  // Parts of the text, in this string's code page.

  [[nodiscard]] OString Mid(int start, int count) const;
  [[nodiscard]] OString Mid(int start) const { return Mid(start, INT32_MAX); }
  [[nodiscard]] OString Left(int count) const { return Mid(0, count); }
  [[nodiscard]] OString Right(int count) const;

  // Editing in place.

  OString& MakeUpper();
  OString& MakeLower();
  OString& Insert(int index, const OString& text);
  // These work on the named form whatever the code page, and `index` counts its units.
  OString& InsertNarrow(int index, std::string_view text);
  OString& InsertWide(int index, WideView text);
  OString& Delete(int index, int count = 1);
  OString& Truncate(int length) { return Delete(length, INT32_MAX); }
  OString& Clear() { return Truncate(0); }

  // Text that was put in is not searched again.
  OString& Replace(const OString& old_text, const OString& new_text);
  // The same on the named form; they answer the number of replacements.
  int ReplaceNarrow(std::string_view old_text, std::string_view new_text);
  int ReplaceWide(WideView old_text, WideView new_text);

  // Without a set these remove blanks, tabs, carriage returns and line feeds.
  OString& TrimLeft();
  OString& TrimRight();
  OString& Trim() { return TrimRight().TrimLeft(); }
  OString& TrimLeft(const OString& set);
  OString& TrimRight(const OString& set);
  OString& Trim(const OString& set) { return TrimRight(set).TrimLeft(set); }
  OString& TrimLeftBackslashes() { return TrimLeft("\\"); }
  OString& TrimQuotes() { return Trim("\""); }
  OString& TrimRightChar(char c) { return TrimRight(OString(c)); }

  OString& PadLeft(int width, WCHAR fill);
  OString& PadRight(int width, WCHAR fill);

  // Numbers.

  enum class ByteOrder { FirstToLast, LastToFirst };

  int32_t ToInt() const { return ParseInt(Narrow()); }
  static OString FromInt(int32_t value);
  static OString FromUnsigned(uint32_t value);
  // The width counts the digits only: -5 at width 3 is "-005".
  OString& AssignZeroPadded(int32_t value, int width);
  static OString FromIntZeroPadded(int32_t value, int width);
  // Two upper-case digits for each byte.
  OString& AssignHex(ByteView bytes, ByteOrder order = ByteOrder::FirstToLast);
  static OString FromHex(ByteView bytes, ByteOrder order = ByteOrder::FirstToLast);
  static OString FromHexDword(uint32_t value);

  // Whether operations work on the wide form: once it exists, or when bytes are not characters.
  bool NeedsWideForm() const;
  // The same for an operation on two strings, whose code pages must also agree.
  bool NeedWideCompare(const OString& other) const;

 private:
  void Release() noexcept;
  // A block that no other string shares, in the same code page, whose text is to be replaced.
  OStringData& MakeUnique();
  template <typename Char>
  std::basic_string_view<Char> GetForm() const;
  template <typename Char>
  OString& Adopt(std::basic_string<Char> text);
  // Lets `change` edit one form as a standard string, and drops the other.
  template <typename Char, typename Change>
  OString& Edit(Change change);
  template <typename Char>
  int ReplaceIn(std::basic_string_view<Char> old_text, std::basic_string_view<Char> new_text);

  bool IsPlainAnsi() const { return GetCodePage() == kAnsiCodePage && !NeedsWideForm(); }
  OString& AppendAnsi(std::string_view text);
  bool EqualsAnsi(std::string_view text) const;
  int CompareAnsiNoCase(std::string_view text) const;
  OString& MapCase(uint32_t mapping);
  // Trimming on the form that the string works on; `set` is in that form.
  OString& TrimLeftWide(WideView set);
  OString& TrimLeftNarrow(std::string_view set);
  OString& TrimRightWide(WideView set);
  OString& TrimRightNarrow(std::string_view set);
  WCHAR Widen(char c) const;

  OStringData* data_ = nullptr;
};

// A literal's text, which is ASCII and so the same in every code page.
template <size_t N>
struct AsciiLiteral {
  consteval AsciiLiteral(const char (&text)[N]) {
    for (size_t i = 0; i < N; ++i) {
      if (static_cast<unsigned char>(text[i]) > 0x7F) throw "a shared literal is ASCII";
      chars[i] = text[i];
    }
  }
  char chars[N];
};

// The literal as one string for the whole process, which copies share: a name that every PDEV
// reads, such as "Settings:Line Break"_text, costs no allocation.
template <AsciiLiteral kText>
const OString& operator""_text() {
  static const OString text(std::string_view(kText.chars, sizeof kText.chars - 1));
  return text;
}

// A strict order of strings, by their UTF-16 units.
struct OStringLess {
  bool operator()(const OString& left, const OString& right) const {
    return left.Wide() < right.Wide();
  }
};

}  // namespace kestrun
