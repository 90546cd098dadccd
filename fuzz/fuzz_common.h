#pragma once
// What every fuzz target shares: the core context attached once for the whole
// run, quiet logs, and assertions turned into crashes so that libFuzzer keeps
// the input that raised one.

// Attaches the core context and installs the assertion trap (once per process).
void fuzz_start();

// Reports a broken invariant and aborts; libFuzzer saves the input.
[[noreturn]] void fuzz_fail(const char* what);
