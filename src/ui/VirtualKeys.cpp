// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/VirtualKeys.h"

#include <array>
#include <utility>

namespace quorvel {

namespace {

// Keys whose Qt code differs from the virtual-key number.
constexpr std::array<std::pair<int, std::int16_t>, 40> kTable{{
    {Qt::Key_Backspace, 8},     {Qt::Key_Tab, 9},
    {Qt::Key_Return, 13},       {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},        {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},          {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},     {Qt::Key_Escape, 27},
    {Qt::Key_PageUp, 33},       {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},          {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},         {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},        {Qt::Key_Down, 40},
    {Qt::Key_Insert, 45},       {Qt::Key_Delete, 46},
    {Qt::Key_Semicolon, 186},   {Qt::Key_Colon, 186},
    {Qt::Key_Equal, 187},       {Qt::Key_Plus, 187},
    {Qt::Key_Comma, 188},       {Qt::Key_Less, 188},
    {Qt::Key_Minus, 189},       {Qt::Key_Underscore, 189},
    {Qt::Key_Period, 190},      {Qt::Key_Greater, 190},
    {Qt::Key_Slash, 191},       {Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, 192},   {Qt::Key_AsciiTilde, 192},
    {Qt::Key_BracketLeft, 219}, {Qt::Key_BraceLeft, 219},
    {Qt::Key_Backslash, 220},   {Qt::Key_BracketRight, 221},
    {Qt::Key_BraceRight, 221},  {Qt::Key_Apostrophe, 222},
}};

} // namespace

// The keypad is tried first because a keypad digit or sign has the same Qt key as its
// main-keyboard twin; only the modifier tells them apart, and the keypad key gets a number of its
// own.
std::int16_t VirtualKeyFromQt(int key, Qt::KeyboardModifiers modifiers) {
    if (modifiers & Qt::KeypadModifier) {
        // Keypad digits run on from 96: Key_5 with the keypad modifier gives 96 + 5 = 101.
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return static_cast<std::int16_t>(96 + (key - Qt::Key_0));
        // Only these five keypad signs have numbers of their own; any other keypad key, such as
        // Enter, falls through to the lookups below, so keypad Enter reaches 13 through the table.
        switch (key) {
        case Qt::Key_Asterisk:
            return 106;
        case Qt::Key_Plus:
            return 107;
        case Qt::Key_Minus:
            return 109;
        case Qt::Key_Period:
            return 110;
        case Qt::Key_Slash:
            return 111;
        default:
            break;
        }
    }
    // Letters, digits and the space bar share their codes.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9) ||
        key == Qt::Key_Space)
        return static_cast<std::int16_t>(key);
    // F1 to F12 are consecutive in both numberings, so F3 gives 112 + 2 = 114.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return static_cast<std::int16_t>(112 + (key - Qt::Key_F1));
    // A straight search of the table; shifted symbols such as Key_Colon share the number of their
    // unshifted key, 186 here.
    for (const auto& [qt, vk] : kTable)
        if (qt == key)
            return vk;
    // Any other key, F13 and above among them, gets 0.
    return 0;
}

} // namespace quorvel
