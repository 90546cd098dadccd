/*
 * Gives each test a fresh application block over its own temporary home, while the QApplication is
 * made once and then reused by later suites in the process.
 */
#include "gui_app_fixture.h"

#include <cstdlib>

#include "gui_qapp.h"
#include "ob/core/core_args.h"

namespace ob_test {

namespace {

const productinfo_t kProduct = {"v6.8", "Quillon 6", "quillon6", "Quillon6", "Orbelle", "orbelle.example",
                                "com.orbelle.quillon6"};

}  // namespace

void GuiAppFixture::SetUpTestSuite() {
  if (QApplication::instance() == nullptr) setenv("LC_ALL", "en_US.UTF-8", 1);
  ensure_qapplication();
}

void GuiAppFixture::SetUp() {
  ContextFixture::SetUp();
  m_home = std::make_unique<TempHome>();
  product_info_set(&kProduct);
  m_block = app_context_create(OB_MEMTAG('a', 'p', 'p'), 0);
  ASSERT_NE(m_block, nullptr);
  app_context_set_block(m_block);
}

void GuiAppFixture::TearDown() {
  // Undoes SetUp in reverse: the current block is cleared before its release, so the context is
  // not left pointing at a released one, and the home outlasts the block.
  app_context_set_block(nullptr);
  app_context_release(m_block);
  m_home.reset();
  ContextFixture::TearDown();
}

void GuiAppFixture::setLanguage(const char* code) { string_set_cstr(options().language, code); }

}  // namespace ob_test
