#pragma once
// The context menus' and the add-preset dialog's tests: the model fixture's
// database under a running application (its block with the options, the
// presets and the icons, the Db opened on the fixture's file, a
// GUIApplication), with the recording grid and the recording prompter in
// place. enabledEntries lists what a menu offers, submenus by their title.
#include <QAction>
#include <QMenu>
#include <QStandardItemModel>
#include <memory>
#include <string>
#include <vector>

#include "ob/app/app_context.h"
#include "ob/db/db.h"
#include "ob/db/db_connection.h"
#include "ob/db/db_path.h"
#include "ob/gui/gui_actions.h"
#include "ob/gui/gui_application.h"
#include "ob_test/grid_recorder.h"
#include "ob_test/gui_fixture.h"
#include "ob_test/model_db_fixture.h"
#include "ob_test/prompt_recorder.h"

namespace ob_test {

using Lines = std::vector<std::string>;

class MenuFixture : public ModelDbFixture {
 protected:
  void SetUp() override {
    ModelDbFixture::SetUp();
    product_info_set(&gui_test_product());
    block_ = app_context_create(OB_MEMTAG('a', 'p', 'p'), 0);
    ASSERT_NE(block_, nullptr);
    app_context_set_block(block_);
    ob::AppContext ctx;
    ctx.options().setDefaults();
    ctx.options().language = String("en");
    // The Db takes the fixture's open file as it is (and adds its reference
    // rows): the file holds today's schema, marked so, and the import is done.
    ob::DbConnection& connection = ob::SchemaContext(true).connection();
    ASSERT_TRUE(ob::Db::setSchemaVersion(connection, ob::Db::SCHEMA_VERSION));
    ob::Db::setImportDone(connection, "fixture");
    ob::DbPath::setDatabasePath(dbPath());
    ASSERT_TRUE(ctx.db().open());
    ctx.presets().prepare();
    static int argc = 1;
    static char name[] = "gui_test";
    static char* argv[] = {name, nullptr};
    app_ = std::make_unique<ob::GUIApplication>(argc, argv);
    ctx.resources().load();
    tick();
  }
  void TearDown() override {
    ob::AppContext ctx;
    if (block_ != nullptr) ctx.resources().release();
    app_.reset();
    if (block_ != nullptr) {
      ctx.presets().release();
      ctx.db().close();
      app_context_set_block(nullptr);
      app_context_release(block_);
    }
    ob::DbPath::setDatabasePath("");
    ModelDbFixture::TearDown();
  }

  // The enabled entries in menu order, each submenu by its title.
  static std::string enabledEntries(QMenu& menu) {
    std::string out;
    for (QAction* action : menu.actions()) {
      if (!action->isEnabled()) continue;
      out += (out.empty() ? "" : "|") + action->text().toStdString();
    }
    return out;
  }
  static QAction* entry(QMenu& menu, const char* text) {
    for (QAction* action : menu.actions()) {
      if (action->text() == QString::fromUtf8(text)) return action;
    }
    ADD_FAILURE() << "no entry " << text;
    static QAction none;
    return &none;
  }
  static QMenu* submenu(QMenu& menu, const char* title) { return entry(menu, title)->menu(); }
  static Lines texts(QMenu& menu) {
    Lines out;
    for (QAction* action : menu.actions()) out.push_back(action->text().toStdString());
    return out;
  }
  // Shows a menu the way every popup does it: aboutToShow runs first.
  static void aboutToShow(QMenu& menu) { emit menu.aboutToShow(); }

  ob::Actions& appActions() { return *app_->actions(); }

  // Table rows of three columns carrying these ids in the user role, as the
  // table models give them (model_ holds them until the next call).
  QModelIndexList rows(const std::vector<int64_t>& ids) {
    model_.clear();
    QModelIndexList list;
    for (const int64_t id : ids) {
      QList<QStandardItem*> row;
      for (int column = 0; column < 3; ++column) {
        auto* item = new QStandardItem(QString::number(id));
        item->setData(QVariant::fromValue<qlonglong>(id), Qt::UserRole);
        row << item;
      }
      model_.appendRow(row);
      list << row.first()->index();
    }
    return list;
  }

  ob::appblock_t* block_ = nullptr;
  std::unique_ptr<ob::GUIApplication> app_;
  QStandardItemModel model_;
  GridRecorder grid_;
  PromptRecorder prompts_;
};

}  // namespace ob_test
