/*
 * Checks the texts shown for a picture file: its size in bytes or kilobytes, its dimensions with a
 * colour count, its date and its read-only attribute.
 */
#include "core/picture/InfosImage.h"

#include <gtest/gtest.h>

// Up to 1048 bytes the size stays in bytes. From 1049 it is divided by 1024 and cut, not rounded,
// to two decimals with a comma, dropping trailing zeros. So 2047/1024 = 1.999 shows "1,99" and
// 1536 gives "1,5".
TEST(InfosImage, SizeTextIsCutNotRounded) {
    const struct {
        qint64 octets;
        const char* texte;
    } cas[] = {{0, "0 o"},          {1000, "1000 o"},         {1048, "1048 o"},
               {1049, "1,02 Ko"},   {102400, "100 Ko"},       {2047, "1,99 Ko"},
               {1536, "1,5 Ko"},    {5000000000, "4882812,5 Ko"}};
    for (const auto& c : cas)
        EXPECT_EQ(texteTaille(c.octets, "Ko", "o"), QString::fromUtf8(c.texte)) << c.octets;
}

TEST(InfosImage, ColourWordsAndDimensions) {
    EXPECT_EQ(texteDimensions(640, 480, 8, 3), "640 x 480 x 16Mc");
    EXPECT_EQ(texteDimensions(640, 480, 8, 1), "640 x 480 x 256c");
    EXPECT_EQ(motCouleur(1, 1), "2");
    EXPECT_EQ(motCouleur(4, 1), "16");
    EXPECT_EQ(motCouleur(16, 1), "16M");
    EXPECT_EQ(motCouleur(3, 1), "???");
    EXPECT_EQ(motCouleur(0, 0), "???");
}

TEST(InfosImage, DateAndAttributes) {
    const QDateTime quand(QDate(2026, 3, 7), QTime(9, 5, 2));
    EXPECT_EQ(texteDate(quand, "dd/MM/yyyy", "hh:mm:ss"), "07/03/2026  09:05:02");
    EXPECT_EQ(texteAttributs(true, "Lecture seule"), " Lecture seule");
    EXPECT_EQ(texteAttributs(false, "Lecture seule"), " ");
}
