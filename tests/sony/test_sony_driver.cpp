// The Sony Alpha driver against the simulated body on the fake clock: how a
// capture ends (object events, RAW+JPEG pairs, card transfer requests, the
// in-memory buffer), power zoom pulses and oscillation, the shutter button,
// battery, value texts, the Quality composite and live view.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ob/mtp/mtp_context.h"
#include "ob_test/nikon_personality.h"
#include "sony_fixture.h"

using namespace sony_test;

namespace {

// Adds nothing to the fixture, so its tests start with default options and connect themselves,
// after any change to the body's properties that has to be there when the session opens.
class SonyDriver : public SonyFixture {};

// One way a capture can end. The announcement and file count steer the simulated body, the two
// property values are in place before connecting, and the last two fields are the task's result
// and whether the buffer object must be found in memory.
struct CaptureCase {
  const char* name;
  ob_test::SonyState::Announce announce;
  // Objects announced per shot; 0 where the body signals by transfer request or pending count
  // instead. A 2 also selects the part of the test that delivers the objects one by one.
  int files;
  int64_t file_format;   // 0xD253: 2 RAW + JPEG, 3 JPEG
  int64_t storage_mode;  // 0xD222: 1 Disk, 16 Card
  bool want_ok;
  bool want_in_memory;
};

// Each case gets a fresh session, captures once and polls in 50 ms steps, so a result that arrives
// in the short loop was caused by the announcement and not by the driver running out of time.
TEST_F(SonyDriver, CaptureEndsByItsAnnouncement) {
  const CaptureCase cases[] = {
      {"one JPEG object", ob_test::SonyState::Events, 1, 3, 1, true, false},
      {"RAW+JPEG needs both objects", ob_test::SonyState::Events, 2, 2, 1, true, false},
      {"transfer request with card storage", ob_test::SonyState::Transfer, 0, 3, 16, true, false},
      {"transfer request with disk storage changes nothing", ob_test::SonyState::Transfer, 0, 3, 1, false, false},
      {"pending transfers queue the buffer object", ob_test::SonyState::Pending, 0, 3, 1, true, true},
  };
  uint32_t task = 10;
  for (const CaptureCase& c : cases) {
    // The framework has already run SetUp before the body of the test, so the running session is
    // closed before another is opened. The fixture's SetUp keeps the same state object, which is
    // why announce and files_per_shot are written again in each case.
    TearDown();
    SetUp();
    // Both values must be set before connect(), because photos_per_capture is checked right after
    // it without a poll.
    cam->property(MTPSONY_PROP_FileFormat)->current = c.file_format;
    cam->property(MTPSONY_PROP_StorageMode)->current = c.storage_mode;
    connect();
    state->announce = c.announce;
    state->files_per_shot = c.files;
    ASSERT_EQ(dev.camera.photos_per_capture, uint32_t(c.files == 2 ? 2 : 1)) << c.name;
    // A new id per case, 11 to 15, keeps a result of an earlier capture from being taken for this
    // one.
    ++task;
    ASSERT_TRUE(mtpdevice_capture(dev, "t"_str, task)) << c.name;
    EXPECT_EQ(dev.sony.capture_sequence, 2) << c.name;
    bool ok = false;
    // With two files the events after the first are taken out of the queue and put back later,
    // which proves that one object leaves the sequence at 2. The queue must hold at least one
    // event here, since the ranges start at begin() + 1.
    if (c.files == 2) {
      // The first object alone does not end the sequence.
      std::deque<mtpevent_t> held(cam->events.begin() + 1, cam->events.end());
      cam->events.erase(cam->events.begin() + 1, cam->events.end());
      poll(1, 50);
      poll(1, 50);
      EXPECT_FALSE(task_result(task, &ok)) << c.name;
      EXPECT_EQ(dev.sony.capture_sequence, 2) << c.name;
      cam->events.insert(cam->events.end(), held.begin(), held.end());
    }
    // task_result writes ok only when it finds the task, so the loop condition both ends the loop
    // early and fetches the result.
    for (int i = 0; i < 3 && !task_result(task, &ok); ++i) {
      poll(1, 50);
      // The body hands the buffered shot over: its count falls back to 0.
      if (c.want_in_memory) cam->property(MTPSONY_PROP_PendingTransfers)->current = 0;
    }
    // A transfer request under disk storage must not end the capture. The loop has used 150 ms
    // without a result; a further 4100 ms takes the clock past the driver's limit, and the task
    // then fails.
    if (!c.want_ok) {
      EXPECT_FALSE(task_result(task, &ok)) << c.name;
      poll(1, 4100);
    }
    ASSERT_TRUE(task_result(task, &ok)) << c.name;
    EXPECT_EQ(ok, c.want_ok) << c.name;
    EXPECT_EQ(dev.sony.capture_sequence, 0) << c.name;
    // Both buttons released, S2 first.
    const auto& cmds = state->commands;
    // Two presses and two releases make at least four commands. The check also keeps the indexes
    // counted back from the end within the list.
    ASSERT_GE(cmds.size(), 4u) << c.name;
    EXPECT_EQ(cmds[cmds.size() - 2], (std::pair<uint16_t, uint16_t>{0xD2C2, 1})) << c.name;
    EXPECT_EQ(cmds[cmds.size() - 1], (std::pair<uint16_t, uint16_t>{0xD2C1, 1})) << c.name;
    // A null result is the expected one in the cases without a buffered shot, so the pointer is
    // tested before in_memory is read.
    mtpobject_t* buffered = mtpdevice_find_object(dev, MTPSONY_HANDLE_Buffer);
    EXPECT_EQ(buffered != nullptr && buffered->in_memory, c.want_in_memory) << c.name;
  }
}

// A pulse is a drive value followed by a 0 that stops the motor, and the position is compared with
// the target between pulses. The first half arrives at the target, the second can never hit it.
TEST_F(SonyDriver, PowerZoomPulsesTowardsTheTargetAndStopsAnOscillation) {
  connect();
  ASSERT_TRUE(dev.camera.powerzoom.is_supported);
  EXPECT_EQ(cam->property(MTPSONY_PROP_ZoomScale)->current, 2000);
  ASSERT_EQ(dev.camera.powerzoom.position, 10);
  ASSERT_TRUE(mtpdevice_powerzoom_position(dev, 50, 21));
  bool ok = false;
  // The pass limit turns a zoom that never finishes into a failed assertion instead of an endless
  // loop.
  for (int i = 0; i < 10 && !task_result(21, &ok); ++i) poll(1, 50);
  ASSERT_TRUE(task_result(21, &ok));
  EXPECT_TRUE(ok);
  EXPECT_EQ(dev.camera.powerzoom.position, 50);
  // Going from 10 to 50 takes four start and stop pairs, so each pulse moved the position by 10.
  EXPECT_EQ(state->zoom_pulses, (std::vector<uint8_t>{1, 0, 1, 0, 1, 0, 1, 0}));

  // A lens that overshoots every pulse: the sixth direction change gives up.
  state->zoom_pulses.clear();
  // With steps of 30 from 10 the position goes to 40, then 70, then back to 40, and so passes 50
  // each time without landing on it.
  state->zoom_step = 30;
  cam->property(MTPSONY_PROP_ZoomInfo)->current = 10;
  // The position was changed on the body behind the driver's back; a poll with the timer expired
  // brings the 10 into the driver before the next request is made.
  poll();
  ASSERT_EQ(dev.camera.powerzoom.position, 10);
  ASSERT_TRUE(mtpdevice_powerzoom_position(dev, 50, 22));
  for (int i = 0; i < 20 && !task_result(22, &ok); ++i) poll(1, 50);
  ASSERT_TRUE(task_result(22, &ok));
  EXPECT_FALSE(ok);
  // Counts drives in both directions and leaves out the 0 stops. The list holds unsigned bytes, so
  // a drive towards wide compares equal to 0xFF.
  EXPECT_EQ(std::count(state->zoom_pulses.begin(), state->zoom_pulses.end(), 1) +
                std::count(state->zoom_pulses.begin(), state->zoom_pulses.end(), 0xFF),
            6);
  EXPECT_FALSE(dev.camera.powerzoom.is_pending);
}

TEST_F(SonyDriver, EveryTeleDirectionDrivesTeleAndEveryWideDirectionWide) {
  // Directions 0 to 2 map to 1 and 3 to 5 to 0xFF, which is -1 when read as a signed byte.
  const uint8_t want[] = {1, 1, 1, 0xFF, 0xFF, 0xFF};
  for (uint8_t d = 0; d < 6; ++d) EXPECT_EQ(mtpsony_powerzoom_value(d), want[d]) << int(d);
}

TEST_F(SonyDriver, ShutterButtonSendsTheReleasesInOrder) {
  connect();
  const size_t from = state->commands.size();
  ASSERT_TRUE(mtpdevice_press_shutterbutton(dev, CAMERASHUTTERBUTTONSTATE_Full));
  // Repeating the state the button is already in succeeds but sends nothing: the three calls give
  // only four commands, two from the first press and two from the release.
  ASSERT_TRUE(mtpdevice_press_shutterbutton(dev, CAMERASHUTTERBUTTONSTATE_Full));
  ASSERT_TRUE(mtpdevice_press_shutterbutton(dev, CAMERASHUTTERBUTTONSTATE_Off));
  using P = std::pair<uint16_t, uint16_t>;
  EXPECT_EQ(commands_since(from), (std::vector<P>{{0xD2C1, 2}, {0xD2C2, 2}, {0xD2C2, 1}, {0xD2C1, 1}}));
}

TEST_F(SonyDriver, BatteryLevelAbove100IsMainsPower) {
  connect();
  mtpdevice_raise_flags(dev, MTPDEVICEFLAG_Battery);
  poll();
  EXPECT_EQ(dev.camera.power_source, CAMERAPOWERSOURCE_Battery);
  EXPECT_EQ(dev.camera.battery_level, 80);
  // 101 is the first value past a percentage. It is polled in before the battery flag is raised,
  // so the pass that handles the flag already has the new level.
  cam->property(MTPSONY_PROP_BatteryLevel)->current = 101;
  poll();
  mtpdevice_raise_flags(dev, MTPDEVICEFLAG_Battery);
  poll();
  EXPECT_EQ(dev.camera.power_source, CAMERAPOWERSOURCE_AC);
}

TEST_F(SonyDriver, AutofocusInManualFocusSendsNothing) {
  // Set before connecting, so the driver knows the focus mode without a further poll. The refusal
  // must come from that knowledge alone, as the command count may not change.
  cam->property(0x500A)->current = 1;
  connect();
  const size_t from = state->commands.size();
  EXPECT_FALSE(mtpsony_autofocus(dev));
  EXPECT_EQ(state->commands.size(), from);
}

// One lookup of a display text. The value is held in 64 bits whatever the type says, and the
// protocol decides which rows may apply.
struct TextCase {
  uint8_t protocol;
  uint16_t code;
  uint16_t type;
  uint64_t value;
  const char* text;  // null: no row applies
};

// Shutter times pack a numerator in the upper 16 bits and a denominator in the lower: 0x000100FA
// is 1 over 250, 0x0014000A is 20 over 10 and reads 2, 0x000D000A is 13 over 10 and reads 1.3. The
// zoom scale is in thousandths, so 2000 reads 2.0.
TEST_F(SonyDriver, ValueTexts) {
  const TextCase cases[] = {
      {4, 0xD20D, MTPDATATYPE_UINT32, 0x000100FA, "1/250"},
      {4, 0xD20D, MTPDATATYPE_UINT32, 0x0014000A, "2"},
      {4, 0xD20D, MTPDATATYPE_UINT32, 0x000D000A, "1.3"},
      {4, 0xD21E, MTPDATATYPE_UINT32, 0x00FFFFFF, "AUTO"},
      {4, 0xD21E, MTPDATATYPE_UINT32, 0x01000064, "100"},
      {4, 0x500E, MTPDATATYPE_UINT32, 0x9805C, "Manual"},
      {4, 0x500E, MTPDATATYPE_UINT32, 0x12345, nullptr},
      {4, 0xD23B, MTPDATATYPE_UINT16, 0, "0.5s"},
      {4, 0xD23B, MTPDATATYPE_UINT16, 0xFFFF, "Shortest"},
      {4, 0xD23B, MTPDATATYPE_UINT16, 3, "3s"},
      {4, 0xD25C, MTPDATATYPE_UINT32, 2000, "2.0"},
      {4, 0xD20F, MTPDATATYPE_UINT16, 5500, "5500K"},
      {4, 0xD222, MTPDATATYPE_UINT16, 16, "Card"},
      {4, 0xD23A, MTPDATATYPE_UINT16, 4, "4 photos"},
      {4, 0xD25D, MTPDATATYPE_UINT32, 0x1F, "0000001F"},
      {4, 0x5004, MTPDATATYPE_UINT8, 19, "RAW + JPEG Normal"},
      {4, 0x5013, MTPDATATYPE_UINT32, 0x38005, "Self Timer 2s"},
      {5, 0x5004, MTPDATATYPE_UINT8, 16, "RAW"},       // standard rows for every protocol
      {5, 0xD203, MTPDATATYPE_UINT8, 1, nullptr},     // Sony rows only for Alpha bodies
  };
  for (const TextCase& c : cases) {
    mtpvalue_t v;
    mtpvalue_init(v);
    mtpvalue_set_type(v, c.type);
    v.as.u64 = c.value;
    String out;
    const bool found = mtpsony_value_text(c.protocol, c.code, v, out);
    // A lookup without a matching row has to return false; an empty text with a true result would
    // not pass.
    EXPECT_EQ(found, c.text != nullptr) << std::hex << c.code << " " << c.value;
    if (c.text != nullptr) {
      EXPECT_EQ(str(out), c.text) << std::hex << c.code << " " << c.value;
    }
    mtpvalue_free(v);
  }
}

TEST_F(SonyDriver, QualityRangeIsSortedAndRawJpegMakesTwoFiles) {
  connect();
  const cameraproperty_t& q = prop(CAMERAPROPERTYTYPE_Quality);
  std::vector<std::string> range;
  for (uint64_t i = 0; i < stringarray_size(q.range); ++i) range.push_back(str(stringarray_get(q.range, i)));
  // Three sizes and three file formats make nine pairs, but the three RAW pairs share one text,
  // which leaves seven choices.
  EXPECT_EQ(range, (std::vector<std::string>{"JPEG Large", "JPEG Medium", "JPEG Small", "RAW", "RAW + JPEG Large",
                                             "RAW + JPEG Medium", "RAW + JPEG Small"}));
  EXPECT_EQ(str(q.value), "JPEG Large");
  ASSERT_TRUE(mtpdevice_set_camera_property(dev, CAMERAPROPERTYTYPE_Quality, "RAW + JPEG Medium"_str));
  poll();
  EXPECT_EQ(str(prop(CAMERAPROPERTYTYPE_Quality).value), "RAW + JPEG Medium");
  // The count follows the format just set; it is what makes a later capture wait for two objects.
  EXPECT_EQ(dev.camera.photos_per_capture, 2u);
  // RAW with a small size still reads RAW.
  cam->property(MTPSONY_PROP_FileFormat)->current = 1;
  cam->property(MTPSONY_PROP_ImageSize)->current = 3;
  poll();
  EXPECT_EQ(str(prop(CAMERAPROPERTYTYPE_Quality).value), "RAW");
}

// A body listing every size and file-format value, each twice: every value is
// offered once, at most 64 of each list are taken and at most 1024 choices
// made, in the order of the sizes; the current pair still reads.
TEST_F(SonyDriver, QualityOfLongListsTakesEachValueOnceAndIsBounded) {
  // 255 distinct values, listed twice below. The log must report 191 left over, which is 255 - 64,
  // so repeats are dropped before the limit is applied; counting them would give 446.
  std::vector<int64_t> all;
  for (int64_t v = 1; v <= 255; ++v) all.push_back(v);
  for (uint16_t code : {uint16_t(MTPSONY_PROP_ImageSize), uint16_t(MTPSONY_PROP_FileFormat)}) {
    cam->property(code)->values = all;
    cam->property(code)->values.insert(cam->property(code)->values.end(), all.begin(), all.end());
  }
  // Both current values lie among the first 64 of their lists, so the current pair is itself one
  // of the offered choices.
  cam->property(MTPSONY_PROP_ImageSize)->current = 1;
  cam->property(MTPSONY_PROP_FileFormat)->current = 3;
  // Must exist before connect(), as the messages about the shortened lists are logged while the
  // choices are first built.
  ob_test::LogCapture log;
  connect();
  const cameraproperty_t& q = prop(CAMERAPROPERTYTYPE_Quality);
  std::set<std::string> texts;
  for (uint64_t i = 0; i < stringarray_size(q.range); ++i) texts.insert(str(stringarray_get(q.range, i)));
  // 64 sizes with 64 formats would give 4096 pairs, so it is the limit on choices that applies
  // here.
  EXPECT_EQ(stringarray_size(q.range), 1024u);
  EXPECT_EQ(texts.size(), 1024u);  // no choice twice
  EXPECT_EQ(texts.count("RAW"), 1u);
  // Choices are made size by size, so the pair of size 3 and format 2 comes well before the limit.
  EXPECT_EQ(texts.count("RAW + JPEG Small"), 1u);
  EXPECT_EQ(log.count_containing("lists 191 more values than the 64 offered"), 2u);
  EXPECT_EQ(log.count_containing("quality: only the first 1024 choices are offered"), 1u);
  EXPECT_EQ(str(q.value), "JPEG Large");
  ASSERT_TRUE(mtpdevice_set_camera_property(dev, CAMERAPROPERTYTYPE_Quality, "RAW + JPEG Medium"_str));
  poll();
  EXPECT_EQ(str(prop(CAMERAPROPERTYTYPE_Quality).value), "RAW + JPEG Medium");
}

// A body without FileFormat: Quality combines ImageSize with CompressionSetting.
class SonyCompressionQuality : public SonyFixture {
 protected:
  // The code is removed from both the extra and the unlisted properties, since the body would
  // still know it through whichever list kept it. Removing a code that a list lacks changes
  // nothing.
  ob_test::PtpPersonality personality() override {
    ob_test::PtpPersonality p = ob_test::sony_personality(options, state);
    auto& x = p.extra_properties;
    x.erase(std::remove_if(x.begin(), x.end(), [](const ob_test::PtpProperty& q) { return q.code == 0xD253; }),
            x.end());
    auto& u = p.unlisted_properties;
    u.erase(std::remove(u.begin(), u.end(), uint16_t(0xD253)), u.end());
    return p;
  }
};

// Each case starts from JPEG Fine Large. Only the property whose half of the text changes is
// written, size first, and the pause occurs only between two writes; choosing the current value
// succeeds with no write.
TEST_F(SonyCompressionQuality, SetWritesOnlyTheHalvesThatDiffer) {
  struct Case {
    const char* to;
    std::vector<uint32_t> writes;  // codes written, in order
    int64_t slept_ms;              // the pause between two writes
  } cases[] = {
      {"JPEG Fine Small", {0xD203}, 0},
      {"JPEG Normal Large", {0x5004}, 0},
      {"JPEG Normal Small", {0xD203, 0x5004}, 5},
      {"JPEG Fine Large", {}, 0},
  };
  cam->property(0x5004)->values = {3, 4};
  connect();
  for (const Case& c : cases) {
    cam->property(0x5004)->current = 4;  // JPEG Fine Large
    cam->property(MTPSONY_PROP_ImageSize)->current = 1;
    poll();
    ASSERT_EQ(str(prop(CAMERAPROPERTYTYPE_Quality).value), "JPEG Fine Large") << c.to;
    // Marks are taken after the poll, so the trace and the slept time measured below belong to the
    // set call alone.
    const size_t from = cam->trace.size();
    const int64_t slept = clock->slept_ms();
    string_t to;
    string_init_cstr(to, c.to);
    EXPECT_TRUE(mtpdevice_set_camera_property(dev, CAMERAPROPERTYTYPE_Quality, to)) << c.to;
    std::vector<uint32_t> written;
    for (size_t i = from; i < cam->trace.size(); ++i)
      if (cam->trace[i].op == 0x9205) written.push_back(cam->trace[i].params[0]);
    EXPECT_EQ(written, c.writes) << c.to;
    EXPECT_EQ(clock->slept_ms() - slept, c.slept_ms) << c.to;
    poll();
    EXPECT_EQ(str(prop(CAMERAPROPERTYTYPE_Quality).value), c.to);
  }
}

// The single-read hook is installed in both cases; what differs is whether it talks to the body.
// With the bulk dataset a forced refresh returns the table's 100 although the body already holds
// 400, and without it the 400 is fetched at once.
TEST_F(SonyDriver, SingleReadsServeBodiesWithoutTheBulkDataset) {
  struct Case {
    const char* name;
    bool bulk, single;
    bool described;      // 0xD21E described through 0x9203 while connecting
    bool refreshed;      // the forced refresh asks 0x9203/0x9204 for the property
    int64_t want;        // value seen before the next poll
  } cases[] = {
      {"bulk dataset: the poll keeps the table, no single reads", true, true, false, false, 100},
      {"no bulk dataset: description and value read one by one", false, true, true, true, 400},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    ob_test::SonyOptions o;
    o.bulk = c.bulk;
    o.single = c.single;
    // Replaces both state and responder, so it has to come after SetUp and before connect().
    use(o);
    connect();
    ASSERT_EQ(dev.hooks.read_devicepropvalue, mtpsony_read_devicepropvalue) << c.name;
    // Searches the transactions of the connection, so it must be called before the trace is
    // cleared.
    const auto described = [&] {
      for (const ob_test::PtpTransaction& t : cam->trace)
        if (t.op == 0x9203 && !t.params.empty() && t.params[0] == 0xD21E) return true;
      return false;
    };
    EXPECT_EQ(described(), c.described) << c.name;
    cam->clear_trace();
    cam->property(0xD21E)->current = 400;
    mtpdevicepropdesc_t* d = mtpdevice_get_property(dev, 0xD21E, true);
    ASSERT_NE(d, nullptr) << c.name;
    EXPECT_EQ(int64_t(mtpsony_uint(d->current_value)), c.want) << c.name;
    size_t values = 0;
    for (const ob_test::PtpTransaction& t : cam->trace) {
      values += (t.op == 0x9203 || t.op == 0x9204) && !t.params.empty() && t.params[0] == 0xD21E;
      // The standard PTP operations for a property's description and value must not be used as a
      // fallback in either case.
      EXPECT_TRUE(t.op != 0x1014 && t.op != 0x1015) << c.name << " " << std::hex << t.op;
    }
    EXPECT_EQ(values != 0, c.refreshed) << c.name;
  }
}

std::vector<std::string> range_of(const cameraproperty_t& p) {
  std::vector<std::string> out;
  for (uint64_t i = 0; i < stringarray_size(p.range); ++i) out.push_back(str(stringarray_get(p.range, i)));
  return out;
}

TEST_F(SonyDriver, PixelShiftIsOneListOfOffAndTheShotCounts) {
  connect();
  const cameraproperty_t& p = prop(CAMERAPROPERTYTYPE_PixelShiftMode);
  EXPECT_EQ(range_of(p), (std::vector<std::string>{"Off", "4 photos", "16 photos"}));
  EXPECT_EQ(str(p.value), "Off");
  const size_t from = state->commands.size();
  ASSERT_TRUE(mtpdevice_set_camera_property(dev, CAMERAPROPERTYTYPE_PixelShiftMode, "16 photos"_str));
  using P = std::pair<uint16_t, uint16_t>;
  // The on/off state and the shot count are one list to the user, and going from Off to 16 photos
  // takes a single command, not one to switch on and another for the count.
  EXPECT_EQ(commands_since(from), (std::vector<P>{{0xD2D4, 2}}));
  EXPECT_EQ(cam->property(MTPSONY_PROP_PXPhotos)->current, 16);
}

TEST_F(SonyDriver, ColourTemperatureHasAValueOnlyInCustomWhiteBalance) {
  connect();
  const cameraproperty_t& p = prop(CAMERAPROPERTYTYPE_ColourTemperature);
  EXPECT_EQ(stringarray_size(p.range), 75u);
  // The range is offered at any time, but the value stays empty until white balance is 0x8012, the
  // mode in which the temperature applies.
  EXPECT_TRUE(str(p.value).empty());
  // The mode is added to the body's list as well, so that the current value is one the body lists.
  cam->property(0x5005)->values.push_back(0x8012);
  cam->property(0x5005)->current = 0x8012;
  poll();
  EXPECT_EQ(str(prop(CAMERAPROPERTYTYPE_ColourTemperature).value), "5500K");
}

TEST_F(SonyDriver, LiveViewProbeFindsTheJpegAndCachesItsOffset) {
  connect();
  // The zero padding holds no JPEG signature, so the first match is the picture at 136.
  std::vector<uint8_t> block(136, 0x00);
  const std::vector<uint8_t> jpeg = ob_test::nikon_tiny_jpeg("frame");
  block.insert(block.end(), jpeg.begin(), jpeg.end());
  state->liveview_block = block;
  ASSERT_TRUE(mtpdevice_enable_liveview(dev, true));
  ob_test::LogCapture log;
  mtpdevice_liveview_download(dev);
  EXPECT_EQ(dev.sony.liveview_offset, 136u);
  EXPECT_EQ(log.count_containing("Sony live view offset found at: 136"), 1u);
  EXPECT_EQ(buffer_num_bytes(dev.camera.liveview_image), jpeg.size());
  const int32_t frames = dev.camera.liveview.num_frames;
  mtpdevice_liveview_download(dev);
  // The count covers both downloads: still one message, while the frame counter rises, shows that
  // the second picture was read at the stored offset without a search.
  EXPECT_EQ(log.count_containing("Sony live view offset found at"), 1u);  // cached
  EXPECT_EQ(dev.camera.liveview.num_frames, frames + 1);
  // A shorter block resets the offset and searches again.
  state->liveview_block = jpeg;
  mtpdevice_liveview_download(dev);
  // The block is now the bare picture, so 0 is its true start and the old 136 has been dropped.
  EXPECT_EQ(dev.sony.liveview_offset, 0u);
}

TEST_F(SonyDriver, LiveViewBlockWithoutPictureDeliversNothing) {
  connect();
  ASSERT_TRUE(mtpdevice_enable_liveview(dev, true));
  std::vector<uint8_t> block(3000, 0x11);
  // The parser must try this candidate, fail to decode it and carry on to the end of the block;
  // the log line proves the attempt and the false result that nothing was delivered.
  block[100] = 0xFF;  // a JPEG signature that does not decode
  block[101] = 0xD8;
  block[102] = 0xFF;
  ob_test::LogCapture log;
  EXPECT_FALSE(mtpsony_parse_liveview_frame(dev, block.data(), block.size()));
  EXPECT_EQ(log.count_containing("skipping Sony live view offset at: 100"), 1u);
}

// A zoom value holds the magnification in the upper 32 bits, x in the next 16 and y in the lowest
// 16. The level chosen is the last one listed, and a list with a single entry falls back to 59.
TEST_F(SonyDriver, ZoomLevelAndClampedCentre) {
  struct { std::vector<uint32_t> mags; uint32_t want; } cases[] = {
      {{11, 22, 44, 59}, 59}, {{11, 22, 44}, 44}, {{11, 22}, 22}, {{11}, 59}};
  for (const auto& c : cases) {
    mtpdevicepropdesc_t d;
    mtpdevicepropdesc_init(d);
    mtpvalue_set_type(d.dataset.values, MTPDATATYPE_AUINT64);
    for (uint32_t m : c.mags) array_push(d.dataset.values.as.au64, uint64_t(m) << 32);
    EXPECT_EQ(mtpsony_liveview_zoom_level(d), c.want);
    mtpdevicepropdesc_free(d);
  }
  EXPECT_EQ(mtpsony_liveview_zoom_value(59, 326, 235), (59ull << 32) | (326ull << 16) | 235u);
  // Out-of-field centres stay inside their fields: the magnification survives.
  EXPECT_EQ(mtpsony_liveview_zoom_value(59, -5, 70000), (59ull << 32) | 0xFFFFu);
  // 70000 needs 17 bits and a negative y would extend its sign upwards, so without clamping either
  // could spill into the magnification.
  EXPECT_EQ(mtpsony_liveview_zoom_value(59, 70000, -1) >> 32, 59u);
}

TEST_F(SonyDriver, ZoomPositionMovesTheCentreOnTheGrid) {
  connect();
  dev.camera.liveview.sensor_width = 6000;
  dev.camera.liveview.sensor_height = 4000;
  ASSERT_TRUE(mtpdevice_enable_liveview(dev, true));
  // The sensor size is written again after enabling live view and after the poll, so the
  // conversion works from 6000 by 4000 whatever those calls left there.
  dev.camera.liveview.sensor_width = 6000;
  dev.camera.liveview.sensor_height = 4000;
  cam->property(MTPSONY_PROP_LiveviewZoom)->current = int64_t((59ull << 32) | (320ull << 16) | 240u);
  poll();
  dev.camera.liveview.sensor_width = 6000;
  dev.camera.liveview.sensor_height = 4000;
  ASSERT_TRUE(mtpsony_liveview_position(dev, 64, -48));
  // The numbers fit a 640 by 480 grid over the sensor: 64 * 640 / 6000 is 6.8 and 48 * 480 / 4000
  // is 5.8, both cut to whole steps, so the centre moves from 320, 240 to 326, 235 and the
  // magnification stays 59.
  EXPECT_EQ(uint64_t(cam->property(MTPSONY_PROP_LiveviewZoom)->current), (59ull << 32) | (326ull << 16) | 235u);
}

}  // namespace
