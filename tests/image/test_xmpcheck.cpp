// XMP packets past the bounds never reach the XMP toolkit: nested tens of
// thousands of levels deep they overflowed its stack (the process died on
// decode, on a barcode scan and on a rating), and thousands of levels cost it
// seconds and gigabytes. Such a packet is left out of the summary with a log
// line, the photo still decodes, and a rating or metadata write into it fails
// with the bytes and the file as they were. Real packets read and rate.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cr3_builder.h"
#include "exif_builder.h"
#include "image_test_util.h"
#include "ob/core/core_file.h"
#include "ob/image/image.h"
#include "ob/image/image_exif.h"
#include "ob/image/image_xmpcheck.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"
#include "ob_test/temp_home.h"

namespace {

using exif_test::Bytes;

class XmpCheckTest : public ob_test::ContextFixture {};

// The JPEG with the packet in an APP1 segment right after its start of image.
Bytes jpeg_add_xmp(const Bytes& jpeg, const std::string& packet) {
  const Bytes with = exif_test::jpeg_with_packet(Bytes(), packet);  // SOI, APP1, EOI
  Bytes out(with.begin(), with.end() - 2);
  out.insert(out.end(), jpeg.begin() + 2, jpeg.end());
  return out;
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The scan sees what an XML parser sees: markup inside comments, CDATA
// sections, processing instructions and quoted values is no element, a '>'
// in a quoted value does not end its tag, a self-closing tag is one level
// for itself only, and UTF-16 text is read as such.
TEST_F(XmpCheckTest, TheScanMeasuresWhatAParserSees) {
  auto utf16 = [](const std::string& text) {
    std::string out("\xFF\xFE", 2);
    for (char c : text) (out += c) += '\0';
    return out;
  };
  struct Case {
    std::string text;
    uint32_t depth;
    uint64_t items;
    bool declaration;
  } cases[] = {
      {"<a><b/><c x=\"1\" y='>'>t</c></a>", 2, 5, false},
      {"<a><!-- <b><b><b> --><![CDATA[<c><c>]]><?pi <d><d>?></a>", 1, 1, false},
      {"<a><!-- </a></a> --><b><c/></b></a>", 3, 3, false},
      {"<a x=\"/\"><b/></a>", 2, 3, false},
      {utf16("<a><b><c/></b></a>"), 3, 3, false},
      {"<!DOCTYPE x><x/>", 1, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    xmpmeasure_t m;
    xmpcheck_measure(m, reinterpret_cast<const uint8_t*>(c.text.data()), c.text.size());
    EXPECT_EQ(m.depth, c.depth);
    EXPECT_EQ(m.items, c.items);
    EXPECT_EQ(m.declaration, c.declaration);
  }
}

// Each container the readers and the toolkit's handlers take a packet from,
// with the crash's depth (40,000 levels, 1.44 MB), a bomb's (10,000 levels;
// a JPEG's main packet holds at most 1,700), a flat packet of too many
// properties, and a real packet. A JPEG's extended packet is read by the
// toolkit alone, when it updates the file.
TEST_F(XmpCheckTest, PacketsPastTheBoundsAreLeftOutAndThePhotoStillWorks) {
  ob_test::TempHome home;
  std::string flat = exif_test::full_packet();
  std::string attributes;
  for (int i = 0; i < 9000; ++i) attributes += " xmp:P" + std::to_string(i) + "=\"1\"";
  flat.insert(flat.find("xmp:Rating"), attributes + " ");
  const Bytes png = image_test::encode(".png", image_test::smooth_bgr(8, 8));
  const Bytes jpeg = image_test::encode(".jpg", image_test::smooth_bgr(8, 8));
  struct Case {
    const char* name;
    Bytes bytes;
    const char* why;  // null: a real packet, read and rated
  };
  const Case cases[] = {
      {"crash.tif", exif_test::tiff_picture_with_xmp(exif_test::deep_packet(40000)), "its elements nest"},
      {"bomb.tif", exif_test::tiff_picture_with_xmp(exif_test::deep_packet(10000)), "its elements nest"},
      {"flat.tif", exif_test::tiff_picture_with_xmp(flat), "elements and attributes"},
      {"real.tif", exif_test::tiff_picture_with_xmp(exif_test::full_packet()), nullptr},
      {"crash.png", exif_test::png_add_xmp(png, exif_test::deep_packet(40000)), "its elements nest"},
      {"bomb.png", exif_test::png_add_xmp(png, exif_test::deep_packet(10000)), "its elements nest"},
      {"real.png", exif_test::png_add_xmp(png, exif_test::full_packet()), nullptr},
      {"bomb.jpg", jpeg_add_xmp(jpeg, exif_test::deep_packet(1700)), "its elements nest"},
      {"crash-extended.jpg", exif_test::jpeg_add_extended_xmp(jpeg, exif_test::deep_packet(40000)),
       "its elements nest"},
      {"real.jpg", jpeg_add_xmp(jpeg, exif_test::full_packet()), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const bool extended = std::string(c.name).find("extended") != std::string::npos;
    buffer_t bytes;
    buffer_init(bytes);
    ASSERT_TRUE(image_test::set_buffer(bytes, c.bytes));
    ob_test::LogCapture log;
    exif_t summary;
    exif_init(summary);
    exif_read(summary, bytes);
    // The packet's rating (4) is read only from a packet within the bounds.
    EXPECT_EQ(summary.rating, c.why == nullptr ? 4 : 0);
    exif_free(summary);
    EXPECT_EQ(log.count_containing("XMP packet left out"), c.why != nullptr && !extended ? 1u : 0u);
    image_t image;
    image_init(image);
    EXPECT_TRUE(image_decode(image, bytes));
    EXPECT_EQ(image_pixelinfo(image).width, 8u);
    image_free(image);

    // Writes: the metadata of a download, and a saved photo's rating.
    stringarray_t values;
    stringarray_init(values);
    for (const char* v : {"", "", "", "Cam Era"}) {
      string_t s;
      string_init_cstr(s, v);
      stringarray_append(values, s);
      string_free(s);
    }
    EXPECT_EQ(exif_apply_metadata(bytes, values), c.why == nullptr);
    if (c.why != nullptr) {
      EXPECT_TRUE(Bytes(buffer_data(bytes), buffer_data(bytes) + buffer_num_bytes(bytes)) == c.bytes);
    }
    stringarray_free(values);
    buffer_free(bytes);

    const std::string path = home.path() + "/" + c.name;
    String p(path.c_str());
    ASSERT_TRUE(file_write(p, c.bytes.data(), c.bytes.size(), FILEFLAG_Write));
    std::string why;
    const photorating_t rated = photo_write_rating_file(p, 2, &why);
    if (c.why != nullptr) {
      EXPECT_EQ(rated, PHOTORATING_Refused);
      EXPECT_NE(why.find(c.why), std::string::npos) << why;
      EXPECT_TRUE(read_file(path) == std::string(c.bytes.begin(), c.bytes.end()));
    } else {
      EXPECT_EQ(rated, PHOTORATING_Written);
      buffer_t saved;
      buffer_init(saved);
      ASSERT_TRUE(file_load(p, saved, nullptr));
      exif_init(summary);
      exif_read(summary, saved);
      EXPECT_EQ(summary.rating, 2);
      exif_free(summary);
      buffer_free(saved);
    }
  }
}

// A JPEG's extended packet is refused from the length its portions declare
// (the toolkit sets that much aside) or when its portions come out of order.
TEST_F(XmpCheckTest, ExtendedPacketsAreCheckedAsTheToolkitJoinsThem) {
  const Bytes jpeg = image_test::encode(".jpg", image_test::smooth_bgr(8, 8));
  Bytes in_order = exif_test::jpeg_add_extended_xmp(jpeg, exif_test::full_packet() + std::string(70000, ' '));
  std::string why;
  EXPECT_TRUE(xmpcheck_file(in_order.data(), in_order.size(), &why)) << why;
  // The length field of the first portion: after SOI, the main packet's
  // segment, the second segment's marker and length, signature and id.
  const size_t main_length = (size_t(in_order[4]) << 8) | in_order[5];
  const size_t first = 2 + 2 + main_length;
  const size_t declared = first + 4 + 35 + 32;
  Bytes huge = in_order;
  huge[declared] = 0x7F;
  EXPECT_FALSE(xmpcheck_file(huge.data(), huge.size(), &why));
  EXPECT_NE(why.find("declares"), std::string::npos) << why;
  Bytes swapped = in_order;
  swapped[declared + 4 + 2] ^= 0x01;  // the first portion's offset no longer 0
  EXPECT_FALSE(xmpcheck_file(swapped.data(), swapped.size(), &why));
  EXPECT_NE(why.find("out of order"), std::string::npos) << why;
}

// A media file (MP4 brands) of one movie header and empty data, with `extra`
// boxes after the movie box.
Bytes mp4_file(const Bytes& extra) {
  using namespace cr3_test;
  const Bytes brands = {'i', 's', 'o', 'm', 0, 0, 2, 0, 'i', 's', 'o', 'm', 'm', 'p', '4', '1'};
  return cat({box("ftyp", brands), box("moov", box("mvhd", Bytes(100, 0))), extra, box("mdat", Bytes(16, 0))});
}

// The XMP box of a media file, holding the packet.
Bytes xmp_uuid_box(const std::string& packet) {
  static const uint8_t kXmp[16] = {0xBE, 0x7A, 0xCF, 0xCB, 0x97, 0xA9, 0x42, 0xE8,
                                   0x9C, 0x71, 0x99, 0x94, 0x91, 0xE3, 0xAF, 0xAC};
  return cr3_test::uuid_box(kXmp, Bytes(packet.begin(), packet.end()));
}

// A CR3 of one picture whose movie box holds QuickTime user data with the
// packet in its XMP box (none when empty).
Bytes cr3_with_packet(const Bytes& jpeg, const std::string& packet) {
  using namespace cr3_test;
  Bytes file = cr3_file({jpeg}, jpeg);
  if (packet.empty()) return file;
  // The user data goes at the end, in a second movie box's place: the
  // handler looks in every movie box, the reader at the first.
  return cat({file, box("moov", box("udta", box("XMP_", Bytes(packet.begin(), packet.end()))))});
}

bool holds_text(const std::string& path, const std::string& text) {
  return read_file(path).find(text) != std::string::npos;
}

// A rating goes into every format whose packets are checked the way the XMP
// toolkit's handler finds them and that the toolkit writes: CR3 and MP4 (its
// media handler), a WebP with the extended header. Their packets past the
// bounds refuse it with the reason, the file as it was. A plain WebP (whose
// picture the toolkit's writer drops) and a HEIF (no handler) keep the
// rating in the catalogue alone, said in a Warning that names the file and
// why. A JPEG that no decoder reads for its 5,000 marker segments (each cost
// the writer's walk; 120,000 took 2.7 s) is refused with the decoder's reason.
TEST_F(XmpCheckTest, RatingsGoIntoEveryFormatTheToolkitWritesAndTheRestSayWhy) {
  ob_test::TempHome home;
  const Bytes jpeg = image_test::encode(".jpg", image_test::smooth_bgr(64, 48));
  Bytes segments(jpeg.begin(), jpeg.begin() + 2);
  for (int i = 0; i < 5000; ++i) segments.insert(segments.end(), {0xFF, 0xE1, 0, 2});
  segments.insert(segments.end(), jpeg.begin() + 2, jpeg.end());
  const cv::Mat bgra(48, 64, CV_8UC4, cv::Scalar(40, 80, 120, 200));
  const Bytes extended_webp = image_test::encode(".webp", bgra, {cv::IMWRITE_WEBP_QUALITY, 80});
  const Bytes plain_webp = image_test::encode(".webp", image_test::smooth_bgr(64, 48), {cv::IMWRITE_WEBP_QUALITY, 80});
  ASSERT_EQ(std::string(extended_webp.begin() + 12, extended_webp.begin() + 16), "VP8X");
  ASSERT_EQ(std::string(plain_webp.begin() + 12, plain_webp.begin() + 16), "VP8 ");
  const Bytes heif_brands = {'h', 'e', 'i', 'c', 0, 0, 0, 0, 'm', 'i', 'f', '1', 'h', 'e', 'i', 'c'};
  const Bytes heif = cr3_test::cat({cr3_test::box("ftyp", heif_brands), cr3_test::box("mdat", Bytes(16, 0))});
  struct Case {
    const char* name;
    Bytes bytes;
    photorating_t result;
    const char* why;  // the refusal's or the Warning's reason
    bool decodes;     // a picture that must still decode after the write
  };
  const Case cases[] = {
      {"shot.cr3", cr3_with_packet(jpeg, ""), PHOTORATING_Written, nullptr, true},
      {"clip.mp4", mp4_file({}), PHOTORATING_Written, nullptr, false},
      {"rated.mp4", mp4_file(xmp_uuid_box(exif_test::full_packet())), PHOTORATING_Written, nullptr, false},
      {"bomb.mp4", mp4_file(xmp_uuid_box(exif_test::deep_packet(40000))), PHOTORATING_Refused, "its elements nest",
       false},
      {"bomb.cr3", cr3_with_packet(jpeg, exif_test::deep_packet(1700)), PHOTORATING_Refused, "its elements nest",
       false},
      {"extended.webp", extended_webp, PHOTORATING_Written, nullptr, true},
      {"plain.webp", plain_webp, PHOTORATING_NotCarried, "extended header", true},
      {"still.heic", heif, PHOTORATING_NotCarried, "its format is not one", false},
      {"segments.jpg", segments, PHOTORATING_Refused, "more than 4096 marker segments", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = home.path() + "/" + c.name;
    String p(path.c_str());
    ASSERT_TRUE(file_write(p, c.bytes.data(), c.bytes.size(), FILEFLAG_Write));
    ob_test::LogCapture log;
    std::string why;
    EXPECT_EQ(photo_write_rating_file(p, 2, &why), c.result);
    if (c.result == PHOTORATING_Written) {
      // As an element or (the toolkit's compact form) an attribute.
      EXPECT_TRUE(holds_text(path, "<xmp:Rating>2</xmp:Rating>") || holds_text(path, "xmp:Rating=\"2\""));
    } else {
      EXPECT_TRUE(read_file(path) == std::string(c.bytes.begin(), c.bytes.end())) << "the file was changed";
    }
    if (c.result == PHOTORATING_Refused) {
      EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
    if (c.result == PHOTORATING_NotCarried) {
      EXPECT_EQ(log.count_containing(std::string("rating kept in the catalogue only, not in the file ") + path), 1u);
      EXPECT_GE(log.count_containing(c.why), 1u);
    }
    if (c.decodes) {
      buffer_t saved;
      buffer_init(saved);
      ASSERT_TRUE(file_load(p, saved, nullptr));
      image_t image;
      image_init(image);
      EXPECT_TRUE(image_decode(image, saved));
      EXPECT_EQ(image_pixelinfo(image).width, 64u);
      image_free(image);
      buffer_free(saved);
    }
  }
}

// A RIFF chunk of odd length is followed by a pad byte, which the last chunk
// of a file may lack: the walks of a WebP's chunks (for its XMP, its picture's
// bounds and its picture after a write) stop at the end of the file there
// instead of stepping past it and reading on (a 25-byte file did, under the
// fuzzer). The vectors hold exactly the file, so a read past it is seen.
TEST_F(XmpCheckTest, AWebpWhoseLastChunkLacksItsPadByteIsReadWithinItsBytes) {
  ob_test::TempHome home;
  const cv::Mat bgra(48, 64, CV_8UC4, cv::Scalar(40, 80, 120, 200));
  const Bytes picture = image_test::encode(".webp", bgra, {cv::IMWRITE_WEBP_QUALITY, 80});
  ASSERT_EQ(std::string(picture.begin() + 12, picture.begin() + 16), "VP8X");
  const auto with_riff_size = [](Bytes file) {
    const size_t size = file.size() - 8;
    for (int i = 0; i < 4; ++i) file[4 + i] = uint8_t(size >> (8 * i));
    return file;
  };
  const Bytes odd_tail = {'A', 'B', 'C', 'D', 5, 0, 0, 0, 1, 2, 3, 4, 5};
  Bytes tailed = picture;
  tailed.insert(tailed.end(), odd_tail.begin(), odd_tail.end());
  tailed = with_riff_size(tailed);
  Bytes bare = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'E', 'B', 'P'};
  bare.insert(bare.end(), odd_tail.begin(), odd_tail.end());
  bare = with_riff_size(bare);
  std::string why;
  EXPECT_TRUE(xmpcheck_file(tailed.data(), tailed.size(), &why)) << why;
  EXPECT_TRUE(xmpcheck_file(bare.data(), bare.size(), &why)) << why;
  for (const Bytes* file : {&tailed, &bare}) {
    buffer_t bytes;
    buffer_init(bytes);
    ASSERT_TRUE(buffer_set_data(bytes, file->data(), file->size()));
    image_t image;
    image_init(image);
    ob_test::LogCapture log;
    EXPECT_EQ(image_decode(image, bytes), file == &tailed);
    image_free(image);
    buffer_free(bytes);
  }
  const std::string path = home.path() + "/tailed.webp";
  String p(path.c_str());
  ASSERT_TRUE(file_write(p, tailed.data(), tailed.size(), FILEFLAG_Write));
  ob_test::LogCapture log;
  // The toolkit itself refuses bytes past the chunks it walks; the file stays.
  if (photo_write_rating_file(p, 3, &why) != PHOTORATING_Written) {
    EXPECT_TRUE(read_file(path) == std::string(tailed.begin(), tailed.end())) << "the file was changed";
  }
}

}  // namespace
