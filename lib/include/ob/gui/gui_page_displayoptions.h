#pragma once
// DisplayOptionsPage: the common ground of the option pages that the display
// panels (filmstrip, dashboard, preview) show as tool-button drop-downs. The
// options record is the only store of the values and the controls mirror it:
// populateOptions fills the controls with their signals blocked, writes
// nothing and emits optionsUpdated once; an edit writes the one field of the
// control the operator changed (a stored value that no control can show, such
// as 20 thumbnail columns or a brightness of 155, stays until the operator
// changes that control), then emits optionsUpdated and, on pages that
// announce, GUIApplication::optionsChanged, so that every page and drawing
// widget refills. Pages never publish (Options::apply) nor save: the values
// reach the options file at its next save. Without an application object the
// pages work alone. GUI thread only.
#include <QList>
#include <QWidget>
#include <utility>

namespace ob {

class DisplayOptionsPage : public QWidget {
  Q_OBJECT

 public:
  ~DisplayOptionsPage() override;

 signals:
  void optionsUpdated();

 public slots:
  void populateOptions();

 protected:
  // announce: an edit also emits GUIApplication::optionsChanged.
  DisplayOptionsPage(bool announce, QWidget* parent);
  // The end of a derived constructor: follows optionsChanged, then fills.
  void finishSetup();
  // Sets the controls from the options (their signals are blocked).
  virtual void fill() = 0;
  // What follows the values: enabled states, labels.
  virtual void refresh() {}
  // After an edit wrote its field.
  void written();
  // Controls whose signals fill blocks.
  void addControl(QObject* control) { m_controls.append(control); }
  // Connects a control's change signal (toggled, valueChanged,
  // currentIndexChanged) to a write of one field, then written(). `write`
  // takes the signal's value.
  template <class Control, class Sender, class Value, class Write>
  void bind(Control* control, void (Sender::*signal)(Value), Write write) {
    addControl(control);
    connect(control, signal, this, [this, write](Value value) {
      write(value);
      written();
    });
  }

 private:
  bool m_announce;
  QList<QObject*> m_controls;
};

}  // namespace ob
