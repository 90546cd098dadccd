#pragma once
// The command slots' tests: the GUI fixture's database and application, the
// recording grid in place of the grid and the recording prompter in place of
// Qt's input and message boxes. Rows: node 4 (network) and 5 (network), node
// 6 (this computer's); cameras 1 ("left", group "A", trigger index 7) and 3
// (no metadata).
#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QStandardItemModel>
#include <string>
#include <vector>

#include "ob/gui/gui_actions.h"
#include "ob_test/grid_recorder.h"
#include "ob_test/gui_fixture.h"
#include "ob_test/modal_answer.h"
#include "ob_test/prompt_recorder.h"

namespace ob_test {

using Lines = std::vector<std::string>;

class ActionsFixture : public GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    exec("INSERT INTO nodes (id, address, name, is_network) VALUES (5, '10.0.0.5', 'five', 1),"
         " (4, '10.0.0.4', 'four', 1), (6, '127.0.0.1', 'here', 0);"
         "INSERT INTO cameras (id, camera_model_id, uuid, serial_number) VALUES (1, 1, 'c1', 's1'), (3, 1, 'c3', 's3');"
         "INSERT INTO camera_metadata (camera_id, name, group_name, trigger_index) VALUES (1, 'left', 'A', 7);");
  }

  // Answers the next gate dialog (see answer_gate).
  static void answerGate(bool agree, const char* actionButton) { answer_gate(agree, actionButton); }

  // Table rows carrying these ids (in the user role, as the table models
  // give them), for the list selections.
  QModelIndexList rows(const std::vector<int64_t>& ids) {
    model_.clear();
    QModelIndexList list;
    for (const int64_t id : ids) {
      auto* item = new QStandardItem(QStringLiteral("row"));
      item->setData(QVariant::fromValue<qlonglong>(id), Qt::UserRole);
      model_.appendRow(item);
      list << item->index();
    }
    return list;
  }

  QStandardItemModel model_;
  GridRecorder grid_;
  PromptRecorder prompts_;
};

}  // namespace ob_test
