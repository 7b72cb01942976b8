#include "foundation/resources/OResourceFile.h"

#include <cstdlib>

#include "foundation/FoundationBounds.h"
#include "foundation/diagnostics/DamagedData.h"
#include "foundation/resources/OResourceCache.h"
#include "tests/foundation/support/ZipBuilder.h"
#include "tests/standin/support/StandInTest.h"

namespace kestrun {
namespace {

using namespace std::string_literals;

class ResourceArchives : public StandInTest {
 protected:
  // The bytes are copied because the view belongs to the file, which ReadFrom destroys before its
  // caller looks at the result.
  static std::optional<std::string> Read(OResourceFile& file, const char* name) {
    const std::optional<ByteView> data = file.GetResourceData(name);
    return data ? std::optional<std::string>(AsText(*data)) : std::nullopt;
  }

  // Each call writes the archive anew and opens it with a new object, so nothing read or refused
  // in an earlier call can affect this one.
  static std::optional<std::string> ReadFrom(const std::string& archive, const char* name) {
    standin::PutFile(u"C:\\one.ddz", archive);
    OResourceFile file(OStringArray{"C:\\one.ddz"});
    return Read(file, name);
  }

  // Packs the files put into C:\\In with the ordinary ZIP tool, as C:\\made.ddz.
  static void ZipFolder() {
    // Changing into the folder first keeps folder names out of the entry names.
    const std::string command = "cd '" + standin::HostPath(u"C:\\In") + "' && zip -q '" +
                                standin::HostPath(u"C:\\made.ddz") + "' *";
    ASSERT_EQ(std::system(command.c_str()), 0);
  }

  // A cache for each test, so that an archive kept by one test is not served to the next under the
  // same path.
  OResourceCache cache_;
};

TEST_F(ResourceArchives, ReadsWhatTheZipToolMakes) {
  const std::string text(5000, 'k');
  standin::PutFile(u"C:\\In\\Model.d", text);
  // Holds a zero byte, which must not end the entry's text early.
  standin::PutFile(u"C:\\In\\tiny.pcp", "a\0b"s);
  standin::PutFile(u"C:\\In\\empty.d", "");
  ZipFolder();

  OResourceFile& file = cache_.GetResourceFile("C:\\made.ddz");
  EXPECT_EQ(Read(file, "MODEL.D"), text);
  EXPECT_EQ(Read(file, "tiny.pcp"), "a\0b"s);
  EXPECT_EQ(Read(file, "empty.d"), "");
  // The extension is part of an entry's name; a name without it finds nothing.
  EXPECT_EQ(file.FindResource("Model"), nullptr);
}

TEST_F(ResourceArchives, AZipToolsArchiveDamagedAnywhereGivesItsEntryOrNothing) {
  standin::PutFile(u"C:\\In\\e.d", std::string(3000, 'k') + std::string(3000, 'q'));
  ZipFolder();
  const std::string sound = standin::FileContents(u"C:\\made.ddz").value();
  ASSERT_EQ(ReadFrom(sound, "e.d").value_or("").size(), 6000U);
  for (size_t index = 0; index < sound.size(); ++index) {
    std::string damaged = sound;
    // Inverts all eight bits, so the byte is sure to change.
    damaged[index] = static_cast<char>(~damaged[index]);
    // A damaged archive may give no entry, for which 6000 blanks stand in, or one of the right
    // size. The contents are not compared, since without a look at the checksum a changed data
    // byte can go unnoticed.
    EXPECT_EQ(ReadFrom(damaged, "e.d").value_or(std::string(6000, ' ')).size(), 6000U) << index;
  }
}

TEST_F(ResourceArchives, TheFirstArchiveWinsAndMissingOnesAreLeftOut) {
  standin::PutFile(u"C:\\a.ddz", ZipBuilder().Add("both", "from a").Build());
  standin::PutFile(u"C:\\b.ddz", ZipBuilder().Add("BOTH", "from b").Add("only", "b").Build());

  // The archive that does not exist is passed over, and the order of the list decides between
  // entries of one name, which match in either case.
  OResourceFile& file = cache_.GetResourceFile("C:\\none.ddz;C:\\a.ddz;C:\\b.ddz");
  EXPECT_EQ(Read(file, "both"), "from a");
  EXPECT_EQ(Read(file, "only"), "b");
  // The same list gives the same object, while the list in another order, below, is looked up by
  // its own order.
  EXPECT_EQ(&cache_.GetResourceFile("C:\\none.ddz;C:\\a.ddz;C:\\b.ddz"), &file);
  EXPECT_EQ(Read(cache_.GetResourceFile("C:\\b.ddz;C:\\a.ddz"), "both"), "from b");
}

TEST_F(ResourceArchives, SkipsExtraFieldsAndEntryCommentsButNotAnArchiveComment) {
  std::string archive = ZipBuilder()
                            .AddRaw({"first", ZipBuilder::kStored, "123", 3, {}, "extra", "note"})
                            .Add("second", "456")
                            .Build();
  EXPECT_EQ(ReadFrom(archive, "first"), "123");
  EXPECT_EQ(ReadFrom(archive, "second"), "456");

  // The last two bytes of the end record hold the comment's length, low byte first. Setting it to
  // 2 and adding "hi" makes a well-formed comment, but the end record is then no longer the last
  // 22 bytes, where it is expected.
  archive[archive.size() - 2] = 2;
  EXPECT_EQ(ReadFrom(archive + "hi", "first"), std::nullopt);
}

TEST_F(ResourceArchives, RefusesEntriesThatAreNotWhatTheyClaim) {
  const std::string ten = ZipBuilder::Deflate("aaaaaaaaaa");
  // The first stream is a final stored block that announces 10 bytes and holds 4. In the others
  // the size claimed differs from what the data gives, the data would run past the file, or the
  // method is neither stored nor deflated.
  const ZipBuilder::Entry entries[] = {
      {"cut off", ZipBuilder::kDeflated, "\x01\x0A\x00\xF5\xFF[S]\n"s, 10},
      {"shorter", ZipBuilder::kDeflated, ten, 11},
      {"longer", ZipBuilder::kDeflated, ten, 9},
      {"enormous", ZipBuilder::kDeflated, ten, 0xFFFFFFFF},
      {"stored shorter", ZipBuilder::kStored, "abcd", 4096},
      {"stored longer", ZipBuilder::kStored, std::string(4096, 'x'), 4},
      {"past the end", ZipBuilder::kStored, "abcd", 100000, 100000},
      {"other method", 12, "abcd", 4},
  };
  for (const ZipBuilder::Entry& entry : entries) {
    EXPECT_EQ(ReadFrom(ZipBuilder().AddRaw(entry).Build(), entry.name.c_str()), std::nullopt)
        << entry.name;
  }
}

TEST_F(ResourceArchives, RefusesAnEntryWhoseSizesFollowItsData) {
  // The archive starts with the entry's local header, where the flags follow the 4-byte signature
  // and the 2-byte version.
  constexpr size_t kLocalFlags = 6;
  // Bit 3 of the flags, by which ZIP says that the sizes come after the data.
  constexpr char kSizesFollowData = 8;
  const std::string text = "some text";
  const ZipBuilder::Entry entries[] = {
      {"deflated", ZipBuilder::kDeflated, ZipBuilder::Deflate(text), 0, 0},
      {"stored", ZipBuilder::kStored, text, 0, 0},
      {"stored with its sizes", ZipBuilder::kStored, text, 9},
  };
  for (const ZipBuilder::Entry& entry : entries) {
    std::string archive = ZipBuilder().AddRaw(entry).Build();
    // The third entry carries its right sizes and is refused all the same: the flag alone decides.
    archive[kLocalFlags] = kSizesFollowData;
    EXPECT_EQ(ReadFrom(archive, entry.name.c_str()), std::nullopt) << entry.name;
  }
}

TEST_F(ResourceArchives, TakesAStreamThatLacksOnlyItsFinalBlock) {
  // One stored block of 2 bytes, "ok", without the mark of a last block. The stream is accepted
  // because it has given the 2 bytes that the entry claims.
  const ZipBuilder::Entry entry{"e", ZipBuilder::kDeflated, "\x00\x02\x00\xFD\xFFok"s, 2};
  EXPECT_EQ(ReadFrom(ZipBuilder().AddRaw(entry).Build(), "e"), "ok");
}

TEST_F(ResourceArchives, DamageEndsOnlyItsOwnArchive) {
  std::string damaged = ZipBuilder().Add("before", "1").Add("after", "2").Build();
  // The last directory header belongs to "after", so the entry before it stays listed.
  damaged[damaged.rfind("PK\1\2")] = 'X';
  standin::PutFile(u"C:\\a.ddz", damaged);
  standin::PutFile(u"C:\\b.ddz", ZipBuilder().Add("next", "3").Build());

  OResourceFile file(OStringArray{"C:\\gone.ddz", "C:\\a.ddz", "C:\\b.ddz"});
  // Neither the missing archive nor the damaged one stops the search from reaching the third.
  EXPECT_EQ(Read(file, "next"), "3");
  EXPECT_EQ(Read(file, "before"), "1");
  EXPECT_EQ(Read(file, "after"), std::nullopt);
}

TEST_F(ResourceArchives, NoDamagedByteOrCutMakesAnEntryOfAnotherSize) {
  const std::string sound = ZipBuilder().Add("e", "some text, some text").Build();
  for (size_t index = 0; index < sound.size(); ++index) {
    std::string damaged = sound;
    damaged[index] = '\xFF';
    // The text has 20 characters, and 20 blanks stand for an entry that is not found, so any other
    // size fails.
    EXPECT_EQ(ReadFrom(damaged, "e").value_or(std::string(20, ' ')).size(), 20U) << index;
    // Each cut takes away at least the last byte of the end record, and with it the whole
    // directory.
    EXPECT_EQ(ReadFrom(sound.substr(0, index), "e"), std::nullopt) << index;
  }
}

TEST_F(ResourceArchives, AnEntryIsTriedAgainAfterAFailureAndKeptOnceRead) {
  standin::PutFile(u"C:\\a.ddz", ZipBuilder().Add("e", "text").Build());
  OResourceFile& file = cache_.GetResourceFile("C:\\a.ddz");
  // Makes the second opening of a file from here on fail, which happens within the first read.
  standin::FailOnce("CreateFileW", 2);
  EXPECT_EQ(Read(file, "e"), std::nullopt);
  EXPECT_EQ(Read(file, "e"), "text");
  standin::FailAlways("CreateFileW");
  // No file can be opened any more, so the text must come from memory.
  EXPECT_EQ(Read(file, "e"), "text");
}

TEST_F(ResourceArchives, OnlyANewProcessCacheReadsAnArchiveAgain) {
  // Writes the archive and asks for a cache on every call. The second call still gives "old",
  // which shows that CreateResourceCache leaves an existing cache, and what it has read, in place.
  const auto read_through_cache = [](const char* contents) {
    standin::PutFile(u"C:\\a.ddz", ZipBuilder().Add("e", contents).Build());
    CreateResourceCache();
    return Read(OResourceCache::Instance()->GetResourceFile("C:\\a.ddz"), "e");
  };
  EXPECT_EQ(read_through_cache("old"), "old");
  EXPECT_EQ(read_through_cache("new"), "old");
  DestroyResourceCache();
  EXPECT_EQ(read_through_cache("new"), "new");
  DestroyResourceCache();
  EXPECT_EQ(OResourceCache::Instance(), nullptr);
}

}  // namespace
}  // namespace kestrun

namespace kestrun {
namespace {

// Sends what is logged about damaged data to a log of the test's own, where LoggedErrors can find
// it.
class ArchiveBounds : public ResourceArchives {
 protected:
  ArchiveBounds() : scope_(&log_) {}

  // Must be declared before scope_, which takes its address: members are built in this order and
  // destroyed in reverse, so the log outlives the scope that uses it.
  OEventLog log_{"Archives", "Mask"};
  DamagedDataLogScope scope_;
};

TEST_F(ArchiveBounds, AnEntryIsInflatedUpToItsBoundAndNoFurther) {
  const std::string largest(kMaxArchiveEntryBytes, 'z');
  EXPECT_EQ(ReadFrom(ZipBuilder().Add("e", largest).Build(), "e"), largest);
  EXPECT_TRUE(standin::LoggedErrors().empty());

  // One byte over the bound refuses that entry, while its neighbour in the same archive can still
  // be read.
  const std::string archive = ZipBuilder().Add("e", largest + 'z').Add("next", "n").Build();
  EXPECT_EQ(ReadFrom(archive, "e"), std::nullopt);
  EXPECT_EQ(ReadFrom(archive, "next"), "n");
  EXPECT_EQ(standin::LoggedErrors(),
            std::vector<std::string>{"A model archive entry claims more than 4 MiB."});
}

TEST_F(ArchiveBounds, AClaimPastTheDeflateRatioIsRefusedAndLogged) {
  const std::string ten = ZipBuilder::Deflate("aaaaaaaaaa");
  // One byte more than 1032 times the compressed size: the smallest claim over the ratio, and far
  // below 4 MiB, so no other bound can be what refuses it.
  const ZipBuilder::Entry entry{"e", ZipBuilder::kDeflated, ten,
                                static_cast<uint32_t>(ten.size() * kMaxDeflateRatio + 1)};
  EXPECT_EQ(ReadFrom(ZipBuilder().AddRaw(entry).Build(), "e"), std::nullopt);
  EXPECT_EQ(standin::LoggedErrors(),
            std::vector<std::string>{
                "A model archive entry claims more than 1032 times its compressed size."});
}

// The directory is read from where the end record says to the end of the file: pointing it at the
// start of a file just over the bound takes in too much.
TEST_F(ArchiveBounds, ACentralDirectoryPastItsBoundIsRefusedAndLogged) {
  // The padding alone is as long as a directory may be. It is never read as an entry, so its own
  // size does not matter.
  const std::string sound = ZipBuilder()
                                .AddStored("pad", std::string(kMaxArchiveDirectoryBytes, 'f'))
                                .AddStored("e", "text")
                                .Build();
  std::string damaged = sound;
  // The end record is the last 22 bytes, and the directory's offset stands at byte 16 of it.
  const size_t directory_offset = damaged.size() - 22 + 16;
  damaged.replace(directory_offset, 4, 4, '\0');
  EXPECT_EQ(ReadFrom(damaged, "e"), std::nullopt);
  EXPECT_EQ(standin::LoggedErrors(),
            std::vector<std::string>{"A model archive's central directory is larger than 16 MiB."});
  // The sound archive is just as large, so it was the directory's length and not the file's that
  // was refused.
  EXPECT_EQ(ReadFrom(sound, "e"), "text");
}

// A deflate stream of some `length` bytes or more that gives "abc": empty stored blocks, then a
// last one that holds the text.
std::string PaddedStream(size_t length) {
  // The length is given because the literal starts with zero bytes, which would otherwise end it
  // at once.
  const std::string empty_block("\x00\x00\x00\xFF\xFF", 5);
  const std::string last_block = "\x01\x03\x00\xFC\xFF"s + "abc";
  std::string stream;
  while (stream.size() + last_block.size() < length) stream += empty_block;
  // Whole blocks of 5 bytes precede the last 8, so the result can be up to 4 bytes longer than
  // asked.
  return stream + last_block;
}

TEST_F(ArchiveBounds, StoredDataAndCompressedDataMeetTheirBoundsToo) {
  const std::string largest(kMaxArchiveEntryBytes, 's');
  EXPECT_TRUE(ReadFrom(ZipBuilder().AddStored("e", largest).Build(), "e") == largest);
  const std::string at_bound = PaddedStream(kMaxArchiveEntryCompressedBytes);
  // The length comes out exact here: 4,352 KiB less the last block's 8 bytes is 4,456,440, a
  // multiple of 5.
  ASSERT_EQ(at_bound.size(), kMaxArchiveEntryCompressedBytes);
  const ZipBuilder::Entry padded{"e", ZipBuilder::kDeflated, at_bound, 3};
  EXPECT_EQ(ReadFrom(ZipBuilder().AddRaw(padded).Build(), "e"), "abc");
  EXPECT_TRUE(standin::LoggedErrors().empty());

  EXPECT_FALSE(ReadFrom(ZipBuilder().AddStored("e", largest + 's').Build(), "e"));
  // The added byte follows the last block and changes nothing in the text, so the compressed size
  // alone is over its bound.
  const ZipBuilder::Entry past{"e", ZipBuilder::kDeflated, at_bound + 'x', 3};
  EXPECT_FALSE(ReadFrom(ZipBuilder().AddRaw(past).Build(), "e"));
  EXPECT_EQ(standin::LoggedErrors(),
            (std::vector<std::string>{
                "A model archive entry claims more than 4 MiB.",
                "A model archive entry's compressed data is larger than 4,352 KiB."}));
}

// None of these entries' data is in the file: only a reader that checks the sizes before it reads
// can tell that they are damaged, rather than merely cut off.
TEST_F(ArchiveBounds, SizesPastTheirBoundsAreRefusedOnTheLocalHeaderAlone) {
  // The second case is over both size bounds and expects the message about the claimed size, which
  // fixes the order of the two checks.
  const struct {
    ZipBuilder::Entry entry;
    const char* refusal;
  } cases[] = {
      {{"stored, 300 MB", ZipBuilder::kStored, "", 300'000'000, 300'000'000},
       "A model archive entry claims more than 4 MiB."},
      {{"deflated at level 0, 200 MB", ZipBuilder::kDeflated, "", 200'000'000, 200'030'000},
       "A model archive entry claims more than 4 MiB."},
      {{"compressed, 200 MB", ZipBuilder::kDeflated, "", 10, 200'000'000},
       "A model archive entry's compressed data is larger than 4,352 KiB."},
      {{"past the ratio", ZipBuilder::kDeflated, "", 1033, 1},
       "A model archive entry claims more than 1032 times its compressed size."},
  };
  size_t refusals = 0;
  for (const auto& [entry, refusal] : cases) {
    // A log of its own, which takes a text that an earlier case has logged already.
    OEventLog log("Archives", "Mask");
    const DamagedDataLogScope scope(&log);
    EXPECT_EQ(ReadFrom(ZipBuilder().AddRaw(entry).Build(), entry.name.c_str()), std::nullopt)
        << entry.name;
    const std::vector<std::string> logged = standin::LoggedErrors();
    // The errors of all cases add up in one list, so each case must add exactly one.
    ASSERT_EQ(logged.size(), ++refusals) << entry.name;
    EXPECT_EQ(logged.back(), refusal) << entry.name;
  }
}

TEST_F(ArchiveBounds, ARefusedEntryStaysRefusedForTheArchivesLife) {
  // One entry for each way to be refused: by a size with the data present, by a size with the data
  // missing, and by the ratio, 1033 from a single byte.
  const ZipBuilder::Entry refused[] = {
      {"stored", ZipBuilder::kStored, std::string(kMaxArchiveEntryBytes + 1, 's'),
       kMaxArchiveEntryBytes + 1},
      {"deflated, its data missing", ZipBuilder::kDeflated, "", 200'000'000, 200'030'000},
      {"past the ratio", ZipBuilder::kDeflated, "x", 1033},
  };
  for (const ZipBuilder::Entry& entry : refused) {
    standin::PutFile(u"C:\\a.ddz", ZipBuilder().AddRaw(entry).Build());
    OResourceFile file(OStringArray{"C:\\a.ddz"});
    EXPECT_FALSE(Read(file, entry.name.c_str())) << entry.name;
    // The same place of the archive now holds a sound entry, which only a new object reads.
    standin::PutFile(u"C:\\a.ddz", ZipBuilder().Add(entry.name, "sound").Build());
    EXPECT_EQ(Read(file, entry.name.c_str()), std::nullopt) << entry.name;
    OResourceFile again(OStringArray{"C:\\a.ddz"});
    EXPECT_EQ(Read(again, entry.name.c_str()), "sound") << entry.name;
  }
}

TEST_F(ArchiveBounds, AReadThatFailsGivesBackTheRoomItTook) {
  // 64 MiB / 4 MiB = 16 entries of the largest size.
  constexpr uint64_t kFitting = kMaxInflatedArchiveBytes / kMaxArchiveEntryBytes;
  const std::string entry(kMaxArchiveEntryBytes, 's');
  ZipBuilder builder;
  for (uint64_t i = 0; i < kFitting; ++i) builder.AddStored("e" + std::to_string(i), entry);
  standin::PutFile(u"C:\\full.ddz", builder.Build());

  OResourceFile file(OStringArray{"C:\\full.ddz"});
  // Starts at 1 to leave out e0: 15 entries take 60 MiB, and the room left is just what e0 needs.
  for (uint64_t i = 1; i < kFitting; ++i) {
    ASSERT_TRUE(file.GetResourceData(OString("e" + std::to_string(i)))) << i;
  }
  // The local header is the first read, the data the second.
  standin::FailOnce("ReadFile", 2);
  EXPECT_FALSE(file.GetResourceData("e0"));
  // Had the failed read kept its 4 MiB, this one would come to 68 MiB and be refused.
  EXPECT_TRUE(Read(file, "e0") == entry);
  // A read that fails is not damage to the archive, so nothing is logged.
  EXPECT_TRUE(standin::LoggedErrors().empty());
}

TEST_F(ArchiveBounds, TheProcessKeepsNoMoreInflatedThanItsBound) {
  constexpr uint64_t kFitting = kMaxInflatedArchiveBytes / kMaxArchiveEntryBytes;
  const std::string entry(kMaxArchiveEntryBytes, 'z');
  ZipBuilder builder;
  // Runs to kFitting inclusive, one entry more than there is room for.
  for (uint64_t i = 0; i <= kFitting; ++i) builder.Add("e" + std::to_string(i), entry);
  standin::PutFile(u"C:\\big.ddz", builder.Build());
  standin::PutFile(u"C:\\small.ddz", ZipBuilder().Add("s", "small").Build());

  // On the heap, so that the archive can be destroyed in the middle of the test.
  auto big = std::make_unique<OResourceFile>(OStringArray{"C:\\big.ddz"});
  for (uint64_t i = 0; i < kFitting; ++i) {
    EXPECT_TRUE(big->GetResourceData(OString("e" + std::to_string(i)))) << i;
  }
  EXPECT_FALSE(big->GetResourceData(OString("e" + std::to_string(kFitting))));
  OResourceFile small(OStringArray{"C:\\small.ddz"});
  // Five bytes of another archive are refused too: the bound is on what the archives hold
  // together, not on each one.
  EXPECT_FALSE(small.GetResourceData("s"));
  EXPECT_EQ(standin::LoggedErrors(),
            std::vector<std::string>{
                "The model archives hold more than 64 MiB inflated; an entry is left out."});
  // An entry read before the bound was met is still there and takes no new room.
  EXPECT_TRUE(big->GetResourceData("e0"));

  // What an archive held is given back with it.
  big.reset();
  OResourceFile again(OStringArray{"C:\\small.ddz"});
  EXPECT_EQ(Read(again, "s"), "small");
}

}  // namespace
}  // namespace kestrun
