#pragma once
// The dashboard's form, built in code the way a Designer form would be: the
// tool row, the filter bar (group, node, status menu, sort) and the frame that
// holds the drawing host. Object names as the style sheet knows them; texts
// translated in the context "DashboardWidget".
class QCheckBox;
class QComboBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace ob {

struct DashboardWidgetForm {
  QVBoxLayout* verticalLayout;
  QHBoxLayout* horizontalLayout;
  QToolButton* buttonOptions;
  QToolButton* buttonInfo;
  QToolButton* buttonHighlights;
  QToolButton* buttonLiveview;
  QToolButton* buttonFilters;
  QWidget* filterBar;
  QHBoxLayout* filterLayout;
  QLabel* labelFilterGroup;
  QComboBox* comboCameraGroup;
  QLabel* labelFilterNode;
  QComboBox* comboNode;
  QPushButton* buttonFilterStatus;
  QLabel* labelSortBy;
  QComboBox* comboSortBy;
  QCheckBox* checkReverseSort;
  QFrame* frameContent;

  void setupUi(QWidget* panel);
};

}  // namespace ob
