#pragma once

#include "platform/Translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>

// The program speaks `language` while the object lives, and the test's own
// language again after it.
class LanguageScope {
public:
    explicit LanguageScope(const QString& language)
    {
        translations::install(*QCoreApplication::instance(), QLocale(language));
    }
    ~LanguageScope() { translations::install(*QCoreApplication::instance()); }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;
};
