// Photo transfer between two processes on loopback addresses (net_node): a
// photo saved on A is pulled to B in chunks, written to a temporary
// file, reused when B has it already, and pulled again from the first byte
// when A dies half-way and comes back. B's file is byte-identical to A's, and
// a computed name that points out of B's download folder stays inside it.
// Neither side holds much more than a chunk of a large file, and a file that
// 32-bit offsets cannot reach to its end is refused before a byte moves. A
// photo rated on A (its file rewritten with the rating) is pulled as it now
// is, and a rating after the pull reaches B's copy.
#include <sqlite3.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "node_process.h"
#include "ob/core/core_file.h"
#include "ob/core/core_sanitizer.h"
#include "ob/core/core_stringarray.h"
#include "ob/grid/grid_transfer.h"
#include "ob/image/image_photofile.h"
#include "ob_test/context_fixture.h"
#include "ob_test/jpeg_photo.h"
#include "ob_test/temp_home.h"

namespace {

using net_test::NodeProcess;

std::string pattern(size_t n, uint32_t seed) {
  std::string s(n, '\0');
  uint32_t x = seed * 2654435761u + 1;
  for (size_t i = 0; i < n; ++i) {
    x = x * 1664525u + 1013904223u;
    s[i] = static_cast<char>(x >> 24);
  }
  return s;
}

void write(const std::string& path, const std::string& bytes) {
  file_mkdir(String(path.substr(0, path.find_last_of('/')).c_str()));
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The offsets A served for a photo, in order.
std::vector<uint32_t> served(NodeProcess& a, const std::string& uuid) {
  std::vector<uint32_t> out;
  std::istringstream in(a.dump());
  for (std::string line; std::getline(in, line);)
    if (line.rfind("SERVED " + uuid + " ", 0) == 0) out.push_back(std::stoul(line.substr(8 + uuid.size())));
  return out;
}

class NetworkTransfer : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    home_ = std::make_unique<ob_test::TempHome>();
    port_ = net_test::free_port();
    dir_ = home_->path();
    download_ = dir_ + "/b-download";
  }
  std::unique_ptr<NodeProcess> start(const char* address, const char* peer, const char* db) {
    return std::make_unique<NodeProcess>(address, port_, peer, dir_ + "/" + db);
  }
  void TearDown() override {
    home_.reset();
    ContextFixture::TearDown();
  }
  std::unique_ptr<ob_test::TempHome> home_;
  int port_ = 0;
  std::string dir_, download_;
};

TEST_F(NetworkTransfer, PhotosSavedOnAArePulledToBInChunksOrReusedAndStayInsideTheFolder) {
  const uint32_t chunk = 262144;
  struct Case {
    const char* uuid;
    const char* name;  // computed name on A
    const char* kind;
    size_t size;
    const char* lands;  // below B's download folder
    bool present;       // B has a file of the same name and bytes that it did not pull
  } cases[] = {
      {"mem", "IMG_1.jpg", "image", 3 * 1048576 + 5, "IMG_1.jpg", false},
      {"stream", "MOV_2.mp4", "media", 1048576 + 17, "MOV_2.mp4", false},
      {"hostile", "../../../outside/evil.jpg", "image", 1000, "outside/evil.jpg", false},
      {"again", "IMG_4.jpg", "image", 700000, "IMG_4_1.jpg", true},
  };
  auto a = start("127.0.0.1", "127.0.0.2", "a.sqlite");
  int n = 0;
  for (const Case& c : cases) {
    const std::string file = dir_ + "/a-files/" + c.uuid + ".bin";
    write(file, pattern(c.size, ++n));
    if (c.present) write(download_ + "/" + c.name, pattern(c.size, n));
    a->command(std::string("photo ") + c.uuid + " " + file + " " + c.name + " " + c.kind);
    ASSERT_TRUE(a->wait_count(std::string("PHOTO ") + c.uuid + " ready", 1)) << a->dump();
  }
  auto b = start("127.0.0.2", "127.0.0.1", "b.sqlite");
  b->command("options " + download_ + " " + std::to_string(chunk) + " 20");
  for (const Case& c : cases) b->command(std::string("watch ") + c.uuid);
  n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.uuid);
    ++n;
    ASSERT_TRUE(b->wait_count(std::string("SAVED ") + c.uuid + " " + download_ + "/" + c.lands, 1)) << b->dump();
    EXPECT_TRUE(read(download_ + "/" + c.lands) == pattern(c.size, n));
    std::vector<uint32_t> offsets;
    // An image's last bytes first (its hash is taken as the chunks arrive),
    // then every chunk in order and none past the end. A file B did not pull
    // itself is never taken as the photo's, whatever its bytes: the photo
    // comes whole into a name of its own and that file stays as it was.
    if (std::string(c.kind) == "image") offsets.push_back(static_cast<uint32_t>(c.size - 20));
    for (uint64_t at = 0; at < c.size; at += chunk) offsets.push_back(static_cast<uint32_t>(at));
    if (c.present) EXPECT_TRUE(read(download_ + "/" + c.name) == pattern(c.size, n));
    EXPECT_EQ(served(*a, c.uuid), offsets);
  }
  EXPECT_FALSE(file_exists(String((dir_ + "/outside/evil.jpg").c_str())));
  EXPECT_EQ(b->quit(), 0);
  EXPECT_EQ(a->quit(), 0);
}

TEST_F(NetworkTransfer, TransferCutByACrashOfTheServingProcessStartsAgainWhenItIsBack) {
  for (const char* kind : {"image", "media"}) {
    SCOPED_TRACE(kind);
    const std::string uuid = std::string("cut-") + kind;
    const std::string name = std::string("CUT_") + kind + ".bin";
    const std::string file = dir_ + "/a-files/" + uuid + ".bin";
    const std::string bytes = pattern(2 * 1048576 + 3, kind[0]);
    write(file, bytes);
    auto a = start("127.0.0.1", "127.0.0.2", (uuid + "-a.sqlite").c_str());
    a->command("hang 3");
    a->command("photo " + uuid + " " + file + " " + name + " " + kind);
    ASSERT_TRUE(a->wait_count("PHOTO " + uuid + " ready", 1)) << a->dump();
    auto b = start("127.0.0.2", "127.0.0.1", (uuid + "-b.sqlite").c_str());
    b->command("options " + download_ + " 262144 2");
    b->command("watch " + uuid);
    ASSERT_TRUE(a->wait_count("HANGING", 1)) << a->dump();
    a->kill_now();
    // B gives the silent node up and keeps the transfer for its return; no file
    // carries the photo's name meanwhile.
    ASSERT_TRUE(b->wait_count("reset pending transfer for photo: " + name, 1)) << b->dump();
    EXPECT_FALSE(file_exists(String((download_ + "/" + name).c_str())));
    a = start("127.0.0.1", "127.0.0.2", (uuid + "-a.sqlite").c_str());
    ASSERT_TRUE(b->wait_count("SAVED " + uuid + " " + download_ + "/" + name, 1)) << b->dump() << a->dump();
    std::vector<uint32_t> offsets = served(*a, uuid);
    // From the first byte again (after an image's tail, asked for first).
    if (!offsets.empty() && offsets.front() == bytes.size() - 20) offsets.erase(offsets.begin());
    ASSERT_FALSE(offsets.empty());
    EXPECT_EQ(offsets.front(), 0u);
    EXPECT_TRUE(read(download_ + "/" + name) == bytes);
    EXPECT_EQ(b->count("SAVED " + uuid), 1);
    EXPECT_EQ(b->quit(), 0);
    EXPECT_EQ(a->quit(), 0);
    file_delete(String((download_ + "/" + name).c_str()));
  }
  stringarray_t left;
  stringarray_init(left);
  file_list(String(download_.c_str()), true, left);
  EXPECT_EQ(stringarray_size(left), 0u);  // no partial or temporary file stays
  stringarray_free(left);
}

TEST_F(NetworkTransfer, EachSideHoldsAboutAChunkOfALargeFileNotTheFile) {
  // The address sanitizer keeps freed memory in quarantine, so the peak resident
  // size counts every chunk ever freed: it says nothing about what is held.
  if (OB_ADDRESS_SANITIZER) GTEST_SKIP() << "peak memory is not measurable under the address sanitizer";
  constexpr size_t kFile = 96u * 1048576u, kChunk = 1048576u;
  // A video, and a photo of the same size (photos were once pulled whole into
  // memory).
  for (const char* kind : {"media", "image"}) {
    SCOPED_TRACE(kind);
    const std::string uuid = std::string("big-") + kind;
    const std::string name = std::string("BIG_") + kind + ".bin";
    const std::string file = dir_ + "/a-files/" + uuid + ".bin";
    const std::string bytes = pattern(kFile, kind[0]);
    write(file, bytes);
    auto a = start("127.0.0.1", "127.0.0.2", (uuid + "-a.sqlite").c_str());
    a->command("photo " + uuid + " " + file + " " + name + " " + kind);
    ASSERT_TRUE(a->wait_count("PHOTO " + uuid + " ready", 1)) << a->dump();
    auto b = start("127.0.0.2", "127.0.0.1", (uuid + "-b.sqlite").c_str());
    b->command("options " + download_ + " " + std::to_string(kChunk) + " 20");
    ASSERT_TRUE(a->node_is("127.0.0.2", "Ready")) << a->dump();
    ASSERT_TRUE(b->node_is("127.0.0.1", "Ready")) << b->dump();
    const long a_before = a->peak_kb(), b_before = b->peak_kb();
    b->command("watch " + uuid);
    ASSERT_TRUE(b->wait_count("SAVED " + uuid + " " + download_ + "/" + name, 1)) << b->dump();
    EXPECT_TRUE(read(download_ + "/" + name) == bytes);
    // A few chunks' worth at most (the reply being built, the frame on its way,
    // the one being written), far below the file's 96 MiB.
    const long limit_kb = 16 * 1024;
    EXPECT_LT(a->peak_kb() - a_before, limit_kb) << "serving side";
    EXPECT_LT(b->peak_kb() - b_before, limit_kb) << "pulling side";
    EXPECT_EQ(b->quit(), 0);
    EXPECT_EQ(a->quit(), 0);
    file_delete(String((download_ + "/" + name).c_str()));
  }
}

// Chunks of 4 MiB, two asked for at a time: the puller's received frames
// come and go two alive at once. Once the first pull has warmed the heap, a
// second pull of the same size reuses its pages; the allocator's sliding
// thresholds used to map or trim them away, and a good part of every frame was
// faulted in afresh (thousands of pages a pull, several times slower).
TEST_F(NetworkTransfer, APullOfChunksAheadReusesThePullersHeap) {
  if (OB_ADDRESS_SANITIZER || OB_THREAD_SANITIZER) GTEST_SKIP() << "the sanitizers have allocators of their own";
  constexpr size_t kFile = 96u * 1048576u;
  auto a = start("127.0.0.1", "127.0.0.2", "reuse-a.sqlite");
  auto b = start("127.0.0.2", "127.0.0.1", "reuse-b.sqlite");
  b->command("options " + download_ + " " + std::to_string(GRIDTRANSFER_MaxRequest) + " 20");
  ASSERT_TRUE(a->node_is("127.0.0.2", "Ready")) << a->dump();
  ASSERT_TRUE(b->node_is("127.0.0.1", "Ready")) << b->dump();
  long faults[2] = {};
  for (int i = 0; i < 2; ++i) {
    const std::string uuid = "reuse-" + std::to_string(i), name = uuid + ".bin";
    const std::string file = dir_ + "/a-files/" + name;
    const std::string bytes = pattern(kFile, 11 + i);
    write(file, bytes);
    a->command("photo " + uuid + " " + file + " " + name + " image");
    ASSERT_TRUE(a->wait_count("PHOTO " + uuid + " ready", 1)) << a->dump();
    const long before = b->faults();
    b->command("watch " + uuid);
    ASSERT_TRUE(b->wait_count("SAVED " + uuid + " " + download_ + "/" + name, 1)) << b->dump();
    faults[i] = b->faults() - before;
    EXPECT_TRUE(read(download_ + "/" + name) == bytes);
  }
  // The file is 24576 pages, a frame 1024: the second pull faults in a few
  // pages, or a frame's or two when more frames are alive than in the first
  // (a loaded machine: 2,054 pages were seen once, the first pull 2,150), not
  // a share of every frame (about 250 each, some 6,000 a pull, before).
  EXPECT_LT(faults[1], 3072) << "pages faulted in by the puller in its second pull (first: " << faults[0] << ")";
  EXPECT_EQ(b->quit(), 0);
  EXPECT_EQ(a->quit(), 0);
}

// "num_bytes|hash" of the photo's row in a node's database file.
std::string size_and_hash(const std::string& db, const std::string& uuid) {
  sqlite3* h = nullptr;
  std::string out;
  if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, "SELECT num_bytes || '|' || hash FROM photos WHERE uuid = ?1", -1, &st, nullptr) ==
        SQLITE_OK) {
      sqlite3_bind_text(st, 1, uuid.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(st) == SQLITE_ROW) out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(h);
  return out;
}

// Asks the node for the photo's row until its line starts with `line`; false
// after a generous hang limit.
bool wait_for_row(NodeProcess& node, const std::string& line) {
  for (int i = 0; i < 900; ++i) {
    const int before = node.count("ROW ");
    node.command("row rated");
    if (!node.wait_count("ROW ", before + 1)) return false;
    bool found = false;
    node.wait([&](const std::vector<std::string>& lines) {
      for (const std::string& l : lines) found = found || l.rfind(line, 0) == 0;
      return true;
    });
    if (found) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

// "size|hash" of a file as the program hashes photos.
std::string file_size_and_hash(const std::string& path) {
  String hash;
  photo_hash_file(hash, String(path.c_str()));
  return std::to_string(read(path).size()) + "|" + hash.c_str();
}

// Rating rewrites the photo file (an XMP packet with xmp:Rating): the row
// used to keep the size and hash of the file before, so B's pull of it failed
// its size check ("photo transfer size mismatch") and never landed.
TEST_F(NetworkTransfer, ARatedPhotoIsPulledAsItsFileNowIsAndLaterRatingsReachTheCopy) {
  const std::string folder = dir_ + "/a-files";
  const std::string file = folder + "/rated.jpg";
  file_mkdir(String(folder.c_str()));
  ASSERT_TRUE(ob_test::write_jpeg_photo(file, 64, 48, [](uint32_t x, uint32_t y) { return uint8_t(x * 3 + y); }));
  const std::string before = read(file);
  auto a = start("127.0.0.1", "127.0.0.2", "a.sqlite");
  a->command("options " + folder + " 262144 20");
  a->command("photo rated " + file + " IMG_R.jpg image");
  ASSERT_TRUE(a->wait_count("PHOTO rated ready", 1)) << a->dump();
  a->command("rate rated 4");
  ASSERT_TRUE(a->wait_count("RATED rated 4", 1)) << a->dump();
  const std::string rated = read(file);
  ASSERT_GT(rated.size(), before.size());
  ASSERT_NE(rated.find("Rating"), std::string::npos);

  auto b = start("127.0.0.2", "127.0.0.1", "b.sqlite");
  b->command("options " + download_ + " 262144 20");
  b->command("watch rated");
  ASSERT_TRUE(b->wait([](const std::vector<std::string>& lines) {
    for (const std::string& l : lines)
      if (l.rfind("SAVED rated", 0) == 0 || l.find("photo transfer failed for: IMG_R.jpg") != std::string::npos)
        return true;
    return false;
  })) << b->dump();
  ASSERT_EQ(b->count("SAVED rated " + download_ + "/IMG_R.jpg"), 1) << b->dump();
  EXPECT_EQ(b->count("mismatch"), 0) << b->dump();
  EXPECT_TRUE(read(download_ + "/IMG_R.jpg") == rated);

  // Rated again on A after the pull: B writes the rating into its own copy
  // (in the same pass that takes the rating into its row), which stays the
  // same bytes as A's file.
  a->command("rate rated 2");
  ASSERT_TRUE(a->wait_count("RATED rated 2", 1)) << a->dump();
  ASSERT_TRUE(wait_for_row(*b, "ROW rated 2 ")) << b->dump();
  EXPECT_TRUE(read(download_ + "/IMG_R.jpg") == read(file));
  EXPECT_EQ(b->quit(), 0);
  EXPECT_EQ(a->quit(), 0);
  // Each row describes its computer's file as it is now.
  EXPECT_EQ(size_and_hash(dir_ + "/a.sqlite", "rated"), file_size_and_hash(file));
  EXPECT_EQ(size_and_hash(dir_ + "/b.sqlite", "rated"), file_size_and_hash(download_ + "/IMG_R.jpg"));
}

TEST_F(NetworkTransfer, AFileOfFourGiBOrMoreIsRefusedBeforeAByteMoves) {
  // Sparse: the size is real, the disk holds nothing of it.
  const std::string file = dir_ + "/a-files/huge.bin";
  write(file, "");
  ASSERT_EQ(truncate(file.c_str(), 0x100000000ll + 1), 0);
  auto a = start("127.0.0.1", "127.0.0.2", "a.sqlite");
  a->command("photo huge " + file + " HUGE.mp4 media");
  ASSERT_TRUE(a->wait_count("PHOTO huge ready", 1)) << a->dump();
  auto b = start("127.0.0.2", "127.0.0.1", "b.sqlite");
  b->command("options " + download_ + " 52428800 20");
  b->command("watch huge");
  // Whichever comes first: the refusal, or the start of a pull that would wrap
  // its offset to the file's start after 4 GiB.
  ASSERT_TRUE(b->wait([](const std::vector<std::string>& lines) {
    for (const std::string& l : lines)
      if (l.find("photo too large for network transfer") != std::string::npos ||
          l.find("initiated photo network transfer") != std::string::npos)
        return true;
    return false;
  })) << b->dump();
  EXPECT_EQ(b->count("photo too large for network transfer (4 GiB or more): HUGE.mp4 (4294967297 bytes)"), 1)
      << b->dump();
  EXPECT_EQ(b->count("initiated photo network transfer"), 0);
  b->status();  // a later pass of B's loop: still nothing asked for
  EXPECT_EQ(a->count("SERVED huge"), 0) << a->dump();
  stringarray_t left;
  stringarray_init(left);
  file_list(String(download_.c_str()), true, left);
  EXPECT_EQ(stringarray_size(left), 0u);
  stringarray_free(left);
  EXPECT_EQ(b->quit(), 0);
  EXPECT_EQ(a->quit(), 0);
}

}  // namespace
