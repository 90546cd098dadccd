// The dashboard's form: tool row, filter bar and the drawing frame.
#include "gui_panel_dashboard_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace ob {

namespace {

// Builds the dashboard panel's widget tree in code. setupUi works from top to bottom: a row of
// tool buttons, a bar of filter and sort controls, and a frame that takes the remaining height,
// all stacked in one vertical layout. It leaves the pointers in the form's fields for the panel's
// own code to use. The small helpers give each widget its parent and object name, and look texts
// up in one translation context. The combo boxes stay empty and no signals are connected here.
QString dashboard_tr_form(const char* text) { return QCoreApplication::translate("DashboardWidget", text); }

// The parent goes to the constructor, so Qt deletes the widget together with it and the form's raw
// pointers own nothing.
template <class W>
W* dashboard_make(QWidget* parent, const char* name) {
  auto* w = new W(parent);
  w->setObjectName(QString::fromLatin1(name));
  return w;
}

// The tooltip comes in as source text. Callers wrap it in QT_TRANSLATE_NOOP because the
// translation tools cannot collect a string that reaches translate() through a variable.
QToolButton* make_tool(QWidget* parent, const char* name, const char* tooltip, bool checkable) {
  auto* button = dashboard_make<QToolButton>(parent, name);
  button->setToolTip(dashboard_tr_form(tooltip));
  button->setCheckable(checkable);
  return button;
}

QComboBox* make_combo(QWidget* parent, const char* name) {
  auto* combo = dashboard_make<QComboBox>(parent, name);
  // The width hint follows the minimum length of three characters plus an icon, not the longest
  // entry, so a long group or node name does not widen the bar.
  combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  combo->setMinimumContentsLength(3);
  return combo;
}

}  // namespace

void DashboardWidgetForm::setupUi(QWidget* panel) {
  if (panel->objectName().isEmpty()) panel->setObjectName(QStringLiteral("DashboardWidget"));
  panel->resize(215, 114);
  panel->setWindowTitle(dashboard_tr_form(QT_TRANSLATE_NOOP("DashboardWidget", "Form")));
  // Given the panel as parent, this becomes its top-level layout. Qt accepts only one per widget,
  // so the panel must not have a layout yet.
  verticalLayout = new QVBoxLayout(panel);
  verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
  verticalLayout->setSpacing(0);
  verticalLayout->setContentsMargins(0, 0, 0, 0);

  // Created without a parent: addLayout below hands it to verticalLayout, while the buttons
  // themselves are children of the panel.
  horizontalLayout = new QHBoxLayout();
  horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
  horizontalLayout->setSpacing(6);
  horizontalLayout->setContentsMargins(6, 6, 6, 6);
  buttonOptions = make_tool(panel, "buttonOptions", QT_TRANSLATE_NOOP("DashboardWidget", "Options"), false);
  buttonInfo = make_tool(panel, "buttonInfo", QT_TRANSLATE_NOOP("DashboardWidget", "Show Info"), true);
  buttonInfo->setChecked(true);
  buttonHighlights =
      make_tool(panel, "buttonHighlights", QT_TRANSLATE_NOOP("DashboardWidget", "Highlight Camera Warnings"), true);
  buttonLiveview =
      make_tool(panel, "buttonLiveview", QT_TRANSLATE_NOOP("DashboardWidget", "Live View Overlay Options"), false);
  buttonFilters = make_tool(panel, "buttonFilters", QT_TRANSLATE_NOOP("DashboardWidget", "Show Filters"), true);
  horizontalLayout->addWidget(buttonOptions);
  horizontalLayout->addWidget(buttonInfo);
  horizontalLayout->addWidget(buttonHighlights);
  horizontalLayout->addWidget(buttonLiveview);
  // The expanding spacer pushes the filter button to the right edge.
  horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
  horizontalLayout->addWidget(buttonFilters);
  verticalLayout->addLayout(horizontalLayout);

  // A widget of its own rather than a bare layout, so that hiding it hides all the filter controls
  // at once.
  filterBar = dashboard_make<QWidget>(panel, "filterBar");
  filterLayout = new QHBoxLayout(filterBar);
  filterLayout->setObjectName(QStringLiteral("filterLayout"));
  filterLayout->setSpacing(6);
  // No top margin, because the tool row already leaves 6 pixels below itself.
  filterLayout->setContentsMargins(6, 0, 6, 6);
  filterLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
  labelFilterGroup = dashboard_make<QLabel>(filterBar, "labelFilterGroup");
  labelFilterGroup->setText(dashboard_tr_form(QT_TRANSLATE_NOOP("DashboardWidget", "Group:")));
  comboCameraGroup = make_combo(filterBar, "comboCameraGroup");
  labelFilterNode = dashboard_make<QLabel>(filterBar, "labelFilterNode");
  labelFilterNode->setText(dashboard_tr_form(QT_TRANSLATE_NOOP("DashboardWidget", "Node:")));
  comboNode = make_combo(filterBar, "comboNode");
  buttonFilterStatus = dashboard_make<QPushButton>(filterBar, "buttonFilterStatus");
  buttonFilterStatus->setText(dashboard_tr_form(QT_TRANSLATE_NOOP("DashboardWidget", "Status")));
  labelSortBy = dashboard_make<QLabel>(filterBar, "labelSortBy");
  labelSortBy->setText(dashboard_tr_form(QT_TRANSLATE_NOOP("DashboardWidget", "Sort:")));
  comboSortBy = make_combo(filterBar, "comboSortBy");
  checkReverseSort = dashboard_make<QCheckBox>(filterBar, "checkReverseSort");
  checkReverseSort->setText(dashboard_tr_form(QT_TRANSLATE_NOOP("DashboardWidget", "Reverse")));
  filterLayout->addWidget(labelFilterGroup);
  filterLayout->addWidget(comboCameraGroup);
  filterLayout->addWidget(labelFilterNode);
  filterLayout->addWidget(comboNode);
  filterLayout->addWidget(buttonFilterStatus);
  filterLayout->addWidget(labelSortBy);
  filterLayout->addWidget(comboSortBy);
  filterLayout->addWidget(checkReverseSort);
  verticalLayout->addWidget(filterBar);

  frameContent = dashboard_make<QFrame>(panel, "frameContent");
  // Expanding in both directions, the frame takes the surplus height instead of the rows above it.
  QSizePolicy policy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
  policy.setHorizontalStretch(0);
  policy.setVerticalStretch(0);
  frameContent->setSizePolicy(policy);
  frameContent->setLineWidth(0);
  verticalLayout->addWidget(frameContent);

  // Each call puts its second widget right after its first, so the pairs have to form a chain in
  // this order.
  QWidget::setTabOrder(buttonOptions, buttonInfo);
  QWidget::setTabOrder(buttonInfo, buttonHighlights);
  QWidget::setTabOrder(buttonHighlights, buttonLiveview);
  QWidget::setTabOrder(buttonLiveview, buttonFilters);
  QWidget::setTabOrder(buttonFilters, comboCameraGroup);
  QWidget::setTabOrder(comboCameraGroup, comboNode);
  QWidget::setTabOrder(comboNode, buttonFilterStatus);
}

}  // namespace ob
