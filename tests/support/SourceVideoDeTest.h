#pragma once

// A camera for the capture dialog's tests: devices and formats as the test sets them, and
// frames delivered when the test says so, at once or from the event loop (as a real camera's
// frames arrive), so that one can come while a capture is being written.
#include "platform/SourceVideo.h"

#include <QObject>
#include <QTimer>

class SourceVideoDeTest : public SourceVideo {
public:
    QStringList noms = {QStringLiteral("Caméra de test")};
    QList<FormatVideo> listeFormats = {{{640, 480}, 30}, {{1280, 720}, 15}};
    bool video = false;  // the live video is on
    int livrees = 0;     // frames handed to the dialog
    QStringList journal; // what was asked: "appareil 0", "format 1", "video 1"

    QStringList appareils() override { return noms; }
    void choisitAppareil(int index) override {
        choisi_ = index;
        journal.append(QStringLiteral("appareil %1").arg(index));
    }
    int appareilChoisi() const override { return choisi_; }
    QList<FormatVideo> formats() override {
        return choisi_ >= 0 ? listeFormats : QList<FormatVideo>{};
    }
    int formatChoisi() const override { return format_; }
    void choisitFormat(int index) override {
        format_ = index;
        journal.append(QStringLiteral("format %1").arg(index));
    }
    bool montreVideo(bool active) override {
        journal.append(QStringLiteral("video %1").arg(int(active)));
        video = active && choisi_ >= 0;
        return video == active;
    }
    QString erreur() const override { return QStringLiteral("pas de caméra"); }
    void recoitImages(std::function<void(const QImage&)> recoit) override {
        recoit_ = std::move(recoit);
    }

    // A frame, now; none while the video is off.
    void livre(const QImage& image) {
        if (!video || !recoit_)
            return;
        ++livrees;
        recoit_(image);
    }
    // A frame once the event loop runs again (a capture lets it run before it writes).
    void livreDesQuePossible(const QImage& image) {
        QTimer::singleShot(0, &contexte_, [this, image] { livre(image); });
    }

private:
    QObject contexte_;
    int choisi_ = -1;
    int format_ = -1;
    std::function<void(const QImage&)> recoit_;
};
