#pragma once
// A recording stand-in for the application's API component as scripts see it:
// a message node that answers every APICommand request with the JSON text its
// responder returns (an empty text gives a failed reply without content),
// records each request's JSON, and publishes APIEvent events. It lives on the
// thread that attaches it; that thread pumps it with pump_until. Its node and
// builder exist from attach to detach (inside the core context's lifetime).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ob/core/core_msgbuilder.h"
#include "ob/core/core_msgnode.h"

namespace ob_test {

class FakeApi {
 public:
  // Maps a request's JSON to the reply's JSON; it may call publish() to have
  // events follow the reply.
  using Responder = std::function<std::string(const std::string& request)>;

  FakeApi();
  ~FakeApi();
  FakeApi(const FakeApi&) = delete;
  FakeApi& operator=(const FakeApi&) = delete;

  bool attach();
  void detach();
  uint32_t id() const { return node_.id; }

  // Queues an event; queued events are sent right after the current reply (or
  // at once outside a request).
  void publish(const std::string& json);
  // Dispatches this thread's messages until done() holds (checked between
  // dispatches of at most 5 ms each).
  void pump_until(const std::function<bool()>& done);

  Responder responder;
  bool answer = true;  // false: requests are recorded and never answered
  std::vector<std::string> requests;
  uint32_t events_sent = 0;

 private:
  static void on_message(msgnode_t& node, const msg_t* msg, void* userctx);
  void send_event(const std::string& json);

  msgnode_t node_;
  msgbuilder_t builder_;
  bool attached_ = false;
  bool in_request_ = false;
  std::vector<std::string> pending_;
};

}  // namespace ob_test
