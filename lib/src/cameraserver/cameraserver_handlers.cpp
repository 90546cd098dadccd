// The table from request id to handler: one row per camera request the grid
// sends to a camera service.
#include "ob/cameraserver/cameraserver.h"

namespace ob {

namespace {

// All handlers share one function type, which is what lets a single table hold them.
struct HandlerRow {
  uint16_t msg_id;
  camerahandler_fn handler;
};

// A new request needs just one row here, as the lookup and the count both follow the table. Ids
// should stay unique: with a duplicate, the upper row would win and the lower one never be
// reached. Otherwise the order of rows has no effect. The last row's id comes from the transport
// messages, yet it is found by the same lookup.
const HandlerRow kHandlers[] = {
    {GRIDMSG_SetOptions, &CameraServer::setOptions},
    {GRIDMSG_SetSequenceNum, &CameraServer::setSequenceNum},
    {GRIDMSG_SetBatchNum, &CameraServer::setBatchNum},
    {GRIDMSG_RenamePhoto, &CameraServer::renamePhoto},
    {GRIDMSG_DetectCameras, &CameraServer::detectCameras},
    {GRIDMSG_Connect, &CameraServer::connect},
    {GRIDMSG_Disconnect, &CameraServer::disconnect},
    {GRIDMSG_Shoot, &CameraServer::shoot},
    {GRIDMSG_Autofocus, &CameraServer::autofocus},
    {GRIDMSG_Identify, &CameraServer::identify},
    {GRIDMSG_LiveviewFocus, &CameraServer::liveviewFocus},
    {GRIDMSG_LiveviewPosition, &CameraServer::liveviewPosition},
    {GRIDMSG_EnableLiveview, &CameraServer::enableLiveview},
    {GRIDMSG_EnableLiveviewZoom, &CameraServer::enableLiveviewZoom},
    {GRIDMSG_EnableLiveviewDOF, &CameraServer::enableLiveviewDOF},
    {GRIDMSG_EnableVideo, &CameraServer::enableVideo},
    {GRIDMSG_SetProperty, &CameraServer::setProperty},
    {GRIDMSG_Download, &CameraServer::download},
    {GRIDMSG_Reshoot, &CameraServer::reshoot},
    {GRIDMSG_Delete, &CameraServer::deletePhotos},
    {GRIDMSG_Format, &CameraServer::format},
    {GRIDMSG_SyncClocks, &CameraServer::syncClocks},
    {GRIDMSG_CheckClocks, &CameraServer::checkClocks},
    {GRIDMSG_LiveviewFPS, &CameraServer::liveviewFPS},
    {GRIDMSG_SetShutterButton, &CameraServer::setShutterButton},
    {GRIDMSG_IncrementProperty, &CameraServer::incrementProperty},
    {GRIDMSG_CleanNode, &CameraServer::cleanNode},
    {GRIDMSG_PowerZoomPosition, &CameraServer::powerZoomPosition},
    {GRIDMSG_PowerZoomDirection, &CameraServer::powerZoomDirection},
    {GRIDMSG_PowerZoomStop, &CameraServer::powerZoomStop},
    {GRIDMSG_EngageLatch, &CameraServer::engageLatch},
    {GRIDMSG_ReleaseLatch, &CameraServer::releaseLatch},
    {GRIDMSG_CancelLatch, &CameraServer::cancelLatch},
    {GRIDMSG_EngageTrigger, &CameraServer::engageTrigger},
    {GRIDMSG_ReleaseTrigger, &CameraServer::releaseTrigger},
    {GRIDMSG_CancelTrigger, &CameraServer::cancelTrigger},
    {GRIDMSG_ImportPhotos, &CameraServer::importPhotos},
    {TRANSPORTMSG_PhotosKeptInternal, &CameraServer::photosKept},
};

}  // namespace

// Scans the rows from the top and stops at the first match. An id without a row gives a null
// pointer, so the caller has to test the result before calling it.
camerahandler_fn cameraserver_handler(uint16_t msg_id) {
  for (const HandlerRow& row : kHandlers) {
    if (row.msg_id == msg_id) return row.handler;
  }
  return nullptr;
}

// Dividing the table's size by one row's size gives the row count, which works because kHandlers
// is a true array here and not a pointer.
uint32_t cameraserver_num_handlers() { return uint32_t(sizeof(kHandlers) / sizeof(kHandlers[0])); }

}  // namespace ob
