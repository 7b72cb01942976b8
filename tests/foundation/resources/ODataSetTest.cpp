/*
 * Checks how keyed values are read from the sections of a text entry in an archive, and how the
 * parsed sections are selected, kept and shared. A test writes an archive through the fixture,
 * gets back a data set pointed at section S of it, and asks for values by key. The fixture owns
 * the archive and the data sets hold a pointer to it, so it has to outlive them. Later tests point
 * several data sets, some on different threads, at the one archive.
 */
#include "foundation/resources/ODataSet.h"

#include <gmock/gmock.h>

#include <thread>

#include "foundation/FoundationBounds.h"
#include "foundation/resources/OResourceFile.h"
#include "tests/foundation/support/Printers.h"
#include "tests/foundation/support/ZipBuilder.h"
#include "tests/standin/support/StandInTest.h"

namespace kestrun {
namespace {

using namespace std::string_literals;
using ::testing::ElementsAre;

class DataSets : public StandInTest {
 protected:
  // A data set on the section S of a file with this text.
  ODataSet Open(std::string_view text) {
    // The entry is named File.d while the path below says "file", so each test that uses the path
    // also relies on the source name matching in either case.
    standin::PutFile(u"C:\\a.ddz", ZipBuilder().Add("File.d", text).Build());
    // Replaces the archive of any earlier call. A data set from such a call must not be used
    // afterwards, since it was given a pointer to the old one.
    archive_.emplace(OStringArray{"C:\\a.ddz"});
    ODataSet data;
    data.SetResourceFile(&*archive_);
    data.SetSectionPath("file:S");
    return data;
  }

  std::optional<OResourceFile> archive_;
};

TEST_F(DataSets, ReadsTheLinesOfASection) {
  // A repeated key takes its last value, while += joins with a comma unless the value so far is
  // empty. A header counts only when its line starts with [ and ends with ], in exact case. Lines
  // of [.default] apply as if they stood in S, in file order, so the later of the two wins. A zero
  // byte ends the text, which hides the K=2 after it.
  const std::pair<std::string, const char*> cases[] = {
      {"[S]\r\n \tK = a b \r\n", "a b"},
      {"[S]\nK=a=b", "a=b"},
      {"[S]\nK=1\nK=2\nk=3\nnonsense", "2"},
      {"[S]\nK=", ""},
      {"K=1\n[S]\n[T]\nK=2", "absent"},
      {"[s]\nK=1\n [S]\nK=2\n[S] \nK=3", "absent"},
      {"[S]\nK=1\n[T]\nK=2\n[S]\nK+=3", "1,3"},
      {"[S]\nK += a\nK+= b", "a,b"},
      {"[S]\nK=\nK+=b", "b"},
      {"[.default]\nK=1\n[S]\nK=2", "2"},
      {"[S]\nK=2\n[.default]\nK=1", "1"},
      {"[S]\nK=1\0\nK=2"s, "1"},
  };
  for (const auto& [text, value] : cases)
    EXPECT_EQ(Open(text).GetValue("K", "absent"), value) << text;

  // The += is looked for before a plain =, so the key here is "A=b" and not "A". A line that
  // starts with ! gives no key.
  ODataSet data = Open("[S]\n!Comment=1\nA=b+=c");
  EXPECT_THAT(data.GetKeys(), ElementsAre("A=b"));
  EXPECT_EQ(data.GetValue("A=b"), "c");
}

// Each line used to copy the whole value: 200,000 of them took seconds; now they take as long as
// reading them.
TEST_F(DataSets, ManyAppendLinesForOneKeyAreJoinedInOrder) {
  constexpr int kLines = 200000;
  std::string text = "[S]\nK=first\n";
  std::string expected = "first";
  for (int n = 0; n < kLines; ++n) {
    text += "K+=" + std::to_string(n % 10) + "\n";
    expected += "," + std::to_string(n % 10);
  }
  // Compared as a bool, so that a mismatch does not print two strings of some 400,000 characters.
  EXPECT_TRUE(Open(text).GetValue("K") == expected.c_str());
}

// An entry as large as an archive may hold, all of it lines that add to one key: copying the value
// for each line would take close to a minute.
TEST_F(DataSets, AsManyAppendLinesAsTheLargestEntryHoldsAreJoinedInOrder) {
  std::string text = "[S]\nK=first\n";
  std::string expected = "first";
  text.reserve(kMaxArchiveEntryBytes);
  // Each line takes 5 bytes. With 4 MiB to fill and 12 bytes used by the first two lines, 838,858
  // lines fit.
  for (int n = 0; text.size() + 5 <= kMaxArchiveEntryBytes; ++n) {
    const char digit = static_cast<char>('0' + n % 10);
    text.append("K+=").append(1, digit).append("\n");
    expected.append(1, ',').append(1, digit);
  }
  EXPECT_TRUE(Open(text).GetValue("K") == expected.c_str());
}

TEST_F(DataSets, ReadsUtf8OnlyBehindItsSignature) {
  ODataSet data = Open("\xEF\xBB\xBF[\xE5\x80\x89]\nK=\xC3\xA9\nK+=\xE5\xBA\xAB");
  // A path without a colon replaces the section and keeps the source chosen before.
  data.SetSectionPath(TEXT("\u5009"));
  EXPECT_EQ(data.GetValue("K"), OString(TEXT("\u00E9,\u5EAB")));
  // Without the signature the same two bytes are two characters, not one.
  EXPECT_EQ(Open("[S]\nK=\xC3\xA9").GetValue("K"), OString(TEXT("\u00C3\u00A9")));
}

TEST_F(DataSets, ConvertsValues) {
  ODataSet data = Open("[S]\nYes=yEs\nOff=OFF\nTwo=2\nUnit=-12mm\nWord=abc\nEmpty=\nList=a,, B");
  EXPECT_TRUE(data.GetBool("Yes", false));
  EXPECT_FALSE(data.GetBool("Off", true));
  // "2" is neither a yes nor a no, so the caller's default comes back, whichever it is.
  EXPECT_TRUE(data.GetBool("Two", true));
  EXPECT_FALSE(data.GetBool("Two", false));
  EXPECT_EQ(data.GetInt("Unit", 7), -12);
  // Text without a number converts to 0; the default is kept for an empty or absent value.
  EXPECT_EQ(data.GetInt("Word", 7), 0);
  EXPECT_EQ(data.GetInt("Empty", 7), 7);
  EXPECT_FALSE(data.HasValue("Empty"));
  // List elements keep their blanks, which is why "B" is not found further down but " b" is, in
  // either case.
  EXPECT_THAT(data.GetList("List"), ElementsAre("a", "", " B"));
  EXPECT_TRUE(data.GetList("Empty").IsEmpty());
  EXPECT_TRUE(data.ListContains("List", "A"));
  EXPECT_FALSE(data.ListContains("List", "B"));
  EXPECT_TRUE(data.ListContains("List", ""));
  EXPECT_TRUE(data.ListContains("List", OString(TEXT(" b"))));
  // An empty value is a list of no elements, not a list of one empty element.
  EXPECT_FALSE(data.ListContains("Empty", ""));
}

// Keys and texts come as literals, as narrow strings of any code page, and as wide strings.
TEST_F(DataSets, AKeyIsFoundHoweverItsTextIsGiven) {
  ODataSet data = Open("[S]\nKey=1\nLast=x,\xE9");
  const OString narrow("Key");
  const OString wide(TEXT("Key"));
  const OString utf8("Key", kUtf8CodePage);
  const std::string long_key(200, 'L');
  // The view covers three characters of "Keys", so a lookup that ran on to the terminating zero
  // would miss the key.
  for (const DataText key : {DataText("Key"), DataText(std::string_view("Keys", 3)),
                             DataText(narrow), DataText(wide), DataText(utf8)}) {
    EXPECT_EQ(data.GetValue(key), "1");
    EXPECT_TRUE(data.HasValue(key));
    EXPECT_EQ(data.GetInt(key, 0), 1);
    EXPECT_TRUE(data.GetBool(key, false));
    EXPECT_THAT(data.GetList(key), ElementsAre("1"));
  }
  EXPECT_EQ(data.GetValue(long_key, wide), wide);
  // Keys, unlike list elements, must match in case.
  EXPECT_EQ(data.GetValue("key", "fallback"), "fallback");
  EXPECT_TRUE(data.ListContains("Last", OString(TEXT("\u00E9"))));
  EXPECT_TRUE(data.ListContains(OString(TEXT("Last")), "X"));
}

TEST_F(DataSets, SelectsBySourceAndSectionAndParsesEachOnce) {
  ODataSet data = Open("[S]\nK=1\n[T:U]\nK=2\n[V]\nK=3");
  const OPropertySet* first = &data.GetCurrentSet();
  // The path is split at its first colon: source "File", section "T:U".
  data.SetSectionPath("File:T:U");
  EXPECT_EQ(data.GetInt("K", 0), 2);
  data.SetSectionPath("V");
  EXPECT_EQ(data.GetInt("K", 0), 3);
  // The section V stays selected while the source has no entry, so naming the source again is
  // enough to reach K=3.
  data.SetSourceName("Missing");
  EXPECT_EQ(data.GetInt("K", 0), 0);
  data.SetSourceName("File");
  EXPECT_EQ(data.GetInt("K", 0), 3);
  // The same path split elsewhere names another source for the sections selected next.
  data.SetSectionPath("File:U");
  data.SetSourceName("File:T");
  // The joined text is the same as before, but the source goes from "File:T" back to "File". A
  // check for change on the joined text alone would keep the wrong source, and V would not be
  // found.
  data.SetSectionPath("File:T:U");
  data.SetSectionPath("V");
  EXPECT_EQ(data.GetInt("K", 0), 3);
  data.SetSectionPath("file:S");
  // The same address shows that S was kept, and not parsed anew, while other sections were
  // selected.
  EXPECT_EQ(&data.GetCurrentSet(), first);
  // Drops the parsed sets but not the selection, so S can be read again. The pointer `first` must
  // not be used from here on.
  data.DeleteAllSets();
  EXPECT_EQ(data.GetInt("K", 0), 1);
  EXPECT_EQ(ODataSet().GetInt("K", 5), 5);
}

TEST_F(DataSets, ReadersOfOneArchiveShareEachSectionUpToTheBound) {
  // One section more than the archive shares, so the last turn of the loop below tests the far
  // side of the bound.
  constexpr size_t kSections = kMaxParsedReadingsPerEntry + 1;
  std::string text;
  for (size_t n = 0; n < kSections; ++n) {
    text += "[" + std::to_string(n) + "]\nK=" + std::to_string(n) + "\n";
  }
  ODataSet first = Open(text);
  ODataSet second;
  second.SetResourceFile(&*archive_);
  for (size_t n = 0; n < kSections; ++n) {
    const OString path = "File:" + OString::FromUnsigned(static_cast<uint32_t>(n));
    first.SetSectionPath(path);
    second.SetSectionPath(path);
    ASSERT_EQ(first.GetInt("K", -1), static_cast<int>(n));
    ASSERT_EQ(second.GetInt("K", -1), static_cast<int>(n));
    // Past the bound each reader parses the section for itself.
    EXPECT_EQ(&first.GetCurrentSet() == &second.GetCurrentSet(), n < kMaxParsedReadingsPerEntry)
        << n;
  }
}

TEST_F(DataSets, ThreadsShareOneArchive) {
  constexpr int kSections = 100;
  std::string text = "\xEF\xBB\xBF";
  for (int n = 0; n < kSections; ++n) {
    text += "[" + std::to_string(n) + "]\nK=" + std::to_string(n) + "\n";
  }
  // Called to fill archive_ before a thread starts; the data set it returns is not needed.
  Open(text);

  // The threads join when this vector goes out of scope, which is before the fixture destroys the
  // archive they read.
  std::vector<std::jthread> threads;
  for (int count = 0; count < 8; ++count) {
    threads.emplace_back([this] {
      ODataSet data;
      data.SetResourceFile(&*archive_);
      for (int n = 0; n < kSections; ++n) {
        data.SetSectionPath(OString(TEXT("File:")) + OString(n));
        EXPECT_EQ(data.GetInt("K", -1), n);
      }
    });
  }
}

}  // namespace
}  // namespace kestrun
