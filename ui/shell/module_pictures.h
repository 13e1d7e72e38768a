#pragma once
// The schematic pictures of the module picture viewer, drawn here.
#include <QPixmap>
#include <QSize>
#include <QString>

namespace zav::ui {

enum class ModuleKind { Switch, Motor, Dimmer, Input, InputOutput, Audio };

// A rail-mounted module's connection diagram: the bus terminal, the supply and `channels` outputs or inputs.
QPixmap drawConnectionDiagram(ModuleKind kind, int channels, QSize size);
// The front of a rail-mounted module with its rotary address switches and LEDs.
QPixmap drawModuleFront(const QString& title, QSize size);
// A push-button with `keys` keys whose labels are drawn beside them.
QPixmap drawLabelledButton(const QStringList& keyLabels, QSize size);
// A decentral actuator behind a push-button: the two outputs marked S or M.
QPixmap drawDecentralActuator(const QString& outputs, QSize size);
// The back of a push-button with `pointers` pointer lines to numbered caption positions (counted from 1).
QPixmap drawButtonBack(int pointers, QSize size);

}  // namespace zav::ui
