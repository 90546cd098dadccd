#pragma once
// The crash reporter: the first member of the application block, so reporting
// is armed before anything else of the application is built and disarmed after
// everything else is gone. When the reporter handles a crash it asks the
// program for extra files; the program flushes its log and hands over the
// current log file, so a report carries the log of the run that crashed.
//
// On this platform there is no crash-report service: the reporter keeps this
// interface and gathers what a report would carry, but nothing is uploaded.
// main installs the core's crash handler instead, which writes the crash file
// beside the log in the application folder.
#include <cstdint>

namespace ob {

// The reporter's notification that it is handling an exception.
constexpr uint32_t CRASHREPORT_ExceptionCode = 80;

class Bugsplat {
 public:
  // Creates the process's one reporter from the product descriptor (asserts
  // that none exists; without one the program runs on unreported).
  Bugsplat();
  // Releases the reporter.
  virtual ~Bugsplat();
  Bugsplat(const Bugsplat&) = delete;
  Bugsplat& operator=(const Bugsplat&) = delete;
};

// Called by the reporter with a code and two values. For the exception code,
// while a reporter exists and a log file is open: flushes the log and attaches
// the log file to the report. Always false, so the reporter goes on with its
// own defaults. Allocates nothing (it may run while the process dies).
bool bugsplat_callback(uint32_t code, void* value1, void* value2);

// What the reporter holds (tests): whether one exists, its application name
// and version, and the file attached to its report ("" when none).
bool bugsplat_is_armed();
const char* bugsplat_application();
const char* bugsplat_version();
const char* bugsplat_attached_file();

}  // namespace ob
