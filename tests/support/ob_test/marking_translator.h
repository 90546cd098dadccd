// A translator that marks every text of one context, as a catalogue of that
// context would change it: "FOCUS" shows as "<FOCUS>". Installed for a test,
// it shows which drawn or shown texts go through the translation.
#pragma once

#include <QString>
#include <QTranslator>
#include <string>

namespace ob_test {

class MarkingTranslator : public QTranslator {
 public:
  explicit MarkingTranslator(const char* context) : m_context(context) {}
  QString translate(const char* context, const char* text, const char*, int) const override {
    return m_context == context ? QStringLiteral("<%1>").arg(QString::fromUtf8(text)) : QString();
  }
  bool isEmpty() const override { return false; }

 private:
  std::string m_context;
};

}  // namespace ob_test
