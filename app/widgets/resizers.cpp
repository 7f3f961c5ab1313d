#include "resizers.h"

#include "vb_rules.h"

#include <cmath>

// ---- AutoResize ---------------------------------------------------------------------------

void AutoResize::setKeepAspectRatio(const FormWindow& form, bool value) {
  keepAspect_ = value;
  AspectRatioValue = value && form.Width != 0 ? form.Height / form.Width : 0;
}

void AutoResize::ReadProperties(const PropertyBag& bag, const FormWindow& form) {
  FontResizable = bag.readBool("FontResizable", true);
  setKeepAspectRatio(form, bag.readBool("KeepAspectRatio", false));
  AspectRatioValue = bag.readDouble("AspectRatioValue", 0);
  Enabled = bag.readBool("Enabled", true);
  HMin = static_cast<int32_t>(bag.readInt("HMin", 3000));
  WMin = static_cast<int32_t>(bag.readInt("WMin", 4800));
}

void AutoResize::WriteProperties(PropertyBag& bag) const {
  bag.writeBool("Enabled", Enabled, true);
  bag.writeBool("FontResizable", FontResizable, true);
  bag.writeBool("KeepAspectRatio", keepAspect_, false);
  bag.writeDouble("AspectRatioValue", AspectRatioValue);
  bag.writeInt("HMin", HMin, 3000);
  bag.writeInt("WMin", WMin, 4800);
}

void AutoResize::Load(const FormWindow& form) {
  records_.clear();
  loadWidth_ = static_cast<float>(form.ScaleWidth);
  loadHeight_ = static_cast<float>(form.ScaleHeight);
  for (size_t i = 0; i < form.Controls.size(); ++i) {
    const FormControl& c = form.Controls[i];
    if (c.TypeName == "StatusBar" && c.Align > 0) continue;  // docked: the toolkit places it
    if (c.Tag == "NO") continue;
    if (c.TypeName == "Line") {
      records_.push_back({i, float(c.X1), float(c.Y1), float(c.X2), float(c.Y2), 0});
    } else {
      // An inactive page of a tab container keeps its controls 75000 units to the left.
      const double left = c.ContainerType == "SSTab" && c.Left < 0 ? c.Left + 75000 : c.Left;
      records_.push_back({i, float(left), float(c.Top), float(c.Width), float(c.Height),
                          float(c.FontSize.value_or(0))});
    }
  }
}

void AutoResize::Resize(FormWindow& form) {
  if (!Enabled || form.WindowState == 1) return;
  if (form.Height < HMin) form.setOuterHeight(HMin);
  if (form.Width < WMin) form.setOuterWidth(WMin);
  if (busy_) return;
  if (keepAspect_ && AspectRatioValue > 0 && form.WindowState == 0) {
    busy_ = true;
    form.setOuterHeight(form.Width * AspectRatioValue);
    Resize(form);  // the nested resize applies the minimums only
    busy_ = false;
  }
  // A direction whose client size was 0 at load has no ratio: its places stay as they are.
  const bool hasX = loadWidth_ != 0, hasY = loadHeight_ != 0;
  const float x = hasX ? float(form.ScaleWidth) / loadWidth_ : 1;
  const float y = hasY ? float(form.ScaleHeight) / loadHeight_ : 1;
  const float f = hasX && hasY ? (x < y ? x : y) : hasX ? x : y;
  for (const Record& r : records_) {
    if (r.position >= form.Controls.size()) continue;
    FormControl& c = form.Controls[r.position];
    if (c.TypeName == "Line") {
      if (hasX) { c.X1 = x * r.x1; c.X2 = x * r.x2; }
      if (hasY) { c.Y1 = y * r.y1; c.Y2 = y * r.y2; }
      continue;
    }
    if (FontResizable && c.FontSize && (hasX || hasY)) c.FontSize = f * r.fontSize;
    if (hasX) {
      c.Left = x * r.x1 - (c.ContainerType == "SSTab" && c.Left < 0 ? 75000 : 0);
      c.Width = x * r.x2;
    }
    if (hasY) {
      c.Top = y * r.y1;
      c.Height = y * r.y2;
    }
  }
}

// ---- ucAutoResize -------------------------------------------------------------------------

namespace {

int32_t Whole(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

// The two characters after the first "|" when the Tag ends with exactly them.
bool AnchorCode(const std::string& tag, char& horizontal, char& vertical) {
  const size_t bar = tag.find('|');
  if (bar == std::string::npos || tag.size() != bar + 3) return false;
  horizontal = tag[bar + 1];
  vertical = tag[bar + 2];
  return true;
}

}  // namespace

void ucAutoResize::ReadProperties(const FormWindow& form) {
  bound_ = true;
  refWidth_ = Whole(form.Width);
  refHeight_ = Whole(form.Height);
}

void ucAutoResize::Resize(FormWindow& form) {
  if (!bound_ || form.WindowState == 1) return;
  const int32_t w = Whole(form.Width), h = Whole(form.Height);
  const int32_t dW = w - lastWidth_, dH = h - lastHeight_;
  if (lastWidth_ != 0 && lastHeight_ != 0)
    for (FormControl& c : form.Controls) {
      char hc = 0, vc = 0;
      if (c.TypeName == "Line" || !AnchorCode(c.Tag, hc, vc)) continue;
      if (w >= refWidth_) {
        if (hc == 'L') c.Left += dW;
        if (hc == 'R') c.Width += dW;
      }
      if (h >= refHeight_) {
        if (vc == 'T') c.Top += dH;
        if (vc == 'B' || vc == 'A') c.Height += dH;
      }
    }
  if (w >= refWidth_) lastWidth_ = w;
  if (h >= refHeight_) lastHeight_ = h;
}

// ---- clsResizer ---------------------------------------------------------------------------

namespace {

bool To16(double v, int16_t& out) {
  try {
    out = VB::CInt(v);
    return true;
  } catch (const VB::Error&) {
    return false;
  }
}

bool Sum16(int a, int b, int16_t& out) { return To16(double(a) + b, out); }

}  // namespace

bool clsResizer::readSize(int16_t& width, int16_t& height) const {
  if (!form_ && !box_) return false;
  const double w = form_ ? form_->ScaleWidth : box_->Width;
  const double h = form_ ? form_->ScaleHeight : box_->Height;
  const bool okW = To16(w, width), okH = To16(h, height);
  return okW && okH;
}

void clsResizer::takeReference() {
  if (!form_ && !box_) return;
  int16_t v = 0;
  // A size that does not fit in 16 bits leaves the old reference.
  if (To16(form_ ? form_->ScaleWidth : box_->Width, v)) refWidth_ = v;
  if (To16(form_ ? form_->ScaleHeight : box_->Height, v)) refHeight_ = v;
}

void clsResizer::setContainer(FormWindow& form) {
  form_ = &form;
  box_ = nullptr;
  takeReference();
}

void clsResizer::setContainer(ControlContainer& box) {
  box_ = &box;
  form_ = nullptr;
  takeReference();
}

FormControl* clsResizer::find(const std::string& key) const {
  std::vector<FormControl>* controls = form_ ? &form_->Controls : box_ ? &box_->Controls : nullptr;
  if (!controls) return nullptr;
  const size_t paren = key.find('(');
  std::string name = key;
  int index = -1;
  if (paren != std::string::npos) {
    name = key.substr(0, paren);
    index = static_cast<int>(VB::Val(VB::Replace(key.substr(paren + 1), ")", "")));
  }
  for (FormControl& c : *controls)
    if (c.Name == name && c.Index == index) return &c;
  return nullptr;
}

void clsResizer::SetAnchors(const std::string& name, int32_t anchors) {
  const FormControl* c = find(name);
  if (!c) throw VB::Error(730, "Control '" + name + "' not found");
  Entry e{anchors, VB::CInt(c->Left), VB::CInt(c->Top), VB::CInt(c->Width), VB::CInt(c->Height)};
  anchors_[name] = e;
}

void clsResizer::Reset() {
  takeReference();
  for (auto& [key, e] : anchors_) {
    const FormControl* c = find(key);
    if (!c) throw VB::Error(730, "Control '" + key + "' not found");
    e = {e.anchors, VB::CInt(c->Left), VB::CInt(c->Top), VB::CInt(c->Width), VB::CInt(c->Height)};
  }
}

void clsResizer::Resize() {
  if (form_ && form_->WindowState == 1) return;
  int16_t cw = 0, ch = 0;
  if (!readSize(cw, ch)) return;
  // One axis: mode 0 proportional, 1 near edge, 2 far edge, 3 both edges. A proportional control
  // as large as its container has no free space to share and stays at its recorded place.
  const auto axis = [](int mode, int16_t pos0, int16_t size0, int16_t ref, int16_t now, int16_t& pos,
                       int16_t& size) {
    pos = pos0;
    size = size0;
    switch (mode) {
    case 0:
      if (ref != size0) return To16(double(pos0) / (ref - size0) * (now - size0), pos);
      return true;
    case 1: return true;
    case 2: return Sum16(pos0, now - ref, pos);
    default: return Sum16(size0, now - ref, size);
    }
  };
  for (const auto& [key, e] : anchors_) {
    FormControl* c = find(key);
    if (!c) continue;
    int16_t left = e.left, width = e.width, top = e.top, height = e.height;
    // Codes outside 0..15 name no mode: the control keeps its recorded place.
    if (e.anchors >= 0 && e.anchors <= 15) {
      if (!axis(e.anchors / 4, e.left, e.width, refWidth_, cw, left, width)) continue;
      if (!axis(e.anchors % 4, e.top, e.height, refHeight_, ch, top, height)) continue;
    }
    c->Left = left;
    c->Top = top;
    c->Width = width > 0 ? width : 0;
    c->Height = height > 0 ? height : 0;
  }
}
