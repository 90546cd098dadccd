#pragma once
// One running copy per user, and the two requests that take effect after the
// run: open a downloaded installer, or start a fresh copy of the program.
//
// The single-instance rule is an flock'd file, "<compact name>.lock", in the
// data folder beside the database, options and log it guards.
// The lock belongs to the open file, so the system drops it whenever the
// process ends, however it ends; the descriptor is close-on-exec so a copy
// started by restart_self never inherits it.
//
// Restart handshake: restart_self puts its own pid into OB_RESTART_PARENT_PID
// for the child; the child's single_instance_check first waits (up to 60 s) for
// that process to end, removes the variable, and only then takes the lock.
#include <cstdint>
#include <string>
#include <vector>

constexpr const char* RESTART_PARENT_PID_VAR = "OB_RESTART_PARENT_PID";
constexpr int64_t RESTART_PARENT_WAIT_MS = 60000;

// True when another instance already runs. Called by main before the core
// context exists: it logs nothing.
bool single_instance_check();

// The folder of the lock file, the program's data folder: $XDG_DATA_HOME (or
// ~/.local/share) plus the display name, or the working folder for a run that
// keeps its files there; created if needed.
std::string instance_lock_folder(const char* display_name, bool working_folder);
// Takes the lock "<folder>/<name>.lock" for the rest of the process (or until
// instance_lock_release). False when another process holds it; true also when
// the file cannot be made at all (better to run twice than never).
bool instance_lock_acquire(const std::string& folder, const char* name);
void instance_lock_release();

// Waits up to `timeout_ms` for the process named by OB_RESTART_PARENT_PID to
// end, then removes the variable. A value that is not a decimal number of 1 to
// 31 characters is ignored and left in place. True when there was a parent to
// wait for and it ended in time.
bool restart_wait_for_parent(int64_t timeout_ms);
// Whether the process has ended (a zombie counts as ended).
bool process_has_ended(int64_t pid);

void installer_schedule(const std::string& path);
// With the key and the signature that the start checks once more.
void installer_schedule(const std::string& path, const std::string& public_key_pem,
                        const std::vector<uint8_t>& signature);
bool installer_pending();
void restart_schedule(bool flag);
bool restart_pending();
// Starts the stored installer when its signature still holds (see
// installer_start); failures go to standard error.
void launch_installer();
// Starts a new copy of this executable with the same arguments, detached into
// its own session, with OB_RESTART_PARENT_PID set to this process's id.
// Returns the child's pid, or -1.
int64_t restart_self(int argc, char** argv);
