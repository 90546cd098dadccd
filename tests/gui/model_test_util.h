#pragma once
// Shared by the model tests: Qt's own model checker wired to fail the running
// test, and a log of a model's change signals as short texts, so a test states
// the exact sequence a database change must produce.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QLoggingCategory>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace ob_test {

// QAbstractItemModelTester that reports through a message handler: any of its
// complaints fails the current test instead of aborting the process.
class ModelChecker {
 public:
  explicit ModelChecker(QAbstractItemModel* model) {
    s_previous = qInstallMessageHandler(&ModelChecker::handle);
    m_tester = std::make_unique<QAbstractItemModelTester>(
        model, QAbstractItemModelTester::FailureReportingMode::Warning);
  }
  ~ModelChecker() {
    m_tester.reset();
    qInstallMessageHandler(s_previous);
  }
  ModelChecker(const ModelChecker&) = delete;
  ModelChecker& operator=(const ModelChecker&) = delete;

 private:
  static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (context.category && std::string(context.category) == "qt.modeltest" && type >= QtWarningMsg) {
      ADD_FAILURE() << "model checker: " << text.toStdString();
    }
    if (s_previous) s_previous(type, context, text);
  }
  static inline QtMessageHandler s_previous = nullptr;
  std::unique_ptr<QAbstractItemModelTester> m_tester;
};

// The change signals of a model, in order: "insert 3-4", "remove 1",
// "changed 2,0-40,30 roles 0", "reset", "header 1 0-5".
class SignalLog {
 public:
  explicit SignalLog(QAbstractItemModel* model) {
    QObject::connect(model, &QAbstractItemModel::rowsInserted, &m_context,
                     [this](const QModelIndex&, int first, int last) { add("insert", first, last); });
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, &m_context,
                     [this](const QModelIndex&, int first, int last) { add("remove", first, last); });
    QObject::connect(model, &QAbstractItemModel::modelReset, &m_context, [this] { m_lines.push_back("reset"); });
    QObject::connect(model, &QAbstractItemModel::layoutChanged, &m_context, [this] { m_lines.push_back("layout"); });
    QObject::connect(model, &QAbstractItemModel::dataChanged, &m_context,
                     [this](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                       m_lines.push_back("changed " + std::to_string(from.row()) + "," + std::to_string(from.column()) +
                                         "-" + std::to_string(to.row()) + "," + std::to_string(to.column()) +
                                         " roles " + std::to_string(roles.size()));
                     });
    QObject::connect(model, &QAbstractItemModel::headerDataChanged, &m_context,
                     [this](Qt::Orientation o, int first, int last) {
                       add(o == Qt::Horizontal ? "header 1" : "header 2", first, last);
                     });
  }
  // The lines so far; the log starts again empty.
  std::vector<std::string> take() { return std::exchange(m_lines, {}); }

 private:
  void add(const char* what, int first, int last) {
    m_lines.push_back(std::string(what) + " " + std::to_string(first) +
                      (first == last ? std::string() : "-" + std::to_string(last)));
  }
  QObject m_context;
  std::vector<std::string> m_lines;
};

// What the sqlite3 tool prints for a query on a database file, '|' between
// columns; false when the tool cannot be run.
inline bool sqlite3_output(const std::string& path, const std::string& query, std::string* out) {
  const std::string command = "sqlite3 -separator '|' '" + path + "' \"" + query + "\"";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return false;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) *out += buffer;
  return pclose(pipe) == 0;
}

}  // namespace ob_test
