// Lexical path rules: normalise, join, parent, file name and extension. Pure
// text work; the disk is never asked.
#include <vector>

#include "ob/core/core_path.h"

namespace {

constexpr char kSep = '/';

}  // namespace

std::string path_lexical_normal(std::string_view text) {
  const bool rooted = !text.empty() && text.front() == kSep;
  std::vector<std::string_view> parts;
  // Set when the last component seen leaves a trailing separator behind: a
  // text ending in '/', or a final "." or folded ".." ("a/." and "a/b/.." both
  // give "a/").
  bool trailing = false;

  size_t at = 0;
  while (at < text.size()) {
    if (text[at] == kSep) {
      ++at;
      continue;
    }
    size_t end = text.find(kSep, at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view part = text.substr(at, end - at);
    at = end;
    trailing = end < text.size();
    if (part == ".") {
      trailing = true;
    } else if (part == "..") {
      if (!parts.empty() && parts.back() != "..") {
        parts.pop_back();
        trailing = true;
      } else if (rooted) {
        trailing = true;  // ".." right after the root goes
      } else {
        parts.push_back(part);
      }
    } else {
      parts.push_back(part);
    }
  }

  std::string out;
  if (rooted) out.push_back(kSep);
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out.push_back(kSep);
    out.append(parts[i]);
  }
  if (parts.empty()) return rooted ? out : std::string(".");
  // A final ".." never keeps a separator after it.
  if (trailing && parts.back() != "..") out.push_back(kSep);
  return out;
}

std::string path_lexical_join(std::string_view a, std::string_view b) {
  if (!b.empty() && b.front() == kSep) return std::string(b);
  std::string out(a);
  if (!out.empty() && out.back() != kSep) out.push_back(kSep);
  out.append(b);
  return out;
}

std::string_view path_lexical_parent(std::string_view normal) {
  const size_t slash = normal.rfind(kSep);
  if (slash == std::string_view::npos) return std::string_view();
  std::string_view parent = normal.substr(0, slash + 1);
  while (parent.size() > 1 && parent.back() == kSep) parent.remove_suffix(1);
  return parent;
}

std::string_view path_lexical_filename(std::string_view normal) {
  const size_t slash = normal.rfind(kSep);
  return slash == std::string_view::npos ? normal : normal.substr(slash + 1);
}

std::string_view path_lexical_extension(std::string_view filename) {
  if (filename == "." || filename == "..") return std::string_view();
  const size_t dot = filename.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return std::string_view();
  return filename.substr(dot);
}
