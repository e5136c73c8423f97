#pragma once

#include <QImage>
#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

// A picture and its copy reduced for previews, made once by whichever thread asks first, so
// that a preview of a large picture works on a few megapixels.
class CopieApercu {
public:
    static constexpr qint64 PixelsMax = 2'000'000;

    explicit CopieApercu(QImage image, qint64 pixelsMax = PixelsMax);
    const QImage& image() const { return image_; }
    // The copy, at most `pixelsMax` pixels (the picture itself when it is no larger). Any thread.
    const QImage& reduite();
    // The reduced copy's size over the picture's (1 when it is not reduced).
    double echelle() const { return echelle_; }

private:
    QImage image_;
    double echelle_ = 1;
    std::once_flag fait_;
    QImage reduite_;
};

// Previews computed off the window's thread, one request at a time: a new request makes the
// ones before it stale, and only the latest request's picture is delivered, on the window's
// thread. Requests waiting behind it are never started.
class ApercuEnFond : public QObject {
    Q_OBJECT
public:
    explicit ApercuEnFond(QObject* parent = nullptr);
    ~ApercuEnFond() override; // waits for the request running, if any

    void demande(std::function<QImage()> calcul);
    // Every request so far becomes stale: nothing more is delivered for them.
    void annule();
    // Waits until the requests are done and delivers the latest, if still wanted (for a
    // closing dialog and the tests).
    void attends();

signals:
    void pret(const QImage& image);

private:
    void livre(int numero, const QImage& image);

    QThreadPool pool_;
    std::atomic<int> dernier_{0};
};
