#pragma once
// Qt's own texts (file dialogs, a text box's context menu, standard buttons) in Dutch.
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace forms {

// Installs Qt's Dutch translation (qtbase_nl.qm, Debian's qt6-translations-l10n) in the running
// application; call it before the first window is made. Dutch whatever the user's locale, as the
// program's own texts are. Without the file Qt's texts stay English: false.
inline bool loadQtTranslation() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(QLocale::Dutch), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace forms
