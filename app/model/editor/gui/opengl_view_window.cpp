/*
 * Shows the editor's tower as an OpenGL scene in a tool window, with a property sheet for the view
 * settings. OpenGLViewWindow first tries whether a context can be made and puts in either the
 * scene or a label with the reason. On each paint OpenGLScene sets up projection, light and view
 * from the editor's current state, then DrawOpenGLScene draws through QtGLCalls, which turns its
 * calls into GL and GLU calls. Those calls need a current context, which holds during paintGL.
 * Closing the property sheet triggers a repaint.
 */
#include "opengl_view_window.h"

#include "graphics_editor.h"
#include "property_grid_view.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QMenu>
#include <QVBoxLayout>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>

namespace {

// GLQuadric only serves as a handle for GLU's own type; the pointers must come from NewQuadric().
GLUquadric* Of(GLQuadric* quadric) { return reinterpret_cast<GLUquadric*>(quadric); }

}  // namespace

void QtGLCalls::PushMatrix() { glPushMatrix(); }
void QtGLCalls::PopMatrix() { glPopMatrix(); }
void QtGLCalls::Rotatef(float angle, float x, float y, float z) { glRotatef(angle, x, y, z); }
void QtGLCalls::Translatef(float x, float y, float z) { glTranslatef(x, y, z); }
void QtGLCalls::Scalef(float x, float y, float z) { glScalef(x, y, z); }
// GL fixes the plane by the modelview matrix in force at this call, so later rotations or shifts
// do not move it. It cuts nothing until it is enabled.
void QtGLCalls::ClipPlane0(const std::array<double, 4>& equation) { glClipPlane(GL_CLIP_PLANE0, equation.data()); }
void QtGLCalls::EnableClipPlane0() { glEnable(GL_CLIP_PLANE0); }
void QtGLCalls::DisableClipPlane0() { glDisable(GL_CLIP_PLANE0); }

// Red is in the low byte: 0x0080FF gives red 255, green 128, blue 0.
void QtGLCalls::Color(int32_t colour) {
  glColor3ub(GLubyte(colour & 0xFF), GLubyte(colour >> 8 & 0xFF), GLubyte(colour >> 16 & 0xFF));
}

// The corners must form a flat, convex face, as GL_POLYGON requires. With fewer than three, no
// normal is set and nothing is drawn.
void QtGLCalls::Polygon(const std::vector<Point3D>& corners) {
  // The face's normal from its first corners, for the light.
  if (corners.size() >= 3) {
    const Point3D& a = corners[0];
    const Point3D& b = corners[1];
    const Point3D& c = corners[2];
    // The normal is the cross product of the edges a-b and a-c: corners (0,0,0), (1,0,0), (0,1,0)
    // give (0,0,1). Its length varies with the edges, which GL_NORMALIZE evens out.
    const float ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z, vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
    glNormal3f(uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx);
  }
  glBegin(GL_POLYGON);
  for (const Point3D& p : corners) glVertex3f(p.x, p.y, p.z);
  glEnd();
}

void QtGLCalls::Line(const Point3D& from, const Point3D& to) {
  glBegin(GL_LINES);
  glVertex3f(from.x, from.y, from.z);
  glVertex3f(to.x, to.y, to.z);
  glEnd();
}

// The caller owns the quadric and must give it back through DeleteQuadric().
GLQuadric* QtGLCalls::NewQuadric() { return reinterpret_cast<GLQuadric*>(gluNewQuadric()); }
void QtGLCalls::DeleteQuadric(GLQuadric* quadric) { gluDeleteQuadric(Of(quadric)); }
void QtGLCalls::Sphere(GLQuadric* quadric, double radius, int32_t slices, int32_t stacks) {
  gluSphere(Of(quadric), radius, slices, stacks);
}
void QtGLCalls::Cylinder(GLQuadric* quadric, double base, double top, double height, int32_t slices,
                         int32_t stacks) {
  gluCylinder(Of(quadric), base, top, height, slices, stacks);
}
void QtGLCalls::Disk(GLQuadric* quadric, double inner, double outer, int32_t slices, int32_t loops) {
  gluDisk(Of(quadric), inner, outer, slices, loops);
}

dlgOpenGLPSView::dlgOpenGLPSView(OpenGLViewSettings& settings, QWidget* owner)
    : QDialog(owner, Qt::Dialog), logic_(settings) {
  setObjectName("dlgOpenGLPS");
  setAttribute(Qt::WA_DeleteOnClose);
  // Form_Load comes first because the title and the grid are taken from logic_ below.
  logic_.Form_Load();
  setWindowTitle(QString::fromStdString(logic_.Caption));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  sheet_ = new PropertyGridView(logic_.conPS);
  sheet_->setObjectName("conPS");
  layout->addWidget(sheet_);
  resize(320, 360);
}

void dlgOpenGLPSView::closeEvent(QCloseEvent* event) {
  // Runs before the sheet is deleted, and so before the repaint that its destroyed signal asks
  // for.
  logic_.Form_Unload();
  QDialog::closeEvent(event);
}

// Returns an empty text when OpenGL can be used, otherwise the reason to show. The trial context
// and its surface last only for this call.
QString OpenGLUnavailable() {
  // A GL widget is composed into its window by the window system's backing store; the platforms
  // without windows on a screen have none that can take it, whatever contexts they make.
  const QString platform = QGuiApplication::platformName();
  if (platform == "offscreen" || platform == "minimal")
    return "OpenGL views are not shown on this platform (" + platform + ").";
  QOffscreenSurface surface;
  surface.create();
  QOpenGLContext context;
  if (!context.create()) return "No OpenGL context can be made on this display (" + QGuiApplication::platformName() + ").";
  if (!context.makeCurrent(&surface)) return "The OpenGL context cannot be used on this display.";
  context.doneCurrent();
  return {};
}

OpenGLViewWindow::OpenGLViewWindow(frm3DGraphics& editor, QWidget* owner)
    : QWidget(owner, Qt::Tool), editor_(editor) {
  setObjectName("OpenGLView");
  setWindowTitle("OpenGL View");
  setAttribute(Qt::WA_DeleteOnClose);
  resize(480, 600);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // Where no context can be made the window says so: a GL widget there would fail on screen.
  const QString unavailable = OpenGLUnavailable();
  if (unavailable.isEmpty()) {
    scene_ = new OpenGLScene(editor_, this);
    layout->addWidget(scene_);
  } else {
    auto* reason = new QLabel(unavailable);
    reason->setObjectName("lblNoOpenGL");
    reason->setAlignment(Qt::AlignCenter);
    reason->setWordWrap(true);
    layout->addWidget(reason);
  }
  menu_ = new QMenu(this);
  QAction* properties = menu_->addAction("Properties");
  properties->setObjectName("mnuProperties");
  connect(properties, &QAction::triggered, this, [this] { showProperties(); });
}

void OpenGLViewWindow::showProperties() {
  if (!properties_) {
    properties_ = new dlgOpenGLPSView(editor_.GLView, this);
    // The new settings are drawn once the sheet is closed.
    if (scene_) connect(properties_, &QObject::destroyed, scene_, [scene = scene_] { scene->update(); });
  }
  properties_->show();
  properties_->raise();
}

void OpenGLViewWindow::contextMenuEvent(QContextMenuEvent* event) { menu_->popup(event->globalPos()); }

OpenGLScene::OpenGLScene(frm3DGraphics& editor, QWidget* parent) : QOpenGLWidget(parent), editor_(editor) {
  setObjectName("OpenGLScene");
}

void OpenGLScene::initializeGL() {
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  // With lighting on, GL ignores glColor unless the colour is tied to the material.
  glEnable(GL_COLOR_MATERIAL);
  glEnable(GL_NORMALIZE);
  glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
}

void OpenGLScene::paintGL() {
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // The check follows the clearing, so the window is plain white until the form is ready.
  if (!editor_.FormReady) return;
  // The whole tower from the south, slightly from above, turned by the editor's view angle.
  const float tall = std::max(editor_.MaxY, 1.0f);
  const float across = std::max({editor_.MaxX, editor_.MaxZ, tall / 10});
  const double aspect = double(std::max(width(), 1)) / std::max(height(), 1);
  // Half the visible height, chosen so that both height and width fit. In a 480 by 600 scene the
  // aspect is 0.8: tall 100 and across 10 give max(55, 15) = 55, while across 50 gives max(55, 75)
  // = 75, and so 60 to each side.
  const double half = std::max(double(tall) * 0.55, double(across) * 1.2 / aspect);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-half * aspect, half * aspect, -half, half, -4.0 * (tall + across), 4.0 * (tall + across));
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // The last value 0 makes this a direction, not a place. It is set while the modelview matrix is
  // the identity, so the light stays fixed to the viewer while the tower turns.
  const GLfloat light[] = {0.3f, 1.0f, 1.0f, 0.0f};
  glLightfv(GL_LIGHT0, GL_POSITION, light);
  // GL applies these to a point in reverse order: z is flipped, the tower is turned about its
  // vertical axis, lowered by half its height so that 0 to 100 becomes -50 to 50, and last tilted
  // by 15 degrees.
  glRotatef(15, 1, 0, 0);
  glTranslatef(0, -tall / 2, 0);
  // Converts radians to degrees: a ViewAngle of 1.5708 turns the tower by about -90.
  glRotatef(-float(editor_.ViewAngle * 180 / 3.14159265358979), 0, 1, 0);
  // World z is north; GL's negative z lies away from the viewer.
  glScalef(1, 1, -1);
  QtGLCalls gl;
  DrawOpenGLScene(gl, editor_, editor_.GLView);
}
