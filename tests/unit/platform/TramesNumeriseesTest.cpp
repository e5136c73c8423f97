// What a scanner sends, turned into a picture of 8-bit samples.
#include "platform/TramesNumerisees.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Each value is cut to a char, so 255 becomes the byte 0xFF.
QByteArray octets(std::initializer_list<int> valeurs) {
    QByteArray o;
    for (int v : valeurs)
        o.append(char(v));
    return o;
}

// Written in host order: on a little-endian machine 0x1234 is stored as 34 12, yet the expected
// sample is 0x12, so the assembler must read whole words, not the first byte.
QByteArray mots(std::initializer_list<std::uint16_t> valeurs) {
    QByteArray o;
    for (std::uint16_t v : valeurs)
        o.append(reinterpret_cast<const char*>(&v), 2); // the machine's byte order, as SANE's
    return o;
}

} // namespace

// ParametresTrame is given as format, depth, pixels per line and bytes per line; the height comes
// from the bytes received, as in the first case where 6 bytes at 3 per line make 2 rows, each
// losing its padding byte 99.
TEST(TramesNumerisees, OneFrameOfEachKind) {
    using P = ParametresTrame;
    const struct {
        const char* cas;
        // Line art: 0b10100000 gives 0, 255, 0 then five 255, and 0b01000000 gives 255, 0 with its
        // last six bits unused; colour at 1 bit: bits 1 0 1 0 1 1 give red 255, green 0, blue 255,
        // then 0, 255, 255; a 3-byte frame at 2 bytes per line keeps one row and drops the third
        // byte.
        P parametres;
        QByteArray recu;
        int largeur, hauteur;
        bool couleur;
        QByteArray attendu;
    } cas[] = {
        {"grey, 8 bits, padded rows",
         {P::Gris, 8, 2, 3},
         octets({1, 2, 99, 3, 4, 99}),
         2,
         2,
         false,
         octets({1, 2, 3, 4})},
        {"line art: a set bit is black",
         {P::Gris, 1, 10, 2},
         octets({0b10100000, 0b01000000}),
         10,
         1,
         false,
         octets({0, 255, 0, 255, 255, 255, 255, 255, 255, 0})},
        {"grey, 16 bits: the high byte",
         {P::Gris, 16, 2, 4},
         mots({0x1234, 0xFF01}),
         2,
         1,
         false,
         octets({0x12, 0xFF})},
        {"colour, 8 bits",
         {P::Rvb, 8, 2, 6},
         octets({1, 2, 3, 4, 5, 6}),
         2,
         1,
         true,
         octets({1, 2, 3, 4, 5, 6})},
        {"colour, 1 bit: a set bit is full strength",
         {P::Rvb, 1, 2, 1},
         octets({0b10101100}),
         2,
         1,
         true,
         octets({255, 0, 255, 0, 255, 255})},
        {"a last row cut short is left out",
         {P::Gris, 8, 2, 2},
         octets({1, 2, 3}),
         2,
         1,
         false,
         octets({1, 2})},
    };
    // A fresh assembler for each case, since one assembler takes a single frame only.
    for (const auto& c : cas) {
        AssemblageTrames a;
        ASSERT_TRUE(a.ajoute(c.parametres, c.recu)) << c.cas;
        EXPECT_EQ(a.trame().largeur, c.largeur) << c.cas;
        EXPECT_EQ(a.trame().hauteur, c.hauteur) << c.cas;
        EXPECT_EQ(a.trame().couleur, c.couleur) << c.cas;
        EXPECT_EQ(a.trame().octets, c.attendu) << c.cas;
    }
}

// The red, green and blue passes, each 2 pixels, are interleaved per pixel: 10, 20, 30 then 11,
// 21, 31.
TEST(TramesNumerisees, ThreePassesMakeOneColourPicture) {
    AssemblageTrames a;
    ASSERT_TRUE(a.ajoute({ParametresTrame::Rouge, 8, 2, 2}, octets({10, 11})));
    ASSERT_TRUE(a.ajoute({ParametresTrame::Vert, 8, 2, 2}, octets({20, 21})));
    ASSERT_TRUE(a.ajoute({ParametresTrame::Bleu, 8, 2, 2}, octets({30, 31})));
    EXPECT_TRUE(a.trame().couleur);
    EXPECT_EQ(a.trame().octets, octets({10, 20, 30, 11, 21, 31}));
    // A pass of another size does not fit the picture begun.
    EXPECT_FALSE(a.ajoute({ParametresTrame::Bleu, 8, 3, 3}, octets({1, 2, 3})));
}

// A depth of 4, 4 pixels at 8 bits in 2 bytes per line, and no pixel are each refused and leave
// the assembler empty, so the 1 × 1 frame is still taken; only the frame after it is refused.
TEST(TramesNumerisees, WhatCannotBeReadIsRefused) {
    AssemblageTrames a;
    EXPECT_FALSE(a.ajoute({ParametresTrame::Gris, 4, 2, 1}, octets({1}))) << "4 bits";
    EXPECT_FALSE(a.ajoute({ParametresTrame::Gris, 8, 4, 2}, octets({1, 2}))) << "rows too short";
    EXPECT_FALSE(a.ajoute({ParametresTrame::Gris, 8, 0, 0}, {})) << "no pixel";
    ASSERT_TRUE(a.ajoute({ParametresTrame::Gris, 8, 1, 1}, octets({1})));
    EXPECT_FALSE(a.ajoute({ParametresTrame::Gris, 8, 1, 1}, octets({1}))) << "a second frame";
}
