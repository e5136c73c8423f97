#pragma once

#include "imaging/Resample.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QPointer>

#include <optional>

class QRubberBand;

// Shows one picture fitted to the view or at any zoom in percent, centred when smaller than the
// view, with scroll bars when larger. Zoom changes keep the picture point at the centre of the
// view where it was. The mouse works in one of four modes (zoom by rectangle, move, rectangle
// selection, none), each with its cursor; a drawn rectangle is reported in picture coordinates.
//
// Only what is visible is painted: below 100 % from a copy scaled once to the shown size, above
// it from the visible part of the picture alone, so that panning and zooming a very large
// picture stay smooth.
class PictureView : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum class MouseMode { None, ZoomRectangle, Move, Select };

    explicit PictureView(QWidget* parent = nullptr);

    // Shows a picture. `fullSize` is the size of the picture it stands for when it was decoded
    // smaller (a fitted JPEG); zoom and coordinates always refer to that full size.
    void setPicture(const QImage& picture, QSize fullSize = {});
    // Replaces the picture by a more detailed one of the same full size, keeping zoom and place.
    void replaceWithDetail(const QImage& picture);
    const QImage& picture() const { return picture_; }
    QSize fullSize() const { return taille_; }
    // True when the zoom shows more pixels than the decoded picture has.
    bool needsDetail() const;
    void clear(); // blank: nothing but the background and the empty caption
    bool isEmpty() const { return picture_.isNull(); }
    // The text shown in the middle of the view while it holds no picture.
    void setEmptyCaption(const QString& caption);
    const QString& emptyCaption() const { return emptyCaption_; }

    void setBackground(const QColor& colour);
    QColor background() const { return background_; }

    // Fit mode: the whole picture in the view, never enlarged beyond 100 %.
    void setFit(bool fit);
    bool fit() const { return fit_; }
    // The zoom in percent that is shown, fitted or not.
    double zoom() const;
    // Sets the zoom (fit mode off); 0 or less is ignored. The point at the centre stays there.
    void setZoom(double percent);
    // Zooms so that the picture rectangle fills the view, centred on it; rectangles under 2
    // pixels wide or high are ignored.
    void zoomToRectangle(const QRect& pictureRect);

    // The filter of the zoom: one of the seven resampling filters (the first, none, keeps hard
    // pixel edges). Reductions are resampled with it; enlargements are drawn smooth or not.
    void setFilter(imaging::ResampleFilter filter);
    imaging::ResampleFilter filter() const { return filter_; }

    void setMouseMode(MouseMode mode);
    MouseMode mouseMode() const { return mode_; }

    // Picture coordinates of a point of the viewport.
    QPointF toPicture(const QPointF& viewportPoint) const;
    // Viewport rectangle where the picture is drawn.
    QRect shownRect() const;

    static QCursor cursorFor(MouseMode mode);

signals:
    // A rectangle drawn by the user in zoom or selection mode, in picture coordinates.
    void rectangleDrawn(const QRect& pictureRect);
    void pressed(const QPoint& viewportPoint, Qt::MouseButton button);
    void released(const QPoint& viewportPoint, Qt::MouseButton button);
    void hovered(const QPoint& viewportPoint);

protected:
    void paintEvent(QPaintEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QSizeF shownSize() const;
    void updateScrollBars();
    void centreOn(const QPointF& picturePoint);
    const QImage& scaledCopy() const;

    QImage picture_;
    QSize taille_; // the full size that zoom and coordinates refer to
    QString emptyCaption_;
    QColor background_{0x80, 0x80, 0x80};
    bool fit_ = true;
    double zoom_ = 100.0;
    imaging::ResampleFilter filter_ = imaging::ResampleFilter::None;
    MouseMode mode_ = MouseMode::ZoomRectangle;

    mutable QImage scaled_; // the picture at the shown size, below 100 %
    mutable QSize scaledFor_;

    // The picture point the program put at the centre; kept there when scroll bars come or go
    // and resize the viewport, until the user scrolls.
    std::optional<QPointF> centreVoulu_;
    bool recentrage_ = false;

    QPoint pressAt_;
    QPoint dragOrigin_;
    bool dragging_ = false;
    QRubberBand* band_ = nullptr;
};
