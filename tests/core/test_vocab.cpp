// The generated vocabulary: every enumeration round-trips name -> value -> name,
// lookups ignore ASCII case, the not-found values, gaps and bit sets, and the
// numbers that peers depend on.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ob/core/core_context.h"
#include "ob/core/core_vocab.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"

namespace {

using ob_test::ContextFixture;

// One row of any table, with the table's three functions.
struct Row {
  // The enumeration's type name, taken from the macro argument; RowCountsAndNotFoundValues groups
  // rows by it.
  std::string table;
  uint32_t value;
  std::string name;
  // The tables have different value types, so these wrappers widen to uint32_t and let rows of
  // every table share one vector.
  std::function<uint32_t(const char*)> from_string;
  std::function<bool(uint32_t)> is_valid;
  std::function<const string_t&(uint32_t)> to_string;
};

// Builds the rows by including a table file with its macros defined as statements: VOCAB_ENUM
// stores the table's name and functions in the locals, and each VOCAB_ROW copies them into a new
// row. An unknown selector falls through to the enums file.
std::vector<Row> all_rows(const char* which) {
  std::vector<Row> rows;
  std::string current;
  std::function<uint32_t(const char*)> from;
  std::function<bool(uint32_t)> valid;
  std::function<const string_t&(uint32_t)> to;
// Fn is separate from Type because some functions have shorter names, such as
// NodeStatus_from_string for GridNodeStatus. The last lambda must spell out its reference return
// type; a deduced one would return a copy, and the reference handed on by std::function would
// dangle.
#define VOCAB_ENUM(Type, Fn, PREFIX, ValueT, NotFound)                     \
  current = #Type;                                                         \
  from = [](const char* n) { return static_cast<uint32_t>(Fn##_from_string(n)); }; \
  valid = [](uint32_t v) { return Fn##_is_valid(v); };                     \
  to = [](uint32_t v) -> const string_t& { return Fn##_to_string(v); };
// Takes the number from the generated constant, so GRIDMSG with Shoot becomes GRIDMSG_Shoot, and
// leaves the Value column unused.
#define VOCAB_ROW(PREFIX, Id, Value, Name) \
  rows.push_back({current, static_cast<uint32_t>(PREFIX##_##Id), Name, from, valid, to});
// Parameter rows carry a data type as well. It is dropped here, and ParameterValueTypes checks a
// sample of the types.
#define VOCAB_PARAM(PREFIX, Id, Value, Name, DataType) VOCAB_ROW(PREFIX, Id, Value, Name)
#define VOCAB_END(Type)
  // The includes expand to plain statements inside these branches. All four are compiled, but a
  // call runs just one.
  if (std::string(which) == "msgids") {
#include "ob/core/vocab/vocab_msgids.inc"
  } else if (std::string(which) == "params") {
#include "ob/core/vocab/vocab_params.inc"
  } else if (std::string(which) == "log") {
#include "ob/core/vocab/vocab_log.inc"
  } else {
#include "ob/core/vocab/vocab_enums.inc"
  }
#undef VOCAB_ENUM
#undef VOCAB_ROW
#undef VOCAB_PARAM
#undef VOCAB_END
  return rows;
}

// Uses the stored length, not the terminating NUL, so a record with a wrong length fails the name
// comparison.
std::string str(const string_t& s) { return std::string(s.cstr, s.length); }

// Flips each letter, so "Local Disk" becomes "lOCAL dISK", and a lookup that ignores case for the
// first letter only would fail. Digits and spaces stay as they are.
std::string flip_case(const std::string& text) {
  std::string out = text;
  for (char& c : out) {
    // The character functions accept only unsigned char values or EOF; a negative char would be
    // undefined behaviour.
    const unsigned char u = static_cast<unsigned char>(c);
    c = static_cast<char>(std::isupper(u) ? std::tolower(u) : std::toupper(u));
  }
  return out;
}

class VocabTest : public ContextFixture {};

TEST_F(VocabTest, EveryRowRoundTripsAndIgnoresCase) {
  for (const char* which : {"msgids", "params", "enums", "log"}) {
    const std::vector<Row> rows = all_rows(which);
    // An empty table would let the loop below pass without checking anything.
    ASSERT_FALSE(rows.empty()) << which;
    for (const Row& row : rows) {
      SCOPED_TRACE(row.table + "." + row.name);
      EXPECT_TRUE(row.is_valid(row.value));
      EXPECT_EQ(str(row.to_string(row.value)), row.name);
      EXPECT_EQ(row.to_string(row.value).mem, nullptr) << "names are constant records";
      // This also requires names to be unique within a table apart from case: a lookup can return
      // only one value, so a second row with the same name and another value would fail.
      EXPECT_EQ(row.from_string(row.name.c_str()), row.value);
      EXPECT_EQ(row.from_string(flip_case(row.name).c_str()), row.value);
    }
  }
}

// Peers on other computers depend on these numbers; they are typed here
// independently of the tables.
TEST_F(VocabTest, RowCountsAndNotFoundValues) {
  struct Expect {
    const char* table;
    size_t rows;
    // What from_string returns for an unknown name. It need not follow from the row count: GridMsg
    // uses 2065, one past ImportPhotos, while CameraPowerSource has three rows and uses 2.
    uint32_t not_found;
  };
  const Expect expected[] = {
      {"ApiMsg", 3, 3005},       {"BarcodeMsg", 1, 3101},     {"FileMsg", 1, 3201},
      {"GridMsg", 63, 2065},     {"ImageMsg", 1, 3301},       {"PythonMsg", 3, 3403},
      {"TestMsg", 3, 10003},     {"TransportMsg", 3, 1003},   {"ApiParam", 2, 3002},
      {"BarcodeParam", 8, 3108}, {"MsgParam", 143, 1143},     {"FileParam", 2, 3202},
      {"GridParam", 32, 2036},   {"ImageParam", 23, 3323},    {"PythonParam", 4, 3404},
      {"TestParam", 26, 10026},  {"MsgType", 3, 3},           {"MsgDataType", 11, 11},
      {"CameraStatus", 6, 6},    {"CameraShutterButtonState", 3, 3},
      {"CameraPropertyType", 15, 15}, {"CameraControlMode", 3, 3}, {"CameraFocusStep", 6, 6},
      {"CameraPowerSource", 3, 2}, {"CameraPowerZoomDirection", 6, 6}, {"CameraSelectionMode", 5, 5},
      {"CameraStorage", 4, 4},   {"CameraUpdateFlag", 24, 0}, {"CameraVendor", 6, 6},
      {"MtpProtocol", 7, 7},     {"MtpDataType", 22, 0},      {"PropertyFormFlag", 8, 255},
      {"ImageFormat", 6, 6},     {"Orientation", 8, 8},       {"PixelFormat", 4, 4},
      {"PhotoLocation", 4, 4},   {"PhotoSelectionMode", 4, 4}, {"BackupStatus", 5, 5},
      {"GridNodeStatus", 5, 5},  {"GridNetworkMode", 3, 3},   {"NodeSelectionMode", 4, 4},
      {"NetworkDiscoveryMode", 3, 3}, {"NetworkTransferMode", 3, 3}, {"LayoutMode", 4, 4},
      {"TableId", 11, 11},       {"PathType", 10, 10},        {"TransportType", 3, 4},
      {"LogLevel", 7, 0},        {"LogCategory", 14, 14},
  };
  // Rows are appended in file order, so the order check below tests the tables' own order and not
  // one made by the map.
  std::map<std::string, std::vector<Row>> tables;
  for (const char* which : {"msgids", "params", "enums", "log"}) {
    for (Row& row : all_rows(which)) tables[row.table].push_back(row);
  }
  // Together with the lookup of each expected name, this catches added tables as well as missing
  // ones; a new table needs an entry in the list above.
  EXPECT_EQ(tables.size(), std::size(expected));
  for (const Expect& e : expected) {
    SCOPED_TRACE(e.table);
    // Must stop the test before the indexing below, because operator[] would insert an empty
    // vector for a missing table and front() on that is undefined.
    ASSERT_EQ(tables.count(e.table), 1u);
    const std::vector<Row>& rows = tables[e.table];
    EXPECT_EQ(rows.size(), e.rows);
    // All rows of a table hold the same functions, so the first row can speak for the table.
    EXPECT_EQ(rows.front().from_string("no such name"), e.not_found);
    EXPECT_EQ(rows.front().from_string(""), e.not_found);
    EXPECT_EQ(rows.front().from_string(nullptr), e.not_found);
    // Rows are in value order without duplicates.
    for (size_t i = 1; i < rows.size(); ++i) EXPECT_LT(rows[i - 1].value, rows[i].value) << rows[i].name;
  }
}

TEST_F(VocabTest, IdsAreUniqueWithinEachNameSpaceAndNeverZero) {
  for (const char* which : {"msgids", "params"}) {
    // A new set for each name space: ids must differ across all its tables, but a message and a
    // parameter may share a number.
    std::set<uint32_t> seen;
    for (const Row& row : all_rows(which)) {
      EXPECT_NE(row.value, 0u) << row.name;
      // Message ids are stored in 16 bits, as the size check on GridMsg shows, so a larger number
      // would not fit.
      EXPECT_LE(row.value, 0xffffu) << row.name;
      EXPECT_TRUE(seen.insert(row.value).second) << which << " id " << row.value << " twice";
    }
  }
  // The two name spaces overlap by design.
  EXPECT_STREQ(GridMsg_to_string(2000).cstr, "NetworkDiscovery");
  EXPECT_STREQ(GridParam_to_string(2000).cstr, "NetworkTimestamp");
}

TEST_F(VocabTest, EdgeCasesOfTheTables) {
  EXPECT_EQ(GridMsg_from_string("shoot"), 2011);
  EXPECT_EQ(GridMsg_from_string("SHOOT"), 2011);
  EXPECT_EQ(GridMsg_from_string("Shoot"), GRIDMSG_Shoot);
  EXPECT_EQ(GridMsg_from_string(""), 2065);
  EXPECT_EQ(GridMsg_from_string("Shoot "), 2065) << "no trimming, lengths must match";
  EXPECT_FALSE(GridMsg_is_valid(2065));
  EXPECT_FALSE(GridMsg_is_valid(2034)) << "a gap";
  // The number is 67547, and cutting it to 16 bits would give 2011, the valid id of Shoot. The
  // range check therefore has to see the full value.
  EXPECT_FALSE(GridMsg_is_valid(2011 + 0x10000)) << "only 16-bit ids have rows";
  EXPECT_EQ(string_length(GridMsg_to_string(2065)), 0u);
  EXPECT_EQ(&GridMsg_to_string(2065), &string_empty()) << "the shared empty string";

  // ImageFormat has six rows but none for 5, so a plain comparison with the row count can't
  // replace is_valid.
  EXPECT_FALSE(ImageFormat_is_valid(5));
  EXPECT_EQ(string_length(ImageFormat_to_string(5)), 0u);
  EXPECT_EQ(ImageFormat_from_string("bmp"), 6);
  EXPECT_EQ(ImageFormat_from_string("bmp"), IMAGEFORMAT_Unknown);

  // Here 2 is a gap below Test, which is 3.
  EXPECT_FALSE(TransportType_is_valid(2));
  EXPECT_EQ(TransportType_from_string("test"), 3);

  EXPECT_STREQ(CameraUpdateFlag_to_string(0x40).cstr, "PropertyValue");
  // Zero and combinations of flags have no name, so code that prints a flag set must go through
  // its bits one at a time.
  EXPECT_EQ(string_length(CameraUpdateFlag_to_string(0)), 0u);
  EXPECT_FALSE(CameraUpdateFlag_is_valid(0));
  EXPECT_FALSE(CameraUpdateFlag_is_valid(0x41)) << "a combination is not a row";
  EXPECT_EQ(CameraUpdateFlag_from_string("Fatal"), 0);

  EXPECT_EQ(PropertyFormFlag_from_string("Something"), 255);
  // The stored name contains a space although the constant is spelled InProgress. Looking up the
  // constant's spelling gives 5, the not-found value.
  EXPECT_EQ(BackupStatus_from_string("in progress"), 2);
  EXPECT_EQ(BackupStatus_from_string("InProgress"), 5);
  EXPECT_EQ(PhotoLocation_from_string("LOCAL DISK"), PHOTOLOCATION_LocalDisk);
  EXPECT_STREQ(PhotoLocation_to_string(PHOTOLOCATION_LocalDisk).cstr, "Local Disk");
  EXPECT_EQ(CameraPowerSource_from_string("mains"), CAMERAPOWERSOURCE_Unknown);
  EXPECT_EQ(MtpDataType_from_string("astr"), 0x4FFF);
  EXPECT_EQ(MtpDataType_from_string("bogus"), 0);

  EXPECT_FALSE(LogLevel_is_valid(3)) << "a combination of two levels";
  EXPECT_EQ(LogLevel_from_string("warning"), 32);
  EXPECT_EQ(LogLevel_from_string("Fatal"), 0);
  EXPECT_STREQ(LogCategory_to_string(LOGCATEGORY_DB).cstr, "DB");
  EXPECT_EQ(LogCategory_from_string("db"), LOGCATEGORY_DB) << "the first row whose name matches";
  EXPECT_EQ(LogCategory_from_string("database"), LOGCATEGORY_Database);

  // The two enumerations whose functions carry a shorter name.
  EXPECT_EQ(NodeStatus_from_string("busy"), GRIDNODESTATUS_Busy);
  EXPECT_STREQ(NodeStatus_to_string(GRIDNODESTATUS_Error).cstr, "Error");
  EXPECT_EQ(NetworkMode_from_string("slave"), GRIDNETWORKMODE_Slave);
  // 3 is this table's not-found value, so a failed lookup does not pass is_valid.
  EXPECT_FALSE(NetworkMode_is_valid(3));
}

// The expected numbers are literals on purpose: the round-trip test takes both sides from the
// tables and would still pass after a renumbering.
TEST_F(VocabTest, ConstantsHaveTheWireNumbers) {
  EXPECT_EQ(LOGLEVEL_Verbose, 64u);
  EXPECT_EQ(LOGCATEGORY_File, 13);
  EXPECT_EQ(sizeof(LogLevel), 4u);
  EXPECT_EQ(MSGTYPE_Request, 0);
  EXPECT_EQ(MSGTYPE_Event, 2);
  EXPECT_EQ(MSGDATATYPE_Object, 9);
  EXPECT_EQ(MSGDATATYPE_Array, 10);
  EXPECT_EQ(GRIDMSG_ImportPhotos, 2064);
  EXPECT_EQ(GRIDMSG_SetNetworkMode, 2045);
  EXPECT_EQ(TRANSPORTMSG_DownloadInternal, 1000);
  EXPECT_EQ(PYTHONMSG_APICommand, 3401);
  EXPECT_EQ(IMAGEMSG_DecodeImage, 3300);
  EXPECT_EQ(BARCODEMSG_ScanBarcode, 3100);
  EXPECT_EQ(MSGPARAM_CameraCaptureIsSupported, 1142);
  EXPECT_EQ(MSGPARAM_PhotoInfo, 1003);
  EXPECT_EQ(GRIDPARAM_NodeInfo, 2021);
  EXPECT_EQ(GRIDPARAM_NodeDiskSpace, 2026);
  EXPECT_EQ(IMAGEPARAM_LoadTexture8, 3310);
  EXPECT_EQ(IMAGEPARAM_TextureID8, 3320);
  EXPECT_EQ(TESTPARAM_var11, 10023);
  EXPECT_EQ(TESTPARAM_subvar, 10025);
  EXPECT_EQ(CAMERAUPDATEFLAG_PropertyValue, 0x40u);
  // This is bit 23, which would not fit a 16-bit type; the size check on CameraUpdateFlag below
  // guards the four bytes it needs.
  EXPECT_EQ(CAMERAUPDATEFLAG_PowerZoom, 0x800000u);
  EXPECT_EQ(MTPDATATYPE_ASTR, 0x4FFF);
  // Needs all 16 bits of an unsigned type; in a signed two-byte type it would read as -1.
  EXPECT_EQ(MTPDATATYPE_STR, 0xFFFF);
  EXPECT_EQ(TABLEID_camera_group_memberships, 1);
  EXPECT_EQ(TABLEID_photos, 10);
  EXPECT_EQ(PATHTYPE_LocalProgramFiles, 9);
  EXPECT_EQ(BACKUPSTATUS_InProgress, 2);
  EXPECT_EQ(TRANSPORTTYPE_Test, 3);
  EXPECT_EQ(ORIENTATION_Transpose, 7);
  EXPECT_EQ(sizeof(GridMsg), 2u);
  EXPECT_EQ(sizeof(CameraStatus), 1u);
  EXPECT_EQ(sizeof(CameraUpdateFlag), 4u);
  EXPECT_EQ(sizeof(MtpDataType), 2u);
}

// The lookup takes a bare number from any parameter table, which works because parameter ids are
// unique across those tables. The answer -1 covers both a parameter without a type and an id
// without a row, so callers can't tell the two apart.
TEST_F(VocabTest, ParameterValueTypes) {
  EXPECT_EQ(msg_field_datatype(MSGPARAM_CameraKeys), MSGDATATYPE_AStr);
  EXPECT_EQ(msg_field_datatype(MSGPARAM_InternalPinID), MSGDATATYPE_U64);
  EXPECT_EQ(msg_field_datatype(MSGPARAM_CameraInfo), MSGDATATYPE_Object);
  EXPECT_EQ(msg_field_datatype(GRIDPARAM_TransferData), MSGDATATYPE_Raw);
  EXPECT_EQ(msg_field_datatype(MSGPARAM_CameraLiveviewScaleX), -1) << "untyped parameter";
  EXPECT_EQ(msg_field_datatype(GRIDPARAM_NetworkPort), -1);
  EXPECT_EQ(msg_field_datatype(TESTPARAM_TestBool), -1);
  EXPECT_EQ(msg_field_datatype(5), -1) << "no row";
}

// Without an attached context the functions still answer (nothing asserts).
TEST(VocabWithoutContext, WorksBeforeTheFirstAttach) {
  // Uses no fixture, since that would attach a context. If one were attached already, the checks
  // below would prove nothing, so the test stops.
  ASSERT_FALSE(context_is_attached());
  ob_test::LogCapture log;
  EXPECT_EQ(CameraStatus_from_string("ready"), CAMERASTATUS_Ready);
  EXPECT_STREQ(CameraStatus_to_string(CAMERASTATUS_Busy).cstr, "Busy");
  // 77 has no row, and even without a context the answer must be a readable empty string, not a
  // null pointer.
  EXPECT_STREQ(CameraStatus_to_string(77).cstr, "");
  EXPECT_TRUE(log.asserts().empty());
}

}  // namespace
