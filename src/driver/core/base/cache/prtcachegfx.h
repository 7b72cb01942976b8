#pragma once

#include <cstdint>

#include "foundation/math/OPoint.h"

namespace kestrun {

class prtdev;

// A page image on its way to becoming an image field. One that the application gave an id waits in
// the cache engine, to be placed on later pages.
class prtcachegfx {
 public:
  virtual ~prtcachegfx() = default;

  uint32_t GetId() const { return id_; }
  void SetId(uint32_t id) { id_ = id; }

  // Where the image was drawn, in the printer's coordinates and dots.
  virtual OPoint GetPosition() const = 0;
  // Moves the position left to a multiple of 8 dots; the dots stay where they are.
  virtual void AlignPosition() = 0;
  virtual void AddToPage(prtdev& device, OPoint position) = 0;

 private:
  uint32_t id_ = 0;
};

}  // namespace kestrun
