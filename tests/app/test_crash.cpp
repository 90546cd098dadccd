// The crash reporter's interface without a reporting service: armed for the
// life of its object, and on the exception notification it flushes the log and
// attaches the log file, so a report would carry the run's log.
#include "ob/app/app_crash.h"
#include "ob/core/core_context.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_file.h"
#include "ob_test/log_capture.h"
#include "options_testing.h"

namespace {

class CrashTest : public ob_test::OptionsFixture {};

TEST_F(CrashTest, TheReporterIsArmedForTheLifeOfItsObject) {
  EXPECT_FALSE(ob::bugsplat_is_armed());
  {
    ob::Bugsplat reporter;
    EXPECT_TRUE(ob::bugsplat_is_armed());
    EXPECT_STREQ(ob::bugsplat_application(), "Quillon6");
    EXPECT_STREQ(ob::bugsplat_version(), "v6.8");
    ob_test::LogCapture capture;
    {
      ob::Bugsplat second;  // one per process: reported, and the newer one counts
      EXPECT_TRUE(capture.has_assert("g_sender.load() == nullptr"));
    }
    EXPECT_FALSE(ob::bugsplat_is_armed());
  }
  EXPECT_FALSE(ob::bugsplat_is_armed());
  EXPECT_FALSE(ob::bugsplat_callback(ob::CRASHREPORT_ExceptionCode, nullptr, nullptr));
}

TEST_F(CrashTest, TheExceptionNotificationFlushesAndAttachesTheLog) {
  ob::Bugsplat reporter;
  // No log file yet: nothing to attach.
  EXPECT_FALSE(ob::bugsplat_callback(ob::CRASHREPORT_ExceptionCode, nullptr, nullptr));
  EXPECT_STREQ(ob::bugsplat_attached_file(), "");

  ASSERT_TRUE(log_open("Quillon 6", "v6.8", LOGOPEN_Files));
  const std::string log_path = path_cstr(context_log_path());
  ASSERT_FALSE(log_path.empty());
  log_print(LOGLEVEL_Info, LOGCATEGORY_App, "the last words before the crash");

  EXPECT_FALSE(ob::bugsplat_callback(ob::CRASHREPORT_ExceptionCode + 1, nullptr, nullptr));
  EXPECT_STREQ(ob::bugsplat_attached_file(), "");

  EXPECT_FALSE(ob::bugsplat_callback(ob::CRASHREPORT_ExceptionCode, nullptr, nullptr));
  EXPECT_EQ(std::string(ob::bugsplat_attached_file()), log_path);
  EXPECT_NE(ob_test::read_file(log_path).find("the last words before the crash"), std::string::npos);
}

}  // namespace
