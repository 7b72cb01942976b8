/*
 * Checks how StockList gathers paper stocks from the forms in the registry, the model's predefined
 * cards and the user-defined size, and how it picks one for a DEVMODE. The fixture's constructor
 * loads a printer that takes stock from 20 by 20 mm to 110 by 200 mm. AddForm then stores forms as
 * a driver would find them, LoadAll lists the supported ones with their codes, and Select asks for
 * a single one. Both build a new StockList, so a change to the registry or the model counts from
 * the next call on.
 */
#include "model/stocks/StockList.h"

#include <gmock/gmock.h>

#include "foundation/diagnostics/DamagedData.h"
#include "foundation/math/Crc32.h"
#include "model/ModelBounds.h"
#include "tests/model/support/ModelTest.h"

namespace kestrun {
namespace {

using standin::RegistryValue;
using testing::ElementsAre;

constexpr uint16_t kUserDefined = 0x1;
constexpr uint16_t kYielding = 0x4;
constexpr uint16_t kCard = 0x100;

// Sizes are in micrometres, and the one margin is used for all four sides. The stored record is
// exactly 28 bytes long, two sizes and four margins of 4 bytes and two numbers of 2, and a form is
// refused at 27 or 29.
StockRecord Record(uint32_t width, uint32_t height, uint16_t code = 0, uint16_t flags = 0,
                   int32_t margin = 0) {
  return {width, height, margin, margin, margin, margin, Flags<StockAttribute>(flags), code};
}

class Stocks : public ModelTest {
 protected:
  Stocks() { UsePrinter(""); }

  // The given lines come last, so they can replace a limit above, as Stock.Minimum.X=0 mm does, or
  // open another table. Forms already stored stay in the registry.
  void UsePrinter(const std::string& lines) {
    UseModel(R"([Model]
        Stock.Default.X=100 mm
        Stock.Default.Y=150 mm
        Stock.Minimum.X=20 mm
        Stock.Minimum.Y=20 mm
        Stock.Maximum.X=110 mm
        Stock.Maximum.Y=200 mm
        )" + lines);
  }

  // Appends a numbered form, and answers what the paths of its values begin with.
  static OString AddForm(const char* name, const StockRecord& record,
                         const OString& key = "Stock:") {
    // Total is raised along with the form, since it tells the loader how many to expect. The first
    // form in "Stock:" begins with "Stock:Form 01:: ". The fixed 0 makes two digits of the number,
    // which is right for up to nine forms in a store.
    const uint32_t number = Registry().GetDword(key + "Total", 0) + 1;
    Registry().SetDword(key + "Total", number);
    const OString prefix = key + "Form 0" + OString::FromUnsigned(number) + ":: ";
    Registry().SetString(prefix + "Name", name);
    Registry().SetBinary(prefix + "Data", BytesOf(record));
    return prefix;
  }

  // "name=code" for each supported stock.
  std::vector<std::string> LoadAll() {
    StockList list(Model());
    list.Load();
    std::vector<std::string> stocks;
    for (const Stock* stock : list.GetSupportedStocks()) {
      stocks.push_back(std::string(stock->GetName().Narrow()) + '=' +
                       std::to_string(stock->GetPaperCode()));
    }
    return stocks;
  }

  // Width and length are in tenths of a millimetre, as in any DEVMODE, and the fields tell which
  // members are valid. The stock found belongs to the local list, so a copy is returned, or
  // nothing when none fits.
  std::optional<Stock> Select(DWORD fields, int16_t code, int16_t width = 0, int16_t length = 0,
                              WideView form = {}) {
    DEVMODEW devmode = {};
    devmode.dmFields = fields;
    devmode.dmPaperSize = code;
    devmode.dmPaperWidth = width;
    devmode.dmPaperLength = length;
    WideStringCopyPadded(devmode.dmFormName, form);
    StockList list(Model());
    const Stock* stock = list.GetStockForDevmode(devmode);
    return stock ? std::optional(*stock) : std::nullopt;
  }
};

TEST_F(Stocks, MarginsThatMakeNoSenseAreCorrectedOnLoading) {
  const struct {
    StockRecord record;
    uint32_t type;
    int32_t variable_margin;
    // A negative margin becomes 0, and so does an unknown type such as 9. Types 1 and 2 lose their
    // top margin, and type 3 keeps it but has no variable margins. A card becomes type 3 whatever
    // is stored. Variable margins stop at 12700: a height of 30000 cuts 15000 to that, while 25400
    // has no room for two of them and gets 0.
    std::array<int32_t, 4> type_left_top_variable;
  } cases[] = {
      {Record(1, 30000, 0, 0, -1000), 9, 5000, {0, 0, 0, 5000}},
      {Record(1, 30000, 0, 0, 700), 2, 15000, {2, 700, 0, 12700}},
      {Record(1, 25400, 0, 0, 700), 2, INT32_MAX, {2, 700, 0, 0}},
      {Record(1, 30000, 0, 0, 700), 1, -5, {1, 700, 0, 0}},
      {Record(1, 30000, 0, 0, 700), 3, 5000, {3, 700, 700, 0}},
      {Record(1, 30000, 0, kCard, -700), 1, 5000, {3, 0, 0, 0}},
  };
  for (const auto& row : cases) {
    // Each row is stored as a further form with its own prefix, so the values of the row before
    // are not read again.
    const OString prefix = AddForm("A", row.record);
    Registry().SetDword(prefix + "Label Stock Type", row.type);
    Registry().SetInt(prefix + "Variable Top Margin", row.variable_margin);
    Registry().SetInt(prefix + "Variable Bottom Margin", row.variable_margin);
    Stock stock;
    ASSERT_TRUE(stock.Load(Registry(), prefix));
    EXPECT_EQ((std::array{static_cast<int32_t>(stock.GetType()), stock.GetLeftMargin(),
                          stock.GetTopMargin(), stock.GetVariableBottomMargin()}),
              row.type_left_top_variable)
        << prefix.Narrow();
  }
}

TEST_F(Stocks, AFormNeedsANameAndExactlyOneRecord) {
  AddForm("", Record(50000, 50000));
  // AddForm first stores a proper record, which is then overwritten with one that is a byte too
  // short, and below with one a byte too long.
  Registry().SetBinary(AddForm("Short", {}) + "Data", Bytes(27, 0));
  Registry().SetBinary(AddForm("Long", {}) + "Data", Bytes(29, 0));
  StockList list(Model());
  list.Load();
  // The one that remains is USER, which is there without any stored form.
  EXPECT_EQ(list.GetCount(), 1);
  EXPECT_EQ(Stock::MakeFormPrefix(123), "Form 123:: ");
}

TEST_F(Stocks, TheChecksumCoversNameRecordPresetTypeAndMargins) {
  const StockRecord record = Record(50000, 60000, 300);
  const OString prefix = AddForm("A", record);
  Registry().SetString(prefix + "Preset", "P");
  Stock stock;
  ASSERT_TRUE(stock.Load(Registry(), prefix));
  // The name and the preset count as UTF-16 with their terminators, so "A" takes four bytes. After
  // the preset come four bytes for the type, 0, and the two variable margins. 0x319C is 12700, the
  // value they have when the form stores none.
  Bytes bytes = {'A', 0, 0, 0};
  AppendBytes(bytes, BytesOf(record));
  AppendBytes(bytes, Bytes{'P', 0, 0, 0, 0, 0, 0, 0, 0x9C, 0x31, 0, 0, 0x9C, 0x31, 0, 0});
  EXPECT_EQ(stock.GetChecksum(7), Crc32Compute(bytes, 7));
}

TEST_F(Stocks, AreSortedByNameAndGivenDistinctCodes) {
  AddForm("C", Record(50000, 50000, 100));
  AddForm("B", Record(50000, 50000, 300));
  AddForm("A", Record(50000, 50000, 300));
  AddForm("D", Record(50000, 50000, 40000), "Stock:odt/");
  AddForm("Own", Record(50000, 50000, 500), "PAPERSIZES:");
  // A and B both ask for 300, and B keeps it as the later one by name, although it was stored
  // first. The 100 of C and the 40000 of D are not accepted as codes. A, C and D therefore get the
  // next numbers after the highest valid code: 301, 302 and 303. Own is missing, because
  // PAPERSIZES is not read here.
  EXPECT_THAT(LoadAll(), ElementsAre("USER=256", "A=301", "B=300", "C=302", "D=303"));

  Registry().SetBool("Settings:Disable Shared PaperSize", true);
  Registry().SetBool("Settings:Disable User Defined PaperSize", true);
  // With sharing off, the forms in "Stock:" give way to those in PAPERSIZES, while "Stock:odt/" is
  // still read. The highest valid code is now 500, so D gets 501.
  EXPECT_THAT(LoadAll(), ElementsAre("D=501", "Own=500"));
}

TEST_F(Stocks, OfThreeStocksWithOneCodeOnlyTheLastKeepsIt) {
  AddForm("A", Record(50000, 50000, 300));
  AddForm("B", Record(50000, 50000, 300));
  AddForm("C", Record(50000, 50000, 300));
  AddForm("D", Record(50000, 50000, 0x8000));
  // 0x8000 is negative in the signed 16-bit member of a DEVMODE, so D gets a new code like A and
  // B.
  EXPECT_THAT(LoadAll(), ElementsAre("USER=256", "A=301", "B=302", "C=300", "D=303"));
}

TEST_F(Stocks, AStoreThatClaimsTooManyIsRefusedAndTheOtherStoreStays) {
  OEventLog log("Stocks", "Mask");
  const DamagedDataLogScope scope(&log);
  AddForm("A", Record(50000, 50000, 301));
  AddForm("B", Record(50000, 50000, 302), "Stock:odt/");
  // Total claims far more forms than the one stored. Up to the limit that is accepted, A is still
  // found and nothing is logged.
  Registry().SetDword("Stock:Total", kMaxStoredStockForms);
  EXPECT_THAT(LoadAll(), ElementsAre("USER=256", "A=301", "B=302"));
  EXPECT_THAT(standin::LoggedEvents(), testing::IsEmpty());

  Registry().SetDword("Stock:Total", kMaxStoredStockForms + 1);
  EXPECT_THAT(LoadAll(), ElementsAre("USER=256", "B=302"));
  // Loaded a second time on purpose: the damage is met twice, but must be logged once.
  EXPECT_THAT(LoadAll(), ElementsAre("USER=256", "B=302"));
  ASSERT_EQ(standin::LoggedEvents().size(), 1U);
  EXPECT_EQ(standin::LoggedEvents()[0].type, EVENTLOG_ERROR_TYPE);
}

TEST_F(Stocks, OfTwoNamesakesTheFirstStaysUnlessItYields) {
  AddForm("A", Record(50000, 50000, 301, kYielding));
  AddForm("A", Record(50000, 50000, 302));
  AddForm("B", Record(50000, 50000, 303));
  AddForm("B", Record(50000, 50000, 304));
  AddForm("Mine", Record(50000, 50000, 305, kUserDefined));
  // The first A is marked as yielding, so the second replaces it. The first B is not, so the
  // second is dropped. A stored form that is marked as user-defined is not listed at all.
  EXPECT_THAT(LoadAll(), ElementsAre("USER=256", "A=302", "B=303"));
}

TEST_F(Stocks, AStockThatMeetsItsNamesakeKeepsItsPlace) {
  Registry().SetBool("Settings:Disable User Defined PaperSize", true);
  AddForm("B", Record(50000, 50000));
  AddForm("B", Record(50000, 50000));
  AddForm("A", Record(50000, 50000));
  // B stays ahead of A although A comes first by name, and the codes follow the order of the list.
  // They begin at 257 because none of the forms brings a valid code.
  EXPECT_THAT(LoadAll(), ElementsAre("B=257", "A=258"));
}

TEST_F(Stocks, OnlyThoseThatTheModelCanPrintAreSupported) {
  // The margins count towards the width: 108000 + 2 * 1000 is exactly the 110 mm allowed, and one
  // micrometre more is too wide.
  AddForm("Edge", Record(108000, 20000, 301, 0, 1000));
  AddForm("Wide", Record(108001, 20000, 302, 0, 1000));
  // In 32 bits this width and its two margins would wrap around to 39999, which looks printable.
  // The sum has to be made in a wider type.
  AddForm("Wrapped", Record(UINT32_MAX, 20000, 303, 0, 20000));
  AddForm("Card", Record(50000, 50000, 304, kCard));
  Registry().SetDword(AddForm("Variable", Record(50000, 50000, 305)) + "Label Stock Type", 2);
  EXPECT_THAT(LoadAll(), ElementsAre("USER=256", "Edge=301"));
  UsePrinter("Stock.Source=Direct\n[Features]\nStock.Continuous.VariableLength=true");
  EXPECT_THAT(LoadAll(), ElementsAre("USER=256", "Variable=305"));
  UsePrinter("Stock.Type=Card\nStock.Predefined=cr80,CR99,ID-3");
  // Capitals sort before small letters, so ID-3 comes ahead of cr80. CR99 is requested too, but is
  // not among the supported stocks.
  EXPECT_THAT(LoadAll(), ElementsAre("USER=256", "Card=304", "ID-3=31009", "cr80=31004"));
  EXPECT_EQ(Select(DM_PAPERSIZE, 31004)->GetOuterSize(), OPoint(54000, 85600));
}

TEST_F(Stocks, ADevmodeSelectsByCodeOrElseByName) {
  // The name fills the 32 characters of dmFormName and leaves no room for a terminator, so reading
  // it must stop at the end of the array.
  AddForm("A name that takes 32 characters.", Record(50000, 60000, 300));
  const WideView name = TEXT("A name that takes 32 characters.");
  EXPECT_EQ(Select(DM_PAPERSIZE, 300, 700, 700)->GetOuterSize(), OPoint(50000, 60000));
  EXPECT_EQ(Select(DM_FORMNAME, 0, 0, 0, name)->GetPaperCode(), 300);
  // A code that is marked as valid wins over the name even when no stock has it, so the result is
  // USER and not the named form. In the next line the code is not marked as valid and is ignored.
  EXPECT_EQ(Select(DM_FORMNAME | DM_PAPERSIZE, 9, 0, 0, name)->GetName(), "USER");
  EXPECT_EQ(Select(0, 300)->GetName(), "USER");
  EXPECT_EQ(Select(DM_PAPERSIZE, 301)->GetName(), "USER");
}

TEST_F(Stocks, StoredOnesAreReadOnlyUnderTheMutex) {
  AddForm("A", Record(50000, 60000, 300));
  StockList list(Model());
  standin::FailAlways("WaitForSingleObject");
  // The list was never loaded, so the search has to read the registry and fails without the mutex.
  // That failure is not remembered: the same list finds the form once the wait succeeds.
  EXPECT_EQ(list.FindByPaperCode(300), nullptr);
  standin::StopFailing();
  EXPECT_NE(list.FindByPaperCode(300), nullptr);
}

TEST_F(Stocks, ACustomSizeIncludesTheLinerAndStaysWithinTheModelsLimits) {
  const auto size = [this](int16_t width, int16_t length) {
    const Stock stock = Select(0, 0, width, length).value();
    return std::pair<int64_t, int64_t>(stock.GetWidth(), stock.GetHeight());
  };
  // Zero and negative sizes count as not given, so both defaults apply.
  EXPECT_THAT(size(0, -1), testing::Pair(100000, 150000));
  // 500 tenths are 50000 micrometres with the liner, which takes 1270 on each side, 2540 in all.
  EXPECT_THAT(size(500, 400), testing::Pair(50000 - 2540, 40000));
  // The limits apply to the size with the liner: 10 mm is raised to 20000 before the 2540 are
  // taken off, and the length is cut to 200 mm.
  EXPECT_THAT(size(100, 32767), testing::Pair(20000 - 2540, 200000));
  UsePrinter("Stock.Minimum.X=0 mm");
  // 1000 - 2540 would be negative, so the width stops at 1.
  EXPECT_THAT(size(10, 400), testing::Pair(1, 40000));

  const WideString key = standin::PrinterDataKey() + TEXT("\\Settings");
  const StockRecord form = Record(30000, 40000, 999, kUserDefined, 500);
  standin::SetRegistryValue(key, TEXT("User Form: Name"), RegistryValue::String(TEXT("Mine")));
  standin::SetRegistryValue(key, TEXT("User Form: Data"),
                            RegistryValue::Binary({BytesOf(form).begin(), BytesOf(form).end()}));
  // The user's own form replaces the liner with its margins, 50000 - 2 * 500 = 49000, and supplies
  // the height where the length is 0.
  EXPECT_THAT(size(500, 0), testing::Pair(49000, 40000));
}

TEST_F(Stocks, WithoutUserSizesTheStockNearestToThePrintersOwnIsTaken) {
  Registry().SetBool("Settings:Disable User Defined PaperSize", true);
  EXPECT_FALSE(Select(0, 0));
  AddForm("Small", Record(30000, 30000, 301));
  EXPECT_EQ(Select(0, 0)->GetName(), "Small");
  AddForm("Model", Record(102500, 150000, 302));
  AddForm("Queue", Record(101600, 152400, 303));
  AddForm("Twin", Record(101600, 152400, 304));
  // The 30 by 30 mm in the DEVMODE match Small exactly but are ignored in favour of the printer's
  // own size. Queue and Twin are equally near, and the first of them is taken.
  EXPECT_EQ(Select(0, 0, 300, 300)->GetName(), "Queue");
  UseQueue({.devmode = std::nullopt});
  // With no DEVMODE in the queue, the nearest stock is sought for the model's default size of 100
  // by 150 mm.
  EXPECT_EQ(Select(0, 0, 300, 300)->GetName(), "Model");
}

}  // namespace
}  // namespace kestrun
