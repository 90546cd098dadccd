#pragma once
// SessionOptionsWidget: the page of nine switches on how session numbers and
// texts are reset, cleared and filled in, and whether file names keep spaces.
// The session panel shows it as the drop-down menu of its options button.
// Filled from the options with each box's signals blocked; a click writes all
// nine switches and publishes them (Options::apply). GUI thread only.
#include <QWidget>

class QCheckBox;

namespace ob {

class SessionOptionsWidget : public QWidget {
  Q_OBJECT

 public:
  explicit SessionOptionsWidget(QWidget* parent = nullptr);

 public slots:
  void populateOptions();
  void commitOptions();

 private:
  // One box per switch, in the order of the page.
  static constexpr int kNumSwitches = 9;
  QCheckBox* m_boxes[kNumSwitches] = {};
};

}  // namespace ob
