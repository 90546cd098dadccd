#pragma once
// Answers the next modal dialog from the event loop that the dialog itself
// runs: polls for the active modal widget and hands it to `answer` (which
// fills it in and accepts or rejects it). Gives up after `limit_ms`, so a
// dialog that never comes leaves nothing running; a minute, as a loaded
// machine under the sanitizers took more than five seconds to show one (the
// poll ends with the application at the latest). Header only.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>

namespace ob_test {

inline void answer_next_modal(std::function<void(QWidget*)> answer, int limit_ms = 60000) {
  auto* timer = new QTimer(qApp);  // goes with the application at the latest
  QElapsedTimer clock;
  clock.start();
  QObject::connect(timer, &QTimer::timeout, timer, [timer, answer, clock, limit_ms] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr && clock.elapsed() <= limit_ms) return;
    timer->stop();
    timer->deleteLater();
    if (modal != nullptr) answer(modal);
  });
  timer->start(10);
}

// Answers the next gate dialog (clean, format or delete): ticks its
// confirmation box and presses the action button, or presses Cancel.
inline void answer_gate(bool agree, const char* actionButton) {
  answer_next_modal([agree, actionButton](QWidget* modal) {
    auto* dialog = qobject_cast<QDialog*>(modal);
    if (dialog == nullptr) return;
    if (!agree) {
      dialog->findChild<QAbstractButton*>("buttonCancel")->click();
      return;
    }
    dialog->findChild<QCheckBox*>("checkConfirmation")->setChecked(true);
    dialog->findChild<QAbstractButton*>(actionButton)->click();
  });
}

}  // namespace ob_test
