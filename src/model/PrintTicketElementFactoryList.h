#pragma once

#include <memory>
#include <span>
#include <vector>

#include "foundation/text/OString.h"

namespace kestrun {

class PrintTicketElement;

// Makes the element that handles one feature of the print schema.
struct PrintTicketElementFactory {
  using Create = std::unique_ptr<PrintTicketElement> (*)();

  OString feature_name;
  Create create = nullptr;
};

// The print-schema features that a model understands. The model owns the list, and the
// print-ticket service fills it.
class PrintTicketElementFactoryList {
 public:
  // The first registration of a name stands.
  void Add(const OString& feature_name, PrintTicketElementFactory::Create create) {
    if (Find(feature_name) == kNotFound) entries_.push_back({feature_name, create});
  }

  // The index of the entry of exactly that name, or kNotFound.
  int Find(const OString& feature_name) const {
    for (size_t index = 0; index < entries_.size(); ++index) {
      if (entries_[index].feature_name == feature_name) return static_cast<int>(index);
    }
    return kNotFound;
  }

  std::span<const PrintTicketElementFactory> GetEntries() const { return entries_; }

 private:
  std::vector<PrintTicketElementFactory> entries_;
};

}  // namespace kestrun
