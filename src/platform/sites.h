#pragma once

#include <QString>

namespace seerlex {

// The two web sites the program points to; whoever deploys the program sets them here.
inline const QString kMakerSite = QStringLiteral("http://www.seerlexsoft.example");
inline const QString kProgramSite = QStringLiteral("http://www.seerlex.example");

inline const QString kMakerDomain = QStringLiteral("www.seerlexsoft.example");
inline const QString kAdvertisingAddress = QStringLiteral("ads@seerlexsoft.example");

// Every window carries this caption.
inline const QString kCaption = QStringLiteral("Seerlex v1.10");

}  // namespace seerlex
