#include "foundation/containers/OList.h"

#include <utility>

namespace kestrun {

void ONode::Unlink() {
  if (!owner_) return;
  (previous_ ? previous_->next_ : owner_->head_) = next_;
  (next_ ? next_->previous_ : owner_->tail_) = previous_;
  --owner_->count_;
  next_ = nullptr;
  previous_ = nullptr;
  owner_ = nullptr;
}

OList& OList::operator=(OList&& other) noexcept {
  if (this != &other) {
    DeleteAll();
    TakeNodes(other);
  }
  return *this;
}

ONode* OList::InsertBefore(std::unique_ptr<ONode> node, ONode* before) {
  return Link(std::move(node), before && before->owner_ == this ? before : head_);
}

std::unique_ptr<ONode> OList::Remove(ONode* node) {
  if (!node || node->owner_ != this) return nullptr;
  node->Unlink();
  return std::unique_ptr<ONode>(node);
}

void OList::DeleteAll() {
  while (head_) RemoveHead();
}

ONode* OList::Link(std::unique_ptr<ONode> node, ONode* next) {
  if (!node) return nullptr;
  ONode* const previous = next ? next->previous_ : tail_;
  node->owner_ = this;
  node->next_ = next;
  node->previous_ = previous;
  (previous ? previous->next_ : head_) = node.get();
  (next ? next->previous_ : tail_) = node.get();
  ++count_;
  return node.release();
}

void OList::TakeNodes(OList& other) {
  head_ = std::exchange(other.head_, nullptr);
  tail_ = std::exchange(other.tail_, nullptr);
  count_ = std::exchange(other.count_, 0);
  for (ONode* node = head_; node; node = node->next_) node->owner_ = this;
}

}  // namespace kestrun
