#include "ob/gui/gui_translations.h"

#include <QCoreApplication>
#include <QLocale>

#include "ob/app/app_context.h"
#include "ob/app/app_options.h"
#include "ob/core/core_args.h"
#include "ob/core/core_folder.h"
#include "ob/core/core_log.h"
#include "ob/core/core_vocab.h"
#include "ob/gui/gui_languagedialog.h"
#include "ob/gui/gui_style.h"

namespace ob {

namespace {

Translations* g_active = nullptr;

QString translationsFolder() {
  folder_t folder;
  folder_init(folder);
  folder_set_known(folder, PATHTYPE_Exe);
  const QString path = QString::fromUtf8(folder_cstr(folder)) + "/translations";
  folder_free(folder);
  return path;
}

void setOptionLanguage(const QString& code) {
  AppContext ctx;
  const QByteArray bytes = code.toUtf8();
  string_set_n(ctx.options().language, bytes.constData(), static_cast<uint64_t>(bytes.size()));
  ctx.options().apply(ctx.grid());
}

}  // namespace

Translations::Translations() = default;

Translations::~Translations() {
  QCoreApplication::removeTranslator(&m_appTranslator);
  QCoreApplication::removeTranslator(&m_qtTranslator);
  if (g_active == this) g_active = nullptr;
}

Translations* Translations::active() { return g_active; }

QString Translations::optionLanguage() {
  AppContext ctx;
  if (!ctx.isValid()) return QString();
  return QString::fromUtf8(string_cstr(ctx.options().language));
}

void Translations::makeActive() { g_active = this; }

void Translations::install(const QString& overrideLanguage) {
  const char* source = "override";
  QString locale = overrideLanguage;
  if (locale.isEmpty()) {
    source = "options";
    locale = optionLanguage();
  }
  if (locale.isEmpty()) {
    source = "system";
    locale = QLocale::system().name();
  }
  m_language = locale;
  // "pt_BR" is Portuguese; a name that starts with "_" has no language part.
  const qsizetype cut = locale.indexOf('_');
  const QString base = cut >= 1 ? locale.left(cut) : locale;
  const QString folder = translationsFolder();
  const QByteArray name = locale.toUtf8();
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "installing translators: locale=%s, source=%s, dir=%s",
             name.constData(), source, folder.toUtf8().constData());
  QCoreApplication::removeTranslator(&m_appTranslator);
  QCoreApplication::removeTranslator(&m_qtTranslator);
  // The texts are written in English: nothing is missing, nothing to load.
  // "C" is the system's locale when none is set (LANG unset), untranslated.
  if (base == "en" || locale == "C") {
    log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "locale '%s': the program's own English texts", name.constData());
    return;
  }
  // Qt tries the name cut back at each "_" too: "oblib_pt_BR", "oblib_pt".
  if (m_appTranslator.load("oblib_" + locale, folder)) {
    QCoreApplication::installTranslator(&m_appTranslator);
    log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "loaded app translation: oblib_%s.qm", name.constData());
  } else {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "no app translation for locale '%s' (falling back to English)",
               name.constData());
  }
  if (m_qtTranslator.load("qtbase_" + locale, folder)) {
    QCoreApplication::installTranslator(&m_qtTranslator);
    log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "loaded Qt translation: qtbase_%s.qm", name.constData());
  } else {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "no Qt translation for locale '%s' (falling back to English)",
               name.constData());
  }
}

void translations_settle_startup(Translations& translations) {
  // Documentation pictures are always English, and never wait on a prompt.
  if (args_screenshot() != nullptr && Translations::optionLanguage().isEmpty()) setOptionLanguage("en");
  translations.install();
  if (!Translations::optionLanguage().isEmpty()) return;
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "no language set; showing first-run language prompt");
  // No main window yet to carry the style.
  applyFusionPalette();
  {
    LanguageDialog dialog(nullptr);
    dialog.setStyleSheet(loadStyleSheet());
    const int answer = dialog.exec();
    // Still up: its loop was ended from outside (the API's Shutdown while it
    // was up), which has no other loop to end yet. The run stops.
    if (dialog.isVisible()) {
      log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "first-run: stopped while the language prompt was up");
      QMetaObject::invokeMethod(QCoreApplication::instance(), "requestQuit");
    }
    if (answer == QDialog::Accepted) {
      const QString code = dialog.selectedLanguage();
      log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "first-run: user picked language '%s'", code.toUtf8().constData());
      setOptionLanguage(code);
    } else {
      log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "first-run: dialog dismissed; leaving language unset");
    }
  }
  translations.install();
}

}  // namespace ob
