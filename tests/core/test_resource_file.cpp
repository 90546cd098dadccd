// Typed resource handles: the handle's states (acquire, lock, unlock, pin,
// bind, assign), the file loader's freshness by size and nanosecond time, the
// saver, and the image pipeline's kinds built from the same pattern.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <string>

#include "ob/core/core_config.h"
#include "ob/core/core_context.h"
#include "ob/core/core_resource.h"
#include "ob/core/core_resource_file.h"
#include "ob/core/core_resource_types.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"
#include "ob_test/temp_home.h"

namespace {

class FileResourceTest : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    // Nothing is kept after the last handle, so the tests see what is shared.
    setting_.init(CONFIGKEY_ResourceCache);
    setting_.set("0"_str);
    path_ = String((home_.tmp() + "/photo.jpg").c_str());
  }
  void TearDown() override {
    // The members are destroyed only after TearDown has returned, so the setting and the path let
    // go of what they hold here, while the context of the base fixture still exists. SetUp runs in
    // the opposite order for the same reason.
    setting_.reset();
    string_free(path_);
    ContextFixture::TearDown();
  }

  // Writes the file and sets its modification time to the second and nanosecond.
  void write(const std::string& content, int64_t seconds, long nanoseconds) {
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before its time is set. A stream still open would flush later and move the modification time
    // to now.
    std::ofstream(string_cstr(path_), std::ios::binary | std::ios::trunc) << content;
    // The first entry is the access time and the second the modification time; both get the same
    // value.
    const timespec times[2] = {{seconds, nanoseconds}, {seconds, nanoseconds}};
    ASSERT_EQ(utimensat(AT_FDCWD, string_cstr(path_), times, 0), 0);
  }

  ob_test::TempHome home_;
  Config setting_;
  String path_;
};

// Needs a handle with read access, because fileresource_ptr asserts otherwise. The length comes
// from num_bytes, so zero bytes in the content do not cut the result short.
std::string bytes_of(const fileresource& obj) {
  const buffer_t& buffer = fileresource_ptr(obj)->buffer;
  return std::string(reinterpret_cast<const char*>(buffer.data), buffer.num_bytes);
}

// --- handle states ----------------------------------------------------------------

TEST_F(FileResourceTest, LockUnlockPublishesToOtherHandles) {
  fileresource writer;
  fileresource reader;
  fileresource_init(writer);
  fileresource_init(reader);
  // Both handles open the same name and so reach one slot, which is what lets the reader see the
  // writer's data further down.
  ASSERT_TRUE(resource_open(writer.resource, "bytes"_str));
  ASSERT_TRUE(resource_open(reader.resource, "bytes"_str));

  // An empty slot: no read access is left behind (the lock below would wait).
  EXPECT_FALSE(fileresource_acquire(reader));
  EXPECT_FALSE(fileresource_is_valid(reader));

  filedata_t* data = nullptr;
  // The start value of 99 makes the later check for 0 meaningful: it passes only if the lock has
  // written the value.
  uint64_t value = 99;
  Version version;
  ASSERT_TRUE(fileresource_lock(writer, data, value, version));
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->buffer.num_bytes, 0u);
  EXPECT_EQ(value, 0u);
  EXPECT_EQ(fileresource_ptr(writer), data);
  ASSERT_TRUE(buffer_set_data(data->buffer, "abc", 3));
  // The version belongs to the caller between lock and unlock. The raised one is handed to the
  // unlock, and both handles report it afterwards.
  version_raise(version);
  EXPECT_TRUE(fileresource_unlock(writer, data, 5, version));
  EXPECT_TRUE(fileresource_is_valid(writer));  // read access again
  EXPECT_EQ(fileresource_timestamp(writer), 5u);

  ASSERT_TRUE(fileresource_acquire(reader));  // the slot has two readers now
  EXPECT_EQ(fileresource_ptr(reader), data);
  EXPECT_EQ(fileresource_timestamp(reader), 5u);
  EXPECT_FALSE(version_differs(fileresource_version(reader), version));
  EXPECT_FALSE(version_differs(fileresource_version(reader), fileresource_version(writer)));
  EXPECT_STREQ(string_cstr(fileresource_name(reader)), "bytes");

  // Dropping the data: both readers give their read access back first.
  fileresource_unacquire(reader);
  EXPECT_EQ(fileresource_timestamp(reader), 0u);
  fileresource_unacquire(writer);
  ASSERT_TRUE(fileresource_lock(writer, data, value, version));
  // Unlocking with a null record empties the slot. The result is false because no data is left to
  // read, so the writer does not get read access back as it did after the first unlock.
  EXPECT_FALSE(fileresource_unlock(writer, nullptr, 0, version));
  EXPECT_FALSE(fileresource_is_valid(writer));
  EXPECT_NE(writer.resource.impl, nullptr);  // bound, not valid
  EXPECT_FALSE(fileresource_acquire(reader));

  fileresource_free(writer);
  fileresource_free(reader);
}

TEST_F(FileResourceTest, PinBindAndAssign) {
  ob_test::LogCapture capture;
  fileresource source;
  fileresource_init(source);
  ASSERT_TRUE(resource_open(source.resource, "pinme"_str));
  // An id of 0 stands for "nothing pinned", and the bind of 0 below is refused to match.
  EXPECT_EQ(fileresource_pin(source), 0u);  // bound but not valid

  fileresource target;
  fileresource_init(target);
  EXPECT_FALSE(fileresource_bind(target, 0));
  EXPECT_EQ(target.resource.impl, nullptr);
  EXPECT_FALSE(fileresource_assign(target, source));  // source holds no data

  filedata_t* data = nullptr;
  uint64_t value = 0;
  Version version;
  ASSERT_TRUE(fileresource_lock(source, data, value, version));
  // The record is published without any bytes in it. That is enough for a valid handle, since
  // validity asks for a published record and not for content.
  ASSERT_TRUE(fileresource_unlock(source, data, 1, version));

  ASSERT_TRUE(fileresource_assign(target, source));
  EXPECT_EQ(fileresource_ptr(target), data);

  const uint64_t id = fileresource_pin(source);
  ASSERT_NE(id, 0u);
  // The source goes before the bind, so the new handle finds the record through the id and not
  // through the handle that made it. The target still has read access of its own.
  fileresource_free(source);
  fileresource bound;
  fileresource_init(bound);
  ASSERT_TRUE(fileresource_bind(bound, id));
  EXPECT_EQ(fileresource_ptr(bound), data);
  EXPECT_FALSE(fileresource_bind(bound, id));  // used up: refused, handle empty
  EXPECT_EQ(bound.resource.impl, nullptr);
  fileresource_free(bound);
  fileresource_free(target);

  // The handle has been freed, so asking for its pointer trips the assertion. The capture records
  // the text and the test carries on after the call.
  fileresource_ptr(target);
  EXPECT_TRUE(capture.has_assert("fileresource_is_valid(obj)"));
}

// --- loading by path ----------------------------------------------------------------

TEST_F(FileResourceTest, LoadReadsAgainOnlyWhenSizeOrNanosecondTimeChanged) {
  setting_.set("5"_str);  // each load starts by letting go: the cache keeps the bytes
  // Every write uses this one second, so only the size and the nanoseconds can tell the versions
  // of the file apart.
  const int64_t second = 1700000000;
  write("aaaa", second, 100);
  fileresource obj;
  fileresource_init(obj);
  ASSERT_TRUE(fileresource_load(obj, path_));
  EXPECT_EQ(bytes_of(obj), "aaaa");
  // The public timestamp holds whole seconds only. It stays the same through all the rows below,
  // which is why it cannot serve to detect their changes.
  EXPECT_EQ(fileresource_timestamp(obj), uint64_t(second));
  const filedata_t* first = fileresource_ptr(obj);
  Version seen;
  // A copy is needed for comparing, because the handle's own version moves on with each reload.
  version_assign(seen, fileresource_version(obj));

  struct Case {
    const char* what;
    const char* content;
    long nanoseconds;
    const char* loaded;
    bool reloaded;
  };
  // The rows build on each other, as each write is compared with what the last load recorded. The
  // first row writes "bbbb" at 100 ns over a loaded "aaaa" at 100 ns: 4 bytes and the same time,
  // so the old bytes are served although the file differs. The second row then changes only 100 to
  // 200 ns and is read again.
  const Case cases[] = {
      {"same size and time: the cached bytes stay", "bbbb", 100, "aaaa", false},
      {"same second, other nanoseconds", "cccc", 200, "cccc", true},
      {"other size, same time", "dddddd", 200, "dddddd", true},
      {"touched only", "dddddd", 300, "dddddd", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write(c.content, second, c.nanoseconds);
    ASSERT_TRUE(fileresource_load(obj, path_));
    EXPECT_EQ(bytes_of(obj), c.loaded);
    EXPECT_EQ(fileresource_ptr(obj), first);  // one record, refilled in place
    EXPECT_EQ(fileresource_version(obj).id.load(), seen.id.load());
    // The id names the resource and stays, while the counter goes up by one for each real read.
    // Over the four rows it rises by 0, 1, 1 and 1.
    EXPECT_EQ(fileresource_version(obj).counter.load(), seen.counter.load() + (c.reloaded ? 1 : 0));
    version_assign(seen, fileresource_version(obj));
  }

  // Another handle loading the unchanged file shares the same bytes.
  fileresource other;
  fileresource_init(other);
  // The first handle still has read access during this load, so an unchanged file must not need
  // write access to the slot.
  ASSERT_TRUE(fileresource_load(other, path_));
  EXPECT_EQ(fileresource_ptr(other), first);
  EXPECT_FALSE(version_differs(fileresource_version(other), seen));
  fileresource_free(other);
  fileresource_free(obj);
}

TEST_F(FileResourceTest, MissingFileFailsAndEmptiesTheSlot) {
  fileresource obj;
  fileresource_init(obj);
  EXPECT_FALSE(fileresource_load(obj, ""_str));
  EXPECT_FALSE(fileresource_load(obj, path_));  // not written yet
  EXPECT_FALSE(fileresource_is_valid(obj));

  write("data", 1700000000, 0);
  fileresource keeper;  // keeps the resource alive with read access
  fileresource_init(keeper);
  ASSERT_TRUE(fileresource_load(keeper, path_));
  // The keeper still reads the old bytes when the file disappears. The load below has to fail for
  // the other handle without taking them away.
  ASSERT_EQ(unlink(string_cstr(path_)), 0);
  EXPECT_FALSE(fileresource_load(obj, path_));  // the cached bytes are not handed out
  EXPECT_FALSE(fileresource_is_valid(obj));
  EXPECT_EQ(bytes_of(keeper), "data");  // a holder keeps what it has
  fileresource_free(keeper);
  // With the last reader gone the load fails just the same, so the earlier failure did not depend
  // on the keeper.
  EXPECT_FALSE(fileresource_load(obj, path_));
  fileresource_free(obj);
}

// --- saving -------------------------------------------------------------------------

TEST_F(FileResourceTest, SavePublishesTheBytesUnderThePath) {
  write("old", 1700000000, 0);
  fileresource reader;
  fileresource_init(reader);
  ASSERT_TRUE(fileresource_load(reader, path_));
  Version before;
  version_assign(before, fileresource_version(reader));
  const uint64_t keep = fileresource_pin(reader);  // the slot keeps its data and stamp
  // The reader gives its access back before the save, which has to replace the data in the same
  // slot.
  fileresource_reset(reader);

  buffer_t buffer;
  buffer_init(buffer);
  ASSERT_TRUE(buffer_set_data(buffer, "new bytes", 9));
  fileresource writer;
  fileresource_init(writer);
  ASSERT_TRUE(fileresource_save(writer, path_, FILEFLAG_Write, buffer));
  EXPECT_EQ(bytes_of(writer), "new bytes");
  EXPECT_EQ(fileresource_version(writer).id.load(), before.id.load());
  // The save continues the version the load began: the id is the same and the counter is one
  // higher, so a holder of the old version can tell that the bytes changed.
  EXPECT_EQ(fileresource_version(writer).counter.load(), before.counter.load() + 1);
  // The file is read with a plain stream, so the check does not rely on the loader or on the
  // cached bytes.
  std::ifstream file(string_cstr(path_), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "new bytes");

  // The saved bytes count as current: a load shares them without reading.
  ASSERT_TRUE(fileresource_load(reader, path_));
  EXPECT_EQ(fileresource_ptr(reader), fileresource_ptr(writer));
  EXPECT_FALSE(version_differs(fileresource_version(reader), fileresource_version(writer)));
  fileresource_free(reader);

  // A failed save drops the slot's data.
  String nowhere((home_.tmp() + "/missing/photo.jpg").c_str());
  EXPECT_FALSE(fileresource_save(writer, nowhere, FILEFLAG_Write, buffer));
  EXPECT_FALSE(fileresource_is_valid(writer));
  EXPECT_FALSE(fileresource_acquire(writer));
  fileresource_free(writer);
  buffer_free(buffer);
  resource_t kept;
  // The pin took a reference that no handle owns. Turning the id back into a resource and
  // releasing it is what ends that reference; otherwise it would outlive the test.
  ASSERT_TRUE(resource_unpin(kept, keep));
  resource_release(kept);
}

// --- the image pipeline's kinds -----------------------------------------------------

TEST_F(FileResourceTest, HistogramTravelsByPinAndGoesWithTheLastHandle) {
  histogramresource writer;
  histogramresource_init(writer);
  ASSERT_TRUE(resource_open(writer.resource, "photo_h.json"_str));
  histogram_t* data = nullptr;
  uint64_t value = 0;
  Version version;
  ASSERT_TRUE(histogramresource_lock(writer, data, value, version));
  EXPECT_FALSE(histogram_is_valid(*data));  // a new, empty handle record
  float* bins = nullptr;
  ASSERT_TRUE(histogram_lock(*data, &bins));
  bins[0] = 3.0f;
  // Writing the first and the last bin shows that the block covers the full HISTOGRAM_NUM_VALUES
  // entries.
  bins[HISTOGRAM_NUM_VALUES - 1] = 4.0f;
  histogram_unlock(*data);
  // The histogram's own lock is closed before the slot is unlocked, so the bins are finished when
  // other handles can see them.
  ASSERT_TRUE(histogramresource_unlock(writer, data, 17, version));

  const uint64_t id = histogramresource_pin(writer);
  // No other handle exists at this point, so the pin alone keeps the histogram alive until the
  // bind.
  histogramresource_free(writer);
  histogramresource reader;
  histogramresource_init(reader);
  ASSERT_TRUE(histogramresource_bind(reader, id));
  const float* read = histogram_data(*histogramresource_ptr(reader));
  // The same pointer comes back, so the bins travel by reference and are not copied.
  EXPECT_EQ(read, bins);
  EXPECT_EQ(read[HISTOGRAM_NUM_VALUES - 1], 4.0f);
  EXPECT_EQ(histogramresource_timestamp(reader), 17u);
  histogramresource_free(reader);  // frees the block: the leak check tells
}

TEST_F(FileResourceTest, ImageAndExifSlotsStartFromInitialisedRecords) {
  ob_test::LogCapture capture;
  imageresource image;
  exifresource exif;
  imageresource_init(image);
  exifresource_init(exif);
  ASSERT_TRUE(resource_open(image.resource, "photo.jpg"_str));
  // The second handle takes the resource from the first, so the picture and its summary hang under
  // one name.
  resource_copy(exif.resource, image.resource);

  image_t* picture = nullptr;
  exif_t* summary = nullptr;
  uint64_t value = 0;
  Version version;
  ASSERT_TRUE(imageresource_lock(image, picture, value, version));
  // The image lock is still held here. Both locks can be open together only because each kind has
  // a slot of its own within the shared resource.
  ASSERT_TRUE(exifresource_lock(exif, summary, value, version));
  EXPECT_EQ(picture->format, IMAGEFORMAT_Unknown);
  EXPECT_FALSE(image_is_valid(*picture));
  EXPECT_EQ(summary->orientation, ORIENTATION_Unknown);
  ASSERT_TRUE(pixels_alloc(picture->pixels, 4, 2, PIXELFORMAT_RGBA, ORIENTATION_None));
  uint32_t stride = 0;
  uint8_t* pixels = nullptr;
  ASSERT_TRUE(pixels_lock(picture->pixels, nullptr, &stride, &pixels));
  pixels_unlock(picture->pixels);
  string_set_cstr(summary->aperture, "f/2.8");
  EXPECT_TRUE(imageresource_unlock(image, picture, 1, version));
  EXPECT_TRUE(exifresource_unlock(exif, summary, 1, version));
  EXPECT_TRUE(image_is_valid(*imageresource_ptr(image)));
  EXPECT_STREQ(string_cstr(exifresource_ptr(exif)->aperture), "f/2.8");
  imageresource_free(image);
  exifresource_free(exif);

  // Each kind names itself in its assertions.
  imageresource_ptr(image);
  exifresource_ptr(exif);
  EXPECT_TRUE(capture.has_assert("imageresource_is_valid(obj)"));
  EXPECT_TRUE(capture.has_assert("exifresource_is_valid(obj)"));
}

}  // namespace
