#pragma once

#include <QByteArray>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace imaging {
class GifFrames;
}

// When the next frame of an animation is due: a timer of the window's event loop, or a test's
// hand that records the delays asked for and moves on when told.
class HorlogeAnimation {
public:
    virtual ~HorlogeAnimation() = default;
    // Calls `suite` once after `ms` milliseconds, in place of any call still pending.
    virtual void programme(int ms, std::function<void()> suite) = 0;
    virtual void arrete() = 0;
};

// A GIF played frame after frame with its own delays and disposals, centred, or stretched to
// the widget with its proportions kept. It loops at the end of the file; a file of one frame
// stays still, and a frame that cannot be read ends the animation on the last good one.
class AnimateurGif : public QWidget {
    Q_OBJECT
public:
    explicit AnimateurGif(QWidget* parent);
    ~AnimateurGif() override;

    // The clock that paces the frames; the widget's own timer when none is set.
    void poseHorloge(HorlogeAnimation* horloge);
    // Reads the GIF at `chemin` and shows its first frame, playing at once: false (and nothing
    // shown) when not even that frame can be read.
    bool charge(const QString& chemin);
    // Stops and shows nothing.
    void vide();

    bool etire() const { return etire_; }
    void poseEtire(bool etire);
    // The frame shown, and its place in the file (0 for the first).
    const QImage& image() const { return image_; }
    int indexImage() const { return index_; }
    bool anime() const;
    QString erreur() const { return erreur_; }

signals:
    void clique();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    class HorlogeMinuterie;
    // Shows the next frame, back to the first at the end of the file.
    void avance();
    // Opens the file's frames from the start.
    void rembobine();
    void programmeSuivante(int centiemes);

    std::unique_ptr<HorlogeAnimation> propre_;
    HorlogeAnimation* horloge_ = nullptr;
    QByteArray donnees_;
    std::unique_ptr<imaging::GifFrames> images_;
    QImage image_;
    int index_ = -1;
    bool enCours_ = false;
    bool etire_ = false;
    QString erreur_;
};
