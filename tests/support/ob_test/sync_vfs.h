#pragma once
// SyncVfs: SQLite's default file system wrapped so that a test sees which
// thread flushed which file (xSync, the fdatasync of a commit or checkpoint),
// and can make chosen writes fail as on a full disk.
// While one is alive it is the default for every connection opened in the
// process; everything else passes through to the real one unchanged. Make it
// while the SQLite library is initialised (a connection holds it), since
// initialising sets the default again.
//
//   ob_test::SyncVfs vfs;
//   ... open connections, write ...
//   EXPECT_EQ(vfs.syncs(std::this_thread::get_id(), "-wal"), 0);
#include <sqlite3.h>

#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ob_test {

class SyncVfs {
 public:
  struct Sync {
    std::thread::id thread;
    std::string file;  // the full path SQLite opened
  };

  SyncVfs() {
    base_ = sqlite3_vfs_find(nullptr);
    vfs_ = *base_;
    vfs_.zName = "ob_test_sync";
    vfs_.szOsFile = int(sizeof(File)) + base_->szOsFile;
    vfs_.xOpen = &SyncVfs::open;
    vfs_.pAppData = this;
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~SyncVfs() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(base_, 1);
  }
  SyncVfs(const SyncVfs&) = delete;
  SyncVfs& operator=(const SyncVfs&) = delete;

  // Flushes by the thread (or any thread when null) of files whose path ends
  // with `suffix` ("" for the database file itself, "-wal" for its journal).
  int syncs(std::thread::id thread, const std::string& suffix, const std::string& database) const {
    std::lock_guard<std::mutex> lock(mutex_);
    int n = 0;
    for (const Sync& s : log_) {
      if (thread != std::thread::id() && s.thread != thread) continue;
      if (s.file == database + suffix) ++n;
    }
    return n;
  }
  void clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    log_.clear();
  }

  // The next `count` writes to files whose path ends with `suffix` fail as a
  // full disk would fail them (SQLITE_FULL), written nowhere.
  void failWrites(const std::string& suffix, int count) {
    std::lock_guard<std::mutex> lock(mutex_);
    fail_suffix_ = suffix;
    fail_count_ = count;
  }
  int failedWrites() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return failed_;
  }

 private:
  struct File {
    sqlite3_file base;  // first: SQLite sees this
    sqlite3_io_methods methods;
    SyncVfs* owner;
    std::string* name;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
  };

  static File* file(sqlite3_file* f) { return reinterpret_cast<File*>(f); }

  static int open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* out, int flags, int* out_flags) {
    SyncVfs* owner = static_cast<SyncVfs*>(vfs->pAppData);
    File* f = file(out);
    std::memset(f, 0, sizeof(File));
    const int rc = owner->base_->xOpen(owner->base_, name, f->real(), flags, out_flags);
    if (rc != SQLITE_OK || f->real()->pMethods == nullptr) {
      // SQLite closes a file whose open failed only through its methods.
      f->base.pMethods = nullptr;
      return rc;
    }
    f->owner = owner;
    f->name = new std::string(name != nullptr ? name : "");
    f->methods = *f->real()->pMethods;
    f->methods.xClose = &SyncVfs::close;
    f->methods.xRead = [](sqlite3_file* p, void* b, int n, sqlite3_int64 o) {
      return file(p)->real()->pMethods->xRead(file(p)->real(), b, n, o);
    };
    f->methods.xWrite = &SyncVfs::write;
    f->methods.xTruncate = [](sqlite3_file* p, sqlite3_int64 size) {
      return file(p)->real()->pMethods->xTruncate(file(p)->real(), size);
    };
    f->methods.xSync = &SyncVfs::sync;
    f->methods.xFileSize = [](sqlite3_file* p, sqlite3_int64* size) {
      return file(p)->real()->pMethods->xFileSize(file(p)->real(), size);
    };
    f->methods.xLock = [](sqlite3_file* p, int l) { return file(p)->real()->pMethods->xLock(file(p)->real(), l); };
    f->methods.xUnlock = [](sqlite3_file* p, int l) {
      return file(p)->real()->pMethods->xUnlock(file(p)->real(), l);
    };
    f->methods.xCheckReservedLock = [](sqlite3_file* p, int* r) {
      return file(p)->real()->pMethods->xCheckReservedLock(file(p)->real(), r);
    };
    f->methods.xFileControl = [](sqlite3_file* p, int op, void* arg) {
      return file(p)->real()->pMethods->xFileControl(file(p)->real(), op, arg);
    };
    f->methods.xSectorSize = [](sqlite3_file* p) { return file(p)->real()->pMethods->xSectorSize(file(p)->real()); };
    f->methods.xDeviceCharacteristics = [](sqlite3_file* p) {
      return file(p)->real()->pMethods->xDeviceCharacteristics(file(p)->real());
    };
    if (f->methods.iVersion >= 2) {
      f->methods.xShmMap = [](sqlite3_file* p, int page, int size, int extend, void volatile** out_map) {
        return file(p)->real()->pMethods->xShmMap(file(p)->real(), page, size, extend, out_map);
      };
      f->methods.xShmLock = [](sqlite3_file* p, int offset, int n, int flags) {
        return file(p)->real()->pMethods->xShmLock(file(p)->real(), offset, n, flags);
      };
      f->methods.xShmBarrier = [](sqlite3_file* p) { file(p)->real()->pMethods->xShmBarrier(file(p)->real()); };
      f->methods.xShmUnmap = [](sqlite3_file* p, int del) {
        return file(p)->real()->pMethods->xShmUnmap(file(p)->real(), del);
      };
    }
    if (f->methods.iVersion >= 3) {
      f->methods.xFetch = [](sqlite3_file* p, sqlite3_int64 o, int n, void** out_page) {
        return file(p)->real()->pMethods->xFetch(file(p)->real(), o, n, out_page);
      };
      f->methods.xUnfetch = [](sqlite3_file* p, sqlite3_int64 o, void* page) {
        return file(p)->real()->pMethods->xUnfetch(file(p)->real(), o, page);
      };
    }
    f->base.pMethods = &f->methods;
    return SQLITE_OK;
  }

  static int close(sqlite3_file* p) {
    File* f = file(p);
    const int rc = f->real()->pMethods->xClose(f->real());
    delete f->name;
    f->name = nullptr;
    return rc;
  }

  static int write(sqlite3_file* p, const void* b, int n, sqlite3_int64 o) {
    File* f = file(p);
    {
      std::lock_guard<std::mutex> lock(f->owner->mutex_);
      SyncVfs& v = *f->owner;
      const std::string& name = *f->name;
      if (v.fail_count_ > 0 && name.size() >= v.fail_suffix_.size() &&
          name.compare(name.size() - v.fail_suffix_.size(), std::string::npos, v.fail_suffix_) == 0) {
        v.fail_count_ -= 1;
        v.failed_ += 1;
        return SQLITE_FULL;
      }
    }
    return f->real()->pMethods->xWrite(f->real(), b, n, o);
  }

  static int sync(sqlite3_file* p, int flags) {
    File* f = file(p);
    {
      std::lock_guard<std::mutex> lock(f->owner->mutex_);
      f->owner->log_.push_back(Sync{std::this_thread::get_id(), *f->name});
    }
    return f->real()->pMethods->xSync(f->real(), flags);
  }

  sqlite3_vfs* base_ = nullptr;
  sqlite3_vfs vfs_{};
  mutable std::mutex mutex_;
  std::vector<Sync> log_;
  std::string fail_suffix_;
  int fail_count_ = 0;
  int failed_ = 0;
};

}  // namespace ob_test
