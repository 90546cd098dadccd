/*
 * Drives a texture tracker through one request and one answer decoded from a byte string, then
 * checks the asset's bits against what was asked. Bytes hands out the input in a fixed order: the
 * wanted levels, a head byte for the message header, then the fields. The answer goes straight to
 * the tracker's handler, so the checks see its effect before any further dispatch. Pins made for
 * the fields are released at the end, before the tracker is torn down.
 */
#include "reply_fuzz.h"

#include <vector>

#include "image_node_fake.h"
#include "ob/core/core_msgnode.h"
#include "ob/gui/gpu_photo.h"
#include "ob/gui/gpu_tracker.h"
#include "ob_test/draw_recorder.h"

namespace ob_test {

namespace {

struct Bytes {
  const uint8_t* data;
  size_t size;
  size_t at = 0;
  // Reads past the end give 0, so short input, even empty, still makes a full round.
  uint8_t next() { return at < size ? data[at++] : 0; }
  uint32_t next32() {
    uint32_t v = 0;
    for (int i = 0; i < 4; i++) v = (v << 8) | next();
    return v;
  }
  bool done() const { return at >= size; }
};

// Counts photo_loaded calls; set to zero each round, since it outlives the tracker.
int g_told = 0;

}  // namespace

std::string gpu_reply_fuzz_round(const uint8_t* data, size_t size) {
  Bytes in{data, size};
  std::string broken;
  RecordingContext rc;
  FakeImageNode fake;
  ob::gputracker_t tracker;
  ob::gputracker_construct(tracker);
  ob::gputracker_hooks_t hooks;
  hooks.userctx = &fake;
  hooks.image_thread = [](void* node) { return static_cast<FakeImageNode*>(node)->id(); };
  hooks.photo_loaded = [](void*, ob::gpuphoto_t*) { g_told++; };
  ob::gputracker_set_hooks(tracker, hooks);
  ob::gputracker_init(tracker, rc.ctx);
  tracker.max_texture_size = 1024;
  g_told = 0;

  ob::gpuphoto_t* asset = ob::gputracker_create_asset(tracker);
  ob::gpuphoto_set_file(*asset, String("/fuzz/frame.png"));
  // Keeps bits 0 to 9: levels 0 to 8 and the histogram bit 0x200. Zero becomes level 0, because an
  // empty request would send nothing and be reported as broken.
  uint32_t asked = ((uint32_t(in.next()) << 8) | in.next()) & 0x3FF;
  if (asked == 0) asked = 1;
  ob::gpuphoto_request(tracker, *asset, asked);
  ob::gputracker_send_requests(tracker);
  msg_dispatch(0, TIMEUNIT_Zero);
  std::vector<uint64_t> pins;
  if (fake.waiting() != 1) {
    broken = "the request did not reach the image node";
  } else {
    const uint32_t request_id = fake.user_id(0);
    const uint8_t head = in.next();
    // One byte sets the whole header. Head 0x15, for example, gives a reply (low bits 1) with the
    // failure flag (4), the decode id (8 is clear) and the user id request_id + 1.
    const uint32_t type = (head & 3) == 3 ? MSGTYPE_Request : ((head & 3) == 2 ? MSGTYPE_Event : MSGTYPE_Reply);
    const bool nack = (head & 4) != 0;
    const uint16_t id = (head & 8) != 0 ? uint16_t(IMAGEMSG_DecodeImage + 1) : uint16_t(IMAGEMSG_DecodeImage);
    uint32_t user = request_id;
    switch ((head >> 4) & 3) {
      case 1: user = request_id + 1; break;
      case 2: user = 0; break;
      case 3: user = in.next32(); break;
      default: break;
    }
    msgbuilder_t& b = fake.builder();
    msgbuilder_lock(b);
    bool ok = msgbuilder_begin(b, id, MSGDATATYPE_Object);
    const uint32_t fields = in.next() % 12;
    for (uint32_t i = 0; ok && i < fields && !in.done(); i++) {
      const uint8_t which = in.next() % 11;
      const uint16_t field = which < 9 ? uint16_t(IMAGEPARAM_TextureID0 + which)
                                       : (which == 9 ? uint16_t(IMAGEPARAM_HistogramID) : uint16_t(in.next()));
      // Chosen apart from the field id, so an image pin can land under the histogram id and the
      // reverse.
      const uint8_t kind = in.next() % 6;
      uint64_t value = 0;
      if (kind == 0) {
        value = pin_image(1 + in.next() % 64, 1 + in.next() % 64, 0x80);
        pins.push_back(value);
      } else if (kind == 1) {
        value = pin_histogram(2.0f);
        pins.push_back(value);
      } else if (kind == 2 && !pins.empty()) {
        // A reused pin is not pushed again, so the closing loop releases each one once.
        value = pins[in.next() % pins.size()];
      } else if (kind == 3) {
        value = (uint64_t(in.next32()) << 32) | in.next32();
      }
      if (kind == 4) {
        ok = msgbuilder_add_cstr(b, field, "not a pin");
      } else if (kind == 5) {
        ok = msgbuilder_add_u32(b, field, in.next());
      } else {
        ok = msgbuilder_add_u64(b, field, value);
      }
    }
    msg_t* reply = nullptr;
    ok = ok && msgbuilder_end(b, &reply);
    if (ok) {
      reply->msg_type = type;
      reply->user_id = user;
      reply->flags = nack ? uint32_t(MSGFLAG_Nack) : 0u;
      ob::gputracker_handle_reply(tracker.node, reply, &tracker);
    }
    msgbuilder_unlock(b);

    // Compares the user id's value, as case 3 can hit the request's id by chance. The message id
    // and failure flag are left out: such replies must still settle the request.
    const bool answered = ok && type == MSGTYPE_Reply && user == request_id;
    // A later failing check overwrites an earlier one, so the last is returned.
    if (asset->loaded != ob::gpuphoto_loadedbits(*asset)) broken = "loaded bits differ from the textures";
    if ((asset->loaded & ~asked) != 0) broken = "took over what was not asked for";
    // Each asked bit must end up loaded or unavailable: with 0x201 asked and only level 0
    // delivered, 0x001 and 0x200.
    if (answered && (asset->in_flight != 0 || g_told != 1 || (asset->loaded | asset->unavailable) != asked))
      broken = "the answer was not taken over";
    if (!answered && (asset->in_flight != asked || g_told != 0 || asset->loaded != 0))
      broken = "something else than the answer was taken over";
    if (nack && asset->loaded != 0) broken = "a failed answer delivered";
    for (uint32_t k = 0; k < 9; k++) {
      const ob::gputexture_t& t = asset->textures[k];
      // Image pins are made 1 to 64 pixels wide, so any other width is wrong.
      if (ob::gputexture_is_loaded(t) && (t.format.width == 0 || t.format.width > 64)) broken = "a texture of a wrong size";
    }
    fake.fail(0);
  }
  msg_dispatch(0, TIMEUNIT_Zero);
  // Pins the cache did not take are the sender's to give back; the ones it
  // took are refused here.
  for (uint64_t pin : pins) release_pin(pin);
  ob::gputracker_release_asset(tracker, asset);
  ob::gputracker_reset(tracker);
  ob::gputracker_destroy(tracker);
  return broken;
}

}  // namespace ob_test
