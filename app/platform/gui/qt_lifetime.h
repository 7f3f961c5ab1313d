// A window's children outlive the window's own members: ~QWidget deletes them after the derived
// destructors have run, and a child that signals while it goes (a header's geometry, a scroll
// bar's value) would reach a handler of an object that is only a QWidget by then.
#pragma once

class QObject;

// Cuts every connection from a descendant of receiver to receiver; a derived destructor calls it
// first.
void DisconnectDescendants(QObject& receiver);
