// MinGW's <winddi.h> includes this header but does not ship it. A printer driver has no use for
// DirectDraw, so the types that <winddi.h> names stay opaque.
#pragma once

struct DD_CALLBACKS;
struct DD_DIRECTDRAW_GLOBAL;
struct DD_HALINFO;
struct DD_PALETTECALLBACKS;
struct DD_SURFACECALLBACKS;
struct DD_SURFACE_LOCAL;
struct DDSCAPS;
struct VIDEOMEMORY;
using PDD_SURFACE_LOCAL = DD_SURFACE_LOCAL*;
using LPVIDMEM = VIDEOMEMORY*;
using FLATPTR = ULONG_PTR;
