// The embedded Python host: how a run ends, what a script sees (namespace,
// parameters, sys.argv), how its output becomes log lines, and how a stop
// request ends a script that never polls.
#include "ob_test/assert_guard.h"
#include "python_testing.h"
#include "ob/core/core_log_limit.h"

#include <string>
#include <vector>

namespace {

using ob_test::PythonFixture;

class PythonHost : public PythonFixture {};

bool has_containing(const ob_test::LogCapture& log, const std::string& part) {
  return log.count_containing(part) > 0;
}

// The whole line (with its prefix) of the first message that contains part.
std::string line_containing(const ob_test::LogCapture& log, const std::string& part) {
  for (const std::string& line : log.lines()) {
    if (line.find(part) != std::string::npos) return line;
  }
  return {};
}

struct OutcomeCase {
  const char* what;
  const char* script;
  bool ok;
  const char* logged;  // a message that contains this
  const char* level;   // the level name in that line's prefix
};

TEST_F(PythonHost, OutcomesOfARun) {
  const std::vector<OutcomeCase> cases = {
      {"runs to its end", "print('hello')\n", true, "script completed", "Info"},
      {"ends through sys.exit", "import sys\nsys.exit(3)\nprint('after')\n", false, "script exited", "Warning"},
      {"sys.exit(0) counts as failed too", "import sys\nsys.exit(0)\n", false, "script exited", "Warning"},
      {"raises: traceback at Error",
       "def inner():\n    raise ValueError('boom')\ninner()\n", false, "ValueError: boom", "Error"},
      {"syntax error", "def (:\n", false, "SyntaxError", "Error"},
  };
  for (const OutcomeCase& c : cases) {
    SCOPED_TRACE(c.what);
    log_.clear();
    const ob_test::ScriptRun run = run_text(c.script);
    EXPECT_EQ(run.ok, c.ok);
    const std::string line = line_containing(log_, c.logged);
    ASSERT_FALSE(line.empty()) << "no log line containing " << c.logged;
    EXPECT_NE(line.find(c.level), std::string::npos) << line;
    EXPECT_FALSE(has_containing(log_, "after"));
  }
}

TEST_F(PythonHost, ExceptionIsLoggedWithItsTraceback) {
  const std::string path = write_script("fails.py", "def inner():\n    raise ValueError('boom')\ninner()\n");
  const ob_test::ScriptRun run = PythonFixture::run(path);
  EXPECT_FALSE(run.ok);
  const std::string line = line_containing(log_, "script failed, reported error:");
  ASSERT_FALSE(line.empty());
  EXPECT_NE(line.find("Error"), std::string::npos);
  // The traceback names the file and the function where it was raised.
  std::string all;
  for (const std::string& m : log_.messages()) all += m + "\n";
  EXPECT_NE(all.find("Traceback (most recent call last):"), std::string::npos) << all;
  EXPECT_NE(all.find("fails.py"), std::string::npos) << all;
  EXPECT_NE(all.find("in inner"), std::string::npos) << all;
}

TEST_F(PythonHost, MissingFileFailsWithoutRunning) {
  const ob_test::ScriptRun run = PythonFixture::run((folder_ / "absent.py").string());
  EXPECT_FALSE(run.ok);
  EXPECT_TRUE(has_containing(log_, "absent.py"));
  EXPECT_FALSE(has_containing(log_, "starting script"));
  EXPECT_FALSE(interp_.isRunning());
}

TEST_F(PythonHost, ScriptFunctionsSeeTheScriptsImportsAndNames) {
  const ob_test::ScriptRun run = run_text(
      "import time\n"
      "limit = 5\n"
      "def now_positive():\n"
      "    return time.time() > 0 and limit == 5\n"
      "class Box:\n"
      "    size = limit\n"
      "    def twice(self):\n"
      "        return Box.size * 2\n"
      "print('checks', now_positive(), Box().twice(), __name__)\n");
  EXPECT_TRUE(run.ok);
  EXPECT_TRUE(log_.has("checks True 10 __main__"));
}

TEST_F(PythonHost, NothingLeaksFromOneRunToTheNext) {
  ASSERT_TRUE(run_text("leaked = 1\nglobals()['forced'] = 2\nimport json\n", {}, {"param", "v"}).ok);
  log_.clear();
  ASSERT_TRUE(run_text("names = globals()\nprint('left', [n for n in ('leaked', 'forced', 'json', 'param') if n in names])\n")
                  .ok);
  EXPECT_TRUE(log_.has("left []"));
}

TEST_F(PythonHost, ParametersAndArgvReachTheScript) {
  const ob_test::ScriptRun run = run_text(
      "import sys\n"
      "print('argv', sys.argv[1:], sys.argv[0].endswith('script.py'))\n"
      "print('params', repr(count), repr(label))\n",
      {"-v", "two words"}, {"count", "3", "label", "caf\xc3\xa9 \"x\""});
  EXPECT_TRUE(run.ok);
  EXPECT_TRUE(log_.has("argv ['-v', 'two words'] True"));
  EXPECT_TRUE(log_.has("params '3' 'caf\xc3\xa9 \"x\"'"));
  EXPECT_TRUE(log_.has("script argv[0]: -v"));
  EXPECT_TRUE(log_.has("script argv[1]: two words"));
  EXPECT_TRUE(log_.has("script parameter [count]: \"3\""));
}

TEST_F(PythonHost, UnpairedParameterNameIsIgnored) {
  ob_test::ExpectAssert unpaired("count % 2 == 0");
  const ob_test::ScriptRun run =
      run_text("print('seen', 'a' in globals(), 'b' in globals())\n", {}, {"a", "1", "b"});
  EXPECT_TRUE(run.ok);
  EXPECT_TRUE(log_.has("seen True False"));
}

struct OutputCase {
  const char* what;
  const char* script;
  std::vector<std::string> messages;  // the Script messages between start and end, in order
};

TEST_F(PythonHost, OutputBecomesLogLines) {
  const std::vector<OutputCase> cases = {
      {"two prints make one line", "print('a', end='')\nprint('b')\n", {"ab"}},
      {"complete lines together, the rest at the end",
       "import sys\nsys.stdout.write('one\\ntwo\\nthree')\nprint('', end='')\n", {"one\ntwo", "three"}},
      {"byte count, not characters", "import apphooks\nn = apphooks.write_stdout('\xc3\xa9\\n')\nprint(n)\n",
       {"\xc3\xa9", "3"}},
      {"standard error at Error", "import sys\nprint('bad', file=sys.stderr)\n", {"bad"}},
  };
  for (const OutputCase& c : cases) {
    SCOPED_TRACE(c.what);
    log_.clear();
    ASSERT_TRUE(run_text(c.script).ok);
    std::vector<std::string> got;
    bool inside = false;
    for (const std::string& m : log_.messages()) {
      if (m.rfind("starting script", 0) == 0) {
        inside = true;
      } else if (m == "script completed") {
        inside = false;
      } else if (inside) {
        got.push_back(m);
      }
    }
    EXPECT_EQ(got, c.messages);
  }
  EXPECT_NE(line_containing(log_, "bad").find("Error"), std::string::npos);
}

// A script's lines written together stay one entry that reads as the script
// wrote them, each further line marked as one: its text (a forged entry, a
// terminal's escape sequence) can begin no line of the log.
TEST_F(PythonHost, AScriptsLinesAreOneEntryThatCannotForgeAnother) {
  const std::string forged = "[09:15:12.123      App    Error:  1] FORGED";
  for (const char* stream : {"stderr", "stdout"}) {
    SCOPED_TRACE(stream);
    log_.clear();
    ASSERT_TRUE(run_text(std::string("import sys\nsys.") + stream + ".write('first\\n" + forged +
                         "\\x1b[31m\\r\\n\\tlast\\n')\n")
                    .ok);
    const std::string line = line_containing(log_, "first");
    ASSERT_FALSE(line.empty());
    const std::string more = std::string("\n") + LOG_CONTINUATION;
    EXPECT_EQ(line.substr(line.find("] ") + 2), "first" + more + forged + "\\x1B[31m\\r" + more + "\\tlast\n");
    EXPECT_EQ(log_.count_containing(forged), 1u) << "one entry";
  }
}

// A stop request ends the script whatever it is doing: computing without ever
// polling, swallowing ordinary exceptions, or waiting for a reply that never
// comes.
TEST_F(PythonHost, StopEndsAScriptThatNeverPolls) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"busy loop", "x = 0\nwhile True:\n    x += 1\n"},
      {"swallows exceptions", "while True:\n    try:\n        pass\n    except Exception:\n        pass\n"},
      {"waits for a reply",
       "import apphooks\napphooks.send_request('{\"msg_id\": \"Silent\"}')\nr = apphooks.recv_reply()\n"
       "while True:\n    pass\n"},
  };
  for (const auto& [what, script] : cases) {
    SCOPED_TRACE(what);
    log_.clear();
    api_.requests.clear();
    const bool silent = std::string(what) == "waits for a reply";
    api_.answer = !silent;
    start(write_script("loop.py", script));
    wait_running();
    // The silent case is inside recv_reply (or about to be) once its request is in.
    if (silent) api_.pump_until([&] { return !api_.requests.empty() || done_.load(); });
    interp_.interrupt();
    const ob_test::ScriptRun run = finish();
    EXPECT_FALSE(run.ok);
    EXPECT_TRUE(log_.has("script stopped"));
    EXPECT_TRUE(interp_.isStopped());
    interp_.clearStopped();
  }
}

// A script asleep ends at the stop, not when its sleep is over (the stop is
// otherwise seen only between two Python steps); its sleep is time.sleep as
// scripts write it, whichever way they import it.
TEST_F(PythonHost, StopEndsASleepAtOnce) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"time.sleep", "import time\nsleep = lambda s: time.sleep(s)\n"},
      {"from time import sleep", "from time import sleep\n"},
  };
  for (const auto& [what, head] : cases) {
    SCOPED_TRACE(what);
    log_.clear();
    start(write_script("sleeps.py", std::string(head) + "print('sleeping')\nsleep(30)\nprint('slept')\n"));
    api_.pump_until([&] { return log_.has("sleeping") || done_.load(); });
    const auto stopped_at = std::chrono::steady_clock::now();
    interp_.interrupt();
    const ob_test::ScriptRun run = finish();
    const auto took = std::chrono::steady_clock::now() - stopped_at;
    EXPECT_FALSE(run.ok);
    EXPECT_TRUE(log_.has("script stopped"));
    EXPECT_FALSE(log_.has("slept"));
    EXPECT_LT(took, std::chrono::seconds(20)) << "the 30 s sleep ran its course";
    interp_.clearStopped();
  }
  // Python's own sleep is kept aside, and one that nothing stops lasts.
  EXPECT_TRUE(run_text("import time, apphooks\n"
                       "print('sleeps', time.sleep is apphooks.sleep, apphooks.time_sleep.__self__ is time)\n"
                       "started = time.monotonic()\n"
                       "time.sleep(0.05)\n"
                       "print('lasted', time.monotonic() - started >= 0.05)\n").ok);
  EXPECT_TRUE(log_.has("sleeps True True"));
  EXPECT_TRUE(log_.has("lasted True"));
}

TEST_F(PythonHost, StopWithNoScriptOnlySetsTheFlagAndTheNextRunClearsIt) {
  interp_.interrupt();
  EXPECT_TRUE(interp_.isStopped());
  EXPECT_TRUE(run_text("import apphooks\nprint('status', apphooks.check_status())\n").ok);
  EXPECT_TRUE(log_.has("status True"));
  EXPECT_FALSE(interp_.isStopped());
}

TEST_F(PythonHost, ScriptThatPollsSeesTheStop) {
  // The stop also raises once in the script, wherever it stands; the loop
  // takes that wherever it lands, so only what check_status says is checked.
  start(write_script("polls.py",
                     "import apphooks\n"
                     "said = False\n"
                     "done = False\n"
                     "while not done:\n"
                     "    try:\n"
                     "        if not said:\n"
                     "            said = True\n"
                     "            print('polling')\n"
                     "        while apphooks.check_status():\n"
                     "            pass\n"
                     "        print('status', apphooks.check_status())\n"
                     "        done = True\n"
                     "    except KeyboardInterrupt:\n"
                     "        pass\n"));
  api_.pump_until([&] { return log_.has("polling") || done_.load(); });
  interp_.interrupt();
  const ob_test::ScriptRun run = finish();
  EXPECT_TRUE(run.ok);
  EXPECT_TRUE(log_.has("status False"));
}

}  // namespace
