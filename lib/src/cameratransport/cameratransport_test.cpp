// Simulated cameras: the driver that lists them by the configured count.
#include "ob/cameratransport/cameratransport_test.h"

#include <cstdlib>

#include "ob/cameratransport/cameratransport_transport.h"
#include "ob/core/core_log.h"

// Keeps the number of simulated cameras in step with a text setting, read again only when it has
// changed, and makes up one list entry for each index below that number.
void testdriver_init(testdriver_t& obj) { obj.count = 0; }

void testdriver_free(testdriver_t& obj) { obj.count_setting.reset(); }

bool testdriver_open(testdriver_t& obj) {
  obj.count_setting.init(CONFIGKEY_NumTestDevices);
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "opened camera transport: Test");
  return true;
}

void testdriver_close(testdriver_t& obj) {
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "closed camera transport: Test");
}

// Index 7 gives name test07, id TEST_1_7_linux and port 1: ports repeat every six cameras, ids do
// not.
void testdriver_make_info(int32_t index, transportinfo_t& out) {
  out.type = TRANSPORTTYPE_Test;
  string_printf(out.name, "test%02d", index);
  string_printf(out.id, "TEST_%d_%d_%s", index % 6, index, "linux");
  out.port = uint32_t(index % 6);
  out.handle = nullptr;
}

uint32_t testdriver_update(testdriver_t& obj) {
  if (!obj.count_setting.isRegistered() || !obj.count_setting.isChanged()) return 0;
  // Text that does not start with a number parses as 0, which lists no cameras.
  const int32_t count = int32_t(std::strtol(string_cstr(obj.count_setting.get()), nullptr, 10));
  const int32_t before = obj.count;
  obj.count = count;
  // Going from 3 to 5 returns 1, from 5 to 2 returns 2.
  return count < before ? 2 : count > before ? 1 : 0;
}

bool testdriver_detect(testdriver_t& obj, array_t<transportinfo_t>& list) {
  testdriver_update(obj);
  for (int32_t i = 0; i < obj.count; ++i) {
    transportinfo_t info;
    transportinfo_init(info);
    testdriver_make_info(i, info);
    // The entry is freed here only when the list did not take it.
    if (!array_push(list, info)) transportinfo_free(info);
  }
  return true;
}
