/*
 * Runs whole documents through a device and compares the text that comes out, covering the markup
 * around a job: the section and value marks of templates, and the XML for printers that can
 * answer. StartTemplate opens a template job by placing a record in the application state and
 * raising the Template flag, and both must be there for marks to appear. Record and flags go with
 * the job, while a decision against XML stays with the device across documents.
 */
#include "tests/driver/core/base/support/DeviceTest.h"
#include "tests/driver/core/base/support/TemplateRecords.h"

namespace kestrun {
namespace {

class DeviceMarkup : public DeviceTest {
 protected:
  static void UseBidirectionalQueue(bool on) {
    UseQueue({.attributes = on ? PRINTER_ATTRIBUTE_ENABLE_BIDI : DWORD{0}});
  }

  void StartTemplate(const Bytes& record, Flags<JobFlag> flags = {}) {
    Device().StartDoc();
    Device().GetApplicationState().template_record.emplace(record);
    Device().SetJobFlags(flags | JobFlag::Template);
  }

  std::string WriteAllElements() {
    Device().StartJob();
    Device().WriteXmlPageStart(3);
    Device().WriteXmlPageEnd();
    Device().WriteXmlJobEnd();
    Device().EndDoc();
    return TakeOutput();
  }
};

TEST_F(DeviceMarkup, ATemplateIsWrittenInSections) {
  StartTemplate(MakeTemplateRecord(0), JobFlag::VariableData);
  FinishPage();
  FinishPage();
  Device().EndDoc();
  EXPECT_EQ(TakeOutput(),
            "\xA7[SECTION:Settings]\r\n(start)(setup)"
            "\xA7[SECTION:Format]\r\n[ 1 m2]"
            "\xA7[SECTION:Data]\r\n[ 1 m4]"
            "\xA7[SECTION:Cleanup]\r\n(end)");

  // The flag alone makes no template, and the record went with its job.
  Device().StartDoc();
  Device().SetJobFlags(JobFlag::Template);
  FinishPage();
  EXPECT_EQ(TakeOutput(), "(start)(setup)[ 1]");
}

TEST_F(DeviceMarkup, OnlyTheValuesThatATemplateNamesBecomePlaceholders) {
  // Each value is passed as a different digit, so a digit left in the result shows which value was
  // not replaced.
  const auto texts = [&] {
    return Device().GetStream().GetCopiesText("1") + Device().GetFormatNameText("2") +
           Device().GetSerializedCountText("3") + Device().GetStream().GetBatchCountText("4");
  };
  // Without CopiesTimesCount the batch count takes the Copies mark too. With that flag, as in the
  // next case, it stays 4 until the record names it.
  StartTemplate(MakeTemplateRecord(0x1));
  EXPECT_EQ(texts(), "\xA7[VALUE:Copies]23\xA7[VALUE:Copies]");
  StartTemplate(MakeTemplateRecord(0x3), JobFlag::CopiesTimesCount);
  EXPECT_EQ(texts(), "\xA7[VALUE:Copies]\xA7[VALUE:FormatName]34");
  StartTemplate(MakeTemplateRecord(0xC), JobFlag::CopiesTimesCount);
  EXPECT_EQ(texts(), "12\xA7[VALUE:SerializedCount]\xA7[VALUE:BatchCount]");
  // The record is still in place here, but without the Template flag it replaces nothing.
  Device().SetJobFlags({});
  EXPECT_EQ(texts(), "1234");
}

TEST_F(DeviceMarkup, OneTemplateSystemForcesFormatCachingWhereThePrinterHasIt) {
  for (const bool has_cache : {true, false}) {
    ClosePdev();
    UseSample("Sample DPL 203",
              has_cache ? "[Method]\nCache.Format=true" : "[Method]\nCache.Format=false");
    StartTemplate(MakeTemplateRecord(0, "system=other"));
    EXPECT_FALSE(Device().IsFormatCachingOn());
    // Forcing does not override the printer: where Cache.Format is false, caching stays off even
    // for this system.
    StartTemplate(MakeTemplateRecord(0, "system='Oracle/XML'"));
    EXPECT_EQ(Device().IsFormatCachingOn(), has_cache);
  }
}

TEST_F(DeviceMarkup, APrinterThatTalksBackGetsXmlExceptInATemplate) {
  Model();
  UseBidirectionalQueue(true);
  Registry().SetBool("UserSettings:Clock/Set Each Job", true);
  // In tenths of a millimetre. The pitch of 101.6 mm expected below is the height of 1016,
  // although the page is landscape.
  SetPaper(508, 1016);
  devmode_->dmOrientation = DMORIENT_LANDSCAPE;
  Device().StartDoc();
  EXPECT_EQ(WriteAllElements(),
            "<xpml><clock action='set' time='now'/></xpml>(start)"
            "<xpml><page quantity='3' pitch='101.6 mm'></xpml><xpml></page></xpml>"
            "<xpml><end/></xpml>(end)");

  StartTemplate(MakeTemplateRecord(0));
  EXPECT_EQ(WriteAllElements().find("xpml"), std::string::npos);
}

TEST_F(DeviceMarkup, XmlOnceOffStaysOffForTheDevice) {
  Registry().SetBool("UserSettings:Clock/Set Each Job", true);
  // The first pass runs without a bidirectional queue and the second with one. No ClosePdev comes
  // between them, so the device keeps its first decision.
  for (int document = 0; document < 2; ++document) {
    Device().StartDoc();
    EXPECT_EQ(WriteAllElements(), "(start)(end)");
    UseBidirectionalQueue(true);
  }
}

}  // namespace
}  // namespace kestrun
