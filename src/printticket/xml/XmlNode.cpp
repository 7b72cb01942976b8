/*
 * Builds, searches and rearranges a tree in which a parent owns its children and a child points
 * back with a plain pointer. Nodes enter a child list through AppendChild, which sets that
 * pointer, and Detach hands one out with the pointer cleared. Copying and unwrapping rest on these
 * two: the source is first cloned or detached, and its content is then moved over, so source and
 * target may belong to the same tree. Searches answer plain pointers, which are good only as long
 * as the node's owner keeps it.
 */
#include "printticket/xml/XmlNode.h"

#include <algorithm>
#include <map>

namespace kestrun::PrintTicket {
namespace {

template <typename Element, typename Predicate>
int32_t IndexWhere(const std::vector<Element>& elements, Predicate predicate) {
  const auto found = std::find_if(elements.begin(), elements.end(), predicate);
  if (found == elements.end()) return kNotFound;
  return static_cast<int32_t>(found - elements.begin());
}

// An attribute that exists keeps each prefix for which none is given.
void Update(XmlAttribute& attribute, const XmlString& value, const XmlString& name_prefix,
            const XmlString& value_prefix) {
  attribute.value.text = value;
  if (!name_prefix.IsEmpty()) attribute.name.prefix = name_prefix;
  if (!value_prefix.IsEmpty()) attribute.value.prefix = value_prefix;
}

}  // namespace

// A node inside a tree keeps its name and value, so its parent still holds a recognizable, though
// empty, element.
void XmlNode::Clear() {
  children_.clear();
  attributes_.clear();
  if (parent_) return;
  name_ = {};
  value_ = {};
}

// The clone is complete before anything here is dropped, so the source may be this node or one of
// its own descendants.
void XmlNode::CopyFrom(const XmlNode& source) { TakeContentOf(*source.Clone()); }

std::unique_ptr<XmlNode> XmlNode::Clone() const {
  auto clone = std::make_unique<XmlNode>();
  clone->name_ = name_;
  clone->value_ = value_;
  clone->attributes_ = attributes_;
  for (const auto& child : children_) clone->AppendChild(child->Clone());
  return clone;
}

// A negative index turns into a huge one in the cast and fails the same test as an index past the
// end. GetAttributeValue relies on this when its lookup finds nothing.
XmlAttribute XmlNode::GetAttribute(int32_t index) const {
  return static_cast<size_t>(index) < attributes_.size() ? attributes_[index] : XmlAttribute{};
}

int32_t XmlNode::FindAttribute(const XmlString& name) const {
  if (name.IsEmpty()) return kNotFound;
  return IndexWhere(attributes_, [&](const XmlAttribute& each) { return each.name.text == name; });
}

XmlString XmlNode::GetAttributeValue(const XmlString& name) const {
  return GetAttribute(FindAttribute(name)).value.text;
}

// An empty name is never found, so setting one appends an attribute each time.
void XmlNode::SetAttribute(const XmlString& name, const XmlString& value,
                           const XmlString& name_prefix, const XmlString& value_prefix) {
  const int32_t index = FindAttribute(name);
  if (index == kNotFound) {
    attributes_.push_back({{name, name_prefix}, {value, value_prefix}});
    return;
  }
  Update(attributes_[index], value, name_prefix, value_prefix);
}

void XmlNode::AddAttribute(const XmlAttribute& attribute) {
  SetAttribute(attribute.name.text, attribute.value.text, attribute.name.prefix,
               attribute.value.prefix);
}

void XmlNode::AddAttributes(std::span<const XmlAttribute> attributes) {
  // The first attribute of each name is the one that a lookup finds. An empty name finds none.
  std::map<WideString, size_t, std::less<>> first_of_name;
  const auto index = [&](size_t i) {
    const WideView name = attributes_[i].name.text.GetText();
    if (!name.empty()) first_of_name.emplace(name, i);
  };
  for (size_t i = 0; i < attributes_.size(); ++i) index(i);
  for (const XmlAttribute& attribute : attributes) {
    const auto found = first_of_name.find(attribute.name.text.GetText());
    if (found == first_of_name.end()) {
      attributes_.push_back(attribute);
      // Indexing the new attribute lets a later one of the same name in this batch update it, as
      // repeated calls of AddAttribute would.
      index(attributes_.size() - 1);
      continue;
    }
    Update(attributes_[found->second], attribute.value.text, attribute.name.prefix,
           attribute.value.prefix);
  }
}

void XmlNode::SetAttributeValuePrefix(const XmlString& name, const XmlString& prefix) {
  const int32_t index = FindAttribute(name);
  if (index != kNotFound) attributes_[index].value.prefix = prefix;
}

// Overwrites the whole record, empty prefixes included, where SetAttribute would keep the old
// ones. The name may be a reference into the very attribute that is replaced, since it is last
// read before the assignment.
void XmlNode::ReplaceAttribute(const XmlString& name, const XmlAttribute& attribute) {
  const int32_t index = FindAttribute(name);
  if (index != kNotFound) attributes_[index] = attribute;
}

XmlNode* XmlNode::GetRoot() {
  XmlNode* root = this;
  while (root->parent_) root = root->parent_;
  return root;
}

XmlNode* XmlNode::GetRelative(PrintSchemaPosition position) {
  switch (position) {
    case PrintSchemaPosition::Root: return GetRoot();
    case PrintSchemaPosition::Parent: return parent_;
    case PrintSchemaPosition::FirstChild: return children_.empty() ? nullptr : children_[0].get();
    case PrintSchemaPosition::Current: return this;
  }
  return nullptr;
}

int32_t XmlNode::IndexOfChild(const XmlNode* node) const {
  return IndexWhere(children_, [&](const auto& child) { return child.get() == node; });
}

XmlNode* XmlNode::Find(const XmlNodeCriteria& criteria, XmlSearchMode mode) {
  switch (mode) {
    case XmlSearchMode::Outward: return FindOutward(criteria);
    case XmlSearchMode::BreadthFirst: return FindBreadthFirst(criteria);
    case XmlSearchMode::Children: return FindChild(criteria);
    case XmlSearchMode::Siblings: return parent_ ? parent_->FindChild(criteria) : nullptr;
  }
  return nullptr;
}

XmlNode* XmlNode::AppendChild(std::unique_ptr<XmlNode> node) {
  if (!node) return nullptr;
  node->parent_ = this;
  return children_.emplace_back(std::move(node)).get();
}

XmlNode* XmlNode::AddChild(const XmlString& name, const XmlString& value) {
  return AppendChild(std::make_unique<XmlNode>(name, value));
}

XmlNode* XmlNode::Insert(std::unique_ptr<XmlNode> node, PrintSchemaPosition position) {
  XmlNode* target = GetRelative(position);
  return target ? target->AppendChild(std::move(node)) : nullptr;
}

// Cloning first keeps the loop in TakeChildrenOf off this node's own list when the source is this
// node. The clone's root, with its name and attributes, is thrown away.
void XmlNode::AppendTree(const XmlNode& source) { TakeChildrenOf(*source.Clone()); }

std::unique_ptr<XmlNode> XmlNode::Detach() {
  if (!parent_) return nullptr;
  const auto place = parent_->children_.begin() + parent_->IndexOfChild(this);
  // Ownership must leave the list before the slot is erased, or erasing it would delete this node
  // in the middle of its own method.
  std::unique_ptr<XmlNode> self = std::move(*place);
  parent_->children_.erase(place);
  parent_ = nullptr;
  return self;
}

void XmlNode::RemoveChild(const XmlNode* node) {
  const int32_t index = IndexOfChild(node);
  if (index != kNotFound) children_.erase(children_.begin() + index);
}

// The children go to the end of the parent's list, not to the place that becomes free: unwrapping
// B, which holds x and y, turns A, B, C into A, C, x, y.
XmlNode* XmlNode::Unwrap() {
  if (XmlNode* parent = parent_) {
    // The detached node is a temporary that dies at the end of this statement, and it is this
    // node. Afterwards only the local parent pointer may be used.
    parent->TakeChildrenOf(*Detach());
    return parent;
  }
  if (children_.size() != 1) return nullptr;
  // The child is detached first because TakeContentOf clears the child list. The root object
  // itself stays, so pointers to it remain good, while those to the former child do not.
  TakeContentOf(*children_[0]->Detach());
  return this;
}

bool XmlNode::Matches(const XmlNodeCriteria& criteria) const {
  const auto has_value = [&](const XmlAttribute& attribute) {
    return attribute.value.text == criteria.attribute_value;
  };
  return (criteria.name.IsEmpty() || name_.text == criteria.name) &&
         (criteria.attribute_name.IsEmpty() ||
          FindAttribute(criteria.attribute_name) != kNotFound) &&
         (criteria.attribute_value.IsEmpty() || IndexWhere(attributes_, has_value) != kNotFound);
}

XmlNode* XmlNode::FindChild(const XmlNodeCriteria& criteria) const {
  for (const auto& child : children_) {
    if (child->Matches(criteria)) return child.get();
  }
  return nullptr;
}

// The node's own siblings are passed over, as the loop starts one generation up. With root R
// holding A and C, and A holding B and D, a search from B tries B, then A and C, then R, but not
// D.
XmlNode* XmlNode::FindOutward(const XmlNodeCriteria& criteria) {
  if (Matches(criteria)) return this;
  for (XmlNode* ancestor = parent_; ancestor; ancestor = ancestor->parent_) {
    if (!ancestor->parent_) return ancestor->Matches(criteria) ? ancestor : nullptr;
    if (XmlNode* found = ancestor->parent_->FindChild(criteria)) return found;
  }
  return nullptr;
}

XmlNode* XmlNode::FindBreadthFirst(const XmlNodeCriteria& criteria) {
  // Visited nodes stay in the vector and an index walks over them, so each level is finished
  // before the next one begins, and a deep tree costs no recursion.
  std::vector<XmlNode*> queue = {this};
  for (size_t next = 0; next < queue.size(); ++next) {
    XmlNode* node = queue[next];
    if (node->Matches(criteria)) return node;
    for (const auto& child : node->children_) queue.push_back(child.get());
  }
  return nullptr;
}

// The other node must not be this one, since the loop would then append to the list it is walking.
void XmlNode::TakeChildrenOf(XmlNode& other) {
  for (auto& child : other.children_) AppendChild(std::move(child));
  other.children_.clear();
}

// The other node must not lie below this one, because clearing the children would delete it before
// its own are taken; callers pass a clone or a detached node. The parent pointer is left alone, so
// this node keeps its place.
void XmlNode::TakeContentOf(XmlNode& other) {
  name_ = std::move(other.name_);
  value_ = std::move(other.value_);
  attributes_ = std::move(other.attributes_);
  children_.clear();
  TakeChildrenOf(other);
}

}  // namespace kestrun::PrintTicket
