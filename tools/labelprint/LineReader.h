#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace labelprint {

// A mistake in a job file or in a file that it names.
class JobError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the words, numbers and texts of one line of a job file in turn, and throws JobError where
// the line has something else. `what` names the expected thing in that message.
class LineReader {
 public:
  explicit LineReader(std::string_view line) : rest_(line) { SkipBlanks(); }

  bool AtEnd() const { return rest_.empty(); }
  void ExpectEnd() const;
  bool NextIs(std::string_view word) const { return NextWord() == word; }
  // Takes the next word if it is this one.
  bool Accept(std::string_view word);

  std::string_view Word(std::string_view what);
  int64_t Number(std::string_view what, int64_t least, int64_t most);
  std::vector<uint8_t> Hex(std::string_view what);
  std::u16string Text(std::string_view what);

  [[noreturn]] void FailExpecting(std::string_view what) const;

 private:
  std::string_view NextWord() const;
  void Skip(size_t count);
  void SkipBlanks();
  char16_t EscapedCharacter();

  std::string_view rest_;
};

}  // namespace labelprint
