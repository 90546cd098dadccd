// Barcode queries: the display text derived from the barcode's content, the
// links between barcodes and photos, and the unique uuid.
#include <gtest/gtest.h>

#include <string>

#include "ob_test/log_capture.h"
#include "query_fixture.h"

using namespace ob;

namespace {

BarcodeRecord barcode(const char* uuid, const char* info) {
  BarcodeRecord r;
  r.uuid = uuid;
  r.info = info;
  r.format = "QR_CODE";
  r.origin = "PHOTO";
  r.display_text = "ignored";
  return r;
}

class BarcodeQueryTest : public ob_test::QueryFixture {
 protected:
  BarcodeId insert(const BarcodeRecord& r) {
    return write([&](DbTransaction& tr) { return db().insertBarcode(tr, r); });
  }
  std::string displayText(const char* info) {
    const BarcodeId id = insert(barcode(("b" + std::to_string(++n_)).c_str(), info));
    EXPECT_TRUE(id.isValid()) << info;
    return string_cstr(db().getBarcode(id).display_text);
  }
  PhotoId photo(const char* uuid) {
    PhotoRecord r;
    r.uuid = uuid;
    r.location = PHOTOLOCATION_Camera;
    return write([&](DbTransaction& tr) { return db().insertPhoto(tr, r); });
  }

 private:
  int n_ = 0;
};

TEST_F(BarcodeQueryTest, DisplayTextComesFromTheInfo) {
  struct Case {
    const char* info;
    const char* display;
  } cases[] = {
      {"ABC-123 plain", "ABC-123 plain"},
      {"BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann Lee\r\nTEL;TYPE=cell:+1 555 0100\r\nEND:VCARD",
       "VCARD, Ann Lee, +1 555 0100"},
      {"BEGIN:VCARD\nVERSION:4.0\nEND:VCARD", "VCARD"},
      // Values stop after the first one that takes the text past 50 bytes; it stays whole.
      {"BEGIN:VCARD\nFN:Alexandra Featherstonehaugh\nORG:Quillon Imaging Laboratories\nTEL:12345\nEND:VCARD",
       "VCARD, Alexandra Featherstonehaugh, Quillon Imaging Laboratories"},
      // Mixed line ends, a folded value, an empty value and a grouped name.
      {"BEGIN:VCARD\r\nFN:Jo\n  Smith\r\nNOTE:\nitem1.EMAIL;TYPE=work:jo@example.com\nEND:VCARD",
       "VCARD, Jo Smith, jo@example.com"},
      // Not a card: lower-case keyword, no END line.
      {"begin:vcard\nFN:x\nend:vcard", "begin:vcard\nFN:x\nend:vcard"},
      {"BEGIN:VCARD\nFN:x\n", "BEGIN:VCARD\nFN:x\n"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(displayText(c.info), c.display) << c.info;
}

TEST_F(BarcodeQueryTest, RowRoundTripAndPhotoLinks) {
  const PhotoId p1 = photo("p1");
  const PhotoId p2 = photo("p2");
  BarcodeRecord r = barcode("b-1", "hello");
  rect_set(r.location, 0.1f, 0.2f, 0.3f, 0.4f);
  r.photo_id = p2;
  r.camera_id = CameraId(9);
  const BarcodeId id = insert(r);
  ASSERT_TRUE(id.isValid());

  // camera_id is ?10 and photo_id ?11: each lands in its own column.
  EXPECT_EQ(query("SELECT photo_id, camera_id, is_hidden FROM barcodes"), std::to_string(p2.value) + "|9|0");
  const BarcodeRecord back = db().getBarcode(id);
  EXPECT_EQ(back.id, id);
  EXPECT_STREQ(string_cstr(back.uuid), "b-1");
  EXPECT_STREQ(string_cstr(back.info), "hello");
  EXPECT_STREQ(string_cstr(back.format), "QR_CODE");
  EXPECT_STREQ(string_cstr(back.display_text), "hello");
  EXPECT_STREQ(string_cstr(back.origin), "PHOTO");
  EXPECT_FALSE(string_is_empty(back.date_added));
  EXPECT_FLOAT_EQ(rect_left(back.location), 0.1f);
  EXPECT_FLOAT_EQ(rect_bottom(back.location), 0.4f);
  EXPECT_EQ(back.photo_id, p2);
  EXPECT_EQ(back.camera_id, CameraId(9));

  EXPECT_EQ(db().findPhotoIdByBarcodeId(id), p2);
  EXPECT_EQ(db().findBarcodeIdByPhotoId(p2), id);
  EXPECT_EQ(db().findBarcodeIdByPhotoId(p1), BarcodeId());  // a photo without barcodes

  // A second barcode of the same photo: either one is an answer.
  const BarcodeId second = insert([&] {
    BarcodeRecord b = barcode("b-2", "again");
    b.photo_id = p2;
    return b;
  }());
  const BarcodeId found = db().findBarcodeIdByPhotoId(p2);
  EXPECT_TRUE(found == id || found == second);

  // A barcode without photo or camera.
  const BarcodeId loose = insert(barcode("b-3", "loose"));
  EXPECT_EQ(db().findPhotoIdByBarcodeId(loose), PhotoId());
  EXPECT_EQ(db().getBarcode(loose).camera_id, CameraId());
}

TEST_F(BarcodeQueryTest, NotFoundAndInvalidKeys) {
  const int prepared = preparedStatements();
  ob_test::LogCapture log;
  EXPECT_FALSE(db().getBarcode(BarcodeId(0)).id.isValid());
  EXPECT_FALSE(db().findBarcodeIdByPhotoId(PhotoId(-1)).isValid());
  EXPECT_FALSE(db().findPhotoIdByBarcodeId(BarcodeId(0)).isValid());
  EXPECT_EQ(preparedStatements(), prepared);

  const BarcodeRecord unknown = db().getBarcode(BarcodeId(42));
  EXPECT_EQ(unknown.id, BarcodeId());
  EXPECT_EQ(unknown.photo_id, PhotoId());
  EXPECT_EQ(unknown.camera_id, CameraId());
  EXPECT_TRUE(string_is_empty(unknown.uuid));
  EXPECT_TRUE(log.messages().empty());
}

TEST_F(BarcodeQueryTest, DuplicateUuidFailsTheTransaction) {
  ASSERT_TRUE(insert(barcode("same", "one")).isValid());
  ob_test::LogCapture log;
  DbTransaction tr = db().beginTransaction();
  EXPECT_EQ(db().insertBarcode(tr, barcode("same", "two")), BarcodeId());
  EXPECT_EQ(tr.phase(), DbTransaction::Failed);
  EXPECT_EQ(log.count_containing("failed to step sql statement: 2067 (-1) - constraint failed\n"), 1u);
  EXPECT_EQ(db().insertBarcode(tr, barcode("other", "three")), BarcodeId());  // not run
  EXPECT_FALSE(tr.commit());
  EXPECT_EQ(query("SELECT count(*), info FROM barcodes"), "1|one");

  // An empty uuid is reported and written.
  EXPECT_TRUE(insert(barcode("", "x")).isValid());
  EXPECT_TRUE(log.has_assert("string_not_empty(record.uuid)"));
}

}  // namespace
