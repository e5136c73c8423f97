#pragma once

#include "Resample.h"
#include "UndoHistory.h"

#include <QImage>
#include <QRect>

#include <functional>

namespace imaging {

// `image` cut to `rectangle`, which is first clipped to the picture (a rectangle given with
// negative width or height is normalised); a null picture when nothing of it lies inside.
QImage cropImage(const QImage& image, const QRect& rectangle);

// The picture being edited, with a copy kept before each edit so that every edit can be
// undone in turn, newest first, within the history's memory budget.
class PictureEditor {
public:
    explicit PictureEditor(std::int64_t undoBudgetBytes = UndoHistory::kDefaultBudget);

    const QImage& image() const { return image_; }
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }

    // A new picture (a file was shown): the history is emptied.
    void setImage(const QImage& image);

    // Each edit keeps the picture as it was before, then changes it; false, with nothing
    // changed and nothing kept, when it cannot apply (no picture, an empty rectangle or size,
    // memory).
    bool crop(const QRect& rectangle);
    bool resample(QSize size, ResampleFilter filter, const ResampleOptions& options = {});
    // Any other edit (adjustments, effects): `edit` gives the new picture, null to refuse.
    bool apply(const std::function<QImage(const QImage&)>& edit);

    // Restores the picture as it was before the most recent remaining edit; false when none is
    // kept.
    bool undo();
    int undoCount() const { return history_.count(); }
    bool canUndo() const { return history_.canUndo(); }

    UndoHistory& history() { return history_; }
    const UndoHistory& history() const { return history_; }

private:
    QImage image_;
    UndoHistory history_;
};

} // namespace imaging
