#pragma once
#include <QString>
#include <QStringList>
#include <optional>

#include "IRoutedPanes.h"

class BaseCommandManager;

// Where an edit command goes: the tree when it has the focus, otherwise the active part view.
struct EditRoute {
    bool treeFocus = false;
    IRoutedTreePane* tree = nullptr;   // null when there is no tree pane
    IRoutedPartView* view = nullptr;   // null when no part view is active
    BaseCommandManager* history = nullptr;
    std::optional<QString> clipboardText;  // set when the clipboard offers text
    QStringList* copiedReferences = nullptr;
};

// True for the ids this routing handles (undo, redo, copy, cut, paste, delete and the three
// reference commands).
bool IsRoutedEditCommand(int id);
bool IsEditCommandEnabled(int id, const EditRoute& route);
// Runs the command where the route sends it; a command that is disabled does nothing.
void RunEditCommand(int id, EditRoute& route);
