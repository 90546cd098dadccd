#pragma once
// Runs every animation of the GUI thread to its end at once, so none is left
// behind when a test takes its widgets and application down (a fade that is
// still running then is never freed). A clock of our own is put under the
// animations for the moment: it jumps far ahead, each animation reaches its
// end value and stops, and those that delete themselves (as do the fades a
// widget starts while it is taken down) are deleted.
#include <QAnimationDriver>
#include <QCoreApplication>
#include <QEvent>

namespace ob_test {

class JumpingAnimationDriver : public QAnimationDriver {
 public:
  qint64 elapsed() const override { return m_elapsed; }
  void jump() {
    m_elapsed += 60 * 1000;
    advance();
  }

 private:
  qint64 m_elapsed = 0;
};

inline void finish_animations() {
  if (QCoreApplication::instance() == nullptr) return;
  JumpingAnimationDriver driver;
  driver.install();
  // An animation that ends may start another (a group, a fade back); a few
  // jumps reach the end of any chain a widget builds.
  for (int i = 0; i < 8; ++i) {
    QCoreApplication::processEvents();
    if (!driver.isRunning()) break;
    driver.jump();
  }
  driver.uninstall();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace ob_test
