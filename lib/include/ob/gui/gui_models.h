#pragma once
// The application-wide table models over barcodes, cameras, nodes and photos,
// and the camera-groups model, which the GUI application builds and hands out.
#include "ob/gui/gui_barcodemodel.h"
#include "ob/gui/gui_cameragroupsmodel.h"
#include "ob/gui/gui_cameramodel.h"
#include "ob/gui/gui_nodemodel.h"
#include "ob/gui/gui_photomodel.h"
