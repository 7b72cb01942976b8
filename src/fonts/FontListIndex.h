#pragma once

#include <map>
#include <optional>
#include <unordered_map>

#include "fonts/metrics/FontMetrics.h"

namespace kestrun {

// Finds, for a record that is to join the font list, the first listed record that Compare does not
// keep beside it, without walking the whole list: only records of the newcomer's identity can be
// such a rival, and they are kept in list order. The index follows the list through these calls
// alone; after any other change the owner rebuilds it.
class FontListIndex {
 public:
  struct Rival {
    FontMetrics* font;
    FontMetrics::Preference preference;
  };

  void Rebuild(OList_T<FontMetrics>& list);
  void Clear();
  bool IsBuilt() const { return built_; }

  // The first listed record, in list order, for which Compare(record, newcomer) is not Both.
  std::optional<Rival> FindRival(const FontMetrics& newcomer) const;

  void NoteAddedAtHead(FontMetrics& font) { Note(font, --head_); }
  void NoteAddedAtTail(FontMetrics& font) { Note(font, ++tail_); }
  void NoteRemoved(const FontMetrics& font);

 private:
  // Places grow towards both ends, so that their order is the list's.
  using Place = int64_t;
  using Records = std::map<Place, FontMetrics*>;
  struct Namesakes {
    Records all;
    // Those that can outrank a bitmap font whose magnification is not limited.
    Records outranking_any_bitmap;
  };
  using Groups = std::map<FontMetrics::Identity, Namesakes>;
  struct Entry {
    Place place;
    Groups::iterator group;
  };

  void Note(FontMetrics& font, Place place);

  Groups groups_;
  std::unordered_map<const FontMetrics*, Entry> entries_;
  Place head_ = 0;
  Place tail_ = 0;
  bool built_ = false;
};

}  // namespace kestrun
