// Messages the size of a photo record (46 parameters): building, deep
// validation and reading back with a moving cursor, against the floor of a
// hand-written packed struct holding the same data (fill, copy, read).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string_view>

#include "ob/core/core_context.h"
#include "ob/core/core_msg.h"
#include "ob/core/core_msgbuilder.h"

namespace {

// Times a photo record as a message in separate steps (build, validate, read) and as one combined
// round, and times the same values going through a flat struct. The texts and their field ids sit
// in two parallel tables, and build and read go through the fields in the same order. A fixture
// owns the builder and the prepared strings. build returns with the builder locked, and each
// benchmark unlocks it once the message and any views into it are no longer used.
void ensure_attached() {
  static const bool attached = (context_attach(), true);
  (void)attached;
}

// The photo record's values.
constexpr const char* kTexts[] = {
    "6f1c2a9e-3b7d-11ef-9a4c-0242ac120002",  // PhotoKey
    "Local Disk",                            // PhotoLocation
    "QNP_000123",                            // PhotoName
    "D:/Photos/Session 4/QNP_000123.JPG",    // PhotoFilename
    "IMG_4711.JPG",                          // PhotoOriginalName
    "QNP_000123.JPG",                        // PhotoComputedName
    "2024-06-13T10:42:17.250",               // PhotoDateCaptured
    "JPEG",                                  // PhotoFormat
    "Rotate90",                              // PhotoOrientation
    "a81f2c3d",                              // PhotoHash
    "PRODUCT-00042",                         // PhotoBarcode
    "f/8",                                   // PhotoAperture
    "1/125",                                 // PhotoShutterSpeed
    "200",                                   // PhotoISO
    "50 mm",                                 // PhotoFocalLength
    "Shoot",                                 // PhotoOrigin
    "0x00010003",                            // PhotoPersistentID
    "/DCIM/100CANON/IMG_4711.JPG",           // PhotoOriginalPath
    "QRCode",                                // PhotoBarcodeFormat
    "Complete",                              // PhotoBackupStatus
    "Make,Model,Barcode",                    // PhotoMetadataFields
    "Canon|EOS R5|012345678901",             // CameraKey
    "Left 03",                               // CameraName
    "012345678901",                          // CameraSerialNumber
    "Canon",                                 // CameraMake
    "EOS R5",                                // CameraModel
    "Ring A",                                // CameraGroup
    "None",                                  // CameraOrientation
    "Session 4",                             // PhotoSessionName
    "tag-77",                                // UniqueTag
};
// Entry i names the field that carries kTexts[i], so both tables must be changed together and in
// the same order. Entry 3, for example, sends the path in kTexts[3] as PhotoFilename. The order is
// also the order of writing and reading.
constexpr uint16_t kTextFields[] = {
    MSGPARAM_PhotoKey,           MSGPARAM_PhotoLocation,      MSGPARAM_PhotoName,
    MSGPARAM_PhotoFilename,      MSGPARAM_PhotoOriginalName,  MSGPARAM_PhotoComputedName,
    MSGPARAM_PhotoDateCaptured,  MSGPARAM_PhotoFormat,        MSGPARAM_PhotoOrientation,
    MSGPARAM_PhotoHash,          MSGPARAM_PhotoBarcode,       MSGPARAM_PhotoAperture,
    MSGPARAM_PhotoShutterSpeed,  MSGPARAM_PhotoISO,           MSGPARAM_PhotoFocalLength,
    MSGPARAM_PhotoOrigin,        MSGPARAM_PhotoPersistentID,  MSGPARAM_PhotoOriginalPath,
    MSGPARAM_PhotoBarcodeFormat, MSGPARAM_PhotoBackupStatus,  MSGPARAM_PhotoMetadataFields,
    MSGPARAM_CameraKey,          MSGPARAM_CameraName,         MSGPARAM_CameraSerialNumber,
    MSGPARAM_CameraMake,         MSGPARAM_CameraModel,        MSGPARAM_CameraGroup,
    MSGPARAM_CameraOrientation,  MSGPARAM_PhotoSessionName,   MSGPARAM_UniqueTag,
};
constexpr int kNumTexts = 30;
// Catches a table that has grown or shrunk alone. It compares only the counts, so two swapped
// entries would still compile.
static_assert(std::size(kTexts) == kNumTexts && std::size(kTextFields) == kNumTexts);

// What a receiver keeps of a photo record: scalars and views of the texts.
struct PhotoView {
  // These views own nothing. They point into the message, or into the received struct in the
  // packed benchmark, and are valid only as long as that memory is.
  std::string_view texts[kNumTexts];
  uint32_t width, height, sequence_num, batch_num, storage_id, rating, session_num;
  uint64_t filesize, pin_id;
  int64_t datetime_offset;
  int32_t trigger_index;
  float barcode[4];
  bool is_image, is_scanned, is_hidden;
};

// --- the message ----------------------------------------------------------------

msg_t* build(msgbuilder_t& b, const string_t* texts) {
  msgbuilder_lock(b);
  msgbuilder_begin(b, GRIDMSG_PhotoUpdated, MSGDATATYPE_Object);
  msgbuilder_begin(b, MSGPARAM_PhotoInfo, MSGDATATYPE_Object);
  // The texts arrive as ready string_t values, so their conversion from C strings is not part of
  // the build time.
  for (int i = 0; i < kNumTexts; ++i) msgbuilder_add_str(b, kTextFields[i], texts[i]);
  msgbuilder_add_u32(b, MSGPARAM_PhotoWidth, 8192);
  msgbuilder_add_u32(b, MSGPARAM_PhotoHeight, 5464);
  // The width chosen here has to match the find call in read: the file size is added as u64
  // although this value would fit in 32 bits.
  msgbuilder_add_u64(b, MSGPARAM_PhotoFilesize, 14123456);
  msgbuilder_add_bool(b, MSGPARAM_PhotoIsImage, true);
  msgbuilder_add_bool(b, MSGPARAM_PhotoIsScanned, true);
  msgbuilder_add_u32(b, MSGPARAM_PhotoSequenceNum, 123);
  msgbuilder_add_u32(b, MSGPARAM_PhotoBatchNum, 7);
  // Needs 64 bits: the upper half holds 3 and the lower half 0x11.
  msgbuilder_add_u64(b, MSGPARAM_InternalPinID, 0x0000000300000011ull);
  msgbuilder_add_bool(b, MSGPARAM_PhotoIsHidden, false);
  msgbuilder_add_u32(b, MSGPARAM_PhotoStorageID, 0x00010001);
  msgbuilder_add_u32(b, MSGPARAM_PhotoRating, 3);
  msgbuilder_add_f32(b, MSGPARAM_PhotoBarcodeLocationLeft, 0.1f);
  msgbuilder_add_f32(b, MSGPARAM_PhotoBarcodeLocationTop, 0.2f);
  msgbuilder_add_f32(b, MSGPARAM_PhotoBarcodeLocationRight, 0.3f);
  msgbuilder_add_f32(b, MSGPARAM_PhotoBarcodeLocationBottom, 0.4f);
  // Negative, so it takes the signed call; read fetches it with the signed counterpart.
  msgbuilder_add_s64(b, MSGPARAM_CameraDateTimeOffset, -250);
  msgbuilder_add_s32(b, MSGPARAM_CameraTriggerIndex, 12);
  msgbuilder_add_u32(b, MSGPARAM_PhotoSessionNum, 4);
  // Closes the inner PhotoInfo object. No message is asked for yet, because the outer object is
  // still open.
  msgbuilder_end(b, nullptr);
  msg_t* msg = nullptr;
  // Closes the outermost object, and this call hands back the finished message.
  msgbuilder_end(b, &msg);
  return msg;
}

// Reads in written order with one cursor: each lookup is one comparison.
bool read(const msg_t* msg, PhotoView& out) {
  const msgdata_t* info = nullptr;
  // A single lookup needs no cursor, so null is passed. Without the inner object there is nothing
  // to read, and out is left untouched.
  if (!msgdata_find_object(msg_data(msg), nullptr, MSGPARAM_PhotoInfo, info)) return false;
  // Starts at null and is moved on by the lookups. Keeping the calls below in the order used by
  // build is what keeps each search short; a field added to build belongs at the same place here.
  const msgdata_t* cursor = nullptr;
  string_t text;
  bool ok = true;
  for (int i = 0; i < kNumTexts; ++i) {
    // The results are collected with &= and not &&, so a missing field does not skip the later
    // lookups and the caller still learns that something failed.
    ok &= msgdata_find_str(info, &cursor, kTextFields[i], text);
    // Takes the pointer and length without copying the characters; text itself is reused for the
    // next field.
    out.texts[i] = std::string_view(text.cstr, text.length);
  }
  ok &= msgdata_find_u32(info, &cursor, MSGPARAM_PhotoWidth, out.width);
  ok &= msgdata_find_u32(info, &cursor, MSGPARAM_PhotoHeight, out.height);
  ok &= msgdata_find_u64(info, &cursor, MSGPARAM_PhotoFilesize, out.filesize);
  ok &= msgdata_find_bool(info, &cursor, MSGPARAM_PhotoIsImage, out.is_image);
  ok &= msgdata_find_bool(info, &cursor, MSGPARAM_PhotoIsScanned, out.is_scanned);
  ok &= msgdata_find_u32(info, &cursor, MSGPARAM_PhotoSequenceNum, out.sequence_num);
  ok &= msgdata_find_u32(info, &cursor, MSGPARAM_PhotoBatchNum, out.batch_num);
  ok &= msgdata_find_u64(info, &cursor, MSGPARAM_InternalPinID, out.pin_id);
  ok &= msgdata_find_bool(info, &cursor, MSGPARAM_PhotoIsHidden, out.is_hidden);
  ok &= msgdata_find_u32(info, &cursor, MSGPARAM_PhotoStorageID, out.storage_id);
  ok &= msgdata_find_u32(info, &cursor, MSGPARAM_PhotoRating, out.rating);
  ok &= msgdata_find_f32(info, &cursor, MSGPARAM_PhotoBarcodeLocationLeft, out.barcode[0]);
  ok &= msgdata_find_f32(info, &cursor, MSGPARAM_PhotoBarcodeLocationTop, out.barcode[1]);
  ok &= msgdata_find_f32(info, &cursor, MSGPARAM_PhotoBarcodeLocationRight, out.barcode[2]);
  ok &= msgdata_find_f32(info, &cursor, MSGPARAM_PhotoBarcodeLocationBottom, out.barcode[3]);
  ok &= msgdata_find_s64(info, &cursor, MSGPARAM_CameraDateTimeOffset, out.datetime_offset);
  ok &= msgdata_find_s32(info, &cursor, MSGPARAM_CameraTriggerIndex, out.trigger_index);
  ok &= msgdata_find_u32(info, &cursor, MSGPARAM_PhotoSessionNum, out.session_num);
  return ok;
}

// Shared setup, done before the timed loop. The context is attached first, since the builder and
// the strings are core objects. The builder is freed at the end of the benchmark, so every lock
// taken by build must have been released by then.
struct Fixture {
  Fixture() {
    ensure_attached();
    msgbuilder_init(builder);
    for (int i = 0; i < kNumTexts; ++i) string_init_cstr(texts[i], kTexts[i]);
  }
  ~Fixture() { msgbuilder_free(builder); }
  msgbuilder_t builder;
  string_t texts[kNumTexts];
};

// The full round trip of one record: build, check, then read.
void BM_MsgBuildValidateRead(benchmark::State& state) {
  Fixture f;
  PhotoView view{};
  for (auto _ : state) {
    const msg_t* msg = build(f.builder, f.texts);
    // A message that fails validation is not read, so a failure would make the round look faster
    // and leave the view as it was.
    bool ok = msg_validate(msg, true, false) && read(msg, view);
    benchmark::DoNotOptimize(ok);
    benchmark::DoNotOptimize(view);
    // Comes after the view has been consumed, because its texts point into the message held under
    // this lock.
    msgbuilder_unlock(f.builder);
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_MsgBuild(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) {
    const msg_t* msg = build(f.builder, f.texts);
    benchmark::DoNotOptimize(msg);
    // Pairs with the lock taken in build; every round needs it before the next one can start.
    msgbuilder_unlock(f.builder);
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_MsgValidateDeep(benchmark::State& state) {
  Fixture f;
  // Built once before the loop, so only validation is timed. The builder stays locked until the
  // loop has finished with the message.
  const msg_t* msg = build(f.builder, f.texts);
  // Reports the message's size beside the time, which lets the cost be related to the number of
  // bytes checked.
  state.counters["bytes"] = msg->num_bytes;
  for (auto _ : state) {
    bool ok = msg_validate(msg, true, false);
    benchmark::DoNotOptimize(ok);
  }
  msgbuilder_unlock(f.builder);
  state.SetItemsProcessed(state.iterations());
}

void BM_MsgRead(benchmark::State& state) {
  Fixture f;
  const msg_t* msg = build(f.builder, f.texts);
  PhotoView view{};
  for (auto _ : state) {
    // The same view is overwritten in every round, so no setup or clearing enters the figure.
    bool ok = read(msg, view);
    benchmark::DoNotOptimize(ok);
    benchmark::DoNotOptimize(view);
  }
  msgbuilder_unlock(f.builder);
  state.SetItemsProcessed(state.iterations());
}

// --- the floor: a packed struct of the same data --------------------------------

#pragma pack(push, 1)
struct PackedPhoto {
  // Every text gets a fixed slot of 40 bytes including its terminating zero. The longest, the
  // photo key, has 36 characters and uses 37 bytes; a text of 40 or more characters would run into
  // the next slot. Without padding the struct is 1275 bytes, 1200 of them texts.
  char texts[kNumTexts][40];
  uint32_t width, height, sequence_num, batch_num, storage_id, rating, session_num;
  uint64_t filesize, pin_id;
  int64_t datetime_offset;
  int32_t trigger_index;
  float barcode[4];
  bool is_image, is_scanned, is_hidden;
};
#pragma pack(pop)

void BM_PackedStructFillCopyRead(benchmark::State& state) {
  ensure_attached();
  size_t lengths[kNumTexts];
  // Measured ahead of the loop, so filling costs a copy of known length, much as the message build
  // works with prepared strings.
  for (int i = 0; i < kNumTexts; ++i) lengths[i] = strlen(kTexts[i]);
  PackedPhoto sent, received;
  PhotoView view{};
  for (auto _ : state) {
    // The extra byte copies the terminating zero, which the reading side needs to find the end of
    // the text.
    for (int i = 0; i < kNumTexts; ++i) memcpy(sent.texts[i], kTexts[i], lengths[i] + 1);
    sent.width = 8192;
    sent.height = 5464;
    sent.filesize = 14123456;
    sent.is_image = true;
    sent.is_scanned = true;
    sent.sequence_num = 123;
    sent.batch_num = 7;
    sent.pin_id = 0x0000000300000011ull;
    sent.is_hidden = false;
    sent.storage_id = 0x00010001;
    sent.rating = 3;
    sent.barcode[0] = 0.1f;
    sent.barcode[1] = 0.2f;
    sent.barcode[2] = 0.3f;
    sent.barcode[3] = 0.4f;
    sent.datetime_offset = -250;
    sent.trigger_index = 12;
    sent.session_num = 4;
    // Forces the filled struct to exist in memory; otherwise the compiler could fold the constants
    // straight through to the view.
    benchmark::DoNotOptimize(sent);
    // Stands in for the transfer: one copy of the whole struct, unused slot bytes included.
    memcpy(&received, &sent, sizeof(PackedPhoto));
    benchmark::DoNotOptimize(received);
    // Built from a char pointer, so each view scans for the terminating zero. Reading therefore
    // includes 30 length searches, while the message supplies its lengths directly.
    for (int i = 0; i < kNumTexts; ++i) view.texts[i] = std::string_view(received.texts[i]);
    view.width = received.width;
    view.height = received.height;
    view.filesize = received.filesize;
    view.is_image = received.is_image;
    view.is_scanned = received.is_scanned;
    view.sequence_num = received.sequence_num;
    view.batch_num = received.batch_num;
    view.pin_id = received.pin_id;
    view.is_hidden = received.is_hidden;
    view.storage_id = received.storage_id;
    view.rating = received.rating;
    // Copies the four floats as bytes, which does not depend on the alignment of the array inside
    // the packed struct.
    memcpy(view.barcode, received.barcode, sizeof(view.barcode));
    view.datetime_offset = received.datetime_offset;
    view.trigger_index = received.trigger_index;
    view.session_num = received.session_num;
    benchmark::DoNotOptimize(view);
  }
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

// Registered first so that the floor is run and printed ahead of the message figures it is
// compared with.
BENCHMARK(BM_PackedStructFillCopyRead);
BENCHMARK(BM_MsgBuildValidateRead);
BENCHMARK(BM_MsgBuild);
BENCHMARK(BM_MsgValidateDeep);
BENCHMARK(BM_MsgRead);
