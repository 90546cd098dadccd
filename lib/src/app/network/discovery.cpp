// Node discovery: one UDP datagram every 5 seconds with this computer's
// endpoint, and every received datagram handed to the node network.
#include "ob/network/discovery.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QUdpSocket>
#include <cstring>

#include "network_internal.h"
#include "ob/core/core_log.h"
#include "ob/core/core_msg.h"

namespace ob {

// Announces this computer over UDP and listens on the same socket for the announcements of others.
// updateSettings decides what the socket should be, and update, called repeatedly, opens it when
// needed and sends once per timer period. Failures while opening, building or sending drop the
// socket, and a later update opens a new one, so recovery needs no separate path. Received
// datagrams arrive by the socket's signal, are checked, and go on to the Network object. The
// network's status and interface index govern when listening is possible and where.
DiscoveryManager::DiscoveryManager(Network& network, grid_t& grid) : m_network(network), m_grid(grid) {
  timer_init(m_sendTimer);
  msgbuilder_init(m_builder);
}

DiscoveryManager::~DiscoveryManager() {
  // The socket's handler uses this object, so it goes before the members are released.
  stopListening();
  msgbuilder_free(m_builder);
  timer_free(m_sendTimer);
}

// Fixes the bind address and the receivers in place of the defaults. The listener is closed
// because its bind address may have changed; update opens the new one when the send timer next
// runs out.
void DiscoveryManager::setRoute(const QHostAddress& bind, const std::vector<QHostAddress>& destinations) {
  stopListening();
  m_routed = true;
  m_bind = bind;
  m_destinations = destinations;
}

void DiscoveryManager::updateSettings(const DiscoverySettings& settings) {
  const bool enabled = settings.enabled;
  if (!enabled) {
    m_settings = settings;
    stopListening();
    m_reported = false;
    return;
  }
  // Compares just what the socket depends on. The group counts only for multicast: in other modes
  // the stored copy is cleared below, so comparing it could force a restart each time.
  const bool same = m_configured && settings.port == m_settings.port &&
                    m_network.interfaceIndex() == m_interfaceIndex && settings.mode == m_settings.mode &&
                    (settings.mode != NETWORKDISCOVERYMODE_Multicast || string_eq(settings.group, m_settings.group));
  // The send switch and this computer's mode take effect without a restart.
  m_settings.enabled = settings.enabled;
  m_settings.send = settings.send;
  m_settings.network_mode = settings.network_mode;
  // This also covers switching back on with unchanged settings: the socket is then still closed,
  // and update opens it.
  if (same) return;
  stopListening();
  m_configured = true;
  m_settings = settings;
  m_interfaceIndex = m_network.interfaceIndex();
  m_reported = false;
  if (settings.mode == NETWORKDISCOVERYMODE_Multicast) {
    m_destination = QHostAddress(QString::fromUtf8(settings.group.c_str()));
  } else {
    string_clear(m_settings.group);
    m_destination = QHostAddress(QHostAddress::Broadcast);
  }
  // With the network not yet up, opening is left to update.
  if (m_network.status() == NETWORK_Up) startListening();
}

void DiscoveryManager::update() {
  if (!m_settings.enabled || m_network.status() != NETWORK_Up) {
    stopListening();
    return;
  }
  // The network came up (or moved) after the settings were taken: listen on
  // its interface now.
  if (m_configured && m_network.interfaceIndex() != m_interfaceIndex) {
    // updateSettings writes m_settings while it reads its argument, so it is given a copy.
    const DiscoverySettings settings = m_settings;
    m_configured = false;
    updateSettings(settings);
  }
  // While the timer runs, nothing is sent and no closed socket is reopened. That limits both
  // sending and retrying to once in 5 seconds, however often update is called.
  if (timer_update(m_sendTimer)) return;
  if (m_socket == nullptr) startListening();
  sendDiscoveryMessage();
  timer_start(m_sendTimer, 5, TIMEUNIT_Seconds);
}

// Opens, binds and, for multicast, joins; does nothing if a socket exists or the mode is manual.
// m_reported lets only the first failure of a series into the log, since update tries again each
// period.
void DiscoveryManager::startListening() {
  if (m_settings.mode == NETWORKDISCOVERYMODE_Manual || m_socket != nullptr) return;
  m_socket = new (std::nothrow) QUdpSocket();
  if (m_socket == nullptr) {
    if (!m_reported) log_printf(LOGLEVEL_Error, LOGCATEGORY_Network, "failed to create UDP socket for node discovery");
    m_reported = true;
    return;
  }
  // Datagrams to the local network never go through a proxy; asking the
  // system for one would also start Qt's proxy-lookup thread.
  m_socket->setProxy(QNetworkProxy::NoProxy);
  const QHostAddress bind = m_routed ? m_bind : QHostAddress(QHostAddress::AnyIPv4);
  // ShareAddress lets other programs on this computer that also share the port bind it at the same
  // time.
  if (!m_socket->bind(bind, static_cast<quint16>(m_settings.port), QUdpSocket::ShareAddress)) {
    if (!m_reported) {
      log_printf(LOGLEVEL_Error, LOGCATEGORY_Network, "failed to bind UDP socket for node discovery on port %d: %s",
                 m_settings.port, m_socket->errorString().toUtf8().constData());
      if (m_socket->error() == QAbstractSocket::SocketAccessError) network_log_port_hint("udp", m_settings.port);
    }
    m_reported = true;
    deleteSocket();
    return;
  }
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Network, "waiting for GRID node broadcast on port: %d", m_settings.port);
  if (m_settings.mode == NETWORKDISCOVERYMODE_Multicast) {
    const QNetworkInterface iface = QNetworkInterface::interfaceFromIndex(m_interfaceIndex);
    if (!m_socket->joinMulticastGroup(m_destination, iface)) {
      if (!m_reported) log_printf(LOGLEVEL_Error, LOGCATEGORY_Network, "failed to join multicast group");
      m_reported = true;
      deleteSocket();
      return;
    }
    log_printf(LOGLEVEL_Info, LOGCATEGORY_Network, "listening to multicast group: %s", m_settings.group.c_str());
  }
  // Connected only after bind and join have succeeded. Clearing m_reported makes a later failure
  // get logged again.
  QObject::connect(m_socket, &QUdpSocket::readyRead, m_socket, [this] { processPendingDatagrams(); });
  m_reported = false;
}

// Drops the socket without a log line, for the error paths that write their own; stopListening is
// the variant that logs. Null afterwards means closed, which is what update tests before
// reopening.
void DiscoveryManager::deleteSocket() {
  if (m_socket == nullptr) return;
  m_socket->disconnect();
  delete m_socket;
  m_socket = nullptr;
}

void DiscoveryManager::stopListening() {
  if (m_socket == nullptr) return;
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Network, "stopped listener for GRID node broadcast");
  // Never called from the socket's own signal, so the socket goes at once.
  deleteSocket();
}

void DiscoveryManager::sendDiscoveryMessage() {
  if (m_settings.mode == NETWORKDISCOVERYMODE_Manual || m_socket == nullptr || !m_settings.send) return;
  // Once connected to others a computer stops advertising itself; a Master
  // keeps advertising.
  if (m_settings.network_mode != GRIDNETWORKMODE_Master && grid_network_summary(m_grid)->nodes_connected > 1) return;
  msgbuilder_lock(m_builder);
  msg_t* msg = nullptr;
  // The first step that fails skips the rest, so a half-built message never reaches the sending
  // code.
  const bool built =
      msgbuilder_begin(m_builder, GRIDMSG_NetworkDiscovery, MSGDATATYPE_Object) &&
      msgbuilder_add_s64(m_builder, GRIDPARAM_NetworkTimestamp, time_now_us()) &&
      msgbuilder_add_str(m_builder, GRIDPARAM_NetworkAddress, m_network.address()) &&
      msgbuilder_add_str(m_builder, GRIDPARAM_NetworkEndpoint, m_network.endpoint()) &&
      msgbuilder_add_str(m_builder, GRIDPARAM_NetworkVersion, m_network.ownVersion) &&
      msgbuilder_add_str(m_builder, GRIDPARAM_NetworkMode, NetworkMode_to_string(m_settings.network_mode)) &&
      msgbuilder_end(m_builder, &msg) && msg != nullptr;
  if (!built) {
    msgbuilder_unlock(m_builder);
    deleteSocket();
    log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "failed to build node discovery message");
    return;
  }
  // The number rises once per built message, so all destinations of one round receive the same
  // one.
  msg->seq_num = m_sequence++;
  msg->msg_type = MSGTYPE_Event;
  msg->flags = MSGFLAG_Untracked;
  // The message is copied out while the builder is locked, so the network writes below run without
  // the lock.
  const QByteArray bytes(reinterpret_cast<const char*>(msg), static_cast<qsizetype>(msg_num_bytes(msg)));
  msgbuilder_unlock(m_builder);
  bool ok = true;
  const std::vector<QHostAddress> defaults{m_destination};
  for (const QHostAddress& to : m_routed && !m_destinations.empty() ? m_destinations : defaults) {
    QNetworkDatagram datagram(bytes, to, static_cast<quint16>(m_settings.port));
    // Without a fixed route the datagram is tied to the chosen interface; otherwise a broadcast or
    // multicast could leave through another adapter.
    if (!m_routed && m_interfaceIndex > 0) datagram.setInterfaceIndex(static_cast<uint>(m_interfaceIndex));
    // The write stands before ok so that it runs even after an earlier failure. If the first of
    // three destinations fails, the other two are still sent to, then the socket is dropped and
    // the round is not counted in m_sent.
    ok = m_socket->writeDatagram(datagram) == bytes.size() && ok;
  }
  if (!ok) {
    deleteSocket();
    log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "failed to send client discovery message");
    return;
  }
  m_sent += 1;
}

// Drains everything waiting on each signal, because one readyRead can stand for several datagrams.
void DiscoveryManager::processPendingDatagrams() {
  while (m_socket != nullptr && m_socket->hasPendingDatagrams()) {
    const qint64 pending = m_socket->pendingDatagramSize();
    if (pending < 0) break;
    // Counts in four-byte units, rounded up, plus one zeroed spare: 10 bytes give 13 / 4 = 3, plus
    // 1, so 4 units. An empty datagram still gets one unit.
    m_datagram.assign(static_cast<size_t>(pending + 3) / 4 + 1, 0);
    QHostAddress from;
    const qint64 n = m_socket->readDatagram(reinterpret_cast<char*>(m_datagram.data()), pending, &from);
    if (n < 0) continue;
    String address, endpoint;
    // Bytes that are not a message at all are skipped without a word (anything
    // may broadcast on a UDP port); a broken message is reported, at most once
    // a second per sending host.
    const std::string sender = from.toString().toStdString();
    const msg_t* msg = network_check_bytes(m_datagram.data(), static_cast<uint64_t>(n), false, m_network.rejections(),
                                           sender.c_str(), address, endpoint);
    if (msg == nullptr) continue;
    // Dumping is costly, so it is done only when it will be logged. Untracked messages, as this
    // class sends them, are left out.
    if ((msg_flags(msg) & MSGFLAG_Untracked) == 0 && log_is_enabled(LOGLEVEL_Trace, LOGCATEGORY_Network)) {
      String dump;
      msg_dump(msg, dump);
      log_printf(LOGLEVEL_Trace, LOGCATEGORY_Network, "received discovery message:\n%s", dump.c_str());
    }
    // Passes the host the datagram really came from, apart from any address the message claims.
    m_network.handleDiscovery(msg, sender.c_str());
  }
}

}  // namespace ob
