// Seeded fuzzing of what the Fujifilm driver parses: the F-number list and
// focus-area texts, and, through the driver against the responder, mutated
// payloads of every read it makes (object handle lists, ObjectInfo, pictures,
// live-view frames, ReleaseStatus, AFStatus, the F-number list and focus-area
// values). Beyond "no crash": a picture is deleted only after it was read whole.
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "fujifilm_fixture.h"
#include "ob_test/nikon_personality.h"
#include "ob_test/seeded_random.h"

using namespace fujifilm_test;

namespace {

constexpr int k_text_cases = 100000;
constexpr int k_driver_cases = 1500;

void mutate(ob_test::SeededRandom& rng, std::vector<uint8_t>& b) {
  const uint32_t kind = rng.below(5);
  if (kind == 0 && !b.empty()) b.resize(rng.below(uint32_t(b.size()) + 1));
  if (kind == 1) for (uint32_t i = rng.below(8); i > 0; --i) b.push_back(uint8_t(rng.next()));
  const uint32_t flips = kind == 2 ? 1 + rng.below(8) : rng.below(2);
  for (uint32_t i = 0; i < flips && !b.empty(); ++i) b[rng.below(uint32_t(b.size()))] = uint8_t(rng.next());
}

std::string random_text(ob_test::SeededRandom& rng) {
  static const char kChars[] = "0123456789,,,--  x+9";
  std::string s(rng.below(40), ' ');
  for (char& c : s) c = rng.below(8) == 0 ? char(1 + rng.below(126)) : kChars[rng.below(sizeof(kChars) - 1)];
  return s;
}

// A PTP string payload: u8 count of UTF-16 units with the NUL, the units.
std::vector<uint8_t> ptp_string(const std::string& text) {
  std::vector<uint8_t> b = {uint8_t(text.size() + 1)};
  for (char c : text) b.insert(b.end(), {uint8_t(c), 0});
  b.insert(b.end(), {0, 0});
  return b;
}

class FujifilmFuzz : public FujifilmFixture {};

TEST_F(FujifilmFuzz, FNumberListTexts) {
  ob_test::SeededRandom rng(0x46554A31);
  mtpvalue_t list;
  mtpvalue_init(list);
  for (int n = 0; n < k_text_cases; ++n) {
    const std::string t = random_text(rng);
    string_t s;
    string_init_n(s, t.data(), t.size());
    const bool ok = mtpfujifilm_parse_fnumbers(s, list);
    ASSERT_EQ(ok, !t.empty()) << n;
    if (!ok) continue;
    // One element per comma-separated piece, in order.
    size_t start = 0;
    uint64_t i = 0;
    for (;; ++i) {
      const size_t comma = t.find(',', start);
      const std::string piece = t.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
      ASSERT_LT(i, mtpvalue_array_size(list)) << n;
      ASSERT_EQ(mtpvalue_array_get_uint(list, i), uint32_t(uint16_t(std::strtoul(piece.c_str(), nullptr, 10)))) << n;
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    ASSERT_EQ(i + 1, mtpvalue_array_size(list)) << n;
  }
  mtpvalue_free(list);
}

TEST_F(FujifilmFuzz, FocusAreaTexts) {
  ob_test::SeededRandom rng(0x46554A32);
  for (int n = 0; n < k_text_cases; ++n) {
    int32_t x = 0, y = 0, size = 0;
    if (n % 2 == 0) {
      const int32_t a = int32_t(rng.below(41)) - 20, b = int32_t(rng.below(41)) - 20, c = int32_t(rng.below(9));
      const std::string t = std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c);
      ASSERT_TRUE(mtpfujifilm_parse_focus_area(t.c_str(), &x, &y, &size)) << t;
      ASSERT_EQ((std::vector<int32_t>{x, y, size}), (std::vector<int32_t>{a, b, c})) << t;
    } else {
      const std::string t = random_text(rng);
      mtpfujifilm_parse_focus_area(t.c_str(), &x, &y, &size);
    }
  }
}

// The driver against a body whose answers to its reads are mutated.
TEST_F(FujifilmFuzz, MutatedPayloadsThroughTheDriver) {
  ob_test::SeededRandom rng(0x46554A33);
  state->frame = ob_test::nikon_tiny_jpeg("fuzz");
  ob_test::PtpPersonality p = ob_test::fujifilm_personality(options, state);
  auto inner = p.operation;
  std::set<uint32_t> whole;  // pictures the driver received whole since their last cut read
  int deleted_unread = 0;     // pictures deleted without a whole read
  p.operation = [&, inner](ob_test::PtpResponder& c, const ob_test::PtpRequest& r, uint16_t& rc) {
    const bool answered = inner(c, r, rc);
    const uint32_t p0 = r.params->count > 0 ? r.params->values[0] : 0;
    auto picture = c.objects.find(p0);
    const bool is_picture = picture != c.objects.end() && picture->second.filename.rfind("DSCF", 0) == 0;
    if (r.op == MTPOP_DeleteObject && is_picture && whole.count(p0) == 0) deleted_unread += 1;
    const bool mutate_now = !answered && r.data_in && r.data != nullptr && rng.below(3) == 0;
    if (r.op == MTPOP_GetObject && is_picture && !mutate_now) whole.insert(p0);
    if (!mutate_now) return answered;
    std::vector<uint8_t> b;
    switch (r.op) {
      case MTPOP_GetObjectHandles: {
        // Every real handle (a body never hides its pictures) among strangers,
        // in any order.
        std::vector<uint32_t> hs;
        for (const auto& [h, o] : c.objects) hs.push_back(h);
        for (uint32_t i = rng.below(4); i > 0; --i) hs.push_back(rng.next());
        for (size_t i = hs.size(); i > 1; --i) std::swap(hs[i - 1], hs[rng.below(uint32_t(i))]);
        b = {uint8_t(hs.size()), 0, 0, 0};
        for (uint32_t h : hs) b.insert(b.end(), {uint8_t(h), uint8_t(h >> 8), uint8_t(h >> 16), uint8_t(h >> 24)});
        break;
      }
      case MTPOP_GetObjectInfo:
        b.resize(rng.below(120));
        for (uint8_t& x : b) x = uint8_t(rng.next());
        break;
      case MTPOP_GetObject: {
        auto it = c.objects.find(p0);
        if (it == c.objects.end()) return false;
        b = it->second.data;
        mutate(rng, b);
        if (b.size() == it->second.data.size()) b.pop_back();  // always cut or grown
        whole.erase(p0);
        break;
      }
      case MTPOP_GetDevicePropValue:
        if (p0 == 0xD38D || p0 == 0xD347) b = ptp_string(random_text(rng));
        else b = {uint8_t(rng.next()), uint8_t(rng.next())};
        mutate(rng, b);
        break;
      default: return answered;
    }
    uint8_t* out = nullptr;
    if (mtpbuffer_reserve(*r.data, b.empty() ? 1 : b.size(), &out)) {
      if (!b.empty()) std::memcpy(out, b.data(), b.size());
      mtpbuffer_commit(*r.data, b.size());
    }
    rc = MTPRESPONSE_OK;
    return true;
  };
  cam = std::make_unique<ob_test::PtpResponder>(p);
  cam->property(0x500A)->current = 1;
  connect();
  ASSERT_TRUE(mtpdevice_set_camera_property(dev, CAMERAPROPERTYTYPE_ControlMode, "App"_str));
  for (int n = 0; n < k_driver_cases; ++n) {
    switch (rng.below(6)) {
      case 0: mtpdevice_capture(dev, "f"_str, uint32_t(n + 1)); break;
      case 1: mtpdevice_enable_liveview(dev, !dev.camera.liveview.is_enabled); break;
      case 2:
        if (dev.camera.liveview.is_enabled) mtpfujifilm_liveview_download(dev);
        break;
      case 3:
        if (dev.camera.liveview.is_enabled) mtpfujifilm_liveview_position(dev, int32_t(rng.below(200)) - 100, 7);
        break;
      case 4: mtpdevice_get_property(dev, 0x5007, true); break;
      default: break;
    }
    poll(1, 100);
    for (int i = 0; i < 4 && !array_is_empty(dev.pending_downloads); ++i) mtpdevice_download_step(dev);
    mtpdevice_clear_changes(dev);
    array_clear(dev.completed_tasks);
    ASSERT_EQ(deleted_unread, 0) << n;
  }
  EXPECT_GT(state->pictures, 50u);  // the mutations leave many captures working
}

}  // namespace
