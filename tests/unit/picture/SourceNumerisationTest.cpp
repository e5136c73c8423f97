// Which scanner the scan command uses, and where the options keep the choice.
#include "core/picture/SourceNumerisation.h"
#include "core/shell/Reglages.h"
#include "support/StockageMemoire.h"

#include <gtest/gtest.h>

TEST(SourceNumerisation, TheChoiceWhileListedElseTheFirstDevice) {
    const QStringList deux = {"test:0", "test:1"};
    const struct {
        QStringList appareils;
        const char* choisi;
        const char* attendu;
    } cas[] = {
        {deux, "test:1", "test:1"},   // the choice, listed
        {deux, "", "test:0"},         // nothing chosen yet
        {deux, "absent:0", "test:0"}, // the chosen device is unplugged
        {{}, "test:1", ""},           // no device at all
    };
    for (const auto& c : cas)
        EXPECT_EQ(appareilNumerisation(c.appareils, c.choisi), QString::fromLatin1(c.attendu))
            << c.choisi;
}

TEST(SourceNumerisation, KeptInTheSettingsSection) {
    auto stockage = std::make_unique<StockageMemoire>();
    StockageMemoire* valeurs = stockage.get();
    Reglages reglages(std::move(stockage));
    reglages.setSection("Lumeo6");
    EXPECT_EQ(lisSourceNumerisation(reglages), QString());
    ecrisSourceNumerisation(reglages, "test:1");
    EXPECT_EQ(lisSourceNumerisation(reglages), "test:1");
    EXPECT_EQ(valeurs->valeurs.value("Lumeo6/SourceNumerisation"), "test:1");
}
