// The screenshot run's test data: the built-in SQL, the photos drawn here, and
// the settings the pictures show.
#include "ob/gui/gui_screenshot_data.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSlider>

#include "ob/app/app_context.h"
#include "ob/app/app_options.h"
#include "ob/core/core_context.h"
#include "ob/core/core_path.h"
#include "ob/core/core_log.h"
#include "ob/db/schema_context.h"
#include "ob/grid/grid.h"
#include "ob/gui/gui_application.h"
#include "ob/gui/gui_dockwidget.h"
#include "ob/gui/gui_mainwindow.h"
#include "ob/gui/gui_screenshot_steps.h"

namespace ob {

namespace {

// Prepares what a screenshot run shows: it draws sample photos as JPEGs, runs the bundled SQL,
// then sets options, grid numbers, the selection and the loupe zoom. screenshot_load_test_data
// drives these in that order, since a photo or camera can only be selected by key once its row
// exists. The folder passed in ties files and rows together: photos are written below it, and the
// SQL's ${BUILDROOT} is replaced by it. Failed photos or SQL are logged and the remaining settings
// are still applied.
constexpr int kPhotos = 30;

// A studio portrait: a backdrop in the photo's own colour, a soft light, a
// figure, the floor. Each index turns the hue and moves the figure a little.
QImage draw_photo(int index, int width, int height) {
  // The pixels start uninitialised; the backdrop fill covers the whole image, so none of them
  // stays undefined.
  QImage image(width, height, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // 37 shares no factor with 360, so the 30 photos all get different hues: index 5 gives 185,
  // index 10 gives 370 % 360 = 10.
  const int hue = (index * 37) % 360;
  QLinearGradient backdrop(0, 0, 0, height);
  backdrop.setColorAt(0, QColor::fromHsv(hue, 90, 235));
  backdrop.setColorAt(1, QColor::fromHsv(hue, 160, 120));
  p.fillRect(image.rect(), backdrop);
  QRadialGradient light(width * 0.3, height * 0.3, width * 0.5);
  light.setColorAt(0, QColor(255, 255, 255, 120));
  light.setColorAt(1, QColor(255, 255, 255, 0));
  p.fillRect(image.rect(), light);
  p.fillRect(QRectF(0, height * 0.78, width, height * 0.22), QColor::fromHsv((hue + 20) % 360, 60, 70));
  // index % 5 - 2 runs from -2 to 2, which puts the centre between 0.35 and 0.55 of the width: at
  // 1200 pixels, index 0 gives 420 and index 4 gives 660.
  const qreal cx = width * (0.45 + 0.1 * ((index % 5) - 2) / 2.0);
  // The figure is measured in tenths of the height, so it keeps its proportions at both 1200x800
  // and 2064x1376.
  const qreal unit = height / 10.0;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor::fromHsv((hue + 180) % 360, 140, 90));
  QPainterPath body;
  body.moveTo(cx - 1.8 * unit, height * 0.95);
  body.cubicTo(cx - 1.9 * unit, 4.6 * unit, cx + 1.9 * unit, 4.6 * unit, cx + 1.8 * unit, height * 0.95);
  p.drawPath(body);
  p.setBrush(QColor(233, 196, 166));
  p.drawEllipse(QPointF(cx, 3.6 * unit), 0.95 * unit, 1.15 * unit);
  p.setBrush(QColor::fromHsv((hue + 30) % 360, 120, 50));
  // Qt counts these angles in sixteenths of a degree: 180 * 16 is a half turn, the upper half of
  // the ellipse.
  p.drawChord(QRectF(cx - 1.0 * unit, 2.35 * unit, 2.0 * unit, 1.7 * unit), 0, 180 * 16);
  p.end();
  return image;
}

}  // namespace

QString screenshot_data_folder() {
  const folder_t& folder = context_app_folder();
  if (folder_has_text(folder)) return QString::fromUtf8(folder_cstr(folder));
  return QDir::currentPath();
}

// Returns an empty string when the resource can't be opened, which the loader treats like failed
// SQL.
QString screenshot_data_sql(const QString& folder) {
  QFile file(QStringLiteral(":/screenshot/screenshot_data.sql"));
  if (!file.open(QIODevice::ReadOnly)) return QString();
  QString text = QString::fromUtf8(file.readAll());
  QString quoted = folder;
  // Doubling is SQL's escape for a quote inside a literal: /home/o'neil becomes /home/o''neil.
  quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
  text.replace(QStringLiteral("${BUILDROOT}"), quoted);
  return text;
}

bool screenshot_write_photos(const QString& folder) {
  const QString photos = folder + QStringLiteral("/photos");
  if (!QDir().mkpath(photos)) return false;
  bool ok = true;
  for (int i = 0; i < kPhotos; ++i) {
    const QString path = photos + QStringLiteral("/screenshot-photo-%1.jpg").arg(i, 3, 10, QLatin1Char('0'));
    // The save stands left of && so that it still runs after an earlier photo has failed; ok only
    // remembers the failure.
    ok = draw_photo(i, 1200, 800).save(path, "JPEG", 88) && ok;
  }
  return draw_photo(5, 2064, 1376).save(screenshot_liveview_sample(folder), "JPEG", 88) && ok;
}

QString screenshot_liveview_sample(const QString& folder) { return folder + QStringLiteral("/photos/QNP_005.jpg"); }

void screenshot_load_test_data(MainWindow* window, const QString& folder) {
  AppContext ctx;
  if (!ctx.isValid()) return;
  if (!screenshot_write_photos(folder)) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "screenshot generator: failed to write the test photos into %s",
               folder.toUtf8().constData());
  }
  const QByteArray sql = screenshot_data_sql(folder).toUtf8();
  SchemaContext schema(true);
  if (!sql.isEmpty() && schema.connection().execute(sql.constData())) {
    schema.radio().dispatch();
    log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "screenshot generator: populated test data");
  } else {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "screenshot generator: failed to execute test data SQL");
  }

  // For the pictures only: a screenshot run saves no options at its end.
  Options& options = ctx.options();
  options.sessionNum = 8;
  options.sequenceNum = 400;
  options.batchNum = 42;
  options.showMismatchWarning = false;
  options.dashboard.highlightWarnings = false;
  options.filmstrip.gridColumns = 4;
  options.networkMode = GRIDNETWORKMODE_Master;
  for (LiveviewOptions& liveview : options.liveview) liveview.showStatistics = true;
  options.sessionName = String("student L26");
  for (LoupeOptions& loupe : options.loupe) {
    loupe.centerX = 0.56f;
    loupe.centerY = 0.568f;
  }
  grid_t& grid = ctx.grid();
  // The grid gets the same 400 and 42 as the options before apply, and numberingChanged goes out
  // only after both agree.
  grid.sequence_num = 400;
  grid.batch_num = 42;
  options.apply(grid);
  if (GUIApplication* app = GUIApplication::current()) emit app->numberingChanged();

  screenshot_select_photo("screenshot-photo-000");
  screenshot_select_camera("screenshot-cam-007");
  for (const char* title : {"Loupe 1", "Loupe 2"}) {
    DockWidget* dock = window != nullptr ? window->findDock(QString::fromLatin1(title)) : nullptr;
    QWidget* loupe = dock != nullptr ? dock->content() : nullptr;
    if (loupe == nullptr) continue;
    // A closed or missing loupe, or one without this slider, is skipped without stopping the load.
    if (auto* zoom = loupe->findChild<QSlider*>(QStringLiteral("sliderZoom"))) zoom->setValue(40);
    loupe->update();
  }
}

}  // namespace ob
