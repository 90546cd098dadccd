#pragma once
// Camera keys: the text that names one camera everywhere (cameras.uuid in the
// database, CameraKey in messages): "make|model|serial number". The serial
// number is normalised first, so that a camera reporting " 000123 " and one
// reporting "123" get the same key. Shared by the PTP identification and the
// import of older installations.
#include "ob/core/core_string.h"

// Trims white space at both ends, then strips leading '0' characters; an empty
// result becomes "0".
void serialnumber_normalize(string_t& serial);

// key = "%s|%s|%s" of make, model and serial number. False, with the key
// untouched, when any of the three is empty.
bool camera_make_key(string_t& key, const string_t& serial, const string_t& make,
                     const string_t& model);
