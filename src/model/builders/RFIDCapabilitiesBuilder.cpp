/*
 * Builds the record of a printer's RFID abilities from its section of the model database.
 * BuildRFIDCapabilities walks the table of families and, for each that the model switches on,
 * reads the shared keys, fills gaps from the family's traits, adds the tag types and, for two
 * families, reads further options. The steps work on one entry in turn, and their order counts:
 * writable segments still empty after the shared keys can be filled by a tag type. The default tag
 * type belongs to the whole record and goes to the first type added.
 */
#include "model/builders/RecordBuilders.h"

namespace kestrun {
namespace {

using Family = RFIDTagFamily;
using Segment = RFIDSegment;
using Type = RFIDTagType;

// What holds for a family of tags unless the model says otherwise.
struct FamilyTraits {
  // Also the index of the family's entry in the record, so the order of the table need not follow
  // the enumeration.
  Family family;
  // Serves as the key that switches the family on and as the prefix of its other keys, as in
  // "EPCGen2" and "EPCGen2.BlockSize".
  const char* name;
  Type only_type = Type::None;              // None when the model lists the types.
  // A 0 is a value in its own right: Picotag has block size 0 and its BlockSize key is not read.
  std::optional<uint16_t> block_size = {};  // Nothing when the model gives it.
  // Used when the model does not set the StartBlock option.
  uint16_t start_block = 0;
  // Stands in when the model's maximum reads as 0.
  uint16_t maximum_block = 0;
  Flags<Segment> writable = {};  // Empty when it depends on the type.
  Flags<Segment> read_only = {};
  // With Match, "class1" does not name an EPC type; with Ignore, "my-d" does name the ISO15693
  // one.
  LetterCase type_case = LetterCase::Ignore;
};

// The first tag type that is met in this order becomes the default.
constexpr FamilyTraits kFamilies[] = {
    {.family = Family::ISO18000, .name = "ISO18000", .block_size = 1, .maximum_block = 223},
    {.family = Family::EPC,
     .name = "EPC",
     .block_size = 1,
     .maximum_block = 23,
     .writable = Segment::Data,
     .type_case = LetterCase::Match},
    {.family = Family::EPCGen2,
     .name = "EPCGen2",
     .block_size = 2,
     .maximum_block = 23,
     .writable = Segment::EPC,
     .read_only = Segment::TID,
     .type_case = LetterCase::Match},
    {.family = Family::UCodeEPC119,
     .name = "UCODE_EPC119",
     .only_type = Type::UCodeEPC119,
     .block_size = 1,
     .maximum_block = 31,
     .writable = Segment::Header},
    {.family = Family::ISO15693, .name = "ISO15693"},
    {.family = Family::ICode1,
     .name = "ICode1",
     .only_type = Type::ICode1,
     .block_size = 4,
     .start_block = 5,
     .maximum_block = 15,
     .writable = Segment::All},
    {.family = Family::Picotag,
     .name = "Picotag",
     .only_type = Type::Picotag,
     .block_size = 0,
     .start_block = 3,
     .writable = Segment::All},
    {.family = Family::TagIt,
     .name = "TagIt",
     .only_type = Type::TagIt,
     .block_size = 4,
     .maximum_block = 7,
     .writable = Segment::Data},
    {.family = Family::TagSys,
     .name = "TagSys",
     .only_type = Type::TagSys,
     .block_size = 0,
     .writable = Segment::Data},
    {.family = Family::ISO14443A, .name = "ISO14443A", .start_block = 1},
    {.family = Family::ContactSmartCard,
     .name = "ContactSmartCard",
     .only_type = Type::ContactSmartCard,
     .block_size = 0,
     .writable = Segment::Data},
    {.family = Family::PJM,
     .name = "PJM",
     .only_type = Type::PJM,
     .block_size = 2,
     .writable = {Segment::GID, Segment::CID, Segment::User},
     .read_only = Segment::SID},
    {.family = Family::FeliCa,
     .name = "FeliCa",
     .only_type = Type::FeliCa,
     .block_size = 16,
     .writable = {Segment::RegisterA, Segment::RegisterB, Segment::RegisterC, Segment::User}},
};

// A name in the list of a family's types.
struct ListedType {
  Family family;
  const char* name;
  Type type;
  // Applies when neither the model nor the family's traits gave writable segments.
  Flags<Segment> writable = {};
};

// Names are unique neither across families nor within one: "Generic" belongs to two families, and
// "Class1" of EPCGen2 stands for two types. The earlier row of such a pair is added first, so it
// is the one that can become the default.
constexpr ListedType kListedTypes[] = {
    {Family::ISO18000, "6A", Type::ISO18000Type6A, Segment::Data},
    {Family::ISO18000, "6B", Type::ISO18000Type6B, Segment::Data},
    {Family::EPC, "Class0+", Type::EPCClass0Plus},
    {Family::EPC, "Class1", Type::EPCClass1},
    {Family::EPCGen2, "Class1", Type::EPCGen2Class1},
    {Family::EPCGen2, "Class1", Type::ISO18000Type6C},
    {Family::EPCGen2, "Class2", Type::EPCGen2Class2},
    {Family::EPCGen2, "Class3", Type::EPCGen2Class3},
    {Family::ISO15693, "Generic", Type::ISO15693Generic, Segment::Data},
    {Family::ISO15693, "My-d", Type::ISO15693MyD, Segment::All},
    {Family::ISO15693, "Tag-It", Type::ISO15693TagIt, Segment::Data},
    {Family::ISO15693, "I-Code", Type::ISO15693ICode, Segment::Data},
    {Family::ISO14443A, "Generic", Type::ISO14443AGeneric, Segment::Data},
    {Family::ISO14443A, "MifareClassic", Type::MifareClassic, Segment::Data},
    {Family::ISO14443A, "MifareUltraLight", Type::MifareUltraLight, Segment::Data},
};

// These can be the default segment, and those below cannot.
constexpr NamedValue<Segment> kCommonSegments[] = {
    {"All", Segment::All},         {"Header", Segment::Header},     {"Data", Segment::Data},
    {"EPC", Segment::EPC},         {"TID", Segment::TID},           {"User", Segment::User},
    {"Control", Segment::Control}, {"Reserved", Segment::Reserved}, {"AFI", Segment::AFI},
    {"DSFID", Segment::DSFID}};
constexpr NamedValue<Segment> kSpecialSegments[] = {{"GID", Segment::GID},
                                                    {"CID", Segment::CID},
                                                    {"SID", Segment::SID},
                                                    {"RegisterA", Segment::RegisterA},
                                                    {"RegisterB", Segment::RegisterB},
                                                    {"RegisterC", Segment::RegisterC}};

// A list may mix names from both tables: "User" and "GID" together give the union of the two
// flags.
Flags<Segment> ParseRFIDSegments(const OStringArray& list) {
  return FlagsOfList(list, kCommonSegments, LetterCase::Ignore) |
         FlagsOfList(list, kSpecialSegments, LetterCase::Ignore);
}

// The keys that all families have.
RFIDFamilyEntry ReadRFIDFamily(PrinterModelData& data, const FamilyTraits& traits) {
  using enum RFIDOption;
  const OString prefix = OString(traits.name) + '.';
  const auto get_word = [&](const char* key) {
    return static_cast<uint16_t>(data.GetInt(prefix + key));
  };

  RFIDFamilyEntry entry;
  entry.enabled = 1;
  entry.options.Set(data.GetKeyFlags<RFIDOption>(
      {{"Read", Read}, {"StartBlock", StartBlock}, {"WriteProtect", WriteProtect}},
      prefix.Narrow()));
  // An absent key turns this on, so a model has to say false to be without it.
  entry.options.Set(Security, data.GetBool(prefix + "Security", true));
  entry.options.Set(
      ParseRestrictedMethods(data.GetList(prefix + "RestrictedMethods"), LetterCase::Ignore));
  entry.writable_segments = ParseRFIDSegments(data.GetList(prefix + "Segments"));
  entry.read_only_segments = ParseRFIDSegments(data.GetList(prefix + "Segments.ReadOnly"));
  // Only the common table is searched, so "GID" here gives None although it is valid in the lists
  // above.
  entry.default_segment =
      FindNamedValue(data.GetString(prefix + "Segments.Default"), kCommonSegments)
          .value_or(Segment::None);
  // The option decides which source counts, not the value read. ICode1 without StartBlock starts
  // at 5; with it, the model's StartBlock.Default is taken even if that is 0.
  entry.start_block =
      entry.options.Has(StartBlock) ? get_word("StartBlock.Default") : traits.start_block;
  entry.minimum_block = get_word("Block.Minimum");
  entry.maximum_block = get_word("Block.Maximum");
  // Here the traits win over the model, the reverse of the fallbacks below, where the model's own
  // value wins.
  entry.block_size = traits.block_size ? *traits.block_size : get_word("BlockSize");

  // A maximum of 0 counts as not given: EPC then gets 23, while a family whose traits also hold 0
  // stays at 0.
  if (entry.maximum_block == 0) entry.maximum_block = traits.maximum_block;
  // Families whose traits are empty too, such as ISO15693, leave this empty for ReadTagTypes to
  // fill.
  if (entry.writable_segments.IsEmpty()) entry.writable_segments = traits.writable;
  if (entry.read_only_segments.IsEmpty()) entry.read_only_segments = traits.read_only;
  return entry;
}

// Updates two levels at once: the type joins its family's set, and the record's default is taken
// if no earlier type, of this family or one before it, has claimed it.
void AddTagType(RFIDCapabilities& record, RFIDFamilyEntry& entry, Type type) {
  entry.tag_types.Set(type);
  if (record.default_tag_type == Type::None) record.default_tag_type = type;
}

void ReadTagTypes(PrinterModelData& data, const FamilyTraits& traits, RFIDCapabilities& record,
                  RFIDFamilyEntry& entry) {
  // A family with a single type does not consult its Types key.
  if (traits.only_type != Type::None) return AddTagType(record, entry, traits.only_type);

  // The model's order is the outer loop, so within a family the first recognised name leads: "6B"
  // before "6A" makes 6B the candidate for the default.
  for (const OString& name : data.GetList(OString(traits.name) + ".Types")) {
    for (const ListedType& listed : kListedTypes) {
      const bool named = traits.type_case == LetterCase::Match ? name == listed.name
                                                               : name.EqualsNoCase(listed.name);
      // There is no break after a match, because a name may have a second row: "Class1" under
      // EPCGen2 adds both of its types.
      if (listed.family != traits.family || !named) continue;
      AddTagType(record, entry, listed.type);
      // The first type that brings segments settles them for the family. For ISO15693, "Generic"
      // before "My-d" gives Data, and the other way round gives All.
      if (entry.writable_segments.IsEmpty()) entry.writable_segments = listed.writable;
    }
  }
}

void ReadEPCGen2Options(PrinterModelData& data, OptionWord& options) {
  using enum EPCGen2Option;
  static constexpr NamedValue<EPCGen2Option> kRestrictions[] = {
      {"NoKillPassword", NoKillPassword},       {"NoUnlock", NoUnlock},
      {"NoUnlockAndRelock", NoUnlockAndRelock}, {"NoPermanent", NoPermanent},
      {"NoPermanentLock", NoPermanentLock},     {"NoPermanentUnlock", NoPermanentUnlock},
      {"NoPermanentMixed", NoPermanentMixed},   {"NoTID", NoTID},
      {"NoMixedAccess", NoMixedAccess},         {"NoMixedPasswords", NoMixedPasswords},
      {"NoKillSecurity", NoKillSecurity}};
  // RFIDOption::Security comes from the same key, but is on when the key is absent.
  if (data.GetBool("EPCGen2.Security")) {
    // Restrictions are read only when the key is true; the two options after this block are read
    // regardless of it.
    options.Set(Security);
    options.Set(data.GetListFlags("EPCGen2.Security.Restrictions", kRestrictions));
  }
  options.Set(PermalockPartially, data.GetBool("EPCGen2.Security.PermalockPartially"));
  options.Set(AlwaysWritePC, data.GetBool("EPCGen2.AlwaysWritePC", true));
}

// Adds to the same option word that ReadRFIDFamily has already filled, so it must run after that.
void ReadISO15693Options(PrinterModelData& data, OptionWord& options) {
  using enum ISO15693Option;
  options.Set(data.GetListFlags<ISO15693Option>("ISO15693.EAS",
                                                {{"Modify", ModifyEAS}, {"Lock", LockEAS}}));
  options.Set(Security, data.GetBool("ISO15693.Security"));
}

}  // namespace

RFIDCapabilities BuildRFIDCapabilities(PrinterModelData& data) {
  // The keys below are looked up in the selected section, so this has to come first.
  data.SelectSection(ModelDatabaseSection::RFID);
  RFIDCapabilities record;
  for (const FamilyTraits& traits : kFamilies) {
    // A family that is off keeps its initial entry and has no say in the default tag type.
    if (!data.GetBool(traits.name)) continue;
    RFIDFamilyEntry& entry = record.families[static_cast<size_t>(traits.family)];
    // Replaces the whole entry, so anything added to it before this point would be lost.
    entry = ReadRFIDFamily(data, traits);
    ReadTagTypes(data, traits, record, entry);
    if (traits.family == Family::EPCGen2) ReadEPCGen2Options(data, entry.options);
    if (traits.family == Family::ISO15693) ReadISO15693Options(data, entry.options);
  }
  return record;
}

}  // namespace kestrun
