// GoogleTest, which is about half of what a test source's compile parses: made
// once per test folder and shared by its programs (see ob_add_tests).
#pragma once
#include <gtest/gtest.h>
