// The OpenGL view of the editor's tower (Mesa through QOpenGLWidget), its GL calls on the current
// context, and its "Properties" sheet, opened from the view's right-click menu.
#pragma once

#include "gl_calls.h"
#include "opengl_view.h"

#include <QDialog>
#include <QOpenGLWidget>
#include <QPointer>

class PropertyGridView;
class QMenu;
class frm3DGraphics;

// The GL and GLU calls on the context that is current.
class QtGLCalls : public GLCalls {
public:
  void PushMatrix() override;
  void PopMatrix() override;
  void Rotatef(float angle, float x, float y, float z) override;
  void Translatef(float x, float y, float z) override;
  void Scalef(float x, float y, float z) override;
  void ClipPlane0(const std::array<double, 4>& equation) override;
  void EnableClipPlane0() override;
  void DisableClipPlane0() override;
  void Color(int32_t colour) override;
  void Polygon(const std::vector<Point3D>& corners) override;
  void Line(const Point3D& from, const Point3D& to) override;
  GLQuadric* NewQuadric() override;
  void DeleteQuadric(GLQuadric* quadric) override;
  void Sphere(GLQuadric* quadric, double radius, int32_t slices, int32_t stacks) override;
  void Cylinder(GLQuadric* quadric, double base, double top, double height, int32_t slices,
                int32_t stacks) override;
  void Disk(GLQuadric* quadric, double inner, double outer, int32_t slices, int32_t loops) override;
};

class dlgOpenGLPSView : public QDialog {
public:
  // A dialog of its owner, the OpenGL view: over that view, behind whatever is in front of the editor.
  dlgOpenGLPSView(OpenGLViewSettings& settings, QWidget* owner);
  dlgOpenGLPS& logic() { return logic_; }
  PropertyGridView* sheet() const { return sheet_; }

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  dlgOpenGLPS logic_;
  PropertyGridView* sheet_ = nullptr;
};

// The editor's scene drawn on the GL context of the widget.
class OpenGLScene : public QOpenGLWidget {
public:
  OpenGLScene(frm3DGraphics& editor, QWidget* parent);

protected:
  void initializeGL() override;
  void paintGL() override;

private:
  frm3DGraphics& editor_;
};

// Why no OpenGL context can be made here; empty when one can.
QString OpenGLUnavailable();

// The window "OpenGL View": the scene, or the reason it cannot be drawn, and the right-click
// "Properties".
class OpenGLViewWindow : public QWidget {
public:
  OpenGLViewWindow(frm3DGraphics& editor, QWidget* owner);

  QMenu* contextMenu() const { return menu_; }
  OpenGLScene* scene() const { return scene_; }
  dlgOpenGLPSView* properties() const { return properties_.data(); }
  void showProperties();

protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

private:
  frm3DGraphics& editor_;
  OpenGLScene* scene_ = nullptr;
  QMenu* menu_ = nullptr;
  QPointer<dlgOpenGLPSView> properties_;
};
