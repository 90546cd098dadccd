// The session options page: its five groups of switches, filled quietly and
// written back all at once.
#include "ob/gui/gui_page_sessionoptions.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ob/app/app_context.h"
#include "ob/app/app_options.h"
#include "ob/gui/gui_application.h"

namespace ob {

namespace {

// One check box of the page and the option behind it. The member pointer lets one loop fill all
// the boxes and another store them, without code for each option.
struct Switch {
  const char* group;  // object name of the group that starts here, or null
  const char* groupTitle;
  const char* name;
  // Kept in the source language; form_text() translates it when the page is built.
  const char* text;
  bool Options::*option;
};

// The order of the rows is the order on the page and also the index into m_boxes. The first row
// must name a group, because rows without one go into the group opened before them. The macro only
// marks the texts for the translation tools and leaves them unchanged.
const Switch kSwitches[] = {
    {"groupBox_7", QT_TRANSLATE_NOOP("SessionOptionsWidget", "Reset Sequence Number"), "check_resetSequenceNum",
     QT_TRANSLATE_NOOP("SessionOptionsWidget", "When application starts"), &Options::resetSequenceNum},
    {nullptr, nullptr, "check_resetSequenceNumOnEdit",
     QT_TRANSLATE_NOOP("SessionOptionsWidget", "When Session changes"), &Options::resetSequenceNumOnEdit},
    {"groupBox_14", QT_TRANSLATE_NOOP("SessionOptionsWidget", "Reset Batch Number"), "check_resetBatchNum",
     QT_TRANSLATE_NOOP("SessionOptionsWidget", "When application starts"), &Options::resetBatchNum},
    {nullptr, nullptr, "check_resetBatchNumOnEdit", QT_TRANSLATE_NOOP("SessionOptionsWidget", "When Session changes"),
     &Options::resetBatchNumOnEdit},
    {"groupBox_clearTextFields", QT_TRANSLATE_NOOP("SessionOptionsWidget", "Clear Text Fields"),
     "check_clearTextFields", QT_TRANSLATE_NOOP("SessionOptionsWidget", "When application starts"),
     &Options::clearTextFields},
    {nullptr, nullptr, "check_clearTextFieldsOnEdit", QT_TRANSLATE_NOOP("SessionOptionsWidget", "When Session changes"),
     &Options::clearTextFieldsOnEdit},
    {"groupBox_4", QT_TRANSLATE_NOOP("SessionOptionsWidget", "Autofill From Clipboard"), "check_autofillSessionName",
     QT_TRANSLATE_NOOP("SessionOptionsWidget", "Session Name"), &Options::autofillSessionName},
    {nullptr, nullptr, "check_autofillUniqueTag", QT_TRANSLATE_NOOP("SessionOptionsWidget", "Unique Tag"),
     &Options::autofillUniqueTag},
    {"groupBox", QT_TRANSLATE_NOOP("SessionOptionsWidget", "Filename Correction"), "check_allowSpacesInFilename",
     QT_TRANSLATE_NOOP("SessionOptionsWidget", "Allow spaces in filename"), &Options::allowSpacesInFilename},
};
// Stops the build when a row is added or removed without a look at the code that relies on the
// count. The loops run to kNumSwitches, which has to match as well.
static_assert(std::size(kSwitches) == 9);

// The context must be the same word as in the table's macros, or the translations are not found.
QString form_text(const char* text) { return QCoreApplication::translate("SessionOptionsWidget", text); }

}  // namespace

// Builds the boxes from the table, then connects them, then fills them. The fill comes last and is
// quiet, so opening the page stores nothing.
SessionOptionsWidget::SessionOptionsWidget(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("SessionOptionsWidget"));
  setWindowTitle(form_text("Session Options"));
  resize(203, 316);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  QVBoxLayout* groupLayout = nullptr;
  for (int i = 0; i < kNumSwitches; ++i) {
    const Switch& s = kSwitches[i];
    // A named group opens a new box and layout. A row with null joins the current one, as the
    // second switch of the sequence number group does.
    if (s.group != nullptr) {
      auto* group = new QGroupBox(form_text(s.groupTitle), this);
      group->setObjectName(QString::fromLatin1(s.group));
      groupLayout = new QVBoxLayout(group);
      layout->addWidget(group);
    }
    m_boxes[i] = new QCheckBox(form_text(s.text), this);
    m_boxes[i]->setObjectName(QString::fromLatin1(s.name));
    // Adding the box to the layout also makes the group its parent in place of the page.
    groupLayout->addWidget(m_boxes[i]);
  }
  // Links the first eight boxes; the ninth keeps its place from the order of creation.
  for (int i = 1; i < 8; ++i) setTabOrder(m_boxes[i - 1], m_boxes[i]);

  if (GUIApplication* app = GUIApplication::current())
    connect(app, &GUIApplication::optionsChanged, this, &SessionOptionsWidget::populateOptions);
  for (QCheckBox* box : m_boxes) connect(box, &QCheckBox::toggled, this, &SessionOptionsWidget::commitOptions);
  populateOptions();
}

void SessionOptionsWidget::populateOptions() {
  AppContext ctx;
  // Without a valid context the boxes keep their present state.
  if (!ctx.isValid()) return;
  const Options& options = ctx.options();
  for (int i = 0; i < kNumSwitches; ++i) {
    // A toggle would call commitOptions(), which stores all the boxes. Unblocked, the first
    // changed box would write the old states of those after it over the new options.
    const QSignalBlocker quiet(m_boxes[i]);
    m_boxes[i]->setChecked(options.*kSwitches[i].option);
  }
}

// Runs at any single toggle and stores all nine switches, which is right only while
// populateOptions() keeps the other eight in step with the options.
void SessionOptionsWidget::commitOptions() {
  AppContext ctx;
  if (!ctx.isValid()) return;
  // The whole visible state at once, so the page never stores half of a
  // change that arrived while it was open.
  Options& options = ctx.options();
  for (int i = 0; i < kNumSwitches; ++i) options.*kSwitches[i].option = m_boxes[i]->isChecked();
  // Applied once, after the loop, so the grid gets all the switches together.
  options.apply(ctx.grid());
}

}  // namespace ob
