// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Language.h"

#include "game/Translate.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quorvel {

namespace {

std::string TranslateWithQt(const char* context, const char* text) {
    return QCoreApplication::translate(context, text).toStdString();
}

// Loads `name` for the locale into a translator owned by the application, and installs it.
bool Install(const QLocale& locale, const QString& name, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, name, QStringLiteral("_"), folder) &&
        QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace

void TranslateGameTexts() {
    SetTranslator(&TranslateWithQt);
}

QString InstallTranslations(const QString& dataFolder, const QString& language) {
    // QLocale::system() follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG; "--lang" replaces them.
    const QLocale locale = language.isEmpty() ? QLocale::system() : QLocale(language);
    if (!language.isEmpty() && locale.language() == QLocale::C)
        return {};
    const QString folder = dataFolder + QStringLiteral("translations");
    if (!Install(locale, QStringLiteral("quorvel"), folder))
        return {};
    // Qt's own words on standard buttons and dialogs, when they are installed.
    Install(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return QLocale::languageToCode(locale.language());
}

} // namespace quorvel
