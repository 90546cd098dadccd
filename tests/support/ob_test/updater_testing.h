#pragma once
// Keys and signatures for the updater tests, made with the openssl
// command-line tool the way a release is signed: DSA with SHA-1 over the
// installer's 20-byte SHA-1 digest, base64 in the feed; and the feed's XML
// (appcast_item, appcast_feed).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <string>

#include "ob_test/file_bytes.h"

namespace ob_test {

inline std::string run_output(const std::string& command) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[4096];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0) out.append(buffer, n);
  ::pclose(pipe);
  return out;
}

// Two DSA key pairs in a folder of their own, made once per test program.
class SigningKeys {
 public:
  static SigningKeys& get() {
    static SigningKeys keys;
    return keys;
  }
  bool ok() const { return !public_pem.empty() && !other_public_pem.empty(); }

  // The base64 signature of a file with the first (or the other) key.
  std::string sign(const std::string& file, bool other = false) const {
    const std::string key = folder_ + (other ? "/other.pem" : "/key.pem");
    return run_output("openssl dgst -sha1 -binary '" + file + "' | openssl dgst -sha1 -sign '" + key +
                      "' | openssl base64 -A");
  }

  std::string public_pem;
  std::string other_public_pem;

 private:
  SigningKeys() {
    char pattern[] = "/tmp/ob-updater-keys-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) return;
    folder_ = pattern;
    const std::string f = "'" + folder_ + "'";
    run_output("cd " + f +
               " && openssl genpkey -genparam -algorithm DSA -pkeyopt dsa_paramgen_bits:2048 -out p.pem 2>/dev/null"
               " && openssl genpkey -paramfile p.pem -out key.pem && openssl pkey -in key.pem -pubout -out pub.pem"
               " && openssl genpkey -paramfile p.pem -out other.pem && openssl pkey -in other.pem -pubout -out "
               "other_pub.pem");
    public_pem = read_file(folder_ + "/pub.pem");
    other_public_pem = read_file(folder_ + "/other_pub.pem");
  }
  ~SigningKeys() {
    if (!folder_.empty()) run_output("rm -rf '" + folder_ + "'");
  }

  std::string folder_;
};

// One release of a feed: its installer address, version and signature, with
// an optional date, description (release notes) and title.
inline std::string appcast_item(const std::string& version, const std::string& url, const std::string& signature,
                 const std::string& date = "", const std::string& description = "", const std::string& title = "") {
  std::string out = "<item><title>" + (title.empty() ? "Quillon " + version : title) + "</title>";
  if (!date.empty()) out += "<pubDate>" + date + "</pubDate>";
  if (!description.empty()) out += "<description><![CDATA[" + description + "]]></description>";
  out += "<enclosure url=\"" + url + "\" length=\"100\" type=\"application/octet-stream\"";
  if (!version.empty()) out += " sparkle:version=\"" + version + "\"";
  if (!signature.empty()) out += " sparkle:dsaSignature=\"" + signature + "\"";
  return out + "/></item>";
}

// A whole feed around its items.
inline std::string appcast_feed(const std::string& items) {
  return R"(<?xml version="1.0" encoding="utf-8"?><rss version="2.0" )"
         R"(xmlns:sparkle="http://www.andymatuschak.org/xml-namespaces/sparkle"><channel><title>Q</title>)" +
         items + "</channel></rss>";
}

}  // namespace ob_test
