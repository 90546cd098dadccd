#pragma once
// DiscoveryManager: computers of a grid find each other without configuration.
// Every 5 seconds one UDP datagram carries this computer's node-network
// endpoint; every datagram received on the same port is checked in full and
// handed to the node network, which connects the sender. Main thread only: the
// tick is called by the application logic, the receive step by Qt's event loop
// (or by the tick's owner directly).
//
// Where datagrams go and which address the listener binds are a seam
// (setRoute): tests bind a loopback address and send to another, so nothing
// ever leaves the host.
#include <QHostAddress>
#include <cstdint>
#include <vector>

#include "ob/core/core_datetime.h"
#include "ob/core/core_msgbuilder.h"
#include "ob/core/core_string.h"
#include "ob/network/network.h"

class QUdpSocket;
class QObject;

namespace ob {

// The options discovery reads.
struct DiscoverySettings {
  bool enabled = false;                    // enableNetwork
  uint8_t mode = 1;                        // NetworkDiscoveryMode (Broadcast)
  String group = "239.4.6.8";              // networkMulticastGroup
  int32_t port = NETWORK_DEFAULT_PORT;     // networkPort
  bool send = true;                        // networkSendDiscovery
  uint8_t network_mode = 0;                // GridNetworkMode of this computer
};

class DiscoveryManager {
 public:
  DiscoveryManager(Network& network, grid_t& grid);
  ~DiscoveryManager();
  DiscoveryManager(const DiscoveryManager&) = delete;
  DiscoveryManager& operator=(const DiscoveryManager&) = delete;

  // When the options change.
  void updateSettings(const DiscoverySettings& settings);
  // Once per tick, after the node network's tick.
  void update();
  // Every pending datagram: framed, validated, handed to the node network.
  void processPendingDatagrams();

  // Seam: bind the listener to `bind` instead of any IPv4 address and send to
  // `destinations` instead of the broadcast address or the group (empty list:
  // the default destination). The interface index is then not used.
  void setRoute(const QHostAddress& bind, const std::vector<QHostAddress>& destinations);

  bool isListening() const { return m_socket != nullptr; }
  uint32_t sequence() const { return m_sequence; }
  uint32_t datagramsSent() const { return m_sent; }

 private:
  void startListening();
  void stopListening();
  void sendDiscoveryMessage();
  void deleteSocket();

  Network& m_network;
  grid_t& m_grid;
  DiscoverySettings m_settings;
  bool m_configured = false;
  uint32_t m_sequence = 0;
  uint32_t m_sent = 0;
  int32_t m_interfaceIndex = 0;
  stopwatch_t m_sendTimer;
  msgbuilder_t m_builder;
  std::vector<uint32_t> m_datagram;  // received bytes, 4-byte aligned
  QUdpSocket* m_socket = nullptr;
  bool m_reported = false;
  QHostAddress m_destination;
  bool m_routed = false;
  QHostAddress m_bind;
  std::vector<QHostAddress> m_destinations;
};

}  // namespace ob
