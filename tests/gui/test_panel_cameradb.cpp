// The camera table panel in the test main window over a small camera grid:
// columns, sort and saved header state; the status filter's stored choice;
// options copied in without being written back; the property editors filled
// from camera_properties by camera status; and a property sent to a camera
// only when the operator picks a value (walking the table with the keys sends
// nothing).
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <string>
#include <vector>

#include "ob/app/app_context.h"
#include "ob/core/core_config.h"
#include "ob/gui/gui_actions.h"
#include "ob/gui/gui_cameradbdelegate.h"
#include "ob/gui/gui_cameramenu.h"
#include "ob/gui/gui_cameramodel.h"
#include "ob/gui/gui_mainwindow.h"
#include "ob/gui/gui_panel_cameradb.h"
#include "ob_test/grid_recorder.h"
#include "ob_test/gui_fixture.h"
#include "ob_test/prompt_recorder.h"

namespace {

using Lines = std::vector<std::string>;

// Cameras 21 (Ready, serial s3), 22 (Busy, s1), 23 (Disconnected, s2) and 24
// (Absent, s0); each has its fifteen properties, value "<type>-<camera>",
// range "<type>-a", "<type>-b", "<type>-<camera>" for camera 21 only, writable
// for the even types.
class CameraTablePanel : public ob_test::GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    exec(""
         "INSERT INTO cameras(id, camera_model_id, uuid, serial_number, status) VALUES"
         " (21, 1, 'c21', 's3', 'Ready'), (22, 1, 'c22', 's1', 'Busy'), (23, 1, 'c23', 's2', 'Disconnected'),"
         " (24, 1, 'c24', 's0', 'Absent');"
         "WITH types(n, name) AS (VALUES (0, 'Aperture'), (1, 'ShutterSpeed'), (2, 'ISO'), (3, 'Exposure'),"
         " (4, 'Quality'), (5, 'ProgramMode'), (6, 'MeteringMode'), (7, 'FocusMode'), (8, 'DriveMode'),"
         " (9, 'WhiteBalance'), (10, 'ColourTemperature'), (11, 'Storage'), (12, 'MirrorLockup'),"
         " (13, 'PixelShiftMode'), (14, 'ControlMode'))"
         " INSERT INTO camera_properties(camera_id, property_type, is_writeable, value, range_json)"
         " SELECT c.id, t.name, (t.n % 2 = 0), t.name || '-' || c.id,"
         " '[\"' || t.name || '-a\", \"' || t.name || '-b\"' ||"
         " CASE WHEN c.id = 21 THEN ', \"' || t.name || '-21\"' ELSE '' END || ']'"
         " FROM cameras c, types t ORDER BY c.id, t.n;");
  }
  ob::CameraDBWidget* panel() {
    // The rows written so far are read by the models as they are built.
    if (window_ == nullptr) {
      dispatch();
      window_ = buildWindow();
    }
    dispatch();
    return window_->findChild<ob::CameraDBWidget*>();
  }
  static ob::Options& options() { return ob::AppContext().options(); }
  static std::string text(const string_t& s) { return std::string(s.cstr, s.length); }
  // The serials of the rows shown, in table order.
  static Lines serials(ob::CameraDBWidget* p) {
    Lines out;
    QAbstractItemModel* m = p->table()->model();
    for (int r = 0; r < m->rowCount(); ++r)
      out.push_back(m->index(r, ob::CameraGridModel::Serial).data().toString().toStdString());
    return out;
  }
  static QAction* statusEntry(ob::CameraDBWidget* p, const QString& name) {
    for (QAction* a : p->statusMenu()->actions())
      if (a->text() == name) return a;
    return nullptr;
  }
  // The table row of a camera.
  static int rowOf(ob::CameraDBWidget* p, const char* serial) {
    QAbstractItemModel* m = p->table()->model();
    for (int r = 0; r < m->rowCount(); ++r)
      if (m->index(r, ob::CameraGridModel::Serial).data().toString() == QLatin1String(serial)) return r;
    return -1;
  }

  ob::MainWindow* window_ = nullptr;
};

TEST_F(CameraTablePanel, WithoutSavedStateEveryColumnShowsSortedBySerial) {
  ob::CameraDBWidget* p = panel();
  ASSERT_NE(p, nullptr);
  QHeaderView* header = p->table()->horizontalHeader();
  ASSERT_EQ(header->count(), 31);
  const QList<QAction*> entries = p->columnMenu()->actions();
  ASSERT_EQ(entries.size(), 31);
  for (int c = 0; c < 31; ++c) {
    EXPECT_FALSE(header->isSectionHidden(c)) << c;
    EXPECT_TRUE(entries[c]->isChecked()) << c;
  }
  EXPECT_EQ(entries[18]->text(), "WB");
  EXPECT_EQ(header->sortIndicatorSection(), ob::CameraGridModel::Serial);
  EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
  // The Absent camera is filtered out by the first run's status choice.
  EXPECT_EQ(serials(p), (Lines{"s1", "s2", "s3"}));
  EXPECT_EQ(p->findChild<QLabel*>("labelSelection")->text(), "3 camera(s), 0 selected");
}

TEST_F(CameraTablePanel, HiddenColumnsAreKeptAndShowingOneStoresAtOnce) {
  ob::CameraDBWidget* first = panel();
  first->columnMenu()->actions()[ob::CameraGridModel::Make]->setChecked(false);
  first->columnMenu()->actions()[ob::CameraGridModel::Power]->setChecked(false);
  EXPECT_TRUE(first->table()->horizontalHeader()->isSectionHidden(ob::CameraGridModel::Make));
  // A second panel starts from the stored header, as the next run does.
  ob::CameraDBWidget second(nullptr);
  QHeaderView* header = second.table()->horizontalHeader();
  const QList<QAction*> entries = second.columnMenu()->actions();
  EXPECT_TRUE(header->isSectionHidden(ob::CameraGridModel::Make));
  EXPECT_TRUE(header->isSectionHidden(ob::CameraGridModel::Power));
  EXPECT_FALSE(entries[ob::CameraGridModel::Make]->isChecked());
  EXPECT_FALSE(entries[ob::CameraGridModel::Power]->isChecked());
  EXPECT_TRUE(entries[ob::CameraGridModel::Model]->isChecked());
  entries[ob::CameraGridModel::Make]->setChecked(true);
  EXPECT_FALSE(header->isSectionHidden(ob::CameraGridModel::Make));
  const buffer_t& stored = options().cameradbState;
  QHeaderView probe(Qt::Horizontal);
  probe.setModel(second.table()->model());
  ASSERT_TRUE(probe.restoreState(
      QByteArray(reinterpret_cast<const char*>(buffer_data(stored)), static_cast<qsizetype>(buffer_num_bytes(stored)))));
  EXPECT_FALSE(probe.isSectionHidden(ob::CameraGridModel::Make));
  EXPECT_TRUE(probe.isSectionHidden(ob::CameraGridModel::Power));
}

TEST_F(CameraTablePanel, TheStatusFilterStoresTheCheckedNames) {
  struct Case {
    const char* name;
    std::vector<const char*> checked;
    std::string stored;
    Lines shown;
  } cases[] = {
      {"default", {"Ready", "Busy", "Disconnected", "Lost", "Error"}, "Ready,Busy,Disconnected,Lost,Error",
       {"s1", "s2", "s3"}},
      {"all", {"Ready", "Busy", "Disconnected", "Lost", "Error", "Absent"},
       "Ready,Busy,Disconnected,Lost,Error,Absent", {"s0", "s1", "s2", "s3"}},
      {"none", {}, "", {"s0", "s1", "s2", "s3"}},
      {"two", {"Ready", "Disconnected"}, "Ready,Disconnected", {"s2", "s3"}},
  };
  ob::CameraDBWidget* p = panel();
  EXPECT_EQ(text(options().cameradbFilterStatus), "Ready,Busy,Disconnected,Lost,Error");
  for (const Case& c : cases) {
    for (QAction* a : p->statusMenu()->actions()) {
      bool on = false;
      for (const char* n : c.checked) on = on || a->text() == QLatin1String(n);
      a->setChecked(on);
    }
    EXPECT_EQ(text(options().cameradbFilterStatus), c.stored) << c.name;
    EXPECT_EQ(serials(p), c.shown) << c.name;
  }
  // A stored choice is read back by the next panel.
  ob::CameraDBWidget next(nullptr);
  EXPECT_TRUE(statusEntry(&next, "Ready")->isChecked());
  EXPECT_TRUE(statusEntry(&next, "Disconnected")->isChecked());
  EXPECT_FALSE(statusEntry(&next, "Busy")->isChecked());
}

TEST_F(CameraTablePanel, OptionsAreCopiedInWithoutBeingWrittenBack) {
  ob::CameraDBWidget* p = panel();
  ob::Options& o = options();
  o.autoConnect = false;
  o.autoImport = true;
  o.cameradbShowFilters = true;
  o.defaultStorage = String("JPEG");
  o.defaultFocusMode = String("no such mode");
  const int64_t counter = o.changeStamp.counter.load();
  p->populateOptions();
  EXPECT_EQ(o.changeStamp.counter.load(), counter);
  EXPECT_FALSE(p->findChild<QCheckBox*>("check_autoConnect")->isChecked());
  EXPECT_TRUE(p->findChild<QCheckBox*>("check_autoImport")->isChecked());
  EXPECT_EQ(p->findChild<QComboBox*>("combo_defaultStorage")->currentText(), "JPEG");
  EXPECT_EQ(p->findChild<QComboBox*>("combo_defaultFocusMode")->currentText(), "Not set");
  EXPECT_FALSE(p->findChild<QWidget*>("filterBar")->isHidden());
  EXPECT_EQ(text(o.defaultFocusMode), "no such mode");
  // The operator's change is written and published.
  p->findChild<QCheckBox*>("check_autoConnect")->setChecked(true);
  EXPECT_TRUE(o.autoConnect);
  EXPECT_NE(o.changeStamp.counter.load(), counter);
  EXPECT_EQ(text(o.defaultFocusMode), "Not set");
  p->hideFilters();
  EXPECT_FALSE(o.cameradbShowFilters);
  EXPECT_TRUE(p->findChild<QWidget*>("filterBar")->isHidden());
}

// The editor of one cell as the delegate fills it: entries, current text,
// enabled.
struct EditorView {
  QStringList items;
  QString current;
  bool enabled;
};

TEST_F(CameraTablePanel, PropertyEditorsFollowTheCameraAndItsRange) {
  ob::CameraDBWidget* p = panel();
  auto* delegate = qobject_cast<ob::CameraDBDelegate*>(p->table()->itemDelegate());
  ASSERT_NE(delegate, nullptr);
  auto open = [&](const char* serial, int column) {
    const QModelIndex index = p->table()->model()->index(rowOf(p, serial), column);
    QWidget* editor = delegate->createEditor(p->table()->viewport(), QStyleOptionViewItem(), index);
    delegate->setEditorData(editor, index);
    auto* combo = qobject_cast<QComboBox*>(editor);
    EditorView v{{}, combo->currentText(), combo->isEnabled()};
    for (int i = 0; i < combo->count(); ++i) v.items << combo->itemText(i);
    combo->hidePopup();
    delete editor;
    return v;
  };
  struct Case {
    const char* serial;
    int column;
    QStringList items;
    QString current;
    bool enabled;
  } cases[] = {
      // Camera 21 is Ready: its range, its value current, writable for even types.
      {"s3", 11, {"Aperture-a", "Aperture-b", "Aperture-21"}, "Aperture-21", true},
      {"s3", 12, {"ShutterSpeed-a", "ShutterSpeed-b", "ShutterSpeed-21"}, "ShutterSpeed-21", false},
      {"s3", 18, {"WhiteBalance-a", "WhiteBalance-b", "WhiteBalance-21"}, "WhiteBalance-21", false},
      {"s3", 19, {"ColourTemperature-a", "ColourTemperature-b", "ColourTemperature-21"}, "ColourTemperature-21", true},
      {"s3", 20, {"FocusMode-a", "FocusMode-b", "FocusMode-21"}, "FocusMode-21", false},
      {"s3", 21, {"DriveMode-a", "DriveMode-b", "DriveMode-21"}, "DriveMode-21", true},
      {"s3", 25, {"ControlMode-a", "ControlMode-b", "ControlMode-21"}, "ControlMode-21", true},
      // Camera 22 is Busy, connected; its value is not in its range: none current.
      {"s1", 11, {"Aperture-a", "Aperture-b"}, "", true},
      // Camera 23 is Disconnected: empty and disabled.
      {"s2", 11, {}, "", false},
  };
  for (const Case& c : cases) {
    const EditorView v = open(c.serial, c.column);
    EXPECT_EQ(v.items, c.items) << c.serial << " " << c.column;
    EXPECT_EQ(v.current, c.current) << c.serial << " " << c.column;
    EXPECT_EQ(v.enabled, c.enabled) << c.serial << " " << c.column;
  }
}

TEST_F(CameraTablePanel, ASecondFillLeavesTheOpenEditorAlone) {
  ob::CameraDBWidget* p = panel();
  auto* delegate = qobject_cast<ob::CameraDBDelegate*>(p->table()->itemDelegate());
  const QModelIndex index = p->table()->model()->index(rowOf(p, "s3"), 11);
  auto* combo = qobject_cast<QComboBox*>(delegate->createEditor(p->table()->viewport(), {}, index));
  delegate->setEditorData(combo, index);
  combo->hidePopup();
  combo->setCurrentIndex(0);
  combo->addItem("kept");
  delegate->setEditorData(combo, index);
  EXPECT_EQ(combo->currentText(), "Aperture-a");
  EXPECT_EQ(combo->count(), 4);
  delete combo;
}

TEST_F(CameraTablePanel, WalkingTheTableSendsNothingAndAPickSendsOnce) {
  panel();
  ob_test::GridRecorder grid;
  // A panel of its own on the screen: a view opens editors on its own only
  // while it is visible.
  ob::CameraDBWidget shown(nullptr);
  ob::CameraDBWidget* p = &shown;
  for (QAction* a : p->statusMenu()->actions()) a->setChecked(true);
  shown.resize(1200, 400);
  shown.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
  QTableView* table = p->table();
  table->setFocus();
  QAbstractItemModel* m = table->model();
  table->setCurrentIndex(m->index(0, 0));
  // Every cell of every row, right along each row, then down.
  for (int r = 0; r < m->rowCount(); ++r) {
    for (int c = 1; c < m->columnCount(); ++c) QTest::keyClick(table, Qt::Key_Right);
    QTest::keyClick(table, Qt::Key_Down);
    for (int c = 1; c < m->columnCount(); ++c) QTest::keyClick(table, Qt::Key_Left);
  }
  QTest::keyClick(table, Qt::Key_Tab);
  table->clearFocus();
  EXPECT_EQ(grid.take(), Lines{});

  // An opened drop-down on a property cell: a pick sends that value once.
  const QModelIndex cell = m->index(rowOf(p, "s3"), ob::CameraGridModel::Aperture);
  table->setCurrentIndex(cell);
  table->edit(cell);
  auto* combo = table->viewport()->findChild<QComboBox*>();
  ASSERT_NE(combo, nullptr);
  combo->hidePopup();
  combo->setCurrentIndex(1);
  emit combo->activated(1);
  QCoreApplication::processEvents();
  EXPECT_EQ(grid.take(), Lines{"set_property Single 21 [] Aperture Aperture-b"});
  // Opening it again and moving on sends nothing.
  QCoreApplication::processEvents();
  table->edit(cell);
  combo = table->viewport()->findChild<QComboBox*>();
  ASSERT_NE(combo, nullptr);
  combo->hidePopup();
  table->setCurrentIndex(m->index(cell.row(), ob::CameraGridModel::Iso));
  QCoreApplication::processEvents();
  EXPECT_EQ(grid.take(), Lines{});
}

TEST_F(CameraTablePanel, AddDebugCameraSetsTheSimulatedCameraFolder) {
  ob_test::PromptRecorder prompts;
  ob::CameraDBWidget* p = panel();
  prompts.answer(QString::fromStdString(home().path() + "/photos"));
  p->findChild<QPushButton*>("buttonAddDebugCamera")->click();
  EXPECT_EQ(prompts.take().size(), 1u);
  Config count, folder;
  count.init(CONFIGKEY_NumTestDevices);
  folder.init(CONFIGKEY_TestPhotoPath);
  EXPECT_EQ(text(count.get()), "1");
  EXPECT_EQ(text(folder.get()), home().path() + "/photos");
}

}  // namespace

namespace {

// The camera menu hangs under "Selected Camera" and pops up on a right click;
// both act on the table's rows through the panel's own hub.
TEST_F(CameraTablePanel, TheCameraMenuActsOnTheSelectedRows) {
  ob_test::GridRecorder grid;
  ob::CameraDBWidget* p = panel();
  grid.take();  // what the window sends as it starts (the bulb time)
  ob::CameraMenu* menu = p->cameraMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(p->findChild<QPushButton*>("buttonCamera")->menu(), menu);
  QTableView* table = p->table();
  EXPECT_EQ(table->contextMenuPolicy(), Qt::CustomContextMenu);

  table->selectRow(rowOf(p, "s3"));
  EXPECT_EQ(p->hub()->cameraSelection().cameraId, 21);
  const QModelIndex cell = table->model()->index(rowOf(p, "s3"), 0);
  emit table->customContextMenuRequested(table->visualRect(cell).center());
  EXPECT_TRUE(menu->isVisible());
  QAction* identify = nullptr;
  for (QAction* a : menu->actions())
    if (a->text() == "Identify") identify = a;
  ASSERT_NE(identify, nullptr);
  ASSERT_TRUE(identify->isEnabled());
  identify->trigger();
  menu->hide();
  EXPECT_EQ(grid.take(), Lines{"identify Single 21 []"});

  // Two rows: the hub holds both.
  table->selectionModel()->select(table->model()->index(rowOf(p, "s1"), 0),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
  EXPECT_EQ(p->hub()->cameraSelection().cameraIds.size(), 2u);
  EXPECT_NE(app_->actions()->cameraSelection().cameraIds.size(), 2u) << "the application's selection is its own";
}

}  // namespace

namespace {

// The delegate's look of a cell, as the table paints it.
struct DelegateProbe : ob::CameraDBDelegate {
  QStyleOptionViewItem look(const QModelIndex& index) const {
    QStyleOptionViewItem option;
    initStyleOption(&option, index);
    return option;
  }
};

// All cameras of one model share a name: the row of the active camera (the
// one Camera Controls and the camera keys act on) is in bold, and the bold
// follows the application's selection, not the table's.
TEST_F(CameraTablePanel, TheActiveCamerasRowIsBold) {
  ob::CameraDBWidget* p = panel();
  QAbstractItemModel* m = p->table()->model();
  DelegateProbe probe;
  auto boldRows = [&] {
    Lines out;
    for (int r = 0; r < m->rowCount(); ++r) {
      bool all = true;
      for (int c : {0, int(ob::CameraGridModel::Serial)}) all = all && probe.look(m->index(r, c)).font.bold();
      if (all) out.push_back(m->index(r, ob::CameraGridModel::Serial).data().toString().toStdString());
    }
    return out;
  };
  for (int64_t id : {22, 21}) {
    app_->actions()->selectCamera(ob::CameraId(id));
    EXPECT_EQ(boldRows(), Lines{id == 22 ? "s1" : "s3"}) << id;
  }
  // Selecting rows of the table changes the table's selection only.
  p->table()->selectRow(0);
  EXPECT_EQ(boldRows(), Lines{"s3"});
}

}  // namespace
