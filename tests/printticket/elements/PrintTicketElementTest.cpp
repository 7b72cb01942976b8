/*
 * Runs the print-ticket elements one operation at a time and compares what they write, mostly as
 * an outline of the output tree. The fixture creates an element from the factory list by its
 * feature name, hands it the model, the DEVMODE, a ticket and the output document, and notes
 * whether it corrected the ticket. WriteCapabilities tells what the printer offers, ValidateTicket
 * writes the ticket's choice or a replacement, ApplyTicket moves the choice into the DEVMODE, and
 * WriteTicket writes it from there. The DEVMODE lives as long as the test, so choices applied by
 * one run are seen by the next.
 */
#include "printticket/elements/PrintTicketElement.h"

#include <gmock/gmock.h>

#include "model/PrinterModel.h"
#include "model/stocks/Stock.h"
#include "printticket/elements/ElementFactories.h"
#include "printticket/xml/PrintTicketXmlBridge.h"
#include "settings/job/devmode/DevmodeHolder.h"
#include "standin/spooler/Devmode.h"
#include "tests/model/support/ModelTest.h"
#include "tests/printticket/support/XmlOutline.h"

namespace kestrun {
namespace {

using namespace PrintTicket;
using testing::HasSubstr;
using Element = PrintTicketElement;

// The expected numbers below come from here. CR80 is the default, so a test that names no stock
// gets 54 mm by 85.6 mm, and USER has the size of Stock.Default. The unprintable parts and the
// offset decide the imageable area, and Copies.Limit is the most that validation lets through.
constexpr const char* kCardPrinter = R"([Manufacturer]
CompanyName=Acme Inc
[Model]
Resolution=300
Color=true
Color.Spot=2
Stock.Source=Tray
Stock.Default.X=57.15 mm
Stock.Default.Y=31.75 mm
Stock.Maximum.X=100 mm
Stock.Maximum.Y=100 mm
Stock.Predefined=CR80
Stock.Predefined.Default=CR80
Stock.UnprintableWidth=2 mm
Stock.UnprintableMargin.Top=1 mm
Stock.UnprintableMargin.Bottom=3 mm
Stock.Offset.Horizontal=0.5 mm
[Method]
Copies.Limit=999
)";

// `properties` goes inside the option unescaped, so it has to be finished markup such as Valued
// returns.
std::string Choose(const std::string& feature, const std::string& option,
                   const std::string& properties = "") {
  return "<psf:Feature name='psk:" + feature + "'><psf:Option name='psk:" + option + "'>" +
         properties + "</psf:Option></psf:Feature>";
}

// `kind` is the element's name, such as ScoredProperty or ParameterInit, and serves for the start
// tag and the end tag.
std::string Valued(const std::string& kind, const std::string& name, int value) {
  return "<" + kind + " name='" + name + "'><Value>" + std::to_string(value) + "</Value></" + kind +
         ">";
}

// Outlines show names and values without their prefixes, so a test that cares about a prefix has
// to look at the printed text.
class Elements : public ModelTest {
 protected:
  Elements() { RegisterPrintTicketElementFactories(factories_); }

  // Runs one operation on a ticket, and answers an outline of what it wrote.
  std::string Run(const char* feature, void (Element::*operation)(), const std::string& xml = "") {
    // Empties the document, so each Run starts afresh. To add to what an earlier operation wrote,
    // call Write instead.
    output_.Init();
    Write(feature, operation, xml);
    // An operation has to close what it opens, or whatever is written next would land inside its
    // last element.
    EXPECT_EQ(output_.GetCurrent(), output_.GetRoot()) << feature << " left an element open";
    return Outline(*output_.GetRoot());
  }

  // Runs one operation on a ticket, writing where the output document stands.
  void Write(const char* feature, void (Element::*operation)(), const std::string& xml = "") {
    // The extra root lets `xml` be empty or hold several features. The element only gets pointers
    // to the ticket, which is therefore declared first and outlives it.
    const XmlDocument ticket = PrintTicketXmlBridge::FromText(("<T>" + xml + "</T>").c_str());
    // `feature` must be a registered name: Find answers -1 for others, which is no index into the
    // entries.
    const auto element = factories_.GetEntries()[factories_.Find(feature)].create();
    element->SetOutput(&output_);
    element->SetModel(model_);
    element->SetDevmode(&holder_);
    element->SetPrivateDevmode(holder_.GetPrivateDevmode());
    element->SetInputTicket(&ticket);
    element->SetTicketFeature(ticket.GetRoot());
    (*element.*operation)();
    // The element is gone when Write returns, so its state is kept here for the test. It tells of
    // the last operation only.
    corrected_ = element->GetState() == Element::State::Corrected;
  }

  // ModelTest owns the model and destroys it when another is chosen. A test that calls UseModel
  // must store the new address here, or Write would hand out a dangling pointer.
  const PrinterModel* model_ = &UseModel(kCardPrinter);
  PrintTicketElementFactoryList factories_;
  // Declared before holder_, which is built on it. What an element changes through the holder
  // shows in devmode_.
  standin::Devmode devmode_;
  DevmodeHolder holder_{devmode_.Get()};
  XmlDocument output_;
  bool corrected_ = false;
};

TEST_F(Elements, EachFeatureIsRegisteredOnceByItsExactName) {
  // The constructor has registered them already, so this second call must add nothing to the nine.
  RegisterPrintTicketElementFactories(factories_);
  EXPECT_EQ(factories_.GetEntries().size(), 9u);
  // Find answers the index in the list, here that of the last entry, and tells upper case from
  // lower.
  EXPECT_EQ(factories_.Find("PageCopies"), 8);
  EXPECT_EQ(factories_.Find("pagecopies"), -1);
}

TEST_F(Elements, ACapabilitiesDocumentIsPrintedWithItsNamespaces) {
  // Sets up the root and its namespaces. The feature must follow through Write, because another
  // Run would clear the document first.
  Run("PrintCapabilities", &Element::WriteCapabilities);
  Write("PageResolution", &Element::WriteCapabilities);
  // The private namespace holds the names of the company and the printer, with underscores for
  // their spaces.
  const std::string uri = "http://kestrun.example/windows/printdrivers/dpl/Acme_Inc/" +
                          std::string(OString(model_->GetPrinterName()).Replace(" ", "_").Narrow());
  EXPECT_EQ(
      PrintTicketXmlBridge::ToText(output_).MakeNarrow(),
      R"(<?xml version="1.0" encoding="UTF-8" ?>
<psf:PrintCapabilities version="1" )"
      R"(xmlns:psf="http://schemas.microsoft.com/windows/2003/08/printing/printschemaframework" )"
      R"(xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" )"
      R"(xmlns:xsd="http://www.w3.org/2001/XMLSchema" )"
      R"(xmlns:psk="http://schemas.microsoft.com/windows/2003/08/printing/printschemakeywords" )"
      R"(xmlns:kestrun=")" +
          uri + R"(">
    <psf:Feature name="psk:PageResolution">
        <psf:Property name="psf:SelectionType">
            <psf:Value xsi:type="xsd:QName">psk:PickOne</psf:Value>
        </psf:Property>
        <psf:Property name="psk:DisplayName">
            <psf:Value xsi:type="xsd:string">Resolution</psf:Value>
        </psf:Property>
        <psf:Option name="kestrun:Option1">
            <psf:ScoredProperty name="psk:ResolutionX">
                <psf:Value xsi:type="xsd:integer">300</psf:Value>
            </psf:ScoredProperty>
            <psf:ScoredProperty name="psk:ResolutionY">
                <psf:Value xsi:type="xsd:integer">300</psf:Value>
            </psf:ScoredProperty>
            <psf:Property name="psk:DisplayName">
                <psf:Value xsi:type="xsd:string">300 x 300 dots per inch</psf:Value>
            </psf:Property>
        </psf:Option>
    </psf:Feature>
</psf:PrintCapabilities>
)");
}

// Sizes are in microns, and the display name gives them in inches with two decimals: 57150 / 25400
// = 2.25, and 54000 / 25400 = 2.126, shown as 2.13. The stock USER comes first.
TEST_F(Elements, MediaSizeOffersEachStockWithItsSizeInInches) {
  EXPECT_EQ(Run("PageMediaSize", &Element::WriteCapabilities),
            "(Feature:PageMediaSize(Property:SelectionType(Value=PickOne) "
            "Property:DisplayName(Value=Paper Size) "
            "Option:StockUSER(ScoredProperty:MediaSizeWidth(Value=57150) "
            "ScoredProperty:MediaSizeHeight(Value=31750) "
            "Property:DisplayName(Value=USER (2.25 in x 1.25 in))) "
            "Option:StockCR80(ScoredProperty:MediaSizeWidth(Value=54000) "
            "ScoredProperty:MediaSizeHeight(Value=85600) "
            "Property:DisplayName(Value=CR80 (2.13 in x 3.37 in)))))");
}

TEST_F(Elements, AStockIsOfferedAndChosenByItsNameWithoutSpaces) {
  model_ = &UseModel("[Model]\nResolution=203\nStock.Maximum.X=110 mm\nStock.Maximum.Y=200 mm");
  // The model is already in place when these values are written and still offers the stock, so it
  // reads the stocks no sooner than they are asked for.
  Registry().SetDword("Stock:Total", 1);
  Registry().SetString("Stock:Form 01:: Name", "4 x  6 Label");
  // 101600 by 152400 microns are 4 by 6 inches, within the model's maximum of 110 mm by 200 mm.
  Registry().SetBinary("Stock:Form 01:: Data",
                       BytesOf(StockRecord{.width = 101600, .height = 152400}));

  Run("PrintCapabilities", &Element::WriteCapabilities);
  Write("PageMediaSize", &Element::WriteCapabilities);
  const std::string text = PrintTicketXmlBridge::ToText(output_).MakeNarrow();
  // The option's name is "Stock" and the name of the stock without its three spaces, under the
  // private prefix. The display name keeps the spaces.
  EXPECT_THAT(text, HasSubstr("<psf:Option name=\"kestrun:Stock4x6Label\">"));
  EXPECT_THAT(text, HasSubstr(">4 x  6 Label (4.00 in x 6.00 in)<"));
  // A ticket may name the stock as it is called or as the option is called. Both lead to the same
  // option, and neither counts as a correction.
  for (const char* name : {"4 x  6 Label", "Stock4x6Label"}) {
    EXPECT_THAT(Run("PageMediaSize", &Element::ValidateTicket, Choose("PageMediaSize", name)),
                HasSubstr("Option:Stock4x6Label(ScoredProperty:MediaSizeWidth(Value=101600)"));
    EXPECT_FALSE(corrected_) << name;
  }
}

TEST_F(Elements, AllOrientationsAreOfferedButColourOnlyByAColourPrinter) {
  std::string orientations;
  // The options are expected in this order, with nothing between them.
  for (const std::string name : {"Portrait", "Landscape", "ReversePortrait", "ReverseLandscape"})
    orientations += " Option:" + name + "(Property:DisplayName(Value=" + name + "))";
  EXPECT_EQ(Run("PageOrientation", &Element::WriteCapabilities),
            "(Feature:PageOrientation(Property:DisplayName(Value=Orientation) "
            "Property:SelectionType(Value=PickOne)" +
                orientations + "))");

  // `bits` is the depth of the device, 24 for colour and 8 for grey. The depth of the driver is 24
  // in both.
  const auto option = [](const std::string& name, const std::string& bits) {
    return " Option:" + name + "(ScoredProperty:DeviceBitsPerPixel(Value=" + bits +
           ") ScoredProperty:DriverBitsPerPixel(Value=24))";
  };
  const std::string feature = "(Feature:PageOutputColor(Property:SelectionType(Value=PickOne)";
  EXPECT_EQ(Run("PageOutputColor", &Element::WriteCapabilities),
            feature + option("Color", "24") + option("Grayscale", "8") + "))");
  // Without Color=true in the model the colour option disappears and the grey one stays as it was.
  model_ = &UseModel("[Model]\nResolution=203");
  EXPECT_EQ(Run("PageOutputColor", &Element::WriteCapabilities),
            feature + option("Grayscale", "8") + "))");
}

TEST_F(Elements, ATicketIsWrittenAndValidatedUnderItsOwnRoot) {
  for (const auto operation : {&Element::WriteTicket, &Element::ValidateTicket}) {
    EXPECT_EQ(Run("PrintTicket", operation), "PrintTicket");
    EXPECT_EQ(output_.GetPrivatePrefix(), "kestrun");
  }
  // A ticket's root has no capabilities, so nothing is written and the document's root stays
  // without a name.
  EXPECT_EQ(Run("PrintTicket", &Element::WriteCapabilities), "");
}

TEST_F(Elements, MediaSizeFallsBackOnTheDefaultStock) {
  for (const char* name : {"USER", "StockUSER"}) {
    EXPECT_THAT(Run("PageMediaSize", &Element::ValidateTicket, Choose("PageMediaSize", name)),
                HasSubstr("Option:StockUSER("));
    EXPECT_FALSE(corrected_);
  }
  // This printer has no stock of that name. The default one is written instead, and only this case
  // reports a correction.
  EXPECT_THAT(Run("PageMediaSize", &Element::ValidateTicket, Choose("PageMediaSize", "A4")),
              HasSubstr("Option:StockCR80("));
  EXPECT_TRUE(corrected_);
}

// CR80 loses 2 mm of its 54 mm width, leaving 52000 microns, and 1 mm + 3 mm of its 85.6 mm
// length, leaving 81600. Landscape swaps the two, so the length is the extent's width. The
// horizontal offset of 0.5 mm turns as well and becomes the origin's height of 500.
TEST_F(Elements, ImageableSizeIsTurnedForBothLandscapes) {
  for (const char* orientation : {"Landscape", "ReverseLandscape"}) {
    EXPECT_EQ(Run("PageImageableSize", &Element::WriteCapabilities,
                  Choose("PageOrientation", orientation)),
              "(Property:PageImageableSize(Property:ImageableSizeWidth(Value=85600) "
              "Property:ImageableSizeHeight(Value=54000) Property:ImageableArea("
              "Property:OriginWidth(Value=0) Property:OriginHeight(Value=500) "
              "Property:ExtentWidth(Value=81600) Property:ExtentHeight(Value=52000))))");
  }
  // The ticket names no orientation here, and the stock's 57150 stays the width.
  EXPECT_THAT(
      Run("PageImageableSize", &Element::WriteCapabilities, Choose("PageMediaSize", "USER")),
      HasSubstr("ImageableSizeWidth(Value=57150)"));
}

// Expected texts are parts of the outline. The colon before Portrait matters, as it keeps
// ReversePortrait from matching. What a feature does with an unsuitable choice differs:
// ReverseLandscape becomes Portrait, an unknown orientation is written as Unknown, and an unknown
// colour becomes Monochrome with 1 bit.
TEST_F(Elements, ValidationKeepsOrReplacesTheChoice) {
  const struct {
    const char* feature;
    const char* asked;
    const char* written;
  } cases[] = {
      {"PageOrientation", "Landscape", "Option:Landscape)"},
      {"PageOrientation", "ReverseLandscape", "Option:Portrait)"},
      {"PageOrientation", "Sideways", "Option:Unknown)"},
      {"PageOutputColor", "Color", "Option:Color(ScoredProperty:DeviceBitsPerPixel(Value=24)"},
      {"PageOutputColor", "Grayscale", "Grayscale(ScoredProperty:DeviceBitsPerPixel(Value=8)"},
      {"PageOutputColor", "Sepia", "Monochrome(ScoredProperty:DeviceBitsPerPixel(Value=1)"},
  };
  for (const auto& each : cases) {
    EXPECT_THAT(Run(each.feature, &Element::ValidateTicket, Choose(each.feature, each.asked)),
                HasSubstr(each.written));
  }
  // The printer has one resolution, whatever the ticket asks.
  EXPECT_EQ(Run("PageResolution", &Element::ValidateTicket,
                Choose("", "", Valued("ScoredProperty", "ResolutionX", 600))),
            Run("PageResolution", &Element::WriteCapabilities));

  // With this flag in the private part of the DEVMODE a reversed orientation is kept.
  holder_.GetPrivateDevmode()->SetFlag(PrivateFlag::ReverseOrientation, true);
  EXPECT_THAT(Run("PageOrientation", &Element::ValidateTicket, Choose("", "ReversePortrait")),
              HasSubstr("Option:ReversePortrait"));
  // The same request that gave Color on the card printer gives Monochrome on a model without
  // colour.
  model_ = &UseModel("[Model]\nResolution=203");
  EXPECT_THAT(Run("PageOutputColor", &Element::ValidateTicket, Choose("", "Color")),
              HasSubstr("Option:Monochrome"));
}

TEST_F(Elements, CopiesAreBroughtWithinTheModelsLimit) {
  const char* job = "JobCopiesAllDocuments";
  EXPECT_EQ(
      Run(job, &Element::WriteCapabilities),
      "(ParameterDef:JobCopiesAllDocuments(Property:DataType(Value=integer) "
      "Property:DefaultValue(Value=1) Property:MinValue(Value=1) Property:MaxValue(Value=999) "
      "Property:Multiple(Value=1) Property:UnitType(Value=copies) "
      "Property:Mandatory(Value=Unconditional)))");
  // A ticket that says nothing about copies gets the default of 1.
  EXPECT_THAT(Run(job, &Element::ValidateTicket), HasSubstr("(Value=1)"));
  EXPECT_THAT(Run(job, &Element::ValidateTicket, Valued("ParameterInit", job, 5000)),
              HasSubstr("(Value=999)"));

  const auto range = [](int minimum, int maximum) {
    return Valued("Property", "MinValue", minimum) + Valued("Property", "MaxValue", maximum);
  };
  // Both ends are brought in separately: 0 is raised to 1, and 5000 is lowered to the model's 999.
  EXPECT_EQ(Run("PageCopies", &Element::ValidateTicket, range(0, 5000)),
            "(ParameterDef:PageCopies(Property:DataType(Value=integer) Property:MinValue(Value=1) "
            "Property:MaxValue(Value=999) Property:Multiple(Value=1) "
            "Property:Mandatory(Value=Unconditional) Property:UnitType(Value=copies)))");
  EXPECT_TRUE(corrected_);
  // A range that lies within 1 to 999 is taken as it is, even if it is narrower.
  Run("PageCopies", &Element::ValidateTicket, range(2, 10));
  EXPECT_FALSE(corrected_);
  // The capabilities are the widest range that validation would leave alone.
  EXPECT_EQ(Run("PageCopies", &Element::WriteCapabilities),
            Run("PageCopies", &Element::ValidateTicket, range(1, 999)));
}

// ApplyTicket does not hold a choice against the model: 5000 copies pass the limit of 999, and 600
// dots per inch are stored for a printer of 300. Bringing values into range is the work of
// ValidateTicket. Of ReverseLandscape only Landscape comes back.
TEST_F(Elements, ChoicesGoIntoTheDevmodeAndComeOutAgain) {
  const auto scored = [](const char* name, int value) {
    return Valued("ScoredProperty", name, value);
  };
  const struct {
    const char* feature;
    std::string ticket;
    const char* written;
  } cases[] = {
      {"PageMediaSize",
       Choose("", "StockCR80", scored("MediaSizeWidth", 54099) + scored("MediaSizeHeight", 85600)),
       "Option:StockCR80("},
      {"PageOrientation", Choose("", "ReverseLandscape"), "Option:Landscape)"},
      {"PageResolution", Choose("", "", scored("ResolutionX", 300) + scored("ResolutionY", 600)),
       "ResolutionX(Value=300) ScoredProperty:ResolutionY(Value=600))"},
      {"PageOutputColor", Choose("", "Color"), "Option:Color("},
      {"JobCopiesAllDocuments", Valued("ParameterInit", "JobCopiesAllDocuments", 5000),
       "(Value=5000)"},
  };
  for (const auto& each : cases) {
    // Applying writes nothing to the output. The ticket of the next Run is empty, so what that one
    // writes can come only from the DEVMODE.
    EXPECT_EQ(Run(each.feature, &Element::ApplyTicket, each.ticket), "");
    EXPECT_THAT(Run(each.feature, &Element::WriteTicket), HasSubstr(each.written));
  }
  EXPECT_EQ(devmode_->dmPaperSize, 31004);
  // A DEVMODE measures paper in tenths of a millimetre. The ticket's 54099 microns are 540.99 of
  // these, and 540 is expected, so nothing is rounded up.
  EXPECT_EQ(devmode_->dmPaperWidth, 540);
  EXPECT_EQ(devmode_->dmPaperLength, 856);
  EXPECT_EQ(devmode_->dmYResolution, 600);
}

// None of the setters is called, so every operation of every registered element has to cope
// without model, DEVMODE, ticket and output.
TEST_F(Elements, AnElementThatWasGivenNothingDoesNothing) {
  for (const PrintTicketElementFactory& factory : factories_.GetEntries()) {
    const auto element = factory.create();
    element->WriteCapabilities();
    element->ValidateTicket();
    element->WriteTicket();
    element->ApplyTicket();
    EXPECT_EQ(element->GetState(), Element::State::Unchanged);
  }
}

}  // namespace
}  // namespace kestrun
