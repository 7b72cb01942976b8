#pragma once

#include <cstddef>

namespace kestrun {

// Bounds on what a print-ticket block may ask of the driver. The block comes from another process,
// and a request that passes one is refused as a malformed one is.

// Parsing, copying and deleting all recurse, on a stack that is the application's. Print schema
// documents nest six or seven levels deep.
inline constexpr size_t kMaxNesting = 256;

// The parser and the tree take a few hundred bytes for each element, comment or other piece of
// markup, counted here with the end tags. A document of every feature of a printer with hundreds
// of stocks has a few thousand elements; this many pieces cost about 15 MB.
inline constexpr size_t kMostTicketMarkup = 32768;

// The parser compares each attribute of an element with all the ones before it. Elements of a
// ticket have one or two, the top element its namespace declarations: a dozen or so.
inline constexpr size_t kMostTicketAttributesPerElement = 256;

// Each attribute costs the parser and the tree a few hundred bytes too, and sound documents have
// one or two an element: this many cost about 18 MB.
inline constexpr size_t kMostTicketAttributes = 65536;

}  // namespace kestrun
