#include "FondEcranBureau.h"

#include "core/shell/NomsOctets.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QUrl>
#include <QVariantMap>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Where each family of desktops keeps its wallpaper.
struct SchemaBureau {
    const char* bureau; // a name of XDG_CURRENT_DESKTOP, compared without case
    const char* schema;
    const char* cle;       // the picture's key
    bool uri;              // the key takes a file URI (else a plain path)
    const char* cleSombre; // the dark style's picture, or null
};

constexpr SchemaBureau kSchemas[] = {
    {"GNOME", "org.gnome.desktop.background", "picture-uri", true, "picture-uri-dark"},
    {"Unity", "org.gnome.desktop.background", "picture-uri", true, "picture-uri-dark"},
    {"ubuntu", "org.gnome.desktop.background", "picture-uri", true, "picture-uri-dark"},
    {"Budgie", "org.gnome.desktop.background", "picture-uri", true, "picture-uri-dark"},
    {"Pantheon", "org.gnome.desktop.background", "picture-uri", true, "picture-uri-dark"},
    {"X-Cinnamon", "org.cinnamon.desktop.background", "picture-uri", true, nullptr},
    {"Cinnamon", "org.cinnamon.desktop.background", "picture-uri", true, nullptr},
    {"MATE", "org.mate.background", "picture-filename", false, nullptr},
};

// The three layouts as these desktops name their picture options.
QString optionImage(Disposition d) {
    switch (d) {
    case Disposition::Mosaique:
        return QStringLiteral("wallpaper");
    case Disposition::Centre:
        return QStringLiteral("centered");
    case Disposition::Etire:
        return QStringLiteral("stretched");
    }
    return QStringLiteral("centered");
}

// A file URI of the name's own bytes, so that a name that is not UTF-8 keeps them.
QString uriFichier(const QString& chemin) {
    return QStringLiteral("file://") +
           QString::fromLatin1(QUrl::toPercentEncoding(octetsDuNom(chemin), "/"));
}

const QString kPortail = QStringLiteral("org.freedesktop.portal.Desktop");

// The portal's SetWallpaperFile with the bitmap opened for it: an empty text when the portal
// took the request, else why not. It shows its own preview and lays the picture out itself.
QString parLePortail(const QString& chemin) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return QStringLiteral("no session bus");
    const int fd = ::open(octetsDuNom(chemin).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return QStringLiteral("cannot open the bitmap");
    const QDBusUnixFileDescriptor descripteur(fd); // keeps its own copy
    ::close(fd);
    QDBusMessage appel = QDBusMessage::createMethodCall(
        kPortail, QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Wallpaper"), QStringLiteral("SetWallpaperFile"));
    const QVariantMap options{{QStringLiteral("show-preview"), false},
                              {QStringLiteral("set-on"), QStringLiteral("background")}};
    appel << QString() << QVariant::fromValue(descripteur) << options;
    const QDBusMessage reponse = bus.call(appel, QDBus::Block, 10000);
    return reponse.type() == QDBusMessage::ReplyMessage ? QString() : reponse.errorMessage();
}

QString parGsettings(const QString& chemin, Disposition disposition) {
    const QString programme = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
    if (programme.isEmpty())
        return QStringLiteral("gsettings is not installed");
    const QList<AppelGsettings> appels = appelsGsettings(
        QProcessEnvironment::systemEnvironment().value(QStringLiteral("XDG_CURRENT_DESKTOP")),
        chemin, disposition);
    if (appels.isEmpty())
        return QStringLiteral("this desktop keeps its wallpaper elsewhere");
    for (const AppelGsettings& a : appels) {
        QProcess p;
        p.start(programme, a.arguments); // a program and its arguments, never a shell
        const bool fini = p.waitForFinished(10000);
        if (!fini)
            p.kill();
        if ((!fini || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) &&
            !a.facultatif) {
            const QString erreur = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
            return erreur.isEmpty() ? QStringLiteral("gsettings failed") : erreur;
        }
    }
    return {};
}

} // namespace

QList<AppelGsettings> appelsGsettings(const QString& bureaux, const QString& chemin,
                                      Disposition disposition) {
    for (const QString& bureau : bureaux.split(u':', Qt::SkipEmptyParts)) {
        for (const SchemaBureau& s : kSchemas) {
            if (bureau.compare(QLatin1String(s.bureau), Qt::CaseInsensitive) != 0)
                continue;
            const QString schema = QString::fromLatin1(s.schema);
            const QString image = s.uri ? uriFichier(chemin) : chemin;
            const auto regle = [&](const char* cle, const QString& valeur) {
                return QStringList{QStringLiteral("set"), schema, QString::fromLatin1(cle), valeur};
            };
            QList<AppelGsettings> appels{{regle("picture-options", optionImage(disposition))},
                                         {regle(s.cle, image)}};
            if (s.cleSombre)
                appels.append({regle(s.cleSombre, image), true});
            return appels;
        }
    }
    return {};
}

QString FondEcranBureau::applique(const QString& chemin, Disposition disposition) {
    const QString portail = parLePortail(chemin);
    if (portail.isEmpty())
        return {};
    const QString gsettings = parGsettings(chemin, disposition);
    if (gsettings.isEmpty())
        return {};
    return QStringLiteral("portal: %1; gsettings: %2").arg(portail, gsettings);
}
