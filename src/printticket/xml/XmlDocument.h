#pragma once

#include <memory>

#include "printticket/xml/XmlNode.h"

namespace kestrun::PrintTicket {

// An XML tree with the texts of its declaration, and the place where it is being built.
class XmlDocument {
 public:
  XmlDocument() { Init(); }
  XmlDocument(const XmlDocument& other) { Assign(other); }
  XmlDocument& operator=(const XmlDocument& other);

  // Starts over with an empty root.
  void Init();
  // Becomes a deep copy whose current node is the root.
  void Assign(const XmlDocument& other);
  // Leaves no root at all.
  void Clear();

  XmlNode* GetRoot() const { return root_.get(); }
  XmlNode* GetCurrent() const { return current_; }
  void SetCurrent(XmlNode* node) { current_ = node; }

  const XmlString& GetVersion() const { return version_; }
  const XmlString& GetEncoding() const { return encoding_; }
  // The prefix of the names that only this driver understands.
  const XmlString& GetPrivatePrefix() const { return private_prefix_; }
  void SetPrivatePrefix(const XmlString& prefix) { private_prefix_ = prefix; }

 private:
  std::unique_ptr<XmlNode> root_;
  XmlNode* current_ = nullptr;
  XmlString version_;
  XmlString encoding_;
  XmlString private_prefix_;
};

}  // namespace kestrun::PrintTicket
