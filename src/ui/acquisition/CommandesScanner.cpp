/*
 * Scans one picture. After the rule check, the save-first check and a question when the clipboard
 * already holds a picture, it lists the system's scanners on a worker thread. It picks the one the
 * settings name and reads it on another thread while TAcquisition shows progress. A successful
 * scan goes through the clipboard to the converter callback, and the clipboard is cleared
 * afterwards. The busy guard covers listing and reading only.
 */
#include "CommandesScanner.h"

#include "TAcquisition.h"
#include "core/picture/SourceNumerisation.h"
#include "core/shell/Invite.h"
#include "ui/app/AttenteFil.h"
#include "ui/services/ImageCourante.h"
#include "ui/services/Occupation.h"
#include "ui/services/Paroles.h"
#include "ui/services/RegleCommandes.h"

#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPointer>
#include <QThread>

CommandesScanner::CommandesScanner(Controles controles, Paroles& paroles, Occupation& occupation,
                                   RegleCommandes& regle, ImageCourante& affichee,
                                   const Reglages& reglages, std::function<void()> pressePapier,
                                   QObject* parent)
    : QObject(parent), controles_(std::move(controles)), paroles_(paroles), occupation_(occupation),
      regle_(regle), affichee_(affichee), reglages_(reglages),
      pressePapier_(std::move(pressePapier)), numeriseur_(numeriseurSysteme()) {
    setObjectName(QStringLiteral("CommandesScanner"));
    // One progress window is made here and reused for every scan.
    fenetre_ = new TAcquisition(controles_.parentDialogues());
    controles_.relie({"btSanner", "Scanner"}, this, [this] { ScannerClick(); });
}

CommandesScanner::~CommandesScanner() = default;

void CommandesScanner::ScannerClick() {
    if (!regle_.permet("btSanner") || !affichee_.ControleModif())
        return;
    // The scan goes through the clipboard, whose picture it replaces.
    const QMimeData* donnees = QGuiApplication::clipboard()->mimeData();
    // The question is asked only when a picture would be overwritten; any answer but Oui cancels
    // before a device is listed.
    if (donnees && donnees->hasImage() &&
        paroles_.BoiteMessage(QStringLiteral("C"), 430, 4) != Reponse::Oui)
        return;
    ResultatNumerisation r;
    {
        // A false guard means another operation holds the indicator, so nothing starts. The block
        // releases it before the converter runs.
        GardeOccupation garde = occupation_.occupation();
        if (!garde)
            return;
        QList<AppareilNumerisation> appareils;
        attendsSurUnFil(*controles_.parentDialogues(),
                        [&] { appareils = numeriseur_->appareils(); });
        QStringList noms;
        for (const AppareilNumerisation& a : appareils)
            noms.append(a.nom);
        // An empty name stops here. Otherwise `noms` was filled in the order of `appareils`, so
        // its index picks the matching device.
        const QString nom = appareilNumerisation(noms, lisSourceNumerisation(reglages_));
        if (nom.isEmpty()) {
            paroles_.BoiteMessage(QStringLiteral("M Aucune source d'acquisition n'est disponible."),
                                  -1, 3);
            return;
        }
        r = acquiert(appareils.at(noms.indexOf(nom)));
    }
    // Only a failure is reported; any other ending that is not a success returns without a
    // message.
    if (r.fin == ResultatNumerisation::Echec)
        paroles_.BoiteMessage(QStringLiteral("ML'acquisition a échoué : ") + r.erreur, -1, 2);
    if (r.fin != ResultatNumerisation::Reussie)
        return;
    // The converter reads the clipboard, so the scan is put there first and removed once the
    // converter is done.
    QGuiApplication::clipboard()->setImage(imageNumerisee(r.trame));
    pressePapier_();
    QGuiApplication::clipboard()->clear();
}

ResultatNumerisation CommandesScanner::acquiert(const AppareilNumerisation& appareil) {
    std::atomic_bool arret = false;
    ResultatNumerisation r;
    QPointer<TAcquisition> fenetre = fenetre_;
    // Runs on the scan thread: each value is queued to the window's thread instead of touching the
    // widget from there.
    const auto progression = [fenetre](int milliemes) {
        QMetaObject::invokeMethod(
            fenetre, [fenetre, milliemes] { fenetre->progression(milliemes); },
            Qt::QueuedConnection);
    };
    std::unique_ptr<QThread> fil(
        QThread::create([&] { r = numeriseur_->numerise(appareil.nom, arret, progression); }));
    QEventLoop boucle;
    connect(fil.get(), &QThread::finished, &boucle, &QEventLoop::quit);
    // The stop request only sets the flag the scanner reads; the loop still waits for the thread
    // to finish.
    connect(fenetre_, &TAcquisition::arretDemande, &boucle, [&arret] { arret = true; });
    occupation_.bloqueSaisie(true);
    fenetre_->montre(paroles_.Libelle(11), appareil.description);
    fil->start();
    // Runs events until the thread's finished signal, which keeps the window painting and the stop
    // button usable.
    boucle.exec();
    fil->wait();
    fenetre_->hide();
    occupation_.bloqueSaisie(false);
    return r;
}

QImage imageNumerisee(const TrameNumerisee& trame) {
    const int canaux = trame.couleur ? 3 : 1;
    // Rows are packed: a 100-pixel colour scan has 300 bytes a line. The view borrows
    // `trame.octets`, so `copy()` detaches the result from that buffer.
    const QImage vue(reinterpret_cast<const uchar*>(trame.octets.constData()), trame.largeur,
                     trame.hauteur, qsizetype(trame.largeur) * canaux,
                     trame.couleur ? QImage::Format_RGB888 : QImage::Format_Grayscale8);
    return vue.copy();
}
