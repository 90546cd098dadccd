#pragma once
// NoticeDialog: shows the maker's current notice (app_notice.h): its title as
// plain text, its message as rich text with links (wrapped, and scrolled when
// long, inside a dialog that stays on the screen), and "Learn More" for the
// notice's own page when it has one. Shown at start-up it offers "Do not show
// this notice again" and "Remind Me Later"; opened by hand (manual) it is a
// plain viewer with "Close". The caller records the answer
// (Notice::markShown with isDismissed and remindLater).
//
// The notice comes from the web, so every link in it reaches the desktop only
// through open_url, which lets http and https through and nothing else.
#include <QString>

#include "ob/core/core_string.h"
#include "ob/gui/gui_dialog.h"

namespace Ui {
class NoticeDialog;
}

namespace ob {

class Notice;

class NoticeDialog : public Dialog {
  Q_OBJECT

 public:
  NoticeDialog(const Notice& notice, bool manual, QWidget* parent);
  ~NoticeDialog() override;

  // Opens the notice's link, then accepts.
  virtual void handleLearnMore();
  // Notes "remind me later", then accepts.
  virtual void handleRemindLater();

  bool isDismissed() const;
  bool remindLater() const { return m_remindLater != 0; }

 private:
  // A link clicked in the message.
  void openMessageLink(const QString& link);

  Ui::NoticeDialog* m_ui;
  String m_link;
  int m_remindLater = 0;
};

}  // namespace ob
