#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// Live video from the system's cameras (Qt Multimedia): the list of devices, the one in use,
// its formats, and the frames it delivers while the video is on. Behind this port so that the
// capture dialog can be driven by a test's own frames.

// One way a device can deliver its frames.
struct FormatVideo {
    QSize taille;
    float imagesParSeconde = 0; // the most the device delivers in this format
};

class SourceVideo {
public:
    virtual ~SourceVideo() = default;

    // The devices the system finds now, by the names a person reads; the indexes below are
    // in this list.
    virtual QStringList appareils() = 0;
    // The device used from now on (-1: none). When the video is on it restarts on that device.
    virtual void choisitAppareil(int index) = 0;
    virtual int appareilChoisi() const = 0;

    // The formats of the chosen device (none when no device is chosen), the one in use (-1:
    // the device's own choice), and choosing one, which a running video takes at once.
    virtual QList<FormatVideo> formats() = 0;
    virtual int formatChoisi() const = 0;
    virtual void choisitFormat(int index) = 0;

    // The live video on or off. False when it could not start: `erreur()` then says why.
    virtual bool montreVideo(bool active) = 0;
    virtual QString erreur() const = 0;

    // Each frame delivered while the video is on goes to `recoit`, on the window's thread.
    virtual void recoitImages(std::function<void(const QImage&)> recoit) = 0;
};

// The system's cameras through Qt Multimedia. Nothing of Qt Multimedia is loaded until the
// devices are first listed.
std::unique_ptr<SourceVideo> sourceVideoSysteme();
