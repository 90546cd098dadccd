#pragma once
// The screenshot run's test data: a SQL script built into the program (a Qt
// resource, never read from disk) whose marker ${BUILDROOT} stands for the
// data folder, and the photos it names, pictures this program draws and writes
// into "<data folder>/photos" (also the live-view sample). Loading them sets
// the options the pictures show and selects the first test photo and camera.
// GUI thread only.
#include <QString>

namespace ob {

class MainWindow;

// The folder the data lives in: the application folder (the working folder in
// screenshot mode).
QString screenshot_data_folder();
// The script with every ${BUILDROOT} replaced by `folder`, its single quotes
// doubled (the marker stands inside SQL string literals).
QString screenshot_data_sql(const QString& folder);
// Writes the test photos and the live-view sample into "<folder>/photos";
// false when one could not be written.
bool screenshot_write_photos(const QString& folder);
// The live-view sample's file.
QString screenshot_liveview_sample(const QString& folder);
// The photos, the rows, the options, the numbering signal, the selected photo
// and camera, and the loupes' centre and zoom.
void screenshot_load_test_data(MainWindow* window, const QString& folder);

}  // namespace ob
