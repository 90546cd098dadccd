#pragma once
// SchemaContext: every thread's entry to the database. A small handle made on
// the stack wherever the database is needed; it binds to the calling thread's
// block (its own connection, change radio and prepared statements) and, when
// asked, opens it on the database path that the first opener stored.
//
//   SchemaContext schema(true);
//   PhotoRecord photo = schema.getPhoto(id);             // reads take no transaction
//   DbTransaction tr = schema.beginTransaction();        // writes take the caller's
//   PhotoId written = schema.insertPhoto(tr, photo);
//   tr.commit();
//
// Statements are prepared on their first use on a thread and stay prepared until
// that thread's close. A thread's block is closed by the core's thread-exit hook
// (installed by the first open), or at the latest when the thread ends.
//
// The typed queries of each table are defined in that table's own source file
// (lib/src/schema/schema_<table>.cpp, schema_photo.cpp shows the pattern): the
// file declares its <Verb><Table>Statement classes (the SQL text as a constant
// `text`) and <Verb><Table>Operation classes (typed bind and read, with the
// helpers of schema_columns.h); a typed method takes the thread's statement with
// statement(SLOT_<Verb><Table>, <Verb><Table>Statement::text), runs its
// operation on it, and never touches another table's file.
#include <cstdint>
#include <utility>
#include <vector>

#include "ob/core/core_string.h"
#include "ob/db/db_connection.h"
#include "ob/db/db_radio.h"
#include "ob/db/db_statement.h"
#include "ob/db/db_transaction.h"
#include "ob/db/schema_records.h"

namespace ob {

struct SchemaGlobal;
struct SchemaThreadBlock;

class SchemaContext {
 public:
  // open: open the thread's block on the stored path when it is not open yet.
  // Every user passes true; only the thread exit and the database owner pass false.
  explicit SchemaContext(bool open);
  virtual ~SchemaContext();  // closes nothing

  // Opens the calling thread's block; a non-empty path replaces the stored one.
  bool open(const string_t& path);
  // Closes the calling thread's block if it is open.
  void close();
  bool isOpen() const;

  DbConnection& connection();
  DbRadio& radio();
  // "BEGIN IMMEDIATE;" on the thread's connection; commit it, or let it roll back.
  DbTransaction beginTransaction();

  // Open blocks of the process, and the stored database path (tests, diagnostics).
  static uint32_t openCount();
  static String databasePath();

  // --- all ids of a table (no order) -------------------------------------------
  template <TableId N>
  std::vector<RecordId<N>> findAllIds();
  std::vector<BarcodeId> findAllBarcodeIds() { return findAllIds<TABLEID_barcodes>(); }
  std::vector<CameraMetadataId> findAllCameraMetadataIds() { return findAllIds<TABLEID_camera_metadata>(); }
  std::vector<CameraModelId> findAllCameraModelIds() { return findAllIds<TABLEID_camera_models>(); }
  std::vector<CameraPropertyId> findAllCameraPropertyIds() { return findAllIds<TABLEID_camera_properties>(); }
  std::vector<CameraId> findAllCameraIds() { return findAllIds<TABLEID_cameras>(); }
  std::vector<NodeId> findAllNodeIds() { return findAllIds<TABLEID_nodes>(); }
  std::vector<PhotoId> findAllPhotoIds() { return findAllIds<TABLEID_photos>(); }

  // --- typed queries ------------------------------------------------------------
  // Reads return the not-found value (id -1, a new record, "" or an empty list)
  // for an invalid id or an empty key without touching the database. Writes take
  // the caller's transaction and return the written row's id, or -1.

  // barcodes (schema_barcode.cpp)
  BarcodeRecord getBarcode(BarcodeId id);
  BarcodeId findBarcodeIdByPhotoId(PhotoId photoId);
  PhotoId findPhotoIdByBarcodeId(BarcodeId barcodeId);
  BarcodeId insertBarcode(DbTransaction& tr, const BarcodeRecord& record);

  // cameras (schema_camera.cpp)
  CameraRecord getCamera(CameraId id);
  CameraRecord findCameraByKey(const string_t& key);
  CameraRecord findCameraByPhotoId(PhotoId photoId);
  CameraId findCameraIdByUuid(const string_t& key);
  String getCameraKeyById(CameraId id);
  NodeId findNodeIdByCameraId(CameraId id);
  std::vector<CameraId> findCameraIdsByNodeId(NodeId nodeId);
  std::vector<std::pair<CameraId, NodeId>> findCameraIdsWithNodeId();
  std::vector<std::pair<CameraId, CameraStatus>> findCameraIdsWithStatus();
  std::vector<CameraId> findCameraIdsByGroup(const string_t& groupName);
  CameraId insertOrIgnoreCamera(DbTransaction& tr, CameraModelId modelId, const string_t& key,
                                const string_t& serialNumber);
  CameraId upsertCamera(DbTransaction& tr, const CameraRecord& record);
  CameraId updateCamera(DbTransaction& tr, const CameraRecord& record);

  // camera metadata (schema_camerametadata.cpp)
  CameraMetadataRecord getCameraMetadata(CameraMetadataId id);
  CameraMetadataRecord findCameraMetadataByCameraId(CameraId cameraId);
  CameraMetadataRecord findCameraMetadataByCameraUuid(const string_t& key);
  CameraMetadataRecord findCameraMetadataByPhotoId(PhotoId photoId);
  CameraMetadataId findCameraMetadataIdByPhotoId(PhotoId photoId);
  CameraMetadataId insertOrIgnoreCameraMetadata(DbTransaction& tr, CameraId cameraId, const string_t& name);
  CameraMetadataId upsertCameraMetadata(DbTransaction& tr, const CameraMetadataRecord& record);
  CameraMetadataId updateCameraMetadata(DbTransaction& tr, const CameraMetadataRecord& record);

  // camera models (schema_cameramodel.cpp)
  CameraModelRecord getCameraModel(CameraModelId id);
  CameraModelRecord findCameraModelByCameraId(CameraId cameraId);
  CameraModelRecord findCameraModelByMakeAndModel(const string_t& make, const string_t& model);
  CameraModelId insertCameraModel(DbTransaction& tr, const CameraModelRecord& record);
  CameraModelId insertCameraModelByName(DbTransaction& tr, const string_t& make, const string_t& model);

  // camera properties (schema_cameraproperty.cpp)
  CameraPropertyRecord getCameraProperty(CameraPropertyId id);
  CameraPropertyRecord findCameraPropertyByCameraId(CameraId cameraId, CameraPropertyType type);
  CameraPropertyId upsertCameraProperty(DbTransaction& tr, const CameraPropertyRecord& record);

  // nodes (schema_node.cpp)
  NodeRecord getNode(NodeId id);
  NodeRecord findNodeByAddress(const string_t& address);
  NodeId findNodeIdByAddress(const string_t& address);
  String getNodeAddressById(NodeId id);
  std::vector<std::pair<NodeId, String>> findNodeIdsWithAddress();
  std::vector<std::pair<NodeId, GridNodeStatus>> findNodeIdsWithStatus();
  std::vector<NodeId> findNetworkNodeIds();
  NodeId insertNode(DbTransaction& tr, const NodeRecord& record);
  NodeId updateNode(DbTransaction& tr, const NodeRecord& record);
  NodeId updateNodeStatus(DbTransaction& tr, NodeId nodeId, GridNodeStatus status);
  NodeId updateNodeTransferRate(DbTransaction& tr, NodeId nodeId, float rate);
  void deleteNode(DbTransaction& tr, NodeId nodeId);

  // photos (schema_photo.cpp)
  PhotoRecord getPhoto(PhotoId id);
  PhotoRecord findPhotoByUuid(const string_t& uuid);
  PhotoRecord findPhotoByBarcodeId(BarcodeId barcodeId);
  PhotoId findPhotoIdByUuid(const string_t& uuid);
  PhotoId findPhotoByCameraAndOriginalPath(CameraId cameraId, const string_t& originalPath);
  PhotoId findPhotoByCameraAndPersistentId(CameraId cameraId, const string_t& persistentId);
  std::vector<PhotoId> findPhotoIdsByCameraIdLocation(CameraId cameraId, PhotoLocation location);
  std::vector<std::pair<PhotoId, PhotoLocation>> findPhotoIdsWithLocation();
  std::vector<std::pair<PhotoId, PhotoLocation>> findPhotoIdsWithLocationByNodeId(NodeId nodeId);
  CameraId findCameraIdByPhotoId(PhotoId photoId);
  NodeId findNodeIdByPhotoId(PhotoId photoId);
  String getPhotoUuidById(PhotoId photoId);
  PhotoId insertPhoto(DbTransaction& tr, const PhotoRecord& record);  // upsert by uuid
  PhotoId updatePhotoLocation(DbTransaction& tr, PhotoId photoId, PhotoLocation location, bool isSaved);
  PhotoId updatePhotoNodeId(DbTransaction& tr, PhotoId photoId, NodeId nodeId);

  // --- the statement slots of a thread's block -----------------------------------
  // Fixed order; each slot holds the statement of the query named after it.
  enum Slot : uint32_t {
    SLOT_GetBarcode = 0,
    SLOT_GetCamera = 1,
    SLOT_FindCameraByPhotoId = 2,
    SLOT_FindCameraByKey = 3,
    SLOT_GetCameraMetadata = 4,
    SLOT_GetCameraModel = 5,
    SLOT_GetCameraProperty = 6,
    SLOT_GetNode = 7,
    SLOT_FindNodeByAddress = 8,
    SLOT_GetPhoto = 9,
    SLOT_FindPhotoByBarcodeId = 10,
    SLOT_FindPhotoByUuid = 11,
    SLOT_FindPhotoIdsWithLocation = 12,
    SLOT_FindPhotoIdsWithLocationByNodeId = 13,
    SLOT_FindPhotoIdsByCameraIdLocation = 14,
    SLOT_FindPhotoByCameraAndPersistentId = 15,
    SLOT_FindPhotoByCameraAndOriginalPath = 16,
    SLOT_FindBarcodeIdByPhotoId = 17,
    SLOT_FindPhotoIdByBarcodeId = 18,
    SLOT_FindCameraIdByUuid = 19,
    SLOT_FindCameraIdByPhotoId = 20,
    SLOT_FindCameraIdsWithNodeId = 21,
    SLOT_FindCameraIdsWithStatus = 22,
    SLOT_FindCameraIdsByNodeId = 23,
    SLOT_FindCameraIdsByGroup = 24,
    SLOT_FindNodeIdsWithAddress = 25,
    SLOT_FindNodeIdsWithStatus = 26,
    SLOT_FindNodeIdByAddress = 27,
    SLOT_FindNodeIdByCameraId = 28,
    SLOT_FindNodeIdByPhotoId = 29,
    SLOT_FindPhotoIdByUuid = 30,
    SLOT_GetCameraKeyById = 31,
    SLOT_GetNodeAddressById = 32,
    SLOT_GetPhotoUuidById = 33,
    SLOT_FindCameraMetadataByCameraId = 34,
    SLOT_FindCameraMetadataByCameraUuid = 35,
    SLOT_FindCameraMetadataByPhotoId = 36,
    SLOT_FindCameraMetadataIdByPhotoId = 37,
    SLOT_FindCameraModelByCameraId = 38,
    SLOT_FindCameraModelByMakeAndModel = 39,
    SLOT_FindCameraPropertyByCameraId = 40,
    SLOT_InsertBarcode = 41,
    SLOT_InsertOrIgnoreCamera = 42,
    SLOT_InsertOrIgnoreCameraMetadata = 43,
    SLOT_InsertCameraModel = 44,
    SLOT_InsertNode = 45,
    SLOT_UpsertCamera = 46,
    SLOT_UpsertCameraMetadata = 47,
    SLOT_UpsertCameraProperty = 48,
    SLOT_UpsertPhoto = 49,
    SLOT_UpdateBarcode = 50,
    SLOT_UpdateCamera = 51,
    SLOT_UpdateCameraMetadata = 52,
    SLOT_UpdateNode = 53,
    SLOT_UpdateNodeStatus = 54,
    SLOT_UpdateNodeTransferRate = 55,
    SLOT_DeleteNode = 56,
    SLOT_UpdatePhotoNodeId = 57,
    SLOT_UpdatePhotoLocation = 58,
    SLOT_FindNetworkNodeIds = 59,  // a plain statement: SELECT id FROM nodes WHERE is_network = 1
    SLOT_Count = 60,
  };

 private:
  // The calling thread's statement in the slot, prepared with sql on its first
  // use (and again after a failed prepare or a close). Used by the typed queries.
  DbStatement& statement(Slot slot, const string_t& sql);

  SchemaGlobal* m_gbl;
  SchemaThreadBlock* m_tls;
};

}  // namespace ob
