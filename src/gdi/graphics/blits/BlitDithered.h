#pragma once

namespace kestrun {

class PageSurfaceLock;
class prtdev;
struct StretchCall;

// Draws the call's source on the page in the page's own few colours, by the job's dither method.
bool BlitDithered(prtdev& device, PageSurfaceLock& page, const StretchCall& call);

}  // namespace kestrun
