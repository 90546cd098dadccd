#pragma once
// Shared by the tests of the database owner (Db), the camera model data and the
// import: a fixture whose database path points into a temporary home, plain SQL
// readers that print rows as "a|b|c", and a runner for the built program.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ob/db/db.h"
#include "ob_test/quillon_start.h"
#include "ob/db/db_path.h"
#include "ob/db/db_operation.h"
#include "ob/db/db_scripts.h"
#include "ob/db/db_statement.h"
#include "ob/db/schema_context.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"
#include "ob_test/temp_home.h"

namespace ob_test {

inline std::string builtin_script_text(const char* name) {
  const char* text = nullptr;
  size_t length = 0;
  EXPECT_TRUE(db_builtin_script(name, &text, &length)) << name;
  return std::string(text, length);
}

// Every row of a query on the connection, columns joined by '|' (NULL reads "").
inline std::vector<std::string> sql_rows(ob::DbConnection& connection, const std::string& sql) {
  std::vector<std::string> rows;
  String text(sql.c_str());
  ob::DbStatement statement(connection, text);
  EXPECT_TRUE(statement.isPrepared()) << sql;
  if (!statement.isPrepared()) return rows;
  ob::DbOperation op = statement.operation();
  for (;;) {
    const ob::Result<ob::DbOperation::State> state = op.step();
    if (!state.isValid() || state.value() != ob::DbOperation::Row) break;
    std::string row;
    for (int i = 0; i < op.columnCount(); ++i) {
      if (i > 0) row += '|';
      row += op.columnString(i).value().c_str();
    }
    rows.push_back(row);
  }
  return rows;
}

inline std::string sql_one(ob::DbConnection& connection, const std::string& sql) {
  const std::vector<std::string> rows = sql_rows(connection, sql);
  return rows.empty() ? std::string("<no row>") : rows.front();
}

// The main thread's schema context opened on a database file inside a
// temporary home (HOME and XDG_DATA_HOME point into it), with the log captured.
class DbOwnerFixture : public ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    home_ = new TempHome();
    path_ = home_->path() + "/test_db.sqlite";
    ob::DbPath::setDatabasePath(path_);
    log_ = new LogCapture();
  }
  void TearDown() override {
    db_.close();
    ob::SchemaContext(false).close();
    ob::DbPath::setDatabasePath("");
    delete log_;
    delete home_;
    ContextFixture::TearDown();
  }

  ob::DbConnection& connection() { return ob::SchemaContext(false).connection(); }
  std::vector<std::string> rows(const std::string& sql) { return sql_rows(connection(), sql); }
  std::string one(const std::string& sql) { return sql_one(connection(), sql); }

  const std::string& dbPath() const { return path_; }
  TempHome& home() { return *home_; }
  LogCapture& log() { return *log_; }

  ob::Db db_;

 private:
  TempHome* home_ = nullptr;
  LogCapture* log_ = nullptr;
  std::string path_;
};

// --- the built program ------------------------------------------------------------

// The quillon executable of this build; empty when the environment does not say.
inline std::string quillon_binary() {
  const char* dir = std::getenv("OB_BINARY_DIR");
  if (dir == nullptr) return std::string();
  return std::string(dir) + "/app/quillon";
}

// Runs the program with the arguments in the working folder (empty: this
// process's), its output going to out_file; returns its exit status or -1.
// An assertion the program raised fails the calling test.
inline int run_program(const std::string& exe, const std::vector<std::string>& args, const std::string& cwd,
                       const std::string& out_file) {
  const std::string asserts = out_file + ".asserts";
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    setenv("QUILLON_ASSERT_FILE", asserts.c_str(), 1);
    // Never a window: a start that would open one ends at once for want of a
    // display, and the headless run draws offscreen.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    if (std::find(args.begin(), args.end(), "--cli") != args.end()) {
      setenv("QT_QPA_PLATFORM", "offscreen", 1);
      const std::string lsan = ob_test::quillon_lsan_options();
      if (!lsan.empty()) setenv("LSAN_OPTIONS", lsan.c_str(), 1);
    } else {
      unsetenv("QT_QPA_PLATFORM");
    }
    if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(126);
    FILE* out = std::freopen(out_file.c_str(), "w", stdout);
    if (out == nullptr || dup2(fileno(stdout), 2) < 0) _exit(126);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(exe.c_str()));
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(exe.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  const bool waited = waitpid(pid, &status, 0) == pid;
  EXPECT_EQ(ob_test::quillon_take_asserts(asserts), "") << "the program raised assertions";
  if (!waited) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void write_file(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

// The arguments of a start that ends by itself: the headless run with a script
// that asks the program to shut down (a start without arguments opens the window).
inline std::vector<std::string> quillon_start_and_stop(const std::string& folder) {
  return {"--cli", "-r", ob_test::quillon_stop_script(folder)};
}

// A database file opened for reading outside the program under test.
class DbFileReader {
 public:
  explicit DbFileReader(const std::string& path) { ok_ = connection_.open(String(path.c_str())); }
  bool ok() const { return ok_; }
  std::vector<std::string> rows(const std::string& sql) { return sql_rows(connection_, sql); }
  std::string one(const std::string& sql) { return sql_one(connection_, sql); }

 private:
  ob::DbConnection connection_;
  bool ok_ = false;
};

}  // namespace ob_test
