#pragma once

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/driver/core/base/support/DeviceTest.h"

namespace kestrun {

// A label of 812 by 609 dots on a printer that counts dots from the top left, and places everything
// by its top left corner, unless a test says otherwise.
class DrawingTest : public DeviceTest {
 protected:
  using Shapes = std::vector<std::string>;

  // `amendments` go on in the drawing table. Shapes that GDI draws are to become fields.
  RecordingDevice& Open(const std::string& amendments = {}, uint32_t orientation = 0);

  // The fields made since the last call. A line reads "x,y -length/thickness" ("|" when upright,
  // ">x,y" when diagonal), a box "x,y widthxheight/thickness" with " rRADIUS" and " filled", and
  // any colour but black follows as " #HEX".
  Shapes TakeShapes();
};

}  // namespace kestrun
