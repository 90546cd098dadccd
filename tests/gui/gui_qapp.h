#pragma once
// The one QApplication of a widget test program, made on first need and kept
// for the life of the process (Qt allows one, and widgets outlive tests).
#include <QApplication>

namespace ob_test {

inline void ensure_qapplication() {
  static int argc = 1;
  static char name[] = "gui_test";
  static char* argv[] = {name, nullptr};
  if (QApplication::instance() == nullptr) new QApplication(argc, argv);
}

}  // namespace ob_test
