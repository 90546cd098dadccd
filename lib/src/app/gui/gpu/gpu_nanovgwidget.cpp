/*
 * Draws panel content through NanoVG inside Qt OpenGL widgets. One drawing context, made on first
 * use in an offscreen GL context, serves the widgets, while each keeps its own view and input
 * state. Input handlers store the event in that state and ask for a frame; the paint then attaches
 * the GPU object if needed and lets the content producer draw between the begin and end calls. GPU
 * resources of a view are given back when the widget or its GL context goes, and a later paint can
 * attach again.
 */
#include "ob/gui/gpu_nanovgwidget.h"
#include <QBoxLayout>

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QWheelEvent>

#include "ob/app/app_context.h"
#include "ob/core/core_log.h"
#include "ob/draw/nanovg.h"
#include "ob/draw/nanovg_gl.h"
#include "ob/gui/gpu_gpu.h"
#include "ob/gui/gpu_nanovg.h"
#include "ob/gui/gui_application.h"

namespace ob {

namespace {

constexpr int kCreateFlags = NANOVGCREATE_Antialias | NANOVGCREATE_Scissoring;

nanovg_shared_context_t* g_shared = nullptr;
gpu_t* g_fallbackGpu = nullptr;

// Needs a current context of its own while it works, so the caller's context and surface are noted
// first and made current again at the end. Called from a widget's GL setup, it would otherwise
// leave that widget drawing into the offscreen surface.
nanovg_shared_context_t* create_shared_context() {
  auto* rec = new nanovg_shared_context_t;
  rec->context = new QOpenGLContext;
  rec->surface = new QOffscreenSurface;
  QOpenGLContext* previous = QOpenGLContext::currentContext();
  QSurface* previousSurface = previous != nullptr ? previous->surface() : nullptr;
  // The drawing made here is later used while a widget's own context is current, which relies on
  // shared GL objects. The share context takes effect only if set before create().
  rec->context->setShareContext(QOpenGLContext::globalShareContext());
  rec->context->create();
  // The surface must match the format the context really got, known only after the context's
  // create().
  rec->surface->setFormat(rec->context->format());
  rec->surface->create();
  rec->context->makeCurrent(rec->surface);
  const int major = rec->context->format().majorVersion();
  const int minor = rec->context->format().minorVersion();
  // 3.2 and 4.0 take this path, while 3.1 and 2.1 take the GL2 one. Below 2.0 no drawing is
  // created, and painting stops early.
  if (major > 3 || (major == 3 && minor > 1)) {
    nanovg_gl_load_functions_gl3();
    rec->drawing = nanovg_create_gl3(kCreateFlags);
    rec->deleteFunction = nanovg_delete_context;
    log_printf(LOGLEVEL_Info, LOGCATEGORY_Graphics, "nanovg backend: GL%d.%d (using GL3 path)", major, minor);
  } else if (major < 2) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Graphics, "GPU/driver only provides OpenGL %d.%d; this app requires 2.0+",
               major, minor);
  } else {
    nanovg_gl_load_functions_gl2();
    rec->drawing = nanovg_create_gl2(kCreateFlags);
    rec->deleteFunction = nanovg_delete_context;
    log_printf(LOGLEVEL_Info, LOGCATEGORY_Graphics, "nanovg backend: GL%d.%d (using GL2 fallback)", major, minor);
  }
  if (previous != nullptr && previousSurface != nullptr) {
    previous->makeCurrent(previousSurface);
  } else {
    rec->context->doneCurrent();
  }
  return rec;
}

}  // namespace

// GUI thread only, like every widget that asks. After a destroy at quit the
// next application object of the process (tests) makes a fresh one.
nanovg_shared_context_t* nanovg_shared_context() {
  if (g_shared == nullptr) g_shared = create_shared_context();
  return g_shared;
}

// A second call finds the pointer already cleared and does nothing.
void nanovg_shared_context_destroy() {
  nanovg_shared_context_t* rec = g_shared;
  g_shared = nullptr;
  if (rec == nullptr) return;
  if (rec->drawing != nullptr && rec->deleteFunction != nullptr) {
    // Deleting the drawing frees GL objects, so their context must be current and may be deleted
    // only afterwards.
    rec->context->makeCurrent(rec->surface);
    rec->deleteFunction(rec->drawing);
    rec->context->doneCurrent();
  }
  delete rec->surface;
  delete rec->context;
  delete rec;
}

// Only the pointer is kept and it is never deleted here, so the caller must keep the object alive
// while widgets can still use it.
void NanoVGWidget::setFallbackGpu(gpu_t* gpu) { g_fallbackGpu = gpu; }

// The fallback counts only when there is no application object; an application whose gpu() is null
// yields null, not the fallback.
gpu_t* NanoVGWidget::gpu() {
  GUIApplication* app = GUIApplication::current();
  return app != nullptr ? app->gpu() : g_fallbackGpu;
}

bool NanoVGWidget::platformHasOpenGL() {
  const QString platform = QGuiApplication::platformName();
  if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) return false;
  // A platform whose OpenGL is switched off (QT_XCB_GL_INTEGRATION=none)
  // makes no context; asked once per process.
  static const bool contexts = [] {
    QOpenGLContext probe;
    return probe.create();
  }();
  return contexts;
}

NanoVGWidget* NanoVGWidget::createForPanel(QWidget* panel, QBoxLayout* layout, ContentProducer* producer) {
  NanoVGWidget* widget = nullptr;
  if (platformHasOpenGL()) {
    widget = new NanoVGWidget(panel);
    layout->addWidget(widget);
  } else {
    // Without a parent it never reaches the panel's window (not even as a
    // window of its own inside it), and goes when the panel goes.
    widget = new NanoVGWidget(nullptr);
    // Naming the widget as the receiver drops the connection if the widget is deleted first, so it
    // cannot be deleted twice.
    QObject::connect(panel, &QObject::destroyed, widget, [widget] { delete widget; });
  }
  widget->setContentProducer(producer);
  return widget;
}

NanoVGWidget::NanoVGWidget(QWidget* parent) : QOpenGLWidget(parent, Qt::WindowFlags()), m_uistate(this) {
  gpuview_init(m_view);
  // Without tracking, Qt reports moves only while a button is held, and hovering would not reach
  // the input state.
  setAttribute(Qt::WA_MouseTracking);
  setFocusPolicy(Qt::StrongFocus);
  // Blank for good without OpenGL: never shown, so Qt never tries (and fails,
  // keeping each failed context) to make a context at a paint or resize. Panels
  // also keep it out of their window there (see createForPanel).
  if (!platformHasOpenGL()) hide();
  if (GUIApplication* app = GUIApplication::current()) {
    connect(app, &GUIApplication::optionsChanged, this, &NanoVGWidget::populateOptions);
  }
  populateOptions();
}

// The view must still exist while the GPU releases what it holds, so closing comes before
// destroying it.
NanoVGWidget::~NanoVGWidget() {
  closeGPU();
  gpuview_destroy(m_view);
}

// Counts requests, not paints: Qt may merge several update() calls into one paint.
void NanoVGWidget::requestUpdate() {
  ++m_framesAsked;
  update();
}

// With no application or no valid context the old clear colour stays, but a frame is still asked
// for.
void NanoVGWidget::populateOptions() {
  if (GUIApplication::current() != nullptr) {
    AppContext ctx;
    if (ctx.isValid()) {
      const color_t& c = ctx.options().preview.backgroundColour;
      QColor colour = QColor::fromRgbF(c.red, c.green, c.blue, c.alpha);
      if (colour != m_clearColor) {
        m_clearColor = colour;
        update();
      }
    }
  }
  requestUpdate();
}

// Runs from the destructor and when the GL context is about to go. Clearing the flag first makes
// the second call return at once, and lets the next paint attach to a new context.
void NanoVGWidget::closeGPU() {
  if (!m_attached) return;
  m_attached = false;
  // Releasing the view's GL resources needs this widget's context current.
  makeCurrent();
  if (gpu_t* g = gpu()) gpu_release_view(*g, m_view);
  doneCurrent();
  disconnect(m_contextConnection);
}

gpu_t* NanoVGWidget::attachGPU(nanovg_context_t* ctx) {
  gpu_t* g = gpu();
  if (!m_attached && g != nullptr) {
    m_attached = true;
    gpu_attach(*g, ctx);
    if (QOpenGLContext* own = context()) {
      // Qt can replace the widget's context, for example when it moves to another window; this
      // releases the view while the old context still exists.
      m_contextConnection = connect(own, &QOpenGLContext::aboutToBeDestroyed, this, &NanoVGWidget::closeGPU);
    }
  }
  return g;
}

void NanoVGWidget::initializeGL() { nanovg_shared_context(); }

void NanoVGWidget::paintGL() {
  nanovg_shared_context_t* shared = nanovg_shared_context();
  if (shared == nullptr || shared->drawing == nullptr) return;
  // An empty widget is skipped only until its first real paint; after that, frames run even at
  // size 0.
  if ((width() <= 0 || height() <= 0) && !m_painted) return;
  m_painted = true;
  if (m_clearColor.alpha() > 0) {
    QOpenGLFunctions* f = context()->functions();
    f->glClearColor(static_cast<float>(m_clearColor.redF()), static_cast<float>(m_clearColor.greenF()),
                    static_cast<float>(m_clearColor.blueF()), static_cast<float>(m_clearColor.alphaF()));
    f->glClear(0x4500);
  }
  // Sizes are in logical pixels with the ratio passed apart: width 400 at ratio 2 covers 800
  // device pixels.
  nanovg_begin_frame(shared->drawing, static_cast<float>(width()), static_cast<float>(height()),
                     static_cast<float>(devicePixelRatioF()));
  renderFrame(shared->drawing);
  nanovg_end_frame(shared->drawing);
}

void NanoVGWidget::renderFrame(nanovg_context_t* ctx) {
  gpu_t* g = attachGPU(ctx);
  if (g == nullptr) return;
  m_uistate.begin();
  gpu_begin_frame(*g);
  gpuview_release_textures(m_view);
  gpuview_release_photos(m_view);
  // Compared again after drawing: 7 before and 9 after means this frame showed a placeholder.
  const uint64_t checkerboards = gpunanovg_checkerboards_drawn();
  if (m_producer != nullptr) {
    nanovg_pulse(ctx, m_uistate.m_pulse);
    m_producer->draw(g, &m_view, &m_uistate);
  }
  m_lastFrameHadPlaceholder = gpunanovg_checkerboards_drawn() != checkerboards;
  gpu_update(*g);
  gpu_end_frame(*g);
  m_uistate.end();
  // A quick click's release is shown by the frame after this one.
  if (m_uistate.wantsFrame()) requestUpdate();
}

void NanoVGWidget::mousePressEvent(QMouseEvent* event) {
  m_uistate.mousePress(event);
  requestUpdate();
}

void NanoVGWidget::mouseReleaseEvent(QMouseEvent* event) {
  m_uistate.mouseRelease(event);
  requestUpdate();
}

void NanoVGWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  m_uistate.mouseDoubleClick(event);
  requestUpdate();
}

void NanoVGWidget::mouseMoveEvent(QMouseEvent* event) {
  m_uistate.mouseMove(event);
  requestUpdate();
}

void NanoVGWidget::wheelEvent(QWheelEvent* event) {
  m_uistate.wheel(event);
  // An accepted wheel event is not passed on, so a surrounding scroll area does not scroll as
  // well.
  event->accept();
  requestUpdate();
}

void NanoVGWidget::keyPressEvent(QKeyEvent* event) {
  m_uistate.keyPress(event);
  requestUpdate();
  // The base class ignores keys it does not use, so the parent widget also gets them after the
  // input state has.
  QWidget::keyPressEvent(event);
}

void NanoVGWidget::keyReleaseEvent(QKeyEvent* event) {
  m_uistate.keyRelease(event);
  requestUpdate();
  QWidget::keyReleaseEvent(event);
}

void NanoVGWidget::enterEvent(QEnterEvent* event) {
  QPoint p = event->position().toPoint();
  m_uistate.mouseEnter(vec2{static_cast<float>(p.x()), static_cast<float>(p.y())});
  requestUpdate();
}

void NanoVGWidget::leaveEvent(QEvent*) {
  // A leave event carries no position, so the cursor's is mapped instead; it can lie outside the
  // widget, even at negative coordinates.
  QPoint p = mapFromGlobal(QCursor::pos());
  m_uistate.mouseLeave(vec2{static_cast<float>(p.x()), static_cast<float>(p.y())});
  requestUpdate();
}

void NanoVGWidget::showEvent(QShowEvent*) { requestUpdate(); }

}  // namespace ob
