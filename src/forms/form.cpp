#include "form.h"

#include "errors.h"
#include "picturebox.h"

#include <cmath>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <utility>

namespace forms {

namespace {
std::unique_ptr<Control> make(const ControlDesign& d, QWidget* parent) {
    switch (d.kind) {
    case Kind::Label:
        return std::make_unique<Label>(d, parent);
    case Kind::TextBox:
        return std::make_unique<TextBox>(d, parent);
    case Kind::Button:
        return std::make_unique<Button>(d, parent);
    case Kind::OptionButton:
        return std::make_unique<OptionButton>(d, parent);
    case Kind::Frame:
        return std::make_unique<Frame>(d, parent);
    case Kind::Image:
        return std::make_unique<Image>(d, parent);
    case Kind::Shape:
    case Kind::Line:
        return std::make_unique<Shape>(d, parent);
    case Kind::PictureBox:
        return std::make_unique<PictureBox>(d, parent);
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
    if (d.toolWindow || !d.inTaskBar) flags |= Qt::Tool;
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

Form::~Form() {
    // The widgets go first: while they die they may still raise events that reach their
    // controls.
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        delete w;
}

void Form::setCaption(const std::string& text) {
    caption_ = text;
    setWindowTitle(QString::fromStdString(text));
}

Control& Form::control(std::string_view name) const {
    auto it = byName_.find(name);
    if (it == byName_.end())
        throw prijslab::Fout("Het venster " + name_ + " heeft geen besturing " + std::string(name) +
                             ".");
    return *it->second;
}

void Form::takeScreen() {
    // Take the screen also where no window manager maximises (a bare X server, a kiosk).
    if (const QScreen* s = QGuiApplication::primaryScreen()) setGeometry(s->availableGeometry());
}

void Form::prepareAsDesigned() {
    if (isVisible()) return;
    if (design_.placement == Placement::Maximised) {
        takeScreen();
        rescale();
    }
    for (auto& c : controls_)
        c->prepareShowing();
    // The style's and the fonts' part of showing the controls, which the first show would do
    // otherwise: a few milliseconds less between the timer and the window on the screen.
    ensurePolished();
    for (QWidget* w : findChildren<QWidget*>())
        w->ensurePolished();
}

void Form::showAsDesigned() {
    switch (design_.placement) {
    case Placement::Maximised:
        takeScreen();
        showMaximized();
        break;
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

void Form::setBackgroundPicture(const QImage& picture) {
    // Drawn from its palette the picture gives the same pixels as from a full-colour copy.
    background_ = compactPicture(picture);
    margins_ = {};
    marginsMade_ = false;
    // The picture and its margins cover the whole window: Qt need not fill it first (a 4 MB
    // pass on a maximised window).
    setAttribute(Qt::WA_OpaquePaintEvent, !background_.isNull());
    update();
}

void Form::makeMargins() {
    // The margins of a screen wider or taller than the design carry on the average colour of
    // each edge row and column of the picture: one-pixel strips and corners, made from thin
    // copies of the edges only. Most screens show none, so they wait for the first that does.
    marginsMade_ = true;
    const QImage& beeld = background_;
    const int w = beeld.width(), h = beeld.height(), rand = std::max(1, std::min(w, h) / 12);
    auto gemiddeld = [&](QRect r, int tw, int th) {
        return QPixmap::fromImage(
            beeld.copy(r)
                .convertToFormat(QImage::Format_ARGB32)
                .scaled(tw, th, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    };
    margins_ = {};
    if (w > 0 && h > 0) {
        // In the order of the pieces: column by column, top to bottom; the middle is the picture.
        margins_ = {gemiddeld(QRect(0, 0, rand, rand), 1, 1),
                    gemiddeld(QRect(0, 0, rand, h), 1, h),
                    gemiddeld(QRect(0, h - rand, rand, rand), 1, 1),
                    gemiddeld(QRect(0, 0, w, rand), w, 1),
                    QPixmap(),
                    gemiddeld(QRect(0, h - rand, w, rand), w, 1),
                    gemiddeld(QRect(w - rand, 0, rand, rand), 1, 1),
                    gemiddeld(QRect(w - rand, 0, rand, h), 1, h),
                    gemiddeld(QRect(w - rand, h - rand, rand, rand), 1, 1)};
    }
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
    if (std::exchange(restoring_, false)) QTimer::singleShot(0, this, [this] { placeRestored(); });
    rescale();
}

void Form::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    if (background_.isNull()) return;
    // The picture lies under the design at the design's scale; margins past it repeat its edges.
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const double w = background_.width(), h = background_.height();
    const QPoint plek = background_.offset();
    const QRectF doel(scale_.originX + plek.x() * scale_.factor,
                      scale_.originY + plek.y() * scale_.factor, w * scale_.factor,
                      h * scale_.factor);
    const double xs[] = {0, doel.left(), doel.right(), double(width())};
    const double ys[] = {0, doel.top(), doel.bottom(), double(height())};
    // Where the pieces meet at a fraction of a pixel, the window's colour shows as before.
    if (!doel.contains(QRectF(rect())))
        painter.fillRect(e->rect(), palette().brush(backgroundRole()));
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const QRectF d(xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]);
            if (d.width() <= 0 || d.height() <= 0) continue;
            if (i == 1 && j == 1) {
                painter.drawImage(d, background_, QRectF(background_.rect()));
                continue;
            }
            if (!marginsMade_) makeMargins();
            const QPixmap& stuk = margins_[std::size_t(3 * i + j)];
            painter.drawPixmap(d, stuk, QRectF(stuk.rect()));
        }
}

void Form::mouseMoveEvent(QMouseEvent* e) {
    QWidget::mouseMoveEvent(e);
    if (onMouseMove) guarded(onMouseMove);
}

void Form::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange || design_.placement != Placement::Maximised) return;
    // Restored from maximised, a window gets back the size it was given before it was framed,
    // the whole work area, and its title bar lies above the screen. The window manager may
    // restore it before this change reaches the window or after: it is placed again once it
    // has its restored size.
    restoring_ = static_cast<QWindowStateChangeEvent*>(e)->oldState() & Qt::WindowMaximized &&
                 windowState() == Qt::WindowNoState;
    if (restoring_) QTimer::singleShot(0, this, [this] { placeRestored(); });
}

void Form::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    if (std::exchange(restoring_, false)) QTimer::singleShot(0, this, [this] { placeRestored(); });
}

void Form::placeRestored() {
    const QScreen* s = screen();
    if (windowState() != Qt::WindowNoState || !s) return;
    const QRect area = s->availableGeometry();
    if (area.contains(frameGeometry())) return;
    restoring_ = false;
    // The design's size at most, in the middle of the work area. The frame it has now may be
    // that of the maximised window, which the window manager gives borders as it restores it:
    // a tenth of the work area is left for them.
    const QSize frame = frameGeometry().size() - size();
    const QSize design(int(std::lround(design_.width / TwipsPerPixel)),
                       int(std::lround(design_.height / TwipsPerPixel)));
    const QSize inside = design.boundedTo(area.size() * 0.9 - frame);
    resize(inside);
    // A window moves by the top left corner of its frame.
    move(area.topLeft() + QPoint((area.width() - inside.width() - frame.width()) / 2,
                                 (area.height() - inside.height() - frame.height()) / 2));
}

void Form::closeEvent(QCloseEvent* e) {
    // Without a control box the window cannot be closed by the window manager either.
    if (!design_.controlBox && e->spontaneous()) return e->ignore();
    QWidget::closeEvent(e);
}

} // namespace forms
