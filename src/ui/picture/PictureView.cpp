/*
 * Shows a picture through `picture_`, the decoded image, and `taille_`, the full size that zoom
 * and coordinates refer to. `zoom()` gives the percent shown, either from `zoom_` or computed from
 * fit mode. `shownSize`, `shownRect` and `toPicture` turn that percent into viewport geometry, and
 * the scroll bar values give the offset of an enlarged picture. `centreVoulu_` keeps a centre the
 * program chose across viewport resizes. `recentrage_` tells the program's own scroll moves apart
 * from the user's, so only a user scroll forgets that centre.
 */
#include "PictureView.h"

#include "Cursors.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

PictureView::PictureView(QWidget* parent) : QAbstractScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    // Mouse tracking makes `hovered` fire even when no button is held.
    viewport()->setMouseTracking(true);
    // Opaque paint is possible because `paintEvent` first fills the whole exposed rectangle.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    band_ = new QRubberBand(QRubberBand::Rectangle, viewport());
    setMouseMode(MouseMode::ZoomRectangle);
}

void PictureView::setPicture(const QImage& picture, QSize fullSize) {
    picture_ = picture;
    // Without a valid full size the picture's own size is used, and `clear` leaves an empty size.
    taille_ = fullSize.isValid() && !picture.isNull() ? fullSize : picture.size();
    // The cached scaled copy belongs to the old picture, so it is dropped along with the size it
    // was made for.
    scaled_ = QImage();
    scaledFor_ = QSize();
    updateScrollBars();
    viewport()->update();
}

void PictureView::replaceWithDetail(const QImage& picture) {
    // `taille_`, `zoom_` and the scroll bars are kept. Only the cache goes, since its source has
    // changed.
    picture_ = picture;
    scaled_ = QImage();
    viewport()->update();
}

bool PictureView::needsDetail() const {
    // For example, a full width of 4000 decoded at 1000 and shown at 50 % spans 2000 viewport
    // pixels, more than the 1000 decoded ones, so this returns true.
    return !picture_.isNull() && picture_.width() < taille_.width() &&
           zoom() / 100.0 * taille_.width() > picture_.width();
}

void PictureView::clear() { setPicture(QImage()); }

void PictureView::setEmptyCaption(const QString& caption) {
    emptyCaption_ = caption;
    viewport()->update();
}

void PictureView::setBackground(const QColor& colour) {
    background_ = colour;
    viewport()->update();
}

void PictureView::setFit(bool fit) {
    fit_ = fit;
    // Fit mode sets `zoom_` back to 100, so leaving fit mode without `setZoom` shows 100 %.
    centreVoulu_.reset();
    if (fit)
        zoom_ = 100.0;
    updateScrollBars();
    viewport()->update();
}

double PictureView::zoom() const {
    if (!fit_ || picture_.isNull())
        return zoom_;
    const QSize vue = viewport()->size();
    // For example, a 1600 by 900 picture in an 800 by 600 viewport gives min(1, 0.5, 0.667) = 0.5,
    // which is 50 %. A picture smaller than the view stays at 100 %.
    const double echelle = std::min({1.0, double(vue.width()) / taille_.width(),
                                     double(vue.height()) / taille_.height()});
    return echelle * 100.0;
}

void PictureView::setZoom(double percent) {
    if (percent <= 0.0)
        return;
    // The centre is read before `fit_` and `zoom_` change, because `toPicture` works from the old
    // zoom.
    const QPointF centre = toPicture(QRectF(viewport()->rect()).center());
    fit_ = false;
    zoom_ = percent;
    updateScrollBars();
    centreOn(centre);
    viewport()->update();
}

void PictureView::zoomToRectangle(const QRect& r) {
    if (r.width() < 2 || r.height() < 2)
        return;
    const QSize vue = viewport()->size();
    fit_ = false;
    // For example, a 200 by 100 picture rectangle in an 800 by 600 viewport gives min(6, 4) = 4,
    // which is 400 %.
    zoom_ = std::min(double(vue.height()) / r.height(), double(vue.width()) / r.width()) * 100.0;
    updateScrollBars();
    centreOn(QRectF(r).center());
    viewport()->update();
}

void PictureView::setFilter(imaging::ResampleFilter filter) {
    if (filter == filter_)
        return;
    filter_ = filter;
    scaled_ = QImage();
    viewport()->update();
}

void PictureView::setMouseMode(MouseMode mode) {
    mode_ = mode;
    viewport()->setCursor(cursorFor(mode));
}

QCursor PictureView::cursorFor(MouseMode mode) {
    switch (mode) {
    case MouseMode::ZoomRectangle: return curseurs::zoom();
    case MouseMode::Move: return curseurs::deplace();
    case MouseMode::Select: return curseurs::rogne();
    case MouseMode::None: break;
    }
    return Qt::ArrowCursor;
}

QSizeF PictureView::shownSize() const {
    if (picture_.isNull())
        return {};
    return QSizeF(taille_) * (zoom() / 100.0);
}

QRect PictureView::shownRect() const {
    const QSizeF taille = shownSize();
    const QSize vue = viewport()->size();
    const double x = taille.width() < vue.width() ? (vue.width() - taille.width()) / 2.0
                                                   : -horizontalScrollBar()->value();
    const double y = taille.height() < vue.height() ? (vue.height() - taille.height()) / 2.0
                                                     : -verticalScrollBar()->value();
    return QRectF(QPointF(x, y), taille).toAlignedRect();
}

QPointF PictureView::toPicture(const QPointF& p) const {
    if (picture_.isNull())
        return {};
    const double echelle = zoom() / 100.0;
    const QRect affiche = shownRect();
    return QPointF((p.x() - affiche.x()) / echelle, (p.y() - affiche.y()) / echelle);
}

void PictureView::updateScrollBars() {
    // New ranges may clamp the positions: that is not the user scrolling.
    const bool dejaEnCours = recentrage_;
    recentrage_ = true;
    const QSizeF taille = shownSize();
    const QSize vue = viewport()->size();
    // The range is the shown size rounded up, minus the viewport. It is 0 when the picture fits,
    // so nothing scrolls.
    horizontalScrollBar()->setRange(0, std::max(0, int(std::ceil(taille.width())) - vue.width()));
    verticalScrollBar()->setRange(0, std::max(0, int(std::ceil(taille.height())) - vue.height()));
    horizontalScrollBar()->setPageStep(vue.width());
    verticalScrollBar()->setPageStep(vue.height());
    recentrage_ = dejaEnCours;
}

void PictureView::centreOn(const QPointF& point) {
    centreVoulu_ = point;
    const double echelle = zoom() / 100.0;
    const QSize vue = viewport()->size();
    // `setValue` clamps to the current range, so the ranges must already match the new zoom. At
    // 200 %, picture x 500 in an 800-wide view gives a value of 1000 - 400 = 600.
    recentrage_ = true;
    horizontalScrollBar()->setValue(int(std::lround(point.x() * echelle - vue.width() / 2.0)));
    verticalScrollBar()->setValue(int(std::lround(point.y() * echelle - vue.height() / 2.0)));
    recentrage_ = false;
}

const QImage& PictureView::scaledCopy() const {
    // The cache is rebuilt only when it was dropped or the shown size changed, and it is never
    // smaller than 1 by 1.
    const QSize taille = shownSize().toSize().expandedTo(QSize(1, 1));
    if (scaled_.isNull() || scaledFor_ != taille) {
        scaled_ = taille == picture_.size() ? picture_
                                            : imaging::resample(picture_, taille, filter_);
        if (scaled_.isNull()) // beyond the resampler's means: Qt's own scaling still shows it
            scaled_ = picture_.scaled(taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaledFor_ = taille;
    }
    return scaled_;
}

void PictureView::paintEvent(QPaintEvent* e) {
    QPainter p(viewport());
    p.fillRect(e->rect(), background_);
    if (picture_.isNull()) {
        p.drawText(viewport()->rect(), Qt::AlignCenter, emptyCaption_);
        return;
    }
    const QRect affiche = shownRect();
    if (zoom() <= 100.0) {
        p.drawImage(affiche.topLeft(), scaledCopy());
        return;
    }
    // Enlarged: scale only the part of the picture that is visible.
    const QRect visible = affiche.intersected(e->rect());
    if (visible.isEmpty())
        return;
    // Viewport pixels to decoded-picture pixels (the decoded picture may be smaller).
    const double echelle = zoom() / 100.0 * taille_.width() / picture_.width();
    const QRectF source((visible.x() - affiche.x()) / echelle, (visible.y() - affiche.y()) / echelle,
                        visible.width() / echelle, visible.height() / echelle);
    // The `None` filter turns smoothing off, so enlarged pixels keep hard edges.
    p.setRenderHint(QPainter::SmoothPixmapTransform, filter_ != imaging::ResampleFilter::None);
    p.drawImage(QRectF(visible), picture_, source);
}

bool PictureView::viewportEvent(QEvent* e) {
    if (e->type() == QEvent::Resize) {
        updateScrollBars();
        // A wanted centre is restored only outside fit mode, because a fitted picture is simply
        // centred by `shownRect`.
        if (centreVoulu_ && !fit_)
            centreOn(*centreVoulu_);
    }
    return QAbstractScrollArea::viewportEvent(e);
}

void PictureView::scrollContentsBy(int, int) {
    // Any scroll the program did not make forgets the wanted centre.
    if (!recentrage_)
        centreVoulu_.reset();
    viewport()->update();
}

void PictureView::mousePressEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    // `pressed` is emitted for every button, before the picture and button checks.
    emit pressed(p, e->button());
    if (e->button() != Qt::LeftButton || picture_.isNull())
        return;
    pressAt_ = p;
    if (mode_ == MouseMode::Move) {
        dragging_ = true;
        // The origin is the scroll position plus the press point, and each move scrolls to origin
        // minus the current point. A drag 10 pixels to the right therefore lowers the value by 10,
        // and the picture follows the mouse.
        dragOrigin_ = QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()) + p;
    } else if (mode_ == MouseMode::ZoomRectangle || mode_ == MouseMode::Select) {
        band_->setGeometry(QRect(p, QSize()));
        band_->show();
    }
}

void PictureView::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    emit hovered(p);
    if (band_->isVisible())
        band_->setGeometry(QRect(pressAt_, p).normalized());
    else if (dragging_) {
        const QPoint cible = dragOrigin_ - p;
        horizontalScrollBar()->setValue(cible.x());
        verticalScrollBar()->setValue(cible.y());
    }
}

void PictureView::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    dragging_ = false;
    if (band_->isVisible() && e->button() == Qt::LeftButton) {
        band_->hide();
        const QRect vue = QRect(pressAt_, p).normalized();
        if (vue.width() >= 2 && vue.height() >= 2) {
            // Both corners are converted to picture coordinates, rounded outward and clipped to
            // the full size. A rectangle drawn wholly outside the picture emits nothing.
            const QRectF image(toPicture(vue.topLeft()), toPicture(vue.bottomRight()));
            const QRect dansImage = image.toAlignedRect().intersected(QRect(QPoint(), taille_));
            if (!dansImage.isEmpty())
                emit rectangleDrawn(dansImage);
        }
    }
    emit released(p, e->button());
}
