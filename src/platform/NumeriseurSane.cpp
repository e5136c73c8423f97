// Scanners through SANE. SANE keeps global state between sane_init and sane_exit and is not
// made for two threads at once: each call here opens SANE, does its work and closes it again,
// one call at a time, so that the scan may run on a thread of its own.
#include "Numeriseur.h"
#include "TramesNumerisees.h"

#include <sane/sane.h>

#include <algorithm>
#include <mutex>

namespace {

std::mutex verrouSane;

// A scan larger than this is refused rather than let a device that never ends its frame take
// all the memory (a page of A4 in colour at 1200 dpi takes about 400 MB).
constexpr qint64 TailleMaximale = qint64(1) << 30;

// SANE opened for the length of one call.
class SessionSane {
public:
    SessionSane() : statut_(sane_init(nullptr, nullptr)) {}
    ~SessionSane() {
        if (statut_ == SANE_STATUS_GOOD)
            sane_exit();
    }
    SessionSane(const SessionSane&) = delete;
    SessionSane& operator=(const SessionSane&) = delete;
    SANE_Status statut() const { return statut_; }

private:
    SANE_Status statut_;
};

// One device opened; a scan under way is ended before the device is closed.
class AppareilOuvert {
public:
    explicit AppareilOuvert(const QString& nom)
        : statut_(sane_open(nom.toUtf8().constData(), &poignee_)) {}
    ~AppareilOuvert() {
        if (statut_ != SANE_STATUS_GOOD)
            return;
        sane_cancel(poignee_);
        sane_close(poignee_);
    }
    AppareilOuvert(const AppareilOuvert&) = delete;
    AppareilOuvert& operator=(const AppareilOuvert&) = delete;
    SANE_Status statut() const { return statut_; }
    SANE_Handle poignee() const { return poignee_; }

private:
    SANE_Handle poignee_ = nullptr;
    SANE_Status statut_;
};

QString raison(SANE_Status statut) {
    return QString::fromUtf8(sane_strstatus(statut));
}

ResultatNumerisation echec(SANE_Status statut) {
    ResultatNumerisation r;
    r.fin = statut == SANE_STATUS_CANCELLED ? ResultatNumerisation::Annulee
                                            : ResultatNumerisation::Echec;
    r.erreur = raison(statut);
    return r;
}

ParametresTrame::Canaux canaux(SANE_Frame trame) {
    switch (trame) {
    case SANE_FRAME_RGB:
        return ParametresTrame::Rvb;
    case SANE_FRAME_RED:
        return ParametresTrame::Rouge;
    case SANE_FRAME_GREEN:
        return ParametresTrame::Vert;
    case SANE_FRAME_BLUE:
        return ParametresTrame::Bleu;
    default:
        return ParametresTrame::Gris;
    }
}

class NumeriseurSane : public Numeriseur {
public:
    QList<AppareilNumerisation> appareils() override {
        const std::lock_guard<std::mutex> garde(verrouSane);
        QList<AppareilNumerisation> liste;
        SessionSane sane;
        const SANE_Device** appareils = nullptr;
        if (sane.statut() != SANE_STATUS_GOOD ||
            sane_get_devices(&appareils, SANE_TRUE) != SANE_STATUS_GOOD)
            return liste;
        for (const SANE_Device** a = appareils; *a; ++a)
            liste.append({QString::fromUtf8((*a)->name),
                          QStringLiteral("%1 %2 (%3)")
                              .arg(QString::fromUtf8((*a)->vendor), QString::fromUtf8((*a)->model),
                                   QString::fromUtf8((*a)->type))});
        return liste;
    }

    ResultatNumerisation numerise(const QString& appareil, const std::atomic_bool& arret,
                                  const std::function<void(int)>& progression) override {
        const std::lock_guard<std::mutex> garde(verrouSane);
        SessionSane sane;
        if (sane.statut() != SANE_STATUS_GOOD)
            return echec(sane.statut());
        AppareilOuvert ouvert(appareil);
        if (ouvert.statut() != SANE_STATUS_GOOD)
            return echec(ouvert.statut());
        AssemblageTrames assemblage;
        for (;;) {
            if (arret)
                return echec(SANE_STATUS_CANCELLED);
            if (const SANE_Status s = sane_start(ouvert.poignee()); s != SANE_STATUS_GOOD)
                return echec(s);
            SANE_Parameters p;
            if (const SANE_Status s = sane_get_parameters(ouvert.poignee(), &p);
                s != SANE_STATUS_GOOD)
                return echec(s);
            QByteArray octets;
            if (const SANE_Status s = litTrame(ouvert.poignee(), p, arret, progression, octets);
                s != SANE_STATUS_EOF)
                return echec(s);
            const ParametresTrame trame{canaux(p.format), p.depth, p.pixels_per_line,
                                        p.bytes_per_line};
            if (!assemblage.ajoute(trame, octets))
                return echec(SANE_STATUS_UNSUPPORTED);
            if (p.last_frame)
                break;
        }
        ResultatNumerisation r;
        r.fin = ResultatNumerisation::Reussie;
        r.trame = assemblage.trame();
        return r;
    }

private:
    // Reads one frame to its end: SANE_STATUS_EOF when whole.
    static SANE_Status litTrame(SANE_Handle poignee, const SANE_Parameters& p,
                                const std::atomic_bool& arret,
                                const std::function<void(int)>& progression, QByteArray& octets) {
        // Lines are -1 when the device does not know them beforehand (a hand scanner).
        const qint64 attendu = p.lines > 0 ? qint64(p.lines) * p.bytes_per_line : 0;
        SANE_Byte morceau[32768];
        for (;;) {
            if (arret) {
                sane_cancel(poignee);
                return SANE_STATUS_CANCELLED;
            }
            SANE_Int lu = 0;
            const SANE_Status s = sane_read(poignee, morceau, sizeof morceau, &lu);
            if (s != SANE_STATUS_GOOD)
                return s;
            if (octets.size() + lu > TailleMaximale) {
                sane_cancel(poignee);
                return SANE_STATUS_NO_MEM;
            }
            octets.append(reinterpret_cast<const char*>(morceau), lu);
            if (attendu > 0 && progression)
                progression(int(std::min<qint64>(1000, octets.size() * 1000 / attendu)));
        }
    }
};

} // namespace

std::unique_ptr<Numeriseur> numeriseurSysteme() {
    return std::make_unique<NumeriseurSane>();
}
