// The three sounds beside the program, as the windowed application loads them
// at build(): each is a WAV that Qt decodes (status Ready, not Error); a tick
// reporting a lost camera starts the alarm and opens the popup that repeats
// it. The tests run without a sound device (offscreen, no audio server):
// playing there must neither fail nor block.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QSoundEffect>
#include <QTest>

#include "ob/app/app_logic.h"
#include "ob/gui/gui_dialog_cameralost.h"
#include "ob_test/gui_fixture.h"

namespace {

// A tick that reports a lost camera once, then nothing.
uint32_t lost_once(void* userctx, int64_t, uint8_t) {
  auto* left = static_cast<int*>(userctx);
  if (*left <= 0) return 0;
  --*left;
  return ob::APPCHANGE_CameraLost;
}

class Sounds : public ob_test::GuiFixture {
 protected:
  bool makeAppInSetUp() const override { return false; }
  // Waits until the effect has read its file, one way or the other.
  static QSoundEffect::Status settled(const QSoundEffect* effect) {
    (void)QTest::qWaitFor(
        [effect] { return effect->status() != QSoundEffect::Null && effect->status() != QSoundEffect::Loading; },
        20000);
    return effect->status();
  }
};

TEST_F(Sounds, EachLoadsFromBesideTheProgram) {
  buildWindow();
  const struct {
    const char* file;
    const QSoundEffect* effect;
  } sounds[] = {{"barcode.wav", app_->barcodeSound()}, {"photo.wav", app_->photoSound()}, {"lost.wav", app_->lostSound()}};
  for (const auto& s : sounds) {
    ASSERT_NE(s.effect, nullptr) << s.file;
    EXPECT_EQ(s.effect->source().fileName(), QString::fromLatin1(s.file));
    EXPECT_EQ(settled(s.effect), QSoundEffect::Ready) << s.file;
  }
}

TEST_F(Sounds, ALostCameraStartsTheAlarmAndOpensThePopup) {
  ob::MainWindow* window = buildWindow();
  ASSERT_NE(window, nullptr);
  ctx().options().showCameraLostPopup = true;
  const QSoundEffect* alarm = app_->lostSound();
  ASSERT_EQ(settled(alarm), QSoundEffect::Ready);
  QSignalSpy starts(alarm, &QSoundEffect::loopsRemainingChanged);
  int left = 1;
  app_->setTickFunction(&lost_once, &left);
  app_->handleUpdate();
  EXPECT_TRUE(alarm->isPlaying());
  EXPECT_GE(starts.count(), 1);
  // The popup opens with its repeat running (test_application counts the
  // repeats themselves).
  ob::CameraLostDialog* popup = app_->cameraLostDialog();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->isVisible());
  EXPECT_TRUE(popup->soundTimer().isActive());
  popup->reject();
  EXPECT_FALSE(popup->soundTimer().isActive());
}

TEST_F(Sounds, PlayingEverySoundAtOnceIsHarmlessWithoutADevice) {
  buildWindow();
  for (const QSoundEffect* effect : {app_->barcodeSound(), app_->photoSound(), app_->lostSound()})
    ASSERT_EQ(settled(effect), QSoundEffect::Ready);
  for (int round = 0; round < 3; ++round) {
    app_->playBarcodeSound();
    app_->playPhotoSound();
    app_->playCameraLostSound();
  }
  QTest::qWait(0);
  for (const QSoundEffect* effect : {app_->barcodeSound(), app_->photoSound(), app_->lostSound()})
    EXPECT_EQ(effect->status(), QSoundEffect::Ready);
}

}  // namespace
