// The barcode component inside a real run of the application logic: scans go
// to the real barcode thread, and the replies land in the run's database (the
// photo's barcode columns, its new name from the file-name expression, the
// barcodes row) and in the options. A selection that selects nothing sends
// nothing; shutdown's close discards the scans still queued.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../image/barcode_test_util.h"
#include "ob/app/app_barcode.h"
#include "ob/app/app_context.h"
#include "ob/core/core_args.h"
#include "ob/core/core_context.h"
#include "ob/core/core_log_file.h"
#include "ob/db/db_operation.h"
#include "ob/db/db_statement.h"
#include "ob/db/schema_context.h"
#include "ob/grid/grid_tasks.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"
#include "ob_test/temp_home.h"

// OpenCV's codec registration starts GDAL, which takes its own two mutexes in
// both orders on one thread; OpenCV's scaling runs on TBB's thread pool, which
// ThreadSanitizer cannot see into. Neither is a race of ours.
extern "C" const char* __tsan_default_suppressions() { return "deadlock:libgdal.so\nrace:libtbb.so\n"; }

namespace {

namespace fs = std::filesystem;

const productinfo_t kProduct = {"v6.8", "Quillon 6", "quillon6", "Quillon6", "Orbelle", "orbelle.example",
                                "com.orbelle.quillon6"};

class BarcodeComponent : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ob_test::ContextFixture::SetUp();
    photos_ = home_.path() + "/photos";
    fs::create_directories(photos_);
    fs::create_directories(home_.data() + "/Quillon 6");
    fs::create_directories(home_.tmp());
    product_info_set(&kProduct);
    static char arg0[] = "quillon";
    static char* argv[] = {arg0, nullptr};
    ASSERT_TRUE(args_parse(1, argv));
    log_open(kProduct.display_name, kProduct.version, 0);
    block_ = app_context_create(OB_MEMTAG('a', 'p', 'p'), 0);
    ASSERT_NE(block_, nullptr);
    app_context_set_block(block_);
    ASSERT_TRUE(ctx().logic().init());
    ob::Options& o = ctx().options();
    folder_set(o.photoPath, String(photos_.c_str()));
    o.filenameExpression = "[Z]";
    o.apply(ctx().grid());
  }
  void TearDown() override {
    if (block_ != nullptr) {
      if (!shut_) ctx().logic().shutdown();
      app_context_set_block(nullptr);
      app_context_release(block_);
    }
    args_reset();
    ob_test::ContextFixture::TearDown();
  }
  ob::AppContext ctx() { return ob::AppContext(); }

  // A saved photo of this computer: its file in the download folder, its row.
  int64_t photo(const std::string& uuid, const std::string& name, const cv::Mat& picture, uint32_t seq) {
    const std::string file = photos_ + "/" + name;
    EXPECT_TRUE(ob_test::write_jpeg(file, picture));
    exec("INSERT INTO photos (uuid, node_id, location, is_saved, name, computed_name, filename, extension, "
         "sequence_num, batch_num) VALUES ('" + uuid + "', " + std::to_string(grid_local_node_id(ctx().grid())) +
         ", 'Local Disk', 1, '" + name + "', '" + name.substr(0, name.size() - 4) + "', '" + file + "', '.jpg', " +
         std::to_string(seq) + ", 3);");
    return ob::SchemaContext(true).findPhotoIdByUuid(String(uuid.c_str())).value;
  }
  void exec(const std::string& sql) { ASSERT_TRUE(ob::SchemaContext(true).connection().execute(sql.c_str())) << sql; }
  // The first row's columns joined by "|".
  std::string query(const std::string& sql) {
    ob::SchemaContext schema(true);
    ob::DbStatement statement(schema.connection(), String(sql.c_str()));
    ob::DbOperation op = statement.operation();
    const ob::Result<ob::DbOperation::State> state = op.step();
    if (!state.isValid() || state.value() != ob::DbOperation::Row) return "<none>";
    std::string out;
    for (int i = 0; i < op.columnCount(); ++i) out += (i > 0 ? "|" : "") + std::string(string_cstr(op.columnString(i).value()));
    return out;
  }
  // Serves this thread's messages until every scan is answered (a hang guard,
  // not a time limit on the scans).
  void wait_for_replies() {
    for (int i = 0; i < 3000 && ctx().barcode().numPending() > 0; ++i) msg_dispatch(10, TIMEUNIT_Milliseconds);
    EXPECT_EQ(ctx().barcode().numPending(), 0u);
  }
  static ob::PhotoSelection select(uint8_t mode, int64_t id, std::vector<int64_t> ids = {}) {
    ob::PhotoSelection s;
    s.mode = mode;
    s.photoId = id;
    s.photoIds = std::move(ids);
    return s;
  }
  cv::Mat qr(const std::string& text) {
    const cv::Mat code = ob_test::qr_code(home_.tmp(), text, 8);
    EXPECT_FALSE(code.empty()) << "qrencode";
    return ob_test::photo_with(code, 1600, 1200, 1000, 300);
  }

  ob_test::TempHome home_;
  std::string photos_;
  ob::appblock_t* block_ = nullptr;
  bool shut_ = false;
};

TEST_F(BarcodeComponent, ScannedPhotosGetTheirBarcodeRowAndNameOrAreMarkedScanned) {
  ctx().options().resetSequenceNumOnEdit = true;
  const int64_t coded = photo("p-qr", "IMG_0001.jpg", qr("Subject-42"), 7);
  const int64_t plain = photo("p-plain", "IMG_0002.jpg", ob_test::photo_with(cv::Mat(), 640, 480, 0, 0), 8);

  ob_test::LogCapture log;
  ctx().barcode().scanPhotos(select(PHOTOSELECTIONMODE_Multiple, -1, {coded, plain}));
  EXPECT_EQ(ctx().barcode().numPending(), 2u);
  wait_for_replies();

  const std::string id = std::to_string(coded);
  EXPECT_EQ(query("SELECT barcode_info, barcode_format, is_scanned, name, sequence_num FROM photos WHERE id = " + id),
            "Subject-42|QRCode|1|Subject-42.jpg|1");
  EXPECT_TRUE(fs::exists(photos_ + "/Subject-42.jpg"));
  EXPECT_FALSE(fs::exists(photos_ + "/IMG_0001.jpg"));
  EXPECT_EQ(query("SELECT info, format, origin FROM barcodes WHERE photo_id = " + id), "Subject-42|QRCode|PHOTO");
  // The code lies in the right part of the picture.
  EXPECT_EQ(query("SELECT barcode_location_left > 0.5, barcode_location_right > 0.5 FROM photos WHERE id = " + id),
            "1|1");
  // The find became the option; the next photo is number 2.
  EXPECT_STREQ(ctx().options().barcode.c_str(), "Subject-42");
  EXPECT_EQ(ctx().grid().sequence_num, 2u);
  EXPECT_EQ(log.count("scanned barcode from photo: \"Subject-42\" - Subject-42.jpg"), 1u);

  // The photo without a code is marked scanned and, named by [Z] from the
  // option, follows the subject found before it (its name taken already).
  const std::string other = std::to_string(plain);
  EXPECT_EQ(query("SELECT barcode_info, is_scanned, name, sequence_num FROM photos WHERE id = " + other),
            "|1|Subject-42_1.jpg|8");
  EXPECT_EQ(query("SELECT count(*) FROM barcodes WHERE photo_id = " + other), "0");
  EXPECT_EQ(log.count("no barcode found: Subject-42_1.jpg"), 1u);
  // The barcodes row is written after the rename's own transaction ended.
  EXPECT_TRUE(log.asserts().empty()) << log.asserts().front();
}

// Live-view frames are scanned at once on this thread: a find becomes the
// option and a barcodes row of the camera, and restarts the numbers at 1.
TEST_F(BarcodeComponent, LiveviewFramesAreScannedHere) {
  exec("INSERT INTO cameras (id, camera_model_id, uuid, serial_number) VALUES (5, 1, 'c5', 's5');");
  ob::Options& o = ctx().options();
  o.resetSequenceNumOnEdit = true;
  o.resetBatchNumOnEdit = true;
  grid_set_sequence_num(ctx().grid(), 9);
  grid_set_batch_num(ctx().grid(), 4);
  image_t blank, coded;
  ASSERT_TRUE(ob_test::to_image(ob_test::photo_with(cv::Mat(), 640, 480, 0, 0), blank));
  ASSERT_TRUE(ob_test::to_image(qr("Frame-7"), coded));

  ob_test::LogCapture log;
  EXPECT_FALSE(ctx().barcode().scanLiveviewFrame(blank, 5));
  EXPECT_EQ(log.count("no barcode found"), 1u);
  EXPECT_EQ(ctx().grid().sequence_num, 9u) << "nothing found, nothing restarted";
  EXPECT_TRUE(ctx().barcode().scanLiveviewFrame(coded, 5));
  EXPECT_STREQ(ctx().options().barcode.c_str(), "Frame-7");
  EXPECT_EQ(ctx().grid().sequence_num, 1u);
  EXPECT_EQ(ctx().grid().batch_num, 1u);
  EXPECT_EQ(query("SELECT info, format, origin, camera_id FROM barcodes"),
            "Frame-7|QRCode|LIVEVIEW|5");
  EXPECT_EQ(ctx().barcode().numPending(), 0u) << "nothing went to the barcode thread";
  EXPECT_FALSE(ctx().logic().barcodeWorker.started);
  image_free(blank);
  image_free(coded);
}

TEST_F(BarcodeComponent, ASelectionOfNothingSendsNothing) {
  const int64_t id = photo("p-1", "IMG_0001.jpg", ob_test::photo_with(cv::Mat(), 64, 48, 0, 0), 1);
  for (const ob::PhotoSelection& s : {select(PHOTOSELECTIONMODE_None, id), select(PHOTOSELECTIONMODE_Single, 0),
                                      select(PHOTOSELECTIONMODE_Multiple, -1)}) {
    ctx().barcode().scanPhotos(s);
    EXPECT_EQ(ctx().barcode().numPending(), 0u) << int(s.mode);
  }
  EXPECT_FALSE(ctx().logic().barcodeWorker.started) << "the thread starts on the first scan only";
  ctx().barcode().scanPhotos(select(PHOTOSELECTIONMODE_Single, id));
  EXPECT_EQ(ctx().barcode().numPending(), 1u);
  EXPECT_TRUE(ctx().logic().barcodeWorker.started);
  wait_for_replies();
}

TEST_F(BarcodeComponent, ShutdownDiscardsTheScansStillQueued) {
  for (int i = 1; i <= 3; ++i)
    photo("p-" + std::to_string(i), "IMG_000" + std::to_string(i) + ".jpg",
          ob_test::photo_with(cv::Mat(), 64, 48, 0, 0), 1);
  ctx().barcode().scanPhotos(select(PHOTOSELECTIONMODE_All, -1));
  EXPECT_EQ(ctx().barcode().numPending(), 3u);
  // The replies may be back in this thread's channel already; none is served
  // before the shutdown.
  ob_test::LogCapture log;
  ctx().logic().shutdown();
  shut_ = true;
  EXPECT_EQ(log.count("discarding 3 barcode scan requests"), 1u);
  EXPECT_EQ(ctx().barcode().numPending(), 0u);
  EXPECT_FALSE(ctx().barcode().isOpen());
  for (int i = 0; i < 5; ++i) msg_dispatch(1, TIMEUNIT_Milliseconds);
}

}  // namespace
