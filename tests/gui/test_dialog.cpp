// The dialogs' base: exactly the title, system-menu and close-button hints,
// a UTF-8 title that no translation touches, and a meta object of its own
// that adds nothing to QDialog's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTranslator>

#include "gui_qapp.h"
#include "ob/gui/gui_dialog.h"

namespace {

// Translates every text, so anything that goes through a translation shows.
class EverythingTranslator : public QTranslator {
 public:
  // Context and source text are ignored, so a title passed through any lookup would come out as
  // "translated" and fail the comparison.
  QString translate(const char*, const char*, const char*, int) const override { return "translated"; }
  // QTranslator reports itself empty until a catalogue is loaded, and Qt sends no language change
  // when an empty one is installed. Answering false makes this one count as filled.
  bool isEmpty() const override { return false; }
};

class DialogTest : public ::testing::Test {
 protected:
  // Widgets can't be constructed before a QApplication exists, so it's ensured before the first
  // test of the suite.
  static void SetUpTestSuite() { ob_test::ensure_qapplication(); }
};

TEST_F(DialogTest, TitleCloseAndSystemMenuHintsOnly) {
  QWidget parent;
  ob::Dialog dialog(&parent, "Options");
  EXPECT_EQ(dialog.parentWidget(), &parent);
  const Qt::WindowFlags flags = dialog.windowFlags();
  EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
  // Title 0x1000, system menu 0x2000 and close button 0x08000000 add up to 0x08003000. The dialog
  // type adds the low bits 3 in the next check.
  EXPECT_EQ(static_cast<unsigned>(flags & ~Qt::WindowType_Mask), 0x08003000u);
  EXPECT_EQ(static_cast<unsigned>(flags), 0x08003003u);
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
  EXPECT_FALSE(dialog.isModal());
}

TEST_F(DialogTest, Utf8TitleIsNeverTranslated) {
  EverythingTranslator translator;
  QCoreApplication::installTranslator(&translator);
  // Proves that the translator is active. Without it the loop below would pass even if titles were
  // translated.
  ASSERT_EQ(QCoreApplication::translate("ob::Dialog", "Language"), "translated");
  const struct {
    const char* title;
    QString shown;
  } cases[] = {
      {"Language", "Language"},
      {"Kamera \xc3\xa4ndern \xe2\x80\x93 \xe8\xa8\x80\xe8\xaa\x9e", QString::fromUtf8("Kamera ändern – 言語")},
      {"", ""},
      {nullptr, ""},
  };
  for (const auto& c : cases) {
    ob::Dialog dialog(nullptr, c.title);
    EXPECT_EQ(dialog.windowTitle(), c.shown) << (c.title ? c.title : "(null)");
  }
  // The application outlives this test, so the translator mustn't stay installed for the tests
  // after it.
  QCoreApplication::removeTranslator(&translator);
}

TEST_F(DialogTest, MetaObjectOfItsOwnWithNothingAdded) {
  ob::Dialog dialog(nullptr, "About");
  EXPECT_STREQ(dialog.metaObject()->className(), "ob::Dialog");
  EXPECT_EQ(dialog.qt_metacast("ob::Dialog"), static_cast<void*>(&dialog));
  EXPECT_NE(dialog.qt_metacast("QDialog"), nullptr);
  EXPECT_EQ(qobject_cast<ob::Dialog*>(static_cast<QObject*>(&dialog)), &dialog);
  const QMetaObject* meta = dialog.metaObject();
  EXPECT_EQ(meta->superClass(), &QDialog::staticMetaObject);
  // methodCount includes inherited methods and methodOffset is the index of the first own one, so
  // equal values mean that none was added. The property check works the same way.
  EXPECT_EQ(meta->methodCount(), meta->methodOffset());
  EXPECT_EQ(meta->propertyCount(), meta->propertyOffset());
}

}  // namespace
