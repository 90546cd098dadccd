#pragma once
// Translations: the two Qt translators of the windowed application, one for
// the program's own texts ("oblib_<locale>.qm") and one for Qt's standard
// texts ("qtbase_<locale>.qm"), both read from the folder "translations"
// beside the program. The language is an override (the language dialog's
// live preview), else the option `language`, else the system locale; an
// English locale loads no Qt translation. A missing file only logs a warning:
// the texts stay English. Installing or removing a translator sends every
// widget a QEvent::LanguageChange, on which it retranslates itself.
//
// The GUI application owns one and makes it the active one, so the language
// dialog can preview a language. GUI thread only.
#include <QString>
#include <QTranslator>

namespace ob {

class Translations {
 public:
  Translations();
  // Removes both translators; no longer the active one.
  virtual ~Translations();
  Translations(const Translations&) = delete;
  Translations& operator=(const Translations&) = delete;

  // Removes both translators and installs those for `overrideLanguage`, else
  // the option `language`, else the system locale (for example "pt_BR"),
  // with its log lines.
  void install(const QString& overrideLanguage = QString());
  // The locale name of the last install, for example "de" or "pt_BR".
  const QString& language() const { return m_language; }

  // The option `language`: empty while none is chosen, or without an
  // application context.
  static QString optionLanguage();

  // The set the language dialog previews with; null when none is active.
  static Translations* active();
  void makeActive();

 private:
  QTranslator m_appTranslator;
  QTranslator m_qtTranslator;
  QString m_language;
};

// Step 3 of the windowed start: in screenshot mode with no language chosen,
// English without asking; then the translators; then, while no language is
// chosen (first run), the language prompt without a parent, styled with the
// application's sheet. An accepted choice becomes the option `language`
// (applied); a dismissed prompt leaves it empty, so it comes again at the
// next start. Needs the application context.
void translations_settle_startup(Translations& translations);

}  // namespace ob
