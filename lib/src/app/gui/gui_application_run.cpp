// The windowed run's steps that the program installs for AppLogic::runGui,
// and the application logic's photo callbacks turned into the application's
// signals.
#include "ob/app/app_context.h"
#include "ob/app/app_logic.h"
#include "ob/core/core_args.h"
#include "ob/core/core_log.h"
#include "ob/gui/gui_application.h"

namespace ob {

namespace {

GUIApplication* g_app = nullptr;

bool create() {
  if (g_app != nullptr) return false;
  // The application object readies OpenGL for its widgets itself.
  g_app = new GUIApplication(*args_argc(), args_argv());
  return true;
}

int run() { return g_app != nullptr ? g_app->run() : 1; }

void destroy() {
  delete g_app;
  g_app = nullptr;
}

void photo_saved(int64_t photoId) {
  if (GUIApplication* app = GUIApplication::current()) emit app->photoSaved(PhotoId(photoId));
}

void filename_validation_failed(int64_t photoId) {
  if (GUIApplication* app = GUIApplication::current()) emit app->filenameValidationFailed(PhotoId(photoId));
}

const appguirunner_t kRunner = {&create, &run, &destroy, &photo_saved, &filename_validation_failed};

}  // namespace

const appguirunner_t* gui_application_runner() { return &kRunner; }

}  // namespace ob
