// PTP code tables: the row counts of every block, name precedence between
// standard and vendor rows, reverse lookups, property protocols and camera
// model matching.
#include <gtest/gtest.h>

#include <string>

#include "ob/core/core_string.h"
#include "ob/core/core_vocab.h"
#include "ob/mtp/mtp_codes.h"

namespace {

// Pins the PTP code tables to known counts, names and lookups. Function pointer types give the
// five code tables one common shape, so a single loop can walk all 65536 codes of each under each
// protocol and compare names, reverse lookups and row counts. Hand-picked cases then fix what such
// a walk cannot judge: which name wins, how loosely a name may be spelled, and which camera model
// a text stands for. The tests share constant tables alone and can run in any order.
std::string str(const string_t& s) { return std::string(string_cstr(s), string_length(s)); }

// Callers pass string literals, which last for the whole run, and nothing here frees the result.
string_t text(const char* t) {
  string_t s;
  string_init_cstr(s, t);
  return s;
}

// The name comes back by reference and is empty for a code without one, so the tests turn it into
// a std::string with str() before comparing.
typedef const string_t& (*name_fn)(uint8_t, uint16_t);
typedef bool (*has_fn)(uint8_t, uint16_t);
// Returns 0 when no row has the name.
typedef uint16_t (*code_fn)(uint8_t, const string_t&);

struct TableFns {
  const char* name;
  // Selects the same table in mtpcodes_num_rows, so it must match the three functions beside it; a
  // mismatch would compare the walk with another table's counts.
  uint8_t table;
  name_fn to_string;
  has_fn has_string;
  code_fn from_string;
};

const TableFns k_tables[] = {
    {"operations", MTPCODETABLE_Operations, MtpOperationCode_to_string,
     MtpOperationCode_has_string, MtpOperationCode_from_string},
    {"responses", MTPCODETABLE_Responses, MtpResponseCode_to_string, MtpResponseCode_has_string,
     MtpResponseCode_from_string},
    {"events", MTPCODETABLE_Events, MtpEventCode_to_string, MtpEventCode_has_string,
     MtpEventCode_from_string},
    {"object formats", MTPCODETABLE_ObjectFormats, MtpObjectFormatCode_to_string,
     MtpObjectFormatCode_has_string, MtpObjectFormatCode_from_string},
    {"device properties", MTPCODETABLE_DeviceProps, MtpDevicePropCode_to_string,
     MtpDevicePropCode_has_string, MtpDevicePropCode_from_string},
};

// Rows per block as the tables are documented: standard, Canon, Fujifilm,
// Nikon, SonyAlpha, SonyUMC, SigmaFP; then the table's total.
struct BlockCounts {
  uint8_t table;
  // Indexed by block: 0 is the standard one, and 1 to 6 are the vendor blocks under the same
  // numbers as their protocols.
  uint32_t rows[7];
  // Compared with the sum of the counts the library reports. For the operations that is 36 + 95 +
  // 0 + 42 + 7 + 6 + 30 = 216.
  uint32_t total;
};

const BlockCounts k_counts[] = {
    {MTPCODETABLE_Operations, {36, 95, 0, 42, 7, 6, 30}, 216},
    {MTPCODETABLE_Responses, {44, 1, 0, 19, 0, 0, 0}, 64},
    {MTPCODETABLE_Events, {18, 26, 0, 5, 4, 1, 0}, 54},
    {MTPCODETABLE_ObjectFormats, {73, 5, 0, 0, 3, 3, 0}, 84},
    {MTPCODETABLE_DeviceProps, {67, 121, 166, 285, 19, 47, 0}, 705},
};

TEST(MtpCodesSelfTest, EveryBlockHasItsDocumentedRowCount) {
  for (const BlockCounts& c : k_counts) {
    uint32_t total = 0;
    for (uint8_t p = 0; p < 7; ++p) {
      EXPECT_EQ(mtpcodes_num_rows(c.table, p), c.rows[p]) << "table " << int(c.table) << " block " << int(p);
      total += mtpcodes_num_rows(c.table, p);
    }
    EXPECT_EQ(total, c.total) << "table " << int(c.table);
  }
}

TEST(MtpCodesSelfTest, ModelAndValueTextCounts) {
  // Vendors count from 0 with no standard entry in front, unlike the blocks above. The counts also
  // fix the model ids: 67 + 18 + 61 = 146 is the id of the fourth vendor's single model, and the
  // sum 184 is one past the last id. A model added to one vendor therefore shifts the ids of those
  // behind it, and the numbers in the model tests below with them.
  const uint32_t per_vendor[] = {67, 18, 61, 1, 35, 2};  // Canon ... Sigma
  uint32_t total = 0;
  for (uint8_t v = 0; v < 6; ++v) {
    EXPECT_EQ(mtpcodes_num_models(v), per_vendor[v]) << "vendor " << int(v);
    total += mtpcodes_num_models(v);
  }
  EXPECT_EQ(total, uint32_t(MTPCAMERAMODEL_Count));
  EXPECT_EQ(mtpcodes_num_value_texts(), 359u);
  EXPECT_EQ(mtpcodes_num_value_codes(), 374u);
}

// Walks every code under every protocol: has_string agrees with to_string, each
// name leads back to its code, and the number of named codes is the standard
// block plus the protocol's block, less the vendor rows a standard row hides
// (0xB982 of the two Sony blocks).
TEST(MtpCodesSelfTest, EveryRowIsReachableThroughItsSwitch) {
  for (const TableFns& t : k_tables) {
    // 0 is the standard protocol, 1 to 6 are the vendors, and 7 belongs to no vendor and must
    // behave like 0.
    for (uint8_t p = 0; p <= 7; ++p) {
      uint32_t named = 0;
      for (uint32_t code = 0; code <= 0xFFFF; ++code) {
        const string_t& name = t.to_string(p, uint16_t(code));
        // Stops at the first mismatch, as one broken table could otherwise report thousands of
        // failures.
        ASSERT_EQ(t.has_string(p, uint16_t(code)), string_has_text(name)) << t.name << " " << code;
        if (!string_has_text(name)) continue;
        ++named;
        // This also demands that names are unique among the rows visible under one protocol: with
        // a name used twice, one of its codes would lead back to the other.
        ASSERT_EQ(t.from_string(p, name), code) << t.name << " " << str(name);
      }
      uint32_t expected = mtpcodes_num_rows(t.table, 0);
      // For the operations this gives 36 + 95 = 131 names under Canon and 36 under protocol 7.
      if (p >= 1 && p <= 6) expected += mtpcodes_num_rows(t.table, p);
      // Both Sony blocks repeat a code the standard block already names, so 73 + 3 rows give 75
      // named codes.
      if (t.table == MTPCODETABLE_ObjectFormats && (p == MTPPROTOCOL_SonyAlpha || p == MTPPROTOCOL_SonyUMC))
        expected -= 1;
      EXPECT_EQ(named, expected) << t.name << " protocol " << int(p);
    }
  }
}

struct NameCase {
  name_fn fn;
  uint8_t protocol;
  uint16_t code;
  // Empty where the code must have no name under that protocol.
  const char* name;
};

TEST(MtpCodes, StandardRowsWinAndVendorRowsStayWithTheirProtocol) {
  // Vendors reuse the same numbers: 0x9201 is a different operation for Nikon and SonyAlpha and
  // has no name under the standard protocol. A code is therefore meaningful just together with its
  // protocol, while standard codes keep their name under a vendor's.
  const NameCase cases[] = {
      {MtpOperationCode_to_string, MTPPROTOCOL_Nikon, 0x9201, "Nikon_StartLiveView"},
      {MtpOperationCode_to_string, MTPPROTOCOL_SonyAlpha, 0x9201, "SonyAlpha_SetPCMode"},
      {MtpOperationCode_to_string, MTPPROTOCOL_Standard, 0x9201, ""},
      {MtpOperationCode_to_string, MTPPROTOCOL_Canon, 0x1001, "GetDeviceInfo"},
      {MtpOperationCode_to_string, MTPPROTOCOL_SigmaFP, 0x903A, "SigmaFP_SetCamOpPermission"},
      {MtpOperationCode_to_string, MTPPROTOCOL_Canon, 0x915D, "Canon_SetLvPcFlavoreditParam"},
      {MtpResponseCode_to_string, MTPPROTOCOL_Fujifilm, 0x0001, "TriggerLatchCancelled"},
      {MtpResponseCode_to_string, MTPPROTOCOL_Canon, 0xA102, "Canon_ObjectNotReady"},
      {MtpResponseCode_to_string, MTPPROTOCOL_Nikon, 0xA102, ""},
      {MtpResponseCode_to_string, MTPPROTOCOL_Nikon, 0x2001, "OK"},
      {MtpEventCode_to_string, MTPPROTOCOL_Canon, 0xC101, "Canon_RequestGetEvent"},
      {MtpEventCode_to_string, MTPPROTOCOL_Nikon, 0xC101, "Nikon_ObjectAddedInSdram"},
      {MtpEventCode_to_string, MTPPROTOCOL_SonyUMC, 0xC201, ""},
      {MtpObjectFormatCode_to_string, MTPPROTOCOL_SonyAlpha, 0xB982, "MP4Container"},
      {MtpObjectFormatCode_to_string, MTPPROTOCOL_SonyAlpha, 0xB101, "SonyAlpha_ARW"},
      {MtpObjectFormatCode_to_string, MTPPROTOCOL_SonyUMC, 0xB101, "SonyUMC_ARW"},
      {MtpObjectFormatCode_to_string, MTPPROTOCOL_Canon, 0xB101, "Canon_CRW"},
      {MtpObjectFormatCode_to_string, MTPPROTOCOL_Nikon, 0xB101, ""},
      {MtpDevicePropCode_to_string, MTPPROTOCOL_Canon, 0xD101, "Canon_Aperture"},
      {MtpDevicePropCode_to_string, MTPPROTOCOL_Nikon, 0xD101, "Nikon_ExternalDCIN"},
      {MtpDevicePropCode_to_string, MTPPROTOCOL_Fujifilm, 0xD001, "Fujifilm_PresetMode"},
      {MtpDevicePropCode_to_string, MTPPROTOCOL_SigmaFP, 0xD101, ""},
      {MtpDevicePropCode_to_string, MTPPROTOCOL_SonyUMC, 0xDC41, "PersistentUniqueObjectIdentifier"},
      // Names as the PTP and MTP standards give them.
      {MtpObjectFormatCode_to_string, MTPPROTOCOL_Standard, 0x3809, "PCD"},
      {MtpDevicePropCode_to_string, MTPPROTOCOL_Standard, 0xDC83, "RepresentativeSampleHeight"},
      {MtpDevicePropCode_to_string, MTPPROTOCOL_Standard, 0xDC84, "RepresentativeSampleWidth"},
      // Only the protocol's low byte counts: 7 names no vendor.
      {MtpDevicePropCode_to_string, 7, 0xD101, ""},
  };
  // The hex setting stays on for the protocol as well, which reads the same because it is below
  // 10.
  for (const NameCase& c : cases)
    EXPECT_EQ(str(c.fn(c.protocol, c.code)), c.name) << std::hex << c.code << " under " << int(c.protocol);
}

TEST(MtpCodes, FromStringIgnoresCaseButNeedsThePrefix) {
  // Vendor names are found under the standard protocol too; the prefix says whose they are.
  EXPECT_EQ(MtpEventCode_from_string(0, text("canon_requestgetevent")), 0xC101);
  EXPECT_EQ(MtpEventCode_from_string(0, text("RequestGetEvent")), 0);
  // A protocol does not shut out another vendor's names either: this is found under Nikon.
  EXPECT_EQ(MtpOperationCode_from_string(MTPPROTOCOL_Nikon, text("SONYALPHA_SETPCMODE")), 0x9201);
  EXPECT_EQ(MtpObjectFormatCode_from_string(0, text("MP4Container")), 0xB982);
  // The whole name has to match, so a name cut short finds nothing.
  EXPECT_EQ(MtpDevicePropCode_from_string(0, text("FNumbe")), 0);
  // Codes without a name have empty text, so an empty name must not lead to any of them.
  EXPECT_EQ(MtpResponseCode_from_string(0, text("")), 0);
}

TEST(MtpCodes, DevicePropertyProtocol) {
  struct Case {
    uint8_t protocol;
    uint16_t code;
    // The vendor is the answer where its own block holds the code. Standard comes back both for
    // standard codes, such as 0x5007 under Nikon, and for codes that neither block knows, such as
    // 0xD101 under SonyAlpha.
    uint8_t expected;
  } cases[] = {
      {MTPPROTOCOL_Nikon, 0x5007, MTPPROTOCOL_Standard},
      {MTPPROTOCOL_Canon, 0xD101, MTPPROTOCOL_Canon},
      {MTPPROTOCOL_Nikon, 0xD101, MTPPROTOCOL_Nikon},
      {MTPPROTOCOL_SonyAlpha, 0xD101, MTPPROTOCOL_Standard},
      {MTPPROTOCOL_SigmaFP, 0xD101, MTPPROTOCOL_Standard},
      {MTPPROTOCOL_Standard, 0xD101, MTPPROTOCOL_Standard},
      {MTPPROTOCOL_Fujifilm, 0x1234, MTPPROTOCOL_Standard},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MtpDevicePropCode_protocol(c.protocol, c.code), c.expected)
        << std::hex << c.code << " under " << int(c.protocol);
}

TEST(MtpCodes, CameraModelNamesAndValidity) {
  EXPECT_EQ(str(MtpCameraModel_to_string(0)), "1D MarkIII");
  EXPECT_EQ(str(MtpCameraModel_to_string(63)), "R50");
  EXPECT_EQ(str(MtpCameraModel_to_string(146)), "Theta S");
  EXPECT_EQ(str(MtpCameraModel_to_string(183)), "fp L");
  // 184 is the number of models and so the first invalid id. Ids out of range give an empty name
  // instead of failing.
  EXPECT_EQ(str(MtpCameraModel_to_string(184)), "");
  EXPECT_EQ(str(MtpCameraModel_to_string(0xFFFF)), "");
  EXPECT_TRUE(MtpCameraModel_is_valid(183));
  EXPECT_FALSE(MtpCameraModel_is_valid(184));
}

// The names of the given vendor are searched for within the text, and the longest one found wins.
// "Canon EOS R50" contains "R", "R5" and "R50", so taking the first hit would report the wrong
// camera.
TEST(MtpCodes, CameraModelMatchTakesTheLongestNameOfTheVendor) {
  struct Case {
    uint8_t vendor;
    const char* text;
    // MTPCAMERAMODEL_Count, one past the last id, stands for no match; 0 could not, as it is a
    // real model.
    MtpCameraModel expected;
  } cases[] = {
      {CAMERAVENDOR_Canon, "Canon EOS R50", 63},       // not "R" (51) or "R5" (54)
      {CAMERAVENDOR_Canon, "canon eos r5 c", 55},      // "R5 C" beats "R5", case ignored
      {CAMERAVENDOR_Canon, "EOS R5 R6", 54},           // equal length: the earlier row
      {CAMERAVENDOR_Sony, "ILCE-7M3", MTPCAMERAMODEL_Count},
      {CAMERAVENDOR_Nikon, "Canon EOS R50", MTPCAMERAMODEL_Count},  // other vendors' rows never match
      {CAMERAVENDOR_Nikon, "NIKON Z 6_2", 133},
      {CAMERAVENDOR_Sigma, "SIGMA fp L", 183},
      {CAMERAVENDOR_Fujifilm, "GFX100S", 84},
      {CAMERAVENDOR_Canon, "", MTPCAMERAMODEL_Count},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MtpCameraModel_match(c.vendor, text(c.text)), c.expected) << c.text;
}

}  // namespace
