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

QString tr_form(const char* text) { return QCoreApplication::translate("DashboardWidget", text); }

template <class W>
W* make(QWidget* parent, const char* name) {
  auto* w = new W(parent);
  w->setObjectName(QString::fromLatin1(name));
  return w;
}

QToolButton* make_tool(QWidget* parent, const char* name, const char* tooltip, bool checkable) {
  auto* button = make<QToolButton>(parent, name);
  button->setToolTip(tr_form(tooltip));
  button->setCheckable(checkable);
  return button;
}

QComboBox* make_combo(QWidget* parent, const char* name) {
  auto* combo = make<QComboBox>(parent, name);
  combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  combo->setMinimumContentsLength(3);
  return combo;
}

}  // namespace

void DashboardWidgetForm::setupUi(QWidget* panel) {
  if (panel->objectName().isEmpty()) panel->setObjectName(QStringLiteral("DashboardWidget"));
  panel->resize(215, 114);
  panel->setWindowTitle(tr_form(QT_TRANSLATE_NOOP("DashboardWidget", "Form")));
  verticalLayout = new QVBoxLayout(panel);
  verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
  verticalLayout->setSpacing(0);
  verticalLayout->setContentsMargins(0, 0, 0, 0);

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
  horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
  horizontalLayout->addWidget(buttonFilters);
  verticalLayout->addLayout(horizontalLayout);

  filterBar = make<QWidget>(panel, "filterBar");
  filterLayout = new QHBoxLayout(filterBar);
  filterLayout->setObjectName(QStringLiteral("filterLayout"));
  filterLayout->setSpacing(6);
  filterLayout->setContentsMargins(6, 0, 6, 6);
  filterLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
  labelFilterGroup = make<QLabel>(filterBar, "labelFilterGroup");
  labelFilterGroup->setText(tr_form(QT_TRANSLATE_NOOP("DashboardWidget", "Group:")));
  comboCameraGroup = make_combo(filterBar, "comboCameraGroup");
  labelFilterNode = make<QLabel>(filterBar, "labelFilterNode");
  labelFilterNode->setText(tr_form(QT_TRANSLATE_NOOP("DashboardWidget", "Node:")));
  comboNode = make_combo(filterBar, "comboNode");
  buttonFilterStatus = make<QPushButton>(filterBar, "buttonFilterStatus");
  buttonFilterStatus->setText(tr_form(QT_TRANSLATE_NOOP("DashboardWidget", "Status")));
  labelSortBy = make<QLabel>(filterBar, "labelSortBy");
  labelSortBy->setText(tr_form(QT_TRANSLATE_NOOP("DashboardWidget", "Sort:")));
  comboSortBy = make_combo(filterBar, "comboSortBy");
  checkReverseSort = make<QCheckBox>(filterBar, "checkReverseSort");
  checkReverseSort->setText(tr_form(QT_TRANSLATE_NOOP("DashboardWidget", "Reverse")));
  filterLayout->addWidget(labelFilterGroup);
  filterLayout->addWidget(comboCameraGroup);
  filterLayout->addWidget(labelFilterNode);
  filterLayout->addWidget(comboNode);
  filterLayout->addWidget(buttonFilterStatus);
  filterLayout->addWidget(labelSortBy);
  filterLayout->addWidget(comboSortBy);
  filterLayout->addWidget(checkReverseSort);
  verticalLayout->addWidget(filterBar);

  frameContent = make<QFrame>(panel, "frameContent");
  QSizePolicy policy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
  policy.setHorizontalStretch(0);
  policy.setVerticalStretch(0);
  frameContent->setSizePolicy(policy);
  frameContent->setLineWidth(0);
  verticalLayout->addWidget(frameContent);

  QWidget::setTabOrder(buttonOptions, buttonInfo);
  QWidget::setTabOrder(buttonInfo, buttonHighlights);
  QWidget::setTabOrder(buttonHighlights, buttonLiveview);
  QWidget::setTabOrder(buttonLiveview, buttonFilters);
  QWidget::setTabOrder(buttonFilters, comboCameraGroup);
  QWidget::setTabOrder(comboCameraGroup, comboNode);
  QWidget::setTabOrder(comboNode, buttonFilterStatus);
}

}  // namespace ob
