#pragma once
// Resources: the icons that the table models, context menus and panels of the
// GUI draw. 48 entries (app_resources.inc), each one picture of the program's
// built-in Qt resources (":/icons/v4/...") loaded twice, as a QPixmap and as a
// QIcon. Empty until the GUI run loads it; the headless and self-test runs
// never do.
//
// Pixmaps and icons belong to the Qt application object: the GUI run calls
// release() before it deletes that object, so the destructor of the
// application block finds nothing left to free.
//
// Main (GUI) thread only. Readers take the pointers directly and never delete
// them.
class QIcon;
class QPixmap;

namespace ob {

class Resources {
 public:
  static constexpr unsigned kNumEntries = 48;

  Resources();  // every pointer null
  virtual ~Resources();
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;

  // Loads every entry. A picture that cannot be read still gives (null)
  // objects. Call on an empty object only: loaded entries would be lost.
  void load();
  // Deletes every pixmap and icon; the pointers are null again.
  void release();

  // Entry access in table order, for code that walks all of them.
  QPixmap* pixmap(unsigned index) const;
  QIcon* icon(unsigned index) const;
  // The resource path of an entry (":/icons/v4/..."); empty past the end.
  static const char* path(unsigned index);

#define OB_ICON(entry, file) \
  QPixmap* entry##Pixmap = nullptr; \
  QIcon* entry##Icon = nullptr;
#include "ob/app/app_resources.inc"
#undef OB_ICON
};

}  // namespace ob
