// One declared script parameter: its control built from the declaration, its
// value read as the text the script receives, and a stored value applied.
#include "ob/gui/gui_scriptparameter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDial>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <charconv>

#include "ob/core/core_json.h"
#include "ob/core/core_log.h"
#include "gui_actions_common.h"

namespace ob {

namespace {

// The position of a word is cast straight to ScriptParameterType in build(), so the order here
// must follow that enum: "decimal" is at index 2 and becomes ScriptParameterType(2). Insert or
// move a word only together with the enum.
constexpr const char* kTypeWords[] = {"string", "integer", "decimal", "boolean", "time", "datetime", "action"};
// Indexed like the type words, but cast to ScriptParameterUi. "time" and "datetime" occur in both
// tables at different positions (4 and 5 there, 6 and 7 here), so an index from one table means
// nothing in the other.
constexpr const char* kUiWords[] = {"text", "spinbox", "slider", "dial", "checkbox", "list", "time", "datetime", "button"};
constexpr const char* kTimeFormat = "HH:mm:ss";

const jsonnode_t* member(const jsonnode_t* node, const char* name) { return json_member(node, String(name)); }

QString member_text(const jsonnode_t* node, const char* name) { return qstring_of(json_string(member(node, name))); }

// The index of the member's string among words; -1 when absent or no word matches.
template <size_t N>
int word_index(const jsonnode_t* node, const char* name, const char* const (&words)[N]) {
  const jsonnode_t* value = member(node, name);
  if (value == nullptr) return -1;
  const string_t& text = json_string(value);
  for (size_t i = 0; i < N; i++) {
    if (string_eq(text, String(words[i]))) return int(i);
  }
  return -1;
}

// Picks a control that can carry the type, overriding the declared one where they clash: a boolean
// declared as "slider" still gets a check box, and a string declared as "dial" gets a text field.
// The result is never NotSet, so build() ends up with a control for whatever was declared.
ScriptParameterUi reconcile(ScriptParameterType type, ScriptParameterUi ui) {
  switch (type) {
    case SCRIPTPARAMTYPE_String:
      return ui == SCRIPTPARAMUI_List ? ui : SCRIPTPARAMUI_Text;
    case SCRIPTPARAMTYPE_Integer:
      // An integer keeps whatever control was declared, even a check box or a time editor; its
      // value is then read in that control's form.
      return ui == SCRIPTPARAMUI_NotSet ? SCRIPTPARAMUI_SpinBox : ui;
    case SCRIPTPARAMTYPE_Decimal:
      // Sliders and dials hold whole numbers, so a decimal declared with one falls back to the
      // spin box, which keeps the fraction.
      return ui == SCRIPTPARAMUI_Text || ui == SCRIPTPARAMUI_List ? ui : SCRIPTPARAMUI_SpinBox;
    case SCRIPTPARAMTYPE_Boolean:
      return SCRIPTPARAMUI_CheckBox;
    case SCRIPTPARAMTYPE_Time:
      return SCRIPTPARAMUI_Time;
    case SCRIPTPARAMTYPE_DateTime:
      return SCRIPTPARAMUI_DateTime;
    case SCRIPTPARAMTYPE_Action:
      return SCRIPTPARAMUI_Button;
    case SCRIPTPARAMTYPE_NotSet:
      break;
  }
  return SCRIPTPARAMUI_Text;
}

// A value label under or over a slider or dial: filled by the control's own
// value-changed signal only.
QLabel* value_label(QWidget* parent, QSlider* slider, QDial* dial) {
  // QLabel::setNum has an int and a double overload, hence qOverload. Callers must create the
  // label before they apply the declared value, because the signal raised by that change is what
  // writes the number. Each caller passes one control and null for the other.
  auto* label = new QLabel(parent);
  label->setAlignment(Qt::AlignCenter);
  if (slider != nullptr) QObject::connect(slider, &QSlider::valueChanged, label, qOverload<int>(&QLabel::setNum));
  if (dial != nullptr) QObject::connect(dial, &QDial::valueChanged, label, qOverload<int>(&QLabel::setNum));
  return label;
}

}  // namespace

QString script_decimal_text(double value) {
  char text[64];
  const std::to_chars_result end = std::to_chars(text, text + sizeof text, value);
  return QString::fromLatin1(text, end.ptr - text);
}

// The name serves as title until build() finds a "label"; m_name itself stays unchanged, as it is
// the key for storing the value and for runAction. The layout installs itself on this widget, and
// build() relies on layout() being there.
ScriptParameterWidget::ScriptParameterWidget(const QString& name, QWidget* parent) : QGroupBox(name, parent), m_name(name) {
  new QVBoxLayout(this);
}

void ScriptParameterWidget::build(const jsonnode_t* declaration) {
  if (json_has_member(declaration, String("label"))) setTitle(member_text(declaration, "label"));
  const int type = word_index(declaration, "type", kTypeWords);
  // An absent or unknown type word leaves m_type as it was, and NotSet then becomes String. A
  // declaration with neither "type" nor "ui" therefore ends as a plain text field.
  if (type >= 0) m_type = ScriptParameterType(type);
  if (m_type == SCRIPTPARAMTYPE_NotSet) m_type = SCRIPTPARAMTYPE_String;
  const int ui = word_index(declaration, "ui", kUiWords);
  if (ui >= 0) m_ui = ScriptParameterUi(ui);
  // Has to run after both words are read and before the control is built. value() and setValue()
  // choose their static_cast by m_ui, so it must name the control that m_control really points to.
  m_ui = reconcile(m_type, m_ui);

  QWidget* widget = nullptr;
  switch (m_ui) {
    case SCRIPTPARAMUI_Text:
      widget = buildLineEdit(declaration);
      break;
    case SCRIPTPARAMUI_SpinBox:
      // Both kinds of spin box share one m_ui value; value() and setValue() tell them apart later
      // by the class of m_control.
      widget = m_type == SCRIPTPARAMTYPE_Decimal ? buildDoubleSpinBox(declaration) : buildSpinBox(declaration);
      break;
    case SCRIPTPARAMUI_Slider:
      widget = buildSlider(declaration);
      break;
    case SCRIPTPARAMUI_Dial:
      widget = buildDial(declaration);
      break;
    case SCRIPTPARAMUI_CheckBox:
      widget = buildCheckBox(declaration);
      break;
    case SCRIPTPARAMUI_List:
      widget = buildList(declaration);
      break;
    case SCRIPTPARAMUI_Time:
      widget = buildTimeEdit(declaration);
      break;
    case SCRIPTPARAMUI_DateTime:
      widget = buildDateTimeEdit(declaration);
      break;
    case SCRIPTPARAMUI_Button:
      widget = buildButton(declaration);
      break;
    case SCRIPTPARAMUI_NotSet:
      break;
  }
  // For a slider or dial this is the container with its label, while m_control points at the
  // control inside it.
  if (widget != nullptr) layout()->addWidget(widget);

  if (json_has_member(declaration, String("description"))) {
    // The note is the script author's rich text by design (italics around it).
    auto* note = new QLabel(QStringLiteral("<i>") + member_text(declaration, "description") + QStringLiteral("</i>"), this);
    note->setWordWrap(true);
    layout()->addWidget(note);
  }
  // The mere presence of "enable" makes the group box checkable, and just a JSON false starts it
  // unchecked: "enable": 0 still starts checked. Without the member there is no check mark and
  // isParameterEnabled() reports true.
  if (const jsonnode_t* enable = member(declaration, "enable")) {
    setCheckable(true);
    setChecked(json_type(enable) != JSONTYPE_False);
  }
}

QWidget* ScriptParameterWidget::buildLineEdit(const jsonnode_t* declaration) {
  auto* edit = new QLineEdit(this);
  edit->setText(member_text(declaration, "value"));
  m_control = edit;
  return edit;
}

QWidget* ScriptParameterWidget::buildSpinBox(const jsonnode_t* declaration) {
  auto* box = new QSpinBox(this);
  // Defaults that the declaration may override below. A negative value needs a declared "min", as
  // the range starts at 0.
  box->setRange(0, 999999999);
  box->setSingleStep(1);
  box->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
  if (const jsonnode_t* n = member(declaration, "min")) box->setMinimum(int(json_int(n)));
  if (const jsonnode_t* n = member(declaration, "max")) box->setMaximum(int(json_int(n)));
  if (const jsonnode_t* n = member(declaration, "step")) box->setSingleStep(int(json_int(n)));
  // The value comes after the limits because setValue() clamps to the range in force. With "min":
  // -10 and "value": -5 the box holds -5; set before the minimum, it would have been pulled up to
  // 0.
  if (const jsonnode_t* n = member(declaration, "value")) box->setValue(int(json_int(n)));
  if (json_has_member(declaration, String("prefix"))) box->setPrefix(member_text(declaration, "prefix"));
  if (json_has_member(declaration, String("suffix"))) box->setSuffix(member_text(declaration, "suffix"));
  m_control = box;
  return box;
}

QWidget* ScriptParameterWidget::buildDoubleSpinBox(const jsonnode_t* declaration) {
  // Qt gives a new double spin box two decimals, so without a "decimals" member a value of 0.126
  // is held, and later stored, as 0.13.
  auto* box = new QDoubleSpinBox(this);
  box->setRange(0.0, 999999999.0);
  box->setSingleStep(1.0);
  box->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
  if (const jsonnode_t* n = member(declaration, "min")) box->setMinimum(json_float(n));
  if (const jsonnode_t* n = member(declaration, "max")) box->setMaximum(json_float(n));
  if (const jsonnode_t* n = member(declaration, "step")) box->setSingleStep(json_float(n));
  // The number of decimals goes first: the value is rounded to it when set.
  if (const jsonnode_t* n = member(declaration, "decimals")) box->setDecimals(int(json_int(n)));
  if (const jsonnode_t* n = member(declaration, "value")) box->setValue(json_float(n));
  if (json_has_member(declaration, String("prefix"))) box->setPrefix(member_text(declaration, "prefix"));
  if (json_has_member(declaration, String("suffix"))) box->setSuffix(member_text(declaration, "suffix"));
  m_control = box;
  return box;
}

QWidget* ScriptParameterWidget::buildSlider(const jsonnode_t* declaration) {
  auto* container = new QWidget(this);
  auto* layout = new QVBoxLayout(container);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* slider = new QSlider(Qt::Horizontal, container);
  slider->setTickPosition(QSlider::TicksAbove);
  slider->setRange(0, 100);
  slider->setSingleStep(1);
  // The label is connected ahead of the limits and the value so that it sees their changes. With
  // "min": 10 the slider moves from 0 to 10 and the label shows 10, even when no value is
  // declared.
  layout->addWidget(value_label(container, slider, nullptr));
  layout->addWidget(slider);
  if (const jsonnode_t* n = member(declaration, "min")) slider->setMinimum(int(json_int(n)));
  if (const jsonnode_t* n = member(declaration, "max")) slider->setMaximum(int(json_int(n)));
  if (const jsonnode_t* n = member(declaration, "step")) slider->setSingleStep(int(json_int(n)));
  // Applied last for the same clamping reason as in the spin box: with "max": 255 and "value": 200
  // the slider reaches 200, where the default range would have stopped it at 100.
  if (const jsonnode_t* n = member(declaration, "value")) slider->setValue(int(json_int(n)));
  m_control = slider;
  return container;
}

QWidget* ScriptParameterWidget::buildDial(const jsonnode_t* declaration) {
  auto* container = new QWidget(this);
  auto* layout = new QVBoxLayout(container);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* dial = new QDial(container);
  dial->setNotchesVisible(true);
  dial->setRange(0, 100);
  dial->setSingleStep(1);
  layout->addWidget(dial);
  layout->addWidget(value_label(container, nullptr, dial));
  // Yields null for a member that is not a JSON number, so the default stays in place: "max":
  // "50", being a string, leaves the maximum at 100.
  auto number = [&](const char* name) {
    const jsonnode_t* n = member(declaration, name);
    return json_type(n) == JSONTYPE_Number ? n : nullptr;
  };
  if (const jsonnode_t* n = number("min")) dial->setMinimum(int(json_int(n)));
  if (const jsonnode_t* n = number("max")) dial->setMaximum(int(json_int(n)));
  if (const jsonnode_t* n = number("step")) dial->setSingleStep(int(json_int(n)));
  if (const jsonnode_t* n = number("value")) dial->setValue(int(json_int(n)));
  m_control = dial;
  return container;
}

QWidget* ScriptParameterWidget::buildCheckBox(const jsonnode_t* declaration) {
  auto* box = new QCheckBox(tr("Enable"), this);
  // Just the JSON literal true checks the box; 1, "true" or an absent member leaves it unchecked.
  box->setChecked(json_type(member(declaration, "value")) == JSONTYPE_True);
  m_control = box;
  return box;
}

QWidget* ScriptParameterWidget::buildList(const jsonnode_t* declaration) {
  auto* box = new QComboBox(this);
  const jsonnode_t* items = member(declaration, "items");
  for (const jsonnode_t* item = json_next(items, nullptr); item != nullptr; item = json_next(items, item)) {
    box->addItem(qstring_of(json_string(item)));
  }
  if (json_has_member(declaration, String("value"))) {
    // A declared value that matches no item is ignored, and the combo box stays on the first item,
    // which Qt selects as soon as it is added. With no items the current text, and so value(), is
    // empty.
    const int index = box->findText(member_text(declaration, "value"));
    if (index >= 0) box->setCurrentIndex(index);
  }
  m_control = box;
  return box;
}

QWidget* ScriptParameterWidget::buildTimeEdit(const jsonnode_t* declaration) {
  auto* edit = new QTimeEdit(this);
  edit->setDisplayFormat(QString::fromLatin1(kTimeFormat));
  edit->setToolTip(tr("Time in Hour:Minute:Second"));
  edit->setCurrentSection(QDateTimeEdit::SecondSection);
  // Text that does not parse as a time, or an absent value, leaves the editor at its initial
  // midnight.
  const QTime time = QTime::fromString(member_text(declaration, "value"), Qt::TextDate);
  if (time.isValid()) edit->setTime(time);
  m_control = edit;
  return edit;
}

QWidget* ScriptParameterWidget::buildDateTimeEdit(const jsonnode_t* declaration) {
  auto* edit = new QDateTimeEdit(this);
  edit->setDisplayFormat(QStringLiteral("d MMM yy ") + QString::fromLatin1(kTimeFormat));
  const QDateTime now = QDateTime::currentDateTime();
  // The fallback is the start of the current hour: built at 14:37, the editor shows 14:00:00
  // today.
  edit->setDateTime(QDateTime(now.date(), QTime(now.time().hour(), 0)));
  // The declared moment is read in Qt's TextDate form, not in the display format set above.
  const QDateTime declared = QDateTime::fromString(member_text(declaration, "value"), Qt::TextDate);
  if (declared.isValid()) edit->setDateTime(declared);
  m_control = edit;
  return edit;
}

QWidget* ScriptParameterWidget::buildButton(const jsonnode_t* declaration) {
  // The declared value doubles as the caption, and value() hands that caption back as the
  // parameter's text.
  auto* button = new QPushButton(member_text(declaration, "value"), this);
  connect(button, &QPushButton::clicked, this, &ScriptParameterWidget::actionTriggered);
  m_control = button;
  return button;
}

// Each control is read into the text form that setValue() takes back, so a change to one switch
// needs the matching change in the other. Before build() there is no control and the result is an
// empty string.
QString ScriptParameterWidget::value() const {
  if (m_control == nullptr) return QString();
  switch (m_ui) {
    case SCRIPTPARAMUI_Text:
      return static_cast<QLineEdit*>(m_control)->text();
    case SCRIPTPARAMUI_SpinBox:
      if (auto* box = qobject_cast<QDoubleSpinBox*>(m_control)) return script_decimal_text(box->value());
      return QString::number(static_cast<QSpinBox*>(m_control)->value());
    case SCRIPTPARAMUI_Slider:
      return QString::number(static_cast<QSlider*>(m_control)->value());
    case SCRIPTPARAMUI_Dial:
      return QString::number(static_cast<QDial*>(m_control)->value());
    case SCRIPTPARAMUI_CheckBox:
      return static_cast<QCheckBox*>(m_control)->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    case SCRIPTPARAMUI_List:
      return static_cast<QComboBox*>(m_control)->currentText();
    case SCRIPTPARAMUI_Time:
      // A time is passed as seconds since midnight: 01:30:00 becomes "5400", and setValue() adds
      // 5400 seconds to midnight to restore it.
      return QString::number(QTime(0, 0).secsTo(static_cast<QTimeEdit*>(m_control)->time()));
    case SCRIPTPARAMUI_DateTime:
      // Seconds since the epoch name the same moment in every time zone, though the editor shows
      // local time.
      return QString::number(static_cast<QDateTimeEdit*>(m_control)->dateTime().toSecsSinceEpoch());
    case SCRIPTPARAMUI_Button:
      return static_cast<QPushButton*>(m_control)->text();
    case SCRIPTPARAMUI_NotSet:
      break;
  }
  return QString();
}

// Text that fails to parse as a number counts as 0 and is then clamped by the control: "abc" in a
// spin box with minimum 5 gives 5. The enabled flag is dropped when the declaration had no
// "enable", since such a parameter cannot be switched off.
void ScriptParameterWidget::setValue(bool enabled, const QString& text) {
  if (m_control == nullptr) return;
  if (isCheckable()) setChecked(enabled);
  switch (m_ui) {
    case SCRIPTPARAMUI_Text:
      static_cast<QLineEdit*>(m_control)->setText(text);
      break;
    case SCRIPTPARAMUI_SpinBox:
      if (auto* box = qobject_cast<QDoubleSpinBox*>(m_control)) {
        box->setValue(text.toDouble());
      } else {
        static_cast<QSpinBox*>(m_control)->setValue(text.toInt());
      }
      break;
    case SCRIPTPARAMUI_Slider:
      static_cast<QSlider*>(m_control)->setValue(text.toInt());
      break;
    case SCRIPTPARAMUI_Dial:
      static_cast<QDial*>(m_control)->setValue(text.toInt());
      break;
    case SCRIPTPARAMUI_CheckBox:
      // Mirrors the "1" and "0" written by value(); other text, "true" included, unchecks the box.
      static_cast<QCheckBox*>(m_control)->setChecked(text.toInt() == 1);
      break;
    case SCRIPTPARAMUI_List:
      // The combo box is not editable, so text that matches no item leaves the selection alone. A
      // stored choice that the script no longer offers thus gives way to the declared one.
      static_cast<QComboBox*>(m_control)->setCurrentText(text);
      break;
    case SCRIPTPARAMUI_Time:
      // QTime wraps at 24 hours, so 86400 comes back as 00:00:00.
      static_cast<QTimeEdit*>(m_control)->setTime(QTime(0, 0).addSecs(text.toInt()));
      break;
    case SCRIPTPARAMUI_DateTime: {
      // The stored moment comes back like every other value.
      bool ok = false;
      const qint64 seconds = text.toLongLong(&ok);
      // Unreadable text keeps the declared or default moment instead of jumping to second 0 of the
      // epoch.
      if (ok) static_cast<QDateTimeEdit*>(m_control)->setDateTime(QDateTime::fromSecsSinceEpoch(seconds));
      break;
    }
    // The caption belongs to the declaration, so a stored text does not replace it.
    case SCRIPTPARAMUI_Button:
    case SCRIPTPARAMUI_NotSet:
      break;
  }
}

bool ScriptParameterWidget::isParameterEnabled() const { return !isCheckable() || isChecked(); }

void ScriptParameterWidget::actionTriggered() {
  // The byte array is a named local so that the pointer given to the log stays valid during the
  // call.
  const QByteArray name = m_name.toUtf8();
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "script action triggered: %s", name.constData());
  emit runAction(m_name);
}

}  // namespace ob
