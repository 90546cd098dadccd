#pragma once
// What the options pages of the display panels and the live-view panes share:
// building their controls the way a Designer form would (object names fixed:
// the style sheet and the tests find controls by them), keeping their
// signals blocked while a page fills itself, and the value labels beside the
// sliders.
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QSignalBlocker>
#include <QSlider>
#include <QString>
#include <QVBoxLayout>
#include <initializer_list>
#include <vector>

namespace ob {

// Blocks the signals of every object given for as long as it lives, giving
// each its earlier state back at the end (as QSignalBlocker does).
class PageSignalsBlocked {
 public:
  PageSignalsBlocked(std::initializer_list<QObject*> objects) {
    m_blockers.reserve(objects.size());
    for (QObject* o : objects) m_blockers.emplace_back(o);
  }

 private:
  std::vector<QSignalBlocker> m_blockers;
};

inline QCheckBox* page_check(QWidget* parent, QLayout* layout, const char* name, const QString& text) {
  auto* box = new QCheckBox(text, parent);
  box->setObjectName(QString::fromLatin1(name));
  if (layout != nullptr) layout->addWidget(box);
  return box;
}

// The "Orientation" group of the pages that show photos, added to `page`: a
// box for the photo's own (EXIF) rotation and one for the camera's mounting.
struct PageOrientationBoxes {
  QCheckBox* photoRotation;
  QCheckBox* cameraRotation;
};
inline PageOrientationBoxes page_orientation_group(QWidget* parent, QLayout* page, const char* groupName) {
  auto* group = new QGroupBox(QCoreApplication::translate("ob::DisplayOptionsPage", "Orientation"), parent);
  group->setObjectName(QString::fromLatin1(groupName));
  auto* layout = new QVBoxLayout(group);
  PageOrientationBoxes boxes;
  boxes.photoRotation = page_check(group, layout, "check_applyPhotoRotation",
                                   QCoreApplication::translate("ob::DisplayOptionsPage", "Apply rotation from Photo EXIF"));
  boxes.cameraRotation =
      page_check(group, layout, "check_applyCameraRotation",
                 QCoreApplication::translate("ob::DisplayOptionsPage", "Apply rotation from Camera Metadata"));
  page->addWidget(group);
  return boxes;
}

inline QSlider* page_slider(QWidget* parent, const char* name, int minimum, int maximum, int value) {
  auto* slider = new QSlider(Qt::Horizontal, parent);
  slider->setObjectName(QString::fromLatin1(name));
  slider->setRange(minimum, maximum);
  slider->setValue(value);
  return slider;
}

// A percentage beside a slider: fixed to the size of "000 %" so that the
// slider does not move as the number changes.
inline QLabel* page_percent_label(QWidget* parent, const char* name) {
  auto* label = new QLabel(QStringLiteral("000 %"), parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setFixedSize(label->sizeHint());
  return label;
}

inline QString page_percent(int value) { return QStringLiteral("%1 %").arg(value); }

}  // namespace ob
