/*
 * Checks the symbol characters that the encoder chooses for a Code 128 barcode. Tables compare the
 * encoded text, in readable form, with the expected sets, shifts and function characters for the
 * automatic, fixed and manual modes. Random texts are then encoded and read back by a small
 * independent decoder, which catches combinations that the tables do not list.
 */
#include "fonts/datafonts/encoders/Code128.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace kestrun {
namespace {

using enum Code128Mode;

// Spells the symbol characters that are no data: "[B]" starts, "<C>" switches, and so on. "<A>"
// within set A and "<B>" within set B are FNC4.
std::string Readable(std::string_view symbol) {
  static const char* const kNames[] = {"<3>", "<2>", "<S>", "<C>", "<B>",
                                       "<A>", "<1>", "[A]", "[B]", "[C]"};
  std::string text;
  // The byte is read as unsigned, because a plain char may be negative and would fail the
  // comparison. 0xE3 minus 0xE0 is 3 and gives "<C>". Ten names cover 0xE0 to 0xE9.
  for (const uint8_t byte : symbol)
    text += byte >= 0xE0 ? kNames[byte - 0xE0] : std::string(1, byte);
  return text;
}

// The "^" pairs have to be translated first, since the encoder expects function characters and no
// longer the caret notation.
std::string Encode(std::string_view text, Code128Mode mode, bool fnc1 = false) {
  return EncodeCode128(TranslateFunctionCodes(std::string(text), mode), mode, fnc1);
}

// Reads a symbol as a scanner does, by ISO/IEC 15417. FNC1 comes out as "^1", and whatever the
// current set does not hold as "<bad>".
std::string Decode(std::string_view symbol) {
  // The start character is 0xE7 for A, 0xE8 for B and 0xE9 for C, so the symbol must not be empty.
  char set = static_cast<char>('A' + static_cast<uint8_t>(symbol[0]) - 0xE7);
  bool shifted = false;
  bool high_once = false;
  bool high_latched = false;
  std::string text;
  for (size_t i = 1; i < symbol.size(); ++i) {
    const uint8_t byte = symbol[i];
    if (byte == 0xE6) {
      text += "^1";
    } else if (byte >= 0xE3 && byte <= 0xE5) {
      // The switches count downward: 0xE5 is A, 0xE4 is B and 0xE3 is C.
      const char named = static_cast<char>('A' + 0xE5 - byte);
      // A switch to the current set is FNC4. One raises the next character by 128, and a second
      // right behind it cancels that and toggles the lasting state instead. The latch must be
      // tested before high_once changes.
      if (named == set && high_once) high_latched = !high_latched;
      if (named == set) high_once = !high_once;
      set = named;
    } else if (set == 'C') {
      // Consumes two bytes. At the end of the symbol the piece may be one byte long, which counts
      // as bad.
      const std::string_view pair = symbol.substr(i++, 2);
      text += pair.size() == 2 && std::isdigit(byte) && std::isdigit(pair[1]) ? pair : "<bad>";
    } else if (byte == 0xE2) {
      shifted = true;
    } else {
      // A shift turns A into B or B into A for this character only, and the exchange clears it at
      // once.
      const bool in_a = (set == 'A') != std::exchange(shifted, false);
      if (in_a ? byte > 95 : byte < 32 || byte > 127) text += "<bad>";
      // Within the latched state a single FNC4 works the other way round and leaves one character
      // unraised.
      text +=
          static_cast<char>(std::exchange(high_once, false) != high_latched ? byte + 128 : byte);
    }
  }
  return text;
}

struct Case {
  Code128Mode mode;
  std::string_view text;
  std::string_view symbol;
  bool fnc1 = false;
};

void Check(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(Readable(Encode(c.text, c.mode, c.fnc1)), c.symbol) << c.text;
  }
}

// Two digits alone make set C worthwhile, but after a letter it takes four. With an odd number of
// digits one stays outside set C: in front if a letter precedes, otherwise at the end.
TEST(Code128, AutomaticModesUseSetCWhereItPays) {
  Check({{Auto, "12345678", "[C]12345678"},
         {Auto, "1", "[B]1"},
         {Auto, "123", "[C]12<B>3"},
         {AutoA, "123", "[C]12<A>3"},
         {Auto, "A123", "[B]A123"},
         {Auto, "A1234", "[B]A<C>1234"},
         {Auto, "A12345B", "[B]A1<C>2345<B>B"},
         {Auto, "^1A", "[B]<1>A"},
         {Auto, "^112", "[C]<1>12"},
         {Auto, "A^112", "[B]A<1>12"},
         {Auto, "A^112345", "[B]A<C><1>1234<B>5"},
         {Auto, "12^134", "[C]<1>12<1>34", true},
         {Auto, "A", "[B]<1>A", true},
         {Code128Mode{9}, "1234", "[C]1234"}});
}

// A lone foreign character is shifted, as in "\taX", where X exists in both sets. In "\taXb" a
// second one follows, so the set is switched.
TEST(Code128, AutomaticModesShiftForOneCharacterAndSwitchForMore) {
  Check({{Auto, "ABC", "[B]ABC"},
         {AutoA, "ABC", "[A]ABC"},
         {AutoA, "Ab", "[B]Ab"},
         {Auto, "ab\tcd", "[B]ab<S>\tcd"},
         {Auto, "a\tX\t", "[B]a<A>\tX\t"},
         {Auto, "\taX", "[A]\t<S>aX"},
         {Auto, "\taXb", "[A]\t<B>aXb"},
         {Auto, "^2^3^4x", "[B]<2><3><B>x"}});
}

// 0xE9 is "i" plus 128. Up to three such characters each take their own FNC4, and four in a row
// are latched by a double one. Octal escapes end after three digits, so "\2005" is the character
// 0x80 followed by a 5, and only the 5 reaches the symbol.
TEST(Code128, ExtendedCharactersTakeFnc4) {
  Check({{Auto, "\xE9", "[B]<B>i"},
         {AutoA, "\xC9", "[A]<A>I"},
         {Auto, "\xE9\xE9\xE9", "[B]<B>i<B>i<B>i"},
         {Auto, "\xE9\xE9\xE9\xE9x\xE9xy", "[B]<B><B>iiii<B>xi<B><B>xy"},
         {Auto, "\xE9\xE9\xE9\xE9^", "[B]<B><B>iiii<B><B>^"},
         {Auto, "\260123", "[B]<B>0123"},
         {Auto, "\xB1\xB2\xB3\xB4", "[B]<B><B>1234"},
         {Auto, "\2005", "[B]5"}});
}

// Set C puts a zero in front of an odd number of digits, separately for each stretch between FNC1
// characters: 345 becomes 0345.
TEST(Code128, FixedSetsKeepToTheirSet) {
  Check({{FixedA, "1234^4^1", "[A]1234<A><1>"},
         {FixedB, "a^2^3^4", "[B]<1>a<2><3><B>", true},
         {FixedC, "12345", "[C]012345"},
         {FixedC, "12^1345", "[C]<1>12<1>0345", true},
         {FixedB, "\x82\x83\x84\x81x^4", "[B]x<B>"}});
}

// Switches and shifts come from the text alone, in either case of the letter, and the fnc1
// argument adds nothing here.
TEST(Code128, TheManualModeFollowsTheText) {
  Check({{Manual, "^Babc^C123", "[B]abc<C>0123"},
         {Manual, "^c1^1345x^^^4", "[C]01<1>0345"},
         {Manual, "^c12^234^334^134", "[C]123434<1>34"},
         {Manual, "^a1^2^3^c^2^334^b^2", "[A]1<2><3><C>34<B><2>"},
         {Manual, "\tAb^sb^xC", "[A]\tA<S>bC"},
         {Manual, "a^^1^S^4^", "[B]a^1<S><A>"},
         {Manual, "a^bc", "[B]a<B>c"},
         {Manual, "^112", "[B]<1>12"},
         {Manual,
          "\x84"
          "a",
          "[B]a"},
         {Manual, "12", "[B]12", true}});
}

// Set C drops FNC2 to FNC4, the "^" pairs that are no switch and whatever else is no digit, so the
// zero in front is decided over the digits it keeps, up to FNC1, a switch or the end.
TEST(Code128, TheManualModeKeepsTheDigitsOfSetCInPairs) {
  Check({{Manual, "^c1^23", "[C]13"},
         {Manual, "^c^2123", "[C]0123"},
         {Manual, "^c12^^3", "[C]0123"},
         {Manual, "^c12^334", "[C]1234"},
         {Manual, "^c1^134", "[C]01<1>34"},
         {Manual, "^c1a^s2", "[C]12"},
         {Manual, "^c12^11^42", "[C]12<1>12"},
         {Manual, "^Bab^C^41^b", "[B]ab<C>01<B>"},
         {Manual, "^c1^c23", "[C]01<C>23"}});

  // The encoder drops some of these pieces, so the result cannot be compared with the text. It is
  // enough that the digits still form whole pairs.
  const std::string_view pieces[] = {"1", "23", "^1", "^2", "^3", "^4", "^^", "x", "^s", "^c"};
  std::mt19937 random(15417);
  for (int round = 0; round < 500; ++round) {
    std::string text = "^c";
    for (size_t count = 1 + random() % 10; count > 0; --count) {
      text += pieces[random() % std::size(pieces)];
    }
    ASSERT_EQ(Decode(Encode(text, Manual)).find("<bad>"), std::string::npos) << text;
  }
}

// The pieces mix digits, both cases, control characters and extended ones, so that set changes,
// shifts and FNC4 meet in many orders. Odd rounds use Auto and even ones AutoA.
TEST(Code128, AScannerReadsBackWhateverTheAutomaticModesEncode) {
  const std::string_view pieces[] = {"1",  "23", "4567", "A",    "z",    "\t",   "^1",
                                     "^x", " ",  "\xB0", "\xB7", "\xE9", "\x85", "\xB1\xB2\xC9"};
  std::mt19937 random(128);
  for (int round = 0; round < 5000; ++round) {
    std::string text;
    for (size_t count = 1 + random() % 10; count > 0; --count) {
      text += pieces[random() % std::size(pieces)];
    }
    ASSERT_EQ(Decode(Encode(text, round % 2 ? Auto : AutoA)), text);
  }
}

// Each set gets only characters that it can hold. The digits for set C come in even numbers, as an
// added zero would make the result differ from the text.
TEST(Code128, AScannerReadsBackWhatAFixedSetHolds) {
  const struct {
    Code128Mode mode;
    std::vector<std::string_view> pieces;
  } sets[] = {{FixedA, {"A", "1", "\t", "_", " ", "^1"}},
              {FixedB, {"a", "1", "~", "_", " ", "^1"}},
              {FixedC, {"12", "3456", "^1"}}};
  std::mt19937 random(3);
  for (const auto& [mode, pieces] : sets) {
    for (int round = 0; round < 500; ++round) {
      std::string text;
      for (size_t count = 1 + random() % 10; count > 0; --count) {
        text += pieces[random() % pieces.size()];
      }
      ASSERT_EQ(Decode(Encode(text, mode)), text);
    }
  }
}

}  // namespace
}  // namespace kestrun
