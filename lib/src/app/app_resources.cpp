// The GUI icons. Entries are visited through a table of member pointers built
// from the same list as the members, so load, release and the index accessors
// can never skip or reorder one.
#include "ob/app/app_resources.h"

#include <QtGui/QIcon>
#include <QtGui/QPixmap>

namespace ob {

namespace {

struct Entry {
  QPixmap* Resources::*pixmap;
  QIcon* Resources::*icon;
  const char* path;
};

const Entry kEntries[] = {
#define OB_ICON(entry, file) {&Resources::entry##Pixmap, &Resources::entry##Icon, ":/icons/v4/" file},
#include "ob/app/app_resources.inc"
#undef OB_ICON
};
static_assert(sizeof(kEntries) / sizeof(kEntries[0]) == Resources::kNumEntries);

}  // namespace

Resources::Resources() = default;

Resources::~Resources() { release(); }

void Resources::load() {
  for (const Entry& entry : kEntries) {
    const QString path = QString::fromUtf8(entry.path);
    this->*entry.pixmap = new QPixmap(path);
    this->*entry.icon = new QIcon(path);
  }
}

void Resources::release() {
  for (const Entry& entry : kEntries) {
    delete (this->*entry.pixmap);
    this->*entry.pixmap = nullptr;
    delete (this->*entry.icon);
    this->*entry.icon = nullptr;
  }
}

QPixmap* Resources::pixmap(unsigned index) const {
  return index < kNumEntries ? this->*kEntries[index].pixmap : nullptr;
}

QIcon* Resources::icon(unsigned index) const { return index < kNumEntries ? this->*kEntries[index].icon : nullptr; }

const char* Resources::path(unsigned index) { return index < kNumEntries ? kEntries[index].path : ""; }

}  // namespace ob
