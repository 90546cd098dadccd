#pragma once
// A screen saver that records the nudges it gets instead of reaching a desktop;
// `answer` is what each nudge reports back.
#include "ob/gui/gui_screensaver.h"

namespace ob_test {

class RecordingScreenSaver : public ob::ScreenSaver {
 public:
  bool simulateUserActivity() override {
    ++calls;
    return answer;
  }
  int calls = 0;
  bool answer = true;
};

}  // namespace ob_test
