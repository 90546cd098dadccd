#pragma once
// The process-wide record and the per-thread block behind SchemaContext.
#include <mutex>

#include "ob/db/schema_context.h"

namespace ob {

struct SchemaGlobal {
  std::mutex mutex;
  uint32_t refCount = 0;  // open blocks of the process
  String path;            // the database file, stored by the first opener
};

struct SchemaThreadBlock {
  SchemaThreadBlock() = default;
  SchemaThreadBlock(const SchemaThreadBlock&) = delete;
  SchemaThreadBlock& operator=(const SchemaThreadBlock&) = delete;
  // A thread that ends without the core's exit hook (a thread not started by the
  // core) still closes its block here, so the open count stays true.
  ~SchemaThreadBlock();

  bool isOpen = false;
  DbConnection connection;
  DbRadio radio;
  DbStatement statements[SchemaContext::SLOT_Count];
  DbStatement idStatements[TABLEID_photos + 1];
};

}  // namespace ob
