#pragma once
// Every operating-system service the core uses, in one place. Each area has its
// Linux body in lib/src/core/platform/; the rest of the core never calls the
// operating system directly for these.
#include <cstddef>
#include <cstdint>
#include <string>

// --- ticks and wall clock -----------------------------------------------------
// Monotonic ticks of 100 ns (frequency 10,000,000).
uint64_t platform_ticks();
uint64_t platform_tick_frequency();
// Wall clock: microseconds since 1970-01-01 UTC.
int64_t platform_wallclock_us();

// --- memory -------------------------------------------------------------------
// Aligned allocation; alignment is a power of two. Returns null on failure.
void* platform_aligned_alloc(size_t size, size_t alignment);
void platform_aligned_free(void* ptr);

// --- console ------------------------------------------------------------------
// Writes the bytes to standard output (or the debugger) and flushes.
void platform_console_write(const char* text, size_t length);
// Sends the console's bytes to standard error instead, for a run whose
// standard output is its result (the self-tests).
void platform_console_to_stderr(bool on);
bool platform_debugger_present();

// --- process and folders ------------------------------------------------------
// The full path of the running executable ("" when it cannot be read).
std::string platform_executable_path();
// A known folder by `PathType` number (0 Home ... 9 LocalProgramFiles), without a
// trailing separator; "" when it cannot be found.
std::string platform_known_folder(int path_type);

// --- network adapter ----------------------------------------------------------
// The hardware address of the first Ethernet adapter; false when there is none.
// A test may replace the answer with platform_set_adapter_address_override.
bool platform_adapter_address(uint8_t address[6]);
void platform_set_adapter_address_override(const uint8_t* address /* null clears */);

// --- files --------------------------------------------------------------------
// Read-only private mapping of a whole file. The view is unmapped with
// platform_unmap_file; mapping an empty file gives a null pointer and size 0.
// Reading the view past the end of a file that was cut short meanwhile raises
// SIGBUS: use it only where the file cannot change (loads read instead).
struct platform_mapping_t {
  void* data = nullptr;
  size_t size = 0;
};
bool platform_map_file(platform_mapping_t* out, const char* path);
void platform_unmap_file(platform_mapping_t* mapping);
// Free bytes available to the user on the file system holding the path.
bool platform_free_space(const char* path, uint64_t* free_bytes);
// Renames (replacing an existing target); across file systems copies and unlinks.
bool platform_rename(const char* from, const char* to);
// Renames only while nothing has the target's name (RENAME_NOREPLACE, else a
// hard link and the old name's removal, else a name claimed by an exclusive
// create); across file systems copies and unlinks the same way. False with
// errno EEXIST when the name is taken: nothing was replaced.
bool platform_rename_noreplace(const char* from, const char* to);
// The cross-file-system part of platform_rename, callable on its own: copies a
// regular file into a fresh temporary beside the target (unique per call),
// renames it over the target, flushes the target's folder and only then
// unlinks the source (a folder that cannot be flushed keeps the source, and
// the move still succeeds). On failure the temporary is removed, the source
// stays and errno tells why.
bool platform_move_by_copy(const char* from, const char* to);
// Flushes the folder that holds the path to the disk, so that a name made or
// replaced there lasts through a power cut; errno tells a failure.
bool platform_sync_parent(const char* path);
// Copies the bytes of an open descriptor from its position to its end into
// another; false on a read or write error, which errno tells.
bool platform_copy_fd(int in, int out);
// Size and last-write time (nanoseconds since 1970 UTC) of a regular file,
// following links; false when it cannot be read.
bool platform_file_stamp(const char* path, uint64_t* size, int64_t* mtime_ns);
