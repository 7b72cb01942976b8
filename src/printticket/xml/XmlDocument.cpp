/*
 * Resets, copies and empties a document, moving the current node along with the root each time,
 * because it is a plain pointer into the tree that root_ owns and would dangle otherwise.
 */
#include "printticket/xml/XmlDocument.h"

namespace kestrun::PrintTicket {

XmlDocument& XmlDocument::operator=(const XmlDocument& other) {
  if (this != &other) Assign(other);
  return *this;
}

// The private prefix outlives this and Clear; only Assign and its setter change it.
void XmlDocument::Init() {
  root_ = std::make_unique<XmlNode>();
  current_ = root_.get();
  version_ = TEXT("1.0");
  encoding_ = TEXT("UTF-8");
}

void XmlDocument::Assign(const XmlDocument& other) {
  root_ = other.root_ ? other.root_->Clone() : std::make_unique<XmlNode>();
  current_ = root_.get();
  version_ = other.version_;
  encoding_ = other.encoding_;
  private_prefix_ = other.private_prefix_;
}

void XmlDocument::Clear() {
  root_.reset();
  current_ = nullptr;
  version_.Clear();
  encoding_.Clear();
}

}  // namespace kestrun::PrintTicket
