#pragma once
// Api: the one place where JSON requests from outside the grid enter it, and
// where replies and events leave it as JSON. Two kinds of client use it: the
// external API server (api_external.h) hands it the text of each request frame,
// and scripts send an APICommand request to its message node "api".
//
//   Api api(grid);  api.hooks = {...};  ExternalApi server(api);
//   api.open();                       // after grid_open
//   ... requests arrive through handleExternalRequest and the "api" node ...
//   api.close();                      // after the external server closed
//
// SetConfig, Shutdown and SetActiveCamera are answered here when the request
// says "msg_type": "Request"; every other
// request goes to the grid as a grid request from the API's relay node, and
// the grid's reply becomes the client's JSON reply, stamped with the client's
// own sequence number and user id. Every event the grid relays goes out as one
// compact JSON line to the external API and to subscribed scripts.
//
// Everything a client sends is outside input: a request is parsed, converted
// and (for SetOptions) type-checked before anything acts on it, and every
// refused request from the external API is answered with a JSON rejection.
// Main thread only; the JSON text of a long reply to an external client (a
// log, a list of photos) is written on a thread of its own from a copy of the
// grid's reply, and sent from this thread once it is ready.
#include <cstdint>
#include <deque>
#include <future>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ob/core/core_json.h"
#include "ob/core/core_log_limit.h"
#include "ob/core/core_msg.h"
#include "ob/core/core_msgbuilder.h"
#include "ob/core/core_msgnode.h"
#include "ob/core/core_string.h"
#include "ob/core/inline/core_task.h"

class grid_t;
struct gridnode_t;

namespace ob {

class ExternalApi;

// Where a request came from.
enum : uint8_t {
  APIORIGIN_Script = 0,
  APIORIGIN_External = 1,
};

// What the API asks of the application above it. Every hook is optional; the
// application fills the table before open.
struct apihooks_t {
  void* userctx = nullptr;
  // The script thread's message node, the thread started when it is not
  // running; 0 when scripts cannot run.
  uint32_t (*script_node)(void* userctx) = nullptr;
  // Makes a single-camera selection in the camera panel. Unset while the
  // program runs without its GUI.
  void (*select_camera)(void* userctx, int64_t cameraId) = nullptr;
  // The option apiLiveviewConsumer: live-view frames go to the external API.
  bool (*liveview_consumer)(void* userctx) = nullptr;
};

// One request in flight (the payload of its task).
struct apirequest_t {
  uint8_t origin = APIORIGIN_Script;
  uint16_t msg_id = 0;
  uint32_t seq_num = 0;  // the client's "msg_seq_num"
  uint32_t user_id = 0;  // the client's "msg_user_id"
  // The external server's ticket of the request: its reply goes to the
  // client that sent it, and only on the socket that read it.
  uint32_t server_session = 0;
  msg_t script_request{};  // header of a script's APICommand request
  String error;            // why the request failed here, if it did
  int64_t deadline = 0;    // ticks: when a request passed to the grid fails unanswered
  int64_t limit_ms = 0;    // the wait that deadline allows
};
typedef task_t<apirequest_t> apitask_t;

// How long a request passed to the grid waits for its reply at most, besides
// the option NodeTimeout and a Shoot's BulbTimer: past it the request fails
// naming the time-out. The grid bounds its own waits (another computer by
// NodeTimeout, this computer's cameras by the camera thread's limit of five
// minutes plus each capture's exposure); this bound is for a camera thread
// that no longer answers at all, and is longer than any of them: the camera
// thread's limit and an hour of exposure.
constexpr int64_t API_REPLY_LIMIT_MS = (5 + 60) * 60 * 1000;

// Texts a client can receive in "msg_error".
extern const char* const API_ERROR_NOT_JSON;
extern const char* const API_ERROR_NOT_UTF8;
extern const char* const API_ERROR_BAD_FIELD;
extern const char* const API_ERROR_UNKNOWN_ID;
// A request nested deeper than JSON_MAX_DEPTH levels: the parse stops there,
// as a deeper one would run out of stack.
extern const char* const API_ERROR_TOO_DEEP;
// Most bytes of a client's own text that a reply echoes back (a key in
// "unknown camera: <key>"): the reply names what it refused, not all of it.
constexpr uint64_t API_ECHO_BYTES = 256;

class Api {
 public:
  explicit Api(grid_t& grid);
  virtual ~Api();  // requires m_gnode to be none (closed)
  Api(const Api&) = delete;
  Api& operator=(const Api&) = delete;

  // The external server that receives replies and events (none: scripts only).
  void setExternal(ExternalApi* external) { m_external = external; }

  // Attaches the "api" node to this thread, subscribes it to the grid's relay
  // events and registers the API as the grid's relay node. False when the
  // grid node cannot be made.
  bool open();
  // Answers every request still in flight with "msg_result" false, leaves the
  // grid and detaches the node.
  void close();

  // A request frame's text from the external server. False: nothing was
  // answered, and the server sends its fallback reply.
  bool handleExternalRequest(const string_t& text);
  // The common entry: true when a task owns the request or a rejection was sent.
  bool handleRequest(const string_t& text, const msg_t* script_request, uint8_t origin);
  void handleScriptRequest(const msg_t* request);
  void handleReply(const msg_t* reply);
  void publishEvent(const msg_t* event);
  // The JSON reply of a finished task: the grid's reply (stamped with the
  // client's numbers) or, without one, a reply of the task's own result.
  void sendReply(apitask_t* task, const msg_t* grid_reply);
  // Refuses an external request before it is carried out (the server is
  // busy): the refusal names the request's own msg_id, msg_seq_num and
  // msg_user_id, read with the checks and limits of any request ("" and 0
  // when the text does not parse), and `error`. Nothing is logged.
  void refuseExternal(const string_t& text, const char* error);
  // A refused request: the JSON rejection for the external API (true), or
  // false for a script, whose request then gets a bare failed reply.
  bool reject(const jsondoc_t* doc, uint8_t origin, const char* error);
  // A rejection of the request's sender (the external client's address, or
  // the scripts): true when its lines may be logged now (at most one round a
  // second per sender); `note` then says how many went unlogged since.
  bool mayLogRejection(uint8_t origin, String& note);
  // Starts a script file on the script thread.
  void runScript(const string_t& path);

  static void onMessage(msgnode_t& node, const msg_t* msg, void* userctx);

  uint64_t numPending() const { return array_size(pending.tasks); }
  // Passes the next waiting bulk request on when none is in the grid, and
  // fails every request passed to the grid and still unanswered past its
  // deadline, naming the time-out; the grid's reply, should it come after
  // all, answers nothing. Every tick (the external server's update).
  void expireRequests();
  // True while a long reply is being written on a thread of its own: the
  // tick stays short, so that it goes out soon after.
  bool writingApart() const { return m_apart != nullptr; }

  apihooks_t hooks;
  msgnode_t node;
  gridnode_t* m_gnode = nullptr;
  msgbuilder_t requestBuilder;
  msgbuilder_t replyBuilder;
  jsonwriter_t writer;
  tasklist_t<apirequest_t> pending;
  int64_t replyLimitMs = API_REPLY_LIMIT_MS;

 private:
  // local: the request said it is a Request, so SetConfig, Shutdown and
  // SetActiveCamera are answered here.
  void dispatch(apitask_t* task, msg_t* msg, bool local);
  void fail(apitask_t* task, const char* error);
  void succeed(apitask_t* task);
  // Ends an external request whose client has gone, without a reply.
  void drop(apitask_t* task);
  void deliver(apitask_t* task, const string_t& text);
  // The request's text cut to a sane length, after `what`, when the sender's
  // rejections may be logged now (with `what` null only the decision is made).
  void logRejected(uint8_t origin, const char* what, const string_t& text);
  // Passes the next waiting bulk request on once none is in the grid.
  void passBulkOn();
  // The task `mapping` ended: when it was the bulk request in the grid, the
  // next one may go (at the next expireRequests, the server's turn).
  void bulkEnded(uint32_t mapping);

  grid_t& m_grid;
  ExternalApi* m_external = nullptr;
  bool m_attached = false;
  lograte_t m_rejections;
  bool m_rejectionLogged = false;  // the rejection being answered was logged
  std::set<std::string> m_unknownFields;  // the unknown field names warned of
  // Requests whose replies carry bulk (a whole log, a list of thousands of
  // photos: megabytes): the grid writes each reply at once on this thread, and every one of them waits in
  // this thread's queue with everything sent after it, so only one is in the
  // grid at a time; the others wait here, in the order they came, as copies
  // of their messages.
  struct heldrequest_t {
    uint32_t mapping = 0;
    std::vector<uint64_t> bytes;  // the message, aligned
  };
  std::deque<heldrequest_t> m_bulkHeld;
  uint32_t m_bulkRunning = 0;  // the task of the one in the grid, 0 when none
  // A client's long reply from the grid (a log, a list of photos) written as
  // JSON on a thread of its own, from a copy of the grid's reply, while this
  // thread serves the other clients: writing megabytes here held every ping
  // for as long. Its request keeps the bulk turn until the text is sent, so
  // one is written at a time and its client's next request waits for it.
  struct apartreply_t {
    uint32_t mapping = 0;
    uint16_t msg_id = 0;
    uint32_t seq_num = 0;
    uint32_t user_id = 0;
    uint32_t server_session = 0;
    bool ok = true;
    std::future<std::string> text;
  };
  std::unique_ptr<apartreply_t> m_apart;
  // Starts writing the reply of a finished external task apart; false when
  // it is written here as any other (short, not a bulk reply, or no thread).
  bool writeApart(apitask_t* task, const msg_t* grid_reply);
  // Sends the reply written apart once its text is ready (or waits for it).
  void sendApart(bool wait);
};

// Whether a request of this message id is answered with bulk (a log, the
// lists of photos, cameras and computers): one at a time, so another
// client's request waits for one such reply at most.
bool api_reply_is_bulk(uint32_t msg_id);
// Whether a request of this message id changes nothing, its reply being its
// only effect: dropped once its client has gone.
bool api_request_only_reads(uint32_t msg_id);

// Members of a request that name no field are ignored; each such name (cut to
// API_ECHO_BYTES) not in `seen` is logged once as a Warning, so a misspelt
// field is noticed, and added to it. Header members ("msg_...") are not
// fields. At most API_MAX_UNKNOWN_FIELDS names are remembered: a client that
// sends endless new names gets one more line saying they are no longer
// logged.
constexpr size_t API_MAX_UNKNOWN_FIELDS = 256;
void api_warn_unknown_fields(const jsonnode_t* root, const string_t& msg_id_name, std::set<std::string>& seen);

// The SetOptions check: the first member of the request's root object that is
// not an option of the right JSON type, as the rejection text; empty when every
// member passes. Members "NodeSelection", "NodeKey", "NodeEndpoint",
// "NodeNetworkMode" and names beginning "msg_" are skipped.
void api_check_options(const jsonnode_t* root, string_t& error);
// Every request's check: the first parameter whose value does not fit the type
// it is declared with (a number past its type's range, a fraction for a whole
// number, a string for a number, ...) as "invalid value for <name>: expected
// <what it takes>"; empty when every parameter fits.
void api_check_types(const jsondoc_t& doc, string_t& error);

// Most elements a list of a request may hold (CameraKeys, PhotoKeys, NodeKeys,
// ...): a selection costs a lookup a key, and one request must not hold the
// server for every client.
constexpr uint32_t API_MAX_LIST_ELEMENTS = 10000;
// Every request's check of its lists: the first parameter that is an Array of
// more than API_MAX_LIST_ELEMENTS as "<name> holds <n> elements (at most
// 10000)"; empty when none is.
void api_check_lists(const jsonnode_t* root, string_t& error);
// Most values (members and elements, counted by the commas between them) one
// request may hold, counted before it is parsed: a document costs memory and
// time per value, so a frame of millions is refused at the cost of one pass
// over its bytes ("request holds more than 100000 values").
constexpr uint64_t API_MAX_VALUES = 100000;
// The commas outside strings of a JSON text, stopping once past `limit`.
uint64_t api_count_separators(const char* text, uint64_t length, uint64_t limit);
// Bytes of one text a request may carry, by what the text is for; a text
// longer than its field's bound is refused naming the field ("PhotoOrigin
// holds a text of 31457280 bytes (at most 1024)"). Each text is stored,
// shown and repeated in events and logs: one client's text must not cost
// the others memory and time.
constexpr uint32_t API_NAME_BYTES = 256;       // names, keys, enumeration values, selections
constexpr uint32_t API_ORIGIN_BYTES = 1024;    // PhotoOrigin
constexpr uint32_t API_FILENAME_BYTES = 1024;  // FilenameExpression, PhotoComputedName
constexpr uint32_t API_PATH_BYTES = 4096;      // folders, endpoints, scripts, setting values
constexpr uint32_t API_TEXT_BYTES = 4096;      // any other text (barcodes, field lists, ...)
// The bound of a field's texts (a list's elements each).
uint32_t api_text_bound(uint16_t field);
// Every request's check of its texts, nested ones included: the first one
// past its field's bound as the rejection text; empty when none is.
void api_check_texts(const jsonnode_t* root, string_t& error);

// SetConfig's check: the setting is one the program reads (core_config_keys.inc);
// a name it does not know would be kept for good and read by nothing.
bool api_config_key_is_known(const string_t& key);

}  // namespace ob
