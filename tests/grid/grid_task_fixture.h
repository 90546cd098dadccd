#pragma once
// The grid with this computer's address, its camera thread (a fake that answers
// everything), one Ready peer whose sent messages are recorded, and real
// download, fallback and outside folders in the test's temporary home. A file
// "outside/sentinel" stands for everything a task must never touch.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "grid_harness.h"
#include "ob/core/core_file.h"
#include "ob/image/image.h"

namespace grid_test {

// A small JPEG as the program encodes one, with `padding` bytes after its
// picture so that it weighs as much as a camera's photo.
inline std::string jpeg_with_padding(size_t padding) {
  pixels_t px;
  pixels_init(px);
  image_t image;
  image_init(image);
  buffer_t out;
  buffer_init(out);
  std::string bytes;
  uint32_t stride = 0;
  uint8_t* p = nullptr;
  if (pixels_alloc(px, 16, 16, PIXELFORMAT_RGB, ORIENTATION_None) && pixels_lock(px, nullptr, &stride, &p)) {
    std::memset(p, 0x80, size_t(stride) * 16);
    pixels_unlock(px);
    if (image_set(image, IMAGEFORMAT_JPEG, px) && image_encode(image, out))
      bytes.assign(reinterpret_cast<const char*>(buffer_data(out)), buffer_num_bytes(out));
  }
  buffer_free(out);
  image_free(image);
  pixels_free(px);
  return bytes.empty() ? bytes : bytes + std::string(padding, 'Z');
}

inline std::string file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class GridTaskTest : public GridTest {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    open();
    home_ = dbPath().substr(0, dbPath().find_last_of('/'));
    download_ = home_ + "/download";
    fallback_ = home_ + "/fallback";
    outside_ = home_ + "/outside";
    sentinel_ = outside_ + "/sentinel.jpg";
    write_file(sentinel_);
    grid_set_local_address(*grid_, String("10.0.0.1"), String("tcp://10.0.0.1:54442"));
    grid_->options.download_path = download_.c_str();
    grid_->options.fallback_path = fallback_.c_str();
    thread_ = &attach_local(grid_local_node(*grid_));
    peer_ = ready_peer("10.0.0.2", sent_);
    grid_update(*grid_);  // counts the peer, so events go out
    clear();
  }
  void TearDown() override {
    if (peer_ != nullptr) array_clear(peer_->pending_requests);
    GridTest::TearDown();
  }

  static void write_file(const std::string& path, const std::string& text = "JPEG") {
    file_mkdir(String(path.substr(0, path.find_last_of('/')).c_str()));
    std::ofstream(path) << text;
  }
  static bool exists(const std::string& path) { return file_exists(String(path.c_str())); }

  // A photos row; its id.
  int64_t photo(const char* uuid, int64_t node, const char* location, bool saved, const std::string& name = "",
                const std::string& filename = "", uint32_t seq = 0, uint32_t batch = 0) {
    exec("INSERT INTO photos (uuid, node_id, location, is_saved, name, filename, extension, sequence_num, batch_num) "
         "VALUES ('" + std::string(uuid) + "', " + (node > 0 ? std::to_string(node) : "NULL") + ", '" + location +
         "', " + (saved ? "1" : "0") + ", '" + name + "', '" + filename + "', '.jpg', " + std::to_string(seq) + ", " +
         std::to_string(batch) + ");");
    return db().findPhotoIdByUuid(String(uuid)).value;
  }
  // A photo of this computer saved in the download folder, with its file.
  int64_t saved_photo(const char* uuid, const std::string& name, uint32_t seq = 0) {
    write_file(download_ + "/" + name);
    return photo(uuid, grid_local_node_id(*grid_), "Local Disk", true, name, download_ + "/" + name, seq);
  }
  std::string uuids() { return query("SELECT group_concat(uuid, ',') FROM (SELECT uuid FROM photos ORDER BY uuid)"); }

  // Requests since the last clear: at the peer, and at the camera thread.
  std::vector<uint16_t> peer_requests() { return ids_of(sent_, MSGTYPE_Request); }
  std::vector<uint16_t> thread_requests() {
    pump();
    return thread_->requests();
  }
  // The last request the peer was sent with id `id`; null when none.
  const msgdata_t* peer_request(uint16_t id) {
    for (auto it = sent_.rbegin(); it != sent_.rend(); ++it)
      if (msg_type(as_msg(*it)) == MSGTYPE_Request && msg_id(as_msg(*it)) == id) return msg_data(as_msg(*it));
    return nullptr;
  }
  void clear() {
    pump();
    sent_.clear();
    thread_->rec.seen.clear();
    array_clear(peer_->pending_requests);
  }
  ob::NodeSelection nodes(std::vector<int64_t> ids) {
    ob::NodeSelection s;
    if (ids.size() == 1) {
      s.mode = NODESELECTIONMODE_Single;
      s.nodeId = ids[0];
    } else {
      s.mode = NODESELECTIONMODE_Multiple;
      s.nodeIds = ids;
    }
    return s;
  }
  ob::PhotoSelection photos(std::vector<int64_t> ids) {
    ob::PhotoSelection s;
    if (ids.size() == 1) {
      s.mode = PHOTOSELECTIONMODE_Single;
      s.photoId = ids[0];
    } else {
      s.mode = PHOTOSELECTIONMODE_Multiple;
      s.photoIds = ids;
    }
    return s;
  }

  std::string home_, download_, fallback_, outside_, sentinel_;
  FakeThread* thread_ = nullptr;
  gridnode_t* peer_ = nullptr;
  std::vector<Words> sent_;
};

}  // namespace grid_test
