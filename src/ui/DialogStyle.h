// SPDX-License-Identifier: GPL-3.0-or-later
// The look every window of the game shares: the #FFC080 background, the dialog fonts, the
// fixed-size modal frame, and the product name as a title.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

class QDialog;
class QGroupBox;
class QPushButton;
class QWidget;

namespace quorvel {

// The background of the main window and of every dialog.
inline constexpr QColor kGameBackground{0xFF, 0xC0, 0x80};

// The product name as a window title.
QString ProductTitle();

// Message labels 9.75 pt bold; buttons, boxes and lists 8.25 pt.
QFont DialogLabelFont();
QFont DialogButtonFont();

// Fills a widget's background with the game's colour.
void PaintGameBackground(QWidget* widget);

// A fixed-size modal dialog with a close box, in the game's colour.
void SetUpGameDialog(QDialog* dialog, const char* objectName, const QString& title, QSize client);

// A push button of the dialog look: object name, caption, place and size, button font.
QPushButton* AddDialogButton(QWidget* parent, const char* objectName, const QString& caption,
                             QRect geometry);

// A captioned frame of the dialog look, in the game's colour.
QGroupBox* AddDialogFrame(QWidget* parent, const char* objectName, const QString& caption,
                          QRect geometry);

// Centres a dialog over its parent window, as every dialog of the game opens.
void CentreOverParent(QWidget* dialog);

} // namespace quorvel
