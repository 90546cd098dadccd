// The EXIF walk over blocks built here in both byte orders, the cleaning of
// property values, and the display texts of camera values.
#include "ob/image/image_exif.h"

#include <gtest/gtest.h>

#include <string>

#include "exif_builder.h"
#include "ob/image/image.h"
#include "ob_test/context_fixture.h"

namespace {

using exif_test::Bytes;
using exif_test::TiffBuilder;

// Builds small TIFF, JPEG and PNG files in memory, runs them through exif_read, and compares the
// typed fields and the property list of the resulting exif_t with known values. Further tests skip
// the file and hand single values to exif_store, exif_set and the exif_format functions. Each
// summary goes through exif_init, use and exif_free inside one test body or loop pass, so no
// result carries over to the next case. The fixture class adds nothing of its own to
// ContextFixture.
class ExifTest : public ob_test::ContextFixture {};

// Takes the length from the string rather than from a terminator, so a comparison also notices
// bytes stored after an embedded zero.
std::string text(const string_t& s) { return std::string(string_cstr(s), string_length(s)); }

bool read_bytes(exif_t& summary, const Bytes& bytes) {
  buffer_t b;
  buffer_init(b);
  // An empty vector leaves the buffer as initialised, because data() of an empty vector may be
  // null. That case still reaches exif_read.
  if (!bytes.empty()) buffer_set_reference(b, bytes.data(), bytes.size());
  const bool ok = exif_read(summary, b);
  // The buffer goes away before the caller looks at the summary, so the texts checked afterwards
  // have to live in the summary itself.
  buffer_free(b);
  return ok;
}

TEST_F(ExifTest, ReadsEveryRecognisedTagInBothByteOrders) {
  for (bool little : {true, false}) {
    SCOPED_TRACE(little ? "II" : "MM");
    for (bool in_jpeg : {true, false}) {
      SCOPED_TRACE(in_jpeg ? "JPEG APP1" : "TIFF file");
      // The same block is read bare and wrapped in a JPEG, so one list of expectations serves all
      // four combinations and the trace names the one that differs.
      const Bytes tiff = exif_test::full_block(little);
      exif_t s;
      exif_init(s);
      ASSERT_TRUE(read_bytes(s, in_jpeg ? exif_test::jpeg_with_exif(tiff) : tiff));
      EXPECT_TRUE(s.valid);
      EXPECT_EQ(s.width, 6000u);
      EXPECT_EQ(s.height, 4000u);
      EXPECT_EQ(s.orientation, ORIENTATION_Rotate90);
      EXPECT_EQ(s.rating, 5);  // 7 clamped
      EXPECT_EQ(text(s.date), "2024:05:06 07:08:09");
      EXPECT_EQ(text(s.aperture), "2.8");
      EXPECT_EQ(text(s.exposure_time), "1/250");
      EXPECT_EQ(text(s.iso), "400");
      EXPECT_EQ(text(s.focal_length), "50");
      EXPECT_EQ(text(s.user_comment), "hello");
      // In directory order, each with its XMP path and the raw value.
      const uint32_t kinds[] = {EXIFKIND_Orientation, EXIFKIND_Rating,      EXIFKIND_ExposureTime,
                                EXIFKIND_Aperture,    EXIFKIND_Iso,         EXIFKIND_Date,
                                EXIFKIND_FocalLength, EXIFKIND_UserComment, EXIFKIND_Width,
                                EXIFKIND_Height};
      // Stops the test here on a wrong count, since the loop below reads ten entries by index.
      ASSERT_EQ(array_size(s.properties), 10u);
      for (uint32_t i = 0; i < 10; ++i) {
        const exifproperty_t* p = array_get(s.properties, i);
        EXPECT_EQ(p->kind, kinds[i]);
        EXPECT_EQ(text(p->path), exif_kind_path(kinds[i]));
      }
      // The field holds the cleaned 2.8, while the property list keeps the fraction as it was
      // read. Index 3 is the aperture's place in kinds.
      EXPECT_EQ(text(array_get(s.properties, 3)->value), "28/10");
      // Pins one path as a literal. The loop compares paths with exif_kind_path only, so a wrong
      // text returned by that function would pass there.
      EXPECT_EQ(text(array_get(s.properties, 1)->path), "xmp:Rating");
      exif_free(s);
    }
  }
}

TEST_F(ExifTest, UnicodeUserCommentFollowsTheByteOrder) {
  for (bool little : {true, false}) {
    TiffBuilder b(little);
    b.comment_unicode(u"Gr\u00fc\u00dfe ");
    exif_t s;
    exif_init(s);
    ASSERT_TRUE(read_bytes(s, b.build()));
    // The summary holds UTF-8: U+00FC becomes C3 BC, U+00DF becomes C3 9F, and the trailing space
    // is dropped. The literal is split before the last e because a hex escape swallows every hex
    // digit that follows it.
    EXPECT_EQ(text(s.user_comment), "Gr\xC3\xBC\xC3\x9F" "e") << little;
    exif_free(s);
  }
}

TEST_F(ExifTest, StoredValuesAreCleanedByKind) {
  struct Case {
    uint32_t kind;
    const char* value;
    const char* expected;  // the text of the field
  };
  // 28/10 divides to 2.8, and 40/10 loses its decimals. Exposures below one second become one over
  // the reciprocal: 3/10 is 0.3, and 1 / 0.3 = 3.33 gives 1/3.3. Exposure fractions with a zero on
  // either side stay as written, while the aperture 0/0 merely loses its slash. Letters and blanks
  // drop out of f/5.6 and ISO 1 600, but a date keeps even its outer blanks.
  const Case cases[] = {
      {EXIFKIND_Aperture, "28/10", "2.8"},        {EXIFKIND_Aperture, "40/10", "4"},
      {EXIFKIND_Aperture, "0/0", "00"},           {EXIFKIND_Aperture, "f/5.6", "5.6"},
      {EXIFKIND_ExposureTime, "1/250", "1/250"},  {EXIFKIND_ExposureTime, "10/1", "10"},
      {EXIFKIND_ExposureTime, "3/10", "1/3.3"},   {EXIFKIND_ExposureTime, "0/1", "0/1"},
      {EXIFKIND_ExposureTime, "1/0", "1/0"},      {EXIFKIND_FocalLength, "24.0 mm", "24"},
      {EXIFKIND_FocalLength, "355/10", "35.5"},   {EXIFKIND_Iso, "ISO 1 600", "1600"},
      {EXIFKIND_Date, " 2024 ", " 2024 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(exif_kind_path(c.kind)) + " " + c.value);
    exif_t s;
    exif_init(s);
    EXPECT_TRUE(exif_store(s, c.kind, c.value));
    // A kind without a branch of its own is read from date, so a new kind in the table needs a
    // branch here too.
    const string_t* field = c.kind == EXIFKIND_Aperture       ? &s.aperture
                            : c.kind == EXIFKIND_ExposureTime ? &s.exposure_time
                            : c.kind == EXIFKIND_FocalLength  ? &s.focal_length
                            : c.kind == EXIFKIND_Iso          ? &s.iso
                                                              : &s.date;
    EXPECT_EQ(text(*field), c.expected);
    ASSERT_EQ(array_size(s.properties), 1u);
    // Cleaning touches the field alone; the property keeps the text exactly as it was passed in.
    EXPECT_EQ(text(array_get(s.properties, 0)->value), c.value);
    exif_free(s);
  }
}

TEST_F(ExifTest, RatingOrientationAndSizeValues) {
  struct Case {
    uint32_t kind;
    const char* value;
    bool stored;
    int32_t number;  // rating, orientation or width
  };
  // Ratings are limited to 0..5, so 7 gives 5 and -1 gives 0, and a word counts as a stored 0.
  // Orientation is stricter: code 9 is stored as Unknown, but a word is refused. A width must be a
  // number to its last character, so 60x0 is refused instead of being read as 60.
  const Case cases[] = {
      {EXIFKIND_Rating, "7", true, 5},          {EXIFKIND_Rating, "-1", true, 0},
      {EXIFKIND_Rating, "three", true, 0},      {EXIFKIND_Rating, "3", true, 3},
      {EXIFKIND_Orientation, "6", true, ORIENTATION_Rotate90},
      {EXIFKIND_Orientation, "8", true, ORIENTATION_Rotate270},
      {EXIFKIND_Orientation, "9", true, ORIENTATION_Unknown},
      {EXIFKIND_Orientation, "up", false, ORIENTATION_Unknown},
      {EXIFKIND_Width, "6000", true, 6000},     {EXIFKIND_Width, "60x0", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(exif_kind_path(c.kind)) + " " + c.value);
    exif_t s;
    exif_init(s);
    EXPECT_EQ(exif_store(s, c.kind, c.value), c.stored);
    const int32_t got = c.kind == EXIFKIND_Rating        ? s.rating
                        : c.kind == EXIFKIND_Orientation ? int32_t(s.orientation)
                                                         : int32_t(s.width);
    EXPECT_EQ(got, c.number);
    exif_free(s);
  }
}

// A value that is not a number ends the walk; what was read before stays.
TEST_F(ExifTest, BadSizeEndsTheWalk) {
  TiffBuilder b(true);
  // Orientation 3 comes first, then a width holding text, then a height of 400. The walk stops at
  // the width, so the height behind it is never reached and stays 0.
  b.shortv(false, 0x0112, 3).ascii(true, 0xA002, "wide").shortv(true, 0xA003, 400);
  exif_t s;
  exif_init(s);
  EXPECT_TRUE(read_bytes(s, b.build()));
  EXPECT_EQ(s.orientation, ORIENTATION_Rotate180);
  EXPECT_EQ(s.height, 0u);
  exif_free(s);
}

TEST_F(ExifTest, NoExifBlock) {
  // In the third case the segment length 8 covers its own two bytes and the six of the Exif
  // marker, which leaves nothing for a TIFF header. The last case lacks the 0x89 byte that starts
  // a PNG signature.
  const Bytes cases[] = {
      {},
      {0xFF, 0xD8, 0xFF, 0xD9},                          // JPEG without APP1
      {0xFF, 0xD8, 0xFF, 0xE1, 0x00, 0x08, 'E', 'x', 'i', 'f', 0, 0, 0xFF, 0xD9},  // empty block
      {'I', 'I', 43, 0, 8, 0, 0, 0},                     // BigTIFF-like magic
      {'P', 'N', 'G', 0, 0, 0, 0, 0},
  };
  for (const Bytes& bytes : cases) {
    exif_t s;
    exif_init(s);
    // A non-zero value set beforehand tells a summary that was reset from one that the failed read
    // never touched.
    s.rating = 3;
    EXPECT_FALSE(read_bytes(s, bytes));
    EXPECT_FALSE(s.valid);
    EXPECT_EQ(s.orientation, ORIENTATION_Unknown);
    EXPECT_EQ(s.rating, 0);  // cleared first
    exif_free(s);
  }
}

// Offsets pointing outside the block are skipped, not read.
TEST_F(ExifTest, OutOfBlockOffsetsAreSkipped) {
  for (bool little : {true, false}) {
    TiffBuilder b(little);
    b.shortv(false, 0x0112, 8).rational(true, 0x829D, 28, 10).ascii(true, 0x9003, "2024:01:01 00:00:00");
    Bytes block = b.build();
    // The rational takes 8 bytes and the date 20 with its terminator, together 28. The cut relies
    // on these two values lying last in the block.
    block.resize(block.size() - 28);  // cuts the f-number and the date away
    exif_t s;
    exif_init(s);
    EXPECT_TRUE(read_bytes(s, block));
    // A single SHORT is stored inside its directory entry, so the orientation survives the cut;
    // code 8 is Rotate270.
    EXPECT_EQ(s.orientation, ORIENTATION_Rotate270);
    EXPECT_EQ(text(s.aperture), "");
    EXPECT_EQ(text(s.date), "");
    exif_free(s);
  }
}

TEST_F(ExifTest, FormattedValues) {
  struct Case {
    void (*format)(string_t&, float);
    float value;
    const char* expected;
  };
  // One decimal is kept and a zero decimal dropped, so 4.04 ends as 4. Exposures under a second
  // show the reciprocal: 1 / 0.004 = 250. From one second up the number stands alone, as in 2.5.
  // Zero and the tiny 1e-9 give an empty text.
  const Case cases[] = {
      {exif_format_aperture, 2.8f, "2.8"},         {exif_format_aperture, 4.0f, "4"},
      {exif_format_aperture, 4.04f, "4"},          {exif_format_aperture, 1.4f, "1.4"},
      {exif_format_focal_length, 50.0f, "50"},     {exif_format_focal_length, 35.5f, "35.5"},
      {exif_format_exposure_time, 0.004f, "1/250"}, {exif_format_exposure_time, 1.0f / 3.0f, "1/3"},
      {exif_format_exposure_time, 0.3f, "1/3.3"},  {exif_format_exposure_time, 2.5f, "2.5"},
      {exif_format_exposure_time, 30.0f, "30"},    {exif_format_exposure_time, 1.0f, "1"},
      {exif_format_exposure_time, 0.0f, ""},       {exif_format_exposure_time, 1e-9f, ""},
      {exif_format_exposure_time, 1.0f / 8000.0f, "1/8000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    string_t t;
    string_init(t);
    // Old text in the string makes an empty result prove that the formatter clears its output
    // instead of returning early.
    string_set_cstr(t, "old");
    c.format(t, c.value);
    EXPECT_EQ(text(t), c.expected);
    string_free(t);
  }
}

TEST_F(ExifTest, SetFromRawNumbers) {
  // Fixes the time zone before exif_set turns seconds into a date, so the expected text does not
  // depend on the machine. The C library takes up the new value with tzset.
  setenv("TZ", "UTC", 1);
  tzset();
  exif_t s;
  exif_init(s);
  // Stored first so that the zero rating and the empty property list at the end show that exif_set
  // discards earlier contents.
  exif_store(s, EXIFKIND_Rating, "4");
  // 1700000000 seconds is 14 November 2023, 22:13:20 UTC, and the quarter second shows as .250.
  // The ISO value 1600.9 is cut to 1600, not rounded.
  exif_set(s, 6000, 4000, ORIENTATION_Rotate270, 1700000000.25, 5.6f, 0.0f, 1600.9f, 85.0f);
  EXPECT_TRUE(s.valid);
  EXPECT_EQ(s.width, 6000u);
  EXPECT_EQ(s.orientation, ORIENTATION_Rotate270);
  EXPECT_EQ(text(s.date), "20231114 22:13:20.250");
  EXPECT_EQ(text(s.aperture), "5.6");
  EXPECT_EQ(text(s.exposure_time), "");  // no exposure time in the file
  EXPECT_EQ(text(s.iso), "1600");
  EXPECT_EQ(text(s.focal_length), "85");
  EXPECT_EQ(s.rating, 0);
  EXPECT_EQ(array_size(s.properties), 0u);
  exif_free(s);
}

TEST_F(ExifTest, OrientationOnly) {
  const Bytes jpeg = exif_test::jpeg_with_exif(exif_test::full_block(false));
  EXPECT_EQ(exif_read_orientation(jpeg.data(), jpeg.size()), ORIENTATION_Rotate90);
  // Six bytes cannot hold even the 8-byte TIFF header, so a file cut this short reports Unknown.
  EXPECT_EQ(exif_read_orientation(jpeg.data(), 6), ORIENTATION_Unknown);
}

// The XMP packet's rating wins over the EXIF Rating tag; a packet alone makes
// a valid summary.
TEST_F(ExifTest, RatingFromXmpPacket) {
  struct Case {
    bool with_exif;
    const char* xmp_rating;
    int32_t rating;
  };
  // The block's own rating reads as 5, so a 2 or a 0 beside a block can only come from the packet.
  // Packet ratings obey the same limits as the tag: 9 gives 5, -1 gives 0, and a word gives 0
  // while the read still succeeds.
  const Case cases[] = {{true, "2", 2}, {false, "4", 4}, {true, "9", 5}, {true, "-1", 0}, {false, "many", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xmp_rating);
    const Bytes jpeg = exif_test::jpeg_with_xmp(c.with_exif ? exif_test::full_block(true) : Bytes(), c.xmp_rating);
    exif_t s;
    exif_init(s);
    EXPECT_TRUE(read_bytes(s, jpeg));
    EXPECT_EQ(s.rating, c.rating);
    EXPECT_EQ(s.orientation, c.with_exif ? ORIENTATION_Rotate90 : ORIENTATION_Unknown);
    exif_free(s);
  }
}

// Every property of the XMP packet is read wherever the file keeps it. Where
// the file also has an EXIF block, the camera's own values (size,
// orientation, capture data) win over a packet that may be stale, as in every
// viewer; the user's comment and rating, which this program writes into the
// packet, win over the block's. Each kind is listed once.
TEST_F(ExifTest, XmpPacketPropertiesInEveryContainer) {
  const std::string packet = exif_test::full_packet();
  struct Case {
    const char* name;
    Bytes file;
    bool native;  // an EXIF block (full_block) beside the packet
  };
  const Case cases[] = {
      {"JPEG with EXIF block", exif_test::jpeg_with_packet(exif_test::full_block(false), packet), true},
      {"JPEG with EXIF block (II)", exif_test::jpeg_with_packet(exif_test::full_block(true), packet), true},
      {"JPEG, packet only", exif_test::jpeg_with_packet(Bytes(), packet), false},
      {"TIFF XMLPacket tag", exif_test::tiff_with_xmp(packet), false},
      {"PNG iTXt chunk", exif_test::png_with_xmp(packet), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    exif_t s;
    exif_init(s);
    ASSERT_TRUE(read_bytes(s, c.file));
    EXPECT_TRUE(s.valid);
    EXPECT_EQ(s.width, c.native ? 6000u : 5472u);
    EXPECT_EQ(s.height, c.native ? 4000u : 3648u);
    EXPECT_EQ(s.orientation, c.native ? ORIENTATION_Rotate90 : ORIENTATION_Rotate270);
    // The date keeps the notation of its source, colons from the block and the ISO form from the
    // packet.
    EXPECT_EQ(text(s.date), c.native ? "2024:05:06 07:08:09" : "2025-03-04T05:06:07");
    EXPECT_EQ(text(s.aperture), c.native ? "2.8" : "5.6");
    EXPECT_EQ(text(s.exposure_time), c.native ? "1/250" : "1/125");
    EXPECT_EQ(text(s.iso), c.native ? "400" : "800");
    EXPECT_EQ(text(s.focal_length), c.native ? "50" : "85");
    // Comment and rating are the same in all rows because the packet supplies both. The block by
    // itself would give hello and 5.
    EXPECT_EQ(text(s.user_comment), "from xmp");
    EXPECT_EQ(s.rating, 4);
    ASSERT_EQ(array_size(s.properties), 10u) << "one entry per kind";
    for (uint32_t i = 0; i < 10; ++i) {
      const exifproperty_t* p = array_get(s.properties, i);
      EXPECT_EQ(text(p->path), exif_kind_path(p->kind));
      // The aperture is looked up by kind because the order of the merged list is not assumed. Its
      // raw value must come from the same source as the field.
      if (p->kind == EXIFKIND_Aperture) {
        EXPECT_EQ(text(p->value), c.native ? "28/10" : "56/10");
      }
    }
    exif_free(s);
    // Decoded pixels take the same orientation as the summary.
    EXPECT_EQ(exif_read_orientation(c.file.data(), c.file.size()),
              c.native ? ORIENTATION_Rotate90 : ORIENTATION_Rotate270);
  }
}

// A block with a few values: those win, and the packet fills in the rest (a
// blank comment in the block is no value).
TEST_F(ExifTest, XmpPacketFillsWhatTheBlockLacks) {
  TiffBuilder b(true);
  // These values differ from the packet's, which by itself gives Rotate270 and 5.6, so Rotate180
  // and 11 below can only come from the block.
  b.shortv(false, 0x0112, 3).rational(true, 0x829D, 11, 1).comment_ascii("   ");
  exif_t s;
  exif_init(s);
  ASSERT_TRUE(read_bytes(s, exif_test::jpeg_with_packet(b.build(), exif_test::full_packet())));
  EXPECT_EQ(s.orientation, ORIENTATION_Rotate180);
  EXPECT_EQ(text(s.aperture), "11");
  EXPECT_EQ(text(s.focal_length), "85");
  EXPECT_EQ(text(s.iso), "800");
  EXPECT_EQ(s.width, 5472u);
  EXPECT_EQ(text(s.user_comment), "from xmp");
  // Kinds from both sources merge into ten entries, and the three present in both add no second
  // entry.
  EXPECT_EQ(array_size(s.properties), 10u);
  exif_free(s);
}

// A size in the packet that is not a number ends the walk; what came before
// it stays.
TEST_F(ExifTest, XmpBadSizeEndsTheWalk) {
  // The aperture stands before the bad width and the focal length after it, so 4 is kept and the
  // focal length stays empty.
  const std::string packet =
      "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
      "<rdf:Description rdf:about=\"\" xmlns:exif=\"http://ns.adobe.com/exif/1.0/\">"
      "<exif:FNumber>4/1</exif:FNumber><exif:PixelXDimension>wide</exif:PixelXDimension>"
      "<exif:FocalLength>35/1</exif:FocalLength></rdf:Description></rdf:RDF></x:xmpmeta>";
  exif_t s;
  exif_init(s);
  EXPECT_TRUE(read_bytes(s, exif_test::jpeg_with_packet(Bytes(), packet)));
  EXPECT_EQ(text(s.aperture), "4");
  EXPECT_EQ(s.width, 0u);
  EXPECT_EQ(text(s.focal_length), "");
  exif_free(s);
}

}  // namespace
