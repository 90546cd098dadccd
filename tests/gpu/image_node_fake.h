#pragma once
// A stand-in for the image thread on the test's own thread: a message node
// that keeps every DecodeImage request it is given and answers only when the
// test says so (late, with fewer levels than asked, as a failure, or never).
// Its levels are solid pictures of the asked sizes, pinned as the image thread
// pins its levels; a reply that cannot be sent gives its pins back, as the
// image thread does. Requests reach it, and its replies the sender, at the
// thread's next msg_dispatch.
#include <cstdint>
#include <cstring>
#include <vector>

#include "ob/core/core_msg.h"
#include "ob/core/core_msgbuilder.h"
#include "ob/core/core_msgnode.h"
#include "ob/core/core_pixels.h"
#include "ob/core/core_resource_types.h"
#include "ob/core/core_vocab.h"

namespace ob_test {

// A solid w × h RGB picture (every byte `value`) pinned for another thread;
// 0 when it could not be made.
inline uint64_t pin_image(uint32_t w, uint32_t h, uint8_t value) {
  imageresource handle;
  imageresource_init(handle);
  uint64_t pin = 0;
  image_t* data = nullptr;
  uint64_t stamp = 0;
  Version version;
  if (resource_create(handle.resource) && imageresource_lock(handle, data, stamp, version)) {
    data->format = IMAGEFORMAT_JPEG;
    uint8_t* bytes = nullptr;
    uint32_t stride = 0;
    if (pixels_alloc(data->pixels, w, h, PIXELFORMAT_RGB_888, ORIENTATION_None) &&
        pixels_lock(data->pixels, nullptr, &stride, &bytes)) {
      std::memset(bytes, value, static_cast<size_t>(stride) * h);
      pixels_unlock(data->pixels);
    }
    if (imageresource_unlock(handle, data, 1, version)) pin = imageresource_pin(handle);
  }
  imageresource_free(handle);
  return pin;
}

// A histogram whose first value is `first`, pinned; 0 when it could not be made.
inline uint64_t pin_histogram(float first) {
  histogramresource handle;
  histogramresource_init(handle);
  uint64_t pin = 0;
  histogram_t* data = nullptr;
  uint64_t stamp = 0;
  Version version;
  if (resource_create(handle.resource) && histogramresource_lock(handle, data, stamp, version)) {
    float* values = nullptr;
    if (histogram_lock(*data, &values)) values[0] = first;
    if (histogramresource_unlock(handle, data, 1, version)) pin = histogramresource_pin(handle);
  }
  histogramresource_free(handle);
  return pin;
}

// Takes a pin over and drops it (what a receiver that has no use for it does).
inline void release_pin(uint64_t pin) {
  resource_t resource;
  resource_init(resource);
  resource_unpin(resource, pin);
  resource_free(resource);
}

class FakeImageNode {
 public:
  struct Level {
    uint32_t level;
    uint32_t width;
    uint32_t height;
  };

  FakeImageNode() {
    msgnode_init(node_);
    msgbuilder_init(builder_);
    attached_ = msgnode_attach(node_, &FakeImageNode::handler, this);
  }
  ~FakeImageNode() {
    detach();
    msgnode_free(node_);
    msgbuilder_free(builder_);
  }
  FakeImageNode(const FakeImageNode&) = delete;
  FakeImageNode& operator=(const FakeImageNode&) = delete;

  bool attached() const { return attached_; }
  uint32_t id() const { return msgnode_id(node_); }
  // Requests that reach it from now on are lost (the thread is gone).
  void detach() {
    if (attached_) msgnode_detach(node_);
    attached_ = false;
  }

  // The unanswered requests, oldest first.
  size_t waiting() const { return requests_.size(); }
  const msg_t* request(size_t i) const { return reinterpret_cast<const msg_t*>(requests_.at(i).data()); }
  // The user id of a waiting request (the sender's task).
  uint32_t user_id(size_t i) const { return msg_user_id(request(i)); }
  // Levels (bit k) and histogram (0x200) a waiting request asks for.
  uint32_t asked(size_t i) const {
    const msgdata_t* root = msg_data(request(i));
    uint32_t bits = 0;
    for (uint32_t k = 0; k < 9; k++) {
      bool on = false;
      if (msgdata_find_bool(root, nullptr, static_cast<uint16_t>(IMAGEPARAM_LoadTexture0 + k), on) && on) bits |= 1u << k;
    }
    bool histogram = false;
    if (msgdata_find_bool(root, nullptr, IMAGEPARAM_GenerateHistogram, histogram) && histogram) bits |= 0x200;
    return bits;
  }

  // Answers waiting request i with the given levels (and the histogram when
  // asked for); false when the reply could not be sent (its pins are given back).
  bool deliver(size_t i, const std::vector<Level>& levels, bool histogram) {
    std::vector<uint64_t> pins;
    msgbuilder_lock(builder_);
    bool ok = msgbuilder_begin(builder_, IMAGEMSG_DecodeImage, MSGDATATYPE_Object);
    for (const Level& l : levels) {
      const uint64_t pin = pin_image(l.width, l.height, static_cast<uint8_t>(0x40 + l.level));
      pins.push_back(pin);
      ok = ok && pin != 0 && msgbuilder_add_u64(builder_, static_cast<uint16_t>(IMAGEPARAM_TextureID0 + l.level), pin);
    }
    if (histogram) {
      const uint64_t pin = pin_histogram(1.0f);
      pins.push_back(pin);
      ok = ok && pin != 0 && msgbuilder_add_u64(builder_, IMAGEPARAM_HistogramID, pin);
    }
    msg_t* reply = nullptr;
    ok = ok && msgbuilder_end(builder_, &reply) && msgnode_ack(node_, request(i), reply);
    msgbuilder_unlock(builder_);
    if (!ok) {
      for (uint64_t pin : pins) release_pin(pin);
      // The request still gets its answer, as the image thread's would.
      msgnode_nack(node_, request(i), nullptr);
    }
    requests_.erase(requests_.begin() + static_cast<std::ptrdiff_t>(i));
    return ok;
  }
  // Answers waiting request i as failed: no ids.
  bool fail(size_t i) {
    const bool ok = msgnode_nack(node_, request(i), nullptr);
    requests_.erase(requests_.begin() + static_cast<std::ptrdiff_t>(i));
    return ok;
  }
  // Sends an arbitrary reply to waiting request i as if it were the answer;
  // the request stays waiting.
  bool send_raw(size_t i, msg_t* reply, bool ack) { return msgnode_reply(node_, request(i), reply, ack); }
  msgbuilder_t& builder() { return builder_; }

 private:
  static void handler(msgnode_t&, const msg_t* msg, void* userctx) {
    auto* self = static_cast<FakeImageNode*>(userctx);
    if (msg_type(msg) != MSGTYPE_Request) return;
    std::vector<uint32_t> words((msg_num_bytes(msg) + 3) / 4);
    std::memcpy(words.data(), msg, msg_num_bytes(msg));
    self->requests_.push_back(std::move(words));
  }

  msgnode_t node_;
  msgbuilder_t builder_;
  bool attached_ = false;
  std::vector<std::vector<uint32_t>> requests_;
};

}  // namespace ob_test
