#pragma once
// SessionWidget: the session dock. Edits the values that name and tag every
// new photo (session name and number, unique tag, barcode, download folder
// with its history) in the options and publishes them; hands the sequence
// and batch numbers to the grid; shows when the cameras disagree on the batch
// number and offers the resync. The session options page is the drop-down
// menu of its options button.
//
// Text fields commit when editing finishes (Enter, focus loss, a choice from
// the folder list), never per keystroke: each commit is published to every
// node and may set the numbers back to 1, so a half-typed folder or name must
// never reach a camera. A barcode scanner types into the barcode field and
// ends with Enter; after a commit the field is armed, and the next edit keeps
// only what it typed, so a scan starts a fresh barcode. GUI thread only.
#include <QString>
#include <QWidget>

#include "ob/core/core_config.h"
#include "ob/db/schema_records.h"
#include "ob/grid/grid.h"
#include "ob/gui/gui_page_sessionoptions.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace ob {

class SessionWidget : public QWidget {
  Q_OBJECT

 public:
  explicit SessionWidget(QWidget* parent);
  ~SessionWidget() override;

  // What an edit of an armed barcode field keeps: the characters it put
  // between the parts it shares with the committed barcode at the start and
  // at the end. An edit that only removed characters keeps nothing.
  static QString insertedText(const QString& committed, const QString& edited);

 public slots:
  void populateOptions();
  void populateNumbering();
  void updateSessionName(const QString& text);
  void updateUniqueTag(const QString& text);
  void updatePhotoPath(const QString& text);
  void updateBarcode(const QString& text);
  void feedBarcode(const QString& text);
  void endBarcode();
  void updateSessionNum(int sessionNum);
  void updateSequenceNum(int sequenceNum);
  void updateBatchNum(int batchNum);
  void warningsUpdated(gridwarnings_t warnings);
  void pasteSessionName();
  void pasteUniqueTag();
  void pasteBarcode();
  void clearSessionName();
  void clearUniqueTag();
  void clearBarcode();
  void focusBarcode();
  // Notes where a photo saved on this computer went: the fallback folder
  // when the download folder could not be written.
  void handlePhotoSaved(ob::PhotoId photoId);
  void selectPhotoPath();
  void commitPhotoPathHistory();

 private:
  void buildForm();
  // Shows why a download folder was not taken (empty: hides it) and puts the
  // folder in use back into the field.
  void showPhotoPathRefusal(const QString& refusal);
  void rememberBarcode();
  // The two on-edit resets, sequence first.
  void resetNumbers();
  // Empties the options and fields of the texts a session change clears.
  void clearTexts(bool sessionName);
  // The fallback note under the download folder, shown while the latest
  // photo went there instead of the folder shown.
  void showFolderInUse();

  SessionOptionsWidget m_options;
  Version m_optionsVersion;
  bool m_barcodeCommitted = false;
  QString m_committedBarcode;

  QToolButton* m_buttonOptions = nullptr;
  QPushButton* m_buttonResync = nullptr;
  QLineEdit* m_sessionName = nullptr;
  QSpinBox* m_sessionNum = nullptr;
  QSpinBox* m_sequenceNum = nullptr;
  QToolButton* m_warningBatchNum = nullptr;
  QLabel* m_labelBatchNum = nullptr;
  QSpinBox* m_batchNum = nullptr;
  QLineEdit* m_uniqueTag = nullptr;
  QLineEdit* m_barcode = nullptr;
  QComboBox* m_photoPath = nullptr;
  QPushButton* m_selectPhotoPath = nullptr;
  QLabel* m_labelFolderInUse = nullptr;
  QLabel* m_labelFolderRefused = nullptr;  // why the download folder typed was not taken
  QString m_savedFolder;  // the folder of the latest photo saved here
  QString m_savedFor;     // the download folder set when it was saved
};

}  // namespace ob
