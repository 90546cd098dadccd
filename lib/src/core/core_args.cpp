/*
 * Turns the command line into one process-wide record, which the small getters then hand out.
 * args_parse fills the record and sets the exit code; when it returns false, args_exit_code tells
 * a bad command line (2) from a served help or version request (0). Product details must be set
 * beforehand, or the help and version texts print blanks in their place. The state is plain
 * globals without locking, and a second parse adds to the first unless args_reset is called
 * between them.
 */
#include "ob/core/core_args.h"

#include <cstdio>
#include <cstring>

namespace {

const productinfo_t* g_product = nullptr;

struct args_record_t {
  int argc = 0;
  char** argv = nullptr;
  bool cli = false;
  bool grid = false;
  bool api = false;
  bool minimised = false;
  bool test = false;
  const char* run_script = nullptr;
  const char* screenshot = nullptr;
};

args_record_t g_args;
int g_exit_code = 0;

// The member pointer lets one function serve every text field. A missing product or field becomes
// an empty text, so printf never receives a null string.
const char* product_text(const char* productinfo_t::*field) {
  return g_product && g_product->*field ? g_product->*field : "";
}

bool is_switch(const char* arg, const char* short_form, const char* long_form) {
  return std::strcmp(arg, short_form) == 0 || std::strcmp(arg, long_form) == 0;
}

}  // namespace

void product_info_set(const productinfo_t* info) { g_product = info; }
const productinfo_t* product_info() { return g_product; }

void args_print_usage() {
  // -t and -s are accepted and left out: they serve the tests and the
  // documentation, not the user.
  std::printf(
      "Usage: %s [options]\nOptions:\n"
      "  -c, --cli        Run in CLI mode\n"
      "  -g, --grid       Enable GRID networking\n"
      "  -a, --api        Enable External API\n"
      "  -m, --minimised  Start minimised to System Tray\n"
      "  -r, --run        Specifies a script file to run immediately\n"
      "  -v, --version    Print version number and exit\n"
      "  -h, --help       Show this help message and exit\n",
      product_text(&productinfo_t::compact_name));
}

bool args_parse(int argc, char** argv) {
  g_exit_code = 2;  // every early return but help and version is a bad command line
  g_args.argc = argc;
  g_args.argv = argv;
  if (argc <= 0) {
    g_exit_code = 0;
    return true;
  }

  for (int i = 1; i < argc; ++i) {
    // A null entry is treated as an empty text, which matches no switch and is rejected as
    // unknown.
    const char* arg = argv[i] ? argv[i] : "";
    if (is_switch(arg, "-c", "--cli")) {
      g_args.cli = true;
    } else if (is_switch(arg, "-g", "--grid")) {
      g_args.grid = true;
    } else if (is_switch(arg, "-a", "--api")) {
      g_args.api = true;
    } else if (is_switch(arg, "-m", "--minimised")) {
      g_args.minimised = true;
    } else if (is_switch(arg, "-t", "--test")) {
      g_args.test = true;
    } else if (is_switch(arg, "-r", "--run") || is_switch(arg, "-s", "--screenshot")) {
      if (i + 1 >= argc) {
        std::printf("No value specified for parameter: %s\n", arg);
        return false;
      }
      const char*& value = is_switch(arg, "-r", "--run") ? g_args.run_script : g_args.screenshot;
      // Stepping i past the value keeps it from being read as a switch. It is taken as it stands,
      // so "-r -c" names "-c" as the script, and a repeated switch keeps the last value. Only the
      // pointer is stored, so argv must outlive the record.
      value = argv[++i];
    } else if (is_switch(arg, "-v", "--version")) {
      std::printf("%s (%s) linux-x64 %s\n", product_text(&productinfo_t::display_name),
                  product_text(&productinfo_t::application_id), product_text(&productinfo_t::version));
      g_exit_code = 0;
      return false;
    } else if (is_switch(arg, "-h", "--help")) {
      args_print_usage();
      g_exit_code = 0;
      return false;
    } else {
      std::printf("Unknown parameter: %s\n", arg);
      return false;
    }
  }
  g_exit_code = 0;
  return true;
}

int args_exit_code() { return g_exit_code; }

// Hands out the address of the stored count, so a caller can change what is kept here.
int* args_argc() { return &g_args.argc; }
char** args_argv() { return g_args.argv; }
bool args_cli() { return g_args.cli; }
bool args_grid() { return g_args.grid; }
bool args_api() { return g_args.api; }
bool args_minimised() { return g_args.minimised; }
bool args_test() { return g_args.test; }
const char* get_run_script_path() { return g_args.run_script; }
const char* args_screenshot() { return g_args.screenshot; }

void args_reset() {
  // The product details are not part of the record and survive a reset.
  g_args = args_record_t{};
  g_exit_code = 0;
}
