// The tick's wait: one poll over everything the main thread serves, so work
// that arrives is handled at once instead of at the end of the tick's budget.
#include <zmq.h>

#include <cerrno>

#include "ob/api/api.h"
#include "ob/api/api_external.h"
#include "ob/app/app_context.h"
#include "ob/app/app_logic.h"
#include "ob/core/core_log.h"
#include "ob/core/core_msgnode.h"
#include "ob/network/network.h"

namespace ob {

void AppLogic::dispatch(int64_t waitMicros) {
  // Records still waiting from the last dispatch: nothing to wait for.
  if (grid_batch_waiting(m_grid)) waitMicros = 0;
  grid_batch_begin(m_grid);
  msg_dispatch_for(waitMicros, waitMicros > 0 ? TIMEUNIT_Microseconds : TIMEUNIT_Zero, waitMicros + kDispatchBudgetUs,
                   TIMEUNIT_Microseconds);
  // What the handlers sent to this thread's own nodes, such as the grid's
  // answer that the API passes on to its client, goes out before the records
  // taken are written (within a budget of their own).
  msg_dispatch_own();
  grid_batch_end_within(m_grid, kDispatchBudgetUs);
}

int64_t AppLogic::tickMillis() const {
  // Attached cameras alone keep nothing on the tick's clock: whatever they
  // change arrives as the camera thread's events, which end the wait at once.
  // A reply written on a thread of its own wakes nothing: its tick stays short.
  const bool writing = app_context_block() != nullptr && AppContext().api().writingApart();
  return firstTick || writing || !grid_is_idle(m_grid) ? kTickMs : kIdleTickMs;
}

void AppLogic::waitForWork(int64_t micros) {
  if (grid_batch_waiting(m_grid)) {
    dispatch(0);
    return;
  }
  zmq_pollitem_t items[3] = {};
  int count = 0;
  void* network = m_network != nullptr ? m_network->receiveSocket() : nullptr;
  if (network != nullptr) items[count++] = zmq_pollitem_t{network, 0, ZMQ_POLLIN, 0};
  // A REP socket is readable only while it may take the next request; while
  // a request waits for the grid's reply, that reply wakes the tick as a
  // message.
  void* server = app_context_block() != nullptr ? AppContext().externalApi().serverSocket() : nullptr;
  if (server != nullptr) items[count++] = zmq_pollitem_t{server, 0, ZMQ_POLLIN, 0};
  if (count == 0) {
    // Messages are all there is to wait for: the channel's own wait.
    dispatch(micros);
    return;
  }
  int fd = -1;
  if (!msg_wait_begin(fd)) return;
  if (fd >= 0) items[count++] = zmq_pollitem_t{nullptr, fd, ZMQ_POLLIN, 0};
  // Whole milliseconds, rounded down: the tick never outlasts its budget.
  const long millis = static_cast<long>(micros / 1000);
  if (millis > 0 && zmq_poll(items, count, millis) < 0 && zmq_errno() != EINTR)
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "failed to wait for work: %s", zmq_strerror(zmq_errno()));
  msg_wait_end();
}

}  // namespace ob
