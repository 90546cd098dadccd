// The workers' request handling, driven on the test's own thread message by
// message: the image worker serves the newest request first, the script
// worker the oldest, malformed requests fail at once, requests still queued at
// the end are failed, the preview cache loses files of unknown photos, and
// the backup copy lands only inside the backup folder.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "ob/app/app_workers.h"
#include "ob/grid/grid_backup.h"
#include "ob/core/core_file.h"
#include "ob/core/core_msg_names.h"
#include "ob/core/core_resource_types.h"
#include "ob/image/image_jpeg.h"
#include "ob_test/built_msg.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"
#include "ob_test/msgnode_testing.h"
#include "ob_test/temp_home.h"

namespace {

namespace fs = std::filesystem;

// A missing file gives an empty string and no error, so a comparison with expected bytes also
// fails when the file is absent.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The parent folders are created first, since opening a stream does not make them. A file already
// there is replaced.
void write_file(const std::string& path, const std::string& bytes) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

using ob_test::Built;
using ob_test::build;

// A client on the test thread that keeps every reply's header and values.
struct Reply {
  // The request's sequence number, which ties a reply to its request. It counts from 0 for each
  // new client: three requests sent in a row are 0, 1 and 2.
  uint32_t seq;
  bool ok;
  std::vector<uint16_t> fields;
  // Only the 64-bit values are kept here, whatever they mean, so pins[i] belongs to fields[i] only
  // when every field of the reply is 64-bit.
  std::vector<uint64_t> pins;
};

class Client {
 public:
  Client() {
    msgnode_init(node);
    msgnode_attach(node, &Client::handle, this);
  }
  ~Client() {
    msgnode_detach(node);
    msgnode_free(node);
  }
  bool send(uint32_t dst, Built& msg) { return msgnode_send_request(node, dst, 0, msg.get()); }
  // Runs inside msg_dispatch on the test's thread. A reply without data leaves both lists empty
  // but is still recorded.
  static void handle(msgnode_t&, const msg_t* msg, void* user) {
    Reply r{msg_seq_num(msg), !msg_is_nack(msg), {}, {}};
    const msgdata_t* root = msg_data(msg);
    // Passing null as the previous element asks for the first child; each further call continues
    // from the one given.
    for (const msgdata_t* d = root ? msgdata_next(root, nullptr) : nullptr; d != nullptr; d = msgdata_next(root, d)) {
      r.fields.push_back(msgdata_field(d));
      if (msgdata_type(d) == MSGDATATYPE_U64) r.pins.push_back(msgdata_u64(d));
    }
    static_cast<Client*>(user)->replies.push_back(r);
  }
  msgnode_t node;
  std::vector<Reply> replies;
};

// Gives back the pinned level images and histograms of a reply (every value of
// a DecodeImage reply is a pin).
void release_pins(const Reply& r) {
  // Pairs fields and pins by index, which holds for image replies only. A histogram and a level
  // image need different handle types, so the field decides which is bound and then freed.
  for (size_t i = 0; i < r.fields.size() && i < r.pins.size(); ++i) {
    if (r.fields[i] == IMAGEPARAM_HistogramID) {
      histogramresource h;
      histogramresource_init(h);
      EXPECT_TRUE(histogramresource_bind(h, r.pins[i]));
      histogramresource_free(h);
    } else {
      imageresource h;
      imageresource_init(h);
      EXPECT_TRUE(imageresource_bind(h, r.pins[i]));
      imageresource_free(h);
    }
  }
}

class ImageWorker : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    home_ = std::make_unique<ob_test::TempHome>();
    folder_init(cache_);
    folder_set(cache_, String((home_->path() + "/cache").c_str()));
    // The node is only initialised here. Each test hands it to imageworker_init before sending,
    // and frees the worker before TearDown frees the node.
    msgnode_init(node_);
  }
  void TearDown() override {
    msgnode_free(node_);
    folder_free(cache_);
    home_.reset();
    ContextFixture::TearDown();
  }
  // A small JPEG photo file.
  std::string photo(const std::string& name) {
    pixels_t px;
    pixels_init(px);
    EXPECT_TRUE(pixels_alloc(px, 96, 64, PIXELFORMAT_RGB, ORIENTATION_None));
    uint32_t stride = 0;
    uint8_t* p = nullptr;
    pixels_lock(px, nullptr, &stride, &p);
    // A row has 96 * 3 = 288 bytes of pixels but may be stored wider, so row y starts at y *
    // stride. The sum wraps at 256: x = 200 and y = 63 give 263, stored as 7.
    for (uint32_t y = 0; y < 64; ++y)
      for (uint32_t x = 0; x < 96 * 3; ++x) p[y * stride + x] = static_cast<uint8_t>(x + y);
    // The pixels are unlocked before the encoder is given them.
    pixels_unlock(px);
    jpegcodec_t codec;
    jpegcodec_init(codec);
    buffer_t bytes;
    buffer_init(bytes);
    EXPECT_TRUE(jpeg_encode(codec, IMAGEFORMAT_JPEG, px, bytes));
    const std::string path = home_->path() + "/" + name;
    // The encoded bytes are copied out and written before the buffer that owns them is freed.
    write_file(path, std::string(reinterpret_cast<const char*>(buffer_data(bytes)), buffer_num_bytes(bytes)));
    buffer_free(bytes);
    jpegcodec_free(codec);
    pixels_free(px);
    return path;
  }
  // Each flag that is false leaves its field out altogether, which is how the tests build a
  // request without a size or one that asks for nothing.
  static Built decode(const std::string& file, const std::string& uuid, bool with_size, bool level1, bool hist) {
    return build(IMAGEMSG_DecodeImage, [&](msgbuilder_t& b) {
      bool ok = msgbuilder_add_cstr(b, IMAGEPARAM_ImageFilename, file.c_str()) &&
                msgbuilder_add_cstr(b, IMAGEPARAM_ImageUUID, uuid.c_str());
      if (with_size) ok = ok && msgbuilder_add_u32(b, IMAGEPARAM_MaxTextureSize, 256);
      if (level1) ok = ok && msgbuilder_add_bool(b, IMAGEPARAM_LoadTexture1, true);
      if (hist) ok = ok && msgbuilder_add_bool(b, IMAGEPARAM_GenerateHistogram, true);
      return ok;
    });
  }
  std::unique_ptr<ob_test::TempHome> home_;
  folder_t cache_;
  msgnode_t node_;
};

TEST_F(ImageWorker, ServesTheNewestRequestFirst) {
  imageworker_t worker;
  ASSERT_TRUE(imageworker_init(worker, node_, cache_));
  Client client;
  std::vector<Built> requests;
  for (const char* name : {"a", "b", "c"}) requests.push_back(decode(photo(std::string(name) + ".jpg"), name, true, true, false));
  for (Built& r : requests) ASSERT_TRUE(client.send(msgnode_id(node_), r));
  // Everything runs on this one thread, so a message moves only when the test dispatches. A zero
  // timeout handles what is waiting and does not block.
  msg_dispatch(0, TIMEUNIT_Zero);  // the handler only queues
  EXPECT_EQ(imageworker_num_queued(worker), 3u);
  EXPECT_TRUE(client.replies.empty());

  // The call returns true while there was work, so the loop ends once the queue is empty.
  while (imageworker_work(worker)) {
  }
  // The replies were queued for the client while the worker ran; this pass delivers them.
  msg_dispatch(0, TIMEUNIT_Zero);
  ASSERT_EQ(client.replies.size(), 3u);
  std::vector<uint32_t> order;
  for (const Reply& r : client.replies) {
    order.push_back(r.seq);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.fields, std::vector<uint16_t>{IMAGEPARAM_TextureID1});
    ASSERT_EQ(r.pins.size(), 1u);
    EXPECT_NE(r.pins[0], 0u);
    release_pins(r);
  }
  // The requests for a, b and c went out as 0, 1 and 2, so serving the newest first answers them
  // as 2, 1, 0.
  EXPECT_EQ(order, (std::vector<uint32_t>{2, 1, 0}));
  imageworker_free(worker);
}

TEST_F(ImageWorker, MalformedRequestsFailAtOnceAndBareRequestsSucceedEmpty) {
  imageworker_t worker;
  ASSERT_TRUE(imageworker_init(worker, node_, cache_));
  Client client;
  const std::string file = photo("p.jpg");
  struct Case {
    const char* what;
    Built msg;
    // Whether the request should reach the queue; one that should not must be answered before any
    // work is done.
    bool queued;
    bool ok;
    std::vector<uint16_t> fields;
  };
  std::vector<Case> cases;
  // The size is required even though the file is there and a texture is asked for.
  cases.push_back({"no MaxTextureSize", decode(file, "u1", false, true, false), false, false, {}});
  cases.push_back({"no file name", build(IMAGEMSG_DecodeImage,
                                         [](msgbuilder_t& b) {
                                           return msgbuilder_add_cstr(b, IMAGEPARAM_ImageUUID, "u") &&
                                                  msgbuilder_add_u32(b, IMAGEPARAM_MaxTextureSize, 64);
                                         }),
                   false, false, {}});
  // Has a file and a size but asks for no output: it is queued and succeeds with a reply that
  // holds no fields.
  cases.push_back({"nothing asked for", decode(file, "u2", true, false, false), true, true, {}});
  cases.push_back({"histogram only", decode(file, "u3", true, false, true), true, true, {IMAGEPARAM_HistogramID}});
  cases.push_back({"file that does not decode", decode(home_->path() + "/missing.jpg", "u4", true, true, false), true,
                   false, {}});
  for (Case& c : cases) {
    // Emptied so that the counts below, and the reply at index 0, belong to this case alone.
    client.replies.clear();
    ASSERT_TRUE(client.send(msgnode_id(node_), c.msg)) << c.what;
    msg_dispatch(0, TIMEUNIT_Zero);
    // The first pass lets the worker's handler see the request, the second delivers a reply it may
    // have sent at once.
    msg_dispatch(0, TIMEUNIT_Zero);
    EXPECT_EQ(imageworker_num_queued(worker), c.queued ? 1u : 0u) << c.what;
    EXPECT_EQ(client.replies.size(), c.queued ? 0u : 1u) << c.what;
    while (imageworker_work(worker)) {
    }
    msg_dispatch(0, TIMEUNIT_Zero);
    // Still exactly one reply after the work: a queued request has now been answered, and one
    // refused earlier is not answered a second time.
    ASSERT_EQ(client.replies.size(), 1u) << c.what;
    EXPECT_EQ(client.replies[0].ok, c.ok) << c.what;
    EXPECT_EQ(client.replies[0].fields, c.fields) << c.what;
    release_pins(client.replies[0]);
  }
  imageworker_free(worker);
}

TEST_F(ImageWorker, RequestsStillQueuedAtTheEndAreFailed) {
  imageworker_t worker;
  ASSERT_TRUE(imageworker_init(worker, node_, cache_));
  Client client;
  const std::string file = photo("p.jpg");
  std::vector<Built> requests = {decode(file, "x", true, true, false), decode(file, "y", true, true, false)};
  for (Built& r : requests) ASSERT_TRUE(client.send(msgnode_id(node_), r));
  msg_dispatch(0, TIMEUNIT_Zero);
  ASSERT_EQ(imageworker_num_queued(worker), 2u);
  // Freeing the worker without any work done is what answers the two queued requests; the next
  // pass brings those failures to the client.
  imageworker_free(worker);
  msg_dispatch(0, TIMEUNIT_Zero);
  ASSERT_EQ(client.replies.size(), 2u);
  for (const Reply& r : client.replies) EXPECT_FALSE(r.ok);
}

TEST_F(ImageWorker, UnknownMessagesAreReportedAndFailed) {
  imageworker_t worker;
  ASSERT_TRUE(imageworker_init(worker, node_, cache_));
  Client client;
  // The capture has to exist before the dispatch in which the handler reports the message.
  ob_test::LogCapture log;
  // A well-formed message meant for another worker, so it is refused for its type and not for its
  // contents.
  Built other = build(PYTHONMSG_RunScript, [](msgbuilder_t& b) { return msgbuilder_add_cstr(b, PYTHONPARAM_Script, "s"); });
  ASSERT_TRUE(client.send(msgnode_id(node_), other));
  msg_dispatch(0, TIMEUNIT_Zero);
  msg_dispatch(0, TIMEUNIT_Zero);
  ASSERT_EQ(client.replies.size(), 1u);
  EXPECT_FALSE(client.replies[0].ok);
  // The handler reports the message through a failed assertion on "false", which lands in the log
  // here; the sender still gets its failure.
  EXPECT_TRUE(log.has_assert("false"));
  imageworker_free(worker);
}

TEST_F(ImageWorker, CacheCheckKeepsFilesOfKnownPhotosOnly) {
  struct File {
    const char* path;
    bool kept;
  };
  // A name counts as known only if all before its last underscore is a known key: "known_x_2"
  // belongs to "known_x", not to "known". Names with no underscore, or nothing before it, have no
  // key and are deleted as well.
  const std::vector<File> files = {
      {"1/known_1.jpeg", true},           {"histogram/known_h.json", true}, {"3/gone_3.jpeg", false},
      {"histogram/gone_h.json", false},  {"nounderscore.jpeg", false},     {"1/_1.jpeg", false},
      {"2/known_x_2.jpeg", false},       {"2/known_x_y.jpeg", false},
  };
  for (const File& f : files) write_file(home_->path() + "/cache/" + f.path, "x");
  imageworker_t worker;
  ASSERT_TRUE(imageworker_init(worker, node_, cache_));
  EXPECT_TRUE(imageworker_check_cache(worker, {"known"}));
  for (const File& f : files) EXPECT_EQ(fs::exists(home_->path() + "/cache/" + f.path), f.kept) << f.path;
  // The counters must account for all eight files: the two known ones kept, the other six deleted.
  EXPECT_EQ(worker.kept, 2u);
  EXPECT_EQ(worker.deleted, 6u);
  imageworker_free(worker);
}

class ImageCacheKey : public ob_test::ContextFixture {};

TEST_F(ImageCacheKey, IsTheStemBeforeItsLastUnderscore) {
  // Only the last underscore cuts, so "a_b_c_8" gives "a_b_c". Without an underscore the key is
  // empty, not the whole stem, while a trailing one still yields what stands before it.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"abc_1", "abc"}, {"abc_h", "abc"}, {"a_b_c_8", "a_b_c"}, {"abc", ""}, {"_1", ""}, {"", ""}, {"abc_", "abc"},
  };
  for (const auto& [stem, key] : cases) EXPECT_EQ(image_cache_file_key(String(stem)), key) << stem;
}

// --- script worker ----------------------------------------------------------------

struct Runs {
  // One entry is added here and in argv for each script run, so equal indexes describe the same
  // run.
  std::vector<std::string> paths;
  std::vector<std::vector<std::string>> argv;
  bool stop = false;
  bool stop_after_first = false;
  int cleared = 0;
};

// The runner stores only the address of runs, so the Runs object must outlive the worker that uses
// it. The callbacks capture nothing and reach their state through the user pointer.
scriptrunner_t recording_runner(Runs& runs) {
  scriptrunner_t r;
  r.userctx = &runs;
  r.run = [](void* u, const scriptjob_t& job) {
    auto& runs = *static_cast<Runs*>(u);
    runs.paths.emplace_back(job.path.c_str());
    std::vector<std::string> argv;
    for (uint64_t i = 0; i < stringarray_size(job.argv); ++i) argv.emplace_back(string_cstr(stringarray_get(job.argv, i)));
    runs.argv.push_back(argv);
    // Raises the stop while the first script is still running; that script keeps its own outcome,
    // and only what follows is affected.
    if (runs.stop_after_first) runs.stop = true;
    // No script is executed: the outcome depends on the name alone, and "fails.py" is the one that
    // fails.
    return std::string(job.path.c_str()) != "fails.py";
  };
  r.stop_requested = [](void* u) { return static_cast<Runs*>(u)->stop; };
  r.clear_stop = [](void* u) {
    static_cast<Runs*>(u)->stop = false;
    ++static_cast<Runs*>(u)->cleared;
  };
  return r;
}

Built run_script(const char* path, std::vector<const char*> argv = {}) {
  return build(PYTHONMSG_RunScript, [&](msgbuilder_t& b) {
    Stringarray a;
    for (const char* s : argv) stringarray_append(a, String(s));
    // With no arguments the field is left out of the message instead of being sent as an empty
    // list.
    return msgbuilder_add_cstr(b, PYTHONPARAM_Script, path) && (argv.empty() || msgbuilder_add_astr(b, PYTHONPARAM_Argv, a));
  });
}

class ScriptWorker : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    msgnode_init(node_);
  }
  void TearDown() override {
    msgnode_free(node_);
    ContextFixture::TearDown();
  }
  msgnode_t node_;
};

TEST_F(ScriptWorker, RunsTheOldestRequestFirstAndRepliesWithTheOutcome) {
  Runs runs;
  scriptworker_t worker;
  ASSERT_TRUE(scriptworker_init(worker, node_, recording_runner(runs)));
  Client client;
  std::vector<Built> requests = {run_script("one.py", {"-x", "1"}), run_script("fails.py"), run_script("three.py")};
  for (Built& r : requests) ASSERT_TRUE(client.send(msgnode_id(node_), r));
  msg_dispatch(0, TIMEUNIT_Zero);
  EXPECT_EQ(scriptworker_num_queued(worker), 3u);
  // A single call has to run the whole queue; all three scripts are expected after it.
  scriptworker_work(worker);
  msg_dispatch(0, TIMEUNIT_Zero);
  EXPECT_EQ(runs.paths, (std::vector<std::string>{"one.py", "fails.py", "three.py"}));
  EXPECT_EQ(runs.argv[0], (std::vector<std::string>{"-x", "1"}));
  ASSERT_EQ(client.replies.size(), 3u);
  std::vector<std::pair<uint32_t, bool>> got;
  for (const Reply& r : client.replies) got.emplace_back(r.seq, r.ok);
  // Answers come in the order sent, and the failure of the second script does not keep the third
  // from running.
  EXPECT_EQ(got, (std::vector<std::pair<uint32_t, bool>>{{0, true}, {1, false}, {2, true}}));
  scriptworker_free(worker);
}

TEST_F(ScriptWorker, AStopFailsTheQueuedScriptsAndIsCleared) {
  Runs runs;
  runs.stop_after_first = true;
  scriptworker_t worker;
  ASSERT_TRUE(scriptworker_init(worker, node_, recording_runner(runs)));
  Client client;
  std::vector<Built> requests = {run_script("one.py"), run_script("two.py"), run_script("three.py")};
  for (Built& r : requests) ASSERT_TRUE(client.send(msgnode_id(node_), r));
  msg_dispatch(0, TIMEUNIT_Zero);
  scriptworker_work(worker);
  msg_dispatch(0, TIMEUNIT_Zero);
  // The stop came during "one.py", so the other two are answered as failed without being run.
  EXPECT_EQ(runs.paths, std::vector<std::string>{"one.py"});
  ASSERT_EQ(client.replies.size(), 3u);
  EXPECT_TRUE(client.replies[0].ok);
  EXPECT_FALSE(client.replies[1].ok);
  EXPECT_FALSE(client.replies[2].ok);
  // The stop is cleared once for the whole batch, not once per failed script. Left standing, it
  // would also fail scripts sent later.
  EXPECT_EQ(runs.cleared, 1);
  EXPECT_FALSE(runs.stop);
  EXPECT_EQ(scriptworker_num_queued(worker), 0u);
  scriptworker_free(worker);
}

TEST_F(ScriptWorker, ARequestWithoutAScriptFailsAtOnce) {
  Runs runs;
  scriptworker_t worker;
  ASSERT_TRUE(scriptworker_init(worker, node_, recording_runner(runs)));
  Client client;
  // Has arguments but no script, so it is refused in the handler: nothing is queued and the runner
  // is not called.
  Built bad = build(PYTHONMSG_RunScript, [](msgbuilder_t& b) { return msgbuilder_add_cstr(b, PYTHONPARAM_Argv, "x"); });
  ASSERT_TRUE(client.send(msgnode_id(node_), bad));
  msg_dispatch(0, TIMEUNIT_Zero);
  EXPECT_EQ(scriptworker_num_queued(worker), 0u);
  msg_dispatch(0, TIMEUNIT_Zero);
  ASSERT_EQ(client.replies.size(), 1u);
  EXPECT_FALSE(client.replies[0].ok);
  EXPECT_TRUE(runs.paths.empty());
  scriptworker_free(worker);
}

// --- backup -------------------------------------------------------------------------

class BackupTarget : public ob_test::ContextFixture {};

TEST_F(BackupTarget, StaysInsideTheBackupFolder) {
  struct Case {
    const char* folder;
    const char* name;
    const char* target;  // null: refused
  };
  // Parts that are empty, "." or ".." are dropped, not resolved: "a\..\..\c.jpg" becomes
  // "a/c.jpg", with the backslash counted as a separator. When no part is left, or the folder is
  // empty, there is no target.
  const std::vector<Case> cases = {
      {"/b", "day1/IMG_1.jpg", "/b/day1/IMG_1.jpg"},
      {"/b/", "IMG_1.jpg", "/b/IMG_1.jpg"},
      {"/b", "../../etc/passwd", "/b/etc/passwd"},
      {"/b", "/etc/passwd", "/b/etc/passwd"},
      {"/b", "a//b/./c.jpg", "/b/a/b/c.jpg"},
      {"/b", "a\\..\\..\\c.jpg", "/b/a/c.jpg"},
      {"/b", "..", nullptr},
      {"/b", "", nullptr},
      {"/b", "/", nullptr},
      {"", "IMG_1.jpg", nullptr},
  };
  for (const Case& c : cases) {
    String out;
    const bool ok = grid_backup_target(String(c.folder), String(c.name), out);
    EXPECT_EQ(ok, c.target != nullptr) << c.folder << " + " << c.name;
    // A refused name must also leave the output empty, so no half-built path can be used by
    // mistake.
    EXPECT_EQ(std::string(out.c_str()), c.target ? c.target : "") << c.folder << " + " << c.name;
  }
}

class BackupRequest : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    home_ = std::make_unique<ob_test::TempHome>();
    msgnode_init(node_);
    msgbuilder_init(builder_);
    // The test attaches the handler on its own thread, so backup_handle_request runs inside the
    // test's dispatch and no worker thread is involved.
    msgnode_attach(node_, &BackupRequest::handle, this);
    source_ = home_->path() + "/photos/IMG_1.jpg";
    write_file(source_, "new photo bytes");
    // Only the path is set; the folder is not created, so the tests can tell whether a request
    // made it.
    backup_ = home_->path() + "/backup";
  }
  // The handler uses the builder, so the node is detached before the builder is freed.
  void TearDown() override {
    msgnode_detach(node_);
    msgbuilder_free(builder_);
    msgnode_free(node_);
    home_.reset();
    ContextFixture::TearDown();
  }
  static void handle(msgnode_t& node, const msg_t* msg, void* user) {
    backup_handle_request(node, static_cast<BackupRequest*>(user)->builder_, msg);
  }
  Built request(const std::string& name, bool overwrite, const std::string& folder) {
    return build(GRIDMSG_Backup, [&](msgbuilder_t& b) {
      return msgbuilder_add_cstr(b, MSGPARAM_PhotoKey, "key-1") &&
             msgbuilder_add_cstr(b, MSGPARAM_PhotoFilename, source_.c_str()) &&
             msgbuilder_add_cstr(b, MSGPARAM_PhotoComputedName, name.c_str()) &&
             msgbuilder_add_cstr(b, MSGPARAM_BackupPath, folder.c_str()) &&
             msgbuilder_add_bool(b, MSGPARAM_OverwriteBackup, overwrite);
    });
  }
  // Sends the request, lets the handler run, returns the reply.
  Reply roundtrip(Built msg) {
    Client client;
    EXPECT_TRUE(client.send(msgnode_id(node_), msg));
    // The first pass runs the handler on the request, the second delivers its reply to the client.
    msg_dispatch(0, TIMEUNIT_Zero);
    msg_dispatch(0, TIMEUNIT_Zero);
    EXPECT_EQ(client.replies.size(), 1u);
    // A default Reply has ok set to false, so a lost reply would look like a refusal; the count
    // check above reports that case.
    return client.replies.empty() ? Reply{} : client.replies[0];
  }
  std::unique_ptr<ob_test::TempHome> home_;
  msgnode_t node_;
  msgbuilder_t builder_;
  std::string source_, backup_;
};

TEST_F(BackupRequest, CopiesThePhotoIntoNewFoldersAndAnswersWithItsKey) {
  ob_test::LogCapture log;
  const Reply r = roundtrip(request("2026/day1/IMG_1.jpg", false, backup_));
  EXPECT_TRUE(r.ok);
  // With what the copy holds, read back: the grid holds it against the row.
  EXPECT_EQ(r.fields, (std::vector<uint16_t>{MSGPARAM_PhotoSelection, MSGPARAM_PhotoKey, MSGPARAM_PhotoFilesize,
                                             MSGPARAM_PhotoHash}));
  // The size is the only 64-bit value among the four fields, so it is the only entry: 15 for "new
  // photo bytes".
  EXPECT_EQ(r.pins, std::vector<uint64_t>{std::string("new photo bytes").size()});
  EXPECT_EQ(read_file(backup_ + "/2026/day1/IMG_1.jpg"), "new photo bytes");
  EXPECT_TRUE(log.has("photo backed up: " + backup_ + "/2026/day1/IMG_1.jpg"));
}

TEST_F(BackupRequest, AnExistingTargetIsKeptUnlessOverwritingIsOn) {
  // These bytes are not the beginning of the photo, so the file stands for another one and not for
  // a copy to be completed.
  write_file(backup_ + "/IMG_1.jpg", "older copy");
  {
    ob_test::LogCapture log;
    EXPECT_FALSE(roundtrip(request("IMG_1.jpg", false, backup_)).ok);
    EXPECT_EQ(read_file(backup_ + "/IMG_1.jpg"), "older copy");
    EXPECT_TRUE(log.has("skipping backup, photo already exists: " + backup_ + "/IMG_1.jpg"));
  }
  // The same request with overwriting on, so the option alone turns the refusal into a
  // replacement.
  EXPECT_TRUE(roundtrip(request("IMG_1.jpg", true, backup_)).ok);
  EXPECT_EQ(read_file(backup_ + "/IMG_1.jpg"), "new photo bytes");
}

TEST_F(BackupRequest, AHostileNameLandsInsideTheBackupFolder) {
  EXPECT_TRUE(roundtrip(request("../../outside/IMG_1.jpg", false, backup_)).ok);
  EXPECT_FALSE(fs::exists(home_->path() + "/outside/IMG_1.jpg"));
  // The two leading ".." parts are dropped and the rest is kept, so the copy lands under "outside"
  // within the backup folder.
  EXPECT_EQ(read_file(backup_ + "/outside/IMG_1.jpg"), "new photo bytes");
  // Nothing remains of this name once its ".." parts are dropped, so there is no target and the
  // request fails.
  EXPECT_FALSE(roundtrip(request("../..", false, backup_)).ok);
}

TEST_F(BackupRequest, AnEmptyFolderOrAMissingValueFails) {
  ob_test::LogCapture log;
  EXPECT_FALSE(roundtrip(request("IMG_1.jpg", false, "")).ok);
  EXPECT_TRUE(log.has("backup directory not valid: "));
  // The computed name, the folder and the overwrite flag are all absent; a missing value has to
  // fail the request and must not be replaced by a default.
  Built partial = build(GRIDMSG_Backup, [&](msgbuilder_t& b) {
    return msgbuilder_add_cstr(b, MSGPARAM_PhotoKey, "k") && msgbuilder_add_cstr(b, MSGPARAM_PhotoFilename, source_.c_str());
  });
  const Reply r = roundtrip(partial);
  EXPECT_FALSE(r.ok);
  // Neither of the two failed requests may have created the backup folder on its way.
  EXPECT_FALSE(fs::exists(backup_));
}

}  // namespace
