// Hooks of services that are not built yet; each goes when its service lands.
#include "ob/core/core_pending_services.h"

void msg_context_init() {}
void msg_context_shutdown() {}
void msg_tls_init(tls_t&) {}
void msg_tls_shutdown(tls_t&) {}

void resource_context_init() {}
void resource_context_shutdown() {}
