/*
 * Lets the user choose the interface language and previews it at once. Each change in the combo
 * installs that language's translation, and the LanguageChange event that follows makes the form
 * rewrite its texts. Closing without accepting makes the destructor call install again without a
 * code. The dialog itself stores nothing: the caller reads the selected language and the restart
 * request.
 */
#include "ob/gui/gui_languagedialog.h"

#include <QEvent>
#include <QGuiApplication>
#include <QIcon>

#include "ob/gui/gui_translations.h"
#include "ui_languagedialog.h"

namespace ob {

namespace {

// The picture beside the title while the product descriptor names none.
constexpr char kFallbackLogo[] = ":/icons/v4/camera.svg";

}  // namespace

// Names are UTF-8 bytes. Some literals are split because a hex escape takes in every hex digit
// after it: "\x8c" followed directly by "e" would be read as one escape. English must stay first,
// as it is the fallback row.
const LanguageDialog::Language LanguageDialog::kLanguages[19] = {
    {"English", "en"},
    {"\xc4\x8c" "e\xc5\xa1tina (Czech)", "cs"},
    {"Dansk (Danish)", "da"},
    {"Deutsch (German)", "de"},
    {"Espa\xc3\xb1ol (Spanish)", "es"},
    {"Fran\xc3\xa7" "ais (French)", "fr"},
    {"Italiano (Italian)", "it"},
    {"Nederlands (Dutch)", "nl"},
    {"Norsk Nynorsk (Norwegian)", "nn"},
    {"Polski (Polish)", "pl"},
    {"Portugu\xc3\xaas Brasil (Portuguese)", "pt_BR"},
    {"Suomi (Finnish)", "fi"},
    {"Svenska (Swedish)", "sv"},
    {"T\xc3\xbcrk\xc3\xa7" "e (Turkish)", "tr"},
    {"\xd0\xa0\xd1\x83\xd1\x81\xd1\x81\xd0\xba\xd0\xb8\xd0\xb9 (Russian)", "ru"},
    {"\xed\x95\x9c\xea\xb5\xad\xec\x96\xb4 (Korean)", "ko"},
    {"\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e (Japanese)", "ja"},
    {"\xe7\xae\x80\xe4\xbd\x93\xe4\xb8\xad\xe6\x96\x87 (Chinese Simplified)", "zh_CN"},
    {"\xe7\xb9\x81\xe9\xab\x94\xe4\xb8\xad\xe6\x96\x87 (Chinese Traditional)", "zh_TW"},
};

LanguageDialog::LanguageDialog(QWidget* parent)
    : Dialog(parent, "Choose Language"), m_ui(new Ui::LanguageDialog), m_hasParent(parent != nullptr) {
  m_ui->setupUi(this);
  QIcon logo = QGuiApplication::windowIcon();
  if (logo.isNull()) logo = QIcon(kFallbackLogo);
  m_ui->label_logo->setPixmap(logo.pixmap(64, 64));
  m_ui->label_logo->setAlignment(Qt::AlignCenter);
  for (const Language& language : kLanguages) {
    m_ui->combo_language->addItem(QString::fromUtf8(language.name), QString::fromUtf8(language.code));
  }
  const int row = m_ui->combo_language->findData(Translations::optionLanguage(), Qt::UserRole,
                                                 Qt::MatchExactly | Qt::MatchCaseSensitive);
  m_ui->combo_language->setCurrentIndex(row >= 0 ? row : 0);
  // Taken from the combo and not from the option, so with an unknown stored code the comparison is
  // against English, the row really shown.
  m_initialLanguage = selectedLanguage();
  m_ui->buttonRestart->setVisible(m_hasParent);
  m_ui->buttonRestart->setEnabled(false);
  m_ui->labelRestartHint->setVisible(false);
  // Connected after the first selection, which previews nothing.
  connect(m_ui->combo_language, &QComboBox::currentIndexChanged, this, &LanguageDialog::handleComboChanged);
  connect(m_ui->buttonRestart, &QPushButton::clicked, this, &LanguageDialog::handleRestartClicked);
  connect(m_ui->buttonOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(m_ui->buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

LanguageDialog::~LanguageDialog() {
  if (result() != QDialog::Accepted && !m_initialLanguage.isEmpty()) {
    // Runs before m_ui is deleted, since a LanguageChange arriving meanwhile reaches changeEvent,
    // which uses the form.
    if (Translations* translations = Translations::active()) translations->install();
  }
  delete m_ui;
}

QString LanguageDialog::selectedLanguage() const { return m_ui->combo_language->currentData().toString(); }

// Going back to the first language withdraws the restart offer, yet is still installed to replace
// the previous preview.
void LanguageDialog::handleComboChanged(int) {
  const QString code = selectedLanguage();
  const bool changed = code != m_initialLanguage;
  if (m_hasParent) {
    m_ui->buttonRestart->setEnabled(changed);
    m_ui->labelRestartHint->setVisible(changed);
  }
  if (Translations* translations = Translations::active()) translations->install(code);
}

void LanguageDialog::handleRestartClicked() {
  // Set before accept, so the flag is in place when exec returns to the caller.
  m_restartRequested = true;
  accept();
}

void LanguageDialog::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) m_ui->retranslateUi(this);
  QWidget::changeEvent(event);
}

}  // namespace ob
