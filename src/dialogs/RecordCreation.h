#pragma once

class CCarList;
class CDriverList;
class QWidget;

// For windows that choose drivers and cars: the user creates a new one in its editor, and what
// the editor confirmed is stored at once. Whether the editor was confirmed.
bool createDriverInEditor(QWidget *parent, CDriverList &drivers);
bool createCarInEditor(QWidget *parent, CCarList &cars);
