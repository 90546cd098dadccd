// Scanning stored photos through a barcode worker: a fake worker thread answers
// ScanBarcode requests with its own scanner; the replies are stored with the
// photos in a real database: barcode in the row, the file renamed with the
// barcode in its name (and kept inside its folder whatever the barcode says), a
// barcodes row per find, and photos without a barcode marked scanned.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "barcode_test_util.h"
#include "db/db_test_util.h"
#include "ob/core/core_msgnode.h"
#include "ob/core/core_thread.h"
#include "ob/core/core_vocab.h"
#include "ob/db/schema_context.h"
#include "ob/image/image_barcode_photo.h"
#include "ob/image/image_barcode_scan.h"
#include "ob_test/channel_testing.h"
#include "ob_test/log_capture.h"

using namespace ob;

// OpenCV's codec registration starts GDAL, which takes its own two mutexes in
// both orders on one thread; OpenCV's scaling of large pictures runs on TBB's
// thread pool, whose synchronisation ThreadSanitizer cannot see (the library is
// not instrumented). Neither is a race of ours.
extern "C" const char* __tsan_default_suppressions() { return "deadlock:libgdal.so\nrace:libtbb.so\n"; }

namespace {

std::string str(const string_t& s) { return std::string(string_cstr(s), string_length(s)); }

// Stands in for the application's barcode thread: one node, one scanner, one
// builder, handling requests until end-of-messages.
class FakeBarcodeWorker {
 public:
  FakeBarcodeWorker() {
    msgnode_init(node_);
    thread_ = std::make_unique<ob_test::AttachedThread>([this] { run(); });
    msgnode_wait_attached(node_, 10, TIMEUNIT_Seconds);
  }
  ~FakeBarcodeWorker() {
    msg_send_eom(node_.id);
    thread_.reset();
    msgnode_free(node_);
  }
  uint32_t id() const { return node_.id; }

 private:
  void run() {
    BarcodeScanner scanner;
    msgbuilder_t builder;
    msgbuilder_init(builder);
    struct Ctx {
      BarcodeScanner* scanner;
      msgbuilder_t* builder;
    } ctx{&scanner, &builder};
    msgnode_attach(
        node_,
        [](msgnode_t& node, const msg_t* msg, void* user) {
          auto* c = static_cast<Ctx*>(user);
          barcode_handle_scan_request(*c->scanner, *c->builder, node, msg);
        },
        &ctx);
    while (!msgchannel_is_eom()) msg_dispatch(0, TIMEUNIT_Infinite);
    msgnode_detach(node_);
    msgbuilder_free(builder);
  }

  msgnode_t node_;
  std::unique_ptr<ob_test::AttachedThread> thread_;
};

// The requesting side on the test's thread: sends requests, keeps what each
// reply said by user id.
class Requester {
 public:
  struct Answer {
    bool replied = false;
    bool found = false;
    barcodefind_t find;
  };

  Requester() {
    msgnode_init(node_);
    msgbuilder_init(builder_);
    msgnode_attach(node_, &Requester::handle, this);
  }
  ~Requester() {
    msgnode_detach(node_);
    msgnode_free(node_);
    msgbuilder_free(builder_);
  }

  bool send(uint32_t worker, uint32_t user_id, const std::string& file, const std::string& formats, bool restrict) {
    String f, l;
    string_set_std(f, file);
    string_set_std(l, formats);
    msgbuilder_lock(builder_);
    msg_t* msg = nullptr;
    const bool ok = barcode_build_scan_request(builder_, f, l, restrict, &msg) &&
                    msgnode_send_request(node_, worker, user_id, msg);
    msgbuilder_unlock(builder_);
    return ok;
  }
  // A request of another kind: it must get a failed reply.
  bool send_other(uint32_t worker, uint32_t user_id) {
    msgbuilder_lock(builder_);
    msg_t* msg = nullptr;
    const bool ok = msgbuilder_begin(builder_, TESTMSG_Test, MSGDATATYPE_Object) && msgbuilder_end(builder_, &msg) &&
                    msgnode_send_request(node_, worker, user_id, msg);
    msgbuilder_unlock(builder_);
    return ok;
  }
  void wait_for(size_t count) {
    while (answers.size() < count) msg_dispatch(1, TIMEUNIT_Seconds);
  }

  std::map<uint32_t, Answer> answers;

 private:
  static void handle(msgnode_t&, const msg_t* msg, void* user) {
    auto* self = static_cast<Requester*>(user);
    Answer& a = self->answers[msg_user_id(msg)];
    a.replied = true;
    a.found = barcode_read_scan_reply(msg, a.find);
  }

  msgnode_t node_;
  msgbuilder_t builder_;
};

class BarcodeWorker : public ob_test::DbFileFixture {
 protected:
  void SetUp() override {
    DbFileFixture::SetUp();
    home_ = std::make_unique<ob_test::TempHome>();
    folder_ = home_->path() + "/download";
    mkdir(folder_.c_str(), 0700);
  }
  void TearDown() override {
    home_.reset();
    DbFileFixture::TearDown();
  }

  // A saved photo: the JPEG with the QR code (none for empty text) and its row.
  PhotoId photo(uint32_t sequence, const std::string& qr_text) {
    const std::string name = "QNP_" + std::to_string(sequence) + ".JPG";
    const cv::Mat qr = qr_text.empty() ? cv::Mat() : ob_test::qr_code(home_->path(), qr_text, 8);
    EXPECT_TRUE(ob_test::write_jpeg(folder_ + "/" + name, ob_test::photo_with(qr, 2400, 1600, 1500, 200)));
    PhotoRecord r;
    string_set_std(r.uuid, "photo-" + std::to_string(sequence));
    r.location = PHOTOLOCATION_LocalDisk;
    string_set_std(r.name, name);
    string_set_std(r.computed_name, name);
    string_set_std(r.filename, folder_ + "/" + name);
    string_set_cstr(r.extension, ".JPG");
    r.sequence_num = sequence;
    r.is_saved = true;
    SchemaContext db(true);
    DbTransaction tr = db.beginTransaction();
    const PhotoId id = db.insertPhoto(tr, r);
    EXPECT_TRUE(tr.commit());
    return id;
  }
  static bool exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }
  // A QR code find of `text`.
  static barcodefind_t qr_find(const char* text) {
    barcodefind_t find;
    find.text = text;
    find.format = "QRCode";
    return find;
  }
  static PhotoBarcodeNaming naming_of(const char* expression) {
    PhotoBarcodeNaming naming;
    naming.expression = expression;
    return naming;
  }

  std::unique_ptr<ob_test::TempHome> home_;
  std::string folder_;
};

TEST_F(BarcodeWorker, RequestsAndReplies) {
  const PhotoId with = photo(1, "ORDER-42");
  const PhotoId without = photo(2, "");
  SchemaContext db(true);
  FakeBarcodeWorker worker;
  Requester requester;
  struct Case {
    uint32_t user_id;
    std::string file;
    std::string formats;
    bool restrict;
    bool found;
  } cases[] = {
      {1, str(db.getPhoto(with).filename), "QRCode", true, true},
      {2, str(db.getPhoto(with).filename), "EAN13", false, true},  // the list counts only when restricted
      {3, str(db.getPhoto(with).filename), "EAN13", true, false},
      {7, str(db.getPhoto(with).filename), "", true, true},  // restricted to nothing: every format
      {4, str(db.getPhoto(without).filename), "", false, false},
      {5, folder_ + "/missing.JPG", "", false, false},
  };
  for (const Case& c : cases) ASSERT_TRUE(requester.send(worker.id(), c.user_id, c.file, c.formats, c.restrict));
  ASSERT_TRUE(requester.send_other(worker.id(), 6));
  requester.wait_for(7);
  for (const Case& c : cases) {
    const Requester::Answer& a = requester.answers[c.user_id];
    EXPECT_TRUE(a.replied) << c.user_id;
    EXPECT_EQ(a.found, c.found) << c.user_id;
    if (c.found) {
      EXPECT_EQ(str(a.find.text), "ORDER-42");
      EXPECT_EQ(str(a.find.format), "QRCode");
      EXPECT_GT(a.find.location.left_top.x, 1500.0f / 2400.0f);
      EXPECT_LT(a.find.location.right_bottom.y, 0.5f);
    }
  }
  EXPECT_TRUE(requester.answers[6].replied);
  EXPECT_FALSE(requester.answers[6].found);
}

TEST_F(BarcodeWorker, FindsAreStoredRenamedAndRecorded) {
  struct Case {
    std::string qr;        // "" for a photo without a barcode
    std::string new_name;  // relative name afterwards
  } cases[] = {
      {"ORDER-42", "ORDER-42_1.JPG"},
      {"", "QNP_2.JPG"},
      // The barcode text tries to leave the folder: the file stays inside, the
      // text is stored as read.
      {"../../../escape", "escape_3.JPG"},
      {"/abs/olute", "abs/olute_4.JPG"},  // a sub-folder the expression makes is allowed
  };
  std::vector<PhotoId> ids;
  for (size_t i = 0; i < std::size(cases); ++i) ids.push_back(photo(uint32_t(i + 1), cases[i].qr));

  PhotoBarcodeNaming naming;
  naming.expression = "[Z]_[S]";
  SchemaContext db(true);
  FakeBarcodeWorker worker;
  Requester requester;
  for (size_t i = 0; i < ids.size(); ++i)
    ASSERT_TRUE(requester.send(worker.id(), uint32_t(ids[i].value), str(db.getPhoto(ids[i]).filename), "", false));
  requester.wait_for(ids.size());

  for (size_t i = 0; i < ids.size(); ++i) {
    const Case& c = cases[i];
    const Requester::Answer& a = requester.answers[uint32_t(ids[i].value)];
    ASSERT_EQ(a.found, !c.qr.empty()) << c.qr;
    ob_test::LogCapture log;
    BarcodeId barcode;
    ASSERT_TRUE(photo_set_barcode(db, ids[i], a.found ? &a.find : nullptr, naming, &barcode)) << c.qr;

    const PhotoRecord p = db.getPhoto(ids[i]);
    EXPECT_TRUE(p.is_scanned) << c.qr;
    EXPECT_EQ(str(p.name), c.new_name) << c.qr;
    EXPECT_EQ(str(p.filename), folder_ + "/" + c.new_name) << c.qr;
    EXPECT_TRUE(exists(folder_ + "/" + c.new_name)) << c.qr;
    EXPECT_EQ(str(p.barcode_info), c.qr);
    if (c.qr.empty()) {
      EXPECT_FALSE(barcode.isValid());
      EXPECT_EQ(log.count("no barcode found: QNP_2.JPG"), 1u);
      continue;
    }
    EXPECT_FALSE(exists(folder_ + "/QNP_" + std::to_string(i + 1) + ".JPG")) << "moved, not copied";
    EXPECT_EQ(str(p.barcode_format), "QRCode");
    EXPECT_GT(p.barcode_location.left_top.x, 0.5f);
    ASSERT_TRUE(barcode.isValid()) << c.qr;
    EXPECT_EQ(db.findBarcodeIdByPhotoId(ids[i]), barcode);
    const BarcodeRecord b = db.getBarcode(barcode);
    EXPECT_EQ(str(b.info), c.qr);
    EXPECT_EQ(str(b.format), "QRCode");
    EXPECT_EQ(str(b.origin), "PHOTO");
    EXPECT_EQ(b.photo_id, ids[i]);
    EXPECT_FLOAT_EQ(b.location.left_top.x, p.barcode_location.left_top.x);
    EXPECT_EQ(log.count("scanned barcode from photo: \"" + c.qr + "\" - " + c.new_name), 1u);
  }
  // Nothing landed above the download folder.
  EXPECT_FALSE(exists(home_->path() + "/escape_3.JPG"));
  EXPECT_EQ(db.findAllBarcodeIds().size(), 3u);
}

// The default expression does not use the barcode: the photo keeps its file
// (not renamed to "_1" next to itself), also when scanned again.
TEST_F(BarcodeWorker, AnUnchangedNameKeepsTheFile) {
  const PhotoId id = photo(7, "KEEP");
  SchemaContext db(true);
  PhotoBarcodeNaming naming;
  naming.expression = "QNP_[S]";
  barcodefind_t find;
  find.text = "KEEP";
  find.format = "QRCode";
  for (int scan = 0; scan < 2; ++scan) {
    ASSERT_TRUE(photo_set_barcode(db, id, &find, naming));
    const PhotoRecord p = db.getPhoto(id);
    EXPECT_EQ(str(p.name), "QNP_7.JPG") << scan;
    EXPECT_EQ(str(p.filename), folder_ + "/QNP_7.JPG") << scan;
    EXPECT_TRUE(exists(folder_ + "/QNP_7.JPG")) << scan;
    EXPECT_FALSE(exists(folder_ + "/QNP_7_1.JPG")) << scan;
  }
  EXPECT_EQ(db.findAllBarcodeIds().size(), 2u);  // every find is recorded
}

// A file that cannot take the barcode's name keeps its name, and its row the
// name it has: the barcode alone is stored, and an Error says why.
TEST_F(BarcodeWorker, AFileThatCannotTakeTheNameKeepsItAndItsRowToo) {
  const PhotoId id = photo(9, "");
  std::ofstream(folder_ + "/blocked") << "a file where the name needs a folder";
  SchemaContext db(true);
  const barcodefind_t find = qr_find("blocked");
  ob_test::LogCapture log;
  BarcodeId barcode;
  ASSERT_TRUE(photo_set_barcode(db, id, &find, naming_of("[Z]/[S]"), &barcode));
  const PhotoRecord p = db.getPhoto(id);
  EXPECT_EQ(str(p.barcode_info), "blocked");
  EXPECT_EQ(str(p.name), "QNP_9.JPG");
  EXPECT_EQ(str(p.computed_name), "QNP_9.JPG");
  EXPECT_EQ(str(p.filename), folder_ + "/QNP_9.JPG");
  EXPECT_TRUE(exists(folder_ + "/QNP_9.JPG"));
  EXPECT_TRUE(barcode.isValid());
  EXPECT_EQ(log.count_containing("photo not renamed after its barcode scan: " + folder_ + "/QNP_9.JPG"), 1u);
}

TEST_F(BarcodeWorker, UnknownPhotoAndUnsavedPhoto) {
  SchemaContext db(true);
  const PhotoBarcodeNaming naming = naming_of("[Z]");
  const barcodefind_t find = qr_find("X1");
  ob_test::LogCapture log;
  EXPECT_FALSE(photo_set_barcode(db, PhotoId(999), &find, naming));
  EXPECT_EQ(log.count_containing("barcode scan of an unknown photo"), 1u);
  // A photo still on the camera: the barcode is stored, there is no file to move.
  PhotoRecord r;
  r.uuid = "on-camera";
  r.location = PHOTOLOCATION_Camera;
  DbTransaction tr = db.beginTransaction();
  const PhotoId id = db.insertPhoto(tr, r);
  ASSERT_TRUE(tr.commit());
  ASSERT_TRUE(photo_set_barcode(db, id, &find, naming));
  const PhotoRecord p = db.getPhoto(id);
  EXPECT_EQ(str(p.barcode_info), "X1");
  EXPECT_EQ(str(p.computed_name), "X1");
  EXPECT_TRUE(string_is_empty(p.filename));
}

}  // namespace
