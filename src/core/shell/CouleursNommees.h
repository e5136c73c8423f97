/*
 * Sixteen colours in a fixed order, each a display name with its 0xRRGGBB value, built at compile
 * time.
 */
#pragma once

#include <array>

// The named colours offered by colour lists, as 0xRRGGBB.
struct CouleurNommee {
    const char* nom;
    // 0xC0C0C0, for one, has 0xC0 in each of red, green and blue.
    unsigned int rgb;
};

inline constexpr std::array<CouleurNommee, 16> CouleursNommees = {{
    {"Noir", 0x000000}, {"Bordeaux", 0x800000}, {"Vert", 0x008000}, {"Olive", 0x808000},
    {"Bleu marine", 0x000080}, {"Violet", 0x800080}, {"Sarcelle", 0x008080},
    {"Gris", 0x808080}, {"Argent", 0xC0C0C0}, {"Rouge", 0xFF0000}, {"Citron vert", 0x00FF00},
    {"Jaune", 0xFFFF00}, {"Bleu", 0x0000FF}, {"Fuchsia", 0xFF00FF}, {"Aqua", 0x00FFFF},
    {"Blanc", 0xFFFFFF},
}};
