/*
 * Keeps one record of working state for each thread: the PTP buffer, the cache folder, the barcode
 * scanner and two settings read from the configuration. MtpContext objects hold none of it
 * themselves, so those on one thread share the same record. The buffer, folder and scanner
 * accessors open the record on demand, while the two settings answer with fixed defaults as long
 * as it is closed. Its resources are given back by close, which the thread has to call itself.
 */
#include "ob/mtp/mtp_context.h"

#include <cstdlib>

#include "ob/core/core_assert.h"
#include "ob/core/core_config.h"
#include "ob/core/core_context.h"
#include "ob/image/image_barcode.h"
#include "ob/image/image_context.h"

namespace ob {

namespace {

struct MtpThreadRecord {
  bool is_open = false;
  bool cache_images = false;
  uint32_t max_texture_size = 8192;
  mtpbuffer_t buffer;
  folder_t cache_folder;
  BarcodeScanner* scanner = nullptr;  // made at the thread's first scan
  Config cache_images_setting;
  Config max_texture_size_setting;
};

thread_local MtpThreadRecord m_tls;

}  // namespace

// The parameter hides the method of the same name, hence this->.
MtpContext::MtpContext(bool open) {
  if (open && !m_tls.is_open) this->open();
}

// Leaves the record open: callers keep the reference from a temporary such as
// MtpContext(true).buffer() after that object is gone.
MtpContext::~MtpContext() {}

void MtpContext::open() {
  OB_ASSERT(m_tls.is_open == false);
  if (m_tls.is_open) return;
  mtpbuffer_init(m_tls.buffer);
  folder_init(m_tls.cache_folder);
  if (folder_has_text(context_app_folder())) folder_set_sub_folder(m_tls.cache_folder, context_app_folder(), "cache"_str);
  m_tls.cache_images_setting.init(CONFIGKEY_CacheImages);
  m_tls.max_texture_size_setting.init(CONFIGKEY_MaxTextureSize);
  // Photo after photo reuses the thread's decode and level buffers.
  ImageContext(false).openScratch();
  m_tls.is_open = true;
}

void MtpContext::close() {
  if (!m_tls.is_open) return;
  m_tls.cache_images_setting.reset();
  m_tls.max_texture_size_setting.reset();
  mtpbuffer_free(m_tls.buffer);
  folder_free(m_tls.cache_folder);
  delete m_tls.scanner;
  // Without this, a record opened again would hand out the deleted scanner.
  m_tls.scanner = nullptr;
  ImageContext(false).closeScratch();
  m_tls.is_open = false;
}

bool MtpContext::isOpen() const { return m_tls.is_open; }

mtpbuffer_t& MtpContext::buffer() {
  if (!m_tls.is_open) open();
  return m_tls.buffer;
}

bool MtpContext::cacheImages() {
  if (!m_tls.is_open) return false;
  // The text is compared again only after a change; between changes the stored result is returned.
  if (m_tls.cache_images_setting.isChanged())
    m_tls.cache_images = string_eq(m_tls.cache_images_setting.get(), "true"_str);
  return m_tls.cache_images;
}

uint32_t MtpContext::maxTextureSize() {
  if (!m_tls.is_open) return 8192;
  if (m_tls.max_texture_size_setting.isChanged())
    m_tls.max_texture_size =
        uint32_t(strtoul(string_cstr(m_tls.max_texture_size_setting.get()), nullptr, 10));
  return m_tls.max_texture_size;
}

const folder_t& MtpContext::cacheFolder() {
  if (!m_tls.is_open) open();
  return m_tls.cache_folder;
}

BarcodeScanner& MtpContext::barcodeScanner() {
  if (!m_tls.is_open) open();
  if (m_tls.scanner == nullptr) m_tls.scanner = new BarcodeScanner();
  return *m_tls.scanner;
}

void MtpContext::afterPhoto() {
  if (!m_tls.is_open) return;
  ImageContext image(false);
  // Scanner and image scratch are weighed together, so both are kept for the next photo until
  // their sum passes the limit.
  const uint64_t held = image.scratchBytes() + (m_tls.scanner != nullptr ? m_tls.scanner->scratch_bytes() : 0);
  if (held <= IMAGE_KEEP_SCRATCH_BYTES) return;
  if (m_tls.scanner != nullptr) m_tls.scanner->release();
  image.emptyScratch();
  image_give_back_memory();
}

void MtpContext::setCacheFolder(const folder_t& folder) {
  if (!m_tls.is_open) open();
  folder_copy(m_tls.cache_folder, folder);
}

}  // namespace ob
