#pragma once
// Waiting for the disk off the thread that saved: a saver hands the file over
// and goes on with its next transfer; a thread of its own flushes each file
// and its folder (file_flush) in turn. Whoever must not act before a file
// lasts through a power cut (a photo's camera copy is deleted only then)
// takes the finished flushes and acts on those that reached the disk.
#include <cstdint>
#include <string>
#include <vector>

#include "ob/core/core_string.h"

struct fileflusherimpl_t;

struct fileflusher_t {
  fileflusherimpl_t* impl = nullptr;
};

// A finished flush: the tag it was asked with, and whether the file and its
// folder reached the disk.
struct fileflushed_t {
  std::string tag;
  bool ok = false;
};

void fileflusher_init(fileflusher_t& obj);
// Lets the file in hand finish, drops the files still waiting (they stay as
// they are, not known to last) and ends the thread.
void fileflusher_free(fileflusher_t& obj);
// Queues the file under the caller's tag; the thread starts with the first
// file. When no thread can be started the file is flushed here instead.
void fileflusher_add(fileflusher_t& obj, const string_t& path, const string_t& tag);
// Appends the flushes finished since the last call, in the order asked.
void fileflusher_take(fileflusher_t& obj, std::vector<fileflushed_t>& out);
// Blocks until every file queued so far is flushed.
void fileflusher_wait(fileflusher_t& obj);
