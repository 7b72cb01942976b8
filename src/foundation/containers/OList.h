#pragma once

#include <cstddef>
#include <iterator>
#include <memory>

namespace kestrun {

class OList;

// The base of an element of an OList. A copy of a node is in no list, and a node that is deleted
// leaves its list.
class ONode {
 public:
  ONode() = default;
  ONode(const ONode&) {}
  // Assignment copies nothing, so a node assigned to itself is left as it was.
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
  ONode& operator=(const ONode&) { return *this; }
  virtual ~ONode() { Unlink(); }

 private:
  friend class OList;

  void Unlink();

  ONode* next_ = nullptr;
  ONode* previous_ = nullptr;
  OList* owner_ = nullptr;
};

// A doubly linked list that owns its nodes. Use it through OList_T.
class OList {
 public:
  OList() = default;
  OList(OList&& other) noexcept { TakeNodes(other); }
  OList& operator=(OList&& other) noexcept;
  virtual ~OList() { DeleteAll(); }

  virtual std::unique_ptr<ONode> CreateNode() const { return std::make_unique<ONode>(); }

  bool IsEmpty() const { return head_ == nullptr; }
  int GetCount() const { return count_; }
  ONode* GetHead() const { return head_; }
  ONode* GetTail() const { return tail_; }
  // A walk starts with null and ends at null.
  ONode* GetNext(const ONode* node) const { return node ? node->next_ : head_; }
  ONode* GetPrev(const ONode* node) const { return node ? node->previous_ : tail_; }

  // These answer the node, now owned by the list; a null node is refused.
  ONode* AddHead(std::unique_ptr<ONode> node) { return Link(std::move(node), head_); }
  ONode* AddTail(std::unique_ptr<ONode> node) { return Link(std::move(node), nullptr); }
  // A null `before` means the head.
  ONode* InsertBefore(std::unique_ptr<ONode> node, ONode* before);

  // Hands the node over to the caller; null when it is not in this list.
  std::unique_ptr<ONode> Remove(ONode* node);
  std::unique_ptr<ONode> RemoveHead() { return Remove(head_); }
  void DeleteAll();

 private:
  friend class ONode;

  ONode* Link(std::unique_ptr<ONode> node, ONode* next);
  void TakeNodes(OList& other);

  ONode* head_ = nullptr;
  ONode* tail_ = nullptr;
  int count_ = 0;
};

// A list whose nodes are all of class T. Base is OList or ONamedList.
template <typename T, typename Base = OList>
class OList_T : public Base {
 public:
  template <typename Node>
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = Node*;
    using reference = Node&;

    Iterator() = default;
    Iterator(const OList_T* list, Node* node) : list_(list), node_(node) {}

    Node& operator*() const { return *node_; }
    Node* operator->() const { return node_; }
    Iterator& operator++() { return *this = Iterator(list_, list_->GetNext(node_)); }
    Iterator operator++(int) {
      const Iterator old = *this;
      ++*this;
      return old;
    }
    bool operator==(const Iterator&) const = default;

   private:
    const OList_T* list_ = nullptr;
    Node* node_ = nullptr;
  };

  T* GetHead() const { return Typed(Base::GetHead()); }
  T* GetTail() const { return Typed(Base::GetTail()); }
  T* GetNext(const T* node) const { return Typed(Base::GetNext(node)); }
  T* GetPrev(const T* node) const { return Typed(Base::GetPrev(node)); }

  T* AddHead(std::unique_ptr<T> node) { return Typed(Base::AddHead(std::move(node))); }
  T* AddTail(std::unique_ptr<T> node) { return Typed(Base::AddTail(std::move(node))); }
  T* InsertBefore(std::unique_ptr<T> node, T* before) {
    return Typed(Base::InsertBefore(std::move(node), before));
  }
  std::unique_ptr<T> Remove(T* node) {
    return std::unique_ptr<T>(Typed(Base::Remove(node).release()));
  }
  std::unique_ptr<T> RemoveHead() { return Remove(GetHead()); }

  Iterator<T> begin() { return {this, GetHead()}; }
  Iterator<T> end() { return {this, nullptr}; }
  Iterator<const T> begin() const { return {this, GetHead()}; }
  Iterator<const T> end() const { return {this, nullptr}; }

 private:
  static T* Typed(ONode* node) { return static_cast<T*>(node); }
};

}  // namespace kestrun
