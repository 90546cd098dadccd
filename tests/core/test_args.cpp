// The command-line parse: switches, values, and the texts it prints.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ob/core/core_args.h"

namespace {

// Gives word lists to args_parse and compares its result, its printed text and the state read back
// through the getters. The shared helper parse() resets the global parse state, sets this product
// record for the texts and captures standard output during the call. The parser stores pointers
// into argv, so the words and the vector must outlive every later getter call.
const productinfo_t kProduct = {"v6.8", "Quillon 6", "quillon6", "Quillon6", "Orbelle", "orbelle.example",
                                "com.orbelle.quillon6"};

struct ParseResult {
  bool ok;
  std::string out;
};

// Both vectors belong to the caller, because the getters return addresses inside them after this
// function has ended.
ParseResult parse(std::vector<std::string>& words, std::vector<char*>& argv) {
  argv.clear();
  for (auto& w : words) argv.push_back(w.data());
  // Ends the list with a null as main's argv does; the count passed below leaves it out.
  argv.push_back(nullptr);
  // Parse state is global, so switches from an earlier test would otherwise still be set.
  args_reset();
  product_info_set(&kProduct);
  testing::internal::CaptureStdout();
  bool ok = args_parse(static_cast<int>(words.size()), argv.data());
  return {ok, testing::internal::GetCapturedStdout()};
}

struct Case {
  std::vector<std::string> words;
  // False does not always mean bad input: version and help also return false, since the program is
  // to exit after printing.
  bool ok;
  std::string out;
};

class ArgsTable : public testing::TestWithParam<Case> {};

TEST_P(ArgsTable, ParsesAndPrints) {
  // A copy, because GetParam returns a constant and argv needs writable characters.
  Case c = GetParam();
  std::vector<char*> argv;
  ParseResult r = parse(c.words, argv);
  EXPECT_EQ(r.ok, c.ok);
  EXPECT_EQ(r.out, c.out);
}

// Byte for byte: the switches for tests and screenshots (-t, -s) are accepted
// but not listed.
const char* kUsage =
    "Usage: Quillon6 [options]\nOptions:\n"
    "  -c, --cli        Run in CLI mode\n"
    "  -g, --grid       Enable GRID networking\n"
    "  -a, --api        Enable External API\n"
    "  -m, --minimised  Start minimised to System Tray\n"
    "  -r, --run        Specifies a script file to run immediately\n"
    "  -v, --version    Print version number and exit\n"
    "  -h, --help       Show this help message and exit\n";

// Parsing stops at the first switch that prints, so -h before -v gives the usage text alone. Names
// are case-sensitive, \"--cli=1\" is not split at the equals sign, and a loose word is an error.
INSTANTIATE_TEST_SUITE_P(
    Switches, ArgsTable,
    testing::Values(Case{{"quillon"}, true, ""}, Case{{"quillon", "-c", "--grid", "-a", "--minimised", "-t"}, true, ""},
                    Case{{"quillon", "-v"}, false, "Quillon 6 (com.orbelle.quillon6) linux-x64 v6.8\n"},
                    Case{{"quillon", "--help"}, false, kUsage}, Case{{"quillon", "-h", "-v"}, false, kUsage},
                    Case{{"quillon", "-r"}, false, "No value specified for parameter: -r\n"},
                    Case{{"quillon", "--screenshot"}, false, "No value specified for parameter: --screenshot\n"},
                    Case{{"quillon", "-C"}, false, "Unknown parameter: -C\n"},
                    Case{{"quillon", "--cli=1"}, false, "Unknown parameter: --cli=1\n"},
                    Case{{"quillon", "-c", "word"}, false, "Unknown parameter: word\n"}));

TEST(Args, StoresFlagsAndValuesAsPointersIntoTheVector) {
  std::vector<std::string> words = {"quillon", "-g", "-r", "a.py", "--run", "b.py", "-s", "shot"};
  std::vector<char*> argv;
  ASSERT_TRUE(parse(words, argv).ok);
  EXPECT_TRUE(args_grid());
  EXPECT_FALSE(args_cli());
  EXPECT_FALSE(args_api());
  EXPECT_EQ(get_run_script_path(), argv[5]);  // the later value wins, same address
  EXPECT_EQ(args_screenshot(), argv[7]);
  // Eight words: the program name counts, the closing null does not.
  EXPECT_EQ(*args_argc(), 8);
  EXPECT_EQ(args_argv(), argv.data());
}

TEST(Args, ZeroStateBeforeParse) {
  args_reset();
  EXPECT_FALSE(args_cli());
  EXPECT_FALSE(args_test());
  EXPECT_EQ(get_run_script_path(), nullptr);
  EXPECT_EQ(args_screenshot(), nullptr);
  EXPECT_EQ(*args_argc(), 0);
  // Two calls must return the same address.
  EXPECT_EQ(args_argc(), args_argc());
  // With a count of 0 the null argv must not be read, and the parse succeeds.
  EXPECT_TRUE(args_parse(0, nullptr));
}

}  // namespace
