// Options, numbering, photo and node requests from another computer, and what
// a peer's values may never reach: this computer's folders, its name, a path
// outside the application folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "grid_peer_request_fixture.h"
#include "ob/core/core_context.h"
#include "ob/core/core_log_file.h"
#include "ob/core/core_msg_names.h"
#include "ob/grid/grid_commands.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"

namespace {

using namespace grid_test;
namespace fs = std::filesystem;

class GridPeerTest : public GridPeerRequestTest {
 protected:
  void SetUp() override {
    GridPeerRequestTest::SetUp();
    grid_->options.application_name = "here";
    grid_->options.filename_expression = "QNP_[S]";
  }
  std::vector<std::string> thread_ids() {
    std::vector<std::string> out;
    for (const std::string& d : thread_got_) out.push_back(d.substr(0, d.find('(')));
    return out;
  }
  // Options as a hostile peer would send them, declaring itself in `mode`.
  Words hostile_options(const char* mode, uint16_t id, uint8_t type) {
    const std::string outside = outside_;
    return build(id, type, [&](msgbuilder_t& b) {
      bool ok = mode == nullptr || msgbuilder_add_cstr(b, GRIDPARAM_NetworkMode, mode);
      if (id == GRIDMSG_Synchronise) ok = ok && msgbuilder_begin(b, MSGPARAM_OptionsInfo, MSGDATATYPE_Object);
      ok = ok && msgbuilder_add_cstr(b, MSGPARAM_DownloadPath, outside.c_str()) &&
           msgbuilder_add_cstr(b, MSGPARAM_FallbackPath, "/") && msgbuilder_add_cstr(b, MSGPARAM_BackupPath, "/etc") &&
           msgbuilder_add_cstr(b, MSGPARAM_ApplicationName, "../../evil") &&
           msgbuilder_add_cstr(b, MSGPARAM_FilenameExpression, "X_[S]");
      if (id == GRIDMSG_Synchronise) ok = ok && msgbuilder_end(b, nullptr);
      return ok;
    });
  }
  void expect_own_folders(const char* what) {
    EXPECT_EQ(std::string(grid_->options.download_path.c_str()), download_) << what;
    EXPECT_EQ(std::string(grid_->options.fallback_path.c_str()), fallback_) << what;
    EXPECT_STREQ(grid_->options.backup_path.c_str(), "") << what;
    EXPECT_STREQ(grid_->options.application_name.c_str(), "here") << what;
  }

  // This computer asks the peer for its log; the request as sent.
  Words ask_for_log() {
    grid_task_transfer_log(*grid_, nodes({peer_->nodeId}));
    return last_request(sent_, GRIDMSG_TransferLog);
  }
  static Words last_request(const std::vector<Words>& sent, uint16_t id) {
    for (auto it = sent.rbegin(); it != sent.rend(); ++it)
      if (msg_type(as_msg(*it)) == MSGTYPE_Request && msg_id(as_msg(*it)) == id) return *it;
    return Words();
  }
  // A peer's log reply carrying `text`, answering `request` (its sequence
  // number and task), or with sequence number 0xBAD when null.
  Words log_reply(const std::string& text, const msg_t* request) {
    Words w = build(GRIDMSG_TransferLog, MSGTYPE_Reply, [&](msgbuilder_t& b) {
      buffer_t data;
      buffer_init(data);
      buffer_append(data, text.data(), text.size());
      const bool ok = msgbuilder_add_cstr(b, GRIDPARAM_NodeSelection, "Single") &&
                      msgbuilder_add_cstr(b, GRIDPARAM_NodeKey, "10.0.0.2") &&
                      msgbuilder_add_raw(b, GRIDPARAM_TransferData, data);
      buffer_free(data);
      return ok;
    });
    if (w.empty()) return w;
    msg_t* reply = reinterpret_cast<msg_t*>(w.data());
    reply->seq_num = request != nullptr ? request->seq_num : 0xBAD;
    reply->user_id = request != nullptr ? request->user_id : 0;
    reply->dst_session = request != nullptr ? request->src_session : 0;
    return w;
  }
  // Names of the saved peer logs in the application folder.
  static std::vector<std::string> saved_logs() {
    std::vector<std::string> out;
    const fs::path app = folder_string(context_app_folder()).cstr;
    if (!fs::exists(app)) return out;
    for (const auto& entry : fs::directory_iterator(app)) {
      const std::string name = entry.path().filename().string();
      if (name.find("_log_10.0.0.") != std::string::npos) out.push_back(name);
    }
    return out;
  }
};

// Only a Master hands out options, and never this computer's folders or name,
// whether they come as a request or inside a synchronisation.
TEST_F(GridPeerTest, PeerOptionsAreTakenOnlyFromAMasterAndNeverItsFolders) {
  struct Case {
    const char* mode;  // the sender's declared mode; null: none declared
    uint16_t id;
    bool taken;
  } cases[] = {
      {nullptr, GRIDMSG_SetOptions, false},      {"P2P", GRIDMSG_SetOptions, false},
      {"Slave", GRIDMSG_SetOptions, false},      {"P2P", GRIDMSG_Synchronise, false},
      {"Slave", GRIDMSG_Synchronise, false},     {"Master", GRIDMSG_SetOptions, true},
      {"Master", GRIDMSG_Synchronise, true},
  };
  for (const Case& c : cases) {
    grid_->options.filename_expression = "QNP_[S]";
    const std::string what = std::string(c.mode ? c.mode : "none") + " " + std::to_string(c.id);
    receive(hostile_options(c.mode, c.id, c.id == GRIDMSG_SetOptions ? MSGTYPE_Request : MSGTYPE_Reply));
    EXPECT_STREQ(grid_->options.filename_expression.c_str(), c.taken ? "X_[S]" : "QNP_[S]") << what;
    expect_own_folders(what.c_str());
    if (c.id == GRIDMSG_SetOptions) {
      EXPECT_EQ(answers(), std::vector<bool>{c.taken}) << what;
    }
    // Taken options go on to this computer's camera thread with its own folders.
    if (c.taken) {
      ASSERT_EQ(thread_ids(), std::vector<std::string>{"SetOptions"}) << what;
      EXPECT_NE(thread_got_[0].find("DownloadPath=\"" + download_ + "\""), std::string::npos) << thread_got_[0];
      EXPECT_NE(thread_got_[0].find("ApplicationName=\"here\""), std::string::npos) << thread_got_[0];
    } else {
      EXPECT_TRUE(thread_got_.empty()) << what;
    }
  }
  // A later CleanNode of this computer purges its own folder, nothing else.
  grid_task_clean_nodes(*grid_, nodes({grid_local_node_id(*grid_)}));
  EXPECT_TRUE(exists(sentinel_));
}

// Folders and name that differ are no change: nothing is handed on.
TEST_F(GridPeerTest, AMastersOptionsThatDifferOnlyInTheFoldersChangeNothing) {
  grid_->options.filename_expression = "X_[S]";
  receive(hostile_options("Master", GRIDMSG_SetOptions, MSGTYPE_Request));
  EXPECT_EQ(answers(), std::vector<bool>{true});
  EXPECT_TRUE(thread_got_.empty());
  expect_own_folders("same values");
}

// An API client's options keep every field, folders and name included.
TEST_F(GridPeerTest, OptionsFromTheApiKeepTheirFolders) {
  ob_test::RecordingNode api;
  relay(api);
  Words w = build(GRIDMSG_SetOptions, MSGTYPE_Request, [&](msgbuilder_t& b) {
    return msgbuilder_add_cstr(b, MSGPARAM_DownloadPath, (home_ + "/elsewhere").c_str()) &&
           msgbuilder_add_cstr(b, MSGPARAM_ApplicationName, "renamed");
  });
  ASSERT_TRUE(msgnode_send_request(api.node, msgnode_id(grid_->node_grid), 0, reinterpret_cast<msg_t*>(w.data())));
  pump();
  EXPECT_EQ(std::string(grid_->options.download_path.c_str()), home_ + "/elsewhere");
  EXPECT_STREQ(grid_->options.application_name.c_str(), "renamed");
  EXPECT_EQ(replies(api), std::vector<bool>{true});
  EXPECT_EQ(thread_ids(), std::vector<std::string>{"SetOptions"});
}

TEST_F(GridPeerTest, NumberingRequestsSetTheNumbersAndReachTheThread) {
  receive(build(GRIDMSG_SetSequenceNum, MSGTYPE_Request,
                [](msgbuilder_t& b) { return msgbuilder_add_u32(b, MSGPARAM_PhotoSequenceNum, 41); }));
  EXPECT_EQ(grid_sequence_num(*grid_), 41u);
  EXPECT_EQ(thread_got_, std::vector<std::string>{"SetSequenceNum(PhotoSequenceNum=41u)"});
  EXPECT_EQ(answers(), std::vector<bool>{true});
  receive(build(GRIDMSG_SetBatchNum, MSGTYPE_Request,
                [](msgbuilder_t& b) { return msgbuilder_add_u32(b, MSGPARAM_PhotoBatchNum, 6); }));
  EXPECT_EQ(grid_batch_num(*grid_), 6u);
  EXPECT_EQ(thread_got_, std::vector<std::string>{"SetBatchNum(PhotoBatchNum=6u)"});
  receive(build(GRIDMSG_SetBatchNum, MSGTYPE_Request, no_values));
  EXPECT_EQ(grid_batch_num(*grid_), 6u);
  EXPECT_EQ(answers(), std::vector<bool>{false});
  EXPECT_TRUE(thread_got_.empty());
  receive(build(GRIDMSG_SyncBatchNum, MSGTYPE_Request, no_values));
  EXPECT_EQ(answers(), std::vector<bool>{true});
}

TEST_F(GridPeerTest, PhotoRequestsActOnThisComputersPhotos) {
  const int64_t mine = saved_photo("p-1", "QNP_0001.jpg", 1);
  auto single = [](msgbuilder_t& b) {
    return msgbuilder_add_cstr(b, MSGPARAM_PhotoSelection, "Single") && msgbuilder_add_cstr(b, MSGPARAM_PhotoKey, "p-1");
  };
  const std::string sel = "PhotoSelection=\"Single\" PhotoKey=\"p-1\"";
  receive(build(GRIDMSG_Download, MSGTYPE_Request, single));
  EXPECT_EQ(thread_got_, std::vector<std::string>{"Download(" + sel + ")"});
  EXPECT_EQ(answers(), std::vector<bool>{true});
  receive(build(GRIDMSG_Reshoot, MSGTYPE_Request, single));
  EXPECT_EQ(thread_got_, std::vector<std::string>{"Reshoot(" + sel + ")"});
  // A photo saved here has nothing to pull.
  receive(build(GRIDMSG_Transfer, MSGTYPE_Request, single));
  EXPECT_EQ(answers(), std::vector<bool>{true});
  EXPECT_EQ(grid_->transfers.count(mine), 0u);
  EXPECT_TRUE(thread_got_.empty());
  // A rating is this computer's business only; above 5 is 5.
  receive(build(GRIDMSG_SetPhotoRating, MSGTYPE_Request,
                [&](msgbuilder_t& b) { return single(b) && msgbuilder_add_u32(b, MSGPARAM_PhotoRating, 9); }));
  EXPECT_EQ(query("SELECT rating FROM photos WHERE id = " + std::to_string(mine)), "5");
  EXPECT_TRUE(thread_got_.empty());
  receive(build(GRIDMSG_RenamePhoto, MSGTYPE_Request,
                [&](msgbuilder_t& b) { return single(b) && msgbuilder_add_cstr(b, MSGPARAM_PhotoComputedName, "B_1"); }));
  EXPECT_EQ(query("SELECT computed_name FROM photos WHERE id = " + std::to_string(mine)), "B_1");
  EXPECT_EQ(thread_got_, std::vector<std::string>{"RenamePhoto(" + sel + " PhotoComputedName=\"B_1\")"});
  // Single-photo requests refuse other selections.
  for (uint16_t id : {GRIDMSG_RenamePhoto, GRIDMSG_SetPhotoRating}) {
    receive(build(id, MSGTYPE_Request, [](msgbuilder_t& b) {
      return msgbuilder_add_cstr(b, MSGPARAM_PhotoSelection, "All") &&
             msgbuilder_add_cstr(b, MSGPARAM_PhotoComputedName, "C") && msgbuilder_add_u32(b, MSGPARAM_PhotoRating, 1);
    }));
    EXPECT_EQ(answers(), std::vector<bool>{false}) << id;
  }
  // Delete without DeleteFiles deletes the file too.
  const std::string file = query("SELECT filename FROM photos WHERE id = " + std::to_string(mine));
  ASSERT_TRUE(exists(file));
  receive(build(GRIDMSG_Delete, MSGTYPE_Request, single));
  EXPECT_EQ(thread_got_, std::vector<std::string>{"Delete(" + sel + " DeleteFiles=true)"});
  EXPECT_FALSE(exists(file));
  EXPECT_EQ(query("SELECT location FROM photos WHERE id = " + std::to_string(mine)), "Deleted");
  EXPECT_TRUE(exists(sentinel_));
}

TEST_F(GridPeerTest, NodeRequestsActOnTheRowsOfThisComputer) {
  const int64_t third = grid_add_network_node(*grid_, String("10.0.0.3"), true)->nodeId;
  auto node = [](const char* key) {
    return [key](msgbuilder_t& b) {
      return msgbuilder_add_cstr(b, GRIDPARAM_NodeSelection, "Single") && msgbuilder_add_cstr(b, GRIDPARAM_NodeKey, key);
    };
  };
  receive(build(GRIDMSG_SetNetworkMode, MSGTYPE_Request, [&](msgbuilder_t& b) {
    return node("10.0.0.3")(b) && msgbuilder_add_cstr(b, GRIDPARAM_NodeNetworkMode, "Boss");
  }));
  EXPECT_EQ(answers(), std::vector<bool>{false}) << "a mode that is no mode set nothing";
  EXPECT_EQ(query("SELECT network_mode FROM nodes WHERE id = " + std::to_string(third)), "P2P");
  receive(build(GRIDMSG_SetNetworkMode, MSGTYPE_Request, [&](msgbuilder_t& b) {
    return node("10.0.0.3")(b) && msgbuilder_add_cstr(b, GRIDPARAM_NodeNetworkMode, "Slave");
  }));
  EXPECT_EQ(query("SELECT network_mode FROM nodes WHERE id = " + std::to_string(third)), "Slave");
  receive(build(GRIDMSG_RemoveNode, MSGTYPE_Request, node("10.0.0.3")));
  EXPECT_EQ(answers(), std::vector<bool>{true});
  EXPECT_EQ(query("SELECT count(*) FROM nodes WHERE address = '10.0.0.3'"), "0");
  EXPECT_TRUE(peer_requests().empty());  // nothing goes on to other computers
  // Cleaning the peer's node here forgets its photos that are not saved here.
  photo("p-theirs", peer_->nodeId, "Camera", false);
  receive(build(GRIDMSG_CleanNode, MSGTYPE_Request, node("10.0.0.2")));
  EXPECT_EQ(answers(), std::vector<bool>{true});
  EXPECT_EQ(query("SELECT count(*) FROM photos WHERE uuid = 'p-theirs'"), "0");
  EXPECT_TRUE(thread_got_.empty());
  receive(build(GRIDMSG_CleanNode, MSGTYPE_Request, node("10.9.9.9")));
  EXPECT_EQ(answers(), std::vector<bool>{false});
}

// Node names are text in a row: a peer's name never becomes this computer's
// name or part of a path.
TEST_F(GridPeerTest, HostileNodeNamesStayTextInARow) {
  const char* const names[] = {"../../etc", "a/b", "/abs", "..", "C:\\x"};
  for (const char* name : names) {
    receive(build(GRIDMSG_RenameNode, MSGTYPE_Request, [&](msgbuilder_t& b) {
      return msgbuilder_add_cstr(b, GRIDPARAM_NodeSelection, "Single") &&
             msgbuilder_add_cstr(b, GRIDPARAM_NodeKey, "10.0.0.2") && msgbuilder_add_cstr(b, GRIDPARAM_NodeName, name);
    }));
    EXPECT_EQ(answers(), std::vector<bool>{true}) << name;
    EXPECT_EQ(query("SELECT name FROM nodes WHERE id = " + std::to_string(peer_->nodeId)), name);
    // This computer's own node, named by its address, is not the peer's to rename.
    receive(build(GRIDMSG_RenameNode, MSGTYPE_Request, [&](msgbuilder_t& b) {
      return msgbuilder_add_cstr(b, GRIDPARAM_NodeSelection, "Single") &&
             msgbuilder_add_cstr(b, GRIDPARAM_NodeKey, "10.0.0.1") && msgbuilder_add_cstr(b, GRIDPARAM_NodeName, name);
    }));
    EXPECT_EQ(answers(), std::vector<bool>{false}) << name;
    EXPECT_STREQ(grid_->options.application_name.c_str(), "here") << name;
    EXPECT_TRUE(thread_got_.empty()) << name;
  }
}

class GridLogName : public ob_test::ContextFixture {};

TEST_F(GridLogName, EachPartIsOneSafeComponent) {
  struct Case {
    const char* prefix;
    const char* address;
    const char* name;
    const char* file;
  } cases[] = {
      {"quillon", "10.0.0.2", "Studio A", "quillon_log_10.0.0.2_Studio_A.txt"},
      {"quillon", "10.0.0.2", "Cam: 1", "quillon_log_10.0.0.2_Cam__1.txt"},
      {"quillon", "fe80::1", "x", "quillon_log_fe80__1_x.txt"},
      {"quillon", "10.0.0.2", "../../etc/passwd", "quillon_log_10.0.0.2_.._.._etc_passwd.txt"},
      {"quillon", "../..", "..", "quillon_log_.._..___.txt"},
      {"quillon", "10.0.0.2", "a\\b\tc", "quillon_log_10.0.0.2_a_b_c.txt"},
      {"", "10.0.0.2", "", "_log_10.0.0.2_.txt"},
  };
  // A long name is cut to 64 bytes, never inside a character.
  const std::string long_name = std::string(63, 'n') + "\xC3\xA9tail";
  EXPECT_EQ(std::string(grid_log_file_name(String("q"), String("a"), String(long_name.c_str())).c_str()),
            "q_log_a_" + std::string(63, 'n') + ".txt");
  for (const Case& c : cases) {
    const String file = grid_log_file_name(String(c.prefix), String(c.address), String(c.name));
    EXPECT_STREQ(file.c_str(), c.file) << c.name;
  }
}

// The log travels: the asked computer sends its log's tail, the asking one
// keeps it in its application folder under a name made of safe parts.
TEST_F(GridPeerTest, TransferLogSendsTheTailAndTheReplyIsSavedInsideTheAppFolder) {
  ASSERT_TRUE(log_open("Quillon Test", "v1", LOGOPEN_Files));
  const std::string app = folder_string(context_app_folder()).cstr;
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "a line to send");
  // A request naming only the peer gets an empty success.
  receive(build(GRIDMSG_TransferLog, MSGTYPE_Request, [](msgbuilder_t& b) {
    return msgbuilder_add_cstr(b, GRIDPARAM_NodeSelection, "Single") && msgbuilder_add_cstr(b, GRIDPARAM_NodeKey, "10.0.0.2");
  }));
  EXPECT_EQ(answers(), std::vector<bool>{true});
  ASSERT_NE(sent_.size(), 0u);
  EXPECT_EQ(dump_msg(as_msg(sent_.back())), "TransferLog()");
  // Naming this computer: its log.
  receive(build(GRIDMSG_TransferLog, MSGTYPE_Request, [](msgbuilder_t& b) {
    Stringarray keys;
    stringarray_append(keys, String("10.0.0.2"));
    stringarray_append(keys, String("10.0.0.1"));
    return msgbuilder_add_cstr(b, GRIDPARAM_NodeSelection, "Multiple") && msgbuilder_add_astr(b, GRIDPARAM_NodeKeys, keys);
  }));
  ASSERT_EQ(answers(), std::vector<bool>{true});
  const std::string reply = dump_msg(as_msg(sent_.back()));
  EXPECT_EQ(reply.rfind("TransferLog(NodeSelection=\"Single\" NodeKey=\"10.0.0.1\" TransferData=<", 0), 0u) << reply;

  // The peer's answer to this computer's request, from a peer with a hostile name.
  exec("UPDATE nodes SET name = '../../x/y: z' WHERE id = " + std::to_string(peer_->nodeId) + ";");
  const std::string text = "remote log line\n";
  const Words request = ask_for_log();
  ASSERT_FALSE(request.empty());
  from_peer(peer_, log_reply(text, as_msg(request)));
  const std::string saved = app + "/quillontest_log_10.0.0.2_.._.._x_y__z.txt";
  ASSERT_TRUE(fs::exists(saved));
  std::ifstream in(saved);
  std::stringstream content;
  content << in.rdbuf();
  EXPECT_EQ(content.str(), text);
  // Nothing landed outside the application folder.
  EXPECT_FALSE(fs::exists(fs::path(app).parent_path().parent_path() / "x"));
  for (const auto& entry : fs::directory_iterator(app))
    EXPECT_EQ(entry.path().parent_path().string(), app);
}

// A log is saved only as the answer to a request this computer sent to that
// very peer and that is still waiting. Everything else leaves no file and one
// warning naming the sender.
TEST_F(GridPeerTest, OnlyTheAnswerToAWaitingLogRequestIsSaved) {
  ASSERT_TRUE(log_open("Quillon Test", "v1", LOGOPEN_Files));  // gives the application folder
  std::vector<Words> other_sent;
  gridnode_t* other = ready_peer("10.0.0.3", other_sent);
  struct Case {
    const char* name;
    uint16_t asked;                // what this computer asks the peer first; 0: nothing
    bool from_other;               // the answer comes from another peer
    std::vector<bool> saved;       // per answer sent in a row: whether it was saved
  } cases[] = {
      {"asked", GRIDMSG_TransferLog, false, {true}},
      {"never asked", 0, false, {false}},
      {"answered twice", GRIDMSG_TransferLog, false, {true, false}},
      {"answered by another peer", GRIDMSG_TransferLog, true, {false}},
      {"answer to another request", GRIDMSG_SetSequenceNum, false, {false}},
  };
  for (const Case& c : cases) {
    clear();
    array_clear(other->pending_requests);
    for (const std::string& name : saved_logs()) fs::remove(fs::path(folder_string(context_app_folder()).cstr) / name);
    Words request;
    if (c.asked == GRIDMSG_TransferLog) request = ask_for_log();
    if (c.asked == GRIDMSG_SetSequenceNum) {
      grid_set_sequence_num(*grid_, 12);
      request = last_request(sent_, GRIDMSG_SetSequenceNum);
    }
    ASSERT_EQ(request.empty(), c.asked == 0) << c.name;
    gridnode_t* from = c.from_other ? other : peer_;
    for (size_t i = 0; i < c.saved.size(); ++i) {
      ob_test::LogCapture log;
      from_peer(from, log_reply("their log\n", request.empty() ? nullptr : as_msg(request)));
      EXPECT_EQ(saved_logs().size(), c.saved[i] ? 1u : 0u) << c.name << ", answer " << i;
      const std::string warning = std::string("dropped a log from node ") + string_cstr(from->address);
      EXPECT_EQ(log.count_containing(warning), c.saved[i] ? 0u : 1u) << c.name << ", answer " << i;
      for (const std::string& line : log.lines()) {
        if (line.find(warning) != std::string::npos) {
          EXPECT_TRUE(line.find("Network") != std::string::npos && line.find("Warning") != std::string::npos) << line;
        }
      }
      for (const std::string& name : saved_logs()) fs::remove(fs::path(folder_string(context_app_folder()).cstr) / name);
    }
  }
  array_clear(other->pending_requests);
}

}  // namespace
