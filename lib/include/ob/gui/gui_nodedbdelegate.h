#pragma once
// NodeDBDelegate: the node table's item delegate. The node rows are rewritten
// while the nodes report, several times a second; an open name editor is
// filled from the model once, when it opens, so those rewrites leave what
// the operator is typing alone. GUI thread only.
#include <QStyledItemDelegate>

namespace ob {

class NodeDBDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit NodeDBDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;

 private:
  mutable bool m_fillEditor = true;
};

}  // namespace ob
