#pragma once

#include <span>

#include "foundation/text/OString.h"

namespace kestrun {

// As many whole characters of `text` as its narrow form holds in `byte_count` bytes.
OString CutToBytes(const OString& text, size_t byte_count);

// Fills a text field of a record: as many whole characters as leave room for a NUL, then zeros.
void StoreFixedText(std::span<char> field, const OString& text);

}  // namespace kestrun
