// The GUI icons under the offscreen platform: nothing is loaded until the GUI
// run asks, every entry then holds a real picture, the shared pictures stay
// separate entries, and release leaves nothing for the destructor.
#include <gtest/gtest.h>

#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "ob/app/app_resources.h"

namespace {

using ob::Resources;

std::unique_ptr<QGuiApplication> make_application() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "app_test_resources";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

bool all_null(const Resources& r) {
  for (unsigned i = 0; i < Resources::kNumEntries; ++i) {
    if (r.pixmap(i) != nullptr || r.icon(i) != nullptr) return false;
  }
  return true;
}

TEST(ResourcesTest, NothingIsLoadedUntilTheGuiRunAsks) {
  Resources resources;  // the headless run: no application object, no pictures
  EXPECT_TRUE(all_null(resources));
  EXPECT_EQ(resources.pixmap(Resources::kNumEntries), nullptr);
  EXPECT_STREQ(Resources::path(0), ":/icons/v4/camera-lens.svg");
  EXPECT_STREQ(Resources::path(47), ":/icons/v4/image--arrow.svg");
  EXPECT_STREQ(Resources::path(48), "");
}

TEST(ResourcesTest, TheGuiRunLoadsEveryEntryAndReleasesThemBeforeTheApplicationGoes) {
  std::unique_ptr<QGuiApplication> app = make_application();
  auto resources = std::make_unique<Resources>();
  resources->load();

  std::set<std::string> paths;
  for (unsigned i = 0; i < Resources::kNumEntries; ++i) {
    SCOPED_TRACE(Resources::path(i));
    paths.insert(Resources::path(i));
    ASSERT_NE(resources->pixmap(i), nullptr);
    ASSERT_NE(resources->icon(i), nullptr);
    EXPECT_FALSE(resources->pixmap(i)->isNull()) << "picture missing from the built-in resources";
    EXPECT_FALSE(resources->icon(i)->pixmap(16, 16).isNull());
  }
  EXPECT_EQ(paths.size(), 43u);  // five pictures serve two entries each

  // The node and camera status sets are separate objects of the same picture.
  EXPECT_NE(resources->nodeReadyIcon, resources->cameraReadyIcon);
  EXPECT_NE(resources->nodeReadyPixmap, resources->cameraReadyPixmap);
  EXPECT_EQ(resources->nodeReadyPixmap->toImage(), resources->cameraReadyPixmap->toImage());
  EXPECT_NE(resources->nodeReadyPixmap->toImage(), resources->nodeErrorPixmap->toImage());
  EXPECT_EQ(resources->pixmap(31), resources->nodeReadyPixmap);
  EXPECT_EQ(resources->icon(36), resources->cameraReadyIcon);

  resources->release();
  EXPECT_TRUE(all_null(*resources));
  app.reset();         // the application object goes after the pictures
  resources.reset();   // and the block's destructor finds nothing to free
}

}  // namespace
