#pragma once
// Reads a report template from XML (a file or a Qt resource such as ":/report/x.xml").
//
//   <report title="...">
//     <page name="Page1" width="215.9" height="279.4" orientation="portrait"
//           margin="10" font-family="Arial" font-size="8" visible="true">
//       <memo name="Title" x="0" y="0" w="100" h="8" font-size="16" bold="true"
//             align="right" valign="top" wrap="false" frame="left,bottom"
//             frame-width="0.5" frame-color="#000000" fill="#ffffff">Date: [Date]</memo>
//       <picture name="Logo" x="0" y="10" w="66" h="21" mode="fit" file="logo.png"/>
//       <line x1="0" y1="40" x2="195.9" y2="40" width="1" color="#000080"/>
//       <rect x="0" y="45" w="50" h="20" width="0.5" color="black" fill="#eeeeee"/>
//     </page>
//   </report>
//
// Positions and sizes are in mm from the top left margin corner, font sizes and line
// widths in points. Page size defaults to US Letter (width/height give the portrait
// size; landscape swaps them), margins to 10 mm, the font to Arial 8 pt black. Memo
// text is the element's text, kept exactly when on one line; text spread over several
// lines has each line trimmed. A picture's "file" is relative
// to the template's folder. Views print in the order they are listed. Unknown elements
// or attributes and malformed numbers are errors naming the line.

#include "report/engine/ReportTemplate.h"

#include <QByteArray>
#include <QString>

bool ReadReportTemplate(const QString& fileName, TReportTemplate& result, QString& error);
// `baseDir` resolves relative picture files.
bool ReadReportTemplateData(const QByteArray& xml, const QString& baseDir, TReportTemplate& result,
                            QString& error);
