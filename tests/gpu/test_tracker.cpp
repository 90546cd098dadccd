// The texture cache against a stand-in image thread on the test's thread:
// records from the photos row, admission by what is queued and on its way,
// the request message, replies becoming textures (whole, partial, failed, or
// never), records following their rows as the file comes or is replaced, the purge by age and by use in the frame, assets given back while
// their request is on its way, requests that never went out, and the reset
// with requests on their way. Over the recording back end with a fake clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "db/db_test_util.h"
#include "image_node_fake.h"
#include "ob/core/core_config.h"
#include "ob/core/core_msgnode.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gpu_gpu.h"
#include "ob/gui/gpu_photo.h"
#include "ob/gui/gpu_tracker.h"
#include "ob_test/draw_recorder.h"
#include "ob_test/fake_clock.h"
#include "ob_test/log_capture.h"

namespace {

using Level = ob_test::FakeImageNode::Level;

void set_config(const char* key, const char* value, const char* fallback) {
  Config c;
  c.init(String(key), String(fallback));
  c.set(String(value));
  c.reset();
}

class TrackerTest : public ob_test::DbFileFixture {
 protected:
  void SetUp() override {
    ob_test::DbFileFixture::SetUp();
    clock = std::make_unique<ob_test::FakeClock>();
    fake = std::make_unique<ob_test::FakeImageNode>();
    ASSERT_TRUE(fake->attached());
    ob::gpu_init(gpu);
    ob::gpu_set_font_folder("/usr/share/fonts/truetype/dejavu");
    ob::gputracker_hooks_t hooks;
    hooks.userctx = this;
    hooks.image_thread = [](void* self) { return static_cast<TrackerTest*>(self)->imageNode; };
    hooks.photo_loaded = [](void* self, ob::gpuphoto_t* photo) {
      static_cast<TrackerTest*>(self)->loaded.push_back(photo);
    };
    ob::gputracker_set_hooks(gpu.tracker, hooks);
    imageNode = fake->id();
    ob::gpu_attach(gpu, rc.ctx);
    attached = true;
  }
  void TearDown() override {
    if (attached) ob::gpu_release(gpu);
    ob::gpu_destroy(gpu);
    ob::gpu_set_font_folder(nullptr);
    pump();
    fake.reset();
    clock.reset();
    ob_test::DbFileFixture::TearDown();
  }

  ob::gputracker_t& tracker() { return gpu.tracker; }
  void sql(const std::string& text) { ASSERT_TRUE(ob::SchemaContext(true).connection().execute(text.c_str())) << text; }
  void addPhoto(int64_t id, uint32_t w, uint32_t h, bool image = true) {
    sql("INSERT INTO photos(id, uuid, filename, width, height, is_image, is_saved) VALUES (" + std::to_string(id) +
        ", 'u" + std::to_string(id) + "', '/shots/IMG_" + std::to_string(id) + ".JPG', " + std::to_string(w) + ", " +
        std::to_string(h) + ", " + (image ? "1" : "0") + ", 1)");
  }
  ob::gpuphoto_t* photo(int64_t id) { return ob::gputracker_get_photo(tracker(), ob::PhotoId(id)); }
  // Hands messages between the cache and the stand-in image thread.
  void pump() {
    for (int i = 0; i < 3; i++) msg_dispatch(0, TIMEUNIT_Zero);
  }
  // One display frame: `draw` asks, the cache sends and purges, then the
  // stand-in receives what was sent.
  template <class F>
  void frame(F draw) {
    ob::gpu_begin_frame(gpu);
    ob::gpuview_release_textures(view);
    ob::gpuview_release_photos(view);
    draw();
    ob::gpu_update(gpu);
    ob::gpu_end_frame(gpu);
    pump();
  }
  void frame() {
    frame([] {});
  }
  const ob_test::RecordedTexture& recorded(const ob::gputexture_t& t) { return rc.rec.textures.at(t.image); }

  ob_test::RecordingContext rc;
  std::unique_ptr<ob_test::FakeClock> clock;
  std::unique_ptr<ob_test::FakeImageNode> fake;
  uint32_t imageNode = 0;
  ob::gpu_t gpu;
  ob::gpuview_t view;
  bool attached = false;
  std::vector<ob::gpuphoto_t*> loaded;
};

TEST_F(TrackerTest, RecordsComeFromThePhotosRowAndMissingRowsAreNotKept) {
  EXPECT_EQ(photo(0), nullptr);
  EXPECT_EQ(photo(-1), nullptr);
  EXPECT_EQ(photo(7), nullptr);
  EXPECT_TRUE(tracker().photos.empty()) << "no row: nothing cached";

  addPhoto(7, 6000, 4000);
  ob::gpuphoto_t* p = photo(7);
  ASSERT_NE(p, nullptr) << "a row written since is found";
  EXPECT_EQ(photo(7), p);
  EXPECT_EQ(p->photoId, 7);
  EXPECT_TRUE(p->is_image);
  EXPECT_STREQ(p->path.c_str(), "/shots/IMG_7.JPG");
  EXPECT_STREQ(p->uuid.c_str(), "u7");

  // A video reads its row but never asks the image thread.
  addPhoto(8, 1920, 1080, false);
  ob::gpuphoto_t* video = photo(8);
  ASSERT_NE(video, nullptr);
  frame([&] { ob::gpuphoto_texture_level0(tracker(), *video); });
  EXPECT_EQ(fake->waiting(), 0u);
}

// A photo still on its camera has a row but no file: its record asks for
// nothing. The record follows its row: once the file is saved the panels hear
// of it and the next frame asks; a level that failed is asked for again once
// the file is replaced, and a loaded one anew, drawn until the new one comes;
// a reply that read a file replaced on its way is not taken as the new file's.
TEST_F(TrackerTest, RecordFollowsItsRowAsTheFileComesAndIsReplaced) {
  enum Answer { None, Deliver, Fail };
  struct Step {
    const char* what;
    const char* set;        // the row's change, before the frame
    bool renewed;           // the record took it (and the panels heard)
    bool asks;              // the frame sends a request for level 0
    Answer answer;          // given before the next step
    bool changeOnTheWay;    // the file is replaced again before the answer
    uint32_t stale;         // after the answer
    uint32_t unavailable;
  } steps[] = {
      {"on the camera", "", false, false, None, false, 0, 0},
      {"still on the camera", "location = 'Camera'", false, false, None, false, 0, 0},
      {"saved", "is_saved = 1, location = 'Local Disk', filename = '/shots/IMG_90.JPG'", true, true, Fail, false, 0,
       1},
      {"failed stays failed", "", false, false, None, false, 0, 1},
      {"hash and size come after the save", "hash = 'h1', num_bytes = 1000", false, false, None, false, 0, 1},
      {"replaced: asked again", "hash = 'h2', num_bytes = 2000", true, true, Deliver, false, 0, 0},
      {"loaded: nothing more", "", false, false, None, false, 0, 0},
      {"replaced while loaded", "hash = 'h3'", true, true, Deliver, true, 1, 0},
      {"the old file's reply is stale", "", false, true, Deliver, false, 0, 0},
      {"moved", "filename = '/shots/moved/IMG_90.JPG'", true, true, Fail, false, 1, 1},
      {"gone", "is_saved = 0, filename = ''", true, false, None, false, 1, 0},
  };
  sql("INSERT INTO photos(id, uuid, location, width, height, is_image) VALUES (90, 'u90', 'Camera', 640, 480, 1)");
  ob::gpuphoto_t* p = photo(90);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->path.empty());
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    loaded.clear();
    if (s.set[0] != '\0') sql(std::string("UPDATE photos SET ") + s.set + " WHERE id = 90");
    EXPECT_EQ(ob::gputracker_photo_changed(tracker(), ob::PhotoId(90)), s.renewed);
    EXPECT_EQ(loaded, s.renewed ? std::vector<ob::gpuphoto_t*>{p} : std::vector<ob::gpuphoto_t*>{});
    ob::gputexture_t* drawn = nullptr;
    frame([&] { drawn = ob::gpuphoto_texture_level0(tracker(), *p); });
    ASSERT_EQ(fake->waiting(), s.asks ? 1u : 0u);
    if (s.asks) {
      String file;
      ASSERT_TRUE(msgdata_get_str(msg_data(fake->request(0)), nullptr, IMAGEPARAM_ImageFilename, file));
      EXPECT_STREQ(file.c_str(), p->path.c_str());
      EXPECT_FALSE(p->path.empty());
    }
    if (p->stale & 1u) {
      EXPECT_TRUE(ob::gputexture_is_loaded(*drawn)) << "the old picture is drawn meanwhile";
    }
    if (s.changeOnTheWay) {
      sql("UPDATE photos SET hash = 'h4' WHERE id = 90");
      EXPECT_TRUE(ob::gputracker_photo_changed(tracker(), ob::PhotoId(90)));
      frame([&] { ob::gpuphoto_texture_level0(tracker(), *p); });
      EXPECT_EQ(fake->waiting(), 1u) << "one request at a time";
    }
    if (s.answer == Deliver) fake->deliver(0, {{0, 640, 480}}, false);
    if (s.answer == Fail) fake->fail(0);
    pump();
    EXPECT_EQ(p->stale, s.stale);
    EXPECT_EQ(p->unavailable, s.unavailable);
  }
  EXPECT_FALSE(ob::gputracker_photo_changed(tracker(), ob::PhotoId(91))) << "no record: nothing read";
}

// Admission counts queued photos and requests on their way separately, each
// strictly greater than the limit.
TEST_F(TrackerTest, AdmissionByQueuedPhotosAndRequestsOnTheirWay) {
  struct Case {
    const char* limit;
    int photos;
    size_t answered;  // between the frames
    size_t want_first;
    size_t want_second;
  } cases[] = {
      {"4", 6, 0, 5, 0},   // a fifth queued, a sixth refused; five on their way block the next frame
      {"4", 10, 1, 5, 5},  // four on their way still admit
      {"0", 3, 0, 1, 0},   // one at a time
      {"0", 3, 1, 1, 1},
  };
  int64_t next = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("limit ") + c.limit + ", " + std::to_string(c.photos) + " photos");
    set_config("obquillon.texture_loadlimit", c.limit, "4");
    frame();  // a changed limit counts from the frame after it was read
    std::vector<ob::gpuphoto_t*> photos;
    for (int i = 0; i < c.photos; i++) {
      addPhoto(next, 640, 480);
      photos.push_back(photo(next++));
    }
    auto askAll = [&] {
      for (ob::gpuphoto_t* p : photos) ob::gpuphoto_texture_level0(tracker(), *p);
    };
    frame(askAll);
    EXPECT_EQ(fake->waiting(), c.want_first);
    for (size_t i = 0; i < c.answered; i++) fake->deliver(0, {{0, 64, 48}}, false);
    pump();
    const size_t before = fake->waiting();
    frame(askAll);
    EXPECT_EQ(fake->waiting() - before, c.want_second);
    while (fake->waiting() != 0) fake->fail(0);
    pump();
    EXPECT_EQ(msgnode_num_outstanding(tracker().node), 0u);
  }
}

// The request names the file, the uuid and the texture limit, then one flag
// per wanted level in level order, then the histogram flag; nothing else.
TEST_F(TrackerTest, RequestCarriesExactlyTheWantedFlags) {
  struct Case {
    uint32_t bits;
    std::vector<uint16_t> flags;
  } cases[] = {
      {1u << 0, {IMAGEPARAM_LoadTexture0}},
      {(1u << 4) | (1u << 0) | ob::GPUPHOTO_Histogram,
       {IMAGEPARAM_LoadTexture0, IMAGEPARAM_LoadTexture4, IMAGEPARAM_GenerateHistogram}},
      {ob::GPUPHOTO_Histogram, {IMAGEPARAM_GenerateHistogram}},
      {(1u << 8) | (1u << 7), {IMAGEPARAM_LoadTexture7, IMAGEPARAM_LoadTexture8}},
  };
  int64_t id = 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bits);
    addPhoto(id, 4000, 3000);
    ob::gpuphoto_t* p = photo(id++);
    frame([&] { ob::gpuphoto_request(tracker(), *p, c.bits); });
    ASSERT_EQ(fake->waiting(), 1u);
    const msg_t* request = fake->request(0);
    EXPECT_EQ(msg_id(request), IMAGEMSG_DecodeImage);
    EXPECT_EQ(msg_type(request), MSGTYPE_Request);
    const msgdata_t* root = msg_data(request);
    std::vector<uint16_t> fields;
    for (const msgdata_t* v = msgdata_next(root, nullptr); v != nullptr; v = msgdata_next(root, v)) {
      fields.push_back(msgdata_field(v));
      if (msgdata_field(v) >= IMAGEPARAM_LoadTexture0 && msgdata_field(v) <= IMAGEPARAM_GenerateHistogram) {
        EXPECT_EQ(msgdata_type(v), MSGDATATYPE_Bool);
        EXPECT_TRUE(msgdata_bool(v));
      }
    }
    std::vector<uint16_t> want = {IMAGEPARAM_ImageFilename, IMAGEPARAM_ImageUUID, IMAGEPARAM_MaxTextureSize};
    want.insert(want.end(), c.flags.begin(), c.flags.end());
    EXPECT_EQ(fields, want);
    String text;
    ASSERT_TRUE(msgdata_get_str(root, nullptr, IMAGEPARAM_ImageFilename, text));
    EXPECT_STREQ(text.c_str(), p->path.c_str());
    ASSERT_TRUE(msgdata_get_str(root, nullptr, IMAGEPARAM_ImageUUID, text));
    EXPECT_STREQ(text.c_str(), p->uuid.c_str());
    uint32_t max = 0;
    ASSERT_TRUE(msgdata_find_u32(root, nullptr, IMAGEPARAM_MaxTextureSize, max));
    EXPECT_EQ(max, ob::gpu_max_texture_size(gpu));
    EXPECT_EQ(p->in_flight, c.bits);
    EXPECT_EQ(p->pending, 0u);
    fake->fail(0);
    pump();
  }
}

// Whole, partial and failed replies: what arrived becomes textures of the
// delivered sizes, what did not is unavailable, and the panels hear of it
// every time.
TEST_F(TrackerTest, RepliesBecomeTexturesAndMissingLevelsUnavailable) {
  const uint32_t H = ob::GPUPHOTO_Histogram;
  struct Case {
    const char* what;
    uint32_t asked;
    bool fails;
    std::vector<Level> levels;
    bool histogram;
    uint32_t want_loaded;
    uint32_t want_unavailable;
  } cases[] = {
      {"whole", (1u << 0) | (1u << 2) | H, false, {{0, 1024, 682}, {2, 256, 170}}, true, (1u << 0) | (1u << 2) | H, 0},
      {"partial", (1u << 0) | (1u << 2) | (1u << 4), false, {{0, 1024, 682}, {2, 256, 170}}, false,
       (1u << 0) | (1u << 2), 1u << 4},
      {"failed", (1u << 1) | H, true, {}, false, 0, (1u << 1) | H},
  };
  int64_t id = 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    loaded.clear();
    addPhoto(id, 6000, 4000);
    ob::gpuphoto_t* p = photo(id++);
    frame([&] { ob::gpuphoto_request(tracker(), *p, c.asked); });
    ASSERT_EQ(fake->waiting(), 1u);
    EXPECT_EQ(fake->asked(0), c.asked);
    if (c.fails) {
      fake->fail(0);
    } else {
      fake->deliver(0, c.levels, c.histogram);
    }
    pump();
    ASSERT_EQ(loaded.size(), 1u) << "the panels hear of every reply";
    EXPECT_EQ(loaded[0], p);
    EXPECT_EQ(p->loaded, c.want_loaded);
    EXPECT_EQ(p->unavailable, c.want_unavailable);
    EXPECT_EQ(p->in_flight, 0u);
    for (const Level& l : c.levels) {
      ASSERT_TRUE(ob::gputexture_is_loaded(p->textures[l.level]));
      EXPECT_EQ(recorded(p->textures[l.level]).width, static_cast<int>(l.width));
      EXPECT_EQ(recorded(p->textures[l.level]).height, static_cast<int>(l.height));
    }
    if (c.want_loaded & 1u) {
      EXPECT_EQ(p->width, 1024u) << "level 0 gives the size";
      EXPECT_EQ(p->height, 682u);
    }
    EXPECT_EQ(histogram_is_valid(p->histogram), (c.want_loaded & H) != 0);
    if (histogram_is_valid(p->histogram)) {
      EXPECT_EQ(ob::gpuphoto_histogram(tracker(), *p), &p->histogram);
      EXPECT_EQ(histogram_data(p->histogram)[0], 1.0f);
    }
    const bool listed = std::find(tracker().photos_loaded.begin(), tracker().photos_loaded.end(), p) !=
                        tracker().photos_loaded.end();
    EXPECT_EQ(listed, c.want_loaded != 0);
    // What is unavailable is not asked for again.
    frame([&] { ob::gpuphoto_request(tracker(), *p, c.asked); });
    EXPECT_EQ(fake->waiting(), 0u);
  }
}

// A panel that draws only when it hears of its photo (a loupe) asks for
// level 0 while the cache cannot take it: refused while other requests fill
// the cache, or while the photo's own request for another level is on its
// way. The reply that makes room tells the panel, whose next frame asks again
// and gets the level.
TEST_F(TrackerTest, AnAskTheCacheCouldNotTakeIsMadeAgainOnceAReplyMakesRoom) {
  struct Case {
    const char* what;
    bool otherPhoto;  // the first request is another photo's (else the photo's own)
  } cases[] = {{"refused while another photo's request is on its way", true},
               {"while its own request is on its way", false}};
  set_config("obquillon.texture_loadlimit", "0", "4");
  frame();
  int64_t id = 300;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    addPhoto(id, 800, 600);
    ob::gpuphoto_t* other = photo(id++);
    addPhoto(id, 800, 600);
    ob::gpuphoto_t* p = photo(id++);
    ob::gpuphoto_t* first = c.otherPhoto ? other : p;
    frame([&] { ob::gpuphoto_request(tracker(), *first, 1u << 3); });
    ASSERT_EQ(fake->waiting(), 1u);
    auto loupeFrame = [&] { frame([&] { ob::gpuphoto_texture_level0(tracker(), *p); }); };
    loupeFrame();
    EXPECT_EQ(fake->waiting(), 1u) << "not taken now";
    loaded.clear();
    fake->deliver(0, {{3, 100, 75}}, false);
    pump();
    // The loupe hears of its photo and draws again; nothing else asks.
    ASSERT_NE(std::find(loaded.begin(), loaded.end(), p), loaded.end()) << "the loupe is told";
    loupeFrame();
    ASSERT_EQ(fake->waiting(), 1u);
    EXPECT_EQ(fake->asked(0), 1u);
    fake->deliver(0, {{0, 800, 600}}, false);
    pump();
    EXPECT_TRUE(ob::gputexture_is_loaded(p->textures[0]));
    EXPECT_TRUE(tracker().photos_refused.empty());
  }
}

// A file rewritten while its histogram is drawn (a rating written into it):
// the new file's histogram replaces the old one between two frames that
// both draw it.
TEST_F(TrackerTest, HistogramOfARewrittenFileReplacesTheDrawnOne) {
  ob_test::LogCapture log;
  sql("INSERT INTO photos(id, uuid, filename, width, height, is_image, is_saved, hash, num_bytes) VALUES "
      "(310, 'u310', '/shots/IMG_310.JPG', 800, 600, 1, 1, 'h1', 1000)");
  ob::gpuphoto_t* p = photo(310);
  ASSERT_NE(p, nullptr);
  auto drawHistogram = [&] {
    if (ob::gpuphoto_histogram(tracker(), *p) != nullptr) ob::gpuview_use_histogram(view, p);
  };
  frame(drawHistogram);
  ASSERT_EQ(fake->waiting(), 1u);
  fake->deliver(0, {}, true);
  pump();
  frame(drawHistogram);
  ASSERT_EQ(p->histogram_refcount, 1) << "the frame drew it";

  sql("UPDATE photos SET hash = 'h2', num_bytes = 1200 WHERE id = 310");
  ASSERT_TRUE(ob::gputracker_photo_changed(tracker(), ob::PhotoId(310)));
  frame(drawHistogram);
  ASSERT_EQ(fake->waiting(), 1u) << "the new file's histogram is asked for";
  EXPECT_EQ(fake->asked(0), ob::GPUPHOTO_Histogram);
  fake->deliver(0, {}, true);
  pump();
  EXPECT_EQ(p->stale, 0u);
  EXPECT_TRUE(histogram_is_valid(p->histogram));
  frame(drawHistogram);
  EXPECT_EQ(p->histogram_refcount, 1);
  EXPECT_TRUE(log.asserts().empty()) << log.asserts().front();
  ob::gpuview_release_photos(view);
}

// No answer: the photo waits with its request on its way and asks nothing
// more; a late answer still lands.
TEST_F(TrackerTest, NoAnswerKeepsThePhotoWaitingAndALateOneLands) {
  addPhoto(50, 800, 600);
  ob::gpuphoto_t* p = photo(50);
  frame([&] { ob::gpuphoto_texture_level0(tracker(), *p); });
  ASSERT_EQ(fake->waiting(), 1u);
  for (int i = 0; i < 5; i++) {
    clock->advance_ms(1000);
    frame([&] { ob::gpuphoto_texture_level0(tracker(), *p); });
  }
  EXPECT_EQ(fake->waiting(), 1u);
  EXPECT_TRUE(loaded.empty());
  EXPECT_EQ(p->in_flight, 1u);
  fake->deliver(0, {{0, 800, 600}}, false);
  pump();
  EXPECT_EQ(p->loaded, 1u);
  EXPECT_EQ(loaded.size(), 1u);
}

// A texture goes when nobody drew it for the age limit, unless the current
// frame draws it; with the limit 0 that is at the end of the frame.
TEST_F(TrackerTest, PurgeByAgeUnlessTheFrameDrawsIt) {
  struct Case {
    const char* age;
    int64_t after_ms;
    bool drawn;
    bool want_kept;
  } cases[] = {
      {"5", 4000, false, true},  {"5", 5001, false, false}, {"5", 60000, true, true},
      {"0", 1, false, false},    {"0", 1, true, true},      {"oops", 1, false, false},
  };
  int64_t id = 60;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("age ") + c.age + " after " + std::to_string(c.after_ms) + (c.drawn ? " drawn" : ""));
    set_config("obquillon.texture_agelimit", c.age, "10");
    addPhoto(id, 800, 600);
    ob::gpuphoto_t* p = photo(id++);
    frame([&] { ob::gpuphoto_request(tracker(), *p, 1u | ob::GPUPHOTO_Histogram); });
    fake->deliver(0, {{0, 800, 600}}, true);
    pump();
    ASSERT_EQ(p->loaded, 1u | ob::GPUPHOTO_Histogram);
    clock->advance_ms(c.after_ms);
    frame([&] {
      if (!c.drawn) return;
      ob::gpuview_use_texture(view, &p->textures[0]);
      ob::gpuview_use_histogram(view, p);
    });
    EXPECT_EQ(p->loaded, c.want_kept ? (1u | ob::GPUPHOTO_Histogram) : 0u);
    const bool listed = std::find(tracker().photos_loaded.begin(), tracker().photos_loaded.end(), p) !=
                        tracker().photos_loaded.end();
    EXPECT_EQ(listed, c.want_kept);
    EXPECT_EQ(tracker().photos.count(p->photoId), 1u) << "the record stays";
    ob::gpuview_release_textures(view);
    ob::gpuview_release_photos(view);
    // Whatever stayed goes once nothing draws it (the next case sets its own limit).
    clock->advance_ms(61000);
    frame();
  }
}

// An asset given back while its request is on its way stays until the reply
// has been handed to it, and then until its textures are old.
TEST_F(TrackerTest, AssetGivenBackInFlightLivesUntilItsReply) {
  set_config("obquillon.texture_agelimit", "2", "10");
  struct Case {
    const char* what;
    bool fails;
  } cases[] = {{"delivered", false}, {"failed", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    loaded.clear();
    ob::gpuphoto_t* asset = ob::gputracker_create_asset(tracker());
    ASSERT_NE(asset, nullptr);
    ob::gpuphoto_set_file(*asset, String("/overlays/frame.png"));
    EXPECT_EQ(asset->uuid.size(), 36u);
    frame([&] { ob::gpuphoto_texture_level0(tracker(), *asset); });
    ASSERT_EQ(fake->waiting(), 1u);
    ob::gputracker_release_asset(tracker(), asset);
    for (int i = 0; i < 4; i++) {
      clock->advance_ms(1000);
      frame();
    }
    ASSERT_EQ(tracker().deleted_assets.size(), 1u) << "freed while its reply was on its way";
    if (c.fails) {
      fake->fail(0);
    } else {
      fake->deliver(0, {{0, 300, 200}}, false);
    }
    pump();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0], asset);
    frame();
    EXPECT_EQ(tracker().deleted_assets.size(), c.fails ? 0u : 1u) << "a loaded texture keeps it until it is old";
    clock->advance_ms(2001);
    frame();
    EXPECT_TRUE(tracker().deleted_assets.empty());
    EXPECT_TRUE(tracker().photos_loaded.empty());
  }
}

// A request that could not be sent (the image thread gone, or none) leaves
// nothing on its way: the photo asks again in the next frame.
TEST_F(TrackerTest, RequestThatCouldNotBeSentIsAskedAgain) {
  ob_test::FakeImageNode gone;
  gone.detach();
  for (uint32_t lost : {gone.id(), 0u}) {
    SCOPED_TRACE(lost);
    addPhoto(70 + lost % 7, 800, 600);
    ob::gpuphoto_t* p = photo(70 + lost % 7);
    ob_test::LogCapture log;
    imageNode = lost;
    frame([&] { ob::gpuphoto_texture_level0(tracker(), *p); });
    EXPECT_EQ(log.count("failed to send GPU photo request"), 1u);
    EXPECT_EQ(p->pending | p->in_flight, 0u);
    EXPECT_EQ(msgnode_num_outstanding(tracker().node), 0u);
    EXPECT_TRUE(array_is_empty(tasklist_tasks(tracker().tasks)));
    imageNode = fake->id();
    frame([&] { ob::gpuphoto_texture_level0(tracker(), *p); });
    ASSERT_EQ(fake->waiting(), 1u);
    fake->deliver(0, {{0, 800, 600}}, false);
    pump();
    EXPECT_EQ(p->loaded, 1u);
  }
}

// The last release discards what is on its way; late replies reach nobody
// (their pins go back) and the next attach counts from nothing.
TEST_F(TrackerTest, LastReleaseDiscardsRequestsOnTheirWay) {
  std::vector<ob::gpuphoto_t*> photos;
  for (int64_t id = 80; id < 83; id++) {
    addPhoto(id, 800, 600);
    photos.push_back(photo(id));
  }
  frame([&] {
    for (ob::gpuphoto_t* p : photos) ob::gpuphoto_texture_level0(tracker(), *p);
  });
  ASSERT_EQ(fake->waiting(), 3u);
  {
    ob_test::LogCapture log;
    ob::gpu_release(gpu);
    attached = false;
    EXPECT_EQ(log.count("discarding 3 GPU photo requests"), 1u);
  }
  EXPECT_TRUE(tracker().photos.empty());
  EXPECT_FALSE(fake->deliver(0, {{0, 800, 600}}, false)) << "nobody left to answer";
  pump();
  EXPECT_TRUE(loaded.empty());

  ob::gpu_attach(gpu, rc.ctx);
  attached = true;
  std::vector<ob::gpuphoto_t*> again;
  for (int64_t id = 80; id < 83; id++) again.push_back(photo(id));
  frame([&] {
    for (ob::gpuphoto_t* p : again) ob::gpuphoto_texture_level0(tracker(), *p);
  });
  EXPECT_EQ(fake->waiting(), 5u) << "two old ones unanswered, three new";
  fake->deliver(4, {{0, 800, 600}}, false);
  fake->deliver(3, {{0, 800, 600}}, false);
  fake->deliver(2, {{0, 800, 600}}, false);
  pump();
  EXPECT_EQ(loaded.size(), 3u);
  while (fake->waiting() != 0) fake->deliver(0, {{0, 800, 600}}, false);
  pump();
}

}  // namespace
