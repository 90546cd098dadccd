#pragma once
// Simulated cameras: any number of cameras without hardware, each identifying
// itself as a Nikon Z 6 II and answering the operations a capture, an
// autofocus, a download and the exposure and image settings need: the
// descriptions, values and writes of the camera properties the Nikon driver
// binds (each with its list of allowed values), and the battery on mains.
// They also run Nikon live view: start and end, frames (a header block, then
// a JPEG of the camera's latest photo scaled to the live-view size, or of a
// test pattern without a photo folder), zoom, AF-area moves and focus drive;
// frames are made when asked for, so they come at the rate the driver polls.
// Everything else answers General_Error.
// Photos come from the folder in "obcamera.test_photo_path"; without one a
// capture's object cannot be described and its ObjectInfo fails.
#include <cstdint>

#include "ob/core/core_config.h"
#include "ob/core/core_datetime.h"
#include "ob/core/core_pixels.h"
#include "ob/core/core_string.h"
#include "ob/core/inline/core_array.h"
#include "ob/mtp/mtp_transport.h"

struct transportinfo_t;
struct mtpbuffer_t;

struct testdriver_t {
  Config count_setting;  // "obcamera.num_test_devices"
  int32_t count = 0;
};

void testdriver_init(testdriver_t& obj);
void testdriver_free(testdriver_t& obj);
bool testdriver_open(testdriver_t& obj);
void testdriver_close(testdriver_t& obj);
bool testdriver_detect(testdriver_t& obj, array_t<transportinfo_t>& list);
// 2 when the count fell, 1 when it rose, 0 otherwise.
uint32_t testdriver_update(testdriver_t& obj);
inline bool testdriver_accepts(testdriver_t&, const transportinfo_t&) { return true; }
// The info of simulated camera `index`.
void testdriver_make_info(int32_t index, transportinfo_t& out);

enum { TESTTRANSPORT_NUM_PROPERTIES = 18 };

// The sensor the live-view header describes, and the AF area's size on it.
enum : int32_t {
  TESTLIVEVIEW_SensorWidth = 6048,
  TESTLIVEVIEW_SensorHeight = 4024,
  TESTLIVEVIEW_AfWidth = 600,
  TESTLIVEVIEW_AfHeight = 400,
  TESTLIVEVIEW_PictureOffset = 384,  // the JPEG's place in a frame block
  TESTLIVEVIEW_HeaderOffset = 8,     // twelve big-endian words
};

struct testliveview_t {
  uint8_t on = 0;
  int32_t af_x = TESTLIVEVIEW_SensorWidth / 2;  // AF-area centre in sensor pixels
  int32_t af_y = TESTLIVEVIEW_SensorHeight / 2;
  int32_t focus = 0;    // lens position in drive steps; nearer is lower
  uint32_t frames = 0;  // frames delivered since live view started
  string_t source_path;  // the photo the pictures are made from ("" = pattern)
  pixels_t source;       // that photo, decoded at a reduced size
};

struct testtransport_t {
  string_t serial;
  stopwatch_t busy_timer;
  uint8_t capture_pending = 0;
  uint8_t busy = 0;
  int32_t photos = 0;
  int32_t latch = -1;
  // Per simulated device property (table order): index of its current value
  // in its list of allowed values.
  uint8_t property_index[TESTTRANSPORT_NUM_PROPERTIES] = {};
  testliveview_t liveview;
};

void testtransport_init(testtransport_t& obj);
void testtransport_free(testtransport_t& obj);
bool testtransport_open(testtransport_t& obj, const transportinfo_t& info);
inline void testtransport_close(testtransport_t&) {}
inline void testtransport_set_latch(testtransport_t& obj, int32_t index) { obj.latch = index; }
uint16_t testtransport_execute(testtransport_t& obj, uint8_t protocol, uint16_t op,
                               const mtpparams_t& command, mtpparams_t& response,
                               uint32_t& transaction_id);
uint16_t testtransport_read(testtransport_t& obj, uint8_t protocol, uint16_t op,
                            const mtpparams_t& command, mtpparams_t& response,
                            uint32_t& transaction_id, mtpbuffer_t& data);
uint16_t testtransport_write(testtransport_t& obj, uint8_t protocol, uint16_t op,
                             const mtpparams_t& command, mtpparams_t& response,
                             uint32_t& transaction_id, mtpbuffer_t& data);
