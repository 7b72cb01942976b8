/*
 * Asks the device for information through escapes and compares the answers with the model's
 * records, with built tables or with fonts stored beforehand. Ask returns the bytes of an answer,
 * while tests that look at the return value or at the size of the buffer call Escape themselves.
 * Several tests also read the model's own record again, to show that a change made for an answer
 * does not reach it. The font tests set up the model first, then store fonts, then ask.
 */
#include <gmock/gmock.h>

#include "driver/core/base/drawing/FontQueries.h"
#include "driver/core/base/escapes/RfidTables.h"
#include "fonts/FaceName.h"
#include "tests/driver/core/base/support/DeviceTest.h"
#include "tests/driver/core/base/support/EscapeRecord.h"
#include "tests/fonts/support/InstalledFonts.h"

namespace kestrun {
namespace {

class QueryEscapes : public DeviceTest {
 protected:
  Bytes Ask(uint32_t code, ByteView input = {}) { return AskEscape(Device(), code, input); }
};

TEST_F(QueryEscapes, AnswersTheModelsRecords) {
  const PrinterModel& model = UseSample("Sample DPL 300");
  const Bytes tag_types = BuildRfidTagTypeNames();
  // Six words are 12 bytes, so this record holds its own size and nothing else.
  const uint16_t empty_record[6] = {12};
  // The pairs only refer to bytes, so the tag types and the empty record are kept in variables
  // that outlive the list.
  const std::pair<uint32_t, ByteView> answers[] = {
      {11002, BytesOf(model.GetCapabilities())},
      {11023, BytesOf(model.GetDriverInfo())},
      {11024, BytesOf(model.GetManufacturerInfo())},
      {11030, BytesOf(model.GetClockCapabilitiesRecord())},
      {11031, model.GetTemplateCapabilities().bytes},
      {11034, BytesOf(model.GetRFIDCapabilities())},
      {11050, BytesOf(empty_record)},
      {11060, BytesOf(model.GetMagStripeCapabilities())},
      {11080, BytesOf(empty_record)},
      {11081, BytesOf(empty_record)},
      {12005, tag_types},
  };
  for (const auto& [code, record] : answers) EXPECT_EQ(AsText(Ask(code)), AsText(record)) << code;
  // The word at byte 8 is the number of entries in the scheme table.
  EXPECT_EQ(WordAt(Ask(12006, DwordRecord(0x1000)), 8), 15);
}

TEST_F(QueryEscapes, TheSchemeTableClearsItsWholeBuffer) {
  const Bytes schemes = BuildEpcEncodings(RFIDTagType::EPCClass1);
  // The eight extra bytes start as 0xAA so that clearing them can be seen. The return value must
  // still be the size of the table, not that of the buffer.
  Bytes buffer(schemes.size() + 8, 0xAA);
  EXPECT_EQ(Device().Escape(12006, DwordRecord(0x1000), buffer), std::ssize(schemes));
  EXPECT_EQ(AsText(ByteView(buffer).first(schemes.size())), AsText(schemes));
  EXPECT_THAT(ByteView(buffer).last(8), testing::Each(0));
}

TEST_F(QueryEscapes, AColourJobIsOfferedNoLinesOrBoxes) {
  UseSample("Sample DPL 203", "[Model]\nTechnology=DyeSublimation");
  // The settings have to produce such a device first, or the zero below would prove nothing.
  ASSERT_TRUE(Device().IsColorWithoutFlag16());
  EXPECT_EQ(DwordAt(Ask(11002), 10), 0U);
  EXPECT_NE(DwordAt(BytesOf(Device().GetModel().GetCapabilities()), 10), 0U);
}

TEST_F(QueryEscapes, PermalockShowsInTheAnswerOnly) {
  UseSample("Sample DPL 300", "[RFID]\nEPCGen2.WriteProtect=false");
  // The setting raises bit 0 of the number at byte 212 in the answer, although the model's record
  // has it cleared.
  Registry().SetDword("Settings:RFID/Permalock Mode", 1);
  EXPECT_EQ(DwordAt(Ask(11034), 212) & 1, 1U);
  EXPECT_EQ(DwordAt(BytesOf(Device().GetModel().GetRFIDCapabilities()), 212) & 1, 0U);
}

TEST_F(QueryEscapes, TheOrientationCodeFollowsTheJobOptions) {
  devmode_->dmOrientation = DMORIENT_LANDSCAPE;
  // Landscape gives 12, flag 1 adds 2 and flag 2 adds 10, so both make 24. The device stays open
  // between rounds, so the third round must also clear the flag that the second one set.
  for (const auto& [flags, code] : {std::pair{0, 12}, {1, 14}, {2, 22}, {3, 24}}) {
    Device().Escape(11043, EscapeRecord::Sized(24).Dword(4, 0x3).Dword(12, flags), {});
    EXPECT_EQ(DwordAt(Ask(11042), 12) & 0x3, static_cast<uint32_t>(flags));
    Bytes answer(2);
    // The code is given twice, as the return value and as a word in the buffer.
    EXPECT_EQ(Device().Escape(11040, {}, answer), code);
    EXPECT_EQ(WordAt(answer, 0), code);
  }
}

TEST_F(QueryEscapes, AnswersTheDriverExtraOfTheDevmode) {
  // The public part of a wide DEVMODE takes 220 bytes, and the driver's own data follows it.
  EXPECT_EQ(AsText(Ask(11041)), AsText(devmode_.Bytes().subspan(220)));
}

TEST_F(QueryEscapes, FindsADownloadedFontByFaceAndStyle) {
  Model();
  StoreDownloadedFont({.face_name = "Arial", .weight = 700});
  const auto has = [this](std::string_view face, int weight) {
    return Device().Escape(11007,
                           EscapeRecord::Sized(42).Word(2, weight).Word(6, 120).Text(8, face), {});
  };
  EXPECT_EQ(has("Arial", 700), 1);
  EXPECT_EQ(has("Arial", 400), 0);
  // The face field runs from byte 8 to the end at 42, which is 34 bytes. A name of 34 characters
  // fills it without a closing zero and must match nothing.
  EXPECT_EQ(has(std::string(34, 'A'), 700), 0);

  const Bytes answer = Ask(11035, BytesOf(MakeLogFont("Arial", 700, false)));
  EXPECT_EQ(answer.size(), 20U);
  EXPECT_EQ(WordAt(answer, 4), 3);
}

TEST_F(QueryEscapes, AnAliasStandsInForItsNameInEveryStyleAndASubstitutionInItsOwn) {
  Model();
  StoreAlias("Label", "Sample Scalable");
  // The weight ties the substitution to bold, so Arial is found at 700 but not at 400. The alias
  // names no weight and serves both.
  StoreSubstitution("Arial", "Sample Scalable").SetDword("Weight", 700);
  const auto has = [this](std::string_view face, int weight) {
    return Device().Escape(11007,
                           EscapeRecord::Sized(42).Word(2, weight).Word(6, 120).Text(8, face), {});
  };
  EXPECT_EQ(std::tuple(has("Label", 400), has("Label", 700)), std::tuple(1, 1));
  EXPECT_EQ(std::tuple(has("Arial", 400), has("Arial", 700)), std::tuple(0, 1));
}

// A font of a fixed size that does not know its size is never chosen, so no word of the answer is
// divided by it.
TEST_F(QueryEscapes, AFontOfNoSizeIsNotOffered) {
  Model();
  // Character and cell height are both 20 because LOGFONT takes a negative height as that of the
  // characters and a positive one as that of the cell. Either way 40 is twice the font's height,
  // and the width of 20 is twice its 10.
  StoredDownloadedFont sized = {.face_name = "Sized", .type = 2};
  sized.info.char_height = sized.info.cell_height = 20;
  sized.info.cell_width = sized.info.average_width = 10;
  StoreDownloadedFont(sized);
  StoreDownloadedFont({.face_name = "Unsized", .type = 2});
  const auto ask = [this](const char* face, int32_t height) {
    LOGFONTW request = MakeLogFont(face, 400, false);
    request.lfHeight = height;
    request.lfWidth = 20;
    return Ask(11035, BytesOf(request));
  };
  for (const int32_t height : {-40, 40}) {
    const Bytes sized_answer = ask("Sized", height);
    EXPECT_EQ(WordAt(sized_answer, 4), 3);  // downloaded, of a fixed size, magnified twice
    EXPECT_EQ(WordAt(sized_answer, 6), 1);
    // The two magnifications are packed as words, 2 and 2.
    EXPECT_EQ(DwordAt(sized_answer, 12), 0x20002U) << height;
    for (const char* face : {"Unsized", "Unsized*"})
      EXPECT_EQ(AsText(ask(face, height)), AsText(BytesOf(FontAnswer{}))) << face << ' ' << height;
  }
}

TEST_F(QueryEscapes, AFontRequestGivesItsSizeInTenthsOfAPoint) {
  Model();
  StoredDownloadedFont font = {.type = 2};
  // 34 / 203 * 72 is about 12.06 points, which the request writes as 120.
  font.info.char_height = 34;  // 12 points at 203 dpi
  font.info.cell_height = 40;
  font.info.cell_width = font.info.average_width = 16;
  StoreDownloadedFont(font);
  // With this switched off a font of another size does not count, so the request for 6 points
  // finds nothing.
  Registry().SetBool("Settings:Fonts/Downloaded:: Always Use Closest", false);
  EscapeRecord request = EscapeRecord::Sized(43).Word(2, 400).Text(8, "Arial");
  EXPECT_EQ(Device().Escape(11007, request.Word(6, 120), {}), 1);
  EXPECT_EQ(Device().Escape(11007, request.Word(6, 60), {}), 0);
}

TEST_F(QueryEscapes, DescribesAnEncodingAndEncodesTagData) {
  const Bytes encoding = Ask(15014, BytesOf("1252"));
  // The word at byte 4 says where the character table starts. Its entries take two bytes each, and
  // code 0x80 of page 1252 is the euro sign, U+20AC.
  EXPECT_EQ(WordAt(encoding, WordAt(encoding, 4) + 2 * 0x80), 0x20AC);
  EXPECT_TRUE(Ask(15014, BytesOf("")).empty());
  // The answer is text: A is 0x41 and B is 0x42, written as four digits.
  EXPECT_EQ(AsText(Ask(12007, EscapeRecord::WithText(164, "AB"))), AsText(BytesOf("4142")));
}

// The first four codes answer 0 even with a full record and a buffer of 28 bytes, while the other
// two answer 1 all the same.
TEST_F(QueryEscapes, ADeviceWithoutACacheHasNoSettingsOrRecords) {
  Bytes buffer(28);
  for (const uint32_t code : {15031, 15032, 15033, 15034})
    EXPECT_EQ(Device().Escape(code, EscapeRecord(28), buffer), 0) << code;
  for (const uint32_t code : {11019, 11020})
    EXPECT_EQ(Device().Escape(code, EscapeRecord(12), {}), 1) << code;
}

}  // namespace
}  // namespace kestrun
