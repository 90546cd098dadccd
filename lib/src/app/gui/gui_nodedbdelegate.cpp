// The node table's delegate: an editor is filled once, when it opens.
#include "ob/gui/gui_nodedbdelegate.h"

namespace ob {

QWidget* NodeDBDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
  m_fillEditor = true;
  return QStyledItemDelegate::createEditor(parent, option, index);
}

void NodeDBDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  if (!m_fillEditor) return;
  m_fillEditor = false;
  QStyledItemDelegate::setEditorData(editor, index);
}

}  // namespace ob
