#pragma once
// Shared by the database tests: a fixture with an attached core context, a
// temporary folder, and the main thread's schema context opened on a new
// database file that holds the built-in schema.
#include <gtest/gtest.h>

#include <string>

#include "ob/db/db_connection.h"
#include "ob/db/db_scripts.h"
#include "ob/db/schema_context.h"
#include "ob_test/context_fixture.h"
#include "ob_test/temp_home.h"

namespace ob_test {

inline std::string builtin_schema() {
  const char* text = nullptr;
  size_t length = 0;
  EXPECT_TRUE(db_builtin_script("db_schema.sql", &text, &length));
  return std::string(text, length);
}

// An open database file with the schema, on the main thread's schema context.
class DbFileFixture : public ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    home_ = new TempHome();
    path_ = home_->path() + "/test_db.sqlite";
    ob::SchemaContext schema(false);
    String path(path_.c_str());
    ASSERT_TRUE(schema.open(path));
    ASSERT_TRUE(schema.connection().execute(builtin_schema().c_str()));
  }
  void TearDown() override {
    ob::SchemaContext(false).close();
    delete home_;
    ContextFixture::TearDown();
  }

  const std::string& dbPath() const { return path_; }

 private:
  TempHome* home_ = nullptr;
  std::string path_;
};

}  // namespace ob_test
