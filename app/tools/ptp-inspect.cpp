// ptp-inspect: prints the text form of a PTP dataset saved as hexadecimal text.
//
//   ptp-inspect <hex file> deviceinfo|propdesc|objectinfo [protocol] [--container]
//
// The file holds the bytes as hex digits; white space, commas, "0x" prefixes
// and '#' comments to the end of a line are ignored. Without --container the
// bytes are the payload; with it they start with the 12-byte container header.
// The protocol (Standard, Canon, Nikon, SonyAlpha, ...) names vendor codes.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ob/core/core_context.h"
#include "ob/core/core_log.h"
#include "ob/core/core_string.h"
#include "ob/core/core_vocab.h"
#include "ob/mtp/mtp_buffer.h"
#include "ob/mtp/mtp_deviceinfo.h"
#include "ob/mtp/mtp_objectinfo.h"
#include "ob/mtp/mtp_propdesc.h"

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: ptp-inspect <hex file> deviceinfo|propdesc|objectinfo [protocol] "
               "[--container]\n");
  return 2;
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// False, with the line of the fault, for anything but hex digits and separators.
bool parse_hex(const std::string& text, std::vector<uint8_t>& out, int& bad_line) {
  int line = 1;
  int pending = -1;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') ++line;
    if (c == '#') {
      while (i < text.size() && text[i] != '\n') ++i;
      if (i < text.size()) ++line;
      continue;
    }
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',') {
      if (pending >= 0) break;  // a lone digit before a separator
      continue;
    }
    if (c == '0' && i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X') && pending < 0) {
      ++i;
      continue;
    }
    const int d = hex_digit(c);
    if (d < 0) {
      bad_line = line;
      return false;
    }
    if (pending < 0) {
      pending = d;
    } else {
      out.push_back(uint8_t(pending * 16 + d));
      pending = -1;
    }
  }
  if (pending >= 0) {
    bad_line = line;
    return false;
  }
  return true;
}

void print_text(const string_t& text) {
  const char* s = string_cstr(text);
  if (*s == '\n') ++s;  // the text forms begin every line with a line feed
  std::printf("%s\n", s);
}

int inspect(const std::vector<uint8_t>& payload, const std::string& kind, uint8_t protocol) {
  mtpbuffer_t buf;
  mtpbuffer_init(buf);
  mtpbuffer_reset(buf);
  uint8_t* p = nullptr;
  if (!mtpbuffer_reserve(buf, payload.size(), &p)) {
    std::fprintf(stderr, "out of memory\n");
    return 1;
  }
  if (!payload.empty()) std::memcpy(p, payload.data(), payload.size());
  mtpbuffer_commit(buf, payload.size());

  int result = 1;
  uint64_t cursor = 0;
  String text;
  if (kind == "deviceinfo") {
    mtpdeviceinfo_t info;
    mtpdeviceinfo_init(info);
    if (mtpdeviceinfo_parse(info, buf, cursor)) {
      mtpdeviceinfo_print(info, protocol, text, 0);
      result = 0;
    }
    mtpdeviceinfo_free(info);
  } else if (kind == "propdesc") {
    mtpdevicepropdesc_t desc;
    mtpdevicepropdesc_init(desc);
    // The description names its own code; take it as the expected one.
    const uint16_t code = payload.size() >= 2 ? uint16_t(payload[0] | (payload[1] << 8)) : 0;
    mtpdevicepropdesc_set_code(desc, protocol, code);
    if (mtpdevicepropdesc_parse(desc, buf, cursor)) {
      mtpdevicepropdesc_print(desc, text, 0);
      result = 0;
    }
    mtpdevicepropdesc_free(desc);
  } else {
    mtpobjectinfo_t info;
    mtpobjectinfo_init(info);
    if (mtpobjectinfo_parse(info, protocol, 1, buf, cursor)) {
      mtpobjectinfo_print(info, text, 0);
      string_appendf(text, "\nVideo:         %s", mtpobjectinfo_is_video(info) ? "yes" : "no");
      result = 0;
    }
    mtpobjectinfo_free(info);
  }
  if (result == 0) {
    print_text(text);
    std::printf("(%llu of %zu bytes read)\n", (unsigned long long)cursor, payload.size());
  } else {
    std::fprintf(stderr, "not a valid %s dataset\n", kind.c_str());
  }
  mtpbuffer_free(buf);
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return usage();
  const std::string path = argv[1];
  const std::string kind = argv[2];
  if (kind != "deviceinfo" && kind != "propdesc" && kind != "objectinfo") return usage();
  bool container = false;
  std::string protocol_name = "Standard";
  for (int i = 3; i < argc; ++i) {
    if (std::strcmp(argv[i], "--container") == 0)
      container = true;
    else
      protocol_name = argv[i];
  }

  std::ifstream file(path, std::ios::binary);
  if (!file) {
    std::fprintf(stderr, "cannot read %s\n", path.c_str());
    return 1;
  }
  std::stringstream content;
  content << file.rdbuf();
  std::vector<uint8_t> bytes;
  int bad_line = 0;
  if (!parse_hex(content.str(), bytes, bad_line)) {
    std::fprintf(stderr, "%s:%d: not hexadecimal bytes\n", path.c_str(), bad_line);
    return 1;
  }
  if (container) {
    if (bytes.size() < sizeof(mtpheader_t)) {
      std::fprintf(stderr, "shorter than a container header\n");
      return 1;
    }
    bytes.erase(bytes.begin(), bytes.begin() + sizeof(mtpheader_t));
  }

  context_attach();
  const uint8_t protocol = MtpProtocol_from_string(protocol_name.c_str());
  int result = 2;
  if (!MtpProtocol_is_valid(protocol))
    std::fprintf(stderr, "unknown protocol: %s\n", protocol_name.c_str());
  else
    result = inspect(bytes, kind, protocol);
  // The memory summary of the detach is not part of the dataset's text.
  log_set_enabled(LOGLEVEL_Info, LOGCATEGORY_General, false);
  context_detach();
  return result;
}
