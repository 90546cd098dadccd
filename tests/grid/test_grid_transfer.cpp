// Pulling photos of another computer: chunks written to a temporary file,
// the place a peer's name may lead to, the check before a file takes the
// photo's name, interruption, reuse of a file already here, and the number of
// transfers started per tick.
#include <sys/stat.h>
#include <unistd.h>

#include "grid_transfer_fixture.h"
#include "ob_test/log_capture.h"

namespace {

using namespace grid_test;

TEST_F(GridTransferTest, PhotoArrivesInChunksAndIsByteIdentical) {
  struct Case {
    const char* name;
    bool image;
    size_t size;
    uint32_t transfer_size;
    // Every request in order: the tail for the hash first, then the chunks,
    // none past the end; `first` of them go out before any answer (the tail
    // and the first two chunks, one ahead).
    std::vector<uint32_t> offsets;
    int first;
  } cases[] = {
      {"IMG_1.jpg", true, 3000, 1024, {2980, 0, 1024, 2048}, 3},
      {"IMG_2.jpg", true, 3000, 65536, {2980, 0}, 2},  // one chunk
      {"MOV_3.mp4", false, 3000, 1024, {2980, 0, 1024, 2048}, 3},
      {"sub/IMG_4.jpg", true, 2048, 1024, {2028, 0, 1024}, 3},
      // A transfer size of tens of megabytes is asked for a few at a time.
      {"IMG_5.jpg", true, 2 * GRIDTRANSFER_MaxRequest + 5, 52428800,
       {2 * GRIDTRANSFER_MaxRequest - 15, 0, GRIDTRANSFER_MaxRequest, 2 * GRIDTRANSFER_MaxRequest}, 3},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    next_case();
    grid_->options.transfer_size = c.transfer_size;
    const std::string bytes = pattern(c.size, ++n);
    const int64_t id = peer_photo(("p" + std::to_string(n)).c_str(), c.name, bytes, c.image);
    ob_test::LogCapture log;
    grid_queue_transfer(*grid_, id);
    // A free slot: the first request goes out at once, not a tick later.
    EXPECT_EQ(state(id), GRIDTRANSFER_Active);
    pump();
    int asked = 0;
    for (const Words& w : sent_) asked += msg_id(as_msg(w)) == GRIDMSG_TransferPhoto;
    EXPECT_EQ(asked, c.first);
    grid_update(*grid_);
    EXPECT_EQ(state(id), GRIDTRANSFER_Active);
    serve(bytes);
    EXPECT_EQ(offsets, c.offsets);
    EXPECT_EQ(state(id), GRIDTRANSFER_Complete);
    const std::string path = download_ + "/" + c.name;
    EXPECT_EQ(row(id), std::string("1|") + c.name + "|" + path);
    EXPECT_TRUE(read(path) == bytes);
    EXPECT_EQ(log.count_containing("computed hash while receiving photo: "), 1u) << "the file is not read again";
    EXPECT_EQ(log.count_containing("computed hash in "), 0u);
    grid_update(*grid_);  // everything ended: the table goes
    EXPECT_TRUE(grid_->transfers.empty());
  }
  // Nothing but the photos: no temporary file stays behind.
  EXPECT_EQ(files_in(download_),
            (std::vector<std::string>{"IMG_1.jpg", "IMG_2.jpg", "IMG_5.jpg", "MOV_3.mp4", "sub/IMG_4.jpg"}));
}

TEST_F(GridTransferTest, PeerNameNeverLeadsOutsideTheDownloadFolder) {
  ASSERT_EQ(symlink(outside_.c_str(), (download_ + "/link").c_str()), 0);
  struct Case {
    const char* computed;
    const char* lands;  // below the download folder; null: refused, nothing asked
  } cases[] = {
      {"../outside/evil.jpg", "outside/evil.jpg"},
      {"../../../../../../tmp/evil2.jpg", "tmp/evil2.jpg"},
      {"/etc/evil3.jpg", "etc/evil3.jpg"},
      {"a/../../evil4.jpg", "a/evil4.jpg"},
      {"..", nullptr},
      {"link/evil5.jpg", nullptr},  // a link inside the folder that leads out
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.computed);
    for (bool image : {true, false}) {
      clear();
      const std::string bytes = pattern(100, ++n);
      const int64_t id = peer_photo(("h" + std::to_string(n)).c_str(), c.computed, bytes, image);
      grid_queue_transfer(*grid_, id);
      grid_update(*grid_);
      serve(bytes);
      if (c.lands == nullptr) {
        EXPECT_TRUE(offsets.empty());
        EXPECT_NE(state(id), GRIDTRANSFER_Active);
        EXPECT_EQ(row(id, "is_saved"), "0");
      } else {
        EXPECT_EQ(row(id, "filename"), download_ + "/" + c.lands) << image;
        EXPECT_TRUE(read(download_ + "/" + c.lands) == bytes);
        file_delete(String((download_ + "/" + c.lands).c_str()));
      }
      offsets.clear();
      grid_update(*grid_);
    }
  }
  EXPECT_EQ(files_in(outside_), std::vector<std::string>{"sentinel.jpg"});
  EXPECT_EQ(read(sentinel_), "JPEG");
}

TEST_F(GridTransferTest, BytesThatDoNotMatchTheRowNeverTakeThePhotosName) {
  struct Case {
    const char* name;
    bool image;
    bool hash;          // the row has a hash
    bool same_size;     // the peer serves other bytes of the same size, else fewer
    size_t transfer_size;
  } cases[] = {
      {"A.jpg", true, true, true, 1024},     // an image, hash differs
      {"B.jpg", true, true, true, 65536},    // an image, one chunk
      {"C.mp4", false, true, true, 1024},    // a video, hash differs
      {"D.jpg", true, false, false, 1024},   // no hash: the short file ends early
      {"E.mp4", false, false, false, 1024},  // a video, short
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clear();
    grid_->options.transfer_size = static_cast<uint32_t>(c.transfer_size);
    const std::string bytes = pattern(3000, ++n);
    const std::string served = c.same_size ? pattern(3000, 100 + n) : bytes.substr(0, 2500);
    const int64_t id = peer_photo(("m" + std::to_string(n)).c_str(), c.name, bytes, c.image, c.hash);
    ob_test::LogCapture log;
    grid_queue_transfer(*grid_, id);
    grid_update(*grid_);
    serve(served);
    EXPECT_EQ(state(id), GRIDTRANSFER_Idle);
    EXPECT_EQ(row(id), "0||");
    EXPECT_FALSE(exists(download_ + "/" + c.name));
    EXPECT_TRUE(log.count_containing("photo transfer failed for: ") + log.count_containing("failed to save locally") > 0);
    grid_update(*grid_);
  }
  EXPECT_TRUE(files_in(download_).empty());
}

// The hash is taken as the chunks arrive from the tail asked for first; a file
// that changed on the peer between that tail and the chunks is hashed again
// from what was written, so only bytes that are the row's photo take its name.
TEST_F(GridTransferTest, TheHashTakenWhileReceivingHoldsOnlyForTheFileItsTailCameFrom) {
  struct Case {
    const char* name;
    bool tail_from_old;  // the tail's answer comes from the file before it changed
    bool row_is_new;     // the row describes the file as it is now
    bool saved;
    size_t reads;        // times the written file is read again to hash it
  } cases[] = {
      {"same.jpg", false, true, true, 0},
      {"changed_row_new.jpg", true, true, true, 1},   // the whole file is the row's photo
      {"changed_row_old.jpg", true, false, false, 1}, // neither file alone matches the row
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clear();
    grid_->options.transfer_size = 1024;
    const std::string old_bytes = pattern(3000, 40 + ++n);
    std::string new_bytes = old_bytes;
    new_bytes.replace(2990, 10, "0123456789");  // the last bytes changed
    const int64_t id = peer_photo(("h" + std::to_string(n)).c_str(), c.name, c.row_is_new ? new_bytes : old_bytes);
    ob_test::LogCapture log;
    grid_queue_transfer(*grid_, id);
    for (bool first = true;; first = false) {
      pump();
      std::vector<Words> requests;
      for (Words& w : sent_)
        if (msg_type(as_msg(w)) == MSGTYPE_Request && msg_id(as_msg(w)) == GRIDMSG_TransferPhoto) requests.push_back(w);
      sent_.clear();
      if (requests.empty()) break;
      for (size_t i = 0; i < requests.size(); ++i) {
        uint32_t offset = 0, size = 0;
        msgdata_find_u32(msg_data(as_msg(requests[i])), nullptr, GRIDPARAM_TransferOffset, offset);
        msgdata_find_u32(msg_data(as_msg(requests[i])), nullptr, GRIDPARAM_TransferSize, size);
        const std::string& file = first && i == 0 && c.tail_from_old ? old_bytes : new_bytes;
        answer(as_msg(requests[i]), offset, file.substr(offset, size));
      }
    }
    EXPECT_EQ(state(id), c.saved ? GRIDTRANSFER_Complete : GRIDTRANSFER_Idle);
    EXPECT_EQ(exists(download_ + "/" + c.name), c.saved);
    if (c.saved) {
      EXPECT_TRUE(read(download_ + "/" + c.name) == new_bytes);
    }
    EXPECT_EQ(log.count_containing("computed hash in "), c.reads);
    grid_update(*grid_);
  }
  EXPECT_EQ(files_in(download_), (std::vector<std::string>{"changed_row_new.jpg", "same.jpg"}));
}

TEST_F(GridTransferTest, InterruptedTransferStartsAgainFromTheFirstByteWhenThePeerIsBack) {
  for (bool image : {true, false}) {
    SCOPED_TRACE(image);
    next_case();
    grid_->options.transfer_size = 1000;
    const std::string name = image ? "IMG_9.jpg" : "MOV_9.mp4";
    const std::string bytes = pattern(3500, image ? 7 : 8);
    const int64_t id = peer_photo(image ? "i1" : "i2", name, bytes, image);
    grid_queue_transfer(*grid_, id);
    grid_update(*grid_);
    serve(bytes, 2);  // two chunks, then the computer goes away
    ASSERT_EQ(state(id), GRIDTRANSFER_Active);
    grid_disconnect_node(peer_);
    EXPECT_EQ(state(id), GRIDTRANSFER_Pending);
    EXPECT_EQ(grid_find_transfer(*grid_, id, false)->received, 0u);
    EXPECT_TRUE(files_in(download_).empty());  // no torn file, no partial one
    grid_update(*grid_);  // still away: it waits
    EXPECT_EQ(state(id), GRIDTRANSFER_Pending);
    sent_.clear();
    array_clear(peer_->pending_requests);
    peer_ = ready_peer("10.0.0.2", sent_);
    offsets.clear();
    answered = 0;
    grid_update(*grid_);
    serve(bytes);
    // The tail for the hash again, then from the first byte.
    ASSERT_GE(offsets.size(), 2u);
    EXPECT_EQ(offsets[0], 3480u);
    EXPECT_EQ(offsets[1], 0u);
    EXPECT_EQ(state(id), GRIDTRANSFER_Complete);
    EXPECT_TRUE(read(download_ + "/" + name) == bytes);
    EXPECT_EQ(files_in(download_), std::vector<std::string>{name});
    file_delete(String((download_ + "/" + name).c_str()));
    grid_update(*grid_);
  }
}

bool refuse_send(msgsocket_t&, const msg_t*, void*) { return false; }

// A pull whose computer cannot be reached while it still counts as Ready (it
// went away and the grid has not noticed yet) stays queued, as for a
// computer known to be away, whether its first request or a later chunk's
// could not be sent; it is tried again and arrives whole once that computer
// can be reached.
TEST_F(GridTransferTest, APullWhoseComputerCannotBeReachedWaitsForItInsteadOfFailing) {
  for (bool at_start : {true, false}) {
    SCOPED_TRACE(at_start);
    next_case();
    grid_->options.transfer_size = 1000;
    const std::string name = at_start ? "U1.jpg" : "U2.jpg";
    const std::string bytes = pattern(3500, at_start ? 21 : 22);
    const int64_t id = peer_photo(at_start ? "u1" : "u2", name, bytes);
    ob_test::LogCapture log;
    if (at_start) peer_->socket.socket = refuse_send;
    grid_queue_transfer(*grid_, id);
    if (!at_start) {
      // The tail comes, then the computer goes before the next chunk is asked for.
      pump();
      std::vector<Words> requests;
      for (const Words& w : sent_)
        if (msg_type(as_msg(w)) == MSGTYPE_Request && msg_id(as_msg(w)) == GRIDMSG_TransferPhoto) requests.push_back(w);
      sent_.clear();
      ASSERT_GE(requests.size(), 2u);
      answer(as_msg(requests[0]), 3480, bytes.substr(3480));
      peer_->socket.socket = refuse_send;
      answer(as_msg(requests[1]), 0, bytes.substr(0, 1000));
    }
    for (int round = 0; round < 2; ++round) {
      grid_update(*grid_);
      EXPECT_EQ(state(id), GRIDTRANSFER_Pending);
      clock_->advance_ms(GRIDTRANSFER_RetryMs);
      grid_update(*grid_);  // tried again, still unreachable
      EXPECT_EQ(state(id), GRIDTRANSFER_Pending);
    }
    EXPECT_TRUE(files_in(download_).empty());  // no partial file left meanwhile
    EXPECT_EQ(log.count_containing("failed to begin photo network transfer"), 0u);
    EXPECT_EQ(log.count_containing("photo transfer failed"), 0u);
    EXPECT_EQ(log.count_containing("photo transfer complete:"), 0u);
    peer_->socket.socket = record_send;
    clock_->advance_ms(GRIDTRANSFER_RetryMs);
    grid_update(*grid_);
    EXPECT_EQ(state(id), GRIDTRANSFER_Active);
    serve(bytes);
    EXPECT_EQ(state(id), GRIDTRANSFER_Complete);
    EXPECT_TRUE(read(download_ + "/" + name) == bytes);
    EXPECT_EQ(files_in(download_), std::vector<std::string>{name});
    grid_update(*grid_);
    EXPECT_EQ(log.count("photo transfer complete: 1 photos saved here"), 1u);
    file_delete(String((download_ + "/" + name).c_str()));
  }
}

// A queued photo that cannot begin yet (its computer not Ready, its row still
// on its camera) stays queued and begins at a later tick once it can; one
// whose row never gets there is given up saying why, and the end of the
// transfers says how many were saved here.
TEST_F(GridTransferTest, AQueuedPhotoWaitsForItsComputerAndItsRowAndBeginsOnceTheyAreReady) {
  struct Case {
    const char* name;
    std::string hold;     // makes the photo not ready to begin
    std::string release;  // makes it ready again; empty: it never is
  } cases[] = {
      {"away.jpg", "UPDATE nodes SET status = 'Pending' WHERE id = %n", "UPDATE nodes SET status = 'Ready' WHERE id = %n"},
      {"oncamera.jpg", "UPDATE photos SET location = 'Camera' WHERE id = %p",
       "UPDATE photos SET location = 'Local Disk' WHERE id = %p"},
      {"stays.jpg", "UPDATE photos SET location = 'Camera' WHERE id = %p", ""},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    next_case();
    const std::string bytes = pattern(500, ++n);
    const int64_t id = peer_photo(("r" + std::to_string(n)).c_str(), c.name, bytes);
    auto sql = [&](std::string text) {
      for (size_t at; (at = text.find("%n")) != std::string::npos;) text.replace(at, 2, std::to_string(peer_->nodeId));
      for (size_t at; (at = text.find("%p")) != std::string::npos;) text.replace(at, 2, std::to_string(id));
      exec(text);
    };
    sql(c.hold);
    ob_test::LogCapture log;
    grid_queue_transfer(*grid_, id);
    for (int tick = 0; tick < 3; ++tick) {
      grid_update(*grid_);
      EXPECT_EQ(state(id), GRIDTRANSFER_Pending);
    }
    pump();
    EXPECT_TRUE(last_transfer_request().empty()) << "nothing asked for yet";
    if (c.release.empty()) {
      clock_->advance_ms(GRIDTRANSFER_RowWaitMs);
      grid_update(*grid_);
      EXPECT_EQ(state(id), GRIDTRANSFER_Idle);
      EXPECT_EQ(log.count_containing("photo transfer given up, the photo did not reach its computer's disk"), 1u);
      grid_update(*grid_);
      EXPECT_TRUE(grid_->transfers.empty());
      EXPECT_EQ(log.count("photo transfer complete: 0 photos saved here, 1 failed"), 1u);
      EXPECT_EQ(row(id, "is_saved"), "0");
      continue;
    }
    sql(c.release);
    grid_update(*grid_);
    EXPECT_EQ(state(id), GRIDTRANSFER_Active);
    serve(bytes);
    EXPECT_EQ(state(id), GRIDTRANSFER_Complete);
    EXPECT_TRUE(read(download_ + "/" + c.name) == bytes);
    grid_update(*grid_);
    EXPECT_TRUE(grid_->transfers.empty());
    EXPECT_EQ(log.count("photo transfer complete: 1 photos saved here"), 1u);
  }
}

// After a restart (of either computer) no transfer is remembered, and a
// synchronisation that changes none of the rows queues nothing by itself: the
// photos of that computer on its disk and not saved here are asked for again
// once it is synchronised, as the transfer mode says.
TEST_F(GridTransferTest, AfterASynchronisationThePhotosOfThatComputerNotYetHereArePulled) {
  const std::string bytes = pattern(400, 3), raw = pattern(300, 4);
  const int64_t forgotten = peer_photo("f1", "F1.jpg", bytes);
  const int64_t other = peer_photo("f2", "F2.nef", raw);
  exec("UPDATE photos SET format = 'Raw' WHERE id = " + std::to_string(other));
  const int64_t on_camera = peer_photo("f3", "F3.jpg", bytes);
  exec("UPDATE photos SET location = 'Camera' WHERE id = " + std::to_string(on_camera));
  const int64_t here = peer_photo("f4", "F4.jpg", bytes);
  exec("UPDATE photos SET is_saved = 1 WHERE id = " + std::to_string(here));
  struct Case {
    uint8_t mode;
    std::vector<int64_t> pulled;
  } cases[] = {
      {NETWORKTRANSFERMODE_None, {}},
      {NETWORKTRANSFERMODE_JPEG, {forgotten}},
      {NETWORKTRANSFERMODE_All, {forgotten, other}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mode));
    grid_cancel_transfers(*grid_);
    clear();
    grid_->options.transfer_mode = c.mode;
    from_peer(peer_, build(GRIDMSG_Synchronise, MSGTYPE_Reply,
                           [](msgbuilder_t& b) { return msgbuilder_add_u32(b, GRIDPARAM_NodeSyncVersion, 1); }));
    pump();
    std::vector<int64_t> pulled;
    for (int64_t id : {forgotten, other, on_camera, here})
      if (state(id) == GRIDTRANSFER_Active) pulled.push_back(id);
    EXPECT_EQ(pulled, c.pulled);
  }
}

// A file already in the download folder becomes the pulled photo's only when
// it is its own: a file this computer's pull put under the photo's name
// before a kill lost the row (on the record of pulls), with the photo's bytes
// (the hash where the row has one, media too; the size only without a hash),
// a plain file of one link, and no other row names it, links resolved (a
// Deleted row's kept file included). A file that only has the photo's name and
// bytes (another computer's in a shared folder, a file the user kept) is not.
// Otherwise the photo is pulled into a free name beside it, and every file
// there stays as it was.
TEST_F(GridTransferTest, AFileAlreadyHereIsAdoptedOnlyWhenItIsThePhotosOwn) {
  const std::string bytes = pattern(500, 3);
  const std::string elsewhere = home_ + "/elsewhere";
  file_mkdir(String(elsewhere.c_str()));
  ASSERT_EQ(symlink(download_.c_str(), (home_ + "/linked").c_str()), 0);
  const int64_t local = grid_local_node(*grid_)->nodeId;
  // Another photo's row: of this computer's cameras, naming `file` (empty:
  // none yet, its save on the way), computed name `computed` (another than
  // the file's where only the file it names should matter), in `location`.
  auto other_row = [&](const std::string& uuid, const std::string& computed, const std::string& file,
                       const char* location = "Local Disk") {
    exec("INSERT INTO photos (uuid, node_id, location, is_saved, computed_name, name, filename, num_bytes, is_image, "
         "hash, format) VALUES ('" + uuid + "', " + std::to_string(local) + ", '" + location + "', " +
         (file.empty() || std::string(location) != "Local Disk" ? "0" : "1") + ", '" + computed + "', '" + computed +
         "', '" + escaped(file) + "', " +
         std::to_string(bytes.size()) + ", 1, '" + hash_of(bytes) + "', 'JPEG');");
  };
  // The photo of the case's row key: its file `file` was put there by a pull
  // of this computer whose row a kill lost.
  std::string key;
  auto pulled = [&](const char* file) {
    ASSERT_TRUE(grid_record_pull(String(key.c_str()), String((download_ + "/" + file).c_str())));
  };
  struct Case {
    const char* name;
    bool image;
    bool hash;
    std::vector<std::pair<std::string, std::string>> present;  // file, content
    std::function<void()> setup;  // the record of pulls, other rows, links
    const char* taken;            // the file the row takes, adopted or pulled anew
    bool adopted;
  } cases[] = {
      {"S1.jpg", true, true, {{"S1.jpg", bytes}}, [&] { pulled("S1.jpg"); }, "S1.jpg", true},
      {"S2.jpg", true, true, {{"S2.jpg", "other"}, {"S2_1.jpg", "other 1"}, {"S2_2.jpg", bytes}},
       [&] { pulled("S2_2.jpg"); }, "S2_2.jpg", true},
      // Media without a hash: the size decides.
      {"S3.mp4", false, false, {{"S3.mp4", pattern(500, 99)}}, [&] { pulled("S3.mp4"); }, "S3.mp4", true},
      {"S4.jpg", true, true, {{"S4.jpg", "other"}}, [&] { pulled("S4.jpg"); }, "S4_1.jpg", false},
      // Media with a hash: the hash decides, not the size.
      {"S5.mp4", false, true, {{"S5.mp4", pattern(500, 99)}}, [&] { pulled("S5.mp4"); }, "S5_1.mp4", false},
      {"S6.mp4", false, true, {{"S6.mp4", bytes}}, [&] { pulled("S6.mp4"); }, "S6.mp4", true},
      // Another photo's file, with the same bytes and name.
      {"S7.jpg", true, true, {{"S7.jpg", bytes}},
       [&] {
         pulled("S7.jpg");
         other_row("o7", "O7.jpg", download_ + "/S7.jpg");
       }, "S7_1.jpg", false},
      {"S8.mp4", false, false, {{"S8.mp4", bytes}},
       [&] {
         pulled("S8.mp4");
         other_row("o8", "O8.mp4", download_ + "/S8.mp4");
       }, "S8_1.mp4", false},
      // ... named through a linked folder.
      {"S9.jpg", true, true, {{"S9.jpg", bytes}},
       [&] {
         pulled("S9.jpg");
         other_row("o9", "X9.jpg", home_ + "/linked/S9.jpg");
       }, "S9_1.jpg", false},
      // ... kept when its photo was deleted.
      {"S10.jpg", true, true, {{"S10.jpg", bytes}},
       [&] {
         pulled("S10.jpg");
         other_row("o10", "O10.jpg", download_ + "/S10.jpg", "Deleted");
       }, "S10_1.jpg",
       false},
      // ... under a suffixed name.
      {"S11.jpg", true, true, {{"S11.jpg", "other"}, {"S11_1.jpg", bytes}},
       [&] {
         pulled("S11_1.jpg");
         other_row("o11", "O11.jpg", download_ + "/S11_1.jpg");
       }, "S11_2.jpg", false},
      // A file another name leads to: a second link, a symbolic link.
      {"S12.jpg", true, true, {{"S12.jpg", bytes}},
       [&] {
         pulled("S12.jpg");
         ASSERT_EQ(link((download_ + "/S12.jpg").c_str(), (elsewhere + "/S12.jpg").c_str()), 0);
       },
       "S12_1.jpg", false},
      {"S13.jpg", true, true, {{"T13.jpg", bytes}},
       [&] { ASSERT_EQ(symlink((download_ + "/T13.jpg").c_str(), (download_ + "/S13.jpg").c_str()), 0); },
       "S13_1.jpg", false},
      // A photo of this computer's cameras of that name, its file on the way.
      {"S14.jpg", true, true, {{"S14.jpg", bytes}}, [&] { other_row("o14", "S14.jpg", "", "Camera"); }, "S14_1.jpg",
       false},
      // The photo's name and bytes, no row naming it, but not this computer's
      // pull: another computer's file in a download folder both save into...
      {"S15.jpg", true, true, {{"S15.jpg", bytes}}, nullptr, "S15_1.jpg", false},
      {"S16.jpg", true, false, {{"S16.jpg", bytes}}, nullptr, "S16_1.jpg", false},  // an image without a hash
      {"S17.mp4", false, false, {{"S17.mp4", bytes}}, nullptr, "S17_1.mp4", false},
      // ... or the file kept when its photo (pulled here once) was deleted
      // without its files, its row since cleaned.
      {"S18.jpg", true, true, {{"S18.jpg", bytes}},
       [&] {
         pulled("S18.jpg");
         grid_forget_pull(String(key.c_str()));
         other_row("o18", "S18.jpg", download_ + "/S18.jpg", "Deleted");
         exec("DELETE FROM photos WHERE uuid = 'o18'");
       },
       "S18_1.jpg", false},
      // The photo's own pull, but the file was replaced since (a new file of
      // that name, the user's).
      {"S19.jpg", true, true, {{"S19.jpg", bytes}},
       [&] {
         pulled("S19.jpg");
         write_bytes(download_ + "/S19.jpg.new", bytes);
         ASSERT_EQ(::rename((download_ + "/S19.jpg.new").c_str(), (download_ + "/S19.jpg").c_str()), 0);
       },
       "S19_1.jpg", false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    next_case();
    key = "e" + std::to_string(++n);
    for (const auto& [file, content] : c.present) write_bytes(download_ + "/" + file, content);
    if (c.setup) c.setup();
    const std::vector<std::string> before = files_in(download_);
    std::vector<std::string> contents;
    for (const std::string& f : before) contents.push_back(read(download_ + "/" + f));
    const std::string rows_before = query("SELECT id, is_saved, filename FROM photos WHERE uuid LIKE 'o%' ORDER BY id");
    const int64_t id = peer_photo(key.c_str(), c.name, bytes, c.image, c.hash);
    grid_queue_transfer(*grid_, id);
    grid_update(*grid_);
    serve(bytes);
    EXPECT_EQ(offsets.empty(), c.adopted);
    EXPECT_EQ(row(id), std::string("1|") + c.taken + "|" + download_ + "/" + c.taken);
    if (c.hash || !c.adopted) {
      EXPECT_TRUE(read(download_ + "/" + c.taken) == bytes);
    }
    // Every file that was there is there with its bytes; no other row moved.
    for (size_t i = 0; i < before.size(); ++i)
      EXPECT_TRUE(read(download_ + "/" + before[i]) == contents[i]) << before[i];
    EXPECT_EQ(query("SELECT id, is_saved, filename FROM photos WHERE uuid LIKE 'o%' ORDER BY id"), rows_before);
    // The row names its file: the note of the pull has done its work.
    EXPECT_FALSE(grid_is_recorded_pull(String(key.c_str()), String((download_ + "/" + c.taken).c_str())));
    grid_update(*grid_);
  }
}

// A pull's file is noted as its own before it takes the photo's name: when the
// row is not written after it (a kill, a failed write) the next pull of the
// photo takes that file back instead of pulling it again beside it.
TEST_F(GridTransferTest, AFilePulledBeforeItsRowWasLostIsTakenBackByTheNextPull) {
  const std::string bytes = pattern(700, 8);
  const int64_t id = peer_photo("lost1", "L1.jpg", bytes);
  exec("CREATE TRIGGER no_save BEFORE UPDATE ON photos WHEN NEW.uuid = 'lost1' AND NEW.is_saved = 1 "
       "BEGIN SELECT RAISE(ABORT, 'kept from the row'); END;");
  grid_queue_transfer(*grid_, id);
  grid_update(*grid_);
  serve(bytes);
  EXPECT_EQ(row(id, "is_saved"), "0");
  EXPECT_EQ(files_in(download_), std::vector<std::string>{"L1.jpg"});
  exec("DROP TRIGGER no_save;");
  grid_cancel_transfers(*grid_);
  offsets.clear();
  grid_queue_transfer(*grid_, id);
  grid_update(*grid_);
  serve(bytes);
  EXPECT_TRUE(offsets.empty()) << "pulled again";
  EXPECT_EQ(row(id), "1|L1.jpg|" + download_ + "/L1.jpg");
  EXPECT_EQ(files_in(download_), std::vector<std::string>{"L1.jpg"});
  EXPECT_FALSE(grid_is_recorded_pull(String("lost1"), String((download_ + "/L1.jpg").c_str())));
}

TEST_F(GridTransferTest, AtMostMaxTransfersRunAtOnce) {
  grid_->options.max_transfers = 4;
  grid_->options.transfer_size = 100;
  std::vector<int64_t> ids;
  for (int i = 0; i < 5; ++i) {
    ids.push_back(peer_photo(("q" + std::to_string(i)).c_str(), "Q" + std::to_string(i) + ".jpg", pattern(150, i)));
    grid_queue_transfer(*grid_, ids.back());
  }
  grid_update(*grid_);
  std::vector<uint8_t> states;
  for (int64_t id : ids) states.push_back(state(id));
  EXPECT_EQ(states, (std::vector<uint8_t>{2, 2, 2, 2, 1}));
  grid_update(*grid_);  // four still running: the fifth waits
  EXPECT_EQ(state(ids[4]), GRIDTRANSFER_Pending);
  EXPECT_EQ(grid_->transfers_active, 4);
  serve("", SIZE_MAX, [&](const std::string& key) { return pattern(150, key[1] - '0'); });
  grid_update(*grid_);
  EXPECT_EQ(state(ids[4]), GRIDTRANSFER_Active);
  serve("", SIZE_MAX, [&](const std::string& key) { return pattern(150, key[1] - '0'); });
  for (int64_t id : ids) EXPECT_EQ(row(id, "is_saved"), "1");
}

TEST_F(GridTransferTest, AnsweringTheWrongOffsetOrFromAnotherNodeFailsOrIsIgnored) {
  grid_->options.transfer_size = 100;
  const std::string bytes = pattern(300, 5);
  const int64_t id = peer_photo("w1", "W.jpg", bytes);
  grid_queue_transfer(*grid_, id);
  grid_update(*grid_);
  pump();
  Words request = last_transfer_request();
  ASSERT_FALSE(request.empty());
  // Another computer answering for the photo changes nothing.
  std::vector<Words> other_sent;
  gridnode_t* other = ready_peer("10.0.0.3", other_sent);
  String key;
  msgdata_find_str(msg_data(as_msg(request)), nullptr, MSGPARAM_PhotoKey, key);
  from_peer(other, build(GRIDMSG_TransferPhoto, MSGTYPE_Reply, [&](msgbuilder_t& b) {
              return msgbuilder_add_cstr(b, MSGPARAM_PhotoSelection, "Single") &&
                     msgbuilder_add_str(b, MSGPARAM_PhotoKey, key) &&
                     msgbuilder_add_u32(b, GRIDPARAM_TransferOffset, 0) &&
                     msgbuilder_add(b, GRIDPARAM_TransferData, MSGDATATYPE_Raw, 300, 1, bytes.data());
            }));
  pump();
  EXPECT_EQ(state(id), GRIDTRANSFER_Active);
  EXPECT_EQ(grid_find_transfer(*grid_, id, false)->received, 0u);
  answer(as_msg(request), 100, bytes.substr(100, 100));  // not the offset asked for
  pump();
  EXPECT_EQ(state(id), GRIDTRANSFER_Idle);
  EXPECT_EQ(row(id, "is_saved"), "0");
  array_clear(other->pending_requests);
}

TEST_F(GridTransferTest, APhotoThatOffsetsCannotReachToItsEndIsRefusedWhenItBegins) {
  struct Case {
    uint64_t size;  // the row's size, as the peer announced it
    bool image;
    bool begins;
  } cases[] = {
      {0xFFFFFFFFull, false, true},  // the last request names offset 0xFFFFFFFF: still a word
      {0x100000000ull, false, false},
      {0x100000000ull + 7, true, false},
      {5ull << 30, false, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    clear();
    const std::string uuid = "big" + std::to_string(++n);
    const int64_t id = peer_photo(uuid.c_str(), "BIG_" + std::to_string(n) + ".mp4", pattern(10, n), c.image, false);
    exec("UPDATE photos SET num_bytes = " + std::to_string(c.size) + " WHERE id = " + std::to_string(id));
    ob_test::LogCapture log;
    grid_queue_transfer(*grid_, id);
    EXPECT_EQ(state(id), c.begins ? GRIDTRANSFER_Active : GRIDTRANSFER_Idle);
    grid_update(*grid_);
    pump();
    int requests = 0;
    for (const Words& w : sent_)
      requests += msg_type(as_msg(w)) == MSGTYPE_Request && msg_id(as_msg(w)) == GRIDMSG_TransferPhoto;
    EXPECT_EQ(requests, c.begins ? int(GRIDTRANSFER_InFlight) : 0);
    EXPECT_EQ(log.count("photo too large for network transfer (4 GiB or more): BIG_" + std::to_string(n) + ".mp4 (" +
                        std::to_string(c.size) + " bytes)"),
              c.begins ? 0u : 1u);
    grid_cancel_transfers(*grid_);
  }
  EXPECT_TRUE(files_in(download_).empty());
}

TEST_F(GridTransferTest, AnOffsetThatWrappedToTheStartIsNeverTakenForTheBytesPast4GiB) {
  // The transfer as it stands after 4 GiB of a larger file (the begin refuses
  // such files; this holds whatever brought the count there).
  const int64_t id = peer_photo("wrap", "WRAP.mp4", pattern(10, 3), false, false);
  grid_queue_transfer(*grid_, id);
  grid_update(*grid_);
  pump();
  Words request = last_transfer_request();
  ASSERT_FALSE(request.empty());
  exec("UPDATE photos SET num_bytes = " + std::to_string(5ull << 30) + " WHERE id = " + std::to_string(id));
  gridtransfer_t* t = grid_find_transfer(*grid_, id, false);
  ASSERT_NE(t, nullptr);
  t->received = 0x100000000ull;
  sent_.clear();
  ob_test::LogCapture log;
  answer(as_msg(request), 0, pattern(100, 4));  // the file's start again
  pump();
  EXPECT_EQ(state(id), GRIDTRANSFER_Idle);
  EXPECT_EQ(log.count("photo transfer offset mismatch: 4294967296 vs 0"), 1u);
  for (const Words& w : sent_) EXPECT_NE(msg_type(as_msg(w)), MSGTYPE_Request) << "no next chunk asked for";
  EXPECT_EQ(row(id, "is_saved"), "0");
  EXPECT_TRUE(files_in(download_).empty());
}

TEST_F(GridTransferTest, CancelEndsEveryTransferButTheCompleteOnesAndLeavesNoPartialFile) {
  grid_->options.transfer_size = 100;
  const std::string a = pattern(300, 1), b = pattern(300, 2);
  const int64_t done = peer_photo("c1", "C1.jpg", a), running = peer_photo("c2", "C2.mp4", b, false);
  grid_queue_transfer(*grid_, done);
  grid_update(*grid_);
  serve(a);
  grid_queue_transfer(*grid_, running);
  grid_update(*grid_);
  serve(b, 1);
  ASSERT_EQ(state(running), GRIDTRANSFER_Active);
  grid_cancel_transfers(*grid_);
  EXPECT_TRUE(grid_->transfers.empty());
  EXPECT_EQ(files_in(download_), std::vector<std::string>{"C1.jpg"});
  EXPECT_EQ(row(running, "is_saved"), "0");
}

// A puller killed during a streamed transfer leaves its temporary file. The
// next time the grid takes its download folder, such files go; the file of a
// transfer still running, the camera thread's own save temporaries and
// everything else stay.
TEST_F(GridTransferTest, TemporaryFilesOfAKilledPullerGoWhenTheDownloadFolderIsTaken) {
  grid_->options.transfer_size = 100;
  const std::string movie = pattern(300, 3);
  const int64_t running = peer_photo("k1", "MOV_K.mp4", movie, false);
  grid_queue_transfer(*grid_, running);
  grid_update(*grid_);
  serve(movie, 1);
  ASSERT_EQ(state(running), GRIDTRANSFER_Active);
  const std::string in_flight = grid_find_transfer(*grid_, running, false)->temp_path.c_str();
  ASSERT_TRUE(grid_is_transfer_temp_name(String(in_flight.c_str()))) << in_flight;
  ASSERT_TRUE(exists(in_flight));
  path_t stale;
  path_init(stale);
  grid_transfer_temp_name(stale, String((download_ + "/sub/IMG_2.jpg").c_str()));
  const std::string stale_path = path_cstr(stale);
  path_free(stale);
  ASSERT_TRUE(grid_record_transfer_temp(String(stale_path.c_str())));
  write_bytes(stale_path, "half");
  const std::string save_temp = download_ + "/IMG_3.jpg.0f4c8a62-3e0b-4d55-9a8e-5f9b5d2c7a11.tmp";
  // Named like a transfer's file, but on no record of this installation: a
  // file of the user's, or of another installation sharing the folder.
  const std::string lookalike = download_ + "/IMG_4.jpg.0f4c8a62-3e0b-4d55-9a8e-5f9b5d2c7a12.transfer.tmp";
  const std::vector<std::string> others = {save_temp, lookalike, download_ + "/notes.transfer.tmp",
                                           download_ + "/keep.jpg"};
  for (const std::string& other : others) write_bytes(other, "x");

  EXPECT_EQ(grid_remove_stale_transfer_temps(*grid_), 1u);
  EXPECT_FALSE(exists(stale_path));
  EXPECT_TRUE(exists(in_flight)) << "a running transfer keeps its file";

  // Killed: the table is gone, the file stays. The application hands the
  // restarted grid its download folder (first another one, then this one).
  grid_->transfers.erase(running);
  ASSERT_TRUE(exists(in_flight));
  gridoptions_t options;
  options.assign(grid_->options);
  options.download_path = (home_ + "/elsewhere").c_str();
  grid_set_options(*grid_, options);
  options.download_path = download_.c_str();
  grid_set_options(*grid_, options);
  EXPECT_FALSE(exists(in_flight));
  for (const std::string& other : others) EXPECT_TRUE(exists(other)) << other;
}

// The same at grid_open, for a grid given its folder before it opens.
class GridOpenTransferTest : public GridTest {};

TEST_F(GridOpenTransferTest, StaleTransferFilesGoAtOpen) {
  const std::string download = dbPath().substr(0, dbPath().find_last_of('/')) + "/download";
  path_t stale;
  path_init(stale);
  grid_transfer_temp_name(stale, String((download + "/IMG_1.jpg").c_str()));
  const std::string stale_path = path_cstr(stale);
  path_free(stale);
  ASSERT_TRUE(grid_record_transfer_temp(String(stale_path.c_str())));
  file_mkdir(String(download.c_str()));
  std::ofstream(stale_path) << "half";
  ASSERT_TRUE(file_exists(String(stale_path.c_str())));
  // On the record, but a link put in its place: the link stays, and so does
  // what it points at.
  path_t linked;
  path_init(linked);
  grid_transfer_temp_name(linked, String((download + "/IMG_2.jpg").c_str()));
  const std::string link_path = path_cstr(linked);
  path_free(linked);
  const std::string target = dbPath().substr(0, dbPath().find_last_of('/')) + "/precious.jpg";
  std::ofstream(target) << "mine";
  ASSERT_EQ(symlink(target.c_str(), link_path.c_str()), 0);
  ASSERT_TRUE(grid_record_transfer_temp(String(link_path.c_str())));
  grid_->options.download_path = download.c_str();
  open();
  EXPECT_FALSE(file_exists(String(stale_path.c_str())));
  struct stat st {};
  EXPECT_EQ(lstat(link_path.c_str(), &st), 0);
  EXPECT_TRUE(file_exists(String(target.c_str())));
}

}  // namespace
