/*
 * Builds lists of digits and reads them back as decimal numbers, so that one comparison shows both
 * order and content. ExpectDigits walks the list forwards through its checksum and backwards
 * through GetPrev, which catches a link that was mended in one direction only. Nodes pass in and
 * out as unique pointers, while the raw pointers the tests keep stay valid only as long as some
 * list or owner holds the node.
 */
#include "foundation/containers/OList.h"

#include <gtest/gtest.h>

#include "foundation/containers/ONamedList.h"

namespace kestrun {
namespace {

struct Digit : ONamedNode {
  // Appends the value as a decimal digit: 1, 2, 3 from seed 0 gives 1, 12, 123.
  uint32_t GetChecksum(uint32_t seed) const { return seed * 10 + GetValue(); }

  std::shared_ptr<int> witness;
};

using Digits = ONamedList_T<Digit>;

std::unique_ptr<Digit> MakeDigit(uint32_t value) {
  auto digit = std::make_unique<Digit>();
  digit->SetValue(value);
  return digit;
}

// The count too follows every way in which nodes join and leave.
void ExpectDigits(const Digits& list, uint32_t forwards, uint32_t backwards) {
  EXPECT_EQ(list.GetChecksum(0), forwards);
  uint32_t seen = 0;
  int count = 0;
  for (const Digit* digit = list.GetPrev(nullptr); digit; digit = list.GetPrev(digit)) {
    seen = digit->GetChecksum(seen);
    ++count;
  }
  EXPECT_EQ(seen, backwards);
  EXPECT_EQ(list.GetCount(), count);
}

TEST(OList, LinksAtEitherEndAndBeforeANode) {
  Digits list;
  Digit* const last = list.AddTail(MakeDigit(5));
  Digit* const first = list.AddHead(MakeDigit(3));
  list.InsertBefore(MakeDigit(4), last);
  list.InsertBefore(MakeDigit(2), first);
  // With no node to stand before, the new one goes to the front.
  list.InsertBefore(MakeDigit(1), nullptr);
  EXPECT_EQ(list.AddTail(nullptr), nullptr);
  ExpectDigits(list, 12345, 54321);
  EXPECT_EQ(list.GetCount(), 5);
}

TEST(OList, RemovesOnlyItsOwnNodes) {
  Digits list;
  Digits other;
  for (const uint32_t value : {1, 2, 3}) list.AddTail(MakeDigit(value));
  Digit* const middle = list.GetNext(list.GetHead());
  EXPECT_EQ(other.Remove(middle), nullptr);
  other.AddTail(list.Remove(middle));
  ExpectDigits(list, 13, 31);
  // The tail belongs to the other list, so 4 goes to the front, ahead of 2.
  other.InsertBefore(MakeDigit(4), list.GetTail());
  ExpectDigits(other, 42, 24);

  // A node deleted directly must unlink itself, or the next RemoveHead would leave a dangling
  // tail.
  delete list.GetTail();
  EXPECT_EQ(list.RemoveHead()->GetValue(), 1u);
  EXPECT_EQ(list.RemoveHead(), nullptr);
  list.AddTail(MakeDigit(7));
  ExpectDigits(list, 7, 7);
}

TEST(OList, ACopiedNodeIsInNoList) {
  Digits list;
  list.AddTail(MakeDigit(1))->SetName("one");
  list.AddTail(MakeDigit(2));
  Digit copy = *list.GetHead();
  EXPECT_EQ(copy.GetName(), "one");
  EXPECT_EQ(list.GetNext(&copy), nullptr);
  *list.GetTail() = copy;
  // Assignment copies the value but keeps the target's links, so the list still has two nodes.
  ExpectDigits(list, 11, 11);
}

TEST(OList, NodesMoveAndDieWithTheirList) {
  const auto witness = std::make_shared<int>();
  {
    Digits source;
    for (const uint32_t value : {1, 2}) source.AddTail(MakeDigit(value))->witness = witness;
    Digits list;
    list.AddTail(MakeDigit(9))->witness = witness;
    list = std::move(source);
    ExpectDigits(source, 0, 0);  // NOLINT(bugprone-use-after-move): a moved list is empty
    // The local pointer and the two moved nodes make 3; the node with 9 died when the list was
    // assigned to.
    EXPECT_EQ(witness.use_count(), 3);
    EXPECT_NE(list.RemoveHead(), nullptr);
    ExpectDigits(list, 2, 2);
  }
  EXPECT_EQ(witness.use_count(), 1);
}

}  // namespace
}  // namespace kestrun
