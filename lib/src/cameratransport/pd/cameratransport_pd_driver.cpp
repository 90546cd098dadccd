// The portable-devices driver: the service's device manager and the client
// identity, detection with the USB port of each device, the check of which
// devices are cameras, and the arrival and removal bits.
#include <thread>

#include "ob/cameratransport/cameratransport_pd.h"
#include "ob/cameratransport/cameratransport_transport.h"
#include "ob/core/core_datetime.h"
#include "ob/core/core_log.h"

// --- the detector ----------------------------------------------------------------------------

void pddetector_on_change(uint32_t change, void* user) {
  // The user pointer must be the detector that pddriver_open registered, and it has to stay at the
  // same address until the watch is removed.
  pddetector_t& obj = *static_cast<pddetector_t*>(user);
  if (change == PDCHANGE_Arrived) {
    // Bits pile up until pddriver_update collects them, so an arrival followed by a removal leaves
    // both set. Marking the ports as stale only requests a new listing; the listing itself is done
    // later by refresh_ports, outside this callback.
    obj.changes.fetch_or(PDCHANGE_Arrived);
    obj.ports_stale = true;
    log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "PD device attached");
  } else if (change == PDCHANGE_Removed) {
    obj.changes.fetch_or(PDCHANGE_Removed);
    obj.ports_stale = true;
    log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "PD device detached");
  }
}

// Numbers ports by what stands before the first "#USB(" in the location paths, in the order these
// prefixes are first seen. After a reset "A#USB(1)" gives 0, "B#USB(1)" gives 1 and "A#USB(2)"
// gives 0 again. Without the marker the result is -1 and nothing is recorded.
int32_t pddetector_port_index(pddetector_t& obj, const std::string& paths) {
  const size_t at = paths.find("#USB(");
  if (at == std::string::npos) return -1;
  const std::string key = paths.substr(0, at);
  for (size_t i = 0; i < obj.port_keys.size(); ++i)
    if (obj.port_keys[i] == key) return int32_t(i);
  obj.port_keys.push_back(key);
  return int32_t(obj.port_keys.size() - 1);
}

namespace {

void refresh_ports(pddetector_t& obj) {
  // The flag is taken before the listing starts. A change reported during the listing raises it
  // again, so the next call lists once more instead of keeping an outdated table.
  if (!obj.ports_stale.exchange(false)) return;
  obj.ports.clear();
  // The keys go together with the ports, so numbering restarts at 0 for each listing and an index
  // is only meaningful within one listing.
  obj.port_keys.clear();
  std::vector<pdinterface_t> interfaces;
  if (pd_check_error(pdbackend().list_interfaces(interfaces), "PD device interface listing failed")) return;
  for (const pdinterface_t& i : interfaces) {
    if (i.location_paths.empty()) continue;  // no port record at all
    pdport_t port;
    port.path = i.path;
    port.paths = i.location_paths;
    port.port = pddetector_port_index(obj, i.location_paths);
    log_printf(LOGLEVEL_Verbose, LOGCATEGORY_Camera, "device port %03d: paths=%s (%s)", port.port, port.paths.c_str(),
               port.path.c_str());
    obj.ports.push_back(port);
  }
}

}  // namespace

// Fills in the id and port of a detected device by looking up its name among the listed interface
// paths. When no path matches, both fields keep the values the caller gave them.
void pddetector_assign_port(pddetector_t& obj, transportinfo_t& info) {
  refresh_ports(obj);
  for (const pdport_t& p : obj.ports) {
    // The match is exact and case-sensitive, so the name must be spelled as in the interface
    // listing.
    if (p.path.size() != string_length(info.name) || p.path.compare(string_cstr(info.name)) != 0) continue;
    string_set_cstr(info.id, p.paths.c_str());
    // A device whose location has no USB marker carries -1, which becomes 4294967295 here.
    info.port = uint32_t(p.port);
    return;
  }
}

// --- the driver ------------------------------------------------------------------------------

void pddriver_init(pddriver_t& obj) {
  obj.is_open = false;
  pdvalues_clear(obj.client);
  obj.detector.changes = 0;
  // Starting out stale makes the first port lookup build the table.
  obj.detector.ports_stale = true;
  obj.detector.watching = false;
  obj.detector.ports.clear();
  obj.detector.port_keys.clear();
}

void pddriver_free(pddriver_t& obj) {
  // The driver must be closed first; closing is also what empties the port table checked next.
  OB_ASSERT(!obj.is_open);
  OB_ASSERT(obj.detector.ports.empty());
  // pddriver_close leaves the port keys in place, so they are dropped here.
  obj.detector.port_keys.clear();
}

bool pddriver_open(pddriver_t& obj) {
  if (obj.is_open) return true;
  const pdbackend_t& pd = pdbackend();
  if (pd_check_error(pd.start(), "PD service start failed")) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to open camera transport: PD");
    return false;
  }
  // These values identify this program to the service whenever a device is opened. Detection hands
  // out a pointer to this very set in each entry.
  pdvalues_clear(obj.client);
  pdvalues_set(obj.client, PDKEY_ClientName, pdvalue_text("Quillon"));
  pdvalues_set(obj.client, PDKEY_ClientMajor, pdvalue_uint32(3));
  pdvalues_set(obj.client, PDKEY_ClientMinor, pdvalue_uint32(0));
  pdvalues_set(obj.client, PDKEY_ClientRevision, pdvalue_uint32(0));
  pdvalues_set(obj.client, PDKEY_ClientQuality, pdvalue_uint32(0x20000));  // act as the user, no more
  // A failed watch doesn't fail the opening: devices can still be detected, just without change
  // reports. The flag remembers whether there is a watch to remove on closing.
  obj.detector.watching = !pd_check_error(pd.watch(pddetector_on_change, &obj.detector), "failed to watch PD devices");
  obj.is_open = true;
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "opened camera transport: PD");
  return true;
}

void pddriver_close(pddriver_t& obj) {
  if (!obj.is_open) return;
  const pdbackend_t& pd = pdbackend();
  // The watch is removed while the service is still running, before pd.stop().
  if (obj.detector.watching) pd.watch(nullptr, nullptr);
  obj.detector.watching = false;
  obj.detector.ports.clear();
  // Entries from pddriver_detect point to this set through their handle, so they can no longer be
  // used to open a device properly once it is empty.
  pdvalues_clear(obj.client);
  pd.stop();
  obj.is_open = false;
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "closed camera transport: PD");
}

// Appends to list without clearing it. False means the driver is closed or the service failed;
// true with nothing added means that no usable device was listed.
bool pddriver_detect(pddriver_t& obj, array_t<transportinfo_t>& list) {
  if (!obj.is_open) return false;
  const pdbackend_t& pd = pdbackend();
  uint32_t count = 0;
  if (pd_check_error(pd.refresh(), "PD device refresh failed") ||
      pd_check_error(pd.list_devices(nullptr, count), "PD device detection failed"))
    return false;
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "number of PD devices: %d", int(count));
  if (count == 0) return true;
  std::vector<std::string> ids;
  // The count and the ids come from two separate calls, and devices may come or go in between. The
  // second answer is the one used.
  uint32_t listed = count;
  if (pd_check_error(pd.list_devices(&ids, listed), "PD device listing failed")) return false;
  if (listed != count) log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "number of PD devices (reset): %d", int(listed));
  // The reported number is capped by the ids really received: with 3 reported and 2 delivered, the
  // loop stops after 2.
  if (listed > ids.size()) listed = uint32_t(ids.size());
  for (uint32_t i = 0; i < listed; ++i) {
    if (ids[i].empty()) continue;
    transportinfo_t info;
    transportinfo_init(info);
    info.type = TRANSPORTTYPE_WPD;
    string_set_cstr(info.name, ids[i].c_str());
    // This pointer is borrowed from the driver and lets pdtransport_open find the client identity
    // without knowing the driver.
    info.handle = &obj.client;
    pddetector_assign_port(obj.detector, info);
    // Only an entry the list refused is freed here; an accepted one belongs to the list from then
    // on.
    if (!array_push(list, info)) transportinfo_free(info);
  }
  return true;
}

namespace {

bool contains_nocase(const transportinfo_t& info, const char* part) {
  string_t p;
  string_init_cstr(p, part);
  const bool found = string_contains_nocase(info.name, p);
  string_free(p);
  return found;
}

}  // namespace

// Opens the device briefly and asks for its functional categories and its type. A failure along
// the way is logged and leaves the matching flag false, so the decision at the end still runs on
// whatever was learned, and on the name.
bool pddriver_accepts(pddriver_t& obj, const transportinfo_t& info) {
  const pdbackend_t& pd = pdbackend();
  bool camera_type = false;
  bool still_capture = false;
  pddevice_t* dev = nullptr;
  if (!pd_check_error(pd.create_device(&dev), "failed to create PD device object") && dev != nullptr) {
    if (!pd_check_error(pd.open(dev, string_cstr(info.name), obj.client), "failed to open PD device")) {
      std::vector<pdvalue_t> categories;
      if (!pd_check_error(pd.functional_categories(dev, categories), "failed to get PD categories")) {
        for (const pdvalue_t& c : categories)
          still_capture = still_capture || (c.type == PDVALUE_Guid && c.guid == PDGUID_FunctionStillCapture);
      }
      pdvalues_t props;
      uint32_t rc = pd.device_properties(dev, props);
      if (rc != PDRESULT_Ok) {
        pd_check_error(rc, "failed to get PD property values");
        log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "retrying PD device property query ...");
        // Leftovers of the failed query are removed so that the second attempt fills an empty set.
        // There is just one retry, after 10 milliseconds.
        pdvalues_clear(props);
        time_sleep(10, TIMEUNIT_Milliseconds);
        rc = pd.device_properties(dev, props);
      }
      if (!pd_check_error(rc, "failed to get PD property values")) {
        const pdvalue_t* type = pdvalues_find(props, PDKEY_DeviceType);
        // The type is read with the lenient conversion because the integer type a device uses for
        // it isn't certain. A missing entry counts as no camera.
        camera_type = type != nullptr && pdvalue_to_uint32(*type) == PDDEVICETYPE_Camera;
      }
      // Closing belongs to a successful open, while the release below belongs to the creation and
      // so also runs when opening failed.
      pd_check_error(pd.close(dev), "failed to close PD device");
    }
    pd.release_device(dev);
  }
  // One vendor's bodies list themselves as cameras also in modes without
  // remote capture: only the capture category counts for them. Another
  // vendor's are taken by name even when they cannot be opened here.
  if (contains_nocase(info, "vid_04b0&") && !still_capture) return false;
  // One sign is enough at this point: a device that reports only the capture category is accepted,
  // and so is one matched by name when every query failed.
  return contains_nocase(info, "vid_1003&") || camera_type || still_capture;
}

// Reads and clears the bits in one atomic step, so a change reported at the same moment is kept
// for the next call. Several arrivals between two calls show up as a single bit.
uint32_t pddriver_update(pddriver_t& obj) { return obj.detector.changes.exchange(0); }
