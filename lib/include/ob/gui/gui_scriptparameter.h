#pragma once
// ScriptParameterWidget: one parameter a script declares, as a group box
// titled with its name that holds the control the declaration asks for (line
// edit, spin box, slider, dial, check box, list, time, date-time or action
// button) and an optional note under it. The script panel reads its value as
// text when a run starts; the script UI widget stores and restores it.
// GUI thread only.
#include <QGroupBox>
#include <QString>

#include "ob/core/core_string.h"

struct jsonnode_t;

namespace ob {

// The "type" words of a declaration, in the order they are compared.
enum ScriptParameterType : int {
  SCRIPTPARAMTYPE_String = 0,
  SCRIPTPARAMTYPE_Integer = 1,
  SCRIPTPARAMTYPE_Decimal = 2,
  SCRIPTPARAMTYPE_Boolean = 3,
  SCRIPTPARAMTYPE_Time = 4,
  SCRIPTPARAMTYPE_DateTime = 5,
  SCRIPTPARAMTYPE_Action = 6,
  SCRIPTPARAMTYPE_NotSet = 7,
};

// The "ui" words, in the order they are compared.
enum ScriptParameterUi : int {
  SCRIPTPARAMUI_Text = 0,
  SCRIPTPARAMUI_SpinBox = 1,
  SCRIPTPARAMUI_Slider = 2,
  SCRIPTPARAMUI_Dial = 3,
  SCRIPTPARAMUI_CheckBox = 4,
  SCRIPTPARAMUI_List = 5,
  SCRIPTPARAMUI_Time = 6,
  SCRIPTPARAMUI_DateTime = 7,
  SCRIPTPARAMUI_Button = 8,
  SCRIPTPARAMUI_NotSet = 9,
};

class ScriptParameterWidget : public QGroupBox {
  Q_OBJECT

 public:
  ScriptParameterWidget(const QString& name, QWidget* parent);

  // Reads the declaration object's keys and builds the control.
  void build(const jsonnode_t* declaration);

  const QString& name() const { return m_name; }
  ScriptParameterType type() const { return m_type; }
  ScriptParameterUi ui() const { return m_ui; }
  // The value control (the slider or dial itself, not its container); null
  // until built.
  QWidget* control() const { return m_control; }
  // What the script receives and the store keeps; empty without a control.
  QString value() const;
  // A stored state: the check of a checkable box, then the value text.
  void setValue(bool enabled, const QString& text);
  // False only for a checkable box that is unchecked.
  bool isParameterEnabled() const;

 signals:
  void runAction(const QString& name);

 public slots:
  virtual void actionTriggered();

 private:
  QWidget* buildLineEdit(const jsonnode_t* declaration);
  QWidget* buildSpinBox(const jsonnode_t* declaration);
  QWidget* buildDoubleSpinBox(const jsonnode_t* declaration);
  QWidget* buildSlider(const jsonnode_t* declaration);
  QWidget* buildDial(const jsonnode_t* declaration);
  QWidget* buildCheckBox(const jsonnode_t* declaration);
  QWidget* buildList(const jsonnode_t* declaration);
  QWidget* buildTimeEdit(const jsonnode_t* declaration);
  QWidget* buildDateTimeEdit(const jsonnode_t* declaration);
  QWidget* buildButton(const jsonnode_t* declaration);

  ScriptParameterType m_type = SCRIPTPARAMTYPE_NotSet;
  ScriptParameterUi m_ui = SCRIPTPARAMUI_NotSet;
  QString m_name;
  QWidget* m_control = nullptr;
};

// The text that reads back as exactly `value` (the shortest such text), as a
// decimal parameter is sent: 1234567.5 stays "1234567.5", 0.25 "0.25".
QString script_decimal_text(double value);

}  // namespace ob
