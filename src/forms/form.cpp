#include "form.h"

#include "errors.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <cmath>

namespace forms {

double fitFactor(double dw, double dh, double w, double h) {
    if (dw <= 0 || dh <= 0 || w <= 0 || h <= 0) return 1.0;
    return std::min(w / (dw / TwipsPerPixel), h / (dh / TwipsPerPixel));
}

namespace {
std::unique_ptr<Control> make(const ControlDesign& d, QWidget* parent) {
    switch (d.kind) {
    case Kind::Label: return std::make_unique<Label>(d, parent);
    case Kind::TextBox: return std::make_unique<TextBox>(d, parent);
    case Kind::Button: return std::make_unique<Button>(d, parent);
    case Kind::OptionButton: return std::make_unique<OptionButton>(d, parent);
    case Kind::Frame: return std::make_unique<Frame>(d, parent);
    case Kind::Image: return std::make_unique<Image>(d, parent);
    case Kind::Shape:
    case Kind::Line: return std::make_unique<Shape>(d, parent);
    }
    return nullptr;
}
} // namespace

Form::Form(const FormDesign& d, std::span<const ControlDesign> controls, double factor)
    : name_(d.name), design_(d) {
    setObjectName(QString::fromUtf8(d.name.data(), qsizetype(d.name.size())));
    scale_.factor = factor;
    Qt::WindowFlags flags = Qt::Window;
    if (!d.titleBar) flags |= Qt::FramelessWindowHint;
    if (d.toolWindow) flags |= Qt::Tool;
    else if (!d.inTaskBar) flags |= Qt::Tool;
    if (!d.controlBox) flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    setWindowFlags(flags);
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(d.back));
    setPalette(p);
    setAutoFillBackground(true);
    setMouseTracking(true);
    setCaption(std::string(d.caption));

    // Controls come in design order; a frame comes before what it holds.
    for (const ControlDesign& cd : controls) {
        QWidget* parent = this;
        Frame* frame = nullptr;
        if (!cd.parent.empty()) {
            frame = &this->frame(cd.parent);
            parent = frame->widget();
        }
        auto c = make(cd, parent);
        if (frame) frame->add(c.get());
        if (c->kind() == Kind::Shape || c->kind() == Kind::Line) c->widget()->lower();
        byName_.emplace(std::string(cd.name), c.get());
        controls_.push_back(std::move(c));
    }
    if (d.placement != Placement::Maximised)
        resize(int(std::lround(scale_.px(d.width))), int(std::lround(scale_.px(d.height))));
    rescale();
}

Form::~Form() = default;

void Form::setCaption(const std::string& text) {
    caption_ = text;
    setWindowTitle(QString::fromStdString(text));
}

Control& Form::control(std::string_view name) const {
    auto it = byName_.find(name);
    if (it == byName_.end())
        throw Fout("Het venster " + name_ + " heeft geen besturing " + std::string(name) + ".");
    return *it->second;
}

void Form::showAsDesigned() {
    switch (design_.placement) {
    case Placement::Maximised: showMaximized(); break;
    case Placement::CentredOnScreen: {
        if (const QScreen* s = QGuiApplication::primaryScreen()) {
            const QRect a = s->availableGeometry();
            move(a.center() - QPoint(width() / 2, height() / 2));
        }
        show();
        break;
    }
    case Placement::AtDesignPosition:
        moveTo(design_.left, design_.top);
        show();
        break;
    }
}

void Form::moveTo(double leftTwips, double topTwips) {
    move(int(std::lround(scale_.px(leftTwips))), int(std::lround(scale_.px(topTwips))));
}

void Form::setBackgroundPicture(const QPixmap& picture) {
    background_ = picture;
    update();
}

void Form::rescale() {
    if (design_.placement == Placement::Maximised && design_.areaWidth > 0) {
        scale_.factor = fitFactor(design_.areaWidth, design_.areaHeight, width(), height());
        scale_.originX = (width() - scale_.px(design_.areaWidth)) / 2;
        scale_.originY = (height() - scale_.px(design_.areaHeight)) / 2;
    }
    for (auto& c : controls_)
        if (c->widget()->parentWidget() == this) c->applyScale(scale_); // frames place theirs
    update();
}

void Form::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    rescale();
}

void Form::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    if (background_.isNull()) return;
    // The picture keeps its place at the design's corner and grows with the design, covering
    // the whole window.
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const double w = background_.width() * scale_.factor, h = background_.height() * scale_.factor;
    for (double y = scale_.originY - std::ceil(scale_.originY / h) * h; y < height(); y += h)
        for (double x = scale_.originX - std::ceil(scale_.originX / w) * w; x < width(); x += w)
            painter.drawPixmap(QRectF(x, y, w, h), background_, QRectF(background_.rect()));
}

void Form::mouseMoveEvent(QMouseEvent* e) {
    QWidget::mouseMoveEvent(e);
    if (onMouseMove) guarded(onMouseMove);
}

void Form::closeEvent(QCloseEvent* e) {
    // Without a control box the window cannot be closed by the window manager either.
    if (!design_.controlBox && e->spontaneous()) return e->ignore();
    QWidget::closeEvent(e);
}

} // namespace forms
