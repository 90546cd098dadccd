// The Nikon driver against the Nikon body of the responder, asserted on the
// operation trace: per-model constants by name, the connect sequence, vendor
// property codes and model corrections, SDRAM and card captures, device-ready
// answers, the event queue, recording media and application mode, value texts,
// focus mode, battery and formatting.
#include "nikon_fixture.h"

#include "ob/mtp/mtp_codes.h"
#include "ob/mtp/mtp_generic.h"

using namespace nikon_test;
using ob_test::PtpFault;

namespace {

// Adds views of the responder's trace and of the driver's object list, so that a test can compare
// an exact order of writes and vendor commands without the property reads and polls that lie
// between them.
class NikonDriver : public NikonFixture {
 protected:
  // The writes and vendor commands of the trace from `from` on: (op, first parameter).
  std::vector<std::pair<uint16_t, uint32_t>> commands_since(size_t from) const {
    std::vector<std::pair<uint16_t, uint32_t>> out;
    for (size_t i = from; i < cam->trace.size(); ++i) {
      const auto& t = cam->trace[i];
      // An operation outside this list does not appear in the result, so an expected sequence says
      // nothing about it; the autofocus command 0x90C1 is one such. A transaction without
      // parameters is reported with 0, which looks the same as one whose first parameter is 0.
      if (t.op == 0x1016 || t.op == 0x90C2 || t.op == 0x90C3 || t.op == 0x100F || t.op == 0x9207 ||
          t.op == 0x90C0 || t.op == 0x100E || t.op == 0x920C)
        out.emplace_back(t.op, t.params.empty() ? 0 : t.params[0]);
    }
    return out;
  }
  // Requires an entry at i: the callers assert the size of the list before they come here. The
  // object stays the device's.
  mtpobject_t* object(uint64_t i) { return *array_at(dev.objects_list, i); }
};

// --- models --------------------------------------------------------------------------

TEST_F(NikonDriver, PerModelConstantsComeFromTheModelName) {
  // Names are matched whole. "D3" has a row of its own, while "D3 " with a trailing blank gets the
  // same values as the empty name, and "D3x" and "D3s" are rows apart from "D3" and differ from
  // each other in the first value.
  struct Case {
    const char* name;
    mtpnikon_model_t want;
  } cases[] = {
      {"D3", {64, 0, 2, 5, 0}},           {"D3x", {64, 0, 2, 5, 0}},
      {"D3s", {128, 0, 2, 5, 0}},         {"D300", {64, 0, 2, 5, 0}},
      {"D90", {128, 0, 2, 5, 0}},         {"D40", {384, 0, 2, 1024, 0xFFFF0001u}},
      {"D200", {384, 0, 2, 1024, 0xFFFF0001u}},
      {"D850", {384, 8, 3, 6, 0}},        {"D4", {384, 0, 2, 4, 0}},
      {"D4s", {384, 8, 2, 6, 0}},         {"Df", {384, 8, 2, 3, 0}},
      {"Z 5", {384, 8, 3, 720, 0}},       {"Z 5 II", {384, 8, 3, 1024, 0}},
      {"D3200", {384, 8, 2, 1024, 0}},    {"D3100", {384, 0, 2, 1024, 0}},
      {"Z f", {384, 8, 3, 1024, 0}},      {"D7000", {384, 0, 2, 5, 0}},
      // Outside the Nikon rows: the defaults of unknown bodies.
      {"", {384, 8, 3, 1024, 0}},         {"X-T4", {384, 8, 3, 1024, 0}},
      {"D3 ", {384, 8, 3, 1024, 0}},
  };
  for (const Case& c : cases) {
    string_t name;
    string_init_cstr(name, c.name);
    const mtpnikon_model_t m = mtpnikon_model_constants(name);
    EXPECT_EQ(m.liveview_offset, c.want.liveview_offset) << c.name;
    EXPECT_EQ(m.liveview_header_offset, c.want.liveview_header_offset) << c.name;
    EXPECT_EQ(m.liveview_size, c.want.liveview_size) << c.name;
    EXPECT_EQ(m.liveview_zoom, c.want.liveview_zoom) << c.name;
    // Zero in most rows. Where it is not, as for the D40 and D200, the driver fetches the buffered
    // picture under this handle instead of the one in the event;
    // BufferedObjectOfOldBodiesUsesTheFixedHandle follows that path.
    EXPECT_EQ(m.sdram_handle, c.want.sdram_handle) << c.name;
  }
}

// The constants and the hooks have to be in place after setup() alone, before mtpdevice_connect.
// The model is chosen first because use_model replaces the camera that setup() opens.
TEST_F(NikonDriver, OpenSetsTheConstantsOfTheIdentifiedBody) {
  use_model("D40");
  ASSERT_TRUE(setup());
  EXPECT_EQ(dev.protocol, MTPPROTOCOL_Nikon);
  EXPECT_EQ(str(mtpnikon_model_name(dev)), "D40");
  EXPECT_EQ(dev.nikon.sdram_handle, 0xFFFF0001u);
  EXPECT_EQ(dev.nikon.liveview_header_offset, 0);
  EXPECT_EQ(dev.hooks.poll, mtpnikon_poll);
  EXPECT_EQ(dev.hooks.compute_str, mtpnikon_compute_str);
}

TEST_F(NikonDriver, VendorPropertiesAreLearnedAndBound) {
  ASSERT_TRUE(setup());
  EXPECT_EQ(cam->count(0x90CA), 1u);
  EXPECT_TRUE(mtpdeviceinfo_supports_property(dev.deviceinfo, 0xD100));
  EXPECT_NE(mtpdevice_find_property(dev, 0xD10B), nullptr);
  EXPECT_EQ(dev.bindings[CAMERAPROPERTYTYPE_ShutterSpeed].codes[0], 0xD100);
  EXPECT_EQ(dev.bindings[CAMERAPROPERTYTYPE_FocusMode].codes[0], 0xD161);
  EXPECT_EQ(dev.bindings[CAMERAPROPERTYTYPE_ColourTemperature].codes[0], 0xD01E);
  EXPECT_EQ(dev.bindings[CAMERAPROPERTYTYPE_Storage].codes[0], 0xD10B);
  // The text of Storage cannot be derived from the camera's value alone: in
  // RecordingMediaDecidesWhichEventsBringObjects the camera holds 0 and the text is "JPEG",
  // because the choice is kept in storage_override.
  EXPECT_EQ(dev.bindings[CAMERAPROPERTYTYPE_Storage].compute_str, nullptr);
}

TEST_F(NikonDriver, ModelCorrectionsFollowTheModelName) {
  // Each row says what the body lists and what the driver must make of it after opening. A D3200
  // that lists no live view ends with the hooks, while a D5300 with the same list ends without
  // them.
  struct Case {
    const char* model;
    bool liveview_listed;
    bool media_hook;     // capture through InitiateCaptureRecInMedia
    bool liveview_hook;  // live-view hooks installed
  } cases[] = {
      {"D3x", true, false, true},     // loses InitiateCaptureRecInMedia
      {"D3", true, true, true},
      {"D3200", false, true, true},   // D3000 series: live view added
      {"D3500", false, true, true},
      {"D5300", false, true, false},  // not of the series: stays without
      {"D3600", false, true, true},   // no row of its own: the DeviceInfo text decides
  };
  for (const Case& c : cases) {
    ob_test::NikonOptions o;
    o.model = c.model;
    o.liveview = c.liveview_listed;
    use(o);
    // The device is rebuilt for each row, since hooks and bindings left over from the previous
    // model could otherwise satisfy the checks of the next one.
    mtpdevice_free(dev);
    mtpdevice_init(dev);
    ASSERT_TRUE(setup()) << c.model;
    EXPECT_EQ(dev.hooks.capture == mtpnikon_capture_media, c.media_hook) << c.model;
    EXPECT_EQ(dev.hooks.enable_liveview != nullptr, c.liveview_hook) << c.model;
    // The operation and the property have to go together with the hooks. For the D3200 both are
    // missing from the body's own lists and present after the open; for the D5300 both stay
    // absent.
    EXPECT_EQ(mtpdeviceinfo_supports_operation(dev.deviceinfo, 0x9203), c.liveview_hook) << c.model;
    EXPECT_EQ(mtpdeviceinfo_supports_property(dev.deviceinfo, 0xD1A2), c.liveview_listed || c.liveview_hook)
        << c.model;
  }
}

// --- connect -----------------------------------------------------------------------

TEST_F(NikonDriver, ConnectSequence) {
  ob_test::LogCapture log;
  ASSERT_TRUE(setup());
  // Taken after setup(), so that whatever opening the device sent does not count as part of the
  // connect.
  const size_t from = cam->trace.size();
  ASSERT_TRUE(mtpdevice_connect(dev));
  // The order matters: application mode is switched on before the recording media is written, and
  // the buffer is emptied last. The 0 beside 0x90C2 and 0x90C3 may also mean that no parameter was
  // sent.
  const std::vector<std::pair<uint16_t, uint32_t>> want = {
      {0x90C2, 0}, {0x1016, 0xD1F0}, {0x1016, 0xD10B}, {0x90C3, 0}};
  auto got = commands_since(from);
  // Cuts off whatever the connect sends after these four commands. A shorter sequence is not
  // padded, because the size is the smaller of the two, so a missing command still fails the
  // comparison.
  got.resize(std::min(got.size(), want.size()));
  EXPECT_EQ(got, want);
  EXPECT_EQ(value(0xD1F0), 1);  // application mode on
  EXPECT_EQ(value(0xD10B), 1);  // the buffer
  EXPECT_TRUE(log.has("3012345] Nikon USB speed: 1 - High Speed"));
  EXPECT_TRUE(log.has("3012345] Nikon device ApplicationMode: enabled"));
  // Up to here only the camera's side was checked. The update lets the driver refresh its own
  // recording_media and the property texts that the next lines read.
  mtpdevice_update(dev);
  EXPECT_EQ(dev.nikon.recording_media, 1);
  EXPECT_EQ(str(prop(CAMERAPROPERTYTYPE_Storage).value), "Disk");
  EXPECT_EQ(str(prop(CAMERAPROPERTYTYPE_ShutterSpeed).value), "1/10");
  EXPECT_EQ(str(prop(CAMERAPROPERTYTYPE_ColourTemperature).value), "5000K");
  // Disconnecting switches application mode off again.
  mtpdevice_disconnect(dev);
  // Read from the responder's property store, which can still be asked after the session has
  // ended.
  EXPECT_EQ(value(0xD1F0), 0);
  EXPECT_TRUE(log.has("3012345] Nikon device ApplicationMode: disabled"));
}

TEST_F(NikonDriver, ApplicationModeRefusalIsNeitherCountedNorFatal) {
  // Two refusals are told apart. After 0x2002 only the application mode message is logged and no
  // error is counted; after 0x201C the general write failure is logged too and minor_errors
  // becomes 1. Neither is fatal, and the connect succeeds in all four rows.
  struct Case {
    bool listed;
    uint16_t answer;  // to the application-mode write; 0: accepted
    bool failure_logged;
    int32_t minor_errors;
  } cases[] = {
      {true, 0, false, 0},
      {true, 0x2002, true, 0},  // General_Error: the body has no such mode
      {true, 0x201C, true, 1},  // any other refusal counts
      {false, 0, false, 0},     // not listed: nothing written
  };
  for (const Case& c : cases) {
    ob_test::NikonOptions o;
    o.application_mode = c.listed;
    use(o);
    mtpdevice_free(dev);
    mtpdevice_init(dev);
    ASSERT_TRUE(setup());
    // The fault is bound to the operation, not to a property. It meets the application mode write
    // because that is the first 0x1016 of a connect, as ConnectSequence shows; another write moved
    // ahead of it would take the fault instead.
    if (c.answer != 0) cam->fail(0x1016, PtpFault{PtpFault::Response, c.answer, 0, 0, 1});
    ob_test::LogCapture log;
    ASSERT_TRUE(mtpdevice_connect(dev));
    EXPECT_EQ(log.has("3012345] failed to enable Nikon device ApplicationMode"), c.failure_logged) << c.answer;
    EXPECT_EQ(log.count_containing("failed to execute PTP write") != 0, c.minor_errors != 0) << c.answer;
    EXPECT_EQ(dev.minor_errors, c.minor_errors) << c.answer;
    EXPECT_EQ(dev.fatal_errors, 0) << c.answer;
    EXPECT_EQ(calls(0x1016, 0xD1F0).size(), c.listed ? 1u : 0u);
    // Expected false in the accepted row as well, so this field does not tell whether the write
    // during the connect succeeded.
    EXPECT_FALSE(dev.nikon.in_appmode);
    mtpdevice_disconnect(dev);
  }
}

// --- capture ---------------------------------------------------------------------------

TEST_F(NikonDriver, CaptureCommandFollowsOperationsAndRecordingMedia) {
  // 0x9207 wins wherever the body offers it, and its second parameter repeats the recording media:
  // 1 for the buffer, 0 for the card. Without it, 0x90C0 serves only the buffer, and a card
  // capture falls back to the standard 0x100E. in_memory is true exactly in the two buffer rows.
  struct Case {
    const char* name;
    bool media, sdram, recording_media;
    const char* storage;  // chosen before the capture; null keeps the connect choice
    uint16_t op;
    std::vector<uint32_t> params;
    bool in_memory;
  } cases[] = {
      {"media/buffer", true, true, true, nullptr, 0x9207, {0xFFFFFFFF, 1}, true},
      {"media/card", true, true, true, "Card", 0x9207, {0xFFFFFFFF, 0}, false},
      {"sdram/buffer", false, true, true, nullptr, 0x90C0, {0xFFFFFFFF}, true},
      {"sdram/card", false, true, true, "Card", 0x100E, {0, 0}, false},
      {"standard", false, false, false, nullptr, 0x100E, {0, 0}, false},
  };
  for (const Case& c : cases) {
    ob_test::NikonOptions o;
    o.media_capture = c.media;
    o.sdram_capture = c.sdram;
    o.recording_media = c.recording_media;
    use(o);
    mtpdevice_free(dev);
    mtpdevice_init(dev);
    connect();
    if (c.storage != nullptr) {
      string_t s;
      string_init_cstr(s, c.storage);
      ASSERT_TRUE(mtpdevice_set_camera_property(dev, CAMERAPROPERTYTYPE_Storage, s)) << c.name;
      // Gives the driver a pass to read the new media value back before the capture picks its
      // command from it.
      poll();
    }
    // Drops the connect and the storage write, so that last() can only find commands sent for this
    // capture.
    cam->clear_trace();
    ASSERT_TRUE(mtpdevice_capture(dev, "test"_str, 7)) << c.name;
    poll(2);
    ASSERT_NE(cam->last(c.op), nullptr) << c.name;
    EXPECT_EQ(cam->last(c.op)->params, c.params) << c.name;
    bool ok = false;
    ASSERT_TRUE(task_result(7, &ok)) << c.name;
    EXPECT_TRUE(ok) << c.name;
    ASSERT_EQ(array_size(dev.objects_list), 1u) << c.name;
    EXPECT_EQ(object(0)->in_memory, c.in_memory) << c.name;
    // The session is closed while this row's camera still exists; use() puts a new one in its
    // place at the start of the next row.
    mtpdevice_clear_changes(dev);
    mtpdevice_disconnect(dev);
  }
}

TEST_F(NikonDriver, BufferedObjectOfOldBodiesUsesTheFixedHandle) {
  use_model("D40");
  // Camera and driver get the handle from different places: the responder from this line, the
  // driver from its D40 constants. Both settings must follow use_model, which creates a new state
  // and would discard them.
  state->sdram_handle = 0xFFFF0001;
  state->sdram_event_param = 0x1234;  // what the event says does not matter
  connect();
  ASSERT_TRUE(mtpdevice_capture(dev, "test"_str, 3));
  poll(2);
  ASSERT_EQ(array_size(dev.objects_list), 1u);
  EXPECT_EQ(mtpobject_handle(*object(0)), 0xFFFF0001u);
  EXPECT_TRUE(object(0)->in_memory);
  // No object info is requested for the handle named in the event, which shows that the parameter
  // is ignored and not merely tried first.
  EXPECT_EQ(calls(0x1008, 0x1234).size(), 0u);
}

TEST_F(NikonDriver, RecordingMediaDecidesWhichEventsBringObjects) {
  connect();
  ASSERT_EQ(dev.nikon.recording_media, 1);
  // The buffer: a card ObjectAdded is a copy of the buffered picture.
  const uint32_t card = cam->add_object("DSC_1.JPG", std::vector<uint8_t>(100, 1));
  // With the media at 1 the driver must not even ask for the object's info, so the check is on the
  // trace as well as on the empty list.
  cam->queue_event(MTPEVENT_ObjectAdded, card);
  poll();
  EXPECT_TRUE(calls(0x1008, card).empty());
  EXPECT_EQ(array_size(dev.objects_list), 0u);
  const uint32_t buffered = cam->add_object("DSC_2.JPG", std::vector<uint8_t>(100, 2));
  // 0xC101 announces a picture in the buffer, so the same media value that suppressed the card
  // object lets this one through.
  cam->queue_event(0xC101, buffered);
  poll();
  ASSERT_EQ(array_size(dev.objects_list), 1u);
  EXPECT_TRUE(object(0)->in_memory);

  // JPEG cannot be selected on the camera: Card is written, the choice kept,
  // and card objects are fetched.
  ASSERT_TRUE(mtpdevice_set_camera_property(dev, CAMERAPROPERTYTYPE_Storage, "JPEG"_str));
  EXPECT_EQ(value(0xD10B), 0);
  EXPECT_EQ(dev.nikon.storage_override, CAMERASTORAGE_JPEG);
  // The object arrives in the same poll that reads the new media value back:
  // the override alone decides that card objects are wanted.
  const uint32_t jpeg = cam->add_object("DSC_3.JPG", std::vector<uint8_t>(100, 3));
  cam->queue_event(MTPEVENT_ObjectAdded, jpeg);
  poll();
  EXPECT_EQ(str(prop(CAMERAPROPERTYTYPE_Storage).value), "JPEG");
  EXPECT_EQ(dev.storage, CAMERASTORAGE_JPEG);
  EXPECT_EQ(calls(0x1008, jpeg).size(), 1u);
  ASSERT_EQ(array_size(dev.objects_list), 2u);
  // The first object is still in the list, so the card picture is the second. It carries in_memory
  // false although the session began with the buffer selected.
  EXPECT_FALSE(object(1)->in_memory);
}

TEST_F(NikonDriver, WithoutACardStorageFallsBackToTheBuffer) {
  // Has to come before connect(), so that the driver sees a camera without storage from the start.
  cam->storages = {};
  connect();
  ob_test::LogCapture log;
  // The call succeeds even though the request is not carried out: the media value stays at 1, and
  // the fallback shows in the log, not in the return value.
  ASSERT_TRUE(mtpdevice_set_camera_property(dev, CAMERAPROPERTYTYPE_Storage, "Card"_str));
  EXPECT_TRUE(log.has("3012345] no memory card present so unable to set storage mode: Card"));
  EXPECT_EQ(value(0xD10B), 1);
}

TEST_F(NikonDriver, DiscardedBufferedObjectIsDeletedFromTheBuffer) {
  connect();
  // The connect sends a 0x90C3 of its own; left in the trace, it would make two deletions instead
  // of the one expected here.
  cam->clear_trace();
  ASSERT_TRUE(mtpdevice_capture_discard(dev, 5));
  poll(2);
  const auto deletes = calls(0x90C3);
  ASSERT_EQ(deletes.size(), 1u);
  // A handle other than 0 shows that one particular object was deleted, unlike the connect's
  // 0x90C3, which is recorded with 0. The next line confirms that the object is gone from the
  // camera.
  EXPECT_NE(deletes[0].params[0], 0u);
  EXPECT_EQ(cam->objects.count(deletes[0].params[0]), 0u);
}

TEST_F(NikonDriver, BulbExposureEndsWithTerminateCapture) {
  connect();
  // 0xFFFFFFFF is the shutter value that reads as "Bulb". A bulb capture needs bulb.is_enabled,
  // which follows the shutter speed only once a poll has taken the new value in.
  cam->set_property(0xD100, 0xFFFFFFFF);
  poll();
  ASSERT_TRUE(dev.camera.bulb.is_enabled);
  cam->clear_trace();
  ASSERT_TRUE(mtpdevice_capture_bulb(dev, "t"_str, 2, TIMEUNIT_Seconds, 8));
  ASSERT_NE(cam->last(0x9207), nullptr);  // the capture command in force
  EXPECT_EQ(cam->last(0x9207)->params, (std::vector<uint32_t>{0xFFFFFFFF, 1}));
  EXPECT_EQ(cam->count(0x920C), 0u);
  cam->events.clear();  // the picture comes after the exposure ends
  // The exposure was asked for 2 seconds, so 2100 ms is just past its end. Before the clock moves,
  // no 0x920C may have been sent.
  clock->advance_ms(2100);
  mtpdevice_update(dev);
  ASSERT_EQ(cam->count(0x920C), 1u);
  EXPECT_EQ(cam->last(0x920C)->params, (std::vector<uint32_t>{0, 0}));
  // Ending the exposure does not end the capture. Task 8 completes only after the object event
  // 0xC101 and the closing 0xC102 have been handled in the poll below.
  EXPECT_TRUE(dev.camera.capture.is_pending);
  cam->queue_event(0xC101, cam->add_object("DSC_9.NEF", {1, 2, 3}));
  cam->queue_event(0xC102, 0);
  poll();
  bool ok = false;
  ASSERT_TRUE(task_result(8, &ok));
  EXPECT_TRUE(ok);
}

// --- device ready -------------------------------------------------------------------------

TEST_F(NikonDriver, DeviceReadyAnswers) {
  enum Pending { None, Capture, Autofocus };
  // ready is the return value, and it is independent of still_pending. An ok answer ends an
  // autofocus but leaves a capture waiting for its events; busy leaves both alone; an error ends
  // either of them with a failed task.
  struct Case {
    const char* name;
    uint16_t answer;
    Pending pending;
    bool ready;
    bool still_pending;
    bool task_ok;        // when the task completed
    bool bulb_end_sent;
    bool warned;
  } cases[] = {
      {"ok/autofocus", 0x2001, Autofocus, true, false, true, false, false},
      {"ok/capture", 0x2001, Capture, true, true, false, false, false},  // events end it
      {"busy/autofocus", 0x2019, Autofocus, false, true, false, false, false},
      {"busy/capture", 0x2019, Capture, false, true, false, false, false},
      {"bulb busy/none", 0xA200, None, false, false, false, true, true},
      {"bulb busy/capture", 0xA200, Capture, false, true, false, false, false},
      {"error/capture", 0xA001, Capture, false, false, false, false, false},
      {"error/autofocus", 0xA001, Autofocus, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    // Same options but a fresh camera and state, so that neither answers nor events of the
    // previous row are left in the queues.
    use(options);
    mtpdevice_free(dev);
    mtpdevice_init(dev);
    connect();
    if (c.pending == Capture) {
      ASSERT_TRUE(mtpdevice_capture(dev, "t"_str, 11)) << c.name;
    }
    if (c.pending == Autofocus) {
      ASSERT_TRUE(mtpdevice_autofocus(dev, 11)) << c.name;
    }
    cam->events.clear();  // the capture's events stay away
    cam->clear_trace();
    // Set after the connect and after the capture or autofocus was started, so that the answer
    // meets the direct call below and is not used up by an earlier question.
    state->ready_answers = {c.answer};
    ob_test::LogCapture log;
    EXPECT_EQ(mtpnikon_device_ready(dev), c.ready) << c.name;
    EXPECT_EQ(dev.nikon.device_state, c.answer) << c.name;
    const bool pending = dev.camera.capture.is_pending || dev.camera.autofocus.is_pending;
    EXPECT_EQ(pending, c.still_pending) << c.name;
    bool ok = false;
    const bool done = task_result(11, &ok);
    // A task result is due only when something was pending and no longer is. In "bulb busy/none"
    // no task was started, so there must be none with id 11.
    EXPECT_EQ(done, c.pending != None && !c.still_pending) << c.name;
    if (done) {
      EXPECT_EQ(ok, c.task_ok) << c.name;
    }
    // A camera that reports a bulb exposure while the driver has no capture pending is told to end
    // it. With a capture pending the same answer is normal, so nothing is sent and nothing is
    // warned about.
    EXPECT_EQ(cam->count(0x920C), c.bulb_end_sent ? 1u : 0u) << c.name;
    EXPECT_EQ(log.has("3012345] inconsitent bulb mode detected"), c.warned) << c.name;
    // Asked straight through the transport: no command line in the log.
    EXPECT_EQ(log.count_containing("sent PTP command to device"), c.bulb_end_sent ? 1u : 0u) << c.name;
    // A new state is logged once, by its name.
    EXPECT_EQ(log.count_containing("] Nikon device state: "), c.answer != 0x2001 ? 1u : 0u) << c.name;
    // Rows such as "busy/capture" leave work open on purpose. It is closed by hand here so that
    // the disconnect does not meet a pending capture or autofocus.
    if (dev.camera.capture.is_pending) mtpdevice_capture_completed(dev, false);
    if (dev.camera.autofocus.is_pending) mtpdevice_autofocus_completed(dev, false);
    mtpdevice_clear_changes(dev);
    mtpdevice_disconnect(dev);
  }
}

TEST_F(NikonDriver, AutofocusEndsAtTheFirstReadyAnswerOfAPoll) {
  connect();
  // One answer is used per poll: two polls spend the busy answers and leave the task open, and the
  // third gets 0x2001 and completes it.
  state->ready_answers = {0x2019, 0x2019, 0x2001};
  ASSERT_TRUE(mtpdevice_autofocus(dev, 4));
  EXPECT_EQ(cam->count(0x90C1), 1u);
  bool ok = false;
  poll(2);
  EXPECT_FALSE(task_result(4, &ok));
  poll();
  ASSERT_TRUE(task_result(4, &ok));
  EXPECT_TRUE(ok);
  EXPECT_TRUE(dev.camera.autofocus.is_focused);
}

// --- events ---------------------------------------------------------------------------------

TEST_F(NikonDriver, EventPayloadParser) {
  // The payload is a 2-byte count followed by 6-byte entries, a 2-byte code and a 4-byte
  // parameter, all low byte first. 02 40 78 56 34 12 is therefore code 0x4002 with parameter
  // 0x12345678. expected is the number of whole entries that fit: 11 bytes give (11 - 2) / 6 = 1.
  // The smaller of the two counts is read, and a payload too short to hold the count is refused.
  struct Case {
    std::vector<uint8_t> bytes;
    bool ok;
    uint32_t announced, expected;
    std::vector<std::pair<uint16_t, uint32_t>> events;
  } cases[] = {
      {{}, false, 0, 0, {}},
      {{0x01}, false, 0, 0, {}},
      {{0x00, 0x00}, true, 0, 0, {}},
      {{0x01, 0x00, 0x02, 0x40, 0x78, 0x56, 0x34, 0x12}, true, 1, 1, {{0x4002, 0x12345678}}},
      // Announces 2, holds one and a half: one is read, nothing past the end.
      {{0x02, 0x00, 0x01, 0xC1, 1, 0, 0, 0, 0x02, 0xC1, 2}, true, 2, 1, {{0xC101, 1}}},
      // Announces 1 but holds 2: the announced count is smaller and wins.
      {{0x01, 0x00, 0x0D, 0x40, 0, 0, 0, 0, 0x02, 0x40, 9, 0, 0, 0}, true, 1, 2, {{0x400D, 0}}},
      {{0xFF, 0xFF, 0x06, 0x40}, true, 0xFFFF, 0, {}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    array_t<mtpevent_t> out;
    array_init(out);
    // Started at 7, a value no row expects, so that the zeros show the parser writes both outputs
    // even when it returns false.
    uint32_t announced = 7, expected = 7;
    // An empty payload is passed as a null pointer with size 0, which the parser must refuse
    // without reading.
    EXPECT_EQ(mtpnikon_parse_events(c.bytes.empty() ? nullptr : c.bytes.data(), c.bytes.size(), out,
                                    &announced, &expected),
              c.ok)
        << i;
    EXPECT_EQ(announced, c.announced) << i;
    EXPECT_EQ(expected, c.expected) << i;
    std::vector<std::pair<uint16_t, uint32_t>> got;
    for (uint64_t k = 0; k < array_size(out); ++k) got.emplace_back(array_get(out, k)->code, array_get(out, k)->param);
    EXPECT_EQ(got, c.events) << i;
    array_free(out);
  }
}

TEST_F(NikonDriver, EventCountMismatchIsLoggedAndClamped) {
  connect();
  std::vector<uint32_t> handles;
  // The fourth object exists on the camera but has no entry in the payload, so the last check can
  // tell that the driver did not go looking for it on the strength of the count alone.
  for (int i = 0; i < 4; ++i) handles.push_back(cam->add_object("DSC_" + std::to_string(i) + ".JPG", {1, 2, 3}));
  // 20 bytes announcing four entries: three fit.
  std::vector<uint8_t> payload = {0x04, 0x00};
  for (int i = 0; i < 3; ++i) {
    payload.insert(payload.end(), {0x01, 0xC1});
    // Appends the handle low byte first, the order the parser expects. With the 2-byte count and
    // three entries of 6 bytes, the payload comes to 2 + 3 * 6 = 20.
    for (int b = 0; b < 4; ++b) payload.push_back(uint8_t(handles[size_t(i)] >> (8 * b)));
  }
  ASSERT_EQ(payload.size(), 20u);
  state->raw_event_payload = payload;
  state->use_raw_event_payload = true;
  ob_test::LogCapture log;
  poll();
  EXPECT_TRUE(log.has("3012345] Nikon event size mismatch: 4 (expected 3)"));
  EXPECT_EQ(array_size(dev.objects_list), 3u);
  EXPECT_TRUE(calls(0x1008, handles[3]).empty());
}

TEST_F(NikonDriver, PropertyChangesArriveThroughTheEventQueue) {
  connect();
  cam->set_property(0xD100, 0xFFFFFFFF);  // queues DevicePropChanged for GetEvent
  poll();
  EXPECT_EQ(str(prop(CAMERAPROPERTYTYPE_ShutterSpeed).value), "Bulb");
  EXPECT_TRUE(dev.camera.bulb.is_enabled);
  // The upper half is the numerator and the lower half the denominator: 0x000D / 0x000A is 13 /
  // 10, shown as 1.3. Leaving the bulb value must also clear the bulb flag.
  cam->set_property(0xD100, 0x000D000A);
  poll();
  EXPECT_EQ(str(prop(CAMERAPROPERTYTYPE_ShutterSpeed).value), "1.3");
  EXPECT_FALSE(dev.camera.bulb.is_enabled);
}

// --- texts and properties -----------------------------------------------------------------

TEST_F(NikonDriver, ValueTexts) {
  // Shutter times below a second are shown as a reciprocal: 0x0003000A is 3/10, hence 1/3.33333.
  // The text for 0x5004 depends on the model, as value 3 shows with three different results. A
  // value without a text becomes "unknown" for some properties and the bare number for others.
  struct Case {
    const char* model;
    uint16_t code;
    uint16_t type;
    int64_t value;
    const char* text;
  } cases[] = {
      {"D850", 0xD100, MTPDATATYPE_UINT32, 0x0001000A, "1/10"},
      {"D850", 0xD100, MTPDATATYPE_UINT32, 0x000A0001, "10"},
      {"D850", 0xD100, MTPDATATYPE_UINT32, 0x000D000A, "1.3"},
      {"D850", 0xD100, MTPDATATYPE_UINT32, 0x0003000A, "1/3.33333"},
      {"D850", 0xD100, MTPDATATYPE_UINT32, 0xFFFFFFFF, "Bulb"},
      {"D850", 0xD100, MTPDATATYPE_UINT32, 0xFFFFFFFE, "Flash"},
      {"D850", 0xD100, MTPDATATYPE_UINT32, 0xFFFFFFFD, "Time"},
      {"D40", 0x5004, MTPDATATYPE_UINT8, 3, "RAW"},
      {"D3200", 0x5004, MTPDATATYPE_UINT8, 3, "TIFF"},
      {"Df", 0x5004, MTPDATATYPE_UINT8, 7, "RAW + JPEG Fine"},
      {"D850", 0x5004, MTPDATATYPE_UINT8, 3, "JPEG Normal *"},
      {"D850", 0x5004, MTPDATATYPE_UINT8, 14, "unknown"},
      {"D40", 0x5004, MTPDATATYPE_UINT8, 7, "unknown"},
      {"D850", 0x5013, MTPDATATYPE_UINT16, 0x813C, "High Speed Frame Capture (C60)"},
      {"D850", 0x5013, MTPDATATYPE_UINT16, 1, "Single Frame"},
      {"D850", 0xD01E, MTPDATATYPE_UINT16, 5560, "5560K"},
      {"D850", 0xD05D, MTPDATATYPE_UINT8, 2, "Normal Area AF"},
      {"D850", 0xD05D, MTPDATATYPE_UINT8, 9, "9"},
      {"D850", 0xD101, MTPDATATYPE_UINT8, 1, "Connected"},
      {"D850", 0xD10C, MTPDATATYPE_UINT8, 2, "Super Speed"},
      {"D850", 0xD161, MTPDATATYPE_UINT8, 3, "MF (fixed)"},
      {"D850", 0xD161, MTPDATATYPE_UINT8, 7, "unknown"},
      {"D850", 0xD1A2, MTPDATATYPE_UINT8, 1, "enabled"},
      {"D850", 0xD1B8, MTPDATATYPE_UINT8, 0, "disabled"},
      {"D850", 0xD1F0, MTPDATATYPE_UINT8, 4, "4"},
      {"D850", 0xD1BD, MTPDATATYPE_UINT16, 6, "6"},
      {"D850", 0xD1AC, MTPDATATYPE_UINT8, 3, "XGA"},
      {"D850", 0xD1AC, MTPDATATYPE_UINT8, 0, "0"},
  };
  // No camera is opened: the protocol and the model are set by hand, which is all these
  // conversions get besides the value and its code.
  dev.protocol = MTPPROTOCOL_Nikon;
  for (const Case& c : cases) {
    string_t name;
    string_init_cstr(name, c.model);
    dev.model = MtpCameraModel_match(CAMERAVENDOR_Nikon, name);
    mtpvalue_t v;
    mtpvalue_init(v);
    // The type is set before the value, and the union member written below has to match it, since
    // the type tells the reader which member is valid.
    mtpvalue_set_type(v, c.type);
    if (c.type == MTPDATATYPE_UINT32) v.as.u32 = uint32_t(c.value);
    else if (c.type == MTPDATATYPE_UINT16) v.as.u16 = uint16_t(c.value);
    else v.as.u8 = uint8_t(c.value);
    String text;
    mtpnikon_compute_str(dev, text, v, c.code);
    EXPECT_EQ(str(text), c.text) << c.model << " " << std::hex << c.code << " " << c.value;
    mtpvalue_free(v);
  }
}

TEST_F(NikonDriver, ManualFocusOnTheLensMakesFocusModeReadOnly) {
  connect();
  EXPECT_EQ(str(prop(CAMERAPROPERTYTYPE_FocusMode).value), "AF Single");
  EXPECT_TRUE(prop(CAMERAPROPERTYTYPE_FocusMode).writable);
  cam->set_property(0xD161, 3);
  poll();
  EXPECT_EQ(str(prop(CAMERAPROPERTYTYPE_FocusMode).value), "MF (fixed)");
  EXPECT_FALSE(prop(CAMERAPROPERTYTYPE_FocusMode).writable);
  ob_test::LogCapture log;
  // Assigning the list directly queues no event, unlike set_property, hence the explicit
  // invalidation below. The value 4 is then outside the allowed 0, 1 and 2, and the driver shows
  // an empty text instead of a wrong mode.
  cam->property(0xD161)->values = {0, 1, 2};
  cam->set_property(0xD161, 4);
  mtpdevice_invalidate_property(dev, 0xD161);
  poll();
  EXPECT_TRUE(log.has("3012345] focusmode out of sync"));
  EXPECT_EQ(str(prop(CAMERAPROPERTYTYPE_FocusMode).value), "");
}

TEST_F(NikonDriver, BatteryReportsMainsFromExternalPower) {
  connect();
  EXPECT_EQ(dev.camera.power_source, CAMERAPOWERSOURCE_Battery);
  EXPECT_EQ(dev.camera.battery_level, 75);
  cam->set_property(0xD101, 1);
  poll();
  // The power source is refreshed along with the battery, so the flag is raised here instead of
  // relying on the change of 0xD101 to do it.
  mtpdevice_raise_flags(dev, MTPDEVICEFLAG_Battery);
  mtpdevice_update(dev);
  EXPECT_EQ(dev.camera.power_source, CAMERAPOWERSOURCE_AC);
}

// A body may describe a property the driver reads as a number as text or as
// an array: the driver reads it as absent (a battery of 0), without an
// assertion, through connect, refreshes, live view and formatting.
TEST_F(NikonDriver, PropertiesDescribedAsTextOrArraysReadAsAbsent) {
  struct Case {
    uint16_t code;
    uint16_t datatype;
  } cases[] = {
      {0x5001, MTPDATATYPE_STR},    {0x5001, MTPDATATYPE_AUINT8}, {0xD101, MTPDATATYPE_STR},
      {0xD10B, MTPDATATYPE_STR},    {0xD10C, MTPDATATYPE_STR},    {0xD161, MTPDATATYPE_STR},
      {0xD161, MTPDATATYPE_AUINT8}, {0xD1A2, MTPDATATYPE_STR},
  };
  for (const Case& c : cases) {
    // The whole fixture is rebuilt because the property is altered inside the responder. The new
    // description has to be there before connect(), or the driver would first learn the ordinary
    // one.
    TearDown();
    SetUp();
    ob_test::PtpProperty* p = cam->property(c.code);
    ASSERT_NE(p, nullptr) << std::hex << c.code;
    p->datatype = c.datatype;
    p->form = 0;
    // 75 is also the level an ordinary body reports in BatteryReportsMainsFromExternalPower. A
    // result of 0 therefore shows that the text or array was not converted, rather than that there
    // was nothing in it.
    p->current_text = "75";
    p->values = {75, 1};
    ob_test::LogCapture log;
    connect();
    mtpdevice_raise_flags(dev, MTPDEVICEFLAG_Battery);
    poll(2);
    mtpdevice_enable_liveview(dev, true);
    poll();
    mtpdevice_enable_liveview(dev, false);
    mtpdevice_format_cards(dev);
    const auto asserts = log.asserts();
    // The message is built only when the check fails, and then the list has at least one entry, so
    // front() is not called on an empty one.
    EXPECT_TRUE(asserts.empty()) << std::hex << c.code << " " << c.datatype << ": " << asserts.front();
    if (c.code == 0x5001) {
      EXPECT_EQ(dev.camera.battery_level, 0) << c.datatype;
    }
  }
}

// Every slot that holds a card is formatted, wherever the empty slots are.
TEST_F(NikonDriver, FormattingSwitchesToCardAndApplicationModeOff) {
  cam->storages = {0x00010001, 0x00020001};
  connect();
  ASSERT_EQ(dev.nikon.recording_media, 1);
  std::vector<int64_t> appmode_while_formatting;
  // A copy of the handler, taken before it is replaced. The wrapper has to call this copy, since
  // going through cam->personality.operation would call itself.
  auto inner = cam->personality.operation;
  cam->personality.operation = [&, inner](ob_test::PtpResponder& r, const ob_test::PtpRequest& q, uint16_t& rc) {
    if (q.op == 0x100F) appmode_while_formatting.push_back(r.property(0xD1F0)->current);
    return inner(r, q, rc);
  };
  struct Case {
    std::vector<uint32_t> storages;
    std::vector<uint32_t> formatted;
  } cases[] = {
      {{0x00010001, 0x00020001}, {0x00010001, 0x00020001}},
      {{0x00010000, 0x00020001}, {0x00020001}},
      {{0x00010001, 0x00020000}, {0x00010001}},
  };
  for (const Case& c : cases) {
    // Changed while connected, so formatting has to work from the storages as they are now and not
    // from those seen at the connect.
    cam->storages = c.storages;
    appmode_while_formatting.clear();
    const size_t from = cam->trace.size();
    ASSERT_TRUE(mtpdevice_format_cards(dev)) << c.storages[0];
    // The steps mirror each other around the formatting: card selected, application mode off, one
    // 0x100F per card, application mode on, buffer selected. An id whose lower half is 0 is a slot
    // without a card, so {0x00010000, 0x00020001} yields a single format, of 0x00020001.
    std::vector<std::pair<uint16_t, uint32_t>> want = {{0x1016, 0xD10B}, {0x1016, 0xD1F0}};
    for (uint32_t id : c.formatted) want.push_back({0x100F, id});
    want.push_back({0x1016, 0xD1F0});
    want.push_back({0x1016, 0xD10B});
    EXPECT_EQ(commands_since(from), want) << c.storages[0];
    // Expects one zero per formatted card, so application mode must be off at each format and not
    // just at the first.
    EXPECT_EQ(appmode_while_formatting, std::vector<int64_t>(c.formatted.size(), 0)) << c.storages[0];
    EXPECT_EQ(value(0xD1F0), 1);
    EXPECT_EQ(value(0xD10B), 1);  // the buffer again
  }
  EXPECT_EQ(calls(0x9209).size() >= 1, true);
}

TEST_F(NikonDriver, FormattingWithoutCardsDoesNothing) {
  cam->storages = {0x00010000};
  connect();
  ob_test::LogCapture log;
  // Having nothing to format counts as success. The storage list is not empty here: its one id is
  // a slot without a card.
  EXPECT_TRUE(mtpdevice_format_cards(dev));
  EXPECT_TRUE(log.has("3012345] skipping formatting, no cards detected"));
  EXPECT_EQ(cam->count(0x100F), 0u);
}

}  // namespace

// A new photo the camera announces but will not describe never arrives: the
// camera counts it as a failed download and says so at the Error level, so the
// window can show which camera did not deliver. The next photo comes as usual.
TEST_F(NikonDriver, AnAnnouncedPhotoTheCameraWillNotDescribeCountsAsAFailedDownload) {
  connect();
  ob_test::LogCapture log;
  // The refusal meets the first object info request, which is the one for the lost photo. The
  // request for the second photo is answered normally.
  cam->fail(0x1008, ob_test::PtpFault{ob_test::PtpFault::Response, 0x2002, 0, 0, 1});
  const uint32_t lost = cam->add_object("DSC_1.JPG", std::vector<uint8_t>(100, 1));
  cam->queue_event(0xC101, lost);
  poll();
  // Asked for exactly once: the refused photo is not requested again within the poll, so one lost
  // photo counts as one failed download.
  EXPECT_EQ(calls(0x1008, lost).size(), 1u);
  EXPECT_EQ(array_size(dev.objects_list), 0u);
  EXPECT_EQ(dev.camera.num_downloads_failed, 1u);
  EXPECT_EQ(log.count_containing("failed to read the new photo"), 1u);
  const uint32_t next = cam->add_object("DSC_2.JPG", std::vector<uint8_t>(100, 2));
  cam->queue_event(0xC101, next);
  poll();
  EXPECT_EQ(array_size(dev.objects_list), 1u);
  EXPECT_EQ(dev.camera.num_downloads_failed, 1u);
}
