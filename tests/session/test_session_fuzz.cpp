// Seeded fuzzing of the device session against a camera that answers garbage:
// random payloads for every data phase (DeviceInfo, property descriptions and
// values, storage lists, object data), random response codes and random
// events. The session must neither crash nor loop; the sanitizer build checks
// memory.
#include <gtest/gtest.h>

#include <random>

#include "ob/mtp/mtp_detect.h"
#include "ob/mtp/mtp_generic.h"
#include "ob/mtp/mtp_object.h"
#include "session_fixture.h"

using namespace session_test;

namespace {

class SessionFuzz : public SessionFixture {};

// Bytes that look enough like datasets to get past the first fields now and then.
void random_payload(std::mt19937& rng, mtpbuffer_t& out, const mtpbuffer_t* valid) {
  mtpbuffer_reset(out);
  std::uniform_int_distribution<int> kind(0, 3);
  std::uniform_int_distribution<int> byte(0, 255);
  const int k = kind(rng);
  if (k == 0 && valid != nullptr && mtpbuffer_num_bytes(*valid) > 0) {
    // A valid dataset with a few bytes flipped or cut.
    const uint64_t n = mtpbuffer_num_bytes(*valid);
    std::uniform_int_distribution<uint64_t> cut(0, n);
    const uint64_t keep = cut(rng);
    uint8_t* p = nullptr;
    if (!mtpbuffer_reserve(out, keep == 0 ? 1 : keep, &p)) return;
    for (uint64_t i = 0; i < keep; ++i) p[i] = mtpbuffer_ptr(*valid)[i];
    for (int f = 0; f < 4 && keep > 0; ++f) p[std::uniform_int_distribution<uint64_t>(0, keep - 1)(rng)] ^= uint8_t(byte(rng));
    mtpbuffer_commit(out, keep);
    return;
  }
  const uint64_t n = k == 1 ? 0 : std::uniform_int_distribution<uint64_t>(1, 300)(rng);
  uint8_t* p = nullptr;
  if (!mtpbuffer_reserve(out, n == 0 ? 1 : n, &p)) return;
  for (uint64_t i = 0; i < n; ++i) p[i] = uint8_t(byte(rng));
  mtpbuffer_commit(out, n);
}

TEST_F(SessionFuzz, GarbageCameraNeverCrashesTheSession) {
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    std::mt19937 rng(seed);
    mtpbuffer_t valid;
    mtpbuffer_init(valid);
    cam->personality.operation = [&](ob_test::PtpResponder& r, const ob_test::PtpRequest& req,
                                     uint16_t& rc) {
      std::uniform_int_distribution<int> pick(0, 9);
      if (pick(rng) < 6) return false;  // mostly the real answer
      rc = pick(rng) < 7 ? 0x2001 : uint16_t(0x2000 + pick(rng) * 3);
      if (req.data_in && req.data != nullptr) {
        const mtpbuffer_t* model = nullptr;
        if (req.op == 0x1001) {
          r.build_device_info(valid);
          model = &valid;
        } else if (req.op == 0x1014 && req.params->count > 0 && r.build_prop_desc(uint16_t(req.params->values[0]), valid)) {
          model = &valid;
        }
        random_payload(rng, *req.data, model);
      }
      if (pick(rng) == 0) r.queue_event(uint16_t(0x4000 + pick(rng)), uint32_t(rng()));
      return true;
    };
    // A few files on the card for the import, the relink and the downloads.
    for (int f = 0; f < 3; ++f) cam->add_object("F" + std::to_string(f) + ".JPG", std::vector<uint8_t>(100 + f, 7));
    if (setup()) {
      mtpdevice_connect(dev);
      for (int i = 0; i < 20; ++i) {
        clock->advance_ms(1100);
        mtpdevice_update(dev);
        mtpdevice_download_step(dev);
        if (i == 3) mtpdevice_add_object(dev, cam->objects.begin()->first, i % 2 == 0);
        if (i == 5) mtpdevice_capture(dev, ""_str, 1);
        if (i == 12) mtpdevice_begin_import(dev);
        if (i == 15 && array_size(dev.objects_list) > 0)
          mtpdevice_request_download(dev, *array_at(dev.objects_list, 0), 2);
        if (i == 8) mtpdevice_set_camera_property(dev, CAMERAPROPERTYTYPE_ISO, "400"_str);
        if (i == 9) mtpdevice_increment_property(dev, CAMERAPROPERTYTYPE_Quality, 1);
        mtpdevice_clear_changes(dev);
      }
      mtpdevice_disconnect(dev);
    }
    cam->personality.operation = nullptr;
    mtpbuffer_free(valid);
    array_clear(dev.completed_tasks);
    array_clear(dev.pending_downloads);
    for (uint64_t k = 0; k < array_size(dev.objects_list); ++k) (*array_at(dev.objects_list, k))->is_acknowledged = true;
    mtpdevice_free(dev);
    mtpdevice_init(dev);
    cam = std::make_unique<ob_test::PtpResponder>();
  }
}

// Camera file names reduced to one file-name component: whatever the bytes,
// the result has no separator, no "..", no drive colon and is not ".".
class FileNameFuzz : public ob_test::ContextFixture {};

TEST_F(FileNameFuzz, CameraNamesBecomeOneComponent) {
  const char alphabet[] = {'.', '.', '/', '\\', ':', 'a', 'B', ' ', '\0', '\x01', '\x7f', 'x', '.'};
  std::mt19937 rng(11);
  String in, out;
  for (int i = 0; i < 50000; ++i) {
    std::string name;
    const int n = int(rng() % 24);
    for (int k = 0; k < n; ++k)
      name += rng() % 5 == 0 ? char(rng() % 256) : alphabet[rng() % sizeof(alphabet)];
    string_set_n(in, name.data(), name.size());
    mtpobject_file_component(in, out);
    const std::string got = str(out);
    ASSERT_EQ(got.find_first_of("/\\:"), std::string::npos) << name;
    ASSERT_EQ(got.find(".."), std::string::npos) << name;
    ASSERT_NE(got, ".");
    for (char c : got) ASSERT_GE(static_cast<unsigned char>(c), 0x20u);
  }
}

}  // namespace

namespace {

class DetectFuzz : public ob_test::ContextFixture {};

// Vendor and model detection read the camera's own texts: random words from the
// rule vocabulary, separators and bytes must give a vendor and a model in range.
TEST_F(DetectFuzz, RandomTextsGiveValidResults) {
  const char* words[] = {"Canon", "EOS", "1D", "X", "Mark", "III", "R6", "II", "Z", "6", "2", "ILCE",
                         "7RM4", "UMC", "R10C", "fp", "L", "KISS", "REBEL", "", "  ", "-", "_"};
  const char seps[] = " -_,.\t";
  std::mt19937 rng(7);
  mtpdeviceinfo_t info;
  mtpdeviceinfo_init(info);
  for (int i = 0; i < 20000; ++i) {
    std::string make, model;
    const int n = int(rng() % 6);
    for (int w = 0; w < n; ++w) {
      model += words[rng() % (sizeof(words) / sizeof(words[0]))];
      model += rng() % 4 == 0 ? char(rng() % 256) : seps[rng() % 6];
    }
    make = words[rng() % 3 == 0 ? 0 : rng() % (sizeof(words) / sizeof(words[0]))];
    string_set_n(info.manufacturer, make.data(), make.size());
    string_set_n(info.model, model.data(), model.size());
    const uint8_t vendor = mtp_detect_vendor(info);
    ASSERT_LE(vendor, 6);
    const uint16_t m = mtp_detect_model(info, vendor);
    ASSERT_LE(m, 184);
    ASSERT_LE(mtp_detect_protocol(info, vendor, m), 6);
  }
  mtpdeviceinfo_free(info);
}

}  // namespace
