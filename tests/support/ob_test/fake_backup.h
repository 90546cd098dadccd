#pragma once
// A stand-in for the application's backup thread: a message node of the
// calling thread that answers Backup requests as the backup thread does. It
// needs the photo's key, file, name in the backup folder (PhotoComputedName),
// backup folder and overwrite flag; it creates the folders and copies the file
// to that name inside the backup folder, unless a copy exists and overwriting
// is off. Success only when it copied, naming the copy's size and hash;
// every answer to a complete request carries the photo's Single selection and
// key (an incomplete one gets a bare failure), and a failure its reason. With
// `hold` set
// it keeps requests unanswered (a backup thread that never answers) until
// answer_held().
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "ob/core/core_file.h"
#include "ob/core/core_hash32.h"
#include "ob/core/core_msg.h"
#include "ob/core/core_msgbuilder.h"
#include "ob/core/core_msgnode.h"
#include "ob/core/core_vocab.h"
#include "ob_test/msgnode_testing.h"

namespace ob_test {

class FakeBackup {
 public:
  FakeBackup() {
    rec.attach();
    rec.on = [this](msgnode_t& node, const msg_t* msg) {
      if (msg_type(msg) != MSGTYPE_Request) return;
      ++requests;
      if (hold) {
        held.emplace_back(reinterpret_cast<const uint32_t*>(msg),
                          reinterpret_cast<const uint32_t*>(msg) + (msg->num_bytes + 3) / 4);
        return;
      }
      answer(node, msg);
    };
  }
  uint32_t id() const { return rec.id(); }
  // Answers the requests kept while holding.
  void answer_held() {
    std::vector<std::vector<uint32_t>> pending;
    pending.swap(held);
    for (const auto& words : pending) answer(rec.node, reinterpret_cast<const msg_t*>(words.data()));
  }

  // The reason a failed copy names, as the backup thread names one.
  static constexpr const char* kFailure = "the copy failed (fake)";

  RecordingNode rec;
  bool hold = false;
  // Run after a copy, before its answer: a change of the photo meanwhile.
  std::function<void()> before_answer;
  int requests = 0;
  std::vector<std::string> copied;  // destination of every copy made
  std::vector<std::vector<uint32_t>> held;

 private:
  void answer(msgnode_t& node, const msg_t* request) {
    const msgdata_t* d = msg_data(request);
    String key, file, name, folder;
    bool overwrite = false;
    const bool complete = d != nullptr && msgdata_find_str(d, nullptr, MSGPARAM_PhotoKey, key) &&
              msgdata_find_str(d, nullptr, MSGPARAM_PhotoFilename, file) &&
              msgdata_find_str(d, nullptr, MSGPARAM_PhotoComputedName, name) &&
              msgdata_find_str(d, nullptr, MSGPARAM_BackupPath, folder) &&
              msgdata_find_bool(d, nullptr, MSGPARAM_OverwriteBackup, overwrite);
    bool ok = complete && !string_is_empty(folder);
    fileinfo_t info;
    char hash[16] = "";
    if (ok) {
      const std::string target = std::string(folder.c_str()) + "/" + name.c_str();
      file_mkdir(String(target.substr(0, target.find_last_of('/')).c_str()));
      ok = file_exists(folder) && (overwrite || !file_exists(String(target.c_str()))) &&
           file_copy(String(target.c_str()), file);
      if (ok) copied.push_back(target);
      // What the copy holds, as the backup thread reads it back.
      uint32_t h = 0;
      if (ok) ok = file_query(info, String(target.c_str())) && file_hash32(String(target.c_str()), h);
      std::snprintf(hash, sizeof hash, "%08X", h);
      if (ok && before_answer) before_answer();
    }
    msgbuilder_t b;
    msgbuilder_init(b);
    msgbuilder_lock(b);
    msg_t* reply = nullptr;
    // A request without the file values gets a bare failure: no selection.
    if (msgbuilder_begin(b, msg_id(request), MSGDATATYPE_Object) &&
        (!complete || (msgbuilder_add_cstr(b, MSGPARAM_PhotoSelection, "Single") &&
                       msgbuilder_add_str(b, MSGPARAM_PhotoKey, key) &&
                       (ok ? msgbuilder_add_u64(b, MSGPARAM_PhotoFilesize, info.size) &&
                                 msgbuilder_add_cstr(b, MSGPARAM_PhotoHash, hash)
                           : msgbuilder_add_cstr(b, GRIDPARAM_ErrorText, kFailure)))) &&
        msgbuilder_end(b, &reply)) {
      reply->msg_type = MSGTYPE_Reply;
      if (ok) {
        msgnode_ack(node, request, reply);
      } else {
        msgnode_nack(node, request, reply);
      }
    }
    msgbuilder_unlock(b);
    msgbuilder_free(b);
  }
};

}  // namespace ob_test
