#pragma once
// PlaceholderPanel: the stand-in for a panel that is not built yet. It has the
// panel's class name (its own Q_OBJECT subclass) and object name, so the main
// window, the workspaces and look-ups by class treat it as the panel, and it
// says plainly in the middle of its dock that it is a placeholder. The
// property "placeholder" is true on every one of them.
#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace ob {

class PlaceholderPanel : public QWidget {
  Q_OBJECT

 public:
  // name: the class name without namespace, also the object name.
  PlaceholderPanel(const char* name, QWidget* parent);
  // Room for the note and a little more, so the default arrangement has the
  // proportions of the real panels rather than of a line of text.
  QSize minimumSizeHint() const override;

 protected:
  QVBoxLayout* layout() const { return m_layout; }

 private:
  QVBoxLayout* m_layout = nullptr;
  QLabel* m_label = nullptr;
};

}  // namespace ob
