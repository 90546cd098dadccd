#pragma once
// The one OpenGL widget class of the display (NanoVGWidget): every display
// panel owns one and draws into it through its ContentProducer. The widget
// drives the frame (clear, begin, producer draw, cache update, end), feeds its
// input into its UIState, and attaches to and releases the application's
// gpu_t. All widgets draw through one process-wide drawing context made over an
// offscreen OpenGL context that shares with every widget's context. GUI thread.
#include <QColor>
#include <QMetaObject>
#include <QOpenGLWidget>

#include "ob/gui/gpu_texture.h"
#include "ob/gui/gpu_uistate.h"

struct nanovg_context_t;
class QOpenGLContext;
class QBoxLayout;
class QOffscreenSurface;

namespace ob {

struct gpu_t;

// The process-wide offscreen context and the drawing context made over it.
struct nanovg_shared_context_t {
  QOpenGLContext* context = nullptr;
  QOffscreenSurface* surface = nullptr;
  nanovg_context_t* drawing = nullptr;  // null below OpenGL 2.0 or when creation failed
  void (*deleteFunction)(nanovg_context_t*) = nullptr;
};

// The shared record, made on the first call (GUI thread).
nanovg_shared_context_t* nanovg_shared_context();
// Deletes the drawing context (with its OpenGL context current) and the record.
// Called at quit while the application object still exists: making a context
// current after it is gone can crash.
void nanovg_shared_context_destroy();

class NanoVGWidget : public QOpenGLWidget {
  Q_OBJECT

 public:
  class ContentProducer {
   public:
    virtual ~ContentProducer() = default;
    virtual void draw(gpu_t* gpu, gpuview_t* view, UIState* uistate) = 0;
  };

  explicit NanoVGWidget(QWidget* parent = nullptr);
  // A panel's drawing widget, drawing through `producer` and owned by `panel`.
  // Where this platform can host OpenGL it is added to `layout`; elsewhere it
  // stays out of every window and is never shown (inside the panel's window,
  // even hidden, it would make Qt compose that window through a renderer those
  // platforms lack, and the next flush crashes), and is deleted with the
  // panel. Either way the panel and its tests can drive its frames and its UI
  // state.
  static NanoVGWidget* createForPanel(QWidget* panel, QBoxLayout* layout, ContentProducer* producer);
  ~NanoVGWidget() override;

  void setContentProducer(ContentProducer* producer) { m_producer = producer; }
  bool isAttached() const { return m_attached; }
  // Frames asked for since the widget was made: an idle panel asks for none.
  int64_t framesAsked() const { return m_framesAsked; }
  // Whether the last frame drew a checkerboard where a picture is still to come.
  bool lastFrameHadPlaceholder() const { return m_lastFrameHadPlaceholder; }
  const QColor& clearColor() const { return m_clearColor; }
  UIState& uiState() { return m_uistate; }
  gpuview_t& view() { return m_view; }
  // The frame's inner steps over a drawing context inside its frame: attach,
  // UI state, begin, the previous frame's references dropped, draw, cache
  // update, end.
  virtual void renderFrame(nanovg_context_t* ctx);
  // The application's gpu_t; attaches this widget's view the first time.
  gpu_t* attachGPU(nanovg_context_t* ctx);
  // The gpu_t widgets use when no windowed application runs (tools, tests).
  static void setFallbackGpu(gpu_t* gpu);
  static gpu_t* gpu();
  // Whether this platform can host an OpenGL widget at all. The offscreen and
  // minimal platforms cannot: a window holding one crashes when Qt flushes it,
  // so panels keep their drawing widget out of their window there (see
  // createForPanel), and tests of their drawing call the producer over the
  // recording back end instead.
  static bool platformHasOpenGL();

 public slots:
  void requestUpdate();
  void populateOptions();
  // Releases this widget's view (its OpenGL context is about to go).
  void closeGPU();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void initializeGL() override;
  void paintGL() override;

 private:
  ContentProducer* m_producer = nullptr;
  bool m_attached = false;
  bool m_painted = false;
  QColor m_clearColor = Qt::black;
  gpuview_t m_view;
  UIState m_uistate;
  QMetaObject::Connection m_contextConnection;
  int64_t m_framesAsked = 0;
  bool m_lastFrameHadPlaceholder = false;
};

}  // namespace ob
