#pragma once
// Whether the operator is typing in a field: the focus is in it and it holds
// text not committed yet. Panels that refill their fields from the options
// skip such a field, or a change made elsewhere (the clipboard fill of a tag,
// a remote master) would replace the typing and the next Enter would commit
// the old value. A commit marks the field unmodified (QLineEdit::setModified).
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

namespace ob {

// `field` is a line edit, or a spin box or editable combo box, which type into
// a line edit of their own.
inline bool is_being_typed(const QWidget* field) {
  if (field == nullptr) return false;
  const QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr || (focus != field && !field->isAncestorOf(focus))) return false;
  if (const auto* edit = qobject_cast<const QLineEdit*>(field)) return edit->isModified();
  const auto* inner = field->findChild<const QLineEdit*>();
  return inner != nullptr && inner->isModified();
}

}  // namespace ob
