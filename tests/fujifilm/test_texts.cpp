// The Fujifilm value texts (a table of cases from the camera's own numbering,
// with the standard conversion for everything else) and the property hooks:
// who may write what, the lens's F-number list, Quality, ControlMode, Storage.
#include "fujifilm_fixture.h"

#include <set>
#include <string>
#include <vector>

#include "ob/mtp/mtp_generic.h"
#include "ob_test/log_capture.h"

using namespace fujifilm_test;

namespace {

// Checks the Fujifilm layer against a scripted camera: the test sets property values on cam, lets
// dev connect or read them, then inspects the resulting texts, descriptors, ranges and writes. The
// text tests format a raw value directly through text(), which also keeps the standard conversion
// for comparison. The property tests depend on order: the camera's state is changed first, then
// dev reads the property or updates, and only then are prop() or the descriptors checked. Expected
// numbers and log texts are literal, so a changed table, limit or message has to be changed here
// too.
class FujifilmTexts : public FujifilmFixture {
 protected:
  // Formats one value twice, first with the Fujifilm conversion and then with the standard one.
  // Each call overwrites last_standard, so it belongs to the latest call and must be read before
  // the next.
  std::string text(uint16_t code, uint16_t type, int64_t v) {
    mtpvalue_t value;
    mtpvalue_init(value);
    mtpvalue_set_type(value, type);
    // The cast narrows v to the width of the type, so the table can hold signed and unsigned
    // values side by side: 0xFFFFFFFF as UINT32 has the same 32 bits as -1 as INT32, and both are
    // expected to read BULB. A case with another type needs its own branch here, or its number is
    // never stored.
    switch (type) {
      case MTPDATATYPE_INT16: value.as.i16 = int16_t(v); break;
      case MTPDATATYPE_UINT16: value.as.u16 = uint16_t(v); break;
      case MTPDATATYPE_INT32: value.as.i32 = int32_t(v); break;
      case MTPDATATYPE_UINT32: value.as.u32 = uint32_t(v); break;
      default: break;
    }
    String out;
    mtpfujifilm_compute_str(dev, out, value, code);
    String standard;
    mtpgeneric_compute_str(dev, standard, value, code);
    last_standard = str(standard);
    mtpvalue_free(value);
    return str(out);
  }
  std::string last_standard;
};

TEST_F(FujifilmTexts, ExposureTablesHaveEveryRow) {
  // The cases below sample only some rows, so the exact counts catch a row lost or added by an
  // edit.
  EXPECT_EQ(mtpfujifilm_exposure_rows(false), 119u);
  EXPECT_EQ(mtpfujifilm_exposure_rows(true), 259u);
}

TEST_F(FujifilmTexts, ValuesInTheCamerasOwnNumbering) {
  ASSERT_TRUE(setup());
  // The sign matters: 976 and -976 share a text, but 1230 gives 1/800 and -1230 gives 1/850. Close
  // numbers can also be far apart in meaning, as 64000000 is 60 and 64000060 is 240, so rounding
  // to a nearby row would fail here.
  const struct {
    uint16_t code, type;
    int64_t value;
    const char* want;
  } cases[] = {
      {0x500D, MTPDATATYPE_INT32, 976, "1/1000"},
      {0x500D, MTPDATATYPE_INT32, -976, "1/1000"},
      {0x500D, MTPDATATYPE_INT32, 1230, "1/800"},
      {0x500D, MTPDATATYPE_INT32, -1230, "1/850"},
      {0x500D, MTPDATATYPE_INT32, 64000060, "240"},
      {0x500D, MTPDATATYPE_INT32, 64000000, "60"},
      {0x500D, MTPDATATYPE_INT32, 0, "unknown"},
      {0x500D, MTPDATATYPE_INT32, -1, "BULB"},
      {0x500D, MTPDATATYPE_UINT32, 0xFFFFFFFF, "BULB"},
      {0x500D, MTPDATATYPE_INT32, 5, "1/180000"},
      {0x500D, MTPDATATYPE_INT32, 2048000000, "2000"},
      {0x500D, MTPDATATYPE_INT32, -2048000000, "2000"},
      {0x500D, MTPDATATYPE_INT32, 396850, "1/2.5"},
      {0x500D, MTPDATATYPE_INT32, -116629, "1/8.5"},
      {0x500F, MTPDATATYPE_UINT32, 0xFFFFFFFE, "AUTO 2"},
      {0x500F, MTPDATATYPE_INT16, -4, "AUTO 4"},
      {0x500F, MTPDATATYPE_UINT16, 0x8003, "AUTO (1600)"},
      {0x5005, MTPDATATYPE_UINT16, 0x8006, "Shade"},
      {0x5005, MTPDATATYPE_UINT16, 0x8022, "Custom 6"},
      {0x500A, MTPDATATYPE_UINT16, 0x8002, "AF Continuous"},
      {0x500E, MTPDATATYPE_UINT16, 3, "Aperture Priority"},
      {0xD018, MTPDATATYPE_UINT16, 7, "RAW + JPEG Super Fine"},
      {0xD201, MTPDATATYPE_UINT16, 5, "Multiple Exposure"},
      {0xD207, MTPDATATYPE_UINT16, 2, "PC"},
      {0xD20C, MTPDATATYPE_UINT16, 3, "On JPEG Only"},
  };
  // A failure prints the code in decimal, so 0x500D appears as 20493.
  for (const auto& c : cases) EXPECT_EQ(text(c.code, c.type, c.value), c.want) << c.code << " " << c.value;
}

TEST_F(FujifilmTexts, EverythingElseGetsTheStandardText) {
  ASSERT_TRUE(setup());
  const struct {
    uint16_t code, type;
    int64_t value;
  } cases[] = {
      {0x500D, MTPDATATYPE_INT32, 977},       // one off a listed value
      {0x500D, MTPDATATYPE_INT32, -977},
      {0x500D, MTPDATATYPE_INT32, 64000001},
      {0x5005, MTPDATATYPE_UINT16, 0x8004},   // no text of its own
      {0x5005, MTPDATATYPE_UINT16, 0x800B},
      {0x500F, MTPDATATYPE_UINT16, 400},      // a plain ISO number
      {0xD018, MTPDATATYPE_UINT16, 8},
      {0xD207, MTPDATATYPE_UINT16, 0},
      {0x5007, MTPDATATYPE_UINT16, 560},      // a code without a table
  };
  // No expected text is listed, since the rule is only that both conversions agree. text() has to
  // run first because it fills last_standard.
  for (const auto& c : cases) {
    const std::string got = text(c.code, c.type, c.value);
    EXPECT_EQ(got, last_standard) << c.code << " " << c.value;
  }
}

// --- properties --------------------------------------------------------------------------

TEST_F(FujifilmTexts, WhoMayWriteWhat) {
  // With App set and no live view, ISO is writable in each row, the F-number in programs 1 and 3,
  // and the exposure in 1 and 4. Live view or camera priority locks all three, while 0xD207 stays
  // writable throughout.
  const struct {
    const char* name;
    int64_t program;
    bool app;        // ControlMode App (PC priority)
    bool liveview;
    bool fnumber, exposure, iso, priority;
  } cases[] = {
      {"program", 6, true, false, false, false, true, true},
      {"manual", 1, true, false, true, true, true, true},
      {"aperture priority", 3, true, false, true, false, true, true},
      {"shutter priority", 4, true, false, false, true, true, true},
      {"camera priority", 1, false, false, false, false, false, true},
      {"live view", 1, true, true, false, false, false, true},
  };
  for (const auto& c : cases) {
    // Each row needs a fresh camera, or App mode and live view would carry over into the next. The
    // framework has already called SetUp once and calls TearDown after the body, so tearing down
    // first keeps the pairs balanced.
    TearDown();
    SetUp();
    cam->property(0x500E)->current = c.program;
    connect();
    if (c.app) {
      ASSERT_TRUE(mtpdevice_set_camera_property(dev, CAMERAPROPERTYTYPE_ControlMode, "App"_str));
    }
    if (c.liveview) {
      ASSERT_TRUE(mtpdevice_enable_liveview(dev, true)) << c.name;
    }
    // The four are fetched after the mode is set, so that getset reflects it; nonzero counts as
    // writable.
    for (uint16_t code : {0x5007, 0x500D, 0x500F, 0xD207}) mtpdevice_get_property(dev, code, true);
    EXPECT_EQ(mtpdevice_find_property(dev, 0x5007)->getset != 0, c.fnumber) << c.name;
    EXPECT_EQ(mtpdevice_find_property(dev, 0x500D)->getset != 0, c.exposure) << c.name;
    EXPECT_EQ(mtpdevice_find_property(dev, 0x500F)->getset != 0, c.iso) << c.name;
    EXPECT_EQ(mtpdevice_find_property(dev, 0xD207)->getset != 0, c.priority) << c.name;
  }
}

TEST_F(FujifilmTexts, LensChangeInstallsItsFNumberList) {
  state->fnumber_lists[55] = "350,400,560,800";
  connect();
  // 23 is the lens the camera starts with. writes() keeps the whole history, which is why the
  // later check expects both 23 and 55.
  EXPECT_EQ(writes(0xD38C), (std::vector<int64_t>{23}));
  mtpdevicepropdesc_t* f = mtpdevice_get_property(dev, 0x5007, true);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(mtpvalue_array_size(f->dataset.values), 8u);
  EXPECT_EQ(mtpvalue_array_get_uint(f->dataset.values, 0), 140u);
  mtpdevice_get_property(dev, 0x5007, true);
  EXPECT_EQ(writes(0xD38C).size(), 1u);  // the same lens: no new write
  // This changes only the camera. Reading 0xD170 again shows dev the new lens, so it comes before
  // the read of 0x5007 that should bring the new list.
  cam->property(0xD170)->current = 55;
  mtpdevice_get_property(dev, 0xD170, true);
  f = mtpdevice_get_property(dev, 0x5007, true);
  EXPECT_EQ(writes(0xD38C), (std::vector<int64_t>{23, 55}));
  ASSERT_EQ(mtpvalue_array_size(f->dataset.values), 4u);
  EXPECT_EQ(mtpvalue_array_get_uint(f->dataset.values, 3), 800u);
  mtpdevice_update(dev);
  EXPECT_EQ(stringarray_size(prop(CAMERAPROPERTYTYPE_Aperture).range), 4u);
}

TEST_F(FujifilmTexts, FNumberListParsing) {
  const struct {
    const char* text;
    std::vector<uint32_t> want;
    bool ok;
  } cases[] = {{"280,320,400", {280, 320, 400}, true},
               {"560", {560}, true},
               {"", {}, false},
               {"x,,7", {0, 0, 7}, true}};
  // Empty text is the one failing case and leaves the list empty. A field that is no number, or is
  // empty, becomes 0 and keeps its place, so "x,,7" gives 0, 0, 7.
  for (const auto& c : cases) {
    string_t s;
    string_init_cstr(s, c.text);
    mtpvalue_t list;
    mtpvalue_init(list);
    EXPECT_EQ(mtpfujifilm_parse_fnumbers(s, list), c.ok) << c.text;
    std::vector<uint32_t> got;
    for (uint64_t i = 0; i < mtpvalue_array_size(list); ++i) got.push_back(mtpvalue_array_get_uint(list, i));
    EXPECT_EQ(got, c.want) << c.text;
    mtpvalue_free(list);
  }
}

// A camera listing 300 sizes and 300 qualities, each twice: every value is
// offered once, at most 64 of each list are taken (with one warning each) and
// the range stays small enough to build at once. The current pair still reads.
TEST_F(FujifilmTexts, QualityOfLongListsTakesEachValueOnceAndIsBounded) {
  std::vector<std::string> sizes = {"6240x4160", "4416x2944", "3120x2080"};
  // Widths 1000 to 1296 add 297 sizes to the three above, making 300.
  for (int w = 1000; w < 1297; ++w) sizes.push_back(std::to_string(w) + "x1");
  std::vector<int64_t> qualities;
  for (int64_t v = 1; v <= 300; ++v) qualities.push_back(v);
  cam->property(0x5003)->texts = sizes;
  cam->property(0x5003)->texts.insert(cam->property(0x5003)->texts.end(), sizes.begin(), sizes.end());
  cam->property(0x5003)->current_text = "6240x4160";
  cam->property(0xD018)->values = qualities;
  cam->property(0xD018)->values.insert(cam->property(0xD018)->values.end(), qualities.begin(), qualities.end());
  cam->property(0xD018)->current = 4;
  ob_test::LogCapture log;
  connect();
  const cameraproperty_t& q = prop(CAMERAPROPERTYTYPE_Quality);
  std::set<std::string> texts;
  for (uint64_t i = 0; i < stringarray_size(q.range); ++i) texts.insert(str(stringarray_get(q.range, i)));
  EXPECT_EQ(texts.size(), stringarray_size(q.range));  // no choice twice
  // 64 sizes with the six JPEG qualities of the first 64, the 58 others alone.
  EXPECT_EQ(texts.size(), 64u * 6u + 58u);
  EXPECT_TRUE(texts.count("JPEG Fine Large") == 1 && texts.count("JPEG Fine Small") == 1);
  // The 64 kept are the three large sizes and widths 1000 to 1060. Ranked from 0 by width, those
  // 61 take ranks 0 to 60, then 3120 is 61, 4416 is 62 and 6240 is 63.
  EXPECT_EQ(texts.count("JPEG Fine Medium62"), 1u);  // 4416 wide: rank 62 of the 64 kept
  // 300 distinct values less 64 leaves 236, so the repeats are not counted. The next check drops
  // the list's name and finds two messages, one for each list.
  EXPECT_EQ(log.count_containing("quality: ImageSize lists 236 more values than the 64 offered"), 1u);
  EXPECT_EQ(log.count_containing("lists 236 more values than the 64 offered"), 2u);
  EXPECT_EQ(str(q.value), "RAW + JPEG Fine Large");
  EXPECT_EQ(log.count_containing("quality out of sync"), 0u);
}

TEST_F(FujifilmTexts, QualityCombinesSizesAndQualities) {
  cam->property(0xD018)->values = {1, 2, 4};
  cam->property(0xD018)->current = 4;
  cam->property(0x5003)->texts = {"6240x4160", "4416x2944", "3120x2080"};
  cam->property(0x5003)->current_text = "4416x2944";
  connect();
  const cameraproperty_t& q = prop(CAMERAPROPERTYTYPE_Quality);
  std::vector<std::string> range;
  for (uint64_t i = 0; i < stringarray_size(q.range); ++i) range.push_back(str(stringarray_get(q.range, i)));
  // Three sizes with each of the two JPEG qualities, plus RAW once without a size, make seven
  // choices.
  EXPECT_EQ(range, (std::vector<std::string>{"JPEG Fine Large", "JPEG Fine Medium", "JPEG Fine Small", "RAW",
                                             "RAW + JPEG Fine Large", "RAW + JPEG Fine Medium",
                                             "RAW + JPEG Fine Small"}));
  EXPECT_EQ(str(q.value), "RAW + JPEG Fine Medium");
  EXPECT_EQ(dev.camera.photos_per_capture, 2u);
  // From RAW + JPEG the quality goes first, then the size.
  ASSERT_TRUE(mtpdevice_set_camera_property(dev, CAMERAPROPERTYTYPE_ControlMode, "App"_str));
  // Remembers where the trace stands, so that the writes made by connecting and by setting App are
  // left out of the order check.
  const size_t from = cam->trace.size();
  // Choice 0 is JPEG Fine Large, which differs from the current pair in both quality and size, so
  // both properties must be written.
  ASSERT_TRUE(mtpfujifilm_set_quality(dev, dev.bindings[CAMERAPROPERTYTYPE_Quality], 0));
  ASSERT_GE(cam->trace.size(), from + 2);
  std::vector<uint32_t> order;
  for (size_t i = from; i < cam->trace.size(); ++i)
    if (cam->trace[i].op == MTPOP_SetDevicePropValue) order.push_back(cam->trace[i].params[0]);
  EXPECT_EQ(order, (std::vector<uint32_t>{0xD018, 0x5003}));
  mtpdevice_update(dev);
  EXPECT_EQ(str(prop(CAMERAPROPERTYTYPE_Quality).value), "JPEG Fine Large");
  EXPECT_EQ(dev.camera.photos_per_capture, 1u);
}

TEST_F(FujifilmTexts, ControlModeAndStorage) {
  connect();
  EXPECT_EQ(str(prop(CAMERAPROPERTYTYPE_Storage).value), "Disk");
  EXPECT_EQ(dev.storage, CAMERASTORAGE_Disk);
  ASSERT_TRUE(mtpdevice_set_camera_property(dev, CAMERAPROPERTYTYPE_Storage, "Both"_str));
  EXPECT_EQ(value(0xD20C), 1);
  mtpdevice_update(dev);
  EXPECT_EQ(dev.storage, CAMERASTORAGE_Both);
  // Without a card: Disk, with a warning.
  cam->storages.clear();
  // Clearing the list alters only the camera, so dev has to query its cards again to notice.
  mtpdevice_query_cards(dev);
  ASSERT_TRUE(mtpdevice_set_camera_property(dev, CAMERAPROPERTYTYPE_Storage, "Disk"_str));
  mtpdevice_update(dev);
  ob_test::LogCapture log;
  // Choice 1 is Both, as the warning says. Without a card the camera must hold 4, not the 1 that
  // Both wrote earlier.
  mtpfujifilm_set_storage(dev, dev.bindings[CAMERAPROPERTYTYPE_Storage], 1);
  EXPECT_EQ(value(0xD20C), 4);
  EXPECT_EQ(log.count_containing("no memory card present so unable to set storage mode: Both"), 1u);
  // A priority outside 1 and 2 shows Camera and is logged.
  cam->property(0xD207)->current = 7;
  // Drops the value dev already holds, so that the update reads the 7.
  mtpdevice_invalidate_property(dev, 0xD207);
  mtpdevice_update(dev);
  EXPECT_EQ(str(prop(CAMERAPROPERTYTYPE_ControlMode).value), "Camera");
  // The spelling matches the logged message letter for letter, so the two must change together.
  EXPECT_GE(log.count_containing("Fujilfilm priority invalid: 7"), 1u);
}

}  // namespace
