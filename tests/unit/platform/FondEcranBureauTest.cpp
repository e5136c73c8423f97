// The wallpaper through gsettings: each desktop's schema and key, and the three layouts named
// as these desktops name their picture options.
#include "platform/FondEcranBureau.h"

#include <gtest/gtest.h>

namespace {

// Keeps only each call's argument list and drops its facultatif flag, so a whole case compares
// with one EXPECT_EQ; the flag is checked at the end of the test.
QList<QStringList> arguments(const QString& bureaux, const QString& chemin, Disposition d) {
    QList<QStringList> liste;
    for (const AppelGsettings& a : appelsGsettings(bureaux, chemin, d))
        liste.append(a.arguments);
    return liste;
}

} // namespace

TEST(FondEcranBureau, GsettingsCallsOfEachDesktop) {
    const QString gnome = QStringLiteral("org.gnome.desktop.background");
    // The URI is the path percent-encoded as UTF-8: the space becomes %20, the apostrophe %27 and
    // each é its two bytes %C3%A9, while MATE's key takes the plain path below.
    const QString uri =
        QStringLiteral("file:///home/u/.local/share/lumeo/plage%20d%27%C3%A9t%C3%A9.bmp");
    const QString chemin = QString::fromUtf8("/home/u/.local/share/lumeo/plage d'été.bmp");
    // A desktop list such as ubuntu:GNOME gets GNOME's calls, case does not matter (gnome, MATE),
    // only GNOME also sets the dark-style key, and KDE or an empty list gets no call at all.
    const struct {
        const char* bureaux;
        Disposition disposition;
        QList<QStringList> attendus;
    } cas[] = {
        {"ubuntu:GNOME",
         Disposition::Etire,
         {{"set", gnome, "picture-options", "stretched"},
          {"set", gnome, "picture-uri", uri},
          {"set", gnome, "picture-uri-dark", uri}}},
        {"gnome",
         Disposition::Mosaique,
         {{"set", gnome, "picture-options", "wallpaper"},
          {"set", gnome, "picture-uri", uri},
          {"set", gnome, "picture-uri-dark", uri}}},
        {"X-Cinnamon",
         Disposition::Centre,
         {{"set", "org.cinnamon.desktop.background", "picture-options", "centered"},
          {"set", "org.cinnamon.desktop.background", "picture-uri", uri}}},
        {"MATE",
         Disposition::Etire,
         {{"set", "org.mate.background", "picture-options", "stretched"},
          {"set", "org.mate.background", "picture-filename", chemin}}},
        {"KDE", Disposition::Etire, {}},
        {"", Disposition::Etire, {}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(arguments(QString::fromLatin1(c.bureaux), chemin, c.disposition), c.attendus)
            << c.bureaux;
    // The dark style's key only newer GNOME versions have: its refusal is no failure.
    const QList<AppelGsettings> appels = appelsGsettings("GNOME", chemin, Disposition::Centre);
    // GNOME's three calls come in the order options, picture-uri, picture-uri-dark, and only the
    // third may be refused.
    ASSERT_EQ(appels.size(), 3);
    EXPECT_FALSE(appels[0].facultatif || appels[1].facultatif);
    EXPECT_TRUE(appels[2].facultatif);
}
