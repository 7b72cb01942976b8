#pragma once

namespace kestrun {

// One row of a table that gives meaning to a word of the model database: a key, or an entry of a
// list, and the code or flag that it stands for.
template <typename Value>
struct NamedValue {
  const char* name;
  Value value;
};

}  // namespace kestrun
