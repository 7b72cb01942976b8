#include "foundation/system/OFile.h"

#include "tests/standin/support/StandInTest.h"

namespace kestrun {
namespace {

using OFileTest = StandInTest;
using standin::FileContents;

constexpr WideView kPath = u"C:\\file.txt";
constexpr uint32_t kReplace = OFile::WriteAccess | OFile::OpenAlways;

TEST_F(OFileTest, TheModeSaysWhetherAFileIsCreatedEmptiedOrExtended) {
  OFile file(kPath, OFile::ReadAccess);
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(file.Write(AsBytes("lost")), 0U);
  EXPECT_FALSE(OFile::Exists(kPath));

  OFile(kPath, kReplace).Write(AsBytes("first"));
  // Opening without Append empties the file, so nothing of "first" survives; the next open appends
  // to "ab".
  OFile(kPath, kReplace).Write(AsBytes("ab"));
  OFile(kPath, kReplace | OFile::Append).Write(AsBytes("cd"));
  EXPECT_TRUE(OFile::Exists(kPath));
  EXPECT_EQ(FileContents(kPath), "abcd");
}

TEST_F(OFileTest, WritesInWholeBuffersAndFlushesBeforeSeeking) {
  OFile file(kPath, kReplace);
  EXPECT_EQ(file.Write(AsBytes(std::string(1498, 'a') + "yz")), 1500U);
  // Of the 1500 accepted bytes 1024 have reached the file and 476 still wait. The seek from the
  // end must flush them first, or it would not arrive at 1498.
  EXPECT_EQ(file.GetSize(), 1024U);
  EXPECT_EQ(file.Seek(-2, FILE_END), 1498U);
  Bytes tail(5);
  EXPECT_EQ(file.Read(tail), 2U);
  EXPECT_EQ(tail[1], 'z');
  EXPECT_EQ(file.Seek(-1, FILE_BEGIN), 0xFFFFFFFF);
}

TEST_F(OFileTest, AShortWriteFailsTheCall) {
  struct NarrowTarget : OCore::OStream {
    uint32_t RawWrite(ByteView) override { return 500; }
  } stream;
  // The target takes 500 bytes whatever it is given, and the call reports 0 rather than a partial
  // count.
  EXPECT_EQ(stream.Write(Bytes(3000)), 0U);
  EXPECT_EQ(stream.Flush(), 0U);
}

TEST_F(OFileTest, OthersGetOnlyWhatIsShared) {
  OFile file(kPath, kReplace | OFile::ShareRead);
  EXPECT_TRUE(OFile::Exists(kPath));
  EXPECT_FALSE(OFile(kPath, kReplace).IsOpen());
  ASSERT_TRUE(file.Open(kPath, OFile::ShareNone));
  // Exists is false here although the file is there, because the open handle shares nothing.
  EXPECT_FALSE(OFile::Exists(kPath));
}

TEST_F(OFileTest, OldContentsAreNeverOverwrittenInPart) {
  standin::PutFile(kPath, "old");
  standin::FailAlways("SetFilePointer");
  standin::FailAlways("SetEndOfFile");
  // Appending needs the move to the end and replacing needs the cut to zero length; when these
  // fail, nothing may be written over "old".
  EXPECT_EQ(OFile(kPath, kReplace | OFile::Append).Write(AsBytes("x")), 0U);
  EXPECT_EQ(OFile(kPath, kReplace).Write(AsBytes("x")), 0U);
  EXPECT_EQ(FileContents(kPath), "old");
}

TEST_F(OFileTest, AFolderTreeIsMadeOnlyWhereFoldersCanBe) {
  EXPECT_TRUE(CreateDirectoryTree("C:\\A\\B\\C"));
  EXPECT_TRUE(OFile("C:\\A\\B\\C\\file", kReplace).IsOpen());
  EXPECT_TRUE(CreateDirectoryTree("C:\\A\\B"));
  EXPECT_FALSE(CreateDirectoryTree("C:\\A\\B\\C\\file"));
  EXPECT_FALSE(CreateDirectoryTree("C:\\A\\B\\C\\file\\D"));
  EXPECT_FALSE(CreateDirectoryTree("Q:\\A\\B"));
}

}  // namespace
}  // namespace kestrun
