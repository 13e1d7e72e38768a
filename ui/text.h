#pragma once
// The edge between model texts (Windows-1252 bytes) and Qt's QString.
#include <QString>
#include <string>
#include <string_view>

#include "platform/encoding.h"

namespace zav::ui {

inline QString qs(std::string_view ansiText) { return QString::fromStdString(ansiToUtf8(ansiText)); }
// A character typed in a window that Windows-1252 cannot hold becomes "?".
inline std::string fromQs(const QString& s) { return utf8ToAnsi(s.toStdString()); }
// A model text of several lines (CR LF) for a multi-line box.
inline QString qsLines(std::string_view ansiText) {
  return qs(ansiText).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// A tool tip that shows its text as it stands, also when it looks like markup (texts from the master).
inline QString plainToolTip(const QString& s) {
  return s.isEmpty() ? s : QStringLiteral("<p style='white-space:pre'>") + s.toHtmlEscaped() + QStringLiteral("</p>");
}

}  // namespace zav::ui
