// Stand-in until the image pipeline lands: no probing, formats from extensions.
#include "mtp_photofile.h"

#include <cctype>
#include <string>

bool mtpphoto_probe(ob::PhotoRecord&, const buffer_t&) { return false; }

ImageFormat mtpphoto_format_from_extension(const string_t& extension) {
  std::string e(string_cstr(extension), string_length(extension));
  for (char& c : e) c = char(std::toupper(static_cast<unsigned char>(c)));
  if (e == ".JPG" || e == ".JPEG") return IMAGEFORMAT_JPEG;
  if (e == ".PNG") return IMAGEFORMAT_PNG;
  if (e == ".TIF" || e == ".TIFF") return IMAGEFORMAT_TIFF;
  if (e == ".TGA" || e == ".TARGA") return IMAGEFORMAT_TGA;
  static const char* const raw[] = {".CR2", ".CR3", ".CRW", ".NEF", ".NRW", ".ARW", ".SRF", ".SR2",
                                    ".RAF", ".DNG", ".ORF", ".RW2", ".PEF", ".X3F", ".3FR", ".IIQ"};
  for (const char* r : raw)
    if (e == r) return IMAGEFORMAT_Raw;
  return IMAGEFORMAT_Unknown;
}
