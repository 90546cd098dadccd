#pragma once
// Assertions report a failed precondition and return: the text
// "<file>:<line>: ASSERT: <expression>\n" goes to the console and the log, and the
// code after the assertion handles the asserted case itself.

// The assertion sink (defined with the log).
void assert_failed(const char* text);

#define OB_ASSERT_STR2(x) #x
#define OB_ASSERT_STR(x) OB_ASSERT_STR2(x)

// Evaluates to the condition, so callers can write `if (!OB_ASSERT(p)) return;`.
#define OB_ASSERT(expr) \
  ((expr) ? true : (assert_failed(__FILE__ ":" OB_ASSERT_STR(__LINE__) ": ASSERT: " #expr "\n"), false))
