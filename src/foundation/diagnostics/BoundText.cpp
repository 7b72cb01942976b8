#include "foundation/diagnostics/BoundText.h"

#include <string>

namespace kestrun {
namespace {

std::string GroupThousands(uint64_t number) {
  std::string digits = std::to_string(number);
  for (size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
  return digits;
}

}  // namespace

OString DescribeNumber(uint64_t number) { return OString(GroupThousands(number)); }

OString DescribeByteCount(uint64_t bytes) {
  struct Unit {
    uint64_t size;
    const char* name;
  };
  static constexpr Unit kUnits[] = {
      {uint64_t{1} << 30, " GiB"},
      {uint64_t{1} << 20, " MiB"},
      {uint64_t{1} << 10, " KiB"},
  };
  if (bytes != 0) {
    for (const Unit& unit : kUnits) {
      if (bytes % unit.size == 0) return OString(GroupThousands(bytes / unit.size) + unit.name);
    }
  }
  return OString(GroupThousands(bytes) + (bytes == 1 ? " byte" : " bytes"));
}

}  // namespace kestrun
