#pragma once
// CameraLostDialog: the popup shown when the connection to a camera is lost.
// It lists every camera whose status is Lost, live from the database (Status,
// Name, Model, Serial; ordered by serial), repeats the alarm sound every three
// seconds while it is open, and closes itself as soon as no camera is lost any
// more. Its check box switches the popup off for later losses (the option
// showCameraLostPopup), stored only when the user presses Close.
//
// The windowed application makes one for the whole run and calls show() on
// every camera-lost tick; it is never run with exec(): the form's modal flag
// keeps the rest of the program from taking input while it is open.
#include <QTimer>
#include <memory>

#include "ob/gui/gui_camerafilter.h"
#include "ob/gui/gui_dialog.h"

namespace Ui {
class CameraLostDialog;
}

namespace ob {

class CameraLostDialog : public Dialog {
  Q_OBJECT

 public:
  // Builds the table over `cameras` (the application's camera model);
  // shows nothing and starts no sound.
  CameraLostDialog(QWidget* parent, QAbstractItemModel* cameras);
  ~CameraLostDialog() override;

  static constexpr int kSoundIntervalMs = 3000;

  // The repeating sound's timer and the table's rows (for the application and
  // tests).
  const QTimer& soundTimer() const { return m_timer; }
  QAbstractItemModel* model() { return &m_model; }

 public slots:
  // Sets the check box from the option, focuses Close, (re)starts the sound
  // and opens the dialog without blocking. Hides QWidget::show on purpose.
  virtual void show();
  // Close: stores the check box into the options.
  void accept() override;
  // Escape and the window's close button: stores nothing.
  void reject() override;
  // Closes the dialog (as accepted, the box not stored) when no camera is
  // listed any more.
  void checkConnection();

 private:
  std::unique_ptr<Ui::CameraLostDialog> m_ui;
  QTimer m_timer;
  FilteredCameraModel m_model;
};

}  // namespace ob
