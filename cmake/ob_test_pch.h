// GoogleTest, which is about half of what a test source's compile parses: made
// once for the whole build and shared by the test programs of every folder
// without a header of its own (see ob_add_tests).
#pragma once
#include <gtest/gtest.h>
