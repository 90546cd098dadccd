#pragma once
// A loopback port nothing holds right now, for tests, benchmarks and fuzz
// targets that bind sockets; 0 when none could be had.
//
// Picked at random below the range the system hands out to outgoing
// connections: a port from that range, found free and let go, can be taken by
// a connection another test opens before this one binds it. Below it only
// listeners go; each port is checked free for TCP and UDP (the grid listens on
// both) and never given twice by one process.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <mutex>
#include <random>
#include <set>

namespace ob_test {

inline bool port_is_free(int port) {
  for (const int kind : {SOCK_STREAM, SOCK_DGRAM}) {
    const int fd = ::socket(AF_INET, kind, 0);
    if (fd < 0) return false;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0;
    ::close(fd);
    if (!bound) return false;
  }
  return true;
}

inline int free_port() {
  static std::mutex mutex;
  static std::set<int> given;
  static std::random_device seed;
  static std::mt19937 pick(seed());
  int outgoing_low = 32768;
  std::ifstream("/proc/sys/net/ipv4/ip_local_port_range") >> outgoing_low;
  if (outgoing_low <= 1024 || outgoing_low > 65535) outgoing_low = 32768;
  const int low = outgoing_low - 12000 > 1024 ? outgoing_low - 12000 : 1024;
  std::lock_guard<std::mutex> lock(mutex);
  std::uniform_int_distribution<int> range(low, outgoing_low - 1);
  for (int attempt = 0; attempt < 1000; ++attempt) {
    const int port = range(pick);
    if (given.count(port) == 0 && port_is_free(port)) {
      given.insert(port);
      return port;
    }
  }
  return 0;
}

}  // namespace ob_test
