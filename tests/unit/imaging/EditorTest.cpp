// Crop and the undo history: exact restoration, edits undone newest first, the memory budget.
#include "Pictures.h"

#include "imaging/PictureEditor.h"

#include <gtest/gtest.h>

using imaging::PictureEditor;
using imaging::ResampleFilter;

namespace {

TEST(Crop, ClipsToThePicture) {
    const QImage image = pictures::pattern(QImage::Format_ARGB32, 20, 10);
    struct Case {
        QRect asked;
        QRect expected; // empty: nothing to crop
    };
    // Clipping to the 20 x 10 picture: {-5, -5, 10, 10} spans columns -5..4, leaving {0, 0, 5, 5};
    // {7, 6, -4, -3} normalises to columns 3..6 and rows 3..5, hence {3, 3, 4, 3}; {20, 0, 5, 5}
    // starts past the last column, 19.
    const Case cases[] = {
        {{2, 3, 5, 4}, {2, 3, 5, 4}},
        {{-5, -5, 10, 10}, {0, 0, 5, 5}},
        {{15, 8, 100, 100}, {15, 8, 5, 2}},
        {{7, 6, -4, -3}, {3, 3, 4, 3}}, // drawn leftwards and up: normalised as Qt does
        {{20, 0, 5, 5}, {}},
        {{3, 3, 0, 5}, {}},
    };
    for (const Case& c : cases) {
        const QImage cropped = imaging::cropImage(image, c.asked);
        if (c.expected.isEmpty()) {
            // A crop with nothing left must come back as a null image, not as a picture of zero
            // size.
            EXPECT_TRUE(cropped.isNull());
            continue;
        }
        EXPECT_TRUE(pictures::samePixels(cropped, image.copy(c.expected)))
            << c.asked.x() << "," << c.asked.y() << " " << c.asked.width() << "x" << c.asked.height();
    }
}

TEST(Editor, CropThenUndoRestoresTheExactPixels) {
    const QImage original = pictures::pattern(QImage::Format_ARGB32, 37, 23);
    PictureEditor editor;
    editor.setImage(original);
    ASSERT_TRUE(editor.crop({5, 4, 10, 8}));
    EXPECT_EQ(editor.image().size(), QSize(10, 8));
    EXPECT_EQ(editor.undoCount(), 1);
    ASSERT_TRUE(editor.undo());
    EXPECT_TRUE(pictures::samePixels(editor.image(), original));
    // The format is checked apart from the pixels, so the restored picture must be ARGB32 again,
    // not only equal in pixels.
    EXPECT_EQ(editor.image().format(), original.format());
    EXPECT_FALSE(editor.undo()); // nothing more to undo
}

TEST(Editor, ThreeEditsThenThreeUndos) {
    const QImage original = pictures::pattern(QImage::Format_RGB32, 60, 40);
    PictureEditor editor;
    editor.setImage(original);
    // states[i] is the picture before edit i + 1, so after each undo both the picture and
    // undoCount() must step back to i.
    std::vector<QImage> states{editor.image()};
    ASSERT_TRUE(editor.crop({3, 2, 50, 30}));
    states.push_back(editor.image());
    // A crop to 50 x 30, then a Lanczos3 resample to 176 x 30, then an inversion: two edits change
    // the size and one only the pixels.
    ASSERT_TRUE(editor.resample({176, 30}, ResampleFilter::Lanczos3));
    states.push_back(editor.image());
    ASSERT_TRUE(editor.apply([](const QImage& image) {
        QImage inverted = image.copy();
        inverted.invertPixels();
        return inverted;
    }));
    EXPECT_EQ(editor.undoCount(), 3);
    for (int i = 2; i >= 0; --i) {
        ASSERT_TRUE(editor.undo());
        EXPECT_TRUE(pictures::samePixels(editor.image(), states[static_cast<std::size_t>(i)]))
            << "after undo to state " << i;
        EXPECT_EQ(editor.undoCount(), i);
    }
    EXPECT_TRUE(pictures::samePixels(editor.image(), original));
}

TEST(Editor, RefusedEditsKeepNothing) {
    PictureEditor editor;
    // A crop with no picture, a crop wholly outside the 10 x 10 picture, a zero-width resample and
    // a function returning a null image are all refused; none leaves an undo step or changes the
    // size.
    EXPECT_FALSE(editor.crop({0, 0, 4, 4})); // no picture yet
    editor.setImage(pictures::pattern(QImage::Format_RGB32, 10, 10));
    EXPECT_FALSE(editor.crop({20, 20, 4, 4}));
    EXPECT_FALSE(editor.resample({0, 5}, ResampleFilter::Bell));
    EXPECT_FALSE(editor.apply([](const QImage&) { return QImage(); }));
    EXPECT_EQ(editor.undoCount(), 0);
    EXPECT_EQ(editor.image().size(), QSize(10, 10));
}

TEST(Editor, ANewPictureEmptiesTheHistory) {
    PictureEditor editor;
    editor.setImage(pictures::pattern(QImage::Format_RGB32, 10, 10));
    ASSERT_TRUE(editor.crop({0, 0, 5, 5}));
    editor.setImage(pictures::pattern(QImage::Format_RGB32, 8, 8));
    EXPECT_FALSE(editor.canUndo());
}

TEST(UndoHistory, TheBudgetDropsTheOldestCopiesFirst) {
    // 100 x 100 at 4 bytes a pixel: 40,000 bytes a copy; room for two and a half.
    const std::int64_t copy = 100 * 100 * 4;
    PictureEditor editor(copy * 5 / 2);
    const QImage original = pictures::pattern(QImage::Format_RGB32, 100, 100);
    editor.setImage(original);
    std::vector<QImage> states{original};
    // Four edits each remember a 40,000-byte copy against a 100,000-byte budget; the two oldest,
    // states 0 and 1, are dropped, so undo reaches states[3] and states[2] and then stops.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(editor.apply([i](const QImage& image) {
            QImage changed = image.copy();
            changed.setPixel(i, i, qRgb(i, 0, 0));
            return changed;
        }));
        states.push_back(editor.image());
    }
    EXPECT_EQ(editor.undoCount(), 2);
    EXPECT_LE(editor.history().usedBytes(), editor.history().budget());
    ASSERT_TRUE(editor.undo());
    EXPECT_TRUE(pictures::samePixels(editor.image(), states[3]));
    ASSERT_TRUE(editor.undo());
    EXPECT_TRUE(pictures::samePixels(editor.image(), states[2]));
    EXPECT_FALSE(editor.undo());

    // A smaller budget drops more; a copy larger than the whole budget ends the history, since
    // undoing past the edit it stood for would skip that edit.
    imaging::UndoHistory history(copy * 3);
    // Three copies take exactly the 120,000-byte budget; lowering it to 40,000 then keeps a single
    // one.
    for (int i = 0; i < 3; ++i)
        history.remember(original.copy());
    EXPECT_EQ(history.count(), 3);
    history.setBudget(copy);
    EXPECT_EQ(history.count(), 1);
    // At 200 x 200 the new copy takes 160,000 bytes, four times the budget, so count and usedBytes
    // both fall to zero.
    history.remember(pictures::pattern(QImage::Format_RGB32, 200, 200));
    EXPECT_EQ(history.count(), 0);
    EXPECT_EQ(history.usedBytes(), 0);
}

} // namespace
