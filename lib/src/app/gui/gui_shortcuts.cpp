// The user-command keys and the legacy single-letter keys.
#include "ob/gui/gui_shortcuts.h"

#include <QAction>
#include <QMetaMethod>
#include <QWidget>

#include "ob/app/app_context.h"
#include "ob/app/app_qtconvert.h"
#include "ob/core/core_log.h"
#include "ob/gui/gui_actions.h"
#include "ob/gui/gui_application.h"
#include "ob/gui/gui_shortcut_table.h"

namespace ob {

namespace {

// Connects the action to the Actions member named `id` (a slot or a signal
// without arguments); the checked flag of triggered is dropped.
void connect_member(QAction* action, Actions* actions, const char* id) {
  if (actions == nullptr) return;
  const QMetaObject* meta = actions->metaObject();
  // The meta-object stores signatures, so "cameraShoot" is looked up as "cameraShoot()". An
  // overload that takes arguments is not found this way.
  const int index = meta->indexOfMethod(QByteArray(id).append("()").constData());
  static const QMetaMethod triggered = QMetaMethod::fromSignal(&QAction::triggered);
  if (index < 0 || !QObject::connect(action, triggered, actions, meta->method(index))) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "shortcuts: no command %s", id);
  }
}

}  // namespace

// Builds one action per table row, in table order, so that apply() can match actions and options
// by index. The new actions belong to this object; the legacy ones are only referenced and must
// outlive its use of them.
Shortcuts::Shortcuts(QWidget* parent, Actions* actions, const QList<QAction*>& legacyActions)
    : QObject(parent), m_legacyActions(legacyActions) {
  const ShortcutRow* rows = shortcut_rows();
  for (uint32_t i = 0; i < OPTIONS_NUM_SHORTCUTS; ++i) {
    auto* action = new QAction(QString::fromLatin1(rows[i].label), this);
    action->setObjectName(QString::fromLatin1(rows[i].id));
    action->setShortcutContext(Qt::ApplicationShortcut);
    connect_member(action, actions, rows[i].id);
    // Even an application-wide shortcut fires only when its action has been added to a widget.
    if (parent != nullptr) parent->addAction(action);
    m_actions.append(action);
  }
  // The original legacy keys have to be saved before the first apply(), which may clear them.
  for (const QAction* legacy : m_legacyActions) m_legacySequences.append(legacy->shortcut());
  if (GUIApplication* app = GUIApplication::current()) {
    connect(app, &GUIApplication::optionsChanged, this, &Shortcuts::apply);
  }
  apply();
}

Shortcuts::~Shortcuts() = default;

void Shortcuts::apply() {
  AppContext ctx;
  // Without a valid context the keys stay as they are.
  if (!ctx.isValid()) return;
  const Options& options = ctx.options();
  for (uint32_t i = 0; i < OPTIONS_NUM_SHORTCUTS; ++i) {
    m_actions[i]->setShortcut(
        QKeySequence::fromString(qstring_from_string(options.shortcuts[i]), QKeySequence::PortableText));
  }
  // An empty sequence switches a legacy key off; turning the option on again restores the saved
  // one.
  for (qsizetype i = 0; i < m_legacyActions.size(); ++i) {
    m_legacyActions[i]->setShortcut(options.legacyShortcuts ? m_legacySequences[i] : QKeySequence());
  }
}

}  // namespace ob
