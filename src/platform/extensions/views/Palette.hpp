/*
 * Gives the views one shared set of colours, written as alpha, red, green and blue in two
 * hexadecimal digits each. All but the last two are opaque. A DARK_ colour often serves as the
 * lower edge or shadow of its lighter partner, so the two should change together.
 */
#pragma once

#include "platform/bitmap/Bitmap.hpp"

/// The colours of the views, which are those of the game's own pictures.
namespace pm::extensions::palette {

constexpr Argb INK = 0xFF17324D;
constexpr Argb SLATE = 0xFF587396;
constexpr Argb STEEL = 0xFF9FB9DD;
constexpr Argb MIST = 0xFFE4ECF5;
constexpr Argb PAPER = 0xFFFFFDF5;

constexpr Argb ACCENT = 0xFFE8503A;
constexpr Argb DARK_ACCENT = 0xFFA82F22;
constexpr Argb CREAM = 0xFFFFEFBF;
constexpr Argb GOLD = 0xFFFFC93C;
constexpr Argb DARK_GOLD = 0xFFF0A722;
constexpr Argb BRONZE = 0xFF8F5A12;
constexpr Argb LEATHER = 0xFFC9672B;

constexpr Argb SKY = 0xFF4FB3E8;
constexpr Argb DARK_SKY = 0xFF2C8CC8;
constexpr Argb HORIZON = 0xFFBCE5F3;
constexpr Argb MOUNTAIN = 0xFF8FA9D0;
constexpr Argb DARK_MOUNTAIN = 0xFF7891C2;
constexpr Argb SNOW = 0xFFF4F8FF;
constexpr Argb HEATHER = 0xFFA79BCB;
constexpr Argb MOUND = 0xFF8CCBA8;
constexpr Argb LIT_GRASS = 0xFF06AA30;
constexpr Argb GRASS = 0xFF0E872D;

// Translucent.
constexpr Argb GLOW = 0x66FFFDF5;
// About 88% opaque; Overlay lays it over the whole stage, behind the card.
constexpr Argb DUSK = 0xE00C2A58;

} // namespace pm::extensions::palette
