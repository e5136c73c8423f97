/*
 * Implements the video port on Qt Multimedia. appareils() refreshes the device list, and choosing
 * a device or a format only records an index unless a camera is live, in which case relance()
 * restarts it through demarre(). demarre() first drops any running camera, builds a new QCamera
 * for the chosen device, applies the chosen format when its index is in range, and attaches the
 * camera to a capture session and sink made on the first start. Frames reach the callback through
 * the sink's signal as QImage. arrete() detaches and drops the camera but keeps the session and
 * sink for the next start.
 */
#include "SourceVideo.h"

#include <QCamera>
#include <QCameraDevice>
#include <QCameraFormat>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QObject>
#include <QVideoFrame>
#include <QVideoSink>

namespace {

// One camera at a time in a capture session whose sink hands each frame over as a picture.
// The camera is made when the video starts and dropped when it stops, so that a device that
// is not shown is not held.
class SourceVideoQt : public SourceVideo {
public:
    // arrete() runs before any member is destroyed, so the camera is stopped and detached while
    // the session still exists.
    ~SourceVideoQt() override { arrete(); }

    QStringList appareils() override {
        // The list is re-read on each call, but the chosen index is kept; only an index past the
        // new end drops to -1, so after a device goes away the same index may name another device.
        appareils_ = QMediaDevices::videoInputs();
        QStringList noms;
        for (const QCameraDevice& a : appareils_)
            noms.append(a.description());
        if (choisi_ >= appareils_.size())
            choisi_ = -1;
        return noms;
    }

    void choisitAppareil(int index) override {
        // Choosing the device already chosen keeps its format and does not restart the video.
        if (index == choisi_)
            return;
        choisi_ = index;
        // A format index belongs to the previous device's list, so the new device starts with its
        // own choice.
        format_ = -1;
        relance();
    }
    int appareilChoisi() const override { return choisi_; }

    QList<FormatVideo> formats() override {
        QList<FormatVideo> liste;
        // Empty until appareils() has filled the list and a device within it is chosen.
        if (choisi_ < 0 || choisi_ >= appareils_.size())
            return liste;
        for (const QCameraFormat& f : appareils_.at(choisi_).videoFormats())
            liste.append({f.resolution(), f.maxFrameRate()});
        return liste;
    }
    int formatChoisi() const override { return format_; }
    void choisitFormat(int index) override {
        // No range check here: demarre() ignores an index outside the device's formats, and the
        // device then uses its own choice.
        format_ = index;
        relance();
    }

    bool montreVideo(bool active) override {
        // Cleared on every call, so erreur() only describes the latest start.
        erreur_.clear();
        if (!active) {
            arrete();
            return true;
        }
        return demarre();
    }
    QString erreur() const override { return erreur_; }

    void recoitImages(std::function<void(const QImage&)> recoit) override {
        recoit_ = std::move(recoit);
    }

private:
    bool demarre() {
        // Any running camera is dropped first, so a restart never holds two devices.
        arrete();
        if (choisi_ < 0 || choisi_ >= appareils_.size()) {
            erreur_ = QStringLiteral("aucune source vidéo n'est choisie");
            return false;
        }
        const QCameraDevice& appareil = appareils_.at(choisi_);
        camera_ = std::make_unique<QCamera>(appareil);
        const QList<QCameraFormat> formats = appareil.videoFormats();
        if (format_ >= 0 && format_ < formats.size())
            camera_->setCameraFormat(formats.at(format_));
        if (!session_) {
            session_ = std::make_unique<QMediaCaptureSession>();
            puits_ = std::make_unique<QVideoSink>();
            session_->setVideoSink(puits_.get());
            // With contexte_ as the connection's context, the lambda is no longer called once the
            // source is destroyed; invalid frames, and frames that arrive before a receiver is
            // set, are dropped.
            QObject::connect(puits_.get(), &QVideoSink::videoFrameChanged, &contexte_,
                             [this](const QVideoFrame& trame) {
                                 if (recoit_ && trame.isValid())
                                     recoit_(trame.toImage());
                             });
        }
        session_->setCamera(camera_.get());
        camera_->start();
        // On a start error the camera is dropped, so a later relance() does nothing until
        // montreVideo(true) is called again.
        if (camera_->error() != QCamera::NoError) {
            erreur_ = camera_->errorString();
            arrete();
            return false;
        }
        return true;
    }

    void arrete() {
        if (!camera_)
            return;
        camera_->stop();
        // The session lets go of the camera before the QCamera is destroyed.
        session_->setCamera(nullptr);
        camera_.reset();
    }

    // A running video follows a change of device or format.
    void relance() {
        if (camera_)
            demarre();
    }

    QObject contexte_; // the frames' connection lives as long as this source
    QList<QCameraDevice> appareils_;
    int choisi_ = -1;
    int format_ = -1;
    std::unique_ptr<QVideoSink> puits_; // after the session that shows into it
    std::unique_ptr<QMediaCaptureSession> session_;
    std::unique_ptr<QCamera> camera_;
    std::function<void(const QImage&)> recoit_;
    QString erreur_;
};

} // namespace

std::unique_ptr<SourceVideo> sourceVideoSysteme() {
    return std::make_unique<SourceVideoQt>();
}
