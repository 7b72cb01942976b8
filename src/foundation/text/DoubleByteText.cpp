#include "foundation/text/DoubleByteText.h"

#include "foundation/text/CodePages.h"
#include "platform/Kernel.h"

namespace kestrun {
namespace {

constexpr uint8_t kFirstGraphic = 0x21;
constexpr uint8_t kLastGraphic = 0x7E;
constexpr uint8_t kDelete = 0x7F;
constexpr uint8_t kHighBit = 0x80;
constexpr uint8_t kFirstKatakana = 0xA1;
constexpr uint8_t kLastKatakana = 0xDF;

constexpr uint16_t kJisSubstitute = 0x2179;
constexpr char kJisAsciiRow = ')';

constexpr uint16_t kEucSpace = 0xA1A1;
// Row 3 has the yuan sign in the place of the dollar.
constexpr uint16_t kEucDollar = 0xA1E7;
constexpr uint8_t kEucAsciiRow = 0xA3;

// The full-width forms in Shift_JIS, from the blank on. The quotation marks become typographic
// ones, and the backslash the yen sign that Japanese fonts show for it.
constexpr uint16_t kFullWidthAscii[] = {
    0x8140, 0x8149, 0x8168, 0x8194, 0x8190, 0x8193, 0x8195, 0x8166, 0x8169, 0x816A, 0x8196, 0x817B,
    0x8143, 0x817C, 0x8144, 0x815E, 0x824F, 0x8250, 0x8251, 0x8252, 0x8253, 0x8254, 0x8255, 0x8256,
    0x8257, 0x8258, 0x8146, 0x8147, 0x8183, 0x8181, 0x8184, 0x8148, 0x8197, 0x8260, 0x8261, 0x8262,
    0x8263, 0x8264, 0x8265, 0x8266, 0x8267, 0x8268, 0x8269, 0x826A, 0x826B, 0x826C, 0x826D, 0x826E,
    0x826F, 0x8270, 0x8271, 0x8272, 0x8273, 0x8274, 0x8275, 0x8276, 0x8277, 0x8278, 0x8279, 0x816D,
    0x818F, 0x816E, 0x814F, 0x8151, 0x8165, 0x8281, 0x8282, 0x8283, 0x8284, 0x8285, 0x8286, 0x8287,
    0x8288, 0x8289, 0x828A, 0x828B, 0x828C, 0x828D, 0x828E, 0x828F, 0x8290, 0x8291, 0x8292, 0x8293,
    0x8294, 0x8295, 0x8296, 0x8297, 0x8298, 0x8299, 0x829A, 0x816F, 0x8162, 0x8170, 0x8160,
};
static_assert(std::size(kFullWidthAscii) == kLastGraphic - ' ' + 1);

constexpr uint16_t kFullWidthKatakana[] = {
    0x8142, 0x8175, 0x8176, 0x8141, 0x8145, 0x8392, 0x8340, 0x8342, 0x8344, 0x8346, 0x8348,
    0x8383, 0x8385, 0x8387, 0x8362, 0x815B, 0x8341, 0x8343, 0x8345, 0x8347, 0x8349, 0x834A,
    0x834C, 0x834E, 0x8350, 0x8352, 0x8354, 0x8356, 0x8358, 0x835A, 0x835C, 0x835E, 0x8360,
    0x8363, 0x8365, 0x8367, 0x8369, 0x836A, 0x836B, 0x836C, 0x836D, 0x836E, 0x8371, 0x8374,
    0x8377, 0x837A, 0x837D, 0x837E, 0x8380, 0x8381, 0x8382, 0x8384, 0x8386, 0x8388, 0x8389,
    0x838A, 0x838B, 0x838C, 0x838D, 0x838F, 0x8393, 0x814A, 0x814B,
};
static_assert(std::size(kFullWidthKatakana) == kLastKatakana - kFirstKatakana + 1);

bool IsGraphic(int value) { return value >= kFirstGraphic && value <= kLastGraphic; }

uint16_t MakePair(int first, int second) { return static_cast<uint16_t>(first << 8 | second); }

void AppendPair(std::string& text, uint16_t pair) {
  text += static_cast<char>(pair >> 8);
  text += static_cast<char>(pair);
}

// 0 for a byte that has none.
uint16_t FullWidthForm(uint8_t byte) {
  if (byte >= ' ' && byte <= kLastGraphic) return kFullWidthAscii[byte - ' '];
  if (byte >= kFirstKatakana && byte <= kLastKatakana) {
    return kFullWidthKatakana[byte - kFirstKatakana];
  }
  return 0;
}

// Each lead byte of Shift_JIS holds two rows of JIS X 0208, and the trail bytes leave out 7F.
uint16_t SjisPairToJis(uint16_t pair) {
  const int lead = pair >> 8;
  const int trail = pair & 0xFF;
  const bool second_row = trail >= 0x9F;
  const int row = 2 * (lead - (lead < 0xA0 ? 0x81 : 0xC1)) + kFirstGraphic + (second_row ? 1 : 0);
  const int cell = trail - (second_row ? 0x7E : trail < kDelete ? 0x1F : 0x20);
  return IsGraphic(row) && IsGraphic(cell) ? MakePair(row, cell) : kJisSubstitute;
}

bool IsSjisLead(uint8_t byte) { return IsDBCSLeadByteEx(kShiftJisCodePage, byte) != FALSE; }

// Builds a text by handing each single byte to `convert_single` and each lead byte, together with
// its trail byte if there is one, to `convert_double`.
template <typename IsLead, typename Single, typename Double>
std::string ConvertCharacters(std::string_view text, IsLead is_lead, Single convert_single,
                              Double convert_double) {
  std::string result;
  while (!text.empty()) {
    const auto byte = static_cast<uint8_t>(text.front());
    const bool lead = is_lead(byte);
    const std::string_view character = text.substr(0, lead ? 2 : 1);
    if (lead) {
      convert_double(result, character);
    } else {
      convert_single(result, byte);
    }
    text.remove_prefix(character.size());
  }
  return result;
}

void AppendUnchanged(std::string& text, std::string_view character) { text += character; }

void AppendByte(std::string& text, uint8_t byte) { text += static_cast<char>(byte); }

void AppendAsJis(std::string& text, std::string_view character) {
  const auto trail = static_cast<uint8_t>(character.size() > 1 ? character[1] : 0);
  AppendPair(text, SjisPairToJis(MakePair(static_cast<uint8_t>(character[0]), trail)));
}

void AppendWidenedAsJis(std::string& text, uint8_t byte) {
  AppendPair(text, SjisPairToJis(FullWidthForm(byte)));
}

void AppendAsciiAsJis(std::string& text, uint8_t byte) {
  if (byte < ' ' || byte > kDelete) return AppendWidenedAsJis(text, byte);
  AppendPair(text, MakePair(kJisAsciiRow, byte));
}

void AppendWidenedAsSjis(std::string& text, uint8_t byte) {
  const uint16_t pair = FullWidthForm(byte);
  if (pair == 0) return AppendByte(text, byte);
  AppendPair(text, pair);
}

void AppendWidenedAsEuc(std::string& text, uint8_t byte) {
  if (byte == ' ') return AppendPair(text, kEucSpace);
  if (byte == '$') return AppendPair(text, kEucDollar);
  if (IsGraphic(byte)) AppendPair(text, MakePair(kEucAsciiRow, byte | kHighBit));
}

}  // namespace

std::string SjisToJis(std::string_view text, SingleBytes single_bytes) {
  return ConvertCharacters(text, IsSjisLead,
                           single_bytes == SingleBytes::Widen ? AppendWidenedAsJis : AppendByte,
                           AppendAsJis);
}

std::string SjisToJisWithAscii(std::string_view text) {
  return ConvertCharacters(text, IsSjisLead, AppendAsciiAsJis, AppendAsJis);
}

std::string WidenSjisSingleBytes(std::string_view text) {
  return ConvertCharacters(text, IsSjisLead, AppendWidenedAsSjis, AppendUnchanged);
}

std::string WidenAsciiToEucRow3(std::string_view text) {
  const auto is_lead = [](uint8_t byte) { return byte >= kHighBit; };
  return ConvertCharacters(text, is_lead, AppendWidenedAsEuc, AppendUnchanged);
}

}  // namespace kestrun
