#include "printticket/xml/XmlNesting.h"

#include <algorithm>
#include <cctype>

namespace kestrun::PrintTicket {
namespace {

// The classes of characters are the C library's, because TinyXML's are.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

bool IsNameStart(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0x7F || c == '_' || std::isalpha(byte) != 0;
}

bool IsQuote(char c) { return c == '"' || c == '\''; }

// Steps over the pieces of an XML text. Where TinyXML would give up, any position will do.
class Scanner {
 public:
  explicit Scanner(std::string_view xml) : rest_(xml) {}

  bool AtEnd() const { return rest_.empty(); }
  bool At(std::string_view text) const { return rest_.starts_with(text); }
  bool AtStartTag() const { return rest_.size() > 1 && IsNameStart(rest_[1]); }

  bool AtNoCase(std::string_view lower) const {
    const std::string_view head = rest_.substr(0, lower.size());
    return std::equal(head.begin(), head.end(), lower.begin(), lower.end(), [](char c, char want) {
      return std::tolower(static_cast<unsigned char>(c)) == want;
    });
  }

  void Skip(size_t count) { rest_.remove_prefix(std::min(count, rest_.size())); }

  void SkipPast(std::string_view end) {
    Skip(rest_.find(end));
    Skip(end.size());
  }

  // A character reference runs to the next semicolon, whatever markup lies before it.
  void SkipTextUntil(char end) {
    while (!AtEnd() && rest_[0] != end) {
      if (At("&#")) {
        SkipPast(";");
      } else {
        Skip(1);
      }
    }
  }

  struct StartTag {
    bool opens;  // false when the tag closes itself
    size_t attributes;
  };

  // Each attribute that TinyXML reads has an equals sign outside its quotes.
  StartTag SkipStartTag() {
    StartTag tag{false, 0};
    while (!AtEnd() && !At(">") && !At("/>")) {
      if (SkipQuotedValue()) continue;
      if (At("=")) ++tag.attributes;
      Skip(1);
    }
    tag.opens = At(">");
    SkipPast(">");
    return tag;
  }

  // Quotes count only in the three attributes that a declaration is known to have.
  void SkipDeclaration() {
    Skip(kDeclaration.size());
    for (SkipWhile(IsSpace); !AtEnd() && !At(">"); SkipWhile(IsSpace)) {
      if (AtNoCase("version") || AtNoCase("encoding") || AtNoCase("standalone")) {
        SkipAttribute();
      } else {
        SkipWhile([](char c) { return c != '>' && !IsSpace(c); });
      }
    }
    Skip(1);
  }

  static constexpr std::string_view kDeclaration = "<?xml";

 private:
  template <typename Predicate>
  void SkipWhile(Predicate predicate) {
    while (!AtEnd() && predicate(rest_[0])) Skip(1);
  }

  bool SkipQuotedValue() {
    if (AtEnd() || !IsQuote(rest_[0])) return false;
    const char quote = rest_[0];
    Skip(1);
    SkipTextUntil(quote);
    Skip(1);
    return true;
  }

  void SkipAttribute() {
    SkipPast("=");
    SkipWhile(IsSpace);
    if (!SkipQuotedValue()) SkipWhile([](char c) { return c != '>' && c != '/' && !IsSpace(c); });
  }

  std::string_view rest_;
};

}  // namespace

XmlExcess FindXmlExcess(std::string_view xml, const XmlLimits& limits) {
  constexpr std::string_view kComment = "<!--";
  Scanner scanner(xml);
  size_t depth = 0;
  size_t markup = 0;
  size_t attributes = 0;
  for (scanner.SkipTextUntil('<'); !scanner.AtEnd(); scanner.SkipTextUntil('<')) {
    if (markup++ == limits.markup) return XmlExcess::Markup;
    if (scanner.AtNoCase(Scanner::kDeclaration)) {
      scanner.SkipDeclaration();
    } else if (scanner.At(kComment)) {
      scanner.Skip(kComment.size());
      scanner.SkipPast("-->");
    } else if (scanner.At("<![CDATA[")) {
      scanner.SkipPast("]]>");
    } else if (scanner.AtStartTag()) {
      if (depth == limits.nesting) return XmlExcess::Nesting;
      const Scanner::StartTag tag = scanner.SkipStartTag();
      if (tag.attributes > limits.attributes_per_element) return XmlExcess::AttributesOfAnElement;
      attributes += tag.attributes;
      if (attributes > limits.attributes) return XmlExcess::Attributes;
      if (tag.opens) ++depth;
    } else {
      if (scanner.At("</") && depth > 0) --depth;
      scanner.SkipPast(">");
    }
  }
  return XmlExcess::None;
}

}  // namespace kestrun::PrintTicket
