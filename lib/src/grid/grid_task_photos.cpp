// Grid tasks on photos: deleting, rolling back, renaming, rating and checking
// for transfers. Files are touched only inside this computer's photo folders
// (grid_photo_folders), whatever a row or a peer says.
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "grid_command.h"
#include "grid_photo_file.h"
#include "ob/core/core_assert.h"
#include "ob/core/core_file.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"
#include "ob/core/core_ranges.h"
#include "ob/db/db_operation.h"
#include "ob/db/schema_context.h"
#include "ob/grid/grid.h"
#include "ob/image/image_exif.h"
#include "ob/image/image_photofile.h"

using ob::PhotoSelection;
using ob::SchemaContext;

namespace {

// A request's message for the computers told aside, kept until the request's
// parts have all done their share: a computer told at once changed its copy
// of the photo even when the photo's computer, or this one, then failed the
// request and every row there stayed as it was.
struct AsideLater {
  std::vector<uint32_t> words;  // the message; empty when nothing waits
  std::vector<int64_t> parts;   // the computers that were parts, not told again
};

// Sends the request aside to every other computer but the parts (by id).
void send_aside_but(grid_t& grid, msg_t* msg, const std::vector<int64_t>& parts) {
  for (uint64_t i = 0; i < array_size(grid.nodes); ++i) {
    gridnode_t* node = *array_at(grid.nodes, i);
    if (node->is_network && std::find(parts.begin(), parts.end(), node->nodeId) == parts.end())
      grid_send_aside(grid, node, msg);
  }
}

// Tells every other computer aside now, or (`later`, within a request of
// this computer's) keeps the message for tell_aside_when_done. A peer's
// request goes to no other peer from here (grid_send).
void tell_aside(grid_t& grid, msg_t* msg, const std::vector<gridnode_t*>& parts, AsideLater* later) {
  std::vector<int64_t> ids;
  for (const gridnode_t* node : parts) ids.push_back(node->nodeId);
  const gridnode_t* from = grid.handler_requestnode;
  if (later != nullptr && grid.task != nullptr && (from == nullptr || !from->is_network)) {
    later->words.resize((msg->num_bytes + 3) / 4);
    std::memcpy(later->words.data(), msg, msg->num_bytes);
    later->parts = std::move(ids);
    return;
  }
  send_aside_but(grid, msg, ids);
}

// Registered after the request's own finishers: the others are told once
// every part and this computer have done their share, before the reply.
void tell_aside_when_done(grid_t& grid, AsideLater later) {
  if (later.words.empty()) return;
  grid_finish_with_task(grid, [later](grid_t& g, String&) mutable {
    send_aside_but(g, reinterpret_cast<msg_t*>(later.words.data()), later.parts);
    return true;
  });
}

// A request about one photo by its uuid, to every node. With `owner` (the
// computer whose part decides) it goes to the others only when that one took
// it; false when it did not. Only the photo's computer has a say: that owner,
// or without one this computer's own camera thread; every other computer is
// told aside (with `later`, once the request has succeeded), and its leaving
// or failing changes nothing of the reply.
template <class F>
bool photo_command(grid_t& grid, uint16_t id, int64_t photoId, F&& write, gridnode_t* owner = nullptr,
                   AsideLater* later = nullptr) {
  PhotoSelection single;
  single.mode = PHOTOSELECTIONMODE_Single;
  single.photoId = photoId;
  bool reached = owner == nullptr;
  grid_issue(
      grid, id, [&](msgbuilder_t& b) { return grid_write_photo_selection(grid, b, single) && write(b); },
      [&](msg_t* msg) {
        if (owner != nullptr && !(reached = grid_send(grid, owner, msg))) return;
        std::vector<gridnode_t*> parts;
        if (owner != nullptr) parts.push_back(owner);
        for (uint64_t i = 0; i < array_size(grid.nodes); ++i) {
          gridnode_t* node = *array_at(grid.nodes, i);
          if (!node->is_network) grid_send(grid, node, msg);
        }
        tell_aside(grid, msg, parts, later);
      });
  return reached;
}

// Something of any kind (a file, a folder, a link) stands at the path.
bool path_taken(const string_t& path) {
  struct stat st {};
  return !string_is_empty(path) && ::lstat(string_cstr(path), &st) == 0;
}

// The photo belongs to another computer that cannot be reached now: its file
// and row there would not take a rating or a name, and that computer's
// records would undo it here once it is back. `why` names that computer. A
// peer's request is not checked again: the computer it came from did.
bool photo_computer_away(grid_t& grid, const ob::PhotoRecord& p, String& why) {
  const gridnode_t* from = grid.handler_requestnode;
  if (from != nullptr && from->is_network) return false;
  const gridnode_t* node = grid_find_node(grid, p.node_id.value);
  if (node == nullptr || !node->is_network) return false;
  if (grid_peer_takes_requests(*node)) return false;
  grid_photo_computer_unreachable(p, why);
  return true;
}

// A photo of this computer's camera whose file is not saved here yet, while
// the camera thread runs: whether it stays on the card or is being saved, the
// camera thread says. Outside a request, whose answer nobody waits for, only
// a camera busy on a transfer is left to say it (its record of the photo).
bool held_by_camera_here(grid_t& grid, int64_t photoId) {
  SchemaContext schema(true);
  const ob::PhotoRecord p = schema.getPhoto(ob::PhotoId(photoId));
  if (!p.id.isValid() || p.is_saved || p.location != PHOTOLOCATION_Camera) return false;
  if (!grid_is_local_node_id(grid, p.node_id.value)) return false;
  if (grid.local_node == nullptr || grid.local_node->dst_id == 0) return false;
  return grid.task != nullptr || schema.getCamera(p.camera_id).status == CAMERASTATUS_Busy;
}

// The photo is another computer's and this request is not that computer's:
// the change is that computer's to take.
gridnode_t* owned_elsewhere(grid_t& grid, const ob::PhotoRecord& p) {
  const gridnode_t* from = grid.handler_requestnode;
  if (from != nullptr && from->is_network) return nullptr;
  gridnode_t* node = grid_find_node(grid, p.node_id.value);
  return node != nullptr && node->is_network ? node : nullptr;
}

}  // namespace

bool grid_peer_takes_requests(const gridnode_t& node) {
  return node.dst_id != 0 && SchemaContext(true).getNode(ob::NodeId(node.nodeId)).status == GRIDNODESTATUS_Ready;
}

std::string grid_computer_named(int64_t nodeId) {
  const ob::NodeRecord row = SchemaContext(true).getNode(ob::NodeId(nodeId));
  std::string name = log_cut(row.address).c_str();
  if (name.empty()) return "a computer not known here";
  if (!string_is_empty(row.name)) name = std::string(log_cut(row.name).c_str()) + " (" + name + ")";
  return name;
}

void grid_photo_computer_unreachable(const ob::PhotoRecord& p, String& why) {
  why = String(("the computer that holds the photo is not reachable: " + grid_computer_named(p.node_id.value)).c_str());
}

bool grid_photo_folder(grid_t& grid, const string_t& path, string_t& folder) {
  string_clear(folder);
  std::vector<String> folders;
  grid_photo_folders(grid, folders);
  for (const String& base : folders) {
    if (!photo_path_is_under(base, path) || !file_resolves_inside(base, path)) continue;
    string_copy(folder, base);
    return true;
  }
  return false;
}

bool grid_delete_photo_file(grid_t& grid, const string_t& path, String& why, bool* removed) {
  if (removed != nullptr) *removed = false;
  if (string_is_empty(path)) return true;
  bool refused = false;
  std::vector<String> folders;
  grid_photo_folders(grid, folders);
  for (const String& base : folders) {
    switch (file_delete_inside(base, path)) {
      case FILEINSIDE_Removed:
        if (removed != nullptr) *removed = true;
        return true;
      case FILEINSIDE_Missing: return true;
      case FILEINSIDE_Outside: continue;
      case FILEINSIDE_NotRegular: refused = true; break;
      case FILEINSIDE_Failed:
        why = "the file could not be deleted";
        return false;
    }
    if (refused) break;
  }
  why = refused ? "not a regular file (a folder or a link)" : "outside the download folders (links resolved)";
  return false;
}

bool grid_delete_local_photo(grid_t& grid, int64_t photoId, bool delete_files, String* error) {
  if (!OB_ASSERT(photoId > 0)) return false;
  SchemaContext schema(true);
  const ob::PhotoRecord p = schema.getPhoto(ob::PhotoId(photoId));
  if (!p.id.isValid()) return true;
  const auto fail = [&](const char* what, const char* why) {
    const std::string text = std::string(what) + why + ": " + log_cut(p.filename).c_str();
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "%s", text.c_str());
    if (error != nullptr && string_is_empty(*error)) *error = String(text.c_str());
    return false;
  };
  // Only a file this computer holds is its to delete: a photo saved here, or
  // one of this computer's cameras.
  const bool file_here = p.is_saved || grid_is_local_node_id(grid, p.node_id.value);
  const bool with_file = delete_files && file_here && !string_is_empty(p.filename);
  if (p.location == PHOTOLOCATION_Deleted) {
    // Deleted earlier with its file kept: that file stays the user's, and a
    // request to delete it is not done. The reply names the photo, not the
    // file: a file at its earlier name that another row names is that
    // photo's (this one's was removed earlier, and its name given again).
    if (with_file && path_taken(p.filename)) {
      const bool removed_earlier = grid_file_named_by_row(grid, p.filename, p.id.value, true);
      const std::string text = std::string(removed_earlier ? "already deleted, its file removed earlier: "
                                                           : "already deleted, its file kept: ") +
                               log_cut(p.uuid).c_str();
      log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "%s", text.c_str());
      if (error != nullptr && string_is_empty(*error)) *error = String(text.c_str());
      return false;
    }
    return true;
  }
  if (with_file) {
    // One row, one file: a file that another photo's row names as well (two
    // rows that came to share it before that was kept apart) is that photo's
    // too, and stays. A Deleted row's name may be that of a file deleted with
    // it, taken since by a new photo: it does not count here.
    if (path_taken(p.filename) && grid_file_named_by_row(grid, p.filename, p.id.value, false))
      return fail("card copy deleted, file kept: ", "another photo's row names it too");
    String why;
    bool removed = false;
    // The camera threads were asked first: the card copy is gone, the row
    // keeps saying where the file is.
    if (!grid_delete_photo_file(grid, p.filename, why, &removed))
      return fail("card copy deleted, file kept: ", why.c_str());
    if (removed) log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "file deleted: %s", log_cut(p.filename).c_str());
  }
  ob::DbTransaction tr = schema.beginTransaction();
  schema.updatePhotoLocation(tr, p.id, PHOTOLOCATION_Deleted, false);
  if (tr.commit()) return true;
  if (error != nullptr && string_is_empty(*error)) *error = "the photo row could not be written";
  return false;
}

bool grid_task_delete_photos(grid_t& grid, const PhotoSelection& s, bool delete_files, String* error) {
  if (!s.isValid()) return false;
  std::vector<int64_t> ids;
  grid_photo_ids(grid, s, ids);
  // Another computer's photo is deleted there too, or its row there and the
  // file it holds would outlive this one's for good: while that computer
  // cannot be reached nothing is deleted anywhere.
  // The computers holding a selected photo, each with one of its photos.
  std::vector<gridnode_t*> holders;
  std::vector<int64_t> held_photo;
  {
    SchemaContext schema(true);
    for (int64_t id : ids) {
      const ob::PhotoRecord p = schema.getPhoto(ob::PhotoId(id));
      if (!p.id.isValid() || p.location == PHOTOLOCATION_Deleted) continue;
      String away;
      if (photo_computer_away(grid, p, away)) {
        const String why(("photo not deleted: " + std::string(away.c_str())).c_str());
        log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "%s", why.c_str());
        if (error != nullptr && string_is_empty(*error)) *error = why;
        return false;
      }
      gridnode_t* owner = owned_elsewhere(grid, p);
      if (owner != nullptr && std::find(holders.begin(), holders.end(), owner) == holders.end()) {
        holders.push_back(owner);
        held_photo.push_back(id);
      }
    }
  }
  // The photos' computers have a say and are asked first: one the request
  // cannot reach fails it before anyone else is told. The cards here have a
  // say too; every other computer is told aside.
  int64_t unreached = 0;  // a photo of a computer the request could not reach
  AsideLater later;
  grid_issue(
      grid, GRIDMSG_Delete,
      [&](msgbuilder_t& b) {
        return grid_write_photo_selection(grid, b, s) && msgbuilder_add_bool(b, GRIDPARAM_DeleteFiles, delete_files);
      },
      [&](msg_t* msg) {
        for (size_t i = 0; i < holders.size(); ++i)
          if (!grid_send(grid, holders[i], msg)) {
            unreached = held_photo[i];
            return;
          }
        for (uint64_t i = 0; i < array_size(grid.nodes); ++i) {
          gridnode_t* node = *array_at(grid.nodes, i);
          if (!node->is_network) grid_send(grid, node, msg);
        }
        tell_aside(grid, msg, holders, &later);
      });
  if (unreached != 0) {
    const ob::PhotoRecord p = SchemaContext(true).getPhoto(ob::PhotoId(unreached));
    String away;
    grid_photo_computer_unreachable(p, away);
    const String why(("photo not deleted: " + std::string(away.c_str())).c_str());
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "%s", why.c_str());
    if (error != nullptr && string_is_empty(*error)) *error = why;
    return false;
  }
  if (delete_files) grid.disk_dirty = true;
  // Within a request the rows and files here follow once every part has
  // done its share (a card, another computer): a failure anywhere leaves
  // every row as it was.
  if (grid.task != nullptr) {
    grid_finish_with_task(grid, [ids, delete_files](grid_t& g, String& why) {
      bool done = true;
      for (int64_t id : ids) {
        if (id <= 0) continue;
        done = grid_delete_local_photo(g, id, delete_files, &why) && done;
        grid_publish_photo_updated(g, id, false);
      }
      return done;
    });
    tell_aside_when_done(grid, std::move(later));
    return true;
  }
  bool ok = true;
  for (int64_t id : ids) {
    if (id <= 0) continue;
    // A photo this computer's camera still holds may be being saved: the
    // row stays as it is; once the camera thread has let the photo go (its
    // record says Deleted) the row follows.
    if (held_by_camera_here(grid, id)) continue;
    ok = grid_delete_local_photo(grid, id, delete_files, error) && ok;
    grid_publish_photo_updated(grid, id, false);
  }
  return ok;
}

namespace {

// The numbers a rollback goes back to: those of the photo rolled back to. A
// photo that was never numbered (imported from a card, relinked: 0) has none
// every node accepts; the lowest number among the photos the rollback deletes
// is then the one the first of them took. 0 when no photo has one: that
// number stays as it is.
void rollback_numbers(const std::vector<int64_t>& ids, uint32_t& sequence, uint32_t& batch) {
  sequence = batch = 0;
  if (ids.empty()) return;
  SchemaContext schema(true);
  // The photo's own numbers, where it has them, are the ones taken.
  const ob::PhotoRecord own = schema.getPhoto(ob::PhotoId(ids.front()));
  const bool own_sequence = range_photo_number_is_valid(own.sequence_num);
  const bool own_batch = range_photo_number_is_valid(own.batch_num);
  if (!own_sequence || !own_batch) {
    const auto lower = [](uint32_t& kept, uint32_t number) {
      if (range_photo_number_is_valid(number) && (kept == 0 || number < kept)) kept = number;
    };
    for (size_t i = 1; i < ids.size(); ++i) {
      const ob::PhotoRecord p = schema.getPhoto(ob::PhotoId(ids[i]));
      if (!p.id.isValid()) continue;
      lower(sequence, p.sequence_num);
      lower(batch, p.batch_num);
    }
  }
  if (own_sequence) sequence = own.sequence_num;
  if (own_batch) batch = own.batch_num;
}

void rollback_number(grid_t& grid, const char* what, uint32_t current, uint32_t number,
                     void (*set)(grid_t&, uint32_t)) {
  if (number == 0) {
    log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "photo %s number kept at %u: no photo rolled back has one", what,
               current);
    return;
  }
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "photo %s number reset from %u to: %u", what, current, number);
  set(grid, number);
}

}  // namespace

void grid_task_rollback_photos(grid_t& grid, const PhotoSelection& s) {
  if (s.mode != PHOTOSELECTIONMODE_Single || s.photoId <= 0) return;
  const ob::PhotoRecord p = SchemaContext(true).getPhoto(ob::PhotoId(s.photoId));
  if (!p.id.isValid()) return;
  PhotoSelection later;
  later.mode = PHOTOSELECTIONMODE_Multiple;
  later.photoIds.push_back(p.id.value);
  ob::DbStatement& st = grid.statements.select_photo_ids_after;
  if (st.isPrepared()) {
    ob::DbOperation op = st.operation();
    op.bindInt64(1, p.id.value);
    for (;;) {
      ob::Result<ob::DbOperation::State> state = op.step();
      if (!state.isValid() || state.value() != ob::DbOperation::Row) break;
      if (op.columnInt64(0).isValid()) later.photoIds.push_back(op.columnInt64(0).value());
    }
  }
  uint32_t sequence = 0, batch = 0;
  rollback_numbers(later.photoIds, sequence, batch);
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "rolling back %zu photos to sequence number %u, batch number %u",
             later.photoIds.size(), sequence, batch);
  // A photo this computer's camera may be saving goes only once the camera
  // thread lets it go: outside a request nothing waits for that answer, so
  // the rollback is not begun.
  bool held = false;
  for (int64_t id : later.photoIds) held = held || held_by_camera_here(grid, id);
  if (held && grid.task == nullptr) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "rollback not begun: a photo it deletes is being saved");
    return;
  }
  // A photo that could not be deleted keeps its numbers: taking them back
  // would give the next photos the same ones.
  String error;
  if (!grid_task_delete_photos(grid, later, true, &error)) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "rollback stopped, numbers kept: %s", error.c_str());
    return;
  }
  auto take_back = [sequence, batch](grid_t& g, String&) {
    rollback_number(g, "sequence", g.sequence_num, sequence, grid_set_sequence_num);
    rollback_number(g, "batch", g.batch_num, batch, grid_set_batch_num);
    return true;
  };
  // Held photos are deleted once every part of the request succeeded (the
  // camera thread's included): the numbers follow them.
  String unused;
  if (!held || !grid_finish_with_task(grid, take_back)) take_back(grid, unused);
}

namespace {

// Moves this computer's file of the photo to the new name, inside the folder it
// is in, and puts the file's new name into the record. True when the file took
// the name, already had it, or there is no file here to rename; false, with
// the reason, when the file here keeps its old name.
bool rename_photo_file(grid_t& grid, ob::PhotoRecord& p, const string_t& computed_name, String& why) {
  if (!p.is_saved || !path_taken(p.filename)) return true;
  String folder, relative, full;
  if (!file_is_regular(p.filename)) {
    why = "the photo's file here is not a regular file";
    return false;
  }
  if (!grid_photo_folder(grid, p.filename, folder)) {
    why = "the photo's file is outside the download folders";
    return false;
  }
  // The file keeps the extension it has: rows of downloads carry none (it
  // does not travel between computers), and a new name given without one
  // must not leave the photo a file no program recognises.
  String extension = p.extension;
  if (string_is_empty(extension)) {
    path_t parts;
    path_init(parts);
    path_set(parts, p.filename);
    string_assign(extension, path_extension(parts));
    path_free(parts);
  }
  // A name that is already the file's own leaves it.
  if (photo_unique_path(folder, computed_name, extension, false, relative, full) &&
      string_compare(full, p.filename) == 0)
    return true;
  // The new name stays inside the folder the file is in (photo_rename refuses
  // anything else).
  if (!photo_rename(folder, computed_name, extension, true, p.filename, relative, full)) {
    why = "the photo's file could not take the new name";
    return false;
  }
  p.name = relative;
  p.filename = full;
  return true;
}

}  // namespace

namespace {

// This computer's part of a rename: its file of the photo, then the row.
bool rename_here(grid_t& grid, int64_t photoId, const string_t& computed_name, String& error, bool send) {
  auto fail = [&](const char* why, const ob::PhotoRecord* p) {
    if (p != nullptr)
      log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "photo not renamed: %s: %s", why, log_cut(p->filename).c_str());
    if (string_is_empty(error)) {
      std::string text = std::string("photo not renamed: ") + why;
      if (p != nullptr) text += std::string(": ") + log_cut(p->filename).c_str();
      error = String(text.c_str());
    }
    return false;
  };
  SchemaContext schema(true);
  ob::PhotoRecord p = schema.getPhoto(ob::PhotoId(photoId));
  if (!p.id.isValid()) return fail("photo not found", nullptr);
  const String old_filename = p.filename;
  String why;
  // The file first: the row never names a file that is not there.
  if (!rename_photo_file(grid, p, computed_name, why)) return fail(why.c_str(), &p);
  const bool moved = string_compare(old_filename, p.filename) != 0;
  p.computed_name = String(computed_name);
  ob::DbStatement& st = grid.statements.update_photo_names;
  bool stored = false;
  if (st.isPrepared()) {
    // Ended before the announcement below, which may write a barcodes row in
    // a transaction of its own.
    ob::DbTransaction tr = schema.beginTransaction();
    ob::DbOperation op = st.operation();
    op.bindText(1, p.computed_name);
    op.bindText(2, p.name);
    op.bindText(3, p.filename);
    op.bindInt64(4, p.id.value);
    stored = tr.run(op) && tr.commit();
  }
  if (!stored) {
    // The row still names the old file: the file goes back to that name,
    // unless another file took the name meanwhile.
    if (moved && file_rename_new(p.filename, old_filename) != FILENEW_Done)
      log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to restore photo name: %s", log_cut(old_filename).c_str());
    p.filename = old_filename;
    return fail("the photo row could not be written", &p);
  }
  // Its backup is under the old name: Complete no longer says that the photo's
  // file is in the backup folder, and the old copy holds no name of a photo.
  if (moved && p.backup_status == BACKUPSTATUS_Complete)
    grid_set_backup_status(grid, p.id.value, BACKUPSTATUS_None, false);
  if (send)
    photo_command(grid, GRIDMSG_RenamePhoto, p.id.value,
                  [&](msgbuilder_t& b) { return msgbuilder_add_str(b, MSGPARAM_PhotoComputedName, computed_name); });
  grid_publish_photo_updated(grid, p.id.value, true);
  return true;
}

}  // namespace

bool grid_task_rename_photo(grid_t& grid, int64_t photoId, const string_t& computed_name, String* error) {
  String why;
  auto fail = [&] {
    if (error != nullptr && string_is_empty(*error)) *error = why;
    return false;
  };
  if (photoId <= 0) {
    why = "photo not renamed: photo not found";
    return fail();
  }
  const ob::PhotoRecord p = SchemaContext(true).getPhoto(ob::PhotoId(photoId));
  if (!p.id.isValid()) {
    why = "photo not renamed: photo not found";
    return fail();
  }
  String away;
  if (photo_computer_away(grid, p, away)) {
    why = String(("photo not renamed: " + std::string(away.c_str())).c_str());
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "%s", why.c_str());
    return fail();
  }
  // Another computer's photo is renamed there first (a name it never took
  // would be undone here by its next record); this computer's camera thread,
  // which may be saving the photo, answers once its file is saved under the
  // new name, or is not saved yet, or when that failed. The request's answer
  // waits for theirs and the row here follows it; outside a request the other
  // computer's record brings the name.
  gridnode_t* owner = owned_elsewhere(grid, p);
  if (owner != nullptr || (grid.task != nullptr && held_by_camera_here(grid, photoId))) {
    AsideLater later;
    if (!photo_command(
            grid, GRIDMSG_RenamePhoto, p.id.value,
            [&](msgbuilder_t& b) { return msgbuilder_add_str(b, MSGPARAM_PhotoComputedName, computed_name); }, owner,
            &later)) {
      grid_photo_computer_unreachable(p, away);
      why = String(("photo not renamed: " + std::string(away.c_str())).c_str());
      log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "%s", why.c_str());
      return fail();
    }
    const String name(computed_name);
    grid_finish_with_task(grid, [photoId, name](grid_t& g, String& reason) {
      return rename_here(g, photoId, name, reason, false);
    });
    tell_aside_when_done(grid, std::move(later));
    return true;
  }
  if (rename_here(grid, photoId, computed_name, why, true)) return true;
  return fail();
}

namespace {

// Writes the record's rating into this computer's file of the photo and makes
// the record's size and hash follow the rewritten file. True when the file
// took it, or when the row alone may keep it: the photo has no file on this
// computer, or its format carries no rating. Otherwise false, with the
// reason, and the file as it was: a file that is missing, not a regular file
// (a folder, a link), outside the photo folders, could not be rewritten, or
// holds an XMP packet past the bounds the XMP toolkit is given.
bool rate_photo_file(grid_t& grid, ob::PhotoRecord& p, String& why, bool& rewritten) {
  rewritten = false;
  if (!p.is_saved || string_is_empty(p.filename)) return true;
  String folder;
  fileinfo_t info;
  if (!path_taken(p.filename)) {
    why = "the photo's file is missing";
  } else if (!file_is_regular(p.filename)) {
    why = "the photo's file is not a regular file (a folder or a link)";
  } else if (!grid_photo_folder(grid, p.filename, folder)) {
    why = "the photo's file is outside the download folders (links resolved)";
  } else {
    std::string bound;
    switch (photo_write_rating_file(p.filename, p.rating, &bound)) {
      case PHOTORATING_NotCarried: return true;
      case PHOTORATING_Failed: why = "the photo's file could not be rewritten (it is kept as it was)"; break;
      case PHOTORATING_Refused:
        why = String(("the photo's XMP metadata is past what this program reads: " + bound +
                      " (the file is kept as it was)")
                         .c_str());
        break;
      case PHOTORATING_Written: rewritten = true; break;
    }
  }
  if (!rewritten) return false;
  // A peer's pull and the check for a copy already there compare against the
  // file as it now is. A row without a hash (a video) keeps none.
  if (file_query(info, p.filename) && !info.is_dir) p.num_bytes = info.size;
  if (!string_is_empty(p.hash) && !photo_hash_file(p.hash, p.filename))
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "failed to hash rewritten photo: %s", log_cut(p.filename).c_str());
  // Its backup holds the bytes from before: Complete no longer says that the
  // photo's file is in the backup folder (as after a rename that moves it).
  if (p.backup_status == BACKUPSTATUS_Complete) p.backup_status = BACKUPSTATUS_None;
  return true;
}

// This computer's part of a rating: its file of the photo first (a row never
// says a rating its file failed to take, and takes the rewritten file's size
// and hash in the same transaction), then the row.
bool rate_here(grid_t& grid, int64_t photoId, uint32_t rating, String& why) {
  SchemaContext schema(true);
  ob::PhotoRecord p = schema.getPhoto(ob::PhotoId(photoId));
  if (!p.id.isValid()) {
    why = "photo not found";
    return false;
  }
  if (p.rating == rating) return true;
  p.rating = rating;
  bool rewritten = false;
  if (!rate_photo_file(grid, p, why, rewritten)) return false;
  ob::DbStatement& st = grid.statements.update_photo_rating;
  bool stored = false;
  {
    ob::DbTransaction tr = schema.beginTransaction();
    if (rewritten) {
      stored = schema.insertPhoto(tr, p).isValid() && tr.commit();
    } else if (st.isPrepared()) {
      ob::DbOperation op = st.operation();
      op.bindUInt(1, rating);
      op.bindInt64(2, p.id.value);
      stored = tr.run(op) && tr.commit();
    }
  }
  if (!stored) {
    why = "the photo's row could not be written";
    return false;
  }
  grid_publish_photo_updated(grid, p.id.value, true);
  return true;
}

bool set_photo_rating(grid_t& grid, int64_t photoId, uint32_t rating, String& why) {
  SchemaContext schema(true);
  ob::PhotoRecord p = schema.getPhoto(ob::PhotoId(photoId));
  if (photoId <= 0 || !p.id.isValid()) {
    why = "photo not found";
    return false;
  }
  rating = std::min<uint32_t>(rating, 5);
  if (p.rating == rating) return true;
  if (photo_computer_away(grid, p, why)) return false;
  const auto send = [&](gridnode_t* owner, AsideLater* later) {
    return photo_command(
        grid, GRIDMSG_SetPhotoRating, p.id.value,
        [&](msgbuilder_t& b) { return msgbuilder_add_u32(b, MSGPARAM_PhotoRating, rating); }, owner, later);
  };
  if (gridnode_t* owner = owned_elsewhere(grid, p)) {
    // Its computer takes it first: a rating it never had would be undone
    // here by its next record. The request's answer waits for that
    // computer's; outside a request that computer's record brings it here.
    AsideLater later;
    if (!send(owner, &later)) {
      grid_photo_computer_unreachable(p, why);
      return false;
    }
    grid_finish_with_task(grid, [photoId, rating](grid_t& g, String& reason) { return rate_here(g, photoId, rating, reason); });
    tell_aside_when_done(grid, std::move(later));
    return true;
  }
  if (!rate_here(grid, photoId, rating, why)) return false;
  send(nullptr, nullptr);
  return true;
}

}  // namespace

bool grid_task_set_photo_rating(grid_t& grid, int64_t photoId, uint32_t rating, String* error) {
  String why;
  if (set_photo_rating(grid, photoId, rating, why)) return true;
  log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "photo rating not changed, %s", why.c_str());
  if (error != nullptr) *error = why;
  return false;
}

void grid_rate_saved_file(grid_t& grid, ob::PhotoRecord& p) {
  String why;
  bool rewritten = false;
  if (!rate_photo_file(grid, p, why, rewritten))
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "photo rating not written into its saved file, %s: %s", why.c_str(),
               log_cut(p.filename).c_str());
}

void grid_write_rating_to_file(grid_t& grid, int64_t photoId) {
  SchemaContext schema(true);
  ob::PhotoRecord p = schema.getPhoto(ob::PhotoId(photoId));
  String why;
  bool rewritten = false;
  if (!p.id.isValid()) return;
  if (!rate_photo_file(grid, p, why, rewritten)) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "another computer's rating not written here, %s: %s", why.c_str(),
               log_cut(p.filename).c_str());
    return;
  }
  if (!rewritten) return;
  ob::DbTransaction tr = schema.beginTransaction();
  if (schema.insertPhoto(tr, p).isValid() && tr.commit())
    log_printf(LOGLEVEL_Verbose, LOGCATEGORY_Camera, "photo row follows its rewritten file: %s (%llu bytes)",
               log_cut(p.filename).c_str(), static_cast<unsigned long long>(p.num_bytes));
}

void grid_task_check_transfer(grid_t& grid, const PhotoSelection& s) {
  if (!s.isValid()) return;
  std::vector<int64_t> ids;
  grid_photo_ids(grid, s, ids);
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "checking for transfer: %zu photos", ids.size());
  for (int64_t id : ids)
    if (id > 0) grid_queue_transfer(grid, id);
}
