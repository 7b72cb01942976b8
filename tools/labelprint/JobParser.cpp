/*
 * Reads a job file line by line into a Job. The first word of a line is looked up in a table,
 * whose member pointer selects the method that reads the rest and either changes the queue or
 * appends actions to the job. The help text comes from the same table. The printer statement
 * replaces the queue that later statements are read against, so it must come first. A JobError
 * from a statement is thrown again with the path and line in front.
 */
#include "tools/labelprint/JobParser.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "standin/gdi/Rectangles.h"
#include "standin/kernel/Unicode.h"
#include "tools/labelprint/Netpbm.h"

namespace labelprint {
namespace {

using standin::RegistryValue;

// Bounds both positions and sizes, so that a far edge is at most 2,000,000 and fits a LONG.
constexpr LONG kFarthest = 1'000'000;
constexpr LONG kLargestPenOrFont = 10'000;
constexpr LONG kFullTurn = 3600;
constexpr int64_t kLargestOutput = 1 << 24;
constexpr int64_t kLargestDword = std::numeric_limits<uint32_t>::max();
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

constexpr struct {
  std::string_view name;
  SHORT DEVMODEW::*field;
} kDevmodeFields[] = {
    {"paper-width", &DEVMODEW::dmPaperWidth},  {"paper-length", &DEVMODEW::dmPaperLength},
    {"resolution", &DEVMODEW::dmPrintQuality}, {"orientation", &DEVMODEW::dmOrientation},
    {"copies", &DEVMODEW::dmCopies},           {"color", &DEVMODEW::dmColor},
    {"duplex", &DEVMODEW::dmDuplex},
};

// Returns nothing when the file cannot be read, but an empty string for an empty file. Folders are
// ruled out separately, since some platforms open them as streams without an error.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::error_code ignored;
  const std::ifstream file(path, std::ios::binary);
  if (!file || std::filesystem::is_directory(path, ignored)) return std::nullopt;
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

// Reads the arguments of one statement into a job.
class StatementParser {
 public:
  StatementParser(Job& job, LineReader& reader, size_t line)
      : job_(job), reader_(reader), line_(line) {}

  void Printer() {
    job_.queue = standin::SampleQueue(reader_.Text("DRIVER"));
    if (reader_.Accept("bidi")) job_.queue.attributes |= PRINTER_ATTRIBUTE_ENABLE_BIDI;
  }

  // The reads must happen in the order of the words on the line. Braces guarantee evaluation from
  // left to right, which the parentheses of a function call would not; the same holds for the
  // drawing statements below.
  void Setting() { Add(SetValue{Key(), reader_.Text("NAME"), Value()}); }
  void Show() { Add(ShowValue{Key(), reader_.Text("NAME")}); }

  void Devmode() {
    for (const auto& [name, field] : kDevmodeFields) {
      if (!reader_.Accept(name)) continue;
      const auto value =
          static_cast<SHORT>(reader_.Number("N", 0, std::numeric_limits<SHORT>::max()));
      Add(SetDevmodeField{field, value});
      // The DEVMODE keeps the vertical resolution in a field of its own, so "resolution 300" adds
      // two actions that set both to 300.
      if (field == &DEVMODEW::dmPrintQuality) Add(SetDevmodeField{&DEVMODEW::dmYResolution, value});
      return;
    }
    reader_.FailExpecting("a field of the DEVMODE");
  }

  void Private() {
    const size_t size = job_.queue.devmode->DriverExtra().size();
    SetPrivateBytes action{static_cast<size_t>(reader_.Number("OFFSET", 0, size - 1)),
                           reader_.Hex("HEX")};
    // Compared with the room after the offset, which cannot wrap because the offset is below the
    // size. In a block of 100 bytes, offset 98 leaves room for two.
    if (action.bytes.size() > size - action.offset) {
      throw JobError("the bytes run past the end of the private block");
    }
    Add(std::move(action));
  }

  template <Frame kStep>
  void Step() {
    Add(kStep);
  }

  // The options after the height may come in any order, and the last of several angles counts.
  void Font() {
    const std::u16string face = reader_.Text("FACE");
    LOGFONTW font = standin::MakeLogFont(face, Long("HEIGHT", 1, kLargestPenOrFont));
    while (!reader_.AtEnd()) {
      if (reader_.Accept("bold")) {
        font.lfWeight = FW_BOLD;
      } else if (reader_.Accept("italic")) {
        font.lfItalic = TRUE;
      } else if (reader_.Accept("angle")) {
        // In GDI's compatible graphics mode the angles of the line and of its characters must
        // agree. They are in tenths of a degree, so 900 is a quarter turn.
        font.lfEscapement = font.lfOrientation = Long("TENTHS", -kFullTurn, kFullTurn);
      } else {
        // This call must not return, or the loop would meet the same word for ever.
        reader_.FailExpecting("bold, italic or angle");
      }
    }
    Add(SelectFont{font});
  }

  void Color() {
    const std::vector<uint8_t> rgb = reader_.Hex("RRGGBB");
    if (rgb.size() != 3) throw JobError("a colour has six hexadecimal digits");
    // A COLORREF has red in its lowest byte, so the digits FF8000 become 0x0080FF.
    Add(SetColor{static_cast<COLORREF>(rgb[0] | rgb[1] << 8 | rgb[2] << 16)});
  }

  void Text() { Add(DrawText{Point(), reader_.Text("TEXT")}); }
  void Fill() { Add(FillRect{Area()}); }
  void Line() { Add(DrawLine{Point(), Point(), Pen()}); }
  void Box() { Add(StrokeShape{standin::Path::Rectangle(Area()), Pen()}); }
  void Ellipse() { Add(StrokeShape{standin::Path::Ellipse(Area()), Pen()}); }
  void Clip() { Add(reader_.Accept("none") ? SetClip{} : SetClip{Area()}); }

  void Image() {
    const RECTL area = Area();
    const std::string name = standin::ToUtf8(reader_.Text("FILE"));
    // The name is relative to the job file's folder, not the current one; an absolute name
    // replaces that folder. The picture is read while parsing, so a missing one stops the job
    // before anything is printed.
    const auto file = ReadWholeFile(std::filesystem::path(job_.path).parent_path() / name);
    if (!file) throw JobError("cannot read " + name);
    Add(DrawImage{area, ReadNetpbm(*file)});
  }

  void Escape() {
    CallEscape action{static_cast<ULONG>(reader_.Number("CODE", 0, kLargestDword)), {}, 0};
    // Input and output are both optional, so the word "out" has to be told from hexadecimal input
    // before that is read. With neither, the input is empty and the output size stays 0.
    if (!reader_.AtEnd() && !reader_.NextIs("out")) action.input = reader_.Hex("HEX");
    if (reader_.Accept("out")) action.output_size = reader_.Number("N", 0, kLargestOutput);
    Add(std::move(action));
  }

 private:
  void Add(Action action) { job_.statements.push_back({line_, std::move(action)}); }

  LONG Long(std::string_view what, LONG least, LONG most) {
    return static_cast<LONG>(reader_.Number(what, least, most));
  }

  POINTL Point() { return {Long("X", -kFarthest, kFarthest), Long("Y", -kFarthest, kFarthest)}; }
  LONG Pen() { return Long("PEN", 1, kLargestPenOrFont); }

  RECTL Area() {
    const POINTL corner = Point();
    return standin::RectAt(corner, {Long("W", 1, kFarthest), Long("H", 1, kFarthest)});
  }

  // Returns a path with backslashes. "HKLM/A/B" becomes "HKLM\A\B"; "A/B" goes below the data key
  // of the job's present queue, and an empty key is that data key itself.
  std::u16string Key() {
    std::u16string key = reader_.Text("KEY");
    // Tested before the slashes are replaced, since the prefixes contain one.
    const bool has_root = key.starts_with(u"HKLM/") || key.starts_with(u"HKCU/");
    std::ranges::replace(key, u'/', u'\\');
    if (has_root) return key;
    return standin::PrinterDataKey(job_.queue.name) + (key.empty() ? u"" : u"\\") + key;
  }

  RegistryValue Value() {
    if (reader_.Accept("string")) return RegistryValue::String(reader_.Text("TEXT"));
    if (reader_.Accept("hex")) return RegistryValue::Binary(reader_.Hex("HEX"));
    if (!reader_.Accept("dword")) reader_.FailExpecting("string, dword or hex");
    return RegistryValue::Dword(static_cast<uint32_t>(reader_.Number("N", 0, kLargestDword)));
  }

  Job& job_;
  LineReader& reader_;
  size_t line_;
};

// A statement's keyword and parser, with the two texts that the help shows for it.
struct Form {
  std::string_view keyword;
  void (StatementParser::*parse)();
  std::string_view arguments;
  std::string_view meaning;
};

using P = StatementParser;

// A new statement needs an entry here and a method that reads all its arguments, because words
// left over are an error. Keywords must differ, as the search stops at the first match.
constexpr Form kForms[] = {
    {"printer", &P::Printer, R"("DRIVER" [bidi])", "the queue's driver name; first, if at all"},
    {"setting", &P::Setting, R"("KEY" "NAME" string "TEXT" | dword N | hex HEX)",
     "a registry value; KEY is /-separated, below the queue's data or HKLM/ or HKCU/"},
    {"show", &P::Show, R"("KEY" "NAME")", "prints `value NAME HEX` or `value NAME absent`"},
    {"devmode", &P::Devmode, "FIELD N",
     "paper-width, paper-length (0.1 mm), resolution, orientation, copies, color, duplex"},
    {"private", &P::Private, "OFFSET HEX", "overwrites bytes of the private DEVMODE block"},
    {"doc", &P::Step<Frame::StartDoc>, "", "starts a document"},
    {"end-doc", &P::Step<Frame::EndDoc>, "", "ends it"},
    {"page", &P::Step<Frame::StartPage>, "", "starts a page"},
    {"end-page", &P::Step<Frame::EndPage>, "", "ends it"},
    {"reset", &P::Step<Frame::Reset>, "", "ResetDC with the DEVMODE as it now stands"},
    {"font", &P::Font, R"("FACE" HEIGHT [bold] [italic] [angle TENTHS])",
     "a device font or data font of that face, else a screen font; HEIGHT is the em"},
    {"text", &P::Text, R"(X Y "TEXT")", "text with its baseline starting at X, Y"},
    {"color", &P::Color, "RRGGBB", "colour of pen, brush and text; black at first"},
    {"fill", &P::Fill, "X Y W H", "a pattern blit with the brush"},
    {"line", &P::Line, "X1 Y1 X2 Y2 PEN", "a line, PEN dots wide"},
    {"frame", &P::Box, "X Y W H PEN", "a rectangle's outline"},
    {"ellipse", &P::Ellipse, "X Y W H PEN", "an ellipse's outline"},
    {"image", &P::Image, R"(X Y W H "FILE")",
     "a binary PBM, PGM or PPM, relative to the job file, stretched to W by H"},
    {"clip", &P::Clip, "X Y W H | none", "the clip rectangle"},
    {"escape", &P::Escape, "CODE [HEX] [out N]",
     "an escape with that input and N bytes for output; prints `escape CODE RESULT [HEX]`"},
};

void ParseStatement(Job& job, LineReader& reader, size_t line) {
  const std::string_view keyword = reader.Word("a statement");
  const Form* form = std::ranges::find(kForms, keyword, &Form::keyword);
  if (form == std::end(kForms)) throw JobError("unknown statement '" + std::string(keyword) + "'");
  (StatementParser(job, reader, line).*form->parse)();
  // Checked after the method has added its action. That does no harm, since the exception discards
  // the whole job.
  reader.ExpectEnd();
}

}  // namespace

Job LoadJob(const std::string& path) {
  const auto text = ReadWholeFile(path);
  if (!text) throw JobError(path + ": cannot be read");
  return ParseJob(*text, path);
}

Job ParseJob(std::string_view text, const std::string& path) {
  // Left in place, the mark would become part of the first word, and that statement would be
  // unknown.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  Job job{path, {}, {}};
  bool is_first = true;
  for (size_t line = 1; !text.empty(); ++line) {
    // The length includes the newline. On a last line without one, find returns its largest value
    // and the minimum picks the rest of the text: "ab\ncd" is taken as 3 and then 2 characters.
    const size_t length = std::min(text.find('\n'), text.size() - 1) + 1;
    LineReader reader(text.substr(0, text.find('\n')));
    text.remove_prefix(length);
    // A line with nothing to read still counts in line numbers but not as a statement, so printer
    // may follow it.
    if (reader.AtEnd()) continue;
    try {
      if (!is_first && reader.NextIs("printer"))
        throw JobError("printer must be the first statement");
      ParseStatement(job, reader, line);
    } catch (const JobError& error) {
      // Gives, for instance, "job.txt:3: unknown statement 'lin'".
      throw JobError(path + ":" + std::to_string(line) + ": " + error.what());
    }
    is_first = false;
  }
  return job;
}

std::string DescribeStatements() {
  std::ostringstream help;
  for (const Form& form : kForms) {
    // A statement without arguments gets no blank after its keyword.
    help << "  " << form.keyword << (form.arguments.empty() ? "" : " ") << form.arguments
         << "\n      " << form.meaning << '\n';
  }
  return help.str();
}

}  // namespace labelprint
