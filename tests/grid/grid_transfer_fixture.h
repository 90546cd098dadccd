#pragma once
// The task fixture with photos that live on the peer's disk and a peer that
// serves their bytes: every TransferPhoto request it was sent is answered with
// the chunk at the asked offset, as the other computer's grid would.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "grid_task_fixture.h"
#include "ob/core/core_stringarray.h"
#include "ob/image/image_photofile.h"

namespace grid_test {

class GridTransferTest : public GridTaskTest {
 protected:
  // The last chunk request this computer sent (empty when none was).
  Words last_transfer_request() const {
    Words request;
    for (const Words& w : sent_)
      if (msg_type(as_msg(w)) == MSGTYPE_Request && msg_id(as_msg(w)) == GRIDMSG_TransferPhoto) request = w;
    return request;
  }
  static std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\'' ? std::string("''") : std::string(1, c);
    return out;
  }
  static std::string hash_of(const std::string& bytes) {
    buffer_t b;
    buffer_init(b);
    buffer_set_reference(b, bytes.data(), bytes.size());
    String hash;
    photo_hash_buffer(hash, String("test"), b);
    buffer_free(b);
    return hash.c_str();
  }
  // Bytes that differ at every offset, so a misplaced chunk shows.
  static std::string pattern(size_t n, uint32_t seed = 1) {
    std::string s(n, '\0');
    uint32_t x = seed * 2654435761u + 1;
    for (size_t i = 0; i < n; ++i) {
      x = x * 1664525u + 1013904223u;
      s[i] = static_cast<char>(x >> 24);
    }
    return s;
  }
  static std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  static void write_bytes(const std::string& path, const std::string& bytes) {
    file_mkdir(String(path.substr(0, path.find_last_of('/')).c_str()));
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // Every file below a folder, relative, sorted.
  static std::vector<std::string> files_in(const std::string& folder) {
    stringarray_t list;
    stringarray_init(list);
    file_list(String(folder.c_str()), true, list);
    std::vector<std::string> out;
    for (uint64_t i = 0; i < stringarray_size(list); ++i) {
      std::string f = string_cstr(stringarray_get(list, i));
      if (f.rfind(folder + "/", 0) == 0) f = f.substr(folder.size() + 1);
      out.push_back(f);
    }
    stringarray_free(list);
    std::sort(out.begin(), out.end());
    return out;
  }

  // A photo on the peer's disk; with `hash` false its row has no hash.
  int64_t peer_photo(const char* uuid, const std::string& computed, const std::string& bytes, bool image = true,
                     bool hash = true) {
    exec("INSERT INTO photos (uuid, node_id, location, is_saved, computed_name, num_bytes, is_image, hash, format) "
         "VALUES ('" + std::string(uuid) + "', " + std::to_string(peer_->nodeId) + ", 'Local Disk', 0, '" +
         escaped(computed) + "', " + std::to_string(bytes.size()) + ", " + (image ? "1" : "0") + ", '" +
         (hash ? hash_of(bytes) : std::string()) + "', '" + (image ? "JPEG" : "Unknown") + "');");
    return db().findPhotoIdByUuid(String(uuid)).value;
  }
  std::string row(int64_t id, const char* columns = "is_saved, name, filename") {
    return query(std::string("SELECT ") + columns + " FROM photos WHERE id = " + std::to_string(id));
  }
  uint8_t state(int64_t id) {
    gridtransfer_t* t = grid_find_transfer(*grid_, id, false);
    return t == nullptr ? 0xFF : t->state;
  }

  // The peer's answer to one TransferPhoto request.
  void answer(const msg_t* request, uint32_t offset, const std::string& data) {
    String key;
    msgdata_find_str(msg_data(request), nullptr, MSGPARAM_PhotoKey, key);
    Words w = build(GRIDMSG_TransferPhoto, MSGTYPE_Reply, [&](msgbuilder_t& b) {
      return msgbuilder_add_cstr(b, MSGPARAM_PhotoSelection, "Single") && msgbuilder_add_str(b, MSGPARAM_PhotoKey, key) &&
             msgbuilder_add_u32(b, GRIDPARAM_TransferOffset, offset) &&
             msgbuilder_add(b, GRIDPARAM_TransferData, MSGDATATYPE_Raw, static_cast<uint32_t>(data.size()), 1,
                            data.data());
    });
    msg_t* reply = reinterpret_cast<msg_t*>(w.data());
    reply->seq_num = request->seq_num;
    reply->user_id = request->user_id;
    reply->dst_session = request->src_session;
    from_peer(peer_, w);
  }
  // Serves `bytes` (per photo key when `files` is set) for every TransferPhoto
  // request until none comes; at most `chunks` answers (then the rest stays
  // unanswered). The offsets asked for are kept in `offsets`.
  void serve(const std::string& bytes, size_t chunks = SIZE_MAX,
             std::function<std::string(const std::string& key)> files = nullptr) {
    for (;;) {
      pump();
      std::vector<Words> requests;
      for (Words& w : sent_)
        if (msg_type(as_msg(w)) == MSGTYPE_Request && msg_id(as_msg(w)) == GRIDMSG_TransferPhoto) requests.push_back(w);
      sent_.clear();
      if (requests.empty()) return;
      for (const Words& w : requests) {
        const msg_t* r = as_msg(w);
        uint32_t offset = 0, size = 0;
        String key;
        msgdata_find_u32(msg_data(r), nullptr, GRIDPARAM_TransferOffset, offset);
        msgdata_find_u32(msg_data(r), nullptr, GRIDPARAM_TransferSize, size);
        msgdata_find_str(msg_data(r), nullptr, MSGPARAM_PhotoKey, key);
        offsets.push_back(offset);
        if (answered >= chunks) continue;
        ++answered;
        const std::string& file = files ? files(key.c_str()) : bytes;
        const size_t at = std::min<size_t>(offset, file.size());
        answer(r, static_cast<uint32_t>(at), file.substr(at, size));
      }
    }
  }

  // A new case of a table: nothing of the case before is left sent, asked
  // for or answered.
  void next_case() {
    clear();
    offsets.clear();
    answered = 0;
  }

  std::vector<uint32_t> offsets;
  size_t answered = 0;
};

}  // namespace grid_test
