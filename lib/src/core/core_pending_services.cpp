// Hooks of services that are not built yet; each goes when its service lands.
#include "ob/core/core_pending_services.h"
