#pragma once
// A GUI test with the application context: a temporary home, the product,
// the application block with its options, and one QApplication for the
// process, made under the system locale "en_US" (set before Qt first reads
// it).
#include <QApplication>
#include <memory>

#include "ob/app/app_context.h"
#include "ob/app/app_options.h"
#include "ob_test/context_fixture.h"
#include "ob_test/temp_home.h"

namespace ob_test {

class GuiAppFixture : public ContextFixture {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  const TempHome& home() const { return *m_home; }
  ob::Options& options() { return ob::AppContext().options(); }
  // Sets the option `language` as the user's choice would.
  void setLanguage(const char* code);
  QString language() { return QString::fromUtf8(string_cstr(options().language)); }

 private:
  std::unique_ptr<TempHome> m_home;
  ob::appblock_t* m_block = nullptr;
};

}  // namespace ob_test
