#include "model/GS1.h"

#include <algorithm>
#include <span>

namespace kestrun {
namespace {

struct Range {
  int32_t first;
  int32_t last;
};

constexpr Range kTwoDigits[] = {{0, 2},   {10, 13}, {15, 15}, {17, 17},
                                {20, 23}, {30, 30}, {37, 37}, {90, 99}};
constexpr Range kThreeDigits[] = {{240, 243}, {250, 251}, {253, 255}, {310, 316},
                                  {320, 337}, {340, 357}, {360, 369}, {390, 393},
                                  {400, 403}, {410, 415}, {420, 427}, {710, 712}};
constexpr Range kFourDigits[] = {{7000, 7004}, {7030, 7039}, {8001, 8008}, {8017, 8020},
                                 {8100, 8102}, {8110, 8110}, {8200, 8200}, {9012, 9012}};

bool IsInRanges(int32_t number, std::span<const Range> ranges) {
  return std::any_of(ranges.begin(), ranges.end(), [number](Range range) {
    return number >= range.first && number <= range.last;
  });
}

}  // namespace

bool IsGS1TwoDigitAI(int32_t number) { return IsInRanges(number, kTwoDigits); }
bool IsGS1ThreeDigitAI(int32_t number) { return IsInRanges(number, kThreeDigits); }
bool IsGS1FourDigitAI(int32_t number) { return IsInRanges(number, kFourDigits); }

bool IsAllZeros(std::string_view text) {
  return text.find_first_not_of('0') == std::string_view::npos;
}

}  // namespace kestrun
