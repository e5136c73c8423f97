#pragma once

#include "core/batch/LotImages.h"
#include "ui/services/Services.h"

#include <QImage>

#include <functional>

class ApercuImage;
class QLabel;
class QListWidget;
class TRemplace;

// The window around a batch dialog's run: the questions and reports, the list whose entry under
// way is shown, the preview of the last picture loaded and the label that names the last output.
struct FenetreLot {
    Paroles& paroles;
    Occupation& occupation;
    Session& session;
    TRemplace& remplace;
    QListWidget& liste;
    ApercuImage& apercu;
    QLabel& nom;
};

// Makes one output: writes the picture made from `source` to `fichier`, hands each picture it
// loads to `charge` and sets `raison` when the source's metadata could not go along; returns an
// empty text, or what failed. Runs on a worker thread.
using FabriqueImage =
    std::function<QString(const QString& source, const QString& fichier,
                          const std::function<void(const QImage&)>& charge, QString* raison)>;

// Runs `entrees` on every core, `arret` read between pictures. Afterwards the label names the
// last output, and the message bar tells which written pictures went without their metadata.
LotImages::Bilan lanceLot(const FenetreLot& fenetre, const QList<LotImages::Entree>& entrees,
                          bool forceRemplacement, const bool& arret, const FabriqueImage& fabrique);
