// imgtool: the image pipeline of one photo file from the command line.
//
//   imgtool decode <file>     decodes through the decoder chain (JPEG, raw
//                             preview, CR3 preview, anything OpenCV reads)
//   imgtool info <file>       format, size, orientation (from the header when
//                             the file has one this program reads, else by
//                             decoding) and the capture summary (EXIF block
//                             and XMP packet)
//   imgtool levels <file> [--cache <folder>] [--name <name>] [--max <pixels>]
//                             builds the preview levels and the histogram file
//                             (default: folder "cache" next to the file, the
//                             file's stem, 4096) and lists them
//   imgtool meta <file> [--comment <text>] [--description <text>]
//                       [--copyright <text>] [--artist <text>] [--rating <0..5>]
//                             writes the metadata fields and the rating into the
//                             file's XMP (saved through a temporary file)
//
// Exit status: 0 done, 1 the file could not be read, decoded or written,
// 2 wrong arguments.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ob/core/core_context.h"
#include "ob/core/core_file.h"
#include "ob/core/core_log.h"
#include "ob/core/core_path.h"
#include "ob/core/core_string.h"
#include "ob/core/core_stringarray.h"
#include "ob/image/image.h"
#include "ob/image/image_cache.h"
#include "ob/image/image_context.h"
#include "ob/image/image_exif.h"

namespace {

// Returns the exit status for wrong arguments, so a caller can end with "return usage()".
int usage() {
  std::fprintf(stderr,
               "usage: imgtool decode <file>\n"
               "       imgtool info <file>\n"
               "       imgtool levels <file> [--cache <folder>] [--name <name>] [--max <pixels>]\n"
               "       imgtool meta <file> [--comment <text>] [--description <text>] [--copyright <text>]\n"
               "                           [--artist <text>] [--rating <0..5>]\n");
  return 2;
}

const char* pixel_format_name(uint8_t format) {
  switch (format) {
    case PIXELFORMAT_RGB_888: return "RGB_888";
    case PIXELFORMAT_RGBA_8888: return "RGBA_8888";
    case PIXELFORMAT_ABGR_8888: return "ABGR_8888";
    case PIXELFORMAT_L_8: return "L_8";
    default: return "None";
  }
}

const char* orientation_name(Orientation orientation) {
  return orientation < ORIENTATION_Unknown ? string_cstr(Orientation_to_string(orientation)) : "Unknown";
}

void print_picture(ImageFormat format, const pixelformat_t& f) {
  std::printf("format: %s\n", string_cstr(ImageFormat_to_string(format)));
  std::printf("size: %ux%u\n", f.width, f.height);
  std::printf("pixels: %s\n", pixel_format_name(f.format));
  const Orientation o = static_cast<Orientation>(f.orientation);
  // Values from ORIENTATION_Unknown upwards have no name or EXIF number here, so the conversion is
  // made only below it.
  if (o < ORIENTATION_Unknown) {
    std::printf("orientation: %s (EXIF %u)\n", orientation_name(o), orientation_to_exif(o));
  } else {
    std::printf("orientation: Unknown\n");
  }
}

// An empty file counts as unreadable. The error is printed here, so callers add no message of
// their own and just keep their status of 1.
bool load(const char* file, buffer_t& bytes) {
  String path(file);
  if (file_load(path, bytes, nullptr) && buffer_has_data(bytes)) return true;
  std::fprintf(stderr, "imgtool: cannot read %s\n", file);
  return false;
}

// The status starts at 1 and turns 0 only after a successful decode. All outcomes reach the same
// two free calls.
int run_decode(const char* file) {
  buffer_t bytes;
  buffer_init(bytes);
  image_t image;
  image_init(image);
  int status = 1;
  if (load(file, bytes)) {
    if (image_decode(image, bytes)) {
      print_picture(image_format(image), image_pixelinfo(image));
      status = 0;
    } else {
      std::fprintf(stderr, "imgtool: cannot decode %s\n", file);
    }
  }
  image_free(image);
  buffer_free(bytes);
  return status;
}

// Tries the header first, which spares a full decode, and decodes the picture only when that
// fails. Either way the same variables are filled, so the printing below does not care which route
// was taken.
int run_info(const char* file) {
  buffer_t bytes;
  buffer_init(bytes);
  exif_t summary;
  exif_init(summary);
  int status = 1;
  if (load(file, bytes)) {
    ImageContext context;
    ImageFormat format = IMAGEFORMAT_Unknown;
    pixelformat_t f;
    pixelformat_init(f);
    bool ok = context.info(bytes, &format, &f, &summary);
    if (!ok) {
      // No header reader for this kind of file (PNG, TIFF): the decoded
      // picture's size, and whatever summary its metadata gives.
      image_t image;
      image_init(image);
      ok = image_decode(image, bytes);
      if (ok) {
        format = image_format(image);
        f = image_pixelinfo(image);
        // ok is already true and stays so: a picture without any metadata is still reported, with
        // whatever the summary holds.
        exif_read(summary, bytes);
      }
      image_free(image);
    }
    if (ok) {
      print_picture(format, f);
      std::printf("date: %s\n", string_cstr(summary.date));
      std::printf("aperture: %s\n", string_cstr(summary.aperture));
      std::printf("exposure time: %s\n", string_cstr(summary.exposure_time));
      std::printf("iso: %s\n", string_cstr(summary.iso));
      std::printf("focal length: %s\n", string_cstr(summary.focal_length));
      std::printf("user comment: %s\n", string_cstr(summary.user_comment));
      std::printf("rating: %d\n", summary.rating);
      for (uint64_t i = 0; i < array_size(summary.properties); ++i) {
        const exifproperty_t* p = array_get(summary.properties, i);
        std::printf("property %s = %s\n", string_cstr(p->path), string_cstr(p->value));
      }
      status = 0;
    } else {
      std::fprintf(stderr, "imgtool: not a picture this program reads: %s\n", file);
    }
  }
  exif_free(summary);
  buffer_free(bytes);
  return status;
}

// Gives "a" for "a/b.jpg" and "." for "b.jpg". For "/b.jpg" the result is empty, which still works
// because run() appends "/cache" and gets "/cache".
std::string folder_of(const std::string& file) {
  const size_t slash = file.find_last_of('/');
  return slash == std::string::npos ? std::string(".") : file.substr(0, slash);
}

// Only the last extension goes: "x/IMG.1.CR3" gives "IMG.1". A leading dot is not taken for an
// extension, so ".hidden" stays whole. A path ending in a slash gives an empty name, which run()
// refuses.
std::string stem_of(const std::string& file) {
  const size_t slash = file.find_last_of('/');
  std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
  const size_t dot = name.find_last_of('.');
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

// Lets cachedimage_load do the work, then lists what is on disk by asking the job for each path.
// The job has to stay alive until the listing is done, since levels and paths are looked up
// through it.
int run_levels(const char* file, const std::string& cache_folder, const std::string& name, uint32_t max) {
  folder_t folder;
  folder_init(folder);
  folder_set(folder, String(cache_folder.c_str()));
  path_t source;
  path_init(source);
  path_set(source, String(file));
  cachedimage_t job;
  cachedimage_init(job);
  int status = 1;
  if (cachedimage_load(job, folder, source, String(name.c_str()), max)) {
    status = 0;
    for (uint32_t level = 0; level < OBIMAGE_MAX_LEVELS; ++level) {
      path_t path;
      path_init(path);
      cachedimage_level_path(job, level, path);
      // A level without a file is skipped, not treated as an error, so the listing may hold fewer
      // than OBIMAGE_MAX_LEVELS lines.
      if (path_exists(path)) {
        const uint64_t pin = cachedimage_level(job, level);
        imageresource handle;
        imageresource_init(handle);
        // The size can be shown only when the level has a nonzero pin and the handle binds to it.
        // Otherwise the path is printed alone and the status remains 0.
        if (pin != 0 && imageresource_bind(handle, pin)) {
          // f refers into the image behind the handle, so it must not be used after
          // imageresource_free.
          const pixelformat_t& f = image_pixelinfo(*imageresource_ptr(handle));
          std::printf("level %u: %ux%u %s\n", level, f.width, f.height, path_cstr(path));
        } else {
          std::printf("level %u: %s\n", level, path_cstr(path));
        }
        imageresource_free(handle);
      }
      path_free(path);
    }
    path_t histogram;
    path_init(histogram);
    cachedimage_histogram_path(job, histogram);
    if (path_exists(histogram)) std::printf("histogram: %s\n", path_cstr(histogram));
    path_free(histogram);
  } else {
    std::fprintf(stderr, "imgtool: cannot decode %s\n", file);
  }
  cachedimage_free(job);
  path_free(source);
  folder_free(folder);
  return status;
}

// Expects one entry in fields for each metadata field, in the order of exif_metadata_field(), with
// an empty string where no option was given. A negative rating means that none was asked for.
int run_meta(const char* file, const std::vector<std::string>& fields, int rating) {
  buffer_t bytes;
  buffer_init(bytes);
  stringarray_t values;
  stringarray_init(values);
  for (const std::string& value : fields) stringarray_append(values, String(value.c_str()));
  int status = 1;
  if (load(file, bytes)) {
    bool ok = exif_apply_metadata(bytes, values);
    // Both edits change only the bytes in memory. The file is written once, after both have
    // succeeded, so a failed edit leaves it as it was.
    if (ok && rating >= 0) ok = exif_apply_rating(bytes, static_cast<uint32_t>(rating));
    if (ok) ok = file_write(String(file), buffer_data(bytes), buffer_num_bytes(bytes), FILEFLAG_Write | FILEFLAG_Atomic);
    if (ok) {
      for (uint32_t i = 0; i < exif_num_metadata_fields(); ++i) {
        // Indexes fields by the library's field count, which holds because run() sizes the vector
        // with the same call.
        if (!fields[i].empty()) std::printf("%s: %s\n", exif_metadata_field(i), fields[i].c_str());
      }
      if (rating >= 0) std::printf("Rating: %d\n", rating);
      status = 0;
    } else {
      std::fprintf(stderr, "imgtool: cannot write the metadata of %s\n", file);
    }
  }
  stringarray_free(values);
  buffer_free(bytes);
  return status;
}

// Accepts a decimal number only if it fills the whole text and does not exceed limit; "", "12x"
// and "-1" are refused. The sign needs its own test because strtoul accepts it and wraps the value
// around. On failure *out keeps its old value, so a default in it survives.
bool parse_unsigned(const char* text, uint32_t limit, uint32_t* out) {
  char* end = nullptr;
  const unsigned long value = std::strtoul(text, &end, 10);
  if (end == text || *end != '\0' || text[0] == '-' || value > limit) return false;
  *out = static_cast<uint32_t>(value);
  return true;
}

int run(int argc, char** argv) {
  // Both argv[1] and argv[2] are read below, so a command without a file stops here.
  if (argc < 3) return usage();
  const std::string command = argv[1];
  const char* file = argv[2];
  if (command == "decode" && argc == 3) return run_decode(file);
  if (command == "info" && argc == 3) return run_info(file);
  if (command == "levels") {
    // Defaults taken from the file's path: "p/a.jpg" gives the cache folder "p/cache" and the name
    // "a". Options replace them, and a repeated option's last value wins.
    std::string cache = folder_of(file) + "/cache", name = stem_of(file);
    uint32_t max = OBIMAGE_DEFAULT_MAX_TEXTURE_SIZE;
    // Options come in pairs of name and value, hence the step of two. A last name without a value
    // is a usage error.
    for (int i = 3; i < argc; i += 2) {
      if (i + 1 >= argc) return usage();
      const std::string option = argv[i];
      if (option == "--cache") {
        cache = argv[i + 1];
      } else if (option == "--name") {
        name = argv[i + 1];
      } else if (option != "--max" || !parse_unsigned(argv[i + 1], 1u << 20, &max) || max == 0) {
        // Reached for an unknown option and for a --max that is not a number, is 0 or exceeds 1u
        // << 20 (1048576). The parser lets 0 through, so it is tested separately.
        return usage();
      }
    }
    if (name.empty()) return usage();
    return run_levels(file, cache, name, max);
  }
  if (command == "meta") {
    // The position in this table is the index into fields, so the order must match the library's
    // metadata fields.
    static const char* const kOptions[] = {"--comment", "--description", "--copyright", "--artist"};
    std::vector<std::string> fields(exif_num_metadata_fields());
    // -1 stands for "not given", because 0 is a valid rating that has to be written when asked
    // for.
    int rating = -1;
    for (int i = 3; i < argc; i += 2) {
      if (i + 1 >= argc) return usage();
      const std::string option = argv[i];
      uint32_t value = 0;
      bool known = false;
      // Bounded by both sizes, so a library with fewer than four fields causes no write past the
      // vector; the surplus options then end in usage().
      for (uint32_t f = 0; f < 4 && f < fields.size(); ++f) {
        if (option == kOptions[f]) {
          fields[f] = argv[i + 1];
          known = true;
        }
      }
      if (known) continue;
      if (option != "--rating" || !parse_unsigned(argv[i + 1], 5, &value)) return usage();
      rating = static_cast<int>(value);
    }
    return run_meta(file, fields, rating);
  }
  return usage();
}

}  // namespace

int main(int argc, char** argv) {
  // Attached before any other call and detached only after run() has returned, when the images,
  // buffers and strings local to the commands are already gone.
  context_attach();
  // Only problems reach the console; the output is the tool's own.
  for (uint8_t c = 0; c < LOGCATEGORY_Count; ++c) log_set_enabled(LOGLEVEL_Info, c, false);
  const int status = run(argc, argv);
  context_detach();
  return status;
}
