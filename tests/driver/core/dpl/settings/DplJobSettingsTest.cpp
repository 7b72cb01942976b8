#include "driver/core/dpl/settings/DplJobSettings.h"

#include "tests/driver/core/dpl/support/DplTest.h"

namespace kestrun {
namespace {

// Places in the private block, which applications write by number.
struct Field {
  size_t offset;
  size_t size;
};
constexpr Field kPrintSpeed{1060, 1}, kFeedSpeed{1061, 1}, kSlewSpeed{1062, 1},
    kBackupSpeed{1063, 1};
constexpr Field kEncoding{1064, 1}, kMode{1066, 1}, kInterval{1067, 1};
constexpr Field kSpare{1068, 4}, kOffset{1072, 4}, kTearStop{1076, 4}, kCutStop{1080, 4};
constexpr Field kCount{1084, 4}, kHeat{1088, 4}, kFlags1{1092, 2}, kFlags2{1094, 2};
constexpr Field kPeelStop{1100, 4}, kPlainStop{1104, 4}, kRewindStop{1108, 4}, kGap{1112, 4};

class DplValidation : public DplTest {
 protected:
  struct Case {
    Field field;
    int32_t given;
    int32_t validated;
  };

  void Set(Field field, int32_t value) {
    devmode_.SetPrivateBytes(field.offset, BytesOf(value).first(field.size));
  }
  int32_t Get(Field field) {
    return ByteReader(devmode_.DriverExtra().subspan(field.offset, field.size))
        .PaddedAt<int32_t>(0);
  }
  void Validate(bool allow_zero_count = false) {
    PrivateDevmode block = *GetPrivateDevmode(devmode_.Get());
    DplJobSettings::Validate(block, AsDpl(Model()), Registry(), allow_zero_count);
  }

  // Each case starts from zeros whose legacy fields have been migrated.
  void Expect(const std::string& keys, std::initializer_list<Case> cases) {
    UseDplModel(keys);
    for (const Case& row : cases) {
      ClearPrivateBlock();
      Set(kFlags1, 0x380);
      Set(kFlags2, 0x7);
      Set(row.field, row.given);
      Validate();
      EXPECT_EQ(Get(row.field), row.validated)
          << keys << "\noffset " << row.field.offset << " was " << row.given;
    }
  }
};

TEST_F(DplValidation, KeepsOnlyTheMediaModesThatThePrinterHas) {
  const std::string pause = "[Features]\n~Command.Controlled.Pause=true\n";
  const std::string no_sensor = "[Features]\n~Sensor.Present=false\n";
  const std::string cutter = "[Model]\n~Option.Cutter=true\n~Cutter.Guillotine=true\n";
  const std::pair<std::string, std::array<int32_t, 13>> cases[] = {
      {"", {0, 1, 0, 0, 4, 4, 0, 0, 8, 0, 0, 0, 0}},
      {pause + "~PostPrintAction.UseCurrentSettings=true",
       {0, 1, 0, 0, 4, 4, 6, 0, 8, 0, 0, 11, 0}},
      {"[Model]\n~Option.Peeler=false\n~Option.ExternalRewind=true",
       {0, 1, 0, 3, 0, 0, 0, 0, 8, 0, 0, 0, 0}},
      {no_sensor, {0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
      {no_sensor + pause, {0, 1, 0, 0, 5, 5, 6, 0, 1, 0, 0, 0, 0}},
      {no_sensor + "~Emulation.ArgoxPPLA=true", {0, 1, 0, 0, 4, 4, 0, 0, 1, 0, 0, 0, 0}},
      {cutter, {0, 1, 2, 0, 4, 4, 0, 7, 8, 2, 7, 0, 0}},
      {cutter + "~Cutter.Rotary=false", {0, 1, 2, 0, 4, 4, 0, 7, 8, 9, 10, 0, 0}},
  };
  EditSettings([](DplJobSettings&) {});
  for (const auto& [keys, expected] : cases) {
    UseDplModel(keys);
    std::array<int32_t, 13> modes{};
    for (size_t mode = 0; mode < modes.size(); ++mode) {
      Set(kMode, static_cast<int32_t>(mode));
      Validate();
      modes[mode] = Get(kMode);
    }
    EXPECT_EQ(modes, expected) << keys;
  }
}

TEST_F(DplValidation, PrefersTheInstalledOptionsToTheModels) {
  Registry().SetBool("Settings:Installed Cutter", true);
  Registry().SetBool("Settings:Installed Present Sensor", false);
  Registry().SetBool("Settings:Installed Ribbon Saver", true);
  Expect("", {{kMode, 2, 2}, {kMode, 8, 1}, {kFlags1, 0x382, 0x382}});
}

TEST_F(DplValidation, MigratesLegacyFieldsOnce) {
  UseDplModel("[Model]\n~Option.Cutter=true");
  Set(kFlags1, 3 << 7);
  Set(kFlags2, 2);
  Set(kMode, 1);
  Validate();
  const PrivateDevmode::Contents once = GetPrivateDevmode(devmode_.Get())->GetContents();
  EXPECT_EQ(Get(kMode), 2);
  EXPECT_EQ(Get(kInterval), 3);
  EXPECT_EQ(Get(kFlags1), 0x380);
  EXPECT_EQ(Get(kFlags2), 0x807);
  Validate();
  EXPECT_EQ(GetPrivateDevmode(devmode_.Get())->GetContents(), once);
}

TEST_F(DplValidation, FitsTheCutCountToItsInterval) {
  const struct {
    bool snbc;
    int32_t mode, interval, count;
    bool allow_zero;
    int32_t new_interval, new_count;
  } cases[] = {
      {false, 0, 0, 5, false, 1, 1},       {false, 0, 5, 5, false, 1, 1},
      {false, 0, 3, 0, false, 3, 1},       {false, 0, 3, 0, true, 3, 0},
      {false, 0, 4, 10000, true, 4, 9999}, {false, 1, 3, 5, false, 3, 5},
      {true, 1, 3, 5, false, 2, 1},        {true, 6, 3, 5, false, 1, 1},
  };
  EditSettings([](DplJobSettings&) {});
  for (const auto& row : cases) {
    UseDplModel(row.snbc ? "[Features]\n~Emulation.SNBC_BPLA=true\n~Command.Controlled.Pause=true"
                         : "");
    Set(kMode, row.mode);
    Set(kInterval, row.interval);
    Set(kCount, row.count);
    Validate(row.allow_zero);
    EXPECT_EQ(Get(kInterval), row.new_interval);
    EXPECT_EQ(Get(kCount), row.new_count);
  }
}

TEST_F(DplValidation, ClampsSpeedsToWholeSteps) {
  const std::string ranges = R"([Model]
      ~Speed.Mode.Print.Min=C
      ~Speed.Mode.Print.Max=K
      ~Speed.Mode.Slew.Min=E
      ~Speed.Mode.Slew.Max=O
      ~Speed.Mode.Backup.Min=A
      ~Speed.Mode.Backup.Default=D
  )";
  const std::string whole = ranges + "~Speed.Increment.Half=false\n";
  Expect(ranges, {{kPrintSpeed, 'D', 'D'},
                  {kPrintSpeed, 'Z', 'K'},
                  {kPrintSpeed, 0x90, 'C'},
                  {kFeedSpeed, 'A', 'E'},
                  {kSlewSpeed, 'Z', 'O'},
                  {kBackupSpeed, 'C', 0}});
  Expect(whole + "[Features]\n~Command.BackupLabel=true", {{kPrintSpeed, 'D', 'C'},
                                                           {kPrintSpeed, 'E', 'E'},
                                                           {kBackupSpeed, 0, 'C'},
                                                           {kBackupSpeed, 'Z', 'G'}});
  Expect(whole + "[Features]\n~Emulation.SNBC_BPLA=true",
         {{kPrintSpeed, 'D', 'D'}, {kPrintSpeed, 'E', 'D'}});
  Expect(ranges + "~Speed.Special.SixPointEight=true",
         {{kPrintSpeed, 'Z', 'M'}, {kSlewSpeed, 'O', 'M'}});
}

TEST_F(DplValidation, ClampsHeatAndLengths) {
  constexpr int32_t kFar = 2540000;
  Expect("", {{kHeat, 31, 30},
              {kSpare, -1, 0},
              {kSpare, kFar, 2539746},
              {kOffset, -1, 0},
              {kCutStop, kFar, 2539746},
              {kPeelStop, -1, 0},
              {kGap, 1000, 2002},
              {kGap, kFar, 30030}});
  Expect(
      "[Model]\nResolution=300\n~UsesStartOfPrintCommand=true\n~UsesFormStopPositionCommand=true\n["
      "Features]\n~Heat.Max=20",
      {{kHeat, 21, 20},
       {kOffset, -kFar, -43180},
       {kOffset, kFar, 2539746},
       {kTearStop, kFar, 779 * 254},
       {kGap, 0, 1524},
       {kGap, kFar, 20320}});
  Expect("[Model]\n~Emulation.Datamax.Class=W\n[Features]\n~Emulation.Citizen=true",
         {{kCutStop, kFar, 50800},
          {kPlainStop, kFar, 50800},
          {kTearStop, kFar, 43180},
          {kRewindStop, kFar, 43180},
          {kPeelStop, kFar, 38100}});
}

TEST_F(DplValidation, ClearsOptionsThatTheModelLacks) {
  Expect("", {{kFlags1, 0x3F83, 0x2780}, {kFlags2, 0x05AF, 0x0C07}});
  Expect(
      "[Features]\n~Sensor.Media.Gap=false\n~Command.DeleteFile=false\n~Emulation.SNBC_BPLA=true\n["
      "Model]\n~Emulation.Datamax.Class=S",
      {{kFlags1, 0x3B81, 0x1B81}, {kFlags1, 0x4380, 0x4380}, {kFlags2, 0x0007, 0x0007}});
  const std::string all =
      "[Features]\n~Sensor.FrontRear=true\n~Command.DoubleHeat=true\n[Model]\n~UsesPrintMethod="
      "true\n~Option.SpecialRibbon=true\n";
  Expect(all, {{kFlags2, 0x01AF, 0x09AF}, {kFlags2, 0x00DF, 0x0807}});
  Expect(all + "~PrintMode.DirectThermalOnly=true", {{kFlags2, 0x0087, 0x0847}});
}

TEST_F(DplValidation, ReplacesSensorsThatTheModelLacks) {
  const auto codes = [](int32_t given, int32_t validated) {
    return Case{kFlags1, 0x380 | given << 3, 0x380 | validated << 3};
  };
  Expect("", {codes(0, 0), codes(7, 7), codes(4, 4), codes(8, 8), codes(1, 12), codes(2, 12),
              codes(3, 12)});
  Expect(
      "[Model]\n~Media.Notch=center\n~Media.MultiColumn=true\n[Features]\n~Sensor.Media.Reflective="
      "false",
      {codes(1, 2), codes(2, 2), codes(3, 3), codes(8, 12)});
  Expect("[Model]\n~Media.Notch=Edge", {codes(1, 1), codes(2, 1)});
  Expect("[Model]\n~Media.Notch=Edge, Center", {codes(1, 1), codes(2, 2)});
}

TEST_F(DplValidation, ChoosesAnEncodingThatTheModelAllows) {
  Expect("[Model]\n~Graphics.Encoding=Hex,RLEX", {{kEncoding, 0, 0},
                                                  {kEncoding, 1, 0},
                                                  {kEncoding, 2, 0},
                                                  {kEncoding, 3, 3},
                                                  {kEncoding, 4, 4},
                                                  {kEncoding, 5, 0}});
  Expect("[Model]\n~Graphics.Encoding=RLE2", {{kEncoding, 0, 2}, {kEncoding, 3, 2}});
}

TEST_F(DplValidation, TakesBackControlCodesThatTheModelLacks) {
  UseDplModel("[Model]\n~ControlCodes=alternate3");
  const std::pair<uint32_t, uint32_t> cases[] = {{1, 1}, {2, 0}, {3, 3}, {5, 0}, {7, 0}};
  for (const auto& [given, kept] : cases) {
    Registry().SetDword("Settings:Control Codes", given);
    Validate();
    EXPECT_EQ(Registry().GetDword("Settings:Control Codes", 99), kept);
  }
}

TEST_F(DplValidation, TakesBackCacheLocationsWithoutMemory) {
  const auto validated = [this](uint32_t letter) {
    Registry().SetDword("Settings:Caching Location", letter);
    Registry().SetDword("Settings:Non-Caching Location", letter);
    Validate();
    const uint32_t caching = Registry().GetDword("Settings:Caching Location", 0);
    EXPECT_EQ(Registry().GetDword("Settings:Non-Caching Location", 0), caching);
    return static_cast<int>(caching);
  };
  UseDplModel();
  EXPECT_EQ(validated('Z'), 'Z');

  UseDplModel(
      "[Model]\n~Memory.Module=A,B\n~Memory.Module.A=RAM\n~Memory.Module.A.Default=RAM\n~Memory."
      "Module.B=Flash,Font\n~Memory.Module.B.Default=Font");
  EXPECT_EQ(validated('B'), 'C');
  EXPECT_EQ(validated('Z'), 'C');
  EXPECT_EQ(validated(0x100 + 'A'), 'C');
  Bytes installed(47);
  installed[4] = 0x2;
  Registry().SetBinary("Settings:Module Info", installed);
  EXPECT_EQ(validated('A'), 'A');
  installed.push_back(0);
  Registry().SetBinary("Settings:Module Info", installed);
  EXPECT_EQ(validated('A'), 'C');
  EXPECT_EQ(validated('B'), 'B');
  installed.push_back(0);
  Registry().SetBinary("Settings:Module Info", installed);
  EXPECT_EQ(validated('A'), 'A');
}

}  // namespace
}  // namespace kestrun
