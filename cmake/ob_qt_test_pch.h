// The widget tests' shared header: Qt's widget headers and GoogleTest, made once
// for the whole folder (see ob_add_tests).
#pragma once
#include "ob_qt_pch.h"
#include "ob_test_pch.h"
