// The simulated camera behind a Test transport.
#include "ob/cameratransport/cameratransport_test.h"
#include "ob/cameratransport/cameratransport_transport.h"
#include "ob/core/core_log.h"

void testtransport_init(testtransport_t& obj) {
  string_init(obj.serial);
  timer_init(obj.busy_timer);
  obj.capture_pending = 0;
  obj.busy = 0;
  obj.photos = 0;
  obj.latch = -1;
}

void testtransport_free(testtransport_t& obj) {
  string_free(obj.serial);
  timer_free(obj.busy_timer);
}

bool testtransport_open(testtransport_t& obj, const transportinfo_t& info) {
  string_copy(obj.serial, info.id);
  return true;
}

uint16_t testtransport_execute(testtransport_t& obj, uint8_t protocol, uint16_t op,
                               const mtpparams_t& command, mtpparams_t& response,
                               uint32_t& transaction_id) {
  transaction_id = 0;
  return MTPRESPONSE_GeneralError;
}

uint16_t testtransport_read(testtransport_t& obj, uint8_t protocol, uint16_t op,
                            const mtpparams_t& command, mtpparams_t& response,
                            uint32_t& transaction_id, mtpbuffer_t& data) {
  transaction_id = 0;
  return MTPRESPONSE_GeneralError;
}

uint16_t testtransport_write(testtransport_t& obj, uint8_t protocol, uint16_t op,
                             const mtpparams_t& command, mtpparams_t& response,
                             uint32_t& transaction_id, mtpbuffer_t& data) {
  transaction_id = 0;
  return MTPRESPONSE_GeneralError;
}
