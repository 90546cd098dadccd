#pragma once
// ScreenSaver: how the windowed program keeps the desktop awake while photos
// come in. The desktop's session bus offers org.freedesktop.ScreenSaver, whose
// SimulateUserActivity counts as the user touching the machine (a running
// saver ends, the idle timer starts again). Behind this interface so that
// tests record the calls instead of talking to a desktop.
namespace ob {

class ScreenSaver {
 public:
  virtual ~ScreenSaver() = default;
  // One nudge; false when the desktop did not take it (no session bus, no
  // screen-saver service).
  virtual bool simulateUserActivity() = 0;
};

// The session bus's org.freedesktop.ScreenSaver.
class DBusScreenSaver : public ScreenSaver {
 public:
  bool simulateUserActivity() override;
};

}  // namespace ob
