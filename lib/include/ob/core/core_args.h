#pragma once
// The product descriptor and the saved command line.
// `args_parse` is the only writer of the command-line record; it runs once at the
// start of main, before any other thread exists, so the getters take no lock.
// The record allocates nothing: texts point into main's argument vector.

// What the program says about itself. main installs it before anything else.
struct productinfo_t {
  const char* version;          // "v6.8"
  const char* display_name;     // "Quillon 6"
  const char* product_id;       // lower-case id, prefix of the data file names
  const char* compact_name;     // usage text, instance lock and toolkit application name
  const char* maker_name;
  const char* maker_domain;
  const char* application_id;   // reverse-domain identifier
  const char* notice_address;   // the published notice document (empty: no check)
  const char* update_address;   // the update feed
  const char* update_public_key;  // PEM DSA public key that signs installers
  const char* documentation_address;  // the user documentation (Help menu)
  const char* qrcode_address;         // the QR-code generator's download page (Help menu)
  const char* icon_path;              // the tray's picture, a Qt resource path
  const char* logo_path;              // the About box's wide logo, a Qt resource path
  const char* support_address;        // the support web page (About box)
  const char* maker_credit;           // who made it, plain text; each line a paragraph
};

void product_info_set(const productinfo_t* info);
const productinfo_t* product_info();

// Parses the switches; false means main stops at once (help, version or an
// error was printed to standard output) with args_exit_code.
bool args_parse(int argc, char** argv);
// The exit code for a stop: 0 after help or version, 2 after a bad command
// line (unknown switch, missing value), so scripts and service managers see
// the failure.
int args_exit_code();
void args_print_usage();

int* args_argc();          // the address of the saved count, stable for the process
char** args_argv();
bool args_cli();
bool args_grid();
bool args_api();
bool args_minimised();
bool args_test();
const char* get_run_script_path();  // null when absent
const char* args_screenshot();      // null when absent

// Test seam: puts the record back to its zero state.
void args_reset();
