#pragma once

#include <utility>

#include "fonts/datafonts/records/FieldRecord.h"
#include "fonts/datafonts/records/UTSerializationParameters.h"
#include "foundation/containers/SharedPtr.h"

namespace kestrun {

// A field's record together with the serialization parameters that applied when it arrived. Copies
// share both.
template <PlainData Head>
class FieldRecordHolder {
 public:
  using Parameters = StdKestrun::shared_ptr<UTSerializationParameters>;
  using Record = StdKestrun::shared_ptr<FieldRecord<Head>>;

  FieldRecordHolder() = default;
  FieldRecordHolder(Parameters parameters, Record record)
      : parameters_(std::move(parameters)), record_(std::move(record)) {}

  // Null when the application gave none.
  const Parameters& GetSerializationParameters() const { return parameters_; }
  // Null only in an empty holder.
  const Record& GetRecord() const { return record_; }

 private:
  Parameters parameters_;
  Record record_;
};

}  // namespace kestrun
