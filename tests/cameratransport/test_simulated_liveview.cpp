// Live view of the simulated cameras: frame blocks laid out as a Z body sends
// them (header words at byte 8, JPEG at byte 384), pictures made from the
// camera's latest photo at the chosen size, zoom around the AF point, AF-area
// moves kept on the sensor, focus drive, and the refusals while live view is
// off.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ob/cameratransport/cameratransport_context.h"
#include "ob/cameratransport/cameratransport_transport.h"
#include "ob/core/core_config.h"
#include "ob/core/core_file.h"
#include "ob/image/image.h"
#include "ob/image/image_context.h"
#include "ob_test/context_fixture.h"
#include "ob_test/fake_clock.h"
#include "ob_test/jpeg_photo.h"
#include "ob_test/temp_home.h"

namespace {

constexpr uint16_t OK = 0x2001, NotLiveView = 0xA00B, InvalidParameter = 0x201D;
constexpr uint16_t Start = 0x9201, End = 0x9202, Frame = 0x9203, MfDrive = 0x9204, ChangeAfArea = 0x9205;
constexpr uint16_t SizeProp = 0xD1AC, ZoomProp = 0xD1BD, StatusProp = 0xD1A2;

struct Rgb {
  int r, g, b;
};

class SimulatedLiveview : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    home = std::make_unique<ob_test::TempHome>();
    clock = std::make_unique<ob_test::FakeClock>();
    transport_init(tr);
    transportinfo_t info;
    transportinfo_init(info);
    testdriver_make_info(0, info);
    ASSERT_TRUE(transport_open_kind(tr, info));
    transportinfo_free(info);
    mtpbuffer_init(data);
    image_init(picture);
  }
  void TearDown() override {
    set_folder("");
    image_free(picture);
    mtpbuffer_free(data);
    transport_close(tr);
    transport_free(tr);
    ob::TransportContext(false).close();
    clock.reset();
    home.reset();
    ContextFixture::TearDown();
  }
  void set_folder(const std::string& path) {
    Config c;
    c.init(CONFIGKEY_TestPhotoPath);
    string_t s;
    string_init_n(s, path.data(), path.size());
    c.set(s);
    string_free(s);
  }
  // Photos of one colour each (or split left | right), named in order.
  void make_photos(const std::vector<std::pair<Rgb, Rgb>>& photos) {
    const std::string folder = home->path() + "/photos";
    string_t f;
    string_init_n(f, folder.data(), folder.size());
    file_mkdir(f);
    string_free(f);
    for (size_t i = 0; i < photos.size(); ++i) {
      const Rgb left = photos[i].first, right = photos[i].second;
      ASSERT_TRUE(ob_test::write_jpeg_photo(folder + "/" + char('a' + i) + ".jpg", 600, 400, [&](uint32_t x, uint32_t) {
        const Rgb& c = x / 3 < 300 ? left : right;
        const int channel[3] = {c.r, c.g, c.b};
        return uint8_t(channel[x % 3]);
      }));
    }
    set_folder(folder);
  }
  uint16_t execute(uint16_t op, std::initializer_list<uint32_t> params = {}) {
    mtpparams_t command, response;
    for (uint32_t p : params) command.values[command.count++] = p;
    uint32_t id = 0;
    return transport_execute(3, op, command, response, id, &tr);
  }
  uint16_t set_property(uint16_t code, std::initializer_list<uint8_t> bytes) {
    mtpbuffer_reset(data);
    for (uint8_t b : bytes) mtpbuffer_write_uint8(data, b);
    mtpparams_t command, response;
    command.values[command.count++] = code;
    uint32_t id = 0;
    return transport_write(3, 0x1016, command, response, id, data, &tr);
  }
  int property(uint16_t code) {
    mtpparams_t command, response;
    command.values[command.count++] = code;
    uint32_t id = 0;
    if (transport_read(3, 0x1015, command, response, id, data, &tr) != OK) return -1;
    const uint8_t* p = mtpbuffer_ptr(data);
    return mtpbuffer_num_bytes(data) == 1 ? p[0] : p[0] | p[1] << 8;
  }
  // Fetches a frame: its header words and its decoded picture.
  uint16_t frame(std::array<uint16_t, 12>& words) {
    mtpparams_t command, response;
    uint32_t id = 0;
    const uint16_t rc = transport_read(3, Frame, command, response, id, data, &tr);
    if (rc != OK) return rc;
    const uint8_t* p = mtpbuffer_ptr(data);
    const uint64_t n = mtpbuffer_num_bytes(data);
    EXPECT_GT(n, 384u);
    for (int i = 0; i < 12; ++i) words[i] = uint16_t(p[8 + 2 * i] << 8 | p[9 + 2 * i]);
    buffer_t jpeg;
    buffer_init_reference(jpeg, p + 384, n - 384);
    EXPECT_EQ(image_detect_format(jpeg), IMAGEFORMAT_JPEG);
    ImageContext context;
    EXPECT_TRUE(context.decode(jpeg, picture, picture.pixels));
    buffer_free(jpeg);
    return rc;
  }
  Rgb pixel(uint32_t x, uint32_t y) const {
    const uint8_t* p = pixels_data(picture.pixels) + size_t(y) * pixels_stride(picture.pixels) + 4 * x;
    return {p[0], p[1], p[2]};
  }
  static bool near(const Rgb& a, const Rgb& b) {
    return std::abs(a.r - b.r) < 24 && std::abs(a.g - b.g) < 24 && std::abs(a.b - b.b) < 24;
  }

  std::unique_ptr<ob_test::TempHome> home;
  std::unique_ptr<ob_test::FakeClock> clock;
  transport_t tr;
  mtpbuffer_t data;
  image_t picture;
};

const Rgb kRed{220, 20, 20}, kBlue{20, 20, 220}, kGreen{20, 200, 20};

TEST_F(SimulatedLiveview, OperationsNeedLiveViewOn) {
  std::array<uint16_t, 12> words{};
  for (int round = 0; round < 2; ++round) {  // before the first start and after an end
    EXPECT_EQ(frame(words), NotLiveView) << round;
    EXPECT_EQ(execute(MfDrive, {1, 20}), NotLiveView) << round;
    EXPECT_EQ(execute(ChangeAfArea, {100, 100}), NotLiveView) << round;
    EXPECT_EQ(set_property(ZoomProp, {0x00, 0x04}), NotLiveView) << round;
    EXPECT_EQ(execute(End), NotLiveView) << round;
    EXPECT_EQ(property(StatusProp), 0) << round;
    ASSERT_EQ(execute(Start), OK);
    EXPECT_EQ(property(StatusProp), 1);
    EXPECT_EQ(frame(words), OK);
    ASSERT_EQ(set_property(ZoomProp, {0x00, 0x04}), OK);
    ASSERT_EQ(execute(End), OK);
    EXPECT_EQ(property(ZoomProp), 0) << "ending live view ends the zoom";
  }
  EXPECT_EQ(set_property(StatusProp, {1}), 0x2005) << "the state is the camera's";
  // A camera busy focusing does not start live view.
  ASSERT_EQ(execute(0x90C1), OK);
  EXPECT_EQ(execute(Start), 0x2019);
}

// The header describes the whole sensor with the AF area in its middle, and
// the picture has the size the size property chose, at the sensor's shape.
TEST_F(SimulatedLiveview, FrameSizeFollowsTheSizeProperty) {
  ASSERT_EQ(execute(Start), OK);
  struct Case {
    uint8_t size;
    uint16_t width, height;
  } cases[] = {{3, 1024, 681}, {1, 320, 213}, {2, 640, 426}};
  for (const Case& c : cases) {
    ASSERT_EQ(set_property(SizeProp, {c.size}), OK);
    std::array<uint16_t, 12> words{};
    ASSERT_EQ(frame(words), OK);
    const std::array<uint16_t, 12> want = {c.width, c.height, 6048, 4024, 6048, 4024, 3024, 2012, 600, 400, 3024, 2012};
    EXPECT_EQ(words, want) << int(c.size);
    EXPECT_EQ(pixels_format(picture.pixels).width, c.width);
    EXPECT_EQ(pixels_format(picture.pixels).height, c.height);
  }
  EXPECT_EQ(set_property(SizeProp, {4}), 0x201C);
}

// Without photos a test pattern; with photos the latest capture's photo.
TEST_F(SimulatedLiveview, PictureIsTheLatestPhoto) {
  ASSERT_EQ(execute(Start), OK);
  std::array<uint16_t, 12> words{};
  ASSERT_EQ(frame(words), OK);
  EXPECT_TRUE(near(pixel(20, 100), {192, 192, 192})) << "the pattern's first bar";

  make_photos({{kRed, kRed}, {kBlue, kBlue}});
  ASSERT_EQ(frame(words), OK);
  EXPECT_TRUE(near(pixel(512, 300), kRed));
  ASSERT_EQ(execute(0x100E), OK);  // capture: photo 1 is the folder's second file
  clock->advance_ms(200);
  ASSERT_EQ(execute(0x90C8), OK);
  mtpparams_t command, response;
  uint32_t id = 0;
  ASSERT_EQ(transport_read(3, 0x90C7, command, response, id, data, &tr), OK);  // ObjectAdded 1
  ASSERT_EQ(frame(words), OK);
  EXPECT_TRUE(near(pixel(512, 300), kBlue));
}

// Frames in a row differ only in the bar stepping along the bottom edge.
TEST_F(SimulatedLiveview, EachFrameDiffersFromTheLast) {
  make_photos({{kGreen, kGreen}});
  ASSERT_EQ(execute(Start), OK);
  ASSERT_EQ(set_property(SizeProp, {1}), OK);
  std::array<uint16_t, 12> words{};
  std::vector<std::vector<Rgb>> bottoms;
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(frame(words), OK);
    std::vector<Rgb> row;
    for (uint32_t x = 0; x < 320; ++x) row.push_back(pixel(x, 210));
    bottoms.push_back(row);
    EXPECT_TRUE(near(pixel(160, 100), kGreen)) << i;
  }
  for (int i = 0; i < 3; ++i) {
    const uint32_t bar = uint32_t(i) * 8;
    const Rgb& in_bar = bottoms[i][bar + 4];  // its colour is blurred by the JPEG's halved chroma
    EXPECT_GT(in_bar.r + in_bar.g + in_bar.b, 600) << i;
    EXPECT_TRUE(near(bottoms[i][bar + 20], kGreen)) << i;
  }
}

// AF-area moves keep the whole 600 x 400 area on the 6048 x 4024 sensor.
TEST_F(SimulatedLiveview, AfAreaMovesStayOnTheSensor) {
  ASSERT_EQ(execute(Start), OK);
  struct Case {
    const char* what;
    uint32_t x, y;
    uint16_t want_x, want_y;
  } cases[] = {
      {"inside", 1000, 3000, 1000, 3000},
      {"corner", 0, 0, 300, 200},
      {"past the far edges", 9000, 5000, 5748, 3824},
      {"left of the sensor", uint32_t(-40), 2000, 300, 2000},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(execute(ChangeAfArea, {c.x, c.y}), OK) << c.what;
    std::array<uint16_t, 12> words{};
    ASSERT_EQ(frame(words), OK);
    EXPECT_EQ(words[10], c.want_x) << c.what;
    EXPECT_EQ(words[11], c.want_y) << c.what;
    EXPECT_EQ(words[4], 6048) << c.what;
  }
  EXPECT_EQ(execute(ChangeAfArea, {100}), InvalidParameter);
}

// Zoom 1024 shows a quarter of the sensor's width around the AF point; the
// area then is also the AF area, as on a real body.
TEST_F(SimulatedLiveview, ZoomShowsTheAreaAroundTheAfPoint) {
  make_photos({{kRed, kBlue}});
  ASSERT_EQ(execute(Start), OK);
  ASSERT_EQ(execute(ChangeAfArea, {4500, 2012}), OK);
  std::array<uint16_t, 12> words{};
  ASSERT_EQ(frame(words), OK);
  EXPECT_TRUE(near(pixel(100, 300), kRed));
  EXPECT_TRUE(near(pixel(900, 300), kBlue));

  ASSERT_EQ(set_property(ZoomProp, {0x00, 0x04}), OK);
  ASSERT_EQ(frame(words), OK);
  const std::array<uint16_t, 12> want = {1024, 681, 6048, 4024, 1512, 1006, 4500, 2012, 1512, 1006, 4500, 2012};
  EXPECT_EQ(words, want);
  EXPECT_TRUE(near(pixel(10, 300), kBlue)) << "all of the zoomed picture lies in the right half";

  // Near the edge the zoomed area stops at the sensor's border.
  ASSERT_EQ(execute(ChangeAfArea, {5748, 200}), OK);
  ASSERT_EQ(frame(words), OK);
  EXPECT_EQ(words[6], 6048 - 756);
  EXPECT_EQ(words[7], 503);
}

TEST_F(SimulatedLiveview, FocusDriveStepsTheLens) {
  ASSERT_EQ(execute(Start), OK);
  struct Case {
    uint32_t direction, amount;
    uint16_t rc;
    int32_t focus;
  } cases[] = {
      {2, 800, OK, 800}, {1, 20, OK, 780}, {1, 80, OK, 700}, {3, 20, InvalidParameter, 700},
      {0, 20, InvalidParameter, 700}, {2, 0, InvalidParameter, 700},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(execute(MfDrive, {c.direction, c.amount}), c.rc) << c.direction << " " << c.amount;
    EXPECT_EQ(tr.test.liveview.focus, c.focus) << c.direction << " " << c.amount;
  }
}

}  // namespace
