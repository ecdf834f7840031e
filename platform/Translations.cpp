#include "platform/Translations.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

// The catalogues are compiled into this library (translations.qrc); a
// static library drops them unless something refers to them.
static void initResources()
{
    Q_INIT_RESOURCE(translations);
}

namespace translations {

namespace {

const char* const kOwnName = "veltrano-translator";

QTranslator* newTranslator(QCoreApplication& application)
{
    auto* translator = new QTranslator(&application);
    translator->setObjectName(QString::fromLatin1(kOwnName));
    return translator;
}

} // namespace

void install(QCoreApplication& application, const QLocale& locale)
{
    initResources();
    remove(application);
    const QString folder = QStringLiteral(":/translations");
    QTranslator* own = newTranslator(application);
    const bool spoken = own->load(locale, QStringLiteral("veltrano"), QStringLiteral("_"), folder);
    // English is the source language, but its counted texts take their
    // singular and plural from its catalogue.
    if (spoken || own->load(QStringLiteral("veltrano_en"), folder))
        QCoreApplication::installTranslator(own);
    // Numbers and dates follow the language the windows speak: English
    // sentences with Arabic-Indic digits would read out of order.
    const bool formatsApart =
        !spoken && locale.language() != QLocale::C && locale.language() != QLocale::English;
    QLocale::setDefault(formatsApart ? QLocale(QLocale::English, locale.territory()) : locale);
    QTranslator* qt = newTranslator(application);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    // Qt mirrors the layout itself only where its own catalogue for the
    // language is installed.
    if (locale.textDirection() == Qt::RightToLeft && qobject_cast<QGuiApplication*>(&application))
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
}

void remove(QCoreApplication& application)
{
    const QList<QTranslator*> installed = application.findChildren<QTranslator*>(
        QString::fromLatin1(kOwnName), Qt::FindDirectChildrenOnly);
    for (QTranslator* translator : installed) {
        QCoreApplication::removeTranslator(translator);
        translator->setParent(nullptr);
        translator->deleteLater();
    }
}

} // namespace translations
