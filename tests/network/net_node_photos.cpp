// Photo commands of net_node (see net_node_photos.h).
#include "net_node_photos.h"

#include <unistd.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <vector>

#include "ob/core/core_file.h"
#include "ob/db/schema_context.h"
#include "ob/grid/grid.h"
#include "ob/image/image_photofile.h"

namespace {

// Drives photo transfers inside a grid process: text commands store, rate or print photos and set
// transfer options, while a repeated tick asks for the watched ones. Commands only note the hang
// limit and the watched uuids; the chunk handler and the tick act on them later through the plain
// globals below. The tick also puts count_chunk in front of the grid's own transfer handler.
// Results go to stdout as lines flushed at once, since a reader on a pipe would otherwise wait for
// a full buffer.
int g_hang_after = -1;  // chunks to serve before going silent; -1 never
int g_served = 0;
std::vector<std::string> g_watched;
std::set<std::string> g_saved;

// Tests the limit before counting: with a limit of 2, requests one and two find 0 and 1 served,
// and the third finds 2 and hangs. A limit of 0 hangs on the first request. A repeated request for
// the same offset counts again.
bool count_chunk(grid_t& grid, gridnode_t& node, const msg_t* request, gridtask_t* task) {
  if (g_hang_after >= 0 && g_served >= g_hang_after) {
    printf("HANGING\n");
    fflush(stdout);
    // pause() returns after a handled signal, hence the loop.
    for (;;) pause();  // the test kills the process
  }
  String key;
  uint32_t offset = 0;
  msgdata_find_str(msg_data(request), nullptr, MSGPARAM_PhotoKey, key);
  msgdata_find_u32(msg_data(request), nullptr, GRIDPARAM_TransferOffset, offset);
  ++g_served;
  printf("SERVED %s %u\n", key.c_str(), offset);
  fflush(stdout);
  return grid_handle_transfer_request(grid, node, request, task);
}

void add_photo(grid_t& grid, const std::string& uuid, const std::string& file, const std::string& name, bool image) {
  ob::SchemaContext schema(true);
  ob::PhotoRecord p = schema.findPhotoByUuid(String(uuid.c_str()));
  p.uuid = uuid.c_str();
  p.node_id = ob::NodeId(grid_local_node_id(grid));
  p.location = PHOTOLOCATION_LocalDisk;
  p.is_saved = true;
  p.is_image = image;
  p.format = image ? IMAGEFORMAT_JPEG : IMAGEFORMAT_Unknown;
  p.filename = file.c_str();
  // "/tmp/a.jpg" gives "a.jpg"; without a slash, npos + 1 wraps to 0 and the whole string is kept.
  p.name = file.substr(file.find_last_of('/') + 1).c_str();
  p.computed_name = name.c_str();
  fileinfo_t info;
  file_query(info, p.filename);
  p.num_bytes = info.size;
  if (image) photo_hash_file(p.hash, p.filename);
  ob::DbTransaction tr = schema.beginTransaction();
  const ob::PhotoId id = schema.insertPhoto(tr, p);
  // The commit is tried only with a valid id, and peers hear of the photo only once its row is
  // committed.
  if (!id.isValid() || !tr.commit()) {
    printf("PHOTO %s failed\n", uuid.c_str());
  } else {
    grid_publish_photo_updated(grid, id.value, true);
    printf("PHOTO %s ready\n", uuid.c_str());
  }
  fflush(stdout);
}

}  // namespace

bool net_node_photo_command(grid_t& grid, const std::string& line) {
  std::istringstream in(line);
  std::string command;
  in >> command;
  if (command == "options") {
    std::string folder;
    uint32_t size = 0, timeout = 0;
    in >> folder >> size >> timeout;
    grid.options.download_path = folder.c_str();
    grid.options.transfer_size = size;
    grid.options.node_timeout = timeout;
    return true;
  }
  if (command == "photo") {
    std::string uuid, file, name, kind;
    in >> uuid >> file >> name >> kind;
    // Any kind but "media", even a missing one, makes an image.
    add_photo(grid, uuid, file, name, kind != "media");
    return true;
  }
  if (command == "hang") {
    in >> g_hang_after;
    return true;
  }
  if (command == "rate") {
    std::string uuid;
    uint32_t rating = 0;
    in >> uuid >> rating;
    const ob::PhotoId id = ob::SchemaContext(true).findPhotoIdByUuid(String(uuid.c_str()));
    if (id.isValid()) grid_task_set_photo_rating(grid, id.value, rating);
    printf("RATED %s %u\n", uuid.c_str(), rating);
    fflush(stdout);
    return true;
  }
  if (command == "row") {
    std::string uuid;
    in >> uuid;
    const ob::PhotoRecord p = ob::SchemaContext(true).findPhotoByUuid(String(uuid.c_str()));
    if (p.id.isValid()) {
      printf("ROW %s %u %llu %s\n", uuid.c_str(), p.rating, static_cast<unsigned long long>(p.num_bytes),
             p.hash.c_str());
    } else {
      printf("ROW %s none\n", uuid.c_str());
    }
    fflush(stdout);
    return true;
  }
  if (command == "watch") {
    std::string uuid;
    in >> uuid;
    g_watched.push_back(uuid);
    return true;
  }
  return false;
}

void net_node_photo_tick(grid_t& grid) {
  if (grid.request_handlers[GRIDMSG_TransferPhoto] != count_chunk)
    grid_set_request_handler(grid, GRIDMSG_TransferPhoto, count_chunk);
  for (const std::string& uuid : g_watched) {
    if (g_saved.count(uuid) != 0) continue;
    const ob::PhotoRecord p = ob::SchemaContext(true).findPhotoByUuid(String(uuid.c_str()));
    // Not known here yet: the next tick looks again.
    if (!p.id.isValid()) continue;
    if (p.is_saved) {
      g_saved.insert(uuid);
      printf("SAVED %s %s\n", uuid.c_str(), p.filename.c_str());
      fflush(stdout);
    } else if (grid_find_transfer(grid, p.id.value, false) == nullptr) {
      // Queued only while the grid has no transfer for this photo, so repeated ticks don't pile up
      // requests.
      grid_queue_transfer(grid, p.id.value);
    }
  }
}
