// The options dialog's tabs "Name Policy" and "Validation": the name the
// file-name expression gives a sample photo, and whether the validation
// expression compiles (logged once the typing settles). Both only show; Apply
// stores the texts.
#include <QLabel>
#include <QLineEdit>

#include "ob/app/app_context.h"
#include "ob/app/app_namecheck.h"
#include "ob/app/app_qtconvert.h"
#include "ob/core/core_log.h"
#include "ob/core/core_vcard.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gui_application.h"
#include "ob/gui/gui_dialog_options.h"
#include "ob/image/image_photoname.h"
#include "ui_optionsdialog.h"

namespace ob {

namespace {

// An option's text, or the word that stands for it while it is empty.
String or_word(const String& text, const char* word) { return string_has_text(text) ? text : String(word); }

}  // namespace

void OptionsDialog::handleFilenameExpression(const QString& text) {
  const Options& options = shown();
  // The sample camera: the application's selected one, else a made-up one.
  String cameraName("Nikon D7000");
  String serial("00123400");
  String group;
  GUIApplication* app = GUIApplication::current();
  const CameraId cameraId = app != nullptr ? app->actions()->selectedCamera() : CameraId();
  if (cameraId.isValid()) {
    SchemaContext schema(true);
    // A missing row reads as an empty record: its texts show empty.
    const CameraRecord camera = schema.getCamera(cameraId);
    const CameraMetadataRecord metadata = schema.findCameraMetadataByCameraId(cameraId);
    cameraName = metadata.name;
    group = metadata.group_name;
    serial = camera.serial_number;
  }
  const String barcode = or_word(options.barcode, "barcode");
  vcard_t card;
  vcard_init(card);
  vcard_parse(card, barcode);
  String expression;
  string_from_qstring(expression, text);
  String name;
  photo_compute_name(name, expression, options.applicationName, or_word(options.sessionName, "session"),
                     or_word(options.uniqueTag, "unique"), barcode, cameraName, serial, group, String("DSC_0001.JPG"),
                     String(".jpg"), options.sessionNum, options.sequenceNum, options.batchNum, card,
                     options.allowSpacesInFilename);
  vcard_free(card);
  // Plain text: session, tag and barcode come from outside.
  m_ui->labelFilenamePreview->setText(qstring_from_string(name));
}

void OptionsDialog::handleFilenameValidation(const QString& text) {
  if (text.isEmpty()) {
    m_ui->labelFilenameValidationStatus->setText(tr("Regular expression is empty"));
    return;
  }
  const QByteArray pattern = text.toUtf8();
  std::regex compiled;
  std::string error;
  if (filename_regex_compile(pattern.constData(), compiled, error)) {
    m_ui->labelFilenameValidationStatus->setText(tr("Regular expression is valid"));
    return;
  }
  m_ui->labelFilenameValidationStatus->setText(tr("Regular expression is invalid"));
}

void OptionsDialog::logFilenameValidation() {
  // Once per settled text, not per keystroke: every half-typed expression
  // is invalid on its way.
  const QString text = m_ui->text_filenameValidation->text();
  if (text.isEmpty() || text == m_loggedValidation) return;
  const QByteArray pattern = text.toUtf8();
  std::regex compiled;
  std::string error;
  if (filename_regex_compile(pattern.constData(), compiled, error)) return;
  m_loggedValidation = text;
  log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "failed to compile filename validation regex: %.200s %s",
             pattern.constData(), error.c_str());
}

}  // namespace ob
