/*
 * Sets up a non-graphic font for track 1, until a stored block replaces the whole setup and its
 * size field is renewed.
 */
#include "fonts/datafonts/DataFont_MagStripe.h"

namespace kestrun {

DataFont_MagStripe::DataFont_MagStripe() {
  SetKind(DataFontKind::MagStripe);
  SetNonGraphic(true);
  block_.size = sizeof block_;
  block_.track = 1;
}

bool DataFont_MagStripe::SetTrackFormat(ByteView stored) {
  if (!CopyStoredBlock(stored, sizeof block_, WritableBytesOf(block_))) return false;
  block_.size = sizeof block_;
  return true;
}

}  // namespace kestrun
