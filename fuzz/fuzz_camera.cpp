// The libFuzzer targets of what a camera says to a device session, one case of
// CameraFuzzRig per input against the PTP responder with a real database:
//
// fuzz_props (OB_FUZZ_SESSION_READERS 0): the property descriptions and values
// a Nikon, Canon or Fujifilm body sends (any data type and form, values of any
// count, bytes cut or flipped) and the steps that read them (set-up,
// refreshes, battery, live view, autofocus, capture, the Storage and Quality
// choices, formatting). Beyond "no crash, no assertion": every camera
// property's value lies within its range.
//
// fuzz_session (OB_FUZZ_SESSION_READERS 1): the cards and files of a standard
// body and how its answers to GetObjectPropsSupported (at identification),
// GetStorageIDs, GetObjectHandles, GetObjectInfo, GetObjectPropValue (the
// persistent id) and GetObject are rewritten, read by set-up, card
// enumeration with relink and import, ObjectAdded events and their downloads,
// and formatting. Beyond "no crash, no assertion": a saved photo's file lies
// inside the download or fallback folder and holds the photo's size, and every
// download ends counted.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_common.h"
#include "ob_test/camera_fuzz.h"

namespace {
ob_test::CameraFuzzRig* rig = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz_start();
  rig = ob_test::camera_fuzz_start();
  if (rig == nullptr) fuzz_fail("no database for the device sessions");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Every input makes a new body and a new session, so a saved input repeats on its own.
  ob_test::ByteFuzzChoices choices(data, size);
  std::string why;
  const bool ok = OB_FUZZ_SESSION_READERS ? rig->run_session(choices, why) : rig->run_properties(choices, why);
  if (!ok) fuzz_fail(why.c_str());
  return 0;
}
