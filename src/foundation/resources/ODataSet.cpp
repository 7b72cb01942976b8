/*
 * Answers lookups in one selected section of a sectioned text file. Selecting only records a
 * "Source:Section" path and drops the current set; the next read looks the path up among the sets
 * this object holds, and on a miss asks the archive for the parsed section, passing along the
 * parser to use. The getters all read through GetCurrentSet, so a selection governs them until it
 * changes.
 */
#include "foundation/resources/ODataSet.h"

#include <string>

#include "foundation/resources/OResourceFile.h"

namespace kestrun {
namespace {

struct BooleanWord {
  const char* text;
  bool value;
};

constexpr BooleanWord kBooleanWords[] = {
    {"true", true}, {"false", false}, {"yes", true}, {"no", false},
    {"on", true},   {"off", false},   {"1", true},   {"0", false},
};

// Applies a "key = value" or "key += value" line. A "+=" counts even behind an "=".
void ApplyLine(const OString& line, OPropertySet& set) {
  const std::string_view text = line.Narrow();
  // "+=" is sought first, because a search for "=" alone would cut "List += a" into the key "List
  // +". A line such as "A = b += c" therefore gets the key "A = b".
  const std::string_view sign = text.find("+=") != std::string_view::npos ? "+=" : "=";
  const size_t position = text.find(sign);
  if (position == std::string_view::npos) return;

  OString key(text.substr(0, position), line.GetCodePage());
  OString value(text.substr(position + sign.size()), line.GetCodePage());
  key.Trim();
  value.Trim();
  // Appended in place: a key may have many lines, and copying the value for each would cost the
  // square of their count.
  if (OString* earlier = sign == "+=" ? set.Find(key) : nullptr; earlier && !earlier->IsEmpty()) {
    *earlier += ',';
    *earlier += value;
    return;
  }
  // A "+=" whose key is absent or still empty arrives here too, so that no list starts with a
  // comma: "L += a" and then "L += b" give "a,b".
  set.SetAt(std::move(key), std::move(value));
}

}  // namespace

void ODataSet::SetSourceName(const OString& name) {
  Select(name + ':' + GetSectionName(), name.GetLength());
}

void ODataSet::SetSectionPath(const OString& path) {
  // The first colon divides the path: "Page:Size" gives a source length of 4, while "Size" alone
  // keeps the present source.
  if (const int colon = path.Find(':'); colon != kNotFound) {
    Select(path, colon);
  } else {
    Select(GetSourceName() + ':' + path, source_length_);
  }
}

void ODataSet::Select(OString path, int source_length) {
  // Tables are selected again before every read, mostly the one that is selected already.
  if (source_length == source_length_ && path == path_) return;
  path_ = std::move(path);
  source_length_ = source_length;
  current_ = nullptr;
}

const OPropertySet& ODataSet::GetCurrentSet() {
  if (!current_) {
    const auto* parsed = sets_.Find(path_);
    if (!parsed) parsed = &sets_.SetAt(path_, ParseSet());
    // The map keeps a share of the set, so this pointer holds until DeleteAllSets.
    current_ = parsed->get();
  }
  return *current_;
}

std::shared_ptr<const OPropertySet> ODataSet::ParseSet() const {
  if (!archive_) return std::make_shared<const OPropertySet>();
  OString header;
  OString entry_name;
  if (DataText(path_).IsNarrow()) {
    // Each device context reads a few sections, and so makes these names again.
    const std::string_view path = path_.Narrow();
    const auto source = static_cast<size_t>(source_length_);
    // path_ has a colon at source_length_ even when it is the initial ":", so source + 1 never
    // passes the end. "Page:Size" gives "[Size]" and "Page.d".
    header = std::string("[").append(path.substr(source + 1)).append("]");
    entry_name = std::string(path.substr(0, source)).append(".d");
  } else {
    header = '[' + GetSectionName() + ']';
    entry_name = GetSourceName() + ".d";
  }
  return archive_->GetParsedLines(entry_name, header, [&](const OStringArray& lines) {
    OPropertySet set;
    bool inside = false;
    for (const OString& line : lines) {
      const std::string_view text = line.Narrow();
      if (text.starts_with('[')) {
        // A header must match as a whole line. Any other "[" line ends the section, and lines
        // ahead of the first header are skipped.
        inside = text == "[.default]" || line == header;
      } else if (inside && !text.starts_with('!')) {
        ApplyLine(line, set);
      }
    }
    return set;
  });
}

OString ODataSet::GetValue(const DataText& key, const DataText& fallback) {
  const OString* value = GetCurrentSet().FindText(key);
  return value ? *value : fallback.ToString();
}

bool ODataSet::HasValue(const DataText& key) {
  const OString* value = GetCurrentSet().FindText(key);
  return value && !value->IsEmpty();
}

OStringArray ODataSet::GetList(const DataText& key) {
  const OString* value = GetCurrentSet().FindText(key);
  return value ? OStringArray::Split(*value, ",") : OStringArray();
}

bool ODataSet::ListContains(const DataText& key, const DataText& text) {
  const OString* value = GetCurrentSet().FindText(key);
  if (!value || value->IsEmpty()) return false;
  if (!DataText(*value).IsNarrow() || !text.IsNarrow()) {
    return OStringArray::Split(*value, ",").Contains(text.ToString(), LetterCase::Ignore);
  }
  // Both are bytes of one single-byte code page, so the pieces compare as their bytes do.
  std::string_view rest = value->Narrow();
  for (size_t end = rest.find(','); end != std::string_view::npos; end = rest.find(',')) {
    if (StringCompareNoCase(rest.substr(0, end), text.Narrow()) == 0) return true;
    rest.remove_prefix(end + 1);
  }
  // The last piece has no comma behind it: for "a,b" the loop tests "a" and this line "b".
  return StringCompareNoCase(rest, text.Narrow()) == 0;
}

bool ODataSet::GetBool(const DataText& key, bool fallback) {
  const OString* value = GetCurrentSet().FindText(key);
  if (!value) return fallback;
  for (const BooleanWord& word : kBooleanWords) {
    if (StringCompareNoCase(value->Narrow(), word.text) == 0) return word.value;
  }
  // An unknown word counts as absent.
  return fallback;
}

int32_t ODataSet::GetInt(const DataText& key, int32_t fallback) {
  return GetCurrentSet().GetInt(key, fallback);
}

OStringArray ODataSet::GetKeys() { return GetCurrentSet().GetKeys(); }

void ODataSet::DeleteAllSets() {
  // Cleared first, since it points into a set that the map is about to release.
  current_ = nullptr;
  sets_.RemoveAll();
}

}  // namespace kestrun
