#pragma once

#include <memory>

#include "foundation/resources/OPropertySet.h"

namespace kestrun {

class OResourceFile;

// Reads the sectioned text files (".d") of an archive, one selected section at a time:
//
//   ! a comment
//   [Section]
//   Key = value
//   List += one more item
//   [.default]
//   Shared = by every section of the file
//
// A later line wins over an earlier one, also when it stands under [.default]. Whatever is absent
// gives the fallback. A section is parsed when the process first reads it; one thread uses one
// object.
class ODataSet {
 public:
  // Not owned.
  void SetResourceFile(OResourceFile* archive) { archive_ = archive; }
  // The entry's name without its ".d".
  void SetSourceName(const OString& name);
  // "Source:Section", or "Section" for another section of the same source.
  void SetSectionPath(const OString& path);

  const OPropertySet& GetCurrentSet();

  OString GetValue(const DataText& key, const DataText& fallback = {});
  // False for an empty value too.
  bool HasValue(const DataText& key);
  // The pieces between commas, blanks and all.
  OStringArray GetList(const DataText& key);
  // Whether one of the pieces is the text, in any case.
  bool ListContains(const DataText& key, const DataText& text);
  // Knows true and false, yes and no, on and off, 1 and 0.
  bool GetBool(const DataText& key, bool fallback);
  int32_t GetInt(const DataText& key, int32_t fallback);
  // In the order of OStringMap.
  OStringArray GetKeys();

  void DeleteAllSets();

 private:
  OString GetSourceName() const { return path_.Left(source_length_); }
  OString GetSectionName() const { return path_.Mid(source_length_ + 1); }
  void Select(OString path, int source_length);
  std::shared_ptr<const OPropertySet> ParseSet() const;

  OResourceFile* archive_ = nullptr;
  // The selection as "Source:Section", which is also its key among the parsed sets.
  OString path_ = ":";
  int source_length_ = 0;
  // Shared with every other reader of the same archive.
  OStringMap<std::shared_ptr<const OPropertySet>> sets_;
  const OPropertySet* current_ = nullptr;  // Null until the selected section is read.
};

}  // namespace kestrun
