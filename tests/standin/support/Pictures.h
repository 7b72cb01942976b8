// 1-bit surfaces as rows of text: '#' is a black pixel, which is 0, and '.' a white one.
#pragma once

#include <string>
#include <vector>

#include "standin/gdi/engine/Bitmap.h"

namespace kestrun {

using Picture = std::vector<std::string>;

standin::Bitmap BitmapOf(const Picture& picture, FLONG flags = BMF_TOPDOWN);
standin::Bitmap WhiteBitmap(LONG width, LONG height);
Picture PictureOf(const SURFOBJ& surface);
size_t CountBlack(const SURFOBJ& surface);
// The box around the black pixels as "left,top,right,bottom"; empty when there are none.
std::string BlackBounds(const SURFOBJ& surface);
std::string Describe(const RECTL& rect);

}  // namespace kestrun
