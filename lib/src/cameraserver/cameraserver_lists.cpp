// Camera and photo lists: a request's selection turned into handles.
#include "ob/cameraserver/cameraserver_lists.h"
