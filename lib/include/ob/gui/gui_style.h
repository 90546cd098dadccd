#pragma once
// The application style: every window shares Qt's "Fusion" style with a
// slightly changed palette, and one style sheet that paints the interface in
// greys with a dark violet accent. A file "qtstyle.qss" replaces the built-in
// sheet without rebuilding: the one in the application data folder first, then
// the one beside the program. GUI thread only.
#include <QString>

namespace ob {

// Once per process (later calls do nothing): the "Fusion" style, and in the
// application palette a transparent disabled Light role and light violet
// links (Link, LinkVisited in every colour group).
void applyFusionPalette();
// The style sheet text to use, read afresh at each call, with its log lines.
QString loadStyleSheet();
// applyFusionPalette, then the application's style sheet from loadStyleSheet.
void applyApplicationStyle();
// The built-in style sheet (a resource of the program).
QString builtInStyleSheet();

}  // namespace ob
