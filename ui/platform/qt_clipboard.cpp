/*
 * Passes clipboard calls to the application's system clipboard, converting text through the qs and
 * fromQs helpers.
 */
#include "platform/qt_clipboard.h"

#include <QApplication>
#include <QClipboard>

#include "text.h"

namespace zav::ui {

void QtClipboard::clear() { QApplication::clipboard()->clear(); }
void QtClipboard::setText(std::string_view text) { QApplication::clipboard()->setText(qs(text)); }
std::string QtClipboard::text() const { return fromQs(QApplication::clipboard()->text()); }

}  // namespace zav::ui
