// The single-instance lock and the restart handshake, with real processes:
// a forked child holds the lock or plays the restarting parent.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "ob/app/app_instance.h"
#include "ob_test/temp_home.h"

namespace {

// A child that takes the lock (or does nothing), reports on the pipe and then
// waits until it reads a byte or the pipe closes.
pid_t start_child(const std::string& folder, bool take_lock, int& to_child) {
  int up[2], down[2];
  if (::pipe(up) != 0 || ::pipe(down) != 0) return -1;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(up[0]);
    ::close(down[1]);
    const char ok = (!take_lock || instance_lock_acquire(folder, "Quillon6")) ? '1' : '0';
    if (::write(up[1], &ok, 1) != 1) ::_exit(3);
    char c;
    (void)::read(down[0], &c, 1);
    ::_exit(0);
  }
  ::close(up[1]);
  ::close(down[0]);
  char ok = 0;
  if (::read(up[0], &ok, 1) != 1 || ok != '1') {
    ::close(up[0]);
    ::close(down[1]);
    return -1;
  }
  ::close(up[0]);
  to_child = down[1];
  return pid;
}

void end_child(pid_t pid, int to_child) {
  ::close(to_child);
  int status = 0;
  ::waitpid(pid, &status, 0);
}

TEST(Instance, SecondHolderIsRefusedUntilTheFirstProcessEnds) {
  ob_test::TempHome home;
  int to_child = -1;
  const pid_t child = start_child(home.path(), true, to_child);
  ASSERT_GT(child, 0);
  EXPECT_FALSE(instance_lock_acquire(home.path(), "Quillon6"));
  // The system drops the lock with the process, whatever way it ends.
  ::kill(child, SIGKILL);
  end_child(child, to_child);
  EXPECT_TRUE(instance_lock_acquire(home.path(), "Quillon6"));
  instance_lock_release();
}

// With or without a runtime folder, the lock lies in the data folder, where
// the database is.
TEST(Instance, LockFolderIsTheDataFolderWhateverTheSession) {
  ob_test::TempHome home;
  const char* saved = std::getenv("XDG_RUNTIME_DIR");
  const std::string keep = saved != nullptr ? saved : "";
  ::setenv("XDG_RUNTIME_DIR", home.tmp().c_str(), 1);
  EXPECT_EQ(instance_lock_folder("Quillon 6", false), home.data() + "/Quillon 6");
  ::unsetenv("XDG_RUNTIME_DIR");
  EXPECT_EQ(instance_lock_folder("Quillon 6", false), home.data() + "/Quillon 6");
  if (saved != nullptr) ::setenv("XDG_RUNTIME_DIR", keep.c_str(), 1);
}

// The restarted copy waits for its parent, which still holds the lock, and
// then takes the lock itself; the variable is gone afterwards.
TEST(Instance, RestartHandshakeWaitsForTheParentThenTakesTheLock) {
  ob_test::TempHome home;
  int to_child = -1;
  const pid_t parent = start_child(home.path(), true, to_child);
  ASSERT_GT(parent, 0);
  ::setenv(RESTART_PARENT_PID_VAR, std::to_string(parent).c_str(), 1);
  // The "parent" ends while we wait, as a restarting instance does after its
  // own shutdown; it stays a zombie until reaped, which counts as ended.
  std::thread closer([to_child] {
    ::usleep(200 * 1000);
    ::close(to_child);  // the parent reads EOF and exits
  });
  EXPECT_TRUE(restart_wait_for_parent(RESTART_PARENT_WAIT_MS));
  closer.join();
  EXPECT_TRUE(process_has_ended(parent));
  EXPECT_EQ(std::getenv(RESTART_PARENT_PID_VAR), nullptr);
  EXPECT_TRUE(instance_lock_acquire(home.path(), "Quillon6"));
  instance_lock_release();
  int status = 0;
  ::waitpid(parent, &status, 0);
}

TEST(Instance, RestartVariableOutsideItsFormIsHandledAsWritten) {
  // Not a number: nothing to wait for, removed.
  ::setenv(RESTART_PARENT_PID_VAR, "abc", 1);
  EXPECT_FALSE(restart_wait_for_parent(RESTART_PARENT_WAIT_MS));
  EXPECT_EQ(std::getenv(RESTART_PARENT_PID_VAR), nullptr);
  // 32 characters: ignored and left in place.
  const std::string long_value(32, '1');
  ::setenv(RESTART_PARENT_PID_VAR, long_value.c_str(), 1);
  EXPECT_FALSE(restart_wait_for_parent(RESTART_PARENT_WAIT_MS));
  ASSERT_NE(std::getenv(RESTART_PARENT_PID_VAR), nullptr);
  EXPECT_EQ(std::string(std::getenv(RESTART_PARENT_PID_VAR)), long_value);
  ::unsetenv(RESTART_PARENT_PID_VAR);
}

TEST(Instance, LockIsNotInheritedByAStartedProgram) {
  ob_test::TempHome home;
  ASSERT_TRUE(instance_lock_acquire(home.path(), "Quillon6"));
  // A program started from here (as restart_self does) gets no copy of the
  // lock's descriptor: flock from a fresh open succeeds once we let go.
  const pid_t child = ::fork();
  if (child == 0) {
    ::execl("/bin/sh", "sh", "-c", ("test $(ls -l /proc/$$/fd | grep -c 'Quillon6.lock') -eq 0"), (char*)nullptr);
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the exec'd program holds the lock file open";
  instance_lock_release();
}

}  // namespace
