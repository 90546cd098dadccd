// Saved dock arrangements come from the UI state file, where a damaged disk,
// an older program or a hand edit may have left anything. Mutated states and
// random bytes are offered to the dock layer; under the sanitizers this shows
// that none reads or writes out of bounds, and in any build that an accepted
// arrangement saves and restores again.
#include <gtest/gtest.h>

#include <QApplication>

#include "dockstate_fuzz.h"
#include "ob_test/seeded_random.h"

namespace {

using Random = ob_test::SeededRandom;

QByteArray mutate(Random& random, QByteArray bytes) {
  const uint32_t edits = 1 + random.below(6);
  for (uint32_t i = 0; i < edits && !bytes.isEmpty(); ++i) {
    const auto at = static_cast<qsizetype>(random.below(static_cast<uint32_t>(bytes.size())));
    const char c = static_cast<char>(random.below(4) == 0 ? 0xff : random.below(256));
    switch (random.below(5)) {
      case 0: bytes[at] = c; break;
      case 1: bytes.insert(at, c); break;
      case 2: bytes.remove(at, 1 + random.below(4)); break;
      case 3: bytes.truncate(at); break;
      default: bytes.insert(at, bytes.mid(random.below(static_cast<uint32_t>(at) + 1), random.below(24))); break;
    }
  }
  return bytes;
}

TEST(DockStateFuzz, AnyStateRestoresSafely) {
  static int argc = 1;
  static char name[] = "gui_test_dockstate_fuzz";
  static char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  ob_test::DockStateFuzz fuzz;
  const QByteArray seed = fuzz.seed();
  ASSERT_FALSE(seed.isEmpty());
  ASSERT_EQ(fuzz.round(seed.constData(), static_cast<size_t>(seed.size())), "");
  Random random(0x0d0c57a7u);
  for (int round = 0; round < 1500; ++round) {
    QByteArray bytes;
    if (round % 4 == 3) {
      bytes.resize(random.below(64));
      for (char& c : bytes) c = static_cast<char>(random.below(256));
    } else {
      bytes = mutate(random, seed);
    }
    ASSERT_EQ(fuzz.round(bytes.constData(), static_cast<size_t>(bytes.size())), "")
        << "round " << round << " input: " << bytes.toHex().constData();
    if (round % 50 == 0) QApplication::processEvents();
  }
}

}  // namespace
