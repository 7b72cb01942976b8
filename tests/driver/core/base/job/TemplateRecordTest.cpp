#include "driver/core/base/job/TemplateRecord.h"

#include <gtest/gtest.h>

#include "tests/driver/core/base/support/TemplateRecords.h"

namespace kestrun {
namespace {

TEST(TemplateRecord, FindsAnAttributeAmongQuotedOnes) {
  const struct {
    const char* attributes;
    std::optional<std::string> system;
  } kCases[] = {
      {" \r\nSYSTEM= 'oracle/xml' \t", "oracle/xml"},
      {"system =a", std::nullopt},
      {"=system=a", std::nullopt},
      {"system=;system=second", ""},
      {"note=\"a;system=b\"; system=c", "c"},
      {"note=\"it's\";system='say \"x;y\" now'", "say \"x;y\" now"},
      {"system='&quot;&lt;&gt;&#0;&amp;lt;'", "\"<>&lt;"},
      // Each entity is decoded in what the ones before it left, and never twice.
      {"system='&amp;#0;x'", "x"},
      {"system='&&#0;#0;'", "&#0;"},
      {"system='&amp;amp;'", "&amp;"},
      {"system='&am&#0;p;'", "&amp;"},
      {"system='&lt;&amp;gt;&#0;'", "<&gt;"},
      {"", std::nullopt},
  };
  for (const auto& test : kCases) {
    EXPECT_EQ(TemplateRecord(MakeTemplateRecord(0, test.attributes)).GetAttribute("system"),
              test.system)
        << test.attributes;
  }
}

TEST(TemplateRecord, HasNoAttributesWhenItsTextLiesOutsideIt) {
  const Bytes sound = MakeTemplateRecord(0x1, "a=b");
  ASSERT_EQ(TemplateRecord(sound).GetAttribute("a"), "b");

  const struct {
    size_t offset;
    uint16_t value;
  } kDamage[] = {{8, 0xFFF0}, {8, 13}, {2, 0xFFFF}, {2, 8}, {0, 4}, {0, 100}};
  for (const auto& damage : kDamage) {
    Bytes record = sound;
    StoreBytes(record, damage.offset, BytesOf(damage.value));
    EXPECT_FALSE(TemplateRecord(record).GetAttribute("a")) << damage.offset << " " << damage.value;
  }
  const TemplateRecord cut(ByteView(sound).first(5));
  EXPECT_FALSE(cut.GetAttribute("a"));
  EXPECT_TRUE(cut.HasPlaceholder(TemplateValue::Copies));
}

// A system attribute of as many entities as a record holds, asked for on each page of a long job:
// decoding it with a replace per entity at each question would take minutes.
TEST(TemplateRecord, AnswersALongEncodedAttributeOnEveryPage) {
  std::string attributes = "note=1; system='";
  for (int n = 0; n < 16000; ++n) attributes += "&#0;";
  attributes += "end&amp;lt;'";
  const TemplateRecord record(MakeTemplateRecord(0, attributes));
  for (int page = 0; page < 50000; ++page) ASSERT_EQ(record.GetAttribute("system"), "end&lt;");
}

}  // namespace
}  // namespace kestrun
