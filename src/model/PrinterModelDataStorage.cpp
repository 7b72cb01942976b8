/*
 * Keeps named blocks of bytes in a single instance that all static operations share. Each
 * operation takes the lock, finds its block and copies data in or out, and texts are stored as
 * blocks on top of Set and Find. One version stamp covers the whole content. Operations call one
 * another with the lock held, so it must allow the same thread to enter again.
 */
#include "model/PrinterModelDataStorage.h"

#include <algorithm>
#include <memory>

#include "foundation/containers/ByteReader.h"

namespace kestrun {
namespace {

std::unique_ptr<PrinterModelDataStorage> instance;

}  // namespace

// Remembers the instance it locked, so the destructor unlocks that one; without an instance both
// do nothing.
PrinterModelDataStorage::Lock::Lock() : storage_(instance.get()) {
  if (storage_) storage_->section_.Lock();
}

PrinterModelDataStorage::Lock::~Lock() {
  if (storage_) storage_->section_.Unlock();
}

void PrinterModelDataStorage::CreateInstance() {
  if (!instance) instance = std::make_unique<PrinterModelDataStorage>();
}

void PrinterModelDataStorage::DestroyInstance() { instance.reset(); }

// The pointer leads into the map, so it is good only while the lock is held and nothing is stored
// or removed.
const Bytes* PrinterModelDataStorage::Find(const DataText& key) {
  if (!instance) return nullptr;
  RecentlyUsedMap<Bytes>& blocks = instance->blocks_;
  return key.IsNarrow() ? blocks.FindText(key.Narrow()) : blocks.Find(key.ToString());
}

bool PrinterModelDataStorage::Get(const DataText& key, ByteSpan buffer) {
  const Lock lock;
  const Bytes* block = Find(key);
  if (!block) return false;
  // A block of 4 bytes leaves the rest of an 8-byte buffer untouched, and the result is still
  // true.
  std::copy_n(block->begin(), std::min(block->size(), buffer.size()), buffer.begin());
  return true;
}

std::optional<Bytes> PrinterModelDataStorage::Get(const DataText& key) {
  const Lock lock;
  const Bytes* block = Find(key);
  if (!block) return std::nullopt;
  return *block;
}

size_t PrinterModelDataStorage::GetSize(const DataText& key) {
  const Lock lock;
  const Bytes* block = Find(key);
  return block ? block->size() : 0;
}

void PrinterModelDataStorage::Set(const DataText& key, ByteView block) {
  const Lock lock;
  if (!instance) return;
  const OString name = key.ToString();
  // A block counts with its key.
  const size_t cost = block.size() + static_cast<size_t>(name.GetLength()) * sizeof(WCHAR);
  instance->blocks_.SetAt(name, Bytes(block.begin(), block.end()), cost);
}

void PrinterModelDataStorage::SetZeroed(const DataText& key, size_t size) {
  if (size > 0) Set(key, Bytes(size));
}

std::optional<OString> PrinterModelDataStorage::GetString(const DataText& key) {
  const Lock lock;
  const Bytes* block = key.IsEmpty() ? nullptr : Find(key);
  if (!block || block->empty()) return std::nullopt;
  // The last whole unit is the NUL, whatever it holds.
  const size_t length = std::max<size_t>(block->size() / sizeof(WCHAR), 1) - 1;
  return ByteReader(ByteView(*block).first(length * sizeof(WCHAR))).BoundedWideTextAt(0);
}

void PrinterModelDataStorage::SetString(const DataText& key, const OString& text) {
  if (key.IsEmpty()) return;
  const WideView wide = text.Wide();
  // The extra unit is the NUL, which must follow the view's characters in memory. "AB" takes 6
  // bytes, and an empty text 2, so its block is not empty.
  Set(key, {reinterpret_cast<const uint8_t*>(wide.data()), (wide.size() + 1) * sizeof(WCHAR)});
}

void PrinterModelDataStorage::ClearAll() {
  const Lock lock;
  if (instance) instance->blocks_.RemoveAll();
}

void PrinterModelDataStorage::SetVersion(uint32_t stamp) {
  const Lock lock;
  if (!instance || instance->version_ == stamp) return;
  ClearAll();
  instance->version_ = stamp;
}

bool PrinterModelDataStorage::HoldsVersion(uint32_t stamp) {
  const Lock lock;
  return instance && instance->version_ == stamp;
}

}  // namespace kestrun
