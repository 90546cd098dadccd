// The photo filters over the model fixture: each filter alone, combined, after
// a change of the source, and again with an unchanged value.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ob_test/model_db_fixture.h"
#include "model_test_util.h"
#include "ob/gui/gui_photofilter.h"
#include "ob/gui/gui_photomodel.h"

using namespace ob;

namespace {

using Ids = std::set<int64_t>;

class PhotoFilterTest : public ob_test::ModelDbFixture {
 protected:
  static Ids shown(const QAbstractItemModel& proxy) {
    Ids ids;
    for (int r = 0; r < proxy.rowCount(); ++r) ids.insert(photoIdFromIndex(proxy.index(r, 3)).value);
    return ids;
  }
};

TEST_F(PhotoFilterTest, EachFilterAloneAndCombined) {
  PhotoGridModel model;
  struct Case {
    const char* name;
    std::function<void(FilteredPhotoModel&)> set;
    Ids ids;
  };
  const Case cases[] = {
      {"none", [](FilteredPhotoModel&) {}, {1, 2, 3, 4, 5}},
      {"hidden off", [](FilteredPhotoModel& p) { p.showHidden(false); }, {1, 3, 5}},
      {"on card off", [](FilteredPhotoModel& p) { p.showOnCard(false); }, {1, 4, 5}},
      {"videos off", [](FilteredPhotoModel& p) { p.showVideos(false); }, {1, 2, 4}},
      {"not backed up off", [](FilteredPhotoModel& p) { p.showNotBackedUp(false); }, {1, 3, 4, 5}},
      {"camera left", [](FilteredPhotoModel& p) { p.setFilterCamera("left"); }, {1, 2}},
      {"camera Left", [](FilteredPhotoModel& p) { p.setFilterCamera("Left"); }, {4, 5}},
      {"camera off", [](FilteredPhotoModel& p) { p.setFilterCamera(""); }, {1, 2, 3, 4, 5}},
      {"group A", [](FilteredPhotoModel& p) { p.setFilterGroup("A"); }, {1, 2}},
      {"group a", [](FilteredPhotoModel& p) { p.setFilterGroup("a"); }, {}},
      {"group B", [](FilteredPhotoModel& p) { p.setFilterGroup("B"); }, {4, 5}},
      {"formats JPEG", [](FilteredPhotoModel& p) { p.setFilterImageTypes({"JPEG"}); }, {1, 5}},
      {"formats Raw TIFF", [](FilteredPhotoModel& p) { p.setFilterImageTypes({"Raw", "TIFF"}); }, {2, 4}},
      {"ratings 0", [](FilteredPhotoModel& p) { p.setFilterRatings({0}); }, {2, 3}},
      {"ratings 4 5", [](FilteredPhotoModel& p) { p.setFilterRatings({4, 5}); }, {4, 5}},
      {"locations Local Disk", [](FilteredPhotoModel& p) { p.setFilterLocations({"Local Disk"}); }, {1, 5}},
      {"locations local disk", [](FilteredPhotoModel& p) { p.setFilterLocations({"local disk"}); }, {}},
      {"batch 0", [](FilteredPhotoModel& p) { p.setFilterBatchNum(0); }, {2, 4}},
      {"batch 3", [](FilteredPhotoModel& p) { p.setFilterBatchNum(3); }, {1, 5}},
      {"batch off", [](FilteredPhotoModel& p) { p.setFilterBatchNum(-4); }, {1, 2, 3, 4, 5}},
      {"session name", [](FilteredPhotoModel& p) { p.setFilterSessionName("morning"); }, {1, 4}},
      {"session name blank", [](FilteredPhotoModel& p) { p.setFilterSessionName("morning "); }, {}},
      {"session number", [](FilteredPhotoModel& p) { p.setFilterSessionNum(12); }, {1, 5}},
      {"group B, no videos",
       [](FilteredPhotoModel& p) {
         p.setFilterGroup("B");
         p.showVideos(false);
       },
       {4}},
      {"Local Disk rated 3",
       [](FilteredPhotoModel& p) {
         p.setFilterLocations({"Local Disk"});
         p.setFilterRatings({3});
       },
       {1}},
      {"session 12 batch 3 camera Left",
       [](FilteredPhotoModel& p) {
         p.setFilterSessionNum(12);
         p.setFilterBatchNum(3);
         p.setFilterCamera("Left");
       },
       {5}},
  };
  for (const Case& c : cases) {
    FilteredPhotoModel proxy(&model);
    ob_test::ModelChecker checker(&proxy);
    c.set(proxy);
    EXPECT_EQ(shown(proxy), c.ids) << c.name;
  }
}

TEST_F(PhotoFilterTest, FollowsTheSourceAndFiltersAgainOnEveryCall) {
  PhotoGridModel model;
  FilteredPhotoModel proxy(&model);
  ob_test::ModelChecker checker(&proxy);
  proxy.setFilterGroup("A");
  EXPECT_EQ(shown(proxy), (Ids{1, 2}));
  // Moving camera 1 to another group repaints its photos, which leave.
  sql("UPDATE camera_metadata SET group_name = 'C' WHERE id = 9");
  tick();
  EXPECT_EQ(shown(proxy), Ids{});
  proxy.setFilterGroup("C");
  EXPECT_EQ(shown(proxy), (Ids{1, 2}));

  // A change that the proxy does not hear of shows after the same value again.
  proxy.setFilterGroup("");
  proxy.showHidden(false);
  EXPECT_EQ(shown(proxy), (Ids{1, 3, 5}));
  sql("UPDATE photos SET is_hidden = 1 WHERE id = 1");
  model.blockSignals(true);
  tick();
  model.blockSignals(false);
  EXPECT_EQ(shown(proxy), (Ids{1, 3, 5}));
  proxy.showHidden(false);
  EXPECT_EQ(shown(proxy), (Ids{3, 5}));
}

// Over the fifty photos as well: the filmstrip's own filters, and the ratings
// filter, where a photo rated above five (drawn with five stars) counts as
// five.
TEST_F(PhotoFilterTest, FiftyPhotosThroughTheFilmstripsFiltersAndTheRatings) {
  fillFiftyPhotos();
  PhotoGridModel model;
  Ids onDisk = {1};  // of the five: the only one shown, saved and no video
  Ids fiveStars = {4};
  Ids none = {2, 3};
  for (int i = 0; i < ob_test::kFiftyPhotos; ++i) {
    const ob_test::FiftyPhoto p = ob_test::fifty_photo(i, "");
    if (!p.video && !p.orphaned) onDisk.insert(p.id);
    if (p.rating >= 5) fiveStars.insert(p.id);
    if (p.rating == 0) none.insert(p.id);
  }
  ASSERT_EQ(onDisk.size(), 49u);
  ASSERT_EQ(fiveStars.size(), 19u);
  struct Case {
    const char* name;
    std::function<void(FilteredPhotoModel&)> set;
    Ids ids;
  };
  const Case cases[] = {
      {"filmstrip",
       [](FilteredPhotoModel& p) {
         p.showHidden(false);
         p.setFilterLocations({"Camera", "Local Disk"});
         p.showOnCard(true);
         p.showVideos(false);
       },
       onDisk},
      {"ratings 5", [](FilteredPhotoModel& p) { p.setFilterRatings({5}); }, fiveStars},
      {"ratings 0", [](FilteredPhotoModel& p) { p.setFilterRatings({0}); }, none},
      {"ratings 6 (no such choice)", [](FilteredPhotoModel& p) { p.setFilterRatings({6}); }, {}},
  };
  for (const Case& c : cases) {
    FilteredPhotoModel proxy(&model);
    ob_test::ModelChecker checker(&proxy);
    c.set(proxy);
    EXPECT_EQ(shown(proxy), c.ids) << c.name;
  }
}

}  // namespace
