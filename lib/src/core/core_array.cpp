/*
 * Reports a failed array operation as an error in the log.
 */
#include "ob/core/inline/core_array.h"

#include "ob/core/core_log.h"

void array_report_failure() { log_printf(LOGLEVEL_Error, LOGCATEGORY_General, "ARRAY OPERATION FAILED"); }
