#pragma once
// ScriptControls: the "Script Controls" panel. The operator loads a Python
// script (the options' scriptFile), sees its declared name, description and
// parameter controls (ScriptUIWidget), runs it, stops it, and may have it run
// for every new photo (Auto Run, offered when the script asks for it). Each
// run is one RunScript request from the panel's "scriptwidget" node to the
// script thread; the reply sets the status. GUI thread only.
#include <QString>
#include <QWidget>

#include "ob/core/core_msgbuilder.h"
#include "ob/core/core_msgnode.h"
#include "ob/core/core_stringarray.h"
#include "ob/db/schema_records.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace ob {

class ScriptUIWidget;

// Where runs go and how a run is stopped: the application's script thread by
// default; tests put a node of their own here.
struct scriptrunner_seam_t {
  uint32_t (*script_node)(void* userctx);  // 0: none could be started
  void (*interrupt)(void* userctx);
  void* userctx;
};

class ScriptControls : public QWidget {
  Q_OBJECT

 public:
  explicit ScriptControls(QWidget* parent);
  ~ScriptControls() override;

  static void setRunnerSeam(const scriptrunner_seam_t* seam);  // null: the application's
  ScriptUIWidget* scriptUI() const { return m_scriptUI; }
  QString scriptPath() const;
  bool isRunnable() const { return m_runnable; }

 public slots:
  void autorunScript();
  void promptForScript();
  void loadScript(const QString& filename);
  void runScript();
  void actionTriggered(const QString& name);
  void stopScript();
  void handlePhotoTaken(ob::PhotoId photoId);

 private:
  void reloadScript();
  void executeScript(const QString& action, PhotoId photoId);
  bool startScript(const string_t& script, const stringarray_t& argv, const stringarray_t& locals);
  static void handleReply(msgnode_t& node, const msg_t* msg, void* userctx);
  void setStatus(const QString& text, const char* colour, bool runEnabled, bool stopEnabled);
  PhotoId currentPhoto() const;

  QPushButton* m_buttonLoad = nullptr;
  QPushButton* m_buttonStop = nullptr;
  QPushButton* m_buttonRun = nullptr;
  QLabel* m_labelName = nullptr;
  QLabel* m_labelStatus = nullptr;
  QLabel* m_labelDescription = nullptr;
  QCheckBox* m_checkAutoRun = nullptr;
  QScrollArea* m_scrollArea = nullptr;
  ScriptUIWidget* m_scriptUI = nullptr;
  bool m_runnable = false;
  msgbuilder_t m_builder;
  msgnode_t m_node;
};

}  // namespace ob
