#pragma once
// Bounds an XMP packet must keep before the XMP toolkit (exempi) sees it.
//
// The toolkit builds and walks its trees by recursion, one level per element,
// and looks up each new property among its siblings one by one: a packet
// nested some 28,000 levels deep overflows the stack, and tens of thousands of
// levels or properties cost seconds and gigabytes. Cameras write packets of a
// few KB nested under 20 levels; editors write a few thousand properties at
// most. So a packet is measured first, by a linear scan of its text (no
// recursion, no allocation), and one past any bound below is left out.
//
// xmpcheck_packet is for a packet the program found itself (the readers);
// xmpcheck_file is for a whole file handed to the toolkit for an update, and
// checks every packet the toolkit's handler for that format would parse, by
// the handler's own rules for finding them.
#include <cstdint>
#include <string>

// Element nesting: real packets stay under 20; 128 keeps the toolkit's
// recursion a few hundred KB of stack at most.
constexpr uint32_t XMPCHECK_MAX_DEPTH = 128;
// Start tags and attributes, each a property the toolkit may build and look
// up among its siblings: that lookup is quadratic (10,000 flat properties
// take half a second), and editors write a few thousand.
constexpr uint64_t XMPCHECK_MAX_ITEMS = 8192;
// Bytes of one packet (a JPEG's extended packet joined): the toolkit holds a
// few copies of it (4 MiB: some 30 MB, a third of a second); a JPEG's main
// packet is at most 64 KB, a camera's raw file carries a few KB.
constexpr uint64_t XMPCHECK_MAX_BYTES = 4u << 20;

// What the scan found. Depth and items are the largest over every reading its
// parser (expat) may make of the bytes: 8-bit when the toolkit takes them for
// 8-bit text; else UTF-16 of either byte order, and 8-bit up to the first zero
// byte (where expat, reading UTF-8, stops).
struct xmpmeasure_t {
  uint64_t bytes = 0;
  uint32_t depth = 0;        // deepest element nesting
  uint64_t items = 0;        // start tags and attributes
  bool declaration = false;  // a document type or other declaration (entities)
};

void xmpcheck_measure(xmpmeasure_t& out, const uint8_t* text, uint64_t count);
// True when the packet keeps every bound; otherwise false and why names the
// first one passed ("its elements nest 40000 deep (limit 128)").
bool xmpcheck_packet(const uint8_t* text, uint64_t count, std::string* why);
// The kinds of file whose packets are found the way the toolkit's handler for
// them finds them: JPEG, TIFF-based, PNG, ISO base media (MP4, QuickTime and
// the raw files built on them, HEIF excepted) and WebP.
enum XmpContainer {
  XMPCONTAINER_Other,
  XMPCONTAINER_Jpeg,
  XMPCONTAINER_Tiff,
  XMPCONTAINER_Png,
  XMPCONTAINER_Media,
  XMPCONTAINER_Webp,
};
XmpContainer xmpcheck_container(const uint8_t* bytes, uint64_t count);
// True when the bytes are of a kind above and every packet the toolkit's
// handler would read from them keeps the bounds: a JPEG's main packets and
// its extended packet of every id (portions in order, the length each
// declares within the size bound), a TIFF's XMLPacket entries of its first
// directory, a PNG's XMP text chunks, every XMP box at any depth of a media
// file's box tree (whose boxes must nest within their parents), a WebP's XMP
// chunks. Any other format is not checked and so not passed ("its format is
// not one this program checks").
bool xmpcheck_file(const uint8_t* bytes, uint64_t count, std::string* why);
