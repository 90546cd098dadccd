// Name registries: message and parameter names registered by the vocabulary and
// looked up exactly, re-registration, node names, and lookups from many threads.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "ob/core/core_context.h"
#include "ob/core/core_log.h"
#include "ob/core/core_msg_names.h"
#include "ob/core/core_vocab.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"

namespace {

// Checks the registries that map message ids, parameter ids and node ids to names. Tests start
// with empty registries, because TearDown() shuts them down before the context goes, and fill them
// through the vocabulary or single registrations. The log capture lives as long as the fixture, so
// a test can tell a silent registration from one that asserts or logs.
class MsgNamesTest : public ob_test::ContextFixture {
 protected:
  void TearDown() override {
    msg_names_shutdown();
    ContextFixture::TearDown();
  }
  ob_test::LogCapture log_;
};

TEST_F(MsgNamesTest, VocabularyFillsBothNameSpaces) {
  EXPECT_EQ(string_length(msg_id_name(GRIDMSG_ImportPhotos)), 0u) << "nothing before registration";
  EXPECT_EQ(msg_id_from_name("ImportPhotos"_str), 0);
  msg_register_vocabulary();
  // Literal numbers pin the enumeration's values, so renumbering it fails here. The 0 in the
  // neighbouring checks is the result for an unknown name.
  EXPECT_EQ(msg_id_from_name("ImportPhotos"_str), 2064);
  EXPECT_EQ(msg_field_from_name("TextureID8"_str), 3320);
  EXPECT_EQ(msg_id_from_name("importphotos"_str), 0) << "registries compare exactly";
  EXPECT_EQ(GridMsg_from_string("importphotos"), 2064) << "the enumeration ignores case";
  // Same numbers, separate name spaces.
  EXPECT_STREQ(msg_id_name(2000).cstr, "NetworkDiscovery");
  EXPECT_STREQ(msg_field_name(2000).cstr, "NetworkTimestamp");
  EXPECT_EQ(msg_id_from_name("NetworkTimestamp"_str), 0);
  EXPECT_EQ(msg_field_from_name("NetworkDiscovery"_str), 0);
  // Every family is there; gaps and ids beyond the tables have no name.
  EXPECT_STREQ(msg_id_name(TRANSPORTMSG_LatchInternal).cstr, "LatchInternal");
  EXPECT_STREQ(msg_id_name(TESTMSG_TestParseExif).cstr, "TestParseExif");
  EXPECT_STREQ(msg_field_name(MSGPARAM_CameraCaptureIsSupported).cstr, "CameraCaptureIsSupported");
  EXPECT_STREQ(msg_field_name(PYTHONPARAM_JSONContent).cstr, "JSONContent");
  // Compares addresses: an id without a name yields the shared empty string itself, both for a gap
  // inside the tables and for an id beyond them.
  EXPECT_EQ(&msg_id_name(2034), &string_empty());
  EXPECT_EQ(&msg_id_name(60000), &string_empty());
  EXPECT_EQ(msg_field_from_name("NoSuchParameter"_str), 0);
  // A second registration stores the same names again.
  msg_register_vocabulary();
  EXPECT_STREQ(msg_id_name(GRIDMSG_Shoot).cstr, "Shoot");
  EXPECT_TRUE(log_.asserts().empty());
}

TEST_F(MsgNamesTest, RegisteringRules) {
  msg_register_id(40000, "First"_str);
  msg_register_id(40000, "First"_str);
  EXPECT_TRUE(log_.asserts().empty()) << "the same name again changes nothing";
  const string_t& stored = msg_id_name(40000);
  EXPECT_STREQ(stored.cstr, "First");
  EXPECT_NE(stored.cstr, "First"_str.cstr) << "a copy is stored";

  // A conflicting name is reported but still wins. The assert does not stop the call, and both
  // lookup directions then give the new name.
  msg_register_id(40000, "Second"_str);
  EXPECT_EQ(log_.asserts().size(), 1u) << "a different name asserts";
  EXPECT_STREQ(msg_id_name(40000).cstr, "Second");
  EXPECT_EQ(msg_id_from_name("Second"_str), 40000);

  // 0x10000 + 41000 is 106536; cut to 16 bits it is 41000 again.
  msg_register_id(0x10000 + 41000, "Low16"_str);
  EXPECT_STREQ(msg_id_name(41000).cstr, "Low16") << "only the low 16 bits count";

  log_.clear();
  // 0 is what a failed lookup returns, so it cannot serve as an id or a field of its own.
  msg_register_id(0, "Zero"_str);
  msg_register_field(0, "Zero"_str);
  EXPECT_TRUE(log_.has_assert("id != 0"));
  EXPECT_TRUE(log_.has_assert("field != 0"));
  EXPECT_EQ(msg_id_from_name("Zero"_str), 0);
}

TEST_F(MsgNamesTest, NodeNamesLogOnlyWhenTheyChange) {
  // Verbose messages must be on for the counts below to see the name changes; the last line turns
  // them off again.
  log_set_enabled(LOGLEVEL_Verbose, LOGCATEGORY_Message, true);
  String name;
  EXPECT_FALSE(msgnode_get_name(7, name));
  msgnode_set_name(7, "logic"_str);
  msgnode_set_name(7, "logic"_str);
  EXPECT_EQ(log_.count("msgnode id 7: logic"), 1u);
  EXPECT_TRUE(msgnode_get_name(7, name));
  EXPECT_STREQ(name.cstr, "logic");
  msgnode_set_name(7, "api"_str);
  EXPECT_EQ(log_.count("msgnode id 7: api"), 1u);
  log_set_enabled(LOGLEVEL_Verbose, LOGCATEGORY_Message, false);
}

TEST_F(MsgNamesTest, LookupsFromManyThreads) {
  msg_register_vocabulary();
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    // t is captured by value because the loop changes it while the threads run. The threads only
    // count mismatches in the atomic, and the test checks the sum after the joins.
    threads.emplace_back([&, t] {
      for (int i = 0; i < 2000; ++i) {
        if (msg_field_from_name("PhotoInfo"_str) != MSGPARAM_PhotoInfo) ++wrong;
        if (string_length(msg_id_name(GRIDMSG_PhotoUpdated)) != 12) ++wrong;
        // Each thread writes a node id of its own, 100 to 103, so node name updates run alongside
        // the other threads' lookups.
        msgnode_set_name(uint32_t(100 + t), "worker"_str);
      }
    });
  }
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(wrong.load(), 0);
}

}  // namespace
