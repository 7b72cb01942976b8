// MinGW's <winddi.h> includes this header but does not ship it, and needs nothing from it.
#pragma once
