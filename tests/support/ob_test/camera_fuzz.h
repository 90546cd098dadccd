#pragma once
// Fuzz cases of what a camera says to a device session, shared by the seeded
// fuzz tests and the libFuzzer targets. Each case makes a new body of the PTP
// responder and a new device session, lets the camera say something hostile,
// drives the session through what reads it and checks what must hold for any
// answer. Raised assertions are the caller's to watch (a LogCapture, or the
// fuzzer's assertion trap). Needs the core context, a FakeClock and the main
// thread's schema context open on a database with the schema
// (open_fuzz_database makes one).
//
// Property cases: a Nikon, Canon or Fujifilm body describes some of its
// properties anew (any data type, STR, arrays, none and the 128-bit ones
// included; any form; values of any count; the bytes cut or flipped at times)
// and answers their values alike; a Canon body also sends value and
// allowed-value records of any bytes. Set-up, connect, property refreshes,
// the battery, live view, autofocus, capture, the Storage and Quality choices
// and formatting read them. What must hold: every camera property's value
// lies within its range.
//
// Session cases: a standard body whose answers to GetObjectPropsSupported
// (at identification), GetStorageIDs, GetObjectHandles, GetObjectInfo,
// GetObjectPropValue (the persistent id) and GetObject are kept, rewritten
// (cut, bits flipped, counts made large, bytes added) or replaced. Set-up,
// connect, the card enumeration of relink and import, ObjectAdded events and
// the downloads they start, and formatting read them. What must hold: a saved
// photo's file lies inside the download or the fallback folder and holds the
// photo's size in bytes, and every download ends counted once.
#include <cstdint>
#include <string>

#include "ob_test/fuzz_choices.h"

namespace ob_test {

class CameraFuzzRig {
 public:
  // Downloads go below `folder` (its "photos" and "fallback" folders) while
  // the rig exists; it installs the session settings that say so.
  explicit CameraFuzzRig(const std::string& folder);
  ~CameraFuzzRig();
  CameraFuzzRig(const CameraFuzzRig&) = delete;
  CameraFuzzRig& operator=(const CameraFuzzRig&) = delete;

  // Each runs one case; false with `why` when an invariant broke.
  bool run_properties(FuzzChoices& in, std::string& why);
  bool run_session(FuzzChoices& in, std::string& why);

  // Cases that got as far as a connected session, and photos the session
  // cases saved (a test checks that its cases reach the readers at all).
  int connected = 0;
  int saved = 0;
};

// Opens the main thread's schema context on a new database with the schema in
// a new temporary folder, whose path it returns (empty when that failed).
std::string open_fuzz_database();

// What a libFuzzer target needs once: a FakeClock, the database and a rig in a
// new temporary folder, kept until the process ends; null without a database.
CameraFuzzRig* camera_fuzz_start();

}  // namespace ob_test
