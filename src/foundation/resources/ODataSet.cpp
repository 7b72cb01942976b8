#include "foundation/resources/ODataSet.h"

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
  set.SetAt(std::move(key), std::move(value));
}

}  // namespace

void ODataSet::SetSourceName(const OString& name) {
  Select(name + ':' + GetSectionName(), name.GetLength());
}

void ODataSet::SetSectionPath(const OString& path) {
  if (const int colon = path.Find(':'); colon != kNotFound) {
    Select(path, colon);
  } else {
    Select(GetSourceName() + ':' + path, source_length_);
  }
}

void ODataSet::Select(OString path, int source_length) {
  path_ = std::move(path);
  source_length_ = source_length;
  current_ = nullptr;
}

const OPropertySet& ODataSet::GetCurrentSet() {
  if (!current_) {
    const auto* parsed = sets_.Find(path_);
    if (!parsed) parsed = &sets_.SetAt(path_, ParseSet());
    current_ = parsed->get();
  }
  return *current_;
}

std::shared_ptr<const OPropertySet> ODataSet::ParseSet() const {
  if (!archive_) return std::make_shared<const OPropertySet>();
  const OString header = '[' + GetSectionName() + ']';
  return archive_->GetParsedLines(GetSourceName() + ".d", header, [&](const OStringArray& lines) {
    OPropertySet set;
    bool inside = false;
    for (const OString& line : lines) {
      const std::string_view text = line.Narrow();
      if (text.starts_with('[')) {
        inside = text == "[.default]" || line == header;
      } else if (inside && !text.starts_with('!')) {
        ApplyLine(line, set);
      }
    }
    return set;
  });
}

OString ODataSet::GetValue(const OString& key, const OString& fallback) {
  const OString* value = GetCurrentSet().Find(key);
  return value ? *value : fallback;
}

bool ODataSet::HasValue(const OString& key) { return !GetValue(key).IsEmpty(); }

OStringArray ODataSet::GetList(const OString& key) {
  return OStringArray::Split(GetValue(key), ",");
}

bool ODataSet::ListContains(const OString& key, const OString& text) {
  return GetList(key).Contains(text, LetterCase::Ignore);
}

bool ODataSet::GetBool(const OString& key, bool fallback) {
  const OString* value = GetCurrentSet().Find(key);
  if (!value) return fallback;
  for (const BooleanWord& word : kBooleanWords) {
    if (StringCompareNoCase(value->Narrow(), word.text) == 0) return word.value;
  }
  return fallback;
}

int32_t ODataSet::GetInt(const OString& key, int32_t fallback) {
  return GetCurrentSet().GetInt(key, fallback);
}

OStringArray ODataSet::GetKeys() { return GetCurrentSet().GetKeys(); }

void ODataSet::DeleteAllSets() {
  current_ = nullptr;
  sets_.RemoveAll();
}

}  // namespace kestrun
