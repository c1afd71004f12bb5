#pragma once
// The example projects that ship with the program (WATTLORE_EXAMPLES), as the tests open them.

#include <QString>

inline const QString ExampleFile = QStringLiteral(WATTLORE_EXAMPLES "/Example.KTRVProj");
inline const QString PlantFile = QStringLiteral(WATTLORE_EXAMPLES "/Plant-Five-Systems.KTRVProj");
