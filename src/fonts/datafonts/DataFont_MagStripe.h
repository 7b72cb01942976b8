#pragma once

#include "fonts/datafonts/DataFont.h"
#include "fonts/datafonts/records/UTMagStripeData.h"

namespace kestrun {

// A data font whose text is written to one track of a card's magnetic stripe.
class DataFont_MagStripe : public DataFont {
 public:
  DataFont_MagStripe();

  ByteView GetParameters() const override { return BytesOf(block_); }
  const UTMagStripeData& GetBlock() const { return block_; }
  // Takes a stored block. False when it is cut short or too large.
  bool SetTrackFormat(ByteView stored);

 private:
  UTMagStripeData block_ = {};
};

}  // namespace kestrun
