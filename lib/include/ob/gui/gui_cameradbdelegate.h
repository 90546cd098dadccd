#pragma once
// CameraDBDelegate: the camera table's editors. The fifteen property columns
// get a drop-down of the values the camera accepts now (camera_properties'
// range), filled once when the editor opens; the value goes to the camera
// only when the operator picks an entry. Moving through the table, keys and
// focus loss commit nothing, so walking the table never re-sends values.
// Other columns keep the standard editors. The active camera's row (the
// camera Camera Controls and the camera keys act on) shows in bold.
#include <QStyledItemDelegate>

namespace ob {

class CameraDBDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit CameraDBDelegate(QObject* parent = nullptr);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

  // True for the columns edited through a property drop-down.
  static bool isPropertyColumn(int column);

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

 public slots:
  // A pick in a property drop-down: commit it and close the editor.
  void closeWidgetEditor();

 private:
  mutable bool m_editorFillPending = true;
};

}  // namespace ob
