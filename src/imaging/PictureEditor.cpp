/*
 * Holds the picture being edited together with an UndoHistory. Every edit runs through apply,
 * which keeps the old picture only once the edit gives a non-null result, and undo restores the
 * latest kept copy.
 */
#include "PictureEditor.h"

namespace imaging {

QImage cropImage(const QImage& image, const QRect& rectangle) {
    // (-5, -5, 20 by 20) on a 10 by 10 picture becomes (0, 0, 10 by 10).
    const QRect inside = rectangle.normalized() & image.rect();
    if (image.isNull() || inside.isEmpty())
        return {};
    return image.copy(inside);
}

PictureEditor::PictureEditor(std::int64_t undoBudgetBytes) : history_(undoBudgetBytes) {}

void PictureEditor::setImage(const QImage& image) {
    image_ = image;
    history_.clear();
}

bool PictureEditor::apply(const std::function<QImage(const QImage&)>& edit) {
    if (image_.isNull())
        return false;
    QImage edited = edit(image_);
    if (edited.isNull())
        return false;
    // Kept only after the edit succeeded, so a refused edit leaves the history as it was.
    history_.remember(image_);
    image_ = std::move(edited);
    return true;
}

bool PictureEditor::crop(const QRect& rectangle) {
    return apply([&](const QImage& image) { return cropImage(image, rectangle); });
}

bool PictureEditor::resample(QSize size, ResampleFilter filter, const ResampleOptions& options) {
    return apply([&](const QImage& image) {
        return imaging::resample(image, size, filter, options);
    });
}

bool PictureEditor::undo() {
    if (!history_.canUndo())
        return false;
    image_ = history_.takeLatest();
    return true;
}

} // namespace imaging
