/*
 * Keeps the listed records of each font identity in order of a running place number, so that a
 * newcomer is compared with its namesakes alone and the first that cannot stay beside it is found
 * in list order. Rebuilding numbers a list from its head; after that the index knows only the
 * additions and removals it is told of. A second map leads from a record's address to its place
 * and group, so a removal needs no search through the list.
 */
#include "fonts/FontListIndex.h"

namespace kestrun {
namespace {

bool OutranksAnyBitmap(const FontMetrics& font) {
  return font.IsScalable() || font.LimitsMagnification();
}

}  // namespace

void FontListIndex::Rebuild(OList_T<FontMetrics>& list) {
  Clear();
  for (FontMetrics& font : list) NoteAddedAtTail(font);
  built_ = true;
}

void FontListIndex::Clear() {
  groups_.clear();
  entries_.clear();
  head_ = tail_ = 0;
  built_ = false;
}

std::optional<FontListIndex::Rival> FontListIndex::FindRival(const FontMetrics& newcomer) const {
  const auto group = groups_.find(newcomer.GetIdentity());
  if (group == groups_.end()) return std::nullopt;
  // A bitmap newcomer of unlimited magnification meets only those that could outrank it.
  const Records& candidates =
      OutranksAnyBitmap(newcomer) ? group->second.all : group->second.outranking_any_bitmap;
  for (const auto& [place, font] : candidates) {
    const FontMetrics::Preference preference = font->Compare(newcomer);
    if (preference != FontMetrics::Preference::Both) return Rival{font, preference};
  }
  return std::nullopt;
}

void FontListIndex::Note(FontMetrics& font, Place place) {
  const auto group = groups_.try_emplace(font.GetIdentity()).first;
  group->second.all.emplace(place, &font);
  if (OutranksAnyBitmap(font)) group->second.outranking_any_bitmap.emplace(place, &font);
  entries_[&font] = {place, group};
}

void FontListIndex::NoteRemoved(const FontMetrics& font) {
  const auto entry = entries_.find(&font);
  if (entry == entries_.end()) return;
  Namesakes& namesakes = entry->second.group->second;
  namesakes.all.erase(entry->second.place);
  // Erasing by place does nothing when the record was never among these.
  namesakes.outranking_any_bitmap.erase(entry->second.place);
  // No other entry can still hold this iterator, since the group's last record has just gone.
  if (namesakes.all.empty()) groups_.erase(entry->second.group);
  entries_.erase(entry);
}

}  // namespace kestrun
