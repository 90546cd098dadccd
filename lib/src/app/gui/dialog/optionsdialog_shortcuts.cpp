// The options dialog's tab "Shortcuts": one key editor per user command,
// grouped in a tree, that refuses a key another row or a legacy key holds.
#include <QAction>
#include <QFont>
#include <QHeaderView>
#include <QKeySequenceEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTreeWidget>

#include "ob/app/app_context.h"
#include "ob/app/app_qtconvert.h"
#include "ob/gui/gui_application.h"
#include "ob/gui/gui_dialog_options.h"
#include "ob/gui/gui_mainwindow.h"
#include "ob/gui/gui_shortcut_table.h"
#include "ob/gui/gui_shortcuts.h"
#include "ui_optionsdialog.h"

namespace ob {

namespace {

// The key editor empties itself when the first key of an edit arrives, which
// it reports as a change; that is not the operator's edit (a refused key must
// bring back the key the row had, not the emptied one), so the editor says
// while it handles a key press.
class ShortcutKeyEdit : public QKeySequenceEdit {
 public:
  using QKeySequenceEdit::QKeySequenceEdit;
  bool pressing() const { return m_pressing; }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const QScopedValueRollback<bool> guard(m_pressing, true);
    QKeySequenceEdit::keyPressEvent(event);
  }

 private:
  bool m_pressing = false;
};

}  // namespace

void OptionsDialog::buildShortcutTree() {
  QTreeWidget* tree = m_ui->tree_shortcuts;
  QHeaderView* header = tree->header();
  header->setStretchLastSection(false);
  header->setSectionResizeMode(0, QHeaderView::Stretch);
  header->setSectionResizeMode(1, QHeaderView::Fixed);
  header->resizeSection(1, 180);
  const ShortcutRow* rows = shortcut_rows();
  QTreeWidgetItem* group = nullptr;
  const char* groupName = nullptr;
  for (uint32_t i = 0; i < OPTIONS_NUM_SHORTCUTS; ++i) {
    if (group == nullptr || qstrcmp(groupName, rows[i].group) != 0) {
      groupName = rows[i].group;
      group = new QTreeWidgetItem(tree, {tr(groupName)});
      group->setFlags(Qt::ItemIsEnabled);
      QFont bold = group->font(0);
      bold.setBold(true);
      group->setFont(0, bold);
      group->setExpanded(true);
    }
    const QString label = tr(rows[i].label);
    auto* item = new QTreeWidgetItem(group, {label});
    item->setFlags(Qt::ItemIsEnabled);
    auto* edit = new ShortcutKeyEdit(tree);
    edit->setClearButtonEnabled(true);
    tree->setItemWidget(item, 1, edit);
    connect(edit, &QKeySequenceEdit::keySequenceChanged, this, &OptionsDialog::handleShortcutEdited);
    m_shortcutEdits.append(edit);
    m_shortcutKeys.append(QKeySequence());
    m_shortcutLabels.append(label);
  }
}

void OptionsDialog::populateShortcuts(const Options& options) {
  m_ui->check_legacyShortcuts->setChecked(options.legacyShortcuts);
  for (int i = 0; i < m_shortcutEdits.size(); ++i) {
    setShortcutKey(i, shortcut_key_from_text(options.shortcuts[i]));
  }
  m_ui->label_shortcutStatus->clear();
}

void OptionsDialog::applyShortcuts() {
  Options& options = AppContext().options();
  options.legacyShortcuts = m_ui->check_legacyShortcuts->isChecked();
  for (int i = 0; i < m_shortcutEdits.size(); ++i) {
    string_from_qstring(options.shortcuts[i], m_shortcutEdits[i]->keySequence().toString(QKeySequence::PortableText));
  }
}

void OptionsDialog::handleShortcutEdited(const QKeySequence& key) {
  auto* edit = qobject_cast<QKeySequenceEdit*>(sender());
  const int row = m_shortcutEdits.indexOf(edit);
  if (row < 0) return;
  if (key.isEmpty() && static_cast<ShortcutKeyEdit*>(edit)->pressing()) return;
  // One key combination per row: a second one typed into the same edit is
  // dropped before the check, so the row never holds a sequence.
  QKeySequence first = key;
  if (key.count() > 1) {
    first = QKeySequence(key[0]);
    const QSignalBlocker blocker(edit);
    edit->setKeySequence(first);
  }
  const QString conflict = shortcutConflict(row, first);
  if (conflict.isEmpty()) {
    m_shortcutKeys[row] = first;
    m_ui->label_shortcutStatus->setText(shortcutWarning(first));
    return;
  }
  setShortcutKey(row, m_shortcutKeys[row]);
  m_ui->label_shortcutStatus->setText(conflict);
}

QString OptionsDialog::shortcutConflict(int row, const QKeySequence& key) const {
  if (key.isEmpty()) return {};
  const QString native = key.toString(QKeySequence::NativeText);
  for (int i = 0; i < m_shortcutEdits.size(); ++i) {
    if (i != row && m_shortcutEdits[i]->keySequence() == key) {
      return tr("%1 is already used by %2").arg(native, m_shortcutLabels[i]);
    }
  }
  if (!m_ui->check_legacyShortcuts->isChecked()) return {};
  // The box, not the saved option, decides: the operator may be switching.
  GUIApplication* app = GUIApplication::current();
  MainWindow* window = app != nullptr ? app->mainWindow() : nullptr;
  Shortcuts* shortcuts = window != nullptr ? window->shortcuts() : nullptr;
  if (shortcuts == nullptr) return {};
  const QList<QKeySequence>& legacy = shortcuts->legacyKeys();
  for (qsizetype i = 0; i < legacy.size() && i < shortcuts->legacyActions().size(); ++i) {
    if (legacy[i] == key) {
      QString text = shortcuts->legacyActions()[i]->text();
      text.remove(QLatin1Char('&'));
      return tr("%1 is the legacy shortcut for %2. Switch the legacy shortcuts off to use it.").arg(native, text);
    }
  }
  return {};
}

QString OptionsDialog::shortcutWarning(const QKeySequence& key) const {
  if (key.isEmpty()) return {};
  const int combined = key[0].toCombined();
  const int code = combined & ~int(Qt::KeyboardModifierMask);
  if ((combined & int(Qt::KeyboardModifierMask)) != 0 || code < 0x20 || code > 0xff) return {};
  return tr("%1 will not work while typing in a text field, such as the barcode field.")
      .arg(key.toString(QKeySequence::NativeText));
}

void OptionsDialog::setShortcutKey(int row, const QKeySequence& key) {
  QKeySequenceEdit* edit = m_shortcutEdits[row];
  const QSignalBlocker blocker(edit);
  edit->setKeySequence(key);
  m_shortcutKeys[row] = key;
}

void OptionsDialog::handleLegacyShortcuts(bool isChecked) {
  if (!isChecked) {
    m_ui->label_shortcutStatus->clear();
    return;
  }
  // Rows are cleared in row order, so of two rows on one key the earlier
  // one goes and the later no longer clashes with it.
  QStringList removed;
  for (int i = 0; i < m_shortcutEdits.size(); ++i) {
    const QKeySequence key = m_shortcutEdits[i]->keySequence();
    if (shortcutConflict(i, key).isEmpty()) continue;
    setShortcutKey(i, QKeySequence());
    removed.append(tr("%1 (%2)").arg(key.toString(QKeySequence::NativeText), m_shortcutLabels[i]));
  }
  if (removed.isEmpty()) {
    m_ui->label_shortcutStatus->clear();
  } else {
    m_ui->label_shortcutStatus->setText(
        tr("Removed, as the legacy shortcuts use the same keys: %1").arg(removed.join(QStringLiteral(", "))));
  }
}

void OptionsDialog::handleResetShortcuts() {
  m_ui->check_legacyShortcuts->setChecked(true);
  const ShortcutRow* rows = shortcut_rows();
  for (int i = 0; i < m_shortcutEdits.size(); ++i) {
    setShortcutKey(i, QKeySequence::fromString(QString::fromLatin1(rows[i].defaultKey), QKeySequence::PortableText));
  }
  m_ui->label_shortcutStatus->setText(tr("Shortcuts reset to their defaults. Press Apply or OK to keep them."));
}

}  // namespace ob
