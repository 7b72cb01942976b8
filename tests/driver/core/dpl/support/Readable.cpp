/*
 * Spells a byte stream out as printable text in one pass from its front.
 */
#include "tests/driver/core/dpl/support/Readable.h"

#include <map>

#include "foundation/containers/Bytes.h"
#include "foundation/text/OString.h"

namespace kestrun {

std::string Readable(std::string_view bytes) {
  std::string text;
  for (; !bytes.empty(); bytes.remove_prefix(1)) {
    const char c = bytes.front();
    // Tested before single characters, so that only a carriage return without a line feed becomes
    // "<CR>".
    if (bytes.starts_with("\r\n")) {
      text += '\n';
      // Removes the first byte of the pair; the loop's own step removes the second.
      bytes.remove_prefix(1);
    } else if (c >= ' ' && c <= '~') {
      text += c;
    } else {
      const std::map<char, std::string> names = {{1, "SOH"}, {2, "STX"}, {13, "CR"}, {27, "ESC"}};
      text += '<' +
              (names.contains(c) ? names.at(c) : OString::FromHex(BytesOf(c)).GetNarrowText()) +
              '>';
    }
  }
  return text;
}

}  // namespace kestrun
