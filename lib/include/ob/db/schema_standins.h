#pragma once
// The core types the record types use: the rectangle (`rect`, geometry
// helpers) and the string array (`Stringarray`).
#include "ob/core/core_geometry.h"
#include "ob/core/core_stringarray.h"
