// Serving photo chunks to another computer: only files this computer saved
// itself, the chunk at the asked offset, clamped to the file, never from a file
// that 32-bit offsets cannot reach to its end.
#include <sys/stat.h>
#include <unistd.h>

#include "grid_transfer_fixture.h"
#include "ob/network/network_frames.h"
#include "ob_test/log_capture.h"

namespace {

using namespace grid_test;

class GridServeTest : public GridTransferTest {
 protected:
  // The peer asks for `size` bytes of the photo from `offset`; the grid's
  // answer: ok flag, offset and data ("<none>" when no answer came).
  struct Answer {
    bool ok = false;
    uint32_t offset = UINT32_MAX;
    std::string data = "<none>";
  };
  Answer ask(const char* uuid, uint32_t offset, uint32_t size, const char* selection = "Single") {
    sent_.clear();
    from_peer(peer_, build(GRIDMSG_TransferPhoto, MSGTYPE_Request, [&](msgbuilder_t& b) {
                return msgbuilder_add_cstr(b, MSGPARAM_PhotoSelection, selection) &&
                       msgbuilder_add_cstr(b, MSGPARAM_PhotoKey, uuid) &&
                       msgbuilder_add_u32(b, GRIDPARAM_TransferOffset, offset) &&
                       msgbuilder_add_u32(b, GRIDPARAM_TransferSize, size);
              }));
    pump();
    Answer a;
    int replies = 0;
    for (const Words& w : sent_) {
      if (msg_type(as_msg(w)) != MSGTYPE_Reply) continue;
      ++replies;
      a.ok = !msg_is_nack(as_msg(w));
      buffer_t data;
      buffer_init(data);
      const msgdata_t* root = msg_data(as_msg(w));
      if (root != nullptr) {
        msgdata_find_u32(root, nullptr, GRIDPARAM_TransferOffset, a.offset);
        if (msgdata_find_raw(root, nullptr, GRIDPARAM_TransferData, data))
          a.data.assign(reinterpret_cast<const char*>(buffer_data(data)), buffer_num_bytes(data));
      }
      buffer_free(data);
    }
    EXPECT_EQ(replies, 1) << "one answer per request";
    return a;
  }
  int64_t local_photo(const char* uuid, bool saved, const std::string& filename) {
    return photo(uuid, grid_local_node_id(*grid_), "Local Disk", saved, "name.jpg", filename);
  }
};

TEST_F(GridServeTest, ServesOnlyFilesThisComputerSavedWhereverTheyAre) {
  const std::string bytes = pattern(1000, 4);
  write_bytes(download_ + "/IMG_1.jpg", bytes);
  write_bytes(home_ + "/old/IMG_2.jpg", bytes);  // saved before the download folder changed
  local_photo("here", true, download_ + "/IMG_1.jpg");
  local_photo("moved", true, home_ + "/old/IMG_2.jpg");
  local_photo("unsaved", false, sentinel_);
  local_photo("folder", true, outside_);
  struct Case {
    const char* uuid;
    bool served;
  } cases[] = {{"here", true}, {"moved", true}, {"unsaved", false}, {"folder", false}, {"unknown", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.uuid);
    const Answer a = ask(c.uuid, 0, 4096);
    EXPECT_EQ(a.ok, c.served);
    if (c.served) {
      EXPECT_EQ(a.offset, 0u);
      EXPECT_TRUE(a.data == bytes);
    } else {
      EXPECT_TRUE(a.data.empty() || a.data == "<none>");
    }
  }
  EXPECT_FALSE(ask("here", 0, 10, "All").ok);
}

TEST_F(GridServeTest, PeerRecordsCannotMakeAFileServable) {
  // The peer claims a photo of its own and one of this computer, both saved at
  // the sentinel; neither claim makes this computer hand out that file.
  for (const char* node : {"10.0.0.2", "10.0.0.1"}) {
    SCOPED_TRACE(node);
    const std::string key = std::string("claim-") + node;
    from_peer(peer_, build(GRIDMSG_PhotoUpdated, MSGTYPE_Event, [&](msgbuilder_t& b) {
                return msgbuilder_add_cstr(b, MSGPARAM_PhotoSelection, "Single") &&
                       msgbuilder_add_cstr(b, MSGPARAM_PhotoKey, key.c_str()) &&
                       msgbuilder_add_cstr(b, MSGPARAM_PhotoLocation, "Local Disk") &&
                       msgbuilder_add_cstr(b, MSGPARAM_PhotoFilename, sentinel_.c_str()) &&
                       msgbuilder_add_cstr(b, MSGPARAM_PhotoName, "sentinel.jpg") &&
                       msgbuilder_add_u64(b, MSGPARAM_PhotoFilesize, 4) &&
                       msgbuilder_add_cstr(b, GRIDPARAM_NodeKey, node);
              }));
    pump();
    const Answer a = ask(key.c_str(), 0, 4096);
    EXPECT_FALSE(a.ok);
    EXPECT_NE(a.data, "JPEG");
  }
}

TEST_F(GridServeTest, ChunkIsTheAskedRangeClampedToTheFile) {
  const std::string bytes = pattern(1000, 6);
  write_bytes(download_ + "/IMG_3.jpg", bytes);
  local_photo("c", true, download_ + "/IMG_3.jpg");
  struct Case {
    uint32_t offset, size;
    uint32_t served_offset;
    size_t from, count;
  } cases[] = {
      {0, 300, 0, 0, 300},    {300, 300, 300, 300, 300}, {900, 300, 900, 900, 100},
      {1000, 300, 1000, 0, 0}, {5000, 300, 1000, 0, 0},   {0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    const Answer a = ask("c", c.offset, c.size);
    EXPECT_TRUE(a.ok);
    EXPECT_EQ(a.offset, c.served_offset);
    EXPECT_TRUE(a.data == bytes.substr(c.from, c.count)) << a.data.size();
  }
  // A file changed between two transfers is served as it is now.
  const std::string changed = pattern(1000, 7);
  write_bytes(download_ + "/IMG_3.jpg", changed);
  EXPECT_TRUE(ask("c", 0, 2000).data == changed);
}

// A large chunk is read from the file straight into the frame that carries
// it: each answer is the file as it is at that request, also once it shrank or
// grew (a buffer used again carries none of an earlier chunk's bytes).
TEST_F(GridServeTest, LargeChunksAreTheFileAsItIsAtEachRequest) {
  constexpr uint32_t kChunk = 600 * 1024;
  static_assert(kChunk - 200 * 1024 >= ob::NETFRAME_PooledBytes, "every chunk here takes a frame buffer");
  const std::string path = download_ + "/IMG_4.jpg";
  local_photo("big", true, path);
  struct Case {
    size_t file_bytes;  // the file now
    uint8_t seed;
    uint32_t offset;
    size_t count;  // the bytes served
  } cases[] = {
      {3 * kChunk, 8, 0, kChunk},
      {3 * kChunk, 8, kChunk, kChunk},
      {kChunk + 400 * 1024, 9, kChunk, 400 * 1024},  // shrank: cut at its new end
      {4 * kChunk, 10, 2 * kChunk, kChunk},            // grew again
      {4 * kChunk, 10, 4 * kChunk, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    const std::string bytes = pattern(c.file_bytes, c.seed);
    write_bytes(path, bytes);
    const Answer a = ask("big", c.offset, kChunk);
    EXPECT_TRUE(a.ok);
    EXPECT_EQ(a.offset, c.offset);
    EXPECT_EQ(a.data.size(), c.count);
    EXPECT_TRUE(a.data == bytes.substr(c.offset, c.count));
  }
}

// A file that reads short of the size it gave (here a kernel file that says
// 4096 bytes and holds a few) is not served: no answer carries bytes that
// are not the file's, nor fewer than it claims without saying so.
TEST_F(GridServeTest, AFileThatReadsShortOfItsSizeIsNotServed) {
  const char* path = "/sys/devices/system/cpu/online";
  struct stat st {};
  if (stat(path, &st) != 0 || st.st_size != 4096) GTEST_SKIP() << "no kernel file that reads short";
  local_photo("short", true, path);
  const Answer a = ask("short", 0, 4096);
  EXPECT_FALSE(a.ok);
  EXPECT_EQ(a.offset, 0u);
  EXPECT_TRUE(a.data.empty());
}

TEST_F(GridServeTest, AFileOfFourGiBOrMoreIsNotServedAtAll) {
  // Sparse files: the size is real, the disk holds nothing of it. A puller
  // that cut offsets to 32 bits would get the file's start again after 4 GiB.
  struct Case {
    const char* uuid;
    uint64_t size;
    bool served;
  } cases[] = {{"below", 0xFFFFFFFFull, true}, {"at", 0x100000000ull, false}, {"above", 0x100000000ull + 9, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.uuid);
    const std::string path = download_ + "/" + c.uuid + ".mp4";
    write_bytes(path, "");
    ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(c.size)), 0);
    local_photo(c.uuid, true, path);
    ob_test::LogCapture log;
    const Answer a = ask(c.uuid, 0, 4096);
    EXPECT_EQ(a.ok, c.served);
    EXPECT_EQ(a.data, c.served ? std::string(4096, '\0') : std::string());
    EXPECT_EQ(log.count("photo too large for network transfer (4 GiB or more): " + path), c.served ? 0u : 1u);
    // The last word of offsets still reaches the end of the largest file.
    if (c.served) {
      EXPECT_EQ(ask(c.uuid, 0xFFFFFFFEu, 4096).data, std::string(1, '\0'));
    }
  }
}

}  // namespace
