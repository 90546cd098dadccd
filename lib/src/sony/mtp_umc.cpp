// The Sony UMC-R10C driver's set-up: the SDIO handshake with the extended
// device info, and the hook table (the standard hooks unless the module offers
// the whole SDIO operation set).
#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"
#include "ob/core/core_vocab.h"
#include "ob/mtp/mtp_context.h"
#include "ob/mtp/mtp_generic.h"
#include "ob/mtp/mtp_ptpcodes.h"
#include "ob/mtp/mtp_sony.h"

void mtpumc_init(mtpdevice_t& device) {
  OB_ASSERT(device.protocol == MTPPROTOCOL_SonyUMC);
  device.umc = mtpumc_t();
  mtpgeneric_fill_hooks(device);
}
