#pragma once
// The schematic pictures of the module picture viewer, drawn here.
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

namespace zav::ui {

enum class ModuleKind { Switch, Motor, Dimmer, Input, InputOutput, Audio };

// A rail-mounted module's connection diagram: the bus terminal, the supply and `channels` outputs or inputs.
QPixmap drawConnectionDiagram(ModuleKind kind, int channels, QSize size);
// The front of a rail-mounted module with its rotary address switches and LEDs.
QPixmap drawModuleFront(const QString& title, QSize size);
// A push-button with `keys` keys whose labels are drawn beside them, each in its room (LabelledButtonLabelRooms)
// with kKeyLabelFlags: on a second line where it is too long for one.
QPixmap drawLabelledButton(const QStringList& keyLabels, QSize size);
inline constexpr int kKeyLabelFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
// The size of those pictures on the viewer's page of the manual clock selection.
inline constexpr QSize kLabelledButtonSize(250, 150);
std::vector<QRect> LabelledButtonLabelRooms(int keys, QSize size);
// A decentral actuator behind a push-button: the two outputs marked S or M.
QPixmap drawDecentralActuator(const QString& outputs, QSize size);
// The back of a push-button with `pointers` pointer lines to numbered caption positions (counted from 1).
QPixmap drawButtonBack(int pointers, QSize size);

}  // namespace zav::ui
