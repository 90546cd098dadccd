// The Sigma fp camera settings: exposure-value codes both ways, the f-number,
// ISO and shutter texts, the drive-mode composite, the colour-temperature list,
// and the camera properties the driver builds from the camera data groups and
// settable ranges (with the records their writes send).
#include <cmath>

#include "ob_test/context_fixture.h"
#include "sigma_fixture.h"

using namespace sigma_test;

namespace {

class SigmaSettings : public SigmaFixture {
 protected:
  std::vector<std::string> range(uint8_t type) const {
    std::vector<std::string> out;
    const stringarray_t& r = dev.camera.properties[type].range;
    for (uint64_t i = 0; i < stringarray_size(r); ++i) out.push_back(str(stringarray_get(r, i)));
    return out;
  }
  std::string value(uint8_t type) const { return str(dev.camera.properties[type].value); }
  bool writable(uint8_t type) const { return dev.camera.properties[type].writable; }
  std::vector<uint8_t> last_write(uint16_t op) const {
    // An operation that was not sent gives an empty record, so the comparison fails and no null
    // pointer is read.
    const ob_test::PtpTransaction* t = cam->last(op);
    return t == nullptr ? std::vector<uint8_t>() : t->data;
  }
};

std::string text_of(uint8_t type, uint8_t code) {
  String s;
  return mtpsigma_value_text(type, code, s) ? str(s) : std::string("<none>");
}

// --- codes -------------------------------------------------------------------------------

// The texts are strings of the core: an attached context holds their memory.
class SigmaCodes : public ob_test::ContextFixture {};

// The low three bits are the fraction (3 is a third, 4 a half, 5 two thirds) and the bits above
// them the whole stops, moved by the scale's offset. 0x20 has 4 whole stops: Av 4 - 1 = 3, but Sv
// 4 + 1 = 5; 0x70 has 14, so Tv 14 - 7 = 7. Exposure codes are signed: 0xFD is -3, the mirror of
// 0x03, and so -1/3 EV.
TEST_F(SigmaCodes, ApexBothWays) {
  struct Case {
    uint8_t code;
    int offset;
    double value;
  } cases[] = {
      {0x20, MTPSIGMA_APEX_Av, 3.0},        {0x23, MTPSIGMA_APEX_Av, 3.0 + 1 / 3.0},
      {0x24, MTPSIGMA_APEX_Av, 3.5},        {0x25, MTPSIGMA_APEX_Av, 3.0 + 2 / 3.0},
      {0x70, MTPSIGMA_APEX_Tv, 7.0},        {0x38, MTPSIGMA_APEX_Tv, 0.0},
      {0x20, MTPSIGMA_APEX_Sv, 5.0},        {0x00, MTPSIGMA_APEX_Ev, 0.0},
      {0xFD, MTPSIGMA_APEX_Ev, -1 / 3.0},   {0xFB, MTPSIGMA_APEX_Ev, -2 / 3.0},
      {0xF8, MTPSIGMA_APEX_Ev, -1.0},       {0x08, MTPSIGMA_APEX_Ev, 1.0},
      {0xE8, MTPSIGMA_APEX_Ev, -3.0},       {0x0B, MTPSIGMA_APEX_Ev, 1 + 1 / 3.0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(mtpsigma_code_to_apex(c.code, c.offset), c.value, 1e-9) << std::hex << int(c.code);
    // Codes of half a stop are read but not written: the way back rounds to thirds, so 0x24 would
    // not return as itself.
    if ((c.code & 7) != 4) {
      EXPECT_EQ(mtpsigma_apex_to_code(c.value, c.offset), c.code) << std::hex << int(c.code);
    }
  }
  // Halves are no thirds: 3 x 5.5 = 16.5 rounds to 17, the third above.
  EXPECT_EQ(mtpsigma_apex_to_code(5.5, MTPSIGMA_APEX_Tv), 0x65);
  EXPECT_EQ(mtpsigma_apex_to_code(-1 / 3.0, MTPSIGMA_APEX_Ev), 0xFD);
  // Low bits other than 3, 4 and 5 add nothing.
  EXPECT_NEAR(mtpsigma_code_to_apex(0x21, MTPSIGMA_APEX_Av), 3.0, 1e-9);
  EXPECT_NEAR(mtpsigma_code_to_apex(0x27, MTPSIGMA_APEX_Av), 3.0, 1e-9);
}

// The texts are the customary numbers and not the exact powers of two. Shutter 0x70 is Tv 7, 1/128
// s, shown as 1/125; 0x10 is Tv -5, 32 s, shown as 30 seconds; 0x08 would be 64 s but means Bulb.
// Code 0 has no text for aperture, shutter and ISO, while for exposure it is the valid value 0.
TEST_F(SigmaCodes, ValueTexts) {
  struct Case {
    uint8_t type;
    uint8_t code;
    const char* text;
  } cases[] = {
      {CAMERAPROPERTYTYPE_Aperture, 0x20, "2.8"},     {CAMERAPROPERTYTYPE_Aperture, 0x18, "2"},
      {CAMERAPROPERTYTYPE_Aperture, 0x38, "8"},       {CAMERAPROPERTYTYPE_Aperture, 0x3B, "9"},
      {CAMERAPROPERTYTYPE_Aperture, 0x2B, "4.5"},     {CAMERAPROPERTYTYPE_Aperture, 0x00, "<none>"},
      {CAMERAPROPERTYTYPE_ShutterSpeed, 0x70, "1/125"}, {CAMERAPROPERTYTYPE_ShutterSpeed, 0x08, "Bulb"},
      {CAMERAPROPERTYTYPE_ShutterSpeed, 0x38, "1\""}, {CAMERAPROPERTYTYPE_ShutterSpeed, 0x40, "1/2"},
      {CAMERAPROPERTYTYPE_ShutterSpeed, 0x10, "30\""}, {CAMERAPROPERTYTYPE_ShutterSpeed, 0x3D, "0.6\""},
      {CAMERAPROPERTYTYPE_ShutterSpeed, 0x33, "1.6\""}, {CAMERAPROPERTYTYPE_ShutterSpeed, 0x00, "<none>"},
      {CAMERAPROPERTYTYPE_ISO, 0x20, "100"},          {CAMERAPROPERTYTYPE_ISO, 0x23, "125"},
      {CAMERAPROPERTYTYPE_ISO, 0x28, "200"},          {CAMERAPROPERTYTYPE_ISO, 0x58, "12800"},
      {CAMERAPROPERTYTYPE_ISO, 0x00, "<none>"},
      {CAMERAPROPERTYTYPE_Exposure, 0xFD, "-0.3"},    {CAMERAPROPERTYTYPE_Exposure, 0x00, "0"},
      {CAMERAPROPERTYTYPE_Exposure, 0x08, "+1.0"},    {CAMERAPROPERTYTYPE_Exposure, 0x0D, "+1.7"},
      {CAMERAPROPERTYTYPE_Quality, 18, "DNG + JPEG Fine"}, {CAMERAPROPERTYTYPE_Quality, 3, "<none>"},
      {CAMERAPROPERTYTYPE_ProgramMode, 0x12, "A"},    {CAMERAPROPERTYTYPE_ProgramMode, 0x05, "<none>"},
      {CAMERAPROPERTYTYPE_MeteringMode, 4, "Spot"},   {CAMERAPROPERTYTYPE_MeteringMode, 3, "<none>"},
      {CAMERAPROPERTYTYPE_FocusMode, 4, "AF-C"},      {CAMERAPROPERTYTYPE_DriveMode, 7, "Interval"},
      {CAMERAPROPERTYTYPE_WhiteBalance, 15, "Auto (Light Source)"},
      {CAMERAPROPERTYTYPE_WhiteBalance, 14, "Colour Temperature"}, {CAMERAPROPERTYTYPE_WhiteBalance, 9, "<none>"},
      {CAMERAPROPERTYTYPE_Storage, 1, "<none>"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(text_of(c.type, c.code), c.text) << int(c.type) << " 0x" << std::hex << int(c.code);
}

TEST_F(SigmaCodes, NearestStandardValues) {
  String s;
  struct Case {
    double seconds;
    const char* text;
  } times[] = {{1 / 128.0, "1/125"}, {1 / 8192.0, "1/8000"}, {60, "30\""}, {0.45, "1/2"},
               {1 / 13.0, "1/13"},   {0.6, "0.6\""},       {1 / 3.2, "1/3"}};
  for (const auto& c : times) {
    ASSERT_TRUE(mtpsigma_shutter_text(c.seconds, s));
    EXPECT_EQ(str(s), c.text) << c.seconds;
  }
  // Ties keep the first entry.
  const double table[] = {2, 8};
  // Distance is measured as a ratio: 4 is twice 2 and half of 8, which makes a tie. By plain
  // difference 2 would simply be nearer.
  EXPECT_EQ(mtpsigma_nearest(4, table, 2), 0u);
}

// Drive code 2 is split by its speed into the entries 1 to 3, and a speed outside 1 to 3 falls
// back to entry 1. The other drive codes ignore the speed, as 4 with speed 2 shows; an unknown
// drive code gives -1.
TEST_F(SigmaCodes, DriveModeComposite) {
  struct Case {
    uint8_t drive;
    uint8_t speed;
    int32_t entry;
  } cases[] = {{1, 0, 0}, {2, 1, 1}, {2, 2, 2}, {2, 3, 3}, {2, 0, 1}, {2, 9, 1},
               {3, 0, 4}, {4, 2, 5}, {7, 0, 6}, {5, 0, -1}, {0, 0, -1}};
  for (const Case& c : cases) EXPECT_EQ(mtpsigma_drive_entry(c.drive, c.speed), c.entry) << int(c.drive);
  struct Codes {
    uint32_t entry;
    uint8_t drive;
    uint8_t speed;
  } codes[] = {{0, 1, 0}, {1, 2, 1}, {2, 2, 2}, {3, 2, 3}, {4, 3, 0}, {5, 4, 0}, {6, 7, 0}};
  for (const Codes& c : codes) {
    uint8_t d = 0, sp = 0;
    ASSERT_TRUE(mtpsigma_drive_codes(c.entry, &d, &sp));
    EXPECT_EQ(d, c.drive);
    EXPECT_EQ(sp, c.speed);
  }
  uint8_t d = 0, sp = 0;
  EXPECT_FALSE(mtpsigma_drive_codes(7, &d, &sp));
}

// The camera's step is widened when the list would get too long: 2000 to 11000 in tens would be
// 901 entries, in fifties it is 181. A range of one value is valid. A step of 0, a minimum of 0 or
// a maximum below the minimum is refused, and the spacing is then not checked.
TEST_F(SigmaCodes, ColourTemperatureSpacing) {
  struct Case {
    int32_t min, max, step;
    bool ok;
    int32_t spacing;
  } cases[] = {{2000, 11000, 10, true, 50}, {2500, 10000, 100, true, 100}, {2000, 2000, 10, true, 10},
               {2000, 11000, 0, false, 0},  {0, 11000, 10, false, 0},      {3000, 2000, 10, false, 0},
               {2000, 42000, 1, true, 200}};
  for (const Case& c : cases) {
    int32_t spacing = 0;
    EXPECT_EQ(mtpsigma_colourtemp_spacing(c.min, c.max, c.step, &spacing), c.ok) << c.min << ".." << c.max;
    if (c.ok) {
      EXPECT_EQ(spacing, c.spacing) << c.min << ".." << c.max;
    }
  }
}

// --- properties from the camera ------------------------------------------------------------

TEST_F(SigmaSettings, ExposurePropertiesFromRangesAndCodes) {
  // Ranges are in 1/256 stop: 1280 / 256 = Sv 5, which is ISO 100, and 3072 / 256 = 12. Seven
  // stops in thirds make 22 values, and Auto makes 23. The step 85 falls a little short of a
  // third, 21 x 85 = 1785 against 1792, yet the list has to end at 12800. The exposure range gives
  // 6 x 3 + 1 = 19 values, with 0 in the middle at index 9.
  state->ranges[215] = {1280, 3072, 85};        // ISO 100..12800 in thirds
  state->ranges[217] = {uint16_t(-768), 768, 85};  // -3..+3 EV
  connect();
  const auto iso = range(CAMERAPROPERTYTYPE_ISO);
  ASSERT_EQ(iso.size(), 23u);
  EXPECT_EQ(iso.front(), "Auto");
  EXPECT_EQ(iso[1], "100");
  EXPECT_EQ(iso[2], "125");
  EXPECT_EQ(iso.back(), "12800");
  EXPECT_EQ(value(CAMERAPROPERTYTYPE_ISO), "100");
  EXPECT_TRUE(writable(CAMERAPROPERTYTYPE_ISO));
  const auto ev = range(CAMERAPROPERTYTYPE_Exposure);
  ASSERT_EQ(ev.size(), 19u);
  EXPECT_EQ(ev.front(), "-3.0");
  EXPECT_EQ(ev[9], "0");
  EXPECT_EQ(ev.back(), "+3.0");
  // Without a range the current code is the only, read-only entry.
  EXPECT_EQ(range(CAMERAPROPERTYTYPE_Aperture), std::vector<std::string>({"2.8"}));
  EXPECT_FALSE(writable(CAMERAPROPERTYTYPE_Aperture));
  EXPECT_EQ(value(CAMERAPROPERTYTYPE_ShutterSpeed), "1/125");
}

TEST_F(SigmaSettings, NeighbouringCodesWithOneTextAreListedOnce) {
  // Nine points from Sv 5 to 6 round to the four codes in thirds, so without merging the list
  // would show the same ISO several times.
  state->ranges[215] = {1280, 1536, 32};  // 1/8 EV steps over one stop
  connect();
  EXPECT_EQ(range(CAMERAPROPERTYTYPE_ISO), std::vector<std::string>({"Auto", "100", "125", "160", "200"}));
}

TEST_F(SigmaSettings, IsoWritesAutoOrTheCodeWithAutoOff) {
  state->ranges[215] = {1280, 3072, 85};
  connect();
  ASSERT_TRUE(mtpdevice_set_camera_property(dev, CAMERAPROPERTYTYPE_ISO, "200"_str));
  // Mask 0x18 is block 0, fields 3 and 4: field 3 is the auto switch, here 0, and field 4 the code
  // 0x28 for ISO 200. Both go in one record, since a code written with auto still on would leave
  // the value at Auto. Choosing Auto sends field 3 alone.
  EXPECT_EQ(last_write(MTPSIGMA_OP_SetCamDataGrp1), std::vector<uint8_t>({4, 0x18, 0, 0, 0x28, 0x44}));
  poll();
  EXPECT_EQ(value(CAMERAPROPERTYTYPE_ISO), "200");
  ASSERT_TRUE(mtpdevice_set_camera_property(dev, CAMERAPROPERTYTYPE_ISO, "Auto"_str));
  EXPECT_EQ(last_write(MTPSIGMA_OP_SetCamDataGrp1), std::vector<uint8_t>({3, 0x08, 0, 1, 0x0C}));
  poll();
  EXPECT_EQ(value(CAMERAPROPERTYTYPE_ISO), "Auto");
  EXPECT_EQ(state->bad_checksums, 0);
}

TEST_F(SigmaSettings, ExposureIncrementWritesTheNextCode) {
  state->ranges[217] = {uint16_t(-768), 768, 85};
  connect();
  ASSERT_TRUE(mtpdevice_increment_property(dev, CAMERAPROPERTYTYPE_Exposure, 1));
  // The step goes to the next entry of the list and not to the next number: after 0 come 0x03,
  // 0x05 and 0x08, for +0.3, +0.7 and +1.0.
  EXPECT_EQ(state->groups[1][0][5], 0x03u);
  poll();
  EXPECT_EQ(value(CAMERAPROPERTYTYPE_Exposure), "+0.3");
  // Clamped at the end of the range.
  ASSERT_TRUE(mtpdevice_increment_property(dev, CAMERAPROPERTYTYPE_Exposure, 100));
  // 0x18 is 24, three whole stops, the last entry of the range.
  EXPECT_EQ(state->groups[1][0][5], 0x18u);
}

TEST_F(SigmaSettings, ChoicesAndDriveModeFollowTheControlMode) {
  connect();
  EXPECT_EQ(value(CAMERAPROPERTYTYPE_Quality), "JPEG Fine");
  EXPECT_EQ(value(CAMERAPROPERTYTYPE_ProgramMode), "A");
  EXPECT_EQ(value(CAMERAPROPERTYTYPE_MeteringMode), "Evaluative");
  EXPECT_EQ(value(CAMERAPROPERTYTYPE_WhiteBalance), "Auto");
  EXPECT_EQ(range(CAMERAPROPERTYTYPE_WhiteBalance).size(), 12u);
  EXPECT_EQ(value(CAMERAPROPERTYTYPE_DriveMode), "Single");
  EXPECT_EQ(value(CAMERAPROPERTYTYPE_ControlMode), "App");
  for (uint8_t t : {CAMERAPROPERTYTYPE_Quality, CAMERAPROPERTYTYPE_ProgramMode, CAMERAPROPERTYTYPE_DriveMode})
    EXPECT_TRUE(writable(t)) << int(t);

  // 512 to 2048 is Av 2 to 8, f/2 to f/16. With this range the aperture stays writable in Camera
  // mode, which shows that the mode locks the choices checked in the loop below and not every
  // property.
  state->ranges[210] = {512, 2048, 85};
  ASSERT_TRUE(mtpdevice_set_camera_property(dev, CAMERAPROPERTYTYPE_ControlMode, "Camera"_str));
  poll();
  for (uint8_t t : {CAMERAPROPERTYTYPE_Quality, CAMERAPROPERTYTYPE_ProgramMode, CAMERAPROPERTYTYPE_MeteringMode,
                    CAMERAPROPERTYTYPE_WhiteBalance, CAMERAPROPERTYTYPE_DriveMode})
    EXPECT_FALSE(writable(t)) << int(t);
  EXPECT_TRUE(writable(CAMERAPROPERTYTYPE_Aperture));
  EXPECT_FALSE(mtpdevice_set_camera_property(dev, CAMERAPROPERTYTYPE_Quality, "DNG"_str));
  EXPECT_EQ(value(CAMERAPROPERTYTYPE_ControlMode), "Camera");
}

// The masks pick the field: quality is block 1, field 7, program mode block 0, field 2, metering
// block 0, field 3, and white balance block 1, field 5. Each record carries one value, so a write
// leaves the other fields of the group as they are.
TEST_F(SigmaSettings, ChoiceWritesGoToTheirGroupTwoField) {
  connect();
  struct Case {
    uint8_t type;
    const char* text;
    std::vector<uint8_t> record;
  } cases[] = {
      {CAMERAPROPERTYTYPE_Quality, "DNG", {3, 0, 0x80, 16, 0x93}},
      {CAMERAPROPERTYTYPE_ProgramMode, "M", {3, 0x04, 0, 4, 0x0B}},
      {CAMERAPROPERTYTYPE_MeteringMode, "Spot", {3, 0x08, 0, 4, 0x0F}},
      {CAMERAPROPERTYTYPE_WhiteBalance, "Shade", {3, 0, 0x20, 3, 0x26}},
  };
  for (const Case& c : cases) {
    String text;
    string_set_cstr(text, c.text);
    ASSERT_TRUE(mtpdevice_set_camera_property(dev, c.type, text)) << c.text;
    EXPECT_EQ(last_write(MTPSIGMA_OP_SetCamDataGrp2), c.record) << c.text;
    poll();
    EXPECT_EQ(value(c.type), c.text);
  }
}

TEST_F(SigmaSettings, ContinuousDriveWritesDriveAndSpeed) {
  connect();
  ASSERT_TRUE(mtpdevice_set_camera_property(dev, CAMERAPROPERTYTYPE_DriveMode, "Continuous Low"_str));
  // Continuous Low is drive code 2 with speed 3. The two live in different groups, so one choice
  // sends two records: field 0 of group 2 and field 7 of group 4.
  EXPECT_EQ(last_write(MTPSIGMA_OP_SetCamDataGrp2), std::vector<uint8_t>({3, 0x01, 0, 2, 6}));
  EXPECT_EQ(last_write(MTPSIGMA_OP_SetCamDataGrp4), std::vector<uint8_t>({3, 0x80, 0, 3, 0x86}));
  poll();
  EXPECT_EQ(value(CAMERAPROPERTYTYPE_DriveMode), "Continuous Low");
  const size_t speed_writes = cam->count(MTPSIGMA_OP_SetCamDataGrp4);
  ASSERT_TRUE(mtpdevice_set_camera_property(dev, CAMERAPROPERTYTYPE_DriveMode, "2s Timer"_str));
  // A timer has no speed, so the drive code is written alone and group 4 is left as it was.
  EXPECT_EQ(cam->count(MTPSIGMA_OP_SetCamDataGrp4), speed_writes);
}

TEST_F(SigmaSettings, ColourTemperatureListAndWrite) {
  state->ranges[302] = {2000, 11000, 10};
  connect();
  const auto kelvin = range(CAMERAPROPERTYTYPE_ColourTemperature);
  // (11000 - 2000) / 50 + 1 = 181; these ranges are in plain kelvin, not in 1/256 stop.
  ASSERT_EQ(kelvin.size(), 181u);
  EXPECT_EQ(kelvin.front(), "2000K");
  EXPECT_EQ(kelvin[1], "2050K");
  EXPECT_EQ(kelvin.back(), "11000K");
  EXPECT_EQ(value(CAMERAPROPERTYTYPE_ColourTemperature), "5500K");
  ASSERT_TRUE(mtpdevice_set_camera_property(dev, CAMERAPROPERTYTYPE_ColourTemperature, "3200K"_str));
  // 3200 is 0x0C80, sent low byte first as 0x80, 0x0C. The field takes two bytes, so the count is
  // 4 and not 3.
  EXPECT_EQ(last_write(MTPSIGMA_OP_SetCamDataGrp5), std::vector<uint8_t>({4, 0x02, 0, 0x80, 0x0C, 0x92}));
  poll();
  EXPECT_EQ(value(CAMERAPROPERTYTYPE_ColourTemperature), "3200K");
}

TEST_F(SigmaSettings, ColourTemperatureWithoutRangeIsOneReadOnlyEntry) {
  connect();
  EXPECT_EQ(range(CAMERAPROPERTYTYPE_ColourTemperature), std::vector<std::string>({"5500K"}));
  EXPECT_FALSE(writable(CAMERAPROPERTYTYPE_ColourTemperature));
}

TEST_F(SigmaSettings, FocusModesFromTheSettableList) {
  connect();
  EXPECT_EQ(range(CAMERAPROPERTYTYPE_FocusMode), std::vector<std::string>({"MF", "AF-S", "AF-C"}));
  EXPECT_EQ(value(CAMERAPROPERTYTYPE_FocusMode), "AF-S");
  ASSERT_TRUE(mtpdevice_set_camera_property(dev, CAMERAPROPERTYTYPE_FocusMode, "MF"_str));
  EXPECT_EQ(state->focus_mode, 1);
  // The write has already reached the camera; the poll reads it back, and autofocus support
  // follows the mode.
  poll();
  EXPECT_EQ(value(CAMERAPROPERTYTYPE_FocusMode), "MF");
  // Manual focus: no autofocus drive.
  EXPECT_FALSE(dev.camera.autofocus.is_supported);
}

TEST_F(SigmaSettings, StorageBufferChangesNoCameraSetting) {
  connect();
  EXPECT_EQ(range(CAMERAPROPERTYTYPE_Storage), std::vector<std::string>({"Disk", "Buffer"}));
  EXPECT_EQ(value(CAMERAPROPERTYTYPE_Storage), "Disk");
  const size_t before = cam->trace.size();
  ASSERT_TRUE(mtpdevice_set_camera_property(dev, CAMERAPROPERTYTYPE_Storage, "Buffer"_str));
  // Looks at the operations sent since the change, from the trace length taken before it, for
  // writes to the five data groups.
  for (size_t i = before; i < cam->trace.size(); ++i) {
    const uint16_t op = cam->trace[i].op;
    EXPECT_TRUE(op != MTPSIGMA_OP_SetCamDataGrp1 && op != MTPSIGMA_OP_SetCamDataGrp2 &&
                op != MTPSIGMA_OP_SetCamDataGrp3 && op != MTPSIGMA_OP_SetCamDataGrp4 &&
                op != MTPSIGMA_OP_SetCamDataGrp5)
        << std::hex << op;
  }
  poll();
  EXPECT_EQ(value(CAMERAPROPERTYTYPE_Storage), "Buffer");
  // dev.storage keeps Disk although the property shows Buffer: holding is the driver's own switch
  // and leaves this setting alone.
  EXPECT_EQ(dev.storage, CAMERASTORAGE_Disk);
}

TEST_F(SigmaSettings, UnchangedCameraDataRaisesNoRefresh) {
  connect();
  poll();
  // The first poll after connecting can still report changes, so the flags are cleared after it.
  // The two polls that follow read the same camera data again and must set none.
  mtpdevice_clear_changes(dev);
  poll(2);
  EXPECT_EQ(dev.updated_propertyvalue, 0u);
  // The same field that a quality write addresses with bit 7 of the second mask. A change made on
  // the body has to set the quality's own bit among the changed values.
  state->groups[2][1][7] = 18;  // DNG + JPEG Fine set on the body
  poll();
  EXPECT_EQ(value(CAMERAPROPERTYTYPE_Quality), "DNG + JPEG Fine");
  EXPECT_NE(dev.updated_propertyvalue & (1u << CAMERAPROPERTYTYPE_Quality), 0u);
}

}  // namespace
