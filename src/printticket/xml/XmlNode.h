#pragma once

#include <memory>
#include <span>
#include <vector>

#include "printticket/xml/XmlString.h"

namespace kestrun::PrintTicket {

// A name or a value with its prefix. Prefixes are plain text; none is resolved to a namespace.
struct XmlQName {
  XmlString text;
  XmlString prefix;

  XmlString GetQualified() const { return prefix.IsEmpty() ? text : prefix + TEXT(":") + text; }
};

struct XmlAttribute {
  XmlQName name;
  XmlQName value;
};

// A node, told by where it stands to another.
enum class PrintSchemaPosition : uint32_t { Root, Parent, FirstChild, Current };

enum class XmlSearchMode : uint32_t {
  Outward,       // the node, then the generation of each ancestor in turn
  BreadthFirst,  // the node, then its descendants level by level
  Children,
  Siblings,  // the node among them
};

// What a search asks of a node. An empty text asks nothing, and prefixes take no part.
struct XmlNodeCriteria {
  XmlString name = {};
  XmlString attribute_name = {};
  // The value of any attribute, not necessarily of the one named.
  XmlString attribute_value = {};
};

// An element of the XML tree, which owns its children. Attribute names are unique by their text
// without the prefix.
class XmlNode {
 public:
  using Children = std::vector<std::unique_ptr<XmlNode>>;

  XmlNode() = default;
  XmlNode(const XmlString& name, const XmlString& value) : name_{name, {}}, value_{value, {}} {}
  XmlNode(const XmlNode&) = delete;
  XmlNode& operator=(const XmlNode&) = delete;

  // Drops the children and attributes; a root also loses its name and value.
  void Clear();
  // Takes on the source's texts, attributes and descendants, and stays where it is in its tree.
  void CopyFrom(const XmlNode& source);
  std::unique_ptr<XmlNode> Clone() const;

  const XmlString& GetName() const { return name_.text; }
  const XmlString& GetNamePrefix() const { return name_.prefix; }
  const XmlString& GetValue() const { return value_.text; }
  XmlString GetQualifiedName() const { return name_.GetQualified(); }
  XmlString GetQualifiedValue() const { return value_.GetQualified(); }
  void SetName(const XmlString& name) { name_.text = name; }
  void SetNamePrefix(const XmlString& prefix) { name_.prefix = prefix; }
  void SetValue(const XmlString& value, const XmlString& prefix = {}) { value_ = {value, prefix}; }
  void SetValuePrefix(const XmlString& prefix) { value_.prefix = prefix; }

  const std::vector<XmlAttribute>& GetAttributes() const { return attributes_; }
  // An empty record when there is none at the index.
  XmlAttribute GetAttribute(int32_t index) const;
  int32_t FindAttribute(const XmlString& name) const;
  XmlString GetAttributeValue(const XmlString& name) const;
  // An attribute that exists keeps each prefix for which none is given.
  void SetAttribute(const XmlString& name, const XmlString& value,
                    const XmlString& name_prefix = {}, const XmlString& value_prefix = {});
  void AddAttribute(const XmlAttribute& attribute);
  // As AddAttribute for each in turn, without looking through all the others for each.
  void AddAttributes(std::span<const XmlAttribute> attributes);
  void SetAttributeValuePrefix(const XmlString& name, const XmlString& prefix);
  void ReplaceAttribute(const XmlString& name, const XmlAttribute& attribute);

  XmlNode* GetParent() const { return parent_; }
  const Children& GetChildren() const { return children_; }
  XmlNode* GetRoot();
  XmlNode* GetRelative(PrintSchemaPosition position);
  int32_t IndexOfChild(const XmlNode* node) const;
  XmlNode* Find(const XmlNodeCriteria& criteria, XmlSearchMode mode);

  // These answer the node in its new place. A node that finds no place is deleted.
  XmlNode* AppendChild(std::unique_ptr<XmlNode> node);
  XmlNode* AddChild(const XmlString& name, const XmlString& value);
  XmlNode* Insert(std::unique_ptr<XmlNode> node, PrintSchemaPosition position);
  // Takes a whole tree over as the last child.
  XmlNode* AppendTree(std::unique_ptr<XmlNode> source) { return AppendChild(std::move(source)); }
  // Appends copies of the source's children.
  void AppendTree(const XmlNode& source);

  // Hands this node over from its parent; null for a root.
  std::unique_ptr<XmlNode> Detach();
  void RemoveChild(const XmlNode* node);
  void RemoveFromParent() { Detach(); }
  // Deletes this node, leaving its children to its parent, which is answered. A root is replaced
  // by its only child and answers the new root; with none or several it stays and answers null.
  XmlNode* Unwrap();

 private:
  bool Matches(const XmlNodeCriteria& criteria) const;
  XmlNode* FindChild(const XmlNodeCriteria& criteria) const;
  XmlNode* FindOutward(const XmlNodeCriteria& criteria);
  XmlNode* FindBreadthFirst(const XmlNodeCriteria& criteria);
  void TakeChildrenOf(XmlNode& other);
  void TakeContentOf(XmlNode& other);

  XmlNode* parent_ = nullptr;
  Children children_;
  std::vector<XmlAttribute> attributes_;
  XmlQName name_;
  XmlQName value_;
};

}  // namespace kestrun::PrintTicket
