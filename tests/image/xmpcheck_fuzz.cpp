// The fuzz round of the XMP packet scan, checked against expat.
#include "xmpcheck_fuzz.h"

#include <expat.h>

#include <vector>

#include "ob/image/image_xmpcheck.h"

namespace ob_test {
namespace {

struct seen_t {
  uint32_t depth = 0, deepest = 0;
  uint64_t items = 0;
  bool doctype = false;
};

void XMLCALL on_start(void* user, const XML_Char*, const XML_Char** attributes) {
  seen_t& s = *static_cast<seen_t*>(user);
  ++s.items;
  for (const XML_Char** a = attributes; *a != nullptr; a += 2) ++s.items;
  if (++s.depth > s.deepest) s.deepest = s.depth;
}

void XMLCALL on_end(void* user, const XML_Char*) { --static_cast<seen_t*>(user)->depth; }

void XMLCALL on_doctype(void* user, const XML_Char*, const XML_Char*, const XML_Char*, int) {
  static_cast<seen_t*>(user)->doctype = true;
}

seen_t parse(const uint8_t* data, size_t size) {
  seen_t seen;
  XML_Parser parser = XML_ParserCreate(nullptr);
  if (parser == nullptr) return seen;
  XML_SetUserData(parser, &seen);
  XML_SetElementHandler(parser, on_start, on_end);
  XML_SetStartDoctypeDeclHandler(parser, on_doctype);
  XML_Parse(parser, reinterpret_cast<const char*>(data), int(size), 1);
  XML_ParserFree(parser);
  return seen;
}

// What the toolkit hands expat (its XMPMeta-Parse.cpp): by the first bytes it
// takes the text for UTF-16 or UTF-32 (a byte-order mark, or zero bytes in
// the first character), which expat gets as it is; or for 8-bit text, which
// it passes on with controls as spaces and bytes that are no UTF-8 as Latin-1
// letters (here: letters).
std::vector<uint8_t> as_toolkit_feeds(const uint8_t* data, size_t size) {
  std::vector<uint8_t> out(data, data + size);
  if (size >= 2) {
    const bool wide = data[0] == 0 || (data[0] < 0x80 && data[1] == 0) || (data[0] >= 0x80 && data[0] != 0xEF);
    if (wide) return out;
  }
  for (uint8_t& c : out) {
    if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F) c = ' ';
    if (c >= 0x80) c = 'x';
  }
  return out;
}

}  // namespace

std::string xmpcheck_fuzz_round(const uint8_t* data, size_t size) {
  xmpmeasure_t m;
  xmpcheck_measure(m, data, size);
  const std::vector<uint8_t> fed = as_toolkit_feeds(data, size);
  const seen_t seen = parse(fed.data(), fed.size());
  if (seen.doctype && !m.declaration) return "a document type declaration went unnoticed";
  // With a declaration, entities may nest further: the verdict refuses it anyway.
  if (!seen.doctype && m.depth < seen.deepest)
    return "scan depth " + std::to_string(m.depth) + " below the parser's " + std::to_string(seen.deepest);
  if (!seen.doctype && m.items < seen.items)
    return "scan items " + std::to_string(m.items) + " below the parser's " + std::to_string(seen.items);
  std::string why;
  const bool within = xmpcheck_packet(data, size, &why);
  const bool expected = m.depth <= XMPCHECK_MAX_DEPTH && m.items <= XMPCHECK_MAX_ITEMS && !m.declaration;
  if (within != expected) return "verdict does not follow the measure";
  if (!within && why.empty()) return "a refusal names no reason";
  // The same bytes as the boxes of a media file and the chunks of a WebP,
  // walked for the packets the toolkit's handlers would read.
  static const uint8_t kMedia[16] = {0, 0, 0, 16, 'f', 't', 'y', 'p', 'i', 's', 'o', 'm', 0, 0, 0, 0};
  static const uint8_t kWebp[12] = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'E', 'B', 'P'};
  for (const std::vector<uint8_t>& head : {std::vector<uint8_t>(kMedia, kMedia + 16),
                                           std::vector<uint8_t>(kWebp, kWebp + 12)}) {
    std::vector<uint8_t> file = head;
    file.insert(file.end(), data, data + size);
    std::string reason;
    if (!xmpcheck_file(file.data(), file.size(), &reason) && reason.empty()) return "a file refusal names no reason";
  }
  return std::string();
}

}  // namespace ob_test
