// The application block's script parameters, presets and Python host across
// one run of the application logic: parameters loaded at start and saved at
// shutdown, presets on the run's database, and the host's own state gone after
// shutdown (the fixture's leak report would count it).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ob/app/app_context.h"
#include "ob/app/app_python.h"
#include "ob/core/core_args.h"
#include "ob/core/core_context.h"
#include "ob/core/core_log_file.h"
#include "ob_test/context_fixture.h"
#include "ob_test/temp_home.h"
#include "options_testing.h"

namespace {

const productinfo_t kProduct = {"v6.8", "Quillon 6", "quillon6", "Quillon6", "Orbelle", "orbelle.example",
                                "com.orbelle.quillon6"};

class LogicScripting : public ob_test::ContextFixture {};

TEST_F(LogicScripting, ParametersPresetsAndHostFollowTheRun) {
  ob_test::TempHome home;
  const std::string folder = home.data() + "/Quillon 6";
  std::filesystem::create_directories(folder);
  const std::string file = folder + "/quillon6_scriptparameters.json";
  std::ofstream(file) << R"({"scriptparameters": [{"key": "run.py|count", "value": "3", "is_enabled": true}]})";
  product_info_set(&kProduct);
  char arg0[] = "quillon";
  char* argv[] = {arg0, nullptr};
  ASSERT_TRUE(args_parse(1, argv));
  log_open(kProduct.display_name, kProduct.version, 0);

  ob::appblock_t* block = app_context_create(OB_MEMTAG('a', 'p', 'p'), 0);
  ASSERT_NE(block, nullptr);
  app_context_set_block(block);
  ob::AppContext ctx;
  ASSERT_TRUE(ctx.logic().init());

  bool enabled = false;
  String value;
  EXPECT_TRUE(ctx.scriptParameters().find("/any/run.py"_str, "count"_str, enabled, value));
  EXPECT_STREQ(value.c_str(), "3");
  EXPECT_TRUE(ctx.scriptParameters().set("/any/walk.py"_str, "speed"_str, false, "fast"_str));

  ob::CameraPreset preset;
  preset.name = "Studio";
  preset.settings[ob::PRESETSETTING_ISO] = "100";
  EXPECT_TRUE(ctx.presets().add(preset));
  EXPECT_TRUE(ctx.presets().exists("Studio"_str));

  ob::PythonInterp interp(true);
  EXPECT_TRUE(interp.isOpen());

  ctx.logic().shutdown();
  EXPECT_FALSE(interp.isOpen()) << "shutdown frees the host's own state";
  const std::string saved = ob_test::read_file(file);
  EXPECT_NE(saved.find("walk.py|speed"), std::string::npos) << saved;
  EXPECT_LT(saved.find("run.py|count"), saved.find("walk.py|speed"));
  app_context_set_block(nullptr);
  app_context_release(block);
  args_reset();
}

}  // namespace
