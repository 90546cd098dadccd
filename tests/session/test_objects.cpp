// Camera objects and downloads against the PTP responder, with real files in
// the test's temporary folders and a temporary database: the storage policy,
// the memory / file boundary, reads bounded by the declared size, duplicates,
// capture groups, hostile camera file names, the scratch buffer during a
// release, card enumeration, import, relink and reshoot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "ob/core/core_log.h"
#include "ob/core/core_msg.h"
#include "ob/core/core_msgbuilder.h"
#include "ob/core/core_vocab.h"
#include "ob/db/schema_context.h"
#include "ob/mtp/mtp_context.h"
#include "ob/mtp/mtp_object.h"
#include "ob/mtp/mtp_ptpcodes.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"
#include "session_fixture.h"
#include "../image/exif_builder.h"
#include "ob/core/core_pixels.h"
#include "ob/image/image_context.h"

using namespace session_test;
using ob_test::PtpFault;
namespace fs = std::filesystem;

namespace {


std::vector<uint8_t> bytes(size_t n, uint8_t seed) {
  std::vector<uint8_t> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = uint8_t(i * 13 + seed);
  return v;
}

std::vector<uint8_t> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class ObjectTest : public SessionFixture {
 protected:
  mtpobject_t* object(uint64_t i) { return *array_at(dev.objects_list, i); }
  uint64_t num_objects() { return array_size(dev.objects_list); }
  uint32_t add(const std::string& name, size_t n, uint16_t format = MTPFORMAT_ExifJpeg, uint8_t seed = 1) {
    return cam->add_object(name, bytes(n, seed), format);
  }
  // Runs every queued download.
  void drain() {
    for (int i = 0; i < 64 && !array_is_empty(dev.pending_downloads); ++i) mtpdevice_download_step(dev);
  }
  std::vector<std::string> downloads() {
    std::vector<std::string> names;
    if (!fs::exists(TestFolders::download())) return names;
    for (const auto& e : fs::directory_iterator(TestFolders::download()))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

// --- storage policy -----------------------------------------------------------

TEST_F(ObjectTest, StoragePolicyDecidesDownloadAndDelete) {
  struct Case {
    uint8_t storage;
    uint16_t format;
    const char* name;
    bool downloaded;
    bool deleted;  // gone from the card afterwards
  } cases[] = {
      {CAMERASTORAGE_Card, MTPFORMAT_ExifJpeg, "A.JPG", false, false},
      {CAMERASTORAGE_Disk, MTPFORMAT_ExifJpeg, "B.JPG", true, true},
      {CAMERASTORAGE_Both, MTPFORMAT_ExifJpeg, "C.JPG", true, false},
      {CAMERASTORAGE_JPEG, MTPFORMAT_ExifJpeg, "D.JPG", true, false},
      {CAMERASTORAGE_JPEG, MTPFORMAT_Undefined, "E.CR2", false, false},
      {4, MTPFORMAT_Undefined, "F.CR2", true, false},
  };
  connect();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dev.storage = c.storage;
    const uint32_t h = add(c.name, 3000, c.format);
    ASSERT_TRUE(mtpdevice_add_object(dev, h, false));
    mtpobject_t* o = object(num_objects() - 1);
    // Every new card file is reported, downloaded or not.
    EXPECT_EQ(array_size(dev.changed_objects), 1u);
    EXPECT_EQ(array_size(dev.pending_downloads), c.downloaded ? 1u : 0u);
    drain();
    EXPECT_EQ(o->is_saved, c.downloaded);
    // Saved is not enough: the photo stays on the card until its row is kept.
    EXPECT_EQ(cam->objects.count(h), 1u);
    EXPECT_TRUE(o->exists);
    mtpdevice_photo_kept(dev, o->photo.uuid);
    EXPECT_EQ(cam->objects.count(h), c.deleted ? 0u : 1u);
    EXPECT_EQ(o->exists, !c.deleted);
    EXPECT_EQ(o->photo.location, c.downloaded ? PHOTOLOCATION_LocalDisk : PHOTOLOCATION_Camera);
    if (c.downloaded) {
      EXPECT_EQ(read_file(str(o->photo.filename)), cam->objects.count(h) ? cam->objects[h].data : bytes(3000, 1));
      EXPECT_EQ(str(o->photo.hash).size(), 8u);
    }
    EXPECT_EQ(dev.camera.status, CAMERASTATUS_Ready);
    mtpdevice_clear_changes(dev);
  }
  EXPECT_EQ(dev.camera.num_downloads_complete, 4);
}

// The word that a photo's row is kept comes from another thread at any time:
// before the photo is saved it is no word for the saved photo; while the
// camera works on a task it waits for the first update that finds it idle.
TEST_F(ObjectTest, AKeptPhotoLeavesTheCardOnlyOnceSavedAndTheCameraIdle) {
  connect();
  dev.storage = CAMERASTORAGE_Disk;
  const uint32_t h = add("K.JPG", 2000);
  ASSERT_TRUE(mtpdevice_add_object(dev, h, false));
  mtpobject_t* o = object(num_objects() - 1);
  mtpdevice_photo_kept(dev, o->photo.uuid);  // the row of the photo on the card
  drain();
  ASSERT_TRUE(o->is_saved);
  EXPECT_EQ(cam->objects.count(h), 1u);
  ASSERT_TRUE(mtpdevice_start_task(dev, 7, "api"_str));
  mtpdevice_photo_kept(dev, "11111111-0000-1000-8000-00000000000f"_str);  // no such photo
  mtpdevice_photo_kept(dev, o->photo.uuid);
  mtpdevice_update(dev);
  EXPECT_EQ(cam->objects.count(h), 1u);
  mtpdevice_task_completed(dev, true);
  mtpdevice_update(dev);
  EXPECT_EQ(cam->objects.count(h), 0u);
  EXPECT_FALSE(o->exists);
  EXPECT_EQ(o->photo.location, PHOTOLOCATION_LocalDisk);
  EXPECT_TRUE(dev.deletions_due.empty());
}

// A download does not wait for the disk: the photo leaves its card only once
// its file is there. The device's flusher flushes the file on its own thread
// and the card copy goes when it reports the file on the disk; without a
// flusher the file is flushed at once. A file that cannot be flushed (gone
// here) keeps its photo on the card, with or without a flusher.
TEST_F(ObjectTest, AKeptPhotoLeavesTheCardOnlyOnceItsFileIsOnTheDisk) {
  connect();
  dev.storage = CAMERASTORAGE_Disk;
  std::vector<uint32_t> handles;
  for (uint8_t i = 0; i < 4; ++i) {
    handles.push_back(add("F" + std::to_string(i) + ".JPG", 2000, MTPFORMAT_ExifJpeg, i));
    ASSERT_TRUE(mtpdevice_add_object(dev, handles.back(), false));
  }
  drain();
  std::vector<mtpobject_t*> o;
  for (uint64_t i = 0; i < 4; ++i) o.push_back(object(num_objects() - 4 + i));
  for (mtpobject_t* p : o) ASSERT_TRUE(p->is_saved);
  fs::remove(str(o[1]->photo.filename));
  fs::remove(str(o[3]->photo.filename));

  ob_test::LogCapture log;
  fileflusher_t flusher;
  fileflusher_init(flusher);
  dev.flusher = &flusher;
  mtpdevice_photo_kept(dev, o[0]->photo.uuid);
  mtpdevice_photo_kept(dev, o[1]->photo.uuid);
  EXPECT_EQ(cam->objects.count(handles[0]), 1u) << "removed before its file was flushed";
  fileflusher_wait(flusher);
  std::vector<fileflushed_t> done;
  fileflusher_take(flusher, done);
  ASSERT_EQ(done.size(), 2u);
  EXPECT_TRUE(done[0].ok);
  EXPECT_FALSE(done[1].ok);
  for (const fileflushed_t& d : done) mtpdevice_photo_flushed(dev, String(d.tag.c_str()), d.ok);
  dev.flusher = nullptr;
  fileflusher_free(flusher);
  EXPECT_EQ(cam->objects.count(handles[0]), 0u);
  EXPECT_EQ(cam->objects.count(handles[1]), 1u);

  mtpdevice_photo_kept(dev, o[2]->photo.uuid);
  mtpdevice_photo_kept(dev, o[3]->photo.uuid);
  EXPECT_EQ(cam->objects.count(handles[2]), 0u);
  EXPECT_EQ(cam->objects.count(handles[3]), 1u);
  EXPECT_TRUE(o[1]->exists && o[3]->exists);
  EXPECT_EQ(log.count_containing("photo kept on the camera, its file could not be flushed to the disk"), 2u);
}

TEST_F(ObjectTest, InMemoryObjectsAreAlwaysDownloadedFirstAndReleased) {
  connect();
  std::vector<std::pair<uint32_t, bool>> released;
  static std::vector<std::pair<uint32_t, bool>>* log_of = nullptr;
  log_of = &released;
  dev.hooks.release_object = [](mtpdevice_t&, uint32_t handle, bool, bool ok) {
    log_of->push_back({handle, ok});
    return true;
  };
  dev.storage = CAMERASTORAGE_Both;
  const uint32_t card = add("CARD.JPG", 100);
  const uint32_t mem = add("MEM.JPG", 200);
  ASSERT_TRUE(mtpdevice_add_object(dev, card, false));
  ASSERT_TRUE(mtpdevice_add_object(dev, mem, true));
  ASSERT_EQ(array_size(dev.pending_downloads), 2u);
  EXPECT_EQ(mtpobject_handle(*array_at(dev.pending_downloads, 0)->object), mem);
  EXPECT_EQ(array_at(dev.pending_downloads, 0)->object->photo.storage_id, 0u);
  drain();
  ASSERT_EQ(released.size(), 1u);
  EXPECT_EQ(released[0], std::make_pair(mem, true));
  EXPECT_TRUE(object(1)->is_acknowledged);
  EXPECT_FALSE(object(1)->exists);
}

TEST_F(ObjectTest, UnreadableOrUnwantedMemoryObjectsAreReleasedSoTheCameraCanFreeThem) {
  connect();
  static std::vector<uint32_t>* released = nullptr;
  std::vector<uint32_t> log_of;
  released = &log_of;
  dev.hooks.release_object = [](mtpdevice_t&, uint32_t handle, bool in_memory, bool ok) {
    EXPECT_TRUE(in_memory);
    EXPECT_FALSE(ok);
    released->push_back(handle);
    return true;
  };
  // ObjectInfo cannot be read: released, no object.
  const uint32_t bad = add("BAD.JPG", 10);
  cam->fail(MTPOP_GetObjectInfo, PtpFault{PtpFault::Response, 0x2009, 0, 0, 1});
  EXPECT_FALSE(mtpdevice_add_object(dev, bad, true));
  // Identify capture: released, no object; a card file of it is deleted.
  const uint32_t ident = add("ID.JPG", 10);
  dev.identify_pending = true;
  EXPECT_TRUE(mtpdevice_add_object(dev, ident, true));
  dev.identify_pending = false;
  EXPECT_EQ(log_of, (std::vector<uint32_t>{bad, ident}));
  EXPECT_EQ(num_objects(), 0u);
  // Not connected: the download cannot be queued, the object is released.
  dev.connected = false;
  const uint32_t late = add("LATE.JPG", 10);
  EXPECT_TRUE(mtpdevice_add_object(dev, late, true));
  dev.connected = true;
  ASSERT_EQ(num_objects(), 1u);
  EXPECT_TRUE(object(0)->is_acknowledged);
  EXPECT_FALSE(object(0)->exists);
  EXPECT_EQ(log_of.back(), late);
}

TEST_F(ObjectTest, DownloadsWaitForConnectWorkAndForeignTasks) {
  connect();
  dev.storage = CAMERASTORAGE_Card;
  ASSERT_TRUE(mtpdevice_add_object(dev, add("A.JPG", 10), false));
  EXPECT_FALSE(mtpdevice_can_download(dev));  // nothing queued
  ASSERT_TRUE(mtpdevice_request_download(dev, object(0), 0));
  struct Case {
    bool mtpdevice_t::*flag;
    bool task;
    uint32_t entry_task;
    bool can;
  } cases[] = {
      {nullptr, false, 0, true},
      {&mtpdevice_t::post_connect, false, 0, false},
      {&mtpdevice_t::import_wanted, false, 0, false},
      {&mtpdevice_t::relink_pending, false, 0, false},
      {&mtpdevice_t::import_pending, false, 0, false},
      {nullptr, true, 0, true},   // a capture runs: plain downloads may go on
      {nullptr, true, 7, false},  // but not one that must start a task of its own
  };
  for (const Case& c : cases) {
    if (c.flag != nullptr) dev.*c.flag = true;
    dev.task_pending = c.task;
    array_at(dev.pending_downloads, 0)->task_id = c.entry_task;
    EXPECT_EQ(mtpdevice_can_download(dev), c.can) << (&c - cases);
    if (c.flag != nullptr) dev.*c.flag = false;
    dev.task_pending = false;
  }
  array_at(dev.pending_downloads, 0)->task_id = 0;
  drain();
}

// --- the 200 MiB boundary, sizes declared but never materialised ------------------

TEST_F(ObjectTest, ImagesUpTo200MiBGoToMemoryLargerOnesAndVideosToFile) {
  struct Case {
    const char* name;
    uint16_t format;
    int64_t size;
    bool in_memory;
    uint16_t op;
  } cases[] = {
      {"EXACT.JPG", MTPFORMAT_ExifJpeg, 209715200, false, MTPOP_GetObject},
      {"ONEMORE.JPG", MTPFORMAT_ExifJpeg, 209715201, false, MTPOP_GetPartialObject},
      {"CLIP.MOV", MTPFORMAT_Mov, 1000, false, MTPOP_GetPartialObject},
      {"BIGMEM.JPG", MTPFORMAT_ExifJpeg, 209715201, true, MTPOP_GetObject},
  };
  connect();
  dev.hooks.release_object = [](mtpdevice_t&, uint32_t, bool, bool) { return true; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const uint32_t h = add(c.name, 16, c.format);
    cam->objects[h].reported_size = c.size;
    // The camera refuses the data: only the choice of path is looked at.
    cam->fail(MTPOP_GetObject, PtpFault{PtpFault::Response, 0x2002, 0, 0, -1});
    cam->fail(MTPOP_GetPartialObject, PtpFault{PtpFault::Response, 0x2002, 0, 0, -1});
    ASSERT_TRUE(mtpdevice_add_object(dev, h, c.in_memory));
    cam->clear_trace();
    ob_test::LogCapture log;
    drain();
    ASSERT_FALSE(cam->trace.empty());
    EXPECT_EQ(cam->trace.front().op, c.op);
    EXPECT_EQ(cam->trace.front().params.front(), h);
    EXPECT_EQ(log.count_containing("failed to download: "), 1u);
  }
  EXPECT_EQ(dev.camera.num_downloads_failed, 4);
  EXPECT_TRUE(downloads().empty());  // a failed download to file leaves nothing
}

TEST_F(ObjectTest, ObjectDataBeyondTheDeclaredSizeIsRefusedNotReserved) {
  connect();
  const uint32_t h = add("LIAR.JPG", 200000);
  cam->objects[h].reported_size = 1000;
  ASSERT_TRUE(mtpdevice_add_object(dev, h, false));
  ob_test::LogCapture log;
  drain();
  EXPECT_EQ(log.count_containing("PTP data of 200000 bytes refused: more than the 1000 bytes expected"), 1u);
  EXPECT_EQ(dev.camera.num_downloads_failed, 1);
  EXPECT_LT(mtpbuffer_capacity(ob::MtpContext(true).buffer()), 200000u);
  EXPECT_FALSE(object(0)->is_saved);
  // A camera that declares no size is read within the in-memory limit; the
  // size is taken from the data.
  const uint32_t unsized = add("UNSIZED.JPG", 5000);
  cam->objects[unsized].reported_size = 0;
  ASSERT_TRUE(mtpdevice_add_object(dev, unsized, false));
  drain();
  ASSERT_TRUE(object(1)->is_saved);
  EXPECT_EQ(object(1)->photo.num_bytes, 5000u);
  EXPECT_EQ(log.count_containing("PTP download size mismatch: 5000 (expected 0)"), 1u);
}

// An object of 4 GiB or more reads 0xFFFFFFFF as its size. Whatever path would
// read it (GetObject for an object held in camera memory, and for every object
// of a camera without GetPartialObject), it is refused before any data is
// asked for: saving the bytes that arrive would count a truncated photo.
TEST_F(ObjectTest, ObjectsOf4GiBOrMoreAreRefusedOnEveryReadPath) {
  connect();
  dev.hooks.release_object = [](mtpdevice_t&, uint32_t, bool, bool) { return true; };
  struct Case {
    const char* name;
    bool in_memory;
    bool partial_offered;
  } cases[] = {
      {"MEMORY.JPG", true, true},
      {"NOPARTIAL.JPG", false, false},
      {"NOPARTIAL.MOV", false, false},
  };
  bool (*const partial)(mtpdevice_t&, mtpobject_t&) = dev.hooks.download_object;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dev.hooks.download_object = c.partial_offered ? partial : nullptr;
    const uint32_t h = add(c.name, 112);
    cam->objects[h].reported_size = 0xFFFFFFFFll;
    ASSERT_TRUE(mtpdevice_add_object(dev, h, c.in_memory));
    const int failed = dev.camera.num_downloads_failed;
    cam->clear_trace();
    ob_test::LogCapture log;
    drain();
    for (const ob_test::PtpTransaction& t : cam->trace) {
      EXPECT_NE(t.op, MTPOP_GetObject);
      EXPECT_NE(t.op, MTPOP_GetPartialObject);
    }
    EXPECT_EQ(log.count_containing(std::string("] object too large to download (4 GiB or more): ") + c.name), 1u);
    EXPECT_EQ(dev.camera.num_downloads_failed, failed + 1);
  }
  EXPECT_EQ(dev.camera.num_downloads_complete, 0);
  EXPECT_TRUE(downloads().empty());
}

TEST_F(ObjectTest, DatasetsAreCappedAt16MiB) {
  connect();
  cam->personality.operation = [](ob_test::PtpResponder&, const ob_test::PtpRequest& r, uint16_t& rc) {
    if (r.op != MTPOP_GetObjectInfo || r.data == nullptr) return false;
    uint8_t* out = nullptr;
    const uint64_t n = MTPBUFFER_DATASET_LIMIT + 1;
    if (!mtpbuffer_reserve(*r.data, n, &out)) return false;
    memset(out, 0, n);
    mtpbuffer_commit(*r.data, n);
    rc = 0x2001;
    return true;
  };
  const uint32_t h = add("HUGE.JPG", 10);
  ob_test::LogCapture log;
  EXPECT_FALSE(mtpdevice_add_object(dev, h, false));
  EXPECT_EQ(num_objects(), 0u);
  EXPECT_EQ(log.count_containing("refused: more than the 16777216 bytes expected"), 1u);
}

// --- duplicates and capture groups ---------------------------------------------------

TEST_F(ObjectTest, RepeatedAnnouncementsWithinTheWindowMakeOneObject) {
  connect();
  dev.storage = CAMERASTORAGE_Card;
  mtpdevice_set_objects_per_capture(dev, 2);  // window: the last 3 objects
  const uint32_t a = add("A.JPG", 100);
  ASSERT_TRUE(mtpdevice_add_object(dev, a, false));
  ASSERT_TRUE(mtpdevice_add_object(dev, a, false));
  EXPECT_EQ(num_objects(), 1u);
  // Same name, other size: a new file.
  ASSERT_TRUE(mtpdevice_add_object(dev, add("A.JPG", 101), false));
  EXPECT_EQ(num_objects(), 2u);
  ASSERT_TRUE(mtpdevice_add_object(dev, a, false));
  EXPECT_EQ(num_objects(), 2u);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(mtpdevice_add_object(dev, add("N" + std::to_string(i) + ".JPG", 50), false));
  EXPECT_EQ(num_objects(), 5u);
  // Now outside the window: announced again, it counts as new.
  ASSERT_TRUE(mtpdevice_add_object(dev, a, false));
  EXPECT_EQ(num_objects(), 6u);
}

TEST_F(ObjectTest, RawAndJpegShareTheNumbersOfOneCaptureGroup) {
  connect();
  dev.storage = CAMERASTORAGE_JPEG;
  mtpdevice_set_objects_per_capture(dev, 2);
  const uint32_t batch = dev.camera.batch_num;
  const uint32_t raw1 = add("IMG_1.CR2", 300, MTPFORMAT_Undefined);
  const uint32_t jpg1 = add("IMG_1.JPG", 200);
  const uint32_t raw2 = add("IMG_2.CR2", 300, MTPFORMAT_Undefined);
  for (uint32_t h : {raw1, jpg1, raw2}) ASSERT_TRUE(mtpdevice_add_object(dev, h, false));
  ASSERT_EQ(num_objects(), 3u);
  EXPECT_EQ(object(0)->capture_index, 0u);
  EXPECT_EQ(object(1)->capture_index, 1u);
  EXPECT_EQ(object(2)->capture_index, 0u);
  EXPECT_EQ(object(0)->photo.format, IMAGEFORMAT_Raw);
  EXPECT_EQ(object(1)->photo.sequence_num, object(0)->photo.sequence_num);
  EXPECT_EQ(object(1)->photo.batch_num, batch);
  EXPECT_NE(object(2)->photo.sequence_num, object(0)->photo.sequence_num);
  EXPECT_EQ(object(2)->photo.batch_num, batch + 1);
  EXPECT_EQ(dev.camera.batch_num, batch + 1);
  // Storage JPEG: only the JPEG is downloaded; the RAW files stay on the card.
  ASSERT_EQ(array_size(dev.pending_downloads), 1u);
  EXPECT_EQ(array_at(dev.pending_downloads, 0)->object, object(1));
  drain();
  EXPECT_EQ(downloads(), std::vector<std::string>{"IMG_1.JPG"});
}

// A camera may put a video between the files of one capture: the group's
// second photo still takes the numbers of its first, not of the video.
TEST_F(ObjectTest, AVideoBetweenTheFilesOfACaptureGroupIsNotItsFirstPhoto) {
  connect();
  dev.storage = CAMERASTORAGE_Card;
  mtpdevice_set_objects_per_capture(dev, 2);
  const uint32_t jpg = add("IMG_1.JPG", 200);
  const uint32_t mov = add("MVI_2.MOV", 400, MTPFORMAT_Mov);
  const uint32_t raw = add("IMG_1.CR2", 300, MTPFORMAT_Undefined);
  for (uint32_t h : {jpg, mov, raw}) ASSERT_TRUE(mtpdevice_add_object(dev, h, false));
  ASSERT_EQ(num_objects(), 3u);
  EXPECT_FALSE(object(1)->photo.is_image);
  EXPECT_EQ(object(2)->capture_index, 1u);
  EXPECT_EQ(mtpdevice_capture_group_first(dev, *object(2)), object(0));
  EXPECT_EQ(object(2)->photo.sequence_num, object(0)->photo.sequence_num);
  EXPECT_EQ(object(2)->photo.batch_num, object(0)->photo.batch_num);

  // A reshoot asked on the second photo re-shoots the group from its first.
  drain();
  ASSERT_TRUE(mtpdevice_reshoot(dev, object(2), 2));
  EXPECT_EQ(dev.reshoot_object, object(0));
}

TEST_F(ObjectTest, FoldersAndIdentifyCapturesMakeNoObjects) {
  connect();
  ASSERT_TRUE(mtpdevice_add_object(dev, add("DCIM", 0, MTPFORMAT_Association), false));
  EXPECT_EQ(num_objects(), 0u);
  ASSERT_TRUE(mtpdevice_capture_discard(dev, 5));
  mtpdevice_update(dev);
  EXPECT_EQ(num_objects(), 0u);
  EXPECT_EQ(cam->count(MTPOP_DeleteObject), 1u);
  EXPECT_EQ(cam->objects.size(), 1u);  // only the folder is left
}

// --- camera file names --------------------------------------------------------------

// A JPEG of 64 x 48 pixels with a full EXIF block right after its start marker.
std::vector<uint8_t> jpeg_with_capture_data() {
  pixels_t px;
  pixels_init(px);
  uint32_t stride = 0;
  uint8_t* p = nullptr;
  std::vector<uint8_t> jpeg;
  if (pixels_alloc(px, 64, 48, PIXELFORMAT_RGBA, ORIENTATION_None) && pixels_lock(px, nullptr, &stride, &p)) {
    for (uint32_t i = 0; i < stride * 48; ++i) p[i] = uint8_t(i * 7);
    pixels_unlock(px);
    buffer_t out;
    buffer_init(out);
    if (ImageContext(true).encode(IMAGEFORMAT_JPEG, px, out)) jpeg.assign(out.data, out.data + out.num_bytes);
    buffer_free(out);
  }
  pixels_free(px);
  if (jpeg.size() < 2) return jpeg;
  const std::vector<uint8_t> exif = exif_test::jpeg_with_exif(exif_test::full_block(false));
  // Its APP1 segment lies between the start and end markers.
  jpeg.insert(jpeg.begin() + 2, exif.begin() + 2, exif.end() - 2);
  return jpeg;
}

TEST_F(ObjectTest, DownloadedPhotoIsProbedForWhatTheCameraLeftOut) {
  connect();
  const std::vector<uint8_t> jpeg = jpeg_with_capture_data();
  ASSERT_GT(jpeg.size(), 100u);
  const uint32_t handle = cam->add_object("IMG_0001.JPG", jpeg);
  ASSERT_TRUE(mtpdevice_add_object(dev, handle, false));
  ASSERT_EQ(num_objects(), 1u);
  const ob::PhotoRecord& photo = object(0)->photo;
  object(0)->photo.width = object(0)->photo.height = 0;  // as a camera that leaves them out
  drain();
  // The size the file's own EXIF block gives (the block claims 6000 x 4000).
  EXPECT_EQ(photo.width, 6000u);
  EXPECT_EQ(photo.height, 4000u);
  EXPECT_EQ(photo.format, IMAGEFORMAT_JPEG);
  EXPECT_EQ(str(photo.aperture), "2.8");
  EXPECT_EQ(str(photo.iso), "400");
  EXPECT_FALSE(string_is_empty(photo.shutter_speed));
  EXPECT_FALSE(string_is_empty(photo.focal_length));
  EXPECT_FALSE(string_is_empty(photo.date_captured));
  EXPECT_EQ(photo.rating, 5u);
}

TEST_F(ObjectTest, HostileCameraFileNamesStayInsideTheDownloadFolder) {
  struct Case {
    const char* camera_name;
    uint16_t format;  // a video goes through the driver's download to file
    const char* saved_as;
  } cases[] = {
      {"../../x.JPG", MTPFORMAT_ExifJpeg, "x.JPG"},
      {"a/b.JPG", MTPFORMAT_ExifJpeg, "a/b.JPG"},  // a computed name may make a sub-folder
      {"..\\..\\evil.JPG", MTPFORMAT_ExifJpeg, "evil.JPG"},
      {"..", MTPFORMAT_ExifJpeg, "QNP_4"},
      {"", MTPFORMAT_ExifJpeg, "QNP_5"},
      {"../../../v.MOV", MTPFORMAT_Mov, "v.MOV"},
  };
  connect();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.camera_name);
    const uint32_t h = add(c.camera_name, 64, c.format);
    ASSERT_TRUE(mtpdevice_add_object(dev, h, false));
    mtpobject_t* o = object(num_objects() - 1);
    drain();
    ASSERT_TRUE(o->is_saved);
    EXPECT_EQ(str(o->photo.original_path), c.camera_name);  // as reported, for import and relink
    EXPECT_EQ(str(o->photo.name), c.saved_as);
    EXPECT_EQ(fs::path(str(o->photo.filename)), fs::path(TestFolders::download()) / c.saved_as);
  }
  EXPECT_EQ(downloads().size(), 6u);  // five files and the folder a
  const fs::path root = fs::path(TestFolders::download()).parent_path();
  EXPECT_FALSE(fs::exists(root / "x.JPG"));
  EXPECT_FALSE(fs::exists(root.parent_path() / "x.JPG"));
  EXPECT_FALSE(fs::exists(root.parent_path() / "v.MOV"));
}

TEST_F(ObjectTest, SaveFallsBackWhenTheDownloadFolderCannotBeUsed) {
  connect();
  std::ofstream(TestFolders::download()) << "a file where the folder should be";
  ob_test::LogCapture log;
  ASSERT_TRUE(mtpdevice_add_object(dev, add("F.JPG", 64), false));
  drain();
  EXPECT_TRUE(object(0)->is_saved);
  EXPECT_EQ(fs::path(str(object(0)->photo.filename)).parent_path(), fs::path(TestFolders::fallback()));
  EXPECT_EQ(log.count_containing("saving photo to fallback location"), 1u);
}

// A name that fails in both folders (a file where its sub-folder should be)
// is saved under the safe name instead of being lost, read into memory or
// streamed to its file.
TEST_F(ObjectTest, NameThatFailsInBothFoldersIsSavedUnderTheSafeName) {
  connect();
  fs::create_directories(TestFolders::download());
  fs::create_directories(TestFolders::fallback());
  std::ofstream(fs::path(TestFolders::download()) / "x") << "a file";
  std::ofstream(fs::path(TestFolders::fallback()) / "x") << "a file";
  struct Case {
    const char* camera_name;
    uint16_t format;
    const char* saved_as;
    const char* warning;
  } cases[] = {
      {"x/p.JPG", MTPFORMAT_ExifJpeg, "QNP_unnamed.JPG", "saving photo under the safe name"},
      {"x/v.MOV", MTPFORMAT_Mov, "QNP_unnamed.MOV", "saving file under the safe name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.camera_name);
    ob_test::LogCapture log;
    ASSERT_TRUE(mtpdevice_add_object(dev, add(c.camera_name, 64, c.format), false));
    mtpobject_t* o = object(num_objects() - 1);
    drain();
    ASSERT_TRUE(o->is_saved);
    EXPECT_EQ(str(o->photo.name), c.saved_as);
    EXPECT_EQ(fs::path(str(o->photo.filename)), fs::path(TestFolders::download()) / c.saved_as);
    EXPECT_EQ(fs::file_size(str(o->photo.filename)), 64u);
    EXPECT_EQ(log.count_containing(c.warning), 1u);
  }
}

// Every finished transfer reports its rate at Info, read into memory or
// streamed to its file.
TEST_F(ObjectTest, DownloadRateIsLoggedAtInfo) {
  connect();
  const std::regex line(".*\\] USB download rate: 1\\.50 mbytes in [0-9]+\\.[0-9]{2} ms \\([0-9]+\\.[0-9]{2} mbytes/sec\\)\n$");
  for (uint16_t format : {MTPFORMAT_ExifJpeg, MTPFORMAT_Mov}) {
    SCOPED_TRACE(format);
    ob_test::LogCapture log;
    ASSERT_TRUE(mtpdevice_add_object(dev, add(format == MTPFORMAT_Mov ? "R.MOV" : "R.JPG", 3 << 19, format), false));
    drain();
    ASSERT_TRUE(object(num_objects() - 1)->is_saved);
    size_t found = 0;
    for (const std::string& l : log.lines()) {
      if (l.find("download rate") == std::string::npos) continue;
      EXPECT_NE(l.find(" Info:"), std::string::npos) << l;
      EXPECT_TRUE(std::regex_match(l, line)) << l;
      ++found;
    }
    EXPECT_EQ(found, 1u);
  }
}

// --- the scratch buffer while an in-memory object is released ------------------------

TEST_F(ObjectTest, ReleaseHookReadsDoNotOverwriteTheBytesStillToBeSaved) {
  connect();
  // A vendor release that talks to the camera: its read goes into the thread's
  // scratch buffer, where the downloaded photo was read.
  dev.hooks.release_object = [](mtpdevice_t& d, uint32_t, bool, bool) {
    return mtpdevice_read(d, ob::MtpContext(true).buffer(), 0x1001, mtpparams_t());
  };
  const uint32_t h = add("MEM.JPG", 5000, MTPFORMAT_ExifJpeg, 77);
  ASSERT_TRUE(mtpdevice_add_object(dev, h, true));
  drain();
  ASSERT_TRUE(object(0)->is_saved);
  EXPECT_EQ(read_file(str(object(0)->photo.filename)), bytes(5000, 77));
  EXPECT_EQ(object(0)->photo.num_bytes, 5000u);
}

// --- card enumeration, import, relink ------------------------------------------------

TEST_F(ObjectTest, CardRecordsAreSortedByDateThenHandle) {
  connect();
  const uint32_t late = add("LATE.JPG", 10);
  const uint32_t b = add("B.JPG", 10);
  const uint32_t a = add("A.JPG", 10);
  cam->objects[late].date = "20260302T080000";
  cam->objects[b].date = "20260301T090000";
  cam->objects[a].date = "20260301T090000";
  const uint32_t undated = add("NODATE.JPG", 10);
  cam->objects[undated].date = "garbage";
  mtpdevice_enumerate_card(dev);
  ASSERT_EQ(array_size(dev.card_objects), 4u);
  std::vector<uint32_t> order;
  for (uint64_t i = 0; i < 4; ++i) order.push_back((*array_at(dev.card_objects, i))->handle);
  EXPECT_EQ(order, (std::vector<uint32_t>{undated, b, a, late}));
  // Built once: a second call asks the camera nothing.
  cam->clear_trace();
  mtpdevice_enumerate_card(dev);
  EXPECT_TRUE(cam->trace.empty());
}

TEST_F(ObjectTest, EnumerationFallsBackToOneRequestPerStorage) {
  cam->storages = {0x00010001, 0x00020001};
  connect();
  add("ONE.JPG", 10);
  cam->objects[add("TWO.JPG", 10)].storage = 0x00020001;
  cam->fail(MTPOP_GetObjectHandles, PtpFault{PtpFault::Response, 0x2005, 0, 0, 1});
  cam->clear_trace();
  mtpdevice_enumerate_card(dev);
  EXPECT_EQ(array_size(dev.card_objects), 2u);
  std::vector<uint32_t> storages;
  for (const auto& t : cam->trace)
    if (t.op == MTPOP_GetObjectHandles) storages.push_back(t.params[0]);
  EXPECT_EQ(storages, (std::vector<uint32_t>{0xFFFFFFFFu, 0x00010001, 0x00020001}));
}

class CardTest : public ObjectTest {
 protected:
  ob::CameraId camera_id() { return ob::SchemaContext(true).findCameraIdByUuid(dev.camera.key); }
  ob::PhotoId insert(const char* uuid, const char* path, const char* pid, PhotoLocation location,
                     uint32_t storage = 0x00010001) {
    ob::SchemaContext schema(true);
    ob::PhotoRecord r;
    string_set_cstr(r.uuid, uuid);
    string_assign(r.owner, dev.camera.key);
    r.camera_id = camera_id();
    r.location = location;
    string_set_cstr(r.original_path, path);
    string_set_cstr(r.persistent_id, pid);
    string_set_cstr(r.computed_name, "db_name.JPG");
    string_set_cstr(r.session_name, "session");
    string_set_cstr(r.origin, "PHOTO");
    r.storage_id = storage;
    r.sequence_num = 41;
    r.batch_num = 7;
    r.session_num = 3;
    ob::DbTransaction tr = schema.beginTransaction();
    const ob::PhotoId id = schema.insertPhoto(tr, r);
    EXPECT_TRUE(tr.commit());
    return id;
  }
  // A camera that reports persistent ids: GetObjectPropsSupported lists 0xDC41
  // and GetObjectPropValue answers the handle in the low bytes.
  ob_test::PtpPersonality personality() override {
    ob_test::PtpPersonality p;
    p.extra_operations = {0x9801, 0x9803};
    p.operation = [](ob_test::PtpResponder&, const ob_test::PtpRequest& r, uint16_t& rc) {
      if (r.op == 0x9801 && r.data != nullptr) {
        mtpbuffer_write_uint32(*r.data, 1);
        mtpbuffer_write_uint16(*r.data, 0xDC41);
      } else if (r.op == 0x9803 && r.data != nullptr) {
        const uint32_t h = r.params->values[0];
        // Little-endian on the wire: the handle in the least significant bytes.
        for (int i = 0; i < 16; ++i) mtpbuffer_write_uint8(*r.data, i < 4 ? uint8_t(h >> (8 * i)) : 0);
      } else {
        return false;
      }
      rc = 0x2001;
      return true;
    };
    return p;
  }
};

TEST_F(CardTest, ImportSkipsKnownHandlesAndPhotosAlreadyInTheDatabase) {
  connect();
  dev.storage = CAMERASTORAGE_Card;
  const uint32_t known = add("KNOWN.JPG", 10);
  ASSERT_TRUE(mtpdevice_add_object(dev, known, false));
  const uint32_t by_pid = add("BYPID.JPG", 10);
  add("DCIM", 0, MTPFORMAT_Association);
  const uint32_t fresh = add("FRESH.JPG", 10);
  add("BYPATH.JPG", 10);
  char pid[33];
  snprintf(pid, sizeof(pid), "%024x%08x", 0, by_pid);
  insert("11111111-0000-1000-8000-000000000001", "OTHER.JPG", pid, PHOTOLOCATION_LocalDisk);
  insert("11111111-0000-1000-8000-000000000002", "BYPATH.JPG", "", PHOTOLOCATION_LocalDisk);
  mtpdevice_clear_changes(dev);

  ob_test::LogCapture log;
  ASSERT_TRUE(mtpdevice_begin_import(dev));
  EXPECT_FALSE(mtpdevice_can_download(dev));
  mtpdevice_update(dev);
  EXPECT_EQ(log.count_containing("import card: 1 imported, 3 skipped"), 1u);
  ASSERT_EQ(num_objects(), 2u);
  EXPECT_EQ(mtpobject_handle(*object(1)), fresh);
  EXPECT_EQ(str(object(1)->photo.origin), "import");
  EXPECT_EQ(array_size(dev.changed_objects), 1u);
  EXPECT_TRUE(array_is_empty(dev.pending_downloads));  // downloads follow a request
  EXPECT_FALSE(dev.task_pending);
  EXPECT_TRUE(mtpdevice_request_download(dev, object(1), 9));
  EXPECT_TRUE(mtpdevice_can_download(dev));
  drain();
  EXPECT_TRUE(object(1)->is_saved);
  ASSERT_EQ(array_size(dev.completed_tasks), 1u);
  EXPECT_EQ(array_at(dev.completed_tasks, 0)->result, 1);
}

// A photo the camera announced during a Shoot whose information could be
// read only after the Shoot had ended is still the Shoot's photo; and once
// it is saved it no longer counts as a failed download.
TEST_F(CardTest, PhotoReadAfterItsTaskEndedKeepsTheTaskOrigin) {
  connect();
  dev.storage = CAMERASTORAGE_Disk;
  const uint32_t failed = dev.camera.num_downloads_failed;
  const uint32_t late = add("LATE.JPG", 10);
  cam->fail(MTPOP_GetObjectInfo, PtpFault{PtpFault::Response, 0x2002, 0, 0, 1});
  ASSERT_TRUE(mtpdevice_start_task(dev, 0, "PHOTO"_str));
  EXPECT_FALSE(mtpdevice_add_announced_object(dev, late, false));
  mtpdevice_task_completed(dev, true);
  EXPECT_EQ(dev.camera.num_downloads_failed, failed + 1);
  mtpdevice_retry_waiting_photos(dev);
  mtpobject_t* photo = mtpdevice_find_object(dev, late);
  ASSERT_NE(photo, nullptr);
  EXPECT_EQ(str(photo->photo.origin), "PHOTO");
  drain();
  EXPECT_TRUE(photo->is_saved);
  EXPECT_EQ(dev.camera.num_downloads_failed, failed);
}

TEST_F(CardTest, RelinkAfterConnectMatchesDatabasePhotosToCardFiles) {
  ASSERT_TRUE(setup());
  const uint32_t by_path = add("DCIM/IMG_9.JPG", 10);
  const uint32_t by_pid = add("RENAMED.JPG", 10);
  char pid[33];
  snprintf(pid, sizeof(pid), "%024x%08x", 0, by_pid);
  insert("22222222-0000-1000-8000-000000000001", "DCIM/IMG_9.JPG", "", PHOTOLOCATION_Camera);
  insert("22222222-0000-1000-8000-000000000002", "OLDNAME.JPG", pid, PHOTOLOCATION_Camera);
  insert("22222222-0000-1000-8000-000000000003", "GONE.JPG", "", PHOTOLOCATION_Camera);
  insert("22222222-0000-1000-8000-000000000004", "NOSTORAGE.JPG", "", PHOTOLOCATION_Camera, 0);
  // A later photo whose card name repeats the first's: the card file is the
  // first row's, and no second photo is made of it.
  insert("22222222-0000-1000-8000-000000000005", "DCIM/IMG_9.JPG", "", PHOTOLOCATION_Camera);
  ob_test::LogCapture log;
  ASSERT_TRUE(mtpdevice_connect(dev));
  mtpdevice_update(dev);  // begins the relink task
  EXPECT_TRUE(dev.relink_pending);
  EXPECT_EQ(dev.camera.status, CAMERASTATUS_Busy);
  mtpdevice_update(dev);  // runs it
  EXPECT_EQ(log.count_containing("relink: 2 of 5 photos matched"), 1u);
  EXPECT_EQ(log.count_containing("relink: card file already another photo's"), 1u);
  EXPECT_EQ(dev.camera.status, CAMERASTATUS_Ready);
  ASSERT_EQ(num_objects(), 2u);
  const mtpobject_t* a = object(0);
  EXPECT_EQ(str(a->photo.uuid), "22222222-0000-1000-8000-000000000001");
  EXPECT_EQ(mtpobject_handle(*a), by_path);
  EXPECT_EQ(str(a->photo.computed_name), "db_name.JPG");
  EXPECT_EQ(a->photo.sequence_num, 41u);
  EXPECT_EQ(a->photo.batch_num, 7u);
  EXPECT_EQ(str(object(1)->photo.uuid), "22222222-0000-1000-8000-000000000002");
  EXPECT_EQ(mtpobject_handle(*object(1)), by_pid);
  EXPECT_EQ(mtpdevice_find_object(dev, by_pid), object(1));
  // Each keeps the origin it was recorded with (the Shoot that took it).
  EXPECT_EQ(str(a->photo.origin), "PHOTO");
  EXPECT_EQ(str(object(1)->photo.origin), "PHOTO");
  // A relinked photo can be downloaded on request.
  EXPECT_TRUE(mtpdevice_request_download(dev, object(0), 0));
  drain();
  EXPECT_TRUE(object(0)->is_saved);
}

// --- reshoot ---------------------------------------------------------------------

class ReshootTest : public ObjectTest {
 protected:
  // Every capture gives a RAW and a JPEG file.
  ob_test::PtpPersonality personality() override {
    ob_test::PtpPersonality p;
    p.operation = [](ob_test::PtpResponder& c, const ob_test::PtpRequest& r, uint16_t& rc) {
      if (r.op != 0x100E) return false;
      const std::string n = std::to_string(c.next_handle);
      // Each capture's bytes are its own, so a file shows which shot it holds.
      const uint8_t shot = uint8_t(c.next_handle);
      const uint32_t raw = c.add_object("IMG_" + n + ".CR2", std::vector<uint8_t>(300, shot), MTPFORMAT_Undefined);
      const uint32_t jpg = c.add_object("IMG_" + n + ".JPG", std::vector<uint8_t>(200, shot), MTPFORMAT_ExifJpeg);
      c.queue_event(0x4002, raw);
      c.queue_event(0x4002, jpg);
      c.queue_event(0x400D, 0);
      rc = 0x2001;
      return true;
    };
    return p;
  }
  // Connected, one capture made: its RAW and JPEG saved.
  void shoot_pair() {
    connect();
    mtpdevice_set_objects_per_capture(dev, 2);
    ASSERT_TRUE(mtpdevice_capture(dev, "api"_str, 1));
    mtpdevice_update(dev);
    drain();
    ASSERT_EQ(num_objects(), 2u);
  }
};

TEST_F(ReshootTest, ReshootOfARawJpegGroupReplacesBothFilesInOrder) {
  ASSERT_NO_FATAL_FAILURE(shoot_pair());
  const std::string uuid0 = str(object(0)->photo.uuid), uuid1 = str(object(1)->photo.uuid);
  const std::string old0 = str(object(0)->photo.filename), old1 = str(object(1)->photo.filename);
  const std::vector<uint8_t> old_bytes0 = read_file(old0), old_bytes1 = read_file(old1);
  const uint32_t seq = object(0)->photo.sequence_num;
  ASSERT_TRUE(fs::exists(old0));
  const uint32_t batch = dev.camera.batch_num;
  mtpdevice_clear_changes(dev);

  // Asked on the JPEG: the group's primary is re-shot.
  ASSERT_TRUE(mtpdevice_reshoot(dev, object(1), 2));
  EXPECT_EQ(dev.reshoot_object, object(0));
  mtpdevice_update(dev);
  ASSERT_EQ(num_objects(), 2u);  // replaced in place, no new photos
  EXPECT_EQ(str(object(0)->photo.uuid), uuid0);
  EXPECT_EQ(str(object(1)->photo.uuid), uuid1);
  EXPECT_EQ(str(object(0)->photo.extension), ".CR2");
  EXPECT_EQ(str(object(1)->photo.extension), ".JPG");
  EXPECT_EQ(object(0)->photo.sequence_num, seq);
  EXPECT_NE(str(object(0)->photo.original_path), "IMG_4096.CR2");
  // The old saved files stay until their replacements are saved.
  EXPECT_EQ(read_file(old0), old_bytes0);
  EXPECT_EQ(read_file(old1), old_bytes1);
  EXPECT_EQ(dev.camera.batch_num, batch);
  EXPECT_EQ(dev.reshoot_object, nullptr);
  // Answered once the new files are saved, not when the capture ends.
  EXPECT_TRUE(array_is_empty(dev.completed_tasks));
  drain();
  ASSERT_EQ(array_size(dev.completed_tasks), 1u);
  EXPECT_EQ(array_at(dev.completed_tasks, 0)->task_id, 2u);
  EXPECT_EQ(array_at(dev.completed_tasks, 0)->result, 1);
  EXPECT_TRUE(object(0)->is_saved);
  EXPECT_TRUE(object(1)->is_saved);
  // Each new file took its old one's name: the old bytes are gone, nothing beside them.
  EXPECT_EQ(str(object(0)->photo.filename), old0);
  EXPECT_EQ(str(object(1)->photo.filename), old1);
  EXPECT_EQ(read_file(old0), cam->objects[mtpobject_handle(*object(0))].data);
  EXPECT_NE(read_file(old0), old_bytes0);
  EXPECT_EQ(downloads().size(), 2u);
}

// A re-shot photo whose new download fails keeps its old file; the download
// that succeeds later replaces it.
TEST_F(ReshootTest, FailedDownloadOfAReshootKeepsTheOldFile) {
  ASSERT_NO_FATAL_FAILURE(shoot_pair());
  const std::string old0 = str(object(0)->photo.filename), old1 = str(object(1)->photo.filename);
  const std::vector<uint8_t> old_bytes0 = read_file(old0), old_bytes1 = read_file(old1);
  mtpdevice_clear_changes(dev);

  cam->fail(MTPOP_GetObject, PtpFault{PtpFault::Response, 0x2002, 0, 0, -1});
  ASSERT_TRUE(mtpdevice_reshoot(dev, object(0), 2));
  mtpdevice_update(dev);
  drain();
  EXPECT_FALSE(object(0)->is_saved);
  EXPECT_FALSE(object(1)->is_saved);
  EXPECT_EQ(read_file(old0), old_bytes0);
  EXPECT_EQ(read_file(old1), old_bytes1);
  EXPECT_EQ(downloads().size(), 2u);
  // The Reshoot failed; the photos still name their earlier files.
  ASSERT_EQ(array_size(dev.completed_tasks), 1u);
  EXPECT_EQ(array_at(dev.completed_tasks, 0)->result, 0);
  EXPECT_EQ(str(object(0)->photo.filename), old0);
  EXPECT_EQ(str(object(1)->photo.filename), old1);

  // The next try saves them: each takes its old file's place.
  cam->clear_faults();
  mtpdevice_retry_waiting_photos(dev);
  drain();
  ASSERT_TRUE(object(0)->is_saved);
  ASSERT_TRUE(object(1)->is_saved);
  EXPECT_EQ(str(object(0)->photo.filename), old0);
  EXPECT_EQ(read_file(old0), cam->objects[mtpobject_handle(*object(0))].data);
  EXPECT_EQ(read_file(old1), cam->objects[mtpobject_handle(*object(1))].data);
  EXPECT_EQ(downloads().size(), 2u);
}

// A Reshoot whose new files cannot be saved (no folder can be made: a file
// stands where they should be) fails naming why, and each photo's record, as
// its row gets it, still names its earlier file, which is kept as it was.
TEST_F(ReshootTest, ReshootWhoseNewFilesCannotBeSavedFailsAndKeepsTheEarlierFiles) {
  ASSERT_NO_FATAL_FAILURE(shoot_pair());
  struct Earlier {
    std::string filename, name, hash;
    uint64_t num_bytes;
    std::vector<uint8_t> bytes;
  } earlier[2];
  for (int i = 0; i < 2; ++i) {
    const ob::PhotoRecord& p = object(i)->photo;
    earlier[i] = {str(p.filename), str(p.name), str(p.hash), p.num_bytes, read_file(str(p.filename))};
    ASSERT_FALSE(earlier[i].hash.empty());
  }
  const std::string blocked = TestFolders::download() + "/../blocked";
  std::ofstream(blocked) << "not a folder";
  TestFolders::download() = blocked + "/photos";
  TestFolders::fallback() = blocked + "/fallback";
  mtpdevice_clear_changes(dev);

  ASSERT_TRUE(mtpdevice_reshoot(dev, object(0), 2));
  mtpdevice_update(dev);
  EXPECT_TRUE(array_is_empty(dev.completed_tasks));
  drain();
  ASSERT_EQ(array_size(dev.completed_tasks), 1u);
  EXPECT_EQ(array_at(dev.completed_tasks, 0)->task_id, 2u);
  EXPECT_EQ(array_at(dev.completed_tasks, 0)->result, 0);
  EXPECT_NE(dev.last_failure.find("re-shot photo not saved"), std::string::npos) << dev.last_failure;
  for (int i = 0; i < 2; ++i) {
    const ob::PhotoRecord& p = object(i)->photo;
    EXPECT_FALSE(object(i)->is_saved);
    EXPECT_EQ(p.location, PHOTOLOCATION_LocalDisk) << i;
    EXPECT_EQ(str(p.filename), earlier[i].filename) << i;
    EXPECT_EQ(str(p.name), earlier[i].name) << i;
    EXPECT_EQ(str(p.hash), earlier[i].hash) << i;
    EXPECT_EQ(p.num_bytes, earlier[i].num_bytes) << i;
    EXPECT_EQ(read_file(earlier[i].filename), earlier[i].bytes) << i;
  }
}

// Two Reshoots, the second before the first one's files came: each gets its
// one answer, the first failed (its shot was replaced before it was saved),
// the second true once its files are saved.
TEST_F(ReshootTest, ReshootBeforeTheLastOnesFilesCameAnswersBoth) {
  ASSERT_NO_FATAL_FAILURE(shoot_pair());
  const std::string old0 = str(object(0)->photo.filename);
  mtpdevice_clear_changes(dev);
  ASSERT_TRUE(mtpdevice_reshoot(dev, object(0), 2));
  mtpdevice_update(dev);
  EXPECT_TRUE(array_is_empty(dev.completed_tasks));
  ASSERT_TRUE(mtpdevice_reshoot(dev, object(0), 3));
  mtpdevice_update(dev);
  drain();
  ASSERT_EQ(array_size(dev.completed_tasks), 2u);
  EXPECT_EQ(array_at(dev.completed_tasks, 0)->task_id, 2u);
  EXPECT_EQ(array_at(dev.completed_tasks, 0)->result, 0);
  EXPECT_EQ(array_at(dev.completed_tasks, 1)->task_id, 3u);
  EXPECT_EQ(array_at(dev.completed_tasks, 1)->result, 1);
  ASSERT_EQ(num_objects(), 2u);
  EXPECT_EQ(str(object(0)->photo.filename), old0);
  EXPECT_EQ(read_file(old0), cam->objects[mtpobject_handle(*object(0))].data);
}

// A re-shot photo whose earlier file is reached through a linked folder that
// leads out of the download folder: the file out there is not the program's
// to replace or remove. One earlier name has the new file's extension (it
// would be replaced), the other another one (it would be removed).
TEST_F(ReshootTest, EarlierFileThroughALinkOutOfTheDownloadFolderIsKept) {
  ASSERT_NO_FATAL_FAILURE(shoot_pair());
  const std::string outside = TestFolders::download() + "/../outside";
  fs::create_directories(outside);
  fs::create_directory_symlink(outside, TestFolders::download() + "/linked");
  const std::string kept0 = outside + "/KEEP.CR2", kept1 = outside + "/KEEP.jpeg";
  const std::vector<uint8_t> mine(50, 9);
  for (const std::string& path : {kept0, kept1}) std::ofstream(path, std::ios::binary).write((const char*)mine.data(), mine.size());
  string_set_cstr(object(0)->photo.filename, (TestFolders::download() + "/linked/KEEP.CR2").c_str());
  string_set_cstr(object(1)->photo.filename, (TestFolders::download() + "/linked/KEEP.jpeg").c_str());
  mtpdevice_clear_changes(dev);

  ASSERT_TRUE(mtpdevice_reshoot(dev, object(0), 2));
  mtpdevice_update(dev);
  drain();
  ASSERT_TRUE(object(0)->is_saved);
  ASSERT_TRUE(object(1)->is_saved);
  EXPECT_EQ(read_file(kept0), mine);
  EXPECT_EQ(read_file(kept1), mine);
  for (int i = 0; i < 2; ++i) {
    const std::string saved = str(object(i)->photo.filename);
    EXPECT_EQ(saved.rfind(TestFolders::download() + "/", 0), 0u) << saved;
    EXPECT_EQ(saved.find("/linked/"), std::string::npos) << saved;
    EXPECT_EQ(read_file(saved), cam->objects[mtpobject_handle(*object(i))].data);
  }
}

// A re-shot photo's file was renamed since the Reshoot's record was made (the
// grid renames file and row): its old name is now another photo's file. The
// new shot replaces the file the photo's row names, and nothing else; a photo
// whose row names no file any more keeps the earlier file as it is, and its
// new shot a name of its own, with a warning naming both.
TEST_F(ReshootTest, ReshootReplacesOnlyTheFileTheRowNames) {
  ASSERT_NO_FATAL_FAILURE(shoot_pair());
  const std::string folder = TestFolders::download();
  const std::string old0 = str(object(0)->photo.filename), old1 = str(object(1)->photo.filename);
  const std::vector<uint8_t> old_bytes1 = read_file(old1);
  const std::string renamed0 = folder + "/Renamed.CR2";
  fs::rename(old0, renamed0);
  const std::vector<uint8_t> another(77, 0xAB);
  std::ofstream(old0, std::ios::binary).write((const char*)another.data(), another.size());
  TestFolders::rows()[str(object(0)->photo.uuid)] = {"Renamed.CR2", renamed0};
  mtpdevice_set_session_settings(TestFolders::table_with_rows());
  mtpdevice_clear_changes(dev);
  ob_test::LogCapture log;

  ASSERT_TRUE(mtpdevice_reshoot(dev, object(0), 2));
  mtpdevice_update(dev);
  drain();
  ASSERT_TRUE(object(0)->is_saved);
  ASSERT_TRUE(object(1)->is_saved);
  EXPECT_EQ(read_file(old0), another);
  EXPECT_EQ(str(object(0)->photo.filename), renamed0);
  EXPECT_EQ(str(object(0)->photo.name), "Renamed.CR2");
  EXPECT_EQ(read_file(renamed0), cam->objects[mtpobject_handle(*object(0))].data);
  const std::string new1 = str(object(1)->photo.filename);
  EXPECT_NE(new1, old1);
  EXPECT_EQ(read_file(old1), old_bytes1);
  EXPECT_EQ(read_file(new1), cam->objects[mtpobject_handle(*object(1))].data);
  EXPECT_EQ(log.count("re-shot photo kept under its own name, its earlier file is no longer its own alone: " + new1 +
                      " (earlier " + old1 + ")"),
            1u);
  std::vector<std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (e.is_regular_file()) files.push_back(e.path().string());
  std::sort(files.begin(), files.end());
  std::vector<std::string> expected = {old0, old1, new1, renamed0};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(files, expected);
}

// A photo saved into an earlier download folder: its re-shot file, saved in
// the folder of today, replaces the earlier file where the row names it.
TEST_F(ReshootTest, ReshootReplacesTheFileInAnEarlierDownloadFolder) {
  ASSERT_NO_FATAL_FAILURE(shoot_pair());
  const std::string earlier_folder = TestFolders::download();
  for (int i = 0; i < 2; ++i)
    TestFolders::rows()[str(object(i)->photo.uuid)] = {str(object(i)->photo.name), str(object(i)->photo.filename)};
  const std::string old0 = str(object(0)->photo.filename), old1 = str(object(1)->photo.filename);
  TestFolders::download() = earlier_folder + "/../today";
  mtpdevice_set_session_settings(TestFolders::table_with_rows());
  mtpdevice_clear_changes(dev);

  ASSERT_TRUE(mtpdevice_reshoot(dev, object(0), 2));
  mtpdevice_update(dev);
  drain();
  ASSERT_TRUE(object(0)->is_saved);
  ASSERT_TRUE(object(1)->is_saved);
  EXPECT_EQ(str(object(0)->photo.filename), old0);
  EXPECT_EQ(str(object(1)->photo.filename), old1);
  EXPECT_EQ(read_file(old0), cam->objects[mtpobject_handle(*object(0))].data);
  EXPECT_EQ(read_file(old1), cam->objects[mtpobject_handle(*object(1))].data);
  size_t left = 0;
  if (fs::exists(TestFolders::download()))
    for (const auto& e : fs::recursive_directory_iterator(TestFolders::download())) left += e.is_regular_file();
  EXPECT_EQ(left, 0u);
}

// After a rename of its file the record, and a Reshoot under way, name the
// file the row names.
TEST_F(ReshootTest, RecordFollowsTheRowAfterARename) {
  ASSERT_NO_FATAL_FAILURE(shoot_pair());
  const std::string renamed = TestFolders::download() + "/Renamed.CR2";
  TestFolders::rows()[str(object(0)->photo.uuid)] = {"Renamed.CR2", renamed};
  mtpdevice_set_session_settings(TestFolders::table_with_rows());
  mtpobject_follow_row(*object(0));
  EXPECT_EQ(str(object(0)->photo.filename), renamed);
  EXPECT_EQ(str(object(0)->photo.name), "Renamed.CR2");
  object(0)->is_saved = false;
  string_set_cstr(object(0)->replaced_filename, "elsewhere.CR2");
  string_set_cstr(object(0)->replaced_name, "elsewhere.CR2");
  TestFolders::rows()[str(object(0)->photo.uuid)] = {"Again.CR2", TestFolders::download() + "/Again.CR2"};
  mtpobject_follow_row(*object(0));
  EXPECT_EQ(str(object(0)->replaced_filename), TestFolders::download() + "/Again.CR2");
  EXPECT_EQ(str(object(0)->replaced_name), "Again.CR2");
  EXPECT_EQ(str(object(0)->photo.filename), TestFolders::download() + "/Again.CR2");
  object(0)->is_saved = true;
  string_clear(object(0)->replaced_filename);
  string_clear(object(0)->replaced_name);
}

// --- closing with queued downloads --------------------------------------------------

TEST_F(ObjectTest, ClosingFailsQueuedDownloadsAndReleasesMemoryObjects) {
  connect();
  dev.hooks.release_object = [](mtpdevice_t&, uint32_t, bool, bool) { return true; };
  ASSERT_TRUE(mtpdevice_add_object(dev, add("M.JPG", 10), true));
  mtpobject_t* card = nullptr;
  dev.storage = CAMERASTORAGE_Card;
  ASSERT_TRUE(mtpdevice_add_object(dev, add("C.JPG", 10), false));
  card = object(1);
  ASSERT_TRUE(mtpdevice_request_download(dev, card, 4));
  mtpdevice_clear_changes(dev);
  mtpdevice_disconnect(dev);
  EXPECT_TRUE(array_is_empty(dev.pending_downloads));
  EXPECT_TRUE(object(0)->is_acknowledged);
  ASSERT_EQ(array_size(dev.completed_tasks), 1u);
  EXPECT_EQ(array_at(dev.completed_tasks, 0)->task_id, 4u);
  EXPECT_EQ(array_at(dev.completed_tasks, 0)->result, 0);
  EXPECT_EQ(array_size(dev.changed_objects), 2u);
  EXPECT_TRUE(mtpdevice_clear_objects(dev) == false);  // not idle once disconnected
}

}  // namespace

namespace {

// --- the PhotoInfo form -------------------------------------------------------------

class PhotoWriteTest : public ob_test::ContextFixture {
 protected:
  std::vector<uint16_t> fields(const ob::PhotoRecord& photo) {
    msgbuilder_t b;
    msgbuilder_init(b);
    msgbuilder_lock(b);
    msg_t* msg = nullptr;
    std::vector<uint16_t> out;
    EXPECT_TRUE(msgbuilder_begin(b, GRIDMSG_PhotoUpdated, MSGDATATYPE_Object));
    EXPECT_TRUE(photo_write(photo, b));
    EXPECT_TRUE(msgbuilder_end(b, &msg));
    if (msg != nullptr && msg_is_valid(msg)) {
      const msgdata_t* root = msg_data(msg);
      for (const msgdata_t* d = msgdata_next(root, nullptr); d != nullptr; d = msgdata_next(root, d))
        out.push_back(msgdata_field(d));
    }
    msgbuilder_unlock(b);
    msgbuilder_free(b);
    return out;
  }
};

TEST_F(PhotoWriteTest, OptionalParametersOnlyWhenSet) {
  const std::vector<uint16_t> always = {
      MSGPARAM_PhotoSelection, MSGPARAM_PhotoKey, MSGPARAM_CameraKey, MSGPARAM_PhotoLocation,
      MSGPARAM_PhotoOriginalName, MSGPARAM_PhotoOriginalPath, MSGPARAM_PhotoComputedName,
      MSGPARAM_PhotoDateCaptured, MSGPARAM_PhotoOrigin, MSGPARAM_PhotoFormat, MSGPARAM_PhotoOrientation,
      MSGPARAM_PhotoAperture, MSGPARAM_PhotoShutterSpeed, MSGPARAM_PhotoISO, MSGPARAM_PhotoFocalLength,
      MSGPARAM_PhotoWidth, MSGPARAM_PhotoHeight, MSGPARAM_PhotoFilesize, MSGPARAM_PhotoIsImage,
      MSGPARAM_PhotoIsHidden, MSGPARAM_PhotoSequenceNum, MSGPARAM_PhotoBatchNum, MSGPARAM_PhotoSessionNum,
      MSGPARAM_PhotoSessionName, MSGPARAM_PhotoStorageID, MSGPARAM_PhotoPersistentID, MSGPARAM_PhotoRating};
  ob::PhotoRecord p;
  p.location = PHOTOLOCATION_Camera;
  p.backup_status = BackupStatus(5);  // not written
  EXPECT_EQ(fields(p), always);

  p.backup_status = BACKUPSTATUS_None;
  p.is_scanned = true;
  string_set_cstr(p.name, "A.JPG");
  string_set_cstr(p.filename, "/x/A.JPG");
  string_set_cstr(p.hash, "0011AABB");
  string_set_cstr(p.barcode_info, "1234");
  std::vector<uint16_t> full = always;
  for (uint16_t f : {MSGPARAM_PhotoIsScanned, MSGPARAM_PhotoName, MSGPARAM_PhotoFilename, MSGPARAM_PhotoHash,
                     MSGPARAM_PhotoBarcode, MSGPARAM_PhotoBarcodeFormat, MSGPARAM_PhotoBarcodeLocationLeft,
                     MSGPARAM_PhotoBarcodeLocationTop, MSGPARAM_PhotoBarcodeLocationRight,
                     MSGPARAM_PhotoBarcodeLocationBottom, MSGPARAM_PhotoBackupStatus})
    full.push_back(f);
  EXPECT_EQ(fields(p), full);
}

}  // namespace
