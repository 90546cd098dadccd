// The workers on their own threads: every request gets an answer, also the
// ones still queued when end-of-messages arrives; the starters start each
// worker once and return an attached node; the backup controller makes one
// backup node bound to the backup thread, through which the grid's backup
// request copies a photo.
#include <sys/resource.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../db/query_fixture.h"
#include "ob/app/app_backup.h"
#include "ob/app/app_logic.h"
#include "ob/app/app_options.h"
#include "ob/app/app_python.h"
#include "ob/app/app_workers.h"
#include "ob/core/core_msg_names.h"
#include "ob/core/core_thread.h"
#include "ob_test/built_msg.h"
#include "ob_test/context_fixture.h"
#include "ob_test/temp_home.h"

namespace {

namespace fs = std::filesystem;

using ob_test::Built;
using ob_test::build;

// The node is attached on the thread that builds the object, and replies reach handle() only while
// that same thread dispatches. Since attaching passes "this", an object must stay at its address
// until its destructor detaches the node.
class Client {
 public:
  Client() {
    msgnode_init(node);
    msgnode_attach(node, &Client::handle, this);
  }
  // Detaching comes first, so that the handler is not left registered with a pointer to an object
  // that is going away.
  ~Client() {
    msgnode_detach(node);
    msgnode_free(node);
  }
  static void handle(msgnode_t&, const msg_t* msg, void* user) {
    auto* self = static_cast<Client*>(user);
    self->answers.push_back(!msg_is_nack(msg));
    // The reason stays empty when the reply has no data or no error text, and it is pushed anyway,
    // so that reasons[i] always belongs to answers[i].
    String reason;
    if (msg_data(msg) != nullptr) msgdata_find_str(msg_data(msg), nullptr, GRIDPARAM_ErrorText, reason);
    self->reasons.push_back(reason.c_str());
  }
  // Dispatches until n answers came; a hang guard, not a time limit on the
  // work (a few thousand passes of at most 10 ms each).
  void wait_for(size_t n) {
    // In all about 30 seconds at most (3000 passes of 10 ms). Running out is not reported, so
    // callers check the number of answers themselves; n counts from the client's construction, not
    // from this call.
    for (int i = 0; i < 3000 && answers.size() < n; ++i) msg_dispatch(10, TIMEUNIT_Milliseconds);
  }
  msgnode_t node;
  std::vector<bool> answers;
  std::vector<std::string> reasons;  // the failure's GRIDPARAM_ErrorText, or empty
};

// Carries the size limit and asks for a texture, so the request is well formed and can fail only
// over the file.
Built decode_missing(const std::string& file) {
  return build(IMAGEMSG_DecodeImage, [&](msgbuilder_t& b) {
    return msgbuilder_add_cstr(b, IMAGEPARAM_ImageFilename, file.c_str()) &&
           msgbuilder_add_cstr(b, IMAGEPARAM_ImageUUID, "u") && msgbuilder_add_u32(b, IMAGEPARAM_MaxTextureSize, 64) &&
           msgbuilder_add_bool(b, IMAGEPARAM_LoadTexture1, true);
  });
}

Built run_missing_script(const std::string& file) {
  return build(PYTHONMSG_RunScript,
               [&](msgbuilder_t& b) { return msgbuilder_add_cstr(b, PYTHONPARAM_Script, file.c_str()); });
}

Built scan_missing(const std::string& file) {
  return build(BARCODEMSG_ScanBarcode, [&](msgbuilder_t& b) {
    return msgbuilder_add_cstr(b, BARCODEPARAM_BarcodeFilename, file.c_str()) &&
           msgbuilder_add_cstr(b, BARCODEPARAM_BarcodeFormat, "") &&
           msgbuilder_add_bool(b, BARCODEPARAM_RestrictFormat, false);
  });
}

// The copy is expected at folder plus name: with the default name and the folder "/b" that is
// "/b/a/IMG.jpg".
Built backup_of(const std::string& file, const std::string& folder, bool overwrite = false,
                const char* name = "a/IMG.jpg") {
  return build(GRIDMSG_Backup, [&](msgbuilder_t& b) {
    return msgbuilder_add_cstr(b, MSGPARAM_PhotoKey, "k") && msgbuilder_add_cstr(b, MSGPARAM_PhotoFilename, file.c_str()) &&
           msgbuilder_add_cstr(b, MSGPARAM_PhotoComputedName, name) &&
           msgbuilder_add_cstr(b, MSGPARAM_BackupPath, folder.c_str()) &&
           msgbuilder_add_bool(b, MSGPARAM_OverwriteBackup, overwrite);
  });
}

// A file that cannot be opened reads as an empty string, so a missing file looks like an empty
// one; callers compare with contents that are not empty.
std::string bytes_of(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class WorkerThreads : public ob_test::ContextFixture {
 protected:
  // The temporary home is made after the base fixture is set up and removed before it is torn
  // down, so it exists only within the context's life.
  void SetUp() override {
    ContextFixture::SetUp();
    home_ = std::make_unique<ob_test::TempHome>();
  }
  void TearDown() override {
    home_.reset();
    ContextFixture::TearDown();
  }
  std::unique_ptr<ob_test::TempHome> home_;
};

TEST_F(WorkerThreads, EveryRequestIsAnsweredAlsoWhenEndOfMessagesFollowsAtOnce) {
  struct Case {
    const char* what;
    void (*body)(void*);
    // Builds a fresh message on each call. The lambdas capture the test's locals by reference, so
    // they must not outlive the test body.
    std::function<Built()> request;
  };
  const std::string missing = home_->path() + "/missing.jpg";
  const std::vector<Case> cases = {
      {"image", &image_thread_main, [&] { return decode_missing(missing); }},
      {"barcode", &barcode_thread_main, [&] { return scan_missing(missing); }},
      {"script", &python_thread_main, [&] { return run_missing_script(home_->path() + "/missing.py"); }},
      {"backup", &backup_thread_main, [&] { return backup_of(missing, home_->path() + "/backup"); }},
  };
  for (const Case& c : cases) {
    const bool script = c.body == &python_thread_main;
    // The interpreter is brought up on the test's thread before the script worker starts, and shut
    // down below only after that worker has been joined.
    if (script) ob::PythonInterp(true);
    msgnode_t node;
    msgnode_init(node);
    // The worker gets a pointer to this local, and through it to the node; both have to last until
    // the join.
    workerstart_t start{&node, 0};
    thread_t thread;
    thread_init(thread);
    ASSERT_TRUE(thread_start(thread, String("ob worker"), c.body, &start)) << c.what;
    // A started thread has not necessarily attached its node yet. The requests are addressed to
    // that node, so sending waits for the attachment.
    msgnode_wait_attached(node, 0, TIMEUNIT_Infinite);
    Client client;
    std::vector<Built> requests;
    for (int i = 0; i < 5; ++i) requests.push_back(c.request());
    for (Built& r : requests) ASSERT_TRUE(msgnode_send_request(client.node, msgnode_id(node), 0, r.get())) << c.what;
    // The end-of-messages goes out straight behind the five requests, so the worker may read it
    // while some of them are still queued.
    ASSERT_TRUE(msg_send_eom(msgnode_id(node))) << c.what;
    ASSERT_TRUE(thread_join(thread, 0, TIMEUNIT_Infinite)) << c.what;
    // The worker detaches the node itself before its thread ends, which is what allows the node to
    // be freed here.
    EXPECT_FALSE(msgnode_is_attached(node)) << c.what;
    // The replies were sent to the client's node and wait there until this thread dispatches, so
    // they can still be collected after the worker has ended.
    client.wait_for(5);
    // Missing files: every answer is a failure, and none is lost.
    EXPECT_EQ(client.answers, std::vector<bool>(5, false)) << c.what;
    thread_free(thread);
    msgnode_free(node);
    if (script) ob::PythonInterp().shutdown();
  }
}

// A backup thread of its own for a test, ended and joined when it goes.
struct BackupThread {
  msgnode_t node;
  thread_t thread;
  // Points at this object's own node, so a BackupThread must not be copied or moved.
  workerstart_t start_arg{&node, 0};
  // Stays false when start() was not called or failed; the destructor then has no thread to end or
  // join.
  bool started = false;
  BackupThread() {
    msgnode_init(node);
    thread_init(thread);
  }
  // The order matters: ask the worker to end, wait until it has, and only then free the node and
  // the thread handle it was using.
  ~BackupThread() {
    if (started) {
      msg_send_eom(msgnode_id(node));
      thread_join(thread, 0, TIMEUNIT_Infinite);
    }
    thread_free(thread);
    msgnode_free(node);
  }
  // Returns true only once the worker has attached its node, so a caller may send requests at
  // once.
  bool start() {
    started = thread_start(thread, String("ob backup"), &backup_thread_main, &start_arg);
    if (!started) return false;
    msgnode_wait_attached(node, 0, TIMEUNIT_Infinite);
    return true;
  }
};

TEST_F(WorkerThreads, TheBackupThreadCopiesAPhoto) {
  const std::string photo = home_->path() + "/IMG.jpg";
  std::ofstream(photo) << "bytes";
  BackupThread backup;
  ASSERT_TRUE(backup.start());
  msgnode_t& node = backup.node;
  {
    // The inner scope ends the client before the backup thread is stopped and joined.
    Client client;
    Built request = backup_of(photo, home_->path() + "/backup");
    ASSERT_TRUE(msgnode_send_request(client.node, msgnode_id(node), 0, request.get()));
    client.wait_for(1);
    EXPECT_EQ(client.answers, std::vector<bool>{true});
  }
  // Checked only after the answer has come, so it does not race with the copy. The test makes
  // neither "backup" nor "backup/a"; the worker has to create them.
  EXPECT_TRUE(fs::exists(home_->path() + "/backup/a/IMG.jpg"));
}

// What the backup thread does with a file already at the photo's name, and on
// a full disk (a file size limit stands in): the backup is Complete only when
// the whole photo is there; a copy cut off is replaced; another file stays
// unless overwriting is on; a failed copy leaves what was there before, or
// nothing, and names why.
TEST_F(WorkerThreads, TheBackupThreadCopiesWholePhotosOrNothing) {
  const std::string photo = home_->path() + "/IMG.jpg", folder = home_->path() + "/backup";
  const std::string target = folder + "/a/IMG.jpg";
  // One MiB, four times the file size limit set below, so under that limit a copy breaks off after
  // at most 262144 of 1048576 bytes.
  const std::string bytes(1024 * 1024, 'p');
  std::ofstream(photo, std::ios::binary) << bytes;
  // Differs from the photo from its first byte on, so it cannot be taken for the beginning of a
  // copy that was cut off.
  const char* kOther = "another photo's backup";
  struct Case {
    const char* what;
    const char* existing;  // null: nothing at the name; "/": a folder
    bool overwrite;
    bool full_disk;
    bool ok;
    const char* left;      // null: the photo's bytes; "": nothing at the name
    const char* reason;    // the start of the failure's reason
  } cases[] = {
      {"new", nullptr, false, false, true, nullptr, ""},
      {"already there", "=", false, false, true, nullptr, ""},
      {"cut off", "half", false, false, true, nullptr, ""},
      {"empty", "", false, false, true, nullptr, ""},
      {"another file", kOther, false, false, false, kOther, "another file of that name is in the backup folder"},
      {"another file, overwrite", kOther, true, false, true, nullptr, ""},
      {"a folder", "/", true, false, false, "/", "the copy failed"},
      {"full disk over a backup", kOther, true, true, false, kOther, "the copy failed (File too large)"},
      {"full disk, new", nullptr, false, true, false, "", "the copy failed (File too large)"},
  };
  // One thread serves every case in turn, so the cases after a failed copy also show that the
  // worker carries on.
  BackupThread backup;
  ASSERT_TRUE(backup.start());
  msgnode_t& node = backup.node;
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Writing beyond the file size limit raises SIGXFSZ, which by default ends the process. With the
  // signal ignored the write fails with EFBIG instead, whose text is the "File too large" expected
  // above.
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  for (const Case& c : cases) {
    fs::remove_all(folder);
    // Each case starts from an empty "a" folder, so nothing left by the case before can decide its
    // result.
    fs::create_directories(folder + "/a");
    if (c.existing != nullptr && std::string(c.existing) == "/") {
      // The folder at the photo's name is not empty; the inner folder is looked for afterwards to
      // show that overwriting did not clear it away.
      fs::create_directories(target + "/inside");
    } else if (c.existing != nullptr) {
      const std::string e = c.existing;
      // "=" writes the whole photo, "half" its first 524288 bytes, and other text is written as it
      // stands. An empty string makes an empty file, which counts as a copy cut off and is
      // replaced.
      std::ofstream(target, std::ios::binary) << (e == "=" ? bytes : e == "half" ? bytes.substr(0, bytes.size() / 2) : e);
    }
    // Only the soft limit is lowered. Keeping the hard limit lets an unprivileged process raise
    // the soft one again.
    const rlimit small = {256 * 1024, saved.rlim_max};
    // The limit holds for the whole process, so setting it on this thread also binds the backup
    // thread. It is set after the existing file has been written.
    if (c.full_disk) {
      ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    // A new client for each case, so index 0 below is this case's answer.
    Client client;
    Built request = backup_of(photo, folder, c.overwrite);
    ASSERT_TRUE(msgnode_send_request(client.node, msgnode_id(node), 0, request.get())) << c.what;
    client.wait_for(1);
    // Lifted as soon as the wait is over and before the first assertion, so that a failing check
    // does not leave the limit in force.
    setrlimit(RLIMIT_FSIZE, &saved);
    ASSERT_EQ(client.answers.size(), 1u) << c.what;
    EXPECT_EQ(client.answers[0], c.ok) << c.what;
    // Compares only as many characters as the expected text has; for the successful cases that is
    // none, so their reason is not checked.
    EXPECT_EQ(client.reasons[0].substr(0, std::strlen(c.reason)), c.reason) << c.what << ": " << client.reasons[0];
    if (c.left == nullptr) {
      // Comparing inside EXPECT_TRUE keeps a mismatch from printing two strings of a megabyte
      // each.
      EXPECT_TRUE(bytes_of(target) == bytes) << c.what;
    } else if (std::string(c.left) == "/") {
      EXPECT_TRUE(fs::is_directory(target + "/inside")) << c.what;
    } else if (*c.left == 0) {
      EXPECT_FALSE(fs::exists(target)) << c.what;
    } else {
      EXPECT_EQ(bytes_of(target), c.left) << c.what;
    }
    // No temporary file stays beside the backup.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder + "/a")) names.push_back(entry.path().filename());
    // The folder must hold exactly the target's name, or nothing where no file may be left. The
    // folder case fits too, since the listing does not descend into it.
    EXPECT_EQ(names, (c.left != nullptr && *c.left == 0) ? std::vector<std::string>{}
                                                         : std::vector<std::string>{"IMG.jpg"})
        << c.what;
  }
  std::signal(SIGXFSZ, previous);
}

// A backup folder that is the photo's own folder, or leads there, holds no
// second copy: whatever the overwrite option says, the backup fails naming why
// and the photo stays as it was.
TEST_F(WorkerThreads, TheBackupThreadNeverTakesThePhotoForItsOwnBackup) {
  const std::string download = home_->path() + "/download", photo = download + "/s1/IMG.jpg";
  const std::string bytes = "the photo's bytes";
  fs::create_directories(download + "/s1");
  std::ofstream(photo, std::ios::binary) << bytes;
  // Here the whole path leads through the link: "linked/s1/IMG.jpg" is the photo itself.
  fs::create_directory_symlink(download, home_->path() + "/linked");
  fs::create_directories(home_->path() + "/links/s1");
  // The folder "links/s1" is a real one; only the last part of the path leads to the photo.
  fs::create_symlink(photo, home_->path() + "/links/s1/IMG.jpg");
  fs::create_directories(home_->path() + "/hard/s1");
  // A hard link is a second name for the same file with no link to resolve, so comparing resolved
  // paths would not reveal it; the identity of the file does.
  fs::create_hard_link(photo, home_->path() + "/hard/s1/IMG.jpg");
  struct Case {
    const char* what;
    std::string folder;
  } cases[] = {
      {"the download folder", download},
      {"the download folder, with a trailing separator", download + "/"},
      {"a link leading to the download folder", home_->path() + "/linked"},
      {"a link to the photo at its name", home_->path() + "/links"},
      {"a hard link of the photo at its name", home_->path() + "/hard"},
  };
  BackupThread backup;
  ASSERT_TRUE(backup.start());
  for (const Case& c : cases) {
    // Overwriting is the dangerous setting, as replacing the target would mean replacing the
    // source; both settings must be refused alike.
    for (bool overwrite : {false, true}) {
      Client client;
      Built request = backup_of(photo, c.folder, overwrite, "s1/IMG.jpg");
      ASSERT_TRUE(msgnode_send_request(client.node, msgnode_id(backup.node), 0, request.get())) << c.what;
      client.wait_for(1);
      ASSERT_EQ(client.answers.size(), 1u) << c.what;
      EXPECT_FALSE(client.answers[0]) << c.what << (overwrite ? ", overwrite" : "");
      // rfind with position 0 can match only at the start, so this tests a prefix and leaves the
      // rest of the reason open.
      EXPECT_EQ(client.reasons[0].rfind("the backup would be the photo's own file", 0), 0u) << client.reasons[0];
      EXPECT_EQ(bytes_of(photo), bytes) << c.what;
      std::vector<std::string> names;
      // The photo must also be alone in its folder, so no temporary file was left beside it.
      for (const auto& entry : fs::directory_iterator(download + "/s1")) names.push_back(entry.path().filename());
      EXPECT_EQ(names, std::vector<std::string>{"IMG.jpg"}) << c.what;
    }
  }
}

// --- starters and the backup controller, against a real grid and database ---------

class Starters : public ob_test::QueryFixture {
 protected:
  void SetUp() override {
    QueryFixture::SetUp();
    grid_ = std::make_unique<grid_t>();
    options_ = std::make_unique<ob::Options>();
    // The logic is built from references to the grid and the options, so both are made before it
    // and released after it.
    logic_ = std::make_unique<ob::AppLogic>(*grid_, *options_);
    grid_open(*grid_);
  }
  void TearDown() override {
    // The workers are stopped and joined before the grid closes and the objects go. The first test
    // has already done both by then, so the pair must bear being called twice.
    logic_->stopWorkers();
    logic_->joinWorkers();
    grid_close(*grid_);
    logic_.reset();
    options_.reset();
    grid_.reset();
    QueryFixture::TearDown();
  }
  std::unique_ptr<grid_t> grid_;
  std::unique_ptr<ob::Options> options_;
  std::unique_ptr<ob::AppLogic> logic_;
};

TEST_F(Starters, EachWorkerStartsOnceAndIsAttachedWhenItsStarterReturns) {
  using Starter = msgnode_t& (ob::AppLogic::*)();
  const std::vector<std::pair<const char*, Starter>> starters = {
      {"image", &ob::AppLogic::startImageThread},
      {"barcode", &ob::AppLogic::startBarcodeThread},
      {"python", &ob::AppLogic::startPythonThread},
      {"backup", &ob::AppLogic::startBackupThread},
  };
  for (const auto& [what, start] : starters) {
    msgnode_t& first = ((*logic_).*start)();
    EXPECT_TRUE(msgnode_is_attached(first)) << what;
    // The number is copied before the second call because both references name the same node; a
    // second attachment would show as a changed session.
    const uint32_t session = first.session;
    msgnode_t& again = ((*logic_).*start)();
    EXPECT_EQ(&first, &again) << what;
    EXPECT_EQ(again.session, session) << what << ": attached once";
  }
  EXPECT_TRUE(logic_->workersRunning());
  // Stopping only asks the workers to end and joining waits for them, so the running state is
  // checked after both.
  logic_->stopWorkers();
  logic_->joinWorkers();
  EXPECT_FALSE(logic_->workersRunning());
}

TEST_F(Starters, BackupControllerOpensOneNodeOnceAndKeepsItUntilClosed) {
  ob::Backup backup(*grid_, *logic_);
  // With the option off and no node open, an update must neither open one nor start the worker.
  backup.update(false);
  EXPECT_FALSE(backup.isOpen());
  EXPECT_FALSE(logic_->backupWorker.started) << "autoBackup off starts nothing";

  backup.open();
  // Opening again, and updating with the option on while open, must both leave the first node in
  // place; the count below would otherwise exceed one.
  backup.open();
  backup.update(true);
  ASSERT_TRUE(backup.isOpen());
  int backup_nodes = 0;
  for (uint64_t i = 0; i < array_size(grid_->nodes); ++i)
    backup_nodes += std::string(string_cstr((*array_at(grid_->nodes, i))->address)) == "backup";
  EXPECT_EQ(backup_nodes, 1);
  EXPECT_EQ(grid_->backup_node, backup.node());
  // Requests sent through the grid's backup node go to the worker's own node, which the logic
  // started on opening.
  EXPECT_EQ(backup.node()->dst_id, msgnode_id(logic_->backupWorker.node));

  backup.update(false);
  EXPECT_TRUE(backup.isOpen()) << "switching the option off keeps the node";
  // Closing must also clear the grid's pointer, or the grid would keep using a node that is gone.
  backup.close();
  EXPECT_FALSE(backup.isOpen());
  EXPECT_EQ(grid_->backup_node, nullptr);
}

}  // namespace
