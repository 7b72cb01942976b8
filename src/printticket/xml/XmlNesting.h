#pragma once

#include <cstddef>
#include <string_view>

namespace kestrun::PrintTicket {

// Whether TinyXML, which recurses once for each level, could find more than `limit` nested
// elements in the text. The scan cuts the text where TinyXML does, not where XML would.
bool NestsDeeperThan(std::string_view xml, size_t limit);

}  // namespace kestrun::PrintTicket
