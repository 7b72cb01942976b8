#pragma once

#include <string>
#include <vector>

#include "foundation/text/TextFunctions.h"
#include "platform/Types.h"

namespace kestrun::PrintTicket {

// The UTF-16 text of the print-ticket code. Narrow text enters and leaves it in the system's ANSI
// code page. Wherever an operation takes a count, 0 means "all".
class XmlString {
 public:
  XmlString() = default;
  XmlString(const char* text) { AssignNarrow(text); }
  XmlString(const WCHAR* text) { Assign(text); }
  explicit XmlString(WideView text) : text_(text) {}
  explicit XmlString(int32_t value) { SetInt(value); }

  // A null text counts as the empty one.
  void Assign(const WCHAR* text);
  void AssignNarrow(const char* text);
  void Clear() { text_.clear(); }

  WideView GetText() const { return text_; }
  // Characters that the code page lacks become its default character.
  std::string MakeNarrow() const;
  size_t GetLength() const { return text_.size(); }
  bool IsEmpty() const { return text_.empty(); }
  bool Equals(const XmlString& other) const { return text_ == other.text_; }
  bool operator==(const XmlString& other) const { return Equals(other); }

  // An empty string takes the whole text at position 0, and nothing at any other.
  void Insert(const XmlString& text, size_t position, size_t count = 0);
  void Append(const XmlString& text) { Insert(text, GetLength()); }
  void Prepend(const XmlString& text, size_t count = 0) { Insert(text, 0, count); }
  void Replace(const XmlString& find, const XmlString& replacement, size_t start = 0);
  void RemoveSpaces() { Replace(TEXT(" "), {}); }

  int32_t Find(const XmlString& needle, size_t start = 0) const;
  int32_t FindColon() const { return Find(TEXT(":")); }
  XmlString Substring(size_t position, size_t count = 0) const;
  // The pieces between the separators, without the empty ones.
  std::vector<XmlString> Split(const XmlString& separator) const;

  void SetInt(int32_t value);
  void SetDouble(double value, int decimals);
  // The leading decimal number, saturated; 0 when there is none.
  int32_t ToInt() const;

 private:
  WideString text_;
};

XmlString operator+(XmlString left, const XmlString& right);

}  // namespace kestrun::PrintTicket
